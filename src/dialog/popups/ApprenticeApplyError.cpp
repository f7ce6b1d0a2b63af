/*
 * Looks up the fixed text for an error code and writes it into the notice box.
 */
#include "dialog/popups/ApprenticeApplyError.h"

#include <iterator>

#include "ui/QelUIMgr.h"

namespace {
const char* const kApplyErrors[] = {
    "学员已满",
    "该玩家不是Quorin推广员",
    "被申请玩家需处于同一频道中",
    "只有距离第一次登录2个月内的玩家才能作为学员",
    "不满足学员条件",
    "您只能加入一个推广员系统",
};
} // namespace

const char* ApprenticeApplyErrorText(int32_t code)
{
    // Code 1 is entry 0 and code 6 entry 5; the range test keeps 0, negative codes and 7 out of
    // the array.
    return code >= 1 && code <= int32_t(std::size(kApplyErrors)) ? kApplyErrors[code - 1] : nullptr;
}

void ShowApprenticeApplyError(int32_t code)
{
    const char* text = ApprenticeApplyErrorText(code);
    if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && text)
        ui->SetNoticeText(text);
}
