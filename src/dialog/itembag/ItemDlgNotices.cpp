// The result notices of items that take effect on the server: points gained, the snowflake
// exchange, food, alchemy materials and the two constellation-spirit cards. Each tells its result
// in a one-button notice and, on success, asks for the bag again so the counts follow.
#include <string>

#include "data/BodyReader.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"

using namespace itembag;

namespace item_dlg_notices {
struct SMaterial {
    int32_t itemId;
    const char* name;
};
constexpr SMaterial kAlchemyMaterials[] = {
#include "dialog/itembag/AlchemyMaterials.inc"
};
static_assert(std::size(kAlchemyMaterials) == 24);

// Texts of the points gained, by gain kind (4 to 6 repeat 0 to 2); the numbers follow them.
constexpr const char* kGainTexts[] = {"恭喜您获得魅力值", "恭喜您获得知名度", "恭喜您获得幸运值"};
constexpr const char* kTextProtection = "金刚罩使用成功，24小时内不会被抓";
constexpr const char* kTextMvp = "恭喜您获得MVP值";
constexpr const char* kTextAttendant = "你的身份是侍从，此卡不能装备";
constexpr uint8_t kKindProtection = 3, kKindMvp = 7;
constexpr const char* kTextSnowSent = "您兑换的奖品已经发送到邮箱中";
constexpr const char* kTextSnowShort = "雪花数量不到10片，不能兑换";
constexpr const char* kTextMaterial[2] = {"恭喜获得炼金素材", ",请去炼金手册查看"};
constexpr const char* kTextSpiritsGathered[2] = {"恭喜您，万能聚精卡已成功帮您聚集", "个星座精灵！"};
constexpr const char* kTextSpiritsFull = "对不起，因为您已经达到携带精灵的上限，无法继续获得！";
constexpr const char* kTextSpiritLimitUp =
    "使用成功！本周每个模式星座精灵获得上限增加20，本周星座精灵获得总上限增加200！";
constexpr const char* kTextSpiritLimitOnce = "使用失败！每周你只能使用一次本道具！";
constexpr uint8_t kSpiritGatherCard = 203;

struct SFood {
    int32_t itemId;
    const char* text;
};
constexpr SFood kFoods[] = {
    {101148, "您已吃了勇气饭团恭喜获得100点经验"},
    {101149, "您已吃了帅气饭团恭喜获得3点魅力值"},
    {101241, "您已吃了勇气饭团恭喜获得10000点经验"},
};

void AskForBag() { SendMsg(CMsg(CItemDlg::kMsgBagList), 1); }

// The wardrobe list and the bag list, both from their start.
void AskForBothLists()
{
    CMsg request(CItemDlg::kMsgWardrobeRequest);
    request.Write<uint32_t>(0);
    SendMsg(request, 1);
    CMsg bag(CItemDlg::kMsgBagList);
    bag.Write<uint32_t>(0);
    SendMsg(bag, 1);
}

void LogShort(const char* function, uint16_t id)
{
    Log(LOG_WARNING, __LINE__, function, "a " + std::to_string(id) + " ends before its fields");
}

// The notice of the points gained; a kind without a text gives an empty notice.
std::string GainText(uint8_t kind, int32_t amount)
{
    if (kind == kKindProtection)
        return kTextProtection;
    if (kind == kKindMvp)
        return kTextMvp + std::to_string(amount);
    if (kind < 7)
        return kGainTexts[kind % 4] + std::to_string(amount);
    return "";
}
} // namespace item_dlg_notices
using namespace item_dlg_notices;

void CItemDlg::OnItemGainAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (r.Ok() && result == 0) {
        const uint8_t kind = r.Get<uint8_t>();
        const int32_t amount = kind == kKindProtection ? 0 : r.Get<int32_t>();
        if (!r.Ok()) {
            LogShort("CItemDlg::OnItemGainAck", kMsgItemGainAck);
        } else {
            if (kind > kKindMvp)
                Log(LOG_WARNING, __LINE__, "CItemDlg::OnItemGainAck", "gain kind " + std::to_string(kind) + " has no text");
            Notice(kNoticeClose, GainText(kind, amount));
            AskForBag();
        }
    } else if (r.Ok() && result == -1) {
        Notice(kNoticeClose, kTextAttendant);
    } else if (!r.Ok()) {
        LogShort("CItemDlg::OnItemGainAck", kMsgItemGainAck);
    }
    // Every answer ends the wait of the use, or the bag would stay deaf to the mouse.
    EnableDialogLayer(true);
}

void CItemDlg::OnSnowExchangeAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        LogShort("CItemDlg::OnSnowExchangeAck", kMsgSnowExchangeAck);
    } else if (result == 0) {
        Notice(kNoticeClose, kTextSnowSent);
        AskForBag();
    } else if (result == 1) {
        Notice(kNoticeClose, kTextSnowShort);
    }
    EnableDialogLayer(true); // as for 2163: every answer ends the wait
}

void CItemDlg::OnFoodAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t itemId = r.Get<int32_t>();
    if (!r.Ok())
        LogShort("CItemDlg::OnFoodAck", kMsgFoodAck);
    else
        for (const SFood& food : kFoods)
            if (food.itemId == itemId)
                Notice(kNoticeClose, food.text);
    AskForBag();
}

void CItemDlg::OnAlchemyMaterialAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t itemId = r.Get<int32_t>();
    if (!r.Ok()) {
        LogShort("CItemDlg::OnAlchemyMaterialAck", kMsgAlchemyMaterialAck);
        return;
    }
    std::string name;
    for (const SMaterial& material : kAlchemyMaterials)
        if (material.itemId == itemId) {
            name = material.name;
            break;
        }
    if (name.empty())
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnAlchemyMaterialAck", "material " + std::to_string(itemId) + " has no name");
    Notice(kNoticeClose, kTextMaterial[0] + name + kTextMaterial[1]);
    AskForBag();
}

void CItemDlg::OnSpiritGatherCardAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        LogShort("CItemDlg::OnSpiritGatherCardAck", kMsgSpiritGatherAck);
    } else if (result == 0) {
        const uint8_t kind = r.Get<uint8_t>();
        const int32_t spirits = r.Get<int32_t>();
        if (!r.Ok())
            LogShort("CItemDlg::OnSpiritGatherCardAck", kMsgSpiritGatherAck);
        else if (kind == kSpiritGatherCard) {
            Notice(kNoticeClose, kTextSpiritsGathered[0] + std::to_string(spirits) + kTextSpiritsGathered[1]);
            AskForBothLists();
        }
    } else if (result == 3) {
        Notice(kNoticeClose, kTextSpiritsFull);
    }
}

void CItemDlg::OnSpiritLimitCardAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        LogShort("CItemDlg::OnSpiritLimitCardAck", kMsgSpiritLimitAck);
        return;
    }
    if (result == 0) {
        Notice(kNoticeClose, kTextSpiritLimitUp);
        AskForBothLists();
    } else {
        Notice(kNoticeClose, kTextSpiritLimitOnce);
    }
}
