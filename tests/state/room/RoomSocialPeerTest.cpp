// The player pop menu and the social answers over TLS with the scripted peer, the router, the
// room session and the room state of the real system root: a right press on ann's seat opens
// the menu, whose 删除好友 sends 2035 (against its bytes); the answer 2036 shows its text and the
// room asks for the intimacy values (58003); the blacklist question's Cancel sends nothing, its
// OK sends 2061; a promoter's invitation (4504) answered No gives 4505 {1, name, value}; the
// host's pick of ann's dancer asks for her seat (3008 with four bytes).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace roomsocialpeertest {

struct SSeen {
    std::string menuTarget, friendText, promoterQuestion;
    bool menuShown = false;
};
SSeen g_seen;

void Press(const char* name, int list)
{
    if (Ctl2D::CCtlBase* c = lobbyui::Find(name))
        c->Raise(list, list == Ctl2D::kOnClick ? 0 : reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)),
                 list == Ctl2D::kOnClick ? reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)) : 1, 0);
    else
        roompeer::Fail(std::string("no control ") + name);
}

std::string NoticeText()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    return notice ? notice->GetText() : "";
}

class CSocialRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (m_opened)
            return;
        // The friend list of the log-in would have marked ann as a friend.
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        if (CPlayerInfo* ann = players ? players->FindPlayer("ann") : nullptr)
            ann->m_isFriend = 1;
        m_opened = true;
        Press("AvatarCtl2", Ctl2D::kOnRightPress);
        g_seen.menuTarget = GetPopTarget();
        g_seen.menuShown = GetPopMenu() && GetPopMenu()->IsVisible() && GetPopItem(4) && GetPopItem(4)->IsVisible();
        Press("PopBtn_DelFriend", Ctl2D::kOnClick);
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (!msg)
            return;
        switch (msg->GetID()) {
        case 2036:
            g_seen.friendText = NoticeText();
            Press("PopBtn_AddBlacklist", Ctl2D::kOnClick);
            Press("Dialog-Cancel", Ctl2D::kOnClick);
            Press("PopBtn_AddBlacklist", Ctl2D::kOnClick);
            Press("Dialog-OK", Ctl2D::kOnClick);
            break;
        case 4504:
            g_seen.promoterQuestion = NoticeText();
            Press("Dialog-No", Ctl2D::kOnClick);
            // The host picks ann's dancer: the next frame asks for her seat.
            QueueAvatarEventA(GetSeatActor(1));
            break;
        default: break;
        }
    }

private:
    bool m_opened = false;
};

class RoomSocialPeer : public roompeer::CRoomPeerTest<CSocialRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        roompeer::Run().onRoomAnswer = [](CRoomSession&) {
            CPlayerInfo me;
            std::snprintf(me.m_name, sizeof me.m_name, "me");
            me.m_gender = 1;
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->AddOrUpdatePlayer(me, true, true);
        };
    }
    static SRoomSeatSpec Player(uint8_t seat, const char* name, uint8_t sex)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        s.player.sex = sex;
        return s;
    }
    // A plain room: "me" (seat 0, the host) and "ann" (seat 1).
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.levelBand = 255;
        spec.seats = {Player(0, "me", 1), Player(1, "ann", 0)};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomSocialPeer, MenuFriendBlacklistPromoterAndHostPick)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(IntoRoom()).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    peer.Send(CMsg(14006));
    // 删除好友: 2035 with ann's name as the wire writes a string.
    peer.Expect(MakeBytes(2035, {3, 0, 'a', 'n', 'n'}));
    peer.Send(MakeBytes(2036, {3, 0, 'a', 'n', 'n', 0, 0, 0, 0}));
    peer.Expect(CMsg(58003));
    // The blacklist question: Cancel sent nothing, OK sends 2061.
    peer.Expect(MakeBytes(2061, {3, 0, 'a', 'n', 'n'}));
    // teacher's invitation with the value 77, answered No.
    peer.Send(MakeBytes(4504, {7, 0, 't', 'e', 'a', 'c', 'h', 'e', 'r', 77, 0, 0, 0}));
    peer.Expect(MakeBytes(4505, {1, 7, 0, 't', 'e', 'a', 'c', 'h', 'e', 'r', 77, 0, 0, 0}));
    peer.Expect(MakeBytes(3008, {1, 0, 0, 0}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.menuTarget, "ann");
    EXPECT_TRUE(g_seen.menuShown);
    EXPECT_EQ(g_seen.friendText, "已将ann从好友列表删除");
    EXPECT_EQ(g_seen.promoterQuestion, "推广员teacher邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)");
}

} // namespace roomsocialpeertest
