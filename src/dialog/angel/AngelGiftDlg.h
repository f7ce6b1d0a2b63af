#pragma once
// The angel gift dialog: its eleven avatar views stay hidden while the window fades and scales
// in and out, and appear once it has fully opened.
#include "dialog/DlgBase.h"

class CAngelGiftDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\AngelGift.xml";
    static constexpr int kAvatarCount = 11;

    ~CAngelGiftDlg() override;
    void Create() override;
    // "Avatar0" to "Avatar10" in order.
    void ShowContents() override;
    void HideContents() override;

private:
    void ShowAvatars(bool visible);
};
