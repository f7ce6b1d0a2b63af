/*
 * Turns control names into calls on the controls themselves. Every helper looks its name up anew
 * through GetCtlByName and keeps no pointer, so a missing manager, name or control ends in a null
 * check. The dialog and notice helpers go to the UI manager directly.
 */
#include "2DControl/CtlByName.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::CCtlBase;

Ctl2D::CCtlBase* GetCtlByName(const char* name) {
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The name is looked up as it is: a '%' in it is part of the name, not a format.
    return ui && name ? ui->FindCtl(name) : nullptr;
}

Ctl2D::CCtlBase* GetCtlByNumber(const char* format, int n) {
    char name[64];
    // A result longer than 63 characters is cut, and the cut name is what gets looked up.
    std::snprintf(name, sizeof name, format, n);
    return GetCtlByName(name);
}

void ShowCtlByName(const char* name, bool show) {
    if (CCtlBase* c = GetCtlByName(name))
        c->SetVisible(show);
}

void HideCtlByName(const char* name) { ShowCtlByName(name, false); }

void EnableCtlByName(const char* name, bool enable) {
    if (CCtlBase* c = GetCtlByName(name))
        c->SetEnable(enable);
}

void DisableCtlByName(const char* name) { EnableCtlByName(name, false); }

void ShowCtlRangeByName(const char* prefix, int32_t first, int32_t last, bool show) {
    if (!prefix)
        return;
    // The 64-bit counter lets the loop end even when last is the largest 32-bit value. A first
    // above last does nothing.
    for (int64_t n = first; n <= last; ++n) {
        char name[64];
        // Numbers are written without padding: prefix "Item" from 9 to 10 gives "Item9" and
        // "Item10".
        std::snprintf(name, sizeof(name), "%s%lld", prefix, static_cast<long long>(n));
        ShowCtlByName(name, show);
    }
}

void HideCtlRangeByName(const char* prefix, int32_t first, int32_t last) {
    ShowCtlRangeByName(prefix, first, last, false);
}

void SetCtlTipTextByName(const char* name, const char* text) {
    if (CCtlBase* c = GetCtlByName(name))
        c->SetTipText(text);
}

void LoadDlgXml(const char* layoutFile, bool disableScreen) {
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenDialogScreen(layoutFile, disableScreen);
}

CQelUIMgr* UIMgrShowMsg(int kind, int value1, int value2, int value3) {
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->ShowNotice(kind, value1, value2, value3);
    return ui;
}
