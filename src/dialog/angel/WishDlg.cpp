/*
 * Fills the wish pool's entrance from a server answer and turns its buttons into next-dialog
 * codes. Create binds the controls, hides the sub-windows and sends the request; OnNetMsg reads
 * the answer into m_angels and ShowAngels writes it out. The chosen angel is kept in CDlgNav, not
 * in the dialog, so that it outlasts the closing. The ways on to another dialog end in CloseWith,
 * and a handler that chooses an angel has to store it before that call.
 */
#include "dialog/angel/WishDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "dialog/DlgControls.h"
#include "dialog/angel/DlgChain.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/services/DlgNav.h"

using Ctl2D::MakeDelegate;

namespace wishdlg {

constexpr uint8_t kLight = 0, kDark = 1, kNoAngel = 2;

// Both fields are written together, so choosing an angel for the list clears the one for wishing,
// and the other way round.
void SetAngels(uint8_t listAngel, uint8_t wishAngel)
{
    if (CDlgNav* nav = CDlgNav::Get()) {
        nav->m_listAngel = listAngel;
        nav->m_wishAngel = wishAngel;
    }
}

// Without a CDlgNav no angel counts as chosen, so OnPoolOk then shows its notice instead of
// closing.
uint8_t WishAngel()
{
    CDlgNav* nav = CDlgNav::Get();
    return nav ? nav->m_wishAngel : kNoAngel;
}

void SetLabel(const char* name, const char* text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl(name)))
        label->SetText(text);
}

// One angel's level picture and devotion labels ("wishlvb", "wishpointb" for the dark angel).
void ShowAngel(const char* levelStem, const char* pointStem, int level, int32_t devotion)
{
    char name[32];
    // All five pictures are hidden first, so a change of level leaves no earlier picture showing.
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "%s%d", levelStem, i);
        ShowCtl(FindDlgCtl(name), false);
    }
    int32_t goal = 0;
    // The pictures are already hidden at this point, while the labels keep their earlier text.
    if (!wishpool::LevelGoal(level, &goal))
        return; // no picture and no goal for a level the pool does not have
    // Picture names count from 0 and levels from 1: level 3 of the dark angel shows "wishlvb2".
    // With a devotion of 120 and a goal of 500 the labels give (120/500) and a remainder of 380.
    std::snprintf(name, sizeof name, "%s%d", levelStem, level - 1);
    ShowCtl(FindDlgCtl(name), true);
    char text[64];
    std::snprintf(text, sizeof text, "(%d/%d)", devotion, goal);
    std::snprintf(name, sizeof name, "%s0", pointStem);
    SetLabel(name, text);
    // Wide: any devotion the server sends leaves the difference in range.
    std::snprintf(text, sizeof text, "(升级还需%lld点虔诚度)", static_cast<long long>(int64_t(goal) - devotion));
    std::snprintf(name, sizeof name, "%s1", pointStem);
    SetLabel(name, text);
}

void SetCheck(const char* name, bool checked)
{
    lobbydlg::SetChecked(FindDlgCtl(name), checked);
}

} // namespace wishdlg

CWishDlg::~CWishDlg()
{
    ReleaseDialogLayer();
}

void CWishDlg::Create()
{
    LoadDialogLayout(kLayout);
    // Drops a choice left in CDlgNav by an earlier visit, in step with the boxes unchecked further
    // down.
    wishdlg::SetAngels(wishdlg::kNoAngel, wishdlg::kNoAngel);
    m_pWinWish = FindDlgCtl("WinWish");
    m_pWinWishSel = FindDlgCtl("WinWishSel");
    m_pWinGetMoney = FindDlgCtl("WinGetMoney");
    ShowCtl(m_pWinWishSel, false);
    ShowCtl(m_pWinGetMoney, false);
    // The price controls are bound before List() is asked for the combo box, whose choices go to
    // OnPriceChosen.
    m_price.Bind(&FindDlgCtl);
    if (auto* combo = dynamic_cast<Ctl2D::CCtlComboBox*>(m_price.List()))
        combo->m_selectHandlers.Add(MakeDelegate(this, &CWishDlg::OnPriceChosen));
    BindClick("EnterPool", MakeDelegate(this, &CWishDlg::OnEnterPool));
    BindClick("getmoneycancel", MakeDelegate(this, &CWishDlg::OnGetMoneyCancel));
    BindClick("getmoneycanceX", MakeDelegate(this, &CWishDlg::OnGetMoneyCancel));
    BindClick("pricesel", MakeDelegate(this, &CWishDlg::OnPriceSel));
    BindClick("AngelB", MakeDelegate(this, &CWishDlg::OnDarkList));
    BindClick("AngelW", MakeDelegate(this, &CWishDlg::OnLightList));
    BindClick("AngelGift", MakeDelegate(this, &CWishDlg::OnGifts));
    BindClick("WishListB", MakeDelegate(this, &CWishDlg::OnGiftList));
    BindClick("couple", MakeDelegate(this, &CWishDlg::OnCouple));
    BindClick("wishpoolok", MakeDelegate(this, &CWishDlg::OnPoolOk));
    BindClick("wishpoolcancel", MakeDelegate(this, &CWishDlg::OnPoolCancel));
    // Escape answers as the close button does; the code stays as it is.
    m_pDefaultCtl = BindClick("Wishclose", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    // A double click on an angel enters the pool at once.
    if (Ctl2D::CCtlBase* dark = BindClick("poolbcheck", MakeDelegate(this, &CWishDlg::OnPickDark)))
        dark->AddHandler(Ctl2D::kOnDoubleClick, MakeDelegate(this, &CWishDlg::OnEnterDark));
    if (Ctl2D::CCtlBase* light = BindClick("poolwcheck", MakeDelegate(this, &CWishDlg::OnPickLight)))
        light->AddHandler(Ctl2D::kOnDoubleClick, MakeDelegate(this, &CWishDlg::OnEnterLight));
    wishdlg::SetCheck("poolbcheck", false);
    wishdlg::SetCheck("poolwcheck", false);
    for (const char* picture : {"wishlvb", "wishlvw"})
        for (int i = 0; i < 5; ++i)
            ShowCtl(FindDlgCtl((std::string(picture) + std::to_string(i)).c_str()), false);
    // Sent last, once the controls that ShowAngels fills are loaded and the pictures hidden; until
    // an answer is read no level is shown.
    StateNetSend(CMsg(wishpool::kMsgAngelInfoRequest), 1);
}

void CWishDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != wishpool::kMsgAngelInfo)
        return;
    // A message that cannot be read leaves the display as it is.
    if (!wishpool::ReadAngelInfo(*msg, m_angels, false))
        return;
    ShowAngels();
}

void CWishDlg::ShowAngels()
{
    wishdlg::ShowAngel("wishlvb", "wishpointb", m_angels.darkLevel, m_angels.darkDevotion);
    wishdlg::ShowAngel("wishlvw", "wishpointw", m_angels.lightLevel, m_angels.lightDevotion);
    // "MyMoney" is written as a number when the layout makes it a number label, otherwise as text
    // through SetLabel, which does nothing if the control is absent.
    if (auto* money = dynamic_cast<Ctl2D::CCtlNumLabel*>(FindDlgCtl("MyMoney")))
        money->SetSignedNumber(m_angels.bouquets);
    else
        wishdlg::SetLabel("MyMoney", std::to_string(m_angels.bouquets).c_str());
    if (Ctl2D::CCtlBase* tip = FindDlgCtl("WishMyMoneyTip"))
        tip->SetTipTextF(wishpool::kBouquetTipFormat, m_angels.bouquets);
}

void CWishDlg::CloseWith(int32_t code)
{
    // The code goes in first, so it is in place by the time the host handles the closed dialog.
    wishpool::SetNextCode(code);
    Close();
}

// Sets both boxes from the argument instead of toggling them: dark followed by light leaves only
// light checked, and a second click on the same angel keeps it chosen.
void CWishDlg::Pick(uint8_t angel)
{
    wishdlg::SetAngels(wishdlg::kNoAngel, angel);
    wishdlg::SetCheck("poolbcheck", angel == wishdlg::kDark);
    wishdlg::SetCheck("poolwcheck", angel == wishdlg::kLight);
}

void CWishDlg::OnEnterPool(int, Ctl2D::ICtlInput*, int)
{
    OpenSubWindow(m_pWinWish, m_pWinWishSel);
}

void CWishDlg::OnGetMoneyCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinWish, m_pWinGetMoney);
}

void CWishDlg::OnPriceSel(int, Ctl2D::ICtlInput*, int)
{
    m_price.Toggle();
}

void CWishDlg::OnPriceChosen(Ctl2D::ICtlInput*, int option, int)
{
    // The bouquets passed along are those of the last answer read, so the choice is made against
    // that amount.
    m_price.Select(option, m_angels.bouquets, m_keys, m_goldKeys);
}

void CWishDlg::OnDarkList(int, Ctl2D::ICtlInput*, int)
{
    // The list dialog gets its angel through CDlgNav, both when it opens and for each page it
    // requests, so the side is stored before closing.
    wishdlg::SetAngels(wishdlg::kDark, wishdlg::kNoAngel);
    CloseWith(NAV_WISH_LIST);
}

void CWishDlg::OnLightList(int, Ctl2D::ICtlInput*, int)
{
    wishdlg::SetAngels(wishdlg::kLight, wishdlg::kNoAngel);
    CloseWith(NAV_WISH_LIST);
}

void CWishDlg::OnGifts(int, Ctl2D::ICtlInput*, int)
{
    // FollowDlgChain leads from the gift dialog back to the pool whatever code is stored then.
    CloseWith(NAV_ANGEL_GIFT);
}

void CWishDlg::OnGiftList(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(NAV_WISH_GIFT_LIST);
}

void CWishDlg::OnCouple(int, Ctl2D::ICtlInput*, int)
{
    wishpool::ToggleCouple(m_couple);
}

void CWishDlg::OnPickDark(int, Ctl2D::ICtlInput*, int)
{
    Pick(wishdlg::kDark);
}

void CWishDlg::OnPickLight(int, Ctl2D::ICtlInput*, int)
{
    Pick(wishdlg::kLight);
}

void CWishDlg::OnEnterDark(int, Ctl2D::ICtlInput*, int)
{
    // Stores the angel itself, so entering by double click does not depend on a single click
    // having picked it first.
    wishdlg::SetAngels(wishdlg::kNoAngel, wishdlg::kDark);
    CloseWith(NAV_ANGEL);
}

void CWishDlg::OnEnterLight(int, Ctl2D::ICtlInput*, int)
{
    wishdlg::SetAngels(wishdlg::kNoAngel, wishdlg::kLight);
    CloseWith(NAV_ANGEL);
}

void CWishDlg::OnPoolOk(int, Ctl2D::ICtlInput*, int)
{
    if (wishdlg::WishAngel() == wishdlg::kNoAngel) {
        // The sub-window stays open after the notice, so an angel can still be picked.
        lobbydlg::Notice(1, kChooseAngelText);
        return;
    }
    CloseWith(NAV_ANGEL);
}

void CWishDlg::OnPoolCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinWish, m_pWinWishSel);
    // Choice and boxes are cleared together; otherwise OnPoolOk could accept an angel that no box
    // shows when the sub-window is opened again.
    if (CDlgNav* nav = CDlgNav::Get())
        nav->m_wishAngel = wishdlg::kNoAngel;
    wishdlg::SetCheck("poolbcheck", false);
    wishdlg::SetCheck("poolwcheck", false);
}
