// The browser window of the refine dialog: the grid of six recipe cells, the preview of the
// selected recipe and the material lists of the right pane's tabs.
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineDlgSupport.h"

using namespace Ctl2D;

namespace {
// The material labels are numbered from 0 (cailiao_0 to cailiao_3), unlike the tabs cailiao1 to
// cailiao4, which differ only by the underscore.
constexpr int kMaterialLabels = 4;

// The control becomes visible even if it is not an avatar show control; only the item picture
// depends on that type.
void ShowPicture(CCtlBase* control, uint32_t itemId, uint8_t male)
{
    ShowCtl(control, true);
    if (auto* show = dynamic_cast<CCtlAvtShow*>(control))
        show->ShowItem(static_cast<int32_t>(itemId), male);
}

// The catalogue's description as the tip; no tip window for an item without one.
void SetTip(CCtlBase* control, uint32_t itemId)
{
    // A null control also ends here, since dynamic_cast of null gives null.
    auto* input = dynamic_cast<ICtlInput*>(control);
    if (!input)
        return;
    CItemCatalog* catalog = CItemCatalog::Get();
    const std::string text = catalog ? catalog->GetDescription(itemId) : std::string();
    // The text is set even when empty, so a cell that now shows another recipe does not keep the
    // former tip.
    input->SetTipText(text.c_str());
    input->ShowTip(!text.empty());
}
} // namespace

// Cell k shows recipe m_gridTop + k - 1: with the top at 10, cell 3 shows recipe 12. Recipes must
// be evaluated beforehand, as CellLook reads their flags. Without `withTips` the tips stay as they
// were.
void CRefineDlg::DrawCells(bool withTips)
{
    const uint8_t gender = Gender();
    for (int k = 1; k <= CRefineBook::kGridCells; ++k) {
        const int product = m_gridTop + k - 1;
        CCtlBase* picture = refine::Ctl("picshow", k);
        CCtlBase* question = refine::Ctl("wenhao", k);
        CCtlBase* upBoard = refine::Ctl("upBoard", k);
        CCtlBase* emptyBoard = refine::Ctl("emptyBoard", k);
        // Both are hidden first, because a cell shows either the picture or the question mark and
        // may have held the other one.
        ShowCtl(picture, false);
        ShowCtl(question, false);
        ShowCtl(refine::Ctl("refineNew", k), false);
        const CRefineTable* recipe = m_book.Recipe(product);
        // A cell past the last recipe is left blank, boards included.
        if (!recipe) {
            ShowCtl(upBoard, false);
            ShowCtl(emptyBoard, false);
            continue;
        }
        const SRefineCellLook look = m_book.CellLook(product, gender);
        if (look.showPicture)
            ShowPicture(picture, look.pictureId, look.pictureMale);
        else
            ShowCtl(question, true);
        ShowCtl(upBoard, look.upBoard);
        ShowCtl(emptyBoard, look.emptyBoard);
        if (withTips) {
            // The tip goes to the picture or question mark and to the board that are visible, so
            // it appears over either.
            SetTip(look.showPicture ? picture : question, recipe->m_itemId);
            SetTip(look.upBoard ? upBoard : emptyBoard, recipe->m_itemId);
        }
    }
    // Names are written for all six cells, with an empty one where no recipe exists, which clears
    // the name left from an earlier position.
    for (int k = 1; k <= CRefineBook::kGridCells; ++k) {
        const CRefineTable* recipe = m_book.Recipe(m_gridTop + k - 1);
        popups::SetText(refine::Ctl("daojuname", k), recipe ? recipe->m_name : std::string());
    }
}

void CRefineDlg::OnGridScroll(CCtlScrollBar* bar, int32_t at)
{
    if (!bar)
        return;
    const int position = std::clamp(at, 0, CRefineBook::kGridTopMax);
    // An unchanged position returns before anything is reset, so the player's selection survives
    // it.
    if (position == m_gridTop)
        return;
    EnableCtl(FindDlgCtl("dohecheng"), false);
    m_gridTop = position;
    for (int k = 1; k <= CRefineBook::kGridCells; ++k) {
        // The check marks belong to cells, not recipes, so a mark left on would point at a
        // different recipe after the scroll.
        popups::SetCheck(refine::Ctl("check", k), false);
        refine::SetFrame(refine::Ctl("picshow", k), m_frames[FR_EMPTY], 0);
    }
    // The selection is an offset from m_gridTop. Cell 2 means recipe 12 at top 10 but recipe 13 at
    // top 11, so it is dropped once the top moves, along with the preview and the material lines.
    m_selectedCell = -1;
    popups::SetText(FindDlgCtl("daojuname"), "");
    for (int i = 0; i < kMaterialLabels; ++i)
        popups::SetText(refine::Ctl("cailiao_", i), "");
    DrawCells(true);
    ShowCtl(FindDlgCtl("showpic"), false);
    ShowCtl(FindDlgCtl("showpicwenhao"), false);
}

void CRefineDlg::OnSelectCell(int, ICtlInput* sender, int)
{
    // The sender's name ends in the cell number, so check3 gives cell 2. The range test drops a
    // sender whose number is outside 1 to 6.
    const int cell = TrailingNumber(sender) - 1;
    if (cell < 0 || cell >= CRefineBook::kGridCells)
        return;
    // Makes the six check boxes act as one choice: the clicked one is set again and the others
    // cleared.
    for (int k = 1; k <= CRefineBook::kGridCells; ++k)
        popups::SetCheck(refine::Ctl("check", k), k == cell + 1);
    m_selectedCell = cell;
    const int product = m_gridTop + cell;
    ShowRecipeDetails(product);
    // Evaluated before the button and the preview, which both depend on the recipe's flags. The
    // detail lines do not need it, as they compare the owned amounts directly.
    m_book.EvaluateRecipe(product);
    const CRefineTable* recipe = m_book.Recipe(product);
    EnableCtl(FindDlgCtl("dohecheng"), recipe && recipe->m_complete);
    Preview(product);
}

// For a product without a recipe CellLook returns its default look, so the question mark appears.
void CRefineDlg::Preview(int product)
{
    CCtlBase* picture = FindDlgCtl("showpic");
    CCtlBase* question = FindDlgCtl("showpicwenhao");
    ShowCtl(picture, false);
    ShowCtl(question, false);
    const SRefineCellLook look = m_book.CellLook(product, Gender());
    if (look.showPicture)
        ShowPicture(picture, look.pictureId, look.pictureMale);
    else
        ShowCtl(question, true);
}

void CRefineDlg::ShowRecipeDetails(int product, bool afterRefine)
{
    // All four labels are emptied first, since a recipe with two materials would otherwise leave
    // the last two lines of the previous one.
    for (int i = 0; i < kMaterialLabels; ++i)
        popups::SetText(refine::Ctl("cailiao_", i), "");
    const CRefineTable* recipe = m_book.Recipe(product);
    if (!recipe)
        return;
    popups::SetText(FindDlgCtl("daojuname"), recipe->m_name);
    // The second bound stops at the four labels even if a recipe needs more materials.
    for (size_t k = 0; k < recipe->m_needs.size() && k < kMaterialLabels; ++k)
        refine::SetLine(refine::Ctl("cailiao_", static_cast<int>(k)), m_book.DetailLine(recipe->m_needs[k], afterRefine));
}

void CRefineDlg::FillList(int firstEntry)
{
    if (m_activeTab < 1 || m_activeTab > 3)
        return;
    // Tabs 1 to 3 map to views 0 to 2, so the tab order must match EView. The stone tab has
    // returned above, because its rows are filled elsewhere.
    const std::vector<CRefineItemSlot*>& view = m_book.View(m_activeTab - 1);
    for (int i = 0; i < CRefineBook::kListLines; ++i) {
        CCtlBase* label = refine::Ctl("text", i + 1);
        const size_t entry = static_cast<size_t>(firstEntry + i);
        // The test on firstEntry is needed besides the size test: with firstEntry -1 and i 3 the
        // entry is 2, which would look valid. Lines past the end of the view are emptied.
        if (firstEntry < 0 || entry >= view.size()) {
            popups::SetText(label, "");
            continue;
        }
        refine::SetLine(label, CRefineBook::ListLine(*view[entry]));
    }
}

void CRefineDlg::OnMaterialTab(int, ICtlInput* sender, int)
{
    const int tab = TrailingNumber(sender);
    if (tab < 1 || tab > kStoneTab)
        return;
    auto* bar = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ScrollR"));
    // Puts the bar back to the unscrollable state of the list tabs; the stone tab sets its own
    // range below.
    if (bar) {
        bar->SetRange(0, 0);
        bar->SetPageSize(CRefineBook::kListLines);
        bar->SetPos(0);
    }
    // The lines are shown and emptied for each tab first, as an earlier stone tab may have hidden
    // them.
    for (int i = 1; i <= CRefineBook::kListLines; ++i) {
        ShowCtl(refine::Ctl("text", i), true);
        ShowCtl(refine::Ctl("dikuang", i), true);
        popups::SetText(refine::Ctl("text", i), "");
    }
    ShowStoneRows(false);
    for (const char* name : {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2"})
        ShowCtl(FindDlgCtl(name), false);
    for (int t = 1; t <= kStoneTab; ++t)
        popups::SetCheck(refine::Ctl("cailiao", t), t == tab);
    static const char* const kHeadings[3] = {"shicai", "peijian", "teshu"};
    for (const char* heading : kHeadings)
        ShowCtl(FindDlgCtl(heading), false);
    // Must precede FillList, which reads m_activeTab to choose the view.
    m_activeTab = tab;
    if (tab < kStoneTab) {
        ShowCtl(FindDlgCtl(kHeadings[tab - 1]), true);
        FillList(0);
        return;
    }
    // The stone rows show what they were last filled with (m_listTop is kept).
    if (bar) {
        // Positions 0 to 2 with a page of 3 cover five stones: position 2 shows the third to the
        // fifth.
        bar->SetRange(0, 2);
        bar->SetPageSize(3);
        bar->SetPos(0);
    }
    // The stone rows replace the ten text lines, so lines and frames are hidden before the rows
    // appear.
    for (int i = 1; i <= CRefineBook::kListLines; ++i) {
        ShowCtl(refine::Ctl("text", i), false);
        ShowCtl(refine::Ctl("dikuang", i), false);
    }
    ShowStoneRows(true);
}

// The position is passed on as received; ScrollListTo decides what it means for the active tab.
void CRefineDlg::OnListScroll(CCtlScrollBar* bar, int32_t position)
{
    if (!bar)
        return;
    ScrollListTo(position);
}
