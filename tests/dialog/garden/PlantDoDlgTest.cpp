// The care panel on its starter layouts: what it shows of the pot, the plans, and each request
// against bytes written out here, driven by a person's mouse.
#include "GardenDlgFixture.h"

#include "dialog/garden/GardenLinks.h"
#include "dialog/garden/PlantDoDlg.h"
#include "state/room/RoomDialogs.h"

namespace GardenDlgTest {

// Gives the care panel's tests a way to open the panel on one pot and to build the request body
// for caring alone. HousePot and OwnPot set up the plant before opening, and InMyHouse() answers
// false after the first and true after the second.
class PlantCare : public GardenDlg {
protected:
    CPlantDoDlg* OpenPanel(uint8_t pot) { return Open(new CPlantDoDlg(pot)); }
    // Two 32-bit zeros follow the head here; the own-house tests append two single bytes instead.
    // The last argument of CareHead is 0 for care alone and 1 for care together.
    Bytes Solo(uint8_t pot, uint8_t action, uint8_t home)
    {
        Bytes b = CareHead(pot, action, home, 0);
        I32(b, 0);
        I32(b, 0);
        return b;
    }
};

TEST_F(PlantCare, EachPlanSendsItsActionAlone)
{
    HousePot(2, 1, 2, 100);
    // Starts at 1 so that the 0 checked at the end can only come from the care alone.
    m_garden.together = 1;
    // Plan n's box gives action 5 - n: watering 4, fertilising 3, cheering up 2, catching bugs 1.
    const std::pair<const char*, uint8_t> plans[] = {{nullptr, 4}, {"CheckPlan2", 3}, {"CheckPlan3", 2}, {"CheckPlan4", 1}, {"CheckPlan1", 4}};
    CPlantDoDlg* panel = OpenPanel(2);
    EXPECT_TRUE(Checked("CheckPlan1"));
    EXPECT_TRUE(Visible("dotype1"));
    // The null entry presses no box, so the first round tests the plan the panel opens with. The
    // last entry comes back to plan 1 by a real press.
    for (const auto& [box, action] : plans) {
        if (box)
            Press(box);
        for (int i = 1; i <= 4; ++i) {
            const std::string name = "CheckPlan" + std::to_string(i), picture = "dotype" + std::to_string(i);
            // The expectation comes from Plan(), so this loop proves that box, picture and Plan()
            // agree and that the other three are off. That the press chose the right plan shows in
            // the action byte below.
            const bool chosen = i == panel->Plan();
            EXPECT_EQ(Checked(name.c_str()), chosen) << name;
            EXPECT_EQ(Visible(picture.c_str()), chosen) << picture;
        }
        // Without these clears the second round would find two care requests and fail the size
        // check.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Press("SoloPlant");
        ASSERT_EQ(Sent(CPlantDoDlg::kMsgCare).size(), 1u) << (box ? box : "plan 1");
        EXPECT_EQ(Sent(CPlantDoDlg::kMsgCare)[0], Solo(2, action, 0)) << (box ? box : "plan 1");
        EXPECT_EQ(FlagOf(CPlantDoDlg::kMsgCare), 1);
    }
    EXPECT_EQ(m_garden.together, 0u);
    EXPECT_FALSE(panel->IsClosed());
}

// The last four arguments of HousePot are bugs, unhappy, fertiliser and water, while the marks
// gou1 to gou4 run the other way, in plan order. With 1, 0, 0, 1 the outer two marks show.
TEST_F(PlantCare, GrowthBarAndNamesOfTheSharedHousePot)
{
    m_house.potStyle = 1;
    // Bugs and water needed; not unhappy nor short of fertiliser.
    HousePot(3, 1, 2, 600, 1, 0, 0, 1);
    CPlantDoDlg* panel = OpenPanel(3);
    EXPECT_FALSE(panel->InMyHouse());
    EXPECT_EQ(Text("plantname"), "红玫瑰");
    // The stage's name is filled in even though its control stays hidden, so the text and the
    // visibility are checked apart.
    EXPECT_EQ(Text("period"), "成长期");
    EXPECT_FALSE(Visible("period"));
    EXPECT_FALSE(Visible("state"));
    EXPECT_FALSE(Visible("PlantLeftArrow"));
    EXPECT_FALSE(Visible("PlantRightArrow"));
    // The cast gives null for a missing control as well as for one of another type, and the
    // assertion stops the test before the pointer is used.
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_Growing_bak"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_minimum, 2);
    EXPECT_EQ(bar->m_maximum, 1125);
    EXPECT_EQ(bar->GetPos(), 600);
    EXPECT_EQ(BarText("Pro_Growing_bak"), "600/1125");
    ASSERT_NE(bar->GetTextLabel(), nullptr);
    EXPECT_EQ(bar->GetTextLabel()->GetTextColor(), CPlantDoDlg::kBarTextColour);
    auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("plantname"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_fontHeight, 12);
    EXPECT_EQ(name->m_weight, 700);
    // Need n is plan n's: water (1) and bugs (4) show.
    EXPECT_TRUE(Visible("gou1"));
    EXPECT_FALSE(Visible("gou2"));
    EXPECT_FALSE(Visible("gou3"));
    EXPECT_TRUE(Visible("gou4"));
    // The shared house has no machines.
    EXPECT_EQ(Ctl("Btn_GrowJiaoShuiQi"), nullptr);
}

TEST_F(PlantCare, GrowthAboveTheTotalShowsItsValueOnAFullBar)
{
    HousePot(1, 2, 2, 4000); // 蓝色妖姬: 3000 at style 0
    m_house.potStyle = 0;
    OpenPanel(1);
    EXPECT_EQ(Text("plantname"), "蓝色妖姬");
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_Growing_bak"));
    ASSERT_NE(bar, nullptr);
    // The position stops at the maximum while the text keeps the raw value: 4000 of 3000 fills the
    // bar and still reads 4000/3000.
    EXPECT_EQ(bar->GetPos(), bar->m_maximum);
    EXPECT_EQ(BarText("Pro_Growing_bak"), "4000/3000");
}

// Bad pot records: a kind in no table has no name and a total of 0, a stage outside 1..3 no name.
TEST_F(PlantCare, KindsAndStagesOutsideTheTables)
{
    struct SCase {
        uint8_t kind, stage;
        const char *name, *period, *bar;
    };
    // Name, stage and total are looked up independently: kind 40 loses its name and total but
    // keeps its stage name, while stages 0 and 7 lose only the stage name and keep the totals 800
    // and 650.
    const SCase cases[] = {{40, 2, "", "成长期", "50/0"}, {14, 0, "星缘树", "", "50/800"}, {13, 7, "许愿树", "", "50/650"}};
    for (const SCase& c : cases) {
        m_house.potStyle = 0;
        HousePot(4, c.kind, c.stage, 50);
        OpenPanel(4);
        EXPECT_EQ(Text("plantname"), c.name) << int(c.kind);
        EXPECT_EQ(Text("period"), c.period) << int(c.stage);
        EXPECT_EQ(BarText("Pro_Growing_bak"), c.bar) << int(c.kind);
        // Lets go of this panel so that the next round opens a new one on the changed pot record.
        m_open.reset();
    }
}

TEST_F(PlantCare, OwnFlowerWetness)
{
    struct SCase {
        uint8_t wetness;
        bool wet;
    };
    // The flower needs a wetness of 10. At 10 the watering machine and plan 1 are off and the rest
    // is on; at 3 it is the reverse, so a dry flower can only be watered.
    for (const SCase& c : {SCase{10, true}, SCase{3, false}}) {
        m_garden.potStyle = 2;
        OwnPot(21, 2, 40); // 五色菊, wet enough at 10
        m_garden.flowerWetness = c.wetness;
        CPlantDoDlg* panel = OpenPanel(1);
        EXPECT_TRUE(panel->InMyHouse());
        EXPECT_EQ(Text("plantname"), "五色菊");
        EXPECT_EQ(BarText("Pro_GrowingWetness_bak"), std::to_string(c.wetness) + "/10");
        EXPECT_EQ(BarText("Pro_Growing_bak"), "40/400") << "a flower keeps 100 %";
        EXPECT_EQ(Enabled("Btn_GrowJiaoShuiQi"), !c.wet) << int(c.wetness);
        EXPECT_EQ(Enabled("CheckPlan1"), !c.wet) << int(c.wetness);
        for (const char* name : {"Btn_GrowShiFeiJi", "Btn_GrowShouHuoQi", "CheckPlan2", "CheckPlan3", "CheckPlan4"})
            EXPECT_EQ(Enabled(name), c.wet) << name << " at " << int(c.wetness);
        // Care together is closed to this flower whether it is wet or dry.
        EXPECT_FALSE(Enabled("DoublePlant")) << int(c.wetness);
        m_open.reset();
    }
    // Any other plant: together is open, the machines stay off.
    OwnPot(3, 2, 40);
    OpenPanel(1);
    EXPECT_TRUE(Enabled("DoublePlant"));
    for (const char* name : {"Btn_GrowJiaoShuiQi", "Btn_GrowShiFeiJi", "Btn_GrowShouHuoQi"})
        EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(PlantCare, OwnHouseTogetherNeedsThePetOut)
{
    OwnPot(3, 2, 40);
    m_garden.together = 0;
    // Two different values, so that a swap of the two bytes in the request would show.
    m_garden.careBytes[0] = 7;
    m_garden.careBytes[1] = 9;
    // With -1 for the pet, the press must end in the notice, with no request sent and the together
    // flag untouched.
    Own().m_currentPetId = -1;
    OpenPanel(1);
    Press("DoublePlant");
    EXPECT_EQ(NoticeText(), CPlantDoDlg::kNoPetText);
    EXPECT_TRUE(Sent(CPlantDoDlg::kMsgCare).empty());
    EXPECT_EQ(m_garden.together, 0u);
    m_ui->CloseNotice();
    // Gives the notice time to go before the mouse presses the panel again.
    Steps(200);

    Own().m_currentPetId = 12;
    Press("CheckPlan3");
    Press("DoublePlant");
    // Pot 1, action 5 - 3 = 2 for plan 3, own house, together; the garden's two care bytes follow.
    Bytes expected = CareHead(1, 2, 1, 1);
    U8(expected, 7);
    U8(expected, 9);
    ASSERT_EQ(Sent(CPlantDoDlg::kMsgCare).size(), 1u);
    EXPECT_EQ(Sent(CPlantDoDlg::kMsgCare)[0], expected);
    EXPECT_EQ(FlagOf(CPlantDoDlg::kMsgCare), 1);
    EXPECT_EQ(m_garden.together, 1u);
}

TEST_F(PlantCare, OwnHouseMachinesAndHarvester)
{
    OwnPot(21, 2, 40);
    m_garden.flowerWetness = 1; // the watering machine is on
    OpenPanel(1);
    Press("Btn_GrowJiaoShuiQi");
    // The watering machine works only on a dry flower, the other two only on a wet one, so the
    // panel is opened again at 10.
    m_garden.flowerWetness = 10;
    m_open.reset();
    OpenPanel(1);
    Press("Btn_GrowShiFeiJi");
    Press("Btn_GrowShouHuoQi");
    Bytes water = CareHead(1, 4, 1, 0), fertiliser = CareHead(1, 3, 1, 0);
    // The two closing bytes tell the machines apart: 1, 0 for watering and 0, 1 for fertilising.
    for (uint8_t b : {1, 0})
        U8(water, b);
    for (uint8_t b : {0, 1})
        U8(fertiliser, b);
    // Both requests were made after the clears of Open: only the fertiliser's is left.
    ASSERT_EQ(Sent(CPlantDoDlg::kMsgCare).size(), 1u);
    EXPECT_EQ(Sent(CPlantDoDlg::kMsgCare)[0], fertiliser);
    Bytes harvest;
    Str(harvest, "me");
    U8(harvest, 1);
    U8(harvest, 21);
    I32(harvest, 1);
    Str(harvest, "me");
    ASSERT_EQ(Sent(CPlantDoDlg::kMsgHarvest).size(), 1u);
    EXPECT_EQ(Sent(CPlantDoDlg::kMsgHarvest)[0], harvest);
    EXPECT_EQ(FlagOf(CPlantDoDlg::kMsgHarvest), 1);
    // The watering machine's request, once more on its own.
    m_garden.flowerWetness = 1;
    m_open.reset();
    OpenPanel(1);
    Press("Btn_GrowJiaoShuiQi");
    ASSERT_EQ(Sent(CPlantDoDlg::kMsgCare).size(), 1u);
    EXPECT_EQ(Sent(CPlantDoDlg::kMsgCare)[0], water);
}

// In the shared house the press sends an invitation with pot 5 and action 5 - 4 = 1. No care
// request goes out with it, and its flag is 0 where a care request has 1.
TEST_F(PlantCare, SharedHouseTogetherInvitesTheRoommate)
{
    HousePot(5, 4, 1, 10);
    OpenPanel(5);
    Press("CheckPlan4");
    Press("DoublePlant");
    EXPECT_EQ(Sent(CPlantDoDlg::kMsgCareInvite), std::vector<Bytes>{Bytes({5, 1})});
    EXPECT_EQ(FlagOf(CPlantDoDlg::kMsgCareInvite), 0);
    EXPECT_TRUE(Sent(CPlantDoDlg::kMsgCare).empty());
}

TEST_F(PlantCare, DestroyAsksFirst)
{
    // All four needs start at 1, so the 255 expected after the destruction is a visible change.
    HousePot(2, 5, 2, 300, 1, 1, 1, 1);
    CPlantDoDlg* panel = OpenPanel(2);
    Press("CancelPlant");
    EXPECT_EQ(NoticeText(), CPlantDoDlg::kDestroyQuestion);
    Press("Dialog-Cancel");
    Steps(300);
    EXPECT_TRUE(Sent(CPlantDoDlg::kMsgDestroy).empty());
    EXPECT_FALSE(panel->IsClosed());
    // The pots are stored from index 0, so pot 2 is pots[1].
    EXPECT_EQ(m_house.pots[1]->kind, 5);

    Press("CancelPlant");
    Press("Dialog-OK");
    Steps(300);
    EXPECT_EQ(Sent(CPlantDoDlg::kMsgDestroy), std::vector<Bytes>{Bytes({2, 0})});
    EXPECT_EQ(FlagOf(CPlantDoDlg::kMsgDestroy), 0);
    EXPECT_TRUE(panel->IsClosed());
    // No server answer is fed in: the panel itself empties the pot's record once the question is
    // confirmed.
    const CohabitPotState& pot = *m_house.pots[1];
    EXPECT_EQ(pot.kind, 0);
    EXPECT_EQ(pot.value, 0u);
    EXPECT_EQ(pot.stage, 0);
    for (uint8_t flag : {pot.bugs, pot.unhappy, pot.needsFertiliser, pot.needsWater})
        EXPECT_EQ(flag, 255);
}

TEST_F(PlantCare, OnlyTheDialogsPotIsShown)
{
    // Every pot holds a plant, so a hidden picture is hidden because it belongs to another pot and
    // not because the pot is empty.
    for (int n = 1; n <= 6; ++n)
        HousePot(n, uint8_t(n), 2, 10);
    OpenPanel(4);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Visible(("plantshow" + std::to_string(n)).c_str()), n == 4) << n;
}

TEST_F(PlantCare, TheRoomMakerBuildsTheCareAndResultDialogs)
{
    InstallGardenDialogs();
    const auto& maker = RoomLinks().dialogs.garden;
    ASSERT_TRUE(maker);
    struct SCase {
        ERoomDialog kind;
        std::vector<int32_t> args;
        const char* type;
    };
    const SCase cases[] = {
        {RDLG_PLANT_DO, {3}, "CPlantDoDlg"},           {RDLG_MY_CHECKOUT, {10, 1, 2, 300, 1}, "CMyCheckoutDlg"},
        {RDLG_OTHER_CHECKOUT, {10}, "COtherCheckoutDlg"}, {RDLG_GET_PLANT, {3, 11, 1}, "CGetPlantDlg"},
        {RDLG_PLANT_REWARD, {88}, "CLingquDlg"},
    };
    for (const SCase& c : cases) {
        // The caller owns what the maker returns, hence the unique_ptr here and the delete further
        // down.
        std::unique_ptr<IUIDialog> made(maker(c.kind, c.args));
        ASSERT_NE(made, nullptr) << c.type;
        const IUIDialog& dialog = *made;
        // typeid on a reference gives the type of the actual object. The text of name() depends on
        // the compiler and may carry extra characters, so the class name is only searched for in
        // it.
        EXPECT_NE(std::string(typeid(dialog).name()).find(c.type), std::string::npos) << c.type;
        std::vector<int32_t> fewer = c.args;
        // Each list is as short as its dialog accepts: {3, 11, 1} makes one, {3, 11} must give
        // null.
        fewer.pop_back();
        EXPECT_EQ(maker(c.kind, fewer), nullptr) << c.type;
    }
    auto* panel = dynamic_cast<CPlantDoDlg*>(maker(RDLG_PLANT_DO, {3}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Pot(), 3);
    delete panel;
    RemoveGardenDialogs();
}

} // namespace GardenDlgTest
