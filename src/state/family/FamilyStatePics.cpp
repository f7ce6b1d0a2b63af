/*
 * Both functions take the caller's own folder and add the shared super-call folder to it; without
 * a picture manager no folder is loaded or unloaded.
 */
#include "state/family/FamilyStatePics.h"

#include "dialog/login/SuperCallDlg.h"
#include "state/StateMgr.h"
#include "system/render/UIPicMgr.h"

namespace {
constexpr const char* kSuperCallFolder = "SuperCallDlg\\";
}

void LoadFamilyStatePics(const char* folder)
{
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->LoadPics(folder, 0);
        pics->LoadPics(kSuperCallFolder, 0);
    }
}

void UnloadFamilyStatePics(const char* folder)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (pics)
        pics->UnloadPics(folder);
    // The cast leaves the slot alone when it is empty or holds another dialog.
    if (CStateMgr* mgr = CStateMgr::Get())
        if (dynamic_cast<CSuperCallDlg*>(mgr->GetDialog(CStateMgr::DLG_THIRD)))
            mgr->SetDialog(CStateMgr::DLG_THIRD, nullptr);
    if (pics)
        pics->UnloadPics(kSuperCallFolder);
}
