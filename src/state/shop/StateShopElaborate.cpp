// The four featured-goods (Elaborate) tabs of the shop's home page: their highlight layers under
// the pointer, their tips and the featured set or goods each page offers.
#include "2DControl/CtlBase.h"
#include "data/catalog/ItemCatalog.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;

namespace {
// The item each featured page offers, by page.
constexpr uint32_t kFeaturedItems[CStateShop::kElaborateTabs] = {31243, 31246, 31253, 31250};
// The sets of kind 203 in M coins, and the M goods tagged with a dollar.
constexpr int32_t kFeaturedSetKey = 458;
constexpr int32_t kFeaturedGoodsKey = 63255;
// These values are the second index of m_elaborateLayers, after the tab, and SetElaborateLayer
// accepts exactly these four.
enum { kLayerNormal, kLayerBright, kLayerSelected, kLayerSelectedHover };
} // namespace

void CStateShop::SetElaborateLayer(int layer, bool show, int tab)
{
    // An index out of range is ignored, which keeps both array accesses below within bounds.
    if (layer < 0 || layer >= 4 || tab < 0 || tab >= kElaborateTabs)
        return;
    for (CCtlBase* c : m_elaborateLayers[size_t(tab)][size_t(layer)])
        lobbyui::Show(c, show);
}

void CStateShop::ClearElaborateLayers()
{
    for (int tab = 0; tab < kElaborateTabs; ++tab)
        for (int layer = 0; layer < 4; ++layer)
            SetElaborateLayer(layer, false, tab);
}

void CStateShop::OnElaborateTabHover(ICtlInput* sender, int leave)
{
    // Everything is hidden first, then the loop shows one layer for each tab, so no two highlights
    // of a tab overlap whatever was shown before.
    ClearElaborateLayers();
    CCtlBase* from = CtlFromInput(sender);
    for (int tab = 0; tab < kElaborateTabs; ++tab) {
        // A null control must match no tab; without the first test it would equal a lookup that
        // came back null.
        if (from && from == lobbyui::FindF("Elaborate%d", tab)) {
            // The selected page keeps its selected layer whether the pointer enters or leaves;
            // another tab turns bright on entering (leave is 0) and normal on leaving.
            if (tab == m_elaboratePage)
                SetElaborateLayer(kLayerSelected, true, tab);
            else
                SetElaborateLayer(leave ? kLayerNormal : kLayerBright, true, tab);
        } else {
            SetElaborateLayer(tab == m_elaboratePage ? kLayerSelected : kLayerNormal, true, tab);
        }
    }
}

void CStateShop::ShowElaborateTabs()
{
    if (m_category != kHomeCategory || m_currency == kFilterP)
        return;
    lobbyui::Show(lobbyui::Find("buyElaborate"), true);
    lobbyui::Show(lobbyui::Find("presentElaborate"), true);
    CItemCatalog* catalog = CItemCatalog::Get();
    for (int tab = 0; tab < kElaborateTabs; ++tab) {
        CCtlBase* c = lobbyui::FindF("Elaborate%d", tab);
        lobbyui::Enable(c, true);
        // Without a catalogue the tip is set to an empty text instead of keeping an older one.
        const std::string tip = catalog ? catalog->GetDescription(kFeaturedItems[tab]) : std::string();
        SetTipOf(c, tip);
    }
}

// At most one of the two results is set, and a set wins over single goods. Both point into the
// catalogue's own records, so the caller must not delete them.
void CStateShop::FindElaborateGoods(const CSetItemInfo*& set, const CItemInfo*& goods) const
{
    // Cleared before the first return, so a caller finds null in both when the page is out of
    // range or nothing matches.
    set = nullptr;
    goods = nullptr;
    const CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog || m_elaboratePage < 0 || m_elaboratePage >= kElaborateTabs)
        return;
    const uint32_t featured = kFeaturedItems[m_elaboratePage];
    if (const CItemCatalog::CItemList* sets = catalog->FindSetCategory(kFeaturedSetKey))
        for (const CItemInfo* entry : *sets) {
            const auto* candidate = ShopSetOf(entry);
            if (!candidate)
                continue;
            // One matching component is enough to offer the whole set: on page 2 that is the first
            // set containing item 31253.
            for (const CItemInfo& component : candidate->components)
                if (component.itemId == featured) {
                    set = candidate;
                    return;
                }
        }
    // Reached when no set holds the featured item; the first entry with its item id is then
    // offered by itself.
    if (const CItemCatalog::CItemList* list = catalog->FindCategory(kFeaturedGoodsKey))
        for (const CItemInfo* entry : *list)
            if (entry && entry->itemId == featured) {
                goods = entry;
                return;
            }
}
