// The hall view drawn by the UI manager on OpenGL and read back (the 3D scene left out): with the
// pointer on the wedding building, glow 2 fades in and adds its light over its box, while glow 3
// stays dark; the hall-button bar is drawn along the bottom.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "state/StateMgr.h"
#include "state/hall/StateCommunityHall.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/HallLobbyLayout.h"
#include "support/starter/HallStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace hallpixel_test {

bool Near(uint32_t got, uint32_t want, int tolerance = 12)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

class HallPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::HallPictures()));
        // The folders the hall loads besides its own (the starter set has them).
        static const std::vector<testsupport::SFrontDoorPicture> others = {
            {"MoveUpHelp\\", "moveup_mark", 8, 8, 0xFF808080u, 0xFF808080u},
            {"FangGuaJiDlg\\", "fangguaji_mark", 8, 8, 0xFF808080u, 0xFF808080u},
            {"SuperCallDlg\\", "supercall_mark", 8, 8, 0xFF808080u, 0xFF808080u},
            {"Baby\\", "baby_mark", 8, 8, 0xFF808080u, 0xFF808080u}};
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), others));
        m_pics = std::make_unique<CUIPicMgr>();
        ASSERT_TRUE(m_pics->LoadPics("StateCommunityHall\\", 0));
        m_fx->states->SetHallScene(new CStageScene(49));
        m_state = new CStateCommunityHall;
        m_state->SetPreviousState(3);
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
        m_fx->ui->StopFade();
    }
    void TearDown() override
    {
        m_fx.reset();
        m_pics.reset();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->clock->now += 50;
        m_state->MainStep();
        m_state->Render();
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    CStateCommunityHall* m_state = nullptr;
};

TEST_F(HallPixels, GlowTwoLightsItsBuildingInTheOverview)
{
    CStageScene* scene = m_fx->states->GetHallScene();
    ASSERT_NE(scene, nullptr);
    std::vector<uint32_t> px = Frame();
    scene->hallHovered = 2;
    // The glow's fade-in takes 250 ms; its end marks the glow as on.
    for (int i = 0; i < 20; ++i) {
        scene->hallHovered = 2;
        px = Frame();
    }
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_EQ(m_state->glowState[2], 2);
    const testsupport::SHallBox two = testsupport::HallBuildingBox(2);
    const testsupport::SHallBox three = testsupport::HallBuildingBox(3);
    // Inside the frame line of the glow's picture: its colour added over the black scene.
    const uint32_t lit = At(px, two.x + two.w / 2, two.y + two.h / 2);
    EXPECT_TRUE(Near(lit, testsupport::kHallGlowColour)) << std::hex << lit;
    const uint32_t dark = At(px, three.x + three.w / 2, three.y + three.h / 2);
    EXPECT_TRUE(Near(dark, 0xFF000000u)) << std::hex << dark;
    // The bar along the bottom, away from its buttons.
    const uint32_t bar = At(px, 790, 590);
    EXPECT_FALSE(Near(bar, 0xFF000000u, 4)) << std::hex << bar;
}

// The lobby view over the hall: its window covers the scene, the six room rows show empty (no
// room list yet) and the hall-button bar stays along the bottom.
TEST_F(HallPixels, LobbyViewLiesOverTheHall)
{
    m_state->EnterLobbyView();
    std::vector<uint32_t> px;
    for (int i = 0; i < 10; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_EQ(m_state->hallPlace, 4);
    for (int r = 0; r < 6; ++r) {
        const testsupport::SHallRowBox row = testsupport::HallLobbyRowBox(r);
        const uint32_t empty = At(px, row.x + 20, row.y + 20);
        EXPECT_TRUE(Near(empty, 0xFF202830u)) << r << " " << std::hex << empty;
    }
    // The panel of the player lists, away from its controls.
    const uint32_t lists = At(px, 790, 280);
    EXPECT_FALSE(Near(lists, 0xFF000000u, 4)) << std::hex << lists;
    const uint32_t bar = At(px, 790, 590);
    EXPECT_FALSE(Near(bar, 0xFF000000u, 4)) << std::hex << bar;
}

} // namespace hallpixel_test
