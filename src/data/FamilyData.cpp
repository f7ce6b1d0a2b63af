#include "data/FamilyData.h"

#include <cstring>

#include "net/Msg.h"

namespace {
CFamilyData* g_family = nullptr;
}

CFamilyData::CFamilyData()
{
    g_family = this;
}

CFamilyData::~CFamilyData()
{
    if (g_family == this)
        g_family = nullptr;
}

CFamilyData* CFamilyData::Get()
{
    return g_family;
}

void CFamilyData::SetNotice(const char* text)
{
    if (!text)
        text = "";
    const size_t n = GbkCutLength(text, std::strlen(text), SFamilyInfo::kNoticeSize - 1);
    m_info.notice.assign(text, n);
}
