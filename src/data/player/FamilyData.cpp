#include "data/player/FamilyData.h"

#include <cstring>

#include "net/Msg.h"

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

void CFamilyData::SetNotice(const char* text)
{
    if (!text)
        text = "";
    const size_t n = GbkCutLength(text, std::strlen(text), SFamilyInfo::kNoticeSize - 1);
    m_info.notice.assign(text, n);
}
