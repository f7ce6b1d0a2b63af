// The steps that tie the song state's parts together: the hunt's attacks and heal on a local
// hit (12300), the angel pass offered on every judgement, the event-token report and the level
// meter's release around the results dialog, the monster at the game over and in the ceremony,
// the break dances of the local show time and of the other players' drum rolls (with their
// replay events), the replay's clock, the item pictures of the rank board and the hunt values
// the screen starts with.
#include "state/gameplay/GameplayWiring.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/StateNet.h"
#include "state/gameplay/BreakDance.h"
#include "state/gameplay/screen/GameplayScreenRefs.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/StateGameplay.h"
#include "system/effect/EffectMeter.h"
#include "system/files/Package.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/services/MonsterHuntMgr.h"

namespace wiringcpp {

constexpr uint16_t kMsgMonsterAttack = 12300;
constexpr int32_t kHealLife = 300;
// The hunt service's equipment kinds the judgement asks for: the attack bonus card, the extra
// attack card and the defence card (the heal).
constexpr int32_t kAttackBonusCard = 3, kExtraAttackCard = 4, kHealCard = 5;
constexpr uint8_t kAttackPlain = 0, kAttackExtra = 1, kAttackBonus = 2;
constexpr uint8_t kMonsterIdle = 0, kMonsterCaught = 23, kMonsterEscaped = 24;
constexpr int kReplayPose = 13;
// The drum roll dances the middle breaking sequence (its length follows the middle budget).
constexpr int kRollLevel = 1;

bool Equipped(const CMonsterHuntMgr* hunt, int32_t kind)
{
    return hunt && hunt->IsEquipped(&kind);
}

void SendMonsterAttack(uint8_t kind)
{
    CMsg msg(kMsgMonsterAttack);
    msg.Write<uint8_t>(kind);
    StateNetSend(msg, 0);
    gameplay::PlaySoundEffect(323);
}

// The replay plays back on the local clock the song ran on, so its event times (taken from the
// same clock) fall due in step with the frames.
class CStateClockSource final : public plat::clock::ITimeSource {
public:
    uint32_t NowMs() const override
    {
        CInstanceMgr* instance = CInstanceMgr::Get();
        ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
        return clock ? clock->GetTime() : 0;
    }
};

const CStateClockSource g_stateClock;

} // namespace wiringcpp

// ---- judgements ------------------------------------------------------------------------------

void CStateGameplay::JudgeHunt()
{
    CDancer* me = m_pMyDancer;
    if (m_nSpecialMode != 2 || !me || me->m_nLife <= CDancer::kLifeFloor || m_bHuntCaught || me->m_bLifeLocked != 0)
        return;
    const uint32_t combo = me->m_nCombo;
    if (combo == 0)
        return;
    const CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    const bool monsterLives = m_pHuntDancer && m_pHuntDancer->m_nLife > 0;
    if (combo % 30 == 0 && monsterLives)
        wiringcpp::SendMonsterAttack(wiringcpp::Equipped(hunt, wiringcpp::kAttackBonusCard) ? wiringcpp::kAttackBonus
                                                                                           : wiringcpp::kAttackPlain);
    if (combo % 50 != 0)
        return;
    if (wiringcpp::Equipped(hunt, wiringcpp::kExtraAttackCard) && monsterLives)
        wiringcpp::SendMonsterAttack(wiringcpp::kAttackExtra);
    if (wiringcpp::Equipped(hunt, wiringcpp::kHealCard)) {
        me->AddLife(wiringcpp::kHealLife);
        me->StopEffect155();
        me->StartEffect155();
        gameplay::PlaySoundEffect(321);
    }
}

void CStateGameplay::JudgeAngelPass()
{
    if (m_nSpecialMode != 3 || !m_pMyDancer)
        return;
    const CDancer& me = *m_pMyDancer;
    const uint32_t* c = me.m_nJudgeCount; // codes 4, 3, 2 and the misses
    OfferAngelTasks([&](int32_t kind, int32_t& value, int32_t& second) {
        switch (kind) {
        case 1: value = me.m_nScore; break;
        case 5: value = int32_t(c[1]), second = int32_t(c[2]); break;
        case 7: value = m_nReportCount[3]; break; // the misses of the running segment
        case 8: value = AngelHitHundredths(c); break;
        case 9: value = int32_t(me.m_nMaxCombo); break;
        default: break;
        }
    });
}

int32_t CStateGameplay::AngelHitHundredths(const uint32_t* counts)
{
    const uint64_t all = uint64_t(counts[0]) + counts[1] + counts[2] + counts[3];
    // No judgement at all offers 0 rather than dividing by zero.
    return all ? int32_t((uint64_t(counts[0]) + counts[1]) * 10000 / all) : 0;
}

void CStateGameplay::OfferAngelTasks(const std::function<void(int32_t kind, int32_t& value, int32_t& second)>& values)
{
    CAngelBadgeMgr* badges = CAngelBadgeMgr::Get();
    if (!badges)
        return;
    std::vector<SAngelTask>& tasks = badges->GetTasks();
    int offered = 0;
    for (size_t k = 0; k < tasks.size() && offered < 3; ++k) {
        SAngelTask& task = tasks[k];
        if (task.done)
            continue;
        ++offered;
        int32_t value = 0, second = -1;
        values(task.kind, value, second);
        if (!badges->CheckTask(task.kind, value, second))
            continue;
        gameplay::PlaySoundEffect(284);
        task.SetPosition(int32_t(k));
        task.MarkDone();
        if (Ctl2D::CCtlBase* pass = GetCtlByNumber("DApass%d", int(k)))
            pass->SetVisible(true);
    }
}

// ---- song end --------------------------------------------------------------------------------

void CStateGameplay::SendSongEndTokens()
{
    // Outside a song's room (kind 3) nobody collects the tokens.
    if (m_room && m_room->GetRoomKind() != 3)
        SendEventTokens(m_nEventTokenCount);
}

void CStateGameplay::ReleaseEnergyMeter()
{
    if (!m_pEnergyMeter)
        return;
    m_pEnergyMeter->Reset();
    delete m_pEnergyMeter;
    m_pEnergyMeter = nullptr;
}

void CStateGameplay::StopMonsterAtGameOver()
{
    if (m_nSpecialMode != 2)
        return;
    m_bHuntMonsterActive = 0;
    CAvatarModel* monster = m_pHuntDancer ? m_pHuntDancer->GetCompanion() : nullptr;
    if (!monster)
        return;
    SetCurrentPackage("Datas\\petmotion.bin");
    monster->PlayPetMotion(wiringcpp::kMonsterIdle, uint32_t(m_nHuntSpecies), m_nHuntStage, 0, true, 0);
    ResetCurrentPackage();
    monster->ClearTintColor();
}

void CStateGameplay::PlayHuntCeremony()
{
    CAvatarModel* monster = m_nSpecialMode == 2 && m_pHuntDancer ? m_pHuntDancer->GetCompanion() : nullptr;
    if (!monster)
        return;
    // A caught monster is won; one that is still free runs away.
    const uint8_t motion = m_nHuntMonsterState == 1 ? wiringcpp::kMonsterCaught : wiringcpp::kMonsterEscaped;
    SetCurrentPackage("Datas\\petmotion.bin");
    monster->PlayPetMotion(motion, uint32_t(m_nHuntSpecies), m_nHuntStage, 0, true, 0);
    ResetCurrentPackage();
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, wiringcpp::kReplayPose, Now() - m_dwInitTime, motion);
    monster->ClearTintColor();
}

bool CStateGameplay::ShowTimeActive() const
{
    const CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    return note && note->IsShowTime();
}

void CStateGameplay::ShowRankItems()
{
    if (!m_room)
        return;
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    for (int seat = 0; seat < kSlots; ++seat) {
        const uint8_t slot = m_nSeatToSlot[seat];
        if (!m_room->seatPlayers[seat] || slot >= n || !m_pDancer[slot])
            continue;
        const CDancer& d = *m_pDancer[slot];
        // Item bytes without a picture were reported when they arrived; the board skips them.
        if ((d.m_nItemBattle[1] ? d.m_nItemBattle[1] : d.m_nItemBattle[0]) < kItemPictures)
            ShowItemPicture(slot);
    }
}

// ---- break dances ----------------------------------------------------------------------------

void CStateGameplay::StartShowTimeBreak()
{
    // The step after the request: its length is set and the dance has not started yet.
    if (!m_bShowTime || m_bOnlooker || !m_pMyDancer || m_nShowTimeLength == 0 || m_dwShowTimeStart != 0 ||
        m_nShowTimeLevel > 2)
        return;
    m_dwShowTimeStart = gameplay::SystemMs();
    CDancer& me = *m_pMyDancer;
    gameplay::StartBreakDance(me, m_nShowTimeLevel, m_nShowTimeLength);
    RecordBreakEvent(m_room ? m_room->localSeat : -1, m_nShowTimeLevel, me.m_nBreakIndex, m_nShowTimeLength);
}

float CStateGameplay::ReportedDuration() const
{
    if (m_nKeyStyle == 4 && m_nMySlot < kSlots && m_bRollActive[m_nMySlot])
        return float(m_nShowTimeLength) * 0.001f;
    return m_pDanceSeq ? m_pDanceSeq->GetSegmentDuration(m_nCurSegment + 2) : 0.0f;
}

void CStateGameplay::StartPendingRoll(int slot)
{
    CDancer* d = slot >= 0 && slot < kSlots ? m_pDancer[slot] : nullptr;
    if (!d || !m_bSlotDrumPending[slot])
        return;
    auto& queue = m_queSlotDance[slot];
    while (!queue.empty() && queue.front().segment < m_nCurSegment)
        queue.pop_front();
    if (queue.empty() || queue.front().segment != m_nCurSegment)
        return;
    const float budget = queue.front().budget;
    queue.pop_front();
    const CDanceSeq* seq = d->m_pBreakSeq[wiringcpp::kRollLevel].get();
    if (const CDanceSeq::SSegment* seg = seq ? seq->GetSegment(0) : nullptr) {
        d->SetDanceSequence(seg, budget);
        d->PlayNextDanceStep();
    }
    m_bSlotDrumPending[slot] = 0;
    RecordBreakEvent(FirstSeatOfSlot(slot), wiringcpp::kRollLevel, d->m_nBreakIndex, int32_t(budget * 1000.0f));
}

// ---- replay and screen -----------------------------------------------------------------------

void CStateGameplay::PlaybackOnStateClock()
{
    if (m_pReplayRecorder)
        m_pReplayRecorder->SetTimeSource(&wiringcpp::g_stateClock);
}

namespace gameplay {

void LinkHuntHooks(bool on)
{
    SScreenHooks& hooks = ScreenHooks();
    if (!on) {
        hooks.huntValues = nullptr;
        return;
    }
    hooks.huntValues = [](CStateGameplay& state, int32_t& fullLife, int32_t& ballCount, int32_t& ballType) {
        fullLife = state.HuntFullLife();
        const CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
        ballCount = hunt ? hunt->GetBallCount() : 0;
        ballType = hunt ? hunt->GetSelectedBall() : 0;
    };
}

} // namespace gameplay
