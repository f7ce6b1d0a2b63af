#pragma once
// The server's one-line notice (2016 of kind 0): runs once from right to left over a dark strip
// across the top edge of the screen (y 0 to 20). One instance, reached through its slot.
#include "dialog/notice/NoticeLine.h"

class CTopNoticeBar : public CNoticeLine {
public:
    CTopNoticeBar();
    ~CTopNoticeBar() override; // clears the slot
    static CTopNoticeBar* Get();
};
