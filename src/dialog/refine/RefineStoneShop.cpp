/*
 * Keeps the shop's stones and refusal texts in two fixed tables and answers lookups by index,
 * goods id or result code. StoneForGoods returns the same index that Stone and BuyRequest take, so
 * an answer's goods id leads back to its row. Each lookup has its own value for a miss: null, -1,
 * goods id 0 or the general refusal text.
 */
#include "dialog/refine/RefineStoneShop.h"

#include "net/Msg.h"

namespace refineshop {

namespace {
// The descriptions are shown as they stand (one percent sign each): constant texts of ours,
// never used as formats.
const SRefineStone kStones[kStoneCount] = {
    {20, "初级炼金石", 101183, 100, "合成时放入低级炼金石可提高基础合成率20%"},
    {21, "中级炼金石", 101184, 300, "合成时放入低级炼金石可提高基础合成率50%"},
    {22, "高级炼金石", 101185, 500, "合成时放入低级炼金石可提高基础合成率100%"},
    {23, "完璧石", 101186, 600, "装备完璧石后合成失败将不扣除相应等级的炼金石"},
    {24, "保留石", 101199, 600, "装备保留石后合成失败将不扣除相关素材"},
};

struct SRefusal {
    int32_t result;
    const char* text;
};
const SRefusal kRefusals[] = {
    {-1, "商品信息错误,请检查"},
    {-2, "密码错误 请检查"},
    {-3, "G币/M币/积分不足 请检查"},
    {-4, "空间不足 请检查"},
    {-5, "未知错误"},
    {-8, "不能购买异性服装 请检查"},
    {-13, "已经有这样的物品"},
    {-14, "道具个数达到上限，不能再购买"},
    {-18, "您所购买的炼金石数量已达到上限,不能继续购买"},
    {-30, "魅力任务未完成"},
    {-31, "徽章已领过"},
    {-32, "有低级别的徽章未领"},
    {-33, "魅力等级不足"},
    {-34, "数据库错误"},
    {-35, "魅力等级不足不能买任务卡"},
    {-36, "任务卡对应的任务已接受或已完成"},
    {-37, "该变身卡只能女生买"},
    {-38, "该变身卡只能男生买"},
    {-39, "当前已经是VIP了,不能购买该卡"},
};
constexpr const char* kUnknownRefusal = "未知错误";
} // namespace

const SRefineStone* Stone(int s)
{
    return s >= 0 && s < kStoneCount ? &kStones[s] : nullptr;
}

int StoneForGoods(uint32_t goodsId)
{
    for (int s = 0; s < kStoneCount; ++s)
        if (kStones[s].goodsId == goodsId)
            return s;
    return -1;
}

CMsg BuyRequest(int s)
{
    CMsg msg(kMsgBuy);
    const SRefineStone* stone = Stone(s);
    // An index outside 0..4 still builds a complete message, with goods id 0. The casts fix the
    // width of each field, and the order of the writes is the message layout.
    msg.Write(stone ? stone->goodsId : 0u).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    return msg;
}

const char* RefusalText(int32_t result)
{
    for (const SRefusal& refusal : kRefusals)
        if (refusal.result == result)
            return refusal.text;
    // A code such as -6, which has no row, ends here and reads the same as -5.
    return kUnknownRefusal;
}

} // namespace refineshop
