// The log-in state on our layout with a fake network client: the request's bytes, the refusal
// texts, login.dat, stray answers dropped, the version check, the timeout on a fake clock, the
// card challenges, and then the same conversation over TLS with the scripted peer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/events/VirusDlg.h"
#include "dialog/login/SecurityCardDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateMgr.h"
#include "state/login/LoginFile.h"
#include "state/login/LoginTexts.h"
#include "state/login/StateLogin.h"
#include "support/FakeNetHandler.h"
#include "support/KeyInput.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/effect/EffectInstance.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "system/base/QelException.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BodyOf(const CMsg& m)
{
    return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize());
}

CMsg Make(uint16_t id, const Bytes& body)
{
    return CMsg(id, body.data(), body.size());
}

// A client whose connection attempt hangs until the test says otherwise.
class CHangingNet : public CFakeNetHandler {
public:
    bool Connect(const char*, int) override { connecting = true; return true; }
    bool IsConnecting() const override { return connecting; }
    void Close() override { connecting = false; CFakeNetHandler::Close(); }
    bool connecting = false;
};

class LoginState : public ::testing::Test {
protected:
    LoginState() : m_net(new CHangingNet), m_fx(m_net) {}
    void SetUp() override
    {
        m_state = new CStateLogin;
        try { m_fx.Enter(m_state); } catch (CQelException& e) { FAIL() << e.GetMessage(); }
    }
    // Types the name and password, presses OK and lets the connection come up.
    void LogIn(const char* name = "ab", const char* password = "pw")
    {
        m_fx.SetEditText("UserName", name);
        m_fx.SetEditText("Password", password);
        m_fx.Click("OK");
        m_net->connecting = false;
        m_net->SetConnected(true);
        m_state->MainStep();
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg = Make(id, body);
        m_net->DeliverNow(msg);
    }
    // 1001 accepted: result 0, version 10.215, options 1, avatar 1, name "ab", gender 0, password 0.
    Bytes Accepted(uint16_t minor = 215) const
    {
        return {0, 0, 0, 0, 10, 0, uint8_t(minor), uint8_t(minor >> 8), 1, 1, 2, 0, 'a', 'b', 0, 0};
    }

    CHangingNet* m_net;
    testsupport::CLoginFixture m_fx;
    CStateLogin* m_state = nullptr;
};

TEST_F(LoginState, RequestBytesAndOneRequestPerConnection)
{
    LogIn();
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 1000);
    EXPECT_EQ(BodyOf(m_net->m_sent[0]), (Bytes{2, 0, 'a', 'b', 2, 0, 'p', 'w', 10, 0, 215, 0, 0}));
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_EQ(m_fx.NoticeText(), logintext::kWaiting);
    EXPECT_EQ(m_fx.NoticeKind(), 0);
    EXPECT_STREQ(m_fx.options->GetAccount(), "ab");
    for (int i = 0; i < 5; ++i)
        m_state->MainStep();
    EXPECT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_state->GetWaitStart(), CStateLogin::kNotTimed);
}

// The decoration effect plays from the start and stands at its place from the first frame.
TEST_F(LoginState, DecorationIsPlacedEachFrame)
{
    EXPECT_EQ(m_state->GetDecoration().GetEffectId(), CStateLogin::kDecorationEffect);
    m_state->MainStep();
    const CEffectInstance& e = m_state->GetDecoration();
    const float want[3][3] = {{-52, 65, 0}, {-74, 7, 0}, {0.5f, 0.5f, 0.5f}};
    const plat::math::Vector3* got[3] = {&e.GetPosition(), &e.GetRotation(), &e.GetScale()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(got[i]->x, want[i][0]) << i;
        EXPECT_FLOAT_EQ(got[i]->y, want[i][1]) << i;
        EXPECT_FLOAT_EQ(got[i]->z, want[i][2]) << i;
    }
}

TEST_F(LoginState, EmptyFieldsAskAgain)
{
    for (const char* name : {"", "ab"}) {
        m_fx.SetEditText("UserName", name);
        m_fx.SetEditText("Password", "");
        m_fx.Click("OK");
        EXPECT_EQ(m_fx.NoticeText(), logintext::kEmpty);
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        EXPECT_FALSE(m_net->connecting);
    }
}

TEST_F(LoginState, RefusalTexts)
{
    const struct {
        int32_t result;
        const char* text;
    } cases[] = {
        {-2, "帐号密码错误 请重新输入!"}, {-3, "令牌错误或者令牌验证失败"},   {-4, "此帐号已被封!"},
        {-5, "版本错误 请下载最新客户端!"}, {-11, "令牌服务器错误"},           {-12, "矩阵卡服务器错误"},
        {-13, "获取矩阵卡密码对应编号失败"}, {-14, "矩阵卡密码错误或者验证失败"}, {-1, "无法登录!"},
        {7, "无法登录!"},
    };
    for (const auto& c : cases) {
        LogIn();
        const uint32_t r = uint32_t(c.result);
        Deliver(1001, {uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), uint8_t(r >> 24)});
        EXPECT_EQ(m_fx.NoticeText(), c.text) << c.result;
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        EXPECT_FALSE(m_net->IsConnected());
        EXPECT_FALSE(m_state->IsRequestSent());
    }
}

// The refusal's notice closes with Enter, pressed as a player does after reading it; the Enter
// does not send the log-in again.
TEST_F(LoginState, EnterClosesTheRefusalsNoticeAndSendsNothing)
{
    LogIn();
    Deliver(1001, {0xFE, 0xFF, 0xFF, 0xFF});
    ASSERT_EQ(m_fx.NoticeText(), "帐号密码错误 请重新输入!");
    for (int i = 0; i < 10; ++i) { // the notice's opening effects end
        m_fx.clock->now += 50;
        m_fx.ui->Update();
    }
    m_net->m_sent.clear();
    testsupport::PressKey(*m_fx.ui, testsupport::kScanEnter);
    for (int i = 0; i < 10; ++i) {
        m_fx.clock->now += 50;
        m_fx.ui->Update();
        m_state->MainStep();
    }
    EXPECT_EQ(m_fx.NoticeText(), "");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(LoginState, TheScanButtonOpensTheScanWhichSaysNoScannerIsInstalled)
{
    m_fx.Click("virus");
    ASSERT_NE(m_state->GetVirusDlg(), nullptr);
    m_state->MainStep();
    auto* line = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("ScanningFilename"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetText(), CVirusDlg::kTextNotInstalled);
    m_fx.Click("Scan");
    m_state->MainStep();
    EXPECT_EQ(line->GetText(), CVirusDlg::kTextNotInstalled);
    m_fx.Click("Close");
    m_state->MainStep();
    EXPECT_EQ(m_state->GetVirusDlg(), nullptr);
}

TEST_F(LoginState, ShortAnswersAreRefusals)
{
    const Bytes cases[] = {{}, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0, 10, 0, 215, 0, 1, 1, 2, 0, 'a', 'b', 0}};
    for (const Bytes& body : cases) {
        LogIn();
        Deliver(1001, body);
        EXPECT_EQ(m_fx.NoticeText(), logintext::kRefused) << body.size();
        EXPECT_FALSE(m_state->IsAnswerAccepted());
    }
}

TEST_F(LoginState, AcceptedAnswerThenSceneVariantAfterTheFade)
{
    m_fx.states->SetPartnerChallenge(true);
    LogIn();
    Deliver(1001, Accepted(216));
    EXPECT_TRUE(m_state->IsAnswerAccepted());
    ASSERT_EQ(m_net->m_sent.size(), 2u);
    EXPECT_EQ(m_net->m_sent[1].GetID(), 2066);
    EXPECT_EQ(m_net->m_sent[1].GetBodySize(), 0u);
    EXPECT_EQ(m_net->m_flags[1], 0);
    EXPECT_STREQ(m_fx.options->LoginAnswer().nickname, "ab");
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 1);
    EXPECT_EQ(CStateMgr::KeepAliveTime(), 1000u);
    EXPECT_EQ(m_fx.states->GetLoginTime(), 1000u);
    Deliver(2067, {1});
    EXPECT_EQ(m_fx.room->sceneByte, 1);
    EXPECT_EQ(m_state->GetNextState(), 2);
    EXPECT_TRUE(m_state->IsChangeRequested());
    m_state->MainStep(); // the fade-out is still running
    EXPECT_TRUE(m_state->IsChangeRequested());
    m_fx.clock->now += 1100;
    m_fx.ui->RenderFade(); // the fade's end is taken as it is drawn
    m_state->MainStep();
    EXPECT_FALSE(m_state->IsChangeRequested());
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), 2);
}

TEST_F(LoginState, VersionMismatchKeepsTheConnection)
{
    LogIn();
    Deliver(1001, Accepted(214));
    EXPECT_EQ(m_fx.NoticeText(), logintext::kVersionMismatch);
    EXPECT_TRUE(m_net->IsConnected());
    EXPECT_EQ(m_net->m_sent.size(), 1u);
    Deliver(2067, {1}); // no accepted log-in: dropped
    EXPECT_EQ(m_state->GetNextState(), -1);
}

TEST_F(LoginState, StrayAnswersAreDropped)
{
    Deliver(1001, Accepted());
    Deliver(1024, {});
    Deliver(1026, {6, 0, 'A', '1', 'B', '2', 'C', '3'});
    Deliver(2067, {1});
    EXPECT_FALSE(m_state->IsAnswerAccepted());
    EXPECT_EQ(m_state->GetTokenDlg(), nullptr);
    EXPECT_EQ(m_state->GetMatrixDlg(), nullptr);
    EXPECT_EQ(m_state->GetNextState(), -1);
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(LoginState, ConnectionLostAfterTheRequest)
{
    LogIn();
    m_net->SetConnected(false);
    m_state->MainStep();
    EXPECT_EQ(m_fx.NoticeText(), logintext::kConnectionLost);
    EXPECT_FALSE(m_state->IsRequestSent());
}

TEST_F(LoginState, TimeoutCountsFromTheFirstConnectingFrame)
{
    m_fx.SetEditText("UserName", "ab");
    m_fx.SetEditText("Password", "pw");
    m_fx.Click("OK");
    m_fx.clock->now = 50000; // the button press is long ago: timing starts at the first frame
    m_state->MainStep();
    EXPECT_EQ(m_state->GetWaitStart(), 50000u);
    m_fx.clock->now = 80000;
    m_state->MainStep();
    EXPECT_EQ(m_fx.NoticeText(), logintext::kWaiting);
    m_fx.clock->now = 80001;
    m_state->MainStep();
    EXPECT_EQ(m_fx.NoticeText(), logintext::kTimeout);
    EXPECT_EQ(m_state->GetWaitStart(), 0u);
    EXPECT_FALSE(m_net->connecting);
}

// A server that takes the request and never answers it (or never sends the scene answer after
// an accepted one) does not leave "登录中……" up for ever: 30 s after the request (or the accepted
// answer) the attempt ends with "连接超时……" and the player can try again. A card question waits
// for the player, not the server: no time runs while its dialog is open.
TEST_F(LoginState, AnAnswerThatNeverComesEndsTheAttempt)
{
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "after an accepted answer" : "after the request");
        m_fx.clock->now = 1000;
        LogIn();
        if (accepted)
            Deliver(1001, Accepted());
        m_fx.clock->now = 5000;
        m_state->MainStep(); // the wait is timed from here
        m_fx.clock->now = 35000;
        m_state->MainStep();
        EXPECT_TRUE(m_state->IsRequestSent());
        EXPECT_NE(m_fx.NoticeText(), logintext::kTimeout);
        m_fx.clock->now = 35001;
        m_state->MainStep();
        EXPECT_EQ(m_fx.NoticeText(), logintext::kTimeout);
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        EXPECT_FALSE(m_state->IsRequestSent());
        EXPECT_FALSE(m_state->IsAnswerAccepted());
        EXPECT_FALSE(m_net->IsConnected());
        EXPECT_EQ(m_state->GetNextState(), -1);
    }
    m_fx.clock->now = 100000;
    LogIn();
    Deliver(1024, {});
    ASSERT_NE(m_state->GetTokenDlg(), nullptr);
    m_fx.clock->now = 200000;
    m_state->MainStep();
    EXPECT_TRUE(m_state->IsRequestSent());
    EXPECT_NE(m_fx.NoticeText(), logintext::kTimeout);
}

// An accepted answer whose name is empty lets nobody in.
TEST_F(LoginState, AnAcceptedAnswerWithoutANameIsRefused)
{
    LogIn();
    Deliver(1001, {0, 0, 0, 0, 10, 0, 215, 0, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(m_fx.NoticeText(), logintext::kRefused);
    EXPECT_FALSE(m_state->IsAnswerAccepted());
    EXPECT_FALSE(m_net->IsConnected());
    EXPECT_EQ(m_net->m_sent.size(), 1u); // no 2066
}

TEST_F(LoginState, LoginFileKeepsTheLastAccount)
{
    m_fx.Click("SaveID");
    auto* save = dynamic_cast<Ctl2D::CCtl3StateButton*>(m_fx.Ctl("SaveID"));
    ASSERT_NE(save, nullptr);
    save->SetCheck(true);
    LogIn("dancer", "pw");
    Deliver(1001, Accepted());
    std::ifstream in("login.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "dancer");
    // Unticked: a refused log-in leaves the file, an accepted one deletes it.
    save->SetCheck(false);
    LogIn("dancer", "pw");
    Deliver(1001, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(std::filesystem::exists("login.dat"));
    LogIn("dancer", "pw");
    Deliver(1001, Accepted());
    EXPECT_FALSE(std::filesystem::exists("login.dat"));
}

TEST(LoginFile, ReadBackCutToTwentyBytesOnACharacterBoundary)
{
    testsupport::CLoginFixture fx(nullptr);
    const struct {
        std::string stored, read;
    } cases[] = {
        {std::string(20, 'a'), std::string(20, 'a')},
        {std::string(25, 'b'), std::string(20, 'b')},
        {std::string(19, 'c') + "\xC4\xE3", std::string(19, 'c')},
        {"ab\0cd", "ab"},
    };
    for (const auto& c : cases) {
        loginfile::Save(c.stored);
        std::string name;
        ASSERT_TRUE(loginfile::Load(name));
        EXPECT_EQ(name, c.read);
    }
    loginfile::Save("");
    std::string name = "kept";
    EXPECT_FALSE(loginfile::Load(name));
    loginfile::Remove();
    EXPECT_FALSE(loginfile::Load(name));
    // The state puts a saved name into the box and ticks the box.
    loginfile::Save("saved");
    fx.Enter(new CStateLogin);
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("UserName"))->GetText(), "saved");
    EXPECT_TRUE(dynamic_cast<Ctl2D::CCtl3StateButton*>(fx.Ctl("SaveID"))->GetCheck());
}

TEST_F(LoginState, CardChallengesOpenTheirDialogs)
{
    LogIn();
    Deliver(1026, {6, 0, 'A', '1', 'B', '2', 'C', '3'});
    ASSERT_NE(m_state->GetMatrixDlg(), nullptr);
    EXPECT_EQ(dynamic_cast<CJuZhenKaDlg*>(m_state->GetMatrixDlg())->GetCoordinates(), "A1B2C3");
    Deliver(1024, {});
    EXPECT_NE(m_state->GetTokenDlg(), nullptr);
}

} // namespace
