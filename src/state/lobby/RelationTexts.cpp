/*
 * Maps the refusal codes of a lover application to fixed texts, which the caller must not free.
 */
#include "state/lobby/RelationTexts.h"

namespace relationtexts {

const char* LoverApplyText(int32_t result)
{
    switch (result) {
    case -1: return "昵称或誓言过长";
    case -2: return "同性别不能成为情侣";
    case -3: return "自己等级不够";
    case -4: return "您的还没有情侣戒指";
    case -5: return "自己不在频道里。";
    case -6: return "您的魅力值尚未达到要求,魅力值可以通过情侣模式获得";
    case -7: return "您已经有一个合法伴侣了";
    case -8: return "自己在游戏房间里";
    case -13: return "对方等级不够";
    case -14: return "对方没有您所指定的情侣戒指，不能申请情侣";
    case -15: return "情侣双方需同时在线且处于同一频道中";
    case -16: return "对方没足够魅力值";
    case -17: return "对方不是单身的";
    case -18: return "对方正处于游戏房间中，无法对其发出申请";
    // Codes -9 to -12, 0 and positive values end here too, so the result is never null.
    default: return "未知错误。";
    }
}

} // namespace relationtexts
