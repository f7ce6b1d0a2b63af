// Enter and Escape on the log-in's small dialogs, through the UI manager's own input walk: the
// token and matrix cards send on Enter and close without sending on Escape; the quit question
// closes on Escape; the new-player dialog sends its choice on Enter and stays on Escape (it has
// no way back). A key released without having gone down while the dialog was open (the Enter that
// sent the log-in) answers nothing. Enter answers a notice box with its first button, Escape with
// its way back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/DlgKeys.h"
#include "dialog/login/NewPlayerDlg.h"
#include "dialog/login/QuitDlg.h"
#include "dialog/login/SecurityCardDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "state/login/StateLogin.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace dialog_keys_test {

namespace {

struct SCase {
    const char* what;
    std::function<CDlgBase*()> make;
    uint32_t key;
    bool downSeen;                   // the key also went down while the dialog was open
    std::vector<uint16_t> sent;      // what the key sends
    bool closes;                     // the dialog closes
};

class DialogKeys : public ::testing::Test {
protected:
    DialogKeys() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        m_net->SetConnected(true);
        // The dialogs open over the log-in screen, as they do in the client.
        m_fx.Enter(new CStateLogin);
    }

    // A frame of the dialog and the UI (the opening and closing effects run on the clock).
    void Frame(CDlgBase& dlg)
    {
        m_fx.clock->now += 50;
        m_fx.ui->Update();
        dlg.Run();
    }
    void Key(uint32_t type, uint32_t key)
    {
        SInputEvent e;
        e.nType = type;
        e.nParam = key;
        m_fx.ui->OnInput(e);
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }

    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
};

} // namespace

TEST_F(DialogKeys, EnterAnswersOkEscapeBacksOut)
{
    auto token = [] { return static_cast<CDlgBase*>(new CLingPaiDlg()); };
    auto matrix = [] { return static_cast<CDlgBase*>(new CJuZhenKaDlg("A1C3E5")); };
    auto quit = [] { return static_cast<CDlgBase*>(new CQuitDlg()); };
    auto newPlayer = [] { return static_cast<CDlgBase*>(new CNewPlayerDlg("新舞者", 0)); };
    const SCase cases[] = {
        {"token, Enter", token, CDlgKeys::kKeyEnter, true, {CLingPaiDlg::kMsgTokenCode}, true},
        {"token, keypad Enter", token, CDlgKeys::kKeyPadEnter, true, {CLingPaiDlg::kMsgTokenCode}, true},
        {"token, Escape", token, CDlgKeys::kKeyEscape, true, {}, true},
        {"token, Enter released only", token, CDlgKeys::kKeyEnter, false, {}, false},
        {"matrix, Enter", matrix, CDlgKeys::kKeyEnter, true, {CJuZhenKaDlg::kMsgMatrixAnswer}, true},
        {"matrix, Escape", matrix, CDlgKeys::kKeyEscape, true, {}, true},
        {"quit, Escape", quit, CDlgKeys::kKeyEscape, true, {}, true},
        {"quit, Escape released only", quit, CDlgKeys::kKeyEscape, false, {}, false},
        {"new player, Enter", newPlayer, CDlgKeys::kKeyEnter, true, {CNewPlayerDlg::kMsgCreateAvatar}, false},
        {"new player, Escape", newPlayer, CDlgKeys::kKeyEscape, true, {}, false},
        {"new player, a letter", newPlayer, 30, true, {}, false},
    };
    for (const SCase& c : cases) {
        m_net->m_sent.clear();
        std::unique_ptr<CDlgBase> dlg(c.make());
        for (int i = 0; i < 20 && !dlg->IsOpened(); ++i)
            Frame(*dlg);
        // The quit question has no opening effects; the others take input once theirs end.
        ASSERT_TRUE(dlg->IsCreated()) << c.what;
        if (c.downSeen)
            Key(INPUT_KEY_DOWN, c.key);
        Key(INPUT_KEY_UP, c.key);
        for (int i = 0; i < 40 && !dlg->IsClosed(); ++i)
            Frame(*dlg);
        EXPECT_EQ(SentIds(), c.sent) << c.what;
        EXPECT_EQ(dlg->IsClosed(), c.closes) << c.what;
        dlg.reset();
        m_fx.ui->CloseNotice(); // the cards put the log-in's wait notice back
    }
}

// Enter answers a notice with its first button (Close, OK, Yes, No), as a click on it would; Escape
// with the button that backs out, where the notice has one. Keys go through the UI manager's walk.
TEST_F(DialogKeys, EnterAnswersANoticeWithItsFirstButtonEscapeBacksOut)
{
    const char* const notOpen = "该功能尚未开放，敬请期待!";
    const char* const hCoins = "本次交易有剩余H币可供支付,是否使用H币支付?(H币支付金额不足部分,由M币自动补足)";
    const struct {
        int kind;
        const char* text;
        uint32_t key;
        bool downSeen;
        std::vector<int> codes; // the answers the listener hears
    } cases[] = {
        {1, "帐号密码错误 请重新输入!", CDlgKeys::kKeyEnter, true, {0}},
        {1, notOpen, CDlgKeys::kKeyEnter, true, {0}},
        {1, notOpen, CDlgKeys::kKeyPadEnter, true, {0}},
        {1, notOpen, CDlgKeys::kKeyEscape, true, {0}},
        {1, notOpen, CDlgKeys::kKeyEnter, false, {}},
        {3, hCoins, CDlgKeys::kKeyEnter, true, {1}},
        {3, hCoins, CDlgKeys::kKeyEscape, true, {2}},
        {2, "OK only", CDlgKeys::kKeyEnter, true, {1}},
        {2, "OK only", CDlgKeys::kKeyEscape, true, {}},
        {6, "yes or no", CDlgKeys::kKeyEnter, true, {3}},
        {13, "no only", CDlgKeys::kKeyEnter, true, {4}},
        {0, "waiting", CDlgKeys::kKeyEnter, true, {}},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.kind) + " " + c.text + " key " + std::to_string(c.key);
        m_fx.ui->ShowNotice(c.kind, 1, 0, 0);
        m_fx.ui->SetNoticeText(c.text);
        auto* notice = dynamic_cast<CNoticeDlg*>(m_fx.ui->GetNoticeDlg());
        ASSERT_NE(notice, nullptr) << what;
        std::vector<int> codes;
        notice->AddListener([&codes](int code) { codes.push_back(code); });
        for (int i = 0; i < 10; ++i) { // the opening effects end
            m_fx.clock->now += 50;
            m_fx.ui->Update();
        }
        ASSERT_EQ(m_fx.NoticeText(), c.text) << what;
        if (c.downSeen)
            Key(INPUT_KEY_DOWN, c.key);
        Key(INPUT_KEY_UP, c.key);
        EXPECT_EQ(codes, c.codes) << what;
        for (int i = 0; i < 10; ++i) { // the closing effects end; the UI manager drops the box
            m_fx.clock->now += 50;
            m_fx.ui->Update();
        }
        EXPECT_EQ(m_fx.NoticeText(), c.codes.empty() ? c.text : "") << what;
        m_fx.ui->CloseNotice();
    }
}

} // namespace dialog_keys_test
