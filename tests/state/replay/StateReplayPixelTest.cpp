// The replay's labels drawn by the UI manager on OpenGL and read back: two dancers' head frames
// over the same spot, each with its name label (a row of full blocks in the seat's colour) and
// the arrow over the first; the label of the nearer dancer covers the other's, and it changes
// when the dancers pass each other. (The starter set's avatars have no meshes, so the dancers
// themselves draw nothing.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/Dancer.h"
#include "platform/gfx/Device.h"
#include "ReplayPixelFixture.h"
#include "state/replay/StateReplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplaypixeltest {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kArrow = 0xFFFFD020u; // the starter arrow's first frame
constexpr int kX = 400, kY = 300;

class CReplayProbe : public CStateReplay {
public:
    // Dancers at seats 0 and 1 with their frames at the same spot, labels and the first arrow shown.
    void Stage()
    {
        const uint32_t colours[2] = {kRed, kBlue};
        for (int seat = 0; seat < 2; ++seat) {
            m_pDancer[seat] = std::make_unique<CDancer>(0, nullptr);
            m_pHeadFrame[seat]->m_x = kX;
            m_pHeadFrame[seat]->m_y = kY;
            m_pHeadFrame[seat]->SetVisible(true);
            m_pNameLabel[seat]->SetText("\xA1\xF6\xA1\xF6\xA1\xF6\xA1\xF6"); // four full blocks
            m_pNameLabel[seat]->SetTextColor(colours[seat]);
        }
        m_pArrow[0]->SetVisible(true);
    }
    void Depth(int seat, float depth) { m_pDancer[seat]->m_fScreenDepth = depth; }
};

using replaypixelfixture::Near;

class ReplayPixels : public replaypixelfixture::CReplayPixelTest {
protected:
    void SetUp() override
    {
        CReplayPixelTest::SetUp();
        if (IsSkipped())
            return;
        m_fx->options->SetReplayFileName("none.rec");
        m_state = new CReplayProbe;
        m_state->SetBaseFolder(m_fx->cwd.Path() + "/");
        m_fx->Enter(m_state);
        m_state->Stage();
    }
    std::vector<uint32_t> Frame()
    {
        m_state->SortPlayerLabels();
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    // Pixels of a colour in the labels' box (x -50..50, y -50..0 around the frames).
    static int Count(const std::vector<uint32_t>& px, uint32_t colour, int top = kY - 50, int bottom = kY)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = kX - 50; x < kX + 50; ++x)
                n += Near(px[size_t(y) * 800 + size_t(x)], colour);
        return n;
    }

    CCameraMgr m_cameras;
    CReplayProbe* m_state = nullptr;
};

TEST_F(ReplayPixels, TheNearerDancersLabelIsOnTop)
{
    m_state->Depth(0, 10.0f); // seat 0 nearer
    m_state->Depth(1, 20.0f);
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    const int red = Count(px, kRed), blue = Count(px, kBlue);
    EXPECT_GT(red, 40) << "the nearer label shows";
    EXPECT_GT(red, blue * 4) << red << " red, " << blue << " blue";
    // The arrow over the first dancer (x -10..10, y -65..-45).
    int arrow = 0;
    for (int y = kY - 64; y < kY - 50; ++y)
        for (int x = kX - 9; x < kX + 9; ++x)
            arrow += Near(px[size_t(y) * 800 + size_t(x)], kArrow);
    EXPECT_GT(arrow, 100);

    // They pass each other: now seat 1's label covers seat 0's.
    m_state->Depth(0, 30.0f);
    px = Frame();
    const int red2 = Count(px, kRed), blue2 = Count(px, kBlue);
    EXPECT_GT(blue2, red2 * 4) << red2 << " red, " << blue2 << " blue";
}

} // namespace statereplaypixeltest
