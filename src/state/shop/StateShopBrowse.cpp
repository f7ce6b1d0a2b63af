// Browsing the shop: the category buttons, the currency filter, the style tabs, the goods list
// with its scroll range, the pages and the keyword search.
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopCategories.h"
#include "state/shop/StateShop.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"

using namespace Ctl2D;
using lobbyui::Check;
using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::FindF;
using lobbyui::IsChecked;
using lobbyui::Show;

namespace {
const char* const kCurrencyButtons[] = {"G", "M", "P", "jj"};
const char* const kPetFlagButtons[] = {"Petavt", "Petclo", "Pethead", "Petpro"};
const char* const kPanelNames[] = {"Exclusive", "Clothing", "Cosmetology", "Property", "Recent", "Shoppet", "Elaboratewin"};
// An unchanged category rebuilds its list only for these codes.
constexpr int32_t kRebuildWhenUnchanged[] = {1000, 2000, 10000, 21000, 41000, 61000};
constexpr uint32_t kStyleTabColour = 0xffffedf0;
constexpr uint32_t kStyleTabPlainColour = 0xff340855;
constexpr uint32_t kStyleTabLitColour = 0xffffffff;

std::string NameOf(ICtlInput* sender)
{
    return sender ? sender->m_name : std::string();
}

void Caption(CCtlBase* c, int align)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(c)) {
        label->SetFontHeight(12);
        label->m_weight = 400;
        label->SetFormat(uint32_t(align), label->m_vFormat, label->m_singleLine);
    }
}

bool TabChecked(int tab)
{
    return IsChecked(FindF("Shop_%d", tab));
}

uint8_t Checked(const char* name)
{
    return IsChecked(Find(name)) ? 1 : 0;
}
} // namespace

CCtlScrollBar* CStateShop::CurrentScrollBar() const
{
    return m_currentScroll;
}

void CStateShop::SelectCurrencyButton()
{
    const char* own = m_currency == kFilterG ? "G" : m_currency == kFilterM ? "M" : m_currency == kFilterP ? "P" : "jj";
    Check(Find(own), true);
}

int32_t CStateShop::ComputeKey()
{
    if (m_currency == kFilterP)
        return m_key = kFilterP + m_previewSex;
    uint32_t base = 0;
    if (m_catalog)
        m_catalog->FindKindOfCode(m_category + m_previewSex, base);
    return m_key = int32_t(base) + m_subOffset + m_currency;
}

void CStateShop::ReleasePreloaded()
{
    for (IResource*& mesh : m_preloadedMeshes)
        if (mesh)
            mesh->Release();
    m_preloadedMeshes.clear();
    m_preloadedIds.clear();
}

void CStateShop::OnCategoryButton(int, ICtlInput* sender, int)
{
    const std::string name = NameOf(sender);
    Check(Find("Shop_29"), false);
    Show(Find("SpecialBuyWin"), false);
    Enable(Find("chakan"), true);
    const int32_t old = m_category;
    Check(Find("Shop_7"), false);
    Check(Find("Shop_8"), false);
    for (const char* button : ShopCategoryButtonNames())
        Check(Find(button), false);
    for (int tab = 0; tab < kElaborateTabs; ++tab)
        Check(FindF("Elaborate%d", tab), false);
    Show(ShowOfSex(m_previewSex), true);
    for (const char* currency : kCurrencyButtons)
        Enable(Find(currency), true);
    SelectCurrencyButton();

    if (name == "Shop_7" || name == "Shop_8") {
        Check(CtlFromInput(sender), true);
        if (m_currency == kFilterJJ && m_catalog)
            m_catalog->SelectCurrency6List(Checked("female"), Checked("Shop_8"));
    } else if (const SShopCategory* row = FindShopCategory(name.c_str())) {
        m_category = row->code;
        if (row->code == kHomeCategory) {
            for (const char* currency : kCurrencyButtons) {
                Check(Find(currency), false);
                Enable(Find(currency), false);
            }
        } else {
            Check(CtlFromInput(sender), true);
        }
        if (name == "hot" || name == "RecentCloth" || name == "Petavt")
            Show(Find("normalwin"), true);
        for (size_t flag = 0; flag < m_petFlags.size(); ++flag)
            if (name == kPetFlagButtons[flag]) {
                m_petFlags.fill(0);
                m_petFlags[flag] = 1;
            }
    }

    ComputeKey();
    CCtlBase* first = Find("SubItemType0");
    if (m_currency == kFilterJJ)
        OnSubCategoryButton(0, first, 0);
    else
        FillSubCategoryButtons();
    if (m_category == old) {
        if (std::find(std::begin(kRebuildWhenUnchanged), std::end(kRebuildWhenUnchanged), m_category) != std::end(kRebuildWhenUnchanged))
            OnSubCategoryButton(0, first, 0);
        return;
    }
    // A new category keeps none of the models loaded for the old one.
    ReleasePreloaded();
    OnSubCategoryButton(0, first, 0);
}

void CStateShop::FillSubCategoryButtons()
{
    for (int i = 0; i < kStyleTabs; ++i)
        for (const char* format : {"SubItemType%d", "SubSetItemType%d"}) {
            Show(FindF(format, i), false);
            Check(FindF(format, i), false);
        }
    const std::vector<const char*>* names = m_catalog ? m_catalog->GetStyleTabNames(m_category) : nullptr;
    if (!names)
        return;
    for (size_t i = 0; i < names->size() && i < size_t(kStyleTabs); ++i)
        for (const char* format : {"SubItemType%d", "SubSetItemType%d"}) {
            CCtlBase* c = FindF(format, int(i));
            lobbyui::SetText(c, (*names)[i] ? (*names)[i] : "");
            Caption(c, 0);
            Show(c, true);
        }
}

void CStateShop::OnSubCategoryButton(int, ICtlInput* sender, int)
{
    CCtlBase* from = CtlFromInput(sender);
    int clicked = -1;
    for (int i = 0; i < kStyleTabs; ++i) {
        CCtlBase* plain = FindF("SubItemType%d", i);
        CCtlBase* set = FindF("SubSetItemType%d", i);
        for (CCtlBase* c : {plain, set}) {
            Caption(c, 0);
            Check(c, false);
        }
        if (from && (from == plain || from == set)) {
            clicked = i;
            m_subOffset = CItemCatalog::kTabStride * i;
            Check(plain, true);
            Check(set, true);
            Caption(set, 2);
            lobbyui::SetTextColour(plain, kStyleTabColour);
            lobbyui::SetTextColour(set, kStyleTabColour);
        }
    }
    const bool anyPetFlag = std::any_of(m_petFlags.begin(), m_petFlags.end(), [](uint8_t f) { return f != 0; });
    if (TabChecked(5) && anyPetFlag) {
        const bool clothes = m_petFlags[1] != 0, heads = m_petFlags[2] != 0;
        if ((clothes || heads) && clicked == 3 && m_catalog) {
            SetPetActionFromItem(m_previewedPet);
            if (clothes)
                m_catalog->CollectPetKind43000(m_petSpeciesIndex, uint32_t(m_currency), m_previewedPet);
            else
                m_catalog->CollectPetKind42000(m_petSpeciesIndex, uint32_t(m_currency), m_previewedPet);
            const CItemCatalog::CItemList& list = clothes ? m_catalog->GetPetClothes() : m_catalog->GetPetHeads();
            if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("shop_scroll"))) {
                SetScrollRange(bar, list.size(), kGoodsTiles);
                bar->SetPos(0);
            }
            ClearGoodsTiles();
            m_fillSteps = 0;
            m_petListA = clothes ? 1 : 0;
            m_petListB = clothes ? 0 : 1;
            FillGoodsPage(m_currentScroll ? m_currentScroll->GetPos() : 0);
        } else {
            m_petListA = m_petListB = 0;
        }
    } else {
        // A pet list belongs to the pet tab: any other list shows its own goods.
        m_petListA = m_petListB = 0;
    }
    ComputeKey();
    RebuildGoodsList();
}

void CStateShop::SetScrollRange(CCtlScrollBar* bar, size_t count, int32_t page)
{
    if (!bar)
        return;
    const int32_t n = int32_t(std::min<size_t>(count, size_t(INT32_MAX)));
    bar->SetStep(page);
    bar->SetRange(0, n < page ? 0 : n - page);
    bar->MarkChanged();
}

void CStateShop::OnCurrencyButton(int, ICtlInput* sender, int)
{
    if (m_category == kHomeCategory) {
        for (const char* name : kCurrencyButtons)
            Check(Find(name), false);
        return;
    }
    CCtlBase* from = CtlFromInput(sender);
    for (const char* name : kCurrencyButtons)
        Check(Find(name), Find(name) == from);
    const std::string name = NameOf(sender);
    const int32_t old = m_currency;
    auto showTiles = [this](bool goods) {
        for (const STile& t : m_tiles[CShopTileZoom::SET_SUIT])
            Show(t.frame, !goods);
        for (const STile& t : m_tiles[CShopTileZoom::SET_GOODS])
            Show(t.frame, goods);
    };
    auto hideStyleTabs = [] {
        for (int i = 0; i < kStyleTabs; ++i) {
            Show(FindF("SubItemType%d", i), false);
            Show(FindF("SubSetItemType%d", i), false);
        }
    };
    if (name == "P") {
        for (const char* tab : {"Shop_7", "Shop_8"}) {
            Check(Find(tab), false);
            Show(Find(tab), false);
        }
        m_currency = kFilterP;
        for (int tab = 0; tab < kTabs; ++tab) {
            if (tab < 7)
                Show(FindF("Shop_%d", tab), true);
            Enable(FindF("Shop_%d", tab), false);
        }
        for (const char* panel : kPanelNames)
            Show(Find(panel), false);
        hideStyleTabs();
        Show(Find("suitwin"), false);
        Show(Find("normalwin"), true);
        showTiles(true);
    } else if (name == "jj") {
        if (m_currency == kFilterJJ)
            return;
        m_currency = kFilterJJ;
        m_savedTab = 255;
        for (int tab = 0; tab < 7; ++tab)
            if (TabChecked(tab)) {
                m_savedTab = uint8_t(tab);
                break;
            }
        for (int tab = 0; tab < kTabs; ++tab) {
            Check(FindF("Shop_%d", tab), false);
            Enable(FindF("Shop_%d", tab), false);
            Show(FindF("Shop_%d", tab), true);
        }
        Check(Find("Shop_7"), true);
        m_tab = 7;
        hideStyleTabs();
        showTiles(true);
        Enable(Find("Shop_7"), true);
        Enable(Find("Shop_8"), true);
        for (const char* panel : kPanelNames)
            Show(Find(panel), false);
        Show(Find("suitwin"), false);
        Show(Find("normalwin"), true);
    } else if (name == "G" || name == "M") {
        const bool fromJJ = TabChecked(7) || TabChecked(8);
        for (const char* tab : {"Shop_7", "Shop_8"}) {
            Check(Find(tab), false);
            Show(Find(tab), false);
        }
        if (m_savedTab != 255) {
            Check(FindF("Shop_%d", m_savedTab), true);
            m_tab = m_savedTab;
            m_savedTab = 255;
        }
        m_currency = name == "G" ? kFilterG : kFilterM;
        if (m_currency == old)
            return;
        for (int tab = 0; tab < kTabs; ++tab) {
            if (tab < 7)
                Show(FindF("Shop_%d", tab), true);
            Enable(FindF("Shop_%d", tab), true);
        }
        int shown = -1;
        for (int tab = 0; tab < 7; ++tab)
            if (TabChecked(tab))
                shown = tab;
        if (fromJJ && shown < 0)
            shown = 1;
        if (shown >= 0)
            Show(Find(kPanelNames[shown]), true);
        if (shown == 6)
            for (const char* name6 : {"normalwin", "suitwin"})
                Show(Find(name6), false);
        if (shown == 6) {
            for (const STile& t : m_tiles[CShopTileZoom::SET_GOODS])
                Show(t.frame, false);
            for (const STile& t : m_tiles[CShopTileZoom::SET_SUIT])
                Show(t.frame, false);
        }
        m_petFlags.fill(0);
        FillSubCategoryButtons();
        if (IsChecked(Find("suit"))) {
            Show(Find("suitwin"), true);
            Show(Find("normalwin"), false);
            for (const STile& t : m_tiles[CShopTileZoom::SET_GOODS])
                Show(t.frame, false);
        }
    }
    if (m_currency != old)
        RebuildGoodsList();
}

const std::vector<CItemInfo*>* CStateShop::CurrentGoodsList()
{
    if (!m_catalog)
        return nullptr;
    if (m_currency == kFilterJJ) {
        m_catalog->SelectCurrency6List(Checked("female"), Checked("Shop_8"));
        return m_catalog->GetCurrentGoldLeafList();
    }
    return m_catalog->FindCategory(m_key);
}

void CStateShop::RebuildGoodsList()
{
    auto* goodsBar = dynamic_cast<CCtlScrollBar*>(Find("shop_scroll"));
    auto* suitBar = dynamic_cast<CCtlScrollBar*>(Find("ela_shop_scroll"));
    m_currentScroll = goodsBar;
    Show(goodsBar, true);
    Show(suitBar, false);
    if (m_currency == kFilterP) {
        m_key = kFilterP + m_previewSex;
    } else if (m_currency != kFilterJJ) {
        ComputeKey();
        const int lit = m_subOffset / CItemCatalog::kTabStride;
        if (lit >= 0 && lit < kStyleTabs && FindF("SubItemType%d", lit))
            for (int i = 0; i < kStyleTabs; ++i) {
                CCtlBase* plain = FindF("SubItemType%d", i);
                CCtlBase* set = FindF("SubSetItemType%d", i);
                lobbyui::SetTextColour(plain, i == lit ? kStyleTabLitColour : kStyleTabPlainColour);
                if (i == lit) {
                    Caption(plain, 0);
                    Caption(set, 0);
                }
            }
    }
    m_fillSteps = 0;
    if (goodsBar)
        goodsBar->SetStep(kGoodsTiles);

    const bool notP = m_currency != kFilterP;
    const std::vector<CItemInfo*>* list = nullptr;
    int32_t page = kGoodsTiles;
    if (notP && (m_category == kSuitCategory || m_category == kRecentSetCategory)) {
        list = m_catalog ? m_catalog->FindSetCategory(m_key) : nullptr;
        if (!list)
            return;
        page = kSuitTiles;
        Show(goodsBar, false);
        Show(suitBar, true);
        m_currentScroll = suitBar;
    } else if (notP && m_category == kHomeCategory) {
        ClearGoodsTiles();
        ShowElaborateTabs();
        return;
    } else if (notP && m_category == kPackageCategory) {
        list = m_catalog ? m_catalog->FindSetCategory(m_key) : nullptr;
        if (!list)
            return;
    } else if (notP && m_category == kPetClothesCategory && m_petListA) {
        list = m_catalog ? &m_catalog->GetPetClothes() : nullptr;
        if (!list || list->empty())
            return;
    } else if (notP && m_category == kPetHeadCategory && m_petListB) {
        list = m_catalog ? &m_catalog->GetPetHeads() : nullptr;
        if (!list || list->empty())
            return;
    } else {
        list = CurrentGoodsList();
    }
    const size_t n = list ? list->size() : 0;
    CCtlScrollBar* bar = m_currentScroll;
    if (bar) {
        bar->SetStep(page);
        bar->SetRange(0, int32_t(n) < page ? 0 : int32_t(n) - page);
        bar->SetPos(bar->GetPos());
    }
    // The list opens where the item tried on in its slot stands.
    const int slot = ShopSlotOfCategory(m_category);
    if (bar && list && slot >= 0 && m_triedOn[m_previewSex & 1][size_t(slot)] != 0) {
        const int32_t tried = m_triedOn[m_previewSex & 1][size_t(slot)];
        int32_t at = 0;
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] && int32_t((*list)[i]->itemId) == tried) {
                at = int32_t(i);
                break;
            }
        bar->SetPos(std::clamp(at, bar->GetMin(), bar->GetMax()));
        bar->MarkChanged();
    }
    SetCurrentPackage("Datas\\Avatar.bin");
    // The new reference is taken before the old one goes, so that the cache keeps the skeleton
    // and the rebuild never reads it again.
    if (CResourceMgr* resources = CResourceMgr::Get())
        for (size_t which : {size_t(2), size_t(3)}) {
            IResource* again = resources->LoadHierarchy(which == 2 ? "wshop0001.hrc" : "mshop0001.hrc");
            if (m_skeletons[which])
                m_skeletons[which]->Release();
            m_skeletons[which] = again;
        }
    ClearGoodsTiles();
    m_searchMode = 0;
}

void CStateShop::OnScroll(CCtlScrollBar*, int32_t position)
{
    if (IsChecked(Find("Shop_29")))
        return;
    m_fillSteps = 0;
    ClearGoodsTiles();
    FillGoodsPage(position);
}

void CStateShop::OnSearchEnter(ICtlInput* sender, int value)
{
    OnSearchButton(0, sender, value);
}

void CStateShop::OnSearchButton(int, ICtlInput*, int)
{
    auto* edit = dynamic_cast<CCtlEdit*>(Find("SearchEdit"));
    const std::string text = edit ? edit->GetText() : std::string();
    if (text.empty()) {
        lobbyui::Notice(1, "请输入关键字");
        return;
    }
    auto* bar = dynamic_cast<CCtlScrollBar*>(Find("shop_scroll"));
    const bool found = m_catalog && m_catalog->SearchItems(text, m_previewSex, uint8_t(m_currency & 0xFF)) &&
                       !m_catalog->GetSearchResults().empty();
    if (!found) {
        lobbyui::Notice(1, "未找到您要查找的物品");
        if (bar) {
            bar->SetPos(bar->GetMin());
            bar->MarkChanged();
        }
        ClearGoodsTiles();
        return;
    }
    m_searchMode = 1;
    if (bar) {
        SetScrollRange(bar, m_catalog->GetSearchResults().size(), kGoodsTiles);
        bar->SetPos(0);
    }
    ClearGoodsTiles();
    m_fillSteps = 0;
    FillGoodsPage(0);
}
