#pragma once
// Plant pots of the house scenes (39..41 cohabit houses, 50 the own house): where they stand,
// where their indicator hangs, the icon lists and the plant motions.
#include <cstdint>

#include "platform/math/Math.h"

struct CohabitPotState;

namespace housepots {

inline const plat::math::Vector3 kPots39[3] = {
    {-193.754f, 0, 166.041f}, {-150.176f, 0, 166.041f}, {-101.007f, 0, 166.041f}};
inline const plat::math::Vector3 kPots40[4] = {
    {-192.974f, 0, 191.927f}, {-134.622f, 0, 191.927f}, {-72.099f, 0, 191.927f}, {206.932f, 0, 37.664f}};
inline const plat::math::Vector3 kPots41[6] = {{-224.951f, 0, 157.589f}, {-178.005f, 0, 157.589f},
                                               {-131.059f, 0, 157.589f}, {-84.113f, 0, 157.589f},
                                               {140.828f, 0, 47.463f},   {174.298f, 0, 21.609f}};
inline const plat::math::Vector3 kMyHousePot(0.176f, 0, -50);

// Indicator offsets from the pot: empty, sprout, growing, blooming.
inline const plat::math::Vector3 kIndicatorOffsets[4] = {{5, 30, -14}, {2, 35, -14}, {2, 60, -14}, {0, 80, -14}};

inline const char* const kPlantIconNames[6] = {"PlantExpr\\expr100.an",    "PlantExpr\\exprjiaoshui.an",
                                               "PlantExpr\\exprshifei.an", "PlantExpr\\exprzhuochong.an",
                                               "PlantExpr\\exprother.an",  "PlantExpr\\exprshouhuo.an"};
// The icon lists, in the scene's order.
enum EIcon { ICON_EXPR100 = 0, ICON_WATER = 1, ICON_FERTILISE = 2, ICON_BUGS = 3, ICON_OTHER = 4, ICON_HARVEST = 5 };

// Idle, reaction A, B, C.
enum EPlantMotion { MOTION_IDLE = 0, MOTION_A = 1, MOTION_B = 2, MOTION_C = 3, MOTION_IDLE_VARIANT = 4 };
inline const char* const kPlantMotions[5] = {"zhiwudaiji1.mot", "zhiwudaiji4.mot", "zhiwudaiji2.mot",
                                             "zhiwudaiji3.mot", "zhiwudaiji3.mot"};

constexpr uint32_t kIconPeriod = 150;
constexpr uint32_t kReactionRepeats = 6;
constexpr int kSelectSound = 288;
constexpr uint8_t kSelectCursor = 1;

// The pots of a scene number (3, 4, 6 for 39..41, 1 for 50, else 0) and their positions.
inline uint32_t PotCount(int32_t scene)
{
    return scene == 39 ? 3 : scene == 40 ? 4 : scene == 41 ? 6 : scene == 50 ? 1 : 0;
}
inline const plat::math::Vector3* PotPositions(int32_t scene)
{
    return scene == 39 ? kPots39 : scene == 40 ? kPots40 : scene == 41 ? kPots41 : scene == 50 ? &kMyHousePot : nullptr;
}

// 1 when the local player owns the cohabit house, 0 for a visitor, -1 when no player is known.
int32_t CohabitViewer();
// The plant record of a pot (the garden's one pot in the own house); null when there is none.
const CohabitPotState* PotRecord(int32_t pot, bool myHouse);

} // namespace housepots
