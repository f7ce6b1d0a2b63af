#pragma once
// What the garden's dialogs share: which house the player is in (the garden data's in-my-house
// flag), the pot records and the pot style of that house, the own player's name, the layout
// folder of the house and the growth points scaled for a pot.
#include <cstdint>
#include <string>

#include "data/garden/PlantKinds.h"

struct CohabitPotState;

namespace gardenui {

constexpr int kHousePots = 6;

// True while the player is in his own house (the garden data's flag is 1).
bool InMyHouse();
// The flag's low byte, as the requests carry it.
uint8_t HomeByte();
// The style of the house's pots: the garden data's in the own house, the shared house's else.
uint8_t PotStyle(bool myHouse);
// The record of pot `pot` (1-based): the garden data's one pot in the own house, pots 1..6 of the
// shared house else; null for any other number or a missing record.
CohabitPotState* PotRecord(bool myHouse, int32_t pot);
// "MyHousePlant\<file>" in the own house, "Plant\<file>" else.
std::string LayoutPath(bool myHouse, const char* file);
// The own player's name ("" without an own record).
std::string OwnName();
// The growth points by kind slot, scaled by the house's pot style; a flower in the pot keeps 100.
garden::SScaledPlantTables ScaledForPot(bool myHouse, int32_t pot);
// The scaled growth points of a kind code; 0 (logged by `caller`) for a code outside the tables.
int32_t TotalGrowth(const garden::SScaledPlantTables& scaled, int32_t kind, const char* caller);
// A record cleared: empty, no growth, no stage, the four care flags unknown.
void ClearPot(CohabitPotState& pot);
void Log(const char* function, const std::string& text);

} // namespace gardenui
