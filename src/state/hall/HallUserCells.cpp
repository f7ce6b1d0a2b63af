// The cells the hall's four player lists share: the level cell, the name with its colour, the
// location, the device or badge picture, the role and sex icons and the two intimacy cells.
#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace {

// The list pictures of the first entry (SHallLobby::listPics), by their place in its order.
enum EListPic {
    // These numbers are indexes into lobby.listPics, so they have to follow the order in which
    // that array is filled. The gap at 6 and 7 is in use elsewhere: PaintRoomSeats takes its seat
    // pictures from there.
    PIC_ACCEPTER_MALE = 0,
    PIC_ACCEPTER_FEMALE = 1,
    PIC_SPREADER_MALE = 2,
    PIC_SPREADER_FEMALE = 3,
    PIC_PLAYER_MALE = 4,
    PIC_PLAYER_FEMALE = 5,
    PIC_DANCE_MAT = 8,
    PIC_EMPTY = 9,
};

constexpr uint32_t kHighLevelColour = 0xFFFF7600;
constexpr uint32_t kIntimacyTipColour = 0xFF661BE4;
constexpr int kLocationHall = 255;
constexpr int kRooms = 200;
constexpr int32_t kBadgeFirst = 200000, kBadgeLast = 299999;

bool HighLevel(const CPlayerInfo& player)
{
    // 0xFFFF marks a level that is not known and would otherwise pass as a very high one. The
    // first level that counts is 196, the same place where SetUserLevelIcon starts its S numbers.
    return player.m_level != 0xFFFF && player.m_level > 195;
}

// The column's own colour (0 keeps the cell's when the list has no columns).
uint32_t ColumnColour(CCtlReportList* list, int column)
{
    // The column is checked against the list's real size, so a negative or too large index gives 0
    // instead of reading outside the vector.
    const auto& columns = list->GetColumns();
    return column >= 0 && size_t(column) < columns.size() ? columns[size_t(column)].colour : 0;
}

} // namespace

void CStateCommunityHall::SetUserLevelIcon(const CPlayerInfo& player, int row, int column, CCtlReportList* list)
{
    if (!list || row < 0)
        return;
    // The emblem is blanked first; otherwise a row reused for another player would keep the old
    // emblem next to the new text.
    userlists::SetCellPic(list, row, column, lobbyui::Frames("levelEmblem\\empty.an"));
    const int level = player.m_level;
    std::string text;
    // Hidden and unknown levels are caught before the ranges below. Without this test 0xFFFF would
    // be shown as S65340.
    if (player.m_room.levelHidden != 0 || level == 0xFFFF)
        text = "???";
    else if (level <= 190)
        text = std::to_string(level);
    else if (level <= 195) {
        userlists::SetCellPic(list, row, column, lobbyui::Frames(lobbyui::Format("levelEmblem\\level_pic%d.an", level).c_str()));
        return;
    } else
        text = lobbyui::Format("S%d", level - 195);
    userlists::SetCellText(list, row, column, text);
}

void CStateCommunityHall::SetUserName(const CPlayerInfo& player, int row, int column, CCtlReportList* list,
                                      bool levelColour)
{
    if (!list || row < 0)
        return;
    // The high-level colour needs both the caller's wish and a level above 195. In other cases the
    // column's colour is passed, so a name drawn orange before does not stay so.
    const uint32_t colour = levelColour && HighLevel(player) ? kHighLevelColour : ColumnColour(list, column);
    list->SetItemTextRaw(row, column, player.m_name, nullptr, colour);
}

void CStateCommunityHall::SetUserLocation(const CPlayerInfo& player, int row, int column, CCtlReportList* list)
{
    // One byte holds both meanings: 255 is the hall, and 0 to 199 is a room shown with three
    // digits, so 7 becomes 007. The values 200 to 254 reach the last branch.
    const int location = player.m_statusByte;
    if (location == kLocationHall)
        userlists::SetCellText(list, row, column, "大厅");
    else if (location < kRooms)
        userlists::SetCellText(list, row, column, lobbyui::Format("%03d", location));
    else {
        // No room carries this number: the cell stays empty rather than showing a stale place.
        userlists::SetCellText(list, row, column, "");
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateCommunityHall::SetUserLocation",
                       lobbyui::Format("location %d of a listed player names no room; the cell stays empty", location).c_str());
    }
}

void CStateCommunityHall::SetUserDevice(const CPlayerInfo& player, int row, int column, CCtlReportList* list)
{
    // A badge in the slot wins over the device. Without one, a set m_listFlag gives the empty
    // picture, written on purpose so that a mat from an earlier player is replaced.
    const int32_t badge = player.m_itemSlots[1].item;
    if (badge >= kBadgeFirst && badge <= kBadgeLast)
        userlists::SetCellPic(list, row, column, lobbyui::MarkFrames(badge));
    else if (player.m_listFlag != 0)
        userlists::SetCellPic(list, row, column, lobbyui::Frames("Item2D_PackUse\\empty.an"));
    else
        userlists::SetCellPic(list, row, column, lobby.listPics[PIC_DANCE_MAT]);
}

// Unlike SetUserDevice this does nothing when m_listFlag is set, so the cell keeps what it already
// shows.
void CStateCommunityHall::SetDanceMatIcon(const CPlayerInfo& player, int row, int column, CCtlReportList* list)
{
    if (player.m_listFlag == 0)
        userlists::SetCellPic(list, row, column, lobby.listPics[PIC_DANCE_MAT]);
}

void CStateCommunityHall::SetUserSexIcon(int row, const CPlayerInfo& player, CCtlReportList* list)
{
    // A gender other than 0 or 1 leaves the cell unchanged.
    if (player.m_gender == 1)
        userlists::SetCellPic(list, row, 1, lobby.listPics[PIC_PLAYER_MALE]);
    else if (player.m_gender == 0)
        userlists::SetCellPic(list, row, 1, lobby.listPics[PIC_PLAYER_FEMALE]);
}

void CStateCommunityHall::SetUserRoleIcon(int row, const CPlayerInfo& player, CCtlReportList* list)
{
    const bool male = player.m_gender == 1, female = player.m_gender == 0;
    int pic = -1;
    // The order of the tests is the priority: a player with both m_promoterState and m_listByte2
    // set gets the spreader picture. Without a known gender pic stays -1, and the test below keeps
    // that from being used as an index.
    if (player.m_promoterState && (male || female))
        pic = male ? PIC_SPREADER_MALE : PIC_SPREADER_FEMALE;
    else if (player.m_listByte2 && (male || female))
        pic = male ? PIC_ACCEPTER_MALE : PIC_ACCEPTER_FEMALE;
    else if (male || female)
        pic = male ? PIC_PLAYER_MALE : PIC_PLAYER_FEMALE;
    if (pic >= 0)
        userlists::SetCellPic(list, row, 1, lobby.listPics[size_t(pic)]);
}

void CStateCommunityHall::SetUserIntimacyIcon(const CPlayerInfo& player, int row, int column, CCtlReportList* list)
{
    if (!list || row < 0)
        return;
    // The total intimacy of the player's friends in the channel.
    const int32_t total = player.m_sortKey;
    // Each limit belongs to the next step: a total of 49 gives the first picture, 50 the second,
    // 2999 the fifth and 3000 the handshake.
    const char* picture = total < 50     ? "qinmi1.an"
                          : total < 200  ? "qinmi2.an"
                          : total < 500  ? "qinmi3.an"
                          : total < 1000 ? "qinmi4.an"
                          : total < 3000 ? "qinmi5.an"
                                         : "shakehand.an";
    userlists::SetCellPic(list, row, column, lobbyui::Frames((std::string("StateCommunityHall\\") + picture).c_str()));
    list->SetRowKey(row, lobbyui::Format("在线好友亲密度总值:%d", total).c_str());
    list->SetTipTextColor(kIntimacyTipColour);
}

void CStateCommunityHall::SetFriendIntimacy(const CPlayerInfo& player, int row, int column, CCtlReportList* list)
{
    if (!list || row < 0)
        return;
    // Blanks the picture first, so a handshake from an earlier player does not stay behind a level
    // text.
    userlists::SetCellPic(list, row, column, lobby.listPics[PIC_EMPTY]);
    const int32_t value = player.m_friendIntimacy;
    if (value >= 3000)
        userlists::SetCellPic(list, row, column, lobbyui::Frames("StateCommunityHall\\shakehand.an"));
    else
        userlists::SetCellText(list, row, column,
                               value < 30 ? "Lv1" : value < 100 ? "Lv2" : value < 500 ? "Lv3" : value < 1500 ? "Lv4" : "Lv5");
    list->SetRowKey(row, lobbyui::Format("我与该好友亲密度:%d", value).c_str());
    list->SetTipTextColor(kIntimacyTipColour);
}

// Fills columns 1 to 5 of one row. The name and the device picture share column 5, one as text and
// one as picture. The sex and role icons both go to column 1, so the role must come last: run the
// other way round, the plain sex picture would cover a spreader's or accepter's.
void CStateCommunityHall::FillUserRow(CCtlReportList* list, int row, const CPlayerInfo& player)
{
    SetUserName(player, row, 5, list, true);
    SetUserDevice(player, row, 5, list);
    SetUserLocation(player, row, 4, list);
    SetUserLevelIcon(player, row, 3, list);
    SetUserIntimacyIcon(player, row, 2, list);
    SetUserSexIcon(row, player, list);
    SetUserRoleIcon(row, player, list);
}
