// The open item bag drawn by the UI manager on OpenGL and read back after a bag list: the
// cabinet page of eight items marks the one in use, the equipped panel shows its captions and
// the character background in use, and leaves the list background's place empty. (The starter
// set has no item models, so the previews themselves draw nothing.) Also the title chooser with
// the titles still locked drawn grey, and the avatar bag's nine slots with the in-use and expired
// marks.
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
    // Pixels of the screen box that are not of the colour under them.
    static int ScreenMarked(const std::vector<uint32_t>& px, int x, int y, int w, int h, uint32_t ground)
    {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                n += !testsupport::NearColour(px[size_t(yy) * 800 + size_t(xx)], ground);
        return n;
    }
    // The same for a box relative to the bag's main window.
    static int Marked(const std::vector<uint32_t>& px, int x, int y, int w, int h, uint32_t ground)
    {
        const testsupport::SItemDlgPlaces p;
        return ScreenMarked(px, p.windowX + x, p.windowY + y, w, h, ground);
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

// Where the avatar bag stands on the screen and where its slot i starts in it (our layout).
constexpr int kBagX = 120, kBagY = 80;
int SlotX(int i) { return kBagX + 10 + (i % 3) * 170; }
int SlotY(int i) { return kBagY + 10 + (i / 3) * 130; }

// A wardrobe record of 7001: slot 0xFFFF, the id, uncounted, the expired byte, "永久", M coins,
// a name, level 1, the in-use byte.
void AddWear(CMsg& msg, uint32_t id, uint8_t expired, uint8_t inUse)
{
    msg.Write<uint16_t>(0xFFFF);
    msg.Write<uint32_t>(id);
    msg.Write<uint16_t>(0xFFFF);
    msg.Write<uint8_t>(expired);
    msg << "永久";
    msg.Write<uint8_t>(1);
    msg << "上衣";
    msg.Write<uint16_t>(1);
    msg.Write<uint8_t>(inUse);
}

TEST_F(ItemBagViewsPixels, NineSlotsWithTheirMarks)
{
    // The trade-in card opens the bag, then the wardrobe of nine: the third worn, the fifth run out.
    CMsg bag = BagList({{120, 101035}});
    m_dlg->OnNetMsg(&bag);
    m_dlg->DoubleClickCabinetSlot(0);
    CMsg wardrobe(7001);
    wardrobe.Write<int32_t>(9);
    wardrobe.Write<uint8_t>(1);
    for (int i = 0; i < 9; ++i)
        AddWear(wardrobe, 20001 + i, i == 4, i == 2);
    wardrobe.Write<uint8_t>(0);
    m_dlg->OnNetMsg(&wardrobe);
    ASSERT_EQ(m_dlg->m_avatarItems.size(), 9u);
    const std::vector<uint32_t> px = Frame();
    // Every slot shows its picture in the middle of its place.
    for (int i = 0; i < 9; ++i) {
        const uint32_t middle = px[size_t(SlotY(i) + 55) * 800 + size_t(SlotX(i) + 50)];
        EXPECT_TRUE(testsupport::NearColour(middle, testsupport::kItemDlgSlotColour, 24)) << "slot " << i << std::hex << " " << middle;
    }
    // The in-use mark beside slot 2 only, the expired mark beside slot 4 only.
    auto inUse = [&](int i) { return ScreenMarked(px, SlotX(i) + 104, SlotY(i) + 22, 20, 20, testsupport::kItemDlgFrameColour); };
    auto expired = [&](int i) { return ScreenMarked(px, SlotX(i) + 104, SlotY(i) + 66, 40, 20, testsupport::kItemDlgFrameColour); };
    EXPECT_GT(inUse(2), 4);
    EXPECT_EQ(inUse(1), 0);
    EXPECT_EQ(inUse(4), 0);
    EXPECT_GT(expired(4), 4);
    EXPECT_EQ(expired(2), 0);
    EXPECT_EQ(expired(3), 0);
}

} // namespace item_bag_views_pixel_test
