// The pet dialog from the starter set, drawn by the UI manager on OpenGL and read back: a pet on
// an adventure with 7 units left shows the digit pictures 0 and 7, a quarter-full experience bar
// and a full action bar.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetInfoDlg.h"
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
#include "support/starter/PetInfoDlgLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace petinfopixeltest {

// 11011 with one pet on an adventure (level 10: 51 of 204 experience), then the adventure time 7.
CMsg AdventureList()
{
    CMsg list(CPetInfoDlg::kMsgListAck);
    list.Write(uint8_t(1)).Write(int32_t(4)) << std::string("pet");
    list.Write(int32_t(1000003)) << std::string("2027年12月31日");
    list.Write(uint8_t(3)).Write(uint8_t(10)).Write(int32_t(51)).Write(int16_t(80)).Write(int16_t(80)).Write(int16_t(100));
    list.Write(uint8_t(0));
    for (int i = 0; i < 13; ++i)
        list.Write(int32_t(INT_MAX));
    list.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(-1));
    list.Write(int32_t(7));
    return list;
}

TEST(PetInfoPixels, TheAdventureDigitsAndTheBars)
{
    using namespace testsupport;
    CTempCwd cwd;
    CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        GetStateServices() = CStateServices{};
        auto* clock = new CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("PetInfoDlg\\", 0));
        CPlayerInfoMgr players;
        CPlayerInfo own;
        players.AddOrUpdatePlayer(own, true, true);
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            CPetInfoDlg dlg;
            dlg.Run();
            for (int frame = 0; frame < 200 && !dlg.IsOpened(); ++frame) {
                clock->now += 10; // the opening effects
                ui->Update();
            }
            ASSERT_TRUE(dlg.IsOpened());
            CMsg list = AdventureList();
            dlg.OnNetMsg(&list);
            ASSERT_EQ(dlg.GetAdventureTime(), 7);

            ui->Update();
            ASSERT_TRUE(h.rs->BeginScene());
            h.rs->Clear(3, 0xFF000000, 1.0f, 0);
            ui->RenderScreens();
            h.rs->EndScene();
            const std::vector<uint32_t> px = ReadTarget(h.device);
            ASSERT_EQ(px.size(), 800u * 600u);
            if (std::getenv("QEL_DUMP"))
                WritePng("/tmp/pet_dialog.png", 800, 600, px);
            auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

            const int digitY = kPetInfoY + kPetDigitY + kPetDigitH / 2;
            const int tensX = kPetInfoX + kPetDigitX + kPetDigitW / 2, unitsX = tensX + kPetDigitW + 2;
            EXPECT_TRUE(NearColour(at(tensX, digitY), PetDigitColour(0), 8)) << std::hex << at(tensX, digitY);
            EXPECT_TRUE(NearColour(at(unitsX, digitY), PetDigitColour(7), 8)) << std::hex << at(unitsX, digitY);
            // Experience 51 of 204: a quarter of the bar.
            const int barX = kPetInfoX + kPetBarX, expY = kPetInfoY + kPetBarY + kPetBarH / 2;
            EXPECT_TRUE(NearColour(at(barX + kPetBarW / 8, expY), kPetBarColour, 8)) << std::hex << at(barX + kPetBarW / 8, expY);
            EXPECT_FALSE(NearColour(at(barX + kPetBarW / 2, expY), kPetBarColour, 8)) << std::hex << at(barX + kPetBarW / 2, expY);
            // Action power 100: the whole bar.
            const int powY = expY + 3 * kPetBarGap;
            EXPECT_TRUE(NearColour(at(barX + kPetBarW - 4, powY), kPetBarColour, 8)) << std::hex << at(barX + kPetBarW - 4, powY);
        }
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace petinfopixeltest
