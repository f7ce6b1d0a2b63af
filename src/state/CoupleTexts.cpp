/*
 * Picks the ring names and message formats of the couple bonds from fixed tables. The two
 * ring-name functions turn a number counted from 1 into an array index behind a range check, and
 * the houses' lookup only splits its own index range between them. Texts with %s are formats, so
 * the caller must pass as many strings as they hold.
 */
#include "state/CoupleTexts.h"

namespace coupletexts {
namespace {

const char* const kLoverRings[kRings] = {"草戒",           "925纯银戒",    "K-GOLD纯金戒", "卡迪奥 红宝石戒",
                                         "挚爱一生 钻戒",  "永恒 海洋之心", "恋爱之心",     "恶魔之泪",
                                         "HelloKitty戒指", "缤纷糖果戒指", "蓝星密语戒指"};
// The same number can name another ring than in the lovers' table: 6 is 永恒 海洋之心 there but
// HelloKitty戒指 here.
const char* const kFriendRings[kRings] = {"草戒",          "925纯银戒",      "K-GOLD纯金戒", "卡迪奥 红宝石戒",
                                          "挚爱一生 钻戒", "HelloKitty戒指", "永恒 海洋之心", "恋爱之心",
                                          "蓝星密语戒指",  "缤纷糖果戒指",   "恶魔之泪"};

struct SCodeText {
    int32_t code;
    const char* text;
};

const SCodeText kFriendRefusals[] = {
    {-3, "等级不够 要大于10级"},
    {-4, "一方没有女女结婚卡"},
    {-7, "已结婚或有女女"},
    {-8, "对方在房间里 可能是防止游戏的时候发吧"},
    {-15, "对方不在线"},
};

} // namespace

const char* LoverRingName(int ring)
{
    return ring >= 1 && ring <= kRings ? kLoverRings[ring - 1] : "";
}

const char* FriendRingName(int ring)
{
    return ring >= 1 && ring <= kRings ? kFriendRings[ring - 1] : "";
}

const char* HouseRingName(int index)
{
    if (index >= 1 && index <= kHouseLoverRings)
        return LoverRingName(index);
    // Index 16 gives friend ring 1 and 26 gives ring 11; 0, 11 to 15 and 27 upwards fall through
    // to the empty name.
    if (index > kFriendOffset && index < kHouseRingEntries)
        return FriendRingName(index - kFriendOffset);
    return "";
}

const char* ApplyQuestion(bool lovers)
{
    return lovers ? "玩家%s向你申请情侣:\n%s\n你愿意吗？" : "玩家%s向你申请密友:\n%s\n你愿意吗？";
}

const char* ApplyAnsweredText(bool lovers, bool accepted)
{
    if (lovers)
        return accepted ? "恭喜您与玩家%s正式结为情侣。请到邮件箱领取情侣礼品。" : "玩家%s已经谢绝了您的情侣申请~";
    return accepted ? "恭喜您与玩家%s正式成为密友。请到邮件箱领取密友礼品。" : "玩家%s已经谢绝了您的密友请求~";
}

const char* FriendApplyRefusal(int32_t code)
{
    for (const SCodeText& entry : kFriendRefusals)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

const char* RingChangedText(bool lovers)
{
    return lovers ? "情侣戒指已成功更换成%s。" : "密友戒指已成功更换成%s。";
}

const char* RingChangeApartText(bool lovers)
{
    return lovers ? "情侣双方需同时在线且处于同一频道中" : "密友双方需同时在线且处于同一频道中";
}

} // namespace coupletexts
