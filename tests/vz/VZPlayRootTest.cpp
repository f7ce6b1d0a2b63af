// State 13 over the whole client on the starter set: from the running login, the room session of
// the root seats two players in a normal `VZ` room and the state manager changes to state 13,
// which loads its screen from the starter set's layouts, its engine on its own thread and reports
// itself ready. A scripted peer over TLS stands in for the server (the states past the login need
// one). Then, in one test, the server's activity status reaches the game manager's activity prize
// table, the local judgement shows its word, combo and burst on the real screen, results that
// come before their dialog are read when the dialog is made, and the empty gift list fades back
// to the room; in another, the peer answers the ready report with the other dancer's judgement,
// which queues its move, ranks it first on the board and glides it to the front.
// A third run plays the starter set's own second-style song: its music.dom row offered by the
// server configuration, its Step_Info.dom rows, its dancers' clips and its tune load as the state
// loads them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/ActivityPrizeTable.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/CloseQuestion.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/starter/StarterSong.h"
#include "support/starter/VZStarterSong.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Motion.h"
#include "support/StarterRootTest.h"
#include "system/QelGameMgr.h"
#include "ui/QelUIMgr.h"

namespace vz_play_root_test {

namespace {

using plat::math::Vector3;

// Under load the client takes long to reach the running login and to finish its TLS handshake,
// and the state long to load: the limits (ms of the SDL clock) are generous, and a run that
// misses one says where.
constexpr uint32_t kConnectLimit = 240000;
constexpr uint32_t kPlayLimit = 240000;

uint32_t NowMs()
{
    return SDL_GetTicks();
}

// How far the running client came.
struct SRun {
    uint32_t start = 0;
    uint32_t enteredAt = 0;
    bool entered = false;
    bool ready = false;
    bool done = false;
    int frames = 0;
    int lastState = -1;
    int lastPhase = -1;
    std::string netError;
};
SRun g_run;
// Called each frame once state 13 is ready; true when the test has seen what it wanted.
bool (*g_play)(CStateGamePlay_VZ&) = nullptr;
std::vector<std::string> g_boxes;
// What the state loaded of the starter set's own song.
struct SStarterSeen {
    bool offered = false;
    size_t rows = 0;
    size_t stepList = 0;
    size_t stepMaps = 0;
    size_t maleMaps = 0;
    std::vector<float> clipLengths; // of each step row's clip, in row order (0: not loaded)
    size_t maleClips = 0;
    size_t specials = 0;
    std::string songName;
    bool songLoaded = false;
    bool musicOpen = false;
    float tempo = 0;
    int32_t firstBar = 0, lastBar = 0;
};
bool g_useStarterSong = false;
SStarterSeen g_starter;
SMatchSongRecord g_song;
CPlayerInfo g_players[2];
uint16_t g_port = 0;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

void Finish()
{
    g_run.done = true;
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->m_matchAvailable.clear();
    if (CRoomSession* room = CRoomSession::Get())
        for (auto& p : room->seatPlayers)
            p = nullptr;
    testsupport::CloseClientWindow();
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

// Seat 0 the local man, seat 1 a woman, both in the default dress of their sex, in a normal room
// without teams whose host sits in seat 0.
void EnterSong()
{
    CRoomSession* room = CRoomSession::Get();
    CSongListMgr* songs = CSongListMgr::Get();
    CStateMgr* states = CStateMgr::Get();
    if (!room || !songs || !states) {
        Finish();
        return;
    }
    int32_t songId = testsupport::kStarterVZSongId;
    if (g_useStarterSong) {
        // Offered by the starter server configuration, its row read from the starter music.dom.
        g_starter.offered = CSongListMgr::FindEntryById(songId, songs->m_matchAvailable) != nullptr;
    } else {
        songId = 77;
        g_song.SetId(songId);
        g_song.SetTempo(120);
        g_song.SetPlayBars(2, 8);
        songs->m_matchAvailable.push_back(&g_song);
    }
    for (int s = 0; s < 2; ++s) {
        g_players[s] = CPlayerInfo{};
        std::snprintf(g_players[s].m_name, sizeof g_players[s].m_name, "P%d", s);
        g_players[s].m_gender = s == 0 ? 1 : 0;
        g_players[s].FillDefaultDress();
        room->seatPlayers[s] = &g_players[s];
        room->seatStates[s] = 1;
        room->seatBytesA[s] = 0;
    }
    room->localSeat = 0;
    room->hostSeat = 0;
    room->vzMode = 0;
    room->vzSongId = songId;
    room->SetRoomKind(0);
    states->ChangeSceneAndState(13);
    g_run.entered = true;
    g_run.enteredAt = NowMs();
}

void GiveUp()
{
    CStateMgr* mgr = CStateMgr::Get();
    g_run.lastState = mgr ? mgr->GetCurrentStateId() : -1;
    if (auto* s13 = dynamic_cast<CStateGamePlay_VZ*>(mgr ? mgr->GetCurrentState() : nullptr))
        g_run.lastPhase = s13->GetPlayPhase();
    if (INetHandler* net = Net())
        g_run.netError = net->GetLastErrorText();
    Finish();
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_run.done)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    IState* current = mgr ? mgr->GetCurrentState() : nullptr;
    if (!g_run.entered) {
        if (NowMs() - g_run.start > kConnectLimit) {
            GiveUp();
            return;
        }
        auto* login = dynamic_cast<CStateLogin*>(current);
        if (!login || login->GetPhase() != IState::PHASE_RUNNING || !Net())
            return;
        // The states past the login need the server; an attempt that failed is made again.
        if (!Net()->IsConnected() && !Net()->IsConnecting()) {
            if (!Net()->Connect("127.0.0.1", g_port))
                Finish();
            return;
        }
        if (Net()->IsReady())
            EnterSong();
        return;
    }
    ++g_run.frames;
    if (NowMs() - g_run.enteredAt > kPlayLimit) {
        GiveUp();
        return;
    }
    auto* st = dynamic_cast<CStateGamePlay_VZ*>(current);
    if (!st || st->GetPlayPhase() < CStateGamePlay_VZ::PLAY_READY)
        return;
    g_run.ready = true;
    if (g_play && g_play(*st))
        Finish();
}

class VZPlayRoot : public testsupport::CStarterRootTest {
protected:
    VZPlayRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_run = SRun{};
        g_starter = SStarterSeen{};
        g_useStarterSong = false;
        g_run.start = NowMs();
        g_boxes.clear();
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        g_play = nullptr;
        CStarterRootTest::TearDown();
    }
    // Runs the client against a peer of these rules (a peer of rules alone takes a client
    // whenever it comes, and after a failed handshake the next attempt) until `play` is done.
    void RunClient(const std::string& rules, bool (*play)(CStateGamePlay_VZ&))
    {
        g_play = play;
        CTestPeer peer;
        std::string error;
        ASSERT_TRUE(LoadPeerScript(rules, peer, error)) << error;
        peer.TrustInSettings();
        peer.Start();
        g_port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(g_port) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        plat::GetSettings().Erase("net.caFile");
        EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
        ASSERT_TRUE(g_run.done);
        ASSERT_TRUE(g_run.entered) << "no connection to the peer: " << g_run.netError;
        ASSERT_TRUE(g_run.ready) << "state " << g_run.lastState << " phase " << g_run.lastPhase << " after "
                                 << g_run.frames << " frames";
    }
};

float ClipLength(const std::string& name)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* loaded = resources ? resources->LoadMotion(name.c_str()) : nullptr;
    const auto* clip = dynamic_cast<CMotion*>(loaded);
    const float length = clip ? clip->GetLength() : 0.0f;
    if (loaded)
        loaded->Release();
    return length;
}

// The song's data as the loading thread left it, then the song itself as the start loads it.
bool SeeStarterSong(CStateGamePlay_VZ& st)
{
    if (const CVZStepTable* table = st.GetStepTable())
        g_starter.rows = table->GetRecords().size();
    g_starter.stepList = g_VZStepList.size();
    g_starter.stepMaps = st.StepMaps().step.size();
    g_starter.maleMaps = st.StepMaps().male.size();
    SetCurrentPackage("Datas\\VZMotion.bin");
    for (size_t row = 0; row < testsupport::StarterVZStepRows().size(); ++row) {
        const auto step = st.StepMaps().step.find(int32_t(row));
        g_starter.clipLengths.push_back(step == st.StepMaps().step.end() ? 0.0f : ClipLength(step->second));
        const auto male = st.StepMaps().male.find(int32_t(row));
        g_starter.maleClips += male != st.StepMaps().male.end() && ClipLength(male->second) > 0;
    }
    for (size_t list : {0u, 1u})
        if (list < st.MotionLists().size())
            for (const CMotion* m : st.MotionLists()[list])
                g_starter.specials += m != nullptr;
    if (st.Screen().songName)
        g_starter.songName = st.Screen().songName->GetText();
    if (CVZMode* mode = st.GetMode()) {
        g_starter.songLoaded = mode->LoadSong(testsupport::kStarterVZSongId);
        g_starter.musicOpen = mode->IsMusicOpen();
        g_starter.tempo = mode->GetTempo();
        g_starter.firstBar = mode->GetStartBar();
        g_starter.lastBar = mode->GetEndBar();
    }
    return true;
}

struct SMessagesSeen {
    size_t statusRecords = 0;
    bool wordShown = false;
    bool comboShown = false;
    int32_t burstEffect = -1;
    std::string firstRow;
    bool fading = false;
    int nextState = -1;
};
SMessagesSeen g_messages;

bool PlayMessages(CStateGamePlay_VZ& st)
{
    SMessagesSeen& seen = g_messages;
    CMsg status(2097);
    status.Write<int32_t>(0).Write<int32_t>(5);
    st.OnNetMsg(&status);
    if (const CActivityPrizeTable* table = CActivityPrizeTable::Get())
        seen.statusRecords = table->GetStatusList().size();
    const int32_t grade = 0;
    const uint8_t streak = 2;
    const int32_t packed = 3 * 256;
    st.OnLocalJudge(&grade, &streak, &packed);
    seen.wordShown = st.Screen().words.word[0].window && st.Screen().words.word[0].window->IsVisible();
    seen.comboShown = st.Screen().words.combo && st.Screen().words.combo->IsVisible();
    seen.burstEffect = st.GetEffect(2).GetEffectId();
    // One row of seat 0, placed 1, before the dialog.
    CMsg results(4083);
    results.Write<uint32_t>(1).Write<uint8_t>(0);
    for (int32_t v : {5, 4, 3, 2, 1, 9, 777})
        results.Write<int32_t>(v);
    results.Write<uint8_t>(1).Write<uint16_t>(0).Write<uint16_t>(0).Write<int32_t>(0).Write<int32_t>(0);
    results.Write<uint8_t>(0).Write<int32_t>(0).Write<uint8_t>(0).Write<uint8_t>(0);
    results.Write<int32_t>(0).Write<int32_t>(0).Write<int32_t>(0).Write<uint8_t>(0).Write<uint8_t>(2);
    st.OnNetMsg(&results);
    CMsg gifts(2116);
    gifts.Write<uint32_t>(0);
    st.OnNetMsg(&gifts);
    CQelUIMgr* ui = CQelUIMgr::Get();
    seen.fading = ui && ui->IsFading();
    seen.nextState = st.GetNextState();
    auto dlg = std::make_unique<CStatisticDlg_VZ>(&st, 0);
    dlg->SetOwnerSeat(0);
    dlg->Run();
    st.SetResultDialog(std::move(dlg));
    if (auto* nick = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick1")))
        seen.firstRow = nick->GetText();
    return true;
}

// What the stage showed of the peer's judgement of seat 1.
struct SStageSeen {
    bool placed = false;
    Vector3 placedAt[2];
    int parts[2] = {};
    int32_t bodyItems[2][CAvatarModel::kBodyItemCount] = {};
    bool judged = false;
    std::vector<CStateGamePlay_VZ::SPendingMove> queue;
    int32_t score[2] = {-1, -1};
    int32_t rank[2] = {-1, -1};
    std::string nick[2], boardScore[2];
    uint32_t nickColour[2] = {};
    int leader = -1;
    uint32_t ledAt = 0;
    bool settled = false;
    Vector3 settledAt[2];
};
SStageSeen g_stage;

std::string BoardText(Ctl2D::CCtlLabel* label)
{
    return label ? label->GetText() : "(no label)";
}

bool WatchStage(CStateGamePlay_VZ& st)
{
    SStageSeen& seen = g_stage;
    CDancerVZ* d[2] = {st.GetDancer(0), st.GetDancer(1)};
    if (!d[0] || !d[1])
        return true; // the dancers are made before the state is ready: nothing more to see
    if (!seen.placed) {
        seen.placed = true;
        for (int i = 0; i < 2; ++i) {
            seen.placedAt[i] = d[i]->m_vBasePos;
            if (CAvatarModel* avatar = d[i]->GetAvatar()) {
                for (CMeshInstance* part : avatar->m_pParts)
                    seen.parts[i] += part ? 1 : 0;
                for (int k = 0; k < CAvatarModel::kBodyItemCount; ++k)
                    seen.bodyItems[i][k] = avatar->m_nBodyItemIds[k];
            }
        }
    }
    if (!seen.judged) {
        if (st.m_vPendingMoves.empty())
            return false;
        seen.judged = true;
        seen.queue = st.m_vPendingMoves;
        const vzplay::SScreenRefs& ui = st.Screen();
        for (int i = 0; i < 2; ++i) {
            seen.score[i] = d[i]->m_nScore;
            seen.rank[i] = st.GetRank(i);
            seen.nick[i] = BoardText(ui.nick[i]);
            seen.boardScore[i] = BoardText(ui.score[i]);
            seen.nickColour[i] = ui.nick[i] ? ui.nick[i]->GetTextColor() : 0;
        }
        return false;
    }
    if (seen.leader != 1) {
        seen.leader = st.GetLeader(0);
        seen.ledAt = NowMs();
        return false;
    }
    // The glide lasts a second of the state's clock.
    if (NowMs() - seen.ledAt < 1500)
        return false;
    seen.settled = true;
    for (int i = 0; i < 2; ++i)
        seen.settledAt[i] = d[i]->m_vBasePos;
    return true;
}

void ExpectAt(const Vector3& v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

} // namespace

TEST_F(VZPlayRoot, MessagesAndJudgementsOverTheRunningClient)
{
    g_messages = SMessagesSeen{};
    RunClient("ignore 4027\nignore 3013\n", &PlayMessages);
    if (HasFatalFailure())
        return;
    const SMessagesSeen& seen = g_messages;
    EXPECT_EQ(seen.statusRecords, 1u) << "the game manager's activity prize table";
    EXPECT_TRUE(seen.wordShown);
    EXPECT_TRUE(seen.comboShown);
    EXPECT_EQ(seen.burstEffect, 64) << "three keys, three instances";
    EXPECT_TRUE(seen.fading);
    EXPECT_EQ(seen.nextState, CStateGamePlay_VZ::kStateRoom);
    EXPECT_EQ(seen.firstRow, "P0") << "the results that came first";
}

// The peer answers the ready report (4027) with seat 1's judgement 4081: move 9, gain 450, level
// 6, a perfect, bar 4, streak 3, offset 0.5 (0x3F000000). No start follows, so the move waits in
// the queue; the judgement ranks seat 1 first, and the leader's glide brings its dancer to the
// front.
TEST_F(VZPlayRoot, APeersJudgementQueuesTheMoveLeadsAndRanks)
{
    g_stage = SStageSeen{};
    RunClient("on 4027 send 4081 u8:1 u8:0 u8:0 u8:0 u8:0 u8:0 u8:0 u16:0 i16:9 i32:450 u8:6 u8:0 i16:4 u8:3 "
              "u8:0 u8:0 u32:1056964608\n"
              "ignore 3013\n",
              &WatchStage);
    if (HasFatalFailure())
        return;
    const SStageSeen& seen = g_stage;
    ASSERT_TRUE(seen.placed) << "two dancers";
    // Real dancers in the default dress: the man's 900001.., the woman's 900007.., six parts each.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(seen.parts[i], 6) << "dancer " << i;
        for (int k = 0; k < CAvatarModel::kBodyItemCount; ++k)
            EXPECT_EQ(seen.bodyItems[i][k], (i == 0 ? 900001 : 900007) + k) << "dancer " << i << " slot " << k;
    }
    // Layout 0 of two dancers: the host in front, the other behind to the side.
    ExpectAt(seen.placedAt[0], -25, 0, 0);
    ExpectAt(seen.placedAt[1], -50, 0, 50);

    ASSERT_TRUE(seen.judged) << "no 4081 reached the state";
    ASSERT_EQ(seen.queue.size(), 1u);
    const CStateGamePlay_VZ::SPendingMove& move = seen.queue[0];
    EXPECT_EQ(move.seat, 1);
    EXPECT_EQ(move.moveId, 9);
    EXPECT_EQ(move.bar, 4);
    EXPECT_FLOAT_EQ(move.barOffset, 0.5f);
    EXPECT_EQ(move.special, 0);
    EXPECT_EQ(move.variant, 0) << "level 6 without special";
    EXPECT_EQ(move.done, 0) << "no start: the move waits for its bar";
    EXPECT_EQ(seen.score[0], 0);
    EXPECT_EQ(seen.score[1], 450);
    EXPECT_EQ(seen.rank[1], 0);
    EXPECT_EQ(seen.rank[0], 1);
    EXPECT_EQ(seen.nick[0], "P1");
    EXPECT_EQ(seen.boardScore[0], "450");
    EXPECT_EQ(seen.nickColour[0], 0xFFFFAE11u);
    EXPECT_EQ(seen.nick[1], "P0");
    EXPECT_EQ(seen.boardScore[1], "0");
    EXPECT_EQ(seen.nickColour[1], 0xFFFEFF96u) << "the local player";

    EXPECT_EQ(seen.leader, 1);
    ASSERT_TRUE(seen.settled);
    ExpectAt(seen.settledAt[1], -25, 0, 0);
    // The host led from the start, whether or not a frame passed before the judgement: it makes
    // way to the new leader's old place.
    ExpectAt(seen.settledAt[0], -50, 0, 50);
}

TEST_F(VZPlayRoot, TheStarterSongLoadsAsTheStateLoadsIt)
{
    ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
    g_useStarterSong = true;
    RunClient("ignore 4027\nignore 3013\n", &SeeStarterSong);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(g_starter.offered) << "music.dom's row in the match list";
    const size_t rows = testsupport::StarterVZStepRows().size();
    EXPECT_EQ(g_starter.rows, rows);
    // The normal mode: every short four-key step (1..5 keys, three each) and every long one of
    // 6..9 keys (three four-key and two eight-key each).
    EXPECT_EQ(g_starter.stepList, 5u * 3u + 4u * (3u + 2u));
    EXPECT_EQ(g_starter.stepMaps, rows);
    EXPECT_EQ(g_starter.maleMaps, rows);
    ASSERT_EQ(g_starter.clipLengths.size(), rows);
    for (size_t row = 0; row < rows; ++row)
        EXPECT_EQ(g_starter.clipLengths[row], testsupport::StarterVZStepClipLength(row)) << "row " << row;
    EXPECT_EQ(g_starter.maleClips, rows);
    EXPECT_EQ(g_starter.specials, 6u) << "both special lists";
    EXPECT_EQ(g_starter.songName, testsupport::kStarterVZSongName);
    EXPECT_TRUE(g_starter.songLoaded);
    EXPECT_TRUE(g_starter.musicOpen) << "VZMusic\\vzdemo01.ogg";
    EXPECT_EQ(g_starter.tempo, testsupport::kStarterVZTempo);
    EXPECT_EQ(g_starter.firstBar, testsupport::kStarterVZFirstBar);
    EXPECT_EQ(g_starter.lastBar, testsupport::kStarterVZLastBar);
}

} // namespace vz_play_root_test
