// The shop's tabs and panels: the tab click, the panel and default category of each tab, the
// flash-sale tab and the panel reset before a switch.
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopCategories.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;
using lobbyui::Check;
using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::Show;

namespace {
// Switches the shop between its tabs, with the checked state of the tab buttons carrying the
// choice. OnShopTab resets the panels, leaves the clicked tab checked and calls ShowPanelForTab,
// which reads that state back into m_tab, shows the table row's panel and passes its default
// button to OnCategoryButton. The flash-sale tab bypasses the table, opens a fixed category and
// requests its goods over the network. ResetPanels is the common first step and must run before
// anything is checked or shown.
struct STabPanel {
    const char* panel;        // null: none
    const char* defaultButton;
};
// Tab n's panel and the category button it opens on.
const STabPanel kTabPanels[CStateShop::kTabs] = {
    {"Exclusive", "hot"},   {"Clothing", "upper"}, {"Cosmetology", "hair"}, {"Property", "funcprop"}, {"Recent", "RecentCloth"},
    {"Shoppet", "Petavt"},  {"Elaboratewin", "Shop_6"}, {nullptr, "Shop_7"}, {nullptr, "Shop_8"},
};
// Includes "win_SuperStar" and "WinStar", which ResetPanels leaves alone, so hiding this list is
// what closes the star panel when another tab opens.
const char* const kAllPanels[] = {"Exclusive", "Clothing", "Cosmetology", "Property", "Recent",
                                  "Shoppet", "Elaboratewin", "Star", "win_SuperStar", "WinStar"};

// The category buttons the panel reset unselects (actioncard keeps its state, ring is shown).
const char* const kCategoryButtons[] = {
    "yiyuan", "hot", "discount", "package", "merry", "suit", "upper", "under", "shoe", "hand", "glasses", "mask", "hair", "expr",
    "starface", "lingdang", "wing", "tail", "pate", "shoulder", "waist", "knee", "ram", "uparm", "funcprop", "pill", "effectplayer"};
const char* const kRecentButtons[] = {"RecentSet", "RecentCloth", "RecentHead", "RecentOther"};
const char* const kPetButtons[] = {"Petavt", "Petclo", "Pethead", "Petface", "Petpro"};

std::string TabNameOf(ICtlInput* sender)
{
    return sender ? sender->m_name : std::string();
}
} // namespace

void CStateShop::OnShopTab(int, ICtlInput* sender, int)
{
    ResetPanels();
    Show(Find("AvtPet"), false);
    for (int tab = 0; tab < kTabs; ++tab)
        Check(Find(("Shop_" + std::to_string(tab)).c_str()), false);
    // Must follow the loop that unchecks the tabs and precede ShowPanelForTab, which takes the
    // first checked tab as the current one.
    Check(CtlFromInput(sender), true);
    const bool petTab = TabNameOf(sender) == "Shop_5";
    // ResetPanels has hidden "AvtPet", so the pet tab has to bring it back. If the player has a
    // pet of their own, "AvtBaby" gives way to it.
    if (petTab) {
        Show(Find("AvtPet"), true);
        if (m_ownPet)
            Show(Find("AvtBaby"), false);
    }
    for (const char* name : {"AvtMan", "AvtWoman"})
        if (auto* show = dynamic_cast<CCtlAvtShow*>(Find(name)))
            show->SetCamera(petTab ? -45.0f : -37.0f, 0.0f, 510.0f);
    ShowPanelForTab();
}

// Works from the button state alone. If no tab is checked, m_tab keeps its former value and that
// tab's panel is shown again.
void CStateShop::ShowPanelForTab()
{
    for (int tab = 0; tab < kTabs; ++tab)
        if (lobbyui::IsChecked(Find(("Shop_" + std::to_string(tab)).c_str()))) {
            m_tab = tab;
            break;
        }
    // The bag buttons are off on the property tab (3) and the pet tab (5), and on every tab while
    // the previewed sex differs from the player's own.
    const bool bagAllowed = m_tab != 3 && m_tab != 5 && m_previewSex == m_ownSex;
    for (int i = 0; i < kGoodsTiles; ++i)
        Enable(m_goodsBag[size_t(i)], bagAllowed);
    for (const char* panel : kAllPanels)
        Show(Find(panel), false);
    const STabPanel& row = kTabPanels[m_tab];
    // Tabs 7 and 8 have no panel but still have a default button, so the category call below runs
    // for every row.
    if (row.panel)
        Show(Find(row.panel), true);
    OnCategoryButton(0, Find(row.defaultButton), 0);
    for (int i = 0; i < m_tileCount; ++i) {
        Enable((*m_currentFit)[size_t(i)], true);
        // The list mode decides which set of tiles is meant: tile 0 is "bagcancel_1" in one mode
        // and "rmd_bagcancel_1" in the other.
        Enable(NeedF(m_listMode ? "bagcancel_%d" : "rmd_bagcancel_%d", i + 1), false);
    }
    for (const char* name : {"M", "G", "male", "female"})
        Enable(Find(name), true);
}

void CStateShop::OnFlashSaleTab(int, ICtlInput*, int)
{
    ResetPanels();
    Check(Find("Shop_29"), false);
    Show(Find("SpecialBuyWin"), false);
    Enable(Find("chakan"), true);
    for (const char* name : ShopCategoryButtonNames())
        Check(Find(name), false);
    for (const char* name : {"G", "M", "P", "jj"})
        Check(Find(name), false);
    Show(ShowOfSex(m_previewSex), true);
    for (const char* name : {"G", "M", "P", "jj"})
        Enable(Find(name), true);
    // Comes after the loop that unchecks the currency buttons, which would otherwise undo the
    // selection.
    SelectCurrencyButton();
    OnCategoryButton(0, Find("package"), 0);
    // The panel comes up with the goods answer; the tab asks for the goods so that it comes.
    m_flashFirstOpen = 1;
    StateNetSend(CMsg(kMsgFlashSaleGoods), 0);
}

// Leaves the checks of "Shop_0" to "Shop_8" and m_tab untouched; callers set those themselves. It
// also shows "male" and "female", so a caller that wants them hidden must do it afterwards.
void CStateShop::ResetPanels()
{
    for (const char* name : kCategoryButtons)
        Check(Find(name), false);
    Show(Find("ring"), true);
    for (const char* panel : {"Exclusive", "Clothing", "Cosmetology", "Property"})
        Show(Find(panel), false);
    for (const char* name : kRecentButtons)
        Check(Find(name), false);
    Show(Find("Recent"), false);
    for (const char* name : kPetButtons)
        Check(Find(name), false);
    for (const char* name : {"Shoppet", "AvtPet", "Star"})
        Show(Find(name), false);
    Check(Find("Shop_9"), false);
    Show(Find("male"), true);
    Show(Find("female"), true);
    for (int tab = 0; tab < 4; ++tab)
        Check(Find(("Elaborate" + std::to_string(tab)).c_str()), false);
    Show(Find("Elaboratewin"), false);
}
