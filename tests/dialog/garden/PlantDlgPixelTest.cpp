// The plant panel of a shared house from the starter set, drawn by the UI manager on OpenGL and
// read back: the selected plant's 3D preview (the starter plant package's green box, built in
// the avatar show of its control) is drawn inside that control and nowhere else; after the right
// arrow the next plant's preview is drawn in the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/garden/PlantDlg.h"
#include "support/RootTestUi.h"
#include "support/starter/PlantDlgStarter.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

namespace PlantDlgPixelTest {

using Pixels = testsupport::ScreenPixels;

// The starter set's plants are drawn green: green well above red and blue.
bool Plant(uint32_t argb)
{
    const int r = int((argb >> 16) & 0xFF), g = int((argb >> 8) & 0xFF), b = int(argb & 0xFF);
    return g > 60 && g > r + 40 && g > b + 40;
}

struct SGreen {
    int count = 0, outside = 0;
    int left = 800, top = 600, right = -1, bottom = -1;
};

// The plant-coloured pixels of the screen, and those of them outside the previews' place.
SGreen FindGreen(const Pixels& px)
{
    using namespace testsupport;
    const int x0 = kPlantDlgX + kPlantPreviewX, y0 = kPlantDlgY + kPlantPreviewY;
    SGreen g;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            if (!Plant(PixelAt(px, x, y)))
                continue;
            ++g.count;
            if (x < x0 || x >= x0 + kPlantPreviewW || y < y0 || y >= y0 + kPlantPreviewH)
                ++g.outside;
            g.left = std::min(g.left, x);
            g.top = std::min(g.top, y);
            g.right = std::max(g.right, x);
            g.bottom = std::max(g.bottom, y);
        }
    return g;
}

Ctl2D::CCtlAvtShow* Preview(int number)
{
    return dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl(("PetShow" + std::to_string(number)).c_str()));
}

// Draws the shared-house panel after `arrows` presses of the right arrow; `shown` is the preview
// that must hold the plant's model.
SGreen DrawPanel(int arrows, int shown)
{
    SGreen green;
    std::unique_ptr<CResourceMgr> resources;
    testsupport::DrawStarterDialog(
        "Plant\\",
        [&](CPlayerInfoMgr&) {
            // The plant models' skeleton, meshes and clip come from the starter plant package.
            resources = std::make_unique<CResourceMgr>();
            RegisterSceneResources(*resources);
        },
        [] { return new CPlantDlg(2, 1000, 20000, 500, 100, 1); },
        [&](CDlgBase& base) {
            auto& panel = static_cast<CPlantDlg&>(base);
            for (int i = 0; i < arrows; ++i)
                panel.OnNextPlant(0, nullptr, 0);
            Ctl2D::CCtlAvtShow* show = Preview(shown);
            ASSERT_NE(show, nullptr);
            EXPECT_TRUE(show->IsVisible());
            EXPECT_NE(show->m_pMain, nullptr) << "the preview's model";
            for (int other = 1; other <= panel.PlantCount(); ++other)
                if (other != shown && Preview(other))
                    EXPECT_FALSE(Preview(other)->IsVisible()) << other;
        },
        [&](const Pixels& px) { green = FindGreen(px); }, arrows ? "/tmp/plant_panel_next.png" : "/tmp/plant_panel.png");
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
    resources.reset();
    return green;
}

TEST(PlantDlgPixels, TheSelectedPlantsPreviewIsDrawnInsideItsControl)
{
    struct SCase {
        int arrows, shown;
    };
    // 星缘树 (index 12, the panel's first), then 红玫瑰 (index 0) after the right arrow.
    for (const SCase& c : {SCase{0, 13}, SCase{1, 1}}) {
        const SGreen drawn = DrawPanel(c.arrows, c.shown);
        if (HasFatalFailure() || IsSkipped())
            return;
        EXPECT_GT(drawn.count, 200) << "the preview is drawn (" << c.arrows << " arrows)";
        EXPECT_EQ(drawn.outside, 0) << "only inside the preview's control: " << drawn.left << "," << drawn.top << " - "
                                    << drawn.right << "," << drawn.bottom;
    }
}

} // namespace PlantDlgPixelTest
