// The anti-idle puzzle form from the starter set, drawn by the UI manager on OpenGL and read
// back: the four targets and sixteen sources show their emblem pictures at their places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/starter/PopupLayouts.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"
#include "support/render/NearColour.h"

namespace {

// Fixes the tolerance at 6 for this test, leaving room for small differences between the picture's
// colour and the drawn pixel.
bool NearColour(uint32_t got, uint32_t want)
{
    return testsupport::NearColour(got, want, 6);
}

TEST(FangGuaJiPixels, PuzzleFormShowsItsTwentyPictures)
{
    CTempCwd cwd;
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    // Comes after the data has been written into the temporary directory and before the archive is
    // opened by its relative name.
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        GetStateServices() = CStateServices{};
        auto* clock = new testsupport::CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("FangGuaJiDlg\\", 0));
        CRoomSession room;
        room.idleChallengeTime = 1;
        for (int i = 0; i < 4; ++i)
            room.idleTargets[i] = uint8_t(i + 1);
        // Steps of 3 mix the emblems, and the remainder plus 1 keeps each number between 1 and
        // kStarterEmblems, so 0 does not occur.
        for (int i = 0; i < 16; ++i)
            room.idleSources[i] = uint8_t((i * 3) % testsupport::kStarterEmblems + 1);
        // The expected values are copied before the dialog runs, so the comparison does not depend
        // on what the room's arrays hold afterwards.
        const std::vector<uint8_t> targets(room.idleTargets, room.idleTargets + 4);
        const std::vector<uint8_t> sources(room.idleSources, room.idleSources + 16);
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            // The inner scope destroys the dialog before the UI manager it draws through is shut
            // down.
            CFangGuaJiDlg dlg;
            dlg.Run();
            ui->Update();
            ASSERT_TRUE(h.rs->BeginScene());
            h.rs->Clear(3, 0xFF000000, 1.0f, 0);
            ui->RenderScreens();
            h.rs->EndScene();
            const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
            // Guards the lookups below, which index the buffer as 600 rows of 800 pixels without a
            // check of their own.
            ASSERT_EQ(px.size(), 800u * 600u);
            if (std::getenv("QEL_DUMP"))
                testsupport::WritePng("/tmp/fangguaji.png", 800, 600, px);
            auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
            const int half = testsupport::kEmblemSide / 2;
            for (int r = 1; r <= 4; ++r) {
                int x = 0, y = 0;
                testsupport::TargetPlace(r, &x, &y);
                const uint32_t want = testsupport::StarterEmblemColour(targets[size_t(r - 1)]);
                EXPECT_TRUE(NearColour(at(x + half, y + half), want)) << "target " << r << std::hex << " " << at(x + half, y + half);
                // A second sample 5 pixels inside the lower left corner: a picture drawn small in
                // the middle of the box would pass the centre check but fail here.
                EXPECT_TRUE(NearColour(at(x + 5, y + testsupport::kEmblemSide - 5), want)) << "stretched over the box";
                for (int c = 1; c <= 4; ++c) {
                    testsupport::SourcePlace(r, c, &x, &y);
                    // Rows and columns count from 1, the array from 0: row 2, column 3 is entry (2
                    // - 1) * 4 + 3 - 1 = 6.
                    const uint32_t source = testsupport::StarterEmblemColour(sources[size_t((r - 1) * 4 + c - 1)]);
                    EXPECT_TRUE(NearColour(at(x + half, y + half), source))
                        << "source " << r << c << std::hex << " " << at(x + half, y + half);
                }
            }
        }
        // Teardown runs against the setup: the UI manager stops before its pictures are unloaded,
        // and the services are reset while the instance manager still exists.
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    // The picture folder, the current package and the archive are global, so they are reset to
    // keep this test's data out of the next.
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace
