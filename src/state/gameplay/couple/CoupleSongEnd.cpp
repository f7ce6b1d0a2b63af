// The end of a couple song: the song over (the song-end dance when nobody went out, the results
// at once after a game over), the game-over check (the local player's last report, the dancers
// that went out, the animation) and the couples' song-end dance (phases 1, 4, 5 and 6: each
// couple's reaction by its ratio, the idles once every end motion has played, then the finale).
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/CompanionReaction.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"

namespace couplesongend {

constexpr float kGoodRatio = 0.8f;
constexpr float kEndRate = 0.03f;
constexpr uint32_t kHappyEnd = 10, kPlainEnd = 11;
constexpr uint32_t kIdleFlying = 45, kIdleWings = 48, kIdle = 21;

CAnimController* ControllerOf(CDancer* d)
{
    CAvatarModel* model = d ? d->GetAvatar() : nullptr;
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

void SlowDown(CDancer* d)
{
    if (CAnimController* c = ControllerOf(d))
        c->speed = kEndRate;
}

} // namespace couplesongend

void CStateGameplay::OnCoupleSongOver()
{
    if (m_bSongEndDone)
        return;
    if (m_nGameOverState == 0) {
        m_bSongEndDone = 1;
        m_couple.songEndPhase = 1;
        return;
    }
    if (m_nGameOverState != 3)
        return;
    m_bSongEndDone = 1;
    m_nChallengeResult = CheckChallenge();
    SendSongEndTokens(); // 4129 with the marked-note counter, outside room kind 3
    // The dialog takes the pet cookie counter and the marked-note counter (then zeroed).
    OpenStatisticDlg(m_nChallengeResult, 0, 0, CouplePetCookies());
    gameplay::Hide("win2");
    if (m_room)
        m_room->roomMessagesOn = 0;
}

void CStateGameplay::CheckCoupleGameOver()
{
    DetectOutDancers(3);
    if (m_nGameOverState == 1)
        BeginGameOverAnimation(1);
    StepGameOverFrames();
}

void CStateGameplay::StepCoupleSongEnd()
{
    if (m_couple.songEndPhase == 0)
        return;
    // Nobody is shrunk for the dance: item 14 is off for the rest of the song.
    GameplayRoomValues().shrinkOff = 1;
    for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot) {
        const uint8_t seat = FirstSeatOfSlot(slot);
        CAvatarModel* model = m_pDancer[slot] ? m_pDancer[slot]->GetAvatar() : nullptr;
        if (model && m_room && seat < kSlots && m_room->seatPlayers[seat]) {
            model->localScale = {1.0f, 1.0f, 1.0f};
            model->dirty = 1;
        }
    }
    switch (m_couple.songEndPhase) {
    case 1:
        m_couple.songEndPhase = 4;
        m_couple.songEndStarted = 1;
        break;
    case 4: PlayCoupleEndMotions(); break;
    case 5: StepCoupleEndIdles(); break;
    case 6:
        m_couple.songEndPhase = 0;
        m_couple.endingPhase = m_bPartnerGame ? 9 : 1;
        for (CDancer* d : m_pDancer)
            if (d)
                d->m_bIntroMark[0] = d->m_bIntroMark[1] = 0;
        break;
    default: break;
    }
}

void CStateGameplay::PlayCoupleEndMotions()
{
    using namespace couplesongend;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(25, 1, false);
    m_couple.songEndPhase = 5;
    uint32_t time = 0;
    GetPlayTime(&time);
    CMotionLib* motions = CMotionLib::Get();
    CSceneMgr* scene = CSceneMgr::Get();
    for (int c = 0; c < m_couple.count && c < gameplay::kCouples; ++c) {
        const bool good = GetCoupleRatio(m_couple.list[c][0], m_couple.list[c][1]) >= kGoodRatio;
        const uint32_t category = good ? kHappyEnd : kPlainEnd;
        for (uint8_t slot : m_couple.list[c]) {
            CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
            if (!d)
                continue;
            d->StopStageEffect();
            if (d->GetAvatar())
                SlowDown(d);
            const uint8_t seat = FirstSeatOfSlot(slot);
            const CPlayerInfo* p = m_room && seat < kSlots ? m_room->seatPlayers[seat] : nullptr;
            if (d->GetCompanion() && p)
                gameplay::PlayCompanionReaction(d, p, good ? 5 : 4, good ? 3 : 4, false, good ? 0 : 15);
            const CMotion* clip = motions ? motions->GetRandomMotion(category, d->m_bMale) : nullptr;
            d->PlayMotionOnce(clip);
            if (!clip)
                EndWithoutClip(d, category);
            d->ClearTrail();
            RecordSeatMotion(time, slot, int(category), 255);
            if (CAvatarModel* companion = d->GetCompanion()) {
                d->StopEffect55();
                if (scene && scene->GetRoot())
                    scene->GetRoot()->AddChild(companion);
                d->StartEffect55();
                m_bCompanionEffect = 0;
            }
        }
    }
    gameplay::Hide("PetShow");
    PlayOwnPetSoundOnce();
}

void CStateGameplay::EndWithoutClip(CDancer* d, uint32_t category)
{
    // Without its clip the dancer goes on with the one it had, an idle that loops (the love
    // meter's idle step restarts it), and the dance would wait for its end for good: the dancer
    // counts as done at once.
    GameplayLogWarning("CStateGameplay::OnCoupleSongOver", "no clip of end motion " + std::to_string(category) +
                                                               ": the dancer is not waited for");
    if (d)
        ++m_couple.endMotionsDone;
}

void CStateGameplay::StepCoupleEndIdles()
{
    using namespace couplesongend;
    CMotionLib* motions = CMotionLib::Get();
    for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d || gameplay::ModelPlaying(d->GetAvatar()))
            continue;
        ++m_couple.endMotionsDone;
        SlowDown(d);
        const uint8_t seat = FirstSeatOfSlot(slot);
        const CPlayerInfo* p = m_room && seat < kSlots ? m_room->seatPlayers[seat] : nullptr;
        if (!p)
            continue;
        if (d->GetCompanion()) {
            gameplay::PlayCompanionReaction(d, p, 0, 1, true, 0);
        } else if (CAvatarModel* model = d->GetAvatar(); model && motions) {
            const bool wings = p->m_itemFlags[8] != 0;
            const uint32_t category = wings ? kIdleWings : p->m_itemFlags[0] ? kIdleFlying : kIdle;
            model->PlayMotion(motions->GetRandomMotion(category, d->m_bMale), wings ? 0 : 1, true, 0, 0, -1, -1);
        }
    }
    if (m_couple.endMotionsDone >= m_nPlayerCount)
        m_couple.songEndPhase = 6;
}

void CStateGameplay::PlayOwnPetSoundOnce()
{
    if (m_bPetSoundDone)
        return;
    m_bPetSoundDone = 1;
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own && own->m_pCurrentPet && !m_bOnlooker)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(142, 1, false);
}

void CStateGameplay::RenderCouple()
{
    // The song state's own drawing; the trails stop with the song-end dance.
    DrawPlay();
}
