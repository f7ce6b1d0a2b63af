#include "dialog/angel/AngelDlg.h"

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"

CAngelDlg::~CAngelDlg()
{
    ReleaseDialogLayer();
}

void CAngelDlg::Create()
{
    LoadDialogLayout(kLayout);
    m_pWinAngel = FindDlgCtl("WinAngel");
    m_pWinMakeWish = FindDlgCtl("WinMakeWish");
    m_pWinGetMoney = FindDlgCtl("WinGetMoney");
    m_pPriceCombo = FindDlgCtl("priceselcombo");
    BindClick("wishcancel", Ctl2D::MakeDelegate(this, &CAngelDlg::OnWishCancel));
    BindClick("getmoneycancel", Ctl2D::MakeDelegate(this, &CAngelDlg::OnGetMoneyCancel));
    BindClick("getmoneycanceX", Ctl2D::MakeDelegate(this, &CAngelDlg::OnGetMoneyCancel));
    BindClick("pricesel", Ctl2D::MakeDelegate(this, &CAngelDlg::OnPriceSel));
}

void CAngelDlg::OnWishCancel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_pWinAngel, true);
    ShowCtl(m_pWinMakeWish, false);
}

void CAngelDlg::OnGetMoneyCancel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_pWinAngel, true);
    ShowCtl(m_pWinGetMoney, false);
}

void CAngelDlg::OnPriceSel(int, Ctl2D::ICtlInput*, int)
{
    if (m_pPriceCombo)
        ShowCtl(m_pPriceCombo, !m_pPriceCombo->IsVisible());
}
