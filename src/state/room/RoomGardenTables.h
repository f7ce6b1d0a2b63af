#pragma once
// What the house room's garden decides without the screen: the texts of the plant answers'
// results, the harvest's reward items and fruits, the plant name of a kind and the dialogs'
// growth percentage.
#include <cstddef>
#include <cstdint>

class CMsg;

namespace roomgarden {

// One row of a result table: a server result and its text.
struct SResultText {
    int32_t result;
    const char* text;
};

// The text of a result in a table; null for a result the table does not list.
template <size_t N>
const char* FindResultText(const SResultText (&table)[N], int32_t result)
{
    for (const SResultText& row : table)
        if (row.result == result)
            return row.text;
    return nullptr;
}

constexpr uint16_t kMsgPlantAck = 13040;
constexpr uint16_t kMsgPotQuery = 13041;
constexpr uint16_t kMsgPotInfo = 13042;
constexpr uint16_t kMsgCare = 13043;
constexpr uint16_t kMsgCareAck = 13044;
constexpr uint16_t kMsgCareInviteSent = 13045;
constexpr uint16_t kMsgDoubleCareAck = 13047;
constexpr uint16_t kMsgCareGameAck = 13049;
constexpr uint16_t kMsgHarvest = 13050;
constexpr uint16_t kMsgHarvestAck = 13051;
constexpr uint16_t kMsgPlantGrown = 13062;
constexpr uint16_t kMsgPlantRemoved = 13063;
constexpr uint16_t kMsgDoubleCareReply = 13064;
constexpr uint16_t kMsgPlantPartnerInvite = 13065;
constexpr uint16_t kMsgPlantWatered = 13073;
constexpr uint16_t kMsgPickUpAck = 13083;
constexpr uint16_t kMsgPotStyle = 13086;
constexpr uint16_t kMsgPotStages = 13089;

constexpr int kPots = 6;
constexpr uint8_t kCareWater = 4;
// Fertiliser's price in G, taken whatever the care answer says.
constexpr int32_t kFertiliserPrice = 500;
constexpr uint8_t kBeginnerPeach = 9;
// The watering line's colour (yellow) and its name's room: a 20-byte field with its terminator.
constexpr uint32_t kWateredColour = 0xFFFFFF00u;
constexpr size_t kNameBytes = 19;

inline constexpr const char* kTaskBoardNotOwn = "请到您自己的同居屋查看宝宝信息";
inline constexpr const char* kAskHarvest = "您确定要收获该植物吗？";
inline constexpr const char* kAlreadyRipe = "你所选的植物已经成熟";
inline constexpr const char* kAskWater = "你确定为所选植物浇水吗？";
inline constexpr const char* kAskDoubleCare = "愿意一起培育吗？";
inline constexpr const char* kInviteSent = "您的邀请已发出，请等待,\n单击“取消”取消邀请";
inline constexpr const char* kBeginnerHarvest = "您收获了小桃树，获得了100经验值";
inline constexpr const char* kWateredBefore = "给植物“";
inline constexpr const char* kWateredAfter = "”浇水，增加了1点成长度";

// The result tables of the answers: the text of a negative result, null for one no table lists.
const char* PotInfoError(int32_t result);     // 13042
const char* PlantError(int32_t result);       // 13040
const char* CareError(int32_t result);        // 13044
const char* DoubleCareError(int32_t result);  // 13047
const char* CareGameError(int32_t result);    // 13049
const char* HarvestError(int32_t result);     // 13051
const char* RemoveError(int32_t result);      // 13063

// The plant name of a kind (k - 5 above 16, k - 1 for 1..12, else k); null past the names.
const char* PlantNameOf(int32_t kind);
// The reward item a mode-0 harvest shows for a kind (kind - 6 above 16); false past the table.
bool RewardItemOf(int32_t kind, int32_t* item);
// The fruit number of a mode-1 harvest: 1..4 for the apple, peach, banana and cherry trees,
// 0 for any other kind (the dialog then shows no fruit).
int32_t FruitOf(int32_t kind);
// The planting dialog's price percentage of a growth level (0..3 -> 100, 90, 80, 70; other
// levels unchanged).
int32_t GrowthPercent(uint8_t level);
// The pot style of a 13086 item (0 -> 1, 101053 -> 2, 101054 -> 3); 0 for an unknown item.
int32_t PotStyleOfItem(int32_t item);
// What a garden answer 13042 of result 0 brings past the pots: the byte before the price level
// (the house room's tend flag), the price level, the planting (menu) value and the pot style.
struct SGardenDataTail {
    uint8_t tend = 0, level = 0, planting = 0, style = 0;
};
// 13042 read whole: a refusal shows its text (-1, -2) and is false; with result 0 the entries are
// stored into the shared-house session (its six pots emptied first; pot numbers outside 1..6
// logged and skipped) and the pot style into the garden data. A count past the body or a body
// that ends early changes nothing (logged) and is false.
bool ReadGardenData(CMsg& msg, SGardenDataTail& tail, const char* source, const char* function);
// 13089: the stages of the listed pots into the shared-house session's pot records (a count past
// the body changes nothing; pot numbers outside 1..6 are logged and skipped). Both the house room
// and the shared house read it.
void ApplyPotStages(CMsg& msg, const char* source);

} // namespace roomgarden
