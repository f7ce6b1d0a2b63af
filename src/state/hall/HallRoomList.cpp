// The lobby view's room list: the room records and their order, the room messages (2003, 2006,
// 2007, 2009, 2020, 2023, 2077, 2078, 2079), the two list modes, the page of six rows and how a
// row is drawn.
#include "state/hall/HallRoomList.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "data/ChatFilter.h"
#include "net/Msg.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyRooms.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"

using namespace Ctl2D;

namespace {

// Keeps the hall's room list in step with the server and paints it. A message handler reads the
// body, checks it for errors, changes the record in the room table, rebuilds the lists where order
// or membership may have changed, and ends by redrawing from rooms.firstRow. ShowRoomPage clamps
// that position and gives its rows to DrawRoomRow or DrawEmptyRow. The list mode has no variable
// of its own: it is read from which of the two switch buttons is visible. The waiting list points
// into the table while the all-rooms list copies from it, so a changed record reaches the two
// modes by different ways.
constexpr int kRows = SHallLobby::kRows;
constexpr uint32_t kKindZeroColour = 0xff821438u;
constexpr uint32_t kSpecialColour = 0xffbaff00u;
constexpr uint32_t kPlainColour = 0xffedeca0u;
constexpr size_t kShownName = 24;
constexpr size_t kShownHouseName = 49;

// __LINE__ is the line inside this helper whoever calls it, so the function name passed in is what
// tells the warnings apart. Without a log manager the warning is dropped.
void RoomWarn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, function, text);
}

// Gives null when the control is missing or is not a scroll bar, so callers test the result and
// still update the rows without it.
CCtlScrollBar* RoomScroll()
{
    return dynamic_cast<CCtlScrollBar*>(lobbyui::Find("roomscroll"));
}

void ReadText(CMsg& msg, char* field, size_t size)
{
    // The whole string is taken from the message before the cut, so a name too long for its field
    // does not shift the fields read after it.
    std::string text;
    msg.ReadString(text);
    CopyTextCut(field, size, text.c_str());
}

// The first `bytes` of a text, cut on a character.
std::string Shown(const char* text, size_t bytes)
{
    // The buffer is sized for the longer of the two limits, and min() keeps a larger request
    // inside it. The + 1 is the terminator: 24 bytes of text need a size of 25.
    char cut[kShownHouseName + 1] = {};
    CopyTextCut(cut, std::min(bytes, kShownHouseName) + 1, text);
    return cut;
}

// The all-rooms list is shown while `showwaitroom` (which offers the waiting rooms) is shown.
bool AllRoomsShown()
{
    return lobbyui::IsVisible("showwaitroom");
}

} // namespace

bool CRoomListEntry::operator<(const CRoomListEntry& b) const
{
    const CRoomListEntry& a = *this;
    // Kind 2 is settled first, then kind 100, so from the last test on both rooms are in the same
    // group. Weights 50 and 80 of kind 2, weight 900 of kind 100 and room 3 of kind 0 come out as
    // 80, 50, 900, room 3: weight counts within a group, not between groups.
    if (a.kind == 2 && b.kind != 2)
        return true;
    if (b.kind == 2 && a.kind != 2)
        return false;
    if (a.kind == 100 && b.kind != 100 && b.kind != 2)
        return true;
    if (b.kind == 100 && a.kind != 100 && a.kind != 2)
        return false;
    // Equal weights compare as neither smaller, which keeps the ordering strict. The stable sort
    // then leaves such rooms in the order they had.
    if ((a.kind == 2 && b.kind == 2) || (a.kind == 100 && b.kind == 100))
        return a.weight > b.weight;
    return a.number < b.number;
}

bool ReadRoomEntry(CMsg& msg, CRoomListEntry& e)
{
    // The reads follow the order of the fields in the body, which differs from the order in the
    // struct. Swapping two of them misplaces every value that follows.
    msg.Read(e.number).Read(e.state);
    ReadText(msg, e.name, sizeof e.name);
    msg.Read(e.kind).Read(e.weight).Read(e.locked).Read(e.keyboard).Read(e.specialMode).Read(e.gameMode);
    msg.Read(e.keyStyle).Read(e.players).Read(e.malePlayers).Read(e.maxPlayers).Read(e.valueA).Read(e.level);
    msg.Read(e.houseRoom);
    // The house fields are optional in the body, so they are cleared first and an entry used
    // before keeps no old house name. On failure the entry may be half filled; StoreRoom therefore
    // reads into a local one.
    e.housePicture = 0;
    e.houseName[0] = 0;
    // The error test comes before houseRoom is used, so a body that has already run short is not
    // read for the house fields.
    if (!msg.HasError() && e.houseRoom) {
        msg.Read(e.housePicture);
        ReadText(msg, e.houseName, sizeof e.houseName);
    }
    return !msg.HasError();
}

void CHallRoomTable::Reset()
{
    // Besides the constructor's call this also serves as a full restart. The waiting list is
    // emptied before the table because its pointers lead to the table's nodes, which clear()
    // destroys.
    allRooms.clear();
    waiting.clear();
    m_table.clear();
    for (int i = 0; i < kRooms; ++i) {
        CRoomListEntry e;
        e.number = uint8_t(i);
        m_table.push_back(e);
    }
    firstRow = 0;
}

// Searches by number because the sorted position of a record says nothing about its number. The
// byte in a message can hold 200 to 255, which gives null here. The pointer stays good through
// later sorts, since std::list relinks its nodes without moving them, and ends with Reset.
CRoomListEntry* CHallRoomTable::Find(int number)
{
    for (CRoomListEntry& e : m_table)
        if (e.number == number)
            return &e;
    return nullptr;
}

// Takes the order of the table as it stands, so the table has to be sorted before the call. The
// copies do not follow later changes to a record, and pointers into allRooms end here.
void CHallRoomTable::RebuildAllRooms()
{
    allRooms.clear();
    for (const CRoomListEntry& e : m_table)
        if (e.state != 0)
            allRooms.push_back(e);
}

void CHallRoomTable::Rebuild()
{
    // Sorting comes first because both lists take their order from the table. The old waiting
    // pointers would survive it, but their order and their choice of rooms could be out of date.
    m_table.sort(); // a stable merge sort
    waiting.clear();
    RebuildAllRooms();
    for (CRoomListEntry& e : m_table)
        if (e.state == 1)
            waiting.push_back(&e);
}

// Takes the room out without a new sort, as removal leaves the others in order. The caller sets
// the record's state to 0 as well; otherwise the next rebuild would bring the room back.
void CHallRoomTable::Drop(int number)
{
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [number](const CRoomListEntry* e) { return e->number == number; }),
                  waiting.end());
    allRooms.erase(std::remove_if(allRooms.begin(), allRooms.end(), [number](const CRoomListEntry& e) { return e.number == number; }),
                   allRooms.end());
}

// The hall's handlers.

void CStateCommunityHall::SetRoomScrollRange(int count)
{
    if (CCtlScrollBar* scroll = RoomScroll()) {
        scroll->SetStep(kRows);
        // The range counts rooms, not pages: 10 rooms give 0 to 9, and an old position of 12
        // becomes 9. An empty list gives the range 0 to -1 and the position -1, which ShowRoomPage
        // turns into row 0.
        scroll->SetRange(0, count - 1);
        const int pos = scroll->GetPos();
        scroll->SetPos(pos < 0 ? 0 : pos > count - 1 ? count - 1 : pos);
    }
}

void CStateCommunityHall::RebuildRoomLists()
{
    rooms.Rebuild();
    SetRoomScrollRange(int(AllRoomsShown() ? rooms.allRooms.size() : rooms.waiting.size()));
}

// Returns false in two cases that a caller can tell apart by msg->HasError(): a body cut short, or
// a complete room whose number is not in the table. In the second case the room has been read to
// its end, so the next one can still be read. The lists are left for the caller to rebuild.
bool CStateCommunityHall::StoreRoom(CMsg* msg, bool filtered, const char* function)
{
    CRoomListEntry read;
    if (!ReadRoomEntry(*msg, read)) {
        RoomWarn(function, "a room cut short changes nothing");
        return false;
    }
    CRoomListEntry* entry = rooms.Find(read.number);
    if (!entry) {
        RoomWarn(function, lobbyui::Format("room %d is outside the table: dropped", int(read.number)).c_str());
        return false;
    }
    if (filtered) {
        std::string clean;
        CChatFilter filter;
        filter.FilterText(clean, read.name);
        // The filtered text may differ in length from the name, so it is cut to the field again.
        CopyTextCut(read.name, sizeof read.name, clean.c_str());
    }
    *entry = read;
    return true;
}

// A list may be spread over several messages. Their rooms are stored as they arrive, but sorting
// and drawing wait for the message whose more byte is 0.
void CStateCommunityHall::OnRoomListAck(CMsg* msg)
{
    int32_t count = 0;
    uint8_t more = 0;
    msg->Read(count).Read(more);
    if (msg->HasError())
        return RoomWarn("CStateCommunityHall::OnRoomListAck", "a room list without its head changes nothing");
    lobby.roomListComplete = more == 0 ? 1 : 0;
    // The count is an upper bound: a count of 50 over a body with three rooms stops after three,
    // and a negative count reads none. A room outside the table is skipped, while a cut one ends
    // the loop because nothing after it can be located.
    for (int32_t i = 0; i < count && msg->GetRemaining() > 0; ++i)
        if (!StoreRoom(msg, true, "CStateCommunityHall::OnRoomListAck") && msg->HasError())
            break;
    if (more != 0)
        return;
    RebuildRoomLists();
    if (CCtlScrollBar* scroll = RoomScroll()) {
        scroll->SetRange(0, int(rooms.waiting.size()) - 1);
        lobbyui::Enable(scroll, true);
    }
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomAddAck(CMsg* msg)
{
    if (!StoreRoom(msg, true, "CStateCommunityHall::OnRoomAddAck"))
        return;
    RebuildRoomLists();
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomReplaceAck(CMsg* msg)
{
    if (!StoreRoom(msg, false, "CStateCommunityHall::OnRoomReplaceAck"))
        return;
    RebuildRoomLists();
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomRemoveAck(CMsg* msg)
{
    uint8_t number = 0;
    msg->Read(number);
    if (msg->HasError())
        return;
    // The information dialog is closed before the table is searched, so it goes even when the
    // number has no record. The cast also covers a dialog that is not open.
    if (auto* info = dynamic_cast<ILobbyDialog*>(GetDialog(HALL_ROOM_INFO)); info && info->GetRoomNumber() == number)
        info->Close();
    CRoomListEntry* entry = rooms.Find(number);
    if (!entry)
        return;
    // The record itself stays in the table with state 0, ready for StoreRoom to overwrite when the
    // number is used again.
    entry->state = 0;
    rooms.Drop(number);
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomPlayersAck(CMsg* msg)
{
    uint8_t number = 0, players = 0, male = 0, max = 0;
    msg->Read(number).Read(players).Read(male).Read(max);
    CRoomListEntry* entry = msg->HasError() ? nullptr : rooms.Find(number);
    if (!entry)
        return;
    // No rebuild is needed here: these counts decide neither the order nor which list a room is
    // in. The waiting list sees the new values through its pointers, and ShowRoomPage renews the
    // copies of the all-rooms list.
    entry->players = players;
    entry->malePlayers = male;
    entry->maxPlayers = max;
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomSettingsAck(CMsg* msg)
{
    uint8_t number = 0, special = 0, level = 0;
    int32_t value = 0;
    msg->Read(number).Read(special).Read(value).Read(level);
    CRoomListEntry* entry = msg->HasError() ? nullptr : rooms.Find(number);
    if (!entry)
        return;
    entry->specialMode = special;
    entry->valueA = value;
    entry->level = level;
    RebuildRoomLists();
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomEditAck(CMsg* msg)
{
    // Read into a local entry first, so a message that ends early leaves the record as it was. The
    // fields are then copied one by one: assigning the whole entry would reset the state, kind,
    // weight and player counts, which this message does not carry.
    CRoomListEntry read;
    msg->Read(read.number);
    ReadText(*msg, read.name, sizeof read.name);
    msg->Read(read.locked).Read(read.specialMode).Read(read.gameMode).Read(read.keyStyle).Read(read.valueA).Read(read.level);
    ReadText(*msg, read.houseName, sizeof read.houseName);
    CRoomListEntry* entry = msg->HasError() ? nullptr : rooms.Find(read.number);
    if (!entry)
        return;
    std::copy(std::begin(read.name), std::end(read.name), entry->name);
    entry->locked = read.locked;
    entry->specialMode = read.specialMode;
    entry->gameMode = read.gameMode;
    entry->keyStyle = read.keyStyle;
    entry->valueA = read.valueA;
    entry->level = read.level;
    std::copy(std::begin(read.houseName), std::end(read.houseName), entry->houseName);
    RebuildRoomLists();
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomModeAck(CMsg* msg)
{
    uint8_t number = 0, unused = 0, mode = 0, style = 0;
    // The second byte is read just to step over it and reach the mode and style.
    msg->Read(number).Read(unused).Read(mode).Read(style);
    CRoomListEntry* entry = msg->HasError() ? nullptr : rooms.Find(number);
    if (!entry)
        return;
    entry->gameMode = mode;
    entry->keyStyle = style;
    RebuildRoomLists();
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::OnRoomKindAck(CMsg* msg)
{
    uint8_t number = 0, kind = 0;
    msg->Read(number).Read(kind);
    CRoomListEntry* entry = msg->HasError() ? nullptr : rooms.Find(number);
    if (!entry)
        return;
    // The kind is part of the sort order, so the rebuild matters: room 120 changed to kind 2 moves
    // ahead of the ordinary rooms. ShowRoomPage sorts by itself in the all-rooms mode alone, so
    // the waiting list depends on RebuildRoomLists.
    entry->kind = kind;
    RebuildRoomLists();
    ShowRoomPage(rooms.firstRow);
}

void CStateCommunityHall::SwitchRoomMode(bool toWaiting)
{
    const int count = int(toWaiting ? rooms.waiting.size() : rooms.allRooms.size());
    if (CCtlScrollBar* scroll = RoomScroll()) {
        SetRoomScrollRange(count);
        // A filled list starts at its minimum, 0. For an empty one the maximum is -1 and is used
        // as the position, matching SetRoomScrollRange.
        scroll->SetPos(scroll->GetMax() < 0 ? scroll->GetMax() : scroll->GetMin());
        scroll->MarkChanged();
    }
    // The buttons are switched before the drawing because ShowRoomPage finds the mode from
    // showallroom, and RebuildRoomLists from showwaitroom. The two must stay opposite or the
    // scroll range and the rows would belong to different lists.
    lobbyui::Show("showwaitroom", !toWaiting);
    lobbyui::Show("showallroom", toWaiting);
    ShowRoomPage(0);
}

void CStateCommunityHall::OnShowWaitRooms(int, ICtlInput*, int)
{
    SwitchRoomMode(true);
}

void CStateCommunityHall::OnShowAllRooms(int, ICtlInput*, int)
{
    SwitchRoomMode(false);
}

void CStateCommunityHall::OnRoomScroll(CCtlScrollBar*, int32_t position)
{
    ShowRoomPage(position);
}

void CStateCommunityHall::ShowRoomPage(int first)
{
    const bool all = !lobbyui::IsVisible("showallroom");
    const int n = int(all ? rooms.allRooms.size() : rooms.waiting.size());
    // Keeps the last page full: with 10 rooms a request for row 8 becomes 4 and shows 4 to 9. With
    // 3 rooms the result is -3, which the next test raises to 0, and the last three rows are drawn
    // empty.
    if (first >= n - kRows)
        first = n - kRows;
    if (first < 0)
        first = 0;
    rooms.firstRow = first;
    // Renews the copies before any row takes a pointer into allRooms; rebuilding inside the loop
    // would leave that pointer dangling.
    if (all) {
        rooms.Table().sort();
        rooms.RebuildAllRooms();
    }
    for (int r = 0; r < kRows; ++r) {
        const int index = first + r;
        const CRoomListEntry* e = nullptr;
        if (all && index < int(rooms.allRooms.size()))
            e = &rooms.allRooms[size_t(index)];
        else if (!all && index < int(rooms.waiting.size()))
            e = rooms.waiting[size_t(index)];
        if (e)
            DrawRoomRow(r, *e, all);
        else
            DrawEmptyRow(r, all);
    }
}

void CStateCommunityHall::PaintRoomSeats(int row, int women, int players)
{
    if (row < 0 || row >= kRows)
        return;
    const SHallRoomRow& controls = lobby.rows[size_t(row)];
    // Seats past the six a row has are not drawn.
    for (int s = 0; s < SHallRoomRow::kSeats; ++s) {
        // Women take the first seats, then men, then the free-seat picture. Five players with
        // three men give women = 2: seats 0 and 1 use picture 7, seats 2 to 4 picture 6, seat 5
        // picture 10.
        const std::vector<STexRect>& frames = s < women ? lobby.listPics[7] : s < players ? lobby.listPics[6] : lobby.listPics[10];
        lobbyui::SetFrames(controls.seats[s], frames);
    }
}

// Does not check the row, unlike PaintRoomSeats; it relies on the row index from ShowRoomPage's
// loop.
void CStateCommunityHall::HideRoomKindPictures(int row)
{
    const SHallRoomRow& c = lobby.rows[size_t(row)];
    for (CCtlBase* hidden : {c.diamond, c.masterDouble, c.cairen, c.houses[0], c.houses[1], c.houses[2], c.houses[3],
                             c.familyWar, c.friendRoom, c.master, c.lovers, c.ring})
        lobbyui::Show(hidden, false);
}

void CStateCommunityHall::DrawEmptyRow(int row, bool allMode)
{
    const SHallRoomRow& c = lobby.rows[size_t(row)];
    lobbyui::Show(c.empty, true);
    lobbyui::Show(c.emptyButton, true);
    for (CCtlBase* hidden : {c.notEmpty, c.keyboard, c.mat, c.checkMark})
        lobbyui::Show(hidden, false);
    HideRoomKindPictures(row);
    lobbyui::SetFrames(c.musicLevel, lobby.listPics[11]);
    // The check is disabled in the waiting mode; in the all-rooms mode its enabled state is left
    // as it was.
    if (!allMode)
        lobbyui::Enable(c.check, false);
}

void CStateCommunityHall::DrawRoomRow(int row, const CRoomListEntry& e, bool allMode)
{
    const SHallRoomRow& c = lobby.rows[size_t(row)];
    // 1.-4.
    lobbyui::Show(c.musicLevel, false);
    lobbyui::Show(c.password, e.locked != 0);
    lobbyui::Show(c.users, true);
    lobbyui::Show(c.maxUsers, true);
    lobbyui::SetText(c.users, std::to_string(e.players));
    lobbyui::SetText(c.maxUsers, std::to_string(e.maxPlayers));
    lobbyui::SetText(c.music, GetRoomModeName(e.specialMode, e.gameMode, e.keyStyle, e.level));
    lobbyui::SetTextColour(c.music, e.specialMode != 0 ? kSpecialColour : kPlainColour);
    PaintRoomSeats(row, int(e.players) - int(e.malePlayers), e.players);
    // 5.
    const bool selected = lobbyui::IsChecked(c.check);
    lobbyui::Show(c.empty, !selected);
    lobbyui::Show(c.emptyButton, !selected);
    lobbyui::Show(c.checkMark, selected);
    // 6. The name is shown as text, never as a format.
    const std::string name = e.houseRoom ? Shown(e.houseName, kShownHouseName) : Shown(e.name, kShownName);
    if (e.kind == 0)
        lobbyui::SetTextColour(c.name, kKindZeroColour);
    if (!allMode)
        lobbyui::SetTextMode(c.name, 0);
    lobbyui::SetText(c.name, name);
    lobbyui::SetTextMode(c.name, e.kind);
    // 7.
    const bool shown = e.state == 1 || (e.state == 2 && allMode);
    if (!shown) {
        lobbyui::Show(c.number, false);
        lobbyui::Show(c.numberZero, false);
        lobbyui::Enable(c.check, false);
        for (CCtlBase* hidden : {c.notEmpty, c.keyboard, c.mat})
            lobbyui::Show(hidden, false);
        lobbyui::SetFrames(c.musicLevel, lobby.listPics[11]);
        HideRoomKindPictures(row);
        if (e.state == 0) {
            lobbyui::Show(c.empty, true);
            lobbyui::Show(c.emptyButton, true);
            lobbyui::Show(c.checkMark, false);
        }
        return;
    }
    const bool playing = e.state == 2;
    lobbyui::Enable(c.check, true);
    // A playing room uses one number control and a waiting room the other, so the text goes to the
    // one shown and the other is hidden.
    lobbyui::SetText(playing ? c.number : c.numberZero, std::to_string(e.number));
    lobbyui::Show(c.number, playing);
    lobbyui::Show(c.numberZero, !playing);
    lobbyui::Show(c.waitingState, !playing);
    lobbyui::Show(c.waiting, !playing);
    lobbyui::Show(c.playingState, playing);
    lobbyui::Show(c.playing, playing);
    lobbyui::Show(c.notEmpty, true);
    lobbyui::Show(c.keyboard, e.keyboard != 0);
    lobbyui::Show(c.mat, e.keyboard == 0);
    // 8.
    lobbyui::Show(c.ring, e.kind == 1);
    lobbyui::Show(c.diamond, e.kind == 2);
    lobbyui::Show(c.masterDouble, e.kind == 6);
    lobbyui::Show(c.cairen, e.kind == 7);
    lobbyui::Show(c.familyWar, e.kind == 8);
    lobbyui::Show(c.friendRoom, e.kind == 15);
    lobbyui::Show(c.master, e.kind == 101);
    lobbyui::Show(c.lovers, e.kind >= 9 && e.kind <= 11);
    // housePicture counts from 1: value 1 shows houses[0], and 0 or a value above kHouses shows
    // none. The houseRoom test keeps house pictures off ordinary rooms.
    for (int h = 0; h < SHallRoomRow::kHouses; ++h)
        lobbyui::Show(c.houses[h], e.houseRoom && e.housePicture == h + 1);
    // Level pictures: 0 Lobby126, 1 Lobby125, 2 Lobby124 (any other: the no-room picture).
    const int levelPic = e.level == 0 ? 12 : e.level == 1 ? 13 : e.level == 2 ? 14 : 11;
    lobbyui::SetFrames(c.musicLevel, lobby.listPics[size_t(levelPic)]);
}
