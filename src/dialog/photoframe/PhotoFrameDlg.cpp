#include "dialog/photoframe/PhotoFrameDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "dialog/DlgControls.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "ui/QelUIMgr.h"

CPhotoFrameDlg::CPhotoFrameDlg(int32_t frameIndex) : m_nFrameIndex(frameIndex) {}

CPhotoFrameDlg::~CPhotoFrameDlg()
{
    ReleaseDialogLayer();
}

void CPhotoFrameDlg::Create()
{
    // The frame is a decoration over a playing song: a layout that does not load leaves no frame
    // instead of ending the song.
    try {
        LoadDialogLayout(kLayout);
    } catch (const CQelException& e) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\dialog\\PhotoFrameDlg", 0, "CPhotoFrameDlg::Create",
                       (std::string("the layout ") + kLayout + ": " + e.GetMessage()).c_str());
        return;
    }
    // The scene stays fully visible around the frame.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowDlgBackdrop(false);
    for (int n = 1; n <= kFrames; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "PhotoWin%d", n);
        m_pFrameWin[n - 1] = FindDlgCtl(name);
        ShowCtl(m_pFrameWin[n - 1], false);
    }
    // An index without a frame shows none.
    if (m_nFrameIndex >= 0 && m_nFrameIndex < kFrames)
        ShowCtl(m_pFrameWin[m_nFrameIndex], true);
    else if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\PhotoFrameDlg", 0, "CPhotoFrameDlg::Create",
                   ("the photo frame " + std::to_string(m_nFrameIndex) + " does not exist: no frame").c_str());
}
