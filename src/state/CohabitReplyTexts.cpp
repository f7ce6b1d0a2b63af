#include "state/CohabitReplyTexts.h"

#include <iterator>

namespace {
// From -1 down.
constexpr const char* kReplyRefusals[] = {
    "爱的小屋名称非法",
    "魅力值不够",
    "已经有爱的小屋",
    "被邀请人不在同一频道",
    "数据库错误",
    "对不起，您的资金不足",
    "被邀请人已经有爱的小屋",
    "该玩家目前正处于等待房间中，只有在大厅中的玩家才能被邀请",
};
} // namespace

const char* CohabitReplyRefusalText(int32_t code)
{
    // Negated only once known to be small: the lowest i32 has no positive counterpart.
    const int listed = int(std::size(kReplyRefusals));
    if (code < 0 && code >= -listed)
        return kReplyRefusals[-code - 1];
    return "未知错误";
}
