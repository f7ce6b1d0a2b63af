// The shop screen of the starter set drawn by the UI manager on OpenGL and read back after the
// entry: the home page shows the featured-goods panel over the shop's background; a click of the
// clothing tab hides it and shows the clothing panel with its category buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfoMgr.h"
#include "platform/clock/TimeSource.h"
#include "platform/gfx/Device.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/shop/StateShop.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/ShopLayout.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace shoppanelpixeltest {

class ShopPanelPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WriteStarterData(m_fx->cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        // The shop registers its picture folders with the picture manager; the front-door
        // fixture has none, and without one every picture of the screen is missing and the
        // frame reads back black.
        m_pics = std::make_unique<CUIPicMgr>();
        m_catalog = std::make_unique<CItemCatalog>();
        m_catalog->BuildCategories();
    }
    void TearDown() override
    {
        m_fx.reset();
        m_catalog.reset();
        m_pics.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderFade();
        m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // A male player enters the shop and its screen's fade-in runs out (drawn before, the screen
    // is nearly black).
    CStateShop* EnterAsMale()
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "me");
        own.m_gender = 1;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        auto* shop = new CStateShop;
        m_fx->Enter(shop);
        m_fx->clock->now += 3100;
        m_fx->ui->RenderFade();
        return shop;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CItemCatalog> m_catalog;
};

TEST_F(ShopPanelPixels, HomePageThenClothingPanel)
{
    // The pet companion's bargain face is in the starter set.
    ASSERT_TRUE(m_pics->LoadPics("PetExpr\\", 0));
    std::vector<STexRect> frames;
    m_pics->GetPic("PetExpr\\money.an", &frames);
    EXPECT_FALSE(frames.empty());

    CStateShop* shop = EnterAsMale();
    shop->MainStep();

    const testsupport::SShopPlaces p;
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_home.png", 800, 600, px);
    // The featured-goods panel below its tabs' row, the background beside the panels.
    const int ex = p.listX + p.listW - 20, ey = p.listY + p.listH - 6;
    EXPECT_TRUE(testsupport::NearColour(At(px, ex, ey), testsupport::kShopElaborateColour, 6)) << std::hex << At(px, ex, ey);
    EXPECT_TRUE(testsupport::NearColour(At(px, 492, 300), testsupport::kShopBackColour, 6)) << std::hex << At(px, 492, 300);
    const int cx = p.panelX + p.panelW - 10, cy = p.panelY + p.panelH - 6;
    EXPECT_FALSE(testsupport::NearColour(At(px, cx, cy), testsupport::kShopPanelColour, 6)) << std::hex << At(px, cx, cy);

    m_fx->Click("Shop_1");
    shop->MainStep();
    px = Frame();
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_clothing.png", 800, 600, px);
    EXPECT_TRUE(testsupport::NearColour(At(px, cx, cy), testsupport::kShopPanelColour, 6)) << std::hex << At(px, cx, cy);
    EXPECT_FALSE(testsupport::NearColour(At(px, ex, ey), testsupport::kShopElaborateColour, 6)) << std::hex << At(px, ex, ey);
}

// Five coats in M coins: the clothing tab's page shows five tile frames with their names after
// the fill steps, the sixth place is empty.
TEST_F(ShopPanelPixels, AFilledGoodsPage)
{
    for (uint32_t i = 0; i < 5; ++i) {
        auto r = std::make_unique<CItemInfo>();
        r->goodsId = 100 + i;
        r->itemId = 20000 + i;
        r->kind = 2;
        r->currency = CItemInfo::kCurrencyM;
        r->price = 80;
        r->days = 30;
        r->genderSlot = 1;
        r->SetName("WWWWWWWW");
        m_catalog->AddGoods(std::move(r));
    }
    m_catalog->BuildCategories();
    CStateShop* shop = EnterAsMale();
    m_fx->Click("Shop_1");
    for (int frame = 0; frame < CStateShop::kFillStepsPerPass; ++frame)
        shop->MainStep();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_page.png", 800, 600, px);
    const testsupport::SShopPlaces p;
    // The tiles stand in two rows of four (112 x 164, 116 apart) from their place in the list; a
    // point of the empty old-price label shows the tile's picture, near its bottom colour.
    auto tileAt = [&](int tile, int dx, int dy) {
        const int x = p.listX + p.tileX + (tile % 4) * 116 + dx, y = p.listY + p.tileY + (tile / 4) * 168 + dy;
        return At(px, x, y);
    };
    for (int tile = 0; tile < 5; ++tile)
        EXPECT_TRUE(testsupport::NearColour(tileAt(tile, 60, 158), 0xFFC0A060u, 0x14)) << tile << " " << std::hex << tileAt(tile, 60, 158);
    EXPECT_FALSE(testsupport::NearColour(tileAt(5, 60, 158), 0xFFC0A060u, 0x14)) << std::hex << tileAt(5, 60, 158);
    // The name label of the first tile holds dark glyph pixels.
    int glyph = 0;
    for (int y = 120; y < 134; ++y)
        for (int x = 2; x < 110; ++x)
            glyph += testsupport::NearColour(tileAt(0, x, y), 0xFF000000u, 0x30);
    EXPECT_GT(glyph, 20) << "the goods' name is drawn";
}

// The flash-sale tab with a running sale: the panel stands over the goods list with the goods'
// name drawn, and its countdown's pixels change as the seconds go by.
TEST_F(ShopPanelPixels, TheFlashSalePanelAndItsRunningCountdown)
{
    plat::clock::FakeTimeSource realTime;
    realTime.Set(50000);
    GetStateServices().realTime = &realTime;
    auto r = std::make_unique<CItemInfo>();
    r->goodsId = 501;
    r->itemId = 20001;
    r->kind = 2;
    r->price = 1000;
    r->genderSlot = 1;
    r->SetName("WWWWWWWW");
    m_catalog->AddGoods(std::move(r));
    CStateShop* shop = EnterAsMale();
    CMsg status(59005);
    status.Write(int32_t(0)).Write(uint8_t(7)).Write(int32_t(600)).Write(int32_t(501)).Write(int32_t(40));
    shop->OnNetMsg(&status);
    m_fx->Click("Shop_29");
    CMsg goods(59003);
    goods.Write(int32_t(0)).Write(uint8_t(7));
    for (int32_t v : {501, 40, 2, 100, 800, 0, 0, 0, 0})
        goods.Write(v);
    shop->OnNetMsg(&goods);
    realTime.Set(51000);
    shop->MainStep();
    const std::vector<uint32_t> before = Frame();
    ASSERT_EQ(before.size(), 800u * 600u);
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_flash_sale.png", 800, 600, before);
    const testsupport::SShopPlaces p;
    // The panel's own colour beside the goods, dark glyphs in the goods' name.
    EXPECT_TRUE(testsupport::NearColour(At(before, p.listX + 300, p.listY + 250), testsupport::kShopFlashSaleColour, 6))
        << std::hex << At(before, p.listX + 300, p.listY + 250);
    int glyph = 0;
    for (int y = p.listY + 30; y < p.listY + 46; ++y)
        for (int x = p.listX + 112; x < p.listX + 232; ++x)
            glyph += testsupport::NearColour(At(before, x, y), 0xFF000000u, 0x30);
    EXPECT_GT(glyph, 20) << "the goods' name is drawn";
    // Three seconds later the countdown label shows other digits.
    realTime.Set(54000);
    shop->MainStep();
    const std::vector<uint32_t> after = Frame();
    int changed = 0, drawn = 0;
    for (int y = p.listY + 6; y < p.listY + 22; ++y)
        for (int x = p.listX + 72; x < p.listX + 172; ++x) {
            changed += At(before, x, y) != At(after, x, y);
            drawn += !testsupport::NearColour(At(after, x, y), testsupport::kShopFlashSaleColour, 6);
        }
    EXPECT_GT(drawn, 20) << "the countdown is drawn";
    EXPECT_GT(changed, 5) << "the countdown runs";
    GetStateServices().realTime = nullptr;
}

} // namespace shoppanelpixeltest
