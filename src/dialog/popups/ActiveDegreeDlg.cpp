/*
 * Runs the exit screen by asking the server for four sets of data and redrawing from stored fields
 * as the replies arrive. The constructor, Create and Update send the requests; OnNetMsg hands each
 * reply to its reader. Progress and materials both end in ShowProgress, which draws nothing until
 * a first progress reply has been accepted. The sale and the countdown share the item, the pieces
 * and m_stage, and a changed stage triggers a new sale request. Most buttons only raise a flag or
 * change what is shown here.
 */
#include "dialog/popups/ActiveDegreeDlg.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/login/QuitDlg.h"
#include "dialog/popups/ActiveDegreeRules.h"
#include "dialog/popups/PopupLinks.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "platform/EventPump.h"
#include "platform/WindowMessage.h"
#include "state/StateMgr.h"
#include "system/WindowWnd.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {
const char* const kTipText =
    "活动期间，玩家在“普通模式”、“自由模式”、“反键模式”中顺利完成游戏并累计相应盘数后就可分别兑换花蕾吉他、"
    "菲菲天使熊、呼啦夜空伞。（一天内同一个奖品只可领取一次，不可反复领取)";

// Indexed by the number that ends the names of the reminder controls, so row 0 is a placeholder.
// Each info text is used as a printf format with one int and must keep exactly one %d.
const struct {
    const char* button;
    const char* info;
} kReminders[CActiveDegreeDlg::kReminderCount + 1] = {
    {"", ""},
    {"玩家列表", "您有%d位好友在线"},
    {"活动界面", "您有%d个时限活可以参与"},
    {"储物柜", "您的%d件时装到期"},
    {"道具包", "您的%d件道具已到期"},
    {"伙伴信息", "您的%d伙伴已到期"},
    {"Quorin社区", "您的%d个每日任务未完成"},
    {"炼金手册", "您有%d件物品可以进行合成"},
    {"培育种植", "您有%d个果实可以收获"},
};

// Builds the name of a numbered control: "Btn" and 3 give "Btn3".
std::string Name(const char* stem, int n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%s%d", stem, n);
    return buffer;
}

} // namespace

// Starting the tip timer here puts the first automatic tip change five seconds after construction.
// Progress is asked for before the layout exists; its reply is kept in fields that Create draws at
// its end.
CActiveDegreeDlg::CActiveDegreeDlg()
{
    m_lastTip = popups::Now();
    popups::SendEmpty(kMsgAskProgress);
}

CActiveDegreeDlg::~CActiveDegreeDlg()
{
    ReleaseDialogLayer();
}

// Writes *shopping on every path, so the pointer must not be null. hallChoice counts only in the
// community hall, and a state that matches no case enables no reminder.
std::vector<int> CActiveDegreeDlg::RemindersOfState(int state, int hallChoice, bool* shopping)
{
    *shopping = false;
    if (state == 6)
        return {3, 4, 6, 7};
    if (state == CStateMgr::kStateCommunityHall && hallChoice == 4) {
        *shopping = true;
        return {1, 2, 4, 5, 6, 7};
    }
    if (state == 15 || state == 26) {
        *shopping = true;
        return {3, 4, 5, 6};
    }
    return {};
}

void CActiveDegreeDlg::Create()
{
    // The layout has to be loaded first, because everything below looks its controls up by name.
    LoadDialogLayout(kLayout);
    m_bClosed = 0;
    BindClick("Close", MakeDelegate(this, &CActiveDegreeDlg::OnCloseButton));
    BindClick("ComeBack", MakeDelegate(this, &CActiveDegreeDlg::OnCloseButton));
    BindClick("ExitGame", MakeDelegate(this, &CActiveDegreeDlg::OnExitGame));
    popups::SetShadow(FindDlgCtl("EXP"), 2, 0xFF382084);
    popups::SetShadow(FindDlgCtl("Level"), 2, 0xFF382084);
    popups::SetShadow(FindDlgCtl("Rob"), 2, 0xFFC60EB6);
    for (const char* name : {"Save", "Piece"})
        popups::SetShadow(FindDlgCtl(name), 2, 0xFFFFBA00);
    for (const char* name : {"Original", "discount"})
        popups::SetShadow(FindDlgCtl(name), 2, 0xFFF2E4FF);
    for (const char* name : {"Shopping", "MatchReq", "PkStar", "GoShopping", "Time", "MsgInfoScroll", "MatchList",
                             "LabAction1", "LabAction2", "EdtActExplanation"})
        ShowCtl(FindDlgCtl(name), false);
    BindClick("MatchReq", MakeDelegate(this, &CActiveDegreeDlg::OnMatchReq));
    BindClick("GoShopping", MakeDelegate(this, &CActiveDegreeDlg::OnGoShopping));
    BindClick("PkStar", MakeDelegate(this, &CActiveDegreeDlg::OnPkStar));
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("MsgInfoScroll")))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CActiveDegreeDlg::OnScroll));
    // Btn1 and Btn2 can be clicked from the start. Btn3 belongs to the sale page, and Update
    // enables it while there is a sale.
    for (int n = 1; n <= 5; ++n)
        EnableCtl(BindClick(Name("Btn", n).c_str(), MakeDelegate(this, &CActiveDegreeDlg::OnTipButton)), n < 3);
    // All reminder buttons start disabled; those the current state allows are enabled further
    // down, after the binding.
    for (int n = 1; n <= kReminderCount; ++n)
        EnableCtl(BindClick(Name("MsgBoxBtn", n).c_str(), MakeDelegate(this, &CActiveDegreeDlg::OnReminderButton)), false);
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetAnimPic(kBallPicture, &m_ball);
    // The countdown is asked for here, so the poll timer starts now and Update repeats the request
    // 15 seconds later.
    popups::SendEmpty(kMsgAskMaterials);
    popups::SendEmpty(kMsgAskSale);
    popups::SendEmpty(kMsgAskCountdown);
    m_lastPoll = popups::Now();

    CStateMgr* states = CStateMgr::Get();
    bool shopping = false;
    // Without a state manager the state counts as 0, for which no reminder is enabled.
    const std::vector<int> enabled =
        RemindersOfState(states ? states->GetCurrentStateId() : 0, states ? states->GetHallChoice() : 0, &shopping);
    for (int n : enabled)
        EnableCtl(FindDlgCtl(Name("MsgBoxBtn", n).c_str()), true);
    if (shopping) {
        CCtlBase* button = FindDlgCtl("GoShopping");
        ShowCtl(button, true);
        EnableCtl(button, true);
    }
    // Draws a progress reply that has already been stored; otherwise this does nothing and
    // OnProgress draws later.
    ShowProgress();
}

void CActiveDegreeDlg::OnCloseButton(int, ICtlInput*, int)
{
    m_bClosed = 1;
}

void CActiveDegreeDlg::OnExitGame(int, ICtlInput*, int)
{
    // The program ends by the main window's normal shutdown.
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_DESTROY, 0, 0);
}

void CActiveDegreeDlg::OnPkStar(int, ICtlInput*, int)
{
    // Closes this dialog and also sends the request, whereas the reminder, shopping and match
    // buttons leave the dialog open and only set a flag.
    m_bClosed = 1;
    popups::SendEmpty(kMsgPkStar);
}

void CActiveDegreeDlg::OnMatchReq(int, ICtlInput*, int)
{
    m_matchReq = 1;
}

void CActiveDegreeDlg::OnGoShopping(int, ICtlInput*, int)
{
    m_goShopping = 1;
}

void CActiveDegreeDlg::OnTipButton(int, ICtlInput* sender, int)
{
    SelectTip(TrailingNumber(sender));
}

// A click counts only while the scroll bar stands at position 0; a layout without the bar doesn't
// block it. The number at the end of the button's name picks the flag, so MsgBoxBtn3 sets
// m_requests[3].
void CActiveDegreeDlg::OnReminderButton(int, ICtlInput* sender, int)
{
    auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("MsgInfoScroll"));
    if (bar && bar->GetPos() != 0)
        return;
    const int n = TrailingNumber(sender);
    if (n >= 1 && n <= kReminderCount)
        m_requests[n] = 1;
}

void CActiveDegreeDlg::OnScroll(CCtlScrollBar*, int32_t)
{
    ShowLevel();
}

// Makes Btn1 to Btn4 act as a radio group and shows the explanation text on page 1 only. Btn5
// shares the click handler, but its number is turned away here. m_tipIndex is left alone, so a
// manual choice doesn't alter the automatic sequence.
void CActiveDegreeDlg::SelectTip(int page)
{
    if (page < 1 || page > 4)
        return;
    for (int n = 1; n <= 4; ++n)
        popups::SetCheck(FindDlgCtl(Name("Btn", n).c_str()), n == page);
    CCtlBase* text = FindDlgCtl("EdtActExplanation");
    ShowCtl(text, page == 1);
    if (page == 1)
        popups::SetText(text, kTipText);
}

// The stored level is only a starting point, which ShownLevel raises as far as the experience
// allows. m_shownLevel keeps the index, while the label reads one higher: index 0 shows "1", 194
// shows "195" and 195 shows "S1".
void CActiveDegreeDlg::ShowLevel()
{
    const activedegree::SLevelShown shown = activedegree::ShownLevel(m_level, m_experience);
    m_shownLevel = shown.level;
    popups::SetNumber(FindDlgCtl("EXP"), shown.toNext);
    popups::SetText(FindDlgCtl("Level"), shown.text);
}

void CActiveDegreeDlg::ShowProgress()
{
    // The materials reply may come before the progress reply; its result then waits in m_makeable.
    if (!m_progressSeen)
        return;
    for (int n = 1; n <= kReminderCount; ++n) {
        popups::SetText(FindDlgCtl(Name("MsgBtnName", n).c_str()), kReminders[n].button);
        char text[96];
        // Row 7 is the recipe count worked out from the materials reply; the other rows come from
        // the progress bytes.
        std::snprintf(text, sizeof(text), kReminders[n].info, n == 7 ? m_makeable : int(m_counts[n]));
        popups::SetText(FindDlgCtl(Name("MsgBoxInfo", n).c_str()), text);
    }
    ShowLevel();
    ShowMatches();
}

// Rebuilds the list from nothing on each call, so repeated replies don't pile up rows. The text
// goes in column 1, and column 0 is left for the ball picture.
void CActiveDegreeDlg::ShowMatches()
{
    CCtlListCtrl* list = popups::FindList("MatchList");
    if (!list)
        return;
    ShowCtl(list, true);
    popups::ClearList(list);
    char text[256];
    // -1 stands for no coming match, which is also the value before any progress reply.
    if (m_nextMatch == -1) {
        const int row = popups::AppendRow(list, "");
        // The picture may have failed to load, and front() on an empty vector is undefined.
        if (!m_ball.empty()) {
            const STexRect& f = m_ball.front();
            list->SetItemPics(row, 0, f.handle, f.left, f.top, f.right, f.bottom, f.rectFlag != 0);
        }
        popups::SetCell(list, row, 1, "您未参与任何比赛");
    } else {
        std::snprintf(text, sizeof(text), "您下一场比赛将于%s开始", popups::MinutesSeconds(m_nextMatch).c_str());
        popups::SetCell(list, popups::AppendRow(list, ""), 1, text);
        std::snprintf(text, sizeof(text), "您目前处于%u进%u的晋级赛", m_bracket[0], m_bracket[1]);
        popups::SetCell(list, popups::AppendRow(list, ""), 1, text);
    }
    if (!m_popularMatch.empty()) {
        std::snprintf(text, sizeof(text), "最火爆场次为%s", m_popularMatch.c_str());
        popups::SetCell(list, popups::AppendRow(list, ""), 1, text);
    }
}

void CActiveDegreeDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgProgress: OnProgress(msg); break;
    case kMsgMaterials: OnMaterials(msg); break;
    case kMsgSale: OnSale(msg); break;
    case kMsgCountdown: OnCountdown(msg); break;
    default: break;
    }
}

// Reads the whole message into locals and stores them only after the last error check, so a
// refused or truncated reply leaves the earlier progress on screen.
void CActiveDegreeDlg::OnProgress(CMsg* msg)
{
    int32_t result = 0;
    uint32_t experience = 0;
    uint16_t level = 0;
    uint8_t bytes[8] = {};
    int32_t next = -1;
    char popular[128] = {};
    uint32_t bracket[2] = {};
    msg->Read(result);
    if (result != 0 || msg->HasError())
        return;
    msg->Read(experience).Read(level);
    for (uint8_t& b : bytes)
        msg->Read(b);
    msg->Read(next);
    std::string name;
    msg->ReadString(name);
    msg->Read(bracket[0]).Read(bracket[1]);
    if (msg->HasError())
        return;
    // The limit of 127 bytes leaves the last byte of the zeroed buffer as the terminator.
    const size_t kept = GbkCutLength(name.data(), name.size(), sizeof(popular) - 1);
    std::memcpy(popular, name.data(), kept);
    m_experience = experience;
    // Levels above 198 are stored as 198, the top index the rules work with.
    m_level = level > activedegree::kTopLevel ? activedegree::kTopLevel : level;
    // friends online, fruits, (not shown), clothes, items, partners, daily tasks, timed activities
    m_counts[1] = bytes[0];
    // The bytes don't come in row order: byte 1 belongs to row 8 and byte 7 to row 2. Row 7 gets
    // nothing, since its number is m_makeable.
    m_counts[8] = bytes[1];
    m_counts[3] = bytes[3];
    m_counts[4] = bytes[4];
    m_counts[5] = bytes[5];
    m_counts[6] = bytes[6];
    m_counts[2] = bytes[7];
    m_nextMatch = next;
    m_popularMatch = popular;
    m_bracket[0] = bracket[0];
    m_bracket[1] = bracket[1];
    m_progressSeen = 1;
    ShowProgress();
}

// Unlike OnProgress, this keeps what it can: if the message ends early, the complete pairs read so
// far are still counted. Without the player's own record the recipes are those for gender 0.
void CActiveDegreeDlg::OnMaterials(CMsg* msg)
{
    uint8_t ignored = 0, n = 0;
    msg->Read(ignored).Read(n);
    std::vector<std::pair<uint8_t, uint8_t>> counts;
    for (int i = 0; i < n && !msg->HasError(); ++i) {
        uint8_t index = 0, count = 0;
        msg->Read(index).Read(count);
        if (msg->HasError())
            break;
        counts.emplace_back(index, count);
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    m_makeable = activedegree::MakeableRecipes(counts, own ? own->m_gender : 0);
    ShowProgress();
}

// Stores the sale and fills its panel. A stage above 7 means there is no sale and hides the panel.
// The sale is stored before the catalogue lookup, so it counts for the tip pages even when the
// item isn't found.
void CActiveDegreeDlg::OnSale(CMsg* msg)
{
    int32_t result = 0;
    uint8_t stage = 0;
    uint32_t item = 0, pieces = 0, price = 0, kept[6] = {};
    // The first two kept values come before the price and the other four after it, so the order of
    // reads must stay as it is.
    msg->Read(result).Read(stage).Read(item).Read(pieces).Read(kept[0]).Read(kept[1]).Read(price);
    for (int i = 2; i < 6; ++i)
        msg->Read(kept[i]);
    if (msg->HasError())
        return;
    if (stage > 7) {
        m_hasSale = 0;
        ShowCtl(FindDlgCtl("Shopping"), false);
        return;
    }
    m_saleItem = item;
    m_salePieces = pieces;
    m_salePrice = price;
    std::memcpy(m_saleKept, kept, sizeof(kept));
    m_hasSale = 1;
    SCatalogOffer offer;
    if (!PopupLinks().findCatalogOffer || !PopupLinks().findCatalogOffer(item, offer))
        return; // the panel keeps what it shows
    // The sale's item on the panel's own avatar show, as the shop shows a goods record.
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("Shopping")))
        show->ShowItem(static_cast<int32_t>(offer.itemId), offer.sex == 1 ? 1 : 0);
    ShowCtl(FindDlgCtl("Shopping"), true);
    char text[64];
    std::snprintf(text, sizeof(text), "%uM", price);
    popups::SetText(FindDlgCtl("Rob"), text);
    std::snprintf(text, sizeof(text), "%dM", offer.price);
    popups::SetText(FindDlgCtl("Original"), text);
    // A catalogue price of 0 gives no discount to show.
    if (offer.price != 0) {
        // The discount is the share of the catalogue price still to pay, in tenths: 30 against 120
        // gives 30 * 10 / 120 = 2.5.
        std::snprintf(text, sizeof(text), "%0.1f折", double(price) * 10.0 / offer.price);
        popups::SetText(FindDlgCtl("discount"), text);
    } else {
        popups::SetText(FindDlgCtl("discount"), "");
    }
    // Subtracting in 64 bits keeps the sign when the sale costs more than the catalogue price: 50
    // - 80 shows -30 and not a huge unsigned number.
    popups::SetNumber(FindDlgCtl("Save"), int64_t(offer.price) - int64_t(price));
    popups::SetNumber(FindDlgCtl("Piece"), pieces);
}

// The message length depends on the stage: up to 7 it carries seconds, and 7 adds the item and its
// pieces. A truncated message returns before m_stage is stored, so the next good reply still
// registers the change.
void CActiveDegreeDlg::OnCountdown(CMsg* msg)
{
    int32_t result = 0;
    uint8_t stage = 0;
    msg->Read(result).Read(stage);
    if (msg->HasError())
        return;
    // m_stage starts at 255, so the first reply with a stage of 0 to 8 counts as a change and
    // fetches the sale.
    const bool changed = stage != m_stage;
    if (stage <= 7) {
        int32_t seconds = 0;
        msg->Read(seconds);
        uint32_t item = 0, pieces = 0;
        if (stage == 7)
            msg->Read(item).Read(pieces);
        if (msg->HasError())
            return;
        if (stage == 7) {
            m_saleItem = item;
            m_salePieces = pieces;
            popups::SetNumber(FindDlgCtl("Piece"), pieces);
        }
        m_seconds = activedegree::Magnitude(seconds);
        // The remaining time is worked out from this local moment, so the clock keeps running
        // between server replies.
        m_countStart = popups::Now();
        m_counting = 1;
    } else if (stage == 8) {
        m_seconds = 0;
        m_secondsLeft = 0;
        m_counting = 0;
        popups::SetText(FindDlgCtl("Time"), activedegree::Clock(0));
    }
    m_stage = stage;
    // Asking only on a change keeps the regular countdown poll from fetching the sale each time.
    if (changed)
        popups::SendEmpty(kMsgAskSale);
}

// Derives the time left from the start tick instead of counting frames: with 90 seconds received
// and 30500 ms gone, passed is 30 and 60 remain. The unsigned subtraction stays right when the
// tick counter wraps.
void CActiveDegreeDlg::UpdateCountdown(uint32_t now)
{
    if (!m_counting)
        return;
    const uint32_t passed = (now - m_countStart) / 1000;
    if (passed >= m_seconds) {
        m_secondsLeft = 0;
        // Clearing the flag makes the request below go out once at zero; the next reply with a
        // stage up to 7 starts the counting again.
        m_counting = 0;
        if (m_stage <= 7)
            popups::SendEmpty(kMsgAskCountdown);
    } else {
        m_secondsLeft = m_seconds - passed;
    }
    popups::SetText(FindDlgCtl("Time"), activedegree::Clock(m_secondsLeft));
}

void CActiveDegreeDlg::Update()
{
    const uint32_t now = popups::Now();
    UpdateCountdown(now);
    if (now - m_lastPoll >= kCountdownPoll) {
        m_lastPoll = now;
        popups::SendEmpty(kMsgAskCountdown);
    }
    if (now - m_lastTip >= kTipInterval) {
        m_lastTip = now;
        const int pages = m_hasSale ? 3 : 2;
        // Reducing the index before use keeps it valid when a sale ends and the pages drop from 3
        // to 2. It starts at 1, so the first change shows page 2, and without a sale the next one
        // computes 2 % 2 = 0 and shows page 1.
        m_tipIndex %= pages;
        // The sale button and the clock follow m_hasSale only at a tip change, so they can lag a
        // sale reply by up to about five seconds.
        EnableCtl(FindDlgCtl("Btn3"), m_hasSale != 0);
        ShowCtl(FindDlgCtl("Time"), m_hasSale != 0);
        SelectTip(m_tipIndex + 1);
        ++m_tipIndex;
    }
}

// The exit screen is allocated without exceptions, so the result is null when memory runs out.
IStateDialog* MakeClosingDialog(bool confirmation)
{
    if (confirmation)
        return MakeQuitQuestion(true);
    return new (std::nothrow) CActiveDegreeDlg();
}
