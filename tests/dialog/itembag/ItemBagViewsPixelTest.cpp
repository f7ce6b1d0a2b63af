// The open item bag drawn by the UI manager on OpenGL and read back after a bag list: the
// cabinet page of eight items marks the one in use, the equipped panel shows its captions and
// the character background in use, and leaves the list background's place empty. (The starter
// set has no item models, so the previews themselves draw nothing.) Also the title chooser with
// the titles still locked drawn grey.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "dialog/itembag/ItemDlg.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ItemDlgFixture.h"

namespace item_bag_views_pixel_test {
using namespace item_dlg_test;

class ItemBagViewsPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        testsupport::WriteItemDlgFiles(m_fx->cwd.Path());
        m_pics = std::make_unique<CUIPicMgr>();
        ASSERT_TRUE(m_pics->LoadPics("itemdlg\\", 0));
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
        own.m_bagCapacity = 16;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_dlg = std::make_unique<CItemDlg>();
        m_dlg->Run();
    }
    void TearDown() override
    {
        m_dlg.reset();
        m_fx.reset();
        m_pics.reset();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    // Pixels of the window-relative box that are not of the colour under them.
    static int Marked(const std::vector<uint32_t>& px, int x, int y, int w, int h, uint32_t ground)
    {
        const testsupport::SItemDlgPlaces p;
        int n = 0;
        for (int yy = p.windowY + y; yy < p.windowY + y + h; ++yy)
            for (int xx = p.windowX + x; xx < p.windowX + x + w; ++xx)
                n += !testsupport::NearColour(px[size_t(yy) * 800 + size_t(xx)], ground);
        return n;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CItemDlg> m_dlg;
};

TEST_F(ItemBagViewsPixels, ACabinetPageOfEightAndTheEquippedPanel)
{
    // Eight items; the second (slot 2) is the loudspeaker in use; a character background in use.
    std::vector<SBagRec> records = PlainItems(8);
    records[1] = {4, 100000, 5, 1};
    records.push_back({1, 200100, 1, 1});
    CMsg list = BagList(records);
    m_dlg->OnNetMsg(&list);
    ASSERT_EQ(m_dlg->m_cabinet.size(), 9u);
    ASSERT_TRUE(m_fx->Ctl("EquipFlagBack2")->IsVisible());
    ASSERT_FALSE(m_fx->Ctl("EquipFlagBack1")->IsVisible());
    const std::vector<uint32_t> px = Frame();
    // The in-use mark of slot 2 (its text over the slot), none on slot 1.
    const int markX = 220 + 82 + 52, markY = 100 + 2;
    EXPECT_GT(Marked(px, markX, markY, 22, 20, testsupport::kItemDlgSlotColour), 4);
    EXPECT_EQ(Marked(px, markX - 82, markY, 22, 20, testsupport::kItemDlgSlotColour), 0);
    // The equipped panel's first caption ("喇叭") over the frame, and the character background's
    // label where the list background's place stays empty.
    EXPECT_GT(Marked(px, 16, 66, 90, 20, testsupport::kItemDlgFrameColour), 4);
    EXPECT_GT(Marked(px, 220, 340, 120, 20, testsupport::kItemDlgFrameColour), 4);
    EXPECT_EQ(Marked(px, 360, 340, 120, 20, testsupport::kItemDlgFrameColour), 0);
}

TEST_F(ItemBagViewsPixels, TheTitleChooserShowsLockedTitlesGrey)
{
    // Level 10 opens three of the twelve level titles: rows 0 to 2 in the column's white, rows 3
    // to 11 grey. The chooser stands at (250, 120), its list 10 pixels in, a row 20 high.
    m_fx->players->GetOwnInfo()->m_level = 10;
    m_dlg->OpenTitleChooser(100935);
    const std::vector<uint32_t> px = Frame();
    auto count = [&](int row, uint32_t colour) {
        int n = 0;
        for (int y = 130 + row * 20; y < 150 + row * 20; ++y)
            for (int x = 260; x < 400; ++x)
                n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour, 8);
        return n;
    };
    for (int row : {0, 1, 2}) {
        EXPECT_GT(count(row, 0xFFFFFFFF), 4) << row;
        EXPECT_EQ(count(row, 0xFF808080), 0) << row;
    }
    for (int row : {3, 5, 11}) {
        EXPECT_GT(count(row, 0xFF808080), 4) << row;
        EXPECT_EQ(count(row, 0xFFFFFFFF), 0) << row;
    }
}

} // namespace item_bag_views_pixel_test
