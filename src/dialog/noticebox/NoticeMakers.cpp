#include "dialog/noticebox/NoticeMakers.h"

#include <new>

#include "dialog/login/MessageDlg.h"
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
}
