// Filling a page of the shop: one goods model (or one set's models) is preloaded per step and the
// tiles of the page show what is loaded so far; a page takes at most nine steps. Also the suit
// and package pages and the three recommended goods that follow a try-on.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/services/RecommendClient.h"

using namespace Ctl2D;
using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::IsChecked;
using lobbyui::SetText;
using lobbyui::Show;

namespace {
// Each call of FillGoodsPage or FillSuitPage is one step: it takes the list entry at the page
// position plus m_fillSteps, preloads its meshes if its id is new, goes over the tiles of the page
// again and then advances m_fillSteps. m_preloadedIds links the two halves, since goods and
// package tiles get their model and texts only once their id is in it, while suit tiles are
// dressed at every step. Meshes are loaded from whichever package is current, so the package is
// chosen before each load. Recommendations skip the stepping: the ids found become catalogue
// records in m_recommended and their tiles are filled in one go.
struct SIdRun {
    uint32_t first, last, step;
};
// Goods whose models are never preloaded.
constexpr SIdRun kNoPreloadGoods[] = {
    {1421, 1432, 1},   {2532, 2533, 1},   {12848, 12849, 1}, {13765, 13766, 1}, {16419, 16419, 1}, {16422, 16422, 1},
    {17279, 17284, 1}, {21539, 21540, 1}, {23085, 23086, 1}, {24742, 24746, 1}, {24895, 24895, 1}, {25083, 25086, 1},
    {26179, 26180, 1}, {26197, 26198, 1}, {26203, 26206, 1}, {26284, 26304, 2}, {30560, 30567, 1}, {101242, 101261, 1},
};
// Set pieces whose models are never preloaded.
constexpr SIdRun kNoPreloadPieces[] = {
    {1421, 1432, 1}, {2532, 2533, 1}, {12848, 12849, 1}, {13765, 13766, 1}, {16419, 16419, 1},
    {16422, 16422, 1}, {21539, 21540, 1}, {30560, 30567, 1},
};
constexpr uint32_t kWhite = 0xffffffff;
// DressSuitTile blanks slot 0 when a set holds this piece.
constexpr int32_t kEmptiesFace = 3090;

// Both ends of a run belong to it, and step picks every step-th id: in {26284, 26304, 2} the id
// 26286 matches (2 % 2 = 0) and 26285 does not (1 % 2 = 1). The test against first comes before
// the unsigned subtraction, which would otherwise wrap. A step of 0 would divide by zero, so plain
// runs carry 1.
template <size_t N>
bool InRuns(const SIdRun (&runs)[N], uint32_t id)
{
    for (const SIdRun& r : runs)
        if (id >= r.first && id <= r.last && (id - r.first) % r.step == 0)
            return true;
    return false;
}

// Goods that cannot be given as a present. ShowGoodsTile greys the present button out for them,
// ShowRecommendTiles hides it.
bool NoGift(uint32_t id)
{
    return id == 1000237 || id == 1000238 || CPlayerInfoMgr::IsListedItemKind(int32_t(id));
}

std::string LevelText(uint16_t level)
{
    // The longest text, with level 65535, takes 23 bytes in UTF-8 including the final zero; a
    // longer wording has to keep within the 32 or snprintf cuts it.
    char text[32];
    std::snprintf(text, sizeof text, "等级限制：LV%d", int(level));
    return text;
}

// Reads from the current package, so the caller has to select that first. An id without a dress
// entry or mesh file, or a load that fails, adds nothing, so the vector never gets a null pointer
// from here.
void LoadMeshOf(uint32_t itemId, std::vector<IResource*>& meshes)
{
    const CDressEntry* entry = GetDressTable().Find(int32_t(itemId));
    CResourceMgr* resources = CResourceMgr::Get();
    if (!entry || entry->m_strMeshFile.empty() || !resources)
        return;
    if (IResource* mesh = resources->LoadMesh(entry->m_strMeshFile.c_str()))
        meshes.push_back(mesh);
}

// Picks the package by id range, both ends included: 101242 comes from daoju.bin, 1000120 from
// petavatar.bin, and 21539 as well as ids from 1090000 up from Avatar.bin. The choice stays in
// force after the call, so code that needs another package must set it again.
void SetPackageFor(uint32_t itemId)
{
    if (itemId >= 100000 && itemId <= 999999)
        SetCurrentPackage("Datas\\daoju.bin");
    else if (itemId >= 1000000 && itemId <= 1089999)
        SetCurrentPackage("Datas\\petavatar.bin");
    else
        SetCurrentPackage("Datas\\Avatar.bin");
}
} // namespace

bool ShopIdWithoutPreload(uint32_t itemId)
{
    return InRuns(kNoPreloadGoods, itemId);
}

void CStateShop::PreloadGoods(uint32_t itemId)
{
    if (std::find(m_preloadedIds.begin(), m_preloadedIds.end(), itemId) != m_preloadedIds.end())
        return;
    // The id is noted before loading and whatever the outcome. Goods on the no-preload list, or
    // with no mesh, therefore still pass the check in ShowGoodsTile and get their tile, and a
    // failed load is not repeated at the next step.
    m_preloadedIds.push_back(itemId);
    SetPackageFor(itemId);
    if (!ShopIdWithoutPreload(itemId))
        LoadMeshOf(itemId, m_preloadedMeshes);
}

// Works in two stages: the frame, the buttons and the record are set at every call, the model and
// the texts only once the goods are preloaded and not yet on the tile. The address of g is kept in
// m_tileRecords, so g must be a lasting record and not a temporary.
void CStateShop::ShowGoodsTile(int i, const CItemInfo& g)
{
    STile& t = m_tiles[CShopTileZoom::SET_GOODS][size_t(i)];
    m_tileRecords[CShopTileZoom::SET_GOODS][size_t(i)] = &g;
    Show(t.frame, true);
    Enable(t.fit, true);
    Enable(t.cancel, false);
    Show(t.show, true);
    Enable(t.present, !NoGift(g.itemId));
    // Goods whose turn has not come yet stop here with a bare frame; a later step of the same page
    // completes the tile.
    if (std::find(m_preloadedIds.begin(), m_preloadedIds.end(), g.itemId) == m_preloadedIds.end())
        return;
    // Each step of a pass fills the whole page again; a tile that shows its goods already keeps
    // its model.
    if (t.shownItem == int64_t(g.itemId))
        return;
    t.shownItem = int64_t(g.itemId);
    if (t.show)
        t.show->ShowItem(int32_t(g.itemId), IsChecked(Find("male")) ? 1 : 0);
    Show(t.buy, true);
    // Visibility follows the currency filter, while the enabling above follows the goods: under
    // filter G the button is gone, otherwise it may be there but greyed out.
    Show(t.present, m_currency != kFilterG);
    Enable(t.fit, true);
    SetTipOf(t.fit, m_catalog ? m_catalog->GetDescription(g.itemId) : std::string());
    SetText(t.name, g.name);
    ShowMarkers(t, g);
    std::string amount;
    // These two kinds ask for their amount with option -1 and have neither a sale price nor a
    // price by currency.
    if (g.kindByte == 4 || g.kindByte == 6) {
        g.GetAmountText(amount, -1, 10.0f);
        SetText(t.price, amount);
        lobbyui::SetTextColour(t.price, kWhite);
    } else {
        g.GetAmountText(amount, 0, 10.0f);
        SetText(t.price, amount);
        // On sale the regular price of option 0 moves to the old-price line, and the plain amount
        // just written is replaced by the labelled one.
        if (g.onSale) {
            std::string regular;
            g.GetOptionText(regular, 0);
            SetText(t.oldPrice, "原价： " + regular);
            SetText(t.price, "现价： " + amount);
        }
        // Runs after the default price so that the checked currency has the last word; G is tested
        // first. The second argument is 0 for G and 1 for M.
        if (IsChecked(Find("G")))
            ShowTilePrice(&g, 0, uint8_t(i));
        else if (IsChecked(Find("M")))
            ShowTilePrice(&g, 1, uint8_t(i));
    }
    SetText(t.level, LevelText(g.levelLimit));
}

// Each marker is set both ways, shown or hidden, so that a reused tile does not keep a marker of
// the goods it held before.
void CStateShop::ShowMarkers(const STile& t, const CItemInfo& g)
{
    Show(t.markers[MARK_ONSALE], g.onSale != 0);
    Show(t.markers[MARK_HOT], g.hot != 0);
    Show(t.markers[MARK_NEW], g.newest != 0);
    Show(t.markers[MARK_UP], g.upgrade != 0);
    // The four growth pets.
    Show(t.markers[MARK_JINHUA], g.itemId >= 1000120 && g.itemId <= 1000123);
}

// position is the list index of the page's first tile. Search results take precedence over the pet
// lists, and these over the category. The suit, package and recent-set categories go to
// FillSuitPage, which counts its own step, except under filter P, where they use the ordinary
// goods list.
void CStateShop::FillGoodsPage(int32_t position)
{
    if (m_listMode == 0 || !m_catalog)
        return;
    const bool notP = m_currency != kFilterP;
    const std::vector<CItemInfo*>* list = nullptr;
    if (m_searchMode)
        list = &m_catalog->GetSearchResults();
    else if (m_petListA)
        list = &m_catalog->GetPetClothes();
    else if (m_petListB)
        list = &m_catalog->GetPetHeads();
    else if (notP && (m_category == kSuitCategory || m_category == kPackageCategory || m_category == kRecentSetCategory))
        return FillSuitPage(position);
    else if (notP && m_category == kHomeCategory)
        return;
    else
        list = CurrentGoodsList();
    if (!list || position < 0)
        return;
    // With position 18 and two steps done, entry 20 is preloaded now and belongs to the third
    // tile. Past the end of the list the call returns without counting a step, so a short last
    // page simply stops changing.
    const size_t index = size_t(position) + size_t(m_fillSteps);
    if (index >= list->size() || !(*list)[index])
        return;
    // Has to come before the tile loop: the id it notes lets this step's tile fill within the same
    // call.
    PreloadGoods((*list)[index]->itemId);
    int filled = 0;
    for (int i = 0; i < kGoodsTiles && size_t(position) + size_t(i) < list->size(); ++i)
        if (const CItemInfo* g = (*list)[size_t(position) + size_t(i)]) {
            ShowGoodsTile(i, *g);
            // One past the last tile that received a record, which bounds the bag-button loop
            // below.
            filled = i + 1;
        }
    ++m_fillSteps;
    if (IsChecked(Find("Shop_3")) || IsChecked(Find("Shop_5")))
        return;
    // The clearing hid the bag buttons: a filled tile shows its own where the bag takes goods.
    for (int i = 0; i < filled; ++i)
        ShowBagButton(m_tiles[CShopTileZoom::SET_GOODS][size_t(i)].bag, (*list)[size_t(position) + size_t(i)]);
}

// Puts the default items on first and the set's pieces over them, so a slot the set does not cover
// keeps its default. Pieces are applied in order, and a later one replaces an earlier one in the
// same slot.
void CStateShop::DressSuitTile(CCtlAvtShow* show, const CSetItemInfo& set)
{
    if (!show)
        return;
    const bool male = m_previewSex == 1;
    // An item without a dress entry still goes to its slot, with an empty mesh name.
    auto put = [show](int slot, int32_t itemId) {
        const CDressEntry* entry = GetDressTable().Find(itemId);
        show->SetAvatarPart(slot, entry ? entry->m_strMeshFile.c_str() : "", ShopScrollFlag(itemId), itemId);
    };
    // The preloading before this may have left another package current.
    SetCurrentPackage("Datas\\Avatar.bin");
    put(0, male ? kMaleDefaultItem : kFemaleDefaultItem);
    put(4, male ? kMaleDefaultItem + 4 : kFemaleDefaultItem + 4);
    for (const CItemInfo& piece : set.components) {
        const int32_t id = int32_t(piece.itemId);
        // Either value marks the end of the components; whatever follows is not read.
        if (id == -1 || id == INT_MAX)
            break;
        const CDressEntry* entry = GetDressTable().Find(id);
        const int slot = entry ? ShopSlotOfPartCode(entry->m_nPartCode) : -1;
        // A piece with no entry or no matching slot is logged and passed over; the rest of the set
        // is still put on.
        if (slot < 0) {
            LogBadSlot(id, entry ? entry->m_nPartCode : -1);
            continue;
        }
        put(slot, id);
        // Must follow the put above, which sets the part this texture belongs to.
        if (slot == 6 && entry->m_bSkinTextured && show->m_pMain)
            show->m_pMain->SetPartTexture(6, entry->SkinTex(0));
        if (id == kEmptiesFace)
            show->SetAvatarPart(0, "", 0, 0);
    }
}

// Handles two layouts from one list found by m_key: suits and recent sets on the suit tiles,
// packages on the goods tiles. The preloading at the top is shared by both.
void CStateShop::FillSuitPage(int32_t position)
{
    const std::vector<CItemInfo*>* list = m_catalog ? m_catalog->FindSetCategory(m_key) : nullptr;
    if (!list || position < 0)
        return;
    const size_t index = size_t(position) + size_t(m_fillSteps);
    if (index >= list->size())
        return;
    if (const auto* set = ShopSetOf((*list)[index]))
        if (std::find(m_preloadedIds.begin(), m_preloadedIds.end(), set->itemId) == m_preloadedIds.end()) {
            // Only the set's own id is noted, not those of its pieces, so a piece shared by two
            // sets is requested once for each.
            m_preloadedIds.push_back(set->itemId);
            SetPackageFor(set->itemId);
            LoadMeshOf(set->itemId, m_preloadedMeshes);
            // The set's own id may have selected a different package; its pieces are read from
            // Avatar.bin.
            SetCurrentPackage("Datas\\Avatar.bin");
            for (const CItemInfo& piece : set->components) {
                if (piece.itemId == uint32_t(INT_MAX))
                    break;
                // The list for pieces is shorter than the one for goods: 17279 is not preloaded as
                // single goods but is as part of a set.
                if (!InRuns(kNoPreloadPieces, piece.itemId))
                    LoadMeshOf(piece.itemId, m_preloadedMeshes);
            }
        }
    const bool gChecked = IsChecked(Find("G")), mChecked = IsChecked(Find("M"));
    if (m_category == kSuitCategory || m_category == kRecentSetCategory) {
        for (int i = 0; i < kSuitTiles && size_t(position) + size_t(i) < list->size(); ++i) {
            const auto* set = ShopSetOf((*list)[size_t(position) + size_t(i)]);
            if (!set)
                continue;
            const STile& t = m_tiles[CShopTileZoom::SET_SUIT][size_t(i)];
            m_tileRecords[CShopTileZoom::SET_SUIT][size_t(i)] = set;
            Show(t.frame, true);
            Show(t.show, true);
            DressSuitTile(t.show, *set);
            Show(t.buy, true);
            Show(t.present, m_currency != kFilterG);
            Show(t.markers[MARK_NEW], set->newest != 0);
            Enable(t.fit, true);
            SetTipOf(t.fit, m_catalog->GetDescription(set->itemId));
            SetText(t.name, set->name);
            std::string amount;
            // The first option is the fallback price, which stays if no currency is checked or no
            // offer runs for kMonthDays.
            set->GetAmountText(amount, 0, 10.0f);
            SetText(t.price, amount);
            const std::vector<CItemOffer>* offers = gChecked ? &set->gOffers : mChecked ? &set->mOffers : nullptr;
            if (offers)
                for (size_t o = 0; o < offers->size(); ++o)
                    if ((*offers)[o].days == kMonthDays) {
                        // o is the offer's index, which doubles as the option number: a month
                        // offer in second place gives option 1. The first match ends the search.
                        set->GetAmountText(amount, int(o), 10.0f);
                        SetText(t.price, amount);
                        lobbyui::SetTextColour(t.price, kWhite);
                        break;
                    }
            SetText(t.level, LevelText(set->levelLimit));
        }
    } else if (m_currency != kFilterP) {
        for (int i = 0; i < kGoodsTiles && size_t(position) + size_t(i) < list->size(); ++i) {
            const CItemInfo* pack = (*list)[size_t(position) + size_t(i)];
            if (!pack)
                continue;
            const STile& t = m_tiles[CShopTileZoom::SET_GOODS][size_t(i)];
            m_tileRecords[CShopTileZoom::SET_GOODS][size_t(i)] = pack;
            Show(t.frame, true);
            Show(t.show, true);
            if (std::find(m_preloadedIds.begin(), m_preloadedIds.end(), pack->itemId) == m_preloadedIds.end())
                continue;
            if (t.show)
                t.show->ShowItem(int32_t(pack->itemId), IsChecked(Find("male")) ? 1 : 0);
            Show(t.buy, true);
            Show(t.present, m_currency != kFilterG);
            Enable(t.fit, true);
            SetTipOf(t.fit, m_catalog->GetDescription(pack->itemId));
            SetText(t.name, pack->name);
            ShowMarkers(t, *pack);
            char price[48];
            // A package is priced from its own price and currency fields, not from offers: price
            // 300 reads "300 G" with currency 0 and "300 M" with any other.
            std::snprintf(price, sizeof price, pack->currency != 0 ? "%d M" : "%d G", int(pack->price));
            SetText(t.price, price);
            lobbyui::SetTextColour(t.price, kWhite);
            SetText(t.level, LevelText(pack->levelLimit));
        }
    }
    // Counted even when the entry was no set or had been preloaded before, so such an entry does
    // not hold up the page.
    ++m_fillSteps;
}

void CStateShop::FillRecommendations(uint32_t itemId)
{
    ClearRecommendTiles();
    BindGoodsTiles(0);
    // Mode 0 makes FillGoodsPage return at once, so no page step runs on the tiles until the mode
    // goes back to 1 at the end.
    m_listMode = 0;
    std::vector<uint32_t> ids;
    const std::string text = std::to_string(itemId);
    // The link, when set, takes the place of the client and is also told the previewed sex. With
    // neither, ids stays empty.
    if (ShopLinks().recommend)
        ids = ShopLinks().recommend(text, kRecommendTiles, m_previewSex);
    else if (CRecommendClient* client = CRecommendClient::Get())
        client->Recommend(text.c_str(), kRecommendTiles, ids);
    // m_recommended is replaced only when ids came back.
    if (!ids.empty() && m_catalog) {
        m_recommended.clear();
        for (uint32_t id : ids) {
            // Checked for each id because the source may return more than there are tiles.
            if (m_recommended.size() >= size_t(kRecommendTiles))
                break;
            // The first goods of the id offered in its own currency; an id the catalogue lacks
            // is passed over.
            for (const auto& goods : m_catalog->GetAllGoods()) {
                if (goods->itemId != id)
                    continue;
                // An id may occur more than once in the catalogue; a record counts only if it has
                // offers in the currency it names itself.
                const bool own = (goods->currency == CItemInfo::kCurrencyG && !goods->gOffers.empty()) ||
                                 (goods->currency == CItemInfo::kCurrencyM && !goods->mOffers.empty());
                if (own) {
                    // A plain pointer into the catalogue's goods, valid only as long as the
                    // catalogue keeps them.
                    m_recommended.push_back(goods.get());
                    break;
                }
            }
        }
    }
    BindGoodsTiles(1);
    m_listMode = 1;
    ShowRecommendTiles();
}

// Tiles beyond the number of recommendations are not touched, so they depend on the
// ClearRecommendTiles call made earlier. Models are shown without looking at m_preloadedIds.
void CStateShop::ShowRecommendTiles()
{
    for (size_t i = 0; i < m_recommended.size() && i < size_t(kRecommendTiles); ++i) {
        const CItemInfo& g = *m_recommended[i];
        const STile& t = m_tiles[CShopTileZoom::SET_RECOMMEND][i];
        m_tileRecords[CShopTileZoom::SET_RECOMMEND][i] = &g;
        Show(t.frame, true);
        Show(t.show, true);
        if (t.show)
            t.show->ShowItem(int32_t(g.itemId), m_previewSex);
        Show(t.buy, true);
        Show(t.present, m_currency != kFilterG && !NoGift(g.itemId));
        ShowBagButton(t.bag, &g);
        Enable(t.fit, true);
        SetText(t.name, g.name);
        std::string amount;
        g.GetAmountText(amount, 0, 10.0f);
        SetText(t.price, amount);
        SetText(t.level, LevelText(g.levelLimit));
        Show(t.markers[MARK_NEW], g.newest != 0);
        Show(t.markers[MARK_HOT], g.hot != 0);
        Show(t.markers[MARK_ONSALE], g.onSale != 0);
    }
}
