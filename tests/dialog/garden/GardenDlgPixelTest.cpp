// The care panel of a shared house from the starter set, drawn by the UI manager on OpenGL and
// read back: the plants of all six pots are built into their views, and only the dialog's pot's
// plant (the starter plant package's green box) is drawn, inside its view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/garden/PlantDoDlg.h"
#include "support/RootTestUi.h"
#include "support/starter/PlantCareStarter.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

namespace GardenDlgPixelTest {

using Pixels = testsupport::ScreenPixels;

// The starter set's plants are drawn green: green well above red and blue.
bool Plant(uint32_t argb)
{
    const int r = int((argb >> 16) & 0xFF), g = int((argb >> 8) & 0xFF), b = int(argb & 0xFF);
    return g > 60 && g > r + 40 && g > b + 40;
}

Ctl2D::CCtlAvtShow* View(int number)
{
    return dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl(("plantshow" + std::to_string(number)).c_str()));
}

TEST(GardenDlgPixels, SixPlantsBuiltOneDrawnInItsView)
{
    CCohabitRoomSession house;
    house.potStyle = 0;
    for (int n = 1; n <= 6; ++n)
        *house.pots[n - 1] = {uint8_t(n), 100, 0, 0, 0, 0, 1, 2};
    std::unique_ptr<CResourceMgr> resources;
    Ctl2D::SRectI shown{};
    int inside = 0, outside = 0;
    testsupport::DrawStarterDialog(
        "Plant\\",
        [&](CPlayerInfoMgr&) {
            // The plant models' skeleton, meshes and clip come from the starter plant package.
            resources = std::make_unique<CResourceMgr>();
            RegisterSceneResources(*resources);
        },
        [] { return new CPlantDoDlg(4); },
        [&](CDlgBase&) {
            for (int n = 1; n <= 6; ++n) {
                Ctl2D::CCtlAvtShow* view = View(n);
                ASSERT_NE(view, nullptr) << n;
                EXPECT_NE(view->m_pMain, nullptr) << "pot " << n << "'s plant is built";
                EXPECT_EQ(view->IsVisible(), n == 4) << n;
            }
            shown = View(4)->m_localRect;
            View(4)->LocalToScreen(&shown);
        },
        [&](const Pixels& px) {
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) {
                    if (!Plant(testsupport::PixelAt(px, x, y)))
                        continue;
                    const bool in = x >= shown.left && x < shown.right && y >= shown.top && y < shown.bottom;
                    ++(in ? inside : outside);
                }
        },
        "/tmp/plant_care_panel.png");
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
    resources.reset();
    if (HasFatalFailure() || IsSkipped())
        return;
    EXPECT_GT(inside, 200) << "pot 4's plant is drawn";
    EXPECT_EQ(outside, 0) << "only inside its view";
}

} // namespace GardenDlgPixelTest
