// The match replayed behind the results: once 4018 has switched the recorder to playback, the
// replay dancers dance the recorded per-seat segments of each round in time, glide to the
// recorded leader spots and take the recorded events one per frame (players leaving, motions,
// combo effects, rounds, the end). A recording is bounded like any outside input: a round past
// the fifth, a seat without a replay dancer, a segment the round's dance lacks or a beat length
// of zero is logged and skipped, and the replay goes on.
#include <cmath>
#include <string>

#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "note/chart/SongRecord.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace matchreplaycpp {

// The replay's helper methods log under this one name too.
constexpr char kFunction[] = "CStateGameplayMatch::StepReplay";

} // namespace matchreplaycpp

// Runs the playback, one call per frame: poll the events, step the recorded segments, apply at
// most one event, move the glides and end the round's opening segment. The phase goes from START
// through RESET to STEPPING, and RESET falls through to the first step in the same call.
void CStateGameplayMatch::StepReplay()
{
    CReplayRecorder* rec = m_replay;
    if (!rec || rec->GetState() != CReplayRecorder::STATE_PLAYING)
        return;
    const uint32_t now = Now();
    rec->PollDueEvents();
    if (m_replayPhase == REPLAY_START) {
        m_replayPhase = REPLAY_RESET;
    } else if (m_replayPhase == REPLAY_RESET) {
        m_replayCursor = 0;
        m_replayStepState = 0;
        m_replayPhase = REPLAY_STEPPING;
    }
    if (m_replayPhase == REPLAY_STEPPING) {
        // Step state 0 takes the first record at once, 1 and 2 wait for the running segment to
        // end, and 3 takes nothing more. The unsigned difference survives a clock wrap: from
        // 0xFFFFFFFB to 5 it is 10 ms.
        if (m_replayStepState == 0)
            StepReplayRecords(true);
        else if ((m_replayStepState == 1 || m_replayStepState == 2) && uint32_t(now - m_replayStepTime) >= uint32_t(m_replayStepWait))
            StepReplayRecords(false);
    }
    SReplayEvent e;
    if (rec->TakeDueEvent(&e))
        ApplyReplayEvent(e);
    StepReplayBlends();
    // A round opens with segment 0, started by ReplayNextRound. When its time is over the phase
    // goes back to START, and the recorded steps begin from cursor 0 two frames later at the
    // latest.
    if (m_replayRoundActive && m_segmentMs > 0 && uint32_t(now - m_segmentTimer) >= uint32_t(m_segmentMs)) {
        m_segmentTimer = now;
        m_replayRoundActive = false;
        m_replayPhase = REPLAY_START;
    }
}

// Advances all seats together by one record, using a single cursor for every list. A seat with a
// shorter list or a refused record simply takes no new segment, while the others go on. `first`
// marks the opening step of a round.
void CStateGameplayMatch::StepReplayRecords(bool first)
{
    using matchreplaycpp::kFunction;
    const int round = m_replayRound;
    CDanceSeq* dance = round >= 0 && round < kRounds ? m_roundDances[round] : nullptr;
    size_t recorded = 0;
    for (int seat = 0; seat < kSeats && round >= 0 && round < kRounds; ++seat) {
        CDancer* d = m_seatDancers[seat];
        const int state = m_replay->GetSeatPlayState(seat);
        if (!d || !m_replay->GetPlayer(seat) || state == 2 || state == 4)
            continue;
        const std::vector<SReplaySeatRecord>& list = m_replay->GetSeatRecords(round, seat);
        // The longest list decides when the round's records are used up.
        recorded = list.size() > recorded ? list.size() : recorded;
        if (m_replayCursor >= list.size() || !dance)
            continue;
        const replaysteps::SStep step = replaysteps::Read(list[m_replayCursor]);
        if (step.segment < 0 || uint32_t(step.segment) >= dance->GetSegmentCount()) {
            LogBad(kFunction, "seat " + std::to_string(seat) + " recorded the segment " + std::to_string(step.segment) +
                                  " of a dance of " + std::to_string(dance->GetSegmentCount()) + ": skipped");
            continue;
        }
        // NaN fails every comparison, so the test for a negative time alone would let it through.
        if (!std::isfinite(step.parameter) || step.parameter < 0.0f) {
            LogBad(kFunction, "seat " + std::to_string(seat) + " recorded a segment time that is no time: skipped");
            continue;
        }
        d->SetDanceSequence(dance->GetSegment(uint32_t(step.segment)), step.parameter);
        d->PlayNextDanceStep();
        // One wait serves all seats: the last seat with a valid step sets it, and if no seat has
        // one the previous wait stays.
        m_replayStepWait = int32_t(dance->GetSegmentLength(uint32_t(step.segment))) * m_msPerBeat;
    }
    // The cap keeps the cursor from growing without end.
    if (m_replayCursor < (1u << 24))
        ++m_replayCursor;
    m_replayStepState = first ? 1 : 2;
    // With five records in the longest list, the step that takes the fifth leaves the cursor at 5
    // and ends the stepping. The first step does not end it, so a list of one record ends at the
    // next step.
    if (!first && m_replayCursor >= recorded)
        m_replayStepState = 3;
    m_replayStepTime = Now();
}

// Carries out one recorded event. The kinds that act on a dancer go through seatDancer, which
// bounds the seat and logs a miss, so a bad event is dropped without stopping the playback.
void CStateGameplayMatch::ApplyReplayEvent(const SReplayEvent& e)
{
    using matchreplaycpp::kFunction;
    const uint8_t seat = e.seat;
    auto seatDancer = [&]() -> CDancer* {
        if (seat < kSeats && m_seatDancers[seat])
            return m_seatDancers[seat];
        LogBad(kFunction, "event " + std::to_string(e.kind) + " for seat " + std::to_string(seat) +
                              " without a replay dancer: skipped");
        return nullptr;
    };
    switch (e.kind) {
    case 1:
        if (seatDancer())
            ReplayPlayerLeft(seat);
        break;
    case 2:
    case 3:
        // The three words are the spot to glide to. A new glide replaces the one this seat still
        // has running, and starts from the current time.
        if (seatDancer())
            m_replayBlends[seat] = SReplayMove{1, seat, {float(e.Word(16)), float(e.Word(20)), float(e.Word(24))}, Now()};
        break;
    case 4: ReplayNextRound(); break;
    case 5:
        if (CDancer* d = seatDancer())
            d->PlayCategoryMotion(uint32_t(e.Word(16)));
        break;
    case 6:
        if (CDancer* d = seatDancer(); d && e.Word(16) >= 0)
            d->ShowJudgeEffect(e.Word(16));
        break;
    case 7: m_replayPhase = REPLAY_STOPPED; break;
    case 10: m_replayPhase = REPLAY_OFF; break;
    default: break; // kinds the replay behind the results has no use for
    }
}

// Takes the leaver off the stage but does not delete the dancer, which stays in m_seatDancers. The
// caller must have checked that the seat has one.
void CStateGameplayMatch::ReplayPlayerLeft(int seat)
{
    CDancer* d = m_seatDancers[seat];
    CSceneMgr* scene = CSceneMgr::Get();
    if (CSceneNode* root = scene ? scene->GetRoot() : nullptr; root && d->GetAvatar())
        root->RemoveChild(d->GetAvatar());
    m_replay->FinishSeatEvents(seat);
    d->StopStageEffect();
    // The overlays are indexed by dancer, not by seat.
    const uint8_t index = m_seatToDancer[seat];
    if (index < kSeats && m_overlay[index])
        m_overlay[index]->SetVisible(false);
}

// Opens the next round: checks its song and dance, works out the beat length and starts segment 0
// for all recorded seats.
void CStateGameplayMatch::ReplayNextRound()
{
    using matchreplaycpp::kFunction;
    const int round = m_replayRound + 1;
    if (round >= kRounds) {
        LogBad(kFunction, "round " + std::to_string(round) + " of a match of five: skipped");
        return;
    }
    // Advanced before the round is checked, so an unplayable round is passed over and the next
    // round event goes on to the one after it.
    m_replayRound = round;
    const SSongRecord* song = FindRoundSong(m_roundMusicId[round]);
    CDanceSeq* dance = m_roundDances[round];
    const uint8_t level = m_roundLevel[round];
    const uint32_t measures = song ? song->MeasureCount(level) : 0;
    const uint32_t units = dance ? dance->GetHeaderValue() : 0;
    // Without a dance `units` is 0 and the test stops there, before `dance` is used. Nonzero
    // measures and units also keep the division below from dividing by zero.
    if (!song || measures == 0 || units == 0 || !dance->GetSegment(0)) {
        LogBad(kFunction, "round " + std::to_string(round) + " has " + std::to_string(measures) + " measures of " +
                              std::to_string(units) + " units: not replayed");
        return;
    }
    m_replayRoundActive = true;
    m_segmentTimer = Now();
    // Playing time in ms over all units of the song: 120 s, 60 measures and 4 units give 120000 /
    // 240 = 500 ms. A first segment of length 8 then lasts 4000 ms.
    m_msPerBeat = int32_t(double(song->PlayTime(level)) * 1000.0 / (double(measures) * double(units)));
    m_segmentMs = int32_t(dance->GetSegmentLength(0)) * m_msPerBeat;
    const float full = dance->GetSegmentDuration(0);
    for (int seat = 0; seat < kSeats; ++seat)
        if (CDancer* d = m_seatDancers[seat]; d && m_replay->GetPlayer(seat)) {
            d->SetDanceSequence(dance->GetSegment(0), full);
            d->PlayNextDanceStep();
        }
}

// Moves every active glide on by one frame, all with the same `now`. The seat is bounded again
// before it indexes the dancers.
void CStateGameplayMatch::StepReplayBlends()
{
    const uint32_t now = Now();
    for (SReplayMove& move : m_replayBlends) {
        if (!move.active)
            continue;
        replayglide::StepDancer(move, move.seat >= 0 && move.seat < kSeats ? m_seatDancers[move.seat] : nullptr, now);
    }
}
