#include "dialog/baby/BabyRules.h"

#include "net/Msg.h"

namespace babyrules {

const char* const kCharmRule = "携带宝宝游戏胜利增加1点宝宝魅力值，游戏失败扣除1点宝宝魅力值";
const char* const kTiredText = "您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！";

int ExperienceNeeded(int level)
{
    if (level <= 0 || level > kMaxLevel)
        return 0;
    if (level <= 9)
        return 30 + 18 * (level - 1);
    if (level <= 19)
        return 204 + 30 * (level - 10);
    if (level <= 23)
        return 522 + 48 * (level - 20);
    if (level == 24)
        return 720;
    return 780 + 60 * (level - 25);
}

int ExperiencePercent(int level, int experience)
{
    const int need = ExperienceNeeded(level);
    if (need == 0)
        return 0;
    const int percent = experience * 100 / need;
    return percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

const char* StaminaWord(int stamina)
{
    if (stamina <= 0)
        return "昏迷中";
    if (stamina <= 40)
        return "很疲劳";
    if (stamina <= 90)
        return "神清气爽";
    return "精力旺盛";
}

const char* StaminaLine(int stamina)
{
    if (stamina < 40)
        return "我好累啊！";
    if (stamina <= 90)
        return "舞技不错继续加油~";
    return "我是超人，体力充沛～";
}

const char* CharmLine(int stamina, int charm)
{
    if (charm < 30)
        return "别惹我，我不爽了！";
    if (charm <= 70)
        return "心情不错，带我去跳舞吧~";
    return stamina > 70 ? "光彩照人,魅力四射" : nullptr;
}

int NextBabySlot(int bornCount) { return bornCount >= 0 && bornCount < 2 ? bornCount : -1; }

int BabySound(uint32_t kind) { return kind == kGirl ? 329 : 330; }

CMsg InfoRequest() { return CMsg(kMsgInfo); }

CMsg BreedRequest(int32_t item)
{
    CMsg m(kMsgBreed);
    m.Write(item);
    return m;
}

CMsg NameRequest(int32_t babyId, const std::string& name)
{
    CMsg m(kMsgName);
    m.Write(babyId);
    m << name;
    return m;
}

CMsg StateRequest() { return CMsg(kMsgState); }

CMsg CarryRequest(int32_t babyId)
{
    CMsg m(kMsgCarry);
    m.Write(babyId);
    return m;
}

CMsg LeaveRequest(int32_t babyId)
{
    CMsg m(kMsgLeave);
    m.Write(babyId);
    return m;
}

CMsg ItemsRequest() { return CMsg(kMsgItems); }

CMsg UseItemRequest(int32_t item, int32_t babyId)
{
    CMsg m(kMsgUseItem);
    m.Write(item).Write(babyId);
    return m;
}

namespace {

constexpr const char* kInfoError = "对不起，宝宝信息错误";
constexpr const char* kNoItem = "对不起，您没有该道具";
constexpr const char* kComa = "对不起，您的宝宝正处于昏迷状态，请至商店购买神奇大力丸";

struct SResultTexts {
    uint16_t answer;
    const char* texts[6]; // results 1 to 6
};

constexpr SResultTexts kResultTexts[] = {
    {kMsgBreedAck, {"对不起，宝宝的培育值已满", "对不起，宝宝当天的培育值已满", kNoItem, kInfoError}},
    {kMsgNameAck,
     {"对不起，该宝宝已被领养", "对不起，该宝宝名称已存在", "对不起，存在非法字符", "对不起，您输入的宝宝名称长度有误"}},
    {kMsgCarryAck,
     {"对不起，该宝宝已被您的同居室友携带", "对不起，该宝宝不存在", kComa, "对不起，您的宠物正在探险，无法携带宝宝"}},
    {kMsgLeaveAck, {"对不起，该宝宝已经被您的同居室友携带，无法进行操作"}},
    {kMsgUseItemAck,
     {kInfoError, "对不起，该宝宝的体力值已满", kNoItem, kComa, "对不起，您的宝宝不处于昏迷状态，无法使用神奇大力丸",
      "对不起，无法对您未携带的宝宝使用道具"}},
};

} // namespace

const char* ResultText(uint16_t answer, int32_t result)
{
    if (result < 1 || result > 6)
        return nullptr;
    for (const SResultTexts& row : kResultTexts)
        if (row.answer == answer)
            return row.texts[result - 1];
    return nullptr;
}

const char* UsedItemText(int32_t item, uint8_t flag)
{
    switch (item) {
    case kVigourItem: return "恭喜您，宝宝已经精力充沛了";
    case kHalfStaminaItem: return "宝宝体力值回复了50点";
    case kFullStaminaItem: return "宝宝体力值回复至100点";
    case kSnackItem: return flag == 1 ? "宝宝吃坏肚子了，体力值减少了" : "宝宝体力值回复了20点";
    default: return nullptr;
    }
}

} // namespace babyrules
