// The match state's drawing on the test display (OpenGL, read back): the game-over frame that
// the end countdown shows is centred on the 800 x 600 screen, and nothing is drawn while the
// rounds load.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/Device.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/CentredBox.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"

namespace matchpixels {

class CDrawnMatch : public CStateGameplayMatch {
public:
    void ShowGameOver(const std::vector<uint32_t>& frames, int step)
    {
        m_gameOverTex = frames;
        m_endState = 2;
        m_endStep = step;
    }
    void SetPhase(int phase) { m_matchPhase = phase; }
    ~CDrawnMatch() override { m_gameOverTex.clear(); } // the harness owns the textures
};

uint32_t At(const std::vector<uint32_t>& px, int x, int y)
{
    return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFF;
}

TEST(MatchPixels, GameOverFrameIsCentredOverTheScreen)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    const uint32_t first = h.MakeTexture("over0.png", 100, 60, 0xFFFF0000);
    const uint32_t second = h.MakeTexture("over1.png", 200, 40, 0xFF00FF00);
    ASSERT_NE(first, 0u);
    CDrawnMatch st;
    st.ShowGameOver({first, second}, 1);

    auto frame = [&] { return h.DrawStateFrame([&] { st.Draw(); }); };
    // Waiting for the round thread: nothing.
    EXPECT_EQ(At(frame(), 400, 300), 0u);

    st.SetPhase(CStateGameplayMatch::MATCH_DANCING);
    std::vector<uint32_t> px = frame();
    // Step 1 shows the second frame, 200 x 40, centred.
    testsupport::ExpectCentredBox(px, 200, 40, 0x00FF00u);
}

} // namespace matchpixels
