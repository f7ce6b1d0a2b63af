// The window's close request while edit boxes hold the main window's procedure: the exit dialog
// of the state, nothing under the message box, the window's own close without the dialogs.
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "platform/Window.h"
#include "platform/WindowMessage.h"
#include "state/StateFixture.h"
#include "system/StateMgrAccess.h"

namespace {

// The dialog maker is a plain function pointer and cannot capture the fixture, so it notes its
// argument in this global. SetUp empties it for each test.
std::vector<bool> g_made;

struct CExitDialog : IStateDialog {
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg*) override {}
};

IStateDialog* MakeExitDialog(bool confirmation)
{
    g_made.push_back(confirmation);
    return new CExitDialog;
}

// Puts an edit box on a window whose own procedure only counts close messages. A count of 0 after
// WM_CLOSE therefore means that the request was taken before it got there.
class EditClose : public StateMachineTest {
protected:
    void SetUp() override
    {
        StateMachineTest::SetUp();
        g_made.clear();
        m_window.SetProc([this](plat::Window&, uint32_t msg, intptr_t, intptr_t) {
            m_closes += msg == plat::WM_CLOSE;
            return intptr_t(0);
        });
        Ctl2D::SetEditHostWindow(&m_window);
        m_box = std::make_unique<Ctl2D::CCtlEdit>();
        const Ctl2D::SRectI rect{0, 0, 100, 20};
        ASSERT_TRUE(m_box->Create(nullptr, &rect, nullptr));
        SetQuitDialogFactory(&MakeExitDialog);
        m_net->SetConnected(true);
    }
    void TearDown() override
    {
        // The factory and the message box flag are global and would otherwise reach the next test.
        // The box is destroyed while the host window is still set, and the window itself goes last
        // as a member.
        SetQuitDialogFactory(nullptr);
        Ctl2D::SetMsgBoxFlag(false);
        m_box.reset();
        Ctl2D::SetEditHostWindow(nullptr);
        StateMachineTest::TearDown();
    }
    // Goes through the login once, on the first call, and from there to any other state, so a test
    // can call it several times in a row.
    void EnterState(int number)
    {
        if (!m_mgr->GetCurrentState()) {
            m_mgr->Start();
            m_mgr->Update();
            RunUntilRunning();
        }
        if (number != 1) {
            m_mgr->ChangeState(number);
            m_mgr->Update();
            RunUntilRunning();
        }
        ASSERT_EQ(m_mgr->GetCurrentStateId(), number);
    }

    plat::Window m_window;
    std::unique_ptr<Ctl2D::CCtlEdit> m_box;
    int m_closes = 0;
};

} // namespace

TEST_F(EditClose, LoginAsksForConfirmationTheLobbyForTheActivityReminder)
{
    EnterState(1);
    EXPECT_EQ(m_window.SendMessage(plat::WM_CLOSE, 0, 0), 0);
    EnterState(3);
    EXPECT_EQ(m_window.SendMessage(plat::WM_CLOSE, 0, 0), 0);
    // The login passes true to the maker and the lobby passes false, in the order of the two
    // requests.
    EXPECT_EQ(g_made, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_closes, 0) << "the window closes only through the dialogs";
    EXPECT_NE(m_mgr->GetDialog(CStateMgr::DLG_QUIT), nullptr);
    EXPECT_NE(m_mgr->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
}

TEST_F(EditClose, NothingHappensUnderTheMessageBox)
{
    EnterState(1);
    Ctl2D::SetMsgBoxFlag(true);
    m_window.SendMessage(plat::WM_CLOSE, 0, 0);
    EXPECT_TRUE(g_made.empty());
    EXPECT_EQ(m_closes, 0);
}

TEST_F(EditClose, WithoutExitDialogsTheWindowClosesAsItWould)
{
    // With no maker there is no dialog to show, so the message reaches the window's own procedure
    // and is counted once.
    SetQuitDialogFactory(nullptr);
    EnterState(1);
    m_window.SendMessage(plat::WM_CLOSE, 0, 0);
    EXPECT_EQ(m_closes, 1);
}
