#include "dialog/angel/AngelGiftDlg.h"

#include <string>

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"

CAngelGiftDlg::~CAngelGiftDlg()
{
    ReleaseDialogLayer();
}

void CAngelGiftDlg::Create()
{
    LoadDialogLayout(kLayout);
    // Its close button (and Escape) leave it; the owner opens the wish dialog then.
    m_pDefaultCtl = BindClick("angelgiftClose", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
}

void CAngelGiftDlg::ShowAvatars(bool visible)
{
    for (int i = 0; i < kAvatarCount; ++i)
        ShowCtl(FindDlgCtl(("Avatar" + std::to_string(i)).c_str()), visible);
}

void CAngelGiftDlg::ShowContents()
{
    ShowAvatars(true);
}

void CAngelGiftDlg::HideContents()
{
    ShowAvatars(false);
}
