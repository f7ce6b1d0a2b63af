// The demo server of `./dev.sh run` (its rule file, not a copy) plays the starter set's song
// with the song state over TLS: the ready report, the start half a second ahead in the peer's
// game time, the segment reports taken, the end report answered with the results and an empty
// gift list, and 3013 when the state is left. Every message the client sends on the way has a
// rule. The song, its chart and its dance are the starter set's, read as the client reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "GameplayDemoPeerFixture.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/script/JudgeScript.h"
#include "note/script/ScriptSlotMgr.h"
#include "net/NetHandler.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "state/lobbysel/JudgeScriptReceiver.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"
#include "support/LoginFixture.h"
#include "note/chart/SongListMgr.h"
#include "support/starter/StarterSong.h"
#include "support/starter/StatisLayouts.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace gameplaydemopeer {

// The judged classes of the segment reports (4014: segment, budget, then the counts of classes
// 4, 3, 2 and of the misses, u16 each): {4 and 3, 2, misses} summed over the song.
struct SJudged {
    int hits = 0, goods = 0, misses = 0;
    bool operator==(const SJudged&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SJudged& j)
{
    return out << "{hits " << j.hits << ", goods " << j.goods << ", misses " << j.misses << "}";
}
SJudged JudgedInReports(const CTestPeer& peer)
{
    SJudged j;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() != 4014 || m.GetBodySize() < 16)
            continue;
        const uint8_t* b = m.GetBody();
        auto count = [b](int at) { return int(b[at] | b[at + 1] << 8); };
        j.hits += count(8) + count(10);
        j.goods += count(12);
        j.misses += count(14);
    }
    return j;
}

// What a results row shows: its perfect, cool, bad, miss, combo and score labels.
std::vector<std::string> ResultRow(const testsupport::CLoginFixture& fx, int row)
{
    std::vector<std::string> shown;
    for (const char* name : {"perfect", "cool", "bad", "miss", "combo", "score"}) {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl((name + std::to_string(row)).c_str()));
        shown.push_back(label ? label->GetText() : "<none>");
    }
    return shown;
}

// The room: the local player alone at seat 0, playing the starter set's song.
void StarterSongRoom(testsupport::CLoginFixture& fx, gameplayfixture::CSongRoom& song)
{
    ASSERT_TRUE(testsupport::WriteStarterSong(fx.cwd.Path()));
    song.songs.SetConfigPath(fx.cwd.Path() + "/serverconfig.dat");
    song.songs.LoadServerConfig();
    ASSERT_NE(CSongListMgr::FindSongById(testsupport::kStarterSongId, song.songs.m_availableByKind[0]), nullptr);
    fx.room->songId = testsupport::kStarterSongId;
    const SChartKeyBlock key = testsupport::StarterSongKey();
    std::memcpy(fx.room->startBuffers[0][0], key.bytes, sizeof key.bytes);
}


TEST_F(GameplayDemoPeer, SongFromReadyToLeaving)
{
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0});
    StarterSongRoom(fx, song);
    ASSERT_TRUE(Connect());
    auto* st = new CStateGameplay;
    fx.Enter(st);
    const auto synced = [&] { fx.clock->now = peer.GameTime(); };
    const auto standing = [] {};
    const auto stepped = [&] { fx.clock->now += 20; };

    // Loading on a clock kept with the peer's game time, as a synchronised client's is.
    ASSERT_TRUE(Frames(st, synced, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }));
    ASSERT_NE(st->GetNoteTrack(), nullptr);
    EXPECT_EQ(st->GetNoteTrack()->GetNote()->GetNoteSerialCount(), int(testsupport::StarterSongNotes(0)));
    const uint32_t readyAt = fx.clock->now;
    // The clock stands while the start travels: the intro waits for it.
    ASSERT_TRUE(Frames(st, standing, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }));
    const uint32_t startedAt = peer.GameTime();
    EXPECT_GE(st->StartValue(), readyAt + 500);
    EXPECT_LE(st->StartValue(), startedAt + 500);

    // From the start on the song plays on a fixed step.
    fx.clock->now = startedAt;
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_HUD; }));
    EXPECT_GE(fx.clock->now, st->StartValue());
    EXPECT_LT(fx.clock->now, st->StartValue() + 40);
    // No key pressed: every note is missed until the life runs out, which ends the song before
    // its last note and opens the results; the peer answers their end report with the one row.
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetStatisticDlg() != nullptr; }));
    EXPECT_EQ(st->GetMyDancer()->m_nLife, -150) << "the life ran out";
    ASSERT_TRUE(Frames(st, stepped, [&] { return Nick(1) == "P0"; }));
    const std::vector<std::string> shown = ResultRow(fx, 1);
    st->Leave();
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(3013, 0); }, 5000));
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));

    // In order: the ready report, a segment report per dance segment danced and the last one
    // when the life ran out, the end report, leaving.
    std::vector<uint16_t> path;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 4027 || m.GetID() == 4014 || m.GetID() == 4016 || m.GetID() == 3013) {
            path.push_back(m.GetID());
        }
    // Only misses the engine gives itself, fewer than the song's notes; the server's results are
    // what the client reported: those misses, no points.
    const SJudged judged = JudgedInReports(peer);
    EXPECT_EQ(judged.hits + judged.goods, 0);
    EXPECT_GT(judged.misses, 0);
    EXPECT_LT(judged.misses, int(testsupport::StarterSongNotes(0)));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "0", std::to_string(judged.misses), "0", "0"}));
    const size_t reports = size_t(std::count(path.begin(), path.end(), uint16_t(4014)));
    EXPECT_GT(reports, 1u);
    EXPECT_LT(reports, size_t(testsupport::kStarterSongSegments));
    std::vector<uint16_t> expected = {4027};
    expected.insert(expected.end(), reports, 4014);
    expected.insert(expected.end(), {4016, 3013});
    EXPECT_EQ(path, expected);
    std::lock_guard<std::mutex> lock(logLock);
    for (const std::string& line : log)
        EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
}

// A song whose notes cannot be judged is no silent song of misses: at the server's start the
// room is left the notice of what is missing (the chart's file name, or the judge function the
// rules script lacks; no platform message box), the server hears the stage's end (4016 {1, 0})
// instead of segment reports, and the state goes back to the room. Without a rules script at all the song runs, its presses unjudged.
struct SUnplayable {
    bool chartGone = false;
    const char* script = nullptr; // null: none received
    const char* named = nullptr;  // in the notice; null: no notice, the song plays
};

// Platform message boxes shown while a test runs (the song's notices are the game's own).
int g_boxes = 0;
void CountBox(const std::string&, const std::string&, plat::MessageBoxIcon) { ++g_boxes; }

class GameplayDemoPeerUnplayable : public GameplayDemoPeer {
protected:
    void Play(const SUnplayable& c)
    {
        fx.room->songNotice.clear();
        g_boxes = 0;
        plat::SetMessageBoxSink(&CountBox);
        CScriptSlotMgr slots;
        gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0});
        StarterSongRoom(fx, song);
        if (c.chartGone)
            ASSERT_EQ(std::remove((fx.cwd.Path() + "/Music/demo01.ogn").c_str()), 0);
        if (c.script) {
            song.songs.AppendScript(c.script, std::strlen(c.script));
            song.songs.SetScriptReady(true);
        }
        ASSERT_TRUE(Connect());
        auto* st = new CStateGameplay;
        fx.Enter(st);
        ASSERT_TRUE(Frames(st, [&] { fx.clock->now = peer.GameTime(); },
                           [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }));
        ASSERT_TRUE(Frames(st, [&] { fx.clock->now += 20; },
                           [&] { return st->GetPlayPhase() >= CStateGameplay::PLAY_INTRO; }));
        plat::SetMessageBoxSink(nullptr);
        EXPECT_EQ(g_boxes, 0);
        if (!c.named) {
            // The song goes on: the intro, or on a slow frame already the phase after it.
            EXPECT_GE(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
            EXPECT_NE(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
            EXPECT_EQ(fx.room->songNotice, "");
            EXPECT_TRUE(st->GetUnplayableReason().empty());
            st->Leave();
            return;
        }
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
        const std::string notice = fx.room->songNotice;
        EXPECT_NE(notice.find(c.named), std::string::npos) << notice;
        EXPECT_NE(notice.find("返回房间"), std::string::npos) << notice;
        ASSERT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(4016, 0); }, 5000));
        st->Leave();
        std::vector<uint16_t> sent;
        for (const CMsg& m : peer.GetReceived()) {
            if (m.GetID() != 4027 && m.GetID() != 4014 && m.GetID() != 4016)
                continue;
            sent.push_back(m.GetID());
            if (m.GetID() == 4016) {
                ASSERT_GE(m.GetBodySize(), 2u);
                EXPECT_EQ(m.GetBody()[0], 1);
                EXPECT_EQ(m.GetBody()[1], 0);
            }
        }
        EXPECT_EQ(sent, (std::vector<uint16_t>{4027, 4016}));
    }
};

TEST_F(GameplayDemoPeerUnplayable, ChartMissing)
{
    Play({true, nullptr, "Music\\demo01.ogn"});
}

TEST_F(GameplayDemoPeerUnplayable, JudgeFunctionMissing)
{
    Play({false, "function IsAutoPlay() return false end", "ChoseJudgeResult"});
}

TEST_F(GameplayDemoPeerUnplayable, NoRulesScriptPlays)
{
    Play({false, nullptr, nullptr});
}

// The demo server's rules script judges the starter song: the script arrives as the server
// page asks for it (2102, its chunks 2103 through the client's own receiver into the song list),
// the note engine loads it into its script slot, and every note's lane key pressed when the note
// reaches the judge line (the four-key rooms' A, S, W, D, bound as the options bind them) is
// judged by the script's ChoseJudgeResult: the segment reports carry every note of the normal
// level as a hit, the combo's milestone and combo word go out as the combo reaches them, and the
// demo server's results, built from those reports, show them. A script without that function
// would leave every press a miss.
TEST_F(GameplayDemoPeer, TheRulesScriptJudgesEveryNotePressedInTime)
{
    judgescript::Reset();
    CScriptSlotMgr slots;
    CKeyMap keys;
    const uint32_t laneKeys[4] = {30, 31, 17, 32};        // A, S, W, D
    const uint32_t laneCodes[4] = {0x1F, 0x20, 0x21, 0x39}; // lanes 0..3
    for (int lane = 0; lane < 4; ++lane)
        keys.Bind(laneKeys[lane], laneCodes[lane]);
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0});
    StarterSongRoom(fx, song);
    // The normal level: every beat, chords and long notes, enough judgements for a combo of 100.
    fx.room->difficulty = 1;
    const int judged = int(testsupport::StarterSongNotes(1));
    ASSERT_GE(judged, 100);
    ASSERT_LT(judged, 150);
    ASSERT_TRUE(Connect());
    client->AddListener(new CNetFunctionListener(this, [](CMsg* m) {
        if (m->GetID() == 2103)
            judgescript::OnChunk(*m);
    }));
    ASSERT_TRUE(client->Send(CMsg(2102), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [] { return judgescript::IsComplete(); }, 10000));
    ASSERT_NE(song.songs.GetScriptText(), nullptr);

    auto* st = new CStateGameplay;
    fx.Enter(st);
    ASSERT_TRUE(Frames(st, [&] { fx.clock->now = peer.GameTime(); },
                       [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }));
    ASSERT_TRUE(Frames(st, [] {}, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }));
    fx.clock->now = peer.GameTime();
    // Each frame: a lane whose first waiting note is a tick or less from the position gets its key;
    // a long note's key is held until the position reaches its end.
    int32_t pressedTick[4] = {-1, -1, -1, -1};
    int32_t heldUntil[4] = {-1, -1, -1, -1};
    int presses = 0;
    const auto play = [&] {
        fx.clock->now += 20;
        CNewNote* note = st->GetNoteTrack() ? st->GetNoteTrack()->GetNote() : nullptr;
        if (!note)
            return;
        for (int lane = 0; lane < 4; ++lane) {
            if (heldUntil[lane] >= 0) {
                if (int32_t(note->GetPosition()) + 1 < heldUntil[lane])
                    continue;
                SInputEvent up;
                up.nType = INPUT_KEY_UP;
                up.nParam = laneKeys[lane];
                up.nTime = fx.clock->now;
                keys.OnInputEvent(up);
                heldUntil[lane] = -1;
                continue;
            }
            const auto& queue = note->GetQueue(lane);
            if (queue.empty() || queue.front().Tick() - int32_t(note->GetPosition()) > 1 ||
                queue.front().Tick() == pressedTick[lane])
                continue;
            pressedTick[lane] = queue.front().Tick();
            ++presses;
            SInputEvent e;
            e.nType = INPUT_KEY_DOWN;
            e.nParam = laneKeys[lane];
            e.nTime = fx.clock->now;
            keys.OnInputEvent(e);
            const PendingNote& front = queue.front();
            for (const LongNoteEntry& l : note->LongNotes())
                if (l.lane == lane && l.measure == front.measure && l.startTick == front.tick)
                    heldUntil[lane] = l.endTick;
            if (heldUntil[lane] >= 0)
                continue;
            e.nType = INPUT_KEY_UP;
            e.nTime = fx.clock->now + 10;
            keys.OnInputEvent(e);
        }
    };
    ASSERT_TRUE(Frames(st, play, [&] { return st->GetStatisticDlg() != nullptr; }));
    // The server's results are what the client reported: every note a class-4 judgement worth
    // 1000 points, in one combo.
    ASSERT_TRUE(Frames(st, [&] { fx.clock->now += 20; }, [&] { return Nick(1) == "P0"; }));
    const std::string notes = std::to_string(judged);
    EXPECT_EQ(ResultRow(fx, 1), (std::vector<std::string>{notes, "0", "0", "0", notes, std::to_string(judged * 1000)}));
    st->Leave();
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(3013, 0); }, 5000));
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));
    judgescript::Reset();

    EXPECT_EQ(presses, judged);
    EXPECT_EQ(JudgedInReports(peer), (SJudged{judged, 0, 0}));
    // One unbroken combo past 100 and short of 150: the milestone of 50 (4044 {4}) and the combo
    // word of 100 (4035 {0}) went out once each, the milestone first.
    std::vector<std::vector<uint8_t>> combos;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 4044 || m.GetID() == 4035) {
            combos.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
            combos.back().insert(combos.back().begin(), uint8_t(m.GetID() - 4000));
        }
    EXPECT_EQ(combos, (std::vector<std::vector<uint8_t>>{{44, 4, 0}, {35, 0, 0}}));
}

// The second play style asks the same rules script for its grades and its arrow comparisons:
// the demo's script, received as the client receives it, answers every one of them (a missing
// function would be a logged error on each beat of that mode).
TEST_F(GameplayDemoPeer, TheRulesScriptGradesTheSecondStyle)
{
    judgescript::Reset();
    CScriptSlotMgr slots;
    CSongListMgr songs;
    ASSERT_TRUE(Connect());
    client->AddListener(new CNetFunctionListener(this, [](CMsg* m) {
        if (m->GetID() == 2103)
            judgescript::OnChunk(*m);
    }));
    ASSERT_TRUE(client->Send(CMsg(2102), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [] { return judgescript::IsComplete(); }, 10000));
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));
    judgescript::Reset();

    CJudgeScript judge;
    judge.Load();
    ASSERT_TRUE(judge.IsLoaded());
    for (const char* name : {"initPanjung", "updatePanjung", "perfect", "great", "cool", "bad", "miss",
                             "setmiss", "isInvalidIndex", "CompareAll", "CompareHead"})
        EXPECT_TRUE(judge.HasFunction(name)) << name;
    judge.InitPanjung();
    EXPECT_EQ(judge.GetCurrPanjung(), 4);
    struct SGrade {
        float phase;
        int grade;
    };
    for (const SGrade& g : {SGrade{0.01f, 0}, SGrade{0.98f, 0}, SGrade{0.05f, 1}, SGrade{0.92f, 2},
                            SGrade{0.15f, 3}, SGrade{0.5f, 4}}) {
        judge.UpdatePanjung(g.phase);
        EXPECT_EQ(judge.GetCurrPanjung(), g.grade) << g.phase;
        const bool asked[5] = {judge.IsPerfect(), judge.IsGreat(), judge.IsCool(), judge.IsBad(), judge.IsMiss()};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(asked[k], k == g.grade) << g.phase << " grade question " << k;
    }
    EXPECT_EQ(judge.SetMiss(), 4);
    EXPECT_TRUE(judge.IsInvalidIndex(-1));
    EXPECT_FALSE(judge.IsInvalidIndex(3));

    // Records: word 0 is the count, then the 22 arrow words (0 ends a typed record).
    int32_t typed[CJudgeScript::kSequenceWords] = {};
    int32_t asked[CJudgeScript::kSequenceWords] = {};
    asked[0] = 3;
    asked[1] = 2, asked[2] = 4, asked[3] = 6;
    typed[0] = 2;
    typed[1] = 2, typed[2] = 4;
    EXPECT_TRUE(judge.CompareHead(typed, asked));
    EXPECT_FALSE(judge.CompareAll(typed, asked));
    typed[0] = 3, typed[3] = 6;
    EXPECT_TRUE(judge.CompareAll(typed, asked));
    typed[2] = 8;
    EXPECT_FALSE(judge.CompareHead(typed, asked));
    EXPECT_FALSE(judge.CompareAll(typed, asked));
}

} // namespace gameplaydemopeer
