// The match state's message switch and the handlers of the server's and the other players'
// messages: time samples (2030), friend names (2032), the round schedule (2506), leaving (3006),
// a player leaving (3007), progress (4015), start values (4022, 4028 in MatchRounds.cpp), the
// seat byte (4030), combo effects (4036), milestones (4045), show-time solos (4047) and the
// arrangement tables (4069). Every body is read whole before anything is changed, and every
// seat, segment and count from the server is bounded before it indexes anything.
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "system/services/RecentNameList.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "platform/clock/NormalTimer.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/matchplay/MatchLog.h"
#include "state/matchplay/MatchSeatRecord.h"
#include "state/matchplay/MatchTables.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "ui/QelUIMgr.h"

namespace matchmsgcpp {

constexpr int kScheduleEntries = 6;
constexpr int kReplayLeft = 1;
constexpr int kReplayJudge = 6;

// Callers chain all the reads of a body and ask here once, before they change any state. True
// means stop: a half-read message must leave the match as it was. `what` names the message in the
// log line.
bool Cut(CMsg* msg, const char* where, const char* what)
{
    if (!msg->HasError())
        return false;
    MatchLogWarning(where, std::string(what) + " cut short: ignored");
    return true;
}

// Copies the word as raw bytes in the machine's own order, so `at` needs no alignment; `at` + 4
// must stay within the record's bytes.
void PutWord(SReplaySeatRecord& r, size_t at, uint32_t v)
{
    std::memcpy(r.bytes + at, &v, 4);
}

} // namespace matchmsgcpp

// Packs one danced segment into the recorder's flat layout: the seat in byte 0, then six four-byte
// words at offsets 4, 8, 12, 16, 20 and 24. The offsets are a contract with whatever reads the
// records back, so a moved field breaks the replay.
SReplaySeatRecord matchplay::SeatRecord(uint8_t seat, uint32_t segment, uint32_t kind, float value, int32_t score,
                                        int32_t life, uint32_t round)
{
    using matchmsgcpp::PutWord;
    SReplaySeatRecord r;
    r.bytes[0] = seat;
    PutWord(r, 4, segment);
    PutWord(r, 8, kind);
    // The float travels as its bit pattern, not as a converted number: 1.5 is stored as
    // 0x3FC00000, where a cast to an integer would store 1 and lose the fraction.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    PutWord(r, 12, bits);
    PutWord(r, 16, uint32_t(score));
    PutWord(r, 20, uint32_t(life));
    PutWord(r, 24, round); // where the recorder files the record by its round
    return r;
}

using matchmsgcpp::Cut;

// Hands each message to the one handler that knows its body; a null message and an unlisted id
// change nothing. The recent names pass no message on, because their handler copies from the list
// that CRecentNameList already holds.
void CStateGameplayMatch::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgTimeSample: OnTimeSample(msg); break;
    case kMsgRecentNames: CopyFriendNames(); break;
    case kMsgMusicData: OnXGBATCHNMusicDataAck(msg); break;
    case kMsgSchedule: OnSchedule(msg); break;
    case kMsgAward: OnAward(msg); break;
    case kMsgLeaveAck: OnLeaveAck(msg); break;
    case kMsgPlayerLeft: OnPlayerLeft(msg); break;
    case kMsgProgress: OnProgress(msg); break;
    case kMsgResults: OnResults(msg); break;
    case kMsgNextRound:
    case kMsgStart: OnStartValue(msg); break;
    case kMsgSeatByte: OnSeatByteMsg(msg); break;
    case kMsgComboEffect: OnComboEffect(msg); break;
    case kMsgMilestone: OnMilestone(msg); break;
    case kMsgShowTimeSolo: OnShowTimeSolo(msg); break;
    case kMsgItemHit:
    case kMsgItemEnded:
    case kMsgItemUsed: OnItemMsg(msg); break;
    case kMsgArrangement: OnArrangement(msg); break;
    // 2512 needs nothing; 14005 is shown by the room session's entry in every state.
    default: break;
    }
}

// The sample is read before the phase is looked at, so a short body is logged in every phase. The
// timer gets it only from MATCH_PLAYING on and while no statistics dialog exists.
void CStateGameplayMatch::OnTimeSample(CMsg* msg)
{
    int32_t a = 0, b = 0;
    msg->Read(a).Read(b);
    if (Cut(msg, "CStateGameplayMatch::OnTimeSample", "time sample 2030"))
        return;
    if (m_matchPhase < MATCH_PLAYING || m_statisticDlg)
        return;
    CInstanceMgr* instance = CInstanceMgr::Get();
    if (INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr)
        timer->CheckTimeSample(a, b);
}

// Adds the recent names to the list behind MatchFriendNames() and takes none away. With A and B
// there and B and C arriving, the result is A, B, C.
void CStateGameplayMatch::CopyFriendNames()
{
    CRecentNameList* recent = CRecentNameList::Get();
    if (!recent)
        return;
    // Each name once: the list lives as long as the program and is offered at every start.
    std::vector<std::string>& names = MatchFriendNames();
    for (const std::string& name : recent->m_vNames) {
        bool known = false;
        for (const std::string& n : names)
            known = known || n == name;
        if (!known)
            names.push_back(name);
    }
}

// Keeps the server's schedule once, moves the match to the stage phase, answers that this client
// is ready and builds the stage. It needs the rounds loaded first; a schedule that comes too early
// or after the stage phase is logged and dropped.
void CStateGameplayMatch::OnSchedule(CMsg* msg)
{
    if (!m_roundSchedule.empty())
        return;
    if (!m_roundsLoaded || m_matchPhase > MATCH_STAGE) {
        LogBad("CStateGameplayMatch::OnSchedule", "round schedule 2506 in match phase " + std::to_string(m_matchPhase) +
                                                      (m_roundsLoaded ? "" : " before the rounds were loaded") +
                                                      ": dropped");
        return;
    }
    // Only key style 0 outside show time reads the entries. Other matches ignore the body but
    // still go on to the stage.
    if (m_keyStyle == 0 && !m_showTime) {
        std::vector<SScheduleEntry> entries;
        for (int i = 0; i < matchmsgcpp::kScheduleEntries; ++i) {
            SScheduleEntry e;
            msg->Read(e.round).Read(e.remainingSeconds).Read(e.effect);
            if (msg->HasError())
                break;
            // Entry 0 is kept even when its round is kNone, so a schedule read whole is never
            // empty and the test at the top of the method can tell that one has been taken. Later
            // entries without a round are dropped.
            if (i == 0 || e.round != kNone)
                entries.push_back(e);
        }
        // A short schedule costs the match only its entries: the stage is still built and the
        // ready message still sent.
        if (msg->HasError())
            LogBad("CStateGameplayMatch::OnSchedule", "round schedule 2506 cut short: not kept");
        else
            m_roundSchedule = std::move(entries);
    }
    m_matchPhase = MATCH_STAGE;
    StateNetSend(CMsg(kMsgReady), 1);
    BuildStage();
}

// A result other than 0 refuses the leave: the notice is closed and the match goes on. With 0 the
// next state is set before the fade is started, so the target is known whenever the fade ends.
void CStateGameplayMatch::OnLeaveAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (Cut(msg, "CStateGameplayMatch::OnLeaveAck", "leave answer 3006"))
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (result != 0) {
        if (ui)
            ui->CloseNotice();
        return;
    }
    m_nextState = kStateHall;
    if (ui)
        ui->StartFadeOut(1000);
}

// Takes a player out of the match. The dancers stay packed at the front of m_dancers: the last one
// moves into the gap, and everything indexed by dancer has to move with it. With four dancers and
// index 1 leaving, dancer 3 becomes dancer 1, and the seat that pointed at 3 now points at 1.
void CStateGameplayMatch::OnPlayerLeft(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    if (Cut(msg, "CStateGameplayMatch::OnPlayerLeft", "player-left 3007"))
        return;
    // Playback of the recorder owns the screen, and before the stage phase or during the thread
    // wait the dancers are not to be touched.
    if ((m_replay && m_replay->GetState() == CReplayRecorder::STATE_PLAYING) || m_matchPhase == MATCH_WAIT_THREAD ||
        m_matchPhase < MATCH_STAGE)
        return;
    if (seat >= kRoomSeats) {
        LogBad("CStateGameplayMatch::OnPlayerLeft", "player-left 3007 with seat " + std::to_string(seat) + " ignored");
        return;
    }
    const bool local = seat == LocalSeat();
    if (local) {
        // The own pointer is cleared before the dancer is deleted further down; otherwise it would
        // point at freed memory.
        if (CStateMgr* states = CStateMgr::Get())
            states->ChangeState(kStateWeb);
        // The player's dancer goes below: from now on the player only watches.
        m_ownDancer = nullptr;
        m_ownDancerIndex = kNone;
        m_isOnlooker = 1;
    }
    // The room session has already taken the record out of the seat (it reads 3007 first).
    if (m_room) {
        m_room->seatPlayers[seat] = nullptr;
        m_room->seatStates[seat] = 0;
    }
    // Seats from kSeats up to kRoomSeats - 1 belong to onlookers. They pass the range check above,
    // refresh the name list and are recorded, then stop at the dancer lookup because they have no
    // dancer.
    RefreshOnlookers();
    RecordEvent(seat, matchmsgcpp::kReplayLeft);
    const uint8_t index = seat < kSeats ? m_seatToDancer[seat] : kNone;
    if (index >= kSeats || m_dancerCount == 0)
        return;
    // The count is known to be above 0 here, so the decrement cannot wrap; the new count is also
    // the index of the last dancer.
    const uint8_t last = uint8_t(--m_dancerCount);
    delete m_dancers[index];
    m_dancers[index] = nullptr;
    // When the leaver is the last dancer nothing moves, and the lines below only clear that slot.
    if (index != last) {
        m_dancers[index] = m_dancers[last];
        // The moved player's catch-up list and break move go with it.
        m_peerSteps[index] = std::move(m_peerSteps[last]);
        m_breakMoves[index] = m_breakMoves[last];
        m_catchUp[index] = m_catchUp[last];
        m_rankBoard[index] = m_rankBoard[last];
    }
    m_dancers[last] = nullptr;
    m_peerSteps[last].clear();
    m_breakMoves[last] = SBreakMove{};
    m_catchUp[last] = 0;
    m_rankBoard[last] = kNone;
    // The leaver's seat must be cleared before the moved dancer's seat is given `index`. In the
    // other order two seats would hold `index` for a moment, and the search could clear the wrong
    // one.
    for (uint8_t& s : m_seatToDancer)
        if (s == index) {
            s = kNone;
            break;
        }
    for (uint8_t& s : m_seatToDancer)
        if (s == last) {
            s = index;
            break;
        }
    // Called when the dancer, list and seat tables already agree, so the callee can look up either
    // index.
    OnDancerMoved(index, last);
    // The own dancer may have been the one that moved, so its index and pointer are taken again
    // from the seat table.
    if (!m_isOnlooker) {
        const uint8_t own = LocalSeat() < kSeats ? m_seatToDancer[LocalSeat()] : kNone;
        m_ownDancerIndex = own;
        m_ownDancer = own < kSeats ? m_dancers[own] : nullptr;
    }
}

// Blanks all ten labels first, so that a name does not linger after its onlooker has gone, then
// fills them from the front. `n` advances only on taken seats: onlookers in the first and third
// watching seats appear as looker0 and looker1.
void CStateGameplayMatch::RefreshOnlookers()
{
    char name[16];
    int n = 0;
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "looker%d", i);
        SetLabel(name, "");
    }
    for (int s = kSeats; s < kRoomSeats && m_room; ++s)
        if (const CPlayerInfo* p = m_room->seatPlayers[s]) {
            std::snprintf(name, sizeof name, "looker%d", n++);
            SetLabel(name, p->m_name);
        }
    ShowCtl("lookerTitle", n > 0);
}

// Applies one player's report for a finished segment: own score labels, judge count, replay
// record, score and rank board, then life and dance of a remote dancer. The steps need less and
// less to be valid: a seat without a dancer can still update the own labels, and a segment outside
// the dance still updates score and ranks.
void CStateGameplayMatch::OnProgress(CMsg* msg)
{
    uint8_t seat = 0;
    int32_t segment = 0, score = 0, life = 0, secondScore = 0;
    float segmentTime = 0.0f;
    uint16_t counts[4] = {};
    msg->Read(seat).Read(segment).Read(segmentTime).Read(score).Read(life);
    for (uint16_t& c : counts)
        msg->Read(c);
    // The second score is in the body only in show time; reading it in other matches would run
    // past the end and refuse a good message.
    if (m_showTime)
        msg->Read(secondScore);
    if (Cut(msg, "CStateGameplayMatch::OnProgress", "progress 4015"))
        return;
    const bool local = seat == LocalSeat();
    if (local)
        ShowOwnScores(score, secondScore);
    const uint8_t index = seat < kSeats ? m_seatToDancer[seat] : kNone;
    CDancer* dancer = index < kSeats ? m_dancers[index] : nullptr;
    if (dancer && dancer->m_nLife > kOutLife)
        dancer->m_nJudgeCount[0] += counts[0];
    // Without a dance the segment count is 0, so every segment is outside it and the code below
    // may use `dance` whenever inDance holds.
    const CDanceSeq* dance = m_roundDances[m_round];
    const int64_t segments = dance ? int64_t(dance->GetSegmentCount()) : 0;
    // A segment outside the round's dance indexes nothing: only score, life and ranks apply.
    const bool inDance = segment >= 0 && int64_t(segment) < segments;
    if (!inDance)
        LogBad("CStateGameplayMatch::OnProgress",
               "progress 4015 of segment " + std::to_string(segment) + " outside the round's dance");
    // A report for segment n is recorded as the step for n + 2, which must still exist in the
    // dance: of 10 segments, reports 0 to 7 are recorded. Segment 1 has no report of its own, so
    // report 0 also writes a record for it with the dance's own duration.
    if (m_replay && inDance && int64_t(segment) < segments - 2) {
        const CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
        const uint32_t kind = note ? note->NowStamp() : 0;
        if (segment == 0)
            m_replay->AddSeatRecord(matchplay::SeatRecord(seat, 1, kind, dance->GetSegmentDuration(1), score,
                                                            dancer ? dancer->m_nLife : life, m_round));
        m_replay->AddSeatRecord(
            matchplay::SeatRecord(seat, uint32_t(segment) + 2, kind, segmentTime, score, life, m_round));
    }
    // The score has to be stored first, because the rank board is computed from the dancers'
    // m_nScore.
    if (dancer) {
        dancer->m_nScore = score;
        UpdateRankBoard();
    }
    // The local dancer keeps its own life and level; the server's echo does not overwrite them.
    if (dancer && !local) {
        if (m_showTime)
            dancer->m_nLevel = life;
        else
            dancer->m_nLife = life;
    }
    if (!dancer || !inDance || local)
        return;
    dancer->m_nLife = life;
    FollowPeerDance(index, uint32_t(segment), segmentTime);
}

// Compares the reported segment with the local m_segmentIndex and picks one of three ways to
// follow. With the local index at 10, report 8 is started at once and sought forward, report 9 or
// later is queued, and report 7 or earlier is started from its beginning.
void CStateGameplayMatch::FollowPeerDance(uint8_t index, uint32_t segment, float segmentTime)
{
    CDancer* dancer = index < kSeats ? m_dancers[index] : nullptr;
    const CDanceSeq* dance = m_roundDances[m_round];
    if (!dancer || !dance || segment >= dance->GetSegmentCount())
        return;
    // Signed 64-bit values keep the sums and comparisons exact even for a segment near the top of
    // the 32-bit range.
    const int64_t s = segment, c = m_segmentIndex;
    if (s + 2 == c) {
        dancer->SetDanceSequence(dance->GetSegment(segment), segmentTime);
        // The time since the local segment began, in seconds: 250 ms becomes 0.25. The unsigned
        // difference stays right when the clock wraps.
        dancer->SeekDanceSequence(float(uint32_t(Now() - m_segmentTimer)) * 0.001f);
        m_catchUp[index] = 2;
    } else if (s + 1 >= c) {
        // One entry per segment: a repeated report replaces the one queued before.
        const uint32_t due = segment + 2;
        bool replaced = false;
        for (SPeerStep& step : m_peerSteps[index])
            if (step.segment == due) {
                step.value = segmentTime;
                replaced = true;
            }
        if (!replaced)
            m_peerSteps[index].push_back({due, segmentTime});
        m_catchUp[index] = 1;
    } else {
        dancer->SetDanceSequence(dance->GetSegment(segment), segmentTime);
        dancer->PlayNextDanceStep();
        m_catchUp[index] = 0;
    }
}

// The members are updated in every case, even when no label is: outside show time the score goes
// to one label, in show time to two, and these stay frozen once the finale has begun.
void CStateGameplayMatch::ShowOwnScores(int32_t score, int32_t secondScore)
{
    m_ownScore = score;
    m_ownSecondScore = secondScore;
    char text[32];
    std::snprintf(text, sizeof text, "%d", score);
    if (!m_showTime) {
        SetLabel("myscore", text);
        return;
    }
    if (m_finaleState != 0)
        return;
    SetLabel("EnergyScore", text);
    std::snprintf(text, sizeof text, "%d", secondScore);
    SetLabel("EnergyBonus", text);
}

// The byte is taken and dropped; nothing in the match depends on it.
void CStateGameplayMatch::OnSeatByteMsg(CMsg* msg)
{
    uint8_t ignored = 0;
    msg->Read(ignored);
}

void CStateGameplayMatch::OnComboEffect(CMsg* msg)
{
    uint8_t seat = 0;
    uint16_t grade = 0;
    msg->Read(seat).Read(grade);
    if (Cut(msg, "CStateGameplayMatch::OnComboEffect", "combo effect 4036"))
        return;
    // Recorded before the own player is filtered out below, so the replay also has the effects
    // that are not shown again live.
    RecordEvent(seat, matchmsgcpp::kReplayJudge, grade);
    if (grade > 4 || seat >= kSeats) {
        LogBad("CStateGameplayMatch::OnComboEffect",
               "combo effect 4036 of seat " + std::to_string(seat) + " grade " + std::to_string(grade) + " ignored");
        return;
    }
    // Modes 0, 2 and 5 find the dancer through the seat table, while mode 1 uses the seat itself
    // as the index. Any other mode leaves kNone, which shows nothing.
    uint8_t index = kNone;
    if (m_gameMode == 0 || m_gameMode == 2 || m_gameMode == 5) {
        index = m_seatToDancer[seat];
        if (index == m_ownDancerIndex)
            return;
    } else if (m_gameMode == 1) {
        if (seat == LocalSeat())
            return;
        index = seat;
    }
    if (CDancer* d = index < kSeats ? m_dancers[index] : nullptr)
        d->ShowJudgeEffect(grade);
}

// The listeners get the dancer index, not the seat. The own dancer's milestones are not passed on
// from here.
void CStateGameplayMatch::OnMilestone(CMsg* msg)
{
    uint8_t seat = 0;
    uint16_t code = 0;
    msg->Read(seat).Read(code);
    if (Cut(msg, "CStateGameplayMatch::OnMilestone", "milestone 4045"))
        return;
    const uint8_t index = seat < kSeats ? m_seatToDancer[seat] : kNone;
    if (index >= kSeats || index == m_ownDancerIndex)
        return;
    for (auto& listener : m_gameListeners)
        listener(index, code);
}

// Notes another player's solo in that dancer's break move. A failed result, the own seat and a
// seat without a dancer are ignored.
void CStateGameplayMatch::OnShowTimeSolo(CMsg* msg)
{
    int32_t result = 0;
    uint8_t seat = 0, first = 0, count = 0, kind = 0;
    msg->Read(result).Read(seat).Read(first).Read(count).Read(kind);
    if (Cut(msg, "CStateGameplayMatch::OnShowTimeSolo", "show-time solo 4047"))
        return;
    if (result != 0 || seat == LocalSeat())
        return;
    const uint8_t index = seat < kSeats ? m_seatToDancer[seat] : kNone;
    if (index >= kSeats)
        return;
    SBreakMove& b = m_breakMoves[index];
    b.firstSegment = first;
    b.endSegment = uint8_t(first + count);
    // Without an own show-time level the kind of the message decides the length (levels 0..2).
    const uint8_t level = m_nShowTimeLevel <= 2 ? m_nShowTimeLevel : (kind <= 2 ? kind : kNone);
    // If neither level is in 0 to 2 the limit is 0.
    const int32_t limit = level <= 2 ? matchplay::kShowTimeDurations[level] : 0;
    const CDanceSeq* dance = m_roundDances[m_round];
    // Whole segments are added until the limit is reached, so the sum may pass it: from 0, with
    // 2000 ms a segment and a limit of 5000, it stops at 6000. A segment of length 0 ends the sum
    // early.
    if (dance && m_msPerBeat > 0)
        for (uint32_t s = uint32_t(first) + 1; s < dance->GetSegmentCount(); ++s) {
            const uint32_t length = dance->GetSegmentLength(s);
            if (length == 0 || b.duration >= limit)
                break;
            b.duration += int32_t(length) * m_msPerBeat;
        }
    // The kind is set only when there is time to dance.
    if (b.duration != 0)
        b.kind = kind;
}

// Collects the tables of all rounds locally and hands them to the note engines only when the whole
// body was there, so the rounds cannot end up with a mix of old and new picks.
void CStateGameplayMatch::OnArrangement(CMsg* msg)
{
    std::vector<uint16_t> tables[kRounds];
    for (auto& table : tables)
        for (size_t i = 0; i < matchplay::kArrangementEntries; ++i) {
            uint16_t v = 0xFFFF;
            msg->Read(v);
            // 0xFFFF marks an unused entry. Leaving it out closes the gap: 3, 0xFFFF, 7 becomes 3,
            // 7.
            if (v != 0xFFFF)
                table.push_back(v);
        }
    if (Cut(msg, "CStateGameplayMatch::OnArrangement", "arrangement tables 4069"))
        return;
    for (int r = 0; r < kRounds; ++r)
        if (CNewNote* note = m_roundTracks[r] ? m_roundTracks[r]->GetNote() : nullptr)
            note->SetMirrorPicks(std::move(tables[r]));
}

void CStateGameplayMatch::OnItemMsg(CMsg* msg)
{
    // The item battle's relays act only while the item match dances.
    if (m_matchPhase != MATCH_DANCING || m_gameMode != 5)
        return;
    uint8_t a = 0, b = 0, item = 0, reflected = 0;
    msg->Read(a).Read(b);
    // An ended item has a body of two bytes only. Its second byte is not checked as a seat below,
    // while the other two messages carry two seats, the item and the reflected byte.
    if (msg->GetID() != kMsgItemEnded)
        msg->Read(item).Read(reflected);
    if (Cut(msg, "CStateGameplayMatch::OnItemMsg", "item message"))
        return;
    // Seats past the playing seats name no dancer.
    const bool badSeat = a >= kSeats || (msg->GetID() != kMsgItemEnded && b >= kSeats);
    if (badSeat) {
        LogBad("CStateGameplayMatch::OnItemMsg", "item message " + std::to_string(msg->GetID()) + " of seats " +
                                                     std::to_string(a) + " and " + std::to_string(b) + " ignored");
        return;
    }
    switch (msg->GetID()) {
    case kMsgItemHit: OnItemHit(a, b, item, reflected); break;
    case kMsgItemEnded: OnItemEnded(a, b); break;
    default: OnItemUsed(a, b, item, reflected); break;
    }
}
