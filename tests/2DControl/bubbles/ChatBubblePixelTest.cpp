// Two chat bubbles of different size classes drawn on the OpenGL back end: the newest at its
// rest place, the older one settled its gap below.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/bubbles/CtlButtonEx.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;
using namespace Ctl2D;

namespace {

using namespace testsupport::bands;

TEST(ChatBubblePixel, TwoBubblesNewestOnTopOlderBelow) {
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CTempCwd cwd;
    SaveStartDirectory();
    const fs::path dlg = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
    fs::create_directories(dlg);
    ASSERT_TRUE(testsupport::WriteBandSheet((dlg / "sheet.png").string(), {kGreen, kBlue}));
    ASSERT_TRUE(testsupport::WriteUIPicFolder(dlg.string(), {"dlg\\sheet.png"},
                                              {{"Bubble2\\N1.an", {{0, 0, 0, 180, 20, 1}}},
                                               {"Bubble2\\N2.an", {{0, 0, 20, 180, 40, 1}}}}));
    CUIPicMgr pics;
    ASSERT_TRUE(pics.LoadPics("dlg\\", 0));
    SetCurPicFolder("");
    ILocalTime* clock = CreateLocalTime();
    CInstanceMgr instance(nullptr, clock, nullptr);
    clock->SetTime(1000);

    auto root = std::make_unique<CCtlStatic>();
    const SRectI screen{0, 0, 800, 600};
    root->Create(nullptr, &screen, nullptr, -1);
    auto* bubbles = new CCtlChatBubble();
    bubbles->SetSkin("Bubble2\\");
    const SRectI area{100, 200, 280, 300};
    ASSERT_TRUE(bubbles->Create(&area, root.get(), false));
    ASSERT_TRUE(bubbles->AddBubble(0)); // green, the older one
    ASSERT_TRUE(bubbles->AddBubble(1)); // blue, the newest
    CCtlButtonEx* older = bubbles->GetBubble(1);
    ASSERT_NE(older, nullptr);
    // Two seconds of 50 ms steps: the older one settles about its 35-pixel gap below.
    for (uint32_t t = 1050; t <= 1600; t += 50) {
        clock->SetTime(t);
        bubbles->GetBubble(0)->UpdateInput();
        older->UpdateInput();
    }
    CCtlButtonEx* newest = bubbles->GetBubble(0);
    // The newest has started its drift upwards; the older one trails it by about its gap.
    ASSERT_LT(newest->m_y, 0.f);
    ASSERT_NEAR(older->m_y, newest->m_y + 35.f, 2.f);
    const int top = 200 + static_cast<int>(newest->m_y);
    const int olderTop = 200 + static_cast<int>(older->m_y);
    root->Update();
    root->Update();
    ResetCurrentPackage();

    h.DrawFrame(root.get());
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF; };
    EXPECT_EQ(at(150, top + 5), kBlue & 0xFFFFFF) << "the newest";
    // The pictures are 20 rows high, less than the gap.
    EXPECT_EQ(at(150, top + 25), 0u) << "between the two";
    EXPECT_EQ(at(150, olderTop + 5), kGreen & 0xFFFFFF) << "the older one below it";
    EXPECT_EQ(at(150, olderTop + 25), 0u) << "nothing below the older bubble";
    EXPECT_EQ(at(150, top - 5), 0u) << "nothing above the newest";
    EXPECT_EQ(at(90, 250), 0u) << "nothing left of the area";
}

} // namespace
