/*
 * Runs the award exchange window: accepted tasks that can be submitted on one side, and a scrolled
 * list of awards priced in stars and hearts on the other. Create wires the controls once, and
 * ShowAwards then refills the same four slots whenever the scroll position or the own record
 * changes. Clicks only send requests; the answers come back through OnNetMsg, which shows notices
 * and asks for fresh data. Controls are found by a name ending in a slot or row number, and
 * handlers recover that number from the sender. The scroll position plus the slot gives the index
 * into the copied award list.
 */
#include "dialog/events/ExchangeAwardDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "dialog/DlgControls.h"
#include "dialog/events/DailyTaskShared.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;
using dailytask::Numbered;

namespace exchangeawarddlg {

// The format must take exactly one int. Text beyond 63 bytes is cut, which the short count and
// term formats used here don't reach.
std::string Format(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The term of an award: its days, else its uses, else nothing.
std::string TermText(const AwardEntry& entry)
{
    // Days win when both terms are set; -1 marks a missing one. An entry with days 7 gives "7天有效",
    // one with days -1 and uses 10 gives "10 次".
    if (entry.days != -1)
        return Format("%d天有效", entry.days);
    if (entry.uses != -1)
        return Format("%d 次", entry.uses);
    return "";
}

// Null when the layout lacks the control or it has another type, so callers test the result before
// use.
Ctl2D::CCtlAvtShow* AvatarShow(int slot) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(Numbered("AvtAward_%d", slot)); }
Ctl2D::CCtlComboButton* StyleList(int slot)
{
    return dynamic_cast<Ctl2D::CCtlComboButton*>(Numbered("AwardStyleList_%d", slot));
}

} // namespace exchangeawarddlg

// Without an own record OwnSex gives 1, which selects the male list.
CExchangeAwardDlg::CExchangeAwardDlg() : CExchangeAwardDlg(CExchangeAwardTable::Get().ListFor(dailytask::OwnSex())) {}

CExchangeAwardDlg::CExchangeAwardDlg(std::vector<AwardEntry> awards) : m_awards(std::move(awards))
{
    // Only received slots are kept and they close up, so a row number indexes m_tasks and not the
    // manager's slot array. With slots 0 and 2 received, row 1 is slot 2. The copies don't follow
    // later changes in the manager.
    if (const CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        for (const SDailyTask& slot : players->m_dailyTasks)
            if (slot.received)
                m_tasks.push_back(slot);
    // Fade and scale; the move stays off: no move distance is known for these windows, and a
    // move that starts where it ends never reports its end, which would leave the window disabled.
    SetEffects(1, 1, 0);
}

CExchangeAwardDlg::~CExchangeAwardDlg()
{
    // The layer is given back only if Create took one and no other screen has replaced it since;
    // otherwise this would release a layer that isn't this dialog's.
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

// Keeps the end of the list in view while the position stays even, as the bar moves in steps of
// two. Eight awards end at 4 and fill all four slots; seven also end at 4 and leave the last slot
// empty; five end at 2. Fewer than four need no scrolling.
int32_t CExchangeAwardDlg::LastScrollPosition(int32_t count)
{
    if (count < kAwardSlots)
        return 0;
    return count % 2 == 0 ? count - 4 : count - 3;
}

void CExchangeAwardDlg::Create()
{
    using D = CExchangeAwardDlg;
    using namespace exchangeawarddlg;
    // 1.
    SetCurrentPackage("Datas\\UI.bin");
    // The layout path is looked up in the current package, so the package is set just for this
    // call. The control lookups below need the loaded layout.
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_window = FindDlgCtl("WinExchangeAward");
    m_notice = FindDlgCtl("WinNotice");
    ShowCtl(m_window, true);
    BindClick("CloseDlg", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    // 2.
    ShowOwnCounts(" x %d", " x %d");
    // 3. The first three accepted tasks; a further one has no row.
    for (int row = 0; row < kTaskRows; ++row) {
        popups::SetText(Numbered("DailyTask_%d", row), "");
        ShowCtl(Numbered("TaskSmile_%d", row), false);
        ShowCtl(Numbered("TaskCry_%d", row), false);
        Ctl2D::CCtlBase* submit = Numbered("TaskSubmit_%d", row);
        ShowCtl(submit, true);
        // Disabled until a task proves submittable, so a row without a task keeps a dead button
        // after the continue below.
        EnableCtl(submit, false);
        if (submit)
            submit->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &D::OnTaskSubmit));
        if (row >= int(m_tasks.size()))
            continue;
        const SDailyTask& task = m_tasks[size_t(row)];
        Ctl2D::CCtlBase* label = Numbered("DailyTask_%d", row);
        popups::SetText(label, task.text);
        if (std::strlen(task.text) >= kScrollingTextBytes)
            if (auto* text = dynamic_cast<Ctl2D::CCtlLabel*>(label))
                text->SetTextMode(Ctl2D::CCtlLabel::kMarquee);
        // State 0 shows the crying face and any other state the smiling one, but only state 1 can
        // be submitted. A task in state 2 therefore smiles beside a disabled button.
        ShowCtl(Numbered(task.state == 0 ? "TaskCry_%d" : "TaskSmile_%d", row), true);
        EnableCtl(submit, task.state == 1);
    }
    // 4.
    m_scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("AwardScroll"));
    if (m_scroll) {
        m_scroll->m_scrollHandlers.Add(MakeDelegate(this, &D::OnScroll));
        m_scroll->EnableWheel(true);
        m_scroll->SetStep(kScrollStep);
        m_scroll->SetRange(0, LastScrollPosition(int32_t(m_awards.size())));
    }
    // 5.
    for (int slot = 0; slot < kAwardSlots; ++slot) {
        ShowCtl(Numbered("WinAward_%d", slot), true);
        // Placeholders: ShowAwards at the end of Create overwrites them in filled slots and hides
        // the slots that have no award.
        popups::SetText(Numbered("AwardName_%d", slot), "1111");
        popups::SetText(Numbered("ExchangeANum_%d", slot), "2222");
        popups::SetText(Numbered("ExchangeBNum_%d", slot), "3333");
        ShowCtl(Numbered("AwardStyleList_%d", slot), false);
        popups::SetCheck(Numbered("AwardStyle_%d", slot), false);
        popups::SetText(Numbered("AwardCurStyle_%d", slot), "");
        if (Ctl2D::CCtlBase* check = Numbered("AwardStyle_%d", slot))
            check->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &D::OnStyleClick));
        if (Ctl2D::CCtlComboButton* list = StyleList(slot))
            list->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &D::OnStyleChosen));
        if (Ctl2D::CCtlBase* exchange = Numbered("Exchange_%d", slot))
            exchange->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &D::OnExchangeClick));
    }
    // 6.
    ShowCtl(m_notice, false);
    for (const char* name : {"NoticeWyxstar", "NoticeCupidstar"}) {
        dailytask::Scale(FindDlgCtl(name), dailytask::kRewardIconScale);
        ShowCtl(FindDlgCtl(name), false);
    }
    BindClick("NoticeOK", MakeDelegate(this, &D::OnNoticeOK));
    // A kind other than 0 or 1 leaves both reward pictures hidden.
    const uint8_t kind = dailytask::DayRewardKind();
    if (kind == 0 || kind == 1)
        ShowCtl(FindDlgCtl(kind == 0 ? "NoticeWyxstar" : "NoticeCupidstar"), true);
    // The slots are filled at once rather than showing their placeholders until the first scroll.
    ShowAwards(0);
}

void CExchangeAwardDlg::ShowContents()
{
    for (int slot = 0; slot < kAwardSlots; ++slot)
        ShowCtl(Numbered("AvtAward_%d", slot), true);
}

void CExchangeAwardDlg::HideContents()
{
    for (int slot = 0; slot < kAwardSlots; ++slot)
        ShowCtl(Numbered("AvtAward_%d", slot), false);
}

// Each format must hold one %d. Create passes bare counts, while the refresh after an own record
// answer puts the reward names in front.
void CExchangeAwardDlg::ShowOwnCounts(const char* starFormat, const char* heartFormat)
{
    popups::SetText(FindDlgCtl("CurExchangeANum"), exchangeawarddlg::Format(starFormat, dailytask::OwnStars()));
    popups::SetText(FindDlgCtl("CurExchangeBNum"), exchangeawarddlg::Format(heartFormat, dailytask::OwnHearts()));
}

// Without a scroll bar the position is 0, so the first four awards can still be shown and
// exchanged.
int32_t CExchangeAwardDlg::ScrollPosition() const { return m_scroll ? m_scroll->GetPos() : 0; }

void CExchangeAwardDlg::OnScroll(Ctl2D::CCtlScrollBar*, int32_t position) { ShowAwards(position); }

// Resets and hides all four slots before filling, so nothing from the previous position survives.
// An empty list or a position outside it leaves them hidden.
void CExchangeAwardDlg::ShowAwards(int32_t position)
{
    using namespace exchangeawarddlg;
    for (int slot = 0; slot < kAwardSlots; ++slot) {
        ShowCtl(Numbered("WinAward_%d", slot), false);
        if (Ctl2D::CCtlAvtShow* show = AvatarShow(slot)) {
            show->SetStyleIndex(255);
            show->SetViewMode(0);
        }
        EnableCtl(Numbered("Exchange_%d", slot), true);
    }
    const int64_t count = int64_t(m_awards.size());
    if (position < 0 || position >= count)
        return;
    // Seven awards at position 4 give min(4, 3) = 3, so the fourth slot stays hidden.
    const int shown = int(std::min<int64_t>(kAwardSlots, count - position));
    const int stars = dailytask::OwnStars(), hearts = dailytask::OwnHearts();
    for (int slot = 0; slot < shown; ++slot) {
        const AwardEntry& entry = m_awards[size_t(position + slot)];
        // The avatar takes 0 or 1, so any sex byte other than 0 is passed as 1.
        if (Ctl2D::CCtlAvtShow* show = AvatarShow(slot))
            show->ShowItem(entry.itemId, dailytask::OwnSex() == 0 ? 0 : 1);
        popups::SetText(Numbered("AwardName_%d", slot), entry.name);
        const std::string term = TermText(entry);
        // The style list offers the award's one term as its first choice; the label beside it
        // starts with the same text.
        if (Ctl2D::CCtlComboButton* list = StyleList(slot))
            if (Ctl2D::CCtlButton* choice = list->GetChild(0))
                choice->SetText(term.c_str());
        popups::SetText(Numbered("AwardCurStyle_%d", slot), term);
        popups::SetText(Numbered("ExchangeANum_%d", slot), Format("%d 个", entry.stars));
        popups::SetText(Numbered("ExchangeBNum_%d", slot), Format("%d 个", entry.hearts));
        // Both balances must cover the price. With 5 stars and 2 hearts, an award costing 5 and 3
        // can't be exchanged.
        EnableCtl(Numbered("Exchange_%d", slot), stars >= entry.stars && hearts >= entry.hearts);
        ShowCtl(Numbered("WinAward_%d", slot), true);
    }
}

void CExchangeAwardDlg::OnStyleClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender);
    if (slot < 0 || slot >= kAwardSlots)
        return;
    // At most one style list is open at a time: the other three are closed and unchecked before
    // the clicked one is toggled.
    for (int other = 0; other < kAwardSlots; ++other) {
        if (other == slot)
            continue;
        ShowCtl(Numbered("AwardStyleList_%d", other), false);
        popups::SetCheck(Numbered("AwardStyle_%d", other), false);
    }
    m_openStyle = slot;
    ToggleCtl(Numbered("AwardStyleList_%d", slot));
}

void CExchangeAwardDlg::OnStyleChosen(Ctl2D::ICtlInput* sender, int index)
{
    const int slot = TrailingNumber(sender);
    Ctl2D::CCtlComboButton* list = slot >= 0 && slot < kAwardSlots ? exchangeawarddlg::StyleList(slot) : nullptr;
    Ctl2D::CCtlButton* choice = list ? list->GetChild(index) : nullptr;
    if (!choice)
        return;
    // Changes the display only; the exchange request carries the award's number and no style.
    popups::SetText(Numbered("AwardCurStyle_%d", slot), popups::TextOf(choice));
    ShowCtl(list, false);
    popups::SetCheck(Numbered("AwardStyle_%d", slot), false);
}

void CExchangeAwardDlg::OnExchangeClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender);
    // The position is read from the bar at the moment of the click and must match what ShowAwards
    // last displayed. Position 4 and slot 2 mean award 6. The index is checked against the list
    // because the sender's name alone doesn't prove an award is there.
    const int64_t index = int64_t(ScrollPosition()) + slot;
    if (slot < 0 || slot >= kAwardSlots || index < 0 || index >= int64_t(m_awards.size()))
        return;
    m_selectedAward = int32_t(index);
    CMsg msg(kMsgExchange);
    // The server is told the entry's own number, not its place in the list, which differs between
    // the male and female lists.
    msg.Write(m_awards[size_t(index)].number);
    popups::Send(msg);
}

void CExchangeAwardDlg::OnTaskSubmit(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = TrailingNumber(sender);
    if (row < 0 || row >= kTaskRows || row >= int(m_tasks.size()))
        return;
    // Remembered until the notice is confirmed, because the answer is read for its reward kind
    // only and OnNoticeOK needs the row.
    m_submittedRow = row;
    dailytask::SendTaskId(kMsgSubmit, m_tasks[size_t(row)].taskId);
}

void CExchangeAwardDlg::OnNoticeOK(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_notice, false);
    // Undoes the lock set by OnSubmitAck, then disables the submitted row's button, since m_tasks
    // still holds the old state. A row of -1 means nothing was submitted from here.
    EnableCtl(m_window, true);
    if (m_submittedRow >= 0)
        EnableCtl(Numbered("TaskSubmit_%d", m_submittedRow), false);
}

void CExchangeAwardDlg::OnNetMsg(CMsg* msg)
{
    // Another screen that took the dialog layer took the controls with it.
    if (!msg || ScreenGone())
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgSubmitAck: OnSubmitAck(*msg); break;
    case kMsgExchangeAck: OnExchangeAck(*msg); break;
    case kMsgOwnRecordAck: OnOwnRecord(); break;
    default: break;
    }
}

void CExchangeAwardDlg::OnSubmitAck(CMsg& msg)
{
    uint8_t kind = 0;
    if (!dailytask::ReadSubmitSuccess(msg, "CExchangeAwardDlg::OnNetMsg", kind))
        return;
    // The window behind is locked while the notice is up; OnNoticeOK is what unlocks it.
    EnableCtl(m_window, false);
    dailytask::ShowSubmitDone(m_notice, kind);
}

void CExchangeAwardDlg::OnExchangeAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    // The check must precede the use of the result: it starts at 0, which counts as success, so a
    // body cut short would otherwise announce an award.
    if (msg.HasError()) {
        dailytask::Log(__LINE__, "CExchangeAwardDlg::OnNetMsg", "12109 without a result");
        return;
    }
    // Both 0 and -2 are treated as sent by mail. The own record is then requested, and its answer
    // reaches OnOwnRecord, which refreshes balances and buttons. Results other than 0, -1 and -2
    // pass silently.
    if (result == 0 || result == -2) {
        popups::Notice(dailytask::kNoticeOk, "物品已通过邮件发送到您的邮箱");
        popups::SendEmpty(kMsgOwnRecord);
    } else if (result == -1) {
        popups::Notice(dailytask::kNoticeOk, "不能兑换");
    }
}

void CExchangeAwardDlg::OnOwnRecord()
{
    ShowOwnCounts("Quorin之星 x %d", "丘比之心 x %d");
    // Refilling at the current position re-evaluates the exchange buttons against the new balance
    // without moving the list.
    ShowAwards(ScrollPosition());
}
