// The rank board on screen: the board rows computed from the dancers' reported scores
// (MatchBoard.cpp) and written into the six `nick%d`, `score%d` and `hp%d_progress` controls, the
// player count and the own rank; the onlookers' names.
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/matchplay/MatchBoard.h"
#include "state/matchplay/StateGameplayMatch.h"

namespace matchrankscpp {

constexpr uint32_t kOwnColour = 0xfffeff96;
constexpr uint32_t kOtherColour = 0xffffae11;
constexpr uint32_t kShadowColour = 0xffa61b00;

// Skips a missing label and leaves an unchanged one alone, so the per-frame callers do not set the
// same text again and again.
void SetTextIfChanged(Ctl2D::CCtlLabel* label, const char* text)
{
    if (label && label->GetText() != text)
        label->SetText(text);
}

void SetNumberIfChanged(Ctl2D::CCtlLabel* label, int value)
{
    // Twelve characters hold the longest int, "-2147483648", with its terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    SetTextIfChanged(label, text);
}

} // namespace matchrankscpp

// Looks the board's controls up once, so that the per-frame update needs no search by name. A
// control that is missing or of another type leaves a null pointer, which the users of m_board
// check.
void CStateGameplayMatch::BindRankBoard()
{
    using gameplay::screen::As;
    using gameplay::screen::FindF;
    for (int i = 0; i < kSeats; ++i) {
        m_board.nick[i] = As<Ctl2D::CCtlLabel>(FindF("nick%d", i));
        m_board.score[i] = As<Ctl2D::CCtlLabel>(FindF("score%d", i));
        m_board.hp[i] = As<Ctl2D::CCtlProgressBar>(FindF("hp%d_progress", i));
    }
    m_board.playerCount = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("PlayerCount"));
    m_board.myRank = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("MyCurRank"));
    // Newly bound controls do not show the remembered rows yet; this makes the next update write
    // them even if the players and scores are the same.
    m_boardRowsShown = false;
}

// Gathers the dancers' scores, lets ComputeBoard rank them, stores ranks and rows for the other
// methods and then refreshes the controls. m_rankBoard goes from dancer index to board row, so the
// label steps must come after it is filled.
void CStateGameplayMatch::UpdateRankBoard()
{
    using namespace matchrankscpp;
    matchplay::SBoardDancer dancers[kSeats];
    const int count = int(m_dancerCount < uint32_t(kSeats) ? m_dancerCount : uint32_t(kSeats));
    // An empty slot keeps its default entry and is not marked present.
    for (int i = 0; i < count; ++i)
        if (const CDancer* d = m_dancers[i]) {
            dancers[i].present = true;
            dancers[i].score = d->m_nScore;
            dancers[i].group = m_groupOf[i];
            dancers[i].team = d->m_nTeam;
        }
    // The camera targets are seats, while the board works with dancer indices; -1 stands for a
    // team without a leading dancer.
    int leaders[3];
    for (int t = 0; t < 3; ++t) {
        const int seat = m_cameraTargets[t];
        const uint8_t index = seat >= 0 && seat < kSeats ? m_seatToDancer[seat] : kNone;
        leaders[t] = index < kSeats ? int(index) : -1;
    }
    matchplay::SBoard board;
    matchplay::ComputeBoard(dancers, count, m_roomKind, leaders, board);
    // The kind that the computation returns is kept for the next call, and the own-place step
    // below already uses it.
    m_roomKind = board.kind;
    for (int i = 0; i < kSeats; ++i) {
        m_rankOfDancer[i] = board.rank[i];
        m_rankBoard[i] = board.row[i];
    }
    for (int t = 0; t < 3; ++t)
        m_teamRank[t] = board.teamRank[t];

    // 4. The labels of the rows. The board is recomputed every frame: the labels are written
    // only when a row shows another player, score or colour than before.
    SBoardRows rows{};
    for (int seat = 0; seat < kSeats && m_room; ++seat) {
        const CPlayerInfo* p = m_room->seatPlayers[seat];
        const uint8_t index = m_seatToDancer[seat];
        // Seats without a player, dancer or valid row leave their row zeroed, which later blanks
        // its labels.
        if (!p || index >= count || !m_dancers[index] || m_rankBoard[index] >= kSeats)
            continue;
        const int row = m_rankBoard[index];
        rows.colour[row] = index == m_ownDancerIndex ? kOwnColour : kOtherColour;
        // One byte less than the field is copied, so the zeroed last byte always ends the name.
        // strncpy fills the rest with zeros, which the byte comparison below relies on: leftover
        // bytes would look like a change.
        std::strncpy(rows.name[row], p->m_name, sizeof rows.name[row] - 1);
        rows.score[row] = m_dancers[index]->m_nScore;
    }
    if (!m_boardRowsShown || std::memcmp(&rows, &m_boardRows, sizeof rows) != 0) {
        m_boardRows = rows;
        m_boardRowsShown = true;
        for (int row = 0; row < kSeats; ++row) {
            char score[12] = "";
            // Both row colours are nonzero, so a colour of 0 means that nobody holds the row; its
            // name and score are then written as empty text.
            if (rows.colour[row]) {
                std::snprintf(score, sizeof score, "%d", rows.score[row]);
                for (Ctl2D::CCtlLabel* label : {m_board.nick[row], m_board.score[row]}) {
                    if (!label)
                        continue;
                    label->SetTextColor(rows.colour[row]);
                    label->SetShadowColor(kShadowColour);
                    label->SetShadowMode(1);
                }
            }
            SetTextIfChanged(m_board.nick[row], rows.name[row]);
            SetTextIfChanged(m_board.score[row], score);
            if (auto* hp = m_board.hp[row]) {
                hp->SetPos(0);
                hp->SetVisible(false);
            }
        }
    }
    if (m_gameMode == 5)
        ShowBoardItems();
    // 5. The own place.
    if (m_isOnlooker || m_showTime)
        return;
    // Rows count from 0 and places from 1: row 2 is place 3. Place 0 means that there is none to
    // show.
    int players = count, place = m_ownDancerIndex < kSeats && m_rankBoard[m_ownDancerIndex] < kSeats
                                     ? m_rankBoard[m_ownDancerIndex] + 1
                                     : 0;
    // In team play the teams are counted, not the dancers. With two leaders present and the own
    // team at rank 1, the labels show 2 players and place 2.
    if (m_roomKind != 0) {
        players = 0;
        place = 0;
        for (int t = 0; t < 3; ++t) {
            if (leaders[t] < 0 || !dancers[leaders[t]].present)
                continue;
            ++players;
            if (m_ownDancer && dancers[leaders[t]].team == m_ownDancer->m_nTeam && m_teamRank[t] >= 0)
                place = m_teamRank[t] + 1;
        }
    }
    SetNumberIfChanged(m_board.playerCount, players);
    // Without a place the label keeps its last number.
    if (place > 0)
        SetNumberIfChanged(m_board.myRank, place);
}

void CStateGameplayMatch::ShowBoardItems()
{
    // 6. Each player's row shows its shield item, or else its normal item (0: none).
    for (int i = 0; i < int(m_dancerCount) && i < kSeats; ++i) {
        // Items belong to dancers but the slots to board rows, so the picture follows a dancer
        // when its rank changes.
        const CDancer* d = m_dancers[i];
        const uint8_t row = m_rankBoard[i];
        if (!d || row >= kSeats || !m_itemSlot[row])
            continue;
        const uint8_t item = d->m_nItemBattle[1] ? d->m_nItemBattle[1] : d->m_nItemBattle[0];
        // Only the sixteen item kinds have a picture.
        if (item < m_itemPictures.size())
            m_itemSlot[row]->SetPicture(m_itemPictures[item]);
    }
}
