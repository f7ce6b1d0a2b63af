// The star academy and its speed-up panel driven as a person does, on the starter layouts: clicks
// through the UI manager, the server's replies read by the dialog's own handlers, request bytes
// written by hand; the study table and the academy table from a data package written by
// ArchiveWriter; the countdowns on the test's clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/superstar/StarAgencyOrder.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/superstar/StarDlgBytes.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "state/superstar/StarAgencyTimers.h"
#include "support/TempFolder.h"
#include "support/files/ArchiveWriter.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "system/files/ArcFile.h"
#include "system/services/TimerTable.h"

namespace academy_dlg_test {

using stardlgbytes::Bytes;
using stardlgbytes::F32;
using stardlgbytes::Fields;
using stardlgbytes::Name;
using D = CSuperStarAcademyDlg;
using LobbyDlgTest::I32;

// Records the rows the panel hands to its actions.
struct SRowSink {
    void Take(int row) { rows.push_back(row); }
    // A list rather than the last value, so that a missing call or a second one shows up in the
    // comparison.
    std::vector<int> rows;
};

// The state numbers as the list shows them: 0 idle, 1 studying, 2 recording, 3 in a show. The
// experience is a running total, not the part gained within the level.
struct SStar {
    const char* name;
    int32_t state, level, experience;
};

// Data, company and timers belong to the fixture, not to the dialog. A test can therefore close
// the dialog and open it again while stars, coins and countdowns live on.
class AcademyDlgTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        // The layouts and pictures must be on disk before the package is selected and the pictures
        // are loaded from it. The package is reset afterwards so that later reads do not go to
        // UI.bin.
        testsupport::WriteAcademyFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const char* folder : {"SuperStarDialog\\AcademyDlg\\", "SuperStarDialog\\SpeedUpDlg\\"})
            ASSERT_TRUE(m_pics.LoadPics(folder, 0)) << folder;
        ResetCurrentPackage();
        // The timer groups have to exist before a dialog or a test puts a countdown into them.
        staragency::CreateTimerGroups(m_timers);
        // This is the amount the speed-up panel shows until a reply brings a new one.
        m_players.GetOwnInfo()->m_mCoins = 700;
        // Study levels 1-4 (threshold, hour experience, normal price, efficient price); level 4
        // is the table's last.
        ArchiveWriter w;
        w.Add("DianPuExpLst.txt", "1 0 10 5 2\r\n2 100 20 6 3\r\n3 300 30 7 4\r\n4 600 40 8 5\r\n");
        w.Add(D::kTable, testsupport::AcademyInfoText());
        ASSERT_TRUE(w.Write(m_package.String()));
        // The package has to be written completely before the archive is started, and the archive
        // started before LoadTables reads from it.
        CArcFile::StartArc("Datas", (m_package.String() + "/").c_str());
        m_data.LoadTables();
        // Academy level 2 with company level 5 leaves room for an upgrade, because academy level 3
        // asks for company level 4.
        Company(2, 5);
    }
    void TearDown() override
    {
        // The base is torn down first, while the archive is still available, and only then is the
        // archive stopped.
        EventDlg::TearDown();
        CArcFile::StopArc();
    }
    // Replaces the whole record, so calling it again also restores the 10000 coins that an earlier
    // case spent. The name "ab" must match the one under which Star adds its stars, or the academy
    // would find none.
    void Company(int32_t academy, int32_t level)
    {
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "ab");
        record->academyLevel = academy;
        record->level = level;
        record->starCoins = 10000;
        m_company.SetCompany(std::move(record));
    }
    void Star(const SStar& s)
    {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", s.name);
        // Ids count up from 1 in the order of adding; tests look stars up by name and do not
        // depend on them.
        star->id = int32_t(m_data.GetStarCount("ab")) + 1;
        star->state = s.state;
        star->level = s.level;
        star->experience = s.experience;
        m_data.AddStar("ab", std::move(star));
    }
    // The stars go in before the dialog opens, since the list is filled on opening and does not
    // follow later changes of the data by itself.
    D* OpenAcademy(std::initializer_list<SStar> stars)
    {
        for (const SStar& s : stars)
            Star(s);
        return Open<D>();
    }
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }
    // A missing list or cell gives an empty text, so the comparison fails with a readable message
    // instead of a crash.
    std::string Cell(const char* list, int row, int column)
    {
        std::string text;
        if (Ctl2D::CCtlReportList* l = List(list))
            l->GetItemText(row, column, text);
        return text;
    }
    // A person's click on a star list row (the name column).
    void PickRow(int row) { PressRow("StarList", row, testsupport::kAcademyRowH, 40); }
    void Yes()
    {
        Click("Dialog-Yes");
        Frames(300);
    }
    // The clock counts in milliseconds. Advancing it alone does not touch the countdowns, TickAll
    // makes them take in the new time, and the controls follow only with the next Frames.
    void Tick(uint32_t seconds)
    {
        m_clock.Advance(seconds * 1000);
        m_timers.TickAll();
    }

    TempFolder m_package{"academydlg"};
    // Runs on the base fixture's clock, which is constructed before this member, so time passes
    // only as the test lets it.
    CTimerTable m_timers{&m_clock};
    CSuperStarData m_data;
    CSuperStarCompany m_company;
};

TEST_F(AcademyDlgTest, TheListShowsStudyingThenIdleThenShowThenRecordingStars)
{
    // The stars are added in an order different from the expected one, so the result shows the
    // sorting and not the insertion.
    OpenAcademy({{"idle", 0, 1, 50}, {"rec", 2, 2, 100}, {"show", 3, 1, 0}, {"learn", 1, 4, 700}});
    ASSERT_EQ(List("StarList")->GetRowCount(), 4);
    // The progress is counted between the thresholds of a level: 50 on the way from 0 to 100 gives
    // 50%, and 100 at level 2 is just its start, 0%. Level 4 has no next threshold in this table
    // and shows 99%. The studying star has no countdown here, hence zero hours.
    const std::vector<std::vector<std::string>> rows = {
        {"learn", "Lv.4", "学习", "99%", "0小时"},
        {"idle", "Lv.1", "空闲", "50%", "---"},
        {"show", "Lv.1", "show", "0%", "---"},
        {"rec", "Lv.2", "录制", "0%", "---"},
    };
    // Column 0 is skipped; the expected texts start at column 1.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(Cell("StarList", r, c + 1), rows[r][c]) << r << "," << c;
    const uint32_t colours[4] = {0xFF8EFF67u, 0xFF0096FFu, 0xFFFF69FAu, 0xFFFF5A00u};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(List("StarList")->GetRow(r)->cells[3].colour, colours[r]) << r;
    EXPECT_EQ(Text("Level"), "2");
    EXPECT_EQ(Text("Page"), "1");
    EXPECT_EQ(Text("Tip"), "明星接受普通学习可修炼至Lv.3高效学习可修满至Lv.6");
    EXPECT_TRUE(Visible("Upgrade"));
    EXPECT_TRUE(Enabled("Upgrade")); // level 3 needs company level 4
    EXPECT_FALSE(Visible("UpgradeTimer"));
    EXPECT_TRUE(Enabled("StopAll"));
    // No row is selected yet, so no classroom can be entered.
    EXPECT_FALSE(Enabled("NormalClassroom"));
    EXPECT_FALSE(Visible("SP"));
    // The studying star's row has its stop button; the others none.
    EXPECT_TRUE(Visible("Stop0"));
    EXPECT_FALSE(Visible("Stop1"));
}

TEST_F(AcademyDlgTest, AStudyRowStepOfZeroShowsAFullBar)
{
    // Levels 3 and 4 of a table with equal thresholds: the progress has no way to go.
    CArcFile::StopArc();
    ArchiveWriter w;
    // Levels 3 and 4 both start at 300, so the star's progress would be 0 divided by 0. The bar
    // must show full instead.
    w.Add("DianPuExpLst.txt", "1 0 10 5 2\r\n2 100 20 6 3\r\n3 300 30 7 4\r\n4 300 40 8 5\r\n5 900 1 1 1\r\n");
    ASSERT_TRUE(w.Write(m_package.String()));
    CArcFile::StartArc("Datas", (m_package.String() + "/").c_str());
    // The fixture's own data object has already read the first table, so a new one is made to load
    // this package.
    CSuperStarData data;
    data.LoadTables();
    auto star = std::make_unique<SuperStarInfo>();
    std::strcpy(star->name, "flat");
    star->level = 3;
    star->experience = 300;
    data.AddStar("ab", std::move(star));
    Open<D>();
    EXPECT_EQ(Cell("StarList", 0, 4), "100%");
}

TEST_F(AcademyDlgTest, StudyHoursStopAtTheirClassroomsLimits)
{
    struct SCase {
        const char* classroom;
        // Each visit starts at one hour. Five ups and two downs give 1 + 5 - 2 = 4; twelve ups
        // would give 13 but stop at the normal classroom's 10, thirty stop at the efficient one's
        // 24, and going down stops at 1.
        int ups, downs;
        const char* hours;
    };
    const SCase cases[] = {
        {"NormalClassroom", 12, 0, "10"},
        {"EfficientClassroom", 30, 0, "24"},
        {"NormalClassroom", 0, 3, "1"},
        {"EfficientClassroom", 5, 2, "4"},
    };
    OpenAcademy({{"idle", 0, 1, 50}});
    // All cases share one dialog, so the hours must start again at 1 with each visit: the second
    // case leaves 24 behind, and the third still has to end at 1.
    for (const SCase& c : cases) {
        PickRow(0);
        ASSERT_TRUE(Enabled(c.classroom)) << c.classroom;
        Press(c.classroom);
        ASSERT_TRUE(Visible("WinClassroom")) << c.classroom;
        // The academy behind is locked while the classroom is open, so the selection cannot change
        // under it.
        EXPECT_FALSE(Enabled("WinAcademyDlg"));
        for (int i = 0; i < c.ups; ++i)
            Press("TimeUp");
        for (int i = 0; i < c.downs; ++i)
            Press("TimeDown");
        EXPECT_EQ(Text("StudyTime"), c.hours) << c.classroom << " " << c.ups << " " << c.downs;
        Press("ClassroomClose");
        EXPECT_FALSE(Visible("WinClassroom"));
        EXPECT_TRUE(Enabled("WinAcademyDlg"));
        // The row stays selected: a second click clears it for the next case.
        PickRow(0);
    }
}

TEST_F(AcademyDlgTest, TheClassroomRefusesWhatCannotStudy)
{
    struct SCase {
        // In the second case "fine" could study alone, but one star over the cap refuses the whole
        // selection. "over" is at level 3 with 301 experience, one more than the cap of 300.
        std::vector<SStar> stars;
        const char* classroom;
        std::string notice;
    };
    // Academy level 2: the cap is level 3, reached at 300 experience.
    const SCase cases[] = {
        {{{"busy", 1, 1, 0}}, "NormalClassroom", "只有选择了空闲的明星才可以学习哦"},
        {{{"fine", 0, 1, 10}, {"over", 0, 3, 301}}, "NormalClassroom", "当前学院只有那些没实力晋升3级的明星才可以学习哦"},
    };
    for (const SCase& c : cases) {
        // SelectAll takes every star in the list, so those of the previous case must be gone.
        m_data.ClearStars();
        for (const SStar& s : c.stars)
            Star(s);
        Open<D>();
        Press("SelectAll");
        Press(c.classroom);
        EXPECT_EQ(NoticeText(), c.notice);
        EXPECT_FALSE(Visible("WinClassroom"));
        Click("Dialog-Close");
        Frames(300);
        Close();
    }
    // The efficient classroom takes the star over the cap while the academy can still grow.
    m_data.ClearStars();
    Star({"over", 0, 3, 301});
    Open<D>();
    Press("SelectAll");
    Press("EfficientClassroom");
    EXPECT_TRUE(Visible("WinClassroom"));
    // One hour: (100 + 0) x 15 x 30 / 1000 experience for the efficient price (column 5).
    EXPECT_EQ(Cell("ClassroomStarList", 0, 0), "over");
    // The 30 is the hour experience of level 3 in the table: 100 x 15 x 30 = 45000, and divided by
    // 1000 that is 45. The price 4 stands in the last column of the same row.
    EXPECT_EQ(Cell("ClassroomStarList", 0, 2), "45");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 3), "4");
    // The coins are not charged until the server replies.
    EXPECT_EQ(Text("Money"), "10000");
}

TEST_F(AcademyDlgTest, AStudyOfTwoStarsSendsTheirNamesAndStartsTheirCountdowns)
{
    OpenAcademy({{"a1", 0, 1, 0}, {"b2", 0, 2, 150}, {"c3", 2, 1, 0}});
    PickRow(0);
    PickRow(1);
    Press("NormalClassroom");
    Press("TimeUp");
    // Two hours in the normal classroom: 2 x 10 x 10 x 100 / 1000 and 2 x 5.
    EXPECT_EQ(Cell("ClassroomStarList", 0, 2), "20");
    EXPECT_EQ(Cell("ClassroomStarList", 0, 3), "10");
    // The price follows each star's own level: 2 x 5 = 10 for the first and 2 x 6 = 12 for the
    // second. Together they make the 22 coins of the reply below.
    EXPECT_EQ(Cell("ClassroomStarList", 1, 3), "12");
    Press("Study");
    // Three 32-bit numbers come first, then each name with a 16-bit length in front. The hours and
    // the number of stars are both 2 here. The recording star c3 was not picked and must not
    // appear.
    const Bytes study = {0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 'a', '1', 2, 0, 'b', '2'};
    ASSERT_EQ(Sent(D::kMsgStudy), std::vector<Bytes>{study});
    EXPECT_FALSE(Enabled("WinClassroom")); // locked until the reply
    // The reply after five seconds: half of them is taken off the countdowns.
    Tick(5);
    Answer(D::kMsgStudyAck, Fields({0, 0, 22, 650}));
    // The reply's third number is a cost taken off the star coins, while the fourth is the new M
    // coin total and replaces the old 700.
    EXPECT_EQ(m_company.GetCompany()->starCoins, 10000 - 22);
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 650);
    EXPECT_FALSE(Visible("WinClassroom"));
    // Keys are matched by the name they hold, so fresh keys made here find the countdowns the
    // dialog started.
    staragency::StarStudyKey a("a1"), b("b2");
    // Half of 5 seconds in whole numbers is 2, so 7200 becomes 7198 for both stars.
    EXPECT_EQ(m_timers.GetRemaining(D::kGroupStudy, &a), 2u * 3600u - 2u);
    EXPECT_EQ(m_timers.GetRemaining(D::kGroupStudy, &b), 2u * 3600u - 2u);
    EXPECT_EQ(m_data.FindStar("ab", "a1")->state, 1);
    EXPECT_EQ(m_data.FindStar("ab", "b2")->studyHours, 2);
    Frames(100);
    EXPECT_EQ(Cell("StarList", 0, 3), "学习");
    EXPECT_EQ(Cell("StarList", 0, 5), "2小时");
    EXPECT_EQ(Cell("StarList", 0, 6), "01:59:57");
    // 10 x 10 x 100 x (7200 - 7197 + 0) / 3600000 rounds to nothing yet.
    EXPECT_EQ(Cell("StarList", 0, 7), "0");
    // At level 1 the normal classroom gives 10 experience an hour, so half an hour brings about 5,
    // rounded down. The star started at 0 and needs 100 for level 2, hence 5%.
    Tick(1800);
    Frames(20);
    // 10 x 10 x 100 x 1802 / 3600000 experience, 5 of the 100 to the next level.
    EXPECT_EQ(Cell("StarList", 0, 7), "5");
    EXPECT_EQ(Cell("StarList", 0, 4), "5%");
}

TEST_F(AcademyDlgTest, ThePanelPricesFinishingAndOffersOnlyTheCheaperSteps)
{
    struct SCase {
        uint32_t seconds;
        const char* price;
        // A step is offered while its fixed price is not above the price of finishing, equality
        // included. At 599 seconds finishing costs 100, so the 100 step is on and the 600 step
        // off; a whole day costs 14007, which is above even the dearest step at 13997.
        bool offered[4];
        const char* left;
    };
    const SCase cases[] = {
        {0, "10M币", {false, false, false, false}, "00:00:00"},
        {599, "100M币", {true, false, false, false}, "00:09:59"},
        {3599, "600M币", {true, true, false, false}, "00:59:59"},
        {86400, "14007M币", {true, true, true, true}, "24:00:00"},
    };
    D* dlg = OpenAcademy({});
    CSpeedUpPanel* panel = dlg->GetPanel();
    ASSERT_NE(panel, nullptr);
    // Before the first update row 0 holds the placeholder.
    const std::vector<std::string> placeholders = {"2147483647M币", "100M币", "600M币", "3575M币", "13997M币"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Cell("SP:CostList", r, 1), placeholders[size_t(r)]) << r;
    EXPECT_TRUE(List("SP:CostList")->GetRow(0)->selected);
    for (const SCase& c : cases) {
        // The panel is given the remaining seconds directly, so no countdown has to run for these
        // cases.
        panel->UpdateSpeedUpPanel(c.seconds);
        EXPECT_EQ(Cell("SP:CostList", 0, 1), c.price) << c.seconds;
        // Row 0 is the finishing option itself and has no entry in offered, which is why the rows
        // start at 1 and the index is one less.
        for (int r = 1; r < 5; ++r)
            EXPECT_EQ(List("SP:CostList")->GetRow(r)->enabled != 0, c.offered[r - 1]) << c.seconds << " row " << r;
        EXPECT_EQ(Text("SP:RemainingTime"), c.left);
        EXPECT_EQ(Text("SP:Money"), "700");
    }
}

TEST_F(AcademyDlgTest, ConfirmingWithNoRowHandsMinusOneToEveryAction)
{
    D* dlg = OpenAcademy({});
    SRowSink first, second;
    dlg->GetPanel()->AddAction(Ctl2D::MakeDelegate(&first, &SRowSink::Take));
    // A second action shows that AddAction adds to the earlier ones and does not replace them.
    dlg->GetPanel()->AddAction(Ctl2D::MakeDelegate(&second, &SRowSink::Take));
    dlg->GetPanel()->ShowSpeedUpPanel();
    EXPECT_FALSE(Enabled("WinAcademyDlg"));
    // Row 0 is selected from the start, so the selection must be cleared to reach the case with no
    // row.
    List("SP:CostList")->ClearSelection();
    Press("SP:SpeedUp");
    EXPECT_EQ(first.rows, std::vector<int>{-1});
    EXPECT_EQ(second.rows, std::vector<int>{-1});
    // Confirming closes the panel and unlocks the academy window even without a row, otherwise the
    // dialog would stay blocked.
    EXPECT_FALSE(Visible("SP"));
    EXPECT_TRUE(Enabled("WinAcademyDlg"));
    // No upgrade counts down: the academy's own action sends nothing.
    EXPECT_TRUE(Sent(D::kMsgSpeedUp).empty());
}

TEST_F(AcademyDlgTest, AnUpgradeCountsDownLessItsLagAndASpeedUpFinishesIt)
{
    struct SCase {
        uint32_t lag;
        uint32_t left;
    };
    // Level 3 takes 7200 s; the reply's lag: 2 s are not taken off, 5 s take 2 off, and a lag
    // longer than the whole upgrade leaves nothing rather than a countdown wrapped round.
    for (const SCase& c : {SCase{14402, 0}, SCase{2, 7200}, SCase{5, 7198}}) {
        // The previous case left its countdown running, and with it the Upgrade button would be
        // hidden. Company then restores the level and the coins. The 5 second case comes last on
        // purpose: its 7198 seconds are what the second half of the test works with.
        m_timers.RemoveDefaultCountdown(D::kGroupUpgrade);
        Company(2, 5);
        Open<D>();
        Press("Upgrade");
        EXPECT_EQ(NoticeText(), "需要花费2000星币升级明星学院，是否升级？");
        Yes();
        // The sent messages pile up over the three cases, so only the last one is compared.
        ASSERT_EQ(Sent(D::kMsgUpgrade).back(), (Bytes{1, 0, 0, 0}));
        Tick(c.lag);
        Answer(D::kMsgUpgradeAck, Fields({0, 2000}));
        // Half of 14402 is 7201, one second more than the 7200 of the upgrade. Subtracted without
        // a check, the unsigned result would be a huge countdown, so it has to stop at 0.
        EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupUpgrade), c.left) << c.lag;
        EXPECT_EQ(m_company.GetCompany()->starCoins, 8000);
        EXPECT_FALSE(Visible("Upgrade"));
        EXPECT_TRUE(Visible("UpgradeTimer"));
        Close();
    }
    // Opened again while it counts down: the timer, not the button.
    D* dlg = Open<D>();
    EXPECT_FALSE(Visible("Upgrade"));
    EXPECT_TRUE(Visible("UpgradeSpeedUp"));
    Frames(20);
    EXPECT_EQ(Text("UpgradeTimer"), "01:59:57");
    Press("UpgradeSpeedUp");
    EXPECT_TRUE(Visible("SP"));
    Frames(20);
    EXPECT_EQ(Cell("SP:CostList", 0, 1), "1198M币");
    // The second option (an hour).
    PressRow("SP:CostList", 2, testsupport::kSpeedUpRowH, 40);
    Press("SP:SpeedUp");
    // The picked row 2 goes out as 3 in the second number.
    ASSERT_EQ(Sent(D::kMsgSpeedUp), std::vector<Bytes>{Fields({1, 3})});
    // Still running: the server's remaining time replaces the countdown.
    Answer(D::kMsgSpeedUpAck, Fields({0, 400, 3000}));
    // After the result come the new M coin total and the seconds left. Both replace the local
    // values, so the client follows the server and does not work out the step itself.
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupUpgrade), 3000u);
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 400);
    // A refusal consists of the result alone; no total or remaining time follows, so none may be
    // read.
    Answer(D::kMsgSpeedUpAck, Fields({2}));
    EXPECT_EQ(NoticeText(), "M币不足！");
    // Zero seconds left completes the upgrade: the countdown goes, the level rises from 2 to 3 and
    // the button takes the timer's place again.
    Answer(D::kMsgSpeedUpAck, Fields({0, 300, 0}));
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupUpgrade), 0u);
    EXPECT_EQ(m_company.GetCompany()->academyLevel, 3);
    EXPECT_EQ(Text("Level"), "3");
    EXPECT_TRUE(Visible("Upgrade"));
    EXPECT_FALSE(Visible("UpgradeTimer"));
    (void)dlg;
}

TEST_F(AcademyDlgTest, AtTheLastLevelUpgradingIsRefusedWithItsReason)
{
    struct SCase {
        // The normal classroom reaches one level above the academy: 1 gives Lv.2, 3 gives Lv.4 and
        // 5 gives Lv.6, while the efficient one reaches Lv.6 in all three cases. Level 5 is
        // refused even with company level 20, because no further level exists.
        int32_t academy, company;
        bool enabled;
        const char* tip;
        const char* text;
    };
    const SCase cases[] = {
        {5, 20, false, "已经达到最高等级！", "明星接受普通学习可修炼至Lv.6高效学习可修满至Lv.6"},
        {3, 5, false, "当经济公司达到Lv8时方可升级！", "明星接受普通学习可修炼至Lv.4高效学习可修满至Lv.6"},
        {1, 5, true, "", "明星接受普通学习可修炼至Lv.2高效学习可修满至Lv.6"},
    };
    for (const SCase& c : cases) {
        Company(c.academy, c.company);
        Open<D>();
        EXPECT_EQ(Enabled("Upgrade"), c.enabled) << c.academy;
        // The tip control is enabled exactly when the button is not, so that the reason can be
        // shown over a button that does not react. Its text is therefore checked only for the
        // refused cases.
        EXPECT_EQ(Enabled("UpgradeTip"), !c.enabled) << c.academy;
        if (*c.tip) {
            Ctl2D::CCtlBase* tip = Ctl("UpgradeTip");
            ASSERT_NE(tip, nullptr);
            auto* window = dynamic_cast<Ctl2D::CCtlTipWindow*>(tip->m_tipWnd);
            ASSERT_TRUE(window && window->GetCaption());
            EXPECT_EQ(window->GetCaption()->GetText(), c.tip);
        }
        EXPECT_EQ(Text("Tip"), c.text);
        Close();
    }
}

TEST_F(AcademyDlgTest, StoppingOneStarAndAllStarsEndsTheirStudies)
{
    // The stars below are set to studying directly in the data, so no reply has started their
    // countdowns and they are put in by hand.
    for (const char* name : {"a1", "b2"})
        m_timers.AddCountdown(D::kGroupStudy, new staragency::StarStudyKey(name), 3600);
    OpenAcademy({{"a1", 1, 1, 10}, {"b2", 1, 2, 120}, {"c3", 0, 1, 0}});
    Frames(20);
    ASSERT_TRUE(Visible("Stop1"));
    Press("Stop1");
    EXPECT_EQ(NoticeText(), "停止学习只能获得当前所花时间修炼得到的经验，是否停止？");
    Yes();
    Bytes stop;
    Name(stop, "b2");
    ASSERT_EQ(Sent(D::kMsgStop), std::vector<Bytes>{stop});
    // The stop reply carries the result, the name and the star's new total. The 150 replaces the
    // old 120 and is not added to it.
    Bytes stopped = Fields({0});
    Name(stopped, "b2");
    I32(stopped, 150);
    Answer(D::kMsgStopAck, stopped);
    EXPECT_EQ(m_data.FindStar("ab", "b2")->state, 0);
    EXPECT_EQ(m_data.FindStar("ab", "b2")->experience, 150);
    staragency::StarStudyKey b("b2");
    // A removed countdown reads as 0, so this shows that the stop also ended the timer.
    EXPECT_EQ(m_timers.GetRemaining(D::kGroupStudy, &b), 0u);
    // With b2 idle again the list is sorted anew, and a1 leads it as the one star still studying.
    EXPECT_EQ(Cell("StarList", 0, 1), "a1");
    Press("StopAll");
    EXPECT_EQ(NoticeText(), "所有学习中的明星都将停下，是否停止？");
    Yes();
    EXPECT_EQ(Sent(D::kMsgStopAll), std::vector<Bytes>{Bytes{}});
    // Three stopped stars announced, an unknown one among them, the body holding two.
    Bytes all = Fields({0, 3});
    Name(all, "zz");
    I32(all, 5);
    Name(all, "a1");
    I32(all, 40);
    Answer(D::kMsgStopAllAck, all);
    // The unknown "zz" is skipped with its experience, and reading goes on at the next name, so a1
    // is still stopped. The third announced star is not in the body, so the reader has to stop at
    // its end and not trust the count.
    EXPECT_EQ(m_data.FindStar("ab", "a1")->state, 0);
    EXPECT_EQ(m_data.FindStar("ab", "a1")->experience, 40);
    EXPECT_EQ(m_data.CountStarsInState("ab", 1), 0);
    // With nobody studying there is nothing left to stop, so the button is locked.
    EXPECT_FALSE(Enabled("StopAll"));
}

TEST_F(AcademyDlgTest, TheScreensNoticesRedrawTheListAndTheLevel)
{
    OpenAcademy({{"a1", 0, 1, 10}});
    EXPECT_EQ(Cell("StarList", 0, 3), "空闲");
    // The data is changed behind the dialog's back; the list shows it only once the notice, which
    // has an empty body, makes it read the stars again.
    m_data.SetStarState("ab", "a1", 3);
    Answer(D::kNoticeStarsChanged, {});
    EXPECT_EQ(Cell("StarList", 0, 3), "show");
    m_company.GetCompany()->academyLevel = 3;
    // The notice is told apart by its number: with 2 the label keeps the old level although the
    // company already has 3, and with 1 it is redrawn.
    Answer(D::kNoticeUpgradeDone, Fields({2}));
    EXPECT_EQ(Text("Level"), "2");
    Answer(D::kNoticeUpgradeDone, Fields({1}));
    EXPECT_EQ(Text("Level"), "3");
}

} // namespace academy_dlg_test
