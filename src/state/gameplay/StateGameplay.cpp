// The song state's life: construction from the room session, the picture folders of its mode,
// Initialize (the dance loading thread) and Leave (everything back to the room's settings).
#include "state/gameplay/OverlayOrder.h"
#include "state/gameplay/StateGameplay.h"

#include <cstdio>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/chart/ChartTypes.h"
#include "note/script/ScriptEngine.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayNoteContext.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "system/InstanceMgr.h"
#include "system/base/RandomMT.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/render/FontMgr.h"
#include "system/render/GaussianGlow.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"
#include "system/stage/StageScene.h"

using plat::math::Vector3;

namespace {

// LoadPicFolders and UnloadModePicFolders both build their key here, so that the same mode values
// lead to the same folder list.
gameplay::SModeKey ModeKeyOf(const CStateGameplay&, uint8_t special, uint8_t keyStyle, int gameMode, bool showTime,
                             bool family, bool partner)
{
    gameplay::SModeKey k;
    k.specialMode = special;
    k.keyStyle = keyStyle;
    k.gameMode = uint8_t(gameMode);
    k.showTime = showTime;
    k.familyBattle = family;
    k.partnerGame = partner;
    return k;
}

} // namespace

// Copies the room's mode into the state and then adjusts it, often in the room record too. The
// order matters: special mode 4 first, then the plimo override, then the fallback to key style 0.
// Everything after that (song end, couple or pet set-up, key binding, pad position) reads the
// final values.
CStateGameplay::CStateGameplay() : m_room(CRoomSession::Get())
{
    CGameOption* options = CGameOption::Get();
    SGameplayRoomValues& values = GameplayRoomValues();
    gameplay::InitOverlayOrder(m_nOverlayOrder);
    if (m_room) {
        CRoomSession& r = *m_room;
        m_bFamilyBattle = r.familyFlag;
        m_bPartnerGame = values.partnerGame;
        m_nGameMode = r.gameMode;
        m_nKeyStyle = r.keyStyle;
        m_bShowTime = r.showTime;
        m_nSpecialMode = r.specialMode;
        m_nDegreeLogoStep = m_nSpecialMode == 1 ? -1 : 0;
        r.gameplayFlags[0] = r.gameplayFlags[1] = 0;
        KeepHuntMonster();
        // Special mode 4 forces key style 7 and pad position 1. The player's own position is kept
        // before it is overwritten, and Leave writes it back.
        if (m_nSpecialMode == 4) {
            r.keyStyle = m_nKeyStyle = 7;
            if (options) {
                m_nSavedLeanPadPos = options->GetNotePadPos();
                options->SetNotePadPos(1);
            }
        }
        // Comes after the special mode, so its key style 6 wins over the 7 set above. The mode
        // byte goes through the table, for example 1 to game mode 2 and 3 to 6; a byte of 5 or
        // more gives 0.
        if (values.plimoFlag == 2) {
            r.keyStyle = 6;
            static constexpr uint8_t kPlimoModes[5] = {0, 2, 1, 6, 7};
            r.gameMode = values.plimoModeByte < 5 ? kPlimoModes[values.plimoModeByte] : uint8_t(0);
            r.showTime = 0;
            m_nKeyStyle = r.keyStyle;
            m_nGameMode = r.gameMode;
            m_bShowTime = 0;
        }
        int view = options ? options->GetNoteView() : 0;
        // Key styles 2..7 stay as they are. Any other becomes 0 when the note view is 0..2, which
        // is also the value assumed without options.
        if ((m_nKeyStyle < 2 || m_nKeyStyle > 7) && view >= 0 && view <= 2)
            r.keyStyle = m_nKeyStyle = 0;
        // The record's second team byte is its input-device byte (the keyboard byte that the
        // room block carries before the team), not the team itself.
        for (int s = 0; s < kSlots; ++s)
            if (const CPlayerInfo* p = r.seatPlayers[s]; p && p->m_playSide == 0)
                m_bRingResults = 1;
        m_nPlayerCount = m_nSeatedNow = r.CountSeatedPlayers();
        r.inGame = 1;
        // Results (4018) the session kept from an earlier song are not this song's: left set,
        // they would send the couple and PK games back to the room before their loading ends.
        r.resultsArrived = 0;
    }
    InitSongEnd();
    ResetPkRounds();
    // Tests the adjusted game mode, so a plimo song that was mapped to 2 or 6 is set up as a
    // couple or pet game as well.
    if (m_nGameMode == 2)
        InitCouple();
    else if (m_nGameMode == 6)
        InitPetGame();
    // The milestones of the other players (4045) show on their dancers.
    m_vecDelegates.push_back([this](int slot, int kind) { OnMilestone(uint8_t(slot), uint16_t(kind)); });
    if (options) {
        switch (m_nKeyStyle) {
        case 3: options->BindLocalKeys7(); break;
        case 4: options->BindDrumKeys(); break;
        case 5: options->BindKeys6(); break;
        case 6: options->BindKeys7(); break;
        default: options->ApplyKeyOptions(); break;
        }
        // Read after special mode 4 has set its 1, so in that mode this holds 1 and the player's
        // own value is in m_nSavedLeanPadPos. It must also be read before the line below forces 0.
        m_nSavedNotePadPos = values.plimoFlag == 2 ? 0 : options->GetNotePadPos();
        if (m_nGameMode == 1 || m_nGameMode == 7 || m_nGameMode == 5 || m_bShowTime)
            options->SetNotePadPos(0);
    }
    // Clears only the room's flag. m_bFamilyBattle keeps the value copied earlier, and the picture
    // folders are chosen by that copy.
    if (m_nGameMode == 5 || m_bShowTime)
        if (m_room)
            m_room->familyFlag = 0;
    if (CFontMgr* fonts = CFontMgr::Get())
        m_hFont = fonts->GetFont("SimSun", 0, 12, 14, false);
    // These cameras belong to the state; ReleaseAll deletes them.
    for (int i = 0; i < kSlots; ++i)
        m_pStageCamera[i] = CCamera::CreateLookAt(gameplay::kStageCameras[i].eye, gameplay::kStageCameras[i].target);
    m_noteContext = std::make_unique<CGameplayNoteContext>(m_room);
    if (CKeyMap* keys = CKeyMap::Get())
        keys->SetPressCount(0);
    // The judge script's test keys reach the key map the note track reads.
    CScriptEngine::SetKeyEventSink([](int type, int code, int, uint32_t time) {
        if (CKeyMap* keys = CKeyMap::Get()) {
            SInputEvent e;
            e.nType = uint32_t(type);
            e.nParam = uint32_t(code);
            e.nTime = time;
            keys->OnInputEvent(e);
        }
    });
    LoadLoadingPicture();
}

CStateGameplay::~CStateGameplay()
{
    // The loading thread works on this object, so it has to end before any member is freed.
    // Destroying a std::thread that is still joinable would also terminate the program.
    if (m_loadThread.joinable())
        m_loadThread.join();
    CScriptEngine::SetKeyEventSink(nullptr);
    DetachChat(); // a state deleted without Leave must not leave the chat its controls
    // After a normal Leave this is the second pass: the pointers deleted there are null by now,
    // and deleting null does nothing.
    ReleaseAll();
}

void CStateGameplay::LoadLoadingPicture()
{
    int n = gameplay::LoadingPictureNumber(CRandomMT::Get().Next(), uint8_t(m_nGameMode), m_nSpecialMode);
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    SetCurrentPackage("Datas\\Loading.bin");
    char name[32];
    std::snprintf(name, sizeof name, "Loading_%d.png", n);
    uint32_t texture = textures->LoadTexture(name, 1, false, false);
    // A handle of 0 means that no picture was loaded; the drawing call below is made all the same.
    if (texture)
        m_loadingPics.push_back(texture);
    DrawLoadingPicture(0, 1, 4);
}

ILocalTime* CStateGameplay::Clock() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    return instance ? instance->GetLocalTime() : nullptr;
}

uint32_t CStateGameplay::Now() const
{
    ILocalTime* clock = Clock();
    // Without an instance manager or its clock the time reads 0.
    return clock ? clock->GetTime() : 0;
}

void CStateGameplay::RequestSceneAndState(int number)
{
    // Recorded before the change is requested, because Leave compares it with the room's id to
    // decide whether the arrow pictures stay loaded.
    m_nNextState = number;
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeSceneAndState(number);
}

bool CStateGameplay::IsBusy() const
{
    // Any one of the three keeps the state busy. m_loadOpen is raised by Initialize before its
    // thread starts, and the play phase covers the time until PLAY_LOADING is left.
    return IsLoading() || m_loadOpen || m_nPlayPhase == PLAY_LOADING;
}

void CStateGameplay::LoadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    // Built from the state's own copies, not from the room, whose family flag the constructor may
    // have cleared. UnloadModePicFolders repeats it, so these fields have to keep their values
    // until then.
    auto key = ModeKeyOf(*this, m_nSpecialMode, m_nKeyStyle, m_nGameMode, m_bShowTime, m_bFamilyBattle, m_bPartnerGame);
    for (const std::string& f : gameplay::ModeFolders(key))
        pics->LoadPics(f.c_str(), 10);
    pics->LoadPics("PlayingExp\\", 10);
    CStateMgr* states = CStateMgr::Get();
    // A song entered from the room takes over the arrow pictures; Leave likewise keeps them when
    // the room comes next.
    if (!states || states->GetPreviousStateId() != kStateRoom)
        pics->LoadPics("arrow\\", 10);
    pics->LoadPics("SuperCallDlg\\", 10);
    for (const std::string& f : gameplay::TrailingFolders(GameplayRoomValues().eventValue))
        pics->LoadPics(f.c_str(), 10);
    // The lobby's pictures make way for the song's; Leave loads the same list again.
    for (const char* f : gameplay::kLobbyFolders)
        pics->UnloadPics(f);
}

void CStateGameplay::UnloadModePicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    auto key = ModeKeyOf(*this, m_nSpecialMode, m_nKeyStyle, m_nGameMode, m_bShowTime, m_bFamilyBattle, m_bPartnerGame);
    for (const std::string& f : gameplay::ModeFolders(key))
        pics->UnloadPics(f.c_str());
    for (const std::string& f : gameplay::TrailingFolders(GameplayRoomValues().eventValue))
        pics->UnloadPics(f.c_str());
}

// Does the main-thread preparation and returns while the dance is still loading. The thread is
// started last and reports its end through m_loadEnded; Leave or the destructor joins it if nobody
// has before.
void CStateGameplay::Initialize()
{
    // An item the last song left usable must not be thrown by the first Space of this one.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_itemFlag = 0;
    AttachChat();
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    // The room's "游戏开始……" has served its time once the song's screen stands, and the room's
    // fade out (which ends black) is over.
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->StopFade();
    }
    m_dwInitTime = Now();
    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->SetEnabled(true);
    ShowAngelPassTask();
    m_bFirstReportPending = 1;
    // The flags and the error text are reset before the thread exists. Done afterwards, the reset
    // could wipe out the end mark of a thread that finished quickly.
    m_loadEnded.store(false);
    m_loadError.clear();
    m_loadOpen = true;
    m_loadThread = std::thread([this] { RunLoadingThread(); });
}

void CStateGameplay::RunLoadingThread()
{
    // The body runs inside a wrapper that is handed m_loadError for its outcome. The end mark is
    // stored after the wrapper returns, so a thread that reads it as true also sees what was
    // written to the text.
    gameplay::RunLoadingBody(
        [this] {
            // Only these game modes load here. For others, such as 1 and 7, the thread does
            // nothing but set its end mark.
            static constexpr int kLoadingModes[] = {0, 2, 5, 6, 8, 9, 11};
            for (int m : kLoadingModes)
                if (m == m_nGameMode) {
                    RunLoadingBody();
                    break;
                }
        },
        m_loadError);
    m_loadEnded.store(true);
}

// Undoes what the constructor, LoadPicFolders and Initialize set up. The order counts: the loading
// thread ends first, sound and cameras stop before their objects are freed, the pictures follow,
// and the room record is emptied before the server is told.
void CStateGameplay::Leave()
{
    if (m_loadThread.joinable())
        m_loadThread.join();
    m_loadOpen = false;
    CSoundMgr* sound = CSoundMgr::Get();
    // Game mode 8 is the one whose effect overrides are dropped here.
    if (sound && m_nGameMode == 8)
        sound->ClearEffectOverrides();
    DetachChat();
    CGameOption* options = CGameOption::Get();
    if (options) {
        if (m_nKeyStyle == 3 || m_nKeyStyle == 4)
            options->ApplyKeyOptions();
    }
    if (sound)
        sound->StopAmbient();
    // First of two restores. In special mode 4 this writes back the forced 1, and the player's own
    // position follows further down; swapping the two would leave the 1 in the options.
    if (options)
        options->SetNotePadPos(m_nSavedNotePadPos);
    if (CGaussianGlow* glow = CGaussianGlow::Get())
        glow->SetEnabled(false);
    if (sound) {
        sound->StopGameMusic();
        sound->StopEffects(0);
    }
    // The manager lets go of its tracks and lists before ReleaseAll deletes the state's cameras.
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ResetTracks(); // also leaves no active camera (ChangeCamera refuses null)
        cameras->ClearCameraLists();
    }
    if (m_nGameMode == 2)
        UnloadCouple();
    ReleaseAll();
    if (m_nSpecialMode == 4 && options)
        options->SetNotePadPos(m_nSavedLeanPadPos);
    // Needs the mode fields and the event value as they were at loading, since the folder lists
    // are worked out again from them.
    UnloadModePicFolders();
    CUIPicMgr* pics = CUIPicMgr::Get();
    // The next state was noted by RequestSceneAndState; if no change was requested that way it is
    // -1 and the arrows are unloaded.
    if (pics && m_nNextState != kStateRoom)
        pics->UnloadPics("arrow\\");
    if (CStateMgr* states = CStateMgr::Get(); states && states->GetDialog(CStateMgr::DLG_OVERLAY))
        states->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    if (pics) {
        pics->UnloadPics("SuperCallDlg\\");
        pics->UnloadPics("PlayingExp\\");
        for (const char* f : gameplay::kLobbyFolders)
            pics->LoadPics(f, 0);
    }
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_PK)
        FreePkRounds();
    // The session outlives this state, so the seats are emptied for the next user. The player
    // pointers are only set to null, not deleted, as the state does not own them.
    if (m_room) {
        for (int s = 0; s < kRoomSeats; ++s) {
            m_room->seatPlayers[s] = nullptr;
            m_room->seatStates[s] = 0;
        }
        m_room->localSeat = kNoSeat;
        m_room->inGame = 0;
        m_room->roomMessagesOn = 1;
    }
    // Sent last, so that the room record is already cleared when an answer to it is handled.
    StateNetSend(CMsg(kMsgBackToRoom), 1);
}

// Runs from Leave and again from the destructor, so each raw pointer is set to null after its
// delete and each handle list is emptied. Objects that refer to others go first: the rounds and
// the results dialog before the dancers, the notes displays before the note track.
void CStateGameplay::ReleaseAll()
{
    ReleaseHuntMonster();
    ReleasePkRounds(); // the rounds' engines call into the state
    ReleaseReplay();
    m_pStatisticDlg.reset(); // its rows name the dancers and the screen it sits on
    delete m_pStartCamera;
    m_pStartCamera = nullptr;
    delete m_pAwardCamera;
    m_pAwardCamera = nullptr;
    for (int i = 0; i < kSlots; ++i) {
        delete m_pDancer[i];
        m_pDancer[i] = nullptr;
        delete m_pSeatDancer[i];
        m_pSeatDancer[i] = nullptr;
        delete m_pStageCamera[i];
        m_pStageCamera[i] = nullptr;
        delete m_pPetDanceSeq[i];
        m_pPetDanceSeq[i] = nullptr;
    }
    DestroyHearts();
    // Cleared without a delete of its own, so GetMyDancer returns null from here on.
    m_pMyDancer = nullptr;
    m_pEggDanceSeq = nullptr;
    FreeIntroDisplays();
    StopUiEffects();
    ReleaseSeatOverlays();
    // The displays listen on the track's engine: they go first.
    Free3DNotesShow();
    ReleaseScreenPanels();
    // The track's notes are destroyed through the track itself, so this has to come before its
    // delete.
    if (m_pNoteTrack) {
        m_pNoteTrack->DestroyNote();
        delete m_pNoteTrack;
        m_pNoteTrack = nullptr;
    }
    if (m_pReplayRecorder) {
        m_pReplayRecorder->Clear();
        delete m_pReplayRecorder;
        m_pReplayRecorder = nullptr;
    }
    delete m_pDanceSeq;
    m_pDanceSeq = nullptr;
    delete m_pStageScene;
    m_pStageScene = nullptr;
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        // Zeroing each handle keeps the second pass from releasing a texture twice.
        for (uint32_t& t : m_texLocus) {
            if (t)
                textures->ReleaseTexture(t);
            t = 0;
        }
        for (uint32_t t : m_vecGameOverTex)
            textures->ReleaseTexture(t);
    }
    // Emptied for the same reason: the handles just released must not be found again by the
    // destructor's pass.
    m_vecGameOverTex.clear();
    m_vecArrowFrames.clear();
    for (auto& frames : m_milestoneFrames)
        frames.clear();
}
