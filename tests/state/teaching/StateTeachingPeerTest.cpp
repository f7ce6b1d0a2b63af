// The lesson's report over TLS with the scripted peer: the newest lesson passed sends 1013 with
// the lesson + 1 (bytes written out by hand in the script) and waits; the answer 1014 raises the
// unlocked count and starts the reaction. A 1014 that arrives mid-song changes no stage and only
// raises the count, and a lesson already unlocked sends nothing when passed. The demo server's
// rules confirm a first pass as the scripted peer does.
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "TeachingStateFixture.h"

namespace stateteachingpeertest {

using S = CStateTeaching;

class StateTeachingPeer : public teachingstatefixture::CTeachingStateTest {
protected:
    INetHandler* MakeNet() override { return m_client = CreateQN(); }
    void TearDown() override
    {
        CTeachingStateTest::TearDown();
        plat::GetSettings().Erase("net.caFile");
    }
    bool Pump(CStateTeaching* st, const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            Clock() += 20;
            st->MainStep();
            return done();
        }, 20000);
    }

    INetHandler* m_client = nullptr;
};

TEST_F(StateTeachingPeer, TheNewestLessonPassedIsReportedAndTheAnswerStartsTheReaction)
{
    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *m_client, "timeout 20000\n"
                                                                 "accept\n"
                                                                 "expect 1013 hex:01\n"
                                                                 "send 1014\n"),
              "");
    CStateTeaching* st = Enter(0, 0);
    ToPlaying(st);
    Judge(st, 4, 8);
    Judge(st, 0, 2);
    st->CheckPass();
    EXPECT_TRUE(st->IsReportPending());
    ASSERT_TRUE(Pump(st, [st] { return st->GetStage() >= S::STAGE_REACTION; })) << peer.GetFailure();
    EXPECT_EQ(Options().GetLessonsDone(), 1);
    EXPECT_EQ(st->GetShownFrame(), S::PassedFrame(0));
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(StateTeachingPeer, AStrayAnswerMidSongChangesNoStageAndAnUnlockedLessonSendsNothing)
{
    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *m_client, "timeout 20000\n"
                                                                 "accept\n"
                                                                 "expect 999\n"
                                                                 "send 1014\n"
                                                                 "expect-close\n"),
              "");
    CStateTeaching* st = Enter(1, 1);
    ToPlaying(st);
    // The peer's stray answer comes once the song plays (a message of the test asks for it).
    ASSERT_TRUE(m_client->Send(CMsg(999), 1, 0));
    ASSERT_TRUE(Pump(st, [&] { return Options().GetLessonsDone() == 2; })) << peer.GetFailure();
    EXPECT_EQ(st->GetStage(), S::STAGE_PLAYING);
    Judge(st, 3, 10);
    st->CheckPass();
    EXPECT_TRUE(st->IsPassed());
    EXPECT_FALSE(st->IsReportPending());
    EXPECT_EQ(st->GetStage(), S::STAGE_REACTION);
    PumpUntil(*m_client, [] { return false; }, 200);
    m_client->Close();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(StateTeachingPeer, TheDemoServerConfirmsAFirstPass)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(m_client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000));
    CStateTeaching* st = Enter(0, 0);
    ToPlaying(st);
    Judge(st, 4, 5);
    st->CheckPass();
    ASSERT_TRUE(Pump(st, [st] { return st->GetStage() >= S::STAGE_REACTION; }));
    EXPECT_EQ(Options().GetLessonsDone(), 1) << "lesson 1 is unlocked";
    m_client->Close();
    peer.RequestStop();
    peer.WaitDone(5000);
}

} // namespace stateteachingpeertest
