#pragma once
// What the own house's pot answers decide without the screen: the texts of their refusals, the
// harvest's item by plant kind and the flower fruits' texts. The texts the house room shares
// (13042, 13049, 13063) come from roomgarden.
#include <cstdint>

namespace myhousegarden {

constexpr uint16_t kMsgFriendGrowLog = 13092;
constexpr uint16_t kMsgGrowLogAck = 13093;
constexpr uint16_t kMsgGardenFriends = 13094;
constexpr uint16_t kMsgGardenFriendsAck = 13095;
constexpr uint16_t kMsgPlantReward = 13083;

constexpr uint8_t kCareWater = 4;
// The care answer's G-coin charge on action 3.
constexpr int32_t kCareCharge = 500;
constexpr uint8_t kRipeStage = 3;
constexpr uint8_t kBeginnerPeach = 9;

inline constexpr const char* kAskHarvest = "您确定要收获该植物吗？";
inline constexpr const char* kWatered = "浇水成功。";
inline constexpr const char* kPeachHarvest = "您收获了小桃树，获得了100经验值";

const char* PlantError(int32_t result);   // 13040, -1..-8
const char* CareError(int32_t result);    // 13044, -1..-14
const char* HarvestError(int32_t result); // 13051, -1..-5
// The fruit text of the four flowers (19..22); null for any other kind.
const char* FlowerFruitText(int32_t kind);
// The harvest dialog's item of a kind (kinds above 16 at kind - 6); false past the table.
bool HarvestItemOf(int32_t kind, int32_t* item);

} // namespace myhousegarden
