// The player information manager against the scripted test peer over TLS: the manager is
// reached through the router's consumer slots it fills itself.
#include <gtest/gtest.h>

#include <memory>

#include "dialog/chat/ChatSysMgr.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "data/PlayerDataFixture.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "support/PlayerMsgWriter.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace {
// The router's choice between the manager's entries (the state manager does the same).
struct SRouterStandIn {
    // Message 14001 has a consumer slot of its own and everything else goes to the general one. A
    // message whose slot is empty is dropped.
    void OnNetMsg(CMsg* msg)
    {
        CMsgConsumers& c = GetStateServices().consumers;
        msg->Clear();
        if (msg->GetID() == 14001) {
            if (c.playerExtraAck)
                c.playerExtraAck(msg);
        } else if (c.playerInfo) {
            c.playerInfo(msg);
        }
    }
};

// Builds an expected request whose body is a single string.
CMsg WithString(uint16_t id, const char* text)
{
    CMsg m(id);
    m << text;
    return m;
}
} // namespace

TEST(PlayerPeer, OwnInformationListAndHonoursOverTls)
{
    CTestPeer peer;
    peer.TrustInSettings();

    SUserInfoSpec own;
    own.ownId = 77;
    own.name = "Me";
    own.familyName = "Fam";
    own.familyId = 9;
    // The family is asked about twice, by name and by id; this is the second request, with the id
    // as a 32-bit value.
    CMsg familyId(7549);
    familyId.Write(int32_t(9));
    SUserListEntry other{"Other", 8, 1, 1, 2, 200005, 0, 0, 3, 40};
    // The script runs in order. The own information must draw four requests: own name, 63003,
    // family name and family id. The user list must then draw one for "Other". The last two
    // messages expect no answer.
    peer.Accept(10000)
        .Send(MakeUserInfo(own))
        .Expect(WithString(14000, "Me"))
        .Expect(CMsg(63003))
        .Expect(WithString(7545, "Fam"))
        .Expect(familyId)
        .Send(MakeUserList({other}))
        .Expect(WithString(14000, "Other"))
        .Send(MakePlayerExtraAck(0, "Other", 2, {{100, 30, 0, 40}}))
        .Send(MakeAddBlacklistAck(-1, ""));

    plat::clock::FakeTimeSource clock;
    INetHandler* client = CreateQN();
    CInstanceMgr instance(CreateNormalTimer(&clock), CreateLocalTime(&clock), client);
    CQelUIMgr ui;
    SNoticeLog notices;
    // Has to be in place before messages arrive, so that the notice for the refused blacklist
    // entry is recorded in the log instead of shown.
    ui.DialogMakers().notice = [&](int kind, int, int, int) {
        notices.kinds.push_back(kind);
        return new CRecordingNotice(&notices);
    };
    CSuperStarData stars;
    CChatSysMgr chat;
    CFamilyData family;
    CPlayerInfoMgr mgr;
    mgr.m_honourIds = {200};
    // Without this link the progress for honour 100 would be skipped and the check for 75 below
    // would find no entry.
    mgr.AddHonourLink(100, 200);
    SRouterStandIn router;
    // Registered before the connection is made, so that not even the first message can be missed.
    client->AddListener(MakeNetDelegate(&router, &SRouterStandIn::OnNetMsg));

    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    // The peer finishes once its last message is sent, which may be before the client has handled
    // it. Waiting for the notice text as well makes sure that message has arrived.
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone() && !notices.texts.empty(); }, 20000))
        << peer.GetFailure();
    peer.WaitDone(1000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();

    ASSERT_NE(mgr.GetOwnInfo(), nullptr);
    EXPECT_STREQ(mgr.GetOwnInfo()->m_name, "Me");
    EXPECT_EQ(mgr.m_ownId, 77);
    const CPlayerInfo* added = mgr.FindPlayer("other");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_level, 8);
    EXPECT_EQ(added->m_sortKey, 40);
    int32_t id = 0, value = 0;
    ASSERT_TRUE(mgr.GetItemListEntry("Other", 0, 0, id, value));
    // 30 of 40 is 75 percent.
    EXPECT_EQ(value, 75);
    EXPECT_EQ(notices.kinds, (std::vector<int>{1}));
    EXPECT_EQ(notices.texts, (std::vector<std::string>{"对不起，无法将结婚伴侣加入黑名单！"}));
    // A delegate built again from the same object and method identifies the listener to remove. It
    // has to go while the router still exists.
    client->RemoveListener(MakeNetDelegate(&router, &SRouterStandIn::OnNetMsg));
    // Settings outlive this test, so the entry is taken out again for those that follow.
    plat::GetSettings().Erase("net.caFile");
}
