/*
 * Finds, writes and removes user list rows by the name in column 0, and ties those rows to the
 * player records. Names from the server are first cut to the record's field size, then used for
 * look-ups in the manager and in the lists. Full refills start from an emptied list, while a
 * single row is removed through FindRow. The tab functions work on two name tables that share one
 * index, so a tab and its list stay paired. Nothing is cached here: controls and managers are
 * looked up again when needed.
 */
#include "state/lobby/UserListCells.h"

#include <cstring>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/TextCopy.h"

using namespace Ctl2D;

namespace userlists {

namespace {
// Taken from the record itself, so ReadName's buffer follows the field if its size changes.
constexpr size_t kNameField = sizeof(CPlayerInfo::m_name);
// A selected name is kept in 49 bytes; the own-name test compares that much.
constexpr size_t kWhisperNameLimit = 49;
} // namespace

// Compares the full text and stops at the first match, so of two rows with the same name the upper
// one is returned. Rows without cells are passed over.
int FindRow(CCtlReportList* list, const char* name)
{
    if (!list || !name)
        return -1;
    for (int32_t row = 0; row < list->GetRowCount(); ++row) {
        const SListRow* r = list->GetRow(row);
        if (r && !r->cells.empty() && r->cells[0].text == name)
            return row;
    }
    return -1;
}

void SetCellPic(CCtlReportList* list, int row, int column, const std::vector<STexRect>& frames)
{
    if (!list || row < 0)
        return;
    // An empty frame list writes handle 0 and an empty rectangle, which removes an earlier
    // picture.
    if (frames.empty()) {
        list->SetItemPics(row, column, 0, 0, 0, 0, 0, false);
        return;
    }
    const STexRect& f = frames.front();
    list->SetItemPics(row, column, f.handle, f.left, f.top, f.right, f.bottom, f.rectFlag != 0);
}

void SetCellText(CCtlReportList* list, int row, int column, const std::string& text)
{
    // The column is checked too, because the cell's present colour is read and passed back with
    // the new text.
    const SListRow* r = list && row >= 0 ? list->GetRow(row) : nullptr;
    if (!r || column < 0 || size_t(column) >= r->cells.size())
        return;
    list->SetItemTextRaw(row, column, text.c_str(), nullptr, r->cells[size_t(column)].colour);
}

void SetCellColour(CCtlReportList* list, int row, int column, uint32_t colour)
{
    if (list && row >= 0)
        list->SetItemColor(row, column, colour);
}

void RemoveNamedRow(CCtlReportList* list, const std::string& name)
{
    const int row = FindRow(list, name.c_str());
    if (row >= 0)
        list->DeleteItem(row);
}

// The string is read whole and then cut into a buffer as large as m_name, so an overlong name
// cannot run past it.
std::string ReadName(CMsg& msg)
{
    char name[kNameField] = {};
    std::string raw;
    msg.ReadString(raw);
    CopyTextCut(name, sizeof(name), raw.c_str());
    return name;
}

// The name is filled in even when null is returned, so the caller can still use it for a player
// without a record.
CPlayerInfo* ReadKnownPlayer(CMsg& msg, std::string& name)
{
    name = ReadName(msg);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players && !msg.HasError() ? players->FindPlayer(name.c_str()) : nullptr;
}

void RemoveLeaverRow(CCtlReportList* list, const std::string& name)
{
    const int row = FindRow(list, name.c_str());
    if (row < 0)
        return;
    list->DeleteItem(row);
    list->UpdateScrollRange();
}

// The result says whether the body could be read, not whether rows were made: it is also true
// while waiting, or without the manager or the list. On false, `waiting` keeps its old value.
bool ReadUserList(CMsg& msg, bool& waiting, const std::function<void(CCtlReportList*, int, const CPlayerInfo&)>& fill)
{
    int32_t ignored = 0;
    uint8_t flag = 0;
    msg.Read(ignored).Read(flag);
    if (msg.HasError())
        return false;
    waiting = flag != 0;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CCtlReportList* list = lobbyui::List("AllUserList");
    if (waiting || !players || !list)
        return true;
    // The rows are made again from the records, which already hold every player present: a
    // player who entered before the list was whole, or a later answer, is not listed twice.
    list->Clear();
    CPlayerInfoMgr::Iterator it;
    for (CPlayerInfo* p = players->FirstPlayer(it); p; p = players->NextPlayer(it)) {
        // The manager also holds records of players who are not in the channel; they get no row.
        if (!p->m_inUserList)
            continue;
        const int row = list->InsertItemWithColors(-1, p->m_name);
        // A negative index means no row was inserted, so `fill` always gets one it can write to.
        if (row >= 0)
            fill(list, row, *p);
    }
    return true;
}

// The two nulls mean different things. A null result tells the caller to leave the list alone; a
// null `family` with a list returned means it was emptied and stays empty.
CCtlReportList* StartFamilyRefill(CFamilyData*& family)
{
    family = CFamilyData::Get();
    if (family && family->m_membersIncomplete)
        return nullptr;
    CCtlReportList* list = lobbyui::List("FamilyList");
    if (!list)
        return nullptr;
    // Emptied before the family name is checked, so a player who no longer has a family does not
    // keep the old rows.
    list->DeleteAllItems();
    const CPlayerInfo* own = OwnPlayer();
    if (!own || own->m_familyName[0] == 0)
        family = nullptr;
    return list;
}

CPlayerInfo* OnlinePlayer(const char* name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* p = players && name ? players->FindPlayer(name) : nullptr;
    return p && p->m_inUserList ? p : nullptr;
}

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

void WhisperTo(const std::string& name)
{
    const CPlayerInfo* own = OwnPlayer();
    // Without an own record the self test is skipped and the whisper goes ahead.
    if (name.empty() || (own && std::strncmp(name.c_str(), own->m_name, kWhisperNameLimit) == 0))
        return;
    if (auto* box = dynamic_cast<CCtlEdit*>(lobbyui::Find("ChatEdit"))) {
        // Replaces the whole input text. For the name Ann the box then holds "[Ann] ", ready for
        // the message.
        box->SetText(("[" + name + "] ").c_str());
        box->TakeFocus();
    }
}

// Index i names a tab here and its list below, so both tables must be changed together.
const char* const kListTabs[4] = {"AllUserButton", "FriendButton", "FamilyButton", "BlacklistButton"};
const char* const kUserLists[4] = {"AllUserList", "FriendList", "FamilyList", "BlackList"};

bool SwitchListTab(CCtlBase* clicked)
{
    using namespace lobbyui;
    CFriendNoticeQueue* queue = CFriendNoticeQueue::Get();
    // Decided before any control is touched, so a refusal leaves the current tab and list as they
    // were.
    if (clicked && clicked == Find("FriendButton") && queue && queue->Size() > 0)
        return false;
    for (int i = 0; i < 4; ++i) {
        Check(kListTabs[i], false);
        Show(kUserLists[i], false);
        Enable(kUserLists[i], false);
    }
    // Runs after everything is switched off, so one list at most ends up visible. A null or
    // unknown control matches no tab and leaves all four off, still with a true result.
    for (int i = 0; i < 4; ++i)
        if (clicked && clicked == Find(kListTabs[i])) {
            Check(clicked, true);
            Show(kUserLists[i], true);
            Enable(kUserLists[i], true);
        }
    return true;
}

// Sets the check mark from the list really on screen, undoing a mark that a refused click may have
// left on the button.
void KeepFriendTabState()
{
    lobbyui::Check("FriendButton", lobbyui::IsVisible("FriendList"));
}

CCtlReportList* CheckedList()
{
    // The first checked tab in table order wins.
    for (int i = 0; i < 4; ++i)
        if (lobbyui::IsChecked(lobbyui::Find(kListTabs[i])))
            return lobbyui::List(kUserLists[i]);
    return nullptr;
}

} // namespace userlists
