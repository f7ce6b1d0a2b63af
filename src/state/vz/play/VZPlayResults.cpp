// The results of the song (4083): each player's row read into a result record, the rows sorted
// into their teams and given to the results dialog in the order of places. Results that come
// before the dialog is made are kept (the latest body) and read when it is made.
#include <algorithm>
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "state/vz/play/VZPlayTables.h"

namespace vzplayresults {

// One row of 4083 into a result record: the seven numbers of the dialog's columns, the place,
// the two 16-bit values (the family pair in the family mode, else the normal pair), the
// further result values, the companion's score, level and experience in the pet modes, and
// the award byte.
bool ReadRow(CMsg& msg, bool petMode, bool familyMode, CPlayerInfo& p)
{
    p.Reset();
    int32_t perfects = 0, greats = 0, cools = 0, bads = 0, misses = 0, combo = 0, score = 0;
    uint16_t pair[2] = {};
    int32_t r1 = 0, r2 = 0, r3 = 0, r6 = 0, r7 = 0, r8 = 0;
    uint8_t levelGain = 0, r4 = 0, r5 = 0, award = 0;
    msg.Read(p.m_seat).Read(perfects).Read(greats).Read(cools).Read(bads).Read(misses).Read(combo).Read(score);
    msg.Read(p.m_profileByte2).Read(pair[0]).Read(pair[1]);
    msg.Read(r1).Read(r2).Read(levelGain).Read(r3).Read(r4).Read(r5).Read(r6).Read(r7).Read(r8);
    if (petMode)
        msg.Read(p.m_flagsValue).Read(p.m_miscByte2).Read(p.m_miscValues3[0]);
    msg.Read(award);
    if (msg.HasError())
        return false;
    p.m_statValues[0] = combo;
    p.m_statValues[1] = score;
    p.m_statValues[2] = perfects;
    p.m_statValues[3] = cools;
    p.m_statValues[4] = bads;
    p.m_statValues[5] = greats;
    p.m_statValues[6] = misses;
    const int at = familyMode ? 0 : 2;
    p.m_resultShorts[at] = int16_t(pair[0]);
    p.m_resultShorts[at + 1] = int16_t(pair[1]);
    p.m_experience = r1;
    p.m_wornItems[CPlayerInfo::kWornSlots - 1] = r2;
    p.m_profileByte1 = levelGain;
    p.m_wornExtra = r3;
    p.m_levelTaskFlag = r4;
    p.m_onlineTimeHidden = r5;
    p.m_onlineMinutes = r6;
    p.m_miscValues1[0] = r7;
    p.m_miscValues1[1] = r8;
    p.m_statBytes[0] = award;
    return true;
}

} // namespace vzplayresults

void CStateGamePlay_VZ::OnGameResult(CMsg* msg)
{
    if (!m_pResultDlg) {
        // The results may overtake the song's end: the latest body waits for the dialog
        // rather than being lost, which would leave the dialog empty.
        m_pendingResult = std::make_unique<CMsg>(*msg);
        m_pendingResult->Clear();
        VZLogWarning("CStateGamePlay_VZ::OnGameResult", "results 4083 before the results dialog: kept until it opens");
        return;
    }
    ReadGameResult(*msg);
}

void CStateGamePlay_VZ::SetResultDialog(std::unique_ptr<CStatisticDlg_VZ> dialog)
{
    m_pResultDlg = std::move(dialog);
    if (!m_pResultDlg || !m_pendingResult)
        return;
    std::unique_ptr<CMsg> kept = std::move(m_pendingResult);
    kept->Clear();
    ReadGameResult(*kept);
}

void CStateGamePlay_VZ::ReadGameResult(CMsg& msg)
{
    const char* const where = "CStateGamePlay_VZ::OnGameResult";
    GameplayRoomValues().returnToRoom = 0;
    uint32_t count = 0;
    msg.Read(count);
    if (msg.HasError()) {
        VZLogWarning(where, "results 4083 without their count ignored");
        return;
    }
    m_pResultDlg->SetRevealCount(int(std::min<uint32_t>(count, kResultRows)));
    const bool petMode = vzplay::IsPetMode(m_nModeByte);
    const bool familyMode = m_nModeByte == 9;
    std::vector<CPlayerInfo> rows;
    std::vector<vzplay::SResultKey> keys;
    rows.reserve(kResultRows);
    bool cut = false;
    for (uint32_t i = 0; i < count && msg.GetRemaining() > 0; ++i) {
        CPlayerInfo row;
        if (!vzplayresults::ReadRow(msg, petMode, familyMode, row)) {
            VZLogWarning(where, ("results 4083 end inside row " + std::to_string(i)).c_str());
            cut = true;
            break;
        }
        if (rows.size() >= size_t(kResultRows)) {
            VZLogWarning(where, ("results row " + std::to_string(i) + " beyond six dropped").c_str());
            continue;
        }
        const uint8_t seat = row.m_seat;
        const uint8_t team = m_room && seat < kSeats ? m_room->seatBytesA[seat] : 255;
        row.m_roomTeam = team;
        row.m_playSide = m_room && seat < kSeats ? m_room->seatBytesB[seat] : 255;
        if (team == 255)
            continue;
        if (CPlayerInfo* player = m_room && seat < kSeats ? m_room->seatPlayers[seat] : nullptr) {
            player->m_level = uint16_t(player->m_level + row.m_profileByte1);
            std::memcpy(row.m_name, player->m_name, sizeof row.m_name);
        }
        vzplay::SResultKey key;
        key.bucket = team;
        if (team > 3) {
            VZLogWarning(where, ("results row of team " + std::to_string(team) + " listed without a team").c_str());
            key.bucket = 0;
        }
        key.place = row.m_profileByte2;
        key.score = row.m_statValues[1];
        keys.push_back(key);
        rows.push_back(std::move(row));
    }
    uint8_t closing = 0;
    if (!cut)
        msg.Read(closing);
    if (!cut && !msg.HasError())
        m_nResultByte = closing;
    if (m_pRecorder)
        m_pRecorder->AddEvent(-1, 7, GetPlayTime(), 0, 0, 0, -1);
    const std::vector<int> order = vzplay::ResultOrder(keys);
    for (size_t pos = 0; pos < order.size(); ++pos)
        m_pResultDlg->FillPlayerInfo(rows[size_t(order[pos])], int(pos));
}
