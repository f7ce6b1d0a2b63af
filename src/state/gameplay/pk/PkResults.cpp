// The results message 4018 of a PK or family match: one row per player read into a record, the
// records kept apart by side (seats below half the row count on side A), each side ordered by
// place and score, the winning side's rows first, and the results dialog filled from them.
#include <string>
#include <utility>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkResults.h"
#include "state/gameplay/screen/GameplayUiSteps.h"

namespace pkresults {

constexpr char kFunction[] = "CStateGameplay::OnPkGameResult";
constexpr int kPlaces = 3; // a side's places in the dialog

} // namespace pkresults

// Nothing in the row marks its optional blocks, so the layout must match the sender's; one wrong
// flag shifts the fields after it. Blocks left out do not touch their record fields, and errors
// are not checked here, so the caller resets the record first and tests the message afterwards.
void gameplay::ReadTeamResultRow(CMsg& m, CPlayerInfo& p, const STeamRowLayout& l, STeamRowTail& tail)
{
    m.Read(p.m_seat);
    m.Read(p.m_statValues[2]).Read(p.m_statValues[3]).Read(p.m_statValues[4]).Read(p.m_statValues[6]);
    // `m_statValues[1]` is the score and `m_profileByte2`, read next, the place; SortSide orders
    // by these two.
    m.Read(p.m_statValues[0]).Read(p.m_statValues[1]);
    m.Read(p.m_profileByte2);
    const int shorts = l.family ? 0 : 2;
    m.Read(p.m_resultShorts[shorts]).Read(p.m_resultShorts[shorts + 1]);
    if (l.petGains) {
        // Pet experience, coins, the pet's level up, its cookies and mood, then its level.
        m.Read(p.m_miscValues2[2]).Read(p.m_wornItems[CPlayerInfo::kWornSlots - 1]).Read(p.m_miscByte1);
        m.Read(p.m_miscValues3[0]).Read(p.m_flagsValue).Read(p.m_miscByte2);
    } else {
        // `m_profileByte1` is the level gain that OnPkGameResult adds to the seated player. The
        // last worn-item slot carries the coins in both forms.
        m.Read(p.m_experience).Read(p.m_wornItems[CPlayerInfo::kWornSlots - 1]).Read(p.m_profileByte1);
        m.Read(p.m_moneyValues[1]).Read(p.m_levelTaskFlag);
    }
    if (l.showTime) {
        for (uint8_t& b : p.m_explosionBytes)
            m.Read(b);
        m.Read(p.m_showTimeBonus);
    }
    m.Read(p.m_onlineTimeHidden).Read(p.m_onlineMinutes).Read(p.m_miscValues1[0]).Read(p.m_miscValues1[1]);
    if (l.moveUp)
        for (int k : {5, 7, 8, 9, 10})
            m.Read(p.m_statValues[k]);
    m.Read(p.m_statBytes[0]);
    if (l.partner)
        m.Read(p.m_tailShort);
    // Read even for callers that drop them, because the next row starts right after these two
    // bytes.
    m.Read(tail.counterStep).Read(tail.ownResult);
}

void gameplay::ReadPkResultRow(CMsg& m, CPlayerInfo& p, bool family, bool showTime, bool moveUp)
{
    STeamRowLayout layout;
    layout.family = family;
    layout.showTime = showTime;
    layout.moveUp = moveUp;
    STeamRowTail unused;
    ReadTeamResultRow(m, p, layout, unused);
}

namespace pkresults {

// Place first (unsigned, smaller first), then score (signed, higher first); equal rows keep
// their order.
void SortSide(CPlayerInfo (&side)[kPlaces], int count)
{
    // For (place, score) rows (2, 500), (1, 300), (1, 400), the first pass moves the 500 row to
    // the end and the second swaps the other two, giving 400, 300, 500. `count` must not exceed
    // `kPlaces`.
    for (int pass = 0; pass < count; ++pass)
        for (int i = 0; i + 1 < count; ++i) {
            const CPlayerInfo& a = side[i];
            const CPlayerInfo& b = side[i + 1];
            const bool after = a.m_profileByte2 > b.m_profileByte2 ||
                               (a.m_profileByte2 == b.m_profileByte2 && a.m_statValues[1] < b.m_statValues[1]);
            if (after)
                std::swap(side[i], side[i + 1]);
        }
}

} // namespace pkresults

// Each row is read into one scratch record, completed from the room and copied to its side's array
// by seat. Sorting and filling the dialog wait until the rows are in, since the order of the sides
// depends on their best places.
void CStateGameplay::OnPkGameResult(CMsg* msg)
{
    using namespace pkresults;
    if (!m_pStatisticDlg || !msg)
        return;
    if (m_room)
        m_room->resultsArrived = 0;
    int32_t n = 0;
    msg->Read(n);
    if (msg->HasError() || n < 0) {
        GameplayLogWarning(kFunction, "results without a usable row count ignored");
        return;
    }
    m_pStatisticDlg->SetRevealCount(n < 6 ? int(n) : 6);
    CPlayerInfo a[kPlaces], b[kPlaces], row; // side A's places, side B's, the row being read
    int32_t best = 0;
    const int32_t half = n / 2;
    const bool family = m_nGameMode == 7;
    for (int32_t i = 0; i < n; ++i) {
        // The scratch record is reused, so without this a block absent from the layout would keep
        // older values.
        row.Reset();
        gameplay::ReadPkResultRow(*msg, row, family, m_bShowTime != 0, m_nKeyStyle == 3);
        // A cut row ends the reading, but the rows stored before it are still sorted and shown.
        if (msg->HasError()) {
            GameplayLogWarning(kFunction, "results end inside row " + std::to_string(i) + " of " + std::to_string(n));
            break;
        }
        const uint8_t seat = row.m_seat;
        // The message carries neither name nor team, so both come from the room, and must be set
        // before the row is copied to its side.
        if (m_room && seat < kPlayingSeats) {
            CopyGbkField(row.m_name, sizeof row.m_name, m_room->seatTexts[seat].c_str());
            row.m_roomTeam = m_room->seatBytesA[seat];
        }
        // With 6 rows half is 3, so seat 4 is side B, place 1; with 4 rows half is 2 and seat 3
        // gets that same place.
        const bool sideA = seat < half;
        const int place = sideA ? seat : seat - half;
        if (i >= 2 * kPlaces)
            GameplayLogWarning(kFunction, "results row " + std::to_string(i) + " past the dialog's six: not stored");
        else if (place < 0 || place >= kPlaces)
            GameplayLogWarning(kFunction, "results row of seat " + std::to_string(seat) + " outside its side's places: dropped");
        else
            (sideA ? a : b)[place] = row;
        if (row.m_statValues[1] >= best)
            best = row.m_statValues[1];
        if (m_room && seat == m_room->localSeat)
            m_pStatisticDlg->SetBestScore(best);
        // The gain is added, not assigned, so handling the same message twice would raise the
        // level twice. It also applies to rows the dialog had no place for.
        if (CPlayerInfo* record = m_room ? m_room->SeatPlayer(seat) : nullptr)
            record->m_level = uint16_t(record->m_level + row.m_profileByte1);
    }
    uint8_t eventByte = 0;
    // These values follow the last row, so they are found only after all `n` rows have been
    // consumed.
    msg->Read(m_nResultValue).Read(eventByte);
    if (msg->HasError())
        GameplayLogWarning(kFunction, "results message shorter than its rows and values");
    m_pStatisticDlg->SetGrowKind(uint8_t(m_nResultValue));
    GameplayRoomValues().resultByte = eventByte;
    m_statRoom.eventByte = eventByte;
    m_pStatisticDlg->SetEventActive(eventByte != 0);
    RecordSongEnd();

    const int shown = half < kPlaces ? int(half) : kPlaces;
    SortSide(a, shown);
    SortSide(b, shown);
    // After sorting, element 0 holds each side's best place. If A's best is 2 and B's is 1, B's
    // rows come first; on equal places A stays first.
    const bool bFirst = a[0].m_profileByte2 > b[0].m_profileByte2;
    int dialogRow = 0;
    for (CPlayerInfo* side : {bFirst ? b : a, bFirst ? a : b})
        for (int k = 0; k < shown; ++k)
            m_pStatisticDlg->FillResults(side[k], dialogRow++);
    if (a[0].m_profileByte2 == b[0].m_profileByte2)
        m_pk.tieMark = 1;
    // Tests the mark instead of the places, so a mark set earlier also skips this; the handler
    // sets it but does not clear it.
    if (!m_pk.tieMark)
        m_pStatisticDlg->MarkMixedPlaces();
    gameplay::Hide("win2");
    m_pStatisticDlg->HideWinLoseIfAllFirst();
    if (m_room)
        m_room->roomMessagesOn = 1;
}
