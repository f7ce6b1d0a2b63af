// A PK match of four seated players over TLS with the scripted peer (the demo's single player
// cannot fill four seats, so the test brings its own script): 4027, the start 4028 on the game
// clock, the local duellist's reports, the other duellist's relayed progress, the round's
// result 4021, both duel ends 4020, the next round 4022, the second pair's ends, the ending on
// stage, the results 4018, and the state leaving for the room after the dialog's fade.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "GameplayPkFixture.h"
#include "GameplaySongEndFixture.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/StatisLayouts.h"
#include "ui/QelUIMgr.h"

namespace gameplaypkpeer {

constexpr uint32_t kReadyAt = 100000, kRound2At = 400000;

CMsg Seat(uint16_t id, uint8_t seat)
{
    CMsg m(id);
    m.Write<uint8_t>(seat);
    return m;
}

CMsg Start(uint16_t id, uint32_t at)
{
    CMsg m(id);
    m.Write<uint32_t>(at);
    return m;
}

CMsg Report(uint32_t segment)
{
    CMsg m(4014);
    m.Write<uint32_t>(segment);
    return m;
}

void Script(CTestPeer& peer)
{
    peer.SetDefaultTimeout(20000);
    peer.Accept();
    peer.ExpectId(4027);
    peer.Send(Start(4028, kReadyAt + 500));
    peer.ExpectPrefix(Report(0));
    CMsg progress(4015);
    progress.Write<uint8_t>(2).Write<uint32_t>(1).Write<float>(2.0f).Write<uint32_t>(777).Write<int32_t>(900);
    for (int i = 0; i < 4; ++i)
        progress.Write<uint16_t>(1);
    peer.Send(progress);
    peer.ExpectPrefix(Report(1));
    peer.ExpectId(4021);
    peer.ExpectPrefix(Report(2));
    peer.ExpectPrefix(Report(3));
    peer.ExpectPrefix(Report(6));
    peer.ExpectPrefix(Report(6));
    peer.Send(Seat(4020, 0)).Send(Seat(4020, 2));
    peer.Send(Start(4022, kRound2At + 500));
    // The second pair's ends go out only once the client reported the round's result shown: sent
    // after a fixed wait instead, they could close the match before that report on a busy machine.
    peer.ExpectId(4021);
    peer.Send(Seat(4020, 1)).Send(Seat(4020, 3));
    peer.ExpectId(4016); // the results dialog opened after the ending
    songendfx::SBytes body;
    using gameplaypk::PkResultRow;
    body.U32(4).Cat(PkResultRow(0, 1, 900)).Cat(PkResultRow(1, 2, 800)).Cat(PkResultRow(2, 1, 700));
    body.Cat(PkResultRow(3, 2, 600)).U32(0).U8(0);
    peer.Send(CMsg(4018, body.b.data(), body.b.size()));
}

TEST(GameplayPkPeer, AMatchOfFourFromLoadingToTheRoom)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    testsupport::WriteStatisFiles(fx.cwd.Path());
    gameplaypk::CPkRoom pk(fx.cwd.Path(), *fx.room, 4, 0);
    for (int s = 0; s < 4; ++s) {
        fx.room->seatTexts[s] = fx.room->seatPlayers[s]->m_name;
        fx.room->seatBytesA[s] = fx.room->seatPlayers[s]->m_roomTeam;
    }

    CTestPeer peer;
    Script(peer);
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); })) << peer.GetFailure();

    auto* st = new gameplaypk::CPkProbe;
    fx.Enter(st);
    auto frames = [&](const std::function<bool()>& done, bool advance) {
        return PumpUntil(*client, [&] {
            if (advance)
                fx.clock->now += 20;
            st->MainStep();
            return done();
        }, 30000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }, true)) << peer.GetFailure();
    fx.clock->now = kReadyAt; // the game clock stands while the start travels
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }, false)) << peer.GetFailure();
    EXPECT_EQ(st->StartValue(), kReadyAt + 500);
    // The first round plays to the end of its dance; the local duellist reported every segment.
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, true)) << peer.GetFailure();
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 777);
    fx.clock->now = kRound2At;
    ASSERT_TRUE(frames([&] { return st->m_pk.index == 1; }, false)) << peer.GetFailure();
    EXPECT_EQ(st->StartValue(), kRound2At + 500);
    EXPECT_EQ(st->m_pk.duel[0], st->GetDancer(1));
    EXPECT_EQ(st->m_pk.duel[1], st->GetDancer(3));
    // The second pair's ends close the match: the ending, then the results dialog.
    ASSERT_TRUE(frames([&] { return st->m_pk.matchOver != 0; }, true)) << peer.GetFailure();
    ASSERT_TRUE(frames([&] { return st->GetStatisticDlg() != nullptr; }, true)) << peer.GetFailure();
    ASSERT_TRUE(frames([&] { return st->GetStatisticDlg()->GetRevealedRows() == 4; }, true)) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    fx.Click("ok");
    ASSERT_TRUE(st->GetStatisticDlg()->IsLeaving());
    fx.ui->StopFade();
    ASSERT_TRUE(frames([&] { return st->GetStatisticDlg() == nullptr; }, true));
    EXPECT_EQ(st->GetNextState(), 6);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplaypkpeer
