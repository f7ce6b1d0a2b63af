// Emptying the shop's tiles before a fill (each item show gets the shop skeleton of the category
// and the previewed sex), the price texts of a tile and the recently viewed lists.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"
#include "system/motion/Hierarchy.h"

using namespace Ctl2D;
using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::SetText;
using lobbyui::Show;

namespace {
// The skeletons' places in the state's list: wshop0002, mshop0002, wshop0001, mshop0001,
// mshop0003 (twice).
enum { kSkelHandFemale, kSkelHandMale, kSkelFemale, kSkelMale, kSkelShoes };
// Returns tiles to an empty state before new goods go in, and writes prices into them afterwards.
// ClearGoodsTiles and ClearRecommendTiles run each tile through ClearTile with a skeleton chosen
// by TileSkeleton, then null the matching records so that none outlives its tile's contents.
// ClearGoodsTiles also decides which goods window is visible. ShowTilePrice writes only the texts
// it has, so it relies on the tile having been cleared.
constexpr int32_t kHandsCategory = 4000;
constexpr int32_t kShoesCategory = 5000;
} // namespace

// A male preview in category 4000 gets kSkelHandMale with byCategory set and kSkelMale without it.
// Category 5000 has one skeleton for both sexes. The result is null if the list entry is null or
// no CHierarchy.
CHierarchy* CStateShop::TileSkeleton(bool byCategory) const
{
    const bool male = m_previewSex == 1;
    size_t which = male ? kSkelMale : kSkelFemale;
    if (byCategory && m_category == kHandsCategory)
        which = male ? kSkelHandMale : kSkelHandFemale;
    else if (byCategory && m_category == kShoesCategory)
        which = kSkelShoes;
    return dynamic_cast<CHierarchy*>(m_skeletons[which]);
}

// Empties the buttons, markers and texts first, so a tile without an item show is still cleared
// before the early return. keepPicture leaves the picture, style index and view mode as they are;
// the suit tiles use it.
void CStateShop::ClearTile(STile& tile, bool keepPicture, CHierarchy* skeleton)
{
    for (CCtlBase* c : {tile.frame, tile.buy, tile.present, tile.bag, tile.cancel})
        Show(c, false);
    for (CCtlBase* c : tile.markers)
        Show(c, false);
    Enable(tile.fit, false);
    for (CCtlBase* c : {tile.name, tile.price, tile.oldPrice, tile.level})
        SetText(c, "");
    // -1 marks the tile as showing no item.
    tile.shownItem = -1;
    CCtlAvtShow* show = tile.show;
    if (!show)
        return;
    Show(show, false);
    show->ClearModels();
    if (!keepPicture) {
        show->SetPicture("");
        show->SetStyleIndex(255);
        show->SetViewMode(0);
    }
    // The bare skeleton goes in after ClearModels, which comes first to remove the previous goods'
    // models.
    show->SetAvatarFromSkeleton(skeleton, m_previewSex == 1 ? 1 : 0);
}

void CStateShop::ClearGoodsTiles()
{
    for (STile& tile : m_tiles[CShopTileZoom::SET_GOODS])
        ClearTile(tile, false, TileSkeleton(true));
    m_tileRecords[CShopTileZoom::SET_GOODS].fill(nullptr);
    // The suit tiles always show a whole body.
    for (int i = 0; i < kSuitTiles; ++i)
        ClearTile(m_tiles[CShopTileZoom::SET_SUIT][size_t(i)], true, TileSkeleton(false));
    m_tileRecords[CShopTileZoom::SET_SUIT].fill(nullptr);
    for (int tab = 0; tab < 4; ++tab)
        Enable(lobbyui::FindF("Elaborate%d", tab), false);
    Show(Find("buyElaborate"), false);
    Show(Find("presentElaborate"), false);
    // The normal window is the default, and the category tests below replace it where needed.
    Show(Find("normalwin"), true);
    Show(Find("suitwin"), false);
    Show(Find("Elaboratewin"), false);
    // With the P filter the normal window stays, even in the suit, recent-set or home category.
    if (m_currency == kFilterP)
        return;
    if (m_category == kSuitCategory || m_category == kRecentSetCategory) {
        Show(Find("normalwin"), false);
        Show(Find("suitwin"), true);
    } else if (m_category == kHomeCategory) {
        // The home category uses neither goods window nor the scroll bar, just "Elaboratewin".
        Show(Find("normalwin"), false);
        Show(Find("suitwin"), false);
        Show(CurrentScrollBar(), false);
        Show(Find("Elaboratewin"), true);
    }
}

// Treats its tiles like the goods tiles but leaves the windows alone, so it can run without
// changing which one is visible.
void CStateShop::ClearRecommendTiles()
{
    for (int i = 0; i < kRecommendTiles; ++i)
        ClearTile(m_tiles[CShopTileZoom::SET_RECOMMEND][size_t(i)], false, TileSkeleton(true));
    m_tileRecords[CShopTileZoom::SET_RECOMMEND].fill(nullptr);
}

// Shows the price of the first offer lasting kMonthDays, from the M list if mOffers is 1 and
// otherwise from the G list. Offers of 7, kMonthDays and 90 days give index 1. Without such an
// offer the tile's texts stay as they were.
void CStateShop::ShowTilePrice(const CItemInfo* goods, uint8_t mOffers, uint8_t tile)
{
    if (!goods || tile >= m_tileCount)
        return;
    const std::vector<CItemOffer>& offers = mOffers == 1 ? goods->mOffers : goods->gOffers;
    int index = -1;
    for (size_t i = 0; i < offers.size(); ++i)
        if (offers[i].days == kMonthDays) {
            index = int(i);
            break;
        }
    if (index < 0)
        return;
    const STile& t = CurrentTiles()[tile];
    std::string amount;
    goods->GetAmountText(amount, index, 10.0f);
    // Off sale, just the price is written and the old-price text stays as ClearTile left it. On
    // sale, the regular price goes into the old-price text and the amount becomes the current
    // price.
    if (!goods->onSale) {
        SetText(t.price, amount);
        return;
    }
    std::string regular;
    goods->GetOptionText(regular, index);
    SetText(t.oldPrice, std::string("原价：") + " " + regular);
    SetText(t.price, std::string("现价：") + " " + amount);
}

// Does nothing if the list or the record is null. The list holds plain pointers, so a record has
// to stay alive for as long as it is listed.
void CStateShop::PushRecentItem(std::vector<CItemInfo*>* list, CItemInfo* record)
{
    if (list && record)
        ShopPushRecentItem(*list, record);
}
