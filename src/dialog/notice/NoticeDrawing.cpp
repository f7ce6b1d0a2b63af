/*
 * Draws the broadcast lines in a fixed order, skipping absent objects; Render refreshes the scroll
 * offset that HandleClicks then tests against.
 */
#include "dialog/notice/NoticeDrawing.h"

#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"

void DrawBroadcastLines()
{
    if (CTopNoticeBar* bar = CTopNoticeBar::Get())
        bar->Render();
    if (CSysNotice* notice = CSysNotice::Get()) {
        notice->Render();
        notice->HandleClicks();
    }
    if (CBannerMgr* banner = CBannerMgr::Get())
        banner->Render();
}
