// The item bag of the starter set over the channel lobby, drawn by OpenGL on the test display and
// read back: the bag's frame stands over the lobby at its place (the feature windows hidden, as
// the dialog hides them), its cabinet slots show their picture, and the lobby shows beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "dialog/itembag/ItemDlg.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/TempCwd.h"
#include "support/files/LayoutNames.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/ItemDlgLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace item_bag_pixel_test {

namespace gfx = plat::gfx;

bool Near(uint32_t got, uint32_t want) { return testsupport::NearColour(got, want); }

class ItemBagPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        ASSERT_TRUE(testsupport::WriteStarterData(m_cwd.Path()));
        m_clock = CreateLocalTime();
        m_instance = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        SaveStartDirectory();
        CArcFile::StartArc("Datas");
        m_pics = std::make_unique<CUIPicMgr>();
        for (const char* folder : {"lobby\\", "itemdlg\\"})
            ASSERT_TRUE(m_pics->LoadPics(folder, 0)) << folder;
        m_root = std::make_unique<Ctl2D::CCtlStatic>();
        const Ctl2D::SRectI screen{0, 0, 800, 600};
        m_root->Create(nullptr, &screen, nullptr, -1);
        Ctl2D::CCtlStatic* bag = Load(CItemDlg::kLayout);
        Ctl2D::CCtlStatic* lobby = Load("Lobby\\QelLobby.xml");
        // The dialog layer stands above the screen layer, as in the UI manager.
        bag->SetDepth(6);
        lobby->SetDepth(0);
        for (const char* window : {"WinInvitation", "WinChooseChenghao", "WinBannerUse", "WinRadarUse", "WinAvatarBag",
                                   "NewYear_Change", "Win_Marquee", "Win_GrowLottery"})
            if (Ctl2D::CCtlBase* control = m_names.FindRegisteredCtl(window))
                control->SetVisible(false);
    }
    void TearDown() override
    {
        m_root.reset();
        Ctl2D::SetKeyFocus(nullptr);
        m_pics.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
        m_instance.reset();
    }
    // Each layout in a screen of its own.
    Ctl2D::CCtlStatic* Load(const char* layout)
    {
        Ctl2D::CXMLInterfacePharse parser(&m_names);
        auto* screen = new Ctl2D::CCtlStatic();
        const Ctl2D::SRectI rect{0, 0, 800, 600};
        screen->Create(nullptr, &rect, m_root.get(), -1);
        SetCurrentPackage("Datas\\UI.bin");
        Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(layout));
        EXPECT_TRUE(parser.LoadScreen(screen, layout)) << layout;
        return screen;
    }

    testsupport::CUi2DHarness m_h;
    CTempCwd m_cwd;
    ILocalTime* m_clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CUIPicMgr> m_pics;
    testsupport::LayoutNames m_names;
    std::unique_ptr<Ctl2D::CCtlStatic> m_root;
};

TEST_F(ItemBagPixels, BagOverTheLobby)
{
    ASSERT_NE(m_names.FindRegisteredCtl("WinItemMain"), nullptr);
    EXPECT_TRUE(m_names.FindRegisteredCtl("WinItemMain")->IsVisible());
    EXPECT_NE(m_pics->GetPic("itemdlg\\itemdlg_frame").handle, 0u);
    EXPECT_NE(m_pics->GetPic("lobby\\lobby_bg").handle, 0u);
    m_root->Update();
    m_h.DrawFrame(m_root.get());
    const std::vector<uint32_t> img = testsupport::ReadTarget(m_h.device);
    ASSERT_EQ(img.size(), 800u * 600u);
    const testsupport::SItemDlgPlaces p;
    auto at = [&](int x, int y) { return img[size_t(y) * 800 + size_t(x)]; };
    // The frame where no control covers it, the first cabinet slot, and the lobby outside.
    EXPECT_TRUE(Near(at(p.windowX + 200, p.windowY + 490), testsupport::kItemDlgFrameColour))
        << std::hex << at(p.windowX + 200, p.windowY + 490);
    EXPECT_TRUE(Near(at(p.windowX + 220 + 30, p.windowY + 100 + 60), testsupport::kItemDlgSlotColour))
        << std::hex << at(p.windowX + 250, p.windowY + 160);
    EXPECT_FALSE(Near(at(p.windowX - 20, p.windowY + 200), testsupport::kItemDlgFrameColour));
}

} // namespace item_bag_pixel_test
