// The agency's talent scout driven as a person does, on the starter layouts: clicks through the
// UI manager, the server's replies read by the dialog's own switch, request bytes written by
// hand; the level table from a data package written by ArchiveWriter; the countdowns on the
// test's clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/superstar/StarDlgBytes.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarDetectorDlg.h"
#include "state/superstar/StarAgencyTimers.h"
#include "support/TempFolder.h"
#include "support/files/ArchiveWriter.h"
#include "support/starter/SuperStarScoutStarter.h"
#include "system/files/ArcFile.h"
#include "system/services/TimerTable.h"

namespace scout_dlg_test {

using stardlgbytes::Bytes;
using stardlgbytes::F32;
using stardlgbytes::Fields;
using stardlgbytes::Name;
using D = CSuperStarDetectorDlg;
using LobbyDlgTest::I32;

// A candidate as the server writes it: name, sex, singing and its growth, acting and its growth,
// dancing and its growth, the clothes of kinds 1, 2, 3 and 5.
void Candidate(Bytes& b, const std::string& name, float singing = 1.5f)
{
    // The record has no fixed length: a 25-byte name takes 2 + 25 bytes, and the sex, six floats
    // and four items after it add 44, so this one is 71 bytes long.
    Name(b, name);
    I32(b, 1);
    for (float v : {singing, 0.5f, 2.0f, 0.25f, 3.25f, 1.0f})
        F32(b, v);
    for (int32_t item : {1130101, 1130102, 1130103, 1130105})
        I32(b, item);
}

// No count of candidates is written, so fewer names simply make the body end early; the
// short-report test relies on this.
Bytes Report(std::initializer_list<const char*> names, uint32_t seconds = 600)
{
    // The third field is the report's countdown in seconds. The cast is needed because a braced
    // list of int32_t does not accept an unsigned variable.
    Bytes b = Fields({0, 7, int32_t(seconds)});
    for (const char* name : names)
        Candidate(b, name);
    return b;
}

// A renewal's answer: result 0, then the four candidates.
Bytes Renewal(std::initializer_list<const char*> names)
{
    // Unlike a report, this answer carries no period, so the dialog has to take the next one from
    // its level table.
    Bytes b = Fields({0});
    for (const char* name : names)
        Candidate(b, name);
    return b;
}

class ScoutDlgTest : public EventDlgTest::EventDlg {
protected:
    // Order matters here: the layout and picture files are on disk before LoadPics reads them, and
    // the data package is written before StartArc opens its folder. Every test then starts with
    // 700 M coins, scout level 1 and company level 5.
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteScoutFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const char* folder : {"SuperStarDialog\\DetectorDlg\\", "SuperStarDialog\\SpeedUpDlg\\"})
            ASSERT_TRUE(m_pics.LoadPics(folder, 0)) << folder;
        ResetCurrentPackage();
        // The groups are created before any dialog opens, since one test starts the upgrade
        // countdown ahead of Open.
        staragency::CreateTimerGroups(m_timers);
        m_players.GetOwnInfo()->m_mCoins = 700;
        ArchiveWriter w;
        testsupport::AddScoutData(w);
        ASSERT_TRUE(w.Write(m_package.String()));
        CArcFile::StartArc("Datas", (m_package.String() + "/").c_str());
        Company(1, 5);
    }
    void TearDown() override
    {
        // The archive stops last, so it is still open during the base's teardown.
        EventDlg::TearDown();
        CArcFile::StopArc();
    }
    // Replaces the whole record, so star coins return to 10000 and earlier changes are lost. The
    // name "ab" must stay the same as the key used with m_data, or the company's own stars are not
    // found.
    void Company(int32_t detector, int32_t level)
    {
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "ab");
        record->detectorLevel = detector;
        record->level = level;
        record->starCoins = 10000;
        // The record belongs to m_company from here on; later changes go through GetCompany().
        m_company.SetCompany(std::move(record));
    }
    // Files the star under the company's name "ab". Only its name matters to the candidate check,
    // which compares names and not ids.
    void OwnStar(const char* name)
    {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", name);
        star->id = 9;
        m_data.AddStar("ab", std::move(star));
    }
    void Yes()
    {
        Click("Dialog-Yes");
        Frames(300);
    }
    // Time passes in one jump followed by a single TickAll, so Tick(31) ends a 30-second countdown
    // without drawing a frame. Advancing the clock alone would leave the table unticked.
    void Tick(uint32_t seconds)
    {
        m_clock.Advance(seconds * 1000);
        m_timers.TickAll();
    }
    std::string TipOf(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        auto* window = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return window && window->GetCaption() ? window->GetCaption()->GetText() : "<none>";
    }

    TempFolder m_package{"scoutdlg"};
    // The clock is a member of the base class, so it is built before this table and outlives it.
    CTimerTable m_timers{&m_clock};
    CSuperStarData m_data;
    CSuperStarCompany m_company;
};

TEST_F(ScoutDlgTest, OpeningAsksForTheReportAndShowsTheLevelTipsAndRows)
{
    D* dlg = Open<D>();
    // One empty body is expected: the request was sent exactly once and has no fields. An empty
    // outer list would mean that nothing was sent.
    ASSERT_EQ(Sent(D::kMsgReport), std::vector<Bytes>{Bytes{}});
    EXPECT_EQ(FlagOf(D::kMsgReport), 0);
    // Row n describes level n + 1, so row 1 holds the cost of reaching level 2, the same 800 that
    // the upgrade question names.
    ASSERT_EQ(dlg->GetLevelRows().size(), 5u);
    EXPECT_EQ(dlg->GetLevelRows()[1].cost, 800);
    EXPECT_EQ(dlg->GetLevelRows()[1].period, 3000);
    EXPECT_EQ(dlg->GetLevelRows()[1].extra, 1);
    EXPECT_EQ(Text("CurLv"), "1");
    EXPECT_EQ(TipOf("GeYi_2"), "影响唱片的成本与销售价格");
    EXPECT_EQ(TipOf("ChengZhang_3"), "每次升级艺人所增加的属性总和");
    EXPECT_TRUE(Visible("Update"));
    EXPECT_FALSE(Visible("Limit"));
    EXPECT_FALSE(Visible("SP"));
}

TEST_F(ScoutDlgTest, TheUpgradeButtonFollowsTheLevelTableAndTheCompany)
{
    struct SCase {
        int32_t detector, company;
        bool enabled;
        const char* tip;
    };
    // Row 1 (level 2) needs a company of level 3; five rows make level 5 the highest.
    const SCase cases[] = {
        {5, 20, false, "已经达到最高等级！"},
        {1, 2, false, "当经济公司达到Lv3时方可升级！"},
        {1, 3, true, nullptr},
    };
    // The company is set before each opening because the button's state is read then. The cases
    // are the top level, where even company level 20 does not help, one level short of the need,
    // and exactly the needed level, which is enough.
    for (const SCase& c : cases) {
        Company(c.detector, c.company);
        Open<D>();
        EXPECT_EQ(Enabled("Update"), c.enabled) << c.detector << "," << c.company;
        EXPECT_EQ(Enabled("UpdateTip"), !c.enabled);
        if (c.tip)
            EXPECT_EQ(TipOf("UpdateTip"), c.tip);
        Close();
    }
}

TEST_F(ScoutDlgTest, AReportFillsTheCandidatesAndAnOwnedOneCannotBeSigned)
{
    // The owned star shares its name with the second candidate, so Buy_1 is the button expected to
    // be disabled.
    OwnStar("小明");
    Open<D>();
    Answer(D::kMsgReportAck, Report({"阿星", "小明", "丽丽", "大山"}));
    Frames(20);
    EXPECT_EQ(Text("StarName_0"), "阿星");
    EXPECT_EQ(Text("GeYi_0"), "1.5");
    EXPECT_EQ(Text("YanJi_0"), "2.0");
    // Both roundings are exact ties that go to the even digit: 3.25 becomes 3.2, while the growth
    // sum 1.75 becomes 1.8.
    EXPECT_EQ(Text("WuDao_0"), "3.2"); // 3.25 to one place
    EXPECT_EQ(Text("ChengZhang_0"), "1.8"); // 0.5 + 0.25 + 1.0
    EXPECT_EQ(Text("StarName_3"), "大山");
    EXPECT_TRUE(Enabled("Buy_0"));
    EXPECT_FALSE(Enabled("Buy_1"));
    EXPECT_TRUE(Enabled("Buy_3"));
    EXPECT_EQ(Text("NextTime"), "00:09:59");
    // The sign button of 丽丽: her name, as a person's click sends it.
    Press("Buy_2");
    // The request names the candidate by text alone and carries no position, so the expected body
    // is just the length and the bytes.
    Bytes sign;
    Name(sign, "丽丽");
    EXPECT_EQ(Sent(D::kMsgSign), std::vector<Bytes>{sign});
    EXPECT_EQ(FlagOf(D::kMsgSign), 1);
}

TEST_F(ScoutDlgTest, AShortReportKeepsTheMissingPlacesAndLongNamesAreCut)
{
    D* dlg = Open<D>();
    // A full report comes first, so that the shorter one has places 2 and 3 to leave alone.
    Answer(D::kMsgReportAck, Report({"一", "二", "三", "四"}));
    // Two candidates, the first named past its field of 19 bytes.
    const std::string longName(25, 'x');
    // All 25 bytes of the name have to be read although 19 are kept; otherwise the fields after it
    // would shift and the second name would come out wrong.
    Answer(D::kMsgReportAck, Report({longName.c_str(), "五"}));
    EXPECT_EQ(Text("StarName_0"), std::string(19, 'x'));
    EXPECT_EQ(Text("StarName_1"), "五");
    EXPECT_EQ(Text("StarName_2"), "三");
    EXPECT_EQ(Text("StarName_3"), "四");
    ASSERT_EQ(dlg->GetReport().size(), 4u);
    EXPECT_STREQ(dlg->GetReport().at(3)->name, "四");
    // A refusal is the result alone. Result 4 has no text of its own and gets the general one, and
    // the check after the loop shows that no refusal clears the candidates.
    for (const auto& [result, text] : std::vector<std::pair<int32_t, const char*>>{{-1, "M币不足！"}, {1, "明星已满"}, {4, "未知错误"}}) {
        Answer(D::kMsgReportAck, Fields({result}));
        EXPECT_EQ(NoticeText(), text);
        Click("Dialog-Close");
        Frames(100);
    }
    EXPECT_EQ(Text("StarName_3"), "四");
}

TEST_F(ScoutDlgTest, ASignedCandidateBecomesAnOwnStarInItsClothes)
{
    Open<D>();
    Answer(D::kMsgReportAck, Report({"阿星", "丽丽", "三", "四"}));
    // A signature's answer is the result, the full candidate record and then the new star's id,
    // here 55.
    Bytes signedAck = Fields({0});
    Candidate(signedAck, "丽丽");
    I32(signedAck, 55);
    Answer(D::kMsgSignAck, signedAck);
    SuperStarInfo* star = m_data.FindStar("ab", "丽丽");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->id, 55);
    EXPECT_EQ(star->level, 1);
    EXPECT_EQ(star->state, kStarIdle);
    EXPECT_FLOAT_EQ(star->attributes[1], 1.5f);
    ASSERT_EQ(star->items.size(), 4u);
    const int32_t items[4] = {1130101, 1130102, 1130103, 1130105};
    for (int k = 0; k < 4; ++k) {
        // The kind is the item's place in the record, 0 to 3, and not the clothes kind: the fourth
        // item, 1130105, is stored as kind 3.
        EXPECT_EQ(star->items[size_t(k)].kind, k);
        EXPECT_EQ(star->items[size_t(k)].itemId, items[k]);
        EXPECT_EQ(star->items[size_t(k)].worn, 1);
        EXPECT_EQ(star->items[size_t(k)].remainingDays, 7);
    }
    EXPECT_EQ(NoticeText(), "恭喜你，成功签约艺人：丽丽");
    // The answer holds no balance, so the dialog takes off the price itself: 700 - 200 = 500.
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 500);
    Click("Dialog-Close");
    Frames(100);
    EXPECT_FALSE(Enabled("Buy_1"));
    EXPECT_TRUE(Enabled("Buy_0"));
    // Below 200 M coins the balance stays; the refusals say why.
    m_players.GetOwnInfo()->m_mCoins = 150;
    // The assignment yields signedAck itself, so the old body is dropped first and the new record
    // is appended to the fresh result field.
    Candidate(signedAck = Fields({0}), "三");
    I32(signedAck, 56);
    Answer(D::kMsgSignAck, signedAck);
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 150);
    for (const auto& [result, text] : std::vector<std::pair<int32_t, const char*>>{{1, "M币不足！"}, {2, "明星到达上限"}, {7, "未知错误"}}) {
        // The notice of the previous answer is still open at the start of each pass, so it is
        // closed before the next one arrives.
        Click("Dialog-Close");
        Frames(100);
        Answer(D::kMsgSignAck, Fields({result}));
        EXPECT_EQ(NoticeText(), text);
    }
    // Two signatures succeeded, 丽丽 and 三; the second counts even though the balance was not
    // reduced, and the three refusals add no star.
    EXPECT_EQ(m_data.GetStarCount("ab"), 2);
}

TEST_F(ScoutDlgTest, AnUpgradeCountsDownAndASpeedUpOfNoTimeLeftCompletesIt)
{
    Company(1, 5);
    Open<D>();
    Press("Update");
    EXPECT_EQ(NoticeText(), "需要花费800星币升级星探，是否升级？");
    Yes();
    // The 0 names the detector among the buildings, as it does in the speed-up request and in the
    // server's notice that an upgrade is over.
    ASSERT_EQ(Sent(D::kMsgUpgrade), std::vector<Bytes>{Fields({0})});
    Tick(4); // half of a 4 s round trip is taken off
    // The second field is the price and is subtracted: 10000 - 800 = 9200. The countdown is 1800 s
    // less the 2 s of lag, which gives 1798.
    Answer(D::kMsgUpgradeAck, Fields({0, 800}));
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupUpgrade), 1798u);
    EXPECT_EQ(m_company.GetCompany()->starCoins, 9200);
    EXPECT_TRUE(Visible("Limit"));
    EXPECT_FALSE(Visible("Update"));
    Press("SpeedUp");
    EXPECT_TRUE(Visible("SP"));
    // Options are numbered from 1 on the wire, so row 1 is sent as 2.
    PressRow("SP:CostList", 1, testsupport::kSpeedUpRowH, 40);
    Press("SP:SpeedUp");
    ASSERT_EQ(Sent(D::kMsgSpeedUp), std::vector<Bytes>{Fields({0, 2})});
    // Here the second field is the new M coin balance, not a price, and the third is the time
    // left. Zero left completes the upgrade at once: the level goes from 1 to 2 and the countdown
    // is cleared.
    Answer(D::kMsgSpeedUpAck, Fields({0, 300, 0}));
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 300);
    EXPECT_EQ(m_company.GetCompany()->detectorLevel, 2);
    EXPECT_EQ(Text("CurLv"), "2");
    EXPECT_TRUE(Visible("Update"));
    EXPECT_FALSE(Visible("Limit"));
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupUpgrade), 0u);
}

TEST_F(ScoutDlgTest, OpenedWhileAnUpgradeRunsItShowsTheRunningCountdown)
{
    // No upgrade answer arrives in this test; the running countdown alone makes the dialog show
    // the timer in place of the button.
    m_timers.SetCountdown(D::kGroupUpgrade, 100);
    Open<D>();
    EXPECT_TRUE(Visible("Limit"));
    EXPECT_FALSE(Visible("Update"));
    // 100 s less 0.4 s leaves 99.6 s, and the part second is dropped: 99 s reads 00:01:39.
    EXPECT_EQ(Text("Time"), "00:01:39"); // the opening's frames took 0.4 s
    // The server's notice that the detector's upgrade is over; another building's changes nothing.
    Answer(D::kNoticeUpgradeDone, Fields({1}));
    EXPECT_TRUE(Visible("Limit"));
    // The notice carries only the building, so the new level is put into the record first and the
    // dialog reads it from there.
    m_company.GetCompany()->detectorLevel = 2;
    Answer(D::kNoticeUpgradeDone, Fields({0}));
    EXPECT_FALSE(Visible("Limit"));
    EXPECT_TRUE(Visible("Update"));
    EXPECT_EQ(Text("CurLv"), "2");
}

TEST_F(ScoutDlgTest, APaidRenewalIsAskedForWhateverTheBalance)
{
    m_players.GetOwnInfo()->m_mCoins = 0;
    Open<D>();
    Press("Submit");
    EXPECT_EQ(NoticeText(), D::kAskRenew);
    Yes();
    // The field tells the two kinds of renewal apart: 1 is the paid one asked for by button, 0 the
    // free one sent when the period ends.
    EXPECT_EQ(Sent(D::kMsgRenew), std::vector<Bytes>{Fields({1})});
    EXPECT_EQ(FlagOf(D::kMsgRenew), 1);
}

TEST_F(ScoutDlgTest, TheReportPeriodAsksForAFreeRenewalOnlyWhileTheDialogIsOpen)
{
    Open<D>();
    Answer(D::kMsgReportAck, Report({"一", "二", "三", "四"}, 30));
    Tick(31);
    EXPECT_EQ(Sent(D::kMsgRenew), std::vector<Bytes>{Fields({0})});
    // The renewal's answer starts the period of the level's row (level 1: row 0, 3600 s).
    Answer(D::kMsgRenewAck, Renewal({"五", "六", "七", "八"}));
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupReport), 3600u);
    EXPECT_EQ(Text("StarName_0"), "五");
    // Too early: the server tells how long is left.
    Answer(D::kMsgRenewAck, Fields({2, 45}));
    // A refusal with result 2 replaces the running 3600 s by the server's own figure.
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupReport), 45u);
    // Closed: the group goes with the dialog, and no renewal follows.
    Close();
    EXPECT_FALSE(m_timers.HasGroup(D::kGroupReport));
    // Sixty seconds would have run out the 45 s countdown, so the unchanged count of one request
    // shows that closing really ended it.
    Tick(60);
    EXPECT_EQ(Sent(D::kMsgRenew).size(), 1u);
}

TEST_F(ScoutDlgTest, AtLevelZeroARenewalUsesTheFirstRowsPeriod)
{
    // Level L uses row L - 1, which would be row -1 here; the dialog falls back to row 0.
    Company(0, 5);
    Open<D>();
    Answer(D::kMsgRenewAck, Renewal({"一", "二", "三", "四"}));
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupReport), 3600u);
}

TEST_F(ScoutDlgTest, ClosingGivesTheScreensShelfNamesBack)
{
    // The agency screen's star name of shelf 0, a name the scout's layout repeats.
    Ctl2D::CCtlBase* screen = m_ui->GetLayer(D::kScreenLayer);
    ASSERT_NE(screen, nullptr);
    auto* shelf = new Ctl2D::CCtlLabel;
    screen->AddChild(shelf);
    // Registered before the dialog opens, so that the dialog's label takes over a name already in
    // use and has something to give back on closing.
    m_ui->RegisterCtl("StarName_0", shelf);
    Open<D>();
    Answer(D::kMsgReportAck, Report({"一", "二", "三", "四"}));
    EXPECT_NE(Ctl("StarName_0"), shelf);
    EXPECT_EQ(Text("StarName_0"), "一");
    Close();
    EXPECT_EQ(Ctl("StarName_0"), shelf);
}

} // namespace scout_dlg_test
