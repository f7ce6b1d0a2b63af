// The shop's browsing and try-on on fakes, over a catalogue built in the test: category clicks
// that rebuild or not, preloaded models released by a category change, page fills, the scroll
// to a tried-on item, the search under P and jj, gift buttons, the P filter, the home page's
// currency buttons; the try-on rules (one-piece, star face, other sex, recent lists, bangle,
// suits, undo) and the recommendations; the featured goods, tile prices and the song banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "sound/MusicPlayer.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopFixture.h"

namespace shopbrowsetest {
using namespace shoptest;

constexpr uint8_t kM = CItemInfo::kCurrencyM;

// A test adds its goods first and then calls Open, because the category lists are built there from
// what the catalogue holds. After that Frames advances the page fill, which handles one tile's
// goods a step.
class ShopBrowse : public ShopFixture {
protected:
    // n male coats (kind 2, M coins), item ids from `first`.
    void Coats(int n, uint32_t first = 20000)
    {
        // Both ids rise by one from their start, so the other goods of a test need ids outside
        // these ranges.
        for (int i = 0; i < n; ++i)
            Goods(1000 + uint32_t(i), first + uint32_t(i), 2, kM, ("coat" + std::to_string(i)).c_str());
    }
    void Open()
    {
        catalog->BuildCategories();
        // The 1 makes the player male, and the same 1 picks the male arrays in GetOutfit,
        // GetTriedOn and the other try-on getters.
        MakeOwn(1);
        Enter();
    }
    // Gives null for a missing control or one of another type. ScrollTo uses the result unchecked,
    // so it may be called only once the shop is open.
    Ctl2D::CCtlScrollBar* Bar(const char* name = "shop_scroll") const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl(name)); }
    void ScrollTo(int32_t position)
    {
        // The bar is moved and the shop is told by hand with the same number, so the two agree on
        // the first goods shown.
        Bar()->SetPos(position);
        shop->OnScroll(Bar(), position);
    }
};

TEST_F(ShopBrowse, SelectedUpperRebuildsSelectedShoeDoesNot)
{
    Coats(3);
    for (uint32_t i = 0; i < 3; ++i)
        Goods(2000 + i, 30000 + i, 5);
    Open();
    fx->Click("Shop_1"); // the clothing tab opens on upper
    // The fill has to be under way before the click: a step count that is already 0 could not show
    // that the rebuild reset it.
    Frames(4);
    ASSERT_GT(shop->GetFillSteps(), 0);
    fx->Click("upper");
    EXPECT_EQ(shop->GetFillSteps(), 0) << "the selected upper rebuilds";
    fx->Click("shoe");
    EXPECT_EQ(shop->GetCategory(), 5000);
    Frames(4);
    const int32_t steps = shop->GetFillSteps();
    ASSERT_GT(steps, 0);
    fx->Click("shoe");
    EXPECT_EQ(shop->GetFillSteps(), steps) << "the selected shoe does not rebuild";
    // The second click must not switch the button off either, although the page was left as it
    // was.
    EXPECT_TRUE(lobbyui::IsChecked(Ctl("shoe")));
}

TEST_F(ShopBrowse, ACategoryChangeReleasesThePreloadedModelsScrollingDoesNot)
{
    Coats(12);
    // The goods of kind 3 give the later click on "under" a list of its own to open.
    Goods(3000, 40000, 3);
    Open();
    fx->Click("Shop_1");
    Frames(9);
    const size_t loaded = shop->GetPreloadedIds().size();
    ASSERT_EQ(loaded, 9u) << "one model a step, nine steps from the page's first goods";
    // From position 4 the nine steps cover goods 4 to 12, of which 4 to 11 exist. Together with 0
    // to 8 from the first page that makes all 12 models, with none loaded twice in the count.
    ScrollTo(4);
    Frames(9);
    EXPECT_EQ(shop->GetPreloadedIds().size(), 12u) << "scrolling keeps the page before";
    // The change of category drops both the ids and the meshes, before any frame fills the new
    // page.
    fx->Click("under");
    EXPECT_TRUE(shop->GetPreloadedIds().empty());
    EXPECT_EQ(shop->GetPreloadedMeshCount(), 0u);
}

TEST_F(ShopBrowse, FiveGoodsOnePageFiveTiles)
{
    Coats(5);
    Open();
    fx->Click("Shop_1");
    Frames(9);
    // Five goods fit on a page of eight tiles, so the scroll range shrinks to 0..0.
    EXPECT_EQ(Bar()->GetMax(), 0);
    EXPECT_EQ(Bar()->GetMin(), 0);
    for (int n = 1; n <= 8; ++n) {
        const std::string frame = "normal_" + std::to_string(n);
        EXPECT_EQ(Visible(frame.c_str()), n <= 5) << frame;
    }
    // The tests look up the male coats under key 257. The expected name is read from that list
    // because the catalogue sorts it, so the order in which the goods were added proves nothing.
    const CItemCatalog::CItemList* coats = catalog->FindCategory(257);
    ASSERT_NE(coats, nullptr);
    EXPECT_EQ(Text("namenormal_1"), (*coats)[0]->name);
    EXPECT_EQ(Text("lvnormal_2"), "等级限制：LV0");
    EXPECT_EQ(shop->GetFillSteps(), 5) << "steps past the list's end do nothing";
}

TEST_F(ShopBrowse, OpeningTheCoatsScrollsToTheTriedCoat)
{
    Coats(20);
    Goods(3000, 40000, 3);
    Open();
    fx->Click("Shop_1");
    Frames(2);
    struct Case {
        // A page holds eight tiles, so 20 coats allow positions 0 to 20 - 8 = 12. Coat 0 + 3 opens
        // at 3, while coat 12 + 5 = 17 would lie past the end and opens at 12.
        int32_t scroll;
        int tile;
        int32_t position; // where the coats open again
    } cases[] = {{0, 3, 3}, {12, 5, 12} /* coat 17: clamped to the last page */};
    for (const Case& c : cases) {
        ScrollTo(c.scroll);
        // Tiles count from 0 in the table and from 1 in the control names.
        fx->Click(("fitnormal_" + std::to_string(c.tile + 1)).c_str());
        EXPECT_EQ(shop->GetTriedOn(1, 2), int32_t((*catalog->FindCategory(257))[size_t(c.scroll + c.tile)]->itemId));
        // The scroll to the tried coat happens when the category opens, so the test leaves the
        // coats and comes back.
        fx->Click("under");
        fx->Click("upper");
        EXPECT_EQ(Bar()->GetPos(), c.position) << c.scroll;
    }
}

TEST_F(ShopBrowse, SearchUnderPAndJjFindsNothing)
{
    Coats(3);
    Open();
    fx->Click("Shop_1");
    fx->SetEditText("SearchEdit", "coat");
    fx->Click("chakan");
    EXPECT_TRUE(shop->IsSearching()) << "M goods are found";
    for (const char* filter : {"P", "jj"}) {
        // The tab click comes first to leave the search results of the step before; the keyword
        // stays in the edit box.
        fx->Click("Shop_1");
        fx->Click(filter);
        fx->Click("chakan");
        EXPECT_EQ(fx->NoticeText(), "未找到您要查找的物品") << filter;
        EXPECT_FALSE(shop->IsSearching()) << filter;
        // The notice is closed so that the next pass reads its own message and not this one.
        fx->ui->CloseNotice();
        // The P filter disables the tabs, and the next pass begins with a click on one, so the
        // currency goes back to M first.
        fx->Click("M");
    }
    // An empty keyword has its own notice and is not reported as a search without results.
    fx->SetEditText("SearchEdit", "");
    fx->Click("chakan");
    EXPECT_EQ(fx->NoticeText(), "请输入关键字");
}

TEST_F(ShopBrowse, PetsOfTwoIdsGetNoGiftButton)
{
    Goods(1, 1000237, 41000);
    Goods(2, 1000010, 41000);
    Open();
    fx->Click("Shop_5");
    Frames(3);
    ASSERT_TRUE(Visible("normal_2"));
    // The list sorts; find each pet's tile by its name label order.
    int giftless = 0, gifted = 0;
    for (int n = 1; n <= 2; ++n) {
        // Only the numbers are compared: one of the two tiles has its gift button disabled and the
        // other does not, whatever order the list puts them in.
        const bool disabled = Ctl(("presentnormal_" + std::to_string(n)).c_str())->IsDisabled();
        (disabled ? giftless : gifted) += 1;
    }
    EXPECT_EQ(giftless, 1);
    EXPECT_EQ(gifted, 1);
}

TEST_F(ShopBrowse, PointsFilterDisablesEveryTabAndListsThePointGoodsOfTheSex)
{
    Coats(2);
    // Kinds 2 and 102 are the male and the female coat. Of the four goods only this one passes
    // both tests: the two plain coats fail on currency and the other points coat fails on sex.
    Goods(9, 25000, 2, CItemInfo::kCurrencyPoints, "points coat");
    Goods(10, 25001, 102, CItemInfo::kCurrencyPoints, "her points coat");
    Open();
    fx->Click("Shop_1");
    fx->Click("P");
    EXPECT_EQ(shop->GetCurrency(), 1020);
    EXPECT_EQ(shop->GetKey(), 1021);
    for (int tab = 0; tab < 9; ++tab)
        EXPECT_TRUE(Ctl(("Shop_" + std::to_string(tab)).c_str())->IsDisabled()) << tab;
    Frames(3);
    EXPECT_EQ(Text("namenormal_1"), "points coat");
    EXPECT_FALSE(Visible("normal_2"));
}

TEST_F(ShopBrowse, HomePageCurrencyButtonsAreOffAndDoNothing)
{
    Open();
    // The tab's panel enables G and M again after the home page's switch turned them off.
    EXPECT_TRUE(Ctl("P")->IsDisabled());
    EXPECT_TRUE(Ctl("jj")->IsDisabled());
    for (const char* currency : {"G", "M", "P", "jj"}) {
        // G and M are enabled here, so a click on them reaches the shop, which has to ignore it:
        // the currency stays at 255 and the button stays unchecked.
        fx->Click(currency);
        EXPECT_EQ(shop->GetCurrency(), 255) << currency;
        EXPECT_FALSE(lobbyui::IsChecked(Ctl(currency))) << currency;
    }
}

// ---- try-on ----

TEST_F(ShopBrowse, OnePieceEmptiesTrousersTrousersBringTheCoatBack)
{
    // Kind 50 is listed with the coats and worn in their slot 2, but it covers slot 3 as well.
    Goods(1, 20050, 50, kM, "onepiece");
    Goods(2, 20060, 3, kM, "trousers");
    Open();
    fx->Click("Shop_1");
    fx->Click("fitnormal_1");
    EXPECT_TRUE(shop->IsOnePieceWorn(1));
    EXPECT_EQ(shop->GetOutfit(1, 2), 20050);
    // INT_MAX marks a slot with nothing in it, here the trousers that the one-piece pushed out.
    EXPECT_EQ(shop->GetOutfit(1, 3), INT_MAX);
    fx->Click("under");
    Frames(1);
    fx->Click("fitnormal_1");
    EXPECT_FALSE(shop->IsOnePieceWorn(1));
    EXPECT_EQ(shop->GetOutfit(1, 3), 20060);
    EXPECT_NE(shop->GetOutfit(1, 2), 20050) << "the model's own coat is back";
    // The one-piece is also dropped from the goods being tried, not just from the outfit.
    EXPECT_EQ(shop->GetTriedGoods(2), nullptr);
}

TEST_F(ShopBrowse, StarFaceEmptiesHairFaceExpressionAHairRestoresTheFace)
{
    Goods(1, 20070, 51, kM, "starface");
    Goods(2, 20080, 1, kM, "hair");
    Open();
    fx->Click("Shop_2");
    fx->Click("starface");
    Frames(1);
    fx->Click("fitnormal_1");
    EXPECT_TRUE(shop->IsStarFaceWorn(1));
    // The star face sits in slot 1, the place of the hair, and empties slots 0 and 6. Trying on a
    // hair later takes slot 1 back and fills slot 0 again.
    EXPECT_EQ(shop->GetOutfit(1, 1), 20070);
    EXPECT_EQ(shop->GetOutfit(1, 0), INT_MAX);
    EXPECT_EQ(shop->GetOutfit(1, 6), INT_MAX);
    fx->Click("hair");
    Frames(1);
    fx->Click("fitnormal_1");
    EXPECT_FALSE(shop->IsStarFaceWorn(1));
    EXPECT_EQ(shop->GetOutfit(1, 1), 20080);
    EXPECT_NE(shop->GetOutfit(1, 0), INT_MAX) << "the face is back";
}

TEST_F(ShopBrowse, RecommendationsOfATryOnAndAFemaleCoatOnTheMaleAvatar)
{
    Coats(2);
    CItemInfo* hers = Goods(50, 21000, 102, kM, "her coat");
    std::vector<std::string> asked;
    // The fake notes each request as id/count/sex, so "/3/1" below means three goods wanted for
    // the male avatar. It answers with one id the catalogue lacks and one it has.
    ShopLinks().recommend = [&](const std::string& id, int count, uint8_t sex) {
        asked.push_back(id + "/" + std::to_string(count) + "/" + std::to_string(sex));
        return std::vector<uint32_t>{99999, 21000};
    };
    Open();
    fx->Click("Shop_1");
    Frames(2);
    fx->Click("fitnormal_1");
    const uint32_t first = (*catalog->FindCategory(257))[0]->itemId;
    ASSERT_EQ(asked, std::vector<std::string>{std::to_string(first) + "/3/1"});
    ASSERT_EQ(shop->GetRecommended().size(), 1u) << "an id the catalogue lacks is skipped";
    EXPECT_EQ(shop->GetRecommended()[0], hers);
    EXPECT_EQ(shop->GetListMode(), 1);
    fx->Click("rmd_fit_1");
    EXPECT_EQ(asked.size(), 1u) << "a recommended tile asks for no more";
    // The slot follows the piece and the arrays follow the avatar, so a female coat still lands in
    // slot 2 of the male ones. The recent list goes by the sex of the goods instead.
    EXPECT_EQ(shop->GetTriedOn(1, 2), 21000) << "slot 2 of the male arrays";
    const CItemCatalog::CItemList* recent = catalog->FindCategory(32255);
    ASSERT_NE(recent, nullptr);
    ASSERT_FALSE(recent->empty());
    EXPECT_EQ(recent->front(), hers) << "the female clothes' recent list";
}

TEST_F(ShopBrowse, RecentTabKeepsItsOrderSearchResultsThereDoNot)
{
    Coats(3);
    Open();
    fx->Click("Shop_1");
    Frames(1);
    const CItemInfo* a = (*catalog->FindCategory(257))[0];
    const CItemInfo* b = (*catalog->FindCategory(257))[1];
    // Each try-on goes to the front, so trying a and then b leaves the list as b, a.
    fx->Click("fitnormal_1");
    fx->Click("fitnormal_2");
    // This pointer is read again after further clicks, so the catalogue has to change the list in
    // place and not replace it.
    const CItemCatalog::CItemList* recent = catalog->FindCategory(32256);
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->size(), 2u);
    EXPECT_EQ(recent->front(), b);
    fx->Click("Shop_4");
    Frames(2);
    ASSERT_TRUE(lobbyui::IsChecked(Ctl("RecentCloth")));
    fx->Click("fitnormal_2"); // a, second in the recent list
    EXPECT_EQ(recent->front(), b) << "the Recent tab keeps the order";
    // Among the three coats this name belongs to a alone, so the search puts it on the first tile.
    fx->SetEditText("SearchEdit", a->name);
    fx->Click("chakan");
    ASSERT_TRUE(shop->IsSearching());
    fx->Click("fitnormal_1");
    EXPECT_EQ(recent->front(), a) << "a search result there is recorded";
}

TEST_F(ShopBrowse, BangleOnSlotNineteenSuitTailOnSlotEleven)
{
    Goods(1, 20090, 66, kM, "bangle");
    Open();
    // The bangle from a search (no panel lists kind 66).
    fx->Click("Shop_1");
    fx->SetEditText("SearchEdit", "bangle");
    fx->Click("chakan");
    ASSERT_TRUE(shop->IsSearching());
    fx->Click("fitnormal_1");
    // The slot has to match in both records: the ids tried on and the outfit the model wears.
    EXPECT_EQ(shop->GetTriedOn(1, 19), 20090);
    EXPECT_EQ(shop->GetOutfit(1, 19), 20090);
}

TEST_F(ShopBrowse, ASuitWithATailPieceDressesSlotEleven)
{
    // The cast relies on Goods creating a CSetItemInfo for kind 201. The assertion below catches a
    // null pointer but not an object of another type.
    auto* suit = static_cast<CSetItemInfo*>(Goods(70, 600100, 201, kM, "suit"));
    ASSERT_NE(suit, nullptr);
    suit->components[0].itemId = 20100; // coat
    suit->components[1].itemId = 20101; // tail
    suit->components[2].itemId = INT_MAX;
    // The slot of a suit's piece comes from its part code in the dress table: code 2 goes to slot
    // 2 and code 58 to slot 11. The pieces themselves are not in the catalogue.
    GetDressTable().Get(20100).m_nPartCode = 2;
    GetDressTable().Get(20101).m_nPartCode = 58;
    Open();
    fx->Click("Shop_0");
    fx->Click("suit");
    Frames(2);
    ASSERT_TRUE(Visible("suit_1"));
    fx->Click("fitsuit_1");
    EXPECT_EQ(shop->GetOutfit(1, 2), 20100);
    EXPECT_EQ(shop->GetOutfit(1, 11), 20101);
    EXPECT_EQ(shop->GetCurrentSuit(), suit);
}

TEST_F(ShopBrowse, UndoWithoutAPetLeavesThePetShow)
{
    Coats(1);
    Open();
    auto* pet = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvtPet"));
    ASSERT_NE(pet, nullptr);
    // 777 is a marker: an undo that touched the pet show would replace it.
    pet->m_nItemId = 777;
    fx->Click("Shop_1");
    fx->Click("fitnormal_1");
    ASSERT_NE(shop->GetTriedGoods(2), nullptr);
    fx->Click("undochange");
    EXPECT_EQ(pet->m_nItemId, 777);
    EXPECT_EQ(shop->GetTriedGoods(2), nullptr);
    // Undo clears the goods being tried but leaves the id in its slot, so the two records differ
    // from here on.
    EXPECT_EQ(shop->GetTriedOn(1, 2), 20000) << "undo keeps the tried ids";
}

// ---- featured goods, prices, banner ----

TEST_F(ShopBrowse, FeaturedPageFindsItsSetBeforeItsGoods)
{
    auto* set = static_cast<CSetItemInfo*>(Goods(80, 600200, 203, kM, "featured set"));
    // The set holds the same id as the single goods added next. On page 0 both would match, and
    // the set must win and leave the goods pointer null.
    set->components[2].itemId = 31243;
    Goods(81, 31243, 63000, kM, "featured goods");
    Goods(82, 31246, 63000, kM, "page one goods");
    Open();
    const CSetItemInfo* foundSet = nullptr;
    const CItemInfo* foundGoods = nullptr;
    shop->SetElaboratePage(0);
    shop->FindElaborateGoods(foundSet, foundGoods);
    EXPECT_EQ(foundSet, set);
    EXPECT_EQ(foundGoods, nullptr);
    // The same two pointers are passed again, so each call has to reset the one it does not fill;
    // foundSet still holds the set from page 0.
    shop->SetElaboratePage(1);
    shop->FindElaborateGoods(foundSet, foundGoods);
    EXPECT_EQ(foundSet, nullptr);
    ASSERT_NE(foundGoods, nullptr);
    EXPECT_EQ(foundGoods->itemId, 31246u);
    // None of these pages has a match here, and -1 must be accepted too. Both pointers have to
    // come back null although foundGoods was filled before.
    for (int32_t page : {2, 4, -1}) {
        shop->SetElaboratePage(page);
        shop->FindElaborateGoods(foundSet, foundGoods);
        EXPECT_EQ(foundSet, nullptr) << page;
        EXPECT_EQ(foundGoods, nullptr) << page;
    }
}

TEST_F(ShopBrowse, FeaturedTabsLightUnderThePointer)
{
    Open();
    shop->SetElaboratePage(2);
    // The pointer swaps normal for bright on tab 1 only. The selected tab 2 keeps its look both
    // while the pointer is there and after it has left.
    PointAt("Elaborate1");
    EXPECT_TRUE(Visible("e1_bright_0"));
    EXPECT_FALSE(Visible("e1_normal_0"));
    EXPECT_TRUE(Visible("e2_selected_0"));
    EXPECT_TRUE(Visible("e0_normal_1"));
    PointAway();
    EXPECT_FALSE(Visible("e1_bright_0"));
    EXPECT_TRUE(Visible("e1_normal_0"));
    EXPECT_TRUE(Visible("e2_selected_0"));
}

TEST_F(ShopBrowse, TilePriceUsesTheFirstThirtyDayOffer)
{
    Open();
    fx->Click("Shop_1");
    CItemInfo g;
    g.currency = CItemInfo::kCurrencyG;
    // The second number is the days, the fourth the old price and the fifth the present one. The
    // 7-day offer is skipped, the first 30-day offer gives 40 and 25, and the later one at 90 and
    // 60 is not looked at.
    g.gOffers.push_back({1, 7, -1, 15, 10, 2, 0, 100});
    g.gOffers.push_back({2, 30, -1, 40, 25, 2, 0, 100});
    g.gOffers.push_back({3, 30, -1, 90, 60, 2, 0, 100});
    // Tile index 1 writes to the controls numbered 2.
    shop->ShowTilePrice(&g, 0, 1);
    EXPECT_EQ(Text("pricenormal_2"), "30天  25G");
    // On sale, the old price gets a label of its own and the present price a different prefix.
    g.onSale = 1;
    shop->ShowTilePrice(&g, 0, 1);
    EXPECT_EQ(Text("priceold_2"), "原价： 30天  40G");
    EXPECT_EQ(Text("pricenormal_2"), "现价： 30天  25G");
    CItemInfo none;
    none.gOffers.push_back({1, 7, -1, 15, 10, 2, 0, 100});
    shop->ShowTilePrice(&none, 0, 2);
    EXPECT_EQ(Text("pricenormal_3"), "") << "without a 30-day offer nothing is written";
}

TEST_F(ShopBrowse, SongBannerOnlyForASongBegunWithinTenSeconds)
{
    CSysMusic music;
    music.SetTrackTitles({"zero", "one", "two"});
    Open();
    CSysMusic::SBackgroundTrack& track = music.GetBackgroundTrack();
    track.nKind = 2;
    // One millisecond over the ten seconds: the title is not shown, yet the announce flag is still
    // cleared in the same step.
    track.nStartTime = fx->clock->now - 10001;
    track.bStarted = track.bAnnounce = 1;
    shop->MainStep();
    EXPECT_FALSE(Visible("MusicName")) << "begun over ten seconds ago";
    EXPECT_EQ(track.bAnnounce, 0) << "only the closing runs";
    // Both flags are set again because the first step used up the announcement.
    track.nKind = 1;
    track.nStartTime = fx->clock->now;
    track.bStarted = track.bAnnounce = 1;
    shop->MainStep();
    EXPECT_TRUE(Visible("MusicName"));
    auto* title = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("MusicName"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_marqueeSource, "one") << "the name scrolls through the label";
}

} // namespace shopbrowsetest
