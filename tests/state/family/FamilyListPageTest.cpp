// The family list page: the page strip over lists of 20, 60 and 200 families (its edge cases as
// tables), the strip drawn on the screen, the kinds and the search (the text cut to twelve bytes
// on a whole character), the rows, a row's click and double click, the top family and the
// details of a family, the own family's only for a formal member.
#include "FamilyCenterFixture.h"

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "state/family/FamilyPageStrip.h"

namespace familylistpagetest {

using familycentertest::Bytes;
using familycentertest::FamilyCenterFixture;
using familycenter::SPageStrip;

constexpr uint32_t kNormal = 0xFFFFFCA5u, kChosen = 0xFFFF7E00u, kGrey = 0xFFC4C4C4u;

// One step of the strip and what it leaves.
struct SStep {
    char op; // 'l' label (arg), 'h' home, 'u' up, 'd' down, 'e' end
    int arg;
    bool moved;
    // The list index of the first row shown, the chosen label's place from 0 to 6, and the page
    // number on the leftmost label. They hang together: row 176 is page 176 / 8 + 1 = 23, which is
    // label 1 of a strip starting at 22.
    int firstRow, curButton, firstLabel;
    std::vector<int> grey; // labels (by number) shown grey
};

// Runs all steps on one strip, so each starts from where the last one ended and a wrong step
// upsets those after it. The strip does not keep the size of the list; `n` goes along with every
// call.
void RunSteps(int32_t n, const std::vector<SStep>& steps)
{
    SPageStrip strip;
    strip.Reset();
    int index = 0;
    for (const SStep& s : steps) {
        bool moved = false;
        switch (s.op) {
        case 'l': moved = strip.ClickLabel(s.arg, n); break;
        case 'h': moved = strip.Home(n); break;
        case 'u': moved = strip.Up(n); break;
        case 'd': moved = strip.Down(n); break;
        case 'e': moved = strip.End(n); break;
        }
        const std::string at = "n=" + std::to_string(n) + " step " + std::to_string(index++) + " " + s.op;
        EXPECT_EQ(moved, s.moved) << at;
        EXPECT_EQ(strip.firstRow, s.firstRow) << at;
        EXPECT_EQ(strip.curButton, s.curButton) << at;
        // The chosen label always shows the current page.
        EXPECT_EQ(strip.numbers[size_t(strip.curButton)], strip.firstRow / 8 + 1) << at;
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(strip.numbers[size_t(k)], s.firstLabel + k) << at << " label " << k;
            const bool grey = std::find(s.grey.begin(), s.grey.end(), s.firstLabel + k) != s.grey.end();
            // The chosen colour wins over grey, and a label that is in neither role must have the
            // normal colour again.
            const uint32_t colour = k == s.curButton ? kChosen : grey ? kGrey : kNormal;
            EXPECT_EQ(strip.colours[size_t(k)], colour) << at << " label " << k;
        }
    }
}

// Twenty families fill three pages of 8, 8 and 4 rows, so only labels 0 to 2 answer a click. The
// empty grey lists also fix that the labels 4 to 7 keep the normal colour here. Home and Up on the
// first page report no move.
TEST(FamilyPageStrip, TwentyFamiliesLeaveTheLabelsPastTheThirdPageIdle)
{
    RunSteps(20, {
                     {'l', 3, false, 0, 0, 1, {}}, {'l', 6, false, 0, 0, 1, {}}, {'l', 2, true, 16, 2, 1, {}},
                     {'d', 0, false, 16, 2, 1, {}}, {'e', 0, false, 16, 2, 1, {}}, {'u', 0, true, 8, 1, 1, {}},
                     {'h', 0, true, 0, 0, 1, {}},   {'u', 0, false, 0, 0, 1, {}}, {'h', 0, false, 0, 0, 1, {}},
                 });
}

// Sixty families make eight pages, one more than a strip holds. Down from page 7 starts a new
// strip at 8, whose other labels, 9 to 14, have no page and are grey; Up returns to page 7 as the
// last label of the first strip.
TEST(FamilyPageStrip, SixtyFamiliesPageDownFromTheSeventhPageToTheNextStrip)
{
    RunSteps(60, {
                     {'l', 6, true, 48, 6, 1, {}},
                     {'d', 0, true, 56, 0, 8, {9, 10, 11, 12, 13, 14}},
                     {'d', 0, false, 56, 0, 8, {9, 10, 11, 12, 13, 14}},
                     {'e', 0, false, 56, 0, 8, {9, 10, 11, 12, 13, 14}},
                     {'l', 1, false, 56, 0, 8, {9, 10, 11, 12, 13, 14}},
                     // From a strip that starts at page 8, back to the first strip.
                     {'u', 0, true, 48, 6, 1, {}},
                 });
}

// Two hundred families make 25 pages, so the strips start at 1, 8, 15 and 22, and the last one has
// 26 to 28 in grey. End goes from row 0 to 56, 112 and 168, seven pages of eight rows each time.
// Home goes back by the same 56 rows, from 160 to 104 and 48, and stops at 0 where less than that
// is left.
TEST(FamilyPageStrip, TwoHundredFamiliesJumpBySevenPagesAndPageUpAcrossStrips)
{
    RunSteps(200, {
                      {'e', 0, true, 56, 0, 8, {}},
                      {'e', 0, true, 112, 0, 15, {}},
                      {'e', 0, true, 168, 0, 22, {26, 27, 28}},
                      {'e', 0, false, 168, 0, 22, {26, 27, 28}}, // fewer than seven pages follow
                      {'d', 0, true, 176, 1, 22, {26, 27, 28}},
                      {'l', 3, true, 192, 3, 22, {26, 27, 28}},
                      {'l', 4, false, 192, 3, 22, {26, 27, 28}}, // page 26 does not exist
                      {'u', 0, true, 184, 2, 22, {26, 27, 28}},
                      {'u', 0, true, 176, 1, 22, {26, 27, 28}},
                      {'u', 0, true, 168, 0, 22, {26, 27, 28}},
                      // From a strip that starts at page 22: the strip ending with page 21.
                      {'u', 0, true, 160, 6, 15, {}},
                      {'h', 0, true, 104, 6, 8, {}},
                      {'h', 0, true, 48, 6, 1, {}},
                      {'h', 0, true, 0, 0, 1, {}},
                  });
}

// Even the label of page 1 reports no move when there are no rows, and the strip stays as Reset
// left it.
TEST(FamilyPageStrip, AnEmptyListPagesNowhere)
{
    RunSteps(0, {{'l', 0, false, 0, 0, 1, {}}, {'l', 1, false, 0, 0, 1, {}}, {'d', 0, false, 0, 0, 1, {}},
                 {'e', 0, false, 0, 0, 1, {}}});
}

class FamilyListPage : public FamilyCenterFixture {
public:
    // Id, name and slogan all derive from `i`, so a cell's text tells which family landed in the
    // row.
    static CFamilyInfo Family(int i, uint32_t popularity, uint32_t honour)
    {
        CFamilyInfo f;
        f.m_familyId = 100 + i;
        std::snprintf(f.m_name, sizeof(f.m_name), "F%d", i);
        std::snprintf(f.m_slogan, sizeof(f.m_slogan), "S%d", i);
        f.m_popularity = popularity;
        f.m_honour = honour;
        return f;
    }
    // Popularity falls with the index while honour rises, so the two columns cannot be mistaken
    // for each other. The families are appended to both rankings, and a second call would add them
    // again.
    void Rank(int n)
    {
        for (int i = 0; i < n; ++i) {
            family->m_popularityRanking.push_back(Family(i, 1000 - i, 50 + i));
            family->m_honourRanking.push_back(Family(i, 1000 - i, 50 + i));
        }
    }
    Ctl2D::CCtlReportList* Rows() const { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("RankList")); }
    std::string Cell(int row, int column) const
    {
        std::string text;
        Rows()->GetItemText(row, column, text);
        return text;
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    // Returns 0 for a missing label, which is none of the three colours the tests compare with.
    uint32_t Colour(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetTextColor() : 0;
    }
    // The family details answer of family `id` named `name`.
    static Bytes Details(int32_t id, const std::string& name, uint8_t open, const std::string& intro)
    {
        // Four zero bytes are the result of a successful answer. The pushes below are the layout
        // itself: moving or dropping one shifts every field that follows it.
        Bytes b = {0, 0, 0, 0};
        auto i32 = [&b](int32_t v) {
            for (int k = 0; k < 4; ++k)
                b.push_back(uint8_t(uint32_t(v) >> (8 * k)));
        };
        // The length takes two bytes, but the upper one is fixed at 0, so this serves only strings
        // of up to 255 bytes.
        auto str = [&b](const std::string& s) {
            b.push_back(uint8_t(s.size()));
            b.push_back(0);
            b.insert(b.end(), s.begin(), s.end());
        };
        i32(id);
        str(name);
        str("head");
        b.insert(b.end(), {2, 0});         // emblem
        i32(77);                            // honour
        i32(880);                           // popularity
        b.push_back(3);                     // level
        b.insert(b.end(), {30, 0, 12, 0}); // limit 30, count 12
        i32(5000);                          // bank
        str(intro);
        b.push_back(4);    // rank
        b.push_back(open); // open
        str("slogan");
        return b;
    }
};

// Goes through the sixty-family steps of the strip with real controls. Label 6 shows page 7, whose
// first row is number 48 + 1 = 49; page 8 has only the rows 56 to 59, hence four rows ending in
// F59. RankNum1 turns grey as page 9 and normal again as page 2.
TEST_F(FamilyListPage, TheStripOnScreenFollowsThePagingButtons)
{
    Rank(60);
    Enter();
    ASSERT_EQ(Rows()->GetRowCount(), 8);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(0, 1), "F0");
    EXPECT_EQ(Cell(0, 2), "1000");
    EXPECT_EQ(Cell(7, 3), "S7");
    fx->Click("RankNum6");
    EXPECT_TRUE(Checked("RankNum6"));
    EXPECT_FALSE(Checked("RankNum0"));
    EXPECT_EQ(Colour("RankNum6"), kChosen);
    EXPECT_EQ(Cell(0, 0), "49");
    ASSERT_EQ(Rows()->GetRowCount(), 8);
    fx->Click("Pagedown");
    ASSERT_EQ(Rows()->GetRowCount(), 4);
    EXPECT_EQ(Cell(3, 1), "F59");
    EXPECT_EQ(Text("RankNum0"), "8");
    EXPECT_EQ(Text("RankNum6"), "14");
    EXPECT_TRUE(Checked("RankNum0"));
    EXPECT_EQ(Colour("RankNum0"), kChosen);
    EXPECT_EQ(Colour("RankNum1"), kGrey);
    fx->Click("Pageup");
    EXPECT_EQ(Text("RankNum0"), "1");
    EXPECT_TRUE(Checked("RankNum6"));
    EXPECT_EQ(Colour("RankNum1"), kNormal);
    fx->Click("PageupToHome");
    EXPECT_EQ(Cell(0, 1), "F0");
    EXPECT_TRUE(Checked("RankNum0"));
}

TEST_F(FamilyListPage, TheSearchSendsTwelveBytesCutOnAWholeCharacter)
{
    struct Case {
        const char* typed;
        Bytes sent;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrst", {12, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'}},
        // "a" and six of "星光舞社星光舞": 13 bytes would split the seventh character.
        {"a星光舞社星光舞", {11, 0, 'a', 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7, 0xD0, 0xC7}},
        {"星光", {4, 0, 0xD0, 0xC7, 0xB9, 0xE2}},
    };
    Enter();
    for (const Case& c : cases) {
        net->m_sent.clear();
        net->m_flags.clear();
        // Puts an old result in place, so that the check below can see the new search discard it.
        family->m_searchResults.push_back(Family(1, 1, 1));
        fx->SetEditText("SearchFamily", c.typed);
        fx->Click("Search");
        ASSERT_EQ(Sent(7527).size(), 1u) << c.typed;
        EXPECT_EQ(Sent(7527)[0], c.sent) << c.typed;
        EXPECT_EQ(net->m_flags.back(), 1);
        EXPECT_TRUE(family->m_searchResults.empty()) << c.typed;
    }
    // An empty text sends nothing and ends a search.
    net->m_sent.clear();
    fx->SetEditText("SearchFamily", "");
    fx->Click("Search");
    EXPECT_TRUE(Sent(7527).empty());
    EXPECT_FALSE(center->IsSearchMode());
}

TEST_F(FamilyListPage, SearchResultsShowTheColumnOfTheKindChosen)
{
    Rank(20);
    Enter();
    fx->SetEditText("SearchFamily", "F1");
    fx->Click("Search");
    // The first answer of two: nothing to show or page yet.
    family->m_searchResults = {Family(1, 300, 9)};
    family->m_searchIncomplete = 1;
    // The body is empty because the page takes the results from the family data, which the test
    // fills itself. While m_searchIncomplete is set, the message must not switch the page to the
    // search.
    Deliver(7528, {});
    EXPECT_FALSE(center->IsSearchMode());
    family->m_searchResults.push_back(Family(11, 400, 8));
    family->m_searchIncomplete = 0;
    Deliver(7528, {});
    ASSERT_TRUE(center->IsSearchMode());
    ASSERT_EQ(Rows()->GetRowCount(), 2);
    EXPECT_EQ(Cell(1, 1), "F11");
    EXPECT_EQ(Cell(1, 2), "400");
    // Changing the kind keeps the search and only swaps the value column: F11 shows its honour, 8,
    // in place of its popularity, 400.
    fx->Click("rongyu");
    EXPECT_TRUE(center->IsSearchMode());
    EXPECT_TRUE(Visible("RankBg2"));
    EXPECT_FALSE(Visible("RankBg1"));
    EXPECT_EQ(Cell(1, 2), "8");
    fx->Click("renqi");
    EXPECT_EQ(Cell(1, 2), "400");
    // An empty result ends the search with its notice.
    family->m_searchResults.clear();
    Deliver(7528, {});
    EXPECT_FALSE(center->IsSearchMode());
    EXPECT_EQ(fx->NoticeText(), "未找到匹配的家族");
}

TEST_F(FamilyListPage, ARowClickAsksForDetailsOnceAndADoubleClickEntersAnOpenFamily)
{
    MakeOwn(familycentertest::MEMBER);
    Rank(3);
    // Closes F1 alone. The others keep the default, which lets the double click on row 0 enter.
    family->m_popularityRanking[1].m_infoOpen = 0;
    Enter();
    // The entry has already sent a 7545 for the own family, which would upset the counts below.
    net->m_sent.clear();
    net->m_flags.clear();
    center->OnRankListSelect(nullptr, 2);
    ASSERT_EQ(Sent(7545).size(), 1u);
    // The details are asked for by name, not by id, while the request to enter the room further
    // down carries the id.
    EXPECT_EQ(Sent(7545)[0], (Bytes{2, 0, 'F', '2'}));
    EXPECT_EQ(net->m_flags.back(), 1);
    Deliver(7546, Details(102, "F2", 1, "intro"));
    EXPECT_EQ(Text("Info1"), "F2");
    EXPECT_EQ(Text("Info4"), "12/30");
    EXPECT_EQ(Text("Info6"), "intro");
    // Held now: a second click shows it without asking.
    center->OnRankListSelect(nullptr, 2);
    EXPECT_EQ(Sent(7545).size(), 1u);
    // A closed family's information and room stay closed.
    Deliver(7546, Details(101, "F1", 0, "secret"));
    EXPECT_EQ(Text("Info6"), "未开放");
    center->OnRankListDoubleClick(nullptr, 1);
    EXPECT_EQ(fx->NoticeText(), "对不起，该家族未开放!");
    EXPECT_TRUE(Sent(7541).empty());
    center->OnRankListDoubleClick(nullptr, 0);
    ASSERT_EQ(Sent(7541).size(), 1u);
    EXPECT_EQ(Sent(7541)[0], (Bytes{100, 0, 0, 0}));
    // Entering also notes the id and name of the visited family.
    EXPECT_EQ(family->m_visitedFamilyId, 100);
    EXPECT_STREQ(family->m_visitedFamilyName, "F0");
    // A failed answer tells so and leaves the panel.
    Deliver(7546, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "对不起，查找不到该家族！");
    // F1 comes from the last answer that succeeded; a failed one must not empty the panel.
    EXPECT_EQ(Text("Info1"), "F1");
}

TEST_F(FamilyListPage, TheOwnFamilysDetailsFillTheOwnRecordOnlyForAFormalMember)
{
    for (familycentertest::EMembership membership : {familycentertest::APPLYING, familycentertest::MEMBER}) {
        MakeOwn(membership);
        Enter();
        // Done after Enter, which empties the list. The two members must survive the answer, since
        // the details fill in the family's own fields without resetting its members.
        family->m_myFamily.m_members.resize(2);
        Deliver(7546, Details(7, "星光舞社", 0, "our intro"));
        EXPECT_EQ(Text("Info1"), "星光舞社") << membership;
        EXPECT_EQ(Text("Info6"), "our intro") << membership; // the own family's is always shown
        // Both memberships get the same answer and both see it in the panel. An applicant's own
        // record, though, keeps the -1 set by the entry, and the labels of the own family's page
        // stay empty.
        if (membership == familycentertest::APPLYING) {
            EXPECT_EQ(family->m_myFamily.m_familyId, -1);
            EXPECT_EQ(Text("ShapeFamilyname"), "");
        } else {
            EXPECT_EQ(family->m_myFamily.m_familyId, 7);
            EXPECT_EQ(family->m_myFamily.m_popularity, 880u);
            EXPECT_EQ(family->m_myFamily.m_members.size(), 2u);
            EXPECT_EQ(Text("ShapeFamilyname"), "星光舞社");
            EXPECT_EQ(Text("ShapeFamilyPop"), "880");
            EXPECT_EQ(Text("familyinfo4"), "5");
            EXPECT_EQ(Text("familyinfo2"), "12/30");
        }
    }
}

TEST_F(FamilyListPage, TheTopFamilyShowsWhatTheFamilyDataHolds)
{
    Enter();
    std::snprintf(family->m_topFamilyName, sizeof(family->m_topFamilyName), "%s", "月光舞团");
    std::snprintf(family->m_topFamilyLeader, sizeof(family->m_topFamilyLeader), "%s", "阿月");
    family->m_topFamilyHighest = 5000;
    // As with the search, the message carries nothing here and only tells the page to show what
    // the family data holds. The fields are therefore filled before it is delivered.
    Deliver(7540, {});
    EXPECT_EQ(Text("renqiFamily"), "月光舞团");
    EXPECT_EQ(Text("Leader"), "阿月");
    EXPECT_EQ(Text("highest"), "5000");
}

} // namespace familylistpagetest
