// The agency's day report, rankings and customers driven as a person does, on the starter
// layouts: clicks through the UI manager, the server's answers (bytes written by hand) read by
// the dialogs' own handlers, requests compared with bytes written by hand; the day report on a
// clock the test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/superstar/SuperStarCustomerDlg.h"
#include "dialog/superstar/SuperStarDailyGradeDlg.h"
#include "dialog/superstar/SuperStarRankDlg.h"
#include "state/superstar/StateSuperStar.h"
#include "support/TempFolder.h"
#include "support/files/ArchiveWriter.h"
#include "support/starter/SuperStarReportsStarter.h"
#include "system/files/ArcFile.h"
#include "system/render/UIPicMgr.h"

namespace agency_reports_test {

using Bytes = std::vector<uint8_t>;
using G = CSuperStarDailyGradeDlg;
using R = CSuperStarRankDlg;
using C = CSuperStarCustomerDlg;

void U32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

void Str(Bytes& b, const std::string& s)
{
    b.push_back(uint8_t(s.size()));
    b.push_back(uint8_t(s.size() >> 8));
    b.insert(b.end(), s.begin(), s.end());
}

// Noon of a local date.
std::time_t LocalNoon(int year, int month, int day)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

std::time_t g_now = 0;
std::time_t TestNow() { return g_now; }

struct SDay {
    uint32_t first, second, total, records, films, magazines;
};

Bytes DaysAnswer(const std::vector<SDay>& days)
{
    Bytes b;
    U32(b, uint32_t(days.size()));
    for (const SDay& d : days) {
        for (uint32_t v : {d.first, d.second, d.total, d.records, d.films, d.magazines})
            U32(b, v);
        Str(b, "");
    }
    return b;
}

class AgencyReportsTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteSuperStarReportFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const char* folder : {"SuperStarDialog\\DailyGradeDlg\\", "SuperStarDialog\\RankDlg\\", "SuperStarDialog\\CustomerDlg\\"})
            ASSERT_TRUE(m_pics.LoadPics(folder, 0)) << folder;
        ResetCurrentPackage();
        ArchiveWriter w;
        w.Add(C::kTable, testsupport::CustomerInfoText() + "10 20 30\r\n50 60 70\r\n");
        w.Add("CustomerName.txt", "0 学生\r\n1 白领\r\n2 老板\r\n3 明星\r\n4 富豪\r\n");
        ASSERT_TRUE(w.Write(m_package.String()));
        CArcFile::StartArc("Datas", (m_package.String() + "/").c_str());
        m_data.LoadTables();
        g_now = LocalNoon(2026, 3, 3);
        G::SetClock(&TestNow);
    }
    void TearDown() override
    {
        G::SetClock(nullptr);
        EventDlg::TearDown();
        CArcFile::StopArc();
    }
    std::string LabelText(const char* name)
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "(none)";
    }
    bool Visible(const char* name) { return Ctl(name) && Ctl(name)->IsVisible(); }
    bool Enabled(const char* name) { return Ctl(name) && !Ctl(name)->IsDisabled(); }
    bool Checked(const char* name)
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        return box && box->GetCheck();
    }
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }
    // The size of the picture a list cell shows (0 x 0: none); the grade pictures are 14 x 14,
    // a day's cell 20 x 36, the veil 40 x 36 and the empty picture 2 x 2 (the colours are the
    // pixel test's).
    std::pair<int, int> CellPicture(const char* list, int row, int column)
    {
        Ctl2D::SListRow* r = List(list) ? List(list)->GetRow(row) : nullptr;
        if (!r || size_t(column) >= r->cells.size() || !r->cells[size_t(column)].useRect)
            return {0, 0};
        const auto& rect = r->cells[size_t(column)].picRect;
        return {rect.right - rect.left, rect.bottom - rect.top};
    }

    TempFolder m_package{"agencyreports"};
    CSuperStarData m_data;
};

// ---- the day report ----

TEST(DailyGrade, GradesStopAtTheFirstStepTheDayMisses)
{
    struct SCase {
        uint32_t turnover, first, second;
        int grade;
    } cases[] = {
        {9999, 0, 100, 1},          // below the first turnover: the rate is not looked at
        {10000, 49, 100, 1},        // the first turnover, but the rate misses 50
        {600000, 85, 100, 4},       // stops on the turnover of step 4
        {600000, 75, 100, 3},       // stops on the rate of step 3
        {10000000, 100, 100, 8},    // passes all seven steps
        {20000, 60, 0, 1},          // no second count: the rate is 0
    };
    for (const SCase& c : cases)
        EXPECT_EQ(dailygrade::ComputeDayGrade(c.turnover, c.first, c.second), c.grade) << c.turnover << " " << c.first;
}

TEST(DailyGrade, DatesAndScale)
{
    EXPECT_EQ(dailygrade::DayLabels(2026, 3, 3),
              (std::vector<std::string>{"2/24", "2/25", "2/26", "2/27", "2/28", "3/1", "3/2"}));
    EXPECT_EQ(dailygrade::DayLabels(2024, 3, 1)[0], "2/23"); // a leap February
    EXPECT_EQ(dailygrade::DayLabels(2026, 1, 10), (std::vector<std::string>{"1/3", "1/4", "1/5", "1/6", "1/7", "1/8", "1/9"}));
    EXPECT_EQ(dailygrade::DayOfWeek(2026, 1, 1), 4); // a Thursday
    EXPECT_EQ(dailygrade::DayOfWeek(2026, 3, 1), 0); // a Sunday
    EXPECT_EQ(dailygrade::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(dailygrade::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(dailygrade::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(dailygrade::DaysInMonth(2026, 0), 31);
    EXPECT_EQ(dailygrade::DaysInMonth(2026, 14), 0);
    EXPECT_EQ(dailygrade::ScaleStep({1234567}, 1), 30u);
    EXPECT_EQ(dailygrade::ScaleStep({}, 0), 10u);
}

TEST_F(AgencyReportsTest, ThreeDaysPlotTheRightMostPointsJoinedByTwoSegments)
{
    G* dlg = Open<G>();
    ASSERT_EQ(Sent(G::kMsgDays), std::vector<Bytes>{Bytes{}});
    // Yesterday 600,000 (85%), the day before 20,000 (60%), then 1,200,000 (92%).
    Answer(G::kMsgDaysAck, DaysAnswer({{85, 100, 600000, 300000, 200000, 100000},
                                        {60, 100, 20000, 10000, 6000, 4000},
                                        {92, 100, 1200000, 700000, 300000, 200000}}));
    Frames(100);
    EXPECT_EQ(dlg->GetGrades(), (std::vector<uint8_t>{4, 2, 5}));
    CTurnoverChart* total = dlg->GetChart(0);
    ASSERT_NE(total, nullptr);
    std::vector<std::string> scale, days;
    for (auto* l : total->ScaleLabels())
        scale.push_back(l->GetText());
    for (auto* l : total->DayLabelCtls())
        days.push_back(l->GetText());
    EXPECT_EQ(scale, (std::vector<std::string>{"30万", "60万", "90万", "120万", "150万"}));
    EXPECT_EQ(days, (std::vector<std::string>{"2/24", "2/25", "2/26", "2/27", "2/28", "3/1", "3/2"}));
    // The dots (8 x 8) stand on the axis (y 242) at x 66 + 51 k; a value v stands v x 44 / 30
    // above it (44 pixels a scale step of 30万).
    const auto& points = total->Points();
    ASSERT_EQ(points.size(), 7u);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(points[size_t(i)]->IsVisible()) << i;
    const float base = 242.0f - 4.0f;
    const float heights[3] = {120.0f * 44 / 30, 2.0f * 44 / 30, 60.0f * 44 / 30}; // oldest first
    for (int i = 4; i < 7; ++i) {
        EXPECT_TRUE(points[size_t(i)]->IsVisible()) << i;
        EXPECT_FLOAT_EQ(points[size_t(i)]->m_x, float(66 + (i + 1) * 51 - 4)) << i;
        EXPECT_NEAR(points[size_t(i)]->m_y, base - heights[i - 4], 0.01f) << i;
    }
    // Two segments, from point 4 to 5 and from 5 to 6: each starts at its left point's centre,
    // is stretched by 1 / cos of its slope and turned by the slope about (0, 0, 1) (y runs down).
    const auto& segments = total->Segments();
    ASSERT_EQ(segments.size(), 6u);
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(segments[size_t(s)]->IsVisible(), s == 4 || s == 5) << s;
    for (int s = 4; s < 6; ++s) {
        const float rise = heights[s - 4] - heights[s - 3]; // downwards on screen
        const float angle = std::atan2(rise, 51.0f);
        const auto* seg = segments[size_t(s)];
        EXPECT_FLOAT_EQ(seg->m_x, float(66 + (s + 1) * 51)) << s;
        EXPECT_NEAR(seg->m_y, base - heights[s - 4] + 4.0f - 1.5f, 0.01f) << s;
        EXPECT_NEAR(seg->m_scaleX, 1.0f / std::cos(angle), 1e-4f) << s;
        EXPECT_FLOAT_EQ(seg->m_scaleCentreY, 1.5f);
        EXPECT_FLOAT_EQ(seg->m_rotCentreX, 0.0f);
        EXPECT_NEAR(seg->m_rot[2], std::sin(angle / 2), 1e-5f) << s;
        EXPECT_NEAR(seg->m_rot[3], std::cos(angle / 2), 1e-5f) << s;
    }
    // The record chart shows; the film and magazine charts give way.
    EXPECT_TRUE(Visible("RecordTurnoverChart"));
    EXPECT_FALSE(Visible("FilmTurnoverChart"));
    Press("Film");
    EXPECT_TRUE(Visible("FilmTurnoverChart"));
    EXPECT_FALSE(Visible("RecordTurnoverChart"));
    EXPECT_FALSE(Visible("MagazineTurnoverChart"));
}

TEST_F(AgencyReportsTest, AnAnswerWithoutDaysScalesByTenAndPlotsNothing)
{
    G* dlg = Open<G>();
    Answer(G::kMsgDaysAck, DaysAnswer({}));
    std::vector<std::string> scale;
    for (auto* l : dlg->GetChart(1)->ScaleLabels())
        scale.push_back(l->GetText());
    EXPECT_EQ(scale, (std::vector<std::string>{"10万", "20万", "30万", "40万", "50万"}));
    for (auto* p : dlg->GetChart(1)->Points())
        EXPECT_FALSE(p->IsVisible());
    // A count past the body reads the days it holds.
    Bytes cut = DaysAnswer({{85, 100, 600000, 1, 1, 1}});
    cut[0] = 9;
    Answer(G::kMsgDaysAck, cut);
    EXPECT_EQ(dlg->GetGrades(), (std::vector<uint8_t>{4}));
}

TEST_F(AgencyReportsTest, TheCalendarCarriesGradesOnPastDaysOnly)
{
    G* dlg = Open<G>();
    EXPECT_EQ(LabelText("Years"), "2026年3月");
    Answer(G::kMsgDaysAck, DaysAnswer({{85, 100, 600000, 1, 1, 1}, {60, 100, 20000, 1, 1, 1}, {92, 100, 1200000, 1, 1, 1}}));
    // March 2026 starts on a Sunday: the 1st (the day before yesterday) and the 2nd (yesterday)
    // carry their grades; today and later none.
    EXPECT_EQ(CellPicture("CalendarList", 0, 1), std::make_pair(14, 14));
    EXPECT_EQ(CellPicture("CalendarList", 0, 3), std::make_pair(14, 14));
    EXPECT_EQ(CellPicture("CalendarList", 0, 5), std::make_pair(0, 0));
    EXPECT_EQ(CellPicture("CalendarList", 0, 4), std::make_pair(20, 36));
    std::string first;
    List("CalendarList")->GetItemText(0, 0, first);
    EXPECT_EQ(first, " 1");
    // February: the 28th (three days before) carries grade 5.
    Press("CalendarPrevious");
    EXPECT_EQ(LabelText("Years"), "2026年2月");
    EXPECT_EQ(CellPicture("CalendarList", 3, 13), std::make_pair(14, 14)); // Saturday the 28th
    EXPECT_EQ(CellPicture("CalendarList", 3, 11), std::make_pair(0, 0));   // the 27th: before the days held
    // January starts in December: its first cell is Sunday the 28th, faded red.
    Press("CalendarPrevious");
    EXPECT_EQ(LabelText("Years"), "2026年1月");
    std::string december;
    List("CalendarList")->GetItemText(0, 0, december);
    EXPECT_EQ(december, " 28");
    EXPECT_EQ(List("CalendarList")->GetRow(0)->cells[0].colour, 0xDFFF0000u);
    EXPECT_EQ(CellPicture("CalendarMaskList", 0, 0), std::make_pair(40, 36));
    EXPECT_EQ(CellPicture("CalendarMaskList", 0, 4), std::make_pair(2, 2));
    // Months ahead draw no grades.
    for (int i = 0; i < 3; ++i)
        Press("CalendarNext");
    EXPECT_EQ(LabelText("Years"), "2026年4月");
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(CellPicture("CalendarList", r, 2 * k + 1), std::make_pair(0, 0)) << r << " " << k;
    Press("ForwardGradeStandard");
    EXPECT_TRUE(Visible("WinGradeStandard"));
    EXPECT_FALSE(Visible("WinCalendar"));
}

// ---- the rankings ----

// A ranking answer: total, the own entry, then entries of positions from `first` on.
Bytes RankAnswer(uint32_t total, uint32_t ownRank, uint32_t first, int count, const char* name = "公司")
{
    Bytes b;
    U32(b, 0);
    U32(b, total);
    Str(b, "ab");
    U32(b, ownRank);
    b.push_back(uint8_t(ownRank - 1));
    U32(b, 3);
    for (int i = 0; i < count; ++i) {
        Str(b, name + std::to_string(first + uint32_t(i)));
        U32(b, first + uint32_t(i) + 1);
        b.push_back(uint8_t(first + uint32_t(i)));
        U32(b, 100 - first - uint32_t(i));
    }
    return b;
}

TEST_F(AgencyReportsTest, TwentyFiveRanksMakeThreePagesAndTheLastReadsFive)
{
    R* dlg = Open<R>();
    EXPECT_EQ(Sent(R::kMsgLevelRank), std::vector<Bytes>{(Bytes{0, 0, 0, 0})});
    EXPECT_TRUE(Checked("Btn_RankLevel"));
    for (const char* tab : {"Btn_RankAll", "Btn_RankMonth", "Btn_RankWeek", "Btn_RankDay", "Btn_RankFriends"})
        EXPECT_FALSE(Visible(tab)) << tab;
    Answer(R::kMsgLevelRankAck, RankAnswer(25, 57, 0, 10));
    EXPECT_EQ(LabelText("Lab_RankPage"), "1/3");
    EXPECT_FALSE(Enabled("Btn_RankPrePage"));
    EXPECT_TRUE(Enabled("Btn_RankNextPage"));
    // Medals instead of 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Visible(("Lab_RankNo" + std::to_string(i)).c_str()));
        EXPECT_FALSE(Visible(("Lab_RankList_No_" + std::to_string(i)).c_str()));
    }
    EXPECT_EQ(LabelText("Lab_RankList_No_3"), "4");
    EXPECT_EQ(LabelText("Lab_RankList_Name_0"), "公司0");
    EXPECT_EQ(LabelText("Lab_RankList_Money_0"), "100 级");
    EXPECT_TRUE(Visible("Lab_RankLevelTitle"));
    // Rank 57 of 25: the own line under the page.
    EXPECT_TRUE(Visible("Lab_RankList_NoName_No"));
    EXPECT_EQ(LabelText("Lab_RankList_NoName_No"), "57");
    EXPECT_EQ(LabelText("Lab_RankList_NoName_Name"), "ab");
    Press("Btn_RankNextPage");
    Answer(R::kMsgLevelRankAck, RankAnswer(25, 57, 10, 10));
    Press("Btn_RankNextPage");
    // The last page reads five entries: what follows them is not taken for a sixth.
    Bytes last = RankAnswer(25, 57, 20, 6);
    Answer(R::kMsgLevelRankAck, last);
    EXPECT_EQ(Sent(R::kMsgLevelRank), (std::vector<Bytes>{{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}}));
    EXPECT_EQ(LabelText("Lab_RankPage"), "3/3");
    EXPECT_FALSE(Enabled("Btn_RankNextPage"));
    EXPECT_TRUE(Enabled("Btn_RankPrePage"));
    StarRankEntry entry;
    EXPECT_TRUE(m_data.GetRankEntry(2, 24, entry));
    EXPECT_FALSE(m_data.GetRankEntry(2, 25, entry));
    EXPECT_TRUE(Visible("Lab_RankList_Name_4"));
    EXPECT_FALSE(Visible("Lab_RankList_Name_5"));
    EXPECT_FALSE(Visible("Lab_RankNo0"));
    // Back a page: drawn from the store, nothing asked.
    Press("Btn_RankPrePage");
    EXPECT_EQ(Sent(R::kMsgLevelRank).size(), 3u);
    EXPECT_EQ(LabelText("Lab_RankPage"), "2/3");
    EXPECT_EQ(LabelText("Lab_RankList_Name_0"), "公司10");
    EXPECT_EQ(dlg->GetPage(), 1);
}

TEST_F(AgencyReportsTest, TheSalesTabRestartsAtPageZeroAndTheOwnLineShowsOnlyOutsideTheList)
{
    Open<R>();
    Answer(R::kMsgLevelRankAck, RankAnswer(25, 57, 0, 10));
    Press("Btn_RankNextPage");
    Press("Btn_RankSell");
    EXPECT_EQ(Sent(R::kMsgSalesRank), std::vector<Bytes>{(Bytes{0, 0, 0, 0})});
    EXPECT_TRUE(Checked("Btn_RankSell"));
    EXPECT_FALSE(Checked("Btn_RankLevel"));
    Answer(R::kMsgSalesRankAck, RankAnswer(30, 7, 0, 10));
    EXPECT_EQ(LabelText("Lab_RankPage"), "1/3");
    EXPECT_EQ(LabelText("Lab_RankList_Money_1"), "$ 99");
    EXPECT_FALSE(Visible("Lab_RankLevelTitle"));
    EXPECT_FALSE(Visible("Lab_RankList_NoName_No"));
    Answer(R::kMsgSalesRankAck, RankAnswer(30, 57, 0, 10));
    EXPECT_TRUE(Visible("Lab_RankList_NoName_No"));
    // Back to the levels: page 0 asked again.
    Press("Btn_RankLevel");
    EXPECT_EQ(Sent(R::kMsgLevelRank).back(), (Bytes{0, 0, 0, 0}));
    // A refused answer changes nothing.
    Bytes refused;
    U32(refused, 1);
    Answer(R::kMsgLevelRankAck, refused);
    EXPECT_EQ(m_data.GetRankTotal2(), 25);
}

TEST_F(AgencyReportsTest, RankEntriesPastTheBodyAndLongNamesAreCut)
{
    Open<R>();
    // Ten entries promised, three sent.
    Answer(R::kMsgLevelRankAck, RankAnswer(25, 57, 0, 3));
    StarRankEntry entry;
    EXPECT_TRUE(m_data.GetRankEntry(2, 2, entry));
    EXPECT_FALSE(m_data.GetRankEntry(2, 3, entry));
    // A name of 40 bytes keeps 31; a double-byte character is never split.
    Answer(R::kMsgLevelRankAck, RankAnswer(25, 57, 0, 1, std::string(39, 'x').c_str()));
    ASSERT_TRUE(m_data.GetRankEntry(2, 0, entry));
    EXPECT_EQ(entry.name, std::string(31, 'x'));
    Answer(R::kMsgLevelRankAck, RankAnswer(25, 57, 0, 1, (std::string(30, 'x') + "公").c_str()));
    ASSERT_TRUE(m_data.GetRankEntry(2, 0, entry));
    EXPECT_EQ(entry.name, std::string(30, 'x'));
}

// ---- the customers ----

Bytes KindsAnswer(std::initializer_list<int> numbers)
{
    Bytes b;
    U32(b, 0);
    U32(b, uint32_t(numbers.size()));
    for (int n : numbers) {
        U32(b, uint32_t(n));
        U32(b, 0);
        U32(b, 1);
    }
    return b;
}

TEST_F(AgencyReportsTest, AnEmptyPageShowsTenEmptySeats)
{
    std::map<int32_t, CustomerKind> kinds;
    C* dlg = Open<C>(&kinds);
    EXPECT_EQ(Sent(C::kMsgKinds), std::vector<Bytes>{Bytes{}});
    ASSERT_EQ(dlg->GetTable().size(), 5u);
    Answer(C::kMsgKindsAck, KindsAnswer({}));
    for (int k = 0; k < 10; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_TRUE(Visible(("CustomerPic_" + n).c_str())) << k;
        EXPECT_FALSE(Visible(("Customer_" + n).c_str())) << k;
        EXPECT_FALSE(Enabled(("Customer_Btn_" + n).c_str())) << k;
    }
    EXPECT_FALSE(Visible("CD_Lab"));
    EXPECT_EQ(LabelText("Lab_CustomerName"), "");
    // Pre_Btn on the first page and Next_Btn on the last do nothing.
    Press("Pre_Btn");
    EXPECT_EQ(dlg->GetPage(), 0);
    Press("Page_5");
    EXPECT_EQ(dlg->GetPage(), 5);
    EXPECT_TRUE(Checked("Page_5"));
    EXPECT_FALSE(Checked("Page_0"));
    Press("Next_Btn");
    EXPECT_EQ(dlg->GetPage(), 5);
    Press("Pre_Btn");
    EXPECT_EQ(dlg->GetPage(), 4);
}

TEST_F(AgencyReportsTest, AKindOfLevelFourShowsThreeProductsAndUsesTheThirdColumn)
{
    std::map<int32_t, CustomerKind> kinds;
    kinds[0] = {0, 40, 1};
    kinds[4] = {4, 65, 4};
    kinds[7] = {7, 5, 2}; // no table row
    C* dlg = Open<C>(&kinds);
    Answer(C::kMsgKindsAck, KindsAnswer({0, 4, 7, 70}));
    EXPECT_TRUE(Enabled("Customer_Btn_0"));
    EXPECT_FALSE(Visible("CustomerPic_0"));
    EXPECT_FALSE(Enabled("Customer_Btn_1"));
    // Kind 0 chosen at first: level 1, records only, the first column (100).
    EXPECT_EQ(LabelText("PlayerLevel"), "LV 1");
    EXPECT_EQ(LabelText("Lab_CustomerName"), "学生");
    EXPECT_TRUE(Visible("CD_Lab"));
    EXPECT_FALSE(Visible("Film_Lab"));
    auto* slot0 = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_CustomerLv_0"));
    ASSERT_NE(slot0, nullptr);
    EXPECT_EQ(slot0->GetMaximum(), 100);
    EXPECT_EQ(slot0->GetPos(), 40);
    // Kind 4: level 4 uses the third column of row 4 (70).
    Press("Customer_Btn_4");
    EXPECT_EQ(dlg->GetSelectedSlot(), 4);
    EXPECT_TRUE(Checked("Customer_Btn_4"));
    EXPECT_FALSE(Checked("Customer_Btn_0"));
    EXPECT_EQ(LabelText("PlayerLevel"), "LV 4");
    EXPECT_EQ(LabelText("Lab_CustomerName"), "富豪");
    for (const char* label : {"CD_Lab", "Film_Lab", "Magazine_Lab"})
        EXPECT_TRUE(Visible(label)) << label;
    auto* detail = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_CustomerLevel"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetMaximum(), 70);
    EXPECT_EQ(detail->GetPos(), 65);
    // Kind 7 has no table row: its bar stays reset.
    auto* slot7 = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_CustomerLv_7"));
    ASSERT_NE(slot7, nullptr);
    EXPECT_EQ(slot7->GetPos(), 0);
    // A refused list: "未知错误".
    Bytes refused;
    U32(refused, 2);
    Answer(C::kMsgKindsAck, refused);
    EXPECT_EQ(NoticeText(), "未知错误");
}

} // namespace agency_reports_test
