#include "dialog/angel/AngelGiftDlg.h"

#include <string>

#include "dialog/DlgControls.h"

CAngelGiftDlg::~CAngelGiftDlg()
{
    ReleaseDialogLayer();
}

void CAngelGiftDlg::Create()
{
    LoadDialogLayout(kLayout);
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
