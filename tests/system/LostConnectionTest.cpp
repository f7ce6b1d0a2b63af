// The game manager's lost-connection box: shown once when the server connection drops in a
// connected state, and the log-in state requested when the player closes it.
#include "state/StateFixture.h"
#include "support/render/Recording2DBatch.h"
#include "system/QelGameMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIMgrFixture.h"

namespace {

class LostConnection : public StateMachineTest {
protected:
    void SetUp() override
    {
        StateMachineTest::SetUp();
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->SetLayoutLoader(std::make_unique<uitest::CCodeLoader>());
        m_ui->SetBatchFactory([] { return new testsupport::CRecording2DBatch(); });
        m_ui->Initialize();
        m_ui->DialogMakers().notice = [this](int kind, int flag1, int flag2, int flag3) -> IUINoticeDlg* {
            m_notices.push_back({kind, flag1, flag2, flag3});
            m_dialog = new uitest::CFakeDialog(&m_record);
            return m_dialog;
        };
        m_mgr->Start();
        m_mgr->Update();
        RunUntilRunning();
    }
    void TearDown() override
    {
        m_ui->Shutdown();
        m_ui.reset();
        StateMachineTest::TearDown();
    }
    void EnterState(int number)
    {
        m_net->SetConnected(true);
        m_mgr->ChangeState(number);
        m_mgr->Update();
        RunUntilRunning();
        ASSERT_EQ(m_mgr->GetCurrentStateId(), number);
    }

    std::unique_ptr<CQelUIMgr> m_ui;
    std::vector<std::vector<int>> m_notices;
    uitest::SDialogRecord m_record;
    uitest::CFakeDialog* m_dialog = nullptr; // owned by the UI manager
};

TEST_F(LostConnection, BoxOnceThenLoginWhenClosed)
{
    EnterState(3);
    CQelGameMgr game;
    m_net->SetConnected(false);
    game.Frame();
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0], (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(m_record.text, "与服务器连接中断!");
    EXPECT_EQ(game.m_lostConnectionNotice, 1);
    // Shown once per loss; the state stays until the player closes the box.
    game.Frame();
    game.Frame();
    EXPECT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_mgr->GetCurrentStateId(), 3);
    EXPECT_NE(m_mgr->GetRequestedStateId(), 1);

    m_dialog->Close();
    game.Frame();
    EXPECT_TRUE(m_record.deleted);
    EXPECT_EQ(game.m_lostConnectionNotice, 0);
    EXPECT_EQ(m_mgr->GetRequestedStateId(), 1);
}

TEST_F(LostConnection, NotReportedOutsideTheConnectedStates)
{
    for (int state : {17}) {
        EnterState(state);
        CQelGameMgr game;
        m_net->SetConnected(false);
        game.Frame();
        EXPECT_TRUE(m_notices.empty()) << state;
        EXPECT_EQ(game.m_lostConnectionNotice, 0);
    }
    // The log-in state itself (state 1) never reports it either.
    m_net->SetConnected(false);
    m_mgr->ChangeState(1);
    m_mgr->Update();
    RunUntilRunning();
    CQelGameMgr game;
    game.Frame();
    EXPECT_TRUE(m_notices.empty());
}

} // namespace
