// The shop's own figure drawn on OpenGL as the client draws the shop, over the starter set's
// dancers: a man in the default dress, then the demo catalogue's man's coat tried on. The coat
// takes the place of his own, and the rest of him (head, hands, trousers) stays as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/TestCtl.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/DancerPixels.h"
#include "state/shop/StateShop.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/files/ImageFixtures.h"
#include "support/render/PixelDisplay.h"
#include "support/starter/StarterCatalogDress.h"
#include "support/starter/ShopLayout.h"
#include "support/starter/StarterDancers.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace shoptryonpixeltest {

constexpr uint8_t kMan = 1;
constexpr int32_t kCoat = 20001;

class ShopTryOnPixels : public testsupport::DancerPixels {
protected:
    void SetUp() override
    {
        DancerPixels::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_catalog = std::make_unique<CItemCatalog>();
        AddMensGoods(1001, kCoat, 2, 80, "Coat");
    }
    // A man's goods of 30 days in M coins, filed at once.
    void AddMensGoods(uint32_t goodsId, uint32_t itemId, uint32_t kind, int32_t price, const char* name)
    {
        auto goods = std::make_unique<CItemInfo>();
        goods->goodsId = goodsId;
        goods->itemId = itemId;
        goods->kind = kind;
        goods->currency = CItemInfo::kCurrencyM;
        goods->price = price;
        goods->days = 30;
        goods->genderSlot = 1;
        goods->SetName(name);
        m_catalog->AddGoods(std::move(goods));
        m_catalog->BuildCategories();
    }
    void TearDown() override
    {
        DancerPixels::TearDown();
        m_catalog.reset();
    }
    int In(const std::vector<uint32_t>& px, uint32_t colour) const
    {
        return testsupport::CountNearIn(px, m_fx->ui->FindCtl("AvtMan"), colour);
    }

    std::unique_ptr<CItemCatalog> m_catalog;
};

TEST_F(ShopTryOnPixels, ACoatTriedOnTakesTheCoatsPlaceAndKeepsTheTorso)
{
    m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
    auto* shop = new CStateShop;
    m_fx->Enter(shop);
    m_fx->clock->now += 3100; // the screen's fade-in
    m_fx->Click("Shop_1");
    Steps(*shop, CStateShop::kFillStepsPerPass);
    ASSERT_NE(m_fx->ui->FindCtl("AvtMan"), nullptr);

    const uint32_t ownCoat = testsupport::StarterPartColour(kMan, 2);
    const uint32_t triedCoat = testsupport::StarterCatalogDressColour(kCoat);
    const std::vector<uint32_t> before = Frame(*shop);
    ASSERT_EQ(before.size(), 800u * 600u);
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_before_try_on.png", 800, 600, before);
    const int torso = In(before, ownCoat);
    EXPECT_GT(torso, 300) << "his own coat over the torso";
    EXPECT_EQ(In(before, triedCoat), 0);

    m_fx->Click("fitnormal_1");
    Steps(*shop, 3);
    const std::vector<uint32_t> after = Frame(*shop);
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_after_try_on.png", 800, 600, after);
    EXPECT_EQ(In(after, ownCoat), 0) << "his own coat taken off";
    EXPECT_GT(In(after, triedCoat), torso * 3 / 4) << "the coat tried on covers the torso as his own did";
    for (int slot : {0, 1, 3, 4}) {
        const uint32_t colour = testsupport::StarterPartColour(kMan, slot);
        EXPECT_GT(In(before, colour), 20) << "part " << slot << " drawn";
        EXPECT_GT(In(after, colour), In(before, colour) / 2) << "part " << slot << " kept";
    }
}

// The clothing page's tiles show their goods: the coat on the coats' page and the trousers on
// the trousers' page, each in its own colour in its tile's model box, drawn by its show mesh.
TEST_F(ShopTryOnPixels, TheGoodsTilesShowTheirGoods)
{
    AddMensGoods(1003, 20002, 3, 60, "Trousers");
    // The log-in screen loads the shop skeletons the tiles put their goods on.
    Ctl2D::CCtlAvtShow::CreateHierarchy();
    m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
    auto* shop = new CStateShop;
    m_fx->Enter(shop);
    m_fx->clock->now += 3100; // the screen's fade-in
    m_fx->Click("Shop_1");
    const struct {
        const char* category;
        int32_t item;
    } pages[] = {{nullptr, kCoat}, {"under", 20002}};
    for (const auto& page : pages) {
        if (page.category)
            m_fx->Click(page.category);
        Steps(*shop, CStateShop::kFillStepsPerPass);
        const std::vector<uint32_t> px = Frame(*shop);
        ASSERT_EQ(px.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            testsupport::WritePng("/tmp/shop_tile_" + std::to_string(page.item) + ".png", 800, 600, px);
        Ctl2D::CCtlBase* tile = m_fx->ui->FindCtl("avtnormal_1");
        ASSERT_NE(tile, nullptr);
        EXPECT_GT(testsupport::CountNearIn(px, tile, testsupport::StarterCatalogDressColour(page.item)), 600)
            << "the goods " << page.item << " in the first tile";
    }
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
}

// The pointer on the first goods tile, the one nearest the screen's left edge, zooms its goods
// over four steps of the zoom's clock: the view grows and moves up and left, and must stay on
// the screen, since a model's view that leaves it is not drawn at all. The goods stay drawn,
// bigger than before. The pointer comes through the UI manager's input as a player's does.
TEST_F(ShopTryOnPixels, AHoveredTileZoomsItsGoodsAndKeepsThemDrawn)
{
    Ctl2D::CCtlAvtShow::CreateHierarchy();
    m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
    auto* shop = new CStateShop;
    uint32_t now = 5000;
    shop->SetZoomClock([&now] { return now; });
    m_fx->Enter(shop);
    m_fx->clock->now += 3100; // the screen's fade-in
    m_fx->Click("Shop_1");
    Steps(*shop, CStateShop::kFillStepsPerPass);
    Ctl2D::CCtlBase* fit = m_fx->ui->FindCtl("fitnormal_1");
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_fx->ui->FindCtl("avtnormal_1"));
    ASSERT_NE(fit, nullptr);
    ASSERT_NE(show, nullptr);
    const testsupport::SShopPlaces p;
    const uint32_t coat = testsupport::StarterCatalogDressColour(kCoat);
    auto inList = [&](const std::vector<uint32_t>& px) {
        return testsupport::CountNear(px, 0, 0, p.listX + p.listW, p.listY + p.listH, coat);
    };
    const std::vector<uint32_t> before = Frame(*shop);
    ASSERT_EQ(before.size(), 800u * 600u);
    const int shown = inList(before);
    EXPECT_GT(shown, 600) << "the coat in the first tile";

    Ctl2D::SPointF middle{float(fit->m_localRect.right - fit->m_localRect.left) / 2,
                          float(fit->m_localRect.bottom - fit->m_localRect.top) / 2};
    fit->LocalToScreenPoint(&middle);
    m_fx->ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, int(middle.x) - 1, int(middle.y)));
    m_fx->ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, int(middle.x), int(middle.y)));
    for (int step = 0; step < 4; ++step) {
        now += 15;
        Steps(*shop, 1);
    }
    ASSERT_NEAR(show->m_scaleX, 1.28f, 1e-4) << "the hovered tile's model zoomed in four steps";
    const std::vector<uint32_t> zoomed = Frame(*shop);
    ASSERT_EQ(zoomed.size(), 800u * 600u);
    if (std::getenv("QEL_DUMP"))
        testsupport::WritePng("/tmp/shop_tile_hover.png", 800, 600, zoomed);
    EXPECT_GT(show->GetLastViewport().left, -1) << "the zoomed view on the screen";
    EXPECT_GT(show->GetLastViewport().top, -1) << "the zoomed view on the screen";
    EXPECT_GT(inList(zoomed), shown * 5 / 4) << "the hovered coat drawn bigger (" << shown << " pixels before)";
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
}

} // namespace shoptryonpixeltest
