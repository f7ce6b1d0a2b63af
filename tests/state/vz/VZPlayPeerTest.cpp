// State 13 over TLS with the scripted peer: loading, the ready report 4027, the start 500 ms
// ahead on the game clock, the logo at the start value, the engine after the mode's wait (5000
// ms), the song's end (the engine's song-over event) and 3013 when the state is left. The
// engine runs inside the render pass; the test drives it there on the test's clock. Then the
// other players' messages with the way back to the room, and an onlooker's way to the hall.
#include <gtest/gtest.h>

#include <functional>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "platform/clock/TimeSource.h"
#include "state/vz/mode/VZMode.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "state/StateNet.h"
#include "support/starter/StatisLayouts.h"
#include "ui/QelUIMgr.h"
#include "VZPlayFixture.h"

namespace vzplaypeer {

constexpr uint32_t kReadyAt = 100000;

// The engine's key clock follows the test's local clock.
class CFollowClock : public plat::clock::ITimeSource {
public:
    explicit CFollowClock(const uint32_t& now) : m_now(now) {}
    uint32_t NowMs() const override { return m_now; }

private:
    const uint32_t& m_now;
};

TEST(VZPlayPeer, SongFromReadyToLeaving)
{
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 4027\n"
                               "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n"
                               "expect 3013\n";
    INetHandler* client = CreateQN();
    vzplayfixture::CVZPlayFixture fx(client, 0);
    fx.song.SetTempo(240); // bars of 1000 ms
    fx.song.SetPlayBars(2, 3);
    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, script), "");

    auto* st = new CStateGamePlay_VZ;
    fx.m_fx.Enter(st);
    CFollowClock keys(fx.m_fx.clock->now);
    auto frames = [&](const std::function<bool()>& done, bool advance) {
        return PumpUntil(*client, [&] {
            if (advance)
                fx.m_fx.clock->now += 20;
            st->MainStep();
            if (st->GetMode() && st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_READY) {
                st->GetMode()->SetTimeSource(&keys);
                st->GetMode()->Update(); // the render pass's share of the frame
            }
            return done();
        }, 20000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_READY; }, true)) << peer.GetFailure();
    fx.m_fx.clock->now = kReadyAt; // the game clock stands while the start travels
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_STARTED; }, false))
        << peer.GetFailure();
    EXPECT_EQ(st->GetStartValue(), kReadyAt + 500);
    ASSERT_TRUE(frames([&] { return st->Screen().winLogo->IsVisible(); }, true));
    EXPECT_GE(fx.m_fx.clock->now, kReadyAt + 500);
    EXPECT_LT(fx.m_fx.clock->now, kReadyAt + 540);
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_STARTING; }, true));
    EXPECT_GE(fx.m_fx.clock->now, kReadyAt + 5500) << "the normal mode's wait";
    EXPECT_LT(fx.m_fx.clock->now, kReadyAt + 5540);
    ASSERT_TRUE(frames([&] { return st->GetEndPhase() == 1; }, true)) << "the song's end";
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_PLAYING);
    st->Unload();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
}

// The other players' messages over TLS: a judgement and a bonus of seat 1, seat 1 leaving, the
// results before their dialog (kept), then the empty gift list's fade back to the room; the
// dialog made afterwards shows the kept results; 3013 on leaving.
TEST(VZPlayPeer, OtherPlayersResultsAndTheWayBackToTheRoom)
{
    // 4081 of seat 1: perfect, gain 300, streak 2, offset 0.25 (0x3E800000).
    const std::string judge = "send 4081 u8:1 u8:0 u8:0 u8:0 u8:0 u8:0 u8:0 u16:0 i16:7 i32:300 u8:6 u8:0 i16:3 "
                              "u8:2 u8:0 u8:0 u32:1048576000\n";
    const std::string row = "u8:0 i32:5 i32:4 i32:3 i32:2 i32:1 i32:9 i32:777 u8:1 u16:0 u16:0 i32:0 i32:0 u8:0 "
                            "i32:0 u8:0 u8:0 i32:0 i32:0 i32:0 u8:0";
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 4027\n"
                               "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n" + judge +
                               "send 4085 u8:1 u8:1 i32:40 u8:2 u8:1\n"
                               "send 3007 u8:1\n"
                               "send 4083 u32:1 " + row + " u8:3\n"
                               "send 2116 u32:0\n"
                               "expect 4016 *\n"
                               "expect 2090 *\n"
                               "expect 2120 *\n"
                               "expect 3013\n";
    INetHandler* client = CreateQN();
    vzplayfixture::CVZPlayFixture fx(client, 0);
    fx.m_fx.room->seatBytesA[0] = fx.m_fx.room->seatBytesA[1] = 0; // no teams, as the room's start sets them
    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, script), "");
    auto* st = new vzplayfixture::CDancing;
    fx.m_fx.Enter(st);
    auto frames = [&](const std::function<bool()>& done) {
        return PumpUntil(*client, [&] {
            fx.m_fx.clock->now += 20;
            st->MainStep();
            return done();
        }, 20000);
    };
    CDancerVZ* second = nullptr;
    ASSERT_TRUE(frames([&] {
        if (!second)
            second = st->GetDancer(1);
        return st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_READY;
    })) << peer.GetFailure();
    ASSERT_TRUE(frames([&] { return fx.m_fx.ui->IsFading(); })) << peer.GetFailure();
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateRoom);
    EXPECT_EQ(st->GetDancerCount(), 1u) << "seat 1 left";
    EXPECT_EQ(st->m_vPendingMoves.size(), 1u) << "its perfect queued a move";
    EXPECT_EQ(st->m_vShowDancers, std::vector<int32_t>{1}) << "its bonus's stage effect";
    testsupport::WriteStatisFiles(fx.m_fx.cwd.Path());
    auto dlg = std::make_unique<CStatisticDlg_VZ>(st, 0);
    dlg->SetOwnerSeat(0);
    dlg->Run();
    st->SetResultDialog(std::move(dlg));
    EXPECT_EQ(st->GetResultByte(), 3) << "the results that came first are read";
    auto* nick = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick1"));
    ASSERT_TRUE(nick);
    EXPECT_EQ(nick->GetText(), "P0");
    st->Unload();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
}

// An onlooker leaves for the hall: Ctrl+Q sends 3005, the server's 3006 {0} fades to the hall.
TEST(VZPlayPeer, AnOnlookerLeavesForTheHall)
{
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 4027\n"
                               "expect 3005\n"
                               "send 3006 u32:0\n"
                               "expect 3013\n";
    INetHandler* client = CreateQN();
    vzplayfixture::CVZPlayFixture fx(client, 0, {0, 1}, 8);
    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, script), "");
    auto* st = new vzplayfixture::CDancing;
    fx.m_fx.Enter(st);
    auto frames = [&](const std::function<bool()>& done) {
        return PumpUntil(*client, [&] {
            fx.m_fx.clock->now += 20;
            st->MainStep();
            return done();
        }, 20000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_READY; })) << peer.GetFailure();
    st->OnShortCutKey(16, 8, 0);
    ASSERT_TRUE(frames([&] { return fx.m_fx.ui->IsFading(); })) << peer.GetFailure();
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateHall);
    st->Unload();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
}

// The demo server of `./dev.sh run` (its rule file, not a copy) in its second-style room 5: once
// the room is joined (3002 {5}), the room's start 4010 gets 4079 {0, seed}, the song's ready
// report the start half a second ahead, the judgement reports are taken, the results dialog's end
// report 4016 gets the two rows of 4083 and the empty gift list 2116 {0} (OK enabled), and 3013
// gets room 5 again (3014). Every message the client sends on the way has a rule.
struct SCollect {
    std::mutex lock;
    std::vector<CMsg> msgs;
    void OnNetMsg(CMsg* m)
    {
        std::lock_guard<std::mutex> g(lock);
        msgs.push_back(*m);
    }
    bool Has(uint16_t id)
    {
        std::lock_guard<std::mutex> g(lock);
        for (const CMsg& m : msgs)
            if (m.GetID() == id)
                return true;
        return false;
    }
    std::vector<uint8_t> Body(uint16_t id)
    {
        std::lock_guard<std::mutex> g(lock);
        for (const CMsg& m : msgs)
            if (m.GetID() == id)
                return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
        return {};
    }
};

TEST(VZPlayPeer, TheDemoServerPlaysItsSecondStyleRoom)
{
    INetHandler* client = CreateQN();
    vzplayfixture::CVZPlayFixture fx(client, 0);
    fx.song.SetTempo(240); // bars of 1000 ms
    fx.song.SetPlayBars(2, 3);
    fx.m_fx.room->seatBytesA[0] = fx.m_fx.room->seatBytesA[1] = 0;
    testsupport::WriteStatisFiles(fx.m_fx.cwd.Path());
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error))
        << error;
    std::mutex logLock;
    std::vector<std::string> log;
    peer.SetLog([&](const std::string& line) {
        std::lock_guard<std::mutex> g(logLock);
        log.push_back(line);
    });
    peer.TrustInSettings();
    peer.Start();
    SCollect got;
    client->AddListener(MakeNetDelegate(&got, &SCollect::OnNetMsg));
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); }, 20000));

    // The lobby's entry into room 5, then the host's start there (no state listens yet).
    CMsg enter(3002);
    enter.Write(uint8_t(5)).Write(uint8_t(0)).Write(uint8_t(0));
    StateNetSend(enter, 1);
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.Has(3003); }, 20000));
    EXPECT_EQ(got.Body(3003).at(4), 5) << "room 5 lets the player in";
    CMsg start(4010);
    start.Write(uint8_t(0)).Write(uint8_t(0));
    StateNetSend(start, 1);
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.Has(4079); }, 20000));
    EXPECT_EQ(got.Body(4079), (std::vector<uint8_t>{0, 0, 0, 0, 0x60, 0x29, 0x35, 0x01})) << "{0, 20261216}";
    EXPECT_FALSE(got.Has(4011)) << "room 1's start answer";

    auto* st = new CStateGamePlay_VZ;
    fx.m_fx.Enter(st);
    CFollowClock keys(fx.m_fx.clock->now);
    auto frames = [&](const std::function<bool()>& done) {
        return PumpUntil(*client, [&] {
            fx.m_fx.clock->now += 20;
            st->MainStep();
            if (st->GetMode() && st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_READY) {
                st->GetMode()->SetTimeSource(&keys);
                st->GetMode()->Update();
            }
            return done();
        }, 60000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_STARTED; }));
    ASSERT_TRUE(frames([&] { return st->GetResultDialog() != nullptr; })) << "the song's end opens the results";
    ASSERT_TRUE(frames([&] { return got.Has(2116) && st->GetResultDialog() &&
                                    !st->GetResultDialog()->GetOkButton()->IsDisabled(); }));
    auto* nick = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick1"));
    ASSERT_TRUE(nick);
    EXPECT_EQ(nick->GetText(), "P0") << "the player first";
    st->Unload();
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.Has(3014); }, 20000));
    EXPECT_EQ(got.Body(3014).at(0), 5) << "room 5 again";
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));

    std::vector<uint16_t> path;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 3002 || m.GetID() == 4010 || m.GetID() == 4027 || m.GetID() == 4016 || m.GetID() == 3013)
            path.push_back(m.GetID());
    EXPECT_EQ(path, (std::vector<uint16_t>{3002, 4010, 4027, 4016, 3013}));
    // The player's results row (the first of 4083: seat, then perfects, greats, cools, bads,
    // misses, combo and score as i32) is what the client reported: each grade's count among its
    // judgement reports (4080, grade at byte 16, perfect streak at 19), the last report's streak,
    // and 1000, 800, 500 and 200 points a perfect, great, cool and bad.
    int32_t grades[5] = {};
    int32_t streak = 0;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 4080 && m.GetBodySize() >= 20) {
            if (m.GetBody()[16] <= 4)
                ++grades[m.GetBody()[16]];
            streak = m.GetBody()[19];
        }
    const std::vector<uint8_t> results = got.Body(4083);
    ASSERT_GE(results.size(), size_t(4 + 1 + 7 * 4));
    const auto field = [&results](int k) {
        int32_t v = 0;
        std::memcpy(&v, results.data() + 5 + 4 * k, sizeof v);
        return v;
    };
    EXPECT_EQ(results[4], 0) << "the player's seat";
    for (int grade = 0; grade < 5; ++grade)
        EXPECT_EQ(field(grade), grades[grade]) << "grade " << grade;
    EXPECT_EQ(field(5), streak);
    EXPECT_EQ(field(6), grades[0] * 1000 + grades[1] * 800 + grades[2] * 500 + grades[3] * 200);
    std::lock_guard<std::mutex> g(logLock);
    for (const std::string& line : log)
        EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
    plat::GetSettings().Erase("net.caFile");
}

} // namespace vzplaypeer
