// The results dialog of the second play style: report, family winners and emblem, pet mode's
// experience numbers, presents only with an event.
#include <gtest/gtest.h>

#include "dialog/results/StatisticDlgVZ.h"
#include "dialog/results/StatisticFixture.h"
#include "support/KeyInput.h"

namespace statisvz {

using statistest::SRowSpec;

class StatisticVZTest : public ::testing::Test, public statistest::StatisticFixture {
protected:
    CStatisticDlg_VZ& MakeVz(std::unique_ptr<CStatisticDlg_VZ> d)
    {
        vz = std::move(d);
        vz->SetOwnerSeat(0);
        vz->Run();
        return *vz;
    }
    void Step(uint32_t ms)
    {
        fx.clock->now += ms;
        vz->Run();
    }
    ~StatisticVZTest() override { vz.reset(); }
    std::unique_ptr<CStatisticDlg_VZ> vz;
};

TEST_F(StatisticVZTest, ReportsTheMissionAndFillsRows)
{
    MakeVz(std::make_unique<CStatisticDlg_VZ>(&owner, 3));
    EXPECT_EQ(Body(4016), (std::vector<uint8_t>{0, 3}));
    EXPECT_EQ(Count(2090), 1u);
    EXPECT_EQ(owner.keyCounts, 1);
    CPlayerInfo me = Row({"Me", 0, 1, 5, 2, 1, 0});
    me.m_statValues[5] = 4; // great
    me.m_experience = 70;
    vz->SetRevealCount(1);
    vz->FillPlayerInfo(me, 0);
    EXPECT_EQ(Text("perfect1"), "5");
    EXPECT_EQ(Text("great1"), "4");
    EXPECT_EQ(Text("cool1"), "2");
    // A row shows no grade.
    EXPECT_FALSE(Shown("level1"));
    EXPECT_TRUE(Enabled("ok"));
    EXPECT_TRUE(vz->LocalWon());
    for (int i = 0; i < 10; ++i)
        Step(500);
    EXPECT_TRUE(Shown("exp"));
    EXPECT_TRUE(Shown("expall"));
    EXPECT_TRUE(Shown("YouWin"));
}

TEST_F(StatisticVZTest, FamilyResultsDecideWinnersAndTheEmblem)
{
    fx.room->vzMode = CStatisticDlg_VZ::kVzFamilyMode;
    owner.room.teamFlag = 1;
    const uint8_t teamA[3] = {0, 1, 2};
    const uint8_t teamB[3] = {3, 4, 5};
    std::memcpy(fx.room->vzTeamBytesA, teamA, 3);
    std::memcpy(fx.room->vzTeamBytesB, teamB, 3);
    const struct {
        uint8_t result, emblem;
        bool won, allowed;
    } cases[] = {{1, 255, true, false}, {2, 2, true, true}, {0, 255, false, false}, {0, 0, false, false}};
    for (const auto& c : cases) {
        MakeVz(std::make_unique<CStatisticDlg_VZ>(&owner, 0, c.result, c.emblem));
        CPlayerInfo me = Row({"Me", 0, 2, 1});
        me.m_resultShorts[1] = 3; // an emblem count
        vz->FillPlayerInfo(me, 0);
        EXPECT_EQ(vz->LocalWon(), c.won) << int(c.result);
        EXPECT_EQ(vz->EmblemAllowed(), c.allowed) << int(c.emblem);
        EXPECT_EQ(Shown("GetEmblem"), c.allowed);
        vz.reset();
    }
}

TEST_F(StatisticVZTest, PetModeKeepsTheSumHiddenAndNoEventShowsNoPresents)
{
    fx.room->vzMode = 7;
    AddSeat("Ann", 1, 0, 0);
    MakeVz(std::make_unique<CStatisticDlg_VZ>(&owner, 0));
    EXPECT_STREQ(vz->GetLayoutPath(), "Statis\\Statistic_VZ_Pet\\QelStatistic_VZ_Pet.xml");
    EXPECT_FALSE(Shown("timer"));
    CPlayerInfo me = Row({"Me", 0, 1, 1});
    me.m_experience = 10;
    me.m_flagsValue = 321;
    CPlayerInfo ann = Row({"Ann", 1, 2, 1});
    vz->SetRevealCount(2);
    vz->FillPlayerInfo(me, 0);
    vz->FillPlayerInfo(ann, 1);
    EXPECT_EQ(Text("petscore1"), "321");
    for (const char* b : {"redbaoS2", "redbaoB2", "GiftRose2", "GiftChocolate2"})
        EXPECT_FALSE(Shown(b)) << b;
    for (int i = 0; i < 10; ++i)
        Step(500);
    EXPECT_TRUE(Shown("exp"));
    EXPECT_FALSE(Shown("expall"));
    EXPECT_EQ(Count(2108) + Count(2115), 0u);
}

TEST_F(StatisticVZTest, ChocolatesByTheLocalPlayersSex)
{
    owner.room.eventKind = 2;
    own->m_values2[6] = 3;
    AddSeat("Ann", 1, 0, 0);
    MakeVz(std::make_unique<CStatisticDlg_VZ>(&owner, 0));
    vz->SetRevealCount(2);
    CPlayerInfo me = Row({"Me", 0, 1, 1});
    CPlayerInfo ann = Row({"Ann", 1, 2, 1});
    vz->FillPlayerInfo(me, 0);
    vz->FillPlayerInfo(ann, 1);
    EXPECT_TRUE(Shown("GiftRose2")); // a male local player gives roses
    EXPECT_FALSE(Shown("GiftChocolate2"));
    Click("GiftRose2");
    EXPECT_EQ(Body(2114), (std::vector<uint8_t>{0x76, 0x15, 0x03, 0x00, 3, 0, 'A', 'n', 'n'}));
    EXPECT_FALSE(Shown("GiftRose2"));
    for (int i = 0; i < 12; ++i)
        Step(1001);
    EXPECT_EQ(Count(2115), 1u);
}

// Escape over the song's screen presses OK once OK can be pressed: not before the first row, and
// the results leave once.
TEST_F(StatisticVZTest, EscapePressesOkOnceARowHasCome)
{
    testsupport::AddStateScreenEscapeCatcher(*fx.ui);
    MakeVz(std::make_unique<CStatisticDlg_VZ>(&owner, 0));
    Step(300);
    testsupport::PressKey(*fx.ui, testsupport::kScanEscape);
    EXPECT_FALSE(vz->IsLeaving()) << "OK is not enabled yet";
    vz->SetRevealCount(1);
    CPlayerInfo me = Row({"Me", 0, 1, 1});
    vz->FillPlayerInfo(me, 0);
    Step(300);
    testsupport::PressKey(*fx.ui, testsupport::kScanEscape);
    EXPECT_TRUE(vz->IsLeaving());
    EXPECT_EQ(vz->GetNextState(), 6);
    EXPECT_TRUE(fx.ui->IsFading());
    testsupport::PressKey(*fx.ui, testsupport::kScanEscape);
    EXPECT_EQ(owner.cameraClears, 1) << "it leaves once";
}

// Another screen takes the dialog layer while the rows are revealed 300 ms apart (the window's
// closing question, the next state's screens): the rows' reveal effects and the other controls
// went with the layer. The results touch none of them again, leave as after OK, and leave the
// other screen in the layer when they are deleted.
TEST_F(StatisticVZTest, AnotherScreenTakingTheDialogLayerEndsTheResultsUntouched)
{
    AddSeat("Ann", 1, 0, 0);
    MakeVz(std::make_unique<CStatisticDlg_VZ>(&owner, 0));
    vz->SetRevealCount(2);
    CPlayerInfo me = Row({"Me", 0, 1, 1});
    vz->FillPlayerInfo(me, 0);
    Step(300); // the first row's reveal starts
    ASSERT_FALSE(vz->IsLeaving());
    fx.ui->OpenDialogScreen("Statis\\Statistic_VZ_Pet\\QelStatistic_VZ_Pet.xml", true);
    Ctl2D::CCtlBase* other = fx.ui->GetLayer(6)->m_firstChild;
    ASSERT_NE(other, nullptr);
    const size_t heads = owner.heads.size();
    Step(300); // the second row's reveal would start on a freed effect
    EXPECT_TRUE(vz->IsLeaving());
    EXPECT_EQ(vz->GetNextState(), 6);
    EXPECT_TRUE(fx.ui->IsFading());
    EXPECT_EQ(owner.cameraClears, 1);
    EXPECT_EQ(vz->GetOkButton(), nullptr);
    CPlayerInfo ann = Row({"Ann", 1, 2, 1});
    vz->FillPlayerInfo(ann, 1); // late results fill nothing
    EXPECT_EQ(owner.heads.size(), heads);
    for (int i = 0; i < 5; ++i)
        Step(500);
    EXPECT_EQ(owner.cameraClears, 1) << "it leaves once";
    vz.reset();
    EXPECT_EQ(fx.ui->GetLayer(6)->m_firstChild, other) << "the other screen stays";
}

} // namespace statisvz
