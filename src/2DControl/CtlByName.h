#pragma once
// How states and dialogs reach the controls that a layout made: by name, through the UI
// manager's control table. When no control has the name, GetCtlByName gives null and the other
// operations do nothing.
#include <cstdint>

class CQelUIMgr;

namespace Ctl2D {
class CCtlBase;
}

Ctl2D::CCtlBase* GetCtlByName(const char* name);
// The control a numbered name names: `format` is the program's own (one %d), never outside text.
Ctl2D::CCtlBase* GetCtlByNumber(const char* format, int n);
void ShowCtlByName(const char* name, bool show);
void HideCtlByName(const char* name);
void EnableCtlByName(const char* name, bool enable);
void DisableCtlByName(const char* name);
// The controls named prefix + n for n from first to last inclusive.
void ShowCtlRangeByName(const char* prefix, int32_t first, int32_t last, bool show);
void HideCtlRangeByName(const char* prefix, int32_t first, int32_t last);
// The text is shown as it is (never read as a format).
void SetCtlTipTextByName(const char* name, const char* text);
// Selects the UI package, then opens the layout as a dialog screen.
void LoadDlgXml(const char* layoutFile, bool disableScreen);
// Shows a notice and returns the UI manager (null when there is none).
CQelUIMgr* UIMgrShowMsg(int kind, int value1, int value2, int value3);
