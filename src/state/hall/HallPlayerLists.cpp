// The lobby view's four player lists (all players of the channel, friends, family, black list)
// from the server's list, arrival, departure and status messages and the friend and black-list
// answers, and the fame greetings that announce well-known players in the chat.
#include <string>
#include <vector>

#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"

using namespace Ctl2D;

namespace {

// The grey of names that are absent when a friend, family or black-list row is made.
constexpr uint32_t kOfflineColour = 0xFF888888;
// The grey of a black-list name whose player leaves while the row is already shown.
constexpr uint32_t kLeftColour = 0xFF656565;
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Five minutes; ShowFameGreeting lets the own greeting through only when more than this has
// passed.
constexpr uint32_t kGreetingMs = 300000;
// The smallest friend entry of 2032 (empty name, two bytes, the intimacy).
constexpr size_t kFriendEntryMin = 2 + 1 + 1 + 4;

// One range of fame and the parts of its chat line. AppendGreeting opens the bracket before the
// fame, so each suffix has to start with the closing one.
struct SFameGreeting {
    int32_t low;
    const char* prefix;
    const char* title;
    const char* suffix;
    uint32_t colour;
    bool bold;
};

// By the lowest fame of each range; the last range has no end.
const SFameGreeting kFameGreetings[] = {
    {1296, "玩家", "", ")粉墨登场，目前正处于大厅中", 0xFFFFA500, false},
    {2952, "Quorin红人", "", ")大驾光临，目前正处于大厅中", 0xFFFFFFFF, true},
    {5280, "[知名度小喇叭]:", "大明星", ")华丽现身，鲜花掌声欢迎", 0xFFFF2525, false},
    {21312, "[知名度大喇叭]：", "无人不知的", "）缤纷登场，鲜花掌声欢迎", 0xFF5DFF4C, false},
    {31707, "[知名度大喇叭]：", "声名赫赫的", ")华丽登场", 0xFF5DFF4C, false},
    {46107, "[知名度大喇叭]：", "天空一声巨响！", ")闪亮登场", 0xFFFFFFFF, true},
    {121968, "[知名度大喇叭]：", "地球人都知道的", ")霸气登场", 0xFF5DFF4C, false},
    {233088, "[知名度大喇叭]：", "脚踩七彩祥云！天皇巨星", ")高调登场", 0xFFFFFFFF, true},
    {460944, "[知名度大喇叭]：", "紫气环绕，大红大紫的", ")高调登场", 0xFFFFFFFF, true},
};

// The greeting row of a fame (null below the first); `rows` limits the table (arrivals use two).
const SFameGreeting* GreetingOf(int32_t fame, size_t rows)
{
    // The last row whose lower bound is reached wins, so the table must stay in ascending order of
    // `low`.
    const SFameGreeting* found = nullptr;
    for (size_t i = 0; i < rows && i < std::size(kFameGreetings); ++i)
        if (fame >= kFameGreetings[i].low)
            found = &kFameGreetings[i];
    // A shortened table also ends where its next row would begin. With two rows, fame 3000 gives
    // the row from 2952, but fame 6000 is past 5280 and gives null instead of the second row. With
    // the full table the first test fails and the last row stays open upwards.
    if (found && rows < std::size(kFameGreetings) && found == &kFameGreetings[rows - 1] && fame >= kFameGreetings[rows].low)
        return nullptr;
    return found;
}

void AppendGreeting(const SFameGreeting& g, const char* name, int32_t fame)
{
    if (!LobbyLinks().chat.appendLine)
        return;
    // For fame 1300 this gives "玩家", the name, "(知名度1300" and then the suffix with its closing
    // bracket.
    const std::string line = std::string(g.prefix) + g.title + name + "(知名度" + std::to_string(fame) + g.suffix;
    LobbyLinks().chat.appendLine(lobbyui::Find("AllChatList"), line.c_str(), g.colour, name, g.bold ? 1 : 0);
}

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, function, text.c_str());
}

// "string name, i32 result" answers; false for a cut body.
bool ReadNameResult(CMsg* msg, std::string& name, int32_t& result)
{
    name = userlists::ReadName(*msg);
    msg->Read(result);
    return !msg->HasError();
}

// "i32 result, i32 count" of the friend and black lists; false for a refusal or a cut head.
bool ReadListHead(CMsg* msg, int32_t& count)
{
    int32_t result = 0;
    msg->Read(result);
    // The count is read only after a result of 0. It is passed on unchecked; the callers' loops
    // also stop at the end of the data.
    if (msg->HasError() || result != 0)
        return false;
    msg->Read(count);
    return !msg->HasError();
}

// Returns null when the view has no such list; the callers still walk through the message then,
// and the friend list needs that for the intimacy.
CCtlReportList* EmptiedList(const char* name)
{
    CCtlReportList* list = lobbyui::List(name);
    if (list)
        list->DeleteAllItems();
    return list;
}

void WarnCut(const char* function, int32_t read, int32_t count)
{
    Warn(function, "the list ends after " + std::to_string(read) + " of " + std::to_string(count) +
                       " entries; the whole entries are kept");
}

// Null means not present; the lists here use it to choose between a full row and a grey name.
CPlayerInfo* Online(const std::string& name)
{
    return userlists::OnlinePlayer(name.c_str());
}

} // namespace

void CStateCommunityHall::ShowFameGreeting(const CPlayerInfo& own)
{
    // Both switches must be on: the view's greetingArmed and the manager's m_greetingAllowed.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || !lobby.greetingArmed || !players->m_greetingAllowed)
        return;
    const uint32_t now = LocalNow();
    // A difference of exactly 300000 still blocks. The time is kept in the manager, not in the
    // view, and is renewed only after a greeting row was found, so fame below 1296 never starts
    // the pause.
    if (now - players->m_greetingTime <= kGreetingMs)
        return;
    const SFameGreeting* greeting = GreetingOf(own.m_famePoints, std::size(kFameGreetings));
    if (!greeting)
        return;
    AppendGreeting(*greeting, own.m_name, own.m_famePoints);
    players->m_greetingTime = now;
}

// The message carries no players, only the list-off byte; the rows come from the manager's
// records. With the byte set, the flag is stored and the shown list is left as it was.
void CStateCommunityHall::OnUserListAck(CMsg* msg)
{
    int32_t ignored = 0;
    uint8_t off = 0;
    msg->Read(ignored).Read(off);
    if (msg->HasError()) {
        Warn("CStateCommunityHall::OnUserListAck", "the user list ends before its list-off byte; nothing is changed");
        return;
    }
    userListOff = off;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CCtlReportList* list = lobbyui::List("AllUserList");
    if (off != 0 || !players || !list)
        return;
    // Sorting comes before the walk because the rows are added in the order of the records.
    players->SortPlayers();
    // The list is made again from the records: a second answer does not double its rows.
    list->DeleteAllItems();
    CPlayerInfoMgr::Iterator it;
    for (CPlayerInfo* p = players->FirstPlayer(it); p; p = players->NextPlayer(it)) {
        // Records of players who have left may still be in the manager; OnChannelLeaveAck clears
        // this flag instead of deleting them.
        if (!p->m_inUserList)
            continue;
        const int row = list->InsertItemWithColors(-1, p->m_name);
        if (row >= 0)
            FillUserRow(list, row, *p);
    }
}

// Reads the whole arrival and checks it once before anything shared changes. Then it updates the
// records, and after them each list that exists in the view, since the family list and the friend
// rows look players up in those records.
void CStateCommunityHall::OnUserEnterChannel(CMsg* msg)
{
    CPlayerInfo fresh;
    const std::string name = userlists::ReadName(*msg);
    uint16_t level = 0;
    uint8_t sex = 0, keyboard = 0, mayTrain = 0, promoter = 0;
    uint32_t badge = 0, hidden = 0;
    int32_t fame = 0;
    msg->Read(level).Read(sex).Read(keyboard).Read(badge).Read(fame).Read(mayTrain).Read(promoter).Read(hidden);
    if (msg->HasError() || name.empty()) {
        Warn("CStateCommunityHall::OnUserEnterChannel", "an arrival ends early or has no name; nothing is changed");
        return;
    }
    CopyTextCut(fresh.m_name, sizeof(fresh.m_name), name.c_str());
    fresh.m_level = level;
    fresh.m_gender = sex;
    fresh.m_listFlag = keyboard;
    fresh.m_itemSlots[1].item = int32_t(badge);
    fresh.m_famePoints = fame;
    fresh.m_listByte2 = mayTrain;
    fresh.m_promoterState = promoter;
    fresh.m_room.levelHidden = int32_t(hidden);
    fresh.m_inUserList = 1;
    fresh.m_statusByte = 255;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    // Only a player already present can have a row (a departure removes it).
    const bool mayHaveRow = Online(name) != nullptr;
    players->AddOrUpdatePlayer(fresh, false, false);
    // The row's place below follows the arrival's kind, not the records' order: the records are
    // sorted once in the next frame.
    m_playersUnsorted = true;
    const CPlayerInfo* stored = players->FindPlayer(name.c_str());
    // The rows use the manager's record where it has one and the local copy otherwise; both
    // outlive the rest of this method.
    const CPlayerInfo& p = stored ? *stored : fresh;

    if (CCtlReportList* list = lobbyui::List("AllUserList")) {
        const CPlayerInfo* own = OwnRecord();
        // The lover or the close friend goes to row 1. Others with a keyboard value of 0 go to row
        // 2 while the lover is present and to row 1 otherwise, so they do not push the lover down.
        // The rest keep -1. An empty lover name cannot match, as an arrival without a name was
        // refused above.
        int position = -1;
        if (own && (name == own->m_loverName || name == own->m_closeFriendName))
            position = 1;
        else if (keyboard == 0)
            position = own && own->m_loverName[0] && Online(own->m_loverName) ? 2 : 1;
        // A second arrival of the same player moves the row rather than doubling it.
        if (mayHaveRow)
            userlists::RemoveNamedRow(list, name);
        const int row = list->InsertItemWithColors(position, name.c_str());
        if (row >= 0)
            FillUserRow(list, row, p);
    }
    // The friend list is asked for again from the server, while the family list below is refilled
    // locally from the records.
    if (lobbyui::List("FriendList"))
        Send(2031);
    if (lobbyui::List("FamilyList"))
        RefreshFamilyList();
    // The black list is not made again: a row that is there gets its cells filled and its name
    // turned from grey to white.
    if (CCtlReportList* black = lobbyui::List("BlackList")) {
        const int row = userlists::FindRow(black, name.c_str());
        if (row >= 0) {
            SetUserSexIcon(row, p, black);
            SetUserLevelIcon(p, row, 2, black);
            SetUserLocation(p, row, 3, black);
            userlists::SetCellColour(black, row, 4, kWhite);
            SetDanceMatIcon(p, row, 4, black);
        }
    }
    // Arrivals use only the first two ranges, so fame from 1296 to 5279 is announced and higher
    // fame is not.
    if (const SFameGreeting* greeting = GreetingOf(fame, 2))
        AppendGreeting(*greeting, p.m_name, fame);
    players->RequestPlayerExtra(name.c_str());
}

// An unknown player changes nothing. For a known one the record stays and only its list flag is
// cleared; a black-list entry outlasts the visit, so its row is blanked instead of removed.
void CStateCommunityHall::OnChannelLeaveAck(CMsg* msg)
{
    std::string name;
    CPlayerInfo* p = userlists::ReadKnownPlayer(*msg, name);
    if (!p)
        return;
    userlists::RemoveLeaverRow(lobbyui::List("AllUserList"), name);
    // The player is gone before the lists are made again, so that none shows them present.
    p->m_inUserList = 0;
    if (lobbyui::List("FriendList"))
        Send(2031);
    if (lobbyui::List("FamilyList"))
        RefreshFamilyList();
    CCtlReportList* black = lobbyui::List("BlackList");
    const int row = userlists::FindRow(black, name.c_str());
    if (row >= 0) {
        // Columns 1 and 4 get the picture set used for an empty badge, 2 and 3 lose their text,
        // and the name in column 4 stays but turns grey.
        userlists::SetCellPic(black, row, 1, lobby.listPics[9]);
        userlists::SetCellPic(black, row, 4, lobby.listPics[9]);
        userlists::SetCellText(black, row, 2, "");
        userlists::SetCellText(black, row, 3, "");
        userlists::SetCellColour(black, row, 4, kLeftColour);
    }
}

void CStateCommunityHall::OnUserStatusAck(CMsg* msg)
{
    std::string name;
    CPlayerInfo* p = userlists::ReadKnownPlayer(*msg, name);
    if (!p)
        return;
    uint8_t location = 0;
    uint32_t badge = 0;
    // The name was read by ReadKnownPlayer, so reading goes on behind it. Both values are checked
    // before the record is touched.
    msg->Read(location).Read(badge);
    if (msg->HasError()) {
        Warn("CStateCommunityHall::OnUserStatusAck", "a status ends early; nothing is changed");
        return;
    }
    p->m_statusByte = location;
    p->m_itemSlots[1].item = int32_t(badge);
    if (CCtlReportList* list = lobbyui::List("AllUserList")) {
        const int row = userlists::FindRow(list, name.c_str());
        if (row >= 0) {
            SetUserName(*p, row, 5, list, false);
            SetUserLocation(*p, row, 4, list);
            SetUserDevice(*p, row, 5, list);
        }
    }
    // These two lists have one column less before the name than the list of all players: the name
    // is in 4 instead of 5 and the location in 3 instead of 4.
    for (const char* listName : {"FriendList", "FamilyList"}) {
        CCtlReportList* list = lobbyui::List(listName);
        const int row = userlists::FindRow(list, name.c_str());
        if (row < 0)
            continue;
        SetUserName(*p, row, 4, list, false);
        SetUserLocation(*p, row, 3, list);
        SetUserDevice(*p, row, 4, list);
    }
}

void CStateCommunityHall::OnFriendListAck(CMsg* msg)
{
    int32_t count = 0;
    if (!ReadListHead(msg, count))
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CCtlReportList* list = EmptiedList("FriendList");
    if (players) {
        // The count is the one the server states, set before the entries are read, so it also
        // holds when the list is cut short.
        players->m_friendCount = count;
        players->SortPlayers();
    }
    int32_t read = 0;
    // Both limits matter: a count larger than the data ends at the last entry that can fit, and a
    // negative count reads nothing.
    for (; read < count && msg->GetRemaining() >= kFriendEntryMin; ++read) {
        const std::string name = userlists::ReadName(*msg);
        uint8_t first = 0, second = 0;
        int32_t intimacy = 0;
        msg->Read(first).Read(second).Read(intimacy);
        if (msg->HasError())
            break;
        CPlayerInfo* p = Online(name);
        // The intimacy is stored before the list is tested, so the records are kept up to date
        // even when the view has no friend list.
        if (p)
            p->m_friendIntimacy = intimacy;
        if (!list)
            continue;
        if (p) {
            // Present friends are inserted at row 0 and absent ones at -1, which keeps the present
            // above the absent. Each new present friend also lands above the earlier ones, so they
            // stand in reverse order of the message.
            const int row = list->InsertItemWithColors(0, name.c_str());
            SetUserName(*p, row, 4, list, false);
            SetDanceMatIcon(*p, row, 4, list);
            SetFriendIntimacy(*p, row, 2, list);
            SetUserLocation(*p, row, 3, list);
            SetUserSexIcon(row, *p, list);
            SetUserRoleIcon(row, *p, list);
        } else {
            const int row = list->InsertItemWithColors(-1, name.c_str());
            userlists::SetCellText(list, row, 4, name);
            userlists::SetCellColour(list, row, 4, kOfflineColour);
        }
    }
    if (read < count)
        WarnCut("CStateCommunityHall::OnFriendListAck", read, count);
    CFamilyData* family = CFamilyData::Get();
    // The family list is refilled along with the friends unless the family data marks a changed
    // channel.
    if (!family || !family->m_channelChanged)
        RefreshFamilyList();
}

void CStateCommunityHall::RefreshFamilyList()
{
    CFamilyData* family = nullptr;
    // The call hands back the list and sets `family` through its argument; both are tested, as
    // either may be missing.
    CCtlReportList* list = userlists::StartFamilyRefill(family);
    if (!list || !family)
        return;
    // Absent members are collected first and added after the loop, so that they follow all present
    // ones in a single pass. The pointers lead into the member records, which this method does not
    // change.
    std::vector<const char*> absent;
    for (const CFamilyMember& member : family->m_myFamily.m_members) {
        const CPlayerInfo* p = Online(member.m_name);
        if (!p) {
            absent.push_back(member.m_name);
            continue;
        }
        const int row = list->InsertItemWithColors(-1, member.m_name);
        SetUserName(*p, row, 4, list, true);
        SetDanceMatIcon(*p, row, 4, list);
        SetUserLevelIcon(*p, row, 2, list);
        SetUserLocation(*p, row, 3, list);
        SetUserSexIcon(row, *p, list);
    }
    for (const char* name : absent) {
        const int row = list->InsertItemWithColors(-1, name);
        userlists::SetCellText(list, row, 4, name);
        userlists::SetCellColour(list, row, 4, kOfflineColour);
    }
}

// Fills a row the caller has just inserted, so a failed insert arrives as a negative row and is
// ignored. `levelCell` chooses the level icon over the plain number in column 2 and is passed on
// to SetUserName as well.
void CStateCommunityHall::FillSideListRow(CCtlReportList* list, int row, const char* name, bool levelCell)
{
    if (!list || row < 0)
        return;
    if (const CPlayerInfo* p = Online(name)) {
        SetUserSexIcon(row, *p, list);
        if (levelCell)
            SetUserLevelIcon(*p, row, 2, list);
        else
            userlists::SetCellText(list, row, 2, std::to_string(p->m_level));
        SetUserLocation(*p, row, 3, list);
        SetUserName(*p, row, 4, list, levelCell);
        SetDanceMatIcon(*p, row, 4, list);
    } else {
        userlists::SetCellText(list, row, 4, name);
        userlists::SetCellColour(list, row, 4, kOfflineColour);
    }
}

void CStateCommunityHall::OnAddFriendAck(CMsg* msg)
{
    std::string name;
    int32_t result = 0;
    if (!ReadNameResult(msg, name, result))
        return;
    if (result != 0) {
        lobbyui::Notice(1, "添加好友失败或该用户已在好友列表中");
        return;
    }
    // The player information manager has counted the friend already.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->SortPlayers();
    lobbyui::Notice(1, "已将" + name + "添加到好友列表");
    // No row is added by hand: the friend list is requested again, and its answer empties and
    // refills the control.
    Send(2031);
}

void CStateCommunityHall::OnDelFriendAck(CMsg* msg)
{
    std::string name;
    int32_t result = 0;
    if (!ReadNameResult(msg, name, result))
        return;
    if (result != 0) {
        lobbyui::Notice(1, "删除好友失败");
        return;
    }
    lobbyui::Notice(1, "已将" + name + "从好友列表删除");
    // As after an added friend, the new list from the server replaces the rows.
    Send(2031);
}

void CStateCommunityHall::OnBlacklistAck(CMsg* msg)
{
    int32_t count = 0;
    if (!ReadListHead(msg, count))
        return;
    CCtlReportList* list = EmptiedList("BlackList");
    int32_t read = 0;
    // Two bytes are the least a name can take, the length of an empty one, so a wrong count cannot
    // run past the data.
    for (; read < count && msg->GetRemaining() >= 2; ++read) {
        const std::string name = userlists::ReadName(*msg);
        if (msg->HasError())
            break;
        if (list)
            FillSideListRow(list, list->InsertItemWithColors(-1, name.c_str()), name.c_str(), false);
    }
    if (read < count)
        WarnCut("CStateCommunityHall::OnBlacklistAck", read, count);
}

// Here the result comes before the name, the reverse of the other name answers, so ReadNameResult
// does not fit. The name is read only after a success.
void CStateCommunityHall::OnAddBlacklistAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    // This refusal has its own text and must be tested before the general one, which would also
    // catch -1.
    if (result == -1) {
        lobbyui::Notice(1, "对不起，无法将结婚伴侣加入黑名单！");
        return;
    }
    if (result != 0) {
        lobbyui::Notice(1, "添加黑名单失败或该用户已在黑名单中");
        return;
    }
    const std::string name = userlists::ReadName(*msg);
    if (msg->HasError())
        return;
    lobbyui::Notice(1, "已将" + name + "添加到黑名单");
    if (CCtlReportList* list = lobbyui::List("BlackList"))
        FillSideListRow(list, list->InsertItemWithColors(-1, name.c_str()), name.c_str(), true);
    // A blocked player's row is taken out of the friend list directly, without asking the server
    // for the list again.
    userlists::RemoveNamedRow(lobbyui::List("FriendList"), name);
}

void CStateCommunityHall::OnDelBlacklistAck(CMsg* msg)
{
    std::string name;
    int32_t result = 0;
    if (!ReadNameResult(msg, name, result))
        return;
    if (result != 0) {
        lobbyui::Notice(1, "删除黑名单失败");
        return;
    }
    lobbyui::Notice(1, "已将" + name + "从黑名单中删除");
    // Only the row goes; the player's record and the other lists are not touched.
    userlists::RemoveNamedRow(lobbyui::List("BlackList"), name);
}
