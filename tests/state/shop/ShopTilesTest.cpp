// The shop's tiles: the hover zoom's steps and pace, which goods turn and sound under the
// pointer, and the tile sets the buttons work on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "2DControl/batch/2DElement.h"
#include "state/shop/ShopFixture.h"
#include "data/catalog/ItemInfo.h"
#include "state/shop/ShopHover.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/ShopTileZoom.h"

namespace shoptilestest {
using namespace shoptest;

void Place(Ctl2D::C2DElement& e, float x, float y)
{
    e.m_localRect = {0, 0, 100, 80};
    e.m_x = x;
    e.m_y = y;
}

// Four steps of 0.07 up (1.07 .. 1.28), each moving the show by a quarter of its grown size
// towards the top left; four down, the last putting it back where it stood.
TEST(ShopTileZoom, GrowsInFourStepsAndShrinksBackToItsPlace)
{
    CShopTileZoom zoom;
    Ctl2D::C2DElement show;
    Place(show, 40, 50);
    zoom.SavePlace(CShopTileZoom::SET_GOODS, 0, show);
    zoom.Grow(CShopTileZoom::SET_GOODS, 0);
    Ctl2D::C2DElement* shows[1] = {&show};
    const float up[] = {1.07f, 1.14f, 1.21f, 1.28f};
    float x = 40, y = 50;
    for (float scale : up) {
        zoom.StepSet(CShopTileZoom::SET_GOODS, shows, 1);
        EXPECT_NEAR(show.m_scaleX, scale, 1e-4);
        EXPECT_NEAR(show.m_scaleY, scale, 1e-4);
        x -= 100 * (scale - 1) * 0.25f;
        y -= 80 * (scale - 1) * 0.25f;
        EXPECT_NEAR(show.m_x, x, 1e-3);
        EXPECT_NEAR(show.m_y, y, 1e-3);
    }
    zoom.StepSet(CShopTileZoom::SET_GOODS, shows, 1); // counter spent: nothing
    EXPECT_NEAR(show.m_scaleX, 1.28f, 1e-4);
    zoom.Grow(CShopTileZoom::SET_GOODS, 0); // grown already: no second grow
    EXPECT_EQ(zoom.Tile(CShopTileZoom::SET_GOODS, 0).counter, 0);
    zoom.Shrink(CShopTileZoom::SET_GOODS, 0);
    const float down[] = {1.21f, 1.14f, 1.07f, 1.0f};
    for (float scale : down) {
        zoom.StepSet(CShopTileZoom::SET_GOODS, shows, 1);
        EXPECT_NEAR(show.m_scaleX, scale, 1e-4);
    }
    EXPECT_EQ(show.m_x, 40.0f);
    EXPECT_EQ(show.m_y, 50.0f);
}

TEST(ShopTileZoom, ScaleStaysWithinOneAndTwo)
{
    CShopTileZoom::STile tile{0.07f, 4, 0, 0};
    Ctl2D::C2DElement show;
    Place(show, 0, 0);
    show.m_scaleX = show.m_scaleY = 1.98f;
    CShopTileZoom::StepTile(tile, show);
    EXPECT_EQ(show.m_scaleX, 2.0f);
    EXPECT_EQ(show.m_scaleY, 2.0f);
    tile = {-0.07f, 4, 0, 0};
    show.m_scaleX = show.m_scaleY = 1.02f;
    CShopTileZoom::StepTile(tile, show);
    EXPECT_EQ(show.m_scaleX, 1.0f);
}

TEST(ShopTileZoom, AtMostOneStepPer15Ms)
{
    CShopTileZoom zoom;
    EXPECT_TRUE(zoom.Due(1000));
    EXPECT_FALSE(zoom.Due(1014));
    EXPECT_TRUE(zoom.Due(1015));
    EXPECT_FALSE(zoom.Due(1016));
}

// Which goods turn under the pointer and what they play.
TEST(ShopHover, StopsAndSounds)
{
    using S = CShopTileZoom;
    struct Row {
        S::ESet set;
        int32_t category, currency, kind, item;
        bool record, turns, pet;
        int effect;
    } rows[] = {
        {S::SET_GOODS, 2000, 255, 2000, 20001, true, true, false, -1},
        {S::SET_GOODS, 2000, 255, 2000, 2102, true, true, false, 85},
        {S::SET_GOODS, 2000, 255, 2000, 2107, true, true, false, 90},
        {S::SET_GOODS, 2000, 255, 7, 1, true, false, false, -1},
        {S::SET_GOODS, 2000, 255, 9, 1, true, false, false, -1},
        {S::SET_RECOMMEND, 2000, 255, 9, 1, true, true, false, -1},
        {S::SET_GOODS, 2000, 255, 57, 1, true, false, false, -1},
        {S::SET_RECOMMEND, 2000, 255, 57, 1, true, false, false, -1},
        {S::SET_GOODS, 2000, 255, 109, 1, true, false, false, -1},
        {S::SET_RECOMMEND, 2000, 255, 109, 1, true, true, false, -1},
        {S::SET_GOODS, 2000, 255, 2000, 21993, true, false, false, -1},
        {S::SET_GOODS, 2000, 255, 2000, 21994, true, false, false, -1},
        {S::SET_GOODS, 41000, 255, 41000, 1000050, true, false, true, -1},
        {S::SET_GOODS, 42000, 255, 42000, 1051000, true, true, false, -1},
        {S::SET_GOODS, 21000, 255, 21000, 100000, true, false, false, -1},
        {S::SET_GOODS, 14000, 255, 14000, 600001, true, false, false, -1},
        {S::SET_GOODS, 14000, 1020, 2000, 20001, true, true, false, -1},
        {S::SET_GOODS, 14000, 1530, 2000, 20001, true, true, false, -1},
        {S::SET_RECOMMEND, 14000, 255, 2000, 20001, true, true, false, -1},
        {S::SET_GOODS, 2000, 255, 2000, 20001, false, false, false, -1},
    };
    for (const Row& row : rows) {
        const SShopHoverResult r = ShopHoverEnter({row.set, row.category, row.currency, row.kind, row.item, row.record});
        EXPECT_EQ(r.turns, row.turns) << row.kind << " " << row.item << " " << int(row.set);
        EXPECT_EQ(r.petSound, row.pet) << row.kind;
        EXPECT_EQ(r.effect, row.effect) << row.item;
    }
    EXPECT_TRUE(ShopHoverLeaveStops({S::SET_GOODS, 14000, 1530, 2000, 1, true}));
    EXPECT_FALSE(ShopHoverLeaveStops({S::SET_GOODS, 14000, 1020, 2000, 1, true}));
    EXPECT_TRUE(ShopHoverLeaveStops({S::SET_GOODS, 2000, 255, 21000, 1, true}));
    EXPECT_FALSE(ShopHoverLeaveStops({S::SET_RECOMMEND, 14000, 255, 43000, 1, true}));
}

class ShopTiles : public ShopFixture {};

TEST_F(ShopTiles, RecommendedTilesTakeTheButtonsWhileThePointerIsOnThem)
{
    MakeOwn();
    Enter();
    EXPECT_EQ(shop->GetTileCount(), 8);
    EXPECT_EQ(shop->GetListMode(), 1);
    shop->EnterRecommendTiles(nullptr, 0);
    EXPECT_EQ(shop->GetTileCount(), 3);
    EXPECT_EQ(shop->GetListMode(), 0);
    // The goods tiles' hover does nothing meanwhile.
    shop->OnGoodsTileHover(Ctl("fitnormal_1"), 0);
    EXPECT_EQ(shop->Zoom().Tile(CShopTileZoom::SET_GOODS, 0).counter, 0);
    shop->LeaveRecommendTiles(0, nullptr, 0);
    EXPECT_EQ(shop->GetTileCount(), 8);
    EXPECT_EQ(shop->GetListMode(), 1);
}

// The pointer on a goods tile grows its model frame by frame at the zoom's pace (the fake
// render clock), and the pointer leaving shrinks it back; the pointer comes and goes through the
// UI manager's input, as the tile's button raises its hover for a player.
TEST_F(ShopTiles, HoverZoomsTheTileModelFrameByFrame)
{
    uint32_t now = 5000;
    auto coat = std::make_unique<CItemInfo>();
    coat->goodsId = 1;
    coat->itemId = 20001;
    coat->kind = 2; // a male coat in M coins: the second tile shows it
    coat->currency = CItemInfo::kCurrencyM;
    coat->genderSlot = 1;
    auto second = std::make_unique<CItemInfo>(*coat);
    second->goodsId = 2;
    second->itemId = 20002;
    catalog->AddGoods(std::move(coat));
    catalog->AddGoods(std::move(second));
    catalog->BuildCategories();
    MakeOwn();
    Enter();
    shop->SetZoomClock([&now] { return now; });
    fx->Click("Shop_1"); // normalwin on
    shop->MainStep();    // the page is filled
    auto* model = Ctl("avtnormal_2");
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(Visible("normal_2"));
    const float x = model->m_x;
    now += 15;
    PointAt("fitnormal_2");
    shop->MainStep();
    EXPECT_NEAR(model->m_scaleX, 1.07f, 1e-4);
    shop->MainStep(); // same time: no step
    EXPECT_NEAR(model->m_scaleX, 1.07f, 1e-4);
    for (int i = 0; i < 3; ++i) {
        now += 15;
        shop->MainStep();
    }
    EXPECT_NEAR(model->m_scaleX, 1.28f, 1e-4);
    PointAway();
    for (int i = 0; i < 4; ++i) {
        now += 15;
        shop->MainStep();
    }
    EXPECT_EQ(model->m_scaleX, 1.0f);
    EXPECT_EQ(model->m_x, x);
}

// Each tile model fully zoomed (four steps, as a hover gives it) keeps its view on the screen:
// a model's view that leaves it is not drawn, and the hovered goods would vanish. The layout's
// goods, recommended and suit tiles all zoom.
TEST_F(ShopTiles, EveryTileModelZoomedStaysOnTheScreen)
{
    MakeOwn();
    Enter();
    const struct {
        const char* format;
        int count;
        CShopTileZoom::ESet set;
    } sets[] = {{"avtnormal_%d", 8, CShopTileZoom::SET_GOODS},
                {"rmd_avt_%d", 3, CShopTileZoom::SET_RECOMMEND},
                {"avtsuit_%d", 2, CShopTileZoom::SET_SUIT}};
    for (const auto& set : sets)
        for (int i = 1; i <= set.count; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), set.format, i);
            Ctl2D::CCtlBase* show = Ctl(name);
            ASSERT_NE(show, nullptr) << name;
            CShopTileZoom zoom;
            zoom.SavePlace(set.set, i - 1, *show);
            zoom.Grow(set.set, i - 1);
            Ctl2D::C2DElement* shows[CShopTileZoom::kMaxTiles] = {};
            shows[i - 1] = show;
            for (int step = 0; step < CShopTileZoom::kSteps; ++step)
                zoom.StepSet(set.set, shows, set.count);
            ASSERT_NEAR(show->m_scaleX, 1.28f, 1e-4) << name;
            Ctl2D::SRectI view{0, 0, 0, 0};
            show->LocalToScreen(&view);
            const float w = float(show->m_localRect.right - show->m_localRect.left) * show->m_scaleX;
            const float h = float(show->m_localRect.bottom - show->m_localRect.top) * show->m_scaleY;
            EXPECT_GE(view.left, 0) << name;
            EXPECT_GE(view.top, 0) << name;
            EXPECT_LE(float(view.left) + w, 800.0f) << name;
            EXPECT_LE(float(view.top) + h, 600.0f) << name;
        }
}

} // namespace shoptilestest

namespace shoppreviewtest {

TEST(ShopPreview, PetSpeciesIndexTable)
{
    const int32_t rows[][2] = {
        {1000000, 0},  {1000002, 3},  {1000003, 2},  {1000004, 8},  {1000008, 4},  {1000009, 9},  {1000012, 12},
        {1000016, 16}, {1000017, 12}, {1000018, 18}, {1000120, 19}, {1000131, 30}, {1000144, 43}, {1000145, 76},
        {1000167, 98}, {1000168, 44}, {1000169, 30}, {1000171, 46}, {1000172, 48}, {1000200, 50}, {1000216, 66},
        {1000222, 67}, {1000230, 75},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ShopPetSpeciesIndex(row[0], -1), row[1]) << row[0];
    for (int32_t unlisted : {1000019, 1000119, 1000174, 1000217, 1000231, 0})
        EXPECT_EQ(ShopPetSpeciesIndex(unlisted, 7), 7) << unlisted;
}

TEST(ShopPreview, RecentListKeepsTwentyAndMovesADuplicateToTheFront)
{
    std::vector<CItemInfo> goods(25);
    for (size_t i = 0; i < goods.size(); ++i)
        goods[i].goodsId = uint32_t(100 + i);
    std::vector<const CItemInfo*> recent;
    for (const CItemInfo& g : goods)
        ShopPushRecentItem(recent, &g);
    ASSERT_EQ(recent.size(), 20u);
    EXPECT_EQ(recent.front()->goodsId, 124u);
    EXPECT_EQ(recent.back()->goodsId, 105u);
    CItemInfo again; // another record of goods 110
    again.goodsId = 110;
    ShopPushRecentItem(recent, &again);
    ASSERT_EQ(recent.size(), 20u);
    EXPECT_EQ(recent.front(), &again);
    EXPECT_EQ(std::count_if(recent.begin(), recent.end(), [](const CItemInfo* e) { return e->goodsId == 110; }), 1);
    EXPECT_EQ(recent[1]->goodsId, 124u);
    EXPECT_EQ(recent.back()->goodsId, 105u);
}

} // namespace shoppreviewtest
