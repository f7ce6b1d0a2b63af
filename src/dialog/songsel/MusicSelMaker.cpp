// The normal room's choice of song selection dialog.
#include "dialog/songsel/MusicSelMaker.h"

#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelDlgPli.h"
#include "dialog/songsel/MusicSelDlgVZ.h"

// The play style decides first. Style 1 gets its dialog whatever the other arguments are, style 2
// needs the keyboard, and any other style needs it only in special mode 4. So style 0 with special
// mode 4 on the mat is refused.
SMusicSelChoice ChooseMusicSelDlg(uint8_t playStyle, uint8_t specialMode, uint8_t keyboardPlay)
{
    const bool keyboard = keyboardPlay != 0;
    switch (playStyle) {
    case 1: return {EMusicSelKind::VZ, nullptr};
    case 2:
        if (!keyboard)
            return {EMusicSelKind::REFUSED, "跳舞毯无法选择Ozmir模式歌曲"};
        return {EMusicSelKind::PLIMO, nullptr};
    default:
        if (specialMode == 4 && !keyboard)
            return {EMusicSelKind::REFUSED, "跳舞毯无法选择炫彩歌曲"};
        return {EMusicSelKind::NORMAL, nullptr};
    }
}

// The caller receives a dialog made with new.
CMusicSelDlg* MakeMusicSelDlg(EMusicSelKind kind)
{
    switch (kind) {
    case EMusicSelKind::VZ: return new CMusicSelDlg_VZ;
    case EMusicSelKind::PLIMO: return new CMusicSelDlg_Pli;
    case EMusicSelKind::NORMAL: return new CMusicSelDlg;
    default: return nullptr;
    }
}
