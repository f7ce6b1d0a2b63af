// The song state's drawing on the test display (OpenGL, read back): the game-over picture is
// drawn centred on the 800 x 600 screen over what was there (a plain song and a couple song),
// and nothing is drawn while the state loads; a PK match's two side life bars show their duellists' team pictures, filled by
// their lives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "platform/gfx/Device.h"
#include "state/gameplay/StateGameplay.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/CentredBox.h"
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
    void InMode(int mode) { m_nGameMode = mode; }
    // A PK duel on the two side bars as the screen binds them (the left one slides, the right
    // one fills from the right), with the team bar pictures of both teams.
    void DuelOnBars(Ctl2D::CCtlProgressBar* left, Ctl2D::CCtlProgressBar* right, uint32_t team1, uint32_t team2,
                    CDancer* first, CDancer* second)
    {
        m_nGameMode = 1;
        m_ui.panels.leftHp = left;
        m_ui.panels.rightHp = right;
        left->SetFillMode(2);
        right->SetFillMode(1);
        m_ui.panels.teamBarFrames[0] = {STexRect{team1, 0, 0, 200, 20, 1}};
        m_ui.panels.teamBarFrames[1] = {STexRect{team2, 0, 0, 200, 20, 1}};
        m_pk.duel[0] = first;
        m_pk.duel[1] = second;
        ShowPkDuellists();
        StepPkLifeBars();
    }
    void StepBars() { StepPkLifeBars(); }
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
    for (int mode : {0, 2}) {
        SCOPED_TRACE("game mode " + std::to_string(mode));
        // The state releases its game-over pictures when it ends: one texture for each.
        const std::string name = "gameover" + std::to_string(mode) + ".png";
        const uint32_t texture = h.MakeTexture(name.c_str(), 100, 60, 0xFFFF0000);
        ASSERT_NE(texture, 0u);
        CDrawnGameplay st;
        st.InMode(mode);
        st.ShowGameOver(texture);

        auto frame = [&] { return h.DrawStateFrame([&] { st.Draw(); }); };
        // Loading: nothing but the stage's overlay.
        std::vector<uint32_t> loading = frame();
        EXPECT_EQ(At(loading, 400, 300), 0u);

        st.SetPlayPhase(CStateGameplay::PLAY_END);
        std::vector<uint32_t> px = frame();
        testsupport::ExpectCentredBox(px, 100, 60, 0xFF0000u);
    }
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
    testsupport::ExpectCentredBox(px, 120, 40, 0x00FF00u);
}

// Pixels of a colour inside a rectangle (x0, y0 inclusive, x1, y1 exclusive).
int CountIn(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1, uint32_t rgb)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += At(px, x, y) == rgb ? 1 : 0;
    return n;
}

TEST(GameplayPixels, PkLifeBarsShowTheirDuellistsTeamPictures)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    const uint32_t team1 = h.MakeTexture("bloodPKTeam1.png", 200, 20, 0xFFFF0000);
    const uint32_t team2 = h.MakeTexture("bloodPKTeam2.png", 200, 20, 0xFF0000FF);
    Ctl2D::CCtlStatic root;
    const Ctl2D::SRectI screen{0, 0, 800, 600};
    ASSERT_TRUE(root.Create(nullptr, &screen, nullptr, -1));
    const Ctl2D::SRectI leftRect{100, 50, 300, 70}, rightRect{500, 50, 700, 70};
    auto* left = new Ctl2D::CCtlProgressBar;
    auto* right = new Ctl2D::CCtlProgressBar;
    ASSERT_TRUE(left->Create(nullptr, nullptr, &leftRect, &root));
    ASSERT_TRUE(right->Create(nullptr, nullptr, &rightRect, &root));
    for (Ctl2D::CCtlProgressBar* bar : {left, right})
        bar->SetRange(0, 1000);
    // The first duellist of team 2 at full life, the second of team 1 at half.
    CDancer first(1, nullptr, nullptr), second(0, nullptr, nullptr);
    first.m_nTeam = 2;
    first.m_nLife = 1000;
    second.m_nTeam = 1;
    second.m_nLife = 500;
    CDrawnGameplay st;
    st.DuelOnBars(left, right, team1, team2, &first, &second);
    auto frame = [&] {
        root.Update();
        left->UpdateInput();
        right->UpdateInput();
        h.DrawFrame(&root);
        return testsupport::ReadTarget(h.device);
    };
    std::vector<uint32_t> px = frame();
    const int leftBlue = CountIn(px, 100, 50, 300, 70, 0x0000FF), rightRed = CountIn(px, 500, 50, 700, 70, 0xFF0000);
    EXPECT_GT(leftBlue, 3000) << "the left bar in team 2's picture, full";
    EXPECT_EQ(CountIn(px, 100, 50, 300, 70, 0xFF0000), 0);
    EXPECT_GT(rightRed, 1000) << "the right bar in team 1's picture";
    EXPECT_LT(rightRed, 3000) << "half filled";
    EXPECT_EQ(CountIn(px, 500, 50, 700, 70, 0x0000FF), 0);
    EXPECT_EQ(At(px, 400, 60), 0u) << "nothing between the bars";
    // The second duellist out: its bar empties.
    second.m_nLife = CDancer::kLifeFloor;
    st.StepBars();
    px = frame();
    EXPECT_EQ(CountIn(px, 500, 50, 700, 70, 0xFF0000), 0);
    EXPECT_GT(CountIn(px, 100, 50, 300, 70, 0x0000FF), 3000);
}

} // namespace gameplaypixels
