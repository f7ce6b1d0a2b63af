// The family centre's own-family page: the family's figures and the editable information, the
// member and applicant lists ten a page, the right-click menus by duty, the changes they ask for
// (each confirmed first) and the server's answers, which alone change the local lists.
#include <algorithm>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/batch/2DElement.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "dialog/family/FamilyNickNameAmendDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::EMenuItem;
using familycenter::OwnPlayer;

namespace {
constexpr int32_t kRowsPerPage = 10;
constexpr int kMemberSlots = 5;
constexpr int kApplicantSlots = 3;
constexpr int kMemberNameColumn = 2;
constexpr int kApplicantNameColumn = 1;
constexpr const char* kManagerTitle = "管理员";
constexpr const char* kViceTitle = "副族长";
constexpr const char* kHeadTitle = "家族长";

using familycenter::SAnswerText;
using familycenter::NoticeOf;
using familycenter::kNoticeOk;
// The tables below pair an answer's result code with the text for the player; a handler passes its
// own table and the code to NoticeOf once it knows that the request failed.
constexpr SAnswerText kSaveInfoTexts[] = {{-1, "对不起，您不是族长！"}, {-2, "对不起，您的家族介绍过长！"}};
constexpr SAnswerText kExpelTexts[] = {
    {-1, "对不起，您没有这项权限"}, {-2, "对不起，未找到该成员"}, {-3, "删除错误,无法删除"}, {-5, "数据库错误"}};
constexpr SAnswerText kApplicationTexts[] = {
    {-1, "对不起，您没有这项权限"}, {-3, "对不起已经达到家族人口上限,请购买家族扩充卡"}, {-5, "数据库错误"}};
constexpr SAnswerText kDutyTexts[] = {{-1, "指令不对！"}, {-2, "权限不对！"}, {-3, "头衔长度不对！"}};
constexpr SAnswerText kTitleTexts[] = {{-1, "头衔长度不对！"}, {-2, "对不起，您没有头衔修改权限！"}};
constexpr SAnswerText kTransferTexts[] = {
    {-1, "数据库错误"}, {-2, "对不起，您不具有转让家族长的权限！"}, {-3, "目标不是副族长，无法转让！"}};

void Warn(const char* function, const char* text)
{
    // __LINE__ is the line of this call for each caller, so the function name is what tells the
    // places apart in the log.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateFamilyCenter::kSource, __LINE__, function, text);
}

std::vector<CFamilyMember>* Members()
{
    // Null without family data, which the callers must check. The list stays the family data's
    // own, so changes through the pointer are changes to the stored family.
    CFamilyData* family = CFamilyData::Get();
    return family ? &family->m_myFamily.m_members : nullptr;
}

std::vector<CFamilyMember>* Applicants()
{
    CFamilyData* family = CFamilyData::Get();
    return family ? &family->m_myFamily.m_applicants : nullptr;
}

CFamilyMember* Named(std::vector<CFamilyMember>* list, const char* name)
{
    if (!list)
        return nullptr;
    // Compares whole names byte by byte. The pointer leads into the vector: erasing or adding can
    // make it stale, and sorting can put another member under it, so write through it before
    // either.
    for (CFamilyMember& member : *list)
        if (std::strcmp(member.m_name, name) == 0)
            return &member;
    return nullptr;
}

uint8_t OwnDuty()
{
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_familyRole : kDutyHead;
}

// A member record as the menus reset it before a change.
CFamilyMember ResetMember(const std::string& name)
{
    // Starting from a new record keeps the figures of an earlier choice out; only the name is set,
    // cut to its field.
    CFamilyMember member;
    CopyTextCut(member.m_name, sizeof(member.m_name), name.c_str());
    return member;
}

// Fills one list's rows from `first` on, ten at most, and its page labels.
void FillRows(const char* listName, const char* curLabel, const char* totalLabel, const std::vector<CFamilyMember>* records,
              int32_t first, bool members)
{
    CCtlReportList* list = lobbyui::List(listName);
    if (list)
        list->DeleteAllItems();
    const int32_t count = records ? int32_t(records->size()) : 0;
    // An empty list still reads as page 1 of 1.
    if (count == 0) {
        lobbyui::SetText(Find(curLabel), "1");
        lobbyui::SetText(Find(totalLabel), "1");
        return;
    }
    // Pages count from 1. With first 20 and 21 records this gives 20 / 10 + 1 = 3 of 20 / 10 + 1 =
    // 3; with 20 records the total is 19 / 10 + 1 = 2, since a full page opens no further one.
    lobbyui::SetText(Find(curLabel), std::to_string(first / kRowsPerPage + 1));
    lobbyui::SetText(Find(totalLabel), std::to_string((count - 1) / kRowsPerPage + 1));
    if (!list)
        return;
    // The check on i guards the index: a negative start fills nothing, and the last page ends with
    // the records.
    for (int32_t i = first; i >= 0 && i < count && i < first + kRowsPerPage; ++i) {
        const CFamilyMember& record = (*records)[size_t(i)];
        const int row = list->InsertItem("", 0);
        if (row < 0)
            return;
        familycenter::SetCellPicture(list, row, 0, lobbyui::Format("FamilyCenter\\sex%d.an", int(record.m_sex)));
        // Only levels strictly above kStarLevel get the star colour; the others pass 0.
        const uint32_t nameColour = record.m_level > familycenter::kStarLevel ? familycenter::kStarNameColour : 0;
        if (members) {
            if (record.m_title[0])
                familycenter::SetCell(list, row, 1, record.m_title);
            familycenter::SetCell(list, row, 2, record.m_name, nameColour);
            familycenter::SetCell(list, row, 3, familycenter::LevelText(record.m_level));
            familycenter::SetCell(list, row, 4, std::to_string(record.m_memberValue));
            familycenter::SetCellPicture(list, row, 5, lobbyui::Format("FamilyCenter\\duty%d.an", int(record.m_duty)));
        } else {
            familycenter::SetCell(list, row, 1, record.m_name, nameColour);
            familycenter::SetCell(list, row, 2, familycenter::LevelText(record.m_level));
        }
    }
}

// One page back; from the first page to the last; nothing without records.
void PageBack(int32_t& first, size_t count)
{
    // Wraps from the first page to the last: 21 records give 20 / 10 * 10 = 20, and 20 records
    // give 19 / 10 * 10 = 10. Taking one off the count keeps a full last page from leading to an
    // empty one.
    if (first > 0)
        first -= kRowsPerPage;
    else if (count > 0)
        first = (int32_t(count) - 1) / kRowsPerPage * kRowsPerPage;
}

int MenuSlot(ICtlInput* sender, const char* format, int slots)
{
    // Finds which item was clicked by comparing controls, and gives its index for m_memberItems or
    // m_applicantItems. A missing sender or a foreign control gives -1, which the callers must not
    // use as an index.
    for (int i = 0; i < slots; ++i)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(lobbyui::Format(format, i).c_str()))
            return i;
    return -1;
}
} // namespace

// ---- The family's information ---------------------------------------------------------------

void CStateFamilyCenter::ShowMyFamilyInfo()
{
    const CFamilyData* family = CFamilyData::Get();
    if (!family)
        return;
    const CFamilyInfo& mine = family->m_myFamily;
    lobbyui::SetText(Find("familyinfo0"), mine.m_name);
    lobbyui::SetText(Find("familyinfo1"), std::to_string(mine.m_level));
    lobbyui::SetText(Find("familyinfo2"), lobbyui::Format("%d/%d", int(mine.m_memberCount), int(mine.m_memberLimit)));
    lobbyui::SetText(Find("familyinfo3"), std::to_string(mine.m_honour));
    // Ranks are stored from 0, so rank 0 reads as 1; 255 means that the family is outside the
    // ranking.
    lobbyui::SetText(Find("familyinfo4"), mine.m_rank == 255 ? std::string("排行榜外") : std::to_string(mine.m_rank + 1));
    lobbyui::SetText(Find("familyinfo5"), std::to_string(mine.m_popularity));
    lobbyui::SetText(Find("familyinfo6"), mine.m_leaderName);
    lobbyui::SetText(Find("familyinfo7"), std::to_string(mine.m_bankMoney));
    familycenter::SetPicture(Find("familyinfo8"), lobbyui::Format("FamilyCenter\\check%d.an", int(mine.m_level)));
    SetEditQuiet("editfamilyinfo", mine.m_intro);
    SetEditQuiet("editslogan", mine.m_slogan);
    // Only the button that fits the duty is shown; the other one is not hidden here, so a change
    // of duty has to hide it itself, as OnTransferHeadAck does.
    Show(Find(OwnDuty() == kDutyHead ? "dibandfamily" : "exitfamily"), true);
}

void CStateFamilyCenter::OnSaveInfo(int, ICtlInput*, int)
{
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgSaveInfo);
    // The body is the open flag as one byte, then the introduction, then the slogan, and must keep
    // this order.
    m_heldMsg.Write(uint8_t(lobbyui::IsChecked(Find("IsOpen")) ? 1 : 0));
    m_heldMsg << EditText("editfamilyinfo") << EditText("editslogan");
    StateNetSend(m_heldMsg, 0);
}

void CStateFamilyCenter::OnSaveInfoAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnSaveInfoAck", result))
        return;
    if (result != 0) {
        NoticeOf(kSaveInfoTexts, result);
        return;
    }
    lobbyui::Notice(1, "家族信息修改成功！");
    const CFamilyData* family = CFamilyData::Get();
    // The saved texts are not copied locally. The family's details are asked for again by name,
    // and OnFamilyDetailsAck stores the answer and redraws the page.
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgFamilyDetails);
    m_heldMsg << (family ? family->m_myFamily.m_name : "");
    StateNetSend(m_heldMsg, 0);
}

// ---- The lists --------------------------------------------------------------------------------

void CStateFamilyCenter::SortMembers()
{
    if (std::vector<CFamilyMember>* members = Members())
        std::sort(members->begin(), members->end(), [](const CFamilyMember& a, const CFamilyMember& b) {
            // The higher duty comes first and the higher level within one duty. Members equal in
            // both have no fixed order, because std::sort may swap them from one call to the next.
            return a.m_duty != b.m_duty ? a.m_duty > b.m_duty : a.m_level > b.m_level;
        });
}

void CStateFamilyCenter::SortApplicants()
{
    if (std::vector<CFamilyMember>* applicants = Applicants())
        std::sort(applicants->begin(), applicants->end(),
                  [](const CFamilyMember& a, const CFamilyMember& b) { return a.m_level > b.m_level; });
}

void CStateFamilyCenter::FillMemberList()
{
    FillRows("formalmember", "memberlistcur", "memberlisttotal", Members(), m_memberFirst, true);
}

void CStateFamilyCenter::FillApplicantList()
{
    FillRows("applymember", "applylistcur", "applylisttotal", Applicants(), m_applicantFirst, false);
}

void CStateFamilyCenter::RefreshMemberLists()
{
    // Sorting comes before filling because the rows are drawn in the stored order. The first rows
    // are kept, so both lists stay on the page they were on.
    SortMembers();
    SortApplicants();
    FillMemberList();
    FillApplicantList();
}

void CStateFamilyCenter::OnMembersAck()
{
    const CFamilyData* family = CFamilyData::Get();
    // Waits until the whole list has arrived. Only then is it sorted and shown from its first
    // page, since the old position means nothing in a new list.
    if (!family || family->m_membersIncomplete)
        return;
    SortMembers();
    m_memberFirst = 0;
    FillMemberList();
}

void CStateFamilyCenter::OnApplicantsAck()
{
    const CFamilyData* family = CFamilyData::Get();
    if (!family || family->m_applicantsIncomplete)
        return;
    SortApplicants();
    m_applicantFirst = 0;
    FillApplicantList();
}

void CStateFamilyCenter::OnMemberPageup(int, ICtlInput*, int)
{
    const std::vector<CFamilyMember>* members = Members();
    PageBack(m_memberFirst, members ? members->size() : 0);
    FillMemberList();
}

void CStateFamilyCenter::OnMemberPagedown(int, ICtlInput*, int)
{
    const std::vector<CFamilyMember>* members = Members();
    const int32_t count = members ? int32_t(members->size()) : 0;
    // Wraps from the last page to the first: with 21 records the first row goes 0, 10, 20 and
    // then, as 30 is not below 21, back to 0.
    m_memberFirst = m_memberFirst + kRowsPerPage < count ? m_memberFirst + kRowsPerPage : 0;
    FillMemberList();
}

void CStateFamilyCenter::OnApplicantPageup(int, ICtlInput*, int)
{
    // Both applicant buttons page back, from the first page to the last.
    const std::vector<CFamilyMember>* applicants = Applicants();
    PageBack(m_applicantFirst, applicants ? applicants->size() : 0);
    FillApplicantList();
}

// ---- The menus --------------------------------------------------------------------------------

void CStateFamilyCenter::LoadMemberMenus()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kPopMenu);
    HideMemberMenus();
    // All items start hidden, so that only those FillMenu fills appear and an item left from
    // another duty's menu cannot be clicked.
    for (int i = 0; i < kMemberSlots; ++i)
        Show(Find(lobbyui::Format("Formal_Pop%d", i).c_str()), false);
    for (int i = 0; i < kApplicantSlots; ++i)
        Show(Find(lobbyui::Format("Apply_Pop%d", i).c_str()), false);
}

void CStateFamilyCenter::HideMemberMenus()
{
    Show(Find("Formal_Pop_Menu"), false);
    Show(Find("Apply_Pop_Menu"), false);
}

void CStateFamilyCenter::FillMenu(const char* itemFormat, const std::vector<EMenuItem>& items, EMenuItem* shown, int slots,
                                  bool applicants)
{
    for (int i = 0; i < slots && size_t(i) < items.size(); ++i) {
        CCtlBase* control = Find(lobbyui::Format(itemFormat, i).c_str());
        // What the item does is noted by position even when the layout lacks the control.
        // Positions past the end of items keep their old value, but their controls stay hidden.
        shown[i] = items[size_t(i)];
        if (!control)
            continue;
        Show(control, true);
        lobbyui::SetText(control, familycenter::MenuItemText(items[size_t(i)]));
        // The old click handlers go first; otherwise an item filled again would run its action
        // more than once for one click.
        control->Handlers(kOnClick).Clear();
        if (applicants)
            control->AddHandler(kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnApplicantMenuItem));
        else
            control->AddHandler(kOnClick, MakeDelegate(this, &CStateFamilyCenter::OnMemberMenuItem));
    }
}

void CStateFamilyCenter::OnMemberRightClick(ICtlInput*, int row)
{
    ShowMemberPopMenu(row);
}

void CStateFamilyCenter::OnApplicantRightClick(ICtlInput*, int row)
{
    ShowApplicantPopMenu(row);
}

void CStateFamilyCenter::ShowMemberPopMenu(int row)
{
    // Must come before the menu is shown, because loading the menus hides them both.
    LoadMemberMenus();
    if (CCtlBase* menu = Find("Formal_Pop_Menu")) {
        menu->MoveToDefaultPos();
        Show(menu, true);
        lobbyui::Enable(menu, true);
    }
    // The click on an item comes later and brings no row, so OnMemberMenuItem reads the member's
    // name from the row kept here.
    m_memberRow = row;
    const std::string name = familycenter::CellText(lobbyui::List("formalmember"), row, kMemberNameColumn);
    const CFamilyMember* member = Named(Members(), name.c_str());
    std::vector<EMenuItem> items;
    if (!member) {
        // A name the list does not hold has no duty: only the player's card is offered.
        items = {familycenter::ITEM_PLAYER_INFO};
    } else {
        // The items depend on both duties, the player's own and that of the member clicked.
        items = familycenter::MemberMenuItems(OwnDuty(), member->m_duty);
        if (items.empty())
            Warn("CStateFamilyCenter::ShowMemberPopMenu", "a duty outside 0, 1, 2 and 255: the menu shows no item");
    }
    FillMenu("Formal_Pop%d", items, m_memberItems, kMemberSlots, false);
}

void CStateFamilyCenter::ShowApplicantPopMenu(int row)
{
    LoadMemberMenus();
    if (CCtlBase* menu = Find("Apply_Pop_Menu")) {
        menu->MoveToDefaultPos();
        Show(menu, true);
        lobbyui::Enable(menu, true);
    }
    m_applicantRow = row;
    const std::vector<EMenuItem> items = familycenter::ApplicantMenuItems(OwnDuty());
    if (items.empty())
        Warn("CStateFamilyCenter::ShowApplicantPopMenu", "an own duty outside 0, 1, 2 and 255: the menu shows no item");
    FillMenu("Apply_Pop%d", items, m_applicantItems, kApplicantSlots, true);
}

void CStateFamilyCenter::OnMemberMenuItem(int, ICtlInput* sender, int)
{
    const int slot = MenuSlot(sender, "Formal_Pop%d", kMemberSlots);
    HideMemberMenus();
    if (slot < 0)
        return;
    // The name is read from the list now and not when the menu opened, so it is the one in the
    // remembered row at the time of the click.
    DoMenuItem(m_memberItems[slot], familycenter::CellText(lobbyui::List("formalmember"), m_memberRow, kMemberNameColumn));
}

void CStateFamilyCenter::OnApplicantMenuItem(int, ICtlInput* sender, int)
{
    const int slot = MenuSlot(sender, "Apply_Pop%d", kApplicantSlots);
    HideMemberMenus();
    if (slot < 0)
        return;
    const EMenuItem item = m_applicantItems[slot];
    CCtlReportList* list = lobbyui::List("applymember");
    // The card is of the row right-clicked; the answers go to the row chosen in the list.
    const int row = item == familycenter::ITEM_PLAYER_INFO ? m_applicantRow : (list ? list->GetCurSel() : -1);
    DoMenuItem(item, familycenter::CellText(list, row, kApplicantNameColumn));
}

void CStateFamilyCenter::ConfirmThen(const std::string& text, std::function<void()> onOk)
{
    lobbyui::Notice(3, text);
    // The callback holds only a weak pointer, so it does not keep the flag alive. An expired
    // pointer means that the centre has gone, and a false flag that its destructor has begun. Both
    // are checked before onOk runs, because onOk uses the centre's this.
    std::weak_ptr<bool> alive = m_alive;
    lobbyui::OnNoticeResult([alive, onOk](int code) {
        // The box may outlive the centre: an answer after it has gone is dropped.
        if (code != kNoticeOk || alive.expired() || !*alive.lock())
            return;
        onOk();
    });
}

// Opens a dialog or asks for a change, each change only after the player confirms it. No member
// list is altered here: a request leaves behind who it concerned, in m_selMember, m_expelName or
// m_answeredApplicant, and the handler of its answer applies the change from there.
void CStateFamilyCenter::DoMenuItem(EMenuItem item, const std::string& name)
{
    using namespace familycenter;
    // A change of duty: the member as it is to be, then the request.
    auto duty = [this, name](uint16_t id, uint8_t appoint, uint8_t newDuty, const char* title) {
        // The wanted duty and title are kept because OnDutyAck reads no more than a result code
        // from the answer. This runs on the confirmation and not on the menu click, so a cancelled
        // box leaves m_selMember alone.
        m_selMember = ResetMember(name);
        m_selMember.m_duty = newDuty;
        CopyTextCut(m_selMember.m_title, sizeof(m_selMember.m_title), title);
        m_heldMsg.Reset();
        m_heldMsg.ID(id);
        m_heldMsg.Write(appoint);
        m_heldMsg << name;
        StateNetSend(m_heldMsg, 0);
    };
    auto answer = [this, name](uint8_t approve) {
        m_heldMsg.Reset();
        m_heldMsg.ID(kMsgApplication);
        m_heldMsg.Write(uint16_t(1));
        m_heldMsg.Write(approve);
        m_heldMsg << name;
        StateNetSend(m_heldMsg, 1);
        // The applicant's whole record is copied because OnApplicationAck needs the level and sex
        // for the new member, while the answer gives it just a number and the approval byte.
        if (const CFamilyMember* applicant = Named(Applicants(), name.c_str()))
            m_answeredApplicant = *applicant;
    };
    const char* who = name.c_str();
    switch (item) {
    case ITEM_PLAYER_INFO: {
        CFamilyData* family = CFamilyData::Get();
        // A name the family data does not know gets sex 1.
        const CFamilyMember* record = family ? family->FindMember(who) : nullptr;
        m_dialogs[SLOT_PLAYER_INFO].reset(MakeLobbyDialog(LobbyLinks().dialogs.playerInformation, "CPlayerInformationDlg", who,
                                                          record ? int(record->m_sex) : 1));
        break;
    }
    case ITEM_TITLE: {
        // Set before the dialog opens, so that OnTitleAck knows whose title has changed when the
        // answer arrives.
        m_selMember = ResetMember(name);
        const auto& maker = FamilyCenterLinks().nickName;
        // A maker set in the links replaces the centre's own dialog; either way the slot owns the
        // result.
        m_dialogs[SLOT_NICKNAME].reset(maker ? maker(who) : new CFamilyNickNameAmendDlg(who));
        break;
    }
    case ITEM_APPOINT_MANAGER:
        // The inner lambda copies duty, and with it the name, since this method has long returned
        // when the player answers the box.
        ConfirmThen(lobbyui::Format("确定要将%s任命为管理员吗？", who), [duty] { duty(kMsgManager, 1, kDutyManager, kManagerTitle); });
        break;
    case ITEM_DEMOTE_MANAGER:
        ConfirmThen(lobbyui::Format("确定要将%s降职为普通成员吗？", who), [duty] { duty(kMsgManager, 0, kDutyMember, ""); });
        break;
    case ITEM_APPOINT_VICE:
        ConfirmThen(lobbyui::Format("确定要将%s任命为副族长吗？", who), [duty] { duty(kMsgViceHead, 1, kDutyVice, kViceTitle); });
        break;
    case ITEM_DEMOTE_VICE:
        // Losing the vice head's duty leads to manager and not to plain member. The request is
        // 7565 with appoint byte 0 and the name, and the manager's title is kept for the answer.
        ConfirmThen(lobbyui::Format("确定要将%s降职为管理员吗？", who), [duty] { duty(kMsgViceHead, 0, kDutyManager, kManagerTitle); });
        break;
    case ITEM_TRANSFER_HEAD:
        ConfirmThen(lobbyui::Format("确定要将家族长转让给%s吗？", who), [this, name] {
            // Names the heir for OnTransferHeadAck, which finds the new head by this record.
            m_selMember = ResetMember(name);
            CMsg transfer(kMsgTransferHead);
            transfer << name;
            // Handing the family over is guarded by the security password.
            if (CSecurityPassword* password = CSecurityPassword::Instance())
                password->SendGuarded(&transfer, 1);
        });
        break;
    case ITEM_EXPEL:
        ConfirmThen(lobbyui::Format("确定要开除%s吗?", who), [this, name] {
            // Kept for OnExpelAck, which removes the member by this name.
            CopyTextCut(m_expelName, sizeof(m_expelName), name.c_str());
            m_heldMsg.Reset();
            m_heldMsg.ID(kMsgExpel);
            m_heldMsg << name;
            StateNetSend(m_heldMsg, 0);
        });
        break;
    case ITEM_APPROVE: ConfirmThen("确定要通过该玩家的家族申请吗?", [answer] { answer(1); }); break;
    case ITEM_REFUSE: ConfirmThen("确定要拒绝该玩家的家族申请吗?", [answer] { answer(0); }); break;
    default: break;
    }
}

// ---- The answers ------------------------------------------------------------------------------

void CStateFamilyCenter::OnExpelAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnExpelAck", result))
        return;
    if (result != 0) {
        NoticeOf(kExpelTexts, result);
        return;
    }
    std::string raw;
    msg.ReadString(raw);
    // The name in the answer, cut to 16 bytes, serves only the notice; the member is removed by
    // the name kept when the request was sent. If the list does not hold that name, nothing is
    // erased.
    char expelled[17] = {};
    CopyTextCut(expelled, sizeof(expelled), raw.c_str());
    lobbyui::Notice(1, lobbyui::Format("开除%s成功", expelled));
    if (std::vector<CFamilyMember>* members = Members()) {
        const auto gone = std::find_if(members->begin(), members->end(),
                                       [this](const CFamilyMember& m) { return std::strcmp(m.m_name, m_expelName) == 0; });
        if (gone != members->end())
            members->erase(gone);
    }
    SortMembers();
    FillMemberList();
}

void CStateFamilyCenter::OnApplicationAck(CMsg& msg)
{
    int32_t n = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnApplicationAck", n))
        return;
    // The number is an error code when negative and otherwise how many applicants were dealt with,
    // so unlike in the other answers a positive value is a success.
    if (n < 0) {
        NoticeOf(kApplicationTexts, n);
        return;
    }
    uint8_t approved = 0;
    msg.Read(approved);
    // The byte is checked before any list changes, as a missing one would leave approved at 0 and
    // pass for a refusal.
    if (msg.HasError()) {
        Warn("CStateFamilyCenter::OnApplicationAck", "an answer without its approval byte changes nothing");
        return;
    }
    if (approved == 1) {
        lobbyui::Notice(1, lobbyui::Format("通过了%d个人的加入申请", int(n)));
        // Only an answer that admitted somebody makes the applicant a member.
        std::vector<CFamilyMember>* members = Members();
        if (n >= 1 && members) {
            CFamilyMember joined;
            // The new member is built from the applicant remembered at the request; the value and
            // duty start at 0.
            std::memcpy(joined.m_name, m_answeredApplicant.m_name, sizeof(joined.m_name));
            joined.m_level = m_answeredApplicant.m_level;
            joined.m_sex = m_answeredApplicant.m_sex;
            joined.m_memberValue = 0;
            joined.m_duty = 0;
            members->push_back(joined);
            SortMembers();
            FillMemberList();
        }
    } else if (approved == 0) {
        lobbyui::Notice(1, lobbyui::Format("拒绝了%d个人的加入申请", int(n)));
    }
    // The applicant leaves the list after an approval and a refusal alike, found by the remembered
    // name.
    if (std::vector<CFamilyMember>* applicants = Applicants()) {
        const auto gone = std::find_if(applicants->begin(), applicants->end(), [this](const CFamilyMember& m) {
            return std::strcmp(m.m_name, m_answeredApplicant.m_name) == 0;
        });
        if (gone != applicants->end())
            applicants->erase(gone);
    }
    SortApplicants();
    FillApplicantList();
}

void CStateFamilyCenter::OnDutyAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnDutyAck", result))
        return;
    if (result != 0) {
        NoticeOf(kDutyTexts, result);
        return;
    }
    // Applies what the request asked for. The writes come before the sort, which may move another
    // member under this pointer. A member no longer in the list is passed over, and the notice
    // still appears.
    if (CFamilyMember* member = Named(Members(), m_selMember.m_name)) {
        member->m_duty = m_selMember.m_duty;
        std::memcpy(member->m_title, m_selMember.m_title, sizeof(member->m_title));
    }
    SortMembers();
    FillMemberList();
    lobbyui::Notice(1, "操作成功！");
}

void CStateFamilyCenter::OnTitleAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnTitleAck", result))
        return;
    if (result != 0) {
        NoticeOf(kTitleTexts, result);
        return;
    }
    std::string title;
    msg.ReadString(title);
    // The title in the answer counts, not what was typed; it goes into m_selMember first and from
    // there to the member of that name.
    CopyTextCut(m_selMember.m_title, sizeof(m_selMember.m_title), title.c_str());
    if (CFamilyMember* member = Named(Members(), m_selMember.m_name))
        std::memcpy(member->m_title, m_selMember.m_title, sizeof(member->m_title));
    SortMembers();
    FillMemberList();
    lobbyui::Notice(1, "头衔修改成功！");
}

void CStateFamilyCenter::OnTransferHeadAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnTransferHeadAck", result))
        return;
    if (result != 0) {
        NoticeOf(kTransferTexts, result);
        return;
    }
    if (std::vector<CFamilyMember>* members = Members()) {
        // The old head is demoted before the heir is raised. In the other order this loop could
        // meet the heir first, take away the duty just given and leave the old head in place.
        for (CFamilyMember& member : *members)
            if (member.m_duty == kDutyHead) {
                member.m_duty = familycenter::kDutyMember;
                member.m_title[0] = 0;
                break;
            }
        if (CFamilyMember* heir = Named(members, m_selMember.m_name)) {
            heir->m_duty = kDutyHead;
            CopyTextCut(heir->m_title, sizeof(heir->m_title), kHeadTitle);
        }
    }
    SortMembers();
    FillMemberList();
    lobbyui::Notice(1, "家族长转让成功");
    // The player is no longer head, so the disband button gives way to the one for leaving.
    Show(Find("dibandfamily"), false);
    Show(Find("exitfamily"), true);
    // The player's own role, which decides the menus through OwnDuty, lies in the player's record
    // and not in the member list, so that record is asked for anew.
    StateNetSend(CMsg(kMsgOwnInfo), 0);
}
