/*
 * Keeps the shown company's record beside two parallel lists, the effect text and the step of each
 * technology, where one index serves both. AddTechnologySteps fills the lists from the table and
 * the reported levels. AdvanceTechnology later works the level back out of the stored position and
 * rewrites that one entry. The object built last answers Get until it is destroyed.
 */
#include "data/superstar/SuperStarCompany.h"

#include <cstdint>

#include "data/superstar/CompanyTables.h"

namespace {
CSuperStarCompany* g_pSuperStarCompany = nullptr;
const std::optional<std::string> kNoTechText;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

// Signs and decimal points only separate numbers. For "+5% for 20 s" and n = 1 the loop stops at
// 5, steps over it, stops at 20 and returns 20.
int32_t NthNumberOfText(const char* text, int n)
{
    if (!text || n < 0)
        return 0;
    // The text is taken with a blank in front, so that every number, the first one too, has a
    // run of other characters before it; the n numbers before the wanted one are skipped.
    const std::string padded = std::string(" ") + text;
    const char* p = padded.c_str();
    for (int i = 0; i <= n; ++i) {
        const char* run = p;
        while (*p && !IsDigit(*p))
            ++p;
        if (p == run || !*p)
            return 0;
        if (i == n)
            break;
        while (IsDigit(*p))
            ++p;
    }
    // The check after each digit keeps the value below 2^31 before the next multiplication, so a
    // digit run of any length cannot overflow the 64 bits.
    int64_t value = 0;
    for (; IsDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT32_MAX)
            return 0; // a number outside the 32-bit range reads 0 like the tables' numbers
    }
    return static_cast<int32_t>(value);
}

CSuperStarCompany::CSuperStarCompany()
{
    g_pSuperStarCompany = this;
}

CSuperStarCompany::~CSuperStarCompany()
{
    if (g_pSuperStarCompany == this)
        g_pSuperStarCompany = nullptr;
}

CSuperStarCompany* CSuperStarCompany::Get()
{
    return g_pSuperStarCompany;
}

void CSuperStarCompany::Clear()
{
    m_company.reset();
    m_steps.clear();
    m_texts.clear();
}

void CSuperStarCompany::AddTechnology(std::optional<std::string> text, int32_t position, std::optional<std::string> next)
{
    m_texts.push_back(std::move(text));
    m_steps.push_back(TechStep{position, std::move(next)});
}

bool CSuperStarCompany::SetTechnology(size_t index, std::optional<std::string> text, int32_t position,
                                      std::optional<std::string> next)
{
    if (index >= m_texts.size() || index >= m_steps.size())
        return false;
    m_texts[index] = std::move(text);
    m_steps[index] = TechStep{position, std::move(next)};
    return true;
}

const std::optional<std::string>& CSuperStarCompany::GetTechnologyText(size_t index) const
{
    return index < m_texts.size() ? m_texts[index] : kNoTechText;
}

const CSuperStarCompany::TechStep* CSuperStarCompany::GetTechnologyStep(size_t index) const
{
    return index < m_steps.size() ? &m_steps[index] : nullptr;
}

int32_t CSuperStarCompany::GetTechNumber(size_t index, int n) const
{
    const std::optional<std::string>& text = GetTechnologyText(index);
    return text ? NthNumberOfText(text->c_str(), n) : 0;
}

// Entries are appended, so the lists must be empty beforehand: AdvanceTechnology uses one index
// for table and lists.
void CSuperStarCompany::AddTechnologySteps(const TechnologyTable& table, const std::vector<int32_t>& levels)
{
    int32_t before = 0;
    for (size_t t = 0; t < table.GetCount() && t < levels.size(); ++t) {
        const int32_t level = levels[t];
        const int32_t count = static_cast<int32_t>(table.GetLevelCount(t));
        // A full level shares the position of the level before it. With level counts 3 and 4 and
        // levels 2 and 4, the positions are 2 + 0 = 2 and 4 + 3 - 1 = 6.
        const int64_t position = int64_t(level) + before - (level == count ? 1 : 0);
        AddTechnology(table.Text(t, level), static_cast<int32_t>(position), table.Text(t, int64_t(level) + 1));
        before += count;
    }
}

bool CSuperStarCompany::AdvanceTechnology(const TechnologyTable& table)
{
    if (!m_company)
        return false;
    // None under research (0) becomes -1 and is refused below.
    const int64_t c = int64_t(m_company->researching) - 1;
    if (c < 0 || static_cast<uint64_t>(c) >= table.GetCount() || static_cast<uint64_t>(c) >= m_steps.size())
        return false;
    const size_t tech = static_cast<size_t>(c);
    const int32_t d = m_steps[tech].position;
    const int64_t count = static_cast<int64_t>(table.GetLevelCount(tech));
    // The new level. In a first technology of 3 levels, position 2 gives 2 - 0 + 1 = 3, which is
    // the last, so the position stays 2 and no next text is kept.
    const int64_t i = int64_t(d) - table.LevelsBefore(tech) + 1;
    const bool last = i >= count;
    SetTechnology(tech, table.Text(tech, i), last ? d : static_cast<int32_t>(int64_t(d) + 1), last ? std::nullopt : table.Text(tech, i + 1));
    m_company->researching = 0;
    return true;
}

// Names may repeat in the list; the one added first answers. On false, out is untouched.
bool CSuperStarCompany::FindFriendCompany(const std::string& name, CompanyRecord& out) const
{
    for (const CompanyRecord& record : m_friends)
        if (name == record.name) {
            out = record;
            return true;
        }
    return false;
}
