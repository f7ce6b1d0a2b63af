// The garden's dialogs from the starter set, drawn by the UI manager on OpenGL and read back: the
// care panel of a shared house builds the plants of all six pots into their views and draws only
// the dialog's pot's plant (the starter plant package's green box), inside its view; the reward
// draw, rolled to its end on the fake clock, shows the granted amount in `bai`'s digit pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/garden/LingquDlg.h"
#include "dialog/garden/PlantDoDlg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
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

TEST(GardenDlgPixels, TheDrawShowsTheAmountInItsDigits)
{
    Ctl2D::SRectI digits{};
    bool done = false;
    uint32_t colours[3] = {};
    testsupport::DrawStarterDialog(
        "Plant\\", [](CPlayerInfoMgr&) {}, [] { return new CLingquDlg(408); },
        [&](CDlgBase& base) {
            auto& draw = static_cast<CLingquDlg&>(base);
            ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
            for (int frame = 0; frame < 500 && !draw.Done(); ++frame) {
                clock->SetTime(clock->GetTime() + 10);
                draw.Run();
            }
            done = draw.Done();
            Ctl2D::CCtlBase* bai = testsupport::UiCtl("bai");
            ASSERT_NE(bai, nullptr);
            digits = bai->m_localRect;
            bai->LocalToScreen(&digits);
        },
        [&](const Pixels& px) {
            // The middle of each of the three digits.
            for (int i = 0; i < 3; ++i)
                colours[i] = testsupport::PixelAt(px, digits.left + i * testsupport::kLingquDigitW + testsupport::kLingquDigitW / 2,
                                                  digits.top + testsupport::kLingquDigitH / 2);
        },
        "/tmp/plant_draw.png");
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_TRUE(done);
    const int expected[3] = {4, 0, 8};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colours[i] & 0xFFFFFF, testsupport::PlantCareDigitColour(expected[i]) & 0xFFFFFF) << "digit " << i;
}

} // namespace GardenDlgPixelTest
