// The family centre's membership: founding a family (the form, the emblem, the name check),
// applying and withdrawing, leaving or disbanding, entering a family's room, and the server's
// answers with their notices and the membership buttons.
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "data/ChatFilter.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::OwnPlayer;

namespace {
using familycenter::SAnswerText;
using familycenter::NoticeOf;
using familycenter::kNoticeOk;
// Zero has no text here: OnCreateFamilyAck answers it by opening the form, so NoticeOf gets only
// refusals from this table.
constexpr SAnswerText kCreateFamilyTexts[] = {
    {-1, "您的等级尚未达到要求"}, {-2, "尚未开放家族功能"}, {-3, "已加入其他家族"},
    {-4, "申请家族请准备家族创建卡,在商城中可以购买获得"}, {-5, "已申请加入其他家族"},
};
constexpr SAnswerText kCheckNameTexts[] = {{-1, "家族名称不合法或已被使用"}, {0, "此家族名称可以使用"}};
// Zero is listed because OnSubmitCreateAck calls NoticeOf before it looks at the result, so
// success and failure share this table.
constexpr SAnswerText kSubmitCreateTexts[] = {
    {0, "家族创建成功！"}, {-1, "家族信息错误"}, {-2, "家族名称已经存在,请重新申请"}, {-5, "数据库错误"}};
constexpr SAnswerText kApplyJoinTexts[] = {
    {0, "您的申请已经提交给家族族长,请耐心等待回复"}, {1, "您已经有一个家族"}, {2, "您所申请加入的家族不存在"}, {-5, "数据库错误"}};
constexpr SAnswerText kCancelApplyTexts[] = {
    {0, "您已经成功取消申请，现在可以提交其他申请"}, {1, "您已经是家族正式成员，不能取消申请"}, {2, "您的申请已被拒绝"},
    {-100, "数据库错误"}};
// Zero is left out because the success wording depends on whether a head disbanded the family or a
// member left it; OnLeaveFamilyAck chooses it.
constexpr SAnswerText kLeaveFamilyTexts[] = {
    {-2, "没有家族解散卡,请去商城购买"}, {-3, "数据库错误"}, {-4, "家族中还有其他成员，无法解散！"}};
constexpr SAnswerText kEnterRoomTexts[] = {
    {-1, "数据库错误"}, {-2, "已在某个会所当中"}, {-3, "没有这样的家族!"}, {-5, "对不起，该家族未开放!"}};

constexpr const char* kInvalidName = "名称包含非法字符，请重新输入";
constexpr const char* kNoName = "请输入家族名称";
// The three standings SetMembershipButtons accepts, one button for each.
enum { SITUATION_NONE, SITUATION_APPLYING, SITUATION_MEMBER };

// The own record asks the server for itself again.
void RefreshOwnRecord()
{
    StateNetSend(CMsg(CStateFamilyCenter::kMsgOwnInfo), 0);
}

// A "%" anywhere after the first byte.
bool HasLatePercent(const std::string& text)
{
    // The search starts at index 1, so "%a" passes while "a%" and "%%" are caught. Empty and
    // one-byte texts are never caught.
    return text.size() > 1 && text.find('%', 1) != std::string::npos;
}

std::string Filtered(const std::string& text)
{
    CChatFilter filter;
    std::string out;
    return filter.FilterText(out, text.c_str());
}
} // namespace

// Reads the result code that opens each answer handled here. On false the caller must return at
// once, since the value in result then means nothing. A missing log only loses the warning; the
// return value stays false.
bool CStateFamilyCenter::ReadResult(CMsg& msg, const char* handler, int32_t& result)
{
    msg.Read(result);
    if (!msg.HasError())
        return true;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, handler, "an answer without its result code changes nothing");
    return false;
}

void CStateFamilyCenter::Confirm(const std::string& text, void (CStateFamilyCenter::*onOk)(int))
{
    lobbyui::Notice(3, text);
    // The callback holds only a weak reference, because a shared one would keep the flag alive and
    // the expiry test could never succeed. The flag must be tested before the captured this
    // pointer is used.
    std::weak_ptr<bool> alive = m_alive;
    lobbyui::OnNoticeResult([this, alive, onOk](int code) {
        // The box may outlive the centre: an answer after it has gone is dropped.
        if (alive.expired() || !*alive.lock())
            return;
        (this->*onOk)(code);
    });
}

// At most one of the three buttons is visible: an applicant, for example, sees CancelApplyJoin
// while ApplyJoin and seemyfamily are hidden. The exit and disband buttons are not touched here.
void CStateFamilyCenter::SetMembershipButtons(int situation)
{
    Show(Find("ApplyJoin"), situation == SITUATION_NONE);
    Show(Find("CancelApplyJoin"), situation == SITUATION_APPLYING);
    Show(Find("seemyfamily"), situation == SITUATION_MEMBER);
}

// ---- Founding a family --------------------------------------------------------------------

void CStateFamilyCenter::OnCreateFamily(int, ICtlInput*, int)
{
    // The held message is one member reused by most requests in this class, so each must reset it
    // before setting its own ID and fields, or content of the previous request could remain.
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgCreateFamily);
    StateNetSend(m_heldMsg, 1);
}

// Success founds nothing yet; it only opens the form with its three edits emptied. The family is
// requested later, through OnSubmitCreate.
void CStateFamilyCenter::OnCreateFamilyAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnCreateFamilyAck", result))
        return;
    if (result != 0) {
        NoticeOf(kCreateFamilyTexts, result);
        return;
    }
    Show(Find("Family0.1"), true);
    for (const char* edit : {"EditFamilyName", "EditAffiche", "EditIntro"})
        SetEditQuiet(edit, "");
}

void CStateFamilyCenter::OnCancelCreate(int, ICtlInput*, int)
{
    ChangePage(PAGE_LIST, PAGE_CREATE);
}

void CStateFamilyCenter::OnEmblemCheck(int, ICtlInput* sender, int)
{
    // Makes the check boxes act as a single choice. All are cleared first and the sender checked
    // last; in the other order the sender's own check would be wiped. Clicking the chosen emblem
    // again leaves it chosen.
    for (int i = 0; i < kEmblemsOnView; ++i)
        lobbyui::Check(Find(lobbyui::Format("emblemcheck%d", i).c_str()), false);
    if (sender && sender->GetCtl())
        lobbyui::Check(sender->GetCtl(), true);
}

// Slot i shows picture position + i, the same sum ChosenEmblem uses, so the two must change
// together. With the bar at 4, slot 2 shows emblem 6.
void CStateFamilyCenter::OnEmblemScroll(CCtlScrollBar*, int32_t position)
{
    for (int i = 0; i < kEmblemsOnView; ++i)
        lobbyui::SetFrames(Find(lobbyui::Format("emblem%d", i).c_str()),
                           lobbyui::Frames(lobbyui::Format(kEmblemPicture, position + i).c_str()));
}

// Turns the checked slot into an emblem number by adding the scroll position at the time of the
// call: slot 2 with the bar at 4 gives 6. Without a scroll bar the slot index itself is the
// number, and -1 means that nothing is checked.
int CStateFamilyCenter::ChosenEmblem() const
{
    for (int i = 0; i < kEmblemsOnView; ++i)
        if (lobbyui::IsChecked(Find(lobbyui::Format("emblemcheck%d", i).c_str()))) {
            auto* bar = dynamic_cast<CCtlScrollBar*>(Find("familycreat_scoll"));
            return i + (bar ? bar->GetPos() : 0);
        }
    return -1;
}

void CStateFamilyCenter::OnCheckName(int, ICtlInput*, int)
{
    const std::string typed = EditText("EditFamilyName");
    if (typed.empty()) {
        lobbyui::Notice(1, kNoName);
        return;
    }
    // The check asks about the name as the filter leaves it, banned words masked.
    const std::string name = Filtered(typed);
    if (!name.empty() && HasLatePercent(name)) {
        lobbyui::Notice(1, kInvalidName);
        return;
    }
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgCheckName);
    m_heldMsg << name.c_str();
    StateNetSend(m_heldMsg, 1);
}

void CStateFamilyCenter::OnCheckNameAck(CMsg& msg)
{
    int32_t result = 0;
    if (ReadResult(msg, "CStateFamilyCenter::OnCheckNameAck", result))
        NoticeOf(kCheckNameTexts, result);
}

void CStateFamilyCenter::OnSubmitCreate(int, ICtlInput*, int)
{
    // The checks run in the order emblem, name, slogan, intro, and the first failure shows its
    // notice and stops. The held message is not touched until all of them pass.
    const int emblem = ChosenEmblem();
    if (emblem < 0) {
        lobbyui::Notice(1, "请选择家族徽章");
        return;
    }
    const std::string name = EditText("EditFamilyName");
    std::string slogan = EditText("EditAffiche");
    std::string intro = EditText("EditIntro");
    if (name.empty()) {
        lobbyui::Notice(1, kNoName);
        return;
    }
    if (slogan.empty()) {
        lobbyui::Notice(1, "请输入家族口号");
        return;
    }
    if (intro.empty()) {
        lobbyui::Notice(1, "请输入家族简介");
        return;
    }
    // A name the filter would alter is refused outright, so the family is never founded under a
    // masked name. The slogan and intro are masked instead and sent that way.
    if (Filtered(name) != name || HasLatePercent(name)) {
        lobbyui::Notice(1, kInvalidName);
        return;
    }
    slogan = Filtered(slogan);
    intro = Filtered(intro);
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgSubmitCreate);
    m_heldMsg << name.c_str() << slogan.c_str() << intro.c_str();
    // The negative case has already returned, so -1 can't reach this cast and go out as 65535.
    m_heldMsg.Write(uint16_t(emblem));
    Confirm("确定要建立“" + name + "”家族吗？", &CStateFamilyCenter::OnSubmitCreateConfirm);
}

void CStateFamilyCenter::OnSubmitCreateConfirm(int answer)
{
    // The message was filled before the box opened and is shared, so another request may have
    // replaced it by the time the player answers. The ID test keeps this OK from sending that
    // other request.
    if (answer == kNoticeOk && m_heldMsg.GetID() == kMsgSubmitCreate)
        StateNetSend(m_heldMsg, 1);
}

void CStateFamilyCenter::OnSubmitCreateAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnSubmitCreateAck", result))
        return;
    NoticeOf(kSubmitCreateTexts, result);
    if (result != 0)
        return;
    RefreshOwnRecord();
    CFamilyData* family = CFamilyData::Get();
    // The member list of any earlier family is emptied before the new one is requested, so old
    // members don't stay in it while the answer is on its way.
    if (family)
        family->m_myFamily.m_members.clear();
    CMsg members(kMsgMembers);
    const CPlayerInfo* own = OwnPlayer();
    members.Write(int32_t(own ? own->m_familyId : -1));
    StateNetSend(members, 0);
    SetMembershipButtons(SITUATION_MEMBER);
    // The founder is the head, who disbands a family rather than leaving it, so the two buttons
    // swap.
    Show(Find("exitfamily"), false);
    Show(Find("dibandfamily"), true);
    ChangePage(PAGE_LIST, PAGE_CREATE);
}

// ---- Applying and withdrawing -------------------------------------------------------------

void CStateFamilyCenter::OnApplyJoin(int, ICtlInput*, int)
{
    m_heldMsg.Reset();
    // The family applied to is the one named in the Info1 label; with no label or an empty one,
    // nothing is asked or sent.
    auto* info = dynamic_cast<CCtlLabel*>(Find("Info1"));
    const std::string name = info ? info->GetText() : std::string();
    if (name.empty())
        return;
    m_heldMsg.ID(kMsgApplyJoin);
    m_heldMsg << name.c_str();
    Confirm(lobbyui::Format("确定要加入%s吗?", name.c_str()), &CStateFamilyCenter::OnApplyJoinConfirm);
}

void CStateFamilyCenter::OnApplyJoinConfirm(int answer)
{
    // Same guard as for founding: the request was built before the box opened, so it goes out only
    // if it is still the held one.
    if (answer != kNoticeOk || m_heldMsg.GetID() != kMsgApplyJoin)
        return;
    StateNetSend(m_heldMsg, 1);
    SetMembershipButtons(SITUATION_APPLYING);
}

void CStateFamilyCenter::OnApplyJoinAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnApplyJoinAck", result))
        return;
    NoticeOf(kApplyJoinTexts, result);
    if (result != 0)
        return;
    RefreshOwnRecord();
    SetMembershipButtons(SITUATION_APPLYING);
}

void CStateFamilyCenter::OnCancelApplyJoin(int, ICtlInput*, int)
{
    Confirm("确定要取消加入家族申请吗？", &CStateFamilyCenter::OnCancelApplyJoinConfirm);
}

void CStateFamilyCenter::OnCancelApplyJoinConfirm(int answer)
{
    if (answer != kNoticeOk)
        return;
    // Unlike applying, this request is built after the player agrees, so no ID test is needed.
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgCancelApply);
    StateNetSend(m_heldMsg, 0);
    SetMembershipButtons(SITUATION_NONE);
}

void CStateFamilyCenter::OnCancelApplyAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnCancelApplyAck", result))
        return;
    NoticeOf(kCancelApplyTexts, result);
    // Results 1 (already a member) and 2 (application refused) also mean the player's standing has
    // moved on, so the own record is fetched again as it is for 0. A database error, -100, changes
    // nothing and fetches nothing.
    if (result == 0 || result == 1 || result == 2)
        RefreshOwnRecord();
    if (result == 0) {
        SetMembershipButtons(SITUATION_NONE);
        lobbyui::SetText(Find("ShapeFamilyname"), "");
        lobbyui::SetText(Find("ShapeFamilyPop"), "");
    }
    // Whatever the answer, the family list is shown anew.
    ChangePage(PAGE_LIST, PAGE_CREATE);
}

void CStateFamilyCenter::OnSeeMyFamily(int, ICtlInput*, int)
{
    const CPlayerInfo* own = OwnPlayer();
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgFamilyDetails);
    m_heldMsg << (own ? own->m_familyName : "");
    StateNetSend(m_heldMsg, 0);
}

// ---- Leaving the family -------------------------------------------------------------------

void CStateFamilyCenter::OnDisbandFamily(int, ICtlInput*, int)
{
    const CPlayerInfo* own = OwnPlayer();
    // Only a head with a non-empty family name gets the question; for anyone else the click does
    // nothing.
    if (own && own->m_familyName[0] && own->m_familyRole == kDutyHead)
        Confirm("确定要解散该家族？", &CStateFamilyCenter::OnLeaveFamilyConfirm);
}

void CStateFamilyCenter::OnExitFamily(int, ICtlInput*, int)
{
    const CPlayerInfo* own = OwnPlayer();
    if (own && own->m_familyByte != 0)
        Confirm("确定要退出家族吗？", &CStateFamilyCenter::OnLeaveFamilyConfirm);
}

// Disbanding and leaving share this handler and the same message. The role is read here again, so
// it decides the route whichever button was pressed.
void CStateFamilyCenter::OnLeaveFamilyConfirm(int answer)
{
    if (answer != kNoticeOk)
        return;
    CMsg leave(kMsgLeaveFamily);
    const CPlayerInfo* own = OwnPlayer();
    // Handing a family back to the server is guarded by the security password.
    if (own && own->m_familyName[0] && own->m_familyRole == kDutyHead) {
        // The head's request goes only through the password guard. If there is no guard object
        // nothing is sent, and the return prevents a fall through to the plain send below.
        if (CSecurityPassword* password = CSecurityPassword::Instance())
            password->SendGuarded(&leave, 1);
        return;
    }
    StateNetSend(leave, 1);
}

void CStateFamilyCenter::OnLeaveFamilyAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnLeaveFamilyAck", result))
        return;
    if (result != 0) {
        NoticeOf(kLeaveFamilyTexts, result);
        return;
    }
    const CPlayerInfo* own = OwnPlayer();
    // The role is taken before RefreshOwnRecord asks for a new record, because the wording depends
    // on what the player was in the family just left.
    const bool head = own && own->m_familyName[0] && own->m_familyRole == kDutyHead;
    lobbyui::Notice(1, head ? "解散家族成功！" : "退出家族成功");
    if (CFamilyData* family = CFamilyData::Get())
        family->ClearMyFamily();
    RefreshOwnRecord();
    SetMembershipButtons(SITUATION_NONE);
    ChangePage(PAGE_LIST, PAGE_MINE);
}

// ---- Entering a family's room -------------------------------------------------------------

void CStateFamilyCenter::OnEnterFromMyFamily(int, ICtlInput*, int)
{
    CFamilyData* family = CFamilyData::Get();
    if (!family)
        return;
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgEnterRoom);
    m_heldMsg.Write(int32_t(family->m_myFamily.m_familyId));
    StateNetSend(m_heldMsg, 1);
    // The visited family is noted when the request goes out, not when the server answers.
    family->m_visitedFamilyId = family->m_myFamily.m_familyId;
    // The copy takes the full size of the destination, so the source name array must be at least
    // that large.
    std::memcpy(family->m_visitedFamilyName, family->m_myFamily.m_name, sizeof(family->m_visitedFamilyName));
}

void CStateFamilyCenter::OnEnterFamilyRoom(int, ICtlInput*, int)
{
    auto* info = dynamic_cast<CCtlLabel*>(Find("Info1"));
    const std::string name = info ? info->GetText() : std::string();
    if (name.empty())
        return;
    const CFamilyInfo* record = nullptr;
    // The label holds only a name, so the record with its id is looked up among the families on
    // show. The match must be exact, the first one wins, and without a match nothing happens.
    for (const CFamilyInfo& shown : m_shownFamilies)
        if (name == shown.m_name) {
            record = &shown;
            break;
        }
    if (record)
        EnterFamily(*record);
}

void CStateFamilyCenter::EnterFamily(const CFamilyInfo& record)
{
    const CPlayerInfo* own = OwnPlayer();
    // A closed family admits only its own members, recognised by family name. Without an own
    // record every closed family is refused. The refusal is made here without asking the server,
    // in the same words as the server's -5.
    if (record.m_infoOpen == 0 && !(own && std::strcmp(record.m_name, own->m_familyName) == 0)) {
        lobbyui::Notice(1, "对不起，该家族未开放!");
        return;
    }
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgEnterRoom);
    m_heldMsg.Write(int32_t(record.m_familyId));
    StateNetSend(m_heldMsg, 1);
    if (CFamilyData* family = CFamilyData::Get()) {
        family->m_visitedFamilyId = record.m_familyId;
        std::memcpy(family->m_visitedFamilyName, record.m_name, sizeof(family->m_visitedFamilyName));
    }
}

void CStateFamilyCenter::OnEnterRoomAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyCenter::OnEnterRoomAck", result))
        return;
    // Success shows no notice: the player simply moves on to the family room state. Any other
    // result keeps the centre open.
    if (result == 0)
        Leave(kStateFamilyRoom, -1, false);
    else
        NoticeOf(kEnterRoomTexts, result);
}
