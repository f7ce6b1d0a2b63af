/*
 * Places a running line at the top edge and registers it in a slot that only its current holder
 * clears.
 */
#include "dialog/notice/TopNoticeBar.h"

namespace {
CTopNoticeBar* g_topNoticeBar = nullptr;
} // namespace

CTopNoticeBar::CTopNoticeBar() : CNoticeLine(0.0f, 20.0f, 1, 20) { g_topNoticeBar = this; }

CTopNoticeBar::~CTopNoticeBar()
{
    if (g_topNoticeBar == this)
        g_topNoticeBar = nullptr;
}

CTopNoticeBar* CTopNoticeBar::Get() { return g_topNoticeBar; }
