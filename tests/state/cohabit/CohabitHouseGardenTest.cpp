// The shared house's plants and photo booth on the starter set with a recording network client:
// a pot chosen by scene index (the scene's 3, 4 or 6 pots), the garden data 13042 and the
// dialogs it opens through the garden maker, the questions answered with the notice's buttons,
// every answer and broadcast by the server's bytes (13040 to 13089), the harvest's items, and the
// photo booth's invitation (13101 to 13106) with the booth's maker.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/myhouse/MyHouseFixture.h"
#include "state/room/RoomDialogs.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace cohabit_garden_test {

using Bytes = std::vector<uint8_t>;
using H = CStateCohabitHouse;
using myhousetest::CRecordingDlg;

Bytes& U8(Bytes& b, uint8_t v)
{
    b.push_back(v);
    return b;
}
Bytes& I32(Bytes& b, int32_t v)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + 4);
    return b;
}
Bytes& Str(Bytes& b, const std::string& s)
{
    U8(b, uint8_t(s.size()));
    U8(b, uint8_t(s.size() >> 8));
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

struct SPot {
    uint8_t pot, kind, stage;
    int32_t value;
    uint8_t care[4];
};

// 13042 of result 0: the entries, then the ignored byte, the price level, the menu value, the
// ignored byte and the pot style.
Bytes GardenData(const std::vector<SPot>& pots, uint8_t level = 0, uint8_t menu = 1, uint8_t style = 0)
{
    Bytes b;
    I32(b, 0);
    I32(b, int32_t(pots.size()));
    for (const SPot& p : pots) {
        U8(U8(U8(b, p.pot), p.kind), p.stage);
        I32(b, p.value);
        for (uint8_t c : p.care)
            U8(b, c);
    }
    for (uint8_t v : {uint8_t(0), level, menu, uint8_t(0), style})
        U8(b, v);
    return b;
}

class CohabitGarden : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        chat = std::make_unique<CChatSysMgr>();
        std::strcpy(house.houseName, "甜蜜小窝");
        house.houseStyle = 2; // scene 40, four pots
        house.district = 1;
        CPlayerInfo self;
        std::strcpy(self.m_name, "新舞者");
        self.m_gender = 1;
        fx->players->AddOrUpdatePlayer(self, true, true);
        own = fx->players->GetOwnInfo();
        own->m_gCoins = 10000;
        own->m_mCoins = 300;
        own->m_goldLeaves = 40;
        CPlayerInfo other;
        std::strcpy(other.m_name, "小舞");
        fx->players->AddOrUpdatePlayer(other, false, false);
        partner = fx->players->FindPlayer("小舞");
        house.ownResident = 0;
        house.residents[0] = own;
        house.residents[1] = partner;
        CohabitHouseLinks() = SCohabitHouseLinks{};
        CohabitHouseLinks().garden = [this](int kind, const std::vector<int32_t>& args) {
            std::string made = RoomDialogRow(ERoomDialog(kind)).className;
            for (size_t k = 0; k < args.size(); ++k)
                made += (k ? "," : " ") + std::to_string(args[k]);
            return new CRecordingDlg(made, &log);
        };
        CohabitHouseLinks().photoBooth = [this](uint8_t mode, const CPlayerInfo* mine, const CPlayerInfo* theirs) {
            return new CRecordingDlg("booth " + std::to_string(mode) + " " + (mine ? mine->m_name : "-") + " " +
                                         (theirs ? theirs->m_name : "-"),
                                     &log);
        };
    }
    void TearDown() override
    {
        if (state) {
            state->ReleaseResources();
            delete state;
            fx->current = nullptr;
        }
        CohabitHouseLinks() = SCohabitHouseLinks{};
        fx.reset();
        chat.reset();
        cameras.reset();
        scene.reset();
        GetStateServices() = CStateServices{};
    }
    H* Enter(uint8_t style = 2)
    {
        house.houseStyle = style;
        state = new H;
        fx->Enter(state);
        net->m_sent.clear();
        net->m_flags.clear();
        return state;
    }
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        m.Clear();
        state->OnNetMsg(&m);
    }
    std::vector<std::pair<uint16_t, Bytes>> Sent() const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (const CMsg& m : net->m_sent)
            out.emplace_back(m.GetID(), Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()));
        return out;
    }
    // The name the dialog in a slot was made with ("" none).
    std::string Made(H::EDialog slot) const
    {
        auto* d = dynamic_cast<CRecordingDlg*>(state->GetDialog(slot));
        return d ? d->name : "";
    }
    // Pot 1 chosen and its garden data answered.
    void Choose(int32_t index, const Bytes& data)
    {
        state->SelectPot(index);
        Answer(13042, data);
    }
    CohabitPotState& Pot(int n) { return *house.pots[n - 1]; }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::unique_ptr<CChatSysMgr> chat;
    CCohabitRoomSession house;
    CGardenData garden;
    CPlayerInfo* own = nullptr;
    CPlayerInfo* partner = nullptr;
    std::vector<std::string> log;
    H* state = nullptr;
};

// Scene 39 has three pots, 40 four, 41 six: a pot beyond them (and -1) asks for nothing.
TEST_F(CohabitGarden, APotOfTheSceneAsksForTheGardenData)
{
    const struct {
        uint8_t style;
        int32_t index;
        bool asks;
    } cases[] = {{1, 2, true}, {1, 3, false}, {2, 3, true}, {2, 4, false}, {3, 5, true}, {3, 6, false}, {2, -1, false}};
    for (const auto& c : cases) {
        Enter(c.style);
        ASSERT_NE(state->GetStage(), nullptr);
        state->SelectPot(c.index);
        if (c.asks) {
            ASSERT_EQ(Sent().size(), 1u) << int(c.style) << " " << c.index;
            EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13041, {0x00}}));
            EXPECT_EQ(net->m_flags.back(), 0);
            EXPECT_EQ(state->GetSelectedPot(), c.index + 1);
        } else {
            EXPECT_TRUE(Sent().empty()) << int(c.style) << " " << c.index;
        }
        state->ReleaseResources();
        delete state;
        state = nullptr;
        fx->current = nullptr;
    }
}

TEST_F(CohabitGarden, TheGardenDataOpensThePotsDialog)
{
    Enter();
    // An empty pot: the plant panel with pot, M coins, G coins, gold leaves, percent and menu.
    Choose(0, GardenData({{2, 3, 1, 50, {0, 0, 0, 1}}}, 2, 7, 1));
    EXPECT_EQ(Made(H::DLG_PLANT), "CPlantDlg 1,300,10000,40,80,7");
    EXPECT_EQ(garden.potStyle, 1);
    EXPECT_EQ(Pot(2).kind, 3);
    EXPECT_EQ(Pot(2).healthy, 0);
    // A price byte past the steps is the percentage itself.
    Choose(0, GardenData({}, 85));
    EXPECT_EQ(Made(H::DLG_PLANT), "CPlantDlg 1,300,10000,40,85,1");
    EXPECT_EQ(Pot(2).kind, 0) << "count 0 empties every pot and still opens";
    EXPECT_EQ(Pot(2).bugs, 255);
    // Growing: the care dialog.
    Choose(1, GardenData({{2, 3, 2, 50, {0, 0, 0, 0}}}));
    EXPECT_EQ(Made(H::DLG_PLANT_DO), "CPlantDoDlg 2");
    EXPECT_EQ(Pot(2).healthy, 1);
    // Ripe: the question; 否 sends nothing, 是 the harvest.
    net->m_sent.clear();
    Choose(1, GardenData({{2, 9, 3, 300, {0, 0, 0, 0}}}));
    EXPECT_EQ(fx->NoticeText(), "您确定要收获该植物吗？");
    EXPECT_EQ(fx->NoticeKind(), 6);
    net->m_sent.clear();
    fx->Click("Dialog-No");
    EXPECT_TRUE(Sent().empty());
    Choose(1, GardenData({{2, 9, 3, 300, {0, 0, 0, 0}}}));
    net->m_sent.clear();
    fx->Click("Dialog-Yes");
    Bytes harvest;
    Str(harvest, "新舞者");
    U8(U8(harvest, 2), 9);
    I32(harvest, 0);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13050, harvest}));
    // The server's refusals.
    fx->ui->CloseNotice();
    Answer(13042, Bytes{0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "准备状态不可操作植物");
}

TEST_F(CohabitGarden, BadGardenDataChangesNothing)
{
    Enter();
    Choose(0, GardenData({{1, 3, 2, 50, {0, 0, 0, 0}}}));
    log.clear();
    // A count past the body.
    Bytes past = GardenData({{1, 3, 2, 50, {0, 0, 0, 0}}});
    past[4] = 9;
    state->SelectPot(0);
    Answer(13042, past);
    EXPECT_EQ(Pot(1).kind, 3);
    // Pot 7 is skipped, pot 1 still stored.
    Choose(0, GardenData({{7, 5, 1, 1, {0, 0, 0, 0}}, {1, 4, 2, 9, {0, 0, 0, 0}}}));
    EXPECT_EQ(Pot(1).kind, 4);
    // 13040 for a pot past six is ignored, a good one pays in its currency.
    Bytes planted;
    I32(planted, 0);
    U8(U8(U8(planted, 7), 1), 1);
    I32(planted, 0);
    for (int k = 0; k < 4; ++k)
        U8(planted, 0);
    I32(planted, 400);
    U8(U8(planted, 6), 0);
    Answer(13040, planted);
    EXPECT_EQ(own->m_goldLeaves, 40);
    planted[4] = 3;
    Answer(13040, planted);
    EXPECT_EQ(Pot(3).kind, 1);
    EXPECT_EQ(Pot(3).healthy, 1);
    EXPECT_EQ(own->m_goldLeaves, -360);
    Answer(13040, Bytes{0xFC, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "玩家不是该小屋主人");
}

TEST_F(CohabitGarden, CareAnswersOpenTheGamesAndTheCheckout)
{
    Enter();
    auto care = [](uint8_t pot, uint8_t kind) {
        Bytes b;
        I32(b, 0);
        U8(U8(b, pot), kind);
        I32(I32(b, 5), 60);
        U8(U8(U8(U8(b, 0), 2), 0), 0);
        return b;
    };
    Answer(13044, care(2, 1));
    EXPECT_EQ(Made(H::DLG_GARDEN_GAME), "CWormGameDlg 2,0");
    EXPECT_EQ(state->GetGardenGame(), 1);
    Answer(13044, care(2, 2));
    EXPECT_EQ(Made(H::DLG_GARDEN_GAME), "CPlantGameDlg 2,0");
    // Fertiliser takes 500 G at once, whatever the answer says.
    Answer(13044, care(3, 3));
    EXPECT_EQ(own->m_gCoins, 9500);
    EXPECT_EQ(Made(H::DLG_GARDEN_CHECKOUT), "CMyCheckoutDlg 5,0,2,60,2");
    Answer(13044, care(3, 4));
    EXPECT_EQ(own->m_gCoins, 9500);
    // Refusals close the care dialog and say why.
    Choose(1, GardenData({{2, 3, 2, 50, {0, 0, 0, 0}}}));
    ASSERT_NE(state->GetDialog(H::DLG_PLANT_DO), nullptr);
    Answer(13044, Bytes{0xF9, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(state->GetDialog(H::DLG_PLANT_DO), nullptr);
    EXPECT_EQ(fx->NoticeText(), "等待状态下不可以培育植物");
    // The two-player game and its end.
    Bytes start;
    I32(start, 0);
    U8(U8(start, 2), 2);
    Answer(13047, start);
    EXPECT_EQ(Made(H::DLG_GARDEN_GAME), "CPlantGameDlg 2,1");
    Bytes done;
    I32(done, 0);
    U8(U8(U8(U8(done, 2), 2), 1), 0);
    I32(I32(done, 3), 70);
    U8(U8(U8(done, 1), 0), 0);
    Answer(13049, done);
    EXPECT_EQ(state->GetDialog(H::DLG_GARDEN_GAME), nullptr);
    EXPECT_EQ(Made(H::DLG_GARDEN_CHECKOUT), "CMyCheckoutDlg 3,1,1,70,1");
    Answer(13047, Bytes{0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "今天已经培育过了");
}

TEST_F(CohabitGarden, TheDoubleCultivationQuestionAndTheInvitation)
{
    Enter();
    const struct {
        const char* button;
        uint8_t answer;
    } cases[] = {{"Dialog-Yes", 1}, {"Dialog-No", 0}, {"Dialog-Close", 0}};
    for (const auto& c : cases) {
        Answer(13065, Bytes{4, 9});
        EXPECT_EQ(fx->NoticeText(), "愿意一起培育吗？");
        net->m_sent.clear();
        fx->Click(c.button);
        ASSERT_EQ(Sent().size(), 1u) << c.button;
        EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13064, {c.answer, 4, 9}})) << c.button;
    }
    Answer(13045, Bytes{0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "您的邀请已发出，请等待,\n单击“取消”取消邀请");
    EXPECT_EQ(fx->NoticeKind(), 3);
    net->m_sent.clear();
    fx->Click("Dialog-Cancel");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, 13071);
    EXPECT_TRUE(Sent()[0].second.empty());
}

// The harvest's dialog: mode 0 the reward row of the kind (kinds above 16 at kind - 6, none for
// 13 to 16 or above 18), the peach in words; mode 1 the fruit picture of kinds 3, 8, 11, 12,
// else the first value.
TEST_F(CohabitGarden, TheHarvestShowsItsItemOrItsPicture)
{
    Enter();
    const struct {
        uint8_t first, kind, mode;
        const char* made;
    } cases[] = {{1, 3, 0, "CGetPlantDlg 101000,3,0"}, {1, 17, 0, "CGetPlantDlg 101202,17,0"},
                 {1, 13, 0, "CGetPlantDlg 0,13,0"},     {1, 23, 0, "CGetPlantDlg 0,23,0"},
                 {7, 3, 1, "CGetPlantDlg 1,3,1"},       {7, 12, 1, "CGetPlantDlg 4,12,1"},
                 {7, 5, 1, "CGetPlantDlg 7,5,1"}};
    for (const auto& c : cases) {
        Bytes b;
        I32(b, 0);
        U8(U8(U8(U8(b, c.first), c.kind), c.mode), 0);
        Answer(13051, b);
        EXPECT_EQ(Made(H::DLG_HARVEST), c.made) << int(c.kind) << " " << int(c.mode);
    }
    state->SetDialog(H::DLG_HARVEST, nullptr);
    Answer(13051, Bytes{0, 0, 0, 0, 1, 9, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "您收获了小桃树，获得了100经验值");
    EXPECT_EQ(state->GetDialog(H::DLG_HARVEST), nullptr);
    Answer(13051, Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "植物信息错误,或该植物已收获，请刷新");
    // The reward of the harvest dialog.
    Answer(13051, Bytes{0, 0, 0, 0, 1, 3, 0, 0});
    Bytes reward;
    I32(I32(reward, 0), 88);
    Answer(13083, reward);
    EXPECT_EQ(state->GetDialog(H::DLG_HARVEST), nullptr);
    EXPECT_EQ(Made(H::DLG_LINGQU), "CLingquDlg 88");
}

TEST_F(CohabitGarden, BroadcastsChangeThePotsAndTheirStyle)
{
    Enter();
    Bytes grown;
    U8(U8(U8(grown, 2), 8), 2);
    I32(grown, 77);
    for (int k = 0; k < 4; ++k)
        U8(grown, 1);
    U8(U8(grown, 1), 0);
    Answer(13062, grown);
    EXPECT_EQ(Pot(2).kind, 8);
    EXPECT_EQ(Pot(2).stage, 2);
    EXPECT_EQ(Pot(2).value, 77u);
    Bytes removed;
    I32(removed, 0);
    U8(U8(removed, 2), 0);
    Answer(13063, removed);
    EXPECT_EQ(Pot(2).kind, 0);
    EXPECT_EQ(Pot(2).healthy, 255);
    EXPECT_EQ(Pot(2).bugs, 255);
    Answer(13063, Bytes{0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "植物已成熟，不可删除");
    // 13089 by the room's reader.
    Answer(13089, Bytes{2, 1, 3, 4, 2});
    EXPECT_EQ(Pot(1).stage, 3);
    EXPECT_EQ(Pot(4).stage, 2);
    // Styles: 101054 the royal pots; item 5 changes nothing.
    Bytes royal;
    I32(royal, 101054);
    Answer(13086, royal);
    EXPECT_EQ(house.potStyle, 2);
    EXPECT_EQ(garden.potStyle, 2);
    Bytes five;
    I32(five, 5);
    Answer(13086, five);
    EXPECT_EQ(house.potStyle, 2);
    EXPECT_EQ(garden.potStyle, 2);
}

TEST_F(CohabitGarden, ThePhotoBoothInvitation)
{
    Enter();
    // 拍照 asks the other resident.
    fx->Click("Btn_photo");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13101, {}}));
    const std::pair<int32_t, const char*> answers[] = {
        {0, "邀请已经发送，等待对方回复"}, {-1, "对方正在进行游戏!"}, {-2, "对不起，同屋室友不在爱的小屋中，无法拍摄"}};
    for (const auto& [result, text] : answers) {
        Bytes b;
        Answer(13102, I32(b, result));
        EXPECT_EQ(fx->NoticeText(), text) << result;
    }
    // The other resident's invitation, closed: 13104 {0}.
    Bytes invite;
    Str(invite, "小舞");
    Answer(13103, invite);
    EXPECT_EQ(fx->NoticeText(), "小舞 想和你拍摄大头照，是否同意？");
    net->m_sent.clear();
    fx->Click("Dialog-Close");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13104, {0}}}));
    Answer(13103, invite);
    net->m_sent.clear();
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13104, {1}}}));
    // Dropped during the plant game.
    fx->ui->CloseNotice();
    Bytes care;
    I32(care, 0);
    U8(U8(care, 1), 2);
    I32(I32(care, 0), 0);
    U8(U8(U8(U8(care, 0), 0), 0), 0);
    Answer(13044, care);
    ASSERT_EQ(state->GetGardenGame(), 2);
    Answer(13103, invite);
    EXPECT_EQ(fx->NoticeText(), "");
    state->SetDialog(H::DLG_GARDEN_GAME, nullptr);
    // Accepted: the booth for the inviter (mode 1); declined: the refusal.
    Bytes accepted;
    Str(accepted, "小舞");
    U8(accepted, 1);
    Answer(13106, accepted);
    EXPECT_EQ(Made(H::DLG_PHOTO_BOOTH), "booth 1 新舞者 小舞");
    EXPECT_TRUE(state->IsPhotoFlagSet());
    accepted.back() = 0;
    Answer(13106, accepted);
    EXPECT_EQ(fx->NoticeText(), "小舞 婉拒了您的拍照请求");
    // The invited resident's booth, or the refusal.
    Answer(13105, Bytes{0, 0, 0, 0});
    EXPECT_EQ(Made(H::DLG_PHOTO_BOOTH), "booth 0 新舞者 小舞");
    Answer(13105, Bytes{1, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "对不起，同屋室友不在爱的小屋中，无法拍摄");
    // A name longer than its field is cut on a character boundary (19 bytes).
    Bytes longName;
    Str(longName, "一二三四五六七八九十");
    Answer(13103, longName);
    EXPECT_EQ(fx->NoticeText(), "一二三四五六七八九 想和你拍摄大头照，是否同意？");
}

// The booth closing brings the house's chat line back and leaves the slot empty.
TEST_F(CohabitGarden, TheBoothsCloseGivesTheChatBack)
{
    Enter();
    Answer(13105, Bytes{0, 0, 0, 0});
    auto* booth = dynamic_cast<CRecordingDlg*>(state->GetDialog(H::DLG_PHOTO_BOOTH));
    ASSERT_NE(booth, nullptr);
    booth->closed = true;
    state->MainStep();
    EXPECT_EQ(state->GetDialog(H::DLG_PHOTO_BOOTH), nullptr);
    EXPECT_FALSE(state->IsPhotoFlagSet());
    EXPECT_NE(fx->Ctl("ChatEdit"), nullptr);
}

} // namespace cohabit_garden_test
