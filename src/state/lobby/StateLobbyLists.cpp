// The lobby's four player lists (everybody in the channel, friends, family, black list): rows,
// the list messages, the tabs and the whisper shortcuts.
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/DressTable.h"
#include "dialog/DlgControls.h"
#include "data/player/FamilyData.h"
#include "data/player/FriendAcks.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/StateLobby.h"
#include "state/lobby/UserListCells.h"
#include "system/base/TextCopy.h"

using namespace Ctl2D;
using namespace lobbyui;
using userlists::FindRow;
using userlists::SetCellColour;
using userlists::SetCellPic;
using userlists::SetCellText;

namespace {
// Grey for the name of a listed player who is not in the channel. The colour stays with the cell,
// so code that brings such a player back online has to set kWhite again.
constexpr uint32_t kOffline = 0xff656565;
constexpr uint32_t kWhite = 0xffffffff;

using userlists::kListTabs;
using userlists::kUserLists;

// Reads from the current position of the message and moves it on, so the call has to stand where
// the name stands in the body.
std::string ReadName(CMsg* msg)
{
    return userlists::ReadName(*msg);
}

void RemoveNamedRow(const char* listName, const std::string& name)
{
    userlists::RemoveNamedRow(List(listName), name);
}

// The answers to the player's friend and blacklist requests: the text of the result; true when
// it succeeded and the lists follow.
bool ShowFriendAck(CMsg* msg, SFriendAck& ack)
{
    // An unreadable answer ends here, before a notice is shown, and counts as a failure for the
    // callers.
    if (!ReadFriendAck(*msg, ack))
        return false;
    // Shown before the result is tested, so the player sees the text of a refusal as well as that
    // of a success.
    Notice(1, FriendAckText(ack));
    return ack.result == 0;
}

// Null means that the player is not in the channel. Callers use the result both as that test and
// as the record to fill a row from.
CPlayerInfo* Online(const char* name)
{
    return userlists::OnlinePlayer(name);
}

CPlayerInfo* Own()
{
    return userlists::OwnPlayer();
}
} // namespace

// Has to run after the controls are loaded, because it finds them by name; a list that is absent
// is skipped and simply gets no handlers.
void CStateLobby::BindLists()
{
    for (const char* tab : kListTabs)
        BindClick(tab, MakeDelegate(this, &CStateLobby::OnListTabButton));
    for (int i = 0; i < 4; ++i) {
        CCtlReportList* list = List(kUserLists[i]);
        if (!list)
            continue;
        list->m_rightClickHandlers.Add(MakeDelegate(this, &CStateLobby::OnUserListRightClick));
        // The fourth name in kUserLists gets the right click only, so a double click there does
        // not start a whisper.
        if (i != 3) {
            list->EnableDoubleClick(true);
            list->m_doubleClickHandlers.Add(MakeDelegate(this, &CStateLobby::OnUserListActivate));
        }
    }
    for (const char* chat : {"AllChatList", "FriendChatList"})
        if (auto* list = dynamic_cast<CCtlListCtrl*>(Find(chat)))
            list->m_clickHandlers.Add(MakeDelegate(this, &CStateLobby::OnChatListClick));
}

void CStateLobby::SetLocation(CCtlReportList* list, int row, uint8_t location)
{
    // 255 is shown as the lobby, and numbers below 200 as three digits, so 7 becomes "007". For
    // 200 to 254 neither branch applies and the cell keeps its previous text.
    if (location == 255)
        SetCellText(list, row, 3, "大厅");
    else if (location < 200)
        SetCellText(list, row, 3, Format("%03d", location));
}

void CStateLobby::SetNameMark(CCtlReportList* list, int row, const CPlayerInfo& p, bool userListMark)
{
    // Outside the user list style, a zero list flag gives the name mark and any other flag an
    // empty frame list, which leaves no picture.
    if (!userListMark) {
        SetCellPic(list, row, 4, p.m_listFlag == 0 ? m_picNameMark : std::vector<STexRect>{});
        return;
    }
    // The item in slot 1 is tested first, so a mark from 200000 to 299999 wins over the list flag.
    // An item of 0 with the flag set gets the empty picture, and with the flag clear the plain
    // name mark.
    const int32_t mark = p.m_itemSlots[1].item;
    if (mark >= 200000 && mark <= 299999)
        SetCellPic(list, row, 4, MarkFrames(mark));
    else if (p.m_listFlag)
        SetCellPic(list, row, 4, Frames("Item2D_PackUse\\empty.an"));
    else
        SetCellPic(list, row, 4, m_picNameMark);
}

// Column 1 is the gender picture, 2 the level, 3 the location and 4 the name with its mark. Column
// 0 is not touched here; the click handlers read the player's name from it. The row must already
// exist.
void CStateLobby::FillPlayerRow(CCtlReportList* list, int row, const CPlayerInfo& p, bool userListMark)
{
    SetCellText(list, row, 4, p.m_name);
    SetNameMark(list, row, p, userListMark);
    SetLocation(list, row, p.m_statusByte);
    SetCellText(list, row, 2, Format("%d", int(p.m_level)));
    // Gender 1 is male and 0 female; any other value gets no frames instead of a wrong picture.
    SetCellPic(list, row, 1, p.m_gender == 1 ? m_picMale : p.m_gender == 0 ? m_picFemale : std::vector<STexRect>{});
}

void CStateLobby::AddNameRow(CCtlReportList* list, const char* name, int position)
{
    // Lets callers pass the result of List directly, even when the layout lacks that list.
    if (!list)
        return;
    const int row = list->InsertItemWithColors(position, name);
    if (row < 0)
        return;
    // A player in the channel gets a full row in white. For anyone else there is no record to
    // show, so only the grey name is set.
    if (const CPlayerInfo* p = Online(name)) {
        FillPlayerRow(list, row, *p, false);
        SetCellColour(list, row, 4, kWhite);
    } else {
        SetCellText(list, row, 4, name);
        SetCellColour(list, row, 4, kOffline);
    }
}

void CStateLobby::OnUserListAck(CMsg* msg)
{
    // The shared reader walks the message and calls back for each row to fill; the lambda lends it
    // this state's pictures and the user list style of marks.
    userlists::ReadUserList(*msg, m_userListOff, [this](CCtlReportList* list, int row, const CPlayerInfo& p) {
        FillPlayerRow(list, row, p, true);
    });
}

void CStateLobby::OnUserEnterChannel(CMsg* msg)
{
    CPlayerInfo record;
    const std::string name = ReadName(msg);
    uint16_t level = 0;
    uint8_t gender = 0, listFlag = 0;
    int32_t mark = 0, fame = 0;
    // The chain follows the field order of the body: level, gender, list flag, mark, fame.
    // Changing the order or a variable's type would shift each field after it.
    msg->Read(level).Read(gender).Read(listFlag).Read(mark).Read(fame);
    // One test covers the name and all the fields, before a record is stored or a row changed, so
    // a cut message has no effect.
    if (msg->HasError() || name.empty())
        return;
    CopyTextCut(record.m_name, sizeof(record.m_name), name.c_str());
    record.m_level = level;
    record.m_gender = gender;
    record.m_listFlag = listFlag;
    record.m_itemSlots[1].item = mark;
    record.m_famePoints = fame;
    record.m_inUserList = 1;
    // 255 is the value that SetLocation shows as the lobby, where a player arriving in the channel
    // starts.
    record.m_statusByte = 255;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    // Only a player already in the channel can have a row (a departure removes it): a newcomer's
    // arrival costs no walk over every row, which in a full channel cost the square of its size.
    const bool mayHaveRow = Online(name.c_str()) != nullptr;
    // Has to follow the lookup above. The record is stored with m_inUserList set, so asking
    // afterwards could not tell a newcomer from a player who was already here.
    players->AddOrUpdatePlayer(record, false, false);
    const CPlayerInfo* p = players->FindPlayer(name.c_str());
    if (!p)
        return;

    const CPlayerInfo* own = Own();
    const bool hasLover = own && own->m_loverName[0] != 0;
    if (CCtlReportList* list = List("AllUserList")) {
        // The lover goes to row 1. A newcomer with the list flag gets -1, and anyone else row 2
        // while the lover is online, otherwise row 1. So with the lover at row 1, an ordinary
        // arrival lands directly below and does not push that row down.
        int position;
        if (hasLover && name == own->m_loverName)
            position = 1;
        else if (listFlag)
            position = -1;
        else
            position = hasLover && Online(own->m_loverName) ? 2 : 1;
        const int existing = mayHaveRow ? FindRow(list, name.c_str()) : -1;
        // The old row goes before the new one is inserted, so a repeated arrival does not leave
        // the player listed twice.
        if (existing >= 0)
            list->DeleteItem(existing);
        const int row = list->InsertItemWithColors(position, name.c_str());
        if (row >= 0) {
            SetCellText(list, row, 4, p->m_name);
            SetNameMark(list, row, *p, true);
            SetCellText(list, row, 3, "大厅");
            SetCellText(list, row, 2, Format("%d", int(p->m_level)));
            SetCellPic(list, row, 1, p->m_gender == 1 ? m_picMale : p->m_gender == 0 ? m_picFemale : std::vector<STexRect>{});
        }
    }
    // Only a name already in the friend list is handled. Its row is removed and inserted again at
    // 0, which lifts the friend above those who are offline, and the grey of the absence is
    // replaced by white.
    if (CCtlReportList* list = List("FriendList")) {
        const int existing = FindRow(list, name.c_str());
        if (existing >= 0) {
            list->DeleteItem(existing);
            const int row = list->InsertItemWithColors(0, name.c_str());
            FillPlayerRow(list, row, *p, false);
            SetCellColour(list, row, 4, kWhite);
        }
    }
    // Comes after the record is stored, since the refill lists only members that Online finds.
    RefreshFamilyList();
    // Unlike the friend list, the row is refreshed where it stands, so the order of the black list
    // does not change.
    if (CCtlReportList* list = List("BlackList")) {
        const int row = FindRow(list, name.c_str());
        if (row >= 0) {
            FillPlayerRow(list, row, *p, false);
            SetCellColour(list, row, 4, kWhite);
        }
    }
    std::string line;
    uint32_t colour = 0;
    int flag = 0;
    // Fame decides the announcement: 1296 to 2951 gives the orange line with flag 0, 2952 to 5279
    // the white one with flag 1. Values outside both bands, such as 1295 or 5280, leave the line
    // empty and nothing is added to the chat.
    if (fame >= 1296 && fame <= 2951) {
        line = "玩家" + name + Format("(知名度%d)粉墨登场，目前正处于大厅中", fame);
        colour = 0xffffa500;
    } else if (fame >= 2952 && fame <= 5279) {
        line = "Quorin红人" + name + Format("(知名度%d)大驾光临，目前正处于大厅中", fame);
        colour = 0xffffffff;
        flag = 1;
    }
    if (!line.empty() && LobbyLinks().chat.appendLine)
        LobbyLinks().chat.appendLine(Find("AllChatList"), line.c_str(), colour, name.c_str(), flag);
    players->RequestPlayerExtra(name.c_str());
}

void CStateLobby::OnChannelLeaveAck(CMsg* msg)
{
    std::string name;
    CPlayerInfo* p = userlists::ReadKnownPlayer(*msg, name);
    if (!p)
        return;
    userlists::RemoveLeaverRow(List("AllUserList"), name);
    // In these two lists the row survives the departure: the pictures, level and location are
    // cleared and the name turns grey, but the entry stays.
    for (const char* listName : {"FriendList", "BlackList"}) {
        CCtlReportList* list = List(listName);
        const int row = FindRow(list, name.c_str());
        if (row < 0)
            continue;
        SetCellPic(list, row, 1, m_picEmptySeat);
        SetCellText(list, row, 2, "");
        SetCellText(list, row, 3, "");
        SetCellPic(list, row, 4, m_picEmptySeat);
        SetCellColour(list, row, 4, kOffline);
    }
    // Cleared before the family refill, so that the refill already works with the player gone.
    p->m_inUserList = 0;
    RefreshFamilyList();
}

void CStateLobby::OnUserStatusAck(CMsg* msg)
{
    const std::string name = ReadName(msg);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* p = players && !msg->HasError() ? players->FindPlayer(name.c_str()) : nullptr;
    if (!p)
        return;
    uint8_t location = 0;
    uint32_t mark = 0;
    msg->Read(location).Read(mark);
    // Both fields are read into locals and tested first, so a cut message leaves the record and
    // the rows as they were.
    if (msg->HasError())
        return;
    p->m_statusByte = location;
    // Stored before the rows are updated, because SetNameMark takes the mark from this slot of the
    // record.
    p->m_itemSlots[1].item = int32_t(mark);
    for (const char* listName : {"AllUserList", "FriendList", "FamilyList"}) {
        CCtlReportList* list = List(listName);
        const int row = FindRow(list, name.c_str());
        if (row < 0)
            continue;
        SetCellText(list, row, 4, p->m_name);
        SetLocation(list, row, location);
        SetNameMark(list, row, *p, true);
    }
}

// "i32 result, then for result 0: i32 count, count x name": the list emptied and refilled (the
// names read only while the body holds them); false for a refusal or a cut head.
bool CStateLobby::RefillNameList(CMsg* msg, const char* listName, bool onlineFirst, int32_t* count)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return false;
    msg->Read(*count);
    CCtlReportList* list = List(listName);
    // Reached only for result 0, so a refusal leaves the old rows on screen.
    if (list)
        list->DeleteAllItems();
    // The announced count alone does not drive the loop: with a count of 10 and three names in the
    // body, three rows are added and the loop ends, while *count stays 10.
    for (int32_t i = 0; i < *count && msg->GetRemaining() > 0; ++i) {
        const std::string name = ReadName(msg);
        if (msg->HasError())
            break;
        // Each online name is inserted at 0, so those names end up in reverse order of the
        // message: of two online friends A and then B, B stands above A.
        AddNameRow(list, name.c_str(), onlineFirst && Online(name.c_str()) ? 0 : -1);
    }
    return true;
}

void CStateLobby::OnFriendListAck(CMsg* msg)
{
    int32_t count = 0;
    if (!RefillNameList(msg, "FriendList", true, &count))
        return;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_friendCount = count;
    CFamilyData* family = CFamilyData::Get();
    // The family list is left alone only when family data exists and is still marked incomplete.
    if (!family || !family->m_membersIncomplete)
        RefreshFamilyList();
}

void CStateLobby::OnAddFriendAck(CMsg* msg)
{
    SFriendAck ack;
    if (!ShowFriendAck(msg, ack))
        return;
    // The player information manager has counted the friend already.
    AddNameRow(List("FriendList"), ack.name.c_str(), Online(ack.name.c_str()) ? 0 : -1);
    // A name moves between the lists instead of standing in both; OnAddBlacklistAck does the same
    // in the other direction.
    RemoveNamedRow("BlackList", ack.name);
}

void CStateLobby::OnDeleteFriendAck(CMsg* msg)
{
    SFriendAck ack;
    if (!ShowFriendAck(msg, ack))
        return;
    RemoveNamedRow("FriendList", ack.name);
}

void CStateLobby::OnBlacklistAck(CMsg* msg)
{
    int32_t count = 0;
    // The result is not needed, since nothing follows the refill. With onlineFirst false every
    // name goes in at -1, whether the player is online or not.
    RefillNameList(msg, "BlackList", false, &count);
}

void CStateLobby::OnAddBlacklistAck(CMsg* msg)
{
    SFriendAck ack;
    if (!ShowFriendAck(msg, ack))
        return;
    AddNameRow(List("BlackList"), ack.name.c_str(), -1);
    RemoveNamedRow("FriendList", ack.name);
}

void CStateLobby::OnDeleteBlacklistAck(CMsg* msg)
{
    SFriendAck ack;
    if (ShowFriendAck(msg, ack))
        RemoveNamedRow("BlackList", ack.name);
}

void CStateLobby::RefreshFamilyList()
{
    CFamilyData* family = nullptr;
    // Sets family through the reference and returns the list to fill; either can be null, and then
    // there is nothing to do.
    CCtlReportList* list = userlists::StartFamilyRefill(family);
    if (!list || !family)
        return;
    for (const CFamilyMember& member : family->m_myFamily.m_members) {
        const CPlayerInfo* p = Online(member.m_name);
        // Members who are not in the channel get no row at all, whereas the friend list keeps them
        // in grey.
        if (!p)
            continue;
        const int row = list->InsertItemWithColors(-1, member.m_name);
        if (row >= 0)
            FillPlayerRow(list, row, *p, false);
    }
}

void CStateLobby::OnListTabButton(int, ICtlInput* sender, int)
{
    // A false result means the pressed button is not handled as a switch of lists; it opens the
    // friend notice dialog instead, and the tab state is then put right by the call below.
    if (!userlists::SwitchListTab(CtlFromInput(sender))) {
        OpenDialog(SLOT_FRIEND_NOTICE, MakeLobbyDialog(LobbyLinks().dialogs.friendNotice, "CFriendNoticeDlg"));
        userlists::KeepFriendTabState();
    }
}

CCtlReportList* CStateLobby::CheckedList() const
{
    return userlists::CheckedList();
}

void CStateLobby::OnUserListRightClick(ICtlInput*, int row)
{
    CCtlReportList* list = CheckedList();
    std::string name;
    // The name comes from column 0, the key of the row, not from the displayed name in column 4. A
    // row without such text ends the click before the remembered player changes.
    if (!list || !list->GetItemText(row, 0, name))
        return;
    CopyTextCut(m_clickedName, sizeof(m_clickedName), name.c_str());
    m_clickedRow = row;
    // The dialog is given the member buffer, not the local string, so the text is still there
    // after this handler returns.
    OpenDialog(SLOT_PLAYER_INFO,
               MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg", m_clickedName, 1));
}

void CStateLobby::Whisper(const std::string& name)
{
    userlists::WhisperTo(name);
}

void CStateLobby::OnUserListActivate(ICtlInput*, int row)
{
    CCtlReportList* list = CheckedList();
    std::string name;
    if (!list || !list->GetItemText(row, 0, name))
        return;
    CopyTextCut(m_clickedName, sizeof(m_clickedName), name.c_str());
    m_clickedRow = row;
    // Whispers to the stored copy, so the recipient is the same text that m_clickedName keeps, cut
    // to the buffer if the name was longer.
    Whisper(m_clickedName);
}

void CStateLobby::OnChatListClick(ICtlInput*, int row)
{
    CCtlBase* list = Find("AllChatList");
    // Both chat lists share this handler and the sender is ignored, so the enabled list is taken
    // as the clicked one, with the general chat tried first. The choice matters because row is
    // only meaningful in the list it came from.
    if (!list || list->IsDisabled())
        list = Find("FriendChatList");
    if (!list || list->IsDisabled())
        return;
    // The sender of a line is known only through this hook; while it is unset, a click on the chat
    // does nothing.
    if (LobbyLinks().chat.lineSender)
        Whisper(LobbyLinks().chat.lineSender(list, row));
}
