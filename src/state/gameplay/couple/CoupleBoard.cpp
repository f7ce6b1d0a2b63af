// The couple game's score board: each dancer ranked within its input group (group 0 first), the
// better-ranked partner of each couple leading its room team, the teams ordered by their summed
// scores with each leader's partners on the row below it, then the names and scores on the six
// rows and the local player's rank (its team's place when the room plays in teams). A three-team
// board that lost a couple falls back to the two-team board for good, drawn as the plain board
// this time.
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/StateGameplay.h"

namespace coupleboard {

constexpr uint32_t kOwnColour = 0xFFFEFF96;
constexpr uint32_t kOtherColour = 0xFFFFAE11;
constexpr uint32_t kShadowColour = 0xFFA61B00;
constexpr uint8_t kNoRow = 255;
constexpr int32_t kNoLeader = 255;

template <typename T>
T* Find(const char* format, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, format, i);
    return dynamic_cast<T*>(GetCtlByName(name));
}

// The number labels of the rank take a number; plain labels show it as text.
void ShowNumber(const char* name, int32_t value, bool signedNumber)
{
    Ctl2D::CCtlBase* c = GetCtlByName(name);
    if (auto* num = dynamic_cast<Ctl2D::CCtlNumLabel*>(c)) {
        if (signedNumber)
            num->SetSignedNumber(value);
        else
            num->SetNumber(uint32_t(value));
    } else if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(c)) {
        label->SetTextInt(value);
    }
}

} // namespace coupleboard

void CStateGameplay::RefreshCoupleScoreBoard()
{
    using namespace coupleboard;
    gameplay::SCouples& cp = m_couple;
    const int n = m_nPlayerCount < kSlots ? (m_nPlayerCount > 0 ? m_nPlayerCount : 0) : kSlots;
    // Input byte 1 is the second group; any other byte (a record without one keeps 255) the first.
    auto group = [](const CDancer* d) { return d->m_nTeam2 == 1 ? 1 : 0; };

    // 1.-2. Ranks within each input group, then over both with group 0 first.
    for (auto& ranks : cp.groupRank)
        for (int32_t& r : ranks)
            r = -1;
    for (int i = 0; i < n; ++i) {
        const CDancer* d = m_pDancer[i];
        if (!d)
            continue;
        int r = 0;
        for (int j = 0; j < n; ++j) {
            const CDancer* o = m_pDancer[j];
            if (o && group(o) == group(d) && (o->m_nScore > d->m_nScore || (o->m_nScore == d->m_nScore && j < i)))
                ++r;
        }
        cp.groupRank[group(d)][i] = r;
    }
    int firstGroup = 0;
    for (int i = 0; i < kSlots; ++i)
        firstGroup += cp.groupRank[0][i] != -1;
    for (int i = 0; i < kSlots; ++i)
        cp.boardRank[i] = cp.groupRank[0][i] != -1   ? cp.groupRank[0][i]
                          : cp.groupRank[1][i] != -1 ? cp.groupRank[1][i] + firstGroup
                                                     : -1;

    // 3. Each couple's better-ranked partner (partner B on a tie) leads its room team.
    for (int32_t& l : cp.leader)
        l = kNoLeader;
    for (int c = 0; c < gameplay::kCouples; ++c) {
        int best = -1;
        for (uint8_t slot : cp.list[c])
            if (slot < kSlots && m_pDancer[slot] && cp.boardRank[slot] != -1 &&
                (best < 0 || cp.boardRank[slot] <= cp.boardRank[best]))
                best = slot;
        const int team = best >= 0 ? m_pDancer[best]->m_nTeam : 0;
        if (team >= 1 && team <= 3)
            cp.leader[team - 1] = best;
    }
    if (cp.leader[0] == kNoLeader) {
        cp.leader[0] = cp.leader[1];
        cp.leader[1] = cp.leader[2];
        cp.leader[2] = kNoLeader;
    }
    if (cp.leader[1] == kNoLeader) {
        cp.leader[1] = cp.leader[2];
        cp.leader[2] = kNoLeader;
    }
    auto teamOf = [&](int k) { return m_pDancer[cp.leader[k]]->m_nTeam; };
    auto sum = [&](int k) {
        int64_t s = 0;
        for (const CDancer* d : m_pDancer)
            if (d && d->m_nTeam == teamOf(k))
                s += d->m_nScore;
        return s;
    };
    auto place = [&](int k, uint8_t row, int32_t order) {
        cp.boardRow[cp.leader[k]] = row;
        cp.teamOrder[k] = order;
    };

    // 4. The rows by the team flag.
    const uint8_t flag = m_nTeamLayout;
    if (flag == 0) {
        for (int i = 0; i < n; ++i)
            cp.boardRow[i] = cp.boardRank[i] >= 0 && cp.boardRank[i] < kSlots ? uint8_t(cp.boardRank[i]) : kNoRow;
    } else if (flag == 3 || flag == 1) {
        if (flag == 3 &&
            (cp.leader[0] == kNoLeader || cp.leader[1] == kNoLeader || cp.leader[2] == kNoLeader)) {
            m_nTeamLayout = 1; // a couple is gone: two teams from now on
            UpdateNormalRanks();
            return;
        }
        for (uint8_t& row : cp.boardRow)
            row = kNoRow; // only the leaders' teams are on the board
        if (flag == 3) {
            const int64_t s[3] = {sum(0), sum(1), sum(2)};
            const int first = s[1] > s[0] ? (s[2] > s[1] ? 2 : 1) : (s[2] > s[0] ? 2 : 0);
            const int a = first == 0 ? 1 : 0, b = first == 2 ? 1 : 2;
            const int second = s[b] > s[a] ? b : a;
            place(first, 0, 0);
            place(second, 2, 1);
            place(3 - first - second, 4, 2);
        } else if (cp.leader[0] != kNoLeader && cp.leader[1] != kNoLeader) {
            const bool firstLeads = sum(0) >= sum(1);
            place(firstLeads ? 0 : 1, 0, 0);
            place(firstLeads ? 1 : 0, 2, 1);
        } else if (cp.leader[0] != kNoLeader) {
            place(0, 0, 0);
        }
        for (int i = 0; i < n; ++i) {
            const CDancer* d = m_pDancer[i];
            for (int k = 0; k < 3 && d; ++k)
                if (cp.leader[k] != kNoLeader && cp.leader[k] != i && cp.boardRow[cp.leader[k]] != kNoRow &&
                    d->m_nTeam == teamOf(k))
                    cp.boardRow[i] = uint8_t(cp.boardRow[cp.leader[k]] + 1);
        }
    }

    // 5.-6. The rows emptied, then filled seat by seat.
    for (int r = 0; r < kSlots; ++r) {
        for (const char* format : {"nick%d", "score%d"})
            if (auto* label = Find<Ctl2D::CCtlLabel>(format, r))
                label->SetText("");
        if (auto* bar = Find<Ctl2D::CCtlProgressBar>("hp%d_progress", r)) {
            bar->SetPos(0);
            bar->SetVisible(false);
        }
    }
    for (int seat = 0; seat < kSlots && m_room; ++seat) {
        const CPlayerInfo* p = m_room->seatPlayers[seat];
        const uint8_t slot = SeatToSlot(seat);
        if (!p || slot >= kSlots || !m_pDancer[slot] || cp.boardRow[slot] >= kSlots)
            continue;
        const int row = cp.boardRow[slot];
        const uint32_t colour = seat == m_room->localSeat ? kOwnColour : kOtherColour;
        auto* nick = Find<Ctl2D::CCtlLabel>("nick%d", row);
        auto* score = Find<Ctl2D::CCtlLabel>("score%d", row);
        if (nick)
            nick->SetText(std::string(p->m_name, strnlen(p->m_name, sizeof p->m_name)));
        if (score)
            Ctl2D::SetLabelTextF(score, "%d", m_pDancer[slot]->m_nScore);
        for (Ctl2D::CCtlLabel* label : {nick, score})
            if (label) {
                label->SetTextColor(colour);
                label->SetShadowColor(kShadowColour);
                label->SetShadowMode(1);
            }
    }

    // 7. The local player's rank: its row, or its team's place in a room of teams.
    if (m_bOnlooker || m_nMySlot >= kSlots)
        return;
    int32_t rank = cp.boardRow[m_nMySlot] == kNoRow ? -1 : cp.boardRow[m_nMySlot];
    if (!m_room || m_room->teamLayout == 0) {
        ShowNumber("PlayerCount", m_nPlayerCount, false);
        ShowNumber("MyCurRank", rank + 1, false);
        return;
    }
    int leaders = 0;
    for (int k = 0; k < 3; ++k) {
        if (cp.leader[k] == kNoLeader)
            continue;
        ++leaders;
        if (m_pMyDancer && teamOf(k) == m_pMyDancer->m_nTeam)
            rank = cp.teamOrder[k];
    }
    ShowNumber("PlayerCount", leaders, true);
    ShowNumber("MyCurRank", rank + 1, true);
}
