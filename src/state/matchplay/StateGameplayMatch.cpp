// The match state's life: construction from the room session, the picture folders of its look,
// Initialize (the round-loading thread), Unload (everything back to the room's settings), the
// busy test and the wait for the round-loading thread.
#include "state/matchplay/StateGameplayMatch.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/OverlayOrder.h"
#include "state/matchplay/MatchLog.h"
#include "state/matchplay/MatchNoteContext.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/RandomMT.h"
#include "system/files/Package.h"
#include "system/input/KeyMap.h"
#include "system/input/KeyPressReport.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/render/FontMgr.h"
#include "system/render/GaussianGlow.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

// Carries a match from entry to exit: the constructor copies the room's settings into the state,
// LoadPicFolders swaps the lobby's pictures for the match's, Initialize starts the round-loading
// thread, and Unload undoes these steps and empties the room. The room session is shared with the
// rest of the program, so what is written there outlasts the state. ReleaseStage frees the
// dancers, tracks, dances and textures for both Unload and the destructor, so it has to stand
// being run twice. The small helpers at the end give the other parts of the class clocks, controls
// and replay events that tolerate a missing manager.
void MatchLogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateGamePlayMatch", 0, function, text.c_str());
}

namespace matchcpp {


// LoadPicFolders unloads this list and Unload loads it again, so a folder added here is handled in
// both directions.
const char* const kLobbyFolders[] = {"lobbydlg\\",  "maildlg\\",       "itemdlg\\",      "Item2D_Pack\\", "Item2D_PackUse\\",
                                     "RefineDlg\\", "TreasureHouse\\", "RightsGame\\", "RainbowDlg\\"};

// Mode 5 is tested first, so an item match with the show-time flag set still gets the PlayItem
// folder.
const char* PlayFolder(int gameMode, uint8_t showTime)
{
    if (gameMode == 5)
        return "gameplay\\PlayItem\\";
    if (showTime)
        return "gameplay\\PlayShowTime\\";
    return "gameplay\\PlayNormal\\";
}

} // namespace matchcpp

// The list is a function-local static: it is made on the first call, shared by every instance of
// the state, and keeps its names from one match to the next.
std::vector<std::string>& CStateGameplayMatch::MatchFriendNames()
{
    static std::vector<std::string> names;
    return names;
}

CStateGameplayMatch::CStateGameplayMatch() : m_room(CRoomSession::Get())
{
    CGameOption* options = CGameOption::Get();
    // Without a room the members keep their defaults from the class, such as game mode 0 and no
    // dancers.
    if (m_room) {
        CRoomSession& r = *m_room;
        m_roomKind = uint8_t(r.teamLayout);
        m_gameMode = r.gameMode;
        m_showTime = r.showTime;
        // Key style rule: every style but the three of their own plays as style 0 in the views
        // the option knows.
        const int view = options ? options->GetNoteView() : 0;
        // The change goes into the room itself, and m_keyStyle copies it afterwards. In view 1,
        // style 1 or 7 becomes 0 and style 3 stays; in view 3, style 7 stays too. Without options
        // the view counts as 0.
        if ((r.keyStyle < 2 || r.keyStyle > 4) && view >= 0 && view <= 2)
            r.keyStyle = 0;
        m_keyStyle = r.keyStyle;
        r.ClearMatchItemTables();
        for (int s = 0; s < kSeats; ++s)
            if (CPlayerInfo* p = r.seatPlayers[s])
                p->m_roomReady = 0;
        // A single seated player whose play side is 0 is enough to set the flag; empty seats don't
        // count.
        for (int s = 0; s < kSeats; ++s)
            if (const CPlayerInfo* p = r.seatPlayers[s]; p && p->m_playSide == 0)
                m_seatEntryMissing = 1;
        m_dancerCount = uint32_t(r.CountSeatedPlayers());
    }
    // A player's expression shows over its dancer (nothing in the chat routes one to a song
    // screen yet; the listener list is where it would arrive).
    AddExpressionListener([this](int seat, int index) { OnExpression(seat, index); });
    if (options)
        options->ApplyKeyOptions();
    if (CFontMgr* fonts = CFontMgr::Get())
        m_font = fonts->GetFont("SimSun", 0, 12, 14, false);
    gameplay::InitOverlayOrder(m_overlayOrder);
    // The state owns these six cameras. ReleaseStage leaves them alone, so they live past Unload
    // until the destructor deletes them.
    for (int i = 0; i < kSeats; ++i)
        m_seatCameras[i] = CCamera::CreateLookAt(gameplay::kStageCameras[i].eye, gameplay::kStageCameras[i].target);
    m_noteContext = std::make_unique<CMatchNoteContext>(m_room);

    CTextureMgr* textures = CTextureMgr::Get();
    // Drawn outside the texture test, so one number leaves the shared generator whether or not a
    // picture can be loaded.
    const uint32_t draw = CRandomMT::Get().Next();
    if (textures) {
        SetCurrentPackage("Datas\\Loading.bin");
        char name[32];
        // The remainder 0..15 plus 2 picks Loading_2.png to Loading_17.png; a draw of 35 gives 3 +
        // 2, Loading_5.png.
        std::snprintf(name, sizeof name, "Loading_%d.png", int(2 + draw % 16));
        // A texture id of 0 means the load failed, and then no picture is added to the list.
        if (uint32_t texture = textures->LoadTexture(name, 1, false, false))
            m_loadingPics.push_back(texture);
        DrawLoadingPicture(0, 0, 1);
    }
    // The player's own panel position is kept before it is overwritten, and m_notePadSaved tells
    // Unload that there is something to put back.
    if (options && (m_gameMode == 5 || m_showTime == 1)) {
        m_savedNotePadPos = options->GetNotePadPos();
        m_notePadSaved = true;
        options->SetNotePadPos(0);
    }
    if (m_room)
        m_room->inGame = 1;
    if (CKeyMap* keys = CKeyMap::Get())
        keys->SetPressCount(0);
}

CStateGameplayMatch::~CStateGameplayMatch()
{
    // The thread writes to a member of this object, and destroying a std::thread that is still
    // joinable ends the program, so the join comes first. After an Unload the thread is no longer
    // joinable and this is skipped.
    if (m_roundLoadThread.joinable())
        m_roundLoadThread.join();
    DetachChat(); // a state deleted without Unload must not leave the chat its controls
    m_statisticDlg.reset();
    ReleaseStage();
    for (CCamera*& c : m_seatCameras) {
        delete c;
        c = nullptr;
    }
}

// m_matchPhase starts out as MATCH_WAIT_THREAD, so a new state is busy even before Initialize
// opens the round loading.
bool CStateGameplayMatch::IsBusy() const
{
    return IsLoading() || m_roundLoadOpen || m_matchPhase == MATCH_WAIT_THREAD;
}

// LoadPicFolders and Unload each call this, and the folders only balance if both get the same
// list. m_gameMode and m_showTime must therefore not change in between.
std::vector<const char*> CStateGameplayMatch::PlayFolders() const
{
    return {matchcpp::PlayFolder(m_gameMode, m_showTime), "gameplay\\ChatSysMgr\\", "PlayingExp\\", "MatchStatis\\",
            "SuperCallDlg\\"};
}

void CStateGameplayMatch::LoadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    for (const char* f : PlayFolders())
        pics->LoadPics(f, 11);
    CStateMgr* states = CStateMgr::Get();
    // The arrow pictures are shared with the room state: coming from the room they are not loaded
    // again, and Unload leaves them in place when the room is next.
    if (!states || states->GetPreviousStateId() != kStateRoom)
        pics->LoadPics("arrow\\", 11);
    for (const char* f : matchcpp::kLobbyFolders)
        pics->UnloadPics(f);
}

void CStateGameplayMatch::Initialize()
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_lobbyFlag1 = 0;
    AttachChat();
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->StopFade();
    }
    // This must come before the thread starts. The thread sets the flag to true at once, and a
    // later reset could wipe that out and leave the end of the loading unseen.
    m_roundLoadEnded.store(false);
    m_roundLoadError.clear();
    m_roundLoadOpen = true;
    // The round loading itself runs on the main thread as the answers come; the thread only
    // keeps the state busy (the network pump away) until the first frame has run.
    // Its error text is its own (the base's shared text belongs to the base's thread, which the
    // base raises itself).
    m_roundLoadThread = std::thread([this] { m_roundLoadEnded.store(true); });
    m_startOffsetPending = true;
    // RecordEvent measures the replay's event times from this moment.
    m_stateStartTime = Now();
    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->SetEnabled(true);
}

int CStateGameplayMatch::WaitLoading()
{
    return gameplay::PollLoadingThread(m_roundLoadThread, m_roundLoadEnded, m_roundLoadOpen, m_roundLoadError,
                                       kLoadingPollSleepMs, ".\\state\\StateGamePlayMatch", 0,
                                       "CStateGameplayMatch::WaitLoading");
}

// Takes the match down in order: the thread is joined before anything it could touch goes, the
// dialog and stage are freed, then the pictures, the room and the control pointers are reset. Each
// manager is tested on its own, so a missing one skips only its own step.
void CStateGameplayMatch::Unload()
{
    if (m_roundLoadThread.joinable())
        m_roundLoadThread.join();
    m_roundLoadOpen = false;
    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->SetEnabled(false);
    if (m_room)
        m_room->ClearMatchItemTables();
    DetachChat();
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ResetTracks();
        cameras->ClearCameraLists();
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    m_statisticDlg.reset();
    // The dancers and dance sequences go before the motion library releases the dance motions, so
    // none of them is left holding a released motion.
    ReleaseStage();
    if (CMotionLib* motions = CMotionLib::Get())
        motions->ReleaseDanceMotions();
    // The panel position this state moved to the left is the player's again.
    if (CGameOption* options = CGameOption::Get(); options && m_notePadSaved)
        options->SetNotePadPos(m_savedNotePadPos);
    // Cleared so that a second Unload can't overwrite a position the player has chosen since.
    m_notePadSaved = false;

    CUIPicMgr* pics = CUIPicMgr::Get();
    CStateMgr* states = CStateMgr::Get();
    if (pics) {
        for (const char* f : PlayFolders())
            pics->UnloadPics(f);
        // The arrow pictures stay if the room is either the state asked for next or already the
        // current one.
        if (!states || (m_nextState != kStateRoom && states->GetCurrentStateId() != kStateRoom))
            pics->UnloadPics("arrow\\");
    }
    if (states && states->GetDialog(CStateMgr::DLG_OVERLAY))
        states->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    if (pics) {
        for (const char* f : matchcpp::kLobbyFolders)
            pics->LoadPics(f, 0);
        pics->LoadPics("expressions\\", 0);
    }
    if (m_room) {
        // This runs over kRoomSeats, the whole room, and not just the kSeats playing seats. Only
        // the room's pointers are dropped; the players themselves are not deleted here.
        for (int s = 0; s < kRoomSeats; ++s) {
            m_room->seatPlayers[s] = nullptr;
            m_room->seatStates[s] = 0;
        }
        m_room->localSeat = kNoSeat;
        m_room->resultsArrived = 0;
        m_room->inGame = 0;
        m_room->roomMessagesOn = 1;
    }
    // Sent whether or not there is a room, and only after the seats above have been cleared.
    StateNetSend(CMsg(kMsgBackToRoom), 1);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ResetLayers();
    // The controls are forgotten here, not deleted. From now on NamePlate, OwnArrow, Overlay and
    // BoardItem return null instead of a control of the finished match.
    m_board = SBoardCtls{};
    m_boardRowsShown = false;
    for (auto& c : m_overlay)
        c = nullptr;
    for (int k = 0; k < kSeats; ++k) {
        m_plate[k] = m_arrow[k] = nullptr;
        m_itemSlot[k] = nullptr;
    }
}

// Every pointer is set to null after its delete, which makes a second call harmless; the
// destructor makes one after Unload.
void CStateGameplayMatch::ReleaseStage()
{
    for (int i = 0; i < kSeats; ++i) {
        delete m_dancers[i];
        m_dancers[i] = nullptr;
        delete m_seatDancers[i];
        m_seatDancers[i] = nullptr;
    }
    // m_ownDancer only points at a dancer the loop has just deleted, so it is cleared without a
    // delete of its own.
    m_ownDancer = nullptr;
    for (int r = 0; r < kRounds; ++r) {
        if (m_roundTracks[r]) {
            m_roundTracks[r]->DestroyNote();
            delete m_roundTracks[r];
            m_roundTracks[r] = nullptr;
        }
        delete m_roundDances[r];
        m_roundDances[r] = nullptr;
    }
    if (m_replay) {
        m_replay->Clear();
        delete m_replay;
        m_replay = nullptr;
    }
    delete m_stageScene;
    m_stageScene = nullptr;
    ReleaseItemPictures();
    if (m_levelMeter) {
        m_levelMeter->Reset();
        m_levelMeter.reset();
    }
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        for (uint32_t& t : m_locus) {
            // Id 0 marks an empty slot, and a released slot returns to 0 so that the next call
            // doesn't release it again.
            if (t)
                textures->ReleaseTexture(t);
            t = 0;
        }
        for (uint32_t t : m_gameOverTex)
            textures->ReleaseTexture(t);
    }
    // Emptied for the same reason: ids left in the list would be released a second time.
    m_gameOverTex.clear();
    m_arrowFrames.clear();
}

// Null for a round outside 0..4 and also for one whose track has not been made or is already
// released.
CNoteTrack* CStateGameplayMatch::RoundTrack(int r) const
{
    return r >= 0 && r < kRounds ? m_roundTracks[r] : nullptr;
}

CDanceSeq* CStateGameplayMatch::RoundDance(int r) const
{
    return r >= 0 && r < kRounds ? m_roundDances[r] : nullptr;
}

uint32_t CStateGameplayMatch::Now() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// Falls back to the local clock when there is no game timer, and so to 0 when that is missing too.
uint32_t CStateGameplayMatch::GameTime() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : Now();
}

// Without a room this is 255, which matches no seat, so comparisons such as the one in
// ShowReplayDancers mark nobody as the own player.
uint8_t CStateGameplayMatch::LocalSeat() const
{
    return m_room ? m_room->localSeat : kNone;
}

void CStateGameplayMatch::SetLabel(const char* name, const char* text) const
{
    // The cast gives null both for an unknown name and for a control that is not a label, so
    // either is passed over silently.
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
        label->SetText(text);
}

void CStateGameplayMatch::ShowCtl(const char* name, bool show) const
{
    if (Ctl2D::CCtlBase* c = GetCtlByName(name))
        c->SetVisible(show);
}

void CStateGameplayMatch::LogBad(const char* where, const std::string& what) const
{
    MatchLogWarning(where, what);
}

void CStateGameplayMatch::RecordEvent(int seat, int kind, int32_t x1, int32_t x2)
{
    // The unsigned subtraction survives a wrap of the clock: a start at 4294967000 and a Now of
    // 704 still give 1000 ms.
    if (m_replay)
        m_replay->AddEvent(seat, kind, Now() - m_stateStartTime, x1, x2);
}

// The leading :: selects the free function of the same name; without it the method would call
// itself without end.
void CStateGameplayMatch::SendKeyPressCount()
{
    ::SendKeyPressCount();
}

void CStateGameplayMatch::ClearActiveCamera()
{
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ResetTracks();
}
