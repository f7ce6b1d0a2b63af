// The own house's pot through the house's own message switch, with the server's bytes written
// out here: the garden data answer (quiet after entry, then the plant panel, the harvest question
// and the care dialog), the harvest request, and the plant, care, care result, harvest, growth,
// removal and reward answers with their texts, records, balances and dialogs; bad input logged.
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "state/myhouse/MyHouseFixture.h"
#include "state/myhouse/MyHouseGardenTables.h"

namespace myhousepottest {
namespace {

using H = CStateMyHouse;
using namespace myhousetest;

// One entry of the 13042 answer, with the fields in the order they go on the wire: three single
// bytes, the growth as an int32, then four more bytes, so 11 bytes for each pot.
struct SPot {
    uint8_t pot, kind, stage;
    int32_t growth;
    uint8_t flags[4];
};

class MyHousePot : public myhousetest::MyHouseFixture {
protected:
    // The base SetUp comes first because it builds fx and the house. The maker and the balances
    // are in place before Enter(), so whatever the entry triggers already meets them.
    void SetUp() override
    {
        MyHouseFixture::SetUp();
        // Takes the place of the real dialog maker. Each opening becomes one string of class name
        // and arguments, such as "CPlantDlg(1,300,10000,40,80,1)", so a single comparison checks
        // which view opened and with what values.
        MyHouseLinks().garden = [this](H::EDialog slot, const std::vector<int32_t>& args) {
            std::string text;
            for (int32_t v : args)
                text += (text.empty() ? "" : ",") + std::to_string(v);
            opened.push_back(std::string(MyHouseDialogClass(slot)) + "(" + text + ")");
            return Made(MyHouseDialogClass(slot));
        };
        CPlayerInfo& own = Own("me");
        // The three balances differ on purpose: the plant panel gets them as 300,10000,40, so a
        // swapped pair would show up in the recorded string.
        own.m_gCoins = 10000;
        own.m_mCoins = 300;
        own.m_goldLeaves = 40;
        Enter();
    }
    CPlayerInfo& OwnRecord() { return *fx->players->GetOwnInfo(); }
    // 13042 with result 0: the entries, the own house's tail (garden value, wetness) when there
    // are entries, then a, price step, b, c, pot style and the four seed counts.
    static Bytes GardenData(const std::vector<SPot>& pots, uint8_t priceStep = 0, uint8_t b = 1, uint8_t style = 2,
                            uint8_t wetness = 7)
    {
        // With one pot the body is 4+4+11+5+5+16 = 45 bytes; with none it is 29, because the entry
        // and the five-byte tail both drop out.
        Bytes out;
        I32(out, 0);
        I32(out, int32_t(pots.size()));
        for (const SPot& p : pots) {
            U8(out, p.pot);
            U8(out, p.kind);
            U8(out, p.stage);
            I32(out, p.growth);
            for (uint8_t f : p.flags)
                U8(out, f);
        }
        // The tail depends on the count. A reader that expected it after count 0 would take the
        // next bytes for the garden value and shift the price step, the style and the seeds.
        if (!pots.empty()) {
            I32(out, 55);
            U8(out, wetness);
        }
        // The casts give the braced list a single element type; plain ints mixed with uint8_t
        // would not compile here.
        for (uint8_t v : {uint8_t(1), priceStep, b, uint8_t(0), style})
            U8(out, v);
        for (int32_t seeds : {3, 4, 5, 6})
            I32(out, seeds);
        return out;
    }
    // A refusal's whole body in most answers, and the opening of the longer successful ones, which
    // append their fields to it.
    static Bytes Result(int32_t result)
    {
        Bytes b;
        I32(b, result);
        return b;
    }
    CohabitPotState& Pot() { return *garden.pot; }

    // Built together with the fixture, so it exists before SetUp enters the house. The tests read
    // the effects of the answers from it.
    CGardenData garden;
    // Grows through a whole test. Compare the full list only after a clear, or when nothing opened
    // before; otherwise look at back().
    std::vector<std::string> opened;
};

// One SelectPot call serves the three later answers. The stored pot picks the view: no entry gives
// the plant panel, stage 1 the care dialog, stage 3 the harvest question.
TEST_F(MyHousePot, TheFirstAnswerOnlyStoresThenEachChoiceOpensOneView)
{
    garden.inMyHouse = 1;
    // The entry's own answer: stored, nothing opens.
    Answer(13042, GardenData({{1, 3, 2, 120, {0, 0, 0, 0}}}, 2, 1, 2, 7));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_EQ(Pot().kind, 3);
    EXPECT_EQ(Pot().stage, 2);
    EXPECT_EQ(Pot().value, 120u);
    // Four zero bytes make the pot healthy; further down, a single 1 among them gives 0.
    EXPECT_EQ(Pot().healthy, 1);
    EXPECT_EQ(garden.flowerWetness, 7) << "the byte after the garden value";
    EXPECT_EQ(garden.potStyle, 2) << "the byte before the seed counts";
    EXPECT_EQ(garden.flowerSeeds[0], 3u);
    EXPECT_EQ(garden.flowerSeeds[3], 6u);

    // Count 0: the pot is empty and the plant panel opens with the balances and 80 %.
    house->SelectPot(1);
    Answer(13042, GardenData({}, 2, 1, 0));
    EXPECT_EQ(Pot().kind, 0);
    EXPECT_EQ(Pot().bugs, 255);
    EXPECT_EQ(garden.flowerWetness, 7) << "no tail without entries";
    // After the leading 1 come M coins, G coins, gold leaves, the percent for price step 2, and
    // the byte b from the answer.
    EXPECT_EQ(opened, std::vector<std::string>{"CPlantDlg(1,300,10000,40,80,1)"});

    // Growing: the care dialog, the old one deleted first.
    house->SetDialog(H::DLG_PLANT_DO, Made("CPlantDoDlg"));
    // Cleared after the old dialog is placed, so the front of the log is the first thing the
    // answer itself causes.
    log.clear();
    Answer(13042, GardenData({{1, 3, 1, 10, {0, 1, 0, 0}}}));
    EXPECT_EQ(opened.back(), "CPlantDoDlg(1)");
    EXPECT_EQ(log.front(), "delete CPlantDoDlg");
    EXPECT_EQ(Pot().healthy, 0);

    // Ripe: the question; Yes sends the own form of 13050.
    net->m_sent.clear();
    Answer(13042, GardenData({{1, 9, 3, 500, {0, 0, 0, 0}}}));
    EXPECT_EQ(fx->NoticeText(), "您确定要收获该植物吗？");
    EXPECT_EQ(fx->NoticeKind(), 6);
    fx->Click("Dialog-Yes");
    Bytes harvest;
    Text(harvest, "me");
    U8(harvest, 1);
    U8(harvest, 9);
    U8(harvest, 1);
    Text(harvest, "me");
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run if
    // nothing was sent.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13050, harvest}));
    EXPECT_EQ(net->m_flags.back(), 1);
}

TEST_F(MyHousePot, PricePercentByStep)
{
    const int rows[][2] = {{0, 100}, {1, 90}, {2, 80}, {3, 70}};
    house->SelectPot(1);
    // Stands for the entry's own answer, which only stores. The clear at the top of the loop then
    // leaves each row exactly one opening to count.
    Answer(13042, GardenData({}));
    for (const auto& [step, percent] : rows) {
        opened.clear();
        Answer(13042, GardenData({}, uint8_t(step), 0));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], "CPlantDlg(1,300,10000,40," + std::to_string(percent) + ",0)");
    }
}

TEST_F(MyHousePot, EveryRefusalShowsItsText)
{
    struct SRow {
        uint16_t id;
        int32_t result;
        const char* text;
    };
    // Each answer's group ends with a code that has no text, for instance -9 for 13040 and -15 for
    // 13044. Such a code must leave the notice empty, not show a neighbour's text.
    const SRow rows[] = {
        {13042, -1, "植物信息错误"}, {13042, -2, "准备状态不可操作植物"}, {13042, -3, ""},
        {13040, -1, "申请的植物类型不对"}, {13040, -2, "植物的位置不正确，或该花盆已有花，请刷新"},
        {13040, -3, "社交值或钱不够"}, {13040, -4, "玩家不是该小屋主人"}, {13040, -5, "数据库错误"},
        {13040, -6, "不可在等待状态下操作植物"}, {13040, -7, "没有接种植引导任务，不能种植新手桃树"},
        {13040, -8, "你需要该植物的种子"}, {13040, -9, ""},
        {13044, -1, "今天已完成该培育，别忘了明天再来哦~"}, {13044, -2, "所需G币不够"}, {13044, -3, "培育信息错误"},
        {13044, -4, "当天已为该植物浇过水"}, {13044, -5, "数据库操作失败"}, {13044, -6, "植物已成熟"},
        {13044, -7, "等待状态下不可以培育植物"}, {13044, -8, "今天水已足够，无须浇水"},
        {13044, -9, "请携带伙伴之后，再一起培养~"}, {13044, -10, "伙伴的饱食度、心情值或者行动力不足！"},
        {13044, -11, "已没有浇水器,请去商城购买"}, {13044, -12, "已没有施肥剂,请去商城购买"},
        {13044, -13, "浇水已满"}, {13044, -14, "浇水已满"}, {13044, -15, ""},
        {13049, -1, "植物信息错误"}, {13049, -2, "培育失败"}, {13049, -3, ""},
        {13051, -1, "植物信息错误,或该植物已收获，请刷新"}, {13051, -2, "未成熟"},
        {13051, -3, "没有收获器,请去商城购买"}, {13051, -4, "已经被收获"}, {13051, -5, "玩家信息错误"},
        {13051, -6, ""},
    };
    for (const SRow& row : rows) {
        // Without this, the text of the previous row would still be there and the rows that expect
        // an empty notice would fail.
        fx->ui->CloseNotice();
        Answer(row.id, Result(row.result));
        EXPECT_EQ(fx->NoticeText(), row.text) << row.id << " " << row.result;
    }
    // 13063 has its own loop because its body carries two more bytes after the result, even on a
    // refusal. Naming std::pair once fixes the element type for the rest of the list.
    for (const auto& [result, text] : {std::pair{-1, "植物不存在，可能已收获或删除"}, {-2, "植物已成熟，不可删除"}, {-3, ""}}) {
        fx->ui->CloseNotice();
        Bytes b = Result(result);
        U8(b, 1);
        U8(b, 0);
        Answer(13063, b);
        EXPECT_EQ(fx->NoticeText(), text) << result;
    }
    // The list was not cleared in between, so this covers the refusals of both loops: none opened
    // a view, and none cost G coins.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(OwnRecord().m_gCoins, 10000);
}

TEST_F(MyHousePot, PlantingStoresThePotAndPaysByCurrency)
{
    struct SCase {
        uint8_t currency;
        // The balances expected after a price of 100. Currency 0 takes G coins, 1 M coins and 6
        // gold leaves (40 - 100 = -60, subtracted as it comes); 2 touches none of the three.
        int32_t g, m, leaves;
    } cases[] = {{0, 9900, 300, 40}, {1, 10000, 200, 40}, {6, 10000, 300, -60}, {2, 10000, 300, 40}};
    for (const SCase& c : cases) {
        // Set anew for each case, since the one before may have paid from this same record.
        OwnRecord().m_gCoins = 10000;
        OwnRecord().m_mCoins = 300;
        OwnRecord().m_goldLeaves = 40;
        Bytes b = Result(0);
        for (uint8_t v : {uint8_t(1), uint8_t(5), uint8_t(1)})
            U8(b, v);
        I32(b, 30);
        for (uint8_t v : {0, 0, 0, 0})
            U8(b, v);
        I32(b, 100);
        U8(b, c.currency);
        U8(b, 0);
        Answer(13040, b);
        EXPECT_EQ(Pot().kind, 5);
        EXPECT_EQ(Pot().stage, 1);
        EXPECT_EQ(Pot().value, 30u);
        EXPECT_EQ(Pot().healthy, 1);
        EXPECT_EQ(OwnRecord().m_gCoins, c.g) << int(c.currency);
        EXPECT_EQ(OwnRecord().m_mCoins, c.m) << int(c.currency);
        EXPECT_EQ(OwnRecord().m_goldLeaves, c.leaves) << int(c.currency);
    }
}

// 13044 {result 0, pot, action, value 1, value 2, four bytes, wetness, name}.
Bytes CareAck(uint8_t action, const std::string& name, uint8_t wetness = 9)
{
    Bytes b;
    I32(b, 0);
    U8(b, 1);
    U8(b, action);
    // 15 and 60 return as the first and fourth arguments of CMyCheckoutDlg(15,0,0,60,9).
    I32(b, 15);
    I32(b, 60);
    // Distinct bytes ahead of the wetness: a reader that stopped one short would report 4 where 9
    // is expected.
    for (uint8_t v : {1, 2, 3, 4})
        U8(b, v);
    U8(b, wetness);
    Text(b, name);
    return b;
}

TEST_F(MyHousePot, CareActionsOpenTheirDialogs)
{
    // Actions 1 and 2 start a game and 3 and 5 go to the checkout, with 3 alone costing 500 G
    // coins. For action 4 the name decides: the player's own gives a notice, another's the
    // checkout.
    struct SCase {
        uint8_t action;
        const char* name;
        std::vector<std::string> opened;
        int32_t gCoins;
        const char* notice;
    } cases[] = {
        {1, "me", {"CWormGameDlg(1,0)"}, 10000, ""},
        {2, "me", {"CPlantGameDlg(1,0)"}, 10000, ""},
        {3, "me", {"CMyCheckoutDlg(15,0,0,60,9)"}, 9500, ""},
        {4, "me", {}, 10000, "浇水成功。"},
        {4, "friend", {"CMyCheckoutDlg(15,0,0,60,9)"}, 10000, ""},
        {5, "me", {"CMyCheckoutDlg(15,0,0,60,9)"}, 10000, ""},
    };
    for (const SCase& c : cases) {
        fx->ui->CloseNotice();
        opened.clear();
        OwnRecord().m_gCoins = 10000;
        // A new care dialog for each case, because the previous answer has closed the last one.
        house->SetDialog(H::DLG_PLANT_DO, Made("CPlantDoDlg"));
        // Zeroed so that the 9 checked below can only come from this case's answer.
        garden.flowerWetness = 0;
        Answer(13044, CareAck(c.action, c.name));
        EXPECT_EQ(opened, c.opened) << int(c.action) << c.name;
        EXPECT_EQ(OwnRecord().m_gCoins, c.gCoins) << int(c.action);
        EXPECT_EQ(fx->NoticeText(), c.notice) << int(c.action);
        EXPECT_EQ(garden.flowerWetness, 9) << "the wetness first";
        EXPECT_TRUE(house->GetDialog(H::DLG_PLANT_DO)->IsClosed()) << "the care dialog closes";
    }
}

// 13049 {result 0, pot, action, own, u8, value 1, value 2, first byte, u8, u8}.
TEST_F(MyHousePot, CareResultClosesTheGameAndOpensTheCheckout)
{
    // The flag comes back as the checkout's second argument, and the game dialog closes with
    // either value.
    for (uint8_t ownFlag : {uint8_t(1), uint8_t(0)}) {
        opened.clear();
        house->SetDialog(H::DLG_WORM_GAME, Made("CWormGameDlg"));
        house->SetDialog(H::DLG_CHECKOUT, Made("CMyCheckoutDlg"));
        log.clear();
        Bytes b = Result(0);
        for (uint8_t v : {uint8_t(1), uint8_t(1), ownFlag, uint8_t(0)})
            U8(b, v);
        I32(b, 12);
        I32(b, 80);
        for (uint8_t v : {6, 0, 0})
            U8(b, v);
        Answer(13049, b);
        // The game is only closed and stays in its slot, while the old checkout is deleted
        // outright before the new one is made.
        EXPECT_TRUE(house->GetDialog(H::DLG_WORM_GAME)->IsClosed());
        EXPECT_EQ(log.front(), "delete CMyCheckoutDlg") << "the live checkout goes first";
        EXPECT_EQ(opened, std::vector<std::string>{"CMyCheckoutDlg(12," + std::to_string(ownFlag) + ",0,80,6)"});
    }
}

// 13051 {result 0, u8, kind, form, u8, text}.
TEST_F(MyHousePot, HarvestByKindAndForm)
{
    // In form 0 the first argument is the item for the kind, and kinds 9, 19 and 22 give a notice
    // instead of a dialog. In form 1 it is a small number: kinds 3, 8, 11 and 12 give 1 to 4, and
    // kind 5 gives 0. Form 2 shows nothing. Kinds without an item, such as 23 and 200, still open
    // the dialog, with 0.
    struct SCase {
        uint8_t kind, form;
        const char* notice;
        std::vector<std::string> opened;
    } cases[] = {
        {9, 0, "您收获了小桃树，获得了100经验值", {}},
        {3, 0, "", {"CGetPlantDlg(100998,3,0)"}},
        {0, 0, "", {"CGetPlantDlg(0,0,0)"}},
        {16, 0, "", {"CGetPlantDlg(202096,16,0)"}},
        {18, 0, "", {"CGetPlantDlg(101203,18,0)"}},
        {19, 0, "恭喜你获得一品梅果实,请去背包查看", {}},
        {22, 0, "恭喜你获得七色花果实,请去背包查看", {}},
        {23, 0, "", {"CGetPlantDlg(0,23,0)"}},
        {200, 0, "", {"CGetPlantDlg(0,200,0)"}},
        {3, 1, "", {"CGetPlantDlg(1,3,1)"}},
        {8, 1, "", {"CGetPlantDlg(2,8,1)"}},
        {11, 1, "", {"CGetPlantDlg(3,11,1)"}},
        {12, 1, "", {"CGetPlantDlg(4,12,1)"}},
        {5, 1, "", {"CGetPlantDlg(0,5,1)"}},
        {5, 2, "", {}},
    };
    for (const SCase& c : cases) {
        fx->ui->CloseNotice();
        opened.clear();
        Bytes b = Result(0);
        for (uint8_t v : {uint8_t(0), c.kind, c.form, uint8_t(0)})
            U8(b, v);
        Text(b, "x");
        Answer(13051, b);
        EXPECT_EQ(fx->NoticeText(), c.notice) << int(c.kind) << "/" << int(c.form);
        EXPECT_EQ(opened, c.opened) << int(c.kind) << "/" << int(c.form);
    }
}

TEST_F(MyHousePot, GrowthRemovalAndReward)
{
    // 13062 {pot, kind, stage, growth, four bytes, i32, u8, previous, u8}.
    auto update = [](uint8_t pot, uint8_t stage, uint8_t previous) {
        // Kind 4 and growth 77 are fixed; only the pot, the stage and the previous stage vary
        // between the calls.
        Bytes b;
        for (uint8_t v : {pot, uint8_t(4), stage})
            U8(b, v);
        I32(b, 77);
        for (uint8_t v : {0, 0, 0, 0})
            U8(b, v);
        I32(b, 0);
        U8(b, 0);
        U8(b, previous);
        U8(b, 0);
        return b;
    };
    Answer(13062, update(1, 2, 1));
    EXPECT_EQ(Pot().kind, 4);
    EXPECT_EQ(Pot().stage, 2);
    EXPECT_EQ(Pot().value, 77u);
    Answer(13062, update(2, 3, 2));
    EXPECT_EQ(Pot().stage, 2) << "pot 2 is not in the own house";

    Bytes removed = Result(0);
    U8(removed, 1);
    U8(removed, 0);
    Answer(13063, removed);
    EXPECT_EQ(Pot().kind, 0);
    EXPECT_EQ(Pot().stage, 0);
    EXPECT_EQ(Pot().value, 0u);
    EXPECT_EQ(Pot().bugs, 255);
    // Not 1, which four zero bytes would give: an emptied pot counts as neither healthy nor sick.
    EXPECT_EQ(Pot().healthy, 255) << "flag 255 after removal";

    house->SetDialog(H::DLG_GET_PLANT, Made("CGetPlantDlg"));
    house->SetDialog(H::DLG_LINGQU, Made("CLingquDlg"));
    // Both dialogs are live at this point, so the two deletions found below belong to the reward
    // answer. The test does not fix their order.
    log.clear();
    Bytes reward = Result(0);
    I32(reward, 250);
    Answer(13083, reward);
    EXPECT_EQ(opened, std::vector<std::string>{"CLingquDlg(250)"});
    EXPECT_NE(std::find(log.begin(), log.end(), "delete CGetPlantDlg"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "delete CLingquDlg"), log.end()) << "the live reward goes first";
}

TEST_F(MyHousePot, BadBodiesChangeNothing)
{
    house->SelectPot(1);
    // The baseline for what follows: the two broken bodies must leave kind 3 in place.
    Answer(13042, GardenData({{1, 3, 2, 120, {0, 0, 0, 0}}}));
    // A count past the body, a body cut short, and a pot other than 1.
    Bytes huge = Result(0);
    // A million entries are announced and none follow, so the count has to be checked against the
    // bytes that are left.
    I32(huge, 1000000);
    Answer(13042, huge);
    Bytes cut = GardenData({{1, 5, 1, 1, {0, 0, 0, 0}}});
    // Only the last byte of the last seed count is missing, and the entry itself, kind 5, is
    // complete. Kind 3 must survive all the same, so nothing may be stored before the whole body
    // has been read.
    cut.pop_back();
    Answer(13042, cut);
    EXPECT_EQ(Pot().kind, 3);
    opened.clear();
    // This body is well formed, so it does count: with its one entry skipped the pot becomes
    // empty, and the plant panel opens at 100 % for step 0.
    Answer(13042, GardenData({{2, 5, 1, 1, {0, 0, 0, 0}}}));
    EXPECT_EQ(Pot().kind, 0) << "pot 2 is skipped";
    EXPECT_EQ(opened, std::vector<std::string>{"CPlantDlg(1,300,10000,40,100,1)"});
    // Without a maker the garden dialog is not opened (logged).
    MyHouseLinks().garden = nullptr;
    // Stage 1 would open the care dialog; with no maker the slot stays null.
    Answer(13042, GardenData({{1, 5, 1, 1, {0, 0, 0, 0}}}));
    EXPECT_EQ(house->GetDialog(H::DLG_PLANT_DO), nullptr);
}

// A plain TEST, since the two lookups take just a kind and need no house.
TEST(MyHouseGardenTables, HarvestItemsAndFlowers)
{
    using namespace myhousegarden;
    // Kinds 0 and 9 are known but have no item: the lookup succeeds and yields 0, unlike kind 23,
    // where it fails.
    const int32_t rows[][2] = {{0, 0},       {1, 12839},   {4, 100999},  {9, 0},      {12, 101203},
                               {13, 202093}, {16, 202096}, {17, 101202}, {22, 202096}};
    for (const auto& [kind, item] : rows) {
        // Starts at -1 so that a 0 written by the lookup can be told from a value it never
        // touched.
        int32_t got = -1;
        EXPECT_TRUE(HarvestItemOf(kind, &got)) << kind;
        EXPECT_EQ(got, item) << kind;
    }
    int32_t got = -1;
    EXPECT_FALSE(HarvestItemOf(23, &got));
    // Null means the kind has no fruit text, which fits kind 18 opening a dialog in the harvest
    // test where 19 and 22 give a notice.
    EXPECT_EQ(FlowerFruitText(18), nullptr);
    EXPECT_STREQ(FlowerFruitText(20), "恭喜你获得三色堇果实,请去背包查看");
}

} // namespace
} // namespace myhousepottest
