// The results message 4018 of the couple game: one row a player read into a record with the
// name and teams the room knows for its seat, the rows shown couple by couple (the teams whose
// best row won first, then those placed second, then the rest), the state's replay played
// behind the dialog, and 4042 telling the server which seats belong to the winning couple.
#include <algorithm>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkResults.h"
#include "state/gameplay/songend/GameplayResultRows.h"

namespace coupleresult {

constexpr char kFunction[] = "CStateGameplay::OnCoupleGameResult";
constexpr int kDialogRows = 6;
constexpr uint8_t kWinnerSeat = 0xFE;
constexpr uint8_t kOtherSeat = 0xFF;

} // namespace coupleresult

void CStateGameplay::OnCoupleGameResult(CMsg* msg)
{
    using namespace coupleresult;
    if (!m_pStatisticDlg || !msg)
        return;
    SGameplayRoomValues& values = GameplayRoomValues();
    if (m_room)
        m_room->resultsArrived = 0;
    uint32_t n = 0;
    msg->Read(n);
    m_pStatisticDlg->SetRevealCount(int(n < kDialogRows ? n : kDialogRows));
    values.awardByte = 255; // the own-result byte until the own row comes

    gameplay::STeamRowLayout layout;
    layout.petGains = m_room && m_room->gameMode == 6;
    layout.showTime = m_bShowTime != 0;
    layout.moveUp = m_nKeyStyle == 3;
    layout.partner = m_bPartnerGame != 0;
    // The team lists order keys (place, score, the record's index); the records stay here.
    std::vector<CPlayerInfo> records;
    for (auto& list : m_vecTeamRows)
        list.clear();
    for (uint32_t i = 0; i < n; ++i) {
        CPlayerInfo row;
        row.Reset();
        gameplay::STeamRowTail tail;
        gameplay::ReadTeamResultRow(*msg, row, layout, tail);
        if (msg->HasError()) {
            GameplayLogWarning(kFunction, "results end inside row " + std::to_string(i) + " of " + std::to_string(n));
            break;
        }
        const uint8_t seat = row.m_seat;
        if (seat >= kRoomSeats) {
            GameplayLogWarning(kFunction, "results row of seat " + std::to_string(seat) + " dropped");
            continue;
        }
        m_nTokenTotal += tail.counterStep;
        if (m_room && seat == m_room->localSeat)
            values.awardByte = tail.ownResult;
        const bool playing = m_room && seat < kPlayingSeats;
        row.m_roomTeam = playing ? m_room->seatBytesA[seat] : 255;
        row.m_listFlag = playing ? m_room->seatBytesB[seat] : 255;
        if (CPlayerInfo* record = m_room ? m_room->SeatPlayer(seat) : nullptr)
            record->m_level = uint16_t(record->m_level + row.m_profileByte1);
        if (playing)
            CopyGbkField(row.m_name, sizeof row.m_name, m_room->seatTexts[seat].c_str());
        const uint8_t team = row.m_roomTeam;
        if (team > 3) {
            GameplayLogWarning(kFunction, "results row of seat " + std::to_string(seat) + " with team " +
                                              std::to_string(team) + " joins no couple");
            continue;
        }
        gameplay::SResultRow key;
        key.m_byRank = row.m_profileByte2;
        key.m_nPoints = uint32_t(row.m_statValues[1]);
        key.m_byTeam = team;
        key.m_nExtraA = uint32_t(records.size());
        m_vecTeamRows[team].push_back(key);
        records.push_back(row);
    }
    uint8_t eventByte = 0;
    msg->Read(m_nResultValue).Read(eventByte);
    if (msg->HasError())
        GameplayLogWarning(kFunction, "results message shorter than its rows and values");
    m_pStatisticDlg->SetGrowKind(uint8_t(m_nResultValue));
    values.resultByte = eventByte;
    m_statRoom.eventByte = eventByte;
    m_pStatisticDlg->SetEventActive(eventByte != 0);
    RecordSongEnd();

    // The couples in the order of their best rows; team 0 stands in no couple and is not shown.
    m_vecTeamRows[0].clear();
    std::vector<std::string> winners;
    int index = 0;
    for (const gameplay::SResultRow* key : gameplay::OrderTeamRows(m_vecTeamRows)) {
        CPlayerInfo& record = records[key->m_nExtraA];
        if (record.m_profileByte2 == 1)
            winners.emplace_back(record.m_name);
        if (index >= kDialogRows) {
            GameplayLogWarning(kFunction, "results row past the dialog's six: not shown");
            continue;
        }
        m_pStatisticDlg->FillResults(record, index++);
    }
    m_couple.noPlace = m_pStatisticDlg->NoRowPlaced() ? 1 : 0;
    if (m_room)
        m_room->roomMessagesOn = 1;

    CMsg out(kMsgCoupleWinners);
    for (int i = 0; i < kSlots; ++i) {
        const CPlayerInfo* seatRecord = m_room ? m_room->SeatPlayer(i) : nullptr;
        const bool won = m_pDancer[i] && seatRecord &&
                         std::find(winners.begin(), winners.end(), std::string(seatRecord->m_name)) != winners.end();
        out.Write<uint8_t>(won ? kWinnerSeat : kOtherSeat);
    }
    StateNetSend(out, 0);
}
