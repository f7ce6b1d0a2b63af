// The song's end over TLS with the scripted peer: the last segment reports, the ceremony, the
// results dialog with its reports, the results message 4018 filling the rows in rank order,
// the key-press count of the local row, the leave with 3013; and a single player whose life
// runs out, who reports once with -150 and sees the results at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "2DControl/CtlLabel.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "avatar/Dancer.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/starter/StatisLayouts.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace songendpeer {

constexpr uint32_t kReadyAt = 100000;

std::string Hex(const std::vector<uint8_t>& b)
{
    std::string s = "hex:";
    char two[3];
    for (uint8_t v : b) {
        std::snprintf(two, sizeof two, "%02x", v);
        s += two;
    }
    return s;
}

void U8(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(uint8_t(v));
}
void U16(std::vector<uint8_t>& b, uint32_t v)
{
    U8(b, v);
    U8(b, v >> 8);
}
void U32(std::vector<uint8_t>& b, uint32_t v)
{
    U16(b, v);
    U16(b, v >> 16);
}

// A plain row: seat, perfect, cool, bad, miss, combo, points, rank, gains A B, gain C, F, song
// bonus, G, H, extra, extras A B C, tail, tokens, award.
void Row(std::vector<uint8_t>& b, uint8_t seat, uint8_t rank, uint32_t points)
{
    U8(b, seat);
    for (uint32_t v : {3u, 2u, 1u, 0u, 5u, points})
        U32(b, v);
    U8(b, rank);
    U16(b, 0);
    U16(b, 0);
    U32(b, 100);
    U32(b, 10);
    U8(b, 1);
    U32(b, 0);
    U8(b, 0);
    U8(b, 0);
    U32(b, 0);
    U32(b, 0);
    U32(b, 0);
    U8(b, 0);
    U8(b, 1);
    U8(b, 0);
}

class SongEndPeer : public ::testing::Test {
protected:
    SongEndPeer() : client(CreateQN()), fx(client)
    {
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        testsupport::WriteStatisFiles(fx.cwd.Path());
    }
    ~SongEndPeer() override
    {
        plat::GetSettings().Erase("net.caFile");
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    bool Connect(const std::string& script)
    {
        std::string error;
        if (!LoadPeerScript(script, peer, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        peer.TrustInSettings();
        peer.Start();
        return client->Connect("127.0.0.1", peer.GetPort()) &&
               PumpUntil(*client, [&] { return client->IsReady(); }, 20000);
    }
    bool Frames(CStateGameplay* st, const std::function<bool()>& done, bool advance = true)
    {
        return PumpUntil(*client, [&] {
            if (advance)
                fx.clock->now += 20;
            st->MainStep();
            return done();
        }, 20000);
    }
    // Loading, the start and the intro: the song plays from here.
    bool Start(CStateGameplay* st)
    {
        if (!Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }))
            return false;
        fx.clock->now = kReadyAt;
        return Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }, false) &&
               Frames(st, [&] { return st->GetPlayPhase() >= CStateGameplay::PLAY_HUD; });
    }
    std::string Nick(int row) const { return gameplayfixture::ResultNick(fx, row); }

    INetHandler* client;
    testsupport::CLoginFixture fx;
    CTestPeer peer;
};

TEST_F(SongEndPeer, CeremonyResultsRowsAndLeave)
{
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3});
    for (int s : {0, 3})
        fx.room->seatPlayers[s]->m_roomTeam = 1; // one team: the rows go by rank
    std::vector<uint8_t> results;
    U32(results, 2);
    Row(results, 0, 2, 100);
    Row(results, 3, 1, 900);
    U32(results, 7);
    U8(results, 0);
    U8(results, 0);
    ASSERT_TRUE(Connect("timeout 20000\n"
                        "accept\n"
                        "expect 4027\n"
                        "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n"
                        "expect 4014 u32:0 ...\n"
                        "expect 4014 u32:1 ...\n"
                        "expect 4014 u32:4 ...\n"
                        "expect 4014 u32:4 ...\n"
                        "expect 4016 *\n"
                        "expect 2090 *\n"
                        "expect 2120 *\n"
                        "send 4018 " + Hex(results) + "\n"
                        "expect 4076 *\n"
                        "expect 3013 *\n"))
        << peer.GetFailure();
    auto* st = new CStateGameplay;
    fx.Enter(st);
    ASSERT_TRUE(Start(st)) << peer.GetFailure();
    ASSERT_TRUE(Frames(st, [&] { return st->GetStatisticDlg() != nullptr; })) << peer.GetFailure();
    EXPECT_EQ(st->CeremonyStep(), 0);
    ASSERT_TRUE(Frames(st, [&] { return st->ResultValue() == 7; })) << peer.GetFailure();
    // Rank 1 first: seat 3's player, then the local player.
    EXPECT_EQ(Nick(1), "P3");
    EXPECT_EQ(Nick(2), "P0");
    st->Leave();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(SongEndPeer, SinglePlayersGameOverReportsOnce)
{
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0});
    ASSERT_TRUE(Connect("timeout 20000\n"
                        "accept\n"
                        "expect 4027\n"
                        "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n"
                        "expect 4014 u32:0 ...\n"
                        "expect 4014 u32:4 u32:0 u16:0 u16:0 u16:0 u16:0 u32:0 i32:-150 i32:0\n"
                        "expect 4016 *\n"
                        "expect 2090 *\n"
                        "expect 2120 *\n"
                        "expect 3013 *\n"))
        << peer.GetFailure();
    auto* st = new CStateGameplay;
    fx.Enter(st);
    ASSERT_TRUE(Start(st)) << peer.GetFailure();
    ASSERT_TRUE(Frames(st, [&] { return st->CurrentSegment() >= 1; })) << peer.GetFailure();
    for (int i = 0; i < 4; ++i)
        st->ReportCounts()[i] = 0;
    st->GetMyDancer()->m_nMaxCombo = 0;
    st->GetMyDancer()->m_nLife = -150;
    st->UpdateGameOver(); // the report leaves at once
    ASSERT_TRUE(Frames(st, [&] { return st->GetStatisticDlg() != nullptr; })) << peer.GetFailure();
    // The rest of the song sends no more reports.
    const uint32_t until = fx.clock->now + 6000;
    ASSERT_TRUE(Frames(st, [&] { return fx.clock->now >= until; }));
    st->Leave();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace songendpeer
