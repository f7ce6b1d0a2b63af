// A couple song (game mode 2) of two seated players over the whole client on the starter set,
// with a scripted peer over TLS standing in for the server. From the running log-in the room
// session of the root seats the couple and the state manager changes to state 10, which loads
// the starter song with the couple stage and reports itself ready (4027); the peer's start 4028
// comes half a second ahead in its game time.
// - To the results: the partner's report (4015) gives it every note perfect, the local player's
//   hits stand in for the keys; the song ends in the couples' dance and the finale presents the
//   couple with the starter set's pose clip, waits for its end, photographs the couple (the photo
//   track, the frame, the local screen saved) and opens the results: 4129, the results' 4016, the
//   peer's rows (4018) and the winners' seats (4042).
// - The local player out: the partner leaves (3007), the local life runs out: the one game-over
//   report (4014 with the life floor), the game-over animation (the starter set's four frames
//   drawn one after another) and the results at once, read by couple (4018), and the winner's
//   seat named (4042).
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <SDL.h>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "state/StateMgr.h"
#include "state/gameplay/StateGameplay.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "support/starter/MatchPlayStarter.h"
#include "support/starter/StarterSong.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"

namespace gameplay_couple_root_test {

namespace {

// The sanitised client on a loaded machine connects, loads and plays slowly: each run may take
// this long before it is given up.
constexpr uint64_t kRunLimitMs = testsupport::HangGuardMs(6 * 60 * 1000);

enum ECase { kToTheFinale, kLocalOut };

struct SSeen {
    bool entered = false;
    bool done = false;
    bool timedOut = false;
    int lastPhase = -1;
    bool played = false;        // the song's music ran (phase 5 or later)
    bool hitsGiven = false;     // kToTheFinale: the local player's hits
    bool lifeTaken = false;     // kLocalOut: the local life set to the floor
    int playersAfterLeave = -1; // kLocalOut: the stage's count once the partner left
    bool songEndDance = false;
    bool poseWaited = false;    // the finale's wait with the local partner's pose clip playing
    int skeletons = -1;         // the song's dancers with a body skeleton (their clips play)
    uint32_t finalePhases = 0;  // bit n: phase n seen
    bool resultsOpen = false;
    int gameOverStates = 0;     // bit n: game-over state n seen
    uint32_t gameOverFrames = 0; // bit n: game-over frame n drawn (state 2 at a drawn frame)
    std::string firstRow, secondRow;
};

SSeen g_seen;
ECase g_case = kToTheFinale;
std::vector<std::string> g_boxes;
CPlayerInfo g_players[2];
uint16_t g_port = 0;
uint64_t g_startedAt = 0;
CTestPeer* g_peer = nullptr;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void Finish()
{
    g_seen.done = true;
    if (CRoomSession* room = CRoomSession::Get())
        for (auto& p : room->seatPlayers)
            p = nullptr;
    testsupport::CloseClientWindow();
}

// The couple as the room's start answer leaves the session: man at seat 0 (the local player),
// woman at seat 1, both of room team 1, the starter song and its chart key.
void EnterSong()
{
    CRoomSession* room = CRoomSession::Get();
    CSongListMgr* songs = CSongListMgr::Get();
    CStateMgr* states = CStateMgr::Get();
    if (!room || !songs || !states) {
        Finish();
        return;
    }
    if (!CSongListMgr::FindSongById(testsupport::kStarterSongId, songs->m_availableByKind[0]))
        songs->LoadServerConfig();
    for (int s = 0; s < 2; ++s) {
        std::snprintf(g_players[s].m_name, sizeof g_players[s].m_name, "P%d", s);
        g_players[s].m_gender = uint8_t(s == 0 ? 1 : 0); // 1: a man
        g_players[s].m_roomTeam = 1;
        room->seatPlayers[s] = &g_players[s];
        room->seatStates[s] = 1;
        room->seatTexts[s] = g_players[s].m_name;
        room->seatBytesA[s] = 1;
    }
    room->localSeat = 0;
    room->hostSeat = 0;
    room->gameMode = 2;
    room->keyStyle = 0;
    room->keyboardPlay = 1;
    room->difficulty = 0;
    room->songId = testsupport::kStarterSongId;
    const SChartKeyBlock key = testsupport::StarterSongKey();
    room->SetStartBuffer(0, 0, key.bytes);
    room->SetRoomKind(0);
    states->ChangeSceneAndState(10);
    g_seen.entered = true;
}

void Watch(CStateGameplay& st)
{
    const gameplay::SCouples& couples = st.Couples();
    g_seen.lastPhase = st.GetPlayPhase();
    g_seen.played = g_seen.played || st.GetPlayPhase() >= CStateGameplay::PLAY_HUD;
    g_seen.songEndDance = g_seen.songEndDance || couples.songEndPhase != 0;
    if (couples.endingPhase >= 0 && couples.endingPhase < 32)
        g_seen.finalePhases |= 1u << couples.endingPhase;
    g_seen.resultsOpen = g_seen.resultsOpen || st.GetStatisticDlg() != nullptr;
    if (couples.endingPhase == 3 && couples.finale.presented == 0 && st.GetMyDancer() &&
        !st.GetMyDancer()->GetIdleFlag() && couples.finale.posing[0] && couples.finale.posing[1])
        g_seen.poseWaited = true;
    if (st.GameOverState() >= 0 && st.GameOverState() < 32)
        g_seen.gameOverStates |= 1 << st.GameOverState();
    if (st.GameOverState() == 2 && st.GameOverFrame() >= 0 && st.GameOverFrame() < 32)
        g_seen.gameOverFrames |= 1u << st.GameOverFrame();
    CDancer* me = st.GetMyDancer();
    if (!me || st.GetPlayPhase() < CStateGameplay::PLAY_HUD)
        return;
    if (g_seen.skeletons < 0) {
        g_seen.skeletons = 0;
        for (int slot = 0; slot < 2; ++slot)
            if (const CDancer* d = st.GetDancer(slot); d && d->GetAvatar() && d->GetAvatar()->GetSkeleton())
                ++g_seen.skeletons;
    }
    if (g_case == kToTheFinale && !g_seen.hitsGiven) {
        // Every note of the local chart hit perfectly, as a player at the keys would have.
        me->m_nJudgeCount[0] = couples.noteCount;
        g_seen.hitsGiven = true;
    }
    // Such a player misses nothing: the life the engine's own misses take (no key is pressed
    // here) stays full, so that the couple reaches the song's end.
    if (g_case == kToTheFinale)
        me->m_nLife = 1000;
    if (g_case == kLocalOut && !g_seen.lifeTaken && st.GetPlayerCount() == 1) {
        g_seen.playersAfterLeave = st.GetPlayerCount();
        me->m_nLife = CDancer::kLifeFloor;
        g_seen.lifeTaken = true;
    }
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_seen.done)
        return;
    if (SDL_GetTicks64() - g_startedAt > kRunLimitMs) {
        g_seen.timedOut = true;
        Finish();
        return;
    }
    CStateMgr* mgr = CStateMgr::Get();
    IState* current = mgr ? mgr->GetCurrentState() : nullptr;
    if (!g_seen.entered) {
        auto* login = dynamic_cast<CStateLogin*>(current);
        if (!login || login->GetPhase() != IState::PHASE_RUNNING || !Net())
            return;
        if (!Net()->IsConnected() && !Net()->IsConnecting()) {
            if (!Net()->Connect("127.0.0.1", g_port))
                Finish();
            return;
        }
        if (Net()->IsReady())
            EnterSong();
        return;
    }
    auto* st = dynamic_cast<CStateGameplay*>(current);
    if (!st || st->GetPhase() != IState::PHASE_RUNNING)
        return;
    Watch(*st);
    // Done once the winners' seats went out and the results show their rows.
    if (!g_peer || !g_peer->WaitReceived(CStateGameplay::kMsgCoupleWinners, 0))
        return;
    g_seen.firstRow = testsupport::UiLabel("nick1");
    g_seen.secondRow = testsupport::UiLabel("nick2");
    if (!g_seen.firstRow.empty())
        Finish();
}

// One row of the couple results as the server writes it (no show time, key style 0).
std::string ResultRow(int seat, int place, int score)
{
    return "u8:" + std::to_string(seat) + " u32:16 u32:0 u32:0 u32:0 u32:16 u32:" + std::to_string(score) +
           " u8:" + std::to_string(place) +
           " u16:0 u16:0 u32:120 u32:35 u8:0 u32:0 u8:0 u8:0 u32:0 u32:0 u32:0 u8:0 u8:0 u8:0";
}

// The messages of the song that need no answer, and the return to the room.
constexpr const char* kQuiet = "ignore 4014\nignore 4035\nignore 4044\nignore 4129\nignore 4042\n"
                               "ignore 2100\nignore 3013\nignore 4016\nignore 62135\nignore 59002\n"
                               "ignore 2090\nignore 2120\nignore 4076\nignore 2139\nignore 59004\n";

class GameplayCoupleRoot : public testsupport::CStarterRootTest {
protected:
    GameplayCoupleRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        CStarterRootTest::SetUp();
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        g_peer = nullptr;
        CStarterRootTest::TearDown();
    }
    // Runs the client against `script` in case `which`; the peer's log lines are kept.
    void Run(ECase which, const std::string& script)
    {
        g_case = which;
        std::string error;
        ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
        peer.SetLog([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logLock);
            log.push_back(line);
        });
        peer.TrustInSettings();
        peer.Start();
        g_peer = &peer;
        g_port = peer.GetPort();
        g_startedAt = SDL_GetTicks64();
        const std::string args = "127.0.0.1 " + std::to_string(g_port) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        plat::GetSettings().Erase("net.caFile");
    }
    // The bodies the peer received with this id.
    std::vector<std::vector<uint8_t>> Received(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : peer.GetReceived())
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    std::string Where() const
    {
        return "phase " + std::to_string(g_seen.lastPhase) + (g_seen.timedOut ? ", timed out" : "") + "; " +
               peer.GetFailure();
    }
    void ExpectEveryMessageRuled()
    {
        std::lock_guard<std::mutex> lock(logLock);
        for (const std::string& line : log)
            EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
    }

    CTestPeer peer;
    std::mutex logLock;
    std::vector<std::string> log;
};

int32_t LifeOfReport(const std::vector<uint8_t>& body)
{
    int32_t life = 0;
    if (body.size() >= 24)
        std::memcpy(&life, body.data() + 20, 4);
    return life;
}

} // namespace

TEST_F(GameplayCoupleRoot, ASongOfTwoToTheSongEndDanceAndTheFinale)
{
    // The partner's report after the local player's first segment: every note of the easy level
    // perfect. The results place both partners first.
    const std::string script = std::string("accept 300000\n") +
                               "on 4027 send 4028 gametime:+500\n"
                               "on 4014 u32:0 send 4015 u8:1 u32:0 hex:00000040 u32:50100 i32:900 u16:" +
                               std::to_string(testsupport::StarterSongNotes(0)) + " u16:0 u16:0 u16:0\n"
                               "on 4016 u8:0 send 4018 u32:2 " +
                               ResultRow(0, 1, 1200) + " " + ResultRow(1, 1, 1100) + " u32:0 u8:0\n" + kQuiet;
    Run(kToTheFinale, script);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    ASSERT_TRUE(g_seen.done) << Where();
    EXPECT_FALSE(g_seen.timedOut) << Where();
    EXPECT_TRUE(g_seen.played) << Where();
    EXPECT_TRUE(g_seen.hitsGiven);
    ASSERT_EQ(Received(4027).size(), 1u);
    EXPECT_GE(Received(4014).size(), size_t(testsupport::kStarterSongSegments)) << "a report a segment";
    // The couples' dance after the song, then the finale: the screen hidden, the couple shown
    // with its pose until the clip ended, the photo (track, frame, shutter, hold), the results.
    EXPECT_TRUE(g_seen.songEndDance);
    EXPECT_EQ(g_seen.skeletons, 2) << "the man's and the woman's body skeletons";
    EXPECT_TRUE(g_seen.poseWaited) << "both partners played the starter set's pose clip";
    // (Phase 6, the frame shown, is left in the frame the track ended in: no drawn frame sees it.)
    for (int phase : {2, 3, 4, 5, 7, 8, 9})
        EXPECT_TRUE(g_seen.finalePhases & (1u << phase)) << "finale phase " << phase << " not seen";
    EXPECT_EQ(g_seen.gameOverStates & ~1, 0);
    EXPECT_TRUE(g_seen.resultsOpen);
    EXPECT_EQ(g_seen.firstRow, "P0");
    // The local couple's photo was saved as the day and time under screensave/.
    std::vector<std::string> photos;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(m_cwd.Path() + "/screensave", ec))
        photos.push_back(e.path().filename().string());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].size(), std::string("20261216_010203.bmp").size()) << photos[0];
    // After the finale: the marked notes (none hit), the results' report, then the winners'
    // seats once the rows came: both partners placed first.
    std::vector<uint16_t> order;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 4129 || m.GetID() == 4016 || m.GetID() == 4042)
            order.push_back(m.GetID());
    EXPECT_EQ(order, (std::vector<uint16_t>{4129, 4016, 4042}));
    ASSERT_EQ(Received(4129).size(), 1u);
    EXPECT_EQ(Received(4129)[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00}));
    ASSERT_EQ(Received(4042).size(), 1u);
    EXPECT_EQ(Received(4042)[0], (std::vector<uint8_t>{0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}));
    ExpectEveryMessageRuled();
}

TEST_F(GameplayCoupleRoot, ThePartnerLeavesAndTheLocalPlayerGoesOut)
{
    const std::string script = std::string("accept 300000\n") + "on 4027 send 4028 gametime:+500 send 3007 u8:1\n" +
                               "on 4016 u8:0 send 4018 u32:1 " + ResultRow(0, 1, 1200) + " u32:0 u8:0\n" + kQuiet;
    Run(kLocalOut, script);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    ASSERT_TRUE(g_seen.done) << Where();
    EXPECT_FALSE(g_seen.timedOut) << Where();
    EXPECT_EQ(g_seen.playersAfterLeave, 1) << "the partner's slot emptied";
    ASSERT_TRUE(g_seen.lifeTaken) << Where();
    // One game-over report with the life floor, whatever segment reports came before it.
    int floorReports = 0;
    for (const auto& body : Received(4014))
        floorReports += LifeOfReport(body) == CDancer::kLifeFloor;
    EXPECT_EQ(floorReports, 1);
    // The animation shows the starter set's frames (a state without frames ends it in the same
    // update, before any frame is drawn): the first at once, the next ones 300 ms apart.
    EXPECT_TRUE(g_seen.gameOverStates & (1 << 2)) << "no game-over frame was drawn";
    EXPECT_TRUE(g_seen.gameOverFrames & 1u) << "the first game-over frame";
    EXPECT_EQ(g_seen.gameOverFrames >> testsupport::kMatchGameOverFrames, 0u) << "only the four frames";
    EXPECT_GE(std::popcount(g_seen.gameOverFrames), 2) << "the frames step while the animation runs";
    EXPECT_TRUE(g_seen.gameOverStates & (1 << 3)) << "the game-over animation ended";
    // No song-end dance and no finale after a game over: the results at once.
    EXPECT_FALSE(g_seen.songEndDance);
    EXPECT_EQ(g_seen.finalePhases & ~1u, 0u);
    EXPECT_TRUE(g_seen.resultsOpen);
    EXPECT_EQ(g_seen.firstRow, "P0");
    ASSERT_EQ(Received(4042).size(), 1u);
    EXPECT_EQ(Received(4042)[0], (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    ExpectEveryMessageRuled();
}

} // namespace gameplay_couple_root_test
