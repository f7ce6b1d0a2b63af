// The rank board: every score change ranks the dancers, places them by the room's team mode and
// writes the board's names and scores; the local player sees its own place.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZRanking.h"

namespace {

using gameplay::screen::As;
using gameplay::screen::Find;
using gameplay::screen::Show;

constexpr uint32_t kOwnColour = 0xFFFEFF96;
constexpr uint32_t kOtherColour = 0xFFFFAE11;
constexpr uint32_t kBoardShadow = 0xFFA61B00;

// The control may be a number control or a text label, whichever the layout uses. If the name
// finds neither, nothing is written. The cast to unsigned relies on callers passing no negative
// value, and the callers here pass only counts and places from 1 up.
void SetCount(const char* name, int32_t value)
{
    Ctl2D::CCtlBase* c = Find(name);
    if (auto* number = As<Ctl2D::CCtlNumLabel>(c))
        number->SetNumber(uint32_t(value));
    else if (auto* label = As<Ctl2D::CCtlLabel>(c))
        label->SetTextInt(value);
}

void BoardText(Ctl2D::CCtlLabel* label, const std::string& text, bool own)
{
    if (!label)
        return;
    label->SetText(text);
    label->SetTextColor(own ? kOwnColour : kOtherColour);
    label->SetShadowMode(1);
    label->SetShadowColor(kBoardShadow);
}

} // namespace

// Works in dancer indices for the ranking and goes back to seats only to write the board. The new
// places must be stored before the rows are written, because the rows and the local player's count
// both read m_nPlace.
void CStateGamePlay_VZ::UpdateRanking()
{
    const bool family = m_nModeByte == kFamilyMode;
    vzstage::SRankEntry entries[kSeats];
    for (int s = 0; s < kSeats; ++s) {
        // Entries are indexed by dancer, not by seat. A seat without a dancer is skipped, so its
        // entry is never marked present.
        const uint8_t d = SeatToDancer(uint8_t(s));
        if (d >= kSeats || !m_pDancers[d])
            continue;
        const int side = family ? FamilySide(uint8_t(s)) : -1;
        entries[d].present = true;
        entries[d].score = m_pDancers[d]->m_nScore;
        // In the family mode the group is the side plus one: side 0 gives group 1, side 1 gives
        // group 2, and a seat on no side gives 0. Otherwise it is the dancer's own team.
        entries[d].group = family ? uint8_t(side >= 0 ? side + 1 : 0) : m_pDancers[d]->m_nTeam;
    }
    // The team leaders as dancer indices: the family sides' best scorers, or the compacted list.
    int leaders[3] = {-1, -1, -1};
    if (family && m_room) {
        const uint8_t* sides[2] = {m_room->vzTeamBytesA, m_room->vzTeamBytesB};
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i) {
                // The room's bytes are seats, so they are turned into dancer indices first. The
                // strict comparison keeps the earlier member on a tie: with 500, 700 and 700 the
                // second one leads.
                const uint8_t d = SeatToDancer(sides[side][i]);
                if (d < kSeats && entries[d].present &&
                    (leaders[side] < 0 || entries[d].score > entries[leaders[side]].score))
                    leaders[side] = d;
            }
    } else {
        for (int k = 0; k < 3; ++k) {
            // The sign is tested before the cast, since a negative entry cast to a byte would look
            // like a real seat number. A listed leader whose dancer is not present becomes -1.
            const uint8_t d = m_nLeaderList[k] >= 0 ? SeatToDancer(uint8_t(m_nLeaderList[k])) : kNoDancer;
            leaders[k] = d < kSeats && entries[d].present ? d : -1;
        }
    }
    const vzstage::SRankResult r = vzstage::PlaceDancers(m_nTeamMode, entries, leaders, family, m_nTeamScore);
    if (r.teamMode != m_nTeamMode) {
        // Three teams with fewer than three leaders rank as two teams from now on.
        VZLogWarning("CStateGamePlay_VZ::UpdateRanking", "fewer than three team leaders: two-team places");
        // The reduced mode is stored in the state, so later calls start from it, and the test for
        // team mode 0 further down already sees it.
        m_nTeamMode = uint8_t(r.teamMode);
    }
    for (int i = 0; i < kSeats; ++i) {
        m_nRank[i] = r.rank[i];
        m_nPlace[i] = r.place[i];
    }
    for (int k = 0; k < 3; ++k)
        m_nTeamPlace[k] = r.teamPlace[k];

    // All rows are emptied first, as the next loop writes only the places that are taken. Without
    // this a dancer who has left would stay on the board.
    for (int i = 0; i < kSeats; ++i) {
        if (m_ui.nick[i])
            m_ui.nick[i]->SetText("");
        if (m_ui.score[i])
            m_ui.score[i]->SetText("");
    }
    for (int s = 0; s < kSeats; ++s) {
        const CPlayerInfo* p = SeatRecord(uint8_t(s));
        const uint8_t d = SeatToDancer(uint8_t(s));
        // The place is used as an index into the rows, so one outside 0 to kSeats - 1 must be
        // dropped here.
        if (!p || d >= kSeats || !m_pDancers[d] || m_nPlace[d] >= kSeats)
            continue;
        const uint8_t place = m_nPlace[d];
        const bool own = s == LocalSeat();
        BoardText(m_ui.nick[place], p->m_name, own);
        BoardText(m_ui.score[place], std::to_string(m_pDancers[d]->m_nScore), own);
    }
    // Onlookers get the full board, but have no place of their own to show.
    if (m_bWatchOnly)
        return;
    if (m_nTeamMode == 0) {
        SetCount("PlayerCount", int32_t(m_nDancers));
        // Places count from 0 and the screen from 1, so place 0 is shown as 1.
        if (m_nLocalIndex < kSeats && m_nPlace[m_nLocalIndex] < kSeats)
            SetCount("MyCurRank", m_nPlace[m_nLocalIndex] + 1);
        Show(Find("WinRank"), true);
        return;
    }
    // A team counts only if it has a present leader.
    int teams = 0;
    for (int k = 0; k < 3; ++k)
        teams += leaders[k] >= 0 ? 1 : 0;
    // The local team's place among the teams.
    int localPlace = -1;
    if (family) {
        const int side = FamilySide(LocalSeat());
        // With scores of 300 to 200, side 0 gets place 0 and side 1 gets place 1. Equal scores
        // give place 0 to side 1.
        if (side >= 0)
            localPlace = (side == 0) == (m_nTeamScore[0] > m_nTeamScore[1]) ? 0 : 1;
    } else if (m_pLocalDancer) {
        // The local team is recognised by its leader's group. If no leader matches, localPlace
        // stays -1 and the place control keeps its former text.
        for (int k = 0; k < 3; ++k)
            if (leaders[k] >= 0 && entries[leaders[k]].group == m_pLocalDancer->m_nTeam)
                localPlace = r.teamPlace[k];
    }
    SetCount(family ? "PlayerCount1" : "PlayerCount", teams);
    if (localPlace >= 0 && localPlace < 3)
        SetCount(family ? "MyCurRank1" : "MyCurRank", localPlace + 1);
    Show(Find(family ? "WinRank1" : "WinRank"), true);
}
