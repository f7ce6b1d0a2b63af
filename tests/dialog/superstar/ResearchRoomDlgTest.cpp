// The research room driven as a person does, on the starter layouts: clicks through the UI
// manager, the server's replies read by the dialog's own handlers, request bytes written by hand;
// the room and technology tables from a data package written by ArchiveWriter; the countdowns on
// the test's clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/superstar/SuperStarCompany.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarResearchRoomDlg.h"
#include "state/superstar/StarAgencyTimers.h"
#include "support/TempFolder.h"
#include "support/files/ArchiveWriter.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "support/starter/SuperStarStudioStarter.h"
#include "system/files/ArcFile.h"
#include "system/services/TimerTable.h"

namespace research_dlg_test {

using Bytes = std::vector<uint8_t>;
using D = CSuperStarResearchRoomDlg;
using LobbyDlgTest::I32;

Bytes Fields(std::initializer_list<int32_t> values)
{
    Bytes b;
    for (int32_t v : values)
        I32(b, v);
    return b;
}

// Ten technologies, one table row each (row i is technology i's next level): rows 6 and 8 are
// announced for later; technology 1 needs room level 9, 2 level 12; technology 3's name has no
// number; technology 5 is complete; technology 9 points past the table.
constexpr const char* kTechTable = "录音A1 1 100 600\r\n混音B2 9 200 1200\r\n特效C3 12 300 1800\r\n无号科技 1 50 60\r\n"
                                   "灯光E5 1 70 90\r\n舞台F6 2 80 100\r\n宣传G7 1 10 10\r\n造型H8 1 20 20\r\n"
                                   "后期I9 1 30 30\r\n";

class ResearchRoomDlgTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteAcademyFiles(m_cwd.Path());
        testsupport::WriteStudioFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const char* folder : {"SuperStarDialog\\ResearchRoomDlg\\", "SuperStarDialog\\SpeedUpDlg\\"})
            ASSERT_TRUE(m_pics.LoadPics(folder, 0)) << folder;
        ResetCurrentPackage();
        staragency::CreateTimerGroups(m_timers);
        m_players.GetOwnInfo()->m_mCoins = 700;
        ArchiveWriter w;
        w.Add(D::kRoomTable, testsupport::ResearchRoomInfoText());
        w.Add(D::kTechTable, kTechTable);
        ASSERT_TRUE(w.Write(m_package.String()));
        CArcFile::StartArc("Datas", (m_package.String() + "/").c_str());
        Company(1, 5, 0);
    }
    void TearDown() override
    {
        EventDlg::TearDown();
        CArcFile::StopArc();
    }
    void Company(int32_t room, int32_t level, int32_t researching)
    {
        m_company.Clear();
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "ab");
        record->researchLevel = room;
        record->level = level;
        record->starCoins = 10000;
        record->researching = researching;
        m_company.SetCompany(std::move(record));
        for (int32_t i = 0; i < 10; ++i) {
            std::optional<std::string> next;
            if (i != 5)
                next = "下一级效果" + std::to_string(i);
            m_company.AddTechnology("当前效果" + std::to_string(i), i == 9 ? 40 : i, next);
        }
    }
    Ctl2D::CCtlReportList* List() { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("TechnologyList")); }
    std::string Cell(int row, int column)
    {
        std::string text;
        if (Ctl2D::CCtlReportList* l = List())
            l->GetItemText(row, column, text);
        return text;
    }
    void PickRow(int row) { PressRow("TechnologyList", row, testsupport::kResearchRowH, 60); }
    std::string Tip(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        auto* window = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return window && window->GetCaption() ? window->GetCaption()->GetText() : std::string("(none)");
    }
    void Yes()
    {
        Click("Dialog-Yes");
        Frames(300);
    }
    void Tick(uint32_t seconds)
    {
        m_clock.Advance(seconds * 1000);
        m_timers.TickAll();
    }

    TempFolder m_package{"researchdlg"};
    CTimerTable m_timers{&m_clock};
    CSuperStarCompany m_company;
};

TEST_F(ResearchRoomDlgTest, TheListShowsEachTechnologysStateAndTheRoomItNeeds)
{
    Open<D>();
    ASSERT_EQ(List()->GetRowCount(), 10);
    struct SRow {
        int row;
        const char* name;
        const char* needs;
        uint32_t colour;
        bool enabled;
    };
    const SRow rows[] = {
        {0, "录音A1", "需要 1级研发室", D::kColourOpen, true},
        {1, "混音B2", "需要 9级研发室", D::kColourOpen, true},
        {2, "特效C3", "需要12级研发室", D::kColourOpen, true},
        {5, "舞台F6（完成）", "需要 2级研发室", D::kColourGrey, true},
        {6, "宣传G7（敬请期待）", "", D::kColourGrey, false},
        {8, "后期I9（敬请期待）", "", D::kColourGrey, false},
        // A step past the table: no name, the level reads 0.
        {9, "", "需要 0级研发室", D::kColourOpen, true},
    };
    for (const SRow& r : rows) {
        EXPECT_EQ(Cell(r.row, 1), r.name) << r.row;
        EXPECT_EQ(Cell(r.row, 2), r.needs) << r.row;
        EXPECT_EQ(List()->GetRow(r.row)->cells[1].colour, r.colour) << r.row;
        EXPECT_EQ(List()->GetRow(r.row)->enabled != 0, r.enabled) << r.row;
    }
    // Row 0 is chosen from the start.
    EXPECT_TRUE(List()->GetRowValue(0));
    EXPECT_EQ(Text("Description"), "下一级效果0");
    EXPECT_EQ(Text("Money"), "＄100（M币）");
    EXPECT_EQ(Text("Time"), "00:10:00");
    EXPECT_TRUE(Visible("ResearchAndDevelopment"));
    EXPECT_TRUE(Enabled("ResearchAndDevelopment"));
    EXPECT_EQ(Text("Level"), "1");
    EXPECT_FALSE(Enabled("SpeedUp"));
    EXPECT_FALSE(Enabled("Cancel"));
    // The later rows cannot be chosen, whatever is clicked.
    PickRow(6);
    EXPECT_FALSE(List()->GetRowValue(6));
    EXPECT_TRUE(List()->GetRowValue(0));
    // A completed technology shows its current effect and offers no research.
    PickRow(5);
    EXPECT_EQ(Text("Description"), "当前效果5");
    EXPECT_FALSE(Visible("ResearchAndDevelopment"));
    EXPECT_FALSE(Visible("RDTip"));
    // One the room is too small for: the button stays, disabled, and the tip says why.
    PickRow(1);
    EXPECT_TRUE(Visible("ResearchAndDevelopment"));
    EXPECT_FALSE(Enabled("ResearchAndDevelopment"));
    EXPECT_TRUE(Enabled("RDTip"));
    EXPECT_EQ(Tip("RDTip"), "需要研发室到达Lv9，才可升级！");
}

TEST_F(ResearchRoomDlgTest, WhileAResearchRunsNoOtherRowOffersOne)
{
    Company(9, 5, 2);
    m_timers.SetCountdown(D::kGroupResearch, 500);
    Open<D>();
    EXPECT_EQ(Cell(1, 1), "混音B2（研发中）");
    EXPECT_EQ(List()->GetRow(1)->cells[1].colour, D::kColourGrey);
    EXPECT_EQ(Text("TechnologyName"), "混音B2");
    EXPECT_TRUE(Enabled("SpeedUp"));
    EXPECT_TRUE(Enabled("Cancel"));
    Frames(20);
    EXPECT_EQ(Text("RemainingTime"), "00:08:19");
    for (int row : {0, 2, 4}) {
        PickRow(row);
        EXPECT_FALSE(Visible("ResearchAndDevelopment")) << row;
        EXPECT_FALSE(Visible("RDTip")) << row;
    }
}

TEST_F(ResearchRoomDlgTest, AResearchSendsItsNumbersAndCountsDownLessItsLag)
{
    Open<D>();
    Press("ResearchAndDevelopment");
    EXPECT_EQ(NoticeText(), "需要花费100M币进行研发，是否研发？");
    Yes();
    // Technology 1; the number in its name "录音A1".
    ASSERT_EQ(Sent(D::kMsgResearch), (std::vector<Bytes>{{1, 0, 0, 0, 1, 0, 0, 0}}));
    EXPECT_FALSE(Enabled("WinResearchRoomDlg")); // locked until the reply
    // The reply after three seconds: one of them is taken off.
    Tick(3);
    Answer(D::kMsgResearchAck, Fields({0, 1, 650}));
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupResearch), 599u);
    EXPECT_EQ(m_company.GetCompany()->researching, 1);
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 650);
    EXPECT_EQ(Cell(0, 1), "录音A1（研发中）");
    EXPECT_EQ(Text("TechnologyName"), "录音A1");
    EXPECT_EQ(Text("RemainingTime"), "00:09:59");
    EXPECT_FALSE(Visible("ResearchAndDevelopment"));
    EXPECT_TRUE(Enabled("SpeedUp"));
    // The speed-up's second option (an hour): 63033 {2}.
    Press("SpeedUp");
    EXPECT_TRUE(Visible("SP"));
    Frames(20);
    EXPECT_EQ(Text("SP:RemainingTime"), "00:09:58");
    PressRow("SP:CostList", 1, testsupport::kSpeedUpRowH, 40);
    Press("SP:SpeedUp");
    EXPECT_EQ(Sent(D::kMsgResearchSpeedUp), (std::vector<Bytes>{{2, 0, 0, 0}}));
    // Its answer is the screen's; the dialog only stops waiting.
    Answer(D::kMsgResearchSpeedUpAck, Fields({0, 600, 0}));
    EXPECT_TRUE(Enabled("WinResearchRoomDlg"));
}

TEST_F(ResearchRoomDlgTest, ANameWithoutANumberSendsZeroAndRefusalsChangeNothing)
{
    Open<D>();
    PickRow(3);
    Press("ResearchAndDevelopment");
    EXPECT_EQ(NoticeText(), "需要花费50M币进行研发，是否研发？");
    Yes();
    ASSERT_EQ(Sent(D::kMsgResearch), (std::vector<Bytes>{{4, 0, 0, 0, 0, 0, 0, 0}}));
    const std::pair<int32_t, const char*> refusals[] = {
        {1, "研发室等级不够"}, {2, "M币不足！"}, {3, "该科技不存在"}, {4, "不能越级"}, {5, "研发尚未完成，不能再研发"},
    };
    for (const auto& [result, text] : refusals) {
        Answer(D::kMsgResearchAck, Fields({result}));
        EXPECT_EQ(NoticeText(), text) << result;
        Click("Dialog-Close");
        Frames(100);
    }
    // Technology numbers outside the list, and a short body.
    for (const Bytes& body : {Fields({0, 0, 5}), Fields({0, 11, 5}), Fields({0, 4})})
        Answer(D::kMsgResearchAck, body);
    EXPECT_EQ(m_company.GetCompany()->researching, 0);
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 700);
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupResearch), 0u);
}

TEST_F(ResearchRoomDlgTest, ACancelEndsTheResearchOnlyWhenTheServerAgrees)
{
    Company(1, 5, 1);
    m_timers.SetCountdown(D::kGroupResearch, 300);
    D* dlg = Open<D>();
    Press("Cancel");
    EXPECT_EQ(NoticeText(), "是否取消该物品的研发？");
    Yes();
    EXPECT_EQ(Sent(D::kMsgCancel), std::vector<Bytes>{Bytes{}});
    Answer(D::kMsgCancelAck, Fields({1}));
    EXPECT_EQ(m_company.GetCompany()->researching, 1);
    EXPECT_GT(m_timers.GetRemainingDefault(D::kGroupResearch), 290u);
    EXPECT_EQ(Cell(0, 1), "录音A1（研发中）");
    Answer(D::kMsgCancelAck, Fields({0}));
    EXPECT_EQ(m_company.GetCompany()->researching, 0);
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupResearch), 0u);
    EXPECT_EQ(Cell(0, 1), "录音A1");
    EXPECT_EQ(List()->GetRow(0)->cells[1].colour, D::kColourOpen);
    EXPECT_TRUE(Visible("ResearchAndDevelopment"));
    EXPECT_TRUE(Enabled("ResearchAndDevelopment"));
    EXPECT_FALSE(Enabled("Cancel"));
    EXPECT_EQ(Text("TechnologyName"), "");
    // With nothing left to cancel nothing is sent.
    dlg->OnCancelConfirmed(D::kAnswerOk);
    EXPECT_EQ(Sent(D::kMsgCancel).size(), 1u);
}

TEST_F(ResearchRoomDlgTest, TheScreensNoticeRedrawsTheFinishedTechnologysRow)
{
    Company(1, 5, 1);
    m_timers.SetCountdown(D::kGroupResearch, 300);
    Open<D>();
    // The screen has advanced technology 0 to its last level (row 2 of the table) and ended the
    // research.
    m_company.SetTechnology(0, std::string("当前效果X"), 2, std::nullopt);
    m_company.GetCompany()->researching = 0;
    Answer(D::kNoticeResearchDone, Fields({40}));
    EXPECT_EQ(Cell(0, 1), "录音A1（研发中）"); // a position outside the list changes nothing
    Answer(D::kNoticeResearchDone, Fields({0}));
    EXPECT_EQ(Cell(0, 1), "特效C3（完成）");
    EXPECT_EQ(Cell(0, 2), "需要12级研发室");
    EXPECT_EQ(List()->GetRow(0)->cells[1].colour, D::kColourGrey);
    EXPECT_EQ(Text("Description"), "当前效果X");
    EXPECT_FALSE(Visible("ResearchAndDevelopment"));
    EXPECT_EQ(Text("RemainingTime"), "");
    EXPECT_FALSE(Enabled("SpeedUp"));
}

TEST_F(ResearchRoomDlgTest, TheRoomUpgradeCountsDownAndItsSpeedUpFinishesIt)
{
    D* dlg = Open<D>();
    EXPECT_TRUE(Enabled("Upgrade")); // level 2 needs company level 3
    Press("Upgrade");
    EXPECT_EQ(NoticeText(), "需要花费800星币升级研发室，是否升级？");
    Yes();
    ASSERT_EQ(Sent(D::kMsgUpgrade), (std::vector<Bytes>{{2, 0, 0, 0}}));
    Tick(5);
    Answer(D::kMsgUpgradeAck, Fields({0, 800}));
    // Technology 3's effect ("当前效果3") shortens upgrades by 3 %: 3600 x 100 / 103, less 2 s.
    EXPECT_EQ(m_timers.GetRemainingDefault(D::kGroupUpgrade), 3495u - 2u);
    EXPECT_EQ(m_company.GetCompany()->starCoins, 9200);
    EXPECT_FALSE(Visible("Upgrade"));
    EXPECT_TRUE(Visible("UpgradeTimer"));
    Frames(20);
    EXPECT_EQ(Text("UpgradeTimer"), "00:58:12");
    Press("UpgradeSpeedUp");
    EXPECT_EQ(dlg->GetTarget(), D::kTargetUpgrade);
    Press("SP:SpeedUp"); // row 0: finish at once
    ASSERT_EQ(Sent(D::kMsgUpgradeSpeedUp), (std::vector<Bytes>{{2, 0, 0, 0, 1, 0, 0, 0}}));
    Answer(D::kMsgUpgradeSpeedUpAck, Fields({0, 100, 0}));
    EXPECT_EQ(m_company.GetCompany()->researchLevel, 2);
    EXPECT_EQ(Text("Level"), "2");
    EXPECT_TRUE(Visible("Upgrade"));
    EXPECT_FALSE(Visible("UpgradeTimer"));
    EXPECT_EQ(m_players.GetOwnInfo()->m_mCoins, 100);
    // Level 3 needs company level 6; past the table's four levels the room is at its top.
    EXPECT_FALSE(Enabled("Upgrade"));
    EXPECT_EQ(Tip("UpgradeTip"), "当经济公司达到Lv6时方可升级！");
    Close();
    m_company.GetCompany()->researchLevel = 4;
    dlg = Open<D>();
    EXPECT_EQ(Tip("UpgradeTip"), "已经达到最高等级！");
    // A level the table lacks reads 0.
    dlg->OnUpgrade(0, nullptr, 0);
    EXPECT_EQ(NoticeText(), "需要花费0星币升级研发室，是否升级？");
}

} // namespace research_dlg_test
