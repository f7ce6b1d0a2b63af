/*
 * Lets a player in a room pick someone from the lobby and invite them. Create asks for the user
 * list, whose parts gather in m_records; the last part marks friends, sorts by intimacy and fills
 * the three tabs. A separate friend list can add friend marks later and fills the tabs again. The
 * close buttons stay disabled until one of these lists has been handled. Invite reads the name
 * back from the selected row, so the row layout in AddRow and the column read in OnInvite belong
 * together.
 */
#include "dialog/events/InviteDlg.h"

#include <algorithm>

#include "2DControl/CtlTab.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/LevelEmblemCell.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/services/RecentNameList.h"

using namespace Ctl2D;

namespace {

// In the order of ETab, because m_lists and the selected tab index share these numbers.
const char* const kListNames[CInviteDlg::TAB_COUNT] = {"AllUserList", "FriendList", "FamilyList"};
// The smallest entries the bodies can hold: a 2011 player and a 2032 friend.
constexpr size_t kUserEntryMin = 2 + 2 + 1 + 1 + 1 + 4 + 1 + 1 + 4 + 4;
// Eight bytes: 2 for the name at its shortest, then the two single bytes and the 4-byte value that
// OnFriendListAck reads.
constexpr size_t kFriendEntryMin = 2 + 1 + 1 + 4;

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    // The form with both ends makes names of different length unequal instead of reading past the
    // shorter one. Only A to Z are folded, independent of the locale.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Checks the count against the body before any loop trusts it. At 21 bytes for the smallest
// player, a count of 100 needs at least 2100 bytes. On false the caller must drop the message.
bool ReadCount(CBodyReader& r, size_t minEntry, int32_t& count, const char* function)
{
    count = r.Get<int32_t>();
    if (r.Ok() && r.CanHold(count, minEntry))
        return true;
    lobbydlg::LogWarning(function, "list refused: count " + std::to_string(count) + " does not fit the body");
    return false;
}

uint32_t ColumnColour(const CCtlReportList* list, int column)
{
    const auto& columns = list->GetColumns();
    // A column outside the list's layout falls back to opaque black.
    return column >= 0 && size_t(column) < columns.size() ? columns[size_t(column)].colour : 0xff000000;
}

} // namespace

CInviteDlg::CInviteDlg()
{
    SetEffects(1, 1, 1);
}

CInviteDlg::~CInviteDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

std::vector<CInviteDlg::SRecord>::iterator CInviteDlg::FindPlayerInfoByName(std::vector<SRecord>& records,
                                                                           const std::string& name)
{
    // A linear search; the iterator holds only until the vector grows or is sorted, so callers use
    // it at once.
    return std::find_if(records.begin(), records.end(),
                         [&](const SRecord& record) { return SameNameIgnoringCase(record.name, name); });
}

void CInviteDlg::Create()
{
    m_bClosed = 0;
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_tab = dynamic_cast<CCtlTab*>(FindDlgCtl("ListTab"));
    auto close = [this] { return MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose); };
    m_close = BindClick("Close", close());
    m_close1 = BindClick("Close1", close());
    // Both stay disabled until EnableClose runs after a list has been processed.
    EnableCtl(m_close, false);
    EnableCtl(m_close1, false);
    m_invite = BindClick("Invite", MakeDelegate(this, &CInviteDlg::OnInvite));
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        m_lists[tab] = dynamic_cast<CCtlReportList*>(FindDlgCtl(kListNames[tab]));
    // Fetched while the package is still set, hence before ResetCurrentPackage. Without a picture
    // manager both rectangles stay zeroed.
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        m_manLabel = pics->GetPic(kManLabel);
        m_womanLabel = pics->GetPic(kWomanLabel);
    }
    ResetCurrentPackage();
    StateNetSend(CMsg(kMsgAskUsers), 1);
}

void CInviteDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgUsers: OnUserListAck(msg); break;
    case kMsgFriends: OnFriendListAck(msg); break;
    case kMsgRefused: OnInviteRefused(msg); break;
    default: break;
    }
}

void CInviteDlg::OnUserListAck(CMsg* msg)
{
    CBodyReader r(*msg);
    int32_t count = 0;
    if (!ReadCount(r, kUserEntryMin, count, "CInviteDlg::OnUserListAck"))
        return;
    // A value other than 0 announces further parts: this part's players are stored and the method
    // returns before sorting or filling.
    const uint8_t pending = r.Get<uint8_t>();
    for (int32_t i = 0; i < count; ++i) {
        SRecord read;
        read.name = r.Text();
        r >> read.level >> read.sex >> read.display >> read.room >> read.badge >> read.relation1 >> read.relation2 >>
            read.further >> read.intimacy;
        if (!r.Ok()) {
            lobbydlg::LogWarning("CInviteDlg::OnUserListAck",
                                 "list ends after " + std::to_string(i) + " of " + std::to_string(count) + " players");
            // Leaves the loop but not the method, so the players read so far are kept and a last
            // part still fills the tabs and enables closing.
            break;
        }
        read.online = true;
        // Players whose room byte isn't 255 are read, to reach the next entry, but not stored.
        if (read.room == kInLobby)
            m_records.push_back(read);
    }
    if (pending != 0)
        return;
    // Done after the last part, when names from all parts can be found. A recent name that isn't
    // in the lobby is skipped.
    if (CRecentNameList* names = CRecentNameList::Get())
        for (const std::string& name : names->m_vNames)
            if (auto found = FindPlayerInfoByName(m_records, name); found != m_records.end())
                found->isFriend = true;
    // The order among equal intimacies is not promised.
    std::sort(m_records.begin(), m_records.end(),
              [](const SRecord& a, const SRecord& b) { return a.intimacy > b.intimacy; });
    FillUserList();
    EnableClose();
}

void CInviteDlg::OnFriendListAck(CMsg* msg)
{
    CBodyReader r(*msg);
    // A first value other than 0 means there is no list to read.
    if (r.Get<int32_t>() != 0 || !r.Ok())
        return;
    int32_t count = 0;
    if (!ReadCount(r, kFriendEntryMin, count, "CInviteDlg::OnFriendListAck"))
        return;
    for (int32_t i = 0; i < count; ++i) {
        std::string name = r.Text();
        uint8_t byte1 = 0, byte2 = 0;
        uint32_t value = 0;
        // Read only to step over them to the next name; nothing here uses the values.
        r >> byte1 >> byte2 >> value;
        if (!r.Ok()) {
            lobbydlg::LogWarning("CInviteDlg::OnFriendListAck", "friend list ends early");
            break;
        }
        // The friend names are fixed fields of 19 bytes.
        if (name.size() > kFriendNameBytes) {
            lobbydlg::LogWarning("CInviteDlg::OnFriendListAck", "a friend name over 19 bytes was cut");
            name = popups::CutGbk(name, kFriendNameBytes);
        }
        // Marks are only added, never removed, and a friend who isn't among the stored lobby
        // players gets no row.
        if (auto found = FindPlayerInfoByName(m_records, name); found != m_records.end())
            found->isFriend = true;
    }
    FillUserList();
    EnableClose();
}

void CInviteDlg::OnInviteRefused(CMsg* msg)
{
    int32_t code = 0;
    msg->Read(code);
    if (msg->HasError())
        return;
    if (code == -1)
        lobbydlg::Notice(1, "该玩家未满10级，请继续邀请其他玩家吧");
    else if (code == -2)
        lobbydlg::Notice(1, "该玩家G币少于200，请继续邀请其他玩家吧");
}

void CInviteDlg::EnableClose()
{
    EnableCtl(m_close, true);
    EnableCtl(m_close1, true);
}

void CInviteDlg::AddRow(CCtlReportList* list, const std::string& name, uint8_t sex, uint16_t level)
{
    if (!list)
        return;
    // A missing list or a refused insertion ends the call, since the cells below need a valid row.
    const int row = list->InsertItem(name.c_str(), 0);
    if (row < 0)
        return;
    // Any other sex byte leaves the cell without a picture.
    if (sex == 1)
        SetCellPicture(list, row, 2, m_manLabel);
    else if (sex == 0)
        SetCellPicture(list, row, 2, m_womanLabel);
    ShowLevelEmblem(level, row, 4, list);
    // The "no level" mark 65535 would also pass the comparison with 196, so it is excluded first.
    // Level 196 gets the highlight colour, 195 the column's own.
    const bool high = level != kNoLevel && level >= 196;
    list->SetItemText(row, 5, name.c_str(), nullptr, high ? kHighLevelColour : ColumnColour(list, 5));
    list->SetItemFont(row, 4, true);
    list->SetItemFont(row, 5, true);
}

void CInviteDlg::FillUserList()
{
    // Rebuilds all tabs from scratch, so either list answer may call it repeatedly without
    // doubling rows. Rows follow the order of m_records.
    for (CCtlReportList* list : m_lists)
        if (list) {
            list->DeleteAllItems();
            list->UpdateScrollRange();
        }
    for (const SRecord& record : m_records) {
        if (!record.online || record.room != kInLobby)
            continue;
        AddRow(m_lists[TAB_ALL], record.name, record.sex, record.level);
        if (record.isFriend)
            AddRow(m_lists[TAB_FRIEND], record.name, record.sex, record.level);
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    CFamilyData* family = CFamilyData::Get();
    // The family tab stays empty without an own record, a family or family data; the other two are
    // already filled by then.
    if (!own || own->m_familyByte == 0 || !family)
        return;
    // Family rows come in member order, not by intimacy, and take sex and level from the player
    // manager rather than from m_records. Members unknown to the manager, off the user list or
    // outside the lobby are left out.
    for (const CFamilyMember& member : family->m_myFamily.m_members) {
        const CPlayerInfo* p = players->FindPlayer(member.m_name);
        if (!p || !p->m_inUserList || p->m_statusByte != kInLobby)
            continue;
        // A member the dialog's list misses takes the manager's name.
        auto found = FindPlayerInfoByName(m_records, member.m_name);
        AddRow(m_lists[TAB_FAMILY], found != m_records.end() ? found->name : std::string(p->m_name), p->m_gender,
               p->m_level);
    }
}

void CInviteDlg::OnInvite(int, ICtlInput*, int)
{
    const int tab = m_tab ? m_tab->GetCurSel() : -1;
    if (tab < 0 || tab >= TAB_COUNT || !m_lists[tab])
        return;
    CCtlReportList* list = m_lists[tab];
    const int row = list->GetCurSel();
    std::string name;
    // Column 5 is where AddRow writes the name; without a selected row nothing is sent.
    if (row < 0 || !list->GetItemText(row, 5, name))
        return;
    // The name field takes 16 bytes; the cut falls between characters so that neither the
    // request nor the notice carries half a character.
    name = popups::CutGbk(name, kInviteNameBytes);
    CMsg msg(kMsgInvite);
    msg << name;
    StateNetSend(msg, 0);
    // Appears at once, without waiting for the server; a refusal arrives later as a notice of its
    // own through OnInviteRefused.
    lobbydlg::Notice(1, "已向玩家" + name + "发送邀请");
}
