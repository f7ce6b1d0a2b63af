// The interaction motions over TLS with the scripted peer, the router, the room session and the
// room state of the real system root: the pop menu's 互动动作 on ann opens the motion dialog,
// whose invitation goes out as 2128 (against its bytes); the peer's 2129 of -1 ends the own
// invitation, so ann's invitation 2131 that follows is asked, not refused; Yes answers 2130; the
// peer's 2132 leaves both dancers busy, paired and in their motion.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/room/InterMotionDlg.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/InterMotionTable.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace roomintermotionpeertest {

struct SSeen {
    bool dialogOpened = false;
    std::string refusal, question;
    bool asked = false;
    int busy[2] = {}, paired[2] = {}, partner[2] = {-2, -2};
    int index = -1;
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

class CInterRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (m_step == 0) {
            // The player wears card B: the first three motions are his.
            CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
                own->m_room.interactionCards[intermotion::kCardB] = 101181;
            Press("AvatarCtl2", Ctl2D::kOnRightPress);
            Press("PopBtn_InterMotion", Ctl2D::kOnClick);
            ++m_step;
        } else if (m_step == 1) {
            // The dialog was built by the frame: ann is the partner, 贴面舞步 the motion.
            auto* dlg = dynamic_cast<CInterMotionDlg*>(GetDialog(RDLG_INTER_MOTION));
            g_seen.dialogOpened = dlg != nullptr;
            if (dlg)
                dlg->OnInvite(0, nullptr, 0);
            ++m_step;
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (!msg)
            return;
        switch (msg->GetID()) {
        case 2129: g_seen.refusal = NoticeText(); break;
        case 2131:
            g_seen.question = NoticeText();
            g_seen.asked = IsInviteQuestionShown();
            Press("Dialog-Yes", Ctl2D::kOnClick);
            break;
        case 2132:
            for (int i = 0; i < 2; ++i)
                if (const CRoomAvatar* a = GetSeatActor(i)) {
                    g_seen.busy[i] = a->m_bModelHold;
                    g_seen.paired[i] = a->m_nPaired;
                    g_seen.partner[i] = GetPartnerSeat(i);
                }
            g_seen.index = Interaction().index;
            break;
        default: break;
        }
    }

private:
    int m_step = 0;
};

class RoomInterMotionPeer : public roompeer::CRoomPeerTest<CInterRoom> {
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
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.levelBand = 255;
        spec.seats = {roompeer::SeatSpec(0, "me", 1), roompeer::SeatSpec(1, "ann", 0)};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomInterMotionPeer, InviteRefusalQuestionAndPlay)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(IntoRoom()).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    peer.Send(CMsg(14006));
    // 2128: ann's seat, her name, card 101181, motion 1.
    peer.Expect(MakeBytes(2128, {1, 3, 0, 'a', 'n', 'n', 0x3d, 0x8b, 0x01, 0x00, 1}));
    peer.Send(MakeBytes(2129, {0xff, 0xff, 0xff, 0xff}));
    // ann invites to the first sexy dance (101190, motion 1); the player says yes.
    peer.Send(MakeBytes(2131, {3, 0, 'a', 'n', 'n', 1, 0x46, 0x8b, 0x01, 0x00, 1}));
    peer.Expect(MakeBytes(2130, {1, 1, 0x46, 0x8b, 0x01, 0x00, 1, 0}));
    peer.Send(MakeBytes(2132, {3, 0, 'a', 'n', 'n', 2, 0, 'm', 'e', 0x46, 0x8b, 0x01, 0x00, 1}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_TRUE(g_seen.dialogOpened);
    EXPECT_EQ(g_seen.refusal, "该卡片未装备");
    EXPECT_TRUE(g_seen.asked);
    EXPECT_EQ(g_seen.question, "ann邀请您播放性感双人舞1交互动作,您是否愿意？");
    EXPECT_EQ(g_seen.index, 9);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g_seen.busy[i], 1) << i;
        EXPECT_EQ(g_seen.paired[i], 1) << i;
    }
    EXPECT_EQ(g_seen.partner[0], 1);
    EXPECT_EQ(g_seen.partner[1], 0);
}

} // namespace roomintermotionpeertest
