#include "dialog/noticebox/NoticeMakers.h"

#include <new>

#include "dialog/login/MessageDlg.h"
#include "dialog/login/SuperCallDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "ui/UIDialog.h"

void InstallNoticeMakers(SUIDialogMakers& makers)
{
    // The middle flag of both forms has no effect on the box.
    makers.notice = [](int kind, int windowVisible, int, int silent) -> IUINoticeDlg* {
        return new (std::nothrow) CNoticeDlg(kind, windowVisible != 0, silent != 0);
    };
    makers.noticeEx = [](int kind, int badgeIndex, uint8_t windowVisible, uint8_t, uint8_t silent) -> IUINoticeDlg* {
        return new (std::nothrow) CNoticeDlg(kind, windowVisible != 0, silent != 0, badgeIndex);
    };
    // The message box of layer 11.
    makers.playTime = [](const char* text) -> IUIDialog* { return new (std::nothrow) CFangChenMiDlg(text); };
    // The super-call pop-up that the super-call manager keeps and drives.
    makers.superCall = [](uint8_t team, uint8_t style, const char* title, const char* text, uint32_t font,
                          int superFlag) -> IUIDialog* {
        return new (std::nothrow) CSuperCallDlg(team, style, title, text, static_cast<int>(font), superFlag);
    };
}
