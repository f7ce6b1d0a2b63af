// The shown company: its technology numbers, the steps built from the research room's levels,
// one advance, and the friend companies.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/superstar/CompanyTables.h"
#include "data/superstar/SuperStarCompany.h"

namespace starcompanytest {

TEST(StarCompany, TechnologyNumbersByTheirScanRule)
{
    CSuperStarCompany company;
    // This technology has no current text, only the next one, "x1". Its numbers are expected to be
    // 0, which shows that GetTechNumber does not scan the next text.
    company.AddTechnology(std::nullopt, 0, std::string("x1"));
    company.AddTechnology(std::string("a10b5"), 1, std::nullopt);
    company.AddTechnology(std::string("7x"), 2, std::nullopt);
    struct SCase {
        size_t tech;
        int n;
        int32_t number;
    };
    // The second value picks the number within the text, counting from 0: "a10b5" gives 10, then
    // 5, then 0 once the numbers run out. A negative pick and technology 3, past the end of the
    // list, give 0 too, so 0 does not tell a missing number from a real zero.
    const SCase cases[] = {
        {0, 0, 0}, {0, 1, 0}, {1, 0, 10}, {1, 1, 5}, {1, 2, 0}, {2, 0, 7}, {2, 1, 0}, {3, 0, 0}, {1, -1, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(company.GetTechNumber(c.tech, c.n), c.number) << c.tech << "/" << c.n;
    EXPECT_EQ(NthNumberOfText("+5%, 99999999999 more 3", 0), 5);
    // The number that is too large gives 0 but keeps its place in the count, so the 3 is found at
    // 2 and not at 1.
    EXPECT_EQ(NthNumberOfText("+5%, 99999999999 more 3", 1), 0); // outside 32 bits
    EXPECT_EQ(NthNumberOfText("+5%, 99999999999 more 3", 2), 3);
}

// Three technologies of 2, 3 and 1 levels.
TechnologyTable ThreeTechnologies()
{
    TechnologyTable table;
    // The number before each text is the level, and it starts again at 1 with each technology.
    const std::string text = "1 a1\n2 a2\n1 b1\n2 b2\n3 b3\n1 c1\n";
    table.Parse(text.data(), text.size());
    return table;
}

// The defaulted comparison lets whole lists of steps be checked at once. A missing text is an
// empty optional, which is not equal to an empty string.
struct SStep {
    std::optional<std::string> text;
    int32_t position;
    std::optional<std::string> next;
    bool operator==(const SStep&) const = default;
};

std::vector<SStep> Steps(const CSuperStarCompany& company)
{
    std::vector<SStep> steps;
    for (size_t i = 0; i < company.GetTechnologyCount(); ++i)
        steps.push_back({company.GetTechnologyText(i), company.GetTechnologyStep(i)->position,
                         company.GetTechnologyStep(i)->next});
    return steps;
}

TEST(StarCompany, StepsFromTheResearchLevelsThenOneAdvance)
{
    const TechnologyTable table = ThreeTechnologies();
    CSuperStarCompany company;
    // Seen as a subscript into the table's six lines, position 4 is b3 and position 5 is c1, the
    // current texts. At level 0 there is no current text, and position 0 is a1, the text still to
    // come.
    company.AddTechnologySteps(table, {0, 3, 1});
    // a at level 0: position 0 + 0; b at its last level 3: 3 + 2 - 1; c at its last level 1:
    // 1 + 5 - 1.
    EXPECT_EQ(Steps(company), (std::vector<SStep>{{std::nullopt, 0, "a1"}, {"b3", 4, std::nullopt},
                                                  {"c1", 5, std::nullopt}}));
    auto record = std::make_unique<CompanyRecord>();
    // The value counts from 1, so 1 means the first technology, entry 0 of the list; 0 means that
    // nothing is under research.
    record->researching = 1;
    company.SetCompany(std::move(record));
    ASSERT_TRUE(company.AdvanceTechnology(table));
    // a: d 0, i = 0 - 0 + 1 = 1 of 2 levels.
    EXPECT_EQ(Steps(company)[0], (SStep{"a1", 1, "a2"}));
    EXPECT_EQ(company.GetCompany()->researching, 0);
    // The successful advance has set this back to 0, so without a new value the second call would
    // return false.
    company.GetCompany()->researching = 1;
    ASSERT_TRUE(company.AdvanceTechnology(table));
    // i = 1 - 0 + 1 = 2, the last level: the position stays.
    EXPECT_EQ(Steps(company)[0], (SStep{"a2", 1, std::nullopt}));
}

TEST(StarCompany, AdvancingNothingUnderResearchOrPastTheListChangesNothing)
{
    const TechnologyTable table = ThreeTechnologies();
    CSuperStarCompany company;
    EXPECT_FALSE(company.AdvanceTechnology(table)); // no company
    // The steps have to exist before the loop, so that each refusal comes from the researching
    // value and not from an empty list.
    company.AddTechnologySteps(table, {1, 1, 0});
    const std::vector<SStep> before = Steps(company);
    auto record = std::make_unique<CompanyRecord>();
    company.SetCompany(std::move(record));
    // 0 is nothing under research, 4 is one past the three technologies, and the last two are a
    // negative number and the largest 32-bit one.
    for (int32_t researching : {0, 4, -1, 0x7FFFFFFF}) {
        company.GetCompany()->researching = researching;
        EXPECT_FALSE(company.AdvanceTechnology(table)) << researching;
        // A refused advance leaves the value as it was; only a successful one resets it to 0.
        EXPECT_EQ(company.GetCompany()->researching, researching);
    }
    EXPECT_EQ(Steps(company), before);
    // A level past the technology's texts gives none.
    CSuperStarCompany far;
    // Level 9 is past the two texts of the first technology and -3 is below any level. Both leave
    // the current text empty.
    far.AddTechnologySteps(table, {9, -3, 1});
    EXPECT_FALSE(far.GetTechnologyText(0));
    EXPECT_FALSE(far.GetTechnologyStep(0)->next);
    EXPECT_FALSE(far.GetTechnologyText(1));
}

TEST(StarCompany, ClearKeepsTheFriendCompanies)
{
    CSuperStarCompany company;
    EXPECT_EQ(CSuperStarCompany::Get(), &company);
    company.SetCompany(std::make_unique<CompanyRecord>());
    company.AddTechnology(std::string("1"), 0, std::nullopt);
    CompanyRecord friendCompany;
    // The name is a fixed array, so the copy is bounded by its size and always ends with a zero.
    std::snprintf(friendCompany.name, sizeof friendCompany.name, "%s", "Pal");
    friendCompany.level = 4;
    company.AddFriendCompany(friendCompany);
    company.Clear();
    EXPECT_EQ(company.GetCompany(), nullptr);
    EXPECT_EQ(company.GetTechnologyCount(), 0u);
    // With the list emptied, even entry 0 is out of range: setting a technology replaces an entry
    // and does not add one.
    EXPECT_FALSE(company.SetTechnology(0, std::nullopt, 0, std::nullopt));
    CompanyRecord found;
    // The search is by name and fills the caller's record, so the result is a copy and not a
    // pointer into the list.
    ASSERT_TRUE(company.FindFriendCompany("Pal", found));
    EXPECT_EQ(found.level, 4);
    EXPECT_FALSE(company.FindFriendCompany("Other", found));
    company.ClearFriendCompanies();
    EXPECT_EQ(company.GetFriendCompanyCount(), 0u);
}

} // namespace starcompanytest
