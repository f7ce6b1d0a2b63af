// One playback step of the recorded players, each frame in a fixed order: the recorder marks the
// due events, the couples' hearts are refreshed, the dance phases move on, every dancing seat
// takes its recorded dance step when the last one's length has passed, the hunt's monster dances
// and blinks, one due event is applied, dancers and hearts glide to their recorded places, and
// the next song's dancing starts after its intro. Every index the file gives is bounded here.
#include <cmath>
#include <cstring>
#include <string>

#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/motion/DanceSeq.h"

namespace statereplaysteps {

using namespace replaystate;
constexpr char kFunction[] = "CStateReplay::StepPlayers";
// The monster dances segments 0..50, then 5..50 over and over.
constexpr int kMonsterLastStep = 50;
constexpr int kMonsterLoopStep = 5;
constexpr uint64_t kLongestStepMs = 24ull * 3600 * 1000;

} // namespace statereplaysteps

int CStateReplay::RecordedSeat(int order) const
{
    if (order < 0 || order >= kSeats)
        return -1;
    const int32_t seat = int32_t(m_data.RoomWord(statereplaysteps::kSeatOrderAt + 4 * size_t(order)));
    return seat >= 0 && seat < kSeats ? seat : -1;
}

void CStateReplay::StepPlayers()
{
    if (!m_pRecorder)
        return;
    const uint8_t mode = m_data.GameMode();
    // 1. Due events.
    m_pRecorder->PollDueEvents();
    // 2. The next song's dancing starts.
    if (m_nDancePhase == DANCE_START)
        m_nDancePhase = DANCE_STARTING;
    // 3. The couples' hearts.
    if (mode == 2)
        RefreshHearts();
    // 4. Starting: every dancer dances from the first recorded step.
    if (m_nDancePhase == DANCE_STARTING) {
        for (int seat = 0; seat < kSeats; ++seat)
            m_bDancing[seat] = m_pDancer[seat] != nullptr;
        m_nStepIndex = 0;
        m_nSteppingState = STEP_FIRST;
        m_nDancePhase = DANCE_DANCING;
        if (!(replaystate::IsRoundsMode(mode) || mode == 2))
            m_pRecorder->RewindEvents(true);
    }
    // 5. The recorded dance steps.
    if (m_nDancePhase == DANCE_DANCING)
        StepDance();
    // 6. The hunt's monster.
    if (m_data.room[statereplaysteps::kSpecialModeAt] == statereplaysteps::kHuntMode)
        StepMonster();
    // 7. One due event a frame.
    SReplayEvent e;
    if (m_pRecorder->TakeDueEvent(&e))
        ApplyEvent(e);
    // 8. Glides.
    StepMoves();
    // 9, 10. The next song; the couple mode's offset start.
    StepNextSongTiming();
}

void CStateReplay::StepDance()
{
    if (m_nSteppingState == STEP_DONE)
        return;
    const bool first = m_nSteppingState == STEP_FIRST;
    if (!first && !Elapsed(m_dwStepTime, m_nStepLengthMs))
        return;
    const uint8_t mode = m_data.GameMode();
    int seats[kSeats];
    int n = 0;
    if (replaystate::IsPkMode(mode)) {
        for (int side = 0; side < 2; ++side)
            if (m_nPkSeat[side] >= 0 && m_nPkSeat[side] < kSeats)
                seats[n++] = m_nPkSeat[side];
    } else {
        for (int order = 0; order < RecordedCount(); ++order)
            if (const int seat = RecordedSeat(order); seat >= 0)
                seats[n++] = seat;
    }
    const int round = m_nRound >= 0 && m_nRound < kRounds ? m_nRound : 0;
    size_t recorded = 0;
    for (int i = 0; i < n; ++i) {
        const size_t size = m_data.seatLists[round][seats[i]].size();
        recorded = size > recorded ? size : recorded;
        ApplyDanceStep(seats[i], first);
    }
    m_nSteppingState = first ? STEP_RUNNING : STEP_RUNNING2;
    if (m_nStepIndex < (1 << 24))
        ++m_nStepIndex;
    m_dwStepTime = Now();
    // The round modes step until their round ends; the others end with the longest record list.
    if (!replaystate::IsRoundsMode(mode) && size_t(m_nStepIndex) >= recorded)
        m_nSteppingState = STEP_DONE;
}

bool CStateReplay::ApplyDanceStep(int seat, bool first)
{
    CDancer* d = GetDancer(seat);
    const int state = m_pRecorder->GetSeatPlayState(seat);
    if (!d || state == 2 || state == 4) {
        if (m_pHeadFrame[seat])
            m_pHeadFrame[seat]->SetVisible(false);
        return false;
    }
    const int round = m_nRound >= 0 && m_nRound < kRounds ? m_nRound : 0;
    const auto& list = m_data.seatLists[round][seat];
    if (size_t(m_nStepIndex) >= list.size())
        return false;
    const uint8_t mode = m_data.GameMode();
    CDanceSeq* seq = nullptr;
    if (replaystate::IsRoundsMode(mode))
        seq = GetRoundSeq(round);
    else if (mode == 4 && m_bBreaking[seat])
        return false;
    else
        seq = m_pDanceSeq.get();
    if (!seq)
        return false;
    const replaysteps::SStep step = replaysteps::Read(list[size_t(m_nStepIndex)]);
    // The first step is checked like every later one: a segment outside the dance is no step.
    if (step.segment < 0 || uint32_t(step.segment) >= seq->GetSegmentCount()) {
        replaystate::Warn(statereplaysteps::kFunction, "seat " + std::to_string(seat) + " recorded the segment " + std::to_string(step.segment) +
                               " of a dance of " + std::to_string(seq->GetSegmentCount()) + " at step " +
                               std::to_string(m_nStepIndex) + ": skipped");
        return false;
    }
    if (!std::isfinite(step.parameter) || step.parameter < 0.0f) {
        replaystate::Warn(statereplaysteps::kFunction, "seat " + std::to_string(seat) + " recorded a step time that is no time: skipped");
        return false;
    }
    d->SetDanceSequence(seq->GetSegment(uint32_t(step.segment)), step.parameter);
    d->PlayNextDanceStep();
    const uint64_t length = uint64_t(seq->GetSegmentLength(uint32_t(step.segment))) * m_nStepUnitMs;
    m_nStepLengthMs = uint32_t(length > statereplaysteps::kLongestStepMs ? statereplaysteps::kLongestStepMs : length);
    // A companion follows its own dance at the same index; the pet game wraps it before the
    // pet dance's two closing segments (a pet dance of two segments or fewer does not wrap).
    if (replaystate::IsRoundsMode(mode) || mode == 4)
        return true;
    CDanceSeq* petSeq = GetPetSeq(seat);
    if (!petSeq)
        return true;
    const int64_t length2 = int64_t(petSeq->GetSegmentCount()) - 2;
    int64_t index = step.segment;
    if (mode == 6 && length2 > 0 && index >= length2)
        index = first ? index % length2 : index % length2 + 3;
    m_nCompanionStep[seat] = int(index);
    if (!d->GetCompanion() || index < 0 || uint64_t(index) >= petSeq->GetSegmentCount())
        return true;
    d->SetPetDanceSequence(petSeq->GetSegment(uint32_t(index)), step.parameter);
    d->PlayNextPetDanceStep();
    return true;
}

void CStateReplay::StepMonster()
{
    CAvatarModel* monster = m_pMonster ? m_pMonster->GetCompanion() : nullptr;
    if (!monster)
        return;
    if (!m_bMonsterDefeated && !gameplay::ModelPlaying(monster)) {
        CDanceSeq* seq = m_pMonsterSeq.get();
        const int count = seq ? int(seq->GetSegmentCount() > 1000 ? 1000 : seq->GetSegmentCount()) : 0;
        // The counter never names a segment the monster's dance lacks.
        if (m_nMonsterStep >= count)
            m_nMonsterStep = count > statereplaysteps::kMonsterLoopStep ? statereplaysteps::kMonsterLoopStep : 0;
        if (count > 0) {
            m_pMonster->SetPetDanceSequence(seq->GetSegment(uint32_t(m_nMonsterStep)),
                                            seq->GetSegmentDuration(uint32_t(m_nMonsterStep)));
            m_pMonster->PlayNextPetDanceStep();
        }
        m_nMonsterStep = m_nMonsterStep >= statereplaysteps::kMonsterLastStep ? statereplaysteps::kMonsterLoopStep
                                                                               : m_nMonsterStep + 1;
        monster->ClearTintColor();
        m_bMonsterTint = false;
        m_bMonsterBlink = false;
    }
    if (m_bMonsterBlink && Elapsed(m_dwMonsterBlinkTime, kMonsterBlinkMs)) {
        m_dwMonsterBlinkTime = Now();
        m_bMonsterTint = !m_bMonsterTint;
        if (m_bMonsterTint)
            monster->SetTintColor(kMonsterTint);
        else
            monster->ClearTintColor();
    }
}

void CStateReplay::StepMoves()
{
    const uint32_t now = Now();
    const bool pk = replaystate::IsPkMode(m_data.GameMode());
    for (int seat = 0; seat < kSeats; ++seat) {
        SReplayMove& move = m_seatMove[seat];
        if (!move.active)
            continue;
        CDancer* d = GetDancer(seat);
        if (replayglide::StepDancer(move, d, now) && pk)
            d->ResetMoveTarget();
    }
    if (m_data.GameMode() != 2)
        return;
    for (int pair = 0; pair < kCouplePairs; ++pair) {
        SReplayMove& move = m_pairMove[pair];
        CBillboardAnim* big = m_hearts[pair].big.get();
        if (!move.active || !big)
            continue;
        const plat::math::Vector3 at = big->GetPosition();
        float pos[3] = {at.x, at.y, at.z};
        const bool arrived = replayglide::Step(move, pos, now);
        big->SetPosition({pos[0], pos[1], pos[2]});
        if (arrived)
            move = SReplayMove{};
    }
}

void CStateReplay::UpdateDancers()
{
    const bool hunt = m_data.room[statereplaysteps::kSpecialModeAt] == statereplaysteps::kHuntMode;
    const int mode = m_data.GameMode();
    for (auto& dancer : m_pDancer) {
        if (!dancer)
            continue;
        dancer->PlayIdleMotion(mode);
        if (!hunt)
            dancer->Update();
    }
}

void CStateReplay::UpdateDancerEffects()
{
    if (replaystate::IsPkMode(m_data.GameMode())) {
        for (int side = 0; side < 2; ++side)
            if (CDancer* d = GetDancer(m_nPkSeat[side]))
                d->UpdateHandTrails();
        for (auto& dancer : m_pDancer)
            if (dancer)
                dancer->UpdateEffects();
        return;
    }
    for (auto& dancer : m_pDancer)
        if (dancer) {
            dancer->UpdateHandTrails();
            dancer->UpdateEffects();
        }
}
