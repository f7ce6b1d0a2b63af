// The song state's drawing on the test display (OpenGL, read back): the game-over picture is
// drawn centred on the 800 x 600 screen over what was there, and nothing is drawn while the
// state loads.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/Device.h"
#include "state/gameplay/StateGameplay.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"

namespace gameplaypixels {

class CDrawnGameplay : public CStateGameplay {
public:
    void ShowGameOver(uint32_t texture)
    {
        m_vecGameOverTex = {texture};
        m_nGameOverState = 2;
        m_nGameOverFrame = 0;
    }
    // A PK match after its last round (the round index at the round count).
    void AfterLastPkRound()
    {
        m_nGameMode = 1;
        m_pk.count = 2;
        m_pk.index = 2;
    }
};

uint32_t At(const std::vector<uint32_t>& px, int x, int y)
{
    return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFF;
}

TEST(GameplayPixels, GameOverPictureIsCentredOverTheScreen)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    const uint32_t texture = h.MakeTexture("gameover.png", 100, 60, 0xFFFF0000);
    ASSERT_NE(texture, 0u);
    CDrawnGameplay st;
    st.ShowGameOver(texture);

    auto frame = [&] {
        h.rs->BeginScene();
        h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        h.Begin2D();
        st.Draw();
        h.rs->EndScene();
        return testsupport::ReadTarget(h.device);
    };
    // Loading: nothing but the stage's overlay.
    std::vector<uint32_t> loading = frame();
    EXPECT_EQ(At(loading, 400, 300), 0u);

    st.SetPlayPhase(CStateGameplay::PLAY_END);
    std::vector<uint32_t> px = frame();
    EXPECT_EQ(At(px, 400, 300), 0xFF0000u);
    EXPECT_EQ(At(px, 350, 270), 0xFF0000u);
    EXPECT_EQ(At(px, 449, 329), 0xFF0000u);
    EXPECT_EQ(At(px, 349, 300), 0u);
    EXPECT_EQ(At(px, 450, 300), 0u);
    EXPECT_EQ(At(px, 400, 269), 0u);
    EXPECT_EQ(At(px, 400, 330), 0u);
}

TEST(GameplayPixels, APkMatchDrawsTheGameOverPictureCentredAfterItsLastRound)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    const uint32_t texture = h.MakeTexture("gameover.png", 120, 40, 0xFF00FF00);
    ASSERT_NE(texture, 0u);
    CDrawnGameplay st;
    st.AfterLastPkRound();
    st.ShowGameOver(texture);
    st.SetPlayPhase(CStateGameplay::PLAY_END);
    h.rs->BeginScene();
    h.rs->Clear(3, 0xFF000000, 1.0f, 0);
    h.Begin2D();
    st.Draw();
    h.rs->EndScene();
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    EXPECT_EQ(At(px, 400, 300), 0x00FF00u);
    EXPECT_EQ(At(px, 340, 280), 0x00FF00u);
    EXPECT_EQ(At(px, 459, 319), 0x00FF00u);
    EXPECT_EQ(At(px, 339, 300), 0u);
    EXPECT_EQ(At(px, 460, 300), 0u);
    EXPECT_EQ(At(px, 400, 279), 0u);
    EXPECT_EQ(At(px, 400, 320), 0u);
}

} // namespace gameplaypixels
