/*
 * Turns the result codes of the cabinet's answers into notice texts, maps a storage kind to an
 * index and works out the balance left after a renewal. The functions keep no state and depend on
 * their arguments alone. For a code without a text PetLearnFailure gives null, while the other two
 * text functions give an empty string.
 */
#include "dialog/pet/PetCabinetTables.h"

#include <climits>
#include <cstdio>

std::string PetUseItemFailure(int32_t result, int32_t minutes)
{
    switch (result) {
    case -1: return "数据库错误";
    case -2: return "没有道具";
    case -3: return "道具数据错误 ";
    case -4:
    case -13: return "伙伴无法穿着该服饰，请查看种类限制";
    case -5: return "没有这个伙伴";
    case -6: return "您没有携带伙伴";
    case -7: return "您的伙伴已经饱了";
    case -8: return "伙伴已经过期";
    case -9: return "您的伙伴暂时不需要糖果了";
    case -10: return "您的伙伴暂时不需要吃粽子了";
    // The one text that needs the minutes; for other codes the argument is ignored.
    case -11: {
        char text[96];
        std::snprintf(text, sizeof text, "您的伙伴刚吃过蛋糕\n请过%d分钟后再试试", int(minutes));
        return text;
    }
    case -12: return "伙伴尚未进化，无法继续获得经验值";
    case -14: return "伙伴正在探险，无法使用";
    case -15: return "伙伴名不合法";
    case -16: return "伙伴重名";
    case -17: return "没有携带怪兽宠物或者怪兽宠物等级过高，无法使用延时卡！";
    default: return "";
    }
}

const char* PetLearnFailure(int32_t result)
{
    switch (result) {
    case 1: return "没有这个伙伴";
    case 2: return "您的伙伴已过期，请续费";
    case 3: return "您的伙伴等级不足，尚不能学习该动作";
    case 4: return "您的余额不足，学习失败";
    case 6: return "伙伴已学会该动作，动作可在等待舞台播放";
    default: return nullptr;
    }
}

const char* PetRenewFailure(int32_t result)
{
    switch (result) {
    case -1: return "商城数据错误";
    case -2: return "没有该物品的信息";
    case -3: return "G币/M币不足，续费失败：";
    case -4: return "该商品没有过期";
    default: return "";
    }
}

int PetStorageByte(int32_t kind)
{
    switch (kind) {
    case 1100: return 0;
    case 1200: return 1;
    case 1300: return 2;
    case 1000: return 3;
    default: return -1;
    }
}

int32_t PetRenewBalance(int32_t balance, int32_t price)
{
    // The discounted price loses its fraction: a price of 99 gives 87.12, so 87 is paid and a
    // balance of 500 becomes 413.
    const int64_t paid = int64_t(double(price) * 0.88);
    // Subtracting in 64 bits keeps extreme values from overflowing before they are clamped to the
    // 32-bit range.
    const int64_t left = int64_t(balance) - paid;
    return int32_t(left < INT32_MIN ? INT32_MIN : left > INT32_MAX ? INT32_MAX : left);
}
