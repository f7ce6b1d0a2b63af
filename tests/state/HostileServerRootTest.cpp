// The whole client on the starter set in the channel lobby against a hostile server (the test
// peer over TLS on 127.0.0.1):
// - a flood of 5,000 chat lines and 200,000 empty frames: the messages waiting for the game
//   thread stay within the network side's bounds, no frame delivers more than one queue's worth,
//   the chat list keeps only what it shows, the client's resident memory stays under a stated
//   bound, and the keep-alive probe sent after the flood is answered;
// - a connection reset in the middle of a frame, and a server that stops answering after the
//   lobby's first requests: the lost-connection box, and closing it leads back to the log-in
//   screen.
// Cost in the sanitised build: the flood test takes about a minute on a quiet machine (most of it
// the chat list laying out each line) and under four on a fully loaded one; the reset test a few
// seconds. A frame that delivers anything delivers about a queue's worth; most frames of the test
// deliver nothing while the peer's thread writes (the per-frame rate is bench_net's).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "2DControl/lists/CtlListCtrl.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"

namespace hostile_server_root_test {

namespace {

// Each flood is many times what any bound below allows (the queue's 1,024 messages and one read's
// worth, the chat list's 200 rows): a client that kept them all would fail every check. Larger
// floods only cost the chat list's layout time (100,000 lines took minutes in the sanitised build).
constexpr int kChatLines = 5000;
constexpr int kTinyFrames = 200000;
// The network side's default queue: reading pauses once this many messages wait, and one frame
// delivers at most this many.
constexpr uint64_t kQueueCount = 1024;
// One read of 64 KiB may land on a full queue: at most this many empty frames of 6 bytes.
constexpr uint64_t kOneRead = 65536 / 6;
// The client's resident memory may grow by at most this much while it takes the flood (the
// sanitizer keeps up to 256 MiB of freed memory in quarantine; before the queue was bounded the
// flood grew the client by gigabytes).
constexpr uint64_t kMemoryGrowthBound = 640ull << 20;

enum class EPlan { Flood, ResetMidFrame, Silent };

struct SSeen {
    std::string failure;
    bool done = false;
    uint64_t rssAtStart = 0, rssPeak = 0;
    int largestFrameDelivery = 0;
    uint64_t frames = 0;
    uint64_t delivered = 0, framesDelivering = 0; // messages, and the frames that delivered any
    uint64_t longestFrameMs = 0;
    SNetQueueStats queue;
    int chatRows = -1;
    size_t keptLines = 0;
    std::string lastRowText;
    std::string noticeText;
    ENetClose closeReason = ENetClose::None;
    bool backAtLogin = false;
    bool loginButton = false;
};
SSeen g_seen;
EPlan g_plan = EPlan::Flood;
int g_stage = 0;
int g_wait = 0;
int g_delivered = 0; // messages delivered in the current frame
uint64_t g_deadline = 0;
uint64_t g_lastFrameMs = 0;
uint16_t g_port = 0;
CTestPeer* g_peer = nullptr;
int g_tag = 0;

void Fail(const std::string& what)
{
    g_seen.failure = "stage " + std::to_string(g_stage) + ": " + what;
    g_stage = -1;
    testsupport::CloseClientWindow();
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void Finish()
{
    g_seen.done = true;
    if (Net())
        Net()->Close();
    testsupport::CloseClientWindow();
}

// Once per frame: the messages this frame delivered, the memory and the frame's length.
void MeasureFrame()
{
    g_seen.largestFrameDelivery = std::max(g_seen.largestFrameDelivery, g_delivered);
    g_seen.delivered += uint64_t(g_delivered);
    g_seen.framesDelivering += g_delivered > 0 ? 1 : 0;
    g_delivered = 0;
    ++g_seen.frames;
    g_seen.rssPeak = std::max(g_seen.rssPeak, ResidentBytes());
    const uint64_t now = SDL_GetTicks64();
    if (g_lastFrameMs)
        g_seen.longestFrameMs = std::max(g_seen.longestFrameMs, now - g_lastFrameMs);
    g_lastFrameMs = now;
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_stage < 0 || g_seen.done)
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress");
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    if (g_stage == 2 && g_plan == EPlan::Flood)
        MeasureFrame();
    if (!state || state->GetPhase() != IState::PHASE_RUNNING)
        return;
    switch (g_stage) {
    case 0:
        if (!dynamic_cast<CStateLogin*>(state) || !Net())
            return;
        if (!Net()->IsConnected() && !Net()->IsConnecting()) {
            if (!Net()->Connect("127.0.0.1", g_port))
                return Fail("connect did not start");
            // Counts what each frame delivers; the handler owns the listener.
            Net()->AddListener(new CNetFunctionListener(&g_tag, [](CMsg*) { ++g_delivered; }));
            return;
        }
        if (!Net()->IsReady())
            return;
        mgr->ChangeState(CStateMgr::kStateLobby);
        ++g_stage;
        return;
    case 1: // in the lobby: the flood (or the reset) starts once the lobby asks for its rooms
        if (mgr->GetCurrentStateId() != CStateMgr::kStateLobby)
            return;
        g_seen.rssAtStart = g_seen.rssPeak = ResidentBytes();
        g_delivered = 0;
        ++g_stage;
        return;
    case 2:
        if (g_plan == EPlan::Flood) {
            if (!g_peer->IsDone())
                return;
            g_seen.queue = Net()->GetQueueStats();
            auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(testsupport::UiCtl("AllChatList"));
            if (list) {
                g_seen.chatRows = list->GetRowCount();
                if (g_seen.chatRows > 0)
                    list->GetItemText(g_seen.chatRows - 1, 0, g_seen.lastRowText);
            }
            if (CChatSysMgr* chat = CChatSysMgr::Get())
                g_seen.keptLines = chat->Group(0).Size();
            return Finish();
        }
        // The reset: the lost-connection box (the lobby's own waiting notice may come first).
        if (testsupport::UiNoticeText() != "与服务器连接中断!")
            return;
        g_seen.noticeText = testsupport::UiNoticeText();
        g_seen.closeReason = Net() ? Net()->GetCloseReason() : ENetClose::None;
        if (!testsupport::UiClick("Dialog-OK"))
            return Fail("the box has no OK button");
        ++g_stage;
        return;
    case 3: // the way back: the log-in screen
        if (!dynamic_cast<CStateLogin*>(state) || ++g_wait < 5)
            return;
        g_seen.backAtLogin = true;
        g_seen.loginButton = testsupport::UiCtl("OK") != nullptr;
        return Finish();
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class HostileServerRoot : public testsupport::CStarterRootTest {
protected:
    HostileServerRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_stage = 0;
        g_wait = 0;
        g_delivered = 0;
        g_lastFrameMs = 0;
        g_deadline = testsupport::HangGuardDeadline(1200000);
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        plat::GetSettings().Erase("net.answerTimeoutMs");
        g_peer = nullptr;
        CStarterRootTest::TearDown();
    }
    void RunClient(CTestPeer& peer, const std::string& script)
    {
        std::string error;
        ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
        peer.TrustInSettings();
        peer.Start();
        g_peer = &peer;
        g_port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
    }
};

} // namespace

TEST_F(HostileServerRoot, AFloodOfChatLinesAndEmptyFramesStaysBounded)
{
    g_plan = EPlan::Flood;
    CTestPeer peer;
    // The chat line: sender and text (the script is UTF-8, this file's literals are GBK: ASCII
    // alone reads the same in both); the empty frames carry an id nobody reads. The empty frames
    // come first: the lobby asks for its rooms (2002) before its chat line is bound, and a chat
    // line that arrives before that has nowhere to go.
    // The limit is a safety net: while the client lays out the chat lines (slow in the sanitised
    // build) it reads nothing, and a loaded machine makes that minutes.
    const std::string script = "timeout 600000\n"
                                "accept\n"
                                "until 2002\n"
                                "flood " + std::to_string(kTinyFrames) + " 65000\n"
                                "flood " + std::to_string(kChatLines) + " 2013 str:\"flood\" str:\"line after line\"\n"
                                "send 10000\n"
                                "until 10001\n";
    RunClient(peer, script);
    EXPECT_EQ(g_seen.failure, "");
    ASSERT_TRUE(g_seen.done);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    std::printf("flood: %llu messages in %llu frames (%llu of them delivering, at most %d), longest %llu ms; resident memory %llu MiB at the start, at most %llu MiB; "
                "queue peak %llu messages, %llu bytes\n",
                static_cast<unsigned long long>(g_seen.delivered), static_cast<unsigned long long>(g_seen.frames),
                static_cast<unsigned long long>(g_seen.framesDelivering), g_seen.largestFrameDelivery,
                static_cast<unsigned long long>(g_seen.longestFrameMs),
                static_cast<unsigned long long>(g_seen.rssAtStart >> 20),
                static_cast<unsigned long long>(g_seen.rssPeak >> 20),
                static_cast<unsigned long long>(g_seen.queue.peakMessages),
                static_cast<unsigned long long>(g_seen.queue.peakBytes));
    // The frame loop keeps its pace: no frame takes more than one queue's worth.
    EXPECT_GT(g_seen.largestFrameDelivery, 0);
    EXPECT_LE(uint64_t(g_seen.largestFrameDelivery), kQueueCount);
    EXPECT_GE(g_seen.frames, uint64_t(kChatLines + kTinyFrames) / kQueueCount);
    // What waits for the game thread stays within the queue's bounds: messages, and memory of
    // chat lines (each a record and a body of 24 bytes) or empty frames.
    EXPECT_LE(g_seen.queue.peakMessages, kQueueCount + kOneRead);
    EXPECT_LE(g_seen.queue.peakBytes, (kQueueCount + kOneRead) * (sizeof(CMsg) + 24));
    // The client as a whole.
    EXPECT_LE(g_seen.rssPeak - g_seen.rssAtStart, kMemoryGrowthBound);
    // The chat list keeps what it shows, and so do the lines kept for the next screen.
    EXPECT_GT(g_seen.chatRows, 0);
    EXPECT_LE(g_seen.chatRows, int(CChatSysMgr::kMaxRows));
    EXPECT_LE(g_seen.keptLines, ChatLineGroup::kMaxLines);
    EXPECT_NE(g_seen.lastRowText.find("line after line"), std::string::npos) << g_seen.lastRowText;
}

TEST_F(HostileServerRoot, AResetInTheMiddleOfAFrameShowsTheLostConnectionBoxAndLeadsBackToTheLogIn)
{
    g_plan = EPlan::ResetMidFrame;
    CTestPeer peer;
    // A chat line of 10 bytes announced (id 2013), 4 of them sent, then the reset.
    const std::string script = "timeout 60000\n"
                               "accept\n"
                               "until 2002\n"
                               "raw 0a000000 dd07 0100\n"
                               "reset\n";
    RunClient(peer, script);
    EXPECT_EQ(g_seen.failure, "");
    EXPECT_TRUE(g_seen.done);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(g_seen.noticeText, "与服务器连接中断!");
    EXPECT_TRUE(g_seen.backAtLogin);
    EXPECT_TRUE(g_seen.loginButton);
}

// A server that takes the lobby's requests and then says nothing more: once the answer time has
// passed the connection ends as unanswered, and the player gets the lost-connection box and the
// way back to the log-in.
TEST_F(HostileServerRoot, AServerThatStopsAnsweringShowsTheLostConnectionBoxAndLeadsBackToTheLogIn)
{
    g_plan = EPlan::Silent;
    plat::GetSettings().SetInt("net.answerTimeoutMs", 3000);
    CTestPeer peer;
    // After the room list's request the peer answers nothing (every message goes unmatched).
    const std::string script = "timeout 60000\n"
                               "accept\n"
                               "until 2002\n"
                               "ignore 2100\n";
    RunClient(peer, script);
    EXPECT_EQ(g_seen.failure, "");
    EXPECT_TRUE(g_seen.done);
    EXPECT_EQ(g_seen.noticeText, "与服务器连接中断!");
    EXPECT_EQ(g_seen.closeReason, ENetClose::NoAnswer);
    EXPECT_TRUE(g_seen.backAtLogin);
    EXPECT_TRUE(g_seen.loginButton);
}

} // namespace hostile_server_root_test
