// The lobby's room list: the room messages, the page of six slots and how each is drawn, the
// view switch, and the road into a room (3002 and its answers, password, information, quick
// join, invitation).
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/StateLobby.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
// Slot numbers run from 0 to kSlots - 1 and are part of the control names.
constexpr int kSlots = CLobbyRoomStore::kPageSize;

CCtlBase* Slot(const char* format, int n)
{
    return FindF(format, n);
}

CCtlScrollBar* RoomScroll()
{
    return dynamic_cast<CCtlScrollBar*>(Find("roomscroll"));
}

// Logs a refused room entry and changes nothing. The callers decide whether to go on reading.
void DropBadRoom(const char* function, int number)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, function,
                   Format("room %d is outside the store or its entry is cut: ignored", number).c_str());
}

// Reads the leading room number shared by the messages about a single room. On false, room is null
// and the caller must stop. On true, the message stands at the field after the number.
bool ReadNumber(CMsg* msg, SLobbyRoom*& room, CLobbyRoomStore& rooms)
{
    uint8_t number = 0;
    msg->Read(number);
    room = msg->HasError() ? nullptr : rooms.Find(number);
    return room != nullptr;
}
} // namespace

// Prepares the six slots once: looks up their controls, hides what belongs to a filled room,
// connects the mouse handlers and starts in the view of waiting rooms.
void CStateLobby::BindRoomSlots()
{
    static const char* const kPerSlot[] = {
        "roomchk%d",     "room_chk%d",     "room_chk%d_l",      "room%d_l",          "emptyroom%d", "notemptywin%d",
        "roomname%d",    "roommusic%d",    "roommusiclevel%d", "roomnum%d",         "roomnum0_%d", "jianpan%d",
        "tiaowutan%d",   "Diamond%d",      "MasterDouble%d",   "Cairen%d",          "Ring%d",      "roomstate%d_waitting",
        "roomstate%d_playing", "roomuser%d", "roommaxuser%d",  "password%d"};
    for (int n = 0; n < kSlots; ++n) {
        for (const char* format : kPerSlot)
            MustFind(Format(format, n).c_str(), __LINE__);
        for (int seat = 0; seat < 6; ++seat)
            MustFind(Format("roomplayer%d_%d", n, seat).c_str(), __LINE__);
        for (const char* hidden : {"room_chk%d", "room_chk%d_l", "notemptywin%d", "jianpan%d", "tiaowutan%d", "Diamond%d",
                                   "MasterDouble%d", "Cairen%d", "Ring%d", "roomstate%d_waitting", "roomstate%d_playing",
                                   "password%d"})
            Show(Slot(hidden, n), false);
        Show(Slot("room%d_l", n), true);
        SetTextColour(Slot("roomname%d", n), 0xfffcfcfc);
        SetTextColour(Slot("roommusic%d", n), 0xff373737);
        CCtlBase* button = Slot("roomchk%d", n);
        // All slots share the same three handlers. The click and right click find their slot
        // through SlotOf, while the activation goes by the checked slot.
        button->AddHandler(kOnClick, MakeDelegate(this, &CStateLobby::OnRoomSlotClick));
        button->AddHandler(kOnDoubleClick, MakeDelegate(this, &CStateLobby::OnRoomSlotActivate));
        button->AddHandler(kOnRightPress, MakeDelegate(this, &CStateLobby::OnRoomSlotRightClick));
    }
    for (int n = 0; n < kSlots; ++n)
        SetFrames(Slot("roommusiclevel%d", n), Frames("Lobby\\Lobby123.an"));
    // Stays disabled until OnRoomListAck has received the last part of the list.
    Enable("roomscroll", false);
    if (CCtlScrollBar* scroll = RoomScroll())
        scroll->m_scrollHandlers.Add(MakeDelegate(this, &CStateLobby::OnRoomScroll));
    BindClick("showwaitroom", MakeDelegate(this, &CStateLobby::OnShowWaitRoomButton));
    BindClick("showallroom", MakeDelegate(this, &CStateLobby::OnShowAllRoomButton));
    Check("showwaitroom", true);
    // The button of the active view is hidden and the other one offered, which matches
    // m_showWaiting set below. SwitchRoomView keeps the same rule.
    Show("showwaitroom", false);
    Show("showallroom", true);
    m_showWaiting = true;
}

// Called after a change that can move rooms in or out of a view. The scroll range follows because
// the number of rooms in the view may be different now.
void CStateLobby::RebuildRoomViews()
{
    m_rooms.Rebuild();
    SetRoomScrollRange();
}

void CStateLobby::SetRoomScrollRange()
{
    if (CCtlScrollBar* scroll = RoomScroll()) {
        const int count = int(m_rooms.ViewCount(m_showWaiting));
        scroll->SetPageSize(kSlots);
        scroll->SetRange(0, count - 1);
        // Keeps the position inside a list that shrank: with 14 rooms, position 20 becomes 13. For
        // an empty list the inner max makes the upper bound 0 instead of -1, since std::clamp
        // needs its bounds in order.
        scroll->SetPos(std::clamp(scroll->GetPos(), 0, std::max(count - 1, 0)));
    }
}

void CStateLobby::ShowRoomPage(int first)
{
    const int count = int(m_rooms.ViewCount(m_showWaiting));
    // The start is bounded and remembered, because the click handlers later turn a slot back into
    // a room with m_pageStart + n. With start 6, slot 2 shows entry 8 of the view.
    m_pageStart = CLobbyRoomStore::ClampPageStart(first, count);
    for (int n = 0; n < kSlots; ++n) {
        const SLobbyRoom* room = m_rooms.ViewAt(m_showWaiting, size_t(m_pageStart + n));
        // Past the end of the view ViewAt gives null, so the remaining slots of a short last page
        // are drawn empty.
        if (room)
            DrawRoomSlot(n, room);
        else
            DrawEmptySlot(n, false);
    }
}

// Hides what marks a filled slot, the selection frame included. With disable set, the button is
// switched off too, until DrawRoomSlot enables it for a room.
void CStateLobby::DrawEmptySlot(int n, bool disable)
{
    Show(Slot("emptyroom%d", n), true);
    Show(Slot("room%d_l", n), true);
    for (const char* hidden : {"notemptywin%d", "room_chk%d", "room_chk%d_l", "jianpan%d", "tiaowutan%d", "Diamond%d",
                               "MasterDouble%d", "Cairen%d", "Ring%d"})
        Show(Slot(hidden, n), false);
    SetFrames(Slot("roommusiclevel%d", n), m_picLevelEmpty);
    if (disable)
        Enable(Slot("roomchk%d", n), false);
}

// Draws the parts that do not depend on the state first, then either falls back to an empty slot
// or completes the filled one.
void CStateLobby::DrawRoomSlot(int n, const SLobbyRoom* room)
{
    Show(Slot("roommusiclevel%d", n), false);
    Show(Slot("password%d", n), room->password != 0);
    // Both number controls are hidden first, since only one of them is shown again further down,
    // depending on the room's state.
    Show(Slot("roomnum%d", n), false);
    Show(Slot("roomnum0_%d", n), false);
    Show(Slot("roomuser%d", n), true);
    Show(Slot("roommaxuser%d", n), true);
    SetText(Slot("roomuser%d", n), Format("%d", room->players));
    SetText(Slot("roommaxuser%d", n), Format("%d", room->maxPlayers));
    CCtlBase* music = Slot("roommusic%d", n);
    SetText(music, GetRoomModeName(room->specialMode, room->gameMode, room->keyStyle, room->level));
    SetTextColour(music, room->specialMode != 0 ? 0xffbaff00 : 0xffedeca0);
    // The message gives the total and the male players, so the females are the difference. It can
    // be negative for odd counts, which SetRoomSeatIcons bounds.
    SetRoomSeatIcons(n, int(room->players) - int(room->malePlayers), room->players);

    // The check state of the button is the only record of the selection, so a redraw has to take
    // the highlight from it.
    const bool selected = IsChecked(Slot("roomchk%d", n));
    Show(Slot("emptyroom%d", n), !selected);
    Show(Slot("room%d_l", n), !selected);
    Show(Slot("room_chk%d", n), selected);
    Show(Slot("room_chk%d_l", n), selected);

    const bool playing = room->state == 2;
    // A room in state 0 does not exist, and a playing room has no place in the waiting view. Both
    // look empty, but only state 0 disables the button.
    if (room->state == 0 || (playing && m_showWaiting)) {
        DrawEmptySlot(n, room->state == 0);
        return;
    }
    Enable(Slot("roomchk%d", n), true);
    if (playing) {
        SetText(Slot("roomnum%d", n), Format("%d", room->number));
        Show(Slot("roomnum%d", n), true);
    } else {
        SetText(Slot("roomnum0_%d", n), Format("%d", room->number));
        Show(Slot("roomnum0_%d", n), true);
    }
    Show(Slot("roomstate%d_waitting", n), !playing);
    Show(Slot("roomstate%d_playing", n), playing);
    CCtlBase* name = Slot("roomname%d", n);
    // The waiting view writes the name in mode 0 and then switches to the room's kind. The view of
    // all rooms blackens the name of a kind 0 room only while it plays.
    if (m_showWaiting) {
        SetTextMode(name, 0);
        SetText(name, room->name);
        if (room->kind == 0)
            SetTextColour(name, 0xff000000);
        SetTextMode(name, room->kind);
    } else {
        if (playing && room->kind == 0)
            SetTextColour(name, 0xff000000);
        SetText(name, room->name);
        SetTextMode(name, room->kind);
    }
    Show(Slot("notemptywin%d", n), true);
    Show(Slot("jianpan%d", n), room->keyboard != 0);
    Show(Slot("tiaowutan%d", n), room->keyboard == 0);
    // Kinds 1, 2, 6 and 7 each have a badge. Any other kind hides all four, so a badge from the
    // slot's former room cannot remain.
    Show(Slot("Ring%d", n), room->kind == 1);
    Show(Slot("Diamond%d", n), room->kind == 2);
    Show(Slot("MasterDouble%d", n), room->kind == 6);
    Show(Slot("Cairen%d", n), room->kind == 7);
    // Only three level pictures exist: a higher level shows the empty one.
    SetFrames(Slot("roommusiclevel%d", n), room->level <= 2 ? m_picLevel[room->level] : m_picLevelEmpty);
}

void CStateLobby::SetRoomSeatIcons(int n, int females, int players)
{
    // At most six seats; a count from the server that does not fit is bounded to them.
    players = std::clamp(players, 0, 6);
    // Bounded after players, because the corrected player count is its upper limit.
    females = std::clamp(females, 0, players);
    for (int seat = 0; seat < 6; ++seat) {
        CCtlBase* icon = FindF("roomplayer%d_%d", n, seat);
        // Females fill the first seats, males follow, and the rest stay empty. With 5 players of
        // whom 3 are female, seats 0 to 2 are female, 3 and 4 male, and 5 is empty.
        SetFrames(icon, seat < females ? m_picSeatFemale : seat < players ? m_picSeatMale : m_picEmptySeat);
    }
}

// Finds the slot by comparing the sender with each slot button. Returns -1 for a sender that is
// none of them, which callers must test before using it as an index.
int CStateLobby::SlotOf(ICtlInput* sender) const
{
    CCtlBase* c = CtlFromInput(sender);
    for (int n = 0; n < kSlots; ++n)
        if (c && c == Slot("roomchk%d", n))
            return n;
    return -1;
}

// Makes the slots behave as a radio group: the clicked one is checked and highlighted, all others
// are reset. A sender that is no slot leaves the selection as it was.
void CStateLobby::OnRoomSlotClick(int, ICtlInput* sender, int)
{
    const int clicked = SlotOf(sender);
    if (clicked < 0)
        return;
    for (int n = 0; n < kSlots; ++n) {
        const bool on = n == clicked;
        Check(Slot("roomchk%d", n), on);
        Show(Slot("room_chk%d", n), on);
        Show(Slot("room_chk%d_l", n), on);
        Show(Slot("room%d_l", n), !on);
        Show(Slot("emptyroom%d", n), !on);
    }
}

void CStateLobby::OnRoomScroll(CCtlScrollBar*, int32_t position)
{
    ShowRoomPage(position);
}

// Changes the view and returns to its first page.
void CStateLobby::SwitchRoomView(bool waiting)
{
    // Set first, because ShowRoomPage and DrawRoomSlot read it to choose the rooms and how they
    // are drawn.
    m_showWaiting = waiting;
    if (CCtlScrollBar* scroll = RoomScroll()) {
        const int count = int(m_rooms.ViewCount(waiting));
        scroll->SetPageSize(kSlots);
        scroll->SetRange(0, count - 1);
        scroll->SetPos(count == 0 ? count - 1 : 0);
    }
    const char* own = waiting ? "showwaitroom" : "showallroom";
    const char* other = waiting ? "showallroom" : "showwaitroom";
    Check(own, true);
    Check(other, false);
    ShowRoomPage(0);
    Show(own, false);
    Show(other, true);
}

void CStateLobby::OnShowWaitRoomButton(int, ICtlInput*, int)
{
    SwitchRoomView(true);
}

void CStateLobby::OnShowAllRoomButton(int, ICtlInput*, int)
{
    SwitchRoomView(false);
}

// The common way into a known room. A room with a password opens the password dialog and sends
// nothing here. Other rooms are asked for at once with 3002.
void CStateLobby::RequestRoom(uint8_t number)
{
    SLobbyRoom* room = m_rooms.Find(number);
    if (!room)
        return;
    if (room->password != 0) {
        OpenDialog(SLOT_ROOM_PASSWORD, MakeLobbyDialog(LobbyLinks().dialogs.roomPassword, "CRoomPasswordDlg"));
        return;
    }
    CMsg msg(3002);
    msg.Write(number).WriteString("");
    StateNetSend(msg, 1);
    // Makes OnRoomSlotActivate ignore further double clicks until OnEnterRoomAck reports a final
    // refusal.
    m_entering = true;
}

// Enters the room of the checked slot, not that of the sender. It relies on the click handler
// having checked the slot before.
void CStateLobby::OnRoomSlotActivate(ICtlInput*, int)
{
    if (m_entering)
        return;
    int selected = -1;
    for (int n = 0; n < kSlots && selected < 0; ++n)
        if (IsChecked(Slot("roomchk%d", n)))
            selected = n;
    if (selected < 0)
        return;
    // A checked slot can be empty, since the check belongs to the slot and not to a room.
    const SLobbyRoom* room = m_rooms.ViewAt(m_showWaiting, size_t(m_pageStart + selected));
    if (!room)
        return;
    // Stored before the request, so that EnterSelectedRoom can repeat it for the same room.
    m_selectedRoom = room->number;
    RequestRoom(m_selectedRoom);
}

void CStateLobby::OnRoomSlotRightClick(ICtlInput* sender, int)
{
    const int n = SlotOf(sender);
    // The test for -1 comes first: added to the page start and turned into size_t, it could become
    // a huge index or point at the wrong room.
    const SLobbyRoom* room = n < 0 ? nullptr : m_rooms.ViewAt(m_showWaiting, size_t(m_pageStart + n));
    if (!room)
        return;
    // A right click also changes the room that EnterSelectedRoom will use, though the highlighted
    // slot stays the same.
    m_selectedRoom = room->number;
    if (m_rooms.Find(m_selectedRoom))
        OpenDialog(SLOT_ROOM_INFO,
                   MakeLobbyDialog(LobbyLinks().dialogs.roomInformation, "CRoomInformationDlg", int(m_selectedRoom)));
}

void CStateLobby::EnterSelectedRoom()
{
    RequestRoom(m_selectedRoom);
}

// Asks for a room that fits the criteria and is not in m_quickRefused. Together with
// OnEnterRoomAck it forms a loop: each refusal leads back here until a room accepts or none is
// left.
void CStateLobby::QuickJoin()
{
    const SLobbyRoom* room = m_rooms.MatchQuickJoin(m_quickCriteria, m_quickRefused);
    if (!room) {
        Notice(1, "没找到符合条件的舞台");
        // Ends the search, and double clicks on the room list work again.
        m_entering = false;
        return;
    }
    // Kept because OnEnterRoomAck has to know which room refused.
    m_quickLastRoom = room->number;
    CMsg msg(3002);
    msg.Write(int32_t(room->number)).WriteString("");
    StateNetSend(msg, 1);
    m_entering = true;
    // Tells OnEnterRoomAck to try the next room instead of showing the reason for the refusal.
    m_quickJoined = true;
}

// The list may arrive in several messages. Each one stores its rooms, but the views and the page
// are refreshed only by the last, where more is 0.
void CStateLobby::OnRoomListAck(CMsg* msg)
{
    int32_t count = 0;
    uint8_t more = 0;
    msg->Read(count).Read(more);
    if (msg->HasError())
        return;
    m_listComplete = true;
    // Room creation is held back while further parts are announced and allowed with the last one.
    m_createRoomAllowed = more == 0;
    // Entries are read only while the body holds them, whatever the count claims.
    for (int32_t i = 0; i < count && msg->GetRemaining() > 0; ++i) {
        SLobbyRoom entry;
        // An entry fails either because it is cut short or because the store refuses it. After a
        // refusal the message is still readable and the next entry is tried. Only a read error
        // ends the loop.
        if (!CLobbyRoomStore::ReadEntry(*msg, entry) || !m_rooms.Replace(entry)) {
            DropBadRoom("CStateLobby::OnRoomListAck", entry.number);
            if (msg->HasError())
                break;
        }
    }
    if (more != 0)
        return;
    RebuildRoomViews();
    Enable("roomscroll", true);
    // Redraws at the remembered start, so a refreshed list does not throw the player back to the
    // first page.
    ShowRoomPage(m_pageStart);
}

// Stores one new room and redraws. The entry is replaced whole, so a number already in use takes
// the new data.
void CStateLobby::OnRoomAddAck(CMsg* msg)
{
    SLobbyRoom entry;
    if (!CLobbyRoomStore::ReadEntry(*msg, entry) || !m_rooms.Replace(entry)) {
        DropBadRoom("CStateLobby::OnRoomAddAck", entry.number);
        return;
    }
    m_listComplete = true;
    RebuildRoomViews();
    ShowRoomPage(m_pageStart);
}

// Works like OnRoomAddAck but leaves m_listComplete alone, as a change says nothing about the list
// being there.
void CStateLobby::OnRoomChangeAck(CMsg* msg)
{
    SLobbyRoom entry;
    if (!CLobbyRoomStore::ReadEntry(*msg, entry) || !m_rooms.Replace(entry)) {
        DropBadRoom("CStateLobby::OnRoomChangeAck", entry.number);
        return;
    }
    RebuildRoomViews();
    ShowRoomPage(m_pageStart);
}

void CStateLobby::OnRoomRemoveAck(CMsg* msg)
{
    SLobbyRoom* room = nullptr;
    if (!ReadNumber(msg, room, m_rooms))
        return;
    // An information window for the removed room is closed while the entry is still valid. Windows
    // for other rooms stay open.
    if (m_dialogs[SLOT_ROOM_INFO] && m_dialogs[SLOT_ROOM_INFO]->GetRoomNumber() == room->number)
        m_dialogs[SLOT_ROOM_INFO]->Close();
    // State 0 marks the entry as unused. The record itself stays in the store, so the pointer can
    // still be used on the next line.
    room->state = 0;
    m_rooms.RemoveFromViews(room->number);
    ShowRoomPage(m_pageStart);
}

void CStateLobby::OnRoomCountAck(CMsg* msg)
{
    SLobbyRoom* room = nullptr;
    if (!ReadNumber(msg, room, m_rooms))
        return;
    // Read into locals and stored only if all three arrived, so a cut message cannot leave counts
    // that do not belong together.
    uint8_t players = 0, male = 0, maximum = 0;
    msg->Read(players).Read(male).Read(maximum);
    if (msg->HasError())
        return;
    room->players = players;
    room->malePlayers = male;
    room->maxPlayers = maximum;
    ShowRoomPage(m_pageStart);
}

void CStateLobby::OnRoomSongAck(CMsg* msg)
{
    SLobbyRoom* room = nullptr;
    if (!ReadNumber(msg, room, m_rooms))
        return;
    uint8_t special = 0, level = 0;
    int32_t song = 0;
    msg->Read(special).Read(song).Read(level);
    if (msg->HasError())
        return;
    // Song, mode and level are replaced together. The views are then rebuilt before the page is
    // drawn from them.
    room->specialMode = special;
    room->songValue = song;
    room->level = level;
    RebuildRoomViews();
    ShowRoomPage(m_pageStart);
}

void CStateLobby::OnRoomSettingAck(CMsg* msg)
{
    SLobbyRoom* room = nullptr;
    if (!ReadNumber(msg, room, m_rooms))
        return;
    std::string name;
    // Only a carrier for the fields of this message. The real entry is changed field by field
    // after the error check, so its number, state and player counts survive.
    SLobbyRoom read;
    msg->ReadString(name).Read(read.password).Read(read.specialMode).Read(read.gameMode).Read(read.keyStyle);
    msg->Read(read.songValue).Read(read.level);
    if (msg->HasError())
        return;
    CopyTextCut(room->name, sizeof(room->name), name.c_str());
    room->password = read.password;
    room->specialMode = read.specialMode;
    room->gameMode = read.gameMode;
    room->keyStyle = read.keyStyle;
    room->songValue = read.songValue;
    room->level = read.level;
    RebuildRoomViews();
    ShowRoomPage(m_pageStart);
}

void CStateLobby::OnRoomModeAck(CMsg* msg)
{
    SLobbyRoom* room = nullptr;
    if (!ReadNumber(msg, room, m_rooms))
        return;
    // The first byte is not used, but it has to be read to reach the mode and style behind it.
    uint8_t ignored = 0, mode = 0, style = 0;
    msg->Read(ignored).Read(mode).Read(style);
    if (msg->HasError())
        return;
    room->gameMode = mode;
    room->keyStyle = style;
    RebuildRoomViews();
    ShowRoomPage(m_pageStart);
}

void CStateLobby::OnRoomKindAck(CMsg* msg)
{
    SLobbyRoom* room = nullptr;
    if (!ReadNumber(msg, room, m_rooms))
        return;
    uint8_t kind = 0;
    msg->Read(kind);
    if (msg->HasError())
        return;
    room->kind = kind;
    RebuildRoomViews();
    ShowRoomPage(m_pageStart);
}

// 0 leads into the new room and -1 explains the level limit. Other results are passed over without
// a notice.
void CStateLobby::OnCreateRoomAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result == 0)
        GoToRoom();
    else if (result == -1)
        Notice(1, "至少需要10级才可创建此房间，请继续加油吧");
}

// Answers the 3002 requests of the double click, the password path, quick join and the invitation.
// A reason code follows only when the result is not 0.
void CStateLobby::OnEnterRoomAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result == 0) {
        GoToRoom();
        return;
    }
    int32_t code = 0;
    msg->Read(code);
    // A refused quick join tries again and shows no reason. m_entering stays set meanwhile, and
    // QuickJoin clears it when no room is left.
    if (m_quickJoined) {
        // The refusing room is not asked again by this quick join, so a room that keeps
        // refusing cannot make the retries go on for ever.
        if (m_quickLastRoom != 255)
            m_quickRefused.push_back(m_quickLastRoom);
        QuickJoin();
        return;
    }
    const char* text = nullptr;
    switch (code) {
    case -1: text = "该舞台不存在"; break;
    case -2: text = "该舞台已满"; break;
    case -3: text = "密码输入错误"; break;
    case -4: text = "该舞台正在游戏中"; break;
    case -6: text = "至少需要10级才可进入该房间，请继续加油吧"; break;
    default: break;
    }
    // A code without a text, such as -5, shows nothing but still ends the attempt.
    if (text)
        Notice(1, text);
    // Allows the next double click on a room slot.
    m_entering = false;
}

// Asks the player whether to follow an invitation. Room number 255 stands for no room and is
// ignored.
void CStateLobby::OnRoomInvite(CMsg* msg)
{
    std::string inviter;
    uint8_t number = 0, second = 0;
    msg->ReadString(inviter).Read(number).Read(second);
    if (msg->HasError() || number == 255)
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* record = players ? players->FindPlayer(inviter.c_str()) : nullptr;
    // Invitations from blacklisted players are dropped without a word. An inviter with no record
    // on this client is let through.
    if (record && record->m_blacklisted)
        return;
    // Kept in members because the answer comes after this call has returned.
    m_inviteRoom = number;
    m_inviteByte = second;
    Notice(3, "玩家" + inviter + "邀请你进入舞台" + Format("%d", number) + "游戏，是否同意？");
    OnNoticeResult([this](int code) {
        // This notice type reports consent as code 1, not 3 as the type 6 notices do. With any
        // other code nothing is sent.
        if (code != 1)
            return;
        CMsg enter(3002);
        enter.Write(m_inviteRoom).WriteString("");
        StateNetSend(enter, 1);
        // Back to the value for no room once the invitation has been used.
        m_inviteRoom = 255;
        m_inviteByte = 0;
    });
}
