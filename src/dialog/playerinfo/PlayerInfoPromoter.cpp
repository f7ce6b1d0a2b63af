// The card's promoter page: the promoter buttons of one's own card in the hall and in rooms, the
// five windows they open over the card (promoter and trainee applications, the promoter's trainee
// list with its pop menu and enlisting, the trainee's promoter details), their requests
// (4500 to 4522) and the answers.
#include <algorithm>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/StateMgrAccess.h"

using pinfo_ui::NoticeBox;

using pinfo_ui::ReadResult;

namespace {

// The numbers GetCurrentStateNumber gives for the two places where the promoter buttons may
// appear; in other states SetUpPromoterPage leaves them hidden.
constexpr int kHall = 16, kRoom = 6;
constexpr int kAnswerOk = 3; // the OK of a question of kind 6

// HidePromoterButtons walks this list before the buttons are chosen anew. A button missing from it
// would stay on the card after the record no longer calls for it.
const char* const kPromoterButtonNames[] = {"Spreader", "Accepter", "SpreaderApply", "AccepterApply", "PointChange"};
// OpenPromoterWindow hides this whole list before it shows one window. EnlistWindow and Pop_Menu
// are not in it, because they open on top of AccepterWindow and have their own show and hide
// steps.
const char* const kPromoterWindowNames[] = {"SpreaderApplyWindow", "AccepterApplyWindow", "SpreaderWindow",
                                            "AccepterWindow", "PointChangeWindow"};

// Null when there is no player manager or it has no own record, so callers test the result before
// they read or write a flag.
CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The format must hold exactly one %s, since one string is passed and nothing checks the pair. The
// result is cut at 255 bytes plus the terminator, so a long name shortens the question and does
// not overrun the buffer.
std::string Format(const char* format, const std::string& text)
{
    char out[256];
    std::snprintf(out, sizeof(out), format, text.c_str());
    return out;
}

} // namespace

// Binds the clicks, puts each half window into its first state, then decides the buttons. The
// lookups go by name and a control that is not found is skipped, so a name here must match the
// control's name letter for letter or the button simply does nothing.
void CPlayerInformationDlg::SetUpPromoterPage()
{
    using Ctl2D::MakeDelegate;
    using Handler = void (CPlayerInformationDlg::*)(int, Ctl2D::ICtlInput*, int);
    // All handlers share one signature so that they fit this table. That is why
    // ClosePromoterWindows and the half switches carry three unused parameters, and why the
    // answers call them with 0, nullptr, 0.
    const std::pair<const char*, Handler> clicks[] = {
        {"Spreader", &CPlayerInformationDlg::OnSpreaderClick},
        {"Accepter", &CPlayerInformationDlg::OnAccepterClick},
        {"SpreaderApply", &CPlayerInformationDlg::OnSpreaderApplyClick},
        {"AccepterApply", &CPlayerInformationDlg::OnAccepterApplyClick},
        {"PointChange", &CPlayerInformationDlg::OnPointChangeClick},
        {"SpreaderApplyWindow_OK", &CPlayerInformationDlg::OnSpreaderApplyOk},
        {"SpreaderApplyWindow_Cancel", &CPlayerInformationDlg::ClosePromoterWindows},
        {"AccepterApplyWindow_OK", &CPlayerInformationDlg::OnTraineeApplyOk},
        {"AccepterApplyWindow_Cancel", &CPlayerInformationDlg::OnTraineeApplyCancel},
        {"SAColse", &CPlayerInformationDlg::ClosePromoterWindows},
        {"AAClose", &CPlayerInformationDlg::ClosePromoterWindows},
        {"AClose", &CPlayerInformationDlg::ClosePromoterWindows},
        {"SClose", &CPlayerInformationDlg::ClosePromoterWindows},
        {"PCClose", &CPlayerInformationDlg::ClosePromoterWindows},
        {"A_MyAccepter", &CPlayerInformationDlg::OnShowMyTrainees},
        {"A_SpreaderDetail", &CPlayerInformationDlg::OnShowPromoterDetail},
        {"S_MySpreader", &CPlayerInformationDlg::OnShowMyPromoter},
        {"S_AccepterDetail", &CPlayerInformationDlg::OnShowTraineeDetail},
        {"A_ShowEnlist", &CPlayerInformationDlg::OnShowEnlist},
        {"E_Enlist", &CPlayerInformationDlg::OnEnlistOk},
        {"E_Cancel", &CPlayerInformationDlg::OnEnlistCancel},
        {"A_quit", &CPlayerInformationDlg::OnPromoterQuitClick},
        {"S_Quit", &CPlayerInformationDlg::OnTraineeQuitClick},
        {"PopBtn_AccepterInfo", &CPlayerInformationDlg::OnPopAccepterInfo},
        {"PopBtn_FireAccepter", &CPlayerInformationDlg::OnPopFireAccepter},
        {"PopBtn_SpInfo", &CPlayerInformationDlg::OnPopSpreaderInfo},
        {"PC_TypeNext", &CPlayerInformationDlg::OnPointChangeTypeNext},
        {"PC_TypePrevious", &CPlayerInformationDlg::OnPointChangeTypePrevious},
        {"PC_CountNext", &CPlayerInformationDlg::OnPointChangeCountNext},
        {"PC_CountPrevious", &CPlayerInformationDlg::OnPointChangeCountPrevious},
        {"PC_Change", &CPlayerInformationDlg::OnPointChangeConfirm},
    };
    for (const auto& [name, handler] : clicks)
        if (Ctl2D::CCtlBase* control = Ctl(name))
            control->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AccepterList")))
        list->m_clickHandlers.Add(MakeDelegate(this, &CPlayerInformationDlg::OnTraineeListSelect));
    // First states.
    for (const char* hidden : {"SpreaderDetailWindow", "A_MyAccepter", "A_SpreaderDetailBG", "EnlistWindow", "Pop_Menu",
                               "AccepterDetailWindow", "S_MySpreader", "S_AccepterDetailBG"})
        ShowCtl(Ctl(hidden), false);
    ShowCtl(Ctl("A_MyAccepterBG"), true);
    // An empty bar until OnPromoterInfoAck sets its range and position.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("MS_OnlineTime"))) {
        bar->m_minimum = 0;
        bar->SetPos(0);
        if (Ctl2D::CCtlLabel* label = bar->GetTextLabel())
            label->SetTextColor(0xFF99042Bu);
    }
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("PC_Label")))
        label->SetTextColor(0xFF6130A5u);
    // The buttons by the own record, on one's own card in the hall and in rooms only.
    HidePromoterButtons();
    const int state = GetCurrentStateNumber();
    if ((state == kHall || state == kRoom) && IsOwnCard())
        ShowPromoterButtons();
    HidePromoterWindows();
    // Kind and amount go back to 0 on each set-up, so a choice made earlier is not carried over.
    m_exchangeKind = 0;
    m_exchangeAmount = 0;
    ShowExchangeChoice(true, true);
}

void CPlayerInformationDlg::HidePromoterButtons()
{
    for (const char* button : kPromoterButtonNames)
        ShowCtl(Ctl(button), false);
}

// Turns buttons on and none off, so HidePromoterButtons has to run first; otherwise the buttons of
// the previous role would stay beside the new ones. Without an own record no button appears, not
// even PointChange.
void CPlayerInformationDlg::ShowPromoterButtons()
{
    const CPlayerInfo* own = OwnRecord();
    if (!own)
        return;
    ShowCtl(Ctl("PointChange"), true);
    // The first state that applies: promoter, trainee, may become a trainee, none.
    if (own->m_promoterState)
        ShowCtl(Ctl("Accepter"), true);
    else if (own->m_listByte1)
        ShowCtl(Ctl("Spreader"), true);
    else if (own->m_listByte2) {
        // Example: m_promoterState 0, m_listByte1 0 and m_listByte2 1 show both application
        // buttons. With m_promoterState set, the other two flags are not looked at and Accepter
        // alone joins PointChange.
        ShowCtl(Ctl("AccepterApply"), true);
        ShowCtl(Ctl("SpreaderApply"), true);
    } else
        ShowCtl(Ctl("SpreaderApply"), true);
}

void CPlayerInformationDlg::HidePromoterWindows()
{
    for (const char* window : kPromoterWindowNames)
        ShowCtl(Ctl(window), false);
}

// Hiding the five first means a window can replace another without a close in between. The
// counterpart is ClosePromoterWindows, which enables WinPlayerInfo again; a path that hides the
// window without it would leave the card to be enabled by someone else.
void CPlayerInformationDlg::OpenPromoterWindow(const char* window)
{
    HidePromoterWindows();
    OpenSubWindow(Ctl("WinPlayerInfo"), Ctl(window));
}

// Serves both as the click handler of the close and cancel buttons and as a plain call from the
// answers. It hides all five, so it need not know which one was open.
void CPlayerInformationDlg::ClosePromoterWindows(int, Ctl2D::ICtlInput*, int)
{
    HidePromoterWindows();
    EnableCtl(Ctl("WinPlayerInfo"), true);
}

// The first three clicks only ask. Their windows open when the answer arrives, in
// OnPromoterInfoAck, FillTraineeList and OnPointQueryAck, so a refused query shows a notice and no
// half-filled window.
void CPlayerInformationDlg::OnSpreaderClick(int, Ctl2D::ICtlInput*, int) { Send(CMsg(kMsgPromoterInfo), 0); }
void CPlayerInformationDlg::OnAccepterClick(int, Ctl2D::ICtlInput*, int) { Send(CMsg(kMsgTraineeList), 0); }
void CPlayerInformationDlg::OnPointChangeClick(int, Ctl2D::ICtlInput*, int) { Send(CMsg(kMsgPointQuery), 1); }
void CPlayerInformationDlg::OnSpreaderApplyOk(int, Ctl2D::ICtlInput*, int) { Send(CMsg(kMsgPromoterApply), 1); }

// The two application windows need no data from the server, so they open at the click; the request
// goes out with their OK button.
void CPlayerInformationDlg::OnSpreaderApplyClick(int, Ctl2D::ICtlInput*, int)
{
    OpenPromoterWindow("SpreaderApplyWindow");
}

void CPlayerInformationDlg::OnAccepterApplyClick(int, Ctl2D::ICtlInput*, int)
{
    OpenPromoterWindow("AccepterApplyWindow");
}

// The window stays open with the typed name until OnTraineeApplyAck clears and closes it.
void CPlayerInformationDlg::OnTraineeApplyOk(int, Ctl2D::ICtlInput*, int)
{
    // An empty name is sent too: the server answers it.
    CMsg request(kMsgTraineeApply);
    request << pinfo_ui::TextOf(Ctl("SpreaderName"));
    Send(request, 1);
}

// The name is cleared here so that the next opening starts with an empty field.
void CPlayerInformationDlg::OnTraineeApplyCancel(int, Ctl2D::ICtlInput*, int)
{
    pinfo_ui::SetLabel(Ctl("SpreaderName"), "");
    LeaveSubWindow(Ctl("WinPlayerInfo"), Ctl("AccepterApplyWindow"));
}

namespace {
// A window of two halves under two tab buttons: the first half's button hides while it is shown,
// and the background under the shown half's button shows. Names: half, button and background of
// the first half, then of the second.
struct SHalves {
    // The order inside the arrays is fixed, as ShowHalf reads them by index: 0 the half, 1 its tab
    // button, 2 the background under that button.
    const char* first[3];
    const char* second[3];
};
// The halves of AccepterWindow, the window a promoter sees.
const SHalves kTraineeHalves = {{"MyAccepterWindow", "A_MyAccepter", "A_MyAccepterBG"},
                                {"SpreaderDetailWindow", "A_SpreaderDetail", "A_SpreaderDetailBG"}};
// The halves of SpreaderWindow, the window a trainee sees.
const SHalves kPromoterHalves = {{"MySpreaderWindow", "S_MySpreader", "S_MySpreaderBG"},
                                 {"AccepterDetailWindow", "S_AccepterDetail", "S_AccepterDetailBG"}};

// Sets all six controls on every call, so the result does not depend on which half was up before.
// Example: kTraineeHalves with first false shows SpreaderDetailWindow and A_SpreaderDetailBG,
// hides the button A_SpreaderDetail, hides MyAccepterWindow and A_MyAccepterBG, and brings back
// the button A_MyAccepter.
void ShowHalf(const CPlayerInformationDlg& dlg, const SHalves& halves, bool first)
{
    const char* const* shown = first ? halves.first : halves.second;
    const char* const* hidden = first ? halves.second : halves.first;
    ShowCtl(dlg.Ctl(shown[0]), true);
    ShowCtl(dlg.Ctl(shown[1]), false);
    ShowCtl(dlg.Ctl(shown[2]), true);
    ShowCtl(dlg.Ctl(hidden[0]), false);
    ShowCtl(dlg.Ctl(hidden[1]), true);
    ShowCtl(dlg.Ctl(hidden[2]), false);
}
} // namespace

void CPlayerInformationDlg::OnShowMyTrainees(int, Ctl2D::ICtlInput*, int) { ShowHalf(*this, kTraineeHalves, true); }
void CPlayerInformationDlg::OnShowPromoterDetail(int, Ctl2D::ICtlInput*, int) { ShowHalf(*this, kTraineeHalves, false); }
void CPlayerInformationDlg::OnShowMyPromoter(int, Ctl2D::ICtlInput*, int) { ShowHalf(*this, kPromoterHalves, true); }
void CPlayerInformationDlg::OnShowTraineeDetail(int, Ctl2D::ICtlInput*, int) { ShowHalf(*this, kPromoterHalves, false); }

// Column 0 holds the trainee's name, which is the key for the menu's requests. A row without text
// there returns before anything changes, so the earlier name and the state of the menu stay as
// they were.
void CPlayerInformationDlg::OnTraineeListSelect(Ctl2D::ICtlInput*, int row)
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AccepterList"));
    std::string name;
    if (!list || !list->GetItemText(row, 0, name))
        return;
    // Kept for the pop menu, whose buttons do not know the row they were opened for.
    m_traineeName = name;
    ShowCtl(Ctl("Pop_Menu"), true);
    ShowCtl(Ctl("PopBtn_AccepterInfo"), true);
    ShowCtl(Ctl("PopBtn_FireAccepter"), true);
    ShowCtl(Ctl("PopBtn_SpInfo"), false);
}

void CPlayerInformationDlg::OnPopAccepterInfo(int, Ctl2D::ICtlInput*, int)
{
    m_traineeRequest = 1;
    ShowCtl(Ctl("Pop_Menu"), false);
}

void CPlayerInformationDlg::OnPopSpreaderInfo(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("Pop_Menu"), false);
}

// The request goes out after the question is confirmed; the row itself stays until
// OnFireTraineeAck asks for the list again.
void CPlayerInformationDlg::OnPopFireAccepter(int, Ctl2D::ICtlInput*, int)
{
    // A copy is taken because the answer comes later, and selecting another row meanwhile would
    // change m_traineeName. The trainee named in the question is thus the one named in the
    // request.
    const std::string name = m_traineeName;
    Ask(6, Format("是否要解除与%s的学员关系？", name), [this, name](int code) {
        if (code != kAnswerOk)
            return;
        CMsg request(kMsgFireTrainee);
        request << name;
        Send(request, 0);
        // The menu closes on OK; with another answer it stays open over the same row.
        ShowCtl(Ctl("Pop_Menu"), false);
    });
}

// AccepterWindow is disabled while the name is typed, and OnEnlistCancel undoes both steps.
// EnlistWindow is enabled explicitly after the window beneath it was disabled.
void CPlayerInformationDlg::OnShowEnlist(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Ctl("AccepterWindow"), false);
    ShowCtl(Ctl("EnlistWindow"), true);
    EnableCtl(Ctl("EnlistWindow"), true);
}

// Leaves EnlistWindow open, as OnEnlistRequestAck closes it for success and failure alike. The
// name goes out as typed, empty included.
void CPlayerInformationDlg::OnEnlistOk(int, Ctl2D::ICtlInput*, int)
{
    CMsg request(kMsgEnlist);
    request << pinfo_ui::TextOf(Ctl("E_AccepterName"));
    Send(request, 0);
}

void CPlayerInformationDlg::OnEnlistCancel(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("EnlistWindow"), false);
    EnableCtl(Ctl("AccepterWindow"), true);
}

// The window is disabled before the question so that its other buttons cannot be used while the
// answer is pending.
void CPlayerInformationDlg::OnPromoterQuitClick(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(Ctl("AccepterWindow"), false);
    Ask(6, "辞去推广员会解除与所有学员的关系，您确定要辞去推广员身份吗？", [this](int code) {
        if (code == kAnswerOk)
            Send(CMsg(kMsgPromoterQuit), 1);
        // Any answer gives the window back.
        EnableCtl(Ctl("AccepterWindow"), true);
    });
}

// The promoter's name comes from the label that OnPromoterInfoAck filled. It serves the question
// alone: the request carries no name.
void CPlayerInformationDlg::OnTraineeQuitClick(int, Ctl2D::ICtlInput*, int)
{
    Ask(6, Format("是否要解除与%s的推广员关系？", pinfo_ui::TextOf(Ctl("S_SpreaderName"))), [](int code) {
        if (code == kAnswerOk)
            Send(CMsg(kMsgTraineeQuit), 0);
    });
}

// Shared by the answers to enlisting and to a trainee's application. Codes count from 1 and the
// table from 0, so code 1 gives texts[0] and code 7 gives texts[6]. Other codes show nothing. A
// new text needs the upper bound raised with it.
void CPlayerInformationDlg::ShowPromoterError(int32_t code)
{
    static const char* const texts[] = {"学员已满",
                                        "该玩家不是Quorin推广员",
                                        "被申请玩家需处于同一频道中",
                                        "只有距离第一次登录2个月内的玩家才能作为学员",
                                        "不满足学员条件",
                                        "您只能加入一个推广员系统",
                                        "您已经招募过此学员"};
    if (code >= 1 && code <= 7)
        NoticeBox(1, texts[code - 1]);
}

void CPlayerInformationDlg::OnPromoterApplyAck(CMsg* msg)
{
    int32_t result = 0;
    // If the result cannot be read, the handler leaves before it touches a window or button. The
    // other answers here start the same way.
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnPromoterApplyAck"))
        return;
    NoticeBox(1, result == 0 ? "恭喜您成为Quorin推广员，可在大厅玩家列表中招募您的学员" : "推广员申请失败");
    ClosePromoterWindows(0, nullptr, 0);
    // The buttons are rebuilt from the own record on success and failure alike, and hidden first
    // because ShowPromoterButtons only adds.
    HidePromoterButtons();
    ShowPromoterButtons();
}

void CPlayerInformationDlg::OnEnlistRequestAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnEnlistRequestAck"))
        return;
    if (result == 0)
        NoticeBox(1, "招募请求已发送，等待对方答复");
    else
        ShowPromoterError(result);
    // Used as the common way out: it hides EnlistWindow and enables AccepterWindow again, whatever
    // the result was.
    OnEnlistCancel(0, nullptr, 0);
}

// The rows are not edited here. On success the whole list is asked for again and FillTraineeList
// replaces it together with its counts; on failure the list on screen is still right and stays.
void CPlayerInformationDlg::OnFireTraineeAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnFireTraineeAck"))
        return;
    if (result != 0) {
        NoticeBox(1, "开除学员失败");
        return;
    }
    NoticeBox(1, "开除学员成功");
    Send(CMsg(kMsgTraineeList), 0);
}

// Both results close the promoter windows, so this also ends the state in which
// OnPromoterQuitClick left AccepterWindow.
void CPlayerInformationDlg::OnPromoterQuitAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnPromoterQuitAck"))
        return;
    NoticeBox(1, result == 0 ? "推广员辞职成功" : "推广员辞职失败");
    ClosePromoterWindows(0, nullptr, 0);
    HidePromoterButtons();
    ShowPromoterButtons();
}

void CPlayerInformationDlg::OnTraineeApplyAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnTraineeApplyAck"))
        return;
    // The typed name is dropped for a refusal too, so a second attempt starts from an empty field.
    pinfo_ui::SetLabel(Ctl("SpreaderName"), "");
    if (result == 0)
        NoticeBox(1, "学员申请已经发送，请等待推广员回应");
    else
        ShowPromoterError(result);
    ClosePromoterWindows(0, nullptr, 0);
}

void CPlayerInformationDlg::OnTraineeQuitAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnTraineeQuitAck"))
        return;
    if (result == 0) {
        // The flag must fall before the buttons are rebuilt below; otherwise ShowPromoterButtons
        // would still take the trainee branch and show Spreader.
        if (CPlayerInfo* own = OwnRecord())
            own->m_listByte1 = 0;
        NoticeBox(1, "学员辞职成功");
    } else {
        NoticeBox(1, "学员辞职失败");
    }
    HidePromoterButtons();
    ShowPromoterButtons();
}

// Reads the result, the points, the count and then count pairs of strings, and opens
// AccepterWindow once the list is filled. A refusal or missing counts leave the page untouched,
// while a body that breaks off inside the rows still shows the rows read before it.
void CPlayerInformationDlg::FillTraineeList(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::FillTraineeList"))
        return;
    if (result != 0) {
        NoticeBox(1, "学员员信息查询失败");
        return;
    }
    uint32_t points = 0, count = 0;
    msg->Read(points).Read(count);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::FillTraineeList", "trainee list without its counts; dropped");
        return;
    }
    // A row takes at least its two string lengths: a larger count cannot be in the body.
    const uint32_t fits = uint32_t(msg->GetRemaining() / 4);
    if (count > fits) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::FillTraineeList",
                             "trainee count " + std::to_string(count) + " larger than the body; " + std::to_string(fits) + " read");
        count = fits;
    }
    // Shown as signed: a points value of 0xFFFFFFFF appears as -1.
    pinfo_ui::SetLabel(Ctl("MCount"), std::to_string(int32_t(points)));
    pinfo_ui::SetLabel(Ctl("AccepterCount"), std::to_string(int32_t(count)));
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AccepterList"));
    // A list asked again (after a trainee left) replaces the rows it had.
    if (list)
        list->DeleteAllItems();
    // The strings are read even when the list control is missing; the null check comes after the
    // read, so the error check works the same way with and without a control.
    for (uint32_t i = 0; i < count; ++i) {
        std::string name, second;
        msg->ReadString(name).ReadString(second);
        if (msg->HasError()) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::FillTraineeList", "trainee row " + std::to_string(i) + " ends early");
            break;
        }
        if (!list)
            continue;
        const int32_t row = list->InsertItem(name.c_str(), 0);
        // The second text is set only when the list has a second column to hold it.
        if (list->GetColumnCount() > 1)
            list->SetItemText(row, 1, second.c_str());
    }
    // Reached with zero rows as well, so a promoter without trainees gets an empty list. The first
    // half is chosen each time, even if the detail half was showing when the list was asked again.
    OpenPromoterWindow("AccepterWindow");
    OnShowMyTrainees(0, nullptr, 0);
}

void CPlayerInformationDlg::OnPromoterInfoAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnPromoterInfoAck"))
        return;
    if (result != 0) {
        // A refusal clears the trainee flag, so the next ShowPromoterButtons no longer takes the
        // trainee branch. The buttons are not rebuilt at this point.
        if (CPlayerInfo* own = OwnRecord())
            own->m_listByte1 = 0;
        NoticeBox(1, "推广员信息查询失败");
        return;
    }
    int32_t yesterdayPoints = 0, yesterdayHours = 0, totalPoints = 0, ownPoints = 0;
    std::string promoter;
    // The order of the reads is the order of the fields in the message: three numbers, the name,
    // one number. One error check after the last read covers all five, so no label is set from a
    // partial message.
    msg->Read(yesterdayPoints).Read(yesterdayHours).Read(totalPoints);
    msg->ReadString(promoter).Read(ownPoints);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnPromoterInfoAck", "promoter details end early; dropped");
        return;
    }
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("MS_OnlineTime"))) {
        bar->SetRange(0, 4);
        // The bar ends at 4 hours while the label below shows the real figure: 7 hours fill the
        // bar to 4 and S_YesterdayHours reads 7. The text on the bar is the points, not the hours.
        bar->SetPos(std::clamp(yesterdayHours, 0, 4));
        bar->SetText(std::to_string(yesterdayPoints));
    }
    pinfo_ui::SetLabel(Ctl("S_YesterdayPoint"), std::to_string(yesterdayPoints));
    pinfo_ui::SetLabel(Ctl("S_YesterdayHours"), std::to_string(yesterdayHours));
    pinfo_ui::SetLabel(Ctl("S_TotalPoint"), std::to_string(totalPoints));
    pinfo_ui::SetLabel(Ctl("S_SpreaderName"), promoter);
    pinfo_ui::SetLabel(Ctl("S_AccepterPoint"), std::to_string(ownPoints));
    OpenPromoterWindow("SpreaderWindow");
    OnShowMyPromoter(0, nullptr, 0);
}

// PointChangeWindow stays open and just its points figure changes. If the new figure is missing
// from the message, the old one remains on screen.
void CPlayerInformationDlg::OnPointExchangeAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnPointExchangeAck"))
        return;
    if (result != 0) {
        NoticeBox(1, "学习点数兑换失败！");
        return;
    }
    int32_t points = 0;
    msg->Read(points);
    if (!msg->HasError())
        pinfo_ui::SetLabel(Ctl("PC_CntPoint"), std::to_string(points));
}

// Result 1 gives a notice, other non-zero results end silently, and 0 opens the window. The points
// are read and checked first, so the window does not open without a figure.
void CPlayerInformationDlg::OnPointQueryAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnPointQueryAck"))
        return;
    if (result == 1) {
        NoticeBox(1, "学习点数查询失败！");
        return;
    }
    if (result != 0)
        return;
    int32_t points = 0;
    msg->Read(points);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnPointQueryAck", "study points missing; dropped");
        return;
    }
    OpenPromoterWindow("PointChangeWindow");
    pinfo_ui::SetLabel(Ctl("PC_CntPoint"), std::to_string(points));
}
