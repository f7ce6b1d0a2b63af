#pragma once
// The photo frame laid over the stage at a couple's photo moment (and again when a replay plays
// that moment): one of three frames and nothing else. No buttons, no frame work, no messages;
// the owner runs it (the first Run builds it) and deletes it when the moment is over.
#include <cstdint>

#include "dialog/DlgBase.h"

class CPhotoFrameDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "PhotoFrameDlg\\PhotoFrameDlg.xml";
    static constexpr int kFrames = 3;

    explicit CPhotoFrameDlg(int32_t frameIndex);
    ~CPhotoFrameDlg() override;

    void Create() override;

    int32_t GetFrameIndex() const { return m_nFrameIndex; }
    Ctl2D::CCtlBase* GetFrameWindow(int index) const { return index >= 0 && index < kFrames ? m_pFrameWin[index] : nullptr; }

private:
    int32_t m_nFrameIndex = 0;
    Ctl2D::CCtlBase* m_pFrameWin[kFrames] = {};
};
