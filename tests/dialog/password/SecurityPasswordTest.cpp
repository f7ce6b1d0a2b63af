// The security password over our layout with the UI manager and a recording network client:
// the digest, guarded requests held and sent once, the answers (right, wrong, unknown, unasked,
// empty), Cancel and Escape, the log-in question and the switch-off, the help popup holding the
// question back, the password page, and that no byte of the typed password or of its digest is
// left after OK.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBuffer.h"
#include "2DControl/edit/EditText.h"
#include "dialog/password/Md5HexDigest.h"
#include "dialog/password/PasswordWebPage.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/password/SecurityPasswordDlg.h"
#include "dialog/password/SecurityPasswordLinks.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/lobbysel/FirstLoginDialogs.h"
#include "BodyHex.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/SecurityPasswordLayout.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace security_password_test {

constexpr const char* kRightDigest = "81dc9bdb52d04dc20036dbd8313ed055"; // MD5 of "1234"

using security_password_tests::BodyHex;

// The length is given, so a zero byte does not end the search: the raw bytes of an object or of a
// message body can be searched as well as text.
bool Holds(const void* data, size_t size, std::string_view needle)
{
    const std::string_view bytes(static_cast<const char*>(data), size);
    return bytes.find(needle) != std::string_view::npos;
}

// A string's whole buffer, its spare capacity included.
bool StringHolds(const std::string& text, std::string_view needle)
{
    return Holds(text.data(), text.capacity(), needle);
}

// A request with a five-byte body: the goods number in four bytes, lowest first, then the byte 1.
// Purchase(7) reads 07 00 00 00 01 in hexadecimal, so two purchases can be told apart by their
// first byte.
CMsg Purchase(int32_t goods)
{
    CMsg msg(5002);
    msg.Write(goods).Write(uint8_t(1));
    return msg;
}

// Each test gets its own UI manager and recording network client, but the CSecurityPassword
// instance is one for the whole process. The constructor and the destructor both restart it, so
// neither an earlier nor a later test meets a held request or an open question.
class SecurityPassword : public ::testing::Test {
protected:
    // m_fx is built from m_net. Members are initialised in the order of their declaration, so
    // m_net has to stay declared before m_fx.
    SecurityPassword() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        m_net->SetConnected(true);
        testsupport::WriteSecurityPasswordFiles(m_fx.cwd.Path());
        InstallSecurityPassword(*m_fx.ui);
        Password().Restart();
        // The account name is the first string of every 2155 body compared below: 0600, then the
        // six letters of "secure".
        m_fx.options->SetAccount("secure");
    }
    // This body runs before the members are destroyed, so m_fx.ui still exists when the password
    // is taken off it. The page opener and the host setting are process-wide as well and would
    // otherwise reach the next test.
    ~SecurityPassword() override
    {
        RemoveSecurityPassword(m_fx.ui.get());
        Password().Restart();
        PasswordPageOpener() = nullptr;
        plat::GetSettings().Erase(kPasswordPageHostKey);
    }

    static CSecurityPassword& Password() { return *CSecurityPassword::Instance(); }
    void Frame() { m_fx.ui->Update(); }
    // Null when no dialog is open, and also when the dialog in that place is of another class.
    CSecurityPasswordDlg* Dlg() const { return dynamic_cast<CSecurityPasswordDlg*>(m_fx.ui->GetPasswordDlg()); }
    // Types into the box of the dialog on screen and presses OK.
    void Enter(const char* password)
    {
        Frame(); // the dialog's first frame builds it
        // A failed ASSERT leaves Enter only; the calling test runs on and reports its own failures
        // after it.
        ASSERT_NE(Dlg(), nullptr);
        m_fx.SetEditText("SecPassword", password);
        m_fx.Click("OK");
    }
    // The server's answer as the router hands it on.
    void Answer(const std::vector<uint8_t>& body)
    {
        // The body is given as bytes so that a test can also send none: {0} accepts the password,
        // {1} refuses it, {} is a message without its answer byte.
        CMsg msg(2156, body.data(), body.size());
        // The handler is looked up at every call, as it is there only while the security password
        // is installed; without one the answer is dropped.
        if (const auto& entry = GetStateServices().consumers.securityPassword)
            entry(&msg);
    }
    // The ids in the order of sending, so one comparison checks what went out, how often and in
    // which order.
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // The frame before the click lets the notice build its buttons; the frame after it lets the UI
    // manager act on what the click closed or opened.
    void CloseNotice(const char* button)
    {
        Frame();
        m_fx.Click(button);
        Frame();
    }

    CFakeNetHandler* m_net; // owned by the fixture's instance manager
    testsupport::CLoginFixture m_fx;
};

TEST(Md5HexDigest, KnownDigestsOfExactlyTheGivenBytes)
{
    // The bytes are a std::string because the length counts: "a\0b" is three bytes, and as a plain
    // C string it would be hashed as "a".
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"1234", kRightDigest},
        {std::string("\xC3\xDC\xC2\xEB"), "d2293e30f0c964c5f6242486aa8a483c"}, // 密码 in GBK
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},     // a zero byte inside
    };
    for (const auto& c : cases) {
        const DigestText text = Md5HexDigest(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text.get(), c.digest);
        // An MD5 digest has 16 bytes, so its text has 32 digits; the messages below carry this
        // length as 2000, lowest byte first.
        EXPECT_EQ(std::strlen(text.get()), 32u);
    }
    // No bytes with a length above zero, or a negative length, give no digest at all. No bytes
    // with length zero is the empty message and gives the same digest as "".
    EXPECT_EQ(Md5HexDigest(nullptr, 3), nullptr);
    EXPECT_EQ(Md5HexDigest("abc", -1), nullptr);
    EXPECT_STREQ(Md5HexDigest(nullptr, 0).get(), "d41d8cd98f00b204e9800998ecf8427e");
}

// The tests below rely on these values. The check starts switched on but has no effect while
// m_hasPassword is 0, which is why most of them set only that field before they send a guarded
// request.
TEST_F(SecurityPassword, StartValues)
{
    EXPECT_EQ(Password().m_hasPassword, 0);
    EXPECT_EQ(Password().m_required, 1);
    EXPECT_EQ(Password().m_dlgClosed, 1);
    EXPECT_EQ(Password().m_resendHeld, 0);
    EXPECT_EQ(Password().m_askOnLogin, 1);
    EXPECT_EQ(Password().m_askOpen, 0);
    EXPECT_EQ(Password().m_heldMsg.GetBodySize(), 0u);
}

TEST_F(SecurityPassword, GuardedRequestsGoOutAtOnceWithoutPasswordOrCheck)
{
    // A request is stopped only when the account has a password and the check is on, so each row
    // has at least one of the two at 0. The flag plays no part in that choice and is passed on to
    // the network client unchanged.
    const struct {
        uint8_t hasPassword, required, flag;
    } cases[] = {{0, 1, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Password().m_hasPassword = c.hasPassword;
        Password().m_required = c.required;
        const CMsg request = Purchase(7);
        Password().SendGuarded(&request, c.flag);
        ASSERT_EQ(m_net->m_sent.size(), 1u);
        EXPECT_EQ(m_net->m_sent[0], request);
        EXPECT_EQ(m_net->m_flags[0], c.flag);
        EXPECT_EQ(m_fx.ui->GetPasswordDlg(), nullptr);
        EXPECT_EQ(Password().m_dlgClosed, 1);
    }
}

TEST_F(SecurityPassword, HeldRequestGoesOutOnceAfterTheRightPassword)
{
    // With m_required at its start value 1, this is all it takes for the guard to stop a request.
    Password().m_hasPassword = 1;
    const CMsg first = Purchase(7);
    Password().SendGuarded(&first, 1);
    const CMsg second = Purchase(9);
    Password().SendGuarded(&second, 1); // replaces the held copy and rebuilds the dialog
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(Password().m_dlgClosed, 0);
    EXPECT_TRUE(Password().IsBusy());
    Enter("1234");
    // 2155: str "secure", str digest, flag 1; then the dialog window hides until the answer.
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{2155});
    // The body takes 2 + 6 + 2 + 32 = 42 bytes: each string has its length in two bytes, lowest
    // first, in front. The digest travels as text, so its first digits "81" appear here as 3831.
    EXPECT_EQ(BodyHex(m_net->m_sent[0]), "0600736563757265"
                                     "2000"
                                     "3831646339626462353264303464633230303336646264383331336564303535");
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_FALSE(m_fx.Ctl("SecurityPassword")->IsVisible());
    // Hidden is not closed: the dialog counts as open until the server has answered, so the state
    // stays busy and the request stays held.
    EXPECT_EQ(Password().m_dlgClosed, 0);

    Answer({0});
    EXPECT_EQ(m_fx.NoticeText(), "密码正确,操作成功");
    EXPECT_EQ(m_fx.NoticeKind(), 1);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{2155, 5002}));
    EXPECT_EQ(BodyHex(m_net->m_sent[1]), "0900000001"); // the second request, byte for byte
    EXPECT_EQ(m_net->m_flags[1], 1);
    // The accepted answer marks the dialog as done; the UI manager takes it and its layer away in
    // the next frame.
    Frame();
    EXPECT_EQ(m_fx.ui->GetPasswordDlg(), nullptr);
    EXPECT_EQ(m_fx.ui->GetLayer(14)->m_firstChild, nullptr);
    EXPECT_FALSE(Password().IsBusy());

    // A repeated answer buys nothing more.
    Answer({0});
    // The first answer used up both the awaited 2155 and the held request. If either stayed, a
    // repeated answer would buy the goods twice.
    EXPECT_EQ(m_net->m_sent.size(), 2u);
}

// With flag 0 the password is still asked for, but the request itself is dropped: after the right
// answer only the 2155 has gone out, and the caller has to send the request anew.
TEST_F(SecurityPassword, RequestWithFlagZeroIsNotHeld)
{
    Password().m_hasPassword = 1;
    const CMsg request = Purchase(7);
    Password().SendGuarded(&request, 0);
    EXPECT_NE(m_fx.ui->GetPasswordDlg(), nullptr);
    EXPECT_EQ(Password().m_resendHeld, 0);
    Enter("1234");
    Answer({0});
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2155});
}

TEST_F(SecurityPassword, WrongOrUnknownAnswerShowsTheNoticeAndAFreshDialogStillHolding)
{
    // Only 0 accepts. The values 2 and 255 stand for answers without a meaning of their own, which
    // must be treated as a refusal and not let the purchase through.
    for (uint8_t refusal : {uint8_t(1), uint8_t(2), uint8_t(255)}) {
        SCOPED_TRACE(int(refusal));
        m_net->m_sent.clear();
        // The round before ended with Cancel, which keeps the held copy; the restart makes every
        // round begin without one.
        Password().Restart();
        Password().m_hasPassword = 1;
        const CMsg request = Purchase(7);
        Password().SendGuarded(&request, 1);
        Enter("0000");
        IUIDialog* first = m_fx.ui->GetPasswordDlg();
        Answer({refusal});
        EXPECT_EQ(m_fx.NoticeText(), "密码错误，请重新输入");
        CloseNotice("Dialog-Close");
        ASSERT_NE(Dlg(), nullptr);
        EXPECT_NE(m_fx.ui->GetPasswordDlg(), first);
        EXPECT_TRUE(m_fx.Ctl("SecurityPassword")->IsVisible());
        // The refusal must not lose the purchase: the fresh dialog still stands for the same held
        // request.
        EXPECT_EQ(Password().m_resendHeld, 1);
        // Cancel works on the fresh dialog: the layer goes, nothing is sent.
        m_fx.Click("Cancel");
        Frame();
        EXPECT_EQ(m_fx.ui->GetPasswordDlg(), nullptr);
        EXPECT_EQ(m_fx.ui->GetLayer(14)->m_firstChild, nullptr);
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{2155});
    }
}

TEST_F(SecurityPassword, WrongThenRightSendsTheHeldRequest)
{
    Password().m_hasPassword = 1;
    const CMsg request = Purchase(7);
    Password().SendGuarded(&request, 1);
    Enter("0000");
    Answer({1});
    CloseNotice("Dialog-Close");
    Enter("1234");
    Answer({0});
    // Each entry sends a 2155 of its own, and the held request follows only the accepted one.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2155, 2155, 5002}));
}

TEST_F(SecurityPassword, CancelAndEscapeSendNothingAndKeepTheHeldCopy)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        Password().m_hasPassword = 1;
        const CMsg request = Purchase(7);
        Password().SendGuarded(&request, 1);
        Frame();
        if (escape)
            m_fx.ui->OnEscapeKey(CQelUIMgr::kKeyEscape, 0, nullptr);
        else
            m_fx.Click("Cancel");
        // The state changes at once, while the dialog itself goes in the next frame. The order of
        // these checks shows both steps.
        EXPECT_EQ(Password().m_dlgClosed, 1);
        Frame();
        EXPECT_EQ(m_fx.ui->GetPasswordDlg(), nullptr);
        EXPECT_TRUE(m_net->m_sent.empty());
        // Cancel keeps the copy and its mark, but neither sends anything by itself: a held request
        // leaves only on an accepted password.
        EXPECT_EQ(Password().m_heldMsg, request);
        EXPECT_EQ(Password().m_resendHeld, 1);
    }
}

TEST_F(SecurityPassword, AnswersNobodyAskedForOrWithoutTheirByteChangeNothing)
{
    Password().m_hasPassword = 1;
    const CMsg request = Purchase(7);
    Password().SendGuarded(&request, 1);
    // No 2155 sent yet: neither a resend nor a switch-off.
    Answer({0});
    CMsg unasked(2156);
    unasked.Write(uint8_t(0));
    // The switch-off has to check for itself that a password was sent; a bare 0 from the server
    // must not turn the check off.
    Password().ApplySwitchOff(&unasked);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(Password().m_required, 1);
    EXPECT_EQ(m_fx.NoticeKind(), -1);
    Enter("1234");
    Answer({}); // no byte: refused, the 2155 still awaits its answer
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2155});
    // An answer without its byte must not count as the one awaited. If it lowered the count to 0,
    // the real answer that follows would be taken as unasked and the purchase would never go out.
    EXPECT_EQ(Password().GetAnswersAwaited(), 1);
    Answer({0});
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2155, 5002}));
}

TEST_F(SecurityPassword, LogInQuestionAnswers)
{
    // Only answer 4 opens the password dialog, because switching the check off needs the password.
    // The others, 0 included, leave the check on and ask for nothing.
    const struct {
        int answer;
        bool dialog;
    } cases[] = {{3, false}, {4, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The answer of the round before left m_askOnLogin at 0, and without a restart the
        // question would not appear again.
        Password().Restart();
        Password().m_hasPassword = 1;
        Password().CheckOnLogin();
        EXPECT_EQ(m_fx.NoticeKind(), 4);
        EXPECT_EQ(m_fx.NoticeText(), "亲爱的玩家，您已经设置了安全密码，是否需要开启？开启后，进行MB相关操作及删除服饰道具都需要输入该密码。"
                                     "你也可以在游戏的选项设置中开启或关闭安全密码。");
        EXPECT_TRUE(Password().IsBusy());
        Password().OnAskEnableResult(c.answer);
        EXPECT_EQ(Password().m_askOnLogin, 0);
        EXPECT_EQ(Password().m_askOpen, 0);
        // Even for answer 4 the check is still on here: it goes off only after the server has
        // accepted the password.
        EXPECT_EQ(Password().m_required, 1);
        EXPECT_EQ(m_fx.ui->GetPasswordDlg() != nullptr, c.dialog);
        EXPECT_EQ(Password().IsBusy(), c.dialog);
        // Answered: the next server list asks no more.
        m_fx.ui->CloseNotice();
        Password().CheckOnLogin();
        EXPECT_EQ(m_fx.NoticeKind(), -1);
        if (CSecurityPasswordDlg* dlg = Dlg())
            dlg->Close();
        Frame(); // a dialog's first frame builds it, the next one sees it closed
        Frame();
    }
    // An account without a password: no question, the check is off.
    Password().Restart();
    Password().CheckOnLogin();
    EXPECT_EQ(m_fx.NoticeKind(), -1);
    EXPECT_EQ(Password().m_required, 0);
    // The question was never put, so it stays due; once the account has a password, a later call
    // can still ask it.
    EXPECT_EQ(Password().m_askOnLogin, 1);
}

TEST_F(SecurityPassword, QuestionButtonsReachTheAnswer)
{
    Password().m_hasPassword = 1;
    Password().CheckOnLogin();
    CloseNotice("Dialog-Close1");
    EXPECT_NE(Dlg(), nullptr);
    // This dialog serves the switch-off alone, so there is no request to send after the right
    // password.
    EXPECT_EQ(Password().m_resendHeld, 0);
}

TEST_F(SecurityPassword, SwitchOffWithTheRightPasswordThenTheSwitchCarriesZero)
{
    Password().m_hasPassword = 1;
    Password().CheckOnLogin();
    Password().OnAskEnableResult(CSecurityPassword::kAnswerClose);
    Enter("1234");
    // The router, then the server selection.
    CMsg ack(2156);
    ack.Write(uint8_t(0));
    GetStateServices().consumers.securityPassword(&ack);
    EXPECT_EQ(m_fx.NoticeText(), "密码正确,操作成功");
    // The same message is read by two receivers in turn. It is reset between them so that the
    // second one finds the answer byte again.
    ack.Clear();
    Password().ApplySwitchOff(&ack);
    EXPECT_EQ(m_fx.NoticeText(), "安全密码已关闭，你本次登录进行的各项操作不再需要输入安全密码。下次登录安全密码还会保障你的帐号安全。");
    EXPECT_EQ(Password().m_required, 0);
    // The switch message carries m_required as its one byte: 00 here after the switch-off, 01 in
    // the next test, where the check stayed on.
    Password().SendSwitch();
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{2155, 2157}));
    EXPECT_EQ(BodyHex(m_net->m_sent[1]), "00");
    EXPECT_EQ(m_net->m_flags[1], 0);
    // Guarded requests now go out directly.
    const CMsg request = Purchase(3);
    Password().SendGuarded(&request, 1);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2155, 2157, 5002}));
}

TEST_F(SecurityPassword, WrongPasswordDoesNotSwitchOff)
{
    Password().m_hasPassword = 1;
    // Opens the password dialog directly, without the log-in question before it.
    Password().ConfirmSwitchOff();
    Enter("9");
    CMsg ack(2156);
    ack.Write(uint8_t(1));
    GetStateServices().consumers.securityPassword(&ack);
    ack.Clear();
    Password().ApplySwitchOff(&ack);
    EXPECT_EQ(Password().m_required, 1);
    EXPECT_EQ(m_fx.NoticeText(), "密码错误，请重新输入");
    Password().SendSwitch();
    EXPECT_EQ(BodyHex(m_net->m_sent.back()), "01");
}

TEST_F(SecurityPassword, FirstLogInAsksOnlyAfterTheHelpPopup)
{
    // A help popup that does nothing but report itself closed when the test says so; the test
    // keeps the pointer to set that mark.
    struct CHelp : IStateDialog {
        void Run() override {}
        bool IsClosed() const override { return closed; }
        void OnNetMsg(CMsg*) override {}
        bool closed = false;
    };
    CHelp* help = new CHelp;
    FirstLoginMakers().help = [help]() -> IStateDialog* { return help; };
    m_fx.options->LoginAnswer().hasAvatar = 1;
    m_fx.options->SetLessonsDone(4);
    m_fx.options->SetServerHelp(true);
    Password().m_hasPassword = 1;
    {
        CFirstLoginFlow flow;
        flow.OpenAtEntry();
        // With the help open, the flow takes the question back by clearing m_askOnLogin, so the
        // server list arriving meanwhile finds nothing to ask. Step asks once it sees the popup
        // closed.
        EXPECT_EQ(Password().m_askOnLogin, 0);
        Password().CheckOnLogin(); // a server list while the help is open
        EXPECT_EQ(m_fx.NoticeKind(), -1);
        help->closed = true;
        flow.Step();
        EXPECT_EQ(m_fx.NoticeKind(), 4);
        EXPECT_EQ(Password().m_askOpen, 1);
    }
    // Without a help popup to show, the question comes at once.
    FirstLoginMakers().help = nullptr;
    m_fx.ui->CloseNotice();
    Password().Restart();
    Password().m_hasPassword = 1;
    // The help is still wanted, so only the lack of a popup to show decides that the question is
    // not put off.
    m_fx.options->SetServerHelp(true);
    CFirstLoginFlow flow;
    flow.OpenAtEntry();
    EXPECT_EQ(m_fx.NoticeKind(), 4);
    EXPECT_EQ(Password().m_askOnLogin, 1);
}

TEST_F(SecurityPassword, CreateNoticesOpenThePasswordPageOnlyWithAHost)
{
    std::vector<std::string> opened;
    // Records the address in place of opening a page; returning true reports that the page was
    // opened.
    PasswordPageOpener() = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    Password().ShowCreateFirst();
    EXPECT_EQ(m_fx.NoticeKind(), 5);
    EXPECT_EQ(m_fx.NoticeText(), "请先创建相关密码才可删除服饰或道具");
    CloseNotice("Dialog-Create");
    EXPECT_TRUE(opened.empty()); // no host set: nothing opens

    // Answer 3 opens the page, 2 does not. The host may carry a port, but a slash, a question mark
    // or a blank makes it refused, so the setting can choose only the host and never the path of
    // the address.
    const struct {
        const char* host;
        int answer;
        const char* address;
    } cases[] = {
        {"account.example.test", 3, "https://account.example.test/setshoppass.php"},
        {"account.example.test:8443", 3, "https://account.example.test:8443/setshoppass.php"},
        {"account.example.test", 2, nullptr},
        {"evil.test/x?y", 3, nullptr},
        {"a b", 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        opened.clear();
        plat::GetSettings().SetString(kPasswordPageHostKey, c.host);
        // A refused host opens nothing at all, not even a page at some default address.
        OpenPasswordWebPage(c.answer);
        EXPECT_EQ(opened, c.address ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    }
    Password().ShowCreateHint();
    EXPECT_EQ(m_fx.NoticeText(), "创建\"安全密码\"能够保障商城M币消费、家族转让权限以及可以删除多余YY和道具，请到官方主页进行创建");
}

TEST_F(SecurityPassword, NoByteOfThePasswordOrDigestIsLeftAfterOk)
{
    const std::string logPath = m_fx.cwd.Path() + "/secpass.xml";
    // The log is running before the password is typed, so anything written while it is entered and
    // sent would be in the file.
    auto log = std::make_unique<CLogMgr>(logPath.c_str());
    Password().m_hasPassword = 1;
    const CMsg request = Purchase(7);
    Password().SendGuarded(&request, 1);
    Frame();
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("SecPassword"));
    ASSERT_NE(edit, nullptr);
    Ctl2D::CEditText* engine = edit->GetEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_NE(engine->GetOptions() & Ctl2D::CEditText::kPassword, 0u);
    EXPECT_EQ(engine->m_mask, '*');
    const char* typed = "s3cretPass"; // longer than 8 bytes, shorter than the limit
    m_fx.SetEditText("SecPassword", typed);
    // Shows that the search finds the text while it is there; without this the checks after OK
    // could pass by looking in the wrong place.
    ASSERT_TRUE(StringHolds(engine->m_display, typed));
    int changes = 0;
    struct CCount {
        int* n;
        void On() { ++*n; }
    } counter{&changes};
    // Counts change notifications from here on. Typing came before, so a count above 0 could only
    // come from the box being emptied.
    edit->ChangeHandlers().Add(Ctl2D::MakeDelegate(&counter, &CCount::On));
    m_fx.Click("OK");
    const DigestText digest = Md5HexDigest(typed, static_cast<int32_t>(std::strlen(typed)));
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{2155});
    // The digest does leave in the message, and the same search finds it there, so its absence
    // elsewhere means something.
    ASSERT_TRUE(Holds(m_net->m_sent[0].GetBody(), m_net->m_sent[0].GetBodySize(), digest.get()));
    EXPECT_EQ(changes, 0); // emptied without notification
    // The box.
    EXPECT_EQ(edit->GetText(), "");
    // A cleared string can keep its old characters in the spare part of its buffer, so the whole
    // buffer is searched. The short "s3c" catches a text that was only partly overwritten.
    for (const std::string* text : {&engine->m_display, &engine->Buffer().m_text, &engine->Buffer().m_composition})
        for (std::string_view needle : {std::string_view(typed), std::string_view("s3c"), std::string_view(digest.get())})
            EXPECT_FALSE(StringHolds(*text, needle)) << needle;
    // The dialog and the password object (its held copy is the request, no secret).
    for (std::string_view needle : {std::string_view(typed), std::string_view(digest.get(), 8)}) {
        // sizeof covers the bytes of the object itself, not memory it points to; that is why the
        // held message's body is searched on its own below.
        EXPECT_FALSE(Holds(Dlg(), sizeof(CSecurityPasswordDlg), needle));
        EXPECT_FALSE(Holds(&Password(), sizeof(CSecurityPassword), needle));
        EXPECT_FALSE(Holds(Password().m_heldMsg.GetBody(), Password().m_heldMsg.GetBodySize(), needle));
    }
    EXPECT_EQ(Password().m_heldMsg, request);
    // The options object knows the account only.
    EXPECT_FALSE(Holds(m_fx.options.get(), sizeof(CGameOption), typed));
    // The log file.
    log.reset();
    std::ifstream file(logPath, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.find(typed), std::string::npos);
    EXPECT_EQ(written.find(std::string(digest.get()).substr(0, 8)), std::string::npos);
}

TEST_F(SecurityPassword, EnterInTheBoxSendsLikeOk)
{
    Password().m_hasPassword = 1;
    // No request is held on this way, so the 2155 is the only message the Enter key can cause.
    Password().ConfirmSwitchOff();
    Frame();
    m_fx.SetEditText("SecPassword", "");
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("SecPassword"));
    ASSERT_NE(edit, nullptr);
    edit->EnterHandlers().Raise(0, 0, 0);
    // An empty entry is hashed and sent: the server refuses it.
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{2155});
    // The digest is that of the empty text, d41d8cd9 and so on, written as characters: "d41d" is
    // 64 34 31 64. The client does not stop an empty entry itself.
    EXPECT_EQ(BodyHex(m_net->m_sent[0]), "0600736563757265"
                                     "2000"
                                     "6434316438636439386630306232303465393830303939386563663834323765");
}

} // namespace security_password_test
