// The other players' progress (4015/4107) with the score counters, the replay's seat records
// and the dancers kept in step with their owners; a seat's motion (4032); walking on the stage
// (4033/4034); the song's gift list (2111).
#include <cstring>

#include "2DControl/CtlByName.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/ProgressReport.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

// Applies relayed progress reports, motions, walks and gifts to the stage. OnPlayProgress turns
// the seat into a slot, updates counters and life, writes replay records, then lets SyncPet and
// SyncDancer compare the reported segment with the one being played and either switch the dancer
// at once or queue a step. The queues hold at most 64 steps per slot. Walking is a round trip:
// RequestWalk only sends and sets m_bWalkPending, and ApplySeatWalk moves the dancer when the
// server's message arrives. Gift records go both to the state's own list and to the award stage.
constexpr size_t kMaxQueuedSteps = 64;

// A name without a control, or with a control of another type, gives a null cast and does nothing,
// so callers may name counters the current screen lacks.
void RollCounter(const char* name, int32_t value)
{
    if (auto* counter = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName(name)))
        counter->RollTo(value);
}

// Copies bytes because the record is a plain byte array that need not be aligned for words. The
// offset is not checked: in a 56-byte record it may be 52 at most.
void PutWord(SReplaySeatRecord& r, size_t offset, uint32_t value)
{
    std::memcpy(r.bytes + offset, &value, 4);
}

// The 56-byte seat record: seat, segment, note time, a time value (float), score, life; the
// song's stage (offset 24) and everything after it stay 0.
SReplaySeatRecord SeatRecord(uint8_t seat, uint32_t segment, uint32_t time, float value, int32_t score,
                             int32_t life)
{
    SReplaySeatRecord r;
    r.bytes[0] = seat;
    PutWord(r, 4, segment);
    PutWord(r, 8, time);
    uint32_t bits = 0;
    // Keeps the float's bit pattern, not its rounded value: 1.5 is stored as 0x3FC00000.
    std::memcpy(&bits, &value, 4);
    PutWord(r, 12, bits);
    PutWord(r, 16, uint32_t(score));
    PutWord(r, 20, uint32_t(life));
    return r;
}

// Replay events take integers, so walk positions travel as raw bits: 1.0 becomes 0x3F800000. A
// plain cast would lose the fraction.
int32_t FloatBits(float v)
{
    int32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return bits;
}

} // namespace

uint32_t CStateGameplay::SongTimeMs() const
{
    return Now() - m_dwInitTime;
}

uint8_t CStateGameplay::PartnerSlot() const
{
    return SeatToSlot(m_nPartnerSeat);
}

// The chain rolls at most one counter, and none if no case fits, as in game mode 1 without a
// special mode outside a plimo room.
void CStateGameplay::RollOwnScore(int32_t score)
{
    if (GameplayRoomValues().plimoFlag == 2)
        RollCounter("myPLIscore", score);
    else if (m_nSpecialMode == 1 || m_nSpecialMode == 3)
        RollCounter("myscore_degree", score);
    else if (m_nGameMode != 1 && !m_bShowTime && m_nKeyStyle != 6 && m_nSpecialMode != 2)
        RollCounter("myscore", score);
    // Separate from the chain, so in a plimo room with special mode 2 both this counter and the
    // plimo one roll.
    if (m_nSpecialMode == 2)
        RollCounter("myscore_Moster", score);
}

// The order of the reads is the message layout. Errors are not tested here; the caller must do so
// after reading its own last field.
void gameplay::ReadProgressReport(CMsg& msg, SProgressReport& r)
{
    msg.Read(r.seat).Read(r.segment).Read(r.segmentTime).Read(r.score).Read(r.life);
    for (uint16_t& c : r.counts)
        msg.Read(c);
}

void CStateGameplay::OnPlayProgress(CMsg* msg)
{
    gameplay::SProgressReport report;
    gameplay::ReadProgressReport(*msg, report);
    const uint8_t seat = report.seat;
    const uint32_t segment = report.segment, score = report.score;
    const float segmentTime = report.segmentTime;
    const int32_t life = report.life;
    const uint16_t(&counts)[4] = report.counts;
    uint8_t level = 0;
    uint32_t energy = 0;
    // The report ends in a field that depends on the mode: a level for key style 3, otherwise an
    // energy value during show time, otherwise nothing. It is read before the error test so that
    // one test covers the whole message.
    const bool moveUp = m_nKeyStyle == 3;
    if (moveUp)
        msg->Read(level);
    else if (m_bShowTime == 1)
        msg->Read(energy);
    if (msg->HasError()) {
        GameplayLogWarning("CStateGameplay::OnPlayProgress", "progress report cut short ignored");
        return;
    }
    // The seat is bounded before it indexes the table, and the slot before it indexes the dancers.
    const uint8_t slot = seat < kSlots ? m_nSeatToSlot[seat] : kNone;
    if (slot >= kSlots || !m_pDancer[slot]) {
        GameplayLogWarning("CStateGameplay::OnPlayProgress",
                           "progress report of seat " + std::to_string(seat) + " without a dancer ignored");
        return;
    }
    CDancer* dancer = m_pDancer[slot];
    const bool own = m_room && seat == m_room->localSeat;
    // With key style 3 a report changes only the score and, for others, the high-level flag; life,
    // replay records and dance sync are skipped.
    if (moveUp) {
        dancer->m_nScore = int32_t(score);
        if (!own)
            m_bHighLevel[slot] = level >= 3 ? 1 : 0;
        if (own)
            RollOwnScore(int32_t(score));
        return;
    }
    if (own) {
        // The counts are increments since the last report, so applying a report twice would count
        // its judgements twice.
        for (int i = 0; i < 4; ++i)
            m_nReportedJudgeTotal[i] += counts[i];
        RollOwnScore(int32_t(score));
        if (m_bShowTime) {
            RollCounter("EnergyScore", int32_t(score));
            RollCounter("EnergyBonus", int32_t(energy));
        }
    } else if (life > CDancer::kLifeFloor) {
        // The first three counts are added directly, the fourth goes through AddMissCount. A
        // report with life at or below the floor skips both and marks the seat as out.
        for (int i = 0; i < 3; ++i)
            dancer->m_nJudgeCount[i] += counts[i];
        dancer->AddMissCount(counts[3]);
    } else {
        // Indexed by seat, unlike the dancer arrays around it.
        m_bSeatAlive[seat] = 0;
    }
    // Without a sequence this is 0, so nothing is recorded or synced. Records are written for
    // segment + 2: with 10 segments, report 7 is the last one recorded, as segment 9.
    const int64_t segments = m_pDanceSeq ? int64_t(m_pDanceSeq->GetSegmentCount()) : 0;
    // Signed: a sequence of fewer than two segments records nothing instead of wrapping.
    if (int64_t(segment) < segments - 2)
        AddProgressSeatRecords(seat, slot, segment, segmentTime, int32_t(score), life);
    dancer->m_nScore = int32_t(score);
    // The local dancer stops here: the relayed report sets its score but neither its life nor its
    // dance.
    if (slot == m_nMySlot)
        return;
    // During show time the life goes into its own array and the dancer's normal life stays
    // untouched. This must come after the replay records, whose opening record reads the life from
    // before the report.
    if (!m_bShowTime) {
        dancer->m_nLife = life;
        if (slot == PartnerSlot() && life <= CDancer::kLifeFloor && m_nGameMode == 8)
            if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr)
                note->SetPartnerDown(1);
    } else {
        m_nShowTimeLife[slot] = life;
    }
    // Keeps the reported segment inside the song's sequence before the sync steps fetch it.
    if (int64_t(segment) < segments) {
        SyncPet(slot, segment, segmentTime);
        SyncDancer(slot, segment, segmentTime);
    }
}

void CStateGameplay::AddProgressSeatRecords(uint8_t seat, uint8_t slot, uint32_t segment, float segmentTime,
                                            int32_t score, int32_t life)
{
    if (!m_pReplayRecorder)
        return;
    const CNewNote* note = StageNote();
    const uint32_t time = note ? note->NowStamp() : 0;
    const CDanceSeq* dance = StageDanceSeq();
    // Reports are recorded two segments ahead, so segment 1 would otherwise have no record. Report
    // 0 writes segments 1 and 2, report 1 writes 3. The extra record has score 0 and the life held
    // before this report.
    if (segment == 0 && dance)
        m_pReplayRecorder->AddSeatRecord(
            SeatRecord(seat, 1, time, dance->GetSegmentDuration(1), 0, m_pDancer[slot]->m_nLife));
    m_pReplayRecorder->AddSeatRecord(SeatRecord(seat, segment + 2, time, segmentTime, score, life));
}

// Three cases, shown with the stage at segment 7: report 5 is switched to at once, report 6 or
// later queues a step two segments on, and report 4 or earlier plays the reported segment itself
// without delay.
void CStateGameplay::SyncDancer(uint8_t slot, uint32_t segment, float segmentTime)
{
    CDancer* dancer = m_pDancer[slot];
    const CDanceSeq* dance = StageDanceSeq();
    if (!dance)
        return;
    // Widened to 64 bits so that adding 2 to a huge reported segment cannot wrap into a false
    // match.
    const uint64_t s = segment, c = m_nCurSegment;
    // Seconds since the stage's current segment began.
    const float t = float(uint32_t(Now() - m_dwSegmentStart)) * 0.001f;
    if (s + 2 == c) {
        // The report came late: its segment is the one the stage is playing.
        dancer->SetDanceSequence(dance->GetSegment(m_nCurSegment), segmentTime);
        // The segment is already running, so the dancer jumps to the elapsed time instead of
        // starting at its beginning.
        dancer->SeekDanceSequence(t);
        m_nSyncMark[slot] = SYNC_IN_STEP;
    } else if (s + 1 >= c) {
        auto& queue = m_queSlotDance[slot];
        // A full queue drops the step, but the slot is still marked as waiting.
        if (queue.size() < kMaxQueuedSteps)
            queue.push_back({segment + 2, segmentTime});
        m_bQueueActive[slot] = 1;
        m_nSyncMark[slot] = SYNC_WAITING;
    } else {
        dancer->SetDanceSequence(dance->GetSegment(segment), segmentTime);
        dancer->PlayNextDanceStep();
        m_nSyncMark[slot] = SYNC_BEHIND;
    }
}

void CStateGameplay::SyncPet(uint8_t slot, uint32_t segment, float segmentTime)
{
    const CDanceSeq* pet = m_pPetDanceSeq[slot];
    // Pets are synced only in room game mode 6 and only for a slot with a pet sequence; elsewhere
    // the call does nothing.
    if (!m_room || m_room->gameMode != 6 || !pet)
        return;
    CDancer* dancer = m_pDancer[slot];
    // The pet's sequence restarts when it runs out; its base is the song segment of that start.
    const int64_t base = int64_t(m_nCurSegment) - int64_t(m_nSlotSegment[slot]);
    // Signed values, so a short pet sequence can give a negative target, which no reported segment
    // equals, instead of wrapping to a large one.
    const int64_t s = segment, n = pet->GetSegmentCount();
    const float t = float(uint32_t(Now() - m_dwSegmentStart)) * 0.001f;
    if (s == n + base - 3) {
        dancer->SetPetDanceSequence(pet->GetSegment(segment), segmentTime);
        dancer->SeekPetDanceSequence(t);
        m_nPetSyncMark[slot] = SYNC_IN_STEP;
    } else if (s + 1 >= base) {
        auto& queue = m_queSlotPetDance[slot];
        if (queue.size() < kMaxQueuedSteps)
            queue.push_back({segment + 2, segmentTime});
        m_nPetSyncMark[slot] = SYNC_WAITING;
    } else {
        dancer->SetPetDanceSequence(pet->GetSegment(segment), segmentTime);
        dancer->PlayNextPetDanceStep();
        m_nPetSyncMark[slot] = SYNC_BEHIND;
    }
}

void CStateGameplay::OnSeatMotion(CMsg* msg)
{
    // This message carries the stage slot itself, so there is no seat lookup, only the bound test.
    uint8_t slot = 0, position = 0;
    msg->Read(slot).Read(position);
    if (msg->HasError() || slot >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnSeatMotion", "seat motion of slot " + std::to_string(slot) + " ignored");
        return;
    }
    CDancer* dancer = m_pDancer[slot];
    // Returns before the replay event, so a motion that a posing dancer does not play is not
    // recorded either.
    if (!dancer || dancer->m_bPosing)
        return;
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddSeatEvent2(slot, 5, SongTimeMs(), position, 255);
    dancer->PlayCategoryMotion(position);
}

bool CStateGameplay::CanSeatWalk(uint8_t slot) const
{
    // Only the team games let the players who sit a round out walk, and their rounds decide
    // who does; no other game mode lets anybody walk.
    return gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_PK && CanSeatWalkPk(slot);
}

void CStateGameplay::RequestWalk(uint8_t direction)
{
    CDancer* me = m_pMyDancer;
    if (m_nMySlot >= kSlots || !m_pDancer[m_nMySlot] || !me || !CanSeatWalk(m_nMySlot))
        return;
    // One request at a time: nothing is sent while the dancer walks, while an earlier request is
    // open, or during a pose or command.
    if (me->m_bWalking || m_bWalkPending || me->m_bPosing || me->m_bCommandA || me->m_bCommandB)
        return;
    CMsg msg(kMsgWalkRequest);
    // The second byte is the phase: 0 asks to start, 1 in StopWalk to stop. ApplySeatWalk reads
    // the phase the same way.
    msg.Write<uint8_t>(direction).Write<uint8_t>(0);
    msg.Write<float>(me->m_vBasePos.x).Write<float>(me->m_vBasePos.y).Write<float>(me->m_vBasePos.z);
    StateNetSend(msg, 0);
    m_bWalkPending = 1;
}

void CStateGameplay::StopWalk()
{
    CDancer* me = m_pMyDancer;
    // An open request is enough to stop, so a stop can go out before the answer to the start has
    // come.
    if (!me || m_nMySlot >= kSlots || !CanSeatWalk(m_nMySlot) || !(me->m_bWalking || m_bWalkPending))
        return;
    // Runs before the message is built, so the direction and position sent are those left after
    // this call.
    me->CheckWalkArrival(me->m_vBasePos);
    CMsg msg(kMsgWalkRequest);
    msg.Write<uint8_t>(uint8_t(me->m_nWalkDir)).Write<uint8_t>(1);
    msg.Write<float>(me->m_vBasePos.x).Write<float>(me->m_vBasePos.y).Write<float>(me->m_vBasePos.z);
    StateNetSend(msg, 0);
    // Cleared at once, without waiting for the server's message as a start does.
    m_bWalkPending = 0;
}

void CStateGameplay::OnSeatWalk(CMsg* msg)
{
    uint8_t slot = 0, direction = 0, phase = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    msg->Read(slot).Read(direction).Read(phase).Read(x).Read(y).Read(z);
    if (msg->HasError() || slot >= kSlots) {
        GameplayLogWarning("CStateGameplay::OnSeatWalk", "walk of slot " + std::to_string(slot) + " ignored");
        return;
    }
    // Permission is tested again on arrival, for any slot; a walk that is not allowed is dropped
    // without a log entry.
    if (CanSeatWalk(slot) && m_pDancer[slot])
        ApplySeatWalk(slot, direction, phase, x, y, z);
}

void CStateGameplay::ApplySeatWalk(uint8_t slot, uint8_t direction, uint8_t phase, float x, float y, float z)
{
    // Bounds the slot itself, so it does not depend on OnSeatWalk having done so.
    CDancer* dancer = slot < kSlots ? m_pDancer[slot] : nullptr;
    if (!dancer || phase > 1)
        return;
    const CDancer::Vector3 at{x, y, z};
    if (phase == 0) {
        // The dancer is put at the sent position before the walk starts, so it sets off from the
        // place the message names.
        dancer->m_vBasePos = at;
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddSeatEvent(slot, 8, SongTimeMs(), direction, FloatBits(x), FloatBits(y), FloatBits(z));
        dancer->StartWalk(direction);
    } else {
        dancer->SetFacing(direction);
        dancer->CheckWalkArrival(at);
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddSeatEvent(slot, 9, SongTimeMs(), direction, FloatBits(x), FloatBits(y), FloatBits(z));
    }
    // The message for the own slot, start or stop, lets RequestWalk send again.
    if (slot == m_nMySlot)
        m_bWalkPending = 0;
}

void CStateGameplay::OnGiftList(CMsg* msg)
{
    int32_t count = 0;
    msg->Read(count);
    if (msg->HasError() || count < 0) {
        GameplayLogWarning("CStateGameplay::OnGiftList", "gift list without a usable count ignored");
        return;
    }
    // An empty list is finished at once and does not set the processed flag, so a later list with
    // records is still finished.
    if (count == 0) {
        FinishGiftList(0);
        return;
    }
    // Counts complete records only. The loop also ends when the bytes run out, so a large
    // announced count alone cannot keep it going.
    int32_t read = 0;
    for (; read < count && msg->GetRemaining() > 0; ++read) {
        gameplay::SGiftRecord r;
        msg->Read(r.kind);
        *msg >> r.first;
        *msg >> r.second;
        msg->Read(r.count);
        // Tested before storing, so a half-read record is dropped while the earlier ones stay.
        if (msg->HasError()) {
            GameplayLogWarning("CStateGameplay::OnGiftList", "gift record " + std::to_string(read) + " cut short");
            break;
        }
        if (m_vecGiftRecords.size() >= kMaxGiftRecords) {
            GameplayLogWarning("CStateGameplay::OnGiftList", "gift list full: records from " + std::to_string(read) +
                                                                 " on dropped");
            break;
        }
        m_vecGiftRecords.push_back(r);
        // The award stage takes the same record: {item, sender, receiver, flag} is its
        // {kind, first, second, count}.
        AddGiftRecord(r.kind, r.first, r.second, r.count);
    }
    // Logs only the quiet case where the data simply ended: with 5 announced and bytes for 3 it
    // reports 3. The two breaks above have written their own entry.
    if (read < count && !msg->HasError() && m_vecGiftRecords.size() < kMaxGiftRecords)
        GameplayLogWarning("CStateGameplay::OnGiftList",
                           "gift list of " + std::to_string(count) + " holds " + std::to_string(read) + " records");
    // Records of a later list are still stored above, but finishing happens once for as long as
    // the flag stays set.
    if (m_bGiftListProcessed)
        return;
    m_bGiftListProcessed = 1;
    FinishGiftList(uint32_t(count));
}
