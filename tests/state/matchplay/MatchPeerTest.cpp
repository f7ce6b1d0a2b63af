// A match over TLS with the scripted peer, watched from an onlooker seat (no judgement of the
// local player's own mixes into the conversation): the five music requests each after the
// answer to the last, the loaded report, the schedule and the ready report, the start 500 ms
// ahead, another player's progress, results and award that come before the results dialog,
// the end of each song and the next round, the results shown once the fifth song is over, and
// 3013 when the state is left. A failed answer leaves for the match room. Played from a seat,
// every dance segment is reported, and the finale, the results and the replay follow.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/EditText.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayStateFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/StatisLayouts.h"

namespace matchpeer {

constexpr uint32_t kReadyAt = 100000;

std::string Hex(const uint8_t* bytes, size_t n)
{
    std::string out;
    char b[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", bytes[i]);
        out += b;
    }
    return out;
}

// One 4018 row of seat 3 in a plain room (place 1, 500 points).
std::string ResultRow()
{
    return "u8:3 u32:10 u32:9 u32:8 u32:7 u32:6 u32:500 u8:1 u16:1 u16:2 u32:300 u32:4 u8:0 u32:5 u8:0 "
           "u8:0 u32:60 u32:0 u32:0 u8:0 u8:0";
}

std::string Script(const std::string& key, bool failSecond)
{
    std::string s = "timeout 30000\naccept\n";
    for (int r = 0; r < 5; ++r) {
        s += "expect 2503 u8:" + std::to_string(r) + "\n";
        if (failSecond && r == 1)
            return s + "send 2504 i32:1\nexpect 3013\n";
        // Round 0's song arrives as 0x1000000 + 76, which stands for 77.
        s += "send 2504 i32:0 i32:" + std::string(r == 0 ? "16777292" : "77") + " u8:0 hex:" + key + " hex:" + key +
             "\n";
    }
    s += "expect 2511\n";
    s += "send 2506 u8:0 u32:30 u8:1";
    for (int i = 0; i < 5; ++i)
        s += " u8:255 u32:0 u8:0";
    s += "\nexpect 4027\n";
    s += "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n";
    // Another player's progress (segment 0, 2.0 s, score 500, life 800), then the results and
    // the award long before the results dialog opens.
    s += "send 4015 u8:3 i32:0 hex:00000040 i32:500 i32:800 u16:1 u16:0 u16:0 u16:0\n";
    s += "send 4018 u32:1 " + ResultRow() + "\n";
    s += "send 2507 i32:0 u8:1 u8:0 u8:0 i32:0\n";
    for (int r = 0; r < 4; ++r)
        s += "expect 4021\nsend 4022 u32:0\n";
    // The results dialog reports the end (4016) before the player leaves.
    s += "expect 4016 ...\nexpect 3013\n";
    return s;
}

// The reports of round r's four segments of 2.0 s. The chart's notes fall in segments 1 and 3
// and the player presses nothing: segment 0 reports the full 2.0 s of segment 2, segment 1 a
// miss and 0 s, the last two the segment count 4 and 0 s; a miss costs 50 life, kept across
// the rounds (the tenth is reported as a milestone first); the maximum combo stays 0.
std::string RoundReports(int r)
{
    std::string s;
    for (int k = 0; k < 4; ++k) {
        const int misses = 2 * r + (k >= 1) + (k >= 3);
        const bool missed = k == 1 || k == 3;
        if (misses == 10 && missed) // the tenth miss is a milestone of its own
            s += "expect 4044 u16:0\n";
        s += "expect 4014 i32:" + std::to_string(k < 2 ? k : 4) + " hex:" + (k == 0 ? "00000040" : "00000000") +
             " u16:0 u16:0 u16:0 u16:" + (missed ? "1" : "0") + " i32:0 i32:" + std::to_string(1000 - 50 * misses) +
             " i32:0\n";
    }
    return s;
}

// The whole match played from seat 0 against seat 3: the results come after the fifth song.
std::string PlayScript(const std::string& key)
{
    std::string s = "timeout 30000\naccept\n";
    for (int r = 0; r < 5; ++r)
        s += "expect 2503 u8:" + std::to_string(r) + "\nsend 2504 i32:0 i32:77 u8:0 hex:" + key + " hex:" + key + "\n";
    s += "expect 2511\nsend 2506 u8:0 u32:30 u8:1";
    for (int i = 0; i < 5; ++i)
        s += " u8:255 u32:0 u8:0";
    s += "\nexpect 4027\nsend 4028 u32:" + std::to_string(kReadyAt + 500) + "\n";
    s += "send 4015 u8:3 i32:0 hex:00000040 i32:500 i32:800 u16:1 u16:0 u16:0 u16:0\n";
    for (int r = 0; r < 5; ++r) {
        s += RoundReports(r);
        if (r < 4)
            s += "expect 4021\nsend 4022 u32:0\n";
    }
    s += "send 4018 u32:1 u8:3 u32:10 u32:9 u32:8 u32:7 u32:6 u32:500 u8:1 u16:1 u16:2 u32:300 u32:4 u8:0 u32:5 "
         "u8:0 u8:0 u32:60 u32:0 u32:0 u8:0 u8:0\n";
    s += "expect 4016 ...\nexpect 3013\n";
    return s;
}

// The item match from seat 0 against seat 3 (on the row above): the round's item table comes
// with each song; a hit lands 2000 ms after it came (4052) while the segment reports go on, the
// player raises shield 13 (4048), which passes the next hit on to seat 3 (4054, 4048 reflected);
// seat 3's own shield comes and goes (4049, 4051), hostile seats and items are logged and
// dropped; the landed hit ends after 8000 ms (4050) with its share of good judgements (none).
std::string ItemScript(const std::string& key)
{
    std::string s = "timeout 30000\naccept\n";
    for (int r = 0; r < 5; ++r)
        s += "expect 2503 u8:" + std::to_string(r) + "\nsend 2504 i32:0 i32:77 u8:0 hex:" + key + " hex:" + key +
             " u8:2 u8:1 u8:67 u8:13\n";
    s += "expect 2511\nsend 2506 u8:0 u32:30 u8:1";
    for (int i = 0; i < 5; ++i)
        s += " u8:255 u32:0 u8:0";
    s += "\nexpect 4027\nsend 4028 u32:" + std::to_string(kReadyAt + 500) + "\n";
    s += "expect 4014 i32:0 ...\nsend 4049 u8:3 u8:0 u8:4 u8:0\n";
    s += "expect 4014 i32:1 ...\nexpect 4052 u8:3 u8:0 u8:4 u8:0\n";
    s += "expect 4048 u8:0 u8:0 u8:13 u8:0\nsend 4049 u8:3 u8:0 u8:5 u8:0\n";
    s += "expect 4054\nexpect 4048 u8:0 u8:3 u8:5 u8:1\n";
    s += "send 4049 u8:0 u8:3 u8:12 u8:0\nsend 4053 u8:3 u8:3 u8:12 u8:0\nsend 4051 u8:3 u8:12\n";
    s += "send 4049 u8:200 u8:0 u8:4 u8:0\nsend 4053 u8:3 u8:0 u8:255 u8:0\nsend 4051 u8:200 u8:4\n";
    s += "expect 4014 i32:4 ...\nexpect 4014 i32:4 ...\nexpect 4021\nexpect 4050 u8:0 u8:4 u8:0\n";
    return s;
}

// Up to the start of round 0: five songs, the schedule and the start.
std::string UpToTheStart(const std::string& key)
{
    std::string s = "timeout 30000\naccept\n";
    for (int r = 0; r < 5; ++r)
        s += "expect 2503 u8:" + std::to_string(r) + "\nsend 2504 i32:0 i32:77 u8:0 hex:" + key + " hex:" + key + "\n";
    s += "expect 2511\nsend 2506 u8:0 u32:30 u8:1";
    for (int i = 0; i < 5; ++i)
        s += " u8:255 u32:0 u8:0";
    return s + "\nexpect 4027\nsend 4028 u32:" + std::to_string(kReadyAt + 500) + "\n";
}

class MatchPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    void TearDown() override
    {
        plat::GetSettings().Erase("net.caFile");
        GameplayRoomValues() = SGameplayRoomValues{};
    }
};

// A match state over TLS against the peer: the client, the room of seats 0 and 3 (local seat
// `localSeat`) on a match server, the song also in the main list (its measures set for the
// replay's beat), and frames of the state pumped until a condition holds.
struct SPeerMatch {
    explicit SPeerMatch(int localSeat)
        : client(CreateQN()), fx(client), song(fx.cwd.Path(), *fx.room, {0, 3}, localSeat)
    {
        testsupport::WriteStatisFiles(fx.cwd.Path());
        auto* main = new SSongRecord(song.record);
        const int32_t measures = 4;
        std::memcpy(main->bytes + 740, &measures, 4);
        song.songs.m_songs[0].push_back(main);
        fx.room->lineKind = 5; // a match server: the results dialog of the match channel
        key = Hex(fx.room->startBuffers[0][0], 84);
    }
    std::string Start(const std::string& script)
    {
        std::string failed = StartPeerAndConnect(peer, *client, script);
        st = new CStateGameplayMatch;
        fx.Enter(st);
        return failed;
    }
    bool Frames(const std::function<bool()>& done, uint32_t step)
    {
        return PumpUntil(*client, [&] {
            fx.clock->now += step;
            st->MainStep();
            return done();
        }, 30000);
    }

    INetHandler* client;
    testsupport::CLoginFixture fx;
    gameplayfixture::CSongRoom song;
    std::string key;
    CTestPeer peer;
    CStateGameplayMatch* st = nullptr;
};

TEST_F(MatchPeer, FiveRoundsFromTheFirstRequestToLeaving)
{
    SPeerMatch run(7);
    ASSERT_EQ(run.Start(Script(run.key, false)), "");
    CStateGameplayMatch* st = run.st;
    testsupport::CLoginFixture& fx = run.fx;
    CTestPeer& peer = run.peer;
    auto frames = [&](const std::function<bool()>& done, uint32_t step) { return run.Frames(done, step); };
    ASSERT_TRUE(frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
        << peer.GetFailure();
    fx.clock->now = kReadyAt; // the clock stands while the start travels
    ASSERT_TRUE(frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_COUNTDOWN; }, 0))
        << peer.GetFailure();
    EXPECT_EQ(st->RoundStartTime(), kReadyAt + 500);
    EXPECT_EQ(st->RoundMusicId(0), 77);
    ASSERT_TRUE(frames([&] { return st->GetMatchPhase() >= CStateGameplayMatch::MATCH_PLAYING; }, 20))
        << peer.GetFailure();
    EXPECT_GE(fx.clock->now, kReadyAt + 500);
    EXPECT_LT(fx.clock->now, kReadyAt + 540);
    // The peer's progress and the early results arrive while the first song plays.
    ASSERT_TRUE(frames([&] { return st->HasPendingResults(); }, 20)) << peer.GetFailure();
    EXPECT_EQ(st->Dancer(1)->m_nScore, 500);
    ASSERT_TRUE(frames([&] { return st->GetStatisticDlg() != nullptr; }, 50)) << peer.GetFailure();
    EXPECT_EQ(st->GetRound(), 4);
    EXPECT_FALSE(st->HasPendingResults());
    EXPECT_EQ(st->ResultSeat(0), 3);
    st->Unload();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchPeer, FailedMusicDataReturnsToTheMatchRoom)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0}, 0);
    song.songs.m_songs[0].push_back(new SSongRecord(song.record));
    const std::string key = Hex(fx.room->startBuffers[0][0], 84);

    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, Script(key, true)), "");
    auto* st = new CStateGameplayMatch;
    fx.Enter(st);
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.clock->now += 20;
        st->MainStep();
        return st->GetNextState() == CStateGameplayMatch::kStateMatchRoom;
    }, 30000)) << peer.GetFailure();
    EXPECT_EQ(st->GetLoadRound(), 1);
    st->Unload();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

// Every dance segment of the five rounds is reported once with its exact body (the player
// presses nothing: each report counts the segment's misses), the last song ends in the finale,
// the results dialog opens and the recorded match replays behind it.
TEST_F(MatchPeer, PlayedFromASeatEverySegmentReportedThenFinaleResultsAndReplay)
{
    SPeerMatch run(0);
    ASSERT_EQ(run.Start(PlayScript(run.key)), "");
    CStateGameplayMatch* st = run.st;
    testsupport::CLoginFixture& fx = run.fx;
    CTestPeer& peer = run.peer;
    auto frames = [&](const std::function<bool()>& done, uint32_t step) { return run.Frames(done, step); };
    ASSERT_TRUE(frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
        << peer.GetFailure();
    fx.clock->now = kReadyAt;
    bool finale = false;
    ASSERT_TRUE(frames([&] {
        finale = finale || st->FinaleState() != CStateGameplayMatch::FINALE_NONE;
        return st->GetStatisticDlg() != nullptr;
    }, 20)) << peer.GetFailure();
    EXPECT_TRUE(finale);
    EXPECT_EQ(st->GetRound(), 4);
    ASSERT_TRUE(frames([&] { return st->GetReplay()->GetState() == CReplayRecorder::STATE_PLAYING; }, 20))
        << peer.GetFailure();
    ASSERT_TRUE(frames([&] { return st->ReplayRound() >= 0; }, 20)) << peer.GetFailure();
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_OVER);
    ASSERT_NE(st->ReplayDancer(0), nullptr);
    ASSERT_NE(st->ReplayDancer(3), nullptr);
    st->Unload();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}


TEST_F(MatchPeer, ItemRoomHitsShieldsAndEnds)
{
    SPeerMatch run(0);
    run.fx.room->gameMode = 5;
    ASSERT_EQ(run.Start(ItemScript(run.key)), "");
    CStateGameplayMatch* st = run.st;
    ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
        << run.peer.GetFailure();
    run.fx.clock->now = kReadyAt;
    ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_DANCING; }, 20))
        << run.peer.GetFailure();
    // Seat 3 leads the board: the row above the local player.
    st->Dancer(st->SeatToDancer(3))->m_nScore = 100;
    st->UpdateRankBoard();
    ASSERT_TRUE(run.Frames([&] { return st->OwnDancer()->m_nItemBattle[0] == 4; }, 20)) << run.peer.GetFailure();
    // The round's table gets a second row, the local player's: code 1 there is 77, shield 13 for
    // slot 1 (the chart of the fixture drops no items).
    CNewNote* note = st->RoundTrack(0)->GetNote();
    run.fx.room->matchItemRows[0] = 2;
    run.fx.room->matchItemTables[0] = {67, 13, 67, 77};
    st->OnItemPickup(1); // row 1, code 1: 77 = 1 x 64 + 13
    note->SetItemSlotActive(1, 1);
    ASSERT_TRUE(st->UseItemSlot(1));
    ASSERT_TRUE(run.Frames([&] { return run.peer.IsDone(); }, 20)) << run.peer.GetFailure();
    EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
    EXPECT_EQ(st->Dancer(st->SeatToDancer(3))->m_nItemBattle[1], 0);
    st->Unload();
}

// The keys over TLS: an onlooker's Ctrl+Q asks to leave (3005) and the answer 3006 leads to the
// hall; in a show-time room Space asks for the solo (4046) once the level is reached.
TEST_F(MatchPeer, KeysLeaveAsOnlookerAndAskForTheSolo)
{
    {
        SPeerMatch run(7);
        ASSERT_EQ(run.Start(UpToTheStart(run.key) + "expect 3005\nsend 3006 i32:0\nexpect 3013\n"), "");
        CStateGameplayMatch* st = run.st;
        ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
            << run.peer.GetFailure();
        run.fx.clock->now = kReadyAt;
        ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() >= CStateGameplayMatch::MATCH_PLAYING; }, 20))
            << run.peer.GetFailure();
        st->OnKey(16, 8);
        EXPECT_EQ(run.fx.NoticeText(), "退回大厅……");
        ASSERT_TRUE(run.Frames([&] { return st->GetNextState() == CStateGameplayMatch::kStateHall; }, 20))
            << run.peer.GetFailure();
        st->Unload();
        EXPECT_TRUE(run.peer.WaitDone(5000));
        EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
    }
    {
        SPeerMatch run(0);
        run.fx.room->showTime = 1;
        ASSERT_EQ(run.Start(UpToTheStart(run.key) + "expect 4014 i32:0 ...\nexpect 4046 ...\n"), "");
        CStateGameplayMatch* st = run.st;
        ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
            << run.peer.GetFailure();
        run.fx.clock->now = kReadyAt;
        ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_DANCING; }, 20))
            << run.peer.GetFailure();
        // The first segment's report goes out; then the level is reached and Space asks.
        ASSERT_TRUE(run.Frames([&] { return st->GetSegmentIndex() >= 1; }, 20)) << run.peer.GetFailure();
        st->OwnDancer()->m_nLevel = st->OwnDancer()->m_nLevelThreshold[0];
        ASSERT_TRUE(run.Frames([&] { return st->ShowTimeLevel() == 0; }, 1)) << run.peer.GetFailure();
        st->OnKey(57, 0);
        EXPECT_TRUE(st->ShowTimeSent());
        EXPECT_TRUE(run.peer.WaitDone(5000));
        EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
        st->Unload();
    }
}

// Typed lines over TLS while the match waits for its start: a room line (3011), a whisper (2017)
// and a family line (7529), each by Enter in the match's edit box.
TEST_F(MatchPeer, TypedLinesGoToTheirChannels)
{
    SPeerMatch run(7);
    ASSERT_EQ(run.Start(UpToTheStart(run.key) + "expect 3011 str:\"hi all\"\n" +
                        "expect 2017 str:\"Ann\" str:\"psst\" u8:0\n" + "expect 7529 str:\"Fam\" str:\"yo\"\n" +
                        "expect 3013\n"),
              "");
    CStateGameplayMatch* st = run.st;
    ASSERT_TRUE(run.Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
        << run.peer.GetFailure();
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
    own.m_familyId = 7;
    own.m_familyByte = 1;
    std::snprintf(own.m_familyName, sizeof own.m_familyName, "%s", "Fam");
    run.fx.players->AddOrUpdatePlayer(own, true, true);
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(run.fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    for (const char* line : {"hi all", "[Ann] psst", "/家族 yo"}) {
        run.fx.clock->now += 3100; // past the flood guards
        edit->GetEngine()->SetTextNoNotify(line);
        edit->EnterHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(edit)), 0);
    }
    st->Unload();
    EXPECT_TRUE(run.peer.WaitDone(5000));
    EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
}

} // namespace matchpeer
