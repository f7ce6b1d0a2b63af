/*
 * Builds the activities dialog, switches it from the choice page to the event page and fills its
 * labels from the activity table and the server's counters. Messages enter through OnNetMsg, wait
 * in m_queue until the dialog is created, and are then handed out by id in Route; the exchange
 * answers and the bag list go to ActDlgExchange.cpp. A choice button or tab ends in ShowActivity,
 * which sets the activity and prize selection that the exchange code also works on. Controls are
 * looked up by name at each use, so a renamed layout control has to be renamed here too.
 */
#include "dialog/lobby/ActDlg.h"

#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "dialog/lobby/ActDlgUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "state/StateNet.h"
#include "system/files/Package.h"

using namespace Ctl2D;

namespace act_dlg {

constexpr const char* kExplanation =
    "活动期间，玩家在“普通模式”、“自由模式”、“反键模式”中顺利完成游戏并累计相应盘数后就可分别兑换花蕾吉他、菲菲天使熊、呼啦夜空伞。"
    "（一天内同一个奖品只可领取一次，不可反复领取)";
constexpr uint32_t kPrizeNameColour = 0xff2e1866;
constexpr uint32_t kLetterColour = 0xff3e074c;

// "yyyymmdd" as "yyyy.mm.dd"; a shorter text is shown as it is.
std::string FormatDate(const std::string& date)
{
    // The length test also protects the cuts below, because substr throws when it starts past the
    // end of the text. "20300105" becomes "2030.01.05"; anything after the eighth character is
    // dropped.
    if (date.size() < 8) {
        lobbydlg::LogWarning("CActDlg::ShowActivityInfo", "a date of fewer than eight digits: \"" + date + "\"");
        return date;
    }
    return date.substr(0, 4) + "." + date.substr(4, 2) + "." + date.substr(6, 2);
}

std::string Finished(int32_t count)
{
    return "完成: " + std::to_string(count) + "盘";
}

void ActText(const char* name, const std::string& text)
{
    popups::SetText(FindDlgCtl(name), text);
}

void ActShow(const char* name, bool visible)
{
    ShowCtl(FindDlgCtl(name), visible);
}

void ActEnable(const char* name, bool enable)
{
    EnableCtl(FindDlgCtl(name), enable);
}

void ActCheck(const char* name, bool checked)
{
    lobbydlg::SetChecked(FindDlgCtl(name), checked);
}

// A prize view off and in its first view mode.
void ResetView(const char* name)
{
    CCtlBase* view = FindDlgCtl(name);
    EnableCtl(view, false);
    if (auto* show = dynamic_cast<CCtlAvtShow*>(view))
        show->SetViewMode(0);
}

// Takes over the handler: it goes to the control or, when the layout has no such control, is
// deleted here so that it does not leak. Callers must not use or delete it afterwards.
void ActBind(CCtlBase* control, int list, CDelegate* handler)
{
    if (control)
        control->AddHandler(list, handler);
    else
        delete handler;
}

} // namespace act_dlg
using namespace act_dlg;

CActDlg::CActDlg() : CLobbyRoomDlgBase(EEffects::Turning)
{
    // Starts with the kind of the first prize of the first activity, matching the zero activity
    // and prize index the members begin with.
    m_prizeKind = Prize(0, 0) ? Prize(0, 0)->Kind() : 0;
}

// Gives null for an index outside the table, so callers can pass any number but must test the
// result.
const SActivityEntry* CActDlg::Activity(int activity) const
{
    const ActivityList& list = CurrentActivities();
    return activity >= 0 && size_t(activity) < list.size() ? &list[size_t(activity)] : nullptr;
}

// Builds on Activity, so a bad activity and a bad prize index both end in null. The pointer leads
// into the table entry and is not owned by the caller.
const SActPrizeEntry* CActDlg::Prize(int activity, int index) const
{
    const SActivityEntry* entry = Activity(activity);
    return entry && index >= 0 && size_t(index) < entry->prizes.size() ? &entry->prizes[size_t(index)] : nullptr;
}

// Without a player manager or an own record the answer is false, so prize items and previews then
// take the non-male form.
bool CActDlg::IsMale() const
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own && own->m_gender == 1;
}

// Has to run after m_activity or m_prizeIndex changes if m_prizeKind is to match them, since the
// exchange request sends the stored kind.
void CActDlg::RecomputePrizeKind()
{
    const SActPrizeEntry* prize = Prize(m_activity, m_prizeIndex);
    m_prizeKind = prize ? prize->Kind() : 0;
}

int32_t CActDlg::GetCounter(int key) const
{
    // Uses find because operator[] would insert a key and cannot be called in a const method; a
    // key not stored counts as 0.
    const auto found = m_counters.find(key);
    return found == m_counters.end() ? 0 : found->second;
}

void CActDlg::Create()
{
    // The package is current only while the layout loads. Binding and the initial states come
    // after it, as both look controls up by name.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindControls();
    InitialStates();

    StateNetSend(CMsg(kMsgBagRequest), 0);
    StateNetSend(CMsg(kMsgProgressRequest), 1);
    RecomputePrizeKind();
    const int activities = int(CurrentActivities().size());
    // InitialStates has just disabled all choice buttons, so this must follow it. Button k opens
    // when the table has an index k: three activities give min(2, 4), so buttons 1 and 2. An empty
    // table gives -1 and opens none.
    for (int k = 1; k <= std::min(activities - 1, kChoiceButtons); ++k)
        ActEnable(("ActSelBtn" + std::to_string(k)).c_str(), true);
    if (activities > 0)
        ShowActivityInfo(0);
}

void CActDlg::BindControls()
{
    ActBind(FindDlgCtl("winForscrollInAct"), kOnStaticPress, MakeDelegate(this, &CActDlg::OnWheelScroll));
    // The list reports a clicked row through its own handler list instead of the click binding
    // used for the buttons.
    if (auto* list = dynamic_cast<CCtlReportList*>(FindDlgCtl("PrizeList")))
        list->m_clickHandlers.Add(MakeDelegate(this, &CActDlg::OnPrizeRow));
    BindClick("act1", MakeDelegate(this, &CActDlg::OnBtnAct1));
    BindClick("act2", MakeDelegate(this, &CActDlg::OnBtnAct2));
    BindClick("BtnActOnline", MakeDelegate(this, &CActDlg::OnBtnActOnline));
    BindClick("prev", MakeDelegate(this, &CActDlg::OnPrevPrize));
    BindClick("next", MakeDelegate(this, &CActDlg::OnNextPrize));
    BindClick("confirmGetPrize", MakeDelegate(this, &CActDlg::OnConfirmGranted));
    BindClick("closeMoShi", MakeDelegate(this, &CActDlg::OnCloseExchange));
    BindClick("cancelChange", MakeDelegate(this, &CActDlg::OnCancelExchange));
    BindClick("confirmChange", MakeDelegate(this, &CActDlg::OnConfirmExchange));
    BindClick("redeem", MakeDelegate(this, &CActDlg::OnRedeem));
    BindClick("ActDlg_Event_close", MakeDelegate(this, &CActDlg::OnCloseDialog));
    BindClick("ActDlg_Sel_close", MakeDelegate(this, &CActDlg::OnCloseDialog));
    for (int k = 1; k <= kChoiceButtons; ++k)
        BindClick(("ActSelBtn" + std::to_string(k)).c_str(), MakeDelegate(this, &CActDlg::OnActSelect));
}

// The pages the dialog never opens (the letters, the sports prizes, the attribute and item
// collection windows) are only looked up and put away.
void CActDlg::InitialStates()
{
    popups::SetTextColour(FindDlgCtl("NameOfPrize"), kPrizeNameColour);
    ActShow("jileishuzhi", false);
    ActText("EdtExplanation", kExplanation);
    ActEnable("EdtExplanation", false);
    for (const char* name : {"LabelMystery", "LabelGMoney", "LabelSpecialPrize", "LabelMVPzhi", "LabelJingyanzhi",
                             "LabelDuanweizhi", "LabelTimeAndTimes", "LongRun", "ShortRun", "TugOfWar", "Relay",
                             "LongRun_Introduction", "ShortRun_Introduction", "TugOfWar_Introduction",
                             "Relay_Introduction", "CupNeeded", "Labelziyou", "Label_colon", "degreedata4", "degreedata5"})
        ActShow(name, false);
    // The check matters although the tab is hidden: OnActProgress redraws the tab that is checked,
    // so counters arriving before a choice are shown for the first activity.
    ActCheck("act1", true);
    ActShow("act1", false);
    ActEnable("act2", false);
    ActShow("act2", false);
    ActShow("BtnActOnline", false);
    for (const char* name : {"GetPrize", "show26letter", "MoShiClass", "SportsPrize", "ShuXingClass", "DaoJuSouCangClass"}) {
        ActEnable(name, false);
        ActShow(name, false);
    }
    for (int i = 1; i <= 3; ++i) {
        ActEnable(("prizeShow" + std::to_string(i)).c_str(), false);
        ActShow(("itemName" + std::to_string(i)).c_str(), false);
        ActEnable(("itemChoose" + std::to_string(i)).c_str(), false);
    }
    ActCheck("itemChoose1", true);
    ActEnable("ActDlg", true);
    ActShow("ActDlg", true);
    for (int i = 1; i <= kLetters; ++i) {
        const std::string n = std::to_string(i);
        // The cast gives null for a missing control as well as for one of another type, and both
        // are passed over.
        if (auto* count = dynamic_cast<CCtlLabel*>(FindDlgCtl(("NumLetter" + n).c_str()))) {
            count->SetTextColor(kLetterColour);
            count->SetShadowMode(2);
        }
        ActShow(("LabelLetterInterogation" + n).c_str(), false);
        ResetView(("ItemLetter" + n).c_str());
    }
    // These two views show the granted prize and the prize being chosen; the exchange code gives
    // them their items later.
    ResetView("GetPrizeAvt");
    ResetView("AvtShowForPrize");
    for (const char* name : {"LabelDegreeChiShu", "Labelmisic2", "Labelmisic3", "Labelpk", "Labelmoveup", "Labeldrum"}) {
        ActText(name, "0");
        ActShow(name, false);
    }
    for (const char* name : {"degreedata3", "degreedata6", "degreedata", "degreedata2", "winForscrollInAct"})
        ActShow(name, true);
    ActShow("ActDlg_Sel", true);
    ActShow("ActDlg_Event", false);
    // Everything starts disabled, and Create then enables the buttons that have a table entry.
    for (int k = 1; k <= kChoiceButtons; ++k)
        ActEnable(("ActSelBtn" + std::to_string(k)).c_str(), false);
}

// Takes at most one waiting message per call and passes it to OnNetMsg. Once the screen has been
// replaced, the waiting messages are dropped unhandled.
void CActDlg::Update()
{
    if (IsScreenReplaced()) {
        m_queue.clear();
        return;
    }
    if (m_queue.empty())
        return;
    CMsg msg = std::move(m_queue.front());
    m_queue.pop_front();
    msg.Clear();
    OnNetMsg(&msg);
}

// Before creation the message is copied, so the queue does not depend on the caller's object.
// After creation it is routed at once, even if older ones still wait in the queue.
void CActDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (!m_bCreated) {
        m_queue.push_back(*msg);
        return;
    }
    msg->Clear();
    Route(msg);
}

// Handlers receive a non-null message, as OnNetMsg turns null away; unlisted ids are ignored.
void CActDlg::Route(CMsg* msg)
{
    switch (msg->GetID()) {
    case kMsgProgress: OnActProgress(msg); break;
    case kMsgExchangeAnswer: OnExchangeAnswer(msg); break;
    case kMsgPrizeGranted: OnPrizeGranted(msg); break;
    case kMsgBagList: OnBagList(msg); break;
    // The hunting count (2093) has no label; the prize flags (2121) are the table's.
    default: break;
    }
}

void CActDlg::OnCloseDialog(int, ICtlInput*, int)
{
    HideContents();
    Close();
}

void CActDlg::OnActSelect(int, ICtlInput* sender, int)
{
    // The button's number picks the page. Zero is turned away, and the upper bound is the one
    // Create uses to enable buttons.
    const int k = TrailingNumber(sender);
    if (k != 0 && k < int(CurrentActivities().size()))
        SelectPage(k);
}

// Pages count from 1 and activities from 0, so page 1 shows activity 0 and page 2 activity 1. Any
// other page swaps the two windows and leaves the selection alone.
void CActDlg::SelectPage(int page)
{
    ActShow("ActDlg_Sel", false);
    ActShow("ActDlg_Event", true);
    if (page == 1)
        OnBtnAct1(0, nullptr, 0);
    else if (page == 2)
        OnBtnAct2(0, nullptr, 0);
}

// Common path of both tabs. The prize index returns to 0 before the kind is recomputed, because an
// index kept from the other activity could point at a different prize or at none.
void CActDlg::ShowActivity(int activity)
{
    m_activity = activity;
    m_requestActivity = activity;
    m_prizeIndex = 0;
    ActShow("LabelActPic1", activity == 0);
    ActShow("LabelActPic2", activity == 1);
    ActCheck("act1", activity == 0);
    ActCheck("act2", activity == 1);
    ActCheck("BtnActOnline", false);
    ShowActivityInfo(activity);
    ShowProgressLabels(activity);
    RecomputePrizeKind();
}

void CActDlg::ShowActivityInfo(int activity)
{
    // An unknown activity leaves the labels with their previous text.
    const SActivityEntry* entry = Activity(activity);
    if (!entry)
        return;
    const std::string range = FormatDate(entry->startDate) + "~" + FormatDate(entry->endDate);
    ActText("LabelTimeStart", "活动时间:" + range);
    // Labels on the choice page are numbered from 1, so activity 0 writes LabelActSelTime1.
    ActText(("LabelActSelTime" + std::to_string(activity + 1)).c_str(), range);
    ActText("LabelTimeSect",
              "开始时段:" + std::to_string(entry->firstHour) + ":00 ~ " + std::to_string(entry->lastHour) + ":00");
    ActText("LabelLevel", "等级限制:" + std::to_string(entry->levelLimit) + "级以上玩家");
}

// Sets the labels both activities share, then those that differ: activity 0 shows Labelziyou and
// hides Labeldrum, and any other number does the reverse.
void CActDlg::ShowProgressLabels(int activity)
{
    for (const char* name : {"degreedata", "degreedata2", "degreedata6", "degreedata3"})
        ActShow(name, true);
    for (const char* name : {"Label_colon", "LabelDegreeChiShu", "Labelpk", "Labelmoveup"})
        ActShow(name, false);
    if (activity == 0) {
        ActShow("Labelziyou", true);
        for (const char* name : {"degreedata4", "degreedata5", "Labeldrum"})
            ActShow(name, false);
        return;
    }
    ActShow("Labelziyou", false);
    ActShow("Labeldrum", true);
    if (IsMale())
        ActShow("degreedata5", true);
    else
        ActShow("degreedata4", false);
}

void CActDlg::OnBtnAct1(int, ICtlInput*, int)
{
    ShowActivity(0);
}

void CActDlg::OnBtnAct2(int, ICtlInput*, int)
{
    ShowActivity(1);
}

void CActDlg::OnBtnActOnline(int, ICtlInput*, int)
{
    // The exchange does not open from here, as OnRedeem accepts activities 0 and 1 only.
    m_activity = 2;
    ActCheck("act1", false);
    ActCheck("act2", false);
    ActCheck("BtnActOnline", true);
    ActShow("LabelActPic1", false);
    ActShow("LabelActPic2", false);
}

void CActDlg::OnWheelScroll(ICtlInput* source, int, int)
{
    if (auto* window = dynamic_cast<CCtlStatic*>(FindDlgCtl("winForscrollInAct")))
        window->EnableScrollWheel(CtlFromInput(source) == window);
}

void CActDlg::OnActProgress(CMsg* msg)
{
    // The first number has to be read to reach the second but is not used. The error test follows
    // both reads, so a short message changes neither counters nor labels.
    int32_t skipped = 0, value = 0;
    msg->Read(skipped);
    msg->Read(value);
    if (msg->HasError()) {
        lobbydlg::LogWarning("CActDlg::OnActProgress", "a progress message 2091 cut short");
        return;
    }
    m_counters[0] = value;
    // One number packs three counters of three decimal digits each, the first taking whatever lies
    // above. 12034005 gives 12 for Labelziyou, 34 for degreedata2 and 5 for degreedata3.
    ActText("Labelziyou", Finished(value / 1000000));
    ActText("degreedata2", Finished(value % 1000000 / 1000));
    ActText("degreedata3", Finished(value % 1000));
    ActShow("Labelmisic2", false);
    ActShow("Labelmisic3", false);
    ActText("Labeldrum", std::to_string(GetCounter(1)));
    // Redraws through the tab's own handler, which also sets the prize index back to 0.
    if (lobbydlg::IsChecked(FindDlgCtl("act1")))
        OnBtnAct1(0, nullptr, 0);
    else if (lobbydlg::IsChecked(FindDlgCtl("act2")))
        OnBtnAct2(0, nullptr, 0);
}
