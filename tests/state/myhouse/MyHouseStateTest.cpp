// The own house on fakes: what construction leaves, the entry's requests byte by byte, the name
// plate by the own record (level, title, badges, family, none), a second build that leaves the
// plate where the first put it, and the ways back to the hall (返回 and Escape) after the fade.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/RoomTitleRule.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace my_house_state_test {
namespace {

using Bytes = std::vector<uint8_t>;

// A test calls Own before Enter, because the entry already reads the own record for its first
// request and for the plate. Skipping Own is how a test gets a house without an own record.
class MyHouseState : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        // The callback holds a pointer to this fixture and notes each scene number asked for.
        // TearDown puts fresh services in its place, so it can't be called once the test object is
        // gone.
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
    }
    void TearDown() override
    {
        // The login fixture goes first, while the camera and scene managers still exist for
        // whatever it tears down.
        fx.reset();
        cameras.reset();
        scene.reset();
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }
    // Builds a plain record without family emblem or badges (-1 means none) and returns the
    // manager's own copy, not the local one. Changes through the reference are therefore seen by
    // the house, and a later call in a loop resets the record.
    CPlayerInfo& Own(const char* name = "新舞者", uint16_t level = 12)
    {
        CPlayerInfo own;
        std::strcpy(own.m_name, name);
        own.m_level = level;
        own.m_gender = 1;
        own.m_familyEmblem = -1;
        for (int32_t& badge : own.m_kindValues)
            badge = -1;
        fx->players->AddOrUpdatePlayer(own, true, true);
        return *fx->players->GetOwnInfo();
    }
    // The pointer stays in `house` as well as in the login fixture. Tests that loop check `house`
    // first, so that they enter just once and reuse the same plate.
    CStateMyHouse* Enter()
    {
        house = new CStateMyHouse;
        fx->Enter(house);
        return house;
    }
    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the house and the UI run, so both see the new time; Frame(3)
            // advances it by 60 ms.
            fx->clock->now += 20;
            house->MainStep();
            fx->ui->Update();
        }
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // Gives the body of the first message with this id. A message that was not sent and one with
    // an empty body both give an empty vector, so a check for an empty body needs SentIds beside
    // it.
    Bytes Body(uint16_t id) const
    {
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == id)
                return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize());
        return {};
    }
    std::string Text(Ctl2D::CCtlLabel* label) const { return label ? label->GetText() : "<none>"; }
    const CStateMyHouse::SPlate& Plate() const { return house->GetPlate(); }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::vector<int> scenes;
    CStateMyHouse* house = nullptr;
};

TEST_F(MyHouseState, ConstructionLeavesTheDefaults)
{
    // The house is constructed but not entered, so these values come from construction alone.
    CStateMyHouse fresh;
    EXPECT_EQ(fresh.GetNextState(), -1);
    EXPECT_EQ(fresh.GetWalkDirection(), -1);
    EXPECT_EQ(fresh.GetShownTrack(), -1);
    EXPECT_EQ(fresh.GetInviteRoom(), 255);
    EXPECT_EQ(fresh.GetInviterValue(), 255);
    EXPECT_TRUE(fresh.IsInterfaceHidden());
    EXPECT_EQ(fresh.GetChosenPot(), 1);
    EXPECT_EQ(fresh.GetQuietRefresh(), 1);
    EXPECT_FALSE(fresh.IsLeaving());
}

TEST_F(MyHouseState, EntryBuildsTheHouseAndAsksInOrder)
{
    Own("ab");
    Enter();
    // 17008 {"ab"}, 6000 {1}, 2000, 7017, 13041 {1}.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{17008, 6000, 2000, 7017, 13041}));
    // The name goes out as a 16-bit length, low byte first, then its characters without a
    // terminator: 2, 0, 'a', 'b'.
    EXPECT_EQ(Body(17008), (Bytes{2, 0, 'a', 'b'}));
    EXPECT_EQ(Body(6000), (Bytes{1}));
    EXPECT_EQ(Body(2000), Bytes{});
    EXPECT_EQ(Body(7017), Bytes{});
    EXPECT_EQ(Body(13041), (Bytes{1}));
    EXPECT_FALSE(house->IsInterfaceHidden());
    ASSERT_TRUE(house->GetStage());
    EXPECT_TRUE(scene->GetRoot()->HasChild(house->GetStage()->GetSceneRoot()));
    EXPECT_EQ(cameras->GetActiveCamera(), house->GetCamera());
    auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("housename"));
    EXPECT_EQ(Text(name), "ab的小屋");
    ASSERT_TRUE(Plate().panel);
    EXPECT_TRUE(Plate().panel->IsVisible());
    EXPECT_EQ(Text(Plate().name), "ab");
    ASSERT_TRUE(Plate().arrow);
    EXPECT_TRUE(Plate().arrow->IsVisible());
}

TEST_F(MyHouseState, WithoutAnOwnRecordNoAvatarAndNoPlate)
{
    Enter();
    EXPECT_EQ(house->GetOwnAvatar(), nullptr);
    ASSERT_TRUE(Plate().panel);
    EXPECT_FALSE(Plate().panel->IsVisible());
    // 17008 still goes, with an empty name.
    EXPECT_EQ(Body(17008), (Bytes{0, 0}));
}

TEST_F(MyHouseState, TheLevelTextByLevel)
{
    // The samples sit on the edges: 190 is the last plain number, 191 and 195 show nothing, and
    // from 196 the text counts from 195, so 200 gives S5. The highest 16-bit value gets question
    // marks instead of a number.
    const struct {
        uint16_t level;
        const char* text;
    } cases[] = {{12, "LV: 12"}, {190, "LV: 190"}, {191, ""}, {195, ""}, {196, "LV: S1"}, {200, "LV: S5"}, {65535, "LV: ???"}};
    for (const auto& c : cases) {
        CPlayerInfo& own = Own("ab", c.level);
        if (!house)
            Enter();
        // Only the first round enters the house; later rounds depend on this call to replace the
        // text of the round before.
        house->ShowOwnLevel(own);
        EXPECT_EQ(Text(Plate().level), c.text) << c.level;
    }
}

TEST_F(MyHouseState, AboveLevel195TheNameTurnsOrange)
{
    Own("ab", 196);
    Enter();
    ASSERT_TRUE(Plate().name);
    // As alpha, red, green, blue this is opaque with red 255, green 118 and blue 0.
    EXPECT_EQ(Plate().name->GetTextColor(), 0xFFFF7600u);
}

TEST_F(MyHouseState, TheTitleByTheTitleRule)
{
    // The plate is kept across the rounds, so each build has to replace the title of the one
    // before. Expected texts come from RoomTitleOf itself, which is why the empty ones are pinned
    // separately after the loop.
    for (uint8_t title : {uint8_t(0), uint8_t(20), uint8_t(100), uint8_t(120), uint8_t(255), uint8_t(90)}) {
        CPlayerInfo& own = Own();
        own.m_room.title = title;
        if (!house)
            Enter();
        house->BuildAvatars();
        const SRoomTitle rule = RoomTitleOf(title);
        EXPECT_EQ(Text(Plate().title), rule.text) << int(title);
        if (rule.coloured && Plate().title)
            EXPECT_EQ(Plate().title->GetTextColor(), rule.textColour) << int(title);
    }
    EXPECT_EQ(RoomTitleOf(0).text, "");
    EXPECT_EQ(RoomTitleOf(255).text, "");
    EXPECT_EQ(RoomTitleOf(90).text, "");
}

TEST_F(MyHouseState, BadgesOfKindsOneAndThreeLayOutThreePlaces)
{
    CPlayerInfo& own = Own();
    // A title is set so that the empty text expected at the end is due to the badges and not to
    // title 0, which has no text anyway.
    own.m_room.title = 20;
    own.m_hasKindValues = 1;
    // The entry at index 1 stays -1, yet three places are expected: a gap between two badges keeps
    // its place.
    own.m_kindValues[0] = 5;
    own.m_kindValues[2] = 7;
    Enter();
    EXPECT_EQ(house->GetShownBadges(), 3);
    // Odd n: the middle one at x = -12, 25 apart.
    const float xs[3] = {-37.0f, -12.0f, 13.0f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Plate().badges[i]);
        EXPECT_EQ(Plate().badges[i]->m_x, xs[i]) << i;
    }
    // With badges the title stays empty.
    EXPECT_EQ(Text(Plate().title), "");
}

TEST_F(MyHouseState, TheFamilyEmblemRaisesTheArrowAndTheFamilyName)
{
    // Both rounds work on one plate. With the emblem the arrow goes from -65 to -110 and the
    // family name from -37 to -57; smaller y is higher up.
    for (bool family : {false, true}) {
        CPlayerInfo& own = Own();
        own.m_familyByte = family ? 1 : 0;
        own.m_familyEmblem = family ? 2 : -1;
        std::strcpy(own.m_familyName, family ? "舞团" : "");
        if (!house)
            Enter();
        house->BuildAvatars();
        ASSERT_TRUE(Plate().arrow && Plate().familyName);
        EXPECT_EQ(Plate().arrow->m_y, family ? -65.0f - 45.0f : -65.0f) << family;
        EXPECT_EQ(Plate().familyName->m_y, family ? -37.0f - 20.0f : -37.0f) << family;
        EXPECT_EQ(Text(Plate().familyName), family ? "舞团" : "") << family;
        if (!family)
            for (const Ctl2D::CCtlLabel* badge : Plate().badges)
                EXPECT_EQ(badge->m_y, -45.0f);
    }
}

// The plate is placed from where it was made, so a second build does not move it further.
TEST_F(MyHouseState, ASecondBuildLeavesThePlateWhereTheFirstPutIt)
{
    CPlayerInfo& own = Own();
    own.m_familyByte = 1;
    own.m_familyEmblem = 1;
    std::strcpy(own.m_familyName, "舞团");
    Enter();
    const CStateMyHouse::SPlate& p = Plate();
    // The pointers are taken once, before the second build, so the comparison relies on
    // BuildAvatars keeping these controls instead of making new ones.
    const Ctl2D::CCtlBase* moved[] = {p.name, p.level, p.vip, p.arrow, p.familyName, p.familyEmblem, p.specialItem, p.title};
    std::vector<std::pair<float, float>> first;
    for (const Ctl2D::CCtlBase* c : moved) {
        ASSERT_TRUE(c);
        first.emplace_back(c->m_x, c->m_y);
    }
    house->BuildAvatars();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(moved[i]->m_x, first[i].first) << i;
        EXPECT_EQ(moved[i]->m_y, first[i].second) << i;
    }
}

TEST_F(MyHouseState, TheTitleAnswerStoresTheNumberAndShowsItWithoutBadges)
{
    CPlayerInfo& own = Own();
    Enter();
    // The first body byte is the result, where 0 means accepted, and the second is the title
    // number.
    const auto deliver = [this](Bytes body) {
        CMsg msg(4093, body.data(), body.size());
        house->OnNetMsg(&msg);
    };
    deliver({1, 20}); // refused: nothing stored
    EXPECT_EQ(own.m_room.title, 0);
    deliver({0, 20});
    EXPECT_EQ(own.m_room.title, 20);
    EXPECT_EQ(Text(Plate().title), RoomTitleOf(20).text);
    // The flag alone is enough to hold the title back, though every badge value is still -1. The
    // label is then left untouched and goes on showing title 20.
    own.m_hasKindValues = 1;
    deliver({0, 100}); // with badges only the number is kept
    EXPECT_EQ(own.m_room.title, 100);
    EXPECT_EQ(Text(Plate().title), RoomTitleOf(20).text);
}

// The hall fades the screen out before the change; the house fades it back in, so the player
// sees the house a second later rather than a black screen for the whole visit.
TEST_F(MyHouseState, TheScreenFadesBackInOnEntry)
{
    Own();
    fx->ui->StartFadeOut(1000);
    // The clock is moved by hand past the 1000 ms of the fade, and RenderFade runs before the
    // fade's state is read.
    fx->clock->now += 1100;
    fx->ui->RenderFade();
    ASSERT_TRUE(fx->ui->IsFadeDone()) << "the hall's fade-out has ended: the screen is black";
    Enter();
    EXPECT_FALSE(fx->ui->IsFadeDone());
    fx->clock->now += 1100;
    fx->ui->RenderFade();
    EXPECT_FALSE(fx->ui->IsFading()) << "the fade-in has ended: the house shows";
}

// 返回 and Escape both leave for the hall, arriving from the house (code 12), once the fade ends.
TEST_F(MyHouseState, ReturnAndEscapeLeaveForTheHallAfterTheFade)
{
    for (bool escape : {false, true}) {
        Own();
        Enter();
        if (escape)
            house->OnBack();
        else
            fx->Click("houseexit");
        EXPECT_TRUE(house->IsLeaving());
        EXPECT_EQ(house->GetNextState(), 16);
        EXPECT_EQ(fx->states->GetHallPage(), 12);
        // Ending the fade by hand lets a single frame bring the change of state, without running
        // the clock through the whole fade.
        fx->ui->StopFade();
        Frame();
        EXPECT_EQ(fx->states->GetRequestedStateId(), 16) << escape;
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back(), 16);
        // Releasing comes before the delete, so the stage and the active camera can be checked
        // while the house object still exists.
        house->ReleaseResources();
        EXPECT_EQ(house->GetStage(), nullptr);
        EXPECT_EQ(cameras->GetActiveCamera(), nullptr);
        delete house;
        house = nullptr;
        // The fixture must forget the deleted house, or it would keep a dangling pointer into the
        // next round and the teardown. The sent messages are cleared for the same fresh start.
        fx->current = nullptr;
        net->m_sent.clear();
    }
}

} // namespace
} // namespace my_house_state_test
