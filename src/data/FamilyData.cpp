/*
 * The slot holds the newest instance, and destroying an older one leaves it alone.
 */
#include "data/FamilyData.h"

namespace {
CFamilyData* g_pFamilyData = nullptr;
}

CFamilyData::CFamilyData()
{
    g_pFamilyData = this;
}

CFamilyData::~CFamilyData()
{
    if (g_pFamilyData == this)
        g_pFamilyData = nullptr;
}

CFamilyData* CFamilyData::Get()
{
    return g_pFamilyData;
}
