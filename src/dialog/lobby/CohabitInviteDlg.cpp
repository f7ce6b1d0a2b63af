/*
 * Builds one candidate list from the user-list messages, adds friend marks to it, and fills the
 * four tab lists from it. Create binds the controls before it asks for the players; a user list
 * marked as having more parts only adds candidates, and the last part triggers FillLists. A row
 * click stores a name, OK asks for confirmation, and the confirmed answer sends that name with the
 * house type. The row handlers read the list of the current tab, so the ticked tab, the visible
 * list and m_tab must change together.
 */
#include "dialog/lobby/CohabitInviteDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/services/RecentNameList.h"

using namespace Ctl2D;

namespace {

// Both name tables follow the order of ETab, because one index picks the tab button and its list.
const char* const kListNames[CCohabitInviteDlg::TAB_COUNT] = {"AllUserList", "FriendUserList", "FamilyList", "CoupleList"};
const char* const kTabNames[CCohabitInviteDlg::TAB_COUNT] = {"allpeople", "friend", "family", "lover"};
const char* const kHouseTypeNames[3] = {"housetype1", "housetype2", "housetype3"};

// The smallest entries the bodies can hold: a 2011 player and a 2032 friend.
constexpr size_t kUserEntryMin = 2 + 2 + 1 + 1 + 1 + 4 + 1 + 1 + 4 + 4;
// Eight bytes: 2 for the shortest text, two single bytes and a 4-byte value, as OnFriendMarks
// reads them.
constexpr size_t kFriendEntryMin = 2 + 1 + 1 + 4;

// The picture's package must be current during the call, which is why Create selects it again.
// Without a picture manager the result is an empty rectangle.
STexRect SexPicture(const char* name)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics ? pics->GetPic(name) : STexRect{};
}

// A player name as the fixed fields hold it: at most 19 bytes, cut at a character (logged).
std::string NameField(const std::string& name, const char* function)
{
    const std::string cut = popups::CutGbk(name, CCohabitInviteDlg::kNameField - 1);
    if (cut.size() != name.size())
        lobbydlg::LogWarning(function, "a name over 19 bytes was cut");
    return cut;
}

// Checks the count before any entry is read, so that no loop starts on a count the body cannot
// back: 10 players need at least 10 * 21 = 210 bytes.
bool ReadListCount(CBodyReader& r, size_t minEntry, int32_t& count, const char* function)
{
    count = r.Get<int32_t>();
    if (r.Ok() && r.CanHold(count, minEntry))
        return true;
    lobbydlg::LogWarning(function, "list refused: count " + std::to_string(count) + " does not fit the body");
    return false;
}

// Empty while the local player's data is absent; Offerable then has no own name to exclude.
std::string InviterName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_name) : std::string();
}

} // namespace

CCohabitInviteDlg::CCohabitInviteDlg() : CLobbyRoomDlgBase(EEffects::Short)
{
}

void CCohabitInviteDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_close = BindClick("close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_ok = BindClick("bnt_OK", MakeDelegate(this, &CCohabitInviteDlg::OnBtnOk));
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        // Null when the control is missing or is not a report list, so later uses test the
        // pointer.
        m_lists[tab] = dynamic_cast<CCtlReportList*>(FindDlgCtl(kListNames[tab]));
        if (m_lists[tab]) {
            // Both handlers run on a list click: the first reads the name from column 3 of the
            // current selection, the second from column 0 of the reported row.
            m_lists[tab]->m_clickHandlers.Add(MakeDelegate(this, &CCohabitInviteDlg::OnRowClicked));
            m_lists[tab]->m_clickHandlers.Add(MakeDelegate(this, &CCohabitInviteDlg::OnRowSelected));
        }
        m_tabs[tab] = BindClick(kTabNames[tab], MakeDelegate(this, &CCohabitInviteDlg::OnSelectTab));
    }
    for (int i = 0; i < 3; ++i)
        m_houseTypes[i] = BindClick(kHouseTypeNames[i], MakeDelegate(this, &CCohabitInviteDlg::OnSelectHouseType));
    for (int i = 0; i < 3; ++i)
        lobbydlg::SetChecked(m_houseTypes[i], i == 0);
    // House types count from 1, so this matches the first button checked above.
    m_houseType = 1;
    SetCurrentPackage("Datas\\UI.bin");
    m_malePic = SexPicture(kMalePicture);
    m_femalePic = SexPicture(kFemalePicture);
    ResetCurrentPackage();
    lobbydlg::Send(CMsg(kMsgAskUsers));
}

void CCohabitInviteDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgUsers: OnUserList(msg); break;
    case kMsgFriends: OnFriendMarks(msg); break;
    default: break;
    }
}

// The pointer leads into m_candidates and is valid only until the next push_back.
CCohabitInviteDlg::SCandidate* CCohabitInviteDlg::FindCandidate(const std::string& name)
{
    for (SCandidate& candidate : m_candidates)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

void CCohabitInviteDlg::OnUserList(CMsg* msg)
{
    msg->Clear();
    CBodyReader r(*msg);
    int32_t count = 0;
    if (!ReadListCount(r, kUserEntryMin, count, "CCohabitInviteDlg::OnUserList"))
        return;
    const uint8_t more = r.Get<uint8_t>();
    for (int32_t i = 0; i < count; ++i) {
        SCandidate read;
        read.name = NameField(r.Text(), "CCohabitInviteDlg::OnUserList");
        uint8_t record = 0, byte1 = 0, byte2 = 0;
        int32_t value1 = 0, value2 = 0, value3 = 0;
        // The values that are not kept must still be read, or the next entry would start at the
        // wrong byte.
        r >> read.level >> read.sex >> record >> read.location >> value1 >> byte1 >> byte2 >> value2 >> value3;
        // A list that ends early keeps the players read so far and still goes on to the check for
        // more parts.
        if (!r.Ok()) {
            lobbydlg::LogWarning("CCohabitInviteDlg::OnUserList",
                                 "list ends after " + std::to_string(i) + " of " + std::to_string(count) + " players");
            break;
        }
        read.collected = true;
        // A player read again (a later part of the list) is updated, not listed twice.
        if (SCandidate* known = FindCandidate(read.name)) {
            // A fresh entry starts without a friend mark, so the known one is carried over before
            // the overwrite.
            read.isFriend = known->isFriend;
            *known = read;
        } else if (read.location == kInLobby) {
            // New players are added only when in the lobby. A known player who has left stays with
            // the new location, and Offerable filters them out.
            m_candidates.push_back(read);
        }
    }
    // The lists are filled once, after the last part, when the candidates are complete.
    if (more != 0)
        return;
    if (CRecentNameList* names = CRecentNameList::Get())
        for (const std::string& name : names->m_vNames)
            if (SCandidate* candidate = FindCandidate(name))
                candidate->isFriend = true;
    FillLists();
}

void CCohabitInviteDlg::OnFriendMarks(CMsg* msg)
{
    msg->Clear();
    CBodyReader r(*msg);
    // A leading value other than 0 leaves all marks and lists as they are.
    if (r.Get<int32_t>() != 0 || !r.Ok())
        return;
    int32_t count = 0;
    if (!ReadListCount(r, kFriendEntryMin, count, "CCohabitInviteDlg::OnFriendMarks"))
        return;
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = NameField(r.Text(), "CCohabitInviteDlg::OnFriendMarks");
        uint8_t byte1 = 0, byte2 = 0;
        int32_t value = 0;
        r >> byte1 >> byte2 >> value;
        if (!r.Ok())
            break;
        if (SCandidate* candidate = FindCandidate(name))
            candidate->isFriend = true;
    }
    FillLists();
}

// FillLists applies this test to every tab, so family members and the partner need a matching
// candidate too.
bool CCohabitInviteDlg::Offerable(const SCandidate& candidate) const
{
    return candidate.collected && candidate.location == kInLobby && candidate.name != InviterName();
}

void CCohabitInviteDlg::AddRow(CCtlReportList* list, const SCandidate& candidate)
{
    if (!list)
        return;
    const int row = list->InsertItem(candidate.name.c_str(), 0);
    if (row < 0)
        return;
    // A sex value other than 0 or 1 leaves the picture cell unset.
    const STexRect* picture = candidate.sex == 1 ? &m_malePic : candidate.sex == 0 ? &m_femalePic : nullptr;
    if (picture)
        list->SetItemPics(row, 1, picture->handle, picture->left, picture->top, picture->right, picture->bottom,
                          picture->rectFlag != 0);
    char level[16];
    uint32_t colour = 0;
    // Tested before the high levels, since 65535 would otherwise be shown as S65340.
    if (candidate.level == kUnknownLevel) {
        std::snprintf(level, sizeof level, "???");
    } else if (candidate.level > 195) {
        // Levels above 195 restart at S1: 195 shows as 195, 196 as S1 and 200 as S5.
        std::snprintf(level, sizeof level, "S%d", candidate.level - 195);
        colour = kHighLevelColour;
    } else {
        std::snprintf(level, sizeof level, "%d", candidate.level);
    }
    const auto& columns = list->GetColumns();
    // A colour of 0 means that no special colour was chosen; the column's own is used, or opaque
    // black if the layout lacks that column.
    if (!colour)
        colour = columns.size() > 2 ? columns[2].colour : 0xff000000;
    list->SetItemText(row, 2, level, nullptr, colour);
    list->SetItemText(row, 3, candidate.name.c_str(), nullptr, columns.size() > 3 ? columns[3].colour : 0xff000000);
}

// Rebuilds every list from scratch, so it can run again after each message. It also sets the tab:
// the partner's if the partner can be offered, otherwise the one for all players.
void CCohabitInviteDlg::FillLists()
{
    for (CCtlReportList* list : m_lists)
        if (list)
            list->DeleteAllItems();
    for (const SCandidate& candidate : m_candidates) {
        if (!Offerable(candidate))
            continue;
        AddRow(List(TAB_ALL), candidate);
        if (candidate.isFriend)
            AddRow(List(TAB_FRIEND), candidate);
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    CFamilyData* family = CFamilyData::Get();
    if (own && own->m_familyByte != 0 && family)
        for (const CFamilyMember& member : family->m_myFamily.m_members)
            if (const SCandidate* candidate = FindCandidate(member.m_name); candidate && Offerable(*candidate))
                AddRow(List(TAB_FAMILY), *candidate);
    const SCandidate* partner = own && own->m_loverName[0] ? FindCandidate(own->m_loverName) : nullptr;
    if (partner && Offerable(*partner)) {
        AddRow(List(TAB_LOVER), *partner);
        TickTab(TAB_LOVER);
        EnableCtl(List(TAB_LOVER), true);
    } else {
        TickTab(TAB_ALL);
    }
}

// Shows exactly one list and records its tab for the row handlers.
void CCohabitInviteDlg::TickTab(int tab)
{
    m_tab = tab;
    for (int i = 0; i < TAB_COUNT; ++i) {
        lobbydlg::SetChecked(m_tabs[i], i == tab);
        ShowCtl(List(i), i == tab);
    }
}

void CCohabitInviteDlg::OnSelectTab(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    int tab = -1;
    // The null test on clicked matters because a tab missing from the layout is null as well and
    // would match.
    for (int i = 0; i < TAB_COUNT; ++i)
        if (clicked && m_tabs[i] == clicked)
            tab = i;
    if (tab < 0)
        return;
    // The choice belonged to the list about to be hidden, so it is dropped along with the
    // selections.
    m_chosenName.clear();
    m_nameChosen = 0;
    for (CCtlReportList* list : m_lists)
        if (list)
            list->ClearSelection();
    TickTab(tab);
    if (tab == TAB_FRIEND)
        EnableCtl(List(TAB_FRIEND), true);
}

void CCohabitInviteDlg::OnRowClicked(ICtlInput*, int)
{
    // Cleared first, so a click that leaves no row selected also leaves no name to invite.
    m_chosenName.clear();
    CCtlReportList* list = List(m_tab);
    std::string name;
    if (list && list->GetCurSel() >= 0 && list->GetItemText(list->GetCurSel(), 3, name))
        m_chosenName = name;
}

void CCohabitInviteDlg::OnRowSelected(ICtlInput*, int row)
{
    CCtlReportList* list = List(m_tab);
    std::string name;
    // A row without readable text keeps the name chosen before.
    if (!list || !list->GetItemText(row, 0, name))
        return;
    m_chosenName = name;
    if (!name.empty())
        m_nameChosen = 1;
}

void CCohabitInviteDlg::OnSelectHouseType(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    for (int i = 0; i < 3; ++i)
        if (clicked && m_houseTypes[i] == clicked) {
            for (int j = 0; j < 3; ++j)
                lobbydlg::SetChecked(m_houseTypes[j], j == i);
            // Button index 0 to 2 becomes house type 1 to 3.
            m_houseType = uint8_t(i + 1);
        }
}

void CCohabitInviteDlg::OnBtnOk(int, ICtlInput*, int)
{
    if (m_chosenName.empty()) {
        lobbydlg::Notice(1, "请选择邀请对象");
        return;
    }
    // The callback holds a bare this, so it must not run once the dialog is gone; m_alive is
    // handed over with it.
    lobbydlg::Notice(3, "您确定邀请" + m_chosenName + "成为您的同屋伙伴吗？", m_alive,
                     [this](int answer) { OnInviteConfirm(answer); });
}

void CCohabitInviteDlg::OnInviteConfirm(int answer)
{
    // Only answer 1 sends. The name is tested again because a tab click clears it, and the
    // callback reads the member as it stands now.
    if (answer != 1 || m_chosenName.empty())
        return;
    CMsg msg(kMsgInvite);
    // The name goes first and the house type second. The dialog then closes without waiting for a
    // reply.
    msg << NameField(m_chosenName, "CCohabitInviteDlg::OnInviteConfirm");
    msg.Write(m_houseType);
    StateNetSend(msg, 0);
    Close();
}
