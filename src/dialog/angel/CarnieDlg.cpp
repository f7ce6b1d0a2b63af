#include "dialog/angel/CarnieDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "system/services/DlgNav.h"

CCarnieDlg::~CCarnieDlg()
{
    ReleaseDialogLayer();
}

void CCarnieDlg::Create()
{
    LoadDialogLayout(kLayout);
    BindClick("carnieCancel", Ctl2D::MakeDelegate(this, &CCarnieDlg::OnCancel));
    // Escape answers as its close button does.
    m_pDefaultCtl = BindClick("carnieClose", Ctl2D::MakeDelegate(this, &CCarnieDlg::OnCancel));
    BindClick("carnieCheck", Ctl2D::MakeDelegate(this, &CCarnieDlg::OnCheckIn));
    BindClick("PiecesCheck", Ctl2D::MakeDelegate(this, &CCarnieDlg::OnPieces));
    BindClick("RefineCheck", Ctl2D::MakeDelegate(this, &CCarnieDlg::OnRefine));
}

void CCarnieDlg::CloseWith(uint32_t next)
{
    if (CDlgNav* request = CDlgNav::Get())
        request->m_nextCode = next;
    Close();
}

void CCarnieDlg::OnCancel(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextNone);
}

void CCarnieDlg::OnCheckIn(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextCheckIn);
}

void CCarnieDlg::OnPieces(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextPieces);
}

void CCarnieDlg::OnRefine(int, Ctl2D::ICtlInput*, int)
{
    CloseWith(kNextRefine);
}
