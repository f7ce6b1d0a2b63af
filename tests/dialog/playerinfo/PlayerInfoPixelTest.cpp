// The player's card from the starter set, drawn by the UI manager on OpenGL and read back: the
// default background of the answer 2170, the level emblem of level 193 and the first five charm
// stars of charm level 5 (the sixth place stays empty).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/PlayerMsgWriter.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/PlayerInfoLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace playerinfopixeltest {

TEST(PlayerInfoPixels, TheCardItsEmblemAndCharmStars)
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
        ASSERT_TRUE(pics.LoadPics("PlayerInformationDlg\\", 0));
        ASSERT_TRUE(pics.LoadPics("AngelBadge\\", 0));
        CPlayerInfoMgr players;
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            CPlayerInformationDlg dlg("bob", 1);
            dlg.Run();
            for (int frame = 0; frame < 100 && !dlg.IsOpened(); ++frame) {
                clock->now += 10; // the opening effects
                ui->Update();
            }
            ASSERT_TRUE(dlg.IsOpened());
            CMsg background(2170);
            background.Write(int32_t(0));
            dlg.OnNetMsg(&background);
            SPlayerCardSpec card;
            card.name = "bob";
            card.experience = LevelThreshold(192); // level 193
            card.charmLevel = 5;
            CMsg record = MakePlayerCard(card);
            dlg.OnNetMsg(&record);
            ASSERT_EQ(dlg.GetShownRecord()->m_level, 193);

            ui->Update();
            ASSERT_TRUE(h.rs->BeginScene());
            h.rs->Clear(3, 0xFF000000, 1.0f, 0);
            ui->RenderScreens();
            h.rs->EndScene();
            const std::vector<uint32_t> px = ReadTarget(h.device);
            ASSERT_EQ(px.size(), 800u * 600u);
            if (std::getenv("QEL_DUMP"))
                WritePng("/tmp/player_card.png", 800, 600, px);
            auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

            const int backX = kPlayerInfoX + kPlayerInfoW - 5, backY = kPlayerInfoY + 300;
            EXPECT_TRUE(NearColour(at(backX, backY), kPlayerInfoBackColour, 8)) << std::hex << at(backX, backY);
            const int emblemX = kPlayerInfoEmblemX + kPlayerInfoEmblemSide / 2, emblemY = kPlayerInfoEmblemY + kPlayerInfoEmblemSide / 2;
            EXPECT_TRUE(NearColour(at(emblemX, emblemY), PlayerInfoEmblemColour(193), 8)) << std::hex << at(emblemX, emblemY);
            const int starY = kPlayerInfoCharmY + kPlayerInfoCharmSide / 2;
            for (int star = 0; star < 5; ++star) {
                const int x = kPlayerInfoCharmX + star * 14 + kPlayerInfoCharmSide / 2;
                EXPECT_TRUE(NearColour(at(x, starY), kPlayerInfoCharmColour, 8)) << star << " " << std::hex << at(x, starY);
            }
            const int sixth = kPlayerInfoCharmX + 5 * 14 + kPlayerInfoCharmSide / 2;
            EXPECT_FALSE(NearColour(at(sixth, starY), kPlayerInfoCharmColour, 8)) << std::hex << at(sixth, starY);
        }
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace playerinfopixeltest
