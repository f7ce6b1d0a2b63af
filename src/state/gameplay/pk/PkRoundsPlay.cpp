// The course of a PK or family match: the start of play (4028), the other players' progress
// with the sides' totals (4015/4107), a player leaving (3007), a duellist finishing its round
// (4020), the round's result motions and their report (4021), the next round (4022) with its
// new duellists, and the test whether the match is over.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/ProgressReport.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkTables.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/motion/AnimController.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"

namespace pkroundsplay {

constexpr uint32_t kStartCameraList = 3;
// These event numbers are written into the replay, so whatever reads a recording has to agree with
// them.
constexpr int kEventMove = 2;
constexpr int kEventRoundChange = 10;
constexpr int kEventPlayStart = 18;
// Motion categories for the opening, the result and the idles. Where a PK and a family variant
// exist, game mode 7 selects the family one.
constexpr uint32_t kOpeningPk = 7;
constexpr uint32_t kOpeningFamily = 58;
constexpr uint32_t kWinPk = 8;
constexpr uint32_t kWinFamily = 57;
constexpr uint32_t kLose = 9;
constexpr uint32_t kIdleSpecial = 45;
constexpr uint32_t kIdleSecond = 48;
constexpr uint32_t kIdlePlain = 21;
constexpr float kResultRate = 0.03f;

// Gives null as soon as a link is missing (dancer, model or skeleton), so callers need only one
// test.
CAnimController* ControllerOf(CDancer* d)
{
    CAvatarModel* model = d ? d->GetAvatar() : nullptr;
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

// A random clip of an idle category, looping, on the dancer's model.
void PlayIdleCategory(CDancer* d, uint32_t category)
{
    // Without a motion library or a model the dancer simply keeps what it was playing.
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = d ? d->GetAvatar() : nullptr;
    if (motions && model)
        model->PlayMotion(motions->GetRandomMotion(category, d->m_bMale), 1, true, 0, 0, -1, -1);
}

// Side A's duellist between rounds: the special idle with its first mark, then the second
// mark's; the plain idle with neither.
void PlaySideAIdle(CDancer* d)
{
    if (d->m_bFlying)
        PlayIdleCategory(d, kIdleSpecial);
    // The else belongs to this test, not to the first one: a dancer with only the first mark skips
    // the plain idle, which would otherwise replace the special one just started.
    if (d->m_bStyleB)
        PlayIdleCategory(d, kIdleSecond);
    else if (!d->m_bFlying)
        PlayIdleCategory(d, kIdlePlain);
}

void SetName(Ctl2D::CCtlLabel* label, const CDancer* d)
{
    if (label)
        label->SetText(d ? d->m_szName : "");
}

void Warn(const char* function, const std::string& text)
{
    GameplayLogWarning(function, text);
}

} // namespace pkroundsplay

// The number of slots per side. Side A has the slots below it and side B those from it on: with 3
// rounds, slots 0 to 2 against 3 to 5. Before the rounds are loaded it is derived from the seated
// players, 7 giving 3.
int CStateGameplay::PkHalf() const
{
    return m_pk.count > 0 ? m_pk.count : m_nSeatedNow / 2;
}

int CStateGameplay::SlotOfDancer(const CDancer* dancer) const
{
    // A null dancer ends the loop at once, so an empty slot is not mistaken for a match.
    for (int k = 0; dancer && k < kSlots; ++k)
        if (m_pDancer[k] == dancer)
            return k;
    return -1;
}

void CStateGameplay::AddFinishedRound(int side)
{
    // The count stops at 255, the largest value a byte holds, instead of wrapping to 0 and making
    // a finished side look unfinished.
    if (m_pk.finished[side] < 255)
        ++m_pk.finished[side];
}

void CStateGameplay::OnPkStartPlay(CMsg* msg)
{
    using namespace pkroundsplay;
    uint32_t start = 0;
    msg->Read(start);
    if (msg->HasError()) {
        Warn("CStateGameplay::OnPkStartPlay", "start 4028 without its start value ignored");
        return;
    }
    // Only the ready phase accepts a start. A repeated message finds the intro phase set below and
    // is dropped, so the opening is not played or recorded twice.
    if (m_nPlayPhase != PLAY_READY) {
        Warn("CStateGameplay::OnPkStartPlay", "start 4028 in play phase " + std::to_string(m_nPlayPhase) + " dropped");
        return;
    }
    m_nStartValue = start;
    m_nPlayPhase = PLAY_INTRO;
    CopyRecentNames(nullptr);
    gameplay::Show("win2");
    gameplay::Hide("normalgame");
    if (m_nGameMode == 7)
        gameplay::StartEffect("TransFamilly1");
    ClearScoreBoardRows();
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->LoadCameraLists(kStartCameraList);
        cameras->PlayCameraList();
    }
    // One time is taken for the start event and all opening motions, so they share the same moment
    // in the replay.
    uint32_t time = 0;
    GetPlayTime(&time);
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, kEventPlayStart, time, 0, 0, 0, -1);
    const uint32_t category = m_nGameMode == 7 ? kOpeningFamily : kOpeningPk;
    CMotionLib* motions = CMotionLib::Get();
    for (int slot = 0; slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d)
            continue;
        d->StartStageEffect();
        // The side decides which clip of the opening category is played: with 3 slots per side,
        // slot 2 gets position 0 and slot 3 gets position 1.
        const uint32_t position = slot < PkHalf() ? 0 : 1;
        d->PlayMotionOnce(motions ? motions->GetMotion(category, position, d->m_bMale) : nullptr);
        RecordSeatMotion(time, uint8_t(slot), int(category), int(position));
        d->m_bIntroMark[0] = d->m_bIntroMark[1] = 1;
    }
}

void CStateGameplay::OnPkProgress(CMsg* msg)
{
    // Once the round's result is up, late reports are dropped, so scores and totals no longer
    // change under the result motions.
    if (m_pk.resultShown)
        return;
    gameplay::SProgressReport report;
    gameplay::ReadProgressReport(*msg, report);
    const uint8_t seat = report.seat;
    const uint32_t segment = report.segment;
    if (msg->HasError()) {
        pkroundsplay::Warn("CStateGameplay::OnPkProgress", "progress report cut short ignored");
        return;
    }
    const uint8_t slot = SeatToSlot(seat);
    CDancer* dancer = slot < kSlots ? m_pDancer[slot] : nullptr;
    if (!dancer) {
        pkroundsplay::Warn("CStateGameplay::OnPkProgress",
                           "progress report of seat " + std::to_string(seat) + " without a dancer ignored");
        return;
    }
    const CDanceSeq* dance = StageDanceSeq();
    // The signed 64-bit count keeps the subtraction below from wrapping for very short dances.
    // With 20 segments, records are added for segments 0 to 17, while the duel is synchronised up
    // to 19. Without a dance the count is 0: the score is still taken, but nothing is recorded or
    // synchronised.
    const int64_t segments = dance ? int64_t(dance->GetSegmentCount()) : 0;
    if (int64_t(segment) < segments - 2)
        AddProgressSeatRecords(seat, slot, segment, report.segmentTime, int32_t(report.score), report.life);
    dancer->m_nScore = int32_t(report.score);
    // The local player's score is taken from the report like the others', but its life is not, so
    // the locally kept value stands.
    const bool own = m_room && seat == m_room->localSeat;
    if (!own)
        dancer->m_nLife = report.life;
    if (int64_t(segment) >= segments)
        return;
    // Only the other players' duellists are brought to the reported segment; the local dancer and
    // those waiting for their round are left alone.
    if (!own && m_pk.IsDuellist(dancer))
        SyncDancer(slot, segment, report.segmentTime);
    RollSideTotal(gameplay::SPkRounds::SIDE_A);
    RollSideTotal(gameplay::SPkRounds::SIDE_B);
}

void CStateGameplay::RollSideTotal(int side)
{
    const CDancer* duellist = m_pk.duel[side];
    // A side without a duellist keeps the total it last showed; for side B the name is blanked as
    // well.
    if (!duellist) {
        if (side == gameplay::SPkRounds::SIDE_B)
            pkroundsplay::SetName(m_ui.panels.curPlayerName[1], nullptr);
        return;
    }
    // The total covers the duellist's whole team, not the duellist alone: team scores of 1200, 800
    // and 500 give 2500. A dancer who left is no longer in a slot and drops out of the sum.
    int32_t sum = 0;
    for (const CDancer* d : m_pDancer)
        if (d && d->m_nTeam == duellist->m_nTeam)
            sum += d->m_nScore;
    // All three counters of the side get the sum, though only the one for the duellist's team is
    // shown below. An entry that is missing or of another type is skipped.
    for (int i = 0; i < 3; ++i)
        if (auto* counter = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_ui.panels.pkScore[side][i]))
            counter->RollTo(sum);
    const uint8_t team = duellist->m_nTeam;
    if (team < 1 || team > 3)
        return; // a team without a counter
    // Teams 1 to 3 map to counters 0 to 2, which is why other team values have returned above.
    Ctl2D::CCtlBase* shown = m_ui.panels.pkScore[side][team - 1];
    gameplay::screen::Show(shown, true);
    if (auto* counter = dynamic_cast<Ctl2D::CCtlNumLabel*>(shown))
        counter->SetRollEnabled(true);
}

void CStateGameplay::OnPkPlayerLeft(CMsg* msg)
{
    // Once the statistics dialog exists, departures no longer change the dancers or the seats.
    if (m_pStatisticDlg)
        return;
    uint8_t seat = 0;
    msg->Read(seat);
    // The seat comes from the network and indexes the session's arrays below, so its range is
    // checked first.
    if (msg->HasError() || seat >= kRoomSeats) {
        pkroundsplay::Warn("CStateGameplay::OnPkPlayerLeft", "player-left 3007 with seat " + std::to_string(seat) +
                                                                 " ignored");
        return;
    }
    if (m_room && seat == m_room->localSeat)
        RequestSceneAndState(kStateHall);
    // The session does not own its players' records: the seat only lets go of it.
    if (m_room) {
        m_room->seatPlayers[seat] = nullptr;
        m_room->seatStates[seat] = 0;
    }
    RefreshOnlookers();
    if (m_pReplayRecorder) {
        uint32_t time = 0;
        GetPlayTime(&time);
        m_pReplayRecorder->AddEvent(seat, 1, time, 0, 0, 0, -1);
    }
    const uint8_t slot = SeatToSlot(seat);
    CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
    if (!d)
        return; // an onlooker, or a dancer gone already
    if (m_nPlayerCount > 0)
        --m_nPlayerCount;
    // A departed duellist counts as having finished its round, so that the other side does not
    // wait for it. The duel pointer has to be cleared before the dancer is deleted below, since
    // totals, results and names all read through it.
    for (int side = 0; side < 2; ++side)
        if (m_pk.duel[side] == d) {
            m_pk.duel[side] = nullptr;
            AddFinishedRound(side);
        }
    gameplay::screen::Show(m_pNameLabel[slot], false);
    // The local dancer's pointer refers to the same object and is cleared before the delete for
    // the same reason.
    if (m_pMyDancer == d)
        m_pMyDancer = nullptr;
    delete d;
    m_pDancer[slot] = nullptr;
}

void CStateGameplay::OnDuelFinished(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    const uint8_t slot = SeatToSlot(seat);
    if (msg->HasError() || slot >= kSlots) {
        pkroundsplay::Warn("CStateGameplay::OnDuelFinished",
                           "duel end 4020 of seat " + std::to_string(seat) + " without a stage slot ignored");
        return;
    }
    CDancer* d = m_pDancer[slot];
    // Only a current duellist's finish is counted. For other dancers, or an empty slot, the
    // message does no more than run the check below.
    for (int side = 0; side < 2; ++side)
        if (d && m_pk.duel[side] == d) {
            d->m_bFinished = 1;
            AddFinishedRound(side);
            break;
        }
    CheckPkMatchOver();
}

// Ends the match when both sides have finished all rounds or the round index has run past the last
// one. It can be called after any change to those values: once the match is over, further calls
// return at the first test.
void CStateGameplay::CheckPkMatchOver()
{
    if (m_pk.matchOver || m_pk.count <= 0)
        return;
    const uint8_t target = uint8_t(m_pk.count);
    // With 3 rounds and counts of 3 and 4 the match is over and both become 3; with 3 and 2 it
    // goes on.
    if (m_pk.finished[0] >= target && m_pk.finished[1] >= target) {
        m_pk.finished[0] = m_pk.finished[1] = target;
        m_pk.matchOver = 1;
    }
    // The index is set back to the last round, 3 becoming 2 in a match of 3, so that it names an
    // existing round again.
    if (m_pk.index >= m_pk.count) {
        m_pk.matchOver = 1;
        m_pk.index = m_pk.count - 1;
    }
    if (!m_pk.matchOver)
        return;
    for (gameplay::SPkRound& round : m_pk.rounds)
        if (CNewNote* note = round.track ? round.track->GetNote() : nullptr)
            note->SetState(5);
    // The phase only moves forward: a state that is already leaving is not pulled back to the end
    // phase.
    if (m_nPlayPhase < PLAY_LEAVING)
        m_nPlayPhase = PLAY_END;
}

void CStateGameplay::ShowRoundResult()
{
    using namespace pkroundsplay;
    if (m_pk.resultShown)
        return;
    if (gameplay::SPkRound* round = m_pk.Current(); round && round->track && round->track->GetNote())
        round->track->GetNote()->SetState(5);
    m_pk.resultShown = 1;
    // A dancer who is gone or whose life is at the floor is worth 0 whatever it scored: 5000
    // points at the floor lose to 3000 points with life left.
    auto value = [](const CDancer* d) { return d && d->m_nLife > CDancer::kLifeFloor ? d->m_nScore : 0; };
    CDancer* a = m_pk.duel[gameplay::SPkRounds::SIDE_A];
    CDancer* b = m_pk.duel[gameplay::SPkRounds::SIDE_B];
    // The rate is set on the controllers before the result motions are started; a side without a
    // dancer or skeleton is passed over.
    for (CDancer* d : {a, b})
        if (CAnimController* c = ControllerOf(d))
            c->speed = kResultRate;
    const uint32_t win = m_nGameMode == 7 ? kWinFamily : kWinPk;
    const int32_t va = value(a), vb = value(b);
    // Both comparisons are strict, so a tie, such as 0 to 0, gives both duellists the losing
    // motion.
    PlayResultMotion(a, va > vb ? win : kLose);
    PlayResultMotion(b, vb > va ? win : kLose);
    ReportRoundShown();
}

void CStateGameplay::PlayResultMotion(CDancer* d, uint32_t category)
{
    if (!d)
        return;
    CMotionLib* motions = CMotionLib::Get();
    d->PlayMotionOnce(motions ? motions->GetRandomMotion(category, d->m_bMale) : nullptr);
    d->ClearIdleFlag();
    uint32_t time = 0;
    GetPlayTime(&time);
    const int slot = SlotOfDancer(d);
    // The opening records its clip position here, 0 or 1; a random pick has none to record, so 255
    // is passed. A dancer without a slot plays the motion but leaves no record.
    if (slot >= 0)
        RecordSeatMotion(time, uint8_t(slot), int(category), 255);
}

void CStateGameplay::ReportRoundShown()
{
    // The report goes out at most once per round; OnNextRound clears the mark for the following
    // one.
    if (!m_pk.resultShown || m_pk.shownReported)
        return;
    // A duellist whose idle flag is not yet set holds the report back, so this has to be called
    // again until it passes. Empty duel spots do not hold it up, and with both empty the message
    // is sent at once.
    for (const CDancer* d : m_pk.duel)
        if (d && !d->GetIdleFlag())
            return;
    m_pk.shownReported = 1;
    StateNetSend(CMsg(kMsgRoundShown), 0);
}

void CStateGameplay::OnNextRound(CMsg* msg)
{
    uint32_t start = 0;
    msg->Read(start);
    if (msg->HasError()) {
        pkroundsplay::Warn("CStateGameplay::OnNextRound", "next round 4022 without its start value ignored");
        return;
    }
    // A round change that has already been prepared is not run a second time, which would advance
    // the index by two. The flag is cleared afterwards so that the following message starts its
    // own round.
    if (!m_pk.nextPrepared)
        StartNextRound();
    m_pk.nextPrepared = 0;
    m_pk.shownReported = 0;
    m_nStartValue = start;
    // Tested only after StartNextRound, which may itself have ended the match. Play then does not
    // return to the intro phase.
    if (m_pk.matchOver)
        return;
    m_bPlayStarted = 0;
    m_nPlayPhase = PLAY_INTRO;
    m_bFirstReportPending = 1;
}

// Closes the current round, advances the index, sets up the new round's timing, listeners and song
// display, and then exchanges the duellists. The order matters: the old round and the old pair are
// needed before the index and the duel spots change.
void CStateGameplay::StartNextRound()
{
    using namespace pkroundsplay;
    uint32_t time = 0;
    GetPlayTime(&time);
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, kEventRoundChange, time, 0, 0, 0, -1);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    // The outgoing round's engine is reached through the current index, so this has to come before
    // the increment.
    if (gameplay::SPkRound* round = m_pk.Current(); round && round->track && round->track->GetNote())
        round->track->GetNote()->SetState(5);
    // After the match is over a further round change leaves the index at the round count.
    if (m_pk.index < m_pk.count)
        ++m_pk.index;
    // A side that did not report its finish is brought up to the rounds now past. With the index
    // going from 0 to 1 and counts of 1 and 0, side B is raised to 1. The duel spots still hold
    // the old pair here, so the right dancer is marked as finished.
    for (int side = 0; side < 2; ++side)
        if (m_pk.finished[side] < m_pk.index) {
            m_pk.finished[side] = uint8_t(m_pk.index < 255 ? m_pk.index : 255);
            if (m_pk.duel[side])
                m_pk.duel[side]->m_bFinished = 1;
        }
    // After the last round the index equals the count: no round is set up, and the check further
    // down ends the match.
    if (gameplay::SPkRound* round = m_pk.Current(); round && m_pk.index < m_pk.count) {
        m_nCurSegment = 0;
        CNewNote* note = round->track ? round->track->GetNote() : nullptr;
        m_nMsPerBeat = note && round->dance ? gameplay::PkBeatLength(note->GetSongTime(), note->GetMeasureCount(),
                                                                     round->dance->GetHeaderValue())
                                            : 0;
        // The first segment's length times the beat length: 16 at 500 ms per beat gives 8000 ms.
        // Without a dance or a note engine the result is 0.
        m_nSegmentMs = round->dance ? int32_t(round->dance->GetSegmentLength(0)) * m_nMsPerBeat : 0;
        // Each round has its own engine, so the listeners are added anew. They are appended, and
        // adding them twice for one round would handle each judgement twice.
        if (note)
            RegisterPkNoteListeners(*note);
        ShowSongInfoOf(round->record);
        for (const char* label : {"s_musicname", "s_musiclevel", "s_musicbpm"})
            gameplay::Show(label);
        gameplay::StartEffect("Start1");
        m_pk.introRunning = 1;
        m_pk.introStart = Now();
    }
    // This has to run before the new pair is placed. With 3 rounds and an index of 3, side A's
    // slot would otherwise be 3, which belongs to side B.
    CheckPkMatchOver();
    if (!m_pk.matchOver) {
        // The last pair goes back to its idle; the new pair takes the duel spots and opens.
        CDancer* oldA = m_pk.duel[gameplay::SPkRounds::SIDE_A];
        CDancer* oldB = m_pk.duel[gameplay::SPkRounds::SIDE_B];
        // Either of the old pair may be missing, as a departure clears its duel spot.
        if (oldA)
            PlaySideAIdle(oldA);
        if (oldB)
            PlayIdleCategory(oldB, oldB->m_bFlying ? kIdleSpecial : kIdlePlain);
        PlacePkDuellists();
        CDancer* a = m_pk.duel[gameplay::SPkRounds::SIDE_A];
        CDancer* b = m_pk.duel[gameplay::SPkRounds::SIDE_B];
        // A side with nobody in the new slot has its round counted as finished straight away, so
        // the match can still reach its end.
        if (a)
            PlaySideAIdle(a);
        else
            AddFinishedRound(gameplay::SPkRounds::SIDE_A);
        if (b)
            PlayIdleCategory(b, b->m_bFlying ? kIdleSpecial : b->m_bStyleB ? kIdleSecond : kIdlePlain);
        else
            AddFinishedRound(gameplay::SPkRounds::SIDE_B);
        // The counts just added can complete the match: in the second of 2 rounds with both slots
        // empty, they go from 1 to 2 on both sides.
        CheckPkMatchOver();
    }
    ShowDuelNames();
}

void CStateGameplay::PlacePkDuellists()
{
    const int half = PkHalf();
    // Duellists meet by position within their side: with 3 rounds, index 1 pairs slot 1 with slot
    // 4.
    const int slots[2] = {m_pk.index, half + m_pk.index};
    uint32_t time = 0;
    GetPlayTime(&time);
    for (int side = 0; side < 2; ++side) {
        const int slot = slots[side];
        CDancer* d = slot >= 0 && slot < kSlots ? m_pDancer[slot] : nullptr;
        // The spot is written even when the slot is empty or out of range, so a duellist of the
        // previous round does not stay in it.
        m_pk.duel[side] = d;
        if (!d)
            continue;
        // The row depends on the slot and on the size of the full match, taken as both halves, so
        // players leaving in mid-match do not shift the places.
        const gameplay::SPkSpot& spot = gameplay::PkSpot(gameplay::PkSpotRow(slot, half * 2));
        d->m_vBasePos = spot.position;
        d->m_fHeading = spot.heading;
        d->CheckWalkArrival(spot.position);
        d->ResumeIdle();
        // The replay identifies the dancer by seat, not by slot, and stores whole coordinates: the
        // cast drops the fraction, 12.7 becoming 12.
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(FindSeatOfDancer(d), pkroundsplay::kEventMove, time, int32_t(spot.position.x),
                                        int32_t(spot.position.y), int32_t(spot.position.z), -1);
    }
    // Recomputed with each new pair, because the local player duels only in its own round.
    m_pk.localInDuel = m_pk.IsDuellist(m_pMyDancer) ? 1 : 0;
}

void CStateGameplay::ShowDuelNames()
{
    pkroundsplay::SetName(m_ui.panels.curPlayerName[0], m_pk.duel[gameplay::SPkRounds::SIDE_A]);
    pkroundsplay::SetName(m_ui.panels.curPlayerName[1], m_pk.duel[gameplay::SPkRounds::SIDE_B]);
}

void CStateGameplay::RegisterPkNoteListeners(CNewNote& note)
{
    // The callbacks hold a plain pointer to this state, so an engine must not call them after the
    // state is gone; ReleasePkRounds destroys the engines with their rounds.
    note.judgementListeners.push_back([this](int* cls) { OnJudge(cls); });
    note.musicStartListeners.push_back([this](int, CNewNote*) { OnPlayStart(); });
    // The chart's marked notes, lists 1 to 4 (the fifth is the first round's alone).
    note.itemListeners[1].push_back([this](int*) { OnTokenNote1(); });
    note.itemListeners[2].push_back([this](int*) { OnTokenNote2(); });
    note.itemListeners[3].push_back([this](int*) { OnTokenNote3(); });
    note.itemListeners[4].push_back([this](int*) {
        // The mark is left unset while tokens are silent.
        if (!TokensSilent())
            m_pk.marked4 = 1;
    });
}
