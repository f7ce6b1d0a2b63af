// The card's servant game page: its windows and tabs, the purchases of counts and slots after
// their questions, the pranks, curses, releases and rescues, the friends' pages and the three
// items (5002 through the security password). The answers are in PlayerInfoRightsAcks.cpp and
// PlayerInfoRightsLists.cpp.
#include <cstdio>
#include <ctime>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "system/base/RuntimeRand.h"

using pinfo_ui::Numbered;

namespace {

constexpr uint32_t kNewsColour = 0xFF373737u;
// The row of a numbered button among `count` of the format; -1 for none.
int RowOf(const CPlayerInformationDlg& dlg, Ctl2D::ICtlInput* sender, const char* format, int first, int count)
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    for (int row = 0; control && row < count; ++row)
        if (dlg.Ctl(Numbered(format, first + row)) == control)
            return row;
    return -1;
}

// A prank or curse number drawn now.
uint32_t RandomAction(uint32_t base)
{
    return RightsRandomKind(base, uint32_t(std::time(nullptr)));
}

} // namespace

// Binds the page's buttons by name, skipping those not found. The single buttons go through the
// table; the numbered ones go through bindRows, because one handler serves a whole row of them and
// finds the row again with RowOf.
void CPlayerInformationDlg::SetUpRightsPage()
{
    using Ctl2D::MakeDelegate;
    const std::pair<const char*, void (CPlayerInformationDlg::*)(int, Ctl2D::ICtlInput*, int)> clicks[] = {
        {"xinzi", &CPlayerInformationDlg::OnXinziOpen},
        {"xinzi_close", &CPlayerInformationDlg::OnXinziClose},
        {"change", &CPlayerInformationDlg::OnRightsChange},
        {"CaptureBT", &CPlayerInformationDlg::OnCaptureTab},
        {"RescueBT", &CPlayerInformationDlg::OnRescueTab},
        {"CloseBT", &CPlayerInformationDlg::OnRightsClose},
        {"Help", &CPlayerInformationDlg::OnRightsHelp},
        {"helpclose", &CPlayerInformationDlg::OnRightsHelpClose},
        {"Confuseadd", &CPlayerInformationDlg::OnBuyConfuseClick},
        {"Rescueadd", &CPlayerInformationDlg::OnBuyRescueClick},
        {"Attendantadd", &CPlayerInformationDlg::OnBuySlotClick},
        {"Curse", &CPlayerInformationDlg::OnCurseClick},
        {"LCBT", &CPlayerInformationDlg::OnRightsPagePrev},
        {"RCBT", &CPlayerInformationDlg::OnRightsPageNext},
    };
    for (const auto& [name, handler] : clicks)
        if (Ctl2D::CCtlBase* control = Ctl(name))
            control->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
    // The format, first and count given here must agree with those the handler passes to RowOf;
    // otherwise a click is matched to the wrong row or to none.
    auto bindRows = [this](const char* format, int first, int count, void (CPlayerInformationDlg::*handler)(int, Ctl2D::ICtlInput*, int),
                           bool disabled) {
        for (int row = 0; row < count; ++row)
            if (Ctl2D::CCtlBase* button = Ctl(Numbered(format, first + row))) {
                // Disabled buttons get their handler as well, so enabling one later is enough to
                // make it work.
                if (disabled)
                    EnableCtl(button, false);
                button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
            }
    };
    bindRows("Torment%d", 0, 3, &CPlayerInformationDlg::OnTormentClick, true);
    bindRows("Release%d", 0, 3, &CPlayerInformationDlg::OnReleaseClick, true);
    bindRows("UseProps%d", 0, SRightsGame::kFriendRows, &CPlayerInformationDlg::OnRescueSelect, true);
    bindRows("buybutton%d", 1, 3, &CPlayerInformationDlg::OnRightsItemBuy, false);
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AllUserList"))) {
        list->SetHoverSelect(true);
        list->SetPageRowsFlag(1);
        // Attached to the scrolling of the list, so the row that arrives is the top visible one.
        // OnTormentClick and OnReleaseClick add it to the button's row.
        list->m_scrollHandlers.Add(MakeDelegate(this, &CPlayerInformationDlg::OnRightsUserSelect));
    }
    if (auto* news = dynamic_cast<Ctl2D::CCtlTextList*>(Ctl("MyInteractive")))
        news->SetColumnCount(11);
}

// Negative rows become 0, which keeps the index of the attendant from starting below the list.
void CPlayerInformationDlg::OnRightsUserSelect(Ctl2D::ICtlInput*, int row)
{
    m_rights.firstRow = row < 0 ? 0 : row;
}

// The button of the open tab is disabled and the other enabled, so the two buttons also show which
// tab is up. OnRescueTab is the mirror image.
void CPlayerInformationDlg::OnCaptureTab(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinCapture"), true);
    ShowCtl(Ctl("WinRescue"), false);
    EnableCtl(Ctl("CaptureBT"), false);
    EnableCtl(Ctl("RescueBT"), true);
}

void CPlayerInformationDlg::OnRescueTab(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinCapture"), false);
    ShowCtl(Ctl("WinRescue"), true);
    EnableCtl(Ctl("CaptureBT"), true);
    EnableCtl(Ctl("RescueBT"), false);
    // The friends held by masters are asked for once in the card's life.
    if (m_rights.firstRescue) {
        // The flag falls when the request is sent, not when its answer comes, so switching tabs
        // quickly does not send it twice.
        m_rights.firstRescue = 0;
        Send(CMsg(kMsgRescueList), 0);
    }
}

void CPlayerInformationDlg::OnRightsClose(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("winRightGames"), false);
    EnableCtl(Ctl("WinPlayerInfo"), true);
}

// Both tab windows are disabled, the hidden one too, so closing the help can enable both without
// knowing which tab is open.
void CPlayerInformationDlg::OnRightsHelp(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinHelp"), true);
    EnableCtl(Ctl("WinCapture"), false);
    EnableCtl(Ctl("WinRescue"), false);
}

void CPlayerInformationDlg::OnRightsHelpClose(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinHelp"), false);
    EnableCtl(Ctl("WinCapture"), true);
    EnableCtl(Ctl("WinRescue"), true);
}

// The help is hidden first because both windows disable the same two pages. If they were open
// together, closing one would enable the pages under the other.
void CPlayerInformationDlg::OnXinziOpen(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinHelp"), false);
    EnableCtl(Ctl("WinCapture"), false);
    EnableCtl(Ctl("WinRescue"), false);
    ShowCtl(Ctl("WinXinzi"), true);
}

void CPlayerInformationDlg::OnXinziClose(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("WinXinzi"), false);
    EnableCtl(Ctl("WinCapture"), true);
    EnableCtl(Ctl("WinRescue"), true);
}

void CPlayerInformationDlg::OnRightsChange(int, Ctl2D::ICtlInput*, int)
{
    Send(CMsg(kMsgHeartExchange), 0);
}

// The count bought so far goes into the question's text through RightsBuyQuestion. The message
// number is chosen before asking and captured by value, so the answer needs neither the dialog nor
// the flag. No count changes here.
void CPlayerInformationDlg::AskToBuyCount(bool rescue)
{
    const uint32_t bought = m_rights.state[rescue ? SRightsGame::kRescuesBought : SRightsGame::kConfusionsBought];
    const std::string text = RightsBuyQuestion(rescue, bought);
    const uint16_t id = rescue ? kMsgBuyRescue : kMsgBuyConfuse;
    // A question of kind 6: its Yes answers 3.
    Ask(6, text, [id](int code) {
        if (code == 3)
            Send(CMsg(id), 0);
    });
}

void CPlayerInformationDlg::OnBuyConfuseClick(int, Ctl2D::ICtlInput*, int) { AskToBuyCount(false); }
void CPlayerInformationDlg::OnBuyRescueClick(int, Ctl2D::ICtlInput*, int) { AskToBuyCount(true); }

// The price and the limit of 7 appear here just as text, and the request carries neither. If they
// change, this sentence has to be edited too.
void CPlayerInformationDlg::OnBuySlotClick(int, Ctl2D::ICtlInput*, int)
{
    Ask(6, "花费500M币扩充1个侍从数量（永久），是否扩充（最多扩充至7个名额）？", [](int code) {
        if (code == 3)
            Send(CMsg(kMsgBuySlot), 0);
    });
}

void CPlayerInformationDlg::OnCurseClick(int, Ctl2D::ICtlInput*, int)
{
    Ask(6, "你确定要诅咒吗？", [this](int code) {
        if (code != 3)
            return;
        // Drawn after the confirmation and kept in m_rights as well as sent, so the page still
        // knows which number went out.
        m_rights.curseAction = RandomAction(21);
        CMsg request(kMsgCurse);
        request.Write<uint32_t>(m_rights.curseAction);
        Send(request, 0);
    });
}

void CPlayerInformationDlg::OnTormentClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = RowOf(*this, sender, "Torment%d", 0, 3);
    // Three buttons stand for the visible part of the list, so the index is the top row plus the
    // button's row. Example: firstRow 2 and Torment1 give 3; with 3 attendants that is past the
    // end and nothing is sent.
    const int index = m_rights.firstRow + row;
    if (row < 0 || index >= int(m_rights.attendants.size())) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnTormentClick", "row past the attendant list; nothing sent");
        return;
    }
    // Index, name and number are remembered before sending. The request names the attendant and
    // does not send the index, so it does not depend on the order of this list.
    m_rights.selectedAttendant = index;
    m_rights.selectedName = m_rights.attendants[size_t(index)];
    m_rights.tormentAction = RandomAction(11);
    CMsg request(kMsgTorment);
    request << m_rights.selectedName;
    request.Write<uint32_t>(m_rights.tormentAction);
    Send(request, 0);
}

// Finds the attendant as OnTormentClick does, but sends the name alone. No question is asked
// before the release.
void CPlayerInformationDlg::OnReleaseClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = RowOf(*this, sender, "Release%d", 0, 3);
    const int index = m_rights.firstRow + row;
    if (row < 0 || index >= int(m_rights.attendants.size())) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnReleaseClick", "row past the attendant list; nothing sent");
        return;
    }
    m_rights.selectedAttendant = index;
    m_rights.selectedName = m_rights.attendants[size_t(index)];
    CMsg request(kMsgRelease);
    request << m_rights.selectedName;
    Send(request, 0);
}

void CPlayerInformationDlg::OnRescueSelect(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = RowOf(*this, sender, "UseProps%d", 0, SRightsGame::kFriendRows);
    // Pages count from 1, hence the minus one: on page 2, row 1 gives kFriendRows + 1. A page
    // number of 0 would give a negative index, which the check below refuses.
    const int index = (m_rights.rescuePage - 1) * SRightsGame::kFriendRows + row;
    if (row < 0 || index < 0 || index >= int(m_rights.rescueFriends.size())) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRescueSelect", "row past the friends' list; nothing sent");
        return;
    }
    m_rights.selectedRescue = index;
    CMsg request(kMsgRescue);
    request << m_rights.rescueFriends[size_t(index)];
    Send(request, 0);
}

// Stops at page 1, the lowest page for which OnRescueSelect gets an index of 0 or more.
void CPlayerInformationDlg::OnRightsPagePrev(int, Ctl2D::ICtlInput*, int)
{
    if (m_rights.rescuePage <= 1)
        return;
    --m_rights.rescuePage;
    ShowRescuePage();
}

void CPlayerInformationDlg::OnRightsPageNext(int, Ctl2D::ICtlInput*, int)
{
    if (m_rights.rescuePage > m_rights.lastRescuePage)
        return;
    ++m_rights.rescuePage;
    ShowRescuePage();
}

void CPlayerInformationDlg::OnRightsItemBuy(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = RowOf(*this, sender, "buybutton%d", 1, 3);
    if (row < 0)
        return;
    CMsg request(kMsgBuyItem);
    // The item number comes from the button's row, followed by three zero fields. Widths and order
    // are part of the message: 4 + 1 + 1 + 4, so 10 bytes.
    request.Write<int32_t>(kRightsItems[row]).Write<uint8_t>(0).Write<uint8_t>(0).Write<int32_t>(0);
    // Spending money waits for the security password while its check is on.
    CSecurityPassword* password = CSecurityPassword::Instance();
    // Without the service the purchase is refused and logged, not sent unguarded. The other
    // requests in these handlers go straight through Send.
    if (!password) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsItemBuy", "no security password service; purchase refused");
        return;
    }
    password->SendGuarded(&request, 1);
}

// The list is named by the caller, so one method serves several lists. A name that is not a text
// list drops the line silently.
void CPlayerInformationDlg::AppendNews(const char* list, const std::string& line)
{
    if (auto* news = dynamic_cast<Ctl2D::CCtlTextList*>(Ctl(list)))
        news->AddStringColor(line.c_str(), kNewsColour, true);
}

void CPlayerInformationDlg::SendRightsPage()
{
    Send(CMsg(kMsgRightsPage), 0);
}
