// The rights game dialog: its window and pages, the player's actions and the countdowns of the
// per-frame step. The server's answers are in RightsGameAcks.cpp.
#include "dialog/events/RightsGameDlg.h"

#include <ctime>
#include <utility>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;
using coupledlg::Ctl;

namespace {

// The clock sits in a function-local static, so one clock serves all dialogs of this class. It is
// empty until SetClock fills it, and Now tests for that before calling it.
std::function<int64_t()>& RightsClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

// The control a handler's sender is, among `count` numbered from `first`; -1 for none.
int RightsRowOf(Ctl2D::ICtlInput* sender, const char* format, int first, int count)
{
    // Names are rebuilt from the format and the controls compared by pointer. With "buybutton%d"
    // from 1, a click on buybutton2 matches at row 1. A null control ends the loop before its
    // first step and gives -1.
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    for (int row = 0; control && row < count; ++row)
        if (Ctl(format, first + row) == control)
            return row;
    return -1;
}

} // namespace

// A dialog already open keeps the m_tick it took from the former clock, so a new clock that runs
// behind it holds the ticks of Update back until it catches up.
void CRightsGameDlg::SetClock(std::function<int64_t()> clock) { RightsClock() = std::move(clock); }

CRightsGameDlg::CRightsGameDlg()
{
    // Zero would count as a countdown that has run out and make the attendant branch of Update
    // report the master gone, so the field starts at kNone.
    m_game.masterSeconds = kNone;
    // Both start at the present second, so the first tick of Update waits for the clock to move on
    // by two.
    m_now = m_tick = Now();
}

CRightsGameDlg::~CRightsGameDlg()
{
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

int64_t CRightsGameDlg::Now() const { return RightsClock() ? RightsClock()() : int64_t(std::time(nullptr)); }

void CRightsGameDlg::Send(const CMsg& msg) const { StateNetSend(msg, 0); }

void CRightsGameDlg::Notice(const std::string& text) const { lobbydlg::Notice(1, text); }

// The handlers given here capture the dialog's `this`, which is valid only while the dialog lives;
// m_alive, which the dialog owns, goes along with them. An answer other than yes runs nothing, so
// no request leaves.
void CRightsGameDlg::Ask(const std::string& text, std::function<void()> onYes)
{
    // A question of kind 6: its yes answers 3.
    lobbydlg::Notice(6, text, m_alive, [onYes = std::move(onYes)](int answer) {
        if (answer == 3)
            onYes();
    });
}

void CRightsGameDlg::SetLabel(const char* name, const std::string& text) { coupledlg::SetText(Ctl(name), text); }

void CRightsGameDlg::AddLine(const char* list, const std::string& line)
{
    if (auto* text = dynamic_cast<Ctl2D::CCtlTextList*>(Ctl(list)))
        text->AddString(line.c_str(), nullptr, true);
}

void CRightsGameDlg::EmptyList(const char* name)
{
    // The name is tried as both list kinds, and a failed cast skips its step. The rows go first so
    // that the scroll bar is worked out for the emptied list.
    if (auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(Ctl(name)))
        list->DeleteAllItems();
    if (auto* text = dynamic_cast<Ctl2D::CCtlTextList*>(Ctl(name)))
        text->UpdateScrollBar();
}

std::string CRightsGameDlg::OwnLine(const SRightsNews& event) const
{
    // Kinds 21 and 30 are still rewritten below, while 20 and 31 pass through with the names they
    // came with.
    if (event.type < 21 || event.type > 30)
        return RightsNewsLine(event);
    // The event belongs to the caller and is const, so the name is replaced in a copy.
    SRightsNews curse = event;
    curse.first = m_game.master;
    return RightsNewsLine(curse);
}

void CRightsGameDlg::Create()
{
    // The UI package stays current until ResetCurrentPackage near the end, so an early return
    // added in between would leave it set for other code.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using H = void (CRightsGameDlg::*)(int, Ctl2D::ICtlInput*, int);
    // These handlers share one signature, which lets a single loop bind them. Row buttons are
    // bound apart, because one handler serves a whole numbered group and finds its row from the
    // sender.
    const std::pair<const char*, H> clicks[] = {
        {"Help", &CRightsGameDlg::OnHelpClick},
        {"helpclose", &CRightsGameDlg::OnHelpCloseClick},
        {"xinzi", &CRightsGameDlg::OnXinziClick},
        {"xinzi_close", &CRightsGameDlg::OnXinziCloseClick},
        {"CaptureBT", &CRightsGameDlg::OnCaptureTabClick},
        {"RescueBT", &CRightsGameDlg::OnRescueTabClick},
        {"Confuseadd", &CRightsGameDlg::OnConfuseAddClick},
        {"Rescueadd", &CRightsGameDlg::OnRescueAddClick},
        {"Attendantadd", &CRightsGameDlg::OnAttendantAddClick},
        {"Curse", &CRightsGameDlg::OnCurseClick},
        {"LCBT", &CRightsGameDlg::OnPrevPageClick},
        {"RCBT", &CRightsGameDlg::OnNextPageClick},
        {"change", &CRightsGameDlg::OnChangeClick},
    };
    // OnBtnClose is a method of the base class, so the object is cast to that class to make the
    // two agree.
    BindClick("CloseBT", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (const auto& [name, handler] : clicks)
        BindClick(name, MakeDelegate(this, handler));
    // The row buttons start disabled because there is no attendant or friend behind them until the
    // server has answered.
    for (int i = 0; i < kAttendantRows; ++i) {
        EnableCtl(BindClick(coupledlg::Named("Torment%d", i).c_str(), MakeDelegate(this, &CRightsGameDlg::OnTormentClick)), false);
        EnableCtl(BindClick(coupledlg::Named("Release%d", i).c_str(), MakeDelegate(this, &CRightsGameDlg::OnReleaseClick)), false);
    }
    for (int k = 0; k < SRightsGame::kFriendRows; ++k)
        EnableCtl(BindClick(coupledlg::Named("UseProps%d", k).c_str(), MakeDelegate(this, &CRightsGameDlg::OnUsePropsClick)), false);
    for (int i = 1; i <= 3; ++i)
        BindClick(coupledlg::Named("buybutton%d", i).c_str(), MakeDelegate(this, &CRightsGameDlg::OnBuyButtonClick));
    // Scrolling must reach the dialog: AttendantOf adds the list's top row to the button's row to
    // find the attendant.
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AllUserList")))
        list->m_scrollHandlers.Add(MakeDelegate(this, &CRightsGameDlg::OnAttendantListScroll));
    // The capture page is the first one shown. Its own tab button is disabled below, the same
    // state that OnCaptureTabClick leaves.
    ShowCtl(Ctl("WinRescue"), false);
    ShowCtl(Ctl("WinHelp"), false);
    ShowCtl(Ctl("WinXinzi"), false);
    ShowCtl(Ctl("JGZleft"), false);
    EnableCtl(Ctl("CaptureBT"), false);
    EnableCtl(Ctl("Attendantadd"), false);
    EnableCtl(Ctl("Curse"), false);
    EnableCtl(Ctl("change"), false);
    EnableCtl(Ctl("LCBT"), false);
    EnableCtl(Ctl("RCBT"), false);
    ResetCurrentPackage();
    // Update and the destructor test this flag, so it is set once the controls are bound. The page
    // request follows last, when the dialog can show an answer.
    m_bCreated = 1;
    Send(CMsg(rights_msg::kPage));
}

void CRightsGameDlg::OnHelpClick(int, Ctl2D::ICtlInput*, int)
{
    // Help and the WinXinzi window exclude each other: opening one hides the other. Both pages are
    // disabled beneath, whichever of them is visible, so a tab's page can't be used under the
    // window.
    ShowCtl(Ctl("WinHelp"), true);
    EnableCtl(Ctl("WinCapture"), false);
    EnableCtl(Ctl("WinRescue"), false);
    ShowCtl(Ctl("WinXinzi"), false);
}

void CRightsGameDlg::OnHelpCloseClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinHelp"), false);
    EnableCtl(Ctl("WinCapture"), true);
    EnableCtl(Ctl("WinRescue"), true);
}

void CRightsGameDlg::OnXinziClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinHelp"), false);
    EnableCtl(Ctl("WinCapture"), false);
    EnableCtl(Ctl("WinRescue"), false);
    ShowCtl(Ctl("WinXinzi"), true);
}

void CRightsGameDlg::OnXinziCloseClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinXinzi"), false);
    EnableCtl(Ctl("WinCapture"), true);
    EnableCtl(Ctl("WinRescue"), true);
}

void CRightsGameDlg::OnCaptureTabClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinCapture"), true);
    ShowCtl(Ctl("WinRescue"), false);
    // The button of the page on show is disabled and the other enabled, so a click on a tab leads
    // to the other page.
    EnableCtl(Ctl("CaptureBT"), false);
    EnableCtl(Ctl("RescueBT"), true);
}

void CRightsGameDlg::OnRescueTabClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinCapture"), false);
    ShowCtl(Ctl("WinRescue"), true);
    EnableCtl(Ctl("CaptureBT"), true);
    EnableCtl(Ctl("RescueBT"), false);
    // The friends are asked for once in the dialog's life.
    if (m_game.firstRescue) {
        // The flag drops before the request goes out, so changing tabs again while the answer is
        // on its way sends no second one.
        m_game.firstRescue = 0;
        Send(CMsg(rights_msg::kRescueList));
    }
}

void CRightsGameDlg::OnConfuseAddClick(int, Ctl2D::ICtlInput*, int)
{
    // The question is worded from the number already bought. The request carries no amount, and
    // the local count stays as it is until the server answers.
    Ask(RightsBuyQuestion(false, m_game.state[SRightsGame::kConfusionsBought]), [this] { Send(CMsg(rights_msg::kBuyConfuse)); });
}

void CRightsGameDlg::OnRescueAddClick(int, Ctl2D::ICtlInput*, int)
{
    Ask(RightsBuyQuestion(true, m_game.state[SRightsGame::kRescuesBought]), [this] { Send(CMsg(rights_msg::kBuyRescue)); });
}

void CRightsGameDlg::OnAttendantAddClick(int, Ctl2D::ICtlInput*, int)
{
    Ask("花费500M币扩充1个侍从数量（永久），是否扩充（最多扩充至7个名额）？", [this] { Send(CMsg(rights_msg::kBuySlot)); });
}

void CRightsGameDlg::OnCurseClick(int, Ctl2D::ICtlInput*, int)
{
    Ask("你确定要诅咒吗？", [this] { OnCurseAnswer(); });
}

void CRightsGameDlg::OnCurseAnswer()
{
    // The kind is drawn after the yes, with the clock's low 32 bits as seed, and kept in m_game as
    // well as sent.
    m_game.curseAction = RightsRandomKind(21, uint32_t(Now()));
    CMsg request(rights_msg::kCurse);
    request.Write<uint32_t>(m_game.curseAction);
    Send(request);
}

int CRightsGameDlg::AttendantOf(Ctl2D::ICtlInput* sender, const char* format, const char* function) const
{
    const int row = RightsRowOf(sender, format, 0, kAttendantRows);
    const int index = m_game.firstRow + row;
    // The row needs its own test: with firstRow 2, a row of -1 would give index 1, a real
    // attendant. Torment1 gives 2 + 1 = 3, which is past a list of three.
    if (row < 0 || index < 0 || index >= int(m_game.attendants.size())) {
        pinfo_ui::LogWarning(function, "row past the attendant list; nothing sent");
        return -1;
    }
    return index;
}

void CRightsGameDlg::OnTormentClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int index = AttendantOf(sender, "Torment%d", "CRightsGameDlg::OnTormentClick");
    if (index < 0)
        return;
    // The request names the attendant instead of giving an index. Torment, release and rescue
    // share selectedName, so a later click replaces it.
    m_game.selectedName = m_game.attendants[size_t(index)];
    m_game.tormentAction = RightsRandomKind(11, uint32_t(Now()));
    CMsg request(rights_msg::kTorment);
    request << m_game.selectedName;
    request.Write<uint32_t>(m_game.tormentAction);
    Send(request);
}

void CRightsGameDlg::OnReleaseClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int index = AttendantOf(sender, "Release%d", "CRightsGameDlg::OnReleaseClick");
    if (index < 0)
        return;
    // This is the place in the whole attendant list, not the visible row, so it doesn't depend on
    // where the list is scrolled.
    m_game.selectedAttendant = index;
    m_game.selectedName = m_game.attendants[size_t(index)];
    CMsg request(rights_msg::kRelease);
    request << m_game.selectedName;
    Send(request);
}

void CRightsGameDlg::OnAttendantListScroll(Ctl2D::ICtlInput*, int row) { m_game.firstRow = row < 0 ? 0 : row; }

void CRightsGameDlg::OnUsePropsClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = RightsRowOf(sender, "UseProps%d", 0, SRightsGame::kFriendRows);
    // Pages count from 1 and rows from 0: row 1 of page 2 is friend kFriendRows + 1. On page 2 a
    // row of -1 would land on the last friend of page 1, hence the separate test of row.
    const int index = (m_game.rescuePage - 1) * SRightsGame::kFriendRows + row;
    if (row < 0 || index < 0 || index >= int(m_game.rescueFriends.size())) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnUsePropsClick", "row past the friends' list; nothing sent");
        return;
    }
    m_game.selectedRescue = index;
    m_game.selectedName = m_game.rescueFriends[size_t(index)];
    CMsg request(rights_msg::kRescue);
    request << m_game.selectedName;
    Send(request);
}

void CRightsGameDlg::OnPrevPageClick(int, Ctl2D::ICtlInput*, int)
{
    if (m_game.rescuePage <= 1)
        return;
    --m_game.rescuePage;
    ShowRescueRows();
    // lastRescuePage counts from 0 while rescuePage counts from 1. After a step back there is a
    // page ahead whenever it is above 0.
    EnableCtl(Ctl("RCBT"), m_game.lastRescuePage > 0);
}

void CRightsGameDlg::OnNextPageClick(int, Ctl2D::ICtlInput*, int)
{
    // With lastRescuePage 1 there are two pages: page 1 may step on, and at page 2 the test 2 > 1
    // stops. The button below is disabled by the same comparison.
    if (m_game.rescuePage > m_game.lastRescuePage)
        return;
    ++m_game.rescuePage;
    ShowRescueRows();
    EnableCtl(Ctl("RCBT"), m_game.rescuePage <= m_game.lastRescuePage);
}

void CRightsGameDlg::ShowRescueRows()
{
    const int rows = SRightsGame::kFriendRows;
    // All rows are blanked first, since a last page with fewer friends would otherwise keep names
    // and live buttons of the page before.
    for (int k = 0; k < rows; ++k) {
        EnableCtl(Ctl("UseProps%d", k), false);
        SetLabel(coupledlg::Named("friend%d", k).c_str(), "");
        SetLabel(coupledlg::Named("Nobility%d", k).c_str(), "");
    }
    const int page = m_game.rescuePage;
    const int count = int(m_game.rescueFriends.size());
    // The remainder turns a list index back into a row. rescueNobles is read at the same index, so
    // it must be as long as rescueFriends. A page of 0 starts below zero and shows nothing.
    for (int i = (page - 1) * rows; i >= 0 && i < count && i < page * rows; ++i) {
        EnableCtl(Ctl("UseProps%d", i % rows), true);
        SetLabel(coupledlg::Named("friend%d", i % rows).c_str(), m_game.rescueFriends[size_t(i)]);
        SetLabel(coupledlg::Named("Nobility%d", i % rows).c_str(), m_game.rescueNobles[size_t(i)]);
    }
    SetLabel("LCLB", std::to_string(page));
    // Only the back button is set here; the callers set RCBT themselves after this returns.
    EnableCtl(Ctl("LCBT"), page > 1);
}

void CRightsGameDlg::OnBuyButtonClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = RightsRowOf(sender, "buybutton%d", 1, 3);
    if (row < 0)
        return;
    CSecurityPassword* password = CSecurityPassword::Instance();
    if (!password) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnBuyButtonClick", "no security password service; purchase refused");
        return;
    }
    CMsg request(rights_msg::kBuyItem);
    // The row is 0 to 2 here, because RightsRowOf took the 1 off the button's number, and it picks
    // the item from kRightsItems.
    request.Write<int32_t>(kRightsItems[row]).Write<uint8_t>(0).Write<uint8_t>(0).Write<int32_t>(0);
    // Spending money waits for the security password while its check is on.
    password->SendGuarded(&request, 1);
}

void CRightsGameDlg::OnChangeClick(int, Ctl2D::ICtlInput*, int) { Send(CMsg(rights_msg::kHeartExchange)); }

void CRightsGameDlg::ShieldTick()
{
    // The label needs both a running counter and the flag; if either is missing, the next tick
    // hides it.
    if (m_game.counter != 0 && m_game.counterFlag) {
        --m_game.counter;
        SetLabel("JGZleft", "金刚罩倒计时:" + RightsCountdownText(m_game.counter));
        ShowCtl(Ctl("JGZleft"), true);
    } else {
        ShowCtl(Ctl("JGZleft"), false);
    }
}

void CRightsGameDlg::Update()
{
    if (!m_bCreated || ScreenGone())
        return;
    m_now = Now();
    // The counter is dropped below a minute, on each frame. From 60, a tick shows 59, the next
    // frame makes it 0, and the tick after that hides the label.
    if (m_game.counter < 60)
        m_game.counter = 0;
    // The result is taken once, but m_tick is moved by the branches below, so each standing
    // decides when its tick is used up.
    const bool ticked = m_now - m_tick >= 2;
    switch (Status()) {
    case SRightsGame::kMaster:
        if (ticked) {
            ShieldTick();
            m_tick = m_now;
            for (size_t i = 0; i < m_game.attendants.size(); ++i) {
                // attendantSeconds runs parallel to attendants, and the reference lets the count
                // go down in place. A count of 1 becomes 0 on one tick and is reported on the
                // next.
                uint32_t& left = m_game.attendantSeconds[i];
                // A countdown already reported (or none) stays as it is.
                if (left == kNone)
                    continue;
                if (left != 0) {
                    --left;
                    continue;
                }
                RightsReportAttendantGone(m_game, i, [this](const CMsg& msg) { Send(msg); });
            }
            // A noble has no escape countdown of his own, so text left from an earlier standing is
            // wiped.
            SetLabel("FledCountdown", "");
        }
        break;
    case SRightsGame::kAttendant:
        if (ticked) {
            uint32_t& left = m_game.masterSeconds;
            // While no countdown runs m_tick stays put, so the tick stays due and a countdown that
            // arrives is picked up without a fresh wait.
            if (left != kNone)
                m_tick = m_now;
            if (left == 0) {
                SetLabel("FledCountdown", "");
                SetLabel("MyNobility", "");
                // Marked as none before the report is sent, so that it goes out once. The label
                // line below then writes an empty text.
                left = kNone;
                Send(CMsg(rights_msg::kMasterGone));
            } else if (left != kNone) {
                --left;
            }
            SetLabel("FledCountdown", left == kNone ? std::string() : RightsCountdownText(left));
        }
        // This runs on each frame, not just on ticks, so the label goes at once when an answer
        // ends the countdown.
        if (m_game.masterSeconds == kNone)
            SetLabel("FledCountdown", "");
        break;
    default:
        // Without a noble or attendants only the shield still counts down.
        if (ticked) {
            ShieldTick();
            m_tick = m_now;
        }
        SetLabel("FledCountdown", "");
        break;
    }
}
