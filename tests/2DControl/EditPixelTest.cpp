// Edit boxes drawn on the OpenGL back end with the real font: a scrolled single-line box, a
// multi-line box with a selection, a password box, and the caret's blink.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"

namespace gfx = plat::gfx;
using namespace Ctl2D;

namespace {

class EditPixel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_clock = CreateLocalTime();
        m_instance = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        m_clock->SetTime(0);
        m_root = std::make_unique<CCtlStatic>();
        const SRectI screen{0, 0, 800, 600};
        m_root->Create(nullptr, &screen, nullptr, -1);
    }
    void TearDown() override
    {
        m_root.reset();
        SetKeyFocus(nullptr);
        m_instance.reset();
    }
    CCtlEdit* Box(int x, int y, int w, int h, uint32_t options, bool single, const char* text)
    {
        auto* box = new CCtlEdit();
        box->m_options = options;
        box->m_maxLength = 100;
        box->m_singleLine = single ? 1 : 0;
        box->SetTextColor(0xFFFFFFFF);
        const SRectI rect{x, y, x + w, y + h};
        EXPECT_TRUE(box->Create(nullptr, &rect, m_root.get()));
        box->GetEngine()->SetTextNoNotify(text);
        return box;
    }
    std::vector<uint32_t> Frame()
    {
        m_h.DrawFrame(m_root.get());
        return testsupport::ReadTarget(m_h.device);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFF; }
    static int Lit(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += (At(px, x, y) & 0xFF) > 0x60;
        return n;
    }

    testsupport::CUi2DHarness m_h;
    ILocalTime* m_clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CCtlStatic> m_root;
};

} // namespace

TEST_F(EditPixel, ScrolledMultiLinePasswordAndBlinkingCaret)
{
    // A single-line box 60 pixels wide holding a long text, its caret at the end: scrolled so
    // that the end shows at its right side and nothing spills past it.
    CCtlEdit* scrolled = Box(20, 20, 60, 20, 0, true, "");
    scrolled->GetEngine()->Buffer().InsertText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_GT(scrolled->GetEngine()->Buffer().m_scrollStart, 0);
    // A multi-line box with "world" selected, not focused: the grey selection behind it.
    CCtlEdit* multi = Box(20, 60, 80, 60, 0, false, "hello world again");
    multi->GetEngine()->Buffer().m_anchor = 6;
    multi->GetEngine()->Buffer().m_caret = 11;
    // A password box beside a plain box showing the mask characters themselves.
    Box(20, 140, 100, 20, CEditText::kPassword, true, "abc");
    Box(220, 140, 100, 20, 0, true, "***");
    // The focused box: empty, with the caret the box gives itself (the engine alone starts with
    // a caret of no opacity).
    CCtlEdit* focused = Box(20, 200, 100, 20, 0, true, "");
    EXPECT_EQ(focused->GetEngine()->m_caretColour, 0xFFFFFFFFu);
    focused->TakeFocus();

    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_GT(Lit(px, 50, 20, 80, 40), 10) << "the end of the scrolled text at the right";
    EXPECT_EQ(Lit(px, 84, 20, 200, 40), 0) << "nothing past the box";
    int grey = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 20; x < 100; ++x) {
            const uint32_t c = At(px, x, y);
            grey += (c >> 16) == 0xAE && ((c >> 8) & 0xFF) == 0xAE && (c & 0xFF) == 0xA1;
        }
    EXPECT_GT(grey, 20) << "the unfocused selection colour";
    EXPECT_GT(Lit(px, 20, 60, 100, 120), 20) << "the lines of text";
    int same = 0, litStars = 0;
    for (int y = 140; y < 160; ++y)
        for (int x = 20; x < 120; ++x) {
            const bool a = (At(px, x, y) & 0xFF) > 0x60;
            const bool b = (At(px, x + 200, y) & 0xFF) > 0x60;
            same += a == b;
            litStars += a;
        }
    EXPECT_GT(litStars, 5);
    EXPECT_EQ(same, 100 * 20) << "the password box shows one mask character per byte";
    EXPECT_GT(Lit(px, 20, 200, 30, 220), 3) << "the caret shows at 0 ms";

    m_clock->SetTime(500);
    px = Frame();
    EXPECT_EQ(Lit(px, 20, 200, 30, 220), 0) << "and not at 500 ms";
    m_clock->SetTime(1000);
    px = Frame();
    EXPECT_GT(Lit(px, 20, 200, 30, 220), 3);
}
