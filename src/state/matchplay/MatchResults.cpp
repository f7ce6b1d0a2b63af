// The end of the match: the results dialog opened after the last song, its frame and leave, the
// results message 4018 (rows in team, message or board order) and the match award 2507. A
// message that comes before the dialog is kept until it opens instead of being lost.
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateMgr.h"
#include "system/effect/EffectMeter.h"
#include "state/matchplay/MatchLog.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "ui/QelUIMgr.h"

namespace matchresultscpp {

// Gives the finished match its results screen, then leads on to the replay and the next state.
// OpenResults builds the dialog and afterwards hands over whatever OnResults and OnAward had put
// aside, so m_statisticDlg is the switch both handlers test. OnResults reads the rows, orders them
// by game mode and passes them to FillResultRow. RunResultsDialog steps the dialog until it leaves
// and then asks for the state the dialog chose.
constexpr int kReplaySongEnd = 7;
constexpr int kRows = 6;

// The copy belongs to the caller and so outlives the handler's msg. Each handler has one slot for
// it: a second early message of the same kind replaces the first.
std::unique_ptr<CMsg> Keep(const CMsg& msg)
{
    auto kept = std::make_unique<CMsg>(msg);
    kept->Clear(); // read again from its start when the dialog opens
    return kept;
}

} // namespace matchresultscpp

void CStateGameplayMatch::OpenResults()
{
    // A second call must not build a new dialog, or the rows already filled in would be lost.
    if (m_statisticDlg)
        return;
    m_statRoom = SStatisticRoom{};
    m_statRoom.teamFlag = m_roomKind != 0;
    m_statisticDlg = std::make_unique<CStatisticDlg>(this, uint8_t(m_gameMode), 0, 0, 0, 0, 0);
    m_statisticDlg->SetOwnerSeat(m_isOnlooker);
    m_statisticDlg->Run(); // the first run builds it: rows can be filled from now on
    ShowCtl("win2", false);
    if (m_levelMeter) {
        m_levelMeter->Reset();
        m_levelMeter.reset();
    }
    if (m_room)
        m_room->inGame = 0; // the play is over: the keys go to the dialog
    if (m_pendingResults) {
        // Moved to a local first: the slot is empty again while the handler runs, and the message
        // is freed at the end of the block.
        std::unique_ptr<CMsg> pending = std::move(m_pendingResults);
        OnResults(pending.get());
    }
    if (m_pendingAward) {
        std::unique_ptr<CMsg> pending = std::move(m_pendingAward);
        OnAward(pending.get());
    }
}

// Precondition: the dialog is open. Once it is leaving, nothing more happens until the screen fade
// is done; without a UI manager there is no fade to wait for.
void CStateGameplayMatch::RunResultsDialog()
{
    if (!m_statisticDlg->IsLeaving()) {
        m_statisticDlg->Run();
        return;
    }
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && !ui->IsFadeDone())
        return;
    if (m_statisticDlg->WantsReplaySave() && !m_isOnlooker && m_replay)
        m_replay->SaveToFile();
    // The replay choice and the next state are both read from the dialog, so they must come before
    // its reset.
    m_nextState = m_statisticDlg->GetNextState();
    m_statisticDlg.reset();
    if (CStateMgr* states = CStateMgr::Get(); states && m_nextState >= 0)
        states->ChangeState(m_nextState);
}

void CStateGameplayMatch::OnAward(CMsg* msg)
{
    if (!m_statisticDlg) {
        m_pendingAward = matchresultscpp::Keep(*msg);
        MatchLogWarning("CStateGameplayMatch::OnAward", "match award 2507 before the results dialog: kept until it opens");
        return;
    }
    msg->Clear();
    m_statisticDlg->OnMatchItemResult(msg);
}

void CStateGameplayMatch::OnResults(CMsg* msg)
{
    if (!m_statisticDlg) {
        m_pendingResults = matchresultscpp::Keep(*msg);
        MatchLogWarning("CStateGameplayMatch::OnResults", "results 4018 before the results dialog: kept until it opens");
        return;
    }
    if (m_room)
        m_room->resultsArrived = 0;
    uint32_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        MatchLogWarning("CStateGameplayMatch::OnResults", "results 4018 without its count ignored");
        return;
    }
    // Taken from the announced count, before any row is dropped: 9 reveals 6, 2 reveals 2.
    m_statisticDlg->SetRevealCount(int(count < matchresultscpp::kRows ? count : matchresultscpp::kRows));

    gameplay::SResultLayout layout;
    layout.showTime = m_showTime != 0;
    layout.itemBattle = m_gameMode == 5;
    for (auto& list : m_teamRows)
        list.clear();
    std::vector<gameplay::SResultRow> kept;
    // Rows without a place on the rank board follow the dancers: with 4 dancers the first such row
    // gets index 4, the next 5.
    int nextFree = int(m_dancerCount);
    int messageRow = 0;
    for (uint32_t i = 0; i < count; ++i) {
        gameplay::SResultRow row;
        // Rows end with the body: a count larger than the body holds stops at the last whole row.
        if (!gameplay::ReadResultRow(*msg, layout, row)) {
            MatchLogWarning("CStateGameplayMatch::OnResults",
                            "results end inside row " + std::to_string(i) + " of " + std::to_string(count));
            break;
        }
        // The row has been read whole by now, so skipping it leaves the message at the start of
        // the next row.
        if (row.m_bySeat >= kRoomSeats) {
            MatchLogWarning("CStateGameplayMatch::OnResults",
                            "results row of seat " + std::to_string(row.m_bySeat) + " dropped");
            continue;
        }
        CPlayerInfo* seatRecord = m_room ? m_room->SeatPlayer(row.m_bySeat) : nullptr;
        // The room's record decides the team and replaces the name, cut to fit the field. Without
        // a record the team is 0 and the name stays as it was read.
        row.m_byTeam = seatRecord ? seatRecord->m_roomTeam : 0;
        if (seatRecord)
            std::snprintf(row.m_szName, sizeof row.m_szName, "%s", seatRecord->m_name);
        if (row.m_byTeam == kNone)
            continue;
        if (row.m_byTeam > 3) {
            MatchLogWarning("CStateGameplayMatch::OnResults", "results row of seat " + std::to_string(row.m_bySeat) +
                                                                  " with team " + std::to_string(row.m_byTeam) +
                                                                  " dropped");
            continue;
        }
        if (seatRecord)
            seatRecord->m_songCounter = uint16_t(seatRecord->m_songCounter + row.m_bySongBonus);
        // With a seat entry missing, a row goes through m_seatToDancer to its rank board place and
        // is filled at once. Otherwise modes 0 and 5 collect rows by team for ordering after the
        // loop, and the other modes fill them in message order.
        if (m_seatEntryMissing) {
            const uint8_t index = row.m_bySeat < kSeats ? m_seatToDancer[row.m_bySeat] : kNone;
            const bool onBoard = index < kSeats && m_rankBoard[index] < kSeats;
            FillResultRow(row, onBoard ? int(m_rankBoard[index]) : nextFree++);
        } else if (m_gameMode != 0 && m_gameMode != 5) {
            FillResultRow(row, messageRow++);
            kept.push_back(row);
        } else {
            m_teamRows[row.m_byTeam].push_back(row);
        }
    }
    if (!m_seatEntryMissing) {
        if (m_gameMode == 0 || m_gameMode == 5) {
            int k = 0;
            for (const gameplay::SResultRow* r : gameplay::OrderTeamRows(m_teamRows))
                FillResultRow(*r, k++);
        } else if (m_gameMode == 1) {
            // Mode 1 filled its rows in message order during the loop; the sorted rows now
            // overwrite the same indices, m_resultSeat included.
            gameplay::SortResultRows(kept);
            for (size_t k = 0; k < kept.size(); ++k)
                FillResultRow(kept[k], int(k));
        }
    }
    RecordEvent(-1, matchresultscpp::kReplaySongEnd);
    // Reached even with a count of 0. A recorder that is already playing is not started again.
    if (!m_isOnlooker && m_replay && m_replay->GetState() != CReplayRecorder::STATE_PLAYING) {
        m_replay->StartPlayback();
        m_replayPhase = REPLAY_OFF; // the recorded start of the first round begins the stepping
        m_replayRound = -1;
    }
}

void CStateGameplayMatch::FillResultRow(const gameplay::SResultRow& row, int index)
{
    // Valid indices are 0 to 5. A larger one is logged, a negative one or a closed dialog is
    // passed over silently.
    if (!m_statisticDlg || index < 0 || index >= matchresultscpp::kRows) {
        if (index >= matchresultscpp::kRows)
            MatchLogWarning("CStateGameplayMatch::FillResultRow", "results row " + std::to_string(index) + " dropped");
        return;
    }
    m_resultSeat[index] = row.m_bySeat;
    CPlayerInfo record;
    gameplay::ToResultRecord(row, record);
    m_statisticDlg->FillResults(record, index);
}
