// The rainbow task dialog's layout, its pages and cool-down clock, and its buttons with their
// questions.
#include "dialog/lobby/RainbowDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateNet.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"

using namespace Ctl2D;

namespace rainbow_dlg {

// ShowMissionPage hides every root in this table before it shows one, so a new page must be listed
// here or it would stay visible under the others.
constexpr const char* kPageRoots[] = {"RainbowTransformBGRoot", "RainbowMissionABGRoot", "RainbowMissionBBGRoot",
                                      "RainbowMissionCompletedBGRoot"};
// The three transform boxes with the kind value each carries (1 free, 2 G coins, 3 M coins).
struct STransformBox {
    const char* name;
    int kind;
};
constexpr STransformBox kTransformBoxes[] = {
    {"RainbowDlg_Free_Transform_chk", 1}, {"RainbowDlg_GB_Transform_chk", 2}, {"RainbowDlg_MB_Transform_chk", 3}};


// The format must contain exactly one %d and no other conversion; a literal percent sign is
// written %%, so "%d%%" with 25 gives "25%". Text beyond 255 bytes is cut off.
std::string Format(const char* format, int value)
{
    char text[256];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The caption a cup text control shows (the layout gives each colour its words).
std::string CaptionOf(CCtlBase* control)
{
    return popups::TextOf(control);
}

// Gives 0 when there is no instance manager or clock, so callers need no check of their own.
uint32_t Now()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// For messages that consist of an id alone; those with a body build their own CMsg.
void Send(uint16_t id, int flag = 0)
{
    StateNetSend(CMsg(id), flag);
}

} // namespace rainbow_dlg
using namespace rainbow_dlg;

CRainbowDlg::CRainbowDlg() = default;

CRainbowDlg::~CRainbowDlg()
{
    *m_alive = false;
    // A screen that replaced this dialog's is not ours to close.
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

// Every Rb helper looks its control up here on each call and keeps no pointer, so a name is never
// resolved in the layer of a screen that replaced this one.
CCtlBase* CRainbowDlg::Find(const char* name) const
{
    return IsScreenReplaced() ? nullptr : FindDlgCtl(name);
}

void CRainbowDlg::RbText(const char* name, const std::string& text) const { popups::SetText(Find(name), text); }
void CRainbowDlg::RbShow(const char* name, bool visible) const { ShowCtl(Find(name), visible); }
void CRainbowDlg::RbEnable(const char* name, bool enable) const { EnableCtl(Find(name), enable); }
void CRainbowDlg::RbCheck(const char* name, bool checked) const { lobbydlg::SetChecked(Find(name), checked); }

// Loads the layout, binds the buttons and collects the controls that are later found by colour or
// by sender. The refresh comes last because it reads the maps filled here.
void CRainbowDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("RainbowDlg_Close", MakeDelegate(this, &CRainbowDlg::OnClose));
    // The maps hold plain pointers to the layout's controls, so entries from an earlier layout
    // must go before the new ones are added.
    m_transformBoxes.clear();
    // The box itself is the key, so the click handler can find the kind from the sender alone. A
    // box that the layout lacks gets no entry.
    for (const STransformBox& box : kTransformBoxes)
        if (CCtlBase* control = BindClick(box.name, MakeDelegate(this, &CRainbowDlg::OnTransformKindClick)))
            m_transformBoxes[control] = box.kind;
    BindClick("RainbowDlg_Transform", MakeDelegate(this, &CRainbowDlg::OnTransform));
    BindClick("RainbowDlg_Mission_Submission", MakeDelegate(this, &CRainbowDlg::OnSubmit));
    BindClick("RainbowDlg_Mission_Save", MakeDelegate(this, &CRainbowDlg::OnSave));
    BindClick("RainbowDlg_Mission_Accept", MakeDelegate(this, &CRainbowDlg::OnAccept));
    BindClick("RainbowDlg_Mission_Reload", MakeDelegate(this, &CRainbowDlg::OnReset));
    BindClick("RainbowDlg_Add", MakeDelegate(this, &CRainbowDlg::OnSkipWait));
    BindClick("RainbowDlg_FastMissionA_GB_chk", MakeDelegate(this, &CRainbowDlg::OnFastCheck));
    BindClick("RainbowDlg_FastMissionB_GB_chk", MakeDelegate(this, &CRainbowDlg::OnFastCheck));
    EnableCtl(BindClick("RainbowDlg_Mission_FastA", MakeDelegate(this, &CRainbowDlg::OnFast)), false);
    EnableCtl(BindClick("RainbowDlg_Mission_FastB", MakeDelegate(this, &CRainbowDlg::OnFast)), false);
    m_cups.clear();
    m_nowCups.clear();
    m_nextCups.clear();
    // The layout numbers its controls from 0 to 6, so the loop index is also the colour index.
    // Only controls that exist are stored, which spares the later loops a null check.
    for (int i = 0; i < kColours; ++i) {
        if (CCtlBase* cup = FindDlgCtl(Format("RainbowCup%dBG", i).c_str()))
            m_cups[i] = cup;
        if (CCtlBase* now = FindDlgCtl(Format("RainbowNowCup%dBG", i).c_str()))
            m_nowCups[i] = now;
        if (CCtlBase* next = FindDlgCtl(Format("RainbowNextCup%dBG", i).c_str()))
            m_nextCups[i] = next;
    }
    RefreshAll();
}

// The clock is redrawn on each update while it runs. Once UpdateTimer has stopped it, only another
// direct call, such as the one in RefreshAll, can start it again.
void CRainbowDlg::Update()
{
    if (m_timerRunning)
        UpdateTimer();
}

void CRainbowDlg::RefreshAll()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    // The cup maps still hold pointers into the old layout, and the loop below uses them without
    // going through Find, so it must not run once another screen has taken the layer.
    if (IsScreenReplaced()) {
        lobbydlg::LogWarning("CRainbowDlg::RefreshAll", "another screen took the dialog layer: nothing is drawn");
        return;
    }
    const int colour = players->m_rainbowLevel;
    // Cups fill up to and including the current colour: at level 2, cups 0, 1 and 2 are shown and
    // 3 to 6 are hidden.
    for (const auto& [index, cup] : m_cups)
        ShowCtl(cup, index <= colour);
    // Both captions are cleared first, so a level without a matching cup leaves an empty text and
    // not the previous colour's words.
    RbText("RainbowNowCupMission", "");
    RbText("RainbowNextCupMission", "");
    const auto now = m_nowCups.find(colour);
    if (now != m_nowCups.end())
        RbText("RainbowNowCupMission", CaptionOf(now->second));
    // Past the last colour there is no next cup.
    const auto next = m_nextCups.find(colour + 1);
    if (next != m_nextCups.end())
        RbText("RainbowNextCupMission", CaptionOf(next->second));
    ShowMissionPage();
    UpdateTimer();
    RbText("RainbowDlgRedTimesBG", Format("%d", players->m_rainbow.redCount));
}

// Picks the page from two fields of the player's rainbow state: accepted 0 is the transform page,
// and accepted 1 shows task A, task B or the completed page for taskState 0, 1 or 2. Any other
// combination leaves all pages hidden.
void CRainbowDlg::ShowMissionPage()
{
    for (const char* root : kPageRoots)
        RbShow(root, false);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    const SRainbowState& state = players->m_rainbow;
    if (state.accepted == 0)
        ShowTransformPage();
    else if (state.accepted == 1 && state.taskState == 0)
        ShowTaskA();
    else if (state.accepted == 1 && state.taskState == 1)
        ShowTaskB();
    else if (state.accepted == 1 && state.taskState == 2)
        ShowCompleted();
}

// Starts with no box checked and the transform button disabled; OnTransformKindClick enables it
// once a kind is chosen. Submitting is off because no task has been accepted, while save, accept
// and reset are on.
void CRainbowDlg::ShowTransformPage()
{
    RbShow("RainbowTransformBGRoot", true);
    for (const STransformBox& box : kTransformBoxes)
        RbCheck(box.name, false);
    RbEnable("RainbowDlg_Transform", false);
    RbEnable("RainbowDlg_Mission_Submission", false);
    RbEnable("RainbowDlg_Mission_Save", true);
    RbEnable("RainbowDlg_Mission_Accept", true);
    RbEnable("RainbowDlg_Mission_Reload", true);
}

// Uses the player manager without a check, relying on ShowMissionPage to have tested it, so it
// must not be called from elsewhere without that test. ShowTaskB relies on the same.
void CRainbowDlg::ShowTaskA()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    RbShow("RainbowMissionABGRoot", true);
    const int ring = players->m_rainbow.ring;
    // The ring counts from 0 but is shown from 1, so ring 4 appears as 5. The mission and reward
    // lookups take the uncounted value.
    RbText("RainbowMissionNumBG", Format("%d", ring + 1));
    RbText("RainbowMissionBG", players->GetRainbowMission(ring));
    RbText("RainbowHortationBG", players->GetSingleRewardText(uint8_t(ring)));
    RbCheck("RainbowDlg_FastMissionA_GB_chk", false);
    RbEnable("RainbowDlg_Mission_FastA", m_fastChoice != 0);
    RbText("RainbowFastCostABG", Format("%dM", players->RainbowFastPrice()));
    RbEnable("RainbowDlg_Mission_Submission", false);
    RbEnable("RainbowDlg_Mission_Save", false);
    RbEnable("RainbowDlg_Mission_Accept", false);
    RbEnable("RainbowDlg_Mission_Reload", true);
}

void CRainbowDlg::ShowTaskB()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    RbShow("RainbowMissionBBGRoot", true);
    RbCheck("RainbowDlg_FastMissionB_GB_chk", false);
    RbEnable("RainbowDlg_Mission_FastB", m_fastChoice != 0);
    RbText("RainbowFastCostBBG", Format("%dM", players->RainbowFastPrice()));
    // This page is the one that enables the plain submit button; the other three disable it.
    RbEnable("RainbowDlg_Mission_Submission", true);
    RbEnable("RainbowDlg_Mission_Save", false);
    RbEnable("RainbowDlg_Mission_Accept", false);
    RbEnable("RainbowDlg_Mission_Reload", true);
}

// With the colour done, all four action buttons are off and only the page itself is shown.
void CRainbowDlg::ShowCompleted()
{
    RbShow("RainbowMissionCompletedBGRoot", true);
    for (const char* button : {"RainbowDlg_Mission_Submission", "RainbowDlg_Mission_Save", "RainbowDlg_Mission_Accept",
                               "RainbowDlg_Mission_Reload"})
        RbEnable(button, false);
}

// Redraws the cool-down and decides whether Update keeps calling it. A start time of 0 means no
// wait is under way and stops the clock; a wait that has merely run out shows zeros but keeps it
// running until the start time is cleared.
void CRainbowDlg::UpdateTimer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || players->m_rainbow.timerStart == 0) {
        RbText("RainbowTimeBG", "00:0:0");
        m_timerRunning = 0;
        return;
    }
    const SRainbowState& state = players->m_rainbow;
    // Unsigned milliseconds: once the wait has passed the difference wraps above the full wait.
    // The whole wait itself still counts, so that the clock starts at the wait's minutes.
    const uint32_t wait = uint32_t(state.waitMinutes) * 60000u;
    // With a wait of 5 minutes, a start of 1000000 and a clock of 1090000, this is 300000 +
    // 1000000 - 1090000 = 210000, drawn as "00:3:30". At 1300001 the sum is one below zero and
    // wraps to 4294967295, which is above the wait, so zeros are drawn.
    const uint32_t remaining = wait + state.timerStart - Now();
    int minutes = 0, seconds = 0;
    if (remaining <= wait && wait != 0) {
        minutes = int(remaining / 60000u);
        seconds = int(remaining / 1000u % 60u);
    }
    char text[32];
    std::snprintf(text, sizeof text, "00:%d:%d", minutes, seconds);
    RbText("RainbowTimeBG", text);
    m_timerRunning = 1;
}

void CRainbowDlg::ShowRewardRates()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t base = 0, addition = 0;
    if (!players || !players->GetColorRates(base, addition)) {
        RbText("RainbowBaseBG", "");
        RbText("RainbowBaseAddBG", "");
        return;
    }
    // The plus sign belongs to the base text and appears only when there is an addition: 20 and 5
    // give "20%+" and "5%", while 20 and 0 give "20%" and an empty text.
    RbText("RainbowBaseBG", Format("%d%%", base) + (addition > 0 ? "+" : ""));
    RbText("RainbowBaseAddBG", addition < 1 ? std::string() : Format("%d%%", addition));
}

// Buttons.

void CRainbowDlg::OnClose(int, ICtlInput*, int)
{
    Send(kMsgBalance, 1);
    Close();
}

// Makes the three boxes act as one choice: the clicked box is checked and the others are cleared.
// The kind is then stored for the question and the message, and the rates are drawn.
void CRainbowDlg::OnTransformKindClick(int, ICtlInput* sender, int)
{
    if (IsScreenReplaced())
        return;
    int kind = 0;
    for (const auto& [control, value] : m_transformBoxes) {
        // The control is converted to the sender's type before the comparison, because the handler
        // receives the ICtlInput side of the object.
        const bool clicked = static_cast<ICtlInput*>(control) == sender;
        lobbydlg::SetChecked(control, clicked);
        if (clicked)
            kind = value;
    }
    if (kind == 0)
        return;
    RbEnable("RainbowDlg_Transform", true);
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_rainbowPayKind = kind - 1;
    ShowRewardRates();
}

// The question is answered later, so the callback holds the dialog as a plain pointer and m_alive
// goes along to guard it. Every answer other than kAnswerNo counts as consent and calls the given
// send method.
void CRainbowDlg::Ask(const std::string& text, void (CRainbowDlg::*send)())
{
    lobbydlg::Notice(kQuestionKind, text, m_alive, [this, send](int answer) {
        if (answer != kAnswerNo)
            (this->*send)();
    });
}

void CRainbowDlg::OnTransform(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    int32_t price = 0;
    players->GetColorCost(price);
    // The wording follows the pay kind: 0 is free and names no price, 1 asks for G and 2 for M
    // coins. Any other value asks nothing and so sends nothing.
    switch (players->m_rainbowPayKind) {
    case 0: Ask("免费的七彩变幻任务,是否继续?", &CRainbowDlg::SendTransform); break;
    case 1: Ask(Format("七彩变幻任务需要花费%dG币,是否继续?", price), &CRainbowDlg::SendTransform); break;
    case 2: Ask(Format("七彩变幻任务需要花费%dM币,是否继续?", price), &CRainbowDlg::SendTransform); break;
    default: break;
    }
}

// Runs when the question is answered, so it fetches the manager and the pay kind again instead of
// relying on what OnTransform saw.
void CRainbowDlg::SendTransform()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || players->m_rainbowPayKind < 0 || players->m_rainbowPayKind > 3)
        return;
    CMsg msg(kMsgTransform);
    msg.Write(int32_t(players->m_rainbowPayKind));
    StateNetSend(msg, 0);
}

void CRainbowDlg::OnSubmit(int, ICtlInput*, int) { Ask("提交该任务,是否继续?", &CRainbowDlg::SendSubmit); }

// Serves both the plain and the fast submit button; the fast flag comes from m_fastChoice,
// whichever button asked. The level is checked again here because time has passed since the
// question was opened.
void CRainbowDlg::SendSubmit()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || players->m_rainbowLevel > kLastColour)
        return;
    const uint8_t fast = m_fastChoice ? 1 : 0;
    CMsg msg(kMsgSubmit);
    // The body is three bytes in this order: colour, fast flag, ring. Colour 2 at ring 4 sends 2,
    // 0, 4; the fast form covers the whole task, so its ring is 0 and it sends 2, 1, 0.
    msg.Write(uint8_t(players->m_rainbowLevel)).Write(fast).Write(uint8_t(fast ? 0 : players->m_rainbow.ring));
    StateNetSend(msg, 0);
}

// The price is only for the question's text; the message that follows carries no amount. Without a
// player manager the question still appears, with a price of 0.
void CRainbowDlg::OnSave(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const int price = players ? players->RainbowSavePrice() : 0;
    Ask(Format("是否愿意花费%dM币保留当前进度？第二天可以从保留处继续变幻任务直到红色为止哦！", price), &CRainbowDlg::SendSave);
}

void CRainbowDlg::SendSave() { Send(kMsgSave); }

// Accepting sends at once, without a question. Levels above 6 have no colour and are refused;
// otherwise the body is the colour as one byte.
void CRainbowDlg::OnAccept(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players || players->m_rainbowLevel > kLastColour)
        return;
    CMsg msg(kMsgAccept);
    msg.Write(uint8_t(players->m_rainbowLevel));
    StateNetSend(msg, 0);
}

void CRainbowDlg::OnReset(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const int price = players ? players->RainbowSavePrice() : 0;
    Ask(Format("重置任务需要花费%dM币,是否继续?", price), &CRainbowDlg::SendReset);
}

void CRainbowDlg::SendReset() { Send(kMsgReset); }

// The price is looked up when the button is pressed and serves only the text. Consent sends a bare
// message, and the clock is not changed here.
void CRainbowDlg::OnSkipWait(int, ICtlInput*, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const int price = players ? players->RainbowSkipPrice() : 0;
    Ask(Format("是否花费%dM币跳过等待时间？", price), &CRainbowDlg::SendSkipWait);
}

void CRainbowDlg::SendSkipWait() { Send(kMsgSkipWait); }

// Serves the fast boxes of both task pages, which share the single m_fastChoice. The sender
// decides which box is read, and only that page's fast button is enabled or disabled to match.
void CRainbowDlg::OnFastCheck(int, ICtlInput* sender, int)
{
    CCtlBase* a = Find("RainbowDlg_FastMissionA_GB_chk");
    CCtlBase* b = Find("RainbowDlg_FastMissionB_GB_chk");
    // Each pointer is tested before it is compared, because Find gives null for both once the
    // layer has been replaced; the handler then changes nothing.
    CCtlBase* box = a && static_cast<ICtlInput*>(a) == sender ? a : b && static_cast<ICtlInput*>(b) == sender ? b : nullptr;
    if (!box)
        return;
    m_fastChoice = lobbydlg::IsChecked(box) ? 1 : 0;
    RbEnable(box == a ? "RainbowDlg_Mission_FastA" : "RainbowDlg_Mission_FastB", m_fastChoice != 0);
}

// Shares SendSubmit with the plain button. What makes the message a fast one is m_fastChoice, set
// by ticking the box that enables this button.
void CRainbowDlg::OnFast(int, ICtlInput*, int)
{
    Ask("快速完成了20环任务，您可以提交任务一次获得所有的奖励", &CRainbowDlg::SendSubmit);
}
