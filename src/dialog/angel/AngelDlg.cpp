/*
 * Runs the wish dialog for the angel chosen earlier. Creating it binds the controls, sets the look
 * for a light or dark angel and asks the server for the angels' state, which the reply turns into
 * numbers and hearts. A wish passes through a question box whose confirmation sends it, and its
 * result may ask for the state again. Leaving for another dialog stores a next code and then
 * closes.
 */
#include "dialog/angel/AngelDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "dialog/DlgControls.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/services/DlgNav.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace angeldlg {

// An item prize goes to the item notice window (kind 8): its text line is the one the prize
// fills, so the box opened next to it must be that window.
constexpr int kPlainNotice = 1, kQuestionNotice = 3, kItemNotice = 8, kConfirm = 1;

// 0 is the light angel. The callers test only for 0, so 2, the answer without a navigator, gets
// the dark look.
uint8_t WishAngel()
{
    CDlgNav* nav = CDlgNav::Get();
    return nav ? nav->m_wishAngel : 2;
}

void SetLabel(const char* name, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl(name)))
        label->SetText(text);
}

std::string EditText(const char* name)
{
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(name));
    return edit ? edit->GetText() : std::string();
}

} // namespace angeldlg

// The token goes to the question box together with the answer callback; the dialog drops its own
// reference when it dies.
CAngelDlg::CAngelDlg() : m_alive(std::make_shared<bool>(true)) {}

CAngelDlg::~CAngelDlg()
{
    ReleaseDialogLayer();
}

void CAngelDlg::Create()
{
    // The layout comes first, because every lookup and binding below needs its controls to be
    // registered.
    LoadDialogLayout(kLayout);
    m_pWinAngel = FindDlgCtl("WinAngel");
    m_pWinMakeWish = FindDlgCtl("WinMakeWish");
    m_pWinGetMoney = FindDlgCtl("WinGetMoney");
    ShowCtl(m_pWinMakeWish, false);
    ShowCtl(m_pWinGetMoney, false);
    // Must come before List(), as the panel finds its controls through the function given here.
    m_price.Bind(&FindDlgCtl);
    if (auto* combo = dynamic_cast<Ctl2D::CCtlComboBox*>(m_price.List()))
        combo->m_selectHandlers.Add(MakeDelegate(this, &CAngelDlg::OnPriceChosen));
    BindClick("wishcancel", MakeDelegate(this, &CAngelDlg::OnWishCancel));
    // Two buttons close the same window, each with a delegate of its own. A layout that lacks one
    // of them simply skips it.
    BindClick("getmoneycancel", MakeDelegate(this, &CAngelDlg::OnGetMoneyCancel));
    BindClick("getmoneycanceX", MakeDelegate(this, &CAngelDlg::OnGetMoneyCancel));
    BindClick("pricesel", MakeDelegate(this, &CAngelDlg::OnPriceSel));
    BindClick("MakeOneWish", MakeDelegate(this, &CAngelDlg::OnMakeOneWish));
    BindClick("wishput", MakeDelegate(this, &CAngelDlg::OnWishPut));
    BindClick("AngelWishList", MakeDelegate(this, &CAngelDlg::OnGiftList));
    BindClick("AngelWishB", MakeDelegate(this, &CAngelDlg::OnWishList));
    BindClick("AngelWishW", MakeDelegate(this, &CAngelDlg::OnWishList));
    BindClick("couple", MakeDelegate(this, &CAngelDlg::OnCouple));
    // Escape answers as the way back does: the chain returns to the pool.
    m_pDefaultCtl = BindClick("Angelreturn", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    Ctl2D::CCtlBase* coupleCheck = BindClick("couplecheck", MakeDelegate(this, &CAngelDlg::OnCoupleCheck));
    // Without a lover's name there is nobody to sign with, so the check box stays disabled.
    EnableCtl(coupleCheck, !wishpool::OwnLoverName().empty());
    // The hearts stay hidden until the server's reply tells the level.
    for (int i = 0; i < 5; ++i)
        ShowCtl(FindDlgCtl(("AngelHeart" + std::to_string(i)).c_str()), false);
    const bool light = angeldlg::WishAngel() == 0;
    ShowCtl(FindDlgCtl("AngelbgW"), light);
    ShowCtl(FindDlgCtl("AngelbgB"), !light);
    ShowCtl(FindDlgCtl("AngelWishB"), false);
    ShowCtl(FindDlgCtl("AngelWishW"), false);
    angeldlg::SetLabel("nickname", wishpool::OwnName());
    // Asked last, when the controls that the reply fills are bound and in their starting state.
    StateNetSend(CMsg(wishpool::kMsgAngelInfoRequest), 1);
}

void CAngelDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == wishpool::kMsgAngelInfo)
        OnAngelInfo(*msg);
    else if (msg->GetID() == wishpool::kMsgWishResult)
        OnWishResult(*msg);
}

void CAngelDlg::OnAngelInfo(CMsg& msg)
{
    // A message that cannot be read leaves all controls as they are.
    if (!wishpool::ReadAngelInfo(msg, m_angels, true))
        return;
    // The layout may hold either a number label or a text label under this name; the cast decides
    // which way the amount is written.
    if (auto* money = dynamic_cast<Ctl2D::CCtlNumLabel*>(FindDlgCtl("AngelMyMoney")))
        money->SetSignedNumber(m_angels.bouquets);
    else
        angeldlg::SetLabel("AngelMyMoney", std::to_string(m_angels.bouquets));
    if (Ctl2D::CCtlBase* tip = FindDlgCtl("AngelMyMoneyTip"))
        tip->SetTipTextF(wishpool::kBouquetTipFormat, m_angels.bouquets);
    const bool light = angeldlg::WishAngel() == 0;
    // Level and devotion are taken from the chosen angel's side only. Level 3 shows "AngelHeart0"
    // to "AngelHeart2" below.
    const int level = light ? m_angels.lightLevel : m_angels.darkLevel;
    const int32_t devotion = light ? m_angels.lightDevotion : m_angels.darkDevotion;
    int32_t goal = 0;
    if (!wishpool::LevelGoal(level, &goal))
        return; // a level the pool does not have: no hearts and no goal
    // The last value is what is still needed: a goal of 500 with a devotion of 120 shows 380. The
    // subtraction is done in 64 bits so that it cannot overflow, and the cast matches the format's
    // %lld.
    if (Ctl2D::CCtlBase* tip = FindDlgCtl("AngelHeartTip"))
        tip->SetTipTextF(kHeartTipFormat, level, devotion, static_cast<long long>(int64_t(goal) - devotion));
    // Hearts are only added: a lower level leaves the higher hearts shown.
    for (int i = 0; i < level; ++i)
        ShowCtl(FindDlgCtl(("AngelHeart" + std::to_string(i)).c_str()), true);
}

void CAngelDlg::OnWishResult(CMsg& msg)
{
    wishpool::SWishResult result;
    if (!wishpool::ReadWishResult(msg, result))
        return;
    // The penalty mode comes from the last angel info received, so the notice depends on that
    // reply as well as on this one. A kind handled by neither branch below shows no box.
    const wishpool::SWishNotice notice = wishpool::WishResultNotice(result, angeldlg::WishAngel(), m_angels.penaltyMode);
    if (notice.kind == angeldlg::kItemNotice) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(angeldlg::kItemNotice, 1, 0, 0);
            ui->ShowItemNotice(notice.itemId, notice.text.c_str());
        }
    } else if (notice.kind == angeldlg::kPlainNotice) {
        lobbydlg::Notice(angeldlg::kPlainNotice, notice.text);
    }
    // The new request comes back through OnAngelInfo, which redraws the bouquets and hearts.
    if (notice.refresh)
        StateNetSend(CMsg(wishpool::kMsgAngelInfoRequest), 1);
}

void CAngelDlg::AskThenWish(bool quick)
{
    // Fixed when the question is asked, so the wish goes to the angel the question named even if
    // the navigator changes before the answer.
    const uint8_t angel = angeldlg::WishAngel();
    lobbydlg::Notice(angeldlg::kQuestionNotice, angel == 0 ? kLightQuestion : kDarkQuestion, m_alive,
                     [quick, angel](int answer) {
                         if (answer != angeldlg::kConfirm)
                             return;
                         // The check boxes and the text are read at the answer, not at the
                         // question, so the state they have then is sent. They are found by name,
                         // which lets the callback do without a pointer to the dialog.
                         const bool silent = lobbydlg::IsChecked(FindDlgCtl("wishsilently"));
                         const bool couple = lobbydlg::IsChecked(FindDlgCtl("couplecheck"));
                         StateNetSend(wishpool::WishRequest(angel, quick, silent, couple, angeldlg::EditText("content")), 0);
                     });
}

void CAngelDlg::OnMakeOneWish(int, Ctl2D::ICtlInput*, int)
{
    // With "overcheck" ticked the text window is skipped and a quick wish is asked for at once.
    if (lobbydlg::IsChecked(FindDlgCtl("overcheck")))
        AskThenWish(true);
    else
        OpenSubWindow(m_pWinAngel, m_pWinMakeWish);
}

void CAngelDlg::OnWishPut(int, Ctl2D::ICtlInput*, int)
{
    AskThenWish(false);
    // The window is hidden here, not emptied, so the confirmation can still read the text from
    // "content".
    LeaveSubWindow(m_pWinAngel, m_pWinMakeWish);
}

void CAngelDlg::OnWishCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinAngel, m_pWinMakeWish);
}

void CAngelDlg::OnGetMoneyCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinAngel, m_pWinGetMoney);
}

void CAngelDlg::OnPriceSel(int, Ctl2D::ICtlInput*, int)
{
    m_price.Toggle();
}

void CAngelDlg::OnPriceChosen(Ctl2D::ICtlInput*, int option, int)
{
    m_price.Select(option, m_angels.bouquets, m_keys, m_goldKeys);
}

void CAngelDlg::OnGiftList(int, Ctl2D::ICtlInput*, int)
{
    // Stored before closing, so whatever reacts to the close finds the code already set.
    wishpool::SetNextCode(NAV_WISH_GIFT_LIST);
    Close();
}

void CAngelDlg::OnWishList(int, Ctl2D::ICtlInput*, int)
{
    wishpool::SetNextCode(NAV_WISH_LIST);
    Close();
}

void CAngelDlg::OnCoupleCheck(int, Ctl2D::ICtlInput*, int)
{
    ShowNickname();
}

// Signs with the player's own name, or as "Ann,Bob" while the couple box is ticked. The pair is
// cut to the 63 characters the buffer holds.
void CAngelDlg::ShowNickname()
{
    const std::string own = wishpool::OwnName();
    if (!lobbydlg::IsChecked(FindDlgCtl("couplecheck"))) {
        angeldlg::SetLabel("nickname", own);
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s,%s", own.c_str(), wishpool::OwnLoverName().c_str());
    angeldlg::SetLabel("nickname", text);
}

void CAngelDlg::OnCouple(int, Ctl2D::ICtlInput*, int)
{
    wishpool::ToggleCouple(m_couple);
}
