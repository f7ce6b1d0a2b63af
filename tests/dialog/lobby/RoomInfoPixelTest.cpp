// The room information dialog from the starter set, drawn by the UI manager on OpenGL and read
// back: a full room of six players, each row with its sex picture (male and female alternate)
// and the level emblem of level 193 in the third row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "dialog/lobby/RoomInfoBody.h"
#include "dialog/lobby/RoomInformationDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace roominfopixeltest {

TEST(RoomInfoPixels, ASixPlayerRoomWithSexPicturesAndAnEmblem)
{
    using namespace testsupport;
    // The starter data is written into this temporary directory, and "Datas" below is opened
    // relative to it, so the order of these steps matters.
    CTempCwd cwd;
    CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        // The services are global, so they are emptied before the run and again at its end.
        GetStateServices() = CStateServices{};
        // The test keeps this pointer to move time by hand.
        auto* clock = new CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        // The sex pictures and the emblems have to be loaded before the dialog draws its rows.
        for (const char* folder : {"StateCommunityHall\\", "levelEmblem\\"})
            ASSERT_TRUE(pics.LoadPics(folder, 0)) << folder;
        auto ui = std::make_unique<CQelUIMgr>();
        // The factory is set before Initialize, so that the manager has it from the start.
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            // The dialog has its own block so that it is destroyed while the manager and pictures
            // still exist; both are shut down after it.
            CRoomInformationDlg dlg(1);
            dlg.Run();
            // The dialog opens without effects.
            for (int frame = 0; frame < 10; ++frame) {
                clock->now += 10;
                ui->Update();
                dlg.Run();
            }
            ASSERT_FALSE(dlg.IsClosed());
            // Sexes alternate starting with 1, so even rows are male. The third record has the
            // level whose emblem is checked.
            LobbyDlgTest::SRoomInfoSpec room;
            room.records = {{1, "阿杰", 30}, {0, "小舞", 12}, {1, "星星", 193},
                            {0, "月亮", 20}, {1, "太阳", 197}, {0, "云朵", 65535}};
            const std::vector<uint8_t> body = LobbyDlgTest::RoomInfoBody(room);
            CMsg answer(2085, body.data(), body.size());
            dlg.OnNetMsg(&answer);
            // The spec leaves the count at -1, so the body carries the number of records, 6.
            ASSERT_EQ(dlg.GetRecord().playerCount, 6);

            // One more update lets the manager take in the new rows before the scene is drawn.
            ui->Update();
            ASSERT_TRUE(h.rs->BeginScene());
            h.rs->Clear(3, 0xFF000000, 1.0f, 0);
            ui->RenderScreens();
            h.rs->EndScene();
            const std::vector<uint32_t> px = ReadTarget(h.device);
            ASSERT_EQ(px.size(), 800u * 600u);
            if (std::getenv("QEL_DUMP"))
                WritePng("/tmp/room_info.png", 800, 600, px);
            // Pixels are stored row by row, 800 to a row: (10, 2) is index 1610.
            auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

            const int panelX = kRoomInfoX + kRoomInfoW - 8, panelY = kRoomInfoY + 120;
            EXPECT_TRUE(NearColour(at(panelX, panelY), kRoomInfoPanelColour, 8)) << std::hex << at(panelX, panelY);
            const int listX = kRoomInfoX + kRoomInfoListX, listY = kRoomInfoY + kRoomInfoListY;
            // Six pixels into the second column, which starts where the first column's width ends.
            const int sexX = listX + kRoomInfoColumnWidths[0] + 6;
            for (int row = 0; row < 6; ++row) {
                // Half a row height is added to sample the middle of the row, away from its
                // borders.
                const int y = listY + row * kRoomInfoRowH + kRoomInfoRowH / 2;
                const uint32_t want = row % 2 == 0 ? kRoomInfoMaleColour : kRoomInfoFemaleColour;
                EXPECT_TRUE(NearColour(at(sexX, y), want, 8)) << row << " " << std::hex << at(sexX, y);
            }
            // The emblem column is the fourth, so three widths are added; its row has index 2.
            const int emblemX = listX + kRoomInfoColumnWidths[0] + kRoomInfoColumnWidths[1] + kRoomInfoColumnWidths[2] + 10;
            const int emblemY = listY + 2 * kRoomInfoRowH + kRoomInfoRowH / 2;
            EXPECT_TRUE(NearColour(at(emblemX, emblemY), LevelEmblemColour(193), 8)) << std::hex << at(emblemX, emblemY);
            // The first row, level 30, is read at the same x. Without this check, a background of
            // the emblem's colour would pass the one above.
            const int plainY = listY + 0 * kRoomInfoRowH + kRoomInfoRowH / 2;
            EXPECT_FALSE(NearColour(at(emblemX, plainY), LevelEmblemColour(193), 8)) << std::hex << at(emblemX, plainY);
        }
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    // The picture folder, package and archive are global too, and are put back for the tests that
    // follow.
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace roominfopixeltest
