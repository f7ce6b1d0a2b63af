#include "data/room/GardenData.h"

#include "data/room/CohabitRoomSession.h"

namespace {
CGardenData* g_gardenData = nullptr;
}

CGardenData::CGardenData() : pot(new CohabitPotState())
{
    g_gardenData = this;
}

CGardenData::~CGardenData()
{
    delete pot;
    pot = nullptr;
    if (g_gardenData == this)
        g_gardenData = nullptr;
}

CGardenData* CGardenData::Get()
{
    return g_gardenData;
}
