// The log-in screen as the player first sees it, drawn by the UI manager on OpenGL and read
// back: the state's entry gives the name box the keyboard, so its white caret blinks there before
// any click; typed characters move it behind the text, Home brings it back, and Tab takes it to
// the password box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/batch/2DBatch.h"
#include "platform/WindowMessage.h"
#include "state/login/StateLogin.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace logincaretpixeltest {

// Where the caret's white pixels stand in a box: their count and the leftmost column.
struct SCaret {
    int count = 0;
    int left = -1;
};

class LoginCaretPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        auto* net = new CFakeNetHandler;
        net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WriteStarterData(m_fx->cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        m_pics = std::make_unique<CUIPicMgr>();
        m_fx->Enter(new CStateLogin);
        // The entry disables the screen until its opening fade is over; then it takes input.
        m_fx->current->MainStep();
        m_fx->ui->Update();
    }
    void TearDown() override
    {
        m_fx.reset();
        m_pics.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
    std::vector<uint32_t> Frame(uint32_t localTime)
    {
        m_fx->clock->now = localTime;
        m_fx->ui->Update();
        return m_h.DrawUiFrame(*m_fx->ui);
    }
    // The white pixels (every channel above the boxes' light frame) inside a box's frame.
    SCaret Caret(const std::vector<uint32_t>& px, const char* box) const
    {
        SCaret caret;
        Ctl2D::CCtlBase* c = m_fx->Ctl(box);
        if (!c || px.size() != 800u * 600u)
            return caret;
        Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
        c->LocalToScreen(&r);
        for (int y = std::max(r.top + 1, 0); y < std::min(r.bottom - 1, 600); ++y)
            for (int x = std::max(r.left + 1, 0); x < std::min(r.right - 1, 800); ++x) {
                const uint32_t p = px[size_t(y) * 800 + size_t(x)];
                if (((p >> 16) & 0xFF) > 0xF0 && ((p >> 8) & 0xFF) > 0xF0 && (p & 0xFF) > 0xF0) {
                    ++caret.count;
                    caret.left = caret.left < 0 ? x : std::min(caret.left, x);
                }
            }
        return caret;
    }
    void Send(uint32_t message, intptr_t wParam) { m_fx->window.SendMessage(message, wParam, 0); }

    // The blink: 500 ms shown, then 500 ms hidden, on the local clock.
    static constexpr uint32_t kShown = 10000, kHidden = 10500;
    testsupport::CUi2DHarness m_h;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
};

TEST_F(LoginCaretPixels, TheNameBoxBlinksFromTheStartAndTheCaretFollowsTheTyping)
{
    // Before any click: the name box holds the keyboard and shows its caret at its start.
    const SCaret start = Caret(Frame(kShown), "UserName");
    EXPECT_GE(start.count, 6) << "the caret on the blink's visible half";
    EXPECT_EQ(Caret(Frame(kShown), "Password").count, 0) << "only the focused box shows one";
    EXPECT_EQ(Caret(Frame(kHidden), "UserName").count, 0) << "none on the hidden half";

    // Typed characters: the caret stands behind them.
    for (char c : std::string("walker"))
        Send(plat::WM_CHAR, c);
    auto* name = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx->Ctl("UserName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), "walker");
    const SCaret typed = Caret(Frame(kShown + 1000), "UserName");
    EXPECT_GE(typed.count, 6);
    EXPECT_GT(typed.left, start.left + 20) << "six characters to the right";
    EXPECT_EQ(Caret(Frame(kHidden + 1000), "UserName").count, 0);

    // Home: back at the start.
    Send(plat::WM_KEYDOWN, plat::VK_HOME);
    const SCaret home = Caret(Frame(kShown + 2000), "UserName");
    EXPECT_GE(home.count, 6);
    EXPECT_LE(home.left, start.left + 1);

    // Tab: the password box takes the keyboard and the caret.
    Send(plat::WM_CHAR, '\t');
    const std::vector<uint32_t> afterTab = Frame(kShown + 3000);
    EXPECT_EQ(Caret(afterTab, "UserName").count, 0);
    EXPECT_GE(Caret(afterTab, "Password").count, 6);
}

} // namespace logincaretpixeltest
