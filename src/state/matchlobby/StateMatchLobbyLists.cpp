// The match lobby's four user lists (everybody in the channel, friends, family, black list):
// their rows, the messages that fill and change them, the tabs, the whisper shortcuts, the pop
// menu of a row and the friend and black-list requests with their answers.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/LevelEmblemCell.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;
using namespace userlists;

namespace {
constexpr const char* kListSource = ".\\state\\StateMatchLobby";
constexpr const char* kPopMenu = "MatchLobby\\SpreadPopMenu.xml";
// Doubles as the fallback colour for a column the layout lacks and as the name colour of a friend
// or black-list row whose player has just arrived.
constexpr uint32_t kPresent = 0xffffffff;
// Numerically above the high-level threshold, so each comparison against 196 has to rule it out
// separately.
constexpr uint16_t kUnknownLevel = 0xffff;
// Which code reads as the lobby depends on the list: the family list passes 254, the others 255. A
// location byte of 255 therefore reads 大厅 in the friend list and leaves the cell empty in the
// family list.
constexpr uint8_t kLobby = 255;
constexpr uint8_t kFamilyLobby = 254;
constexpr uint8_t kFirstNoRoom = 200;

// Without a log manager the text is dropped. The logged line number is that of the Write call
// below, so the function name and the text have to tell where the warning came from.
void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kListSource, __LINE__, function, text.c_str());
}

// The colour of a list column as the layout gives it.
uint32_t ColumnColour(CCtlReportList* list, int column)
{
    const auto& columns = list->GetColumns();
    // The negative test has to come first: cast to size_t, a negative column would become a huge
    // index.
    return column >= 0 && size_t(column) < columns.size() ? columns[size_t(column)].colour : kPresent;
}

// Shared by the four friend and black-list requests, whose body is just the name. Sending changes
// no row; the lists change when the answer is handled.
void SendName(uint16_t id, const std::string& name)
{
    CMsg msg(id);
    msg.WriteString(name.c_str());
    StateNetSend(msg, 1);
}

// Reads "name, i32 result"; false for a cut body; a refusal shows its text.
bool ReadNameResult(CMsg* msg, std::string& name, const char* refusal)
{
    // The name reaches the caller's string before the result is known, so callers use it only
    // after a true return.
    name = ReadName(*msg);
    int32_t result = 0;
    msg->Read(result);
    // One test after both reads covers a cut in either. Without it, the zero that result starts
    // with could pass for success.
    if (msg->HasError()) {
        Warn("CStateMatchLobby::OnNetMsg", "a friend or black-list answer without its result is dropped");
        return false;
    }
    if (result != 0) {
        Notice(1, refusal);
        return false;
    }
    return true;
}
} // namespace

// The four user lists share one pair of handlers. These find the list through CheckedList() and
// not through the sender, so the checked tab and the visible list have to agree.
void CStateMatchLobby::BindLists()
{
    for (const char* tab : kListTabs)
        BindClick(tab, MakeDelegate(this, &CStateMatchLobby::OnListTabButton));
    for (const char* name : kUserLists) {
        // A list the layout does not have is skipped, and the rest are still bound.
        CCtlReportList* list = List(name);
        if (!list)
            continue;
        list->m_rightClickHandlers.Add(MakeDelegate(this, &CStateMatchLobby::OnUserListRightClick));
        list->EnableDoubleClick(true);
        list->m_doubleClickHandlers.Add(MakeDelegate(this, &CStateMatchLobby::OnUserListActivate));
    }
    // Both chat lists lead to one handler, which works out by itself which of them is in use. The
    // cast also gives null for an absent control, so that case needs no test of its own.
    for (const char* chat : {"AllChatList", "FriendChatList"})
        if (auto* list = dynamic_cast<CCtlListCtrl*>(Find(chat)))
            list->m_clickHandlers.Add(MakeDelegate(this, &CStateMatchLobby::OnChatListClick));
    // At build time the all-user list is the one shown.
    for (int i = 1; i < 4; ++i) {
        Show(kUserLists[i], false);
        Enable(kUserLists[i], false);
    }
}

// ---- rows ---------------------------------------------------------------------------------

void CStateMatchLobby::SetLocation(CCtlReportList* list, int row, uint8_t location, uint8_t lobby)
{
    // The lobby code is tested before the ranges, because 254 and 255 would otherwise end in the
    // empty case. With lobby 255, location 255 gives 大厅, 12 gives 012 and 230 gives an empty cell.
    if (location == lobby)
        SetCellText(list, row, 3, "大厅");
    else if (location < kFirstNoRoom)
        SetCellText(list, row, 3, Format("%03d", location));
    else
        SetCellText(list, row, 3, "");
}

// Writes text, colour and picture of column 4. Only the all-user list passes plate as true; the
// friend, black and family lists show the mat picture or none.
void CStateMatchLobby::SetNameColumn(CCtlReportList* list, int row, const CPlayerInfo& p, bool plate)
{
    SetCellText(list, row, 4, p.m_name);
    // Level 195 keeps the column's colour, 196 gets the high-level one, and 0xffff counts as
    // unknown and not as high.
    const bool high = p.m_level >= 196 && p.m_level != kUnknownLevel;
    SetCellColour(list, row, 4, high ? CStateMatchLobby::kHighLevelName : ColumnColour(list, 4));
    const int32_t item = p.m_itemSlots[1].item;
    const bool mat = p.m_listFlag == 0;
    // A name plate wins over the mat picture, since both use the same cell. In the all-user list,
    // item 250000 with list flag 0 shows the plate; item 0 with flag 0 shows the mat.
    if (plate && item >= 200000 && item <= 299999)
        SetCellPic(list, row, 4, MarkFrames(item));
    else if (mat)
        SetCellPic(list, row, 4, m_picMat);
    else
        SetCellPic(list, row, 4, plate ? m_picEmpty : std::vector<STexRect>{});
}

// Fills columns 1 to 4 and leaves column 0 alone, from which SelectRow later reads the name. The
// null and negative-row test lets callers pass the result of an insertion straight in.
void CStateMatchLobby::FillUserRow(CCtlReportList* list, int row, const CPlayerInfo& p, bool plate, uint8_t lobby)
{
    if (!list || row < 0)
        return;
    // Gender 1 is male; any other value gets the female picture.
    SetCellPic(list, row, 1, p.m_gender == 1 ? m_picMale : m_picFemale);
    // The level cell as every player list shows it.
    ShowLevelEmblem(p.m_level, row, 2, list);
    SetLocation(list, row, p.m_statusByte, lobby);
    SetNameColumn(list, row, p, plate);
}

// Appends a friend or black-list row. A player who is online gets the full row, another only the
// name in the colour the caller chose for absent players.
void CStateMatchLobby::AddListedRow(CCtlReportList* list, const std::string& name, uint32_t absentColour)
{
    if (!list)
        return;
    const int row = list->InsertItemWithColors(-1, name.c_str());
    if (row < 0)
        return;
    if (const CPlayerInfo* p = OnlinePlayer(name.c_str())) {
        FillUserRow(list, row, *p, false, kLobby);
        return;
    }
    SetCellText(list, row, 4, name);
    SetCellColour(list, row, 4, absentColour);
}

// The row and its name text stay, because an absent friend is still a friend; what described the
// player's presence is blanked and the name is recoloured.
void CStateMatchLobby::MarkAbsent(CCtlReportList* list, int row)
{
    SetCellPic(list, row, 1, m_picEmpty);
    // Text and picture are both cleared, so nothing of the level drawn by FillUserRow remains,
    // whichever of the two showed it.
    SetCellText(list, row, 2, "");
    SetCellPic(list, row, 2, {});
    SetCellText(list, row, 3, "");
    SetCellPic(list, row, 4, m_picEmpty);
    SetCellColour(list, row, 4, kFriendAbsent);
}

// ---- list messages ------------------------------------------------------------------------

void CStateMatchLobby::OnUserListAck(CMsg* msg)
{
    // ReadUserList takes the message apart; this lobby only supplies how a row is drawn, here with
    // name plates and 255 as the lobby code.
    const bool read = ReadUserList(*msg, m_waitingUserList, [this](CCtlReportList* list, int row, const CPlayerInfo& p) {
        FillUserRow(list, row, p, true, kLobby);
    });
    if (!read)
        Warn("CStateMatchLobby::OnUserListAck", "a user list answer without its waiting flag is dropped");
}

// The arrival is first stored in the player manager and the rows are then drawn from the stored
// record, so the order of the steps below matters.
void CStateMatchLobby::OnUserEnterChannel(CMsg* msg)
{
    // While a whole user list is still awaited, a single arrival is passed over unread. Rows
    // change one by one only once the flag is down.
    if (m_waitingUserList)
        return;
    const std::string name = ReadName(*msg);
    uint16_t level = 0;
    uint8_t sex = 0, device = 0;
    int32_t plate = 0;
    msg->Read(level).Read(sex).Read(device).Read(plate);
    // An empty name is dropped as well, because records and rows are both looked up by name.
    if (msg->HasError() || name.empty())
        return Warn("CStateMatchLobby::OnUserEnterChannel", "a cut user entry is dropped");
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    CPlayerInfo record;
    CopyTextCut(record.m_name, sizeof(record.m_name), name.c_str());
    record.m_level = level;
    record.m_gender = sex;
    record.m_listFlag = device;
    record.m_itemSlots[1].item = plate;
    // An arrival starts in the lobby; a later status message (2028) moves the player to a room
    // number.
    record.m_statusByte = kLobby;
    record.m_inUserList = 1;
    // Only a player already present can have a row (a departure removes it): a newcomer's
    // arrival walks no rows, which in a full channel cost the square of its size.
    const bool mayHaveRow = OnlinePlayer(name.c_str()) != nullptr;
    // Has to follow the OnlinePlayer test above: once this record is stored with m_inUserList set,
    // a newcomer could no longer be told from a player already present.
    players->AddOrUpdatePlayer(record, false, false);
    // The rows use the manager's record, as the local one holds only what this message brought.
    const CPlayerInfo* p = players->FindPlayer(name.c_str());
    if (!p)
        return;
    if (CCtlReportList* list = List("AllUserList")) {
        // The old row goes before the new one is inserted, so a repeated arrival does not list the
        // player twice.
        if (mayHaveRow)
            RemoveNamedRow(list, name);
        // A dance-mat player goes right below the own row.
        const int position = device == 0 && list->GetRowCount() > 0 ? 1 : -1;
        // Device 0 with three rows present gives position 1, between the first and second row; an
        // empty list or another device gives -1, which appends. FillUserRow ignores a refused
        // insertion.
        FillUserRow(list, list->InsertItemWithColors(position, name.c_str()), *p, true, kLobby);
    }
    // These two lists also hold absent players, so an arrival refreshes a row that is already
    // there and adds none.
    for (const char* listName : {"FriendList", "BlackList"}) {
        CCtlReportList* list = List(listName);
        const int row = FindRow(list, name.c_str());
        if (row < 0)
            continue;
        FillUserRow(list, row, *p, false, kLobby);
        // Comes after FillUserRow, which has just coloured the name by level; in these two lists
        // an arrival's name ends in kPresent.
        SetCellColour(list, row, 4, kPresent);
    }
    // The whole list is drawn again, because an arriving member moves from the absent part to the
    // present part.
    if (List("FamilyList"))
        RefreshFamilyList();
    players->RequestPlayerExtra(name.c_str());
}

// The player's record stays in the manager and is only flagged as absent. RefreshFamilyList needs
// it to list members who have left the channel.
void CStateMatchLobby::OnChannelLeaveAck(CMsg* msg)
{
    std::string name;
    CPlayerInfo* p = ReadKnownPlayer(*msg, name);
    if (!p)
        return;
    RemoveLeaverRow(List("AllUserList"), name);
    // Unlike the all-user list, these keep the leaver's row and only blank it.
    for (const char* listName : {"FriendList", "BlackList"}) {
        CCtlReportList* list = List(listName);
        const int row = FindRow(list, name.c_str());
        if (row >= 0)
            MarkAbsent(list, row);
    }
    // The player is absent before the family list is drawn again, so that it shows them so.
    p->m_inUserList = 0;
    RefreshFamilyList();
}

void CStateMatchLobby::OnUserStatusAck(CMsg* msg)
{
    const std::string name = ReadName(*msg);
    uint8_t location = 0;
    msg->Read(location);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* p = players && !msg->HasError() ? players->FindPlayer(name.c_str()) : nullptr;
    if (!p)
        return;
    // Stored in the record too, so that a row drawn later by FillUserRow shows the same place.
    p->m_statusByte = location;
    // Only these two lists are updated at once. The family list takes the new location from the
    // record at its next refill.
    for (const char* listName : {"AllUserList", "FriendList"}) {
        CCtlReportList* list = List(listName);
        const int row = FindRow(list, name.c_str());
        if (row < 0)
            continue;
        SetCellText(list, row, 4, p->m_name);
        SetCellColour(list, row, 4, ColumnColour(list, 4));
        SetLocation(list, row, location, kLobby);
    }
}

// "i32 result; for 0: i32 count, count x entry": the list refilled in the message's order;
// entries are read while the body holds them. False for a refusal or a cut head.
bool CStateMatchLobby::RefillList(CMsg* msg, const char* listName, bool friendEntries, uint32_t absentColour,
                                  int32_t* count)
{
    int32_t result = 0;
    msg->Read(result);
    // Tested before the list is emptied, so a refusal leaves the rows shown so far in place.
    if (msg->HasError() || result != 0)
        return false;
    msg->Read(*count);
    if (msg->HasError())
        return false;
    CCtlReportList* list = List(listName);
    // Without the list control the entries are still read and AddListedRow ignores them, so the
    // caller gets its count all the same.
    if (list)
        list->DeleteAllItems();
    // Both limits are needed: a count of 50 over a body with three entries ends after three, and a
    // negative count gives an empty list. *count keeps the number the message announced, not the
    // rows added.
    for (int32_t i = 0; i < *count && msg->GetRemaining() > 0; ++i) {
        const std::string name = ReadName(*msg);
        // A friend entry carries the player information manager's two list bytes and sort key.
        uint8_t a = 0, b = 0;
        int32_t sortKey = 0;
        // The values are read only to step over them; otherwise the next name would be read from
        // the middle of this entry. A black-list entry is the name alone.
        if (friendEntries)
            msg->Read(a).Read(b).Read(sortKey);
        // A broken last entry adds no row, but the rows before it stay and the refill still counts
        // as done.
        if (msg->HasError())
            break;
        AddListedRow(list, name, absentColour);
    }
    return true;
}

void CStateMatchLobby::OnFriendListAck(CMsg* msg)
{
    // The room session's texts are asked for with every friend list.
    StateNetSend(CMsg(4058), 1);
    int32_t count = 0;
    // A refused or headless answer keeps the former friend count along with the former rows.
    if (!RefillList(msg, "FriendList", true, kFriendAbsent, &count))
        return;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_friendCount = count;
}

void CStateMatchLobby::OnBlackListAck(CMsg* msg)
{
    int32_t count = 0;
    // The return value needs no test, since a refusal has left the list as it was and the count
    // has no further use here.
    RefillList(msg, "BlackList", false, kOtherAbsent, &count);
}

void CStateMatchLobby::OnAddFriendAck(CMsg* msg)
{
    std::string name;
    if (!ReadNameResult(msg, name, "添加好友失败或该用户已在好友列表中"))
        return;
    Notice(1, "已将" + name + "添加到好友列表");
    // No row is added here: 2031 goes out, and the friend list is refilled when a 2032 arrives.
    StateNetSend(CMsg(2031), 1);
    // A player stands in one of the two lists at a time; OnAddBlacklistAck does the same the other
    // way round.
    RemoveNamedRow(List("BlackList"), name);
}

void CStateMatchLobby::OnDeleteFriendAck(CMsg* msg)
{
    std::string name;
    if (!ReadNameResult(msg, name, "删除好友失败"))
        return;
    Notice(1, "已将" + name + "从好友列表删除");
    // As after adding, the row itself goes with the next refill and not here.
    StateNetSend(CMsg(2031), 1);
}

// Here the result comes before the name, the reverse of the other three answers, so ReadNameResult
// cannot read it.
void CStateMatchLobby::OnAddBlacklistAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return Warn("CStateMatchLobby::OnAddBlacklistAck", "a black-list answer without its result is dropped");
    // Has to precede the general test, which would answer -1 with the wrong text.
    if (result == -1) {
        Notice(1, "对不起，无法将结婚伴侣加入黑名单！");
        return;
    }
    if (result != 0) {
        Notice(1, "添加黑名单失败或该用户已在黑名单中");
        return;
    }
    const std::string name = ReadName(*msg);
    if (msg->HasError())
        return Warn("CStateMatchLobby::OnAddBlacklistAck", "a black-list answer without its name is dropped");
    Notice(1, "已将" + name + "添加到黑名单");
    // Unlike a new friend, the entry is added directly and no list is asked for again.
    AddListedRow(List("BlackList"), name, kOtherAbsent);
    RemoveNamedRow(List("FriendList"), name);
}

void CStateMatchLobby::OnDeleteBlacklistAck(CMsg* msg)
{
    std::string name;
    if (!ReadNameResult(msg, name, "删除黑名单失败"))
        return;
    Notice(1, "已将" + name + "从黑名单中删除");
    RemoveNamedRow(List("BlackList"), name);
}

void CStateMatchLobby::RefreshFamilyList()
{
    CFamilyData* family = nullptr;
    CCtlReportList* list = StartFamilyRefill(family);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The refill needs all three: the control, the family's members and the manager that knows
    // their records.
    if (!list || !family || !players)
        return;
    // Present members first, then those whose record is known but who are not in the channel.
    for (const CFamilyMember& member : family->m_myFamily.m_members)
        if (const CPlayerInfo* p = OnlinePlayer(member.m_name))
            FillUserRow(list, list->InsertItemWithColors(-1, member.m_name), *p, false, kFamilyLobby);
    // A member without a record gets no row in either pass. With A absent, B present and C
    // unknown, the list reads B, A.
    for (const CFamilyMember& member : family->m_myFamily.m_members) {
        const CPlayerInfo* p = players->FindPlayer(member.m_name);
        // Members in the channel already have their row from the first pass; skipping them keeps
        // the list free of doubles.
        if (!p || p->m_inUserList)
            continue;
        const int row = list->InsertItemWithColors(-1, member.m_name);
        SetCellText(list, row, 4, member.m_name);
        SetCellColour(list, row, 4, kOtherAbsent);
    }
}

// ---- tabs, whispers and the pop menu ------------------------------------------------------

void CStateMatchLobby::OnListTabButton(int, ICtlInput* sender, int)
{
    // A click that SwitchListTab does not take as a change of tab opens the friend notice dialog
    // instead.
    if (SwitchListTab(CtlFromInput(sender)))
        return;
    OpenDialog(SLOT_FRIEND_NOTICE, MakeLobbyDialog(LobbyLinks().dialogs.friendNotice, "CFriendNoticeDlg"));
    KeepFriendTabState();
}

// Keeps the clicked name and row for the whisper and for the pop menu's buttons, which run later
// and get no row. On false the earlier selection stands.
bool CStateMatchLobby::SelectRow(int row)
{
    CCtlReportList* list = CheckedList();
    std::string name;
    // Column 0 holds the name as a key; the visible name is in column 4.
    if (!list || !list->GetItemText(row, 0, name))
        return false;
    char kept[kSelectedNameSize] = {};
    CopyTextCut(kept, sizeof(kept), name.c_str());
    m_selectedName = kept;
    m_selectedRow = row;
    return true;
}

void CStateMatchLobby::OnUserListActivate(ICtlInput*, int row)
{
    if (SelectRow(row))
        WhisperTo(m_selectedName);
}

void CStateMatchLobby::OnChatListClick(ICtlInput*, int row)
{
    CCtlBase* list = Find("AllChatList");
    // The list in use is the one not disabled. The all-chat list is tried first, then the friend
    // chat.
    if (!list || list->IsDisabled())
        list = Find("FriendChatList");
    // The second disabled test is for the fallback list. The sender lookup is a link that may be
    // unset, and calling an empty std::function would throw.
    if (!list || list->IsDisabled() || !LobbyLinks().chat.lineSender)
        return;
    char kept[kSelectedNameSize] = {};
    CopyTextCut(kept, sizeof(kept), LobbyLinks().chat.lineSender(list, row).c_str());
    // Uses a local copy only, so a click in the chat does not change the player selected in the
    // user lists.
    WhisperTo(kept);
}

void CStateMatchLobby::OnUserListRightClick(ICtlInput*, int row)
{
    // An empty spot or unreadable row opens no menu, so the menu's buttons have a selected name to
    // work on.
    if (!SelectRow(row))
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // The current package is shared state that stays set until reset. Hence the reset on both ways
    // out, after a failed build and after a good one.
    SetCurrentPackage("Datas\\UI.bin");
    try {
        ui->CreatePopMenu(kPopMenu);
    } catch (const CQelException&) {
        ResetCurrentPackage();
        Warn("CStateMatchLobby::OnUserListRightClick", std::string("the pop menu ") + kPopMenu + " cannot be built");
        return;
    }
    ResetCurrentPackage();
    // The menu is built anew on each right click, so its buttons are bound each time, and only
    // after CreatePopMenu has made them.
    BindClick("PopBtn_Info", MakeDelegate(this, &CStateMatchLobby::OnPopInfo));
    BindClick("PopBtn_PrivateChat", MakeDelegate(this, &CStateMatchLobby::OnPopWhisper));
    BindClick("PopBtn_AddFriend", MakeDelegate(this, &CStateMatchLobby::OnPopAddFriend));
    BindClick("PopBtn_DelFriend", MakeDelegate(this, &CStateMatchLobby::OnPopDelFriend));
    BindClick("PopBtn_SendMail", MakeDelegate(this, &CStateMatchLobby::OnPopSendMail));
    BindClick("PopBtn_AddBlacklist", MakeDelegate(this, &CStateMatchLobby::OnPopAddBlacklist));
    BindClick("PopBtn_DelBlacklist", MakeDelegate(this, &CStateMatchLobby::OnPopDelBlacklist));
    if (CCtlBase* menu = FindDlgCtl("Pop_SPMenu")) {
        menu->MoveToCursor();
        menu->SetVisible(true);
        menu->SetEnable(true);
    }
    // All four start hidden and only the fitting ones are shown again. For a player without a
    // record none of the four appears.
    for (const char* button : {"PopBtn_AddFriend", "PopBtn_DelFriend", "PopBtn_AddBlacklist", "PopBtn_DelBlacklist"})
        ShowCtl(FindDlgCtl(button), false);
    const CPlayerInfo* own = OwnPlayer();
    if (own && m_selectedName == own->m_name) {
        // On the own row only the information entry is offered.
        for (const char* button : {"PopBtn_PrivateChat", "PopBtn_SendMail"})
            ShowCtl(FindDlgCtl(button), false);
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (const CPlayerInfo* p = players ? players->FindPlayer(m_selectedName.c_str()) : nullptr) {
        // One button of each pair is shown: a friend who is not on the black list gets
        // PopBtn_AddBlacklist and PopBtn_DelFriend.
        ShowCtl(FindDlgCtl(p->m_blacklisted ? "PopBtn_DelBlacklist" : "PopBtn_AddBlacklist"), true);
        ShowCtl(FindDlgCtl(p->m_isFriend ? "PopBtn_DelFriend" : "PopBtn_AddFriend"), true);
    }
}

void CStateMatchLobby::OnPopInfo(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* p = players ? players->FindPlayer(m_selectedName.c_str()) : nullptr;
    // If the record has gone since the menu opened, the dialog still opens by name and takes
    // gender 1.
    OpenDialog(SLOT_PLAYER_INFO, MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg",
                                                 m_selectedName.c_str(), p ? int(p->m_gender) : 1));
}

void CStateMatchLobby::OnPopWhisper(int, ICtlInput*, int)
{
    WhisperTo(m_selectedName);
}

// Works on the name kept by SelectRow and not on its row number, which may mean another player
// after a refill. The same holds for the other menu entries.
void CStateMatchLobby::OnPopAddFriend(int, ICtlInput*, int)
{
    SendName(2033, m_selectedName);
}

void CStateMatchLobby::OnPopDelFriend(int, ICtlInput*, int)
{
    SendName(2035, m_selectedName);
}

void CStateMatchLobby::OnPopSendMail(int, ICtlInput*, int)
{
    OpenMailTo(m_selectedName);
}

void CStateMatchLobby::OnPopAddBlacklist(int, ICtlInput*, int)
{
    // The record may have gone since the menu opened: then the question for any player.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* p = players ? players->FindPlayer(m_selectedName.c_str()) : nullptr;
    Notice(3, p && p->m_isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？");
    // Copied, because another row may be selected before the question is answered; the request
    // then still names the player asked about.
    const std::string name = m_selectedName;
    OnNoticeResult([name](int result) {
        // Only result 1 sends the request; any other way of closing the question changes nothing.
        if (result == 1)
            SendName(2061, name);
    });
}

void CStateMatchLobby::OnPopDelBlacklist(int, ICtlInput*, int)
{
    Notice(3, "确定要将该玩家从黑名单中删除吗？");
    const std::string name = m_selectedName;
    // The row stays until OnDeleteBlacklistAck confirms the removal.
    OnNoticeResult([name](int result) {
        if (result == 1)
            SendName(2063, name);
    });
}
