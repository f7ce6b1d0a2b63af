// The garden of a house room: the scene click by scene and object index, the pot query, the pot
// states 13042 with their dialogs and questions, the answers and broadcasts applied to the pot
// records, the money and the dialogs, every result table, and bad input from the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/lists/CtlTextList.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/room/RoomGardenTables.h"
#include "state/room/RoomRealFixture.h"
#include "system/stage/StageScene.h"

namespace roomgardentest {

using namespace roomtest;

void PutU8(Bytes& b, uint8_t v) { b.push_back(v); }
void PutText(Bytes& b, const std::string& s)
{
    b.push_back(uint8_t(s.size()));
    b.push_back(uint8_t(s.size() >> 8));
    b.insert(b.end(), s.begin(), s.end());
}

class RoomGarden : public RoomReal {
protected:
    void SetUp() override
    {
        RoomReal::SetUp();
        house.houseId = 7;
        fx->room->houseRoom = 1;
        fx->room->houseByteB = 2; // scene 40, four pots
        fx->room->houseId = 7;    // the own house
        RoomLinks().dialogs.garden = [this](ERoomDialog kind, const std::vector<int32_t>& args) {
            auto* d = Make(RoomDialogRow(kind).className);
            for (int32_t v : args)
                d->args += (d->args.empty() ? "" : ",") + std::to_string(v);
            return d;
        };
        own->m_gCoins = 10000;
        own->m_mCoins = 300;
        own->m_goldLeaves = 40;
    }
    void Enter(uint8_t houseKind = 2)
    {
        fx->room->houseByteB = houseKind;
        EnterRoom();
        afterEntry = net->m_sent.size();
    }
    // The dialog of a class the room holds, with its arguments ("" none open).
    std::string Args(ERoomDialog kind) const
    {
        auto* d = dynamic_cast<CTestRoomDlg*>(real->GetDialog(kind));
        return d ? d->args : "";
    }
    bool IsOpen(ERoomDialog kind) const { return real->GetDialog(kind) != nullptr; }
    // 13042 with result 0, the entries, then the tend flag, growth level, planting value, spare
    // byte and pot style.
    struct SPot {
        uint8_t pot, kind, stage;
        int32_t growth;
        uint8_t flags[4];
    };
    Bytes PotInfo(const std::vector<SPot>& pots, uint8_t tend, uint8_t level = 0, uint8_t planting = 1,
                  uint8_t style = 1)
    {
        Bytes b;
        PutI32(b, 0);
        PutI32(b, int32_t(pots.size()));
        for (const SPot& p : pots) {
            PutU8(b, p.pot);
            PutU8(b, p.kind);
            PutU8(b, p.stage);
            PutI32(b, p.growth);
            for (uint8_t f : p.flags)
                PutU8(b, f);
        }
        for (uint8_t v : {tend, level, planting, uint8_t(0), style})
            PutU8(b, v);
        return b;
    }
    Bytes Result(int32_t result)
    {
        Bytes b;
        PutI32(b, result);
        return b;
    }
    CohabitPotState& Pot(int n) { return *house.pots[n - 1]; }
    CCohabitRoomSession house;
    CGardenData garden;
    CChatSysMgr chat;
};

TEST(RoomGardenTables, NamesRewardsFruitsAndPercent)
{
    using namespace roomgarden;
    EXPECT_STREQ(PlantNameOf(1), "红玫瑰");
    EXPECT_STREQ(PlantNameOf(12), "樱桃树");
    EXPECT_STREQ(PlantNameOf(17), "许愿树") << "the thirteenth name";
    EXPECT_STREQ(PlantNameOf(18), "星缘树");
    EXPECT_STREQ(PlantNameOf(13), "星缘树") << "13..16 index themselves";
    EXPECT_EQ(PlantNameOf(14), nullptr);
    EXPECT_EQ(PlantNameOf(19), nullptr);
    int32_t item = -1;
    EXPECT_TRUE(RewardItemOf(3, &item));
    EXPECT_EQ(item, 101000) << "index 3";
    EXPECT_TRUE(RewardItemOf(18, &item));
    EXPECT_EQ(item, 101203);
    EXPECT_FALSE(RewardItemOf(13, &item));
    EXPECT_FALSE(RewardItemOf(19, &item));
    const int32_t fruits[][2] = {{3, 1}, {8, 2}, {11, 3}, {12, 4}, {1, 0}, {17, 0}};
    for (const auto& [kind, fruit] : fruits)
        EXPECT_EQ(FruitOf(kind), fruit) << kind;
    const int32_t percents[][2] = {{0, 100}, {1, 90}, {2, 80}, {3, 70}, {4, 4}, {200, 200}};
    for (const auto& [level, percent] : percents)
        EXPECT_EQ(GrowthPercent(uint8_t(level)), percent) << level;
    EXPECT_EQ(PotStyleOfItem(0), 1);
    EXPECT_EQ(PotStyleOfItem(101053), 2);
    EXPECT_EQ(PotStyleOfItem(101054), 3);
    EXPECT_EQ(PotStyleOfItem(5), 0);
}

// Every error of every answer shows its text once; results no table lists show nothing.
TEST_F(RoomGarden, EveryErrorResultShowsItsText)
{
    Enter();
    struct SRow {
        uint16_t id;
        int32_t result;
        const char* text;
    };
    const SRow rows[] = {
        {13042, -1, "植物信息错误"}, {13042, -2, "准备状态不可操作植物"}, {13042, -3, ""},
        {13040, -1, "申请的植物类型不对"}, {13040, -2, "植物的位置不正确,或该花盆已有花，请刷新"},
        {13040, -3, "社交值或钱不够"}, {13040, -4, "玩家不是小屋主人"}, {13040, -5, "数据库错误"},
        {13040, -6, "不可在等待状态下操作植物"}, {13040, -7, "没有接种植引导任务，不能种植新手桃树"}, {13040, -8, ""},
        {13044, -1, "今天已完成该培育，别忘了明天再来哦~"}, {13044, -2, "所需G币不够"}, {13044, -3, "培育信息错误"},
        {13044, -4, "当天已为该植物浇过水"}, {13044, -5, "数据库操作失败"}, {13044, -6, "植物已成熟"},
        {13044, -7, "待状态下不可以操作植物"}, {13044, -8, "今天水已足够，无须浇水"},
        {13044, -9, "请携带伙伴之后，再一起培养~"}, {13044, -10, "伙伴的饱食度、心情值或者行动力不足！"}, {13044, -11, ""},
        {13047, -1, "培育信息错误"}, {13047, -2, "您今天已经培育过这颗植物了"}, {13047, -3, "对方不在爱的小屋或小屋等待房间"},
        {13047, -4, "对方不同意双人培育"}, {13047, -5, "您或您的同屋伙伴G币不够"}, {13047, -6, "您的伙伴已取消双人培育邀请"},
        {13047, -7, ""},
        {13049, -1, "植物信息错误"}, {13049, -2, "培育失败"}, {13049, -3, ""},
        {13051, -1, "植物信息错误，或该植物已被收获，请刷新"}, {13051, -2, "未成熟"}, {13051, -3, ""},
    };
    for (const SRow& row : rows) {
        fx->ui->CloseNotice();
        Answer(row.id, Result(row.result));
        EXPECT_EQ(fx->NoticeText(), row.text) << row.id << " " << row.result;
    }
    // 13063 reads its pot byte before the result is looked at.
    for (const auto& [result, text] : {std::pair{-1, "植物不存在，可能已收获或删除"}, {-2, "植物已成熟，不可删除"}, {-3, ""}}) {
        fx->ui->CloseNotice();
        Bytes b = Result(result);
        PutU8(b, 1);
        PutU8(b, 0);
        Answer(13063, b);
        EXPECT_EQ(fx->NoticeText(), text) << result;
    }
    EXPECT_EQ(Pot(1).kind, 0) << "no record changed";
    EXPECT_EQ(own->m_gCoins, 10000) << "no money changed";
}

// Clicks on the house objects by scene: a pot asks about itself (13041 {home flag}); the task
// board (index 3 of scene 39) asks nothing and opens in the own house; the baby only there.
TEST_F(RoomGarden, SceneObjectsByIndex)
{
    Enter(1); // scene 39, three pots
    ASSERT_NE(real->GetStage(), nullptr);
    ASSERT_EQ(real->GetStage()->GetSceneNumber(), 39);
    real->OnHouseObjectPicked(2);
    EXPECT_EQ(real->GetSelectedPot(), 3);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, 13041);
    EXPECT_EQ(Sent()[0].second, Bytes{0}) << "the garden home flag is 0 in a room";
    EXPECT_EQ(net->m_flags.back(), 0);

    afterEntry = net->m_sent.size();
    real->OnHouseObjectPicked(3);
    EXPECT_TRUE(Sent().empty()) << "the task board is no pot";
    EXPECT_EQ(real->GetSelectedPot(), 3) << "the pick stays";
    EXPECT_TRUE(IsOpen(RDLG_COHABIT_TASK));
    real->OnHouseObjectPicked(7);
    EXPECT_TRUE(IsOpen(RDLG_BABY)) << "the own house's baby";
    real->OnHouseObjectPicked(-1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RoomGarden, VisitorGetsNoBabyAndNoTaskBoard)
{
    fx->room->houseId = 9; // another house
    Enter(3);                // scene 41, six pots
    real->OnHouseObjectPicked(10);
    EXPECT_EQ(fx->NoticeText(), "请到您自己的同居屋查看宝宝信息");
    EXPECT_FALSE(IsOpen(RDLG_BABY));
    real->OnHouseObjectPicked(6);
    EXPECT_FALSE(IsOpen(RDLG_COHABIT_TASK));
    EXPECT_TRUE(Sent().empty()) << "index 6 of scene 41 is past its pots";
    real->OnHouseObjectPicked(5);
    EXPECT_EQ(real->GetSelectedPot(), 6);
    EXPECT_EQ(Sent().size(), 1u);
}

// 13042 rewrites all six records (healthy recomputed), keeps the pot style in the garden data,
// and by the tend flag and the picked pot: planting dialog (growth level as a percentage),
// harvest question, care dialog; or the ripe notice, nothing for an empty pot, the water
// question.
TEST_F(RoomGarden, PotStatesLeadToDialogsAndQuestions)
{
    Enter();
    Pot(4).kind = 5; // cleared by the answer
    real->OnPotPicked(0);
    Answer(13042, PotInfo({{2, 3, 2, 120, {0, 0, 0, 0}}, {3, 8, 3, 500, {1, 0, 0, 0}}}, 1, 2, 1, 2));
    EXPECT_EQ(Pot(4).kind, 0);
    EXPECT_EQ(Pot(4).bugs, 255);
    EXPECT_EQ(Pot(2).kind, 3);
    EXPECT_EQ(Pot(2).value, 120u);
    EXPECT_EQ(Pot(2).healthy, 1);
    EXPECT_EQ(Pot(3).healthy, 0);
    EXPECT_EQ(garden.potStyle, 2);
    EXPECT_EQ(Args(RDLG_PLANT), "1,300,10000,40,80,1") << "pot, M, G, leaves, level 2 as 80, planting";

    real->OnPotPicked(2); // pot 3, ripe
    Answer(13042, PotInfo({{2, 3, 2, 120, {0, 0, 0, 0}}, {3, 8, 3, 500, {1, 0, 0, 0}}}, 1));
    EXPECT_EQ(fx->NoticeText(), "您确定要收获该植物吗？");
    EXPECT_EQ(fx->NoticeKind(), 6);
    afterEntry = net->m_sent.size();
    fx->Click("Dialog-Yes");
    ASSERT_EQ(Sent().size(), 1u);
    Bytes harvest;
    PutText(harvest, "me");
    PutU8(harvest, 3);
    PutU8(harvest, 8);
    PutI32(harvest, 0);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13050, harvest}));
    EXPECT_EQ(net->m_flags.back(), 1);

    real->OnPotPicked(1); // pot 2, growing
    Answer(13042, PotInfo({{2, 3, 2, 120, {0, 0, 0, 0}}}, 1));
    EXPECT_EQ(Args(RDLG_PLANT_DO), "2");

    // Tend flag 0: ripe, empty, growing.
    fx->ui->CloseNotice();
    Answer(13042, PotInfo({{2, 3, 3, 120, {0, 0, 0, 0}}}, 0));
    EXPECT_EQ(fx->NoticeText(), "你所选的植物已经成熟");
    fx->ui->CloseNotice();
    Answer(13042, PotInfo({}, 0));
    EXPECT_EQ(fx->NoticeText(), "") << "an empty pot with tend 0 shows nothing";
    Answer(13042, PotInfo({{2, 3, 1, 120, {0, 0, 0, 1}}}, 0));
    EXPECT_EQ(fx->NoticeText(), "你确定为所选植物浇水吗？");
    afterEntry = net->m_sent.size();
    fx->Click("Dialog-No");
    EXPECT_TRUE(Sent().empty()) << "only Yes waters";
}

TEST_F(RoomGarden, WaterYesSendsTheCareRequest)
{
    Enter();
    garden.careBytes[0] = 5;
    garden.careBytes[1] = 6;
    real->OnPotPicked(1);
    Answer(13042, PotInfo({{2, 3, 1, 120, {0, 0, 0, 1}}}, 0));
    afterEntry = net->m_sent.size();
    fx->Click("Dialog-Yes");
    Bytes care = {2, 4, 0, 0};
    PutText(care, "me");
    PutU8(care, 5);
    PutU8(care, 6);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13043, care}));
    EXPECT_EQ(net->m_flags.back(), 1);
}

// Planting pays by currency: 0 G, 1 M, 6 gold leaves, others nothing.
TEST_F(RoomGarden, PlantingPaysByCurrency)
{
    Enter();
    const int32_t expected[7][3] = {{9900, 300, 40}, {10000, 200, 40}, {10000, 300, 40}, {10000, 300, 40},
                                    {10000, 300, 40}, {10000, 300, 40}, {10000, 300, -60}};
    for (uint8_t currency = 0; currency <= 6; ++currency) {
        own->m_gCoins = 10000;
        own->m_mCoins = 300;
        own->m_goldLeaves = 40;
        Bytes b = Result(0);
        for (uint8_t v : {uint8_t(2), uint8_t(10), uint8_t(0)})
            PutU8(b, v);
        PutI32(b, 15);
        for (uint8_t v : {uint8_t(0), uint8_t(1), uint8_t(0), uint8_t(0)})
            PutU8(b, v);
        PutI32(b, 100);
        PutU8(b, currency);
        PutU8(b, 0);
        Answer(13040, b);
        EXPECT_EQ(own->m_gCoins, expected[currency][0]) << int(currency);
        EXPECT_EQ(own->m_mCoins, expected[currency][1]) << int(currency);
        EXPECT_EQ(own->m_goldLeaves, expected[currency][2]) << int(currency);
    }
    EXPECT_EQ(Pot(2).kind, 10);
    EXPECT_EQ(Pot(2).unhappy, 1);
    EXPECT_EQ(Pot(2).healthy, 0);
}

Bytes CareAck(uint8_t pot, uint8_t kind, uint8_t ownFlag)
{
    Bytes b;
    PutI32(b, 0);
    PutU8(b, pot);
    PutU8(b, kind);
    PutI32(b, 3);  // gained
    PutI32(b, 90); // total
    for (uint8_t v : {ownFlag, uint8_t(7), uint8_t(0), uint8_t(0)})
        PutU8(b, v);
    return b;
}

// Care answers by kind: the mini-games, fertiliser (500 G whatever the message says), watering
// by the owner and by a visitor; the care dialog goes first.
TEST_F(RoomGarden, CareAnswersByKind)
{
    Enter();
    real->OnPotPicked(0);
    Answer(13042, PotInfo({{1, 3, 1, 10, {0, 0, 0, 0}}}, 1));
    ASSERT_TRUE(IsOpen(RDLG_PLANT_DO));
    Answer(13044, CareAck(1, 1, 1));
    EXPECT_FALSE(IsOpen(RDLG_PLANT_DO));
    EXPECT_EQ(Args(RDLG_WORM_GAME), "1,0");
    Answer(13044, CareAck(2, 2, 1));
    EXPECT_EQ(Args(RDLG_PLANT_GAME), "2,0");
    Answer(13044, CareAck(3, 3, 0));
    EXPECT_EQ(Args(RDLG_MY_CHECKOUT), "3,0,2,90,7");
    EXPECT_EQ(own->m_gCoins, 9500);
    Answer(13044, CareAck(4, 4, 1));
    EXPECT_EQ(Args(RDLG_MY_CHECKOUT), "3,0,3,90,7");
    Answer(13044, CareAck(4, 4, 0));
    EXPECT_EQ(Args(RDLG_OTHER_CHECKOUT), "3");
    EXPECT_EQ(own->m_gCoins, 9500) << "only fertiliser costs";
    // Pots 0 and 7 and kinds past 4 are ignored.
    const size_t before = live.size();
    for (const Bytes& bad : {CareAck(0, 4, 0), CareAck(7, 4, 0), CareAck(1, 5, 0)})
        Answer(13044, bad);
    EXPECT_EQ(live.size(), before);
}

// 13045 closes the care dialog and waits with OK and Cancel; Cancel withdraws (13071).
TEST_F(RoomGarden, InvitationSentWaitsForCancel)
{
    Enter();
    real->OnPotPicked(0);
    Answer(13042, PotInfo({{1, 3, 1, 10, {0, 0, 0, 0}}}, 1));
    Answer(13045, Result(0));
    EXPECT_FALSE(IsOpen(RDLG_PLANT_DO));
    EXPECT_EQ(fx->NoticeText(), "您的邀请已发出，请等待,\n单击“取消”取消邀请");
    EXPECT_EQ(fx->NoticeKind(), 3);
    afterEntry = net->m_sent.size();
    fx->Click("Dialog-Cancel");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, 13071);
}

// 13065 closes the care dialog and asks; Yes replies 13064 {1, first, second}.
TEST_F(RoomGarden, DoubleCareInvitationAndReply)
{
    Enter();
    real->OnPotPicked(0);
    Answer(13042, PotInfo({{1, 3, 1, 10, {0, 0, 0, 0}}}, 1));
    Answer(13065, Bytes{9, 4});
    EXPECT_FALSE(IsOpen(RDLG_PLANT_DO));
    EXPECT_EQ(fx->NoticeText(), "愿意一起培育吗？");
    EXPECT_EQ(real->GetCareReplyByte(0), 9);
    afterEntry = net->m_sent.size();
    fx->Click("Dialog-Yes");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13064, Bytes{1, 9, 4}}));
    EXPECT_EQ(net->m_flags.back(), 1);
    Answer(13065, Bytes{1, 2});
    afterEntry = net->m_sent.size();
    fx->Click("Dialog-No");
    EXPECT_TRUE(Sent().empty());
    Answer(13065, Bytes{1});
    EXPECT_EQ(real->GetCareReplyByte(1), 2) << "a short invitation changes nothing";
}

// 13047 replaces a mini-game still in its slot (mended: the old one was left unowned).
TEST_F(RoomGarden, DoubleCareAnswerReplacesTheOpenGame)
{
    Enter();
    Bytes worm = Result(0);
    PutU8(worm, 2);
    PutU8(worm, 1);
    Answer(13047, worm);
    auto* first = real->GetDialog(RDLG_WORM_GAME);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Args(RDLG_WORM_GAME), "2,1");
    Answer(13047, worm);
    EXPECT_EQ(Live("CWormGameDlg"), real->GetDialog(RDLG_WORM_GAME));
    EXPECT_EQ(live.size(), 1u) << "one worm game, the first deleted";
    Bytes plant = Result(0);
    PutU8(plant, 3);
    PutU8(plant, 2);
    Answer(13047, plant);
    EXPECT_EQ(Args(RDLG_PLANT_GAME), "3,1");
}

Bytes GameAck(uint8_t pot, uint8_t kind, uint8_t together)
{
    Bytes b;
    PutI32(b, 0);
    for (uint8_t v : {pot, kind, together, uint8_t(0)})
        PutU8(b, v);
    PutI32(b, 4);
    PutI32(b, 44);
    for (uint8_t v : {uint8_t(1), uint8_t(0), uint8_t(0)})
        PutU8(b, v);
    return b;
}

TEST_F(RoomGarden, MiniGameAnswersCloseTheirGameAndOpenTheResult)
{
    Enter();
    Bytes worm = Result(0);
    PutU8(worm, 2);
    PutU8(worm, 1);
    Answer(13047, worm);
    Answer(13049, GameAck(2, 1, 1));
    EXPECT_FALSE(IsOpen(RDLG_WORM_GAME));
    EXPECT_EQ(Args(RDLG_MY_CHECKOUT), "4,1,1,44,1");
    Answer(13049, GameAck(3, 4, 0));
    EXPECT_EQ(Args(RDLG_MY_CHECKOUT), "4,0,2,44,1");
    Answer(13049, GameAck(0, 1, 0));
    EXPECT_EQ(Args(RDLG_MY_CHECKOUT), "4,0,2,44,1") << "pot 0 ignored";
    Answer(13044, CareAck(2, 2, 1));
    ASSERT_TRUE(IsOpen(RDLG_PLANT_GAME));
    Answer(13049, Result(-2));
    EXPECT_FALSE(IsOpen(RDLG_PLANT_GAME));
    EXPECT_EQ(fx->NoticeText(), "培育失败");
}

Bytes HarvestAck(uint8_t pot, uint8_t kind, uint8_t mode)
{
    Bytes b;
    PutI32(b, 0);
    for (uint8_t v : {pot, kind, mode, uint8_t(0)})
        PutU8(b, v);
    return b;
}

// Harvests: the reward item of the kind, the beginner peach's experience notice, the fruit of a
// harvest together (0 for a kind without a fruit, our choice), and the pick-up.
TEST_F(RoomGarden, HarvestAndPickUp)
{
    Enter();
    Answer(13051, HarvestAck(1, 3, 0));
    EXPECT_EQ(Args(RDLG_GET_PLANT), "101000,3,0");
    Answer(13051, HarvestAck(1, 18, 0));
    EXPECT_EQ(Args(RDLG_GET_PLANT), "101203,18,0");
    fx->ui->CloseNotice();
    Answer(13051, HarvestAck(1, 9, 0));
    EXPECT_EQ(fx->NoticeText(), "您收获了小桃树，获得了100经验值");
    Answer(13051, HarvestAck(1, 11, 1));
    EXPECT_EQ(Args(RDLG_GET_PLANT), "3,11,1");
    Answer(13051, HarvestAck(1, 1, 1));
    EXPECT_EQ(Args(RDLG_GET_PLANT), "0,1,1");
    Answer(13051, HarvestAck(1, 14, 0));
    EXPECT_EQ(Args(RDLG_GET_PLANT), "0,1,1") << "kind 14 has no reward: ignored";

    Bytes pick = Result(0);
    PutI32(pick, 250);
    Answer(13083, pick);
    EXPECT_FALSE(IsOpen(RDLG_GET_PLANT));
    EXPECT_EQ(Args(RDLG_PLANT_REWARD), "250");
    Answer(13083, pick);
    EXPECT_EQ(live.size(), 1u) << "the second pick-up replaced the first (mended)";
}

// The harvest cannot be closed by the player: a refused pick-up closes it (mended), logged.
TEST_F(RoomGarden, RefusedPickUpClosesTheHarvest)
{
    Enter();
    Answer(13051, HarvestAck(1, 11, 1));
    ASSERT_TRUE(IsOpen(RDLG_GET_PLANT));
    Answer(13083, Result(-1));
    EXPECT_FALSE(IsOpen(RDLG_GET_PLANT));
    EXPECT_FALSE(IsOpen(RDLG_PLANT_REWARD));
    EXPECT_TRUE(live.empty());
}

// The broadcasts: growth into the record, removal, the watering line, the pot style, stages.
TEST_F(RoomGarden, BroadcastsChangeTheRecords)
{
    Enter();
    Bytes grown;
    for (uint8_t v : {uint8_t(2), uint8_t(17), uint8_t(1)})
        PutU8(grown, v);
    PutI32(grown, 33);
    for (uint8_t v : {uint8_t(0), uint8_t(0), uint8_t(0), uint8_t(0), uint8_t(0), uint8_t(0)})
        PutU8(grown, v);
    Answer(13062, grown);
    EXPECT_EQ(Pot(2).kind, 17);
    EXPECT_EQ(Pot(2).stage, 1);
    EXPECT_EQ(Pot(2).value, 33u);
    EXPECT_EQ(Pot(2).healthy, 0) << "the record's own flags are still unknown";

    // The watering line names the plant of kind 17 (the thirteenth name); the name is cut.
    Bytes watered;
    PutText(watered, std::string(18, 'a') + "\xD6\xD0");
    PutU8(watered, 2);
    Answer(13073, watered);
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(fx->Ctl("AllChatList"));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetRowCount(), 1);
    std::string line;
    list->GetItemText(list->GetRowCount() - 1, 0, line);
    EXPECT_EQ(line, std::string(18, 'a') + "给植物“许愿树”浇水，增加了1点成长度")
        << "a name of 20 bytes keeps 18: the last character would be cut in two";

    Bytes stages = {2, 2, 3, 9, 1};
    Answer(13089, stages);
    EXPECT_EQ(Pot(2).stage, 3);
    Answer(13089, Bytes{3, 1, 2});
    EXPECT_EQ(Pot(1).stage, 0) << "a count past the body changes nothing";

    Bytes removed = Result(0);
    PutU8(removed, 2);
    PutU8(removed, 0);
    Answer(13063, removed);
    EXPECT_EQ(Pot(2).kind, 0);
    EXPECT_EQ(Pot(2).needsWater, 255);
    EXPECT_EQ(Pot(2).healthy, 255);

    Bytes style;
    PutI32(style, 101054);
    Answer(13086, style);
    EXPECT_EQ(house.potStyle, 2);
    EXPECT_EQ(garden.potStyle, 2);
    PutI32(style = {}, 5);
    Answer(13086, style);
    EXPECT_EQ(house.potStyle, 2) << "an unknown item keeps the style (mended)";

    // Pots 0 and 7 are ignored.
    for (uint8_t pot : {uint8_t(0), uint8_t(7)}) {
        grown[0] = pot;
        Answer(13062, grown);
    }
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(Pot(n).kind, 17) << n;
}

// A 13042 whose count passes the body, or one with pots outside 1..6, changes no good record.
TEST_F(RoomGarden, BadPotStatesAreRefused)
{
    Enter();
    Pot(1).kind = 4;
    Bytes b = Result(0);
    PutI32(b, 1000);
    Answer(13042, b);
    EXPECT_EQ(Pot(1).kind, 4) << "nothing cleared";
    Answer(13042, PotInfo({{0, 3, 1, 1, {0, 0, 0, 0}}, {7, 3, 1, 1, {0, 0, 0, 0}}, {2, 5, 1, 1, {0, 0, 0, 0}}}, 1));
    EXPECT_EQ(Pot(1).kind, 0);
    EXPECT_EQ(Pot(2).kind, 5);
    EXPECT_FALSE(IsOpen(RDLG_PLANT)) << "no pot picked yet (-1): no dialog";
}

} // namespace roomgardentest
