// The network-aware dialog base: awaited replies, control locks, handlers by id, time-out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialog/DlgTestSupport.h"
#include "dialog/NetDlgBase.h"
#include "net/Msg.h"
#include "platform/Settings.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

using namespace dlgtest;

namespace {

// Requests 7001 and 7003 (replies 7002, 7004); 7010 is pushed by the server; "BtnOk" and
// "BtnUse" are locked, "Missing" names no control.
class CPieceDlg : public CNetDlgBase {
public:
    // Fills the tables that the base works from: handlers by message id and the names of the
    // controls to lock. "Missing" stands between the two real names, so a lock or release that
    // stopped at an unknown name would leave "BtnUse" wrong.
    void InitNet() override
    {
        SetHandler(7002, &CPieceDlg::OnFirstAck);
        SetHandler(7004, &CPieceDlg::OnSecondAck);
        SetHandler(7010, &CPieceDlg::OnPushed);
        AddLockName("BtnOk");
        AddLockName("Missing");
        AddLockName("BtnUse");
        SetEffects(1, 1, 1);
        log += "InitNet;";
    }
    void CreateControls() override { log += "CreateControls;"; }

    // Logs the result and, when followUp is set, sends a second request from inside the handler.
    // The flag is cleared first, so one setting gives one follow-up.
    void OnFirstAck(CMsg* msg)
    {
        log += std::string("first:") + (ReadResultOk(msg) ? "ok" : "fail") + ";";
        if (followUp) {
            followUp = false;
            CMsg next(7003);
            SendRequest(&next, 1, 0);
        }
    }
    void OnSecondAck(CMsg*) { log += "second;"; }
    void OnPushed(CMsg*) { log += "pushed;"; }

    bool Send(uint16_t id)
    {
        CMsg msg(id);
        return SendRequest(&msg, 1, 0);
    }

    std::string log;
    bool followUp = false;

protected:
    // Keeps the tests silent.
    void PlayDlgSound(int) override {}
};

class NetDlgBaseTest : public ::testing::Test {
protected:
    // Builds the time source, the local time on it, the instance manager and then the UI manager,
    // where the two buttons are registered under the names the dialog locks.
    void SetUp() override
    {
        m_net = new CFakeNetHandler();
        m_net->SetConnected(true);
        m_clock.Set(5000);
        m_local = CreateLocalTime(&m_clock);
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clock), m_local, m_net);
        m_local->Tick();
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->RegisterCtl("BtnOk", &m_ok);
        m_ui->RegisterCtl("BtnUse", &m_use);
        // The settings outlive a single test, so the time-out is erased before and after each one;
        // otherwise a value set by one test would change the default seen by another.
        plat::GetSettings().Erase(CNetDlgBase::kTimeoutSetting);
    }
    void TearDown() override
    {
        plat::GetSettings().Erase(CNetDlgBase::kTimeoutSetting);
        // The UI manager goes before the instance manager. The buttons are members of the fixture
        // and outlive both.
        m_ui.reset();
        m_instance.reset();
    }
    static CMsg Reply(uint16_t id, uint32_t result)
    {
        CMsg msg(id);
        msg.Write(result);
        return msg;
    }
    // Hands the message straight to the dialog, past the network client. The default result 0
    // means success.
    void Receive(CNetDlgBase& dlg, uint16_t id, uint32_t result = 0)
    {
        CMsg msg = Reply(id, result);
        dlg.OnNetMsg(&msg);
    }
    // Moves the fake clock and then ticks the local time built on it; a dialog notices an expired
    // wait only in its next Run.
    void Advance(uint32_t ms)
    {
        m_clock.Advance(ms);
        m_local->Tick();
    }

    plat::clock::FakeTimeSource m_clock;
    ILocalTime* m_local = nullptr;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    CPlainCtl m_ok{"BtnOk"};
    CPlainCtl m_use{"BtnUse"};
};

TEST_F(NetDlgBaseTest, CreateFillsTheTablesThenBuildsTheControls)
{
    CPieceDlg dlg;
    dlg.Run();
    EXPECT_EQ(dlg.log, "InitNet;CreateControls;");
    EXPECT_TRUE(dlg.IsCreated());
}

TEST_F(NetDlgBaseTest, RequestLocksUntilItsReplyIsHandled)
{
    CPieceDlg dlg;
    dlg.Run();
    EXPECT_TRUE(dlg.Send(7001));
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7001);
    EXPECT_EQ(m_net->m_flags[0], 1);
    // The awaited id is the request id plus one: 7001 waits for 7002.
    EXPECT_EQ(dlg.GetAwaited(), std::vector<uint16_t>{7002});
    EXPECT_TRUE(m_ok.IsDisabled());
    EXPECT_TRUE(m_use.IsDisabled());

    // Messages of other features are dropped and leave the locks.
    Receive(dlg, 2001);
    EXPECT_TRUE(m_ok.IsDisabled());
    Receive(dlg, 7002, 0);
    EXPECT_EQ(dlg.log, "InitNet;CreateControls;first:ok;");
    EXPECT_TRUE(dlg.GetAwaited().empty());
    EXPECT_FALSE(m_ok.IsDisabled());
    EXPECT_FALSE(m_use.IsDisabled());
}

// Each request adds an entry, even a duplicate one, but a single reply removes all entries with
// its id. Result 3 is a failure, and it releases the controls just as a success does.
TEST_F(NetDlgBaseTest, TheSameRequestTwiceIsReleasedByTheFirstReply)
{
    CPieceDlg dlg;
    dlg.Run();
    dlg.Send(7001);
    dlg.Send(7001);
    EXPECT_EQ(dlg.GetAwaited(), (std::vector<uint16_t>{7002, 7002}));
    Receive(dlg, 7002, 3);
    EXPECT_EQ(dlg.log, "InitNet;CreateControls;first:fail;");
    EXPECT_TRUE(dlg.GetAwaited().empty());
    EXPECT_FALSE(m_ok.IsDisabled());
}

// The replies come in the opposite order to the requests. 7004 leaves 7002 in the list, and the
// controls stay locked until the list is empty.
TEST_F(NetDlgBaseTest, TwoDifferentRequestsUnlockOnlyAfterBoth)
{
    CPieceDlg dlg;
    dlg.Run();
    dlg.Send(7001);
    dlg.Send(7003);
    Receive(dlg, 7004);
    EXPECT_TRUE(m_ok.IsDisabled());
    Receive(dlg, 7002);
    EXPECT_FALSE(m_ok.IsDisabled());
}

// The handler of 7002 sends 7003, so 7004 is in the list when the handling ends. Releasing without
// regard to what the handler sent would enable the buttons too early.
TEST_F(NetDlgBaseTest, FollowUpRequestFromAHandlerKeepsTheLock)
{
    CPieceDlg dlg;
    dlg.Run();
    dlg.followUp = true;
    dlg.Send(7001);
    Receive(dlg, 7002);
    EXPECT_EQ(dlg.GetAwaited(), std::vector<uint16_t>{7004});
    EXPECT_TRUE(m_ok.IsDisabled());
    Receive(dlg, 7004);
    EXPECT_FALSE(m_ok.IsDisabled());
    EXPECT_EQ(m_net->m_sent.size(), 2u);
}

TEST_F(NetDlgBaseTest, PushedMessageIsHandledAndLeavesTheLocks)
{
    CPieceDlg dlg;
    dlg.Run();
    dlg.Send(7001);
    Receive(dlg, 7010);
    EXPECT_EQ(dlg.log, "InitNet;CreateControls;pushed;");
    EXPECT_TRUE(m_ok.IsDisabled());
    // Without a request outstanding a pushed message does not touch the controls either.
    Receive(dlg, 7002);
    // Disabled by hand while nothing is awaited: a release run by the pushed message would enable
    // it again and be caught below.
    m_use.SetEnable(false);
    Receive(dlg, 7010);
    EXPECT_TRUE(m_use.IsDisabled());
}

TEST_F(NetDlgBaseTest, HiddenControlIsNotLockedButIsEnabledOnRelease)
{
    CPieceDlg dlg;
    dlg.Run();
    m_use.SetVisible(false);
    m_use.SetEnable(false); // the dialog disabled it itself
    m_ok.SetVisible(true);
    dlg.Send(7001);
    EXPECT_TRUE(m_ok.IsDisabled());
    m_use.SetEnable(true);
    EXPECT_FALSE(m_use.IsDisabled()); // left as it was by the lock
    m_use.SetEnable(false);
    // The release enables every listed control that exists, hidden ones too, and does not remember
    // who disabled it. A dialog that wants a button to stay off must disable it again after the
    // reply.
    Receive(dlg, 7002);
    EXPECT_FALSE(m_use.IsDisabled());
    EXPECT_FALSE(m_ok.IsDisabled());
}

TEST_F(NetDlgBaseTest, ReplyWithoutHandlerStaysAwaitedUntilTheTimeOut)
{
    plat::GetSettings().SetInt(CNetDlgBase::kTimeoutSetting, 10000);
    CPieceDlg dlg;
    dlg.Run();
    dlg.Send(7005); // its reply 7006 has no handler
    Receive(dlg, 7006);
    EXPECT_EQ(dlg.GetAwaited(), std::vector<uint16_t>{7006});
    // One millisecond short of the limit the lock holds; at exactly 10000 the next Run clears the
    // list and releases the buttons.
    Advance(9999);
    dlg.Run();
    EXPECT_TRUE(m_ok.IsDisabled());
    Advance(1);
    dlg.Run();
    EXPECT_TRUE(dlg.GetAwaited().empty());
    EXPECT_FALSE(m_ok.IsDisabled());
    EXPECT_FALSE(m_use.IsDisabled());
    // A late reply is still handled and changes nothing.
    Receive(dlg, 7002);
    EXPECT_FALSE(m_ok.IsDisabled());
}

TEST_F(NetDlgBaseTest, TimeOutCountsFromTheLastRequestAndZeroWaitsForEver)
{
    plat::GetSettings().SetInt(CNetDlgBase::kTimeoutSetting, 1000);
    CPieceDlg dlg;
    dlg.Run();
    dlg.Send(7001);
    Advance(800);
    dlg.Send(7003);
    // 1600 ms after the first request but only 800 after the second, which restarted the count;
    // the next 200 reach the limit of 1000.
    Advance(800);
    dlg.Run();
    EXPECT_TRUE(m_ok.IsDisabled());
    Advance(200);
    dlg.Run();
    EXPECT_FALSE(m_ok.IsDisabled());

    // The same dialog obeys the changed value, so the setting is not fixed when the dialog is
    // built.
    plat::GetSettings().SetInt(CNetDlgBase::kTimeoutSetting, 0);
    dlg.Send(7001);
    Advance(1000000);
    dlg.Run();
    EXPECT_TRUE(m_ok.IsDisabled());
}

// Relies on SetUp having erased the setting, so that the built-in 30000 ms applies.
TEST_F(NetDlgBaseTest, DefaultTimeOutIsThirtySeconds)
{
    CPieceDlg dlg;
    dlg.Run();
    dlg.Send(7001);
    Advance(29999);
    dlg.Run();
    EXPECT_TRUE(m_ok.IsDisabled());
    Advance(1);
    dlg.Run();
    EXPECT_FALSE(m_ok.IsDisabled());
}

TEST_F(NetDlgBaseTest, WithoutNetworkClientTheRequestFailsButStillLocks)
{
    // Takes the network client away while the UI manager stays, so the names can still be looked
    // up and locked. The second reset in TearDown then finds an empty pointer and does nothing.
    m_instance.reset();
    CPieceDlg dlg;
    dlg.Run();
    EXPECT_FALSE(dlg.Send(7001));
    EXPECT_TRUE(m_ok.IsDisabled());
    EXPECT_FALSE(dlg.SendRequest(nullptr, 0, 0));
}

// Success needs four bytes that are all zero; bytes after them are ignored. The row ending in 0x80
// shows that the highest byte counts as well.
TEST(ReadResultOk, ResultCodes)
{
    const struct {
        std::vector<uint8_t> body;
        bool ok;
    } rows[] = {
        {{0, 0, 0, 0}, true},
        {{0, 0, 0, 0, 9}, true},
        {{1, 0, 0, 0}, false},
        {{0, 0, 0, 0x80}, false},
        {{0, 0, 0}, false}, // too short to hold a result: no success
        {{}, false},
    };
    for (const auto& r : rows) {
        CMsg msg(7002, r.body.data(), r.body.size());
        EXPECT_EQ(ReadResultOk(&msg), r.ok) << r.body.size();
    }
    EXPECT_FALSE(ReadResultOk(nullptr));
}

} // namespace
