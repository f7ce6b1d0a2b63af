/*
 * Gives the garden dialogs one way to reach pots in either house. The `myHouse` flag picks the
 * source: the garden data with its single pot, or the shared house's session with six. Style,
 * record and growth tables must be asked for with the same flag, or they describe different
 * houses. Missing data gives 0, null or an empty string.
 */
#include "dialog/garden/GardenDlgUi.h"

#include <cstring>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "dialog/baby/CoupleDlgUi.h"

namespace gardenui {

namespace {
constexpr const char* kSource = ".\\dialog\\garden\\GardenDlgUi";
constexpr uint8_t kUnknownFlag = 255;
} // namespace

bool InMyHouse()
{
    const CGardenData* garden = CGardenData::Get();
    return garden && garden->inMyHouse == 1;
}

uint8_t HomeByte()
{
    const CGardenData* garden = CGardenData::Get();
    // Passes on the low byte of values other than 1 too: a flag of 2 is sent as 2, though
    // `InMyHouse` is false for it.
    return garden ? uint8_t(garden->inMyHouse & 0xFF) : 0;
}

uint8_t PotStyle(bool myHouse)
{
    if (myHouse) {
        const CGardenData* garden = CGardenData::Get();
        return garden ? garden->potStyle : 0;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house ? house->potStyle : 0;
}

CohabitPotState* PotRecord(bool myHouse, int32_t pot)
{
    if (myHouse) {
        CGardenData* garden = CGardenData::Get();
        return garden && pot == 1 ? garden->pot : nullptr;
    }
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    // The number is checked before it becomes an index: pot 6 reads `pots[5]`, pot 0 or 7 gives
    // null.
    return house && pot >= 1 && pot <= kHousePots ? house->pots[pot - 1] : nullptr;
}

std::string LayoutPath(bool myHouse, const char* file)
{
    return std::string(myHouse ? "MyHousePlant\\" : "Plant\\") + file;
}

std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string();
}

garden::SScaledPlantTables ScaledForPot(bool myHouse, int32_t pot)
{
    const CohabitPotState* record = PotRecord(myHouse, pot);
    // A missing record counts as kind 0, so the tables are still scaled by the style.
    const int32_t percent = garden::GrowthPercentOfStyle(PotStyle(myHouse), record ? record->kind : 0);
    return garden::ScalePlantTables(100, percent);
}

int32_t TotalGrowth(const garden::SScaledPlantTables& scaled, int32_t kind, const char* caller)
{
    const int32_t slot = garden::KindSlotOfCode(kind);
    // Slots count from 1 and the table from 0, hence the check from 1 and the `- 1` below.
    if (slot < 1 || slot > int32_t(garden::kKindSlots)) {
        Log(caller, "plant kind " + std::to_string(kind) + " is in no table");
        return 0;
    }
    return scaled.growth[slot - 1];
}

void ClearPot(CohabitPotState& pot)
{
    pot.kind = 0;
    pot.value = 0;
    pot.stage = 0;
    pot.bugs = pot.unhappy = pot.needsFertiliser = pot.needsWater = kUnknownFlag;
}

void Log(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

} // namespace gardenui
