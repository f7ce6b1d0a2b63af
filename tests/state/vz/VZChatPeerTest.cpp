// Lines typed on the second play style's song screen reach the scripted peer over TLS: a room
// line, a whisper, a whisper to oneself (nothing), "/家族 " without a family (nothing, a notice),
// a family line while the family list is shown, the friends line, the two flood answers, and a
// loudspeaker click that sends one 2045 although both the state and the chat hear the click.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/gameplay/GameplayChat.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/services/RecentNameList.h"
#include "ui/chat/ChatHelper.h"
#include "VZPlayFixture.h"

namespace vzchatpeer {

std::string LastRow(Ctl2D::CCtlTextList* list)
{
    std::string out;
    if (list && list->GetRowCount() > 0)
        list->GetItemText(list->GetRowCount() - 1, 0, out);
    return out;
}

TEST(VZChatPeer, TypedLinesAndOneLoudspeakerLine)
{
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 4027\n"
                               "expect 3011 str:\"hello\"\n"
                               "expect 2017 str:\"P1\" str:\"hi\" u8:0\n"
                               "expect 7529 str:\"FamA\" str:\"fam\"\n"
                               "expect 2017 str:\"P0\" str:\"yo\" u8:1\n"
                               "expect 2017 str:\"F1\" str:\"yo\" u8:1\n"
                               "expect 2045 u32:100069 str:\"shout\" u32:0\n"
                               "expect 3013\n";
    INetHandler* client = CreateQN();
    vzplayfixture::CVZPlayFixture fx(client, 0);
    CChatSysMgr chat;
    CChatHelper helper;
    CRecentNameList recent;
    recent.m_vNames = {"F1", "F2"};
    CPlayerInfo own{};
    std::snprintf(own.m_name, sizeof own.m_name, "P0");
    own.m_speakerItem = 100000;
    own.m_smallSpeakerCount = 2;
    fx.m_fx.players->AddOrUpdatePlayer(own, true, true);
    for (const char* name : {"F1", "F2"}) {
        CPlayerInfo f{};
        std::snprintf(f.m_name, sizeof f.m_name, "%s", name);
        f.m_inUserList = name[1] == '1'; // F2 is not online
        fx.m_fx.players->AddOrUpdatePlayer(f, false, true);
    }
    fx.m_fx.players->m_friendCount = 5; // more than the list holds: the loop stops at its end
    CPlayerInfo* me = fx.m_fx.players->GetOwnInfo();
    ASSERT_NE(me, nullptr);
    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, script), "");

    auto* st = new CStateGamePlay_VZ;
    fx.m_fx.Enter(st);
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.m_fx.clock->now += 20;
        st->MainStep();
        return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_READY;
    }, 20000)) << peer.GetFailure();
    st->OnFriendList(nullptr);
    Ctl2D::CCtlEdit* edit = st->Screen().chatEdit;
    Ctl2D::CCtlTextList* list = st->Screen().chatList;
    ASSERT_TRUE(edit && list);
    auto type = [&](const char* text) {
        fx.m_fx.clock->now += 1100; // past the flood guard's 1000 ms
        edit->SetText(text);
        st->OnChatEnter();
    };
    type("hello");
    EXPECT_EQ(edit->GetText(), "");
    type("[P1] hi");
    EXPECT_EQ(edit->GetText(), "[P1] ");
    type("[P0] me"); // to oneself: nothing goes
    EXPECT_EQ(edit->GetText(), "");
    type("/家族 x"); // no family
    EXPECT_EQ(LastRow(list), "你没有家族");
    EXPECT_EQ(LastRow(st->Screen().familyChatList), "你没有家族");
    // The family list shown: a line without prefix goes to the family.
    std::snprintf(me->m_familyName, sizeof me->m_familyName, "FamA");
    me->m_familyId = 7;
    me->m_familyByte = 1;
    st->Screen().familyChatList->SetVisible(true);
    type("fam");
    EXPECT_EQ(edit->GetText(), "/家族 ");
    EXPECT_EQ(st->GetChatMode(), 2);
    st->Screen().familyChatList->SetVisible(false);
    // The friends list shown: the own copy, then the friends online.
    st->Screen().friendChatList->SetVisible(true);
    type("yo");
    st->Screen().friendChatList->SetVisible(false);
    // Flood: the same line again at once (notice), another line at once (silent).
    const int32_t rows = list->GetRowCount();
    edit->SetText("yo");
    st->OnChatEnter();
    EXPECT_EQ(LastRow(list), "请休息片刻，禁止刷屏！");
    edit->SetText("other");
    st->OnChatEnter();
    EXPECT_EQ(list->GetRowCount(), rows + 1);
    EXPECT_EQ(gameplay::ChatHistory().lines.back(), "yo");
    // One click on the send button, heard by the state and by the chat: one 2045.
    fx.m_fx.clock->now += 6000;
    edit->SetText("shout");
    fx.m_fx.Click("ChatSendButton");
    EXPECT_EQ(edit->GetText(), "");
    st->Unload(); // leaving sends 3013
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    gameplay::ChatHistory() = gameplay::SChatHistory{};
}

} // namespace vzchatpeer
