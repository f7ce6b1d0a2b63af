// The server's start (4028): the end report of an empty stage or of a song that cannot be
// played (with its notice), the shuffle list of a reverse-key
// song still waiting for the shared one, or the start of the intro with its camera lists and
// the dancers' start poses. The recent names (2032) and the catch answer (12305).
#include <cstdio>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/RecentNames.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/SegmentReport.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "2DControl/effects/EftBase.h"

namespace {

// Fills the bar: the range becomes 0 to max and the position max. A name that is missing or
// belongs to another kind of control is ignored.
void SetBar(const char* name, int32_t max)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name))) {
        bar->SetRange(0, max);
        bar->SetPos(max);
    }
}

using gameplay::StartEffect;

} // namespace

// Without a room the family flag counts as not set. StartPlay passes the answer on to the end
// report.
bool CStateGameplay::IsPlainRoom() const
{
    return m_nKeyStyle == 0 && (m_nGameMode == 0 || m_nGameMode == 11) && !m_bShowTime && m_nSpecialMode == 0 &&
           !(m_room && m_room->familyFlag);
}

// Leads to one of three outcomes: leaving at once with an end report, waiting on for the shared
// shuffle list, or the intro. The checks for a short message and a late phase come first, so a
// refused start changes nothing in the state.
void CStateGameplay::StartPlay(CMsg* msg)
{
    uint32_t start = 0;
    msg->Read(start);
    if (msg->HasError()) {
        GameplayLogWarning("CStateGameplay::StartPlay", "start 4028 without its start value ignored");
        return;
    }
    // Keeps a repeated start from running the intro twice. The waiting phase handled below must
    // not rank above PLAY_READY, or its branch would never be reached.
    if (m_nPlayPhase > PLAY_READY) {
        GameplayLogWarning("CStateGameplay::StartPlay", "start 4028 in play phase " + std::to_string(m_nPlayPhase) +
                                                            " dropped");
        return;
    }
    m_nStartValue = start;
    CopyRecentNames(msg);
    // A song the local player cannot play (its chart or the judge script missing) ends at its
    // start as an empty stage does; the room it goes back to tells what is missing.
    const bool unplayable = !m_unplayable.empty() && !m_bOnlooker;
    // Only the notice needs a room; an unplayable song leaves without one too. Onlookers are not
    // held back by a song they could not play.
    if (unplayable && m_room)
        m_room->songNotice = m_unplayable + "，本曲无法进行，返回房间。";
    if (m_nPlayerCount == 0 || unplayable) {
        CMsg end(kMsgEmptyStageEnd);
        gameplay::WriteEmptyStageEnd(end, m_nGameMode == 6, m_nHeartCount, IsPlainRoom(), m_wMarkedJudge);
        // The report goes out before the phase changes and the scene is requested.
        StateNetSend(end, 1);
        m_nPlayPhase = PLAY_LEAVING;
        SetCurrentPackage("Datas\\UI.bin");
        RequestSceneAndState(m_nSpecialMode == 3 ? kStateHall : kStateRoom);
        return;
    }
    // The phase stays as it is, so this message does not start the intro.
    if (m_nPlayPhase == PLAY_WAIT_SHUFFLE) {
        const CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
        // The list is tested for being empty before its first entry is read. A first entry of
        // 0xFFFF, the value SendShuffleList uses as filler, also means there is no list.
        const bool noList = !note || note->GetMirrorPicks().empty() || note->GetMirrorPicks()[0] == 0xFFFF;
        if (!m_bShuffleListReceived && !noList)
            SendShuffleList();
        return;
    }
    m_nPlayPhase = PLAY_INTRO;
    ShowCtlByName("win2", true);
    // These bars are filled in the modes where OwnLifeBarApplies asks for them; special mode 2
    // fills its own pair below.
    if (m_nGameMode != 1 && !m_bShowTime && m_nKeyStyle != 6 && m_nSpecialMode != 2) {
        SetBar("myhp_progress", 1000);
        SetBar("HpEft_Progress", 1000);
    }
    if (m_nSpecialMode == 2) {
        SetBar("MonsterMyhp_progress", 1000);
        SetBar("MonsterMyhpEft_Progress", 1000);
    }
    // Hides the panel of the other kind of game: normal and couple games lose PKgame, PK games
    // lose normalgame, and the remaining groups keep both as they are.
    switch (gameplay::ModeGroup(m_nGameMode)) {
    case gameplay::GROUP_NORMAL: case gameplay::GROUP_COUPLE: ShowCtlByName("PKgame", false); break;
    case gameplay::GROUP_PK: ShowCtlByName("normalgame", false); break;
    default: break;
    }
    ClearScoreBoardRows();
    SetupCameras();
    CSoundMgr* sound = CSoundMgr::Get();
    // At most one title effect starts, the first that matches: a show-time game with key style 4
    // gets the show-time title and sound 78, not the drum ones. Only show time and special mode 4
    // raise m_bTitlePending, while m_bTitlePending2 is raised for every start that gets this far.
    if (m_bShowTime) {
        StartEffect("TransShowTime1");
        if (sound)
            sound->PlayEffect(78, 1, false);
        m_bTitlePending = 1;
    } else if (m_bFamilyBattle && CQelUIMgr::Get() && CQelUIMgr::Get()->FindEffect("TransFamilyBattle1")) {
        // Taken only when the layout has this effect; otherwise a family battle goes on through
        // the tests below.
        StartEffect("TransFamilyBattle1");
    } else if (m_nSpecialMode == 4) {
        StartEffect("TransNewLean1");
        m_bTitlePending = 1;
    } else if (m_nKeyStyle == 4) {
        StartEffect("TransDrum1");
        if (sound)
            sound->PlayEffect(215, 0, false);
    } else if (m_nKeyStyle == 5) {
        StartEffect("TransSixkey1");
    } else if (m_nKeyStyle == 6) {
        StartEffect("TransPLIkey1");
    } else if (m_nGameMode == 8) {
        StartEffect("TransBubble1");
    } else if (m_nGameMode == 7) {
        StartEffect("TransFamilly1");
    } else if (m_nSpecialMode == 2) {
        StartEffect("TransHunter1");
    }
    m_bTitlePending2 = 1;
    BuildStartPoses();
}

// Loads the lists chosen by the number of seated players, the scene and item play, then starts
// playing them. Later camera changes replace earlier ones, so the order decides which view is
// left.
void CStateGameplay::SetupCameras()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras || !m_room)
        return;
    const bool item = m_nGameMode == 5;
    gameplay::SCameraChoice c = gameplay::ChooseStartCameras(m_nSeatedNow, m_room->sceneId, item);
    if (item) {
        if (c.itemOpen)
            cameras->LoadItemOpenCameras(c.list);
        else
            cameras->LoadCameraLists(c.list);
        cameras->LoadCameraLists(74);
    } else {
        cameras->LoadCameraLists(c.list);
        cameras->LoadCameraLists(9);
        // The stage layout selects the list: layout 2 loads list 78.
        cameras->LoadCameraLists(76 + m_room->stageLayout);
    }
    cameras->PlayCameraList();
    if (m_nSpecialMode == 2) {
        // The state owns this camera, so one left from an earlier call is freed before the pointer
        // is overwritten; deleting null does nothing.
        delete m_pStartCamera;
        m_pStartCamera = CCamera::CreateLookAt({0, 50, -100}, {0, 20, 0});
        cameras->ChangeCamera(m_pStartCamera);
    }
    // Stands last so that the player's fixed view wins over both the lists and the monster hunt
    // camera.
    if (CGameOption* options = CGameOption::Get(); options && options->GetFixedView()) {
        m_nCameraIndex = 0;
        cameras->ChangeCamera(m_pStageCamera[0]);
    }
}

// In a monster hunt the dancers themselves get a random motion. In other modes the companions do,
// and each dancer is marked for its lift.
void CStateGameplay::BuildStartPoses()
{
    CMotionLib* motions = CMotionLib::Get();
    for (int slot = 0; slot < m_nSeatedNow && slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d)
            continue;
        if (m_nSpecialMode == 2) {
            if (motions && d->GetAvatar())
                d->GetAvatar()->PlayMotion(motions->GetRandomMotion(85, d->m_bMale), 0, true, 0, 0, -1, -1);
            // Skips the companion and the lift mark below.
            continue;
        }
        // Dancers are indexed by slot and players by seat, so the slot must not be used on
        // seatPlayers. A seat outside the array yields no player and so no companion motion.
        uint8_t seat = FindSeatOfDancer(d);
        const CPlayerInfo* p = seat < kSlots && m_room ? m_room->seatPlayers[seat] : nullptr;
        // A pet in stage 0 or 255 does not count, and its owner's baby, if there is one, is tried
        // next.
        if (p && p->m_pCurrentPet && p->m_pCurrentPet->m_stage != 0 && p->m_pCurrentPet->m_stage != 255 &&
            d->GetCompanion()) {
            SetCurrentPackage("Datas\\petmotion.bin");
            d->GetCompanion()->PlayPetMotion(19, uint32_t(p->m_pCurrentPet->m_kind), p->m_pCurrentPet->m_stage, 0, true,
                                             d->m_bMale == 1);
        } else if (p && p->m_pBaby && d->GetCompanion() && motions) {
            SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
            d->GetCompanion()->PlayMotion(motions->GetRandomBabyMotion(5, p->m_pBaby->m_value1), 1, true, 0, 0, -1, -1);
        }
        // Set with or without a companion.
        d->m_bLiftPending = 1;
    }
}

// The message has a fixed length of 60 values. A list of 20 picks is followed by 40 times 0xFFFF,
// a longer one is cut at 60, and without a note all 60 are filler.
void CStateGameplay::SendShuffleList()
{
    CMsg msg(kMsgShuffleList);
    const CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    for (int i = 0; i < 60; ++i) {
        uint16_t v = 0xFFFF;
        if (note && size_t(i) < note->GetMirrorPicks().size())
            v = note->GetMirrorPicks()[size_t(i)];
        msg.Write<uint16_t>(v);
    }
    StateNetSend(msg, 1);
}

// Empties the name and score of each row and hides its life bar. Rows the layout lacks are passed
// over, as the cast of a null control gives null.
void CStateGameplay::ClearScoreBoardRows()
{
    char name[32];
    for (int i = 0; i < kSlots; ++i) {
        std::snprintf(name, sizeof name, "nick%d", i);
        if (auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
            l->SetText("");
        std::snprintf(name, sizeof name, "score%d", i);
        if (auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
            l->SetText("");
        std::snprintf(name, sizeof name, "hp%d_progress", i);
        ShowCtlByName(name, false);
    }
}

// Takes nothing from the message; AppendNewRecentNames is handed only the state's own name list.
void CStateGameplay::CopyRecentNames(CMsg*) { gameplay::AppendNewRecentNames(m_chatNames); }

void CStateGameplay::OnCatchAnswer(CMsg* msg)
{
    if (m_nSpecialMode != 2) {
        GameplayLogWarning("CStateGameplay::OnCatchAnswer", "catch answer 12305 outside monster hunt dropped");
        return;
    }
    int32_t result = 0, count = 0;
    msg->Read(result);
    // A result of -2 comes without a ball count, so reading one would turn a whole message into an
    // error.
    if (result != -2)
        msg->Read(count);
    // One test covers both reads and stands before the first change, so a short answer leaves the
    // hunt as it was.
    if (msg->HasError()) {
        GameplayLogWarning("CStateGameplay::OnCatchAnswer", "catch answer 12305 cut short");
        return;
    }
    // With -2 the count from the last answer stays and is shown again below.
    if (result != -2) {
        m_nCatchBallCount = count;
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
            hunt->SetBallCount(&count);
    }
    // A result of 0 is the catch: it marks the monster, the local seat's hit and the key lock.
    // Other results only clear the caught flag and leave the lock as it is.
    if (result == 0) {
        m_nHuntMonsterState = 1;
        if (m_room && m_room->localSeat < kSlots)
            m_nHunterHit[m_room->localSeat] = 1;
        m_bHuntCaught = 1;
        m_bHuntKeyLock = 1;
    } else {
        m_bHuntCaught = 0;
    }
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("catchball_amount"))) {
        char text[32];
        // A count of -1 stands for an unlimited supply; 5 is shown as x5.
        if (m_nCatchBallCount == -1)
            std::snprintf(text, sizeof text, "%s", "∞");
        else
            std::snprintf(text, sizeof text, "x%d", m_nCatchBallCount);
        label->SetText(text);
    }
    // Set for every complete answer, caught or not.
    m_bHuntAttackBusy = 1;
    m_bHuntResultKnown = 1;
    m_dwHuntAttackTime = Now();
    if (m_pHuntDancer) {
        // Stopped first so that the effect begins anew for each answer.
        m_pHuntDancer->StopEffect153();
        m_pHuntDancer->StartEffect153();
    }
}
