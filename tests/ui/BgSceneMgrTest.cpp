// Background scenes by state number: requests under the connection rule, replacement in the
// next update, the table of backgrounds, and the game manager's and state manager's use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "system/effect/EffectInstance.h"
#include "system/InstanceMgr.h"
#include "ui/BgScene.h"
#include "ui/BgSceneMgr.h"
#include "ui/UIMgrFixture.h"

namespace {

// Stands in for the room session. The server kind is the one value the tests vary, since it
// decides which background number 4 gets.
class CFakeRoom final : public IRoomSessionLink {
public:
    bool OnNetMsg(CMsg*) override { return true; }
    int GetServerKind() const override { return kind; }
    void SetLocation(uint16_t, uint16_t) override {}
    void SetServerName(const char*) override {}
    void SetChannelName(const char*) override {}
    int kind = 0;
};

class BgSceneMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture keeps this raw pointer to switch the connection on and off, and does not
        // delete the handler itself.
        m_net = new CFakeNetHandler();
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clock), CreateLocalTime(&m_clock), m_net);
        GetStateServices().roomSession = &m_room;
    }
    void TearDown() override
    {
        // The global services outlive the fixture, so the link must be cleared before m_room is
        // destroyed.
        GetStateServices().roomSession = nullptr;
        m_instance.reset();
    }
    // Requests a number while connected and steps once.
    void Go(int number)
    {
        // ChangeScene drops most requests without a connection. It also just records the number,
        // and the switch itself happens in Update.
        m_net->SetConnected(true);
        m_bg.ChangeScene(number);
        m_bg.Update();
    }

    // Both timers are created with the address of this clock. It is declared before m_instance so
    // that it is destroyed after it.
    plat::clock::FakeTimeSource m_clock{1000};
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    CFakeRoom m_room;
    // Built before SetUp runs and destroyed after TearDown, so the manager is there before the
    // instance manager and still there after it is gone.
    CBgSceneMgr m_bg;
};

TEST_F(BgSceneMgrTest, HolderSitsInItsSlotAndFillsTheStateMachinesEntry)
{
    EXPECT_EQ(CBgSceneMgr::Get(), &m_bg);
    ASSERT_TRUE(GetStateServices().changeScene);
    m_net->SetConnected(true);
    // Goes through the entry the state machine uses, which must reach the same request as a direct
    // ChangeScene call.
    GetStateServices().changeScene(3);
    EXPECT_EQ(m_bg.GetRequested(), 3);
    {
        // A second manager takes over the slot. Deleting it empties the slot and the service entry
        // and does not bring the first manager back.
        CBgSceneMgr* other = new CBgSceneMgr();
        EXPECT_EQ(CBgSceneMgr::Get(), other);
        delete other;
    }
    EXPECT_EQ(CBgSceneMgr::Get(), nullptr);
    EXPECT_FALSE(GetStateServices().changeScene);
}

TEST_F(BgSceneMgrTest, RequestsWhileNotConnectedAreIgnoredExceptLoginAndWebFromLogin)
{
    m_net->SetConnected(false);
    m_bg.ChangeScene(3);
    // 0 stands for no pending request, so a refused number leaves it at 0.
    EXPECT_EQ(m_bg.GetRequested(), 0);
    // The login has its own request method, which works without a connection.
    m_bg.RequestLogin();
    EXPECT_EQ(m_bg.GetRequested(), 1);
    m_bg.Update();
    EXPECT_EQ(m_bg.GetCurrent(), 1);
    EXPECT_EQ(m_bg.GetScene(), nullptr); // the login has no background
    m_bg.ChangeScene(2);
    EXPECT_EQ(m_bg.GetRequested(), 0);
    // Number 17 passes while disconnected because the current number is 1. Number 2, tried from
    // the same place, was refused.
    m_bg.ChangeScene(17);
    EXPECT_EQ(m_bg.GetRequested(), 17);
    m_bg.Update();
    EXPECT_EQ(m_bg.GetCurrent(), 17);
    // From anywhere but the login the web page needs the connection like any other number.
    m_bg.ChangeScene(17);
    m_bg.ChangeScene(1);
    m_bg.Update();
    m_net->SetConnected(false);
    m_bg.ChangeScene(3);
    EXPECT_EQ(m_bg.GetRequested(), 0);
}

TEST_F(BgSceneMgrTest, TableOfBackgroundsByStateNumber)
{
    // Rows that leave out the effect count expect 0. Number 4 depends on the server kind: 5 and 7
    // give the match lobby, 6 the ordinary lobby pictures and 1 no pictures, each with three
    // effects.
    const struct {
        int number;
        int serverKind;
        bool exists;
        const char* folder;
        const char* layout;
        int effects = 0;
    } rows[] = {
        {1, 0, false, "", ""},
        {2, 0, true, "", "", 3},
        {3, 0, true, "BG\\BG_Lobby\\", "BG\\BG_Lobby\\BG_Lobby.xml"},
        {4, 5, true, "BG\\BG_MatchLobby\\", "BG\\BG_MatchLobby\\BG_Match.xml", 3},
        {4, 7, true, "BG\\BG_MatchLobby\\", "BG\\BG_MatchLobby\\BG_Match.xml", 3},
        {4, 6, true, "BG\\BG_Lobby\\", "BG\\BG_Lobby\\BG_Lobby.xml", 3},
        {4, 1, true, "", "", 3},
        {5, 0, false, "", ""},
        {6, 0, true, "", ""},
        {7, 0, true, "", ""},
        {9, 0, true, "BG\\BG_Teaching\\", "BG\\BG_Teaching\\BG_Teaching.xml"},
        {10, 0, false, "", ""},
        {14, 0, true, "BG\\BG_Shop\\", "BG\\BG_Shop\\BG_Shop.xml"},
        {16, 0, false, "", ""},
        {20, 0, false, "", ""},
        {23, 0, true, "", ""},
        {24, 0, true, "", ""},
        {25, 0, false, "", ""},
    };
    for (const auto& r : rows) {
        // Has to be set before CreateScene, which reads the kind through the room link.
        m_room.kind = r.serverKind;
        std::unique_ptr<CBgScene> scene(CBgSceneMgr::CreateScene(r.number));
        // No object at all differs from an object with an empty folder and layout: number 5 gives
        // null, number 6 gives a scene without a layout.
        EXPECT_EQ(scene != nullptr, r.exists) << r.number;
        if (!scene)
            continue;
        EXPECT_EQ(scene->GetPicFolder(), r.folder) << r.number << " kind " << r.serverKind;
        EXPECT_EQ(scene->GetLayout(), r.layout) << r.number << " kind " << r.serverKind;
        // The effect instances of a background start idle.
        EXPECT_EQ(scene->GetEffectCount(), r.effects) << r.number;
        for (int i = 0; i < scene->GetEffectCount(); ++i) {
            const CEffectInstance* e = scene->GetEffect(i);
            ASSERT_NE(e, nullptr) << r.number << " " << i;
            EXPECT_EQ(e->GetSlot(), -1);
            EXPECT_EQ(e->GetEffectId(), -1);
            EXPECT_TRUE(e->IsFinished());
        }
        // The index just past the end gives null. For a scene without effects that is index 0.
        EXPECT_EQ(scene->GetEffect(scene->GetEffectCount()), nullptr);
    }
}

TEST_F(BgSceneMgrTest, LobbyToRoomAndBackReloadsTheLobby)
{
    Go(3);
    // Kept to show by address that asking for the current number again does not rebuild the scene
    // or touch the previous number.
    CBgScene* lobby = m_bg.GetScene();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->HasLayout());
    // The same number again keeps the background as it is.
    Go(3);
    EXPECT_EQ(m_bg.GetScene(), lobby);
    EXPECT_EQ(m_bg.GetPrevious(), 0);

    Go(6);
    ASSERT_NE(m_bg.GetScene(), nullptr);
    EXPECT_FALSE(m_bg.GetScene()->HasLayout());
    EXPECT_EQ(m_bg.GetPrevious(), 3);
    EXPECT_EQ(m_bg.GetCurrent(), 6);
    // The update uses up the request, so it is back at 0 once the switch is done.
    EXPECT_EQ(m_bg.GetRequested(), 0);

    Go(3);
    ASSERT_NE(m_bg.GetScene(), nullptr);
    // Compared by layout path and not with the old pointer, because the first lobby was replaced
    // when number 6 came.
    EXPECT_EQ(m_bg.GetScene()->GetLayout(), "BG\\BG_Lobby\\BG_Lobby.xml");
    EXPECT_EQ(m_bg.GetPrevious(), 6);

    // Number 10 has no background, so the old scene goes and nothing takes its place.
    // ReleaseScenes must then cope with having nothing to release.
    Go(10);
    EXPECT_EQ(m_bg.GetScene(), nullptr);
    m_bg.ReleaseScenes();
    EXPECT_EQ(m_bg.GetScene(), nullptr);
}

} // namespace

namespace {

using BgSceneLayerTest = uitest::UIMgrTest;

TEST_F(BgSceneLayerTest, LayoutGoesIntoTheBackgroundLayerAndLeavesWithTheObject)
{
    Layout("BG\\BG_Lobby\\BG_Lobby.xml", "lobbyBg");
    // Number 3 does not depend on the server kind and must be created without a room session.
    GetStateServices().roomSession = nullptr;
    Ctl2D::CCtlBase* layer0 = m_mgr->GetLayer(0);
    {
        std::unique_ptr<CBgScene> scene(CBgSceneMgr::CreateScene(3));
        ASSERT_NE(scene, nullptr);
        // Creating the scene loads its layout at once, with no update in between.
        ASSERT_EQ(m_loader->calls.size(), 1u);
        EXPECT_EQ(m_loader->calls[0], "screen BG\\BG_Lobby\\BG_Lobby.xml BG\\BG_Lobby\\");
        EXPECT_EQ(ChildCount(layer0), 1);
        // An empty background leaves the layer alone.
        std::unique_ptr<CBgScene> empty(CBgSceneMgr::CreateScene(6));
        // Destroying a scene that put nothing into the layer must not remove the lobby's control.
        empty.reset();
        EXPECT_EQ(ChildCount(layer0), 1);
    }
    // The lobby scene was destroyed at the end of the block and took its control out of the layer.
    EXPECT_EQ(ChildCount(layer0), 0);
    EXPECT_EQ(m_loader->calls.size(), 1u);
}

} // namespace
