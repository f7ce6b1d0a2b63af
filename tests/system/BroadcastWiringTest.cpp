// The whole client with the scripted peer over TLS: the broadcast messages reach the real notice
// lines, banner, super-call manager, friend notice queue and baby manager through the router, the
// UI manager draws the lines every frame, and a banner that follows the player's own request
// answers with 2056 when its passes are over; a press on a notice link opens the page. The
// notice objects read a clock that runs 100 times faster than real time, so that three banner
// passes take a fraction of a second.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "data/player/BabyInfoMgr.h"
#include "data/player/FriendNoticeQueue.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/notice/NoticeContext.h"
#include "dialog/notice/SuperCallMgr.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/WindowWnd.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/HeadlessClientEnv.h"
#include "support/StarterRootTest.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "support/render/RecordingOpener.h"
#include "support/net/TestPeer.h"
#include "system/input/KeyMap.h"

namespace broadcast_wiring_test {

namespace {

constexpr uint16_t kMsgReadyForBanner = 9003;

CMsg Notice(uint8_t kind, const char* text)
{
    CMsg msg(2016);
    msg.Write(kind);
    msg << text;
    return msg;
}

CMsg Friend(const char* name)
{
    CMsg msg(2047);
    msg << name;
    return msg;
}

CMsg BabyList()
{
    CMsg msg(11501);
    msg.Write(int32_t(0)).Write(uint8_t(1));
    msg.Write(int32_t(41)).Write(int32_t(1100000)).Write(uint8_t(2)).Write(uint8_t(50)).Write(uint8_t(50));
    msg << "bao";
    msg.Write(uint8_t(1)).Write(uint8_t(3)).Write(uint16_t(20)).Write(uint8_t(80)).Write(uint8_t(60));
    return msg;
}

CMsg BabyItems()
{
    CMsg msg(11513);
    msg.Write(int32_t(2));
    for (int32_t id : {1120001, 1120004}) {
        msg.Write(id).Write(uint16_t(5)).Write(uint8_t(0));
        msg << "t";
        msg.Write(uint8_t(0));
        msg << "n";
        msg.Write(uint16_t(1)).Write(uint8_t(0));
    }
    return msg;
}

CMsg Call(uint16_t id, const char* first)
{
    CMsg msg(id);
    msg.Write(int32_t(0));
    msg << first << "you";
    msg.Write(uint8_t(0)).Write(uint8_t(1));
    msg << "hello";
    return msg;
}

CMsg BannerMsg()
{
    CMsg msg(2055);
    msg.Write(int32_t(0)).Write(int32_t(2));
    msg << "a" << "b" << "c";
    return msg;
}

struct SSeen {
    std::vector<std::string> failures;
    std::string topText, sysText, friendFront, heading;
    size_t friends = 0;
    int babyIndex = -1;
    uint16_t maleBreeding = 0;
    size_t babyItems = 0;
    uint8_t timeline = 0;
    int linkCount = -1;
    bool bannerRan = false;
    bool bannerEnded = false;
    bool clickTaken = false;
};

SSeen g_seen;
int g_stage = 0;
uint32_t g_frozenNow = 0;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_stage) + ": " + what);
    g_stage = -1;
    CloseWindow();
}

INetHandler* Net() { return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr; }

void Drive()
{
    if (testsupport::AnswerCloseQuestion() || g_stage < 0)
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress");
    CTopNoticeBar* bar = CTopNoticeBar::Get();
    CSysNotice* notice = CSysNotice::Get();
    CBannerMgr* banner = CBannerMgr::Get();
    CSuperCallMgr* calls = CSuperCallMgr::Get();
    CFriendNoticeQueue* friends = CFriendNoticeQueue::Get();
    CBabyInfoMgr* babies = CBabyInfoMgr::Get();
    if (!bar || !notice || !banner || !calls || !friends || !babies)
        return Fail("a broadcast object is missing");
    switch (g_stage) {
    case 0:
        if (!Net() || !Net()->Connect("127.0.0.1", g_peer->GetPort()))
            return Fail("connect did not start");
        g_stage = 1;
        return;
    case 1: // everything before the mark has arrived once the second call is in
        if (calls->GetHeading() != "zed对you说:" || babies->GetItems().empty())
            return;
        g_seen.topText = bar->GetText();
        g_seen.sysText = notice->GetText();
        g_seen.linkCount = static_cast<int>(notice->GetLinks().size());
        g_seen.friends = friends->Size();
        g_seen.friendFront = friends->Front();
        g_seen.babyIndex = babies->GetCurrentIndex();
        g_seen.maleBreeding = babies->GetMaleBreedingCount();
        g_seen.babyItems = babies->GetItems().size();
        g_seen.heading = calls->GetHeading();
        g_seen.timeline = calls->GetTimeline();
        banner->SetOwnBannerPending(true);
        if (!Net()->Send(CMsg(kMsgReadyForBanner), 0, 0))
            return Fail("mark not sent");
        g_stage = 2;
        return;
    case 2:
        if (!banner->IsBusy())
            return;
        g_seen.bannerRan = banner->GetText() == "玩家a和玩家b喜结连理：c";
        g_stage = 3;
        return;
    case 3: // the UI manager's frames run the passes
        if (banner->IsBusy())
            return;
        g_seen.bannerEnded = !banner->IsOwnBannerPending();
        // A click on a notice link through the key map's queue: with the clock held still, the
        // link stands where the press lands in the game frame's and the UI manager's click steps.
        g_frozenNow = NoticeNow();
        NoticeContext().now = [] { return g_frozenNow; };
        notice->SetText("see  www.a.cn  now");
        g_frozenNow += 400 * 20;
        notice->Render();
        if (CKeyMap* keys = CKeyMap::Get()) {
            const CSysNotice::SLinkExtent link = notice->GetLinkExtents().at(0);
            SInputEvent press;
            press.nType = INPUT_LBUTTON_DOWN;
            press.nData = SInputEvent::PackPos(static_cast<uint32_t>(link.x - 400 + 800 + 2), 45);
            keys->GetEvents().push_back(press);
        }
        g_stage = 4;
        return;
    case 4: // the press is taken by the next click step
        if (CKeyMap::Get() && !CKeyMap::Get()->GetEvents().empty())
            return;
        g_seen.clickTaken = true;
        g_stage = 5;
        CloseWindow();
        return;
    default:
        return;
    }
}

class DriverState : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void MainStep() override { Drive(); }
    void Render() override {}
    void RenderOverlay() override {}
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.failures.push_back("message box: " + text);
}

class BroadcastWiring : public testsupport::CStarterRootTest {
protected:
    BroadcastWiring() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new DriverState); });
        g_seen = SSeen();
        g_stage = 0;
        g_deadline = testsupport::HangGuardDeadline();
        NoticeContext().now = [] { return static_cast<uint32_t>(SDL_GetTicks64() * 100); };
    }
    void TearDown() override
    {
        NoticeContext() = SNoticeContext();
        CStarterRootTest::TearDown();
        g_peer = nullptr;
    }
};

} // namespace

TEST_F(BroadcastWiring, EveryBroadcastMessageReachesItsOwnerAndTheBannerAnswers)
{
    testsupport::CRecordingOpener opener;
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept()
        .Send(Notice(0, "top line"))
        .Send(Notice(1, "see  www.a.cn  now"))
        .Send(Friend("ann"))
        .Send(Friend("bob"))
        .Send(Friend("cy"))
        .Send(BabyList())
        .Send(BabyItems())
        .Send(Call(2125, "amy"))
        .Send(Call(2134, "zed"))
        .ExpectId(kMsgReadyForBanner)
        .Send(BannerMsg())
        .Expect(CMsg(2056))
        .ExpectClosed();
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_stage, 5);
    // 2016: kind 0 to the top bar, kind 1 to the system notice with its link.
    EXPECT_EQ(g_seen.topText, "top line");
    EXPECT_EQ(g_seen.sysText, "see  www.a.cn  now");
    EXPECT_EQ(g_seen.linkCount, 1);
    EXPECT_EQ(g_seen.friends, 3u);
    EXPECT_EQ(g_seen.friendFront, "ann");
    EXPECT_EQ(g_seen.babyIndex, 0);
    EXPECT_EQ(g_seen.maleBreeding, 5);
    EXPECT_EQ(g_seen.babyItems, 1u);
    EXPECT_EQ(g_seen.heading, "zed对you说:");
    EXPECT_EQ(g_seen.timeline, CSuperCallMgr::kSliding);
    EXPECT_TRUE(g_seen.bannerRan);
    EXPECT_TRUE(g_seen.bannerEnded);
    // The press on the link reached the desktop's browser as one http argument.
    EXPECT_TRUE(g_seen.clickTaken);
    EXPECT_EQ(opener.Arguments(), "http://www.a.cn\n");
}

} // namespace broadcast_wiring_test
