// The rank board of the song and the item ring order: every slot's rank by score (equal scores
// in slot order), its position in the ring (teams ranked as teams, members behind their
// leader), the names and scores on the board and the local player's place.
#include <cstdio>
#include <string>
#include <utility>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"

namespace {

constexpr uint32_t kOwnColour = 0xFFFEFF96;
constexpr uint32_t kOtherColour = 0xFFFFAE11;
constexpr uint32_t kShadowColour = 0xFFA61B00;

// Looks up a numbered control, such as "nick0" for index 0. The result is null when the control
// has another type, so callers test each pointer.
template <typename T>
T* Find(const char* format, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, format, i);
    return dynamic_cast<T*>(GetCtlByName(name));
}

} // namespace

void CStateGameplay::InitSongEnd()
{
    // Without a room, or with a value outside 0 to 3, the layout is 0 and every dancer is ranked
    // alone. UpdateNormalRanks may later lower a 3 to 1, and this assignment is what takes the
    // room's value again.
    const int32_t layout = m_room ? m_room->teamLayout : 0;
    m_nTeamLayout = layout >= 0 && layout <= 3 ? uint8_t(layout) : 0;
}

void CStateGameplay::UpdateRanks()
{
    if (m_nPlayPhase == PLAY_LOADING)
        return;
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_NORMAL)
        UpdateNormalRanks();
    else if (m_nGameMode == 1 || m_nGameMode == 7)
        RefreshPkScoreBoard();
    else if (m_nGameMode == 2)
        RefreshCoupleScoreBoard();
}

// Works in three steps: score ranks, ring positions in m_nItemOrder, then the board drawn from
// those positions. The outer loop repeats only when layout 3 falls back to 1, and layout 1 always
// leaves it, so there are at most two rounds.
void CStateGameplay::UpdateNormalRanks()
{
    if (m_bAwardStage || m_bAwardStage2)
        return;
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    for (;;) {
        // Score ranks: strictly higher scores first, equal scores in slot order.
        int ranked = 0;
        for (int k = 0; k < n; ++k) {
            if (!m_pDancer[k]) {
                m_nScoreRank[k] = -1;
                continue;
            }
            // Scores are compared as unsigned numbers, so one past the signed range ranks high
            // instead of last.
            const uint32_t score = uint32_t(m_pDancer[k]->m_nScore);
            int r = 0;
            // A dancer's rank is the number of dancers ahead of it. Scores 500, 700, 500 give
            // ranks 1, 0, 2: slot 2 also counts slot 0, which has the same score but comes
            // earlier. No two dancers share a rank.
            for (int i = 0; i < n; ++i)
                if (m_pDancer[i] && (uint32_t(m_pDancer[i]->m_nScore) > score ||
                                     (i < k && uint32_t(m_pDancer[i]->m_nScore) == score)))
                    ++r;
            m_nScoreRank[k] = r;
            ++ranked;
        }
        // An empty slot shows the last rank given: with three dancers in four slots it gets 2, the
        // same as the last dancer.
        for (int k = 0; k < n; ++k)
            m_nShownRank[k] = m_nScoreRank[k] != -1 ? m_nScoreRank[k] : ranked - 1;

        if (m_nTeamLayout == 0) {
            for (int k = 0; k < n; ++k)
                m_nItemOrder[k] = uint8_t(m_nShownRank[k]);
            break;
        }
        for (int k = 0; k < n; ++k)
            m_nItemOrder[k] = kNone; // a dancer outside the leaders' teams has no ring position
        int leader[3];
        // A team's leader is the dancer on its centre seat. The seat has to be turned into a slot
        // first, since dancers and ring positions are indexed by slot; -1 stands for a missing
        // leader.
        for (int t = 0; t < 3; ++t) {
            const int seat = m_nCentreSeatList[t];
            const uint8_t slot = seat >= 0 && seat < kSlots ? m_nSeatToSlot[seat] : kNone;
            leader[t] = slot < n && m_pDancer[slot] ? int(slot) : -1;
        }
        if (m_nTeamLayout == 3 && (leader[0] < 0 || leader[1] < 0 || leader[2] < 0)) {
            m_nTeamLayout = 1; // a team without its leader: two teams for the rest of the song
            continue;
        }
        // The argument is a leader's slot and is dereferenced unchecked, so callers pass only
        // leaders that are not -1.
        auto teamSum = [&](int l) {
            int32_t sum = 0;
            for (int i = 0; i < n; ++i)
                if (m_pDancer[i] && m_pDancer[i]->m_nTeam == m_pDancer[l]->m_nTeam)
                    sum += m_pDancer[i]->m_nScore;
            return sum;
        };
        // Members take their leader's position + 1 (team A tested first); layout 2 orders the
        // first two members of each team by score.
        auto placeMembers = [&](int step) {
            for (int t = 0; t < 3; ++t) {
                const int l = leader[t];
                if (l < 0)
                    continue;
                // Turns the leader's position back into the team's place. For step 3 a leader at
                // position 3 gives place 1, and the members then get 4 and 5.
                const int place = m_nItemOrder[l] / step;
                int members[2] = {-1, -1};
                int found = 0;
                for (int i = 0; i < n; ++i) {
                    if (!m_pDancer[i] || i == leader[0] || i == leader[1] || i == leader[2])
                        continue;
                    bool earlier = false; // an earlier leader's team took it
                    for (int u = 0; u < t; ++u)
                        earlier = earlier || (leader[u] >= 0 && m_pDancer[i]->m_nTeam == m_pDancer[leader[u]]->m_nTeam);
                    if (earlier || m_pDancer[i]->m_nTeam != m_pDancer[l]->m_nTeam)
                        continue;
                    if (step != 3) {
                        m_nItemOrder[i] = uint8_t(m_nItemOrder[l] + 1);
                    } else if (found < 2) {
                        members[found++] = i;
                    }
                }
                if (step == 3 && found > 0) {
                    int first = members[0], second = members[1];
                    // Only a strictly higher score swaps the two, so equal members stay in slot
                    // order.
                    if (found == 2 && m_pDancer[second]->m_nScore > m_pDancer[first]->m_nScore)
                        std::swap(first, second);
                    m_nItemOrder[first] = uint8_t(3 * place + 1);
                    if (found == 2)
                        m_nItemOrder[second] = uint8_t(3 * place + 2);
                }
            }
        };
        if (m_nTeamLayout == 1 || m_nTeamLayout == 2) {
            // The second team starts right behind the first: at position 2 for teams of two, at 3
            // for teams of three.
            const uint8_t second = m_nTeamLayout == 1 ? 2 : 3;
            const int a = leader[0], b = leader[1];
            if (a < 0 && b >= 0) {
                m_nItemOrder[b] = 0;
                m_nTeamPlace[1] = 0;
            } else if (b < 0 && a >= 0) {
                m_nItemOrder[a] = 0;
                m_nTeamPlace[0] = 0;
            } else if (a >= 0 && b >= 0) {
                // Equal sums put the first team ahead.
                const bool aFirst = teamSum(a) >= teamSum(b);
                m_nItemOrder[a] = aFirst ? 0 : second;
                m_nItemOrder[b] = aFirst ? second : 0;
                m_nTeamPlace[0] = aFirst ? 0 : 1;
                m_nTeamPlace[1] = aFirst ? 1 : 0;
            }
            // These layouts have two teams. Left in place, a dancer on the third centre seat would
            // be skipped as a leader by placeMembers and get no member's position.
            leader[2] = -1;
            placeMembers(m_nTeamLayout == 1 ? 2 : 3);
            break;
        }
        // Three teams of two: leaders by their own scores in gem battle, else by team sums.
        int order[3] = {0, 1, 2};
        auto better = [&](int x, int y) {
            if (m_nGameMode == 8)
                return uint32_t(m_pDancer[leader[x]]->m_nScore) > uint32_t(m_pDancer[leader[y]]->m_nScore);
            return teamSum(leader[x]) > teamSum(leader[y]);
        };
        // Ties go to the lower team index. Sums 300, 500, 300 give the order 1, 0, 2, so those
        // teams' leaders take positions 0, 2 and 4, and their members 1, 3 and 5.
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (better(order[j], order[i]) || (!better(order[i], order[j]) && order[j] < order[i]))
                    std::swap(order[i], order[j]);
        for (int p = 0; p < 3; ++p) {
            m_nItemOrder[leader[order[p]]] = uint8_t(2 * p);
            m_nTeamPlace[order[p]] = p;
        }
        placeMembers(2);
        break;
    }
    // The board reads m_nItemOrder and m_nTeamPlace, so it can be filled only after the loop has
    // settled both.
    PlaceRankBoard();
    if (m_nGameMode == 5)
        ShowRankItems();
}

void CStateGameplay::PlaceRankBoard()
{
    SRankBoard& b = m_rankBoard;
    // The controls are looked up once and the pointers kept, null ones included; a control created
    // after this is not found until the flag is cleared.
    if (!b.bound) {
        for (int i = 0; i < kSlots; ++i) {
            b.nick[i] = Find<Ctl2D::CCtlLabel>("nick%d", i);
            b.score[i] = Find<Ctl2D::CCtlLabel>("score%d", i);
            b.hp[i] = Find<Ctl2D::CCtlProgressBar>("hp%d_progress", i);
        }
        b.playerCount = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("PlayerCount"));
        b.myRank = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("MyCurRank"));
        b.bound = true;
    }
    // All rows are emptied first, because a row whose position nobody holds now would otherwise
    // keep its old name and score.
    for (int i = 0; i < kSlots; ++i) {
        if (b.nick[i])
            b.nick[i]->SetText(std::string());
        if (b.score[i])
            b.score[i]->SetText(std::string());
        if (b.hp[i]) {
            b.hp[i]->SetPos(0);
            b.hp[i]->SetVisible(false);
        }
    }
    const int n = m_nPlayerCount < kSlots ? m_nPlayerCount : kSlots;
    // The walk goes by seat because the name belongs to the seat, while score and position belong
    // to the slot. The row is the ring position, so team members appear directly behind their
    // leader.
    for (int seat = 0; seat < kSlots && m_room; ++seat) {
        const CPlayerInfo* p = m_room->seatPlayers[seat];
        const uint8_t slot = m_nSeatToSlot[seat];
        if (!p || slot >= n || !m_pDancer[slot] || m_nItemOrder[slot] >= kSlots)
            continue;
        const int r = m_nItemOrder[slot];
        const uint32_t colour = slot == m_nMySlot ? kOwnColour : kOtherColour;
        for (Ctl2D::CCtlLabel* label : {b.nick[r], b.score[r]}) {
            if (!label)
                continue;
            label->SetTextColor(colour);
            label->SetShadowColor(kShadowColour);
            label->SetFormat(1, 1, 1);
        }
        if (b.nick[r])
            b.nick[r]->SetText(p->m_name);
        if (b.score[r])
            b.score[r]->SetTextInt(m_pDancer[slot]->m_nScore);
    }
    // In these cases the rows above are still filled; only the player count and the own place are
    // left untouched.
    if (m_bOnlooker || m_nGameMode == 1 || m_bShowTime || m_nKeyStyle == 6 || m_nSpecialMode == 2)
        return;
    const uint8_t mine = m_nMySlot < n ? m_nItemOrder[m_nMySlot] : kNone;
    int count = n, place = mine + 1;
    // With teams the two numbers speak of teams: the count covers those whose leader is present,
    // and the place is that of the local dancer's team. In a two-team song, a team place of 1
    // shows as place 2 of 2.
    if (m_nTeamLayout != 0) {
        count = 0;
        for (int t = 0; t < 3; ++t) {
            const int seat = m_nCentreSeatList[t];
            const uint8_t slot = seat >= 0 && seat < kSlots ? m_nSeatToSlot[seat] : kNone;
            if (slot >= n || !m_pDancer[slot])
                continue;
            ++count;
            if (m_pMyDancer && m_pDancer[slot]->m_nTeam == m_pMyDancer->m_nTeam)
                place = m_nTeamPlace[t] + 1;
        }
    }
    if (b.playerCount)
        b.playerCount->SetTextInt(count);
    // A local dancer without a ring position leaves the label as it was.
    if (b.myRank && mine != kNone)
        b.myRank->SetTextInt(place);
}
