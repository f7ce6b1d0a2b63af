/*
 * Builds the alchemy dialog's controls and handles the server's answers. Create wires the
 * handlers, hides the windows and asks for the material list; the browser window appears once
 * OnMaterialList has filled it. OnRefineResult tells the player the outcome and, after a success
 * or a failure, deducts locally, evaluates the recipes again and redraws from the book. The
 * amounts and recipes live in m_book, the refinement choices in m_way, which works on the same
 * book.
 */
#include "dialog/refine/RefineDlg.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

// Entries stand in the order of EFrames, since Create loads entry i into m_frames[i]. Changing one
// order without the other would put the wrong pictures on the controls.
const char* const CRefineDlg::kFrameLists[FR_COUNT] = {
    "RefineDlg\\empty2.an",    "RefineDlg\\baoshilevel.an", "RefineDlg\\stonetype.an",
    "RefineDlg\\stonepic1.an", "RefineDlg\\stonepic2.an",   "RefineDlg\\stonepic3.an",
};

namespace {
void Warn(const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\refine\\RefineDlg", 0, function, message);
}
} // namespace

CRefineDlg::CRefineDlg() = default;

CRefineDlg::~CRefineDlg()
{
    m_swirlEffect.Stop();
    m_revealEffect.Stop();
    ReleaseDialogLayer();
}

// Without player information the gender is 0, which CellLook treats as not male.
uint8_t CRefineDlg::Gender()
{
    CPlayerInfo* own = refine::OwnInfo();
    return own ? own->m_gender : 0;
}

void CRefineDlg::Create()
{
    LoadDialogLayout(kLayout);
    // The frames are loaded before any handler can run, because OnGridScroll draws from
    // m_frames[FR_EMPTY].
    for (int i = 0; i < FR_COUNT; ++i)
        m_frames[i] = refine::FrameList(kFrameLists[i]);
    for (const char* name : {"win_refine", "win_refineWay", "shicai", "peijian", "teshu", "wanbishi", "wanbishi2",
                             "wanbishitou", "wanbishitou2", "NoticeDlg", "xuanwo", "WinRefineHelp"})
        ShowCtl(FindDlgCtl(name), false);
    // Control names count the cells from 1, while m_selectedCell counts from 0. All six check
    // boxes share one handler, which tells them apart by the number at the end of the name.
    for (int k = 1; k <= CRefineBook::kGridCells; ++k) {
        for (const char* stem : {"upBoard", "wenhao", "refineNew", "emptyBoard"})
            ShowCtl(refine::Ctl(stem, k), false);
        popups::SetCheck(refine::Ctl("check", k), false);
        BindClick(refine::Name("check", k).c_str(), MakeDelegate(this, &CRefineDlg::OnSelectCell));
    }
    ShowCtl(FindDlgCtl("wanbishiguan"), true);
    // Stays disabled until a complete recipe is selected.
    EnableCtl(FindDlgCtl("dohecheng"), false);
    popups::SetCheck(FindDlgCtl("cailiao1"), true);
    // The name without a number belongs to the preview; daojuname1 to daojuname6 are the names
    // under the grid cells.
    popups::SetTextColour(FindDlgCtl("daojuname"), 0xFFFF5858);
    popups::SetShadow(FindDlgCtl("daojuname"), 2, 0xFFFFE4DA);
    for (int i = 1; i <= CRefineBook::kListLines; ++i)
        popups::SetText(refine::Ctl("text", i), "");
    ColourStoneRows();

    if (auto* grid = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ScrollL"))) {
        // The position is the first recipe shown. At the maximum of 43 the six cells show recipes
        // 43 to 48, the last ones.
        grid->SetRange(0, CRefineBook::kGridTopMax);
        grid->SetPageSize(CRefineBook::kGridCells);
        grid->EnableWheel(true);
        grid->m_scrollHandlers.Add(MakeDelegate(this, &CRefineDlg::OnGridScroll));
        grid->SetPos(0);
    }
    if (auto* list = dynamic_cast<CCtlScrollBar*>(FindDlgCtl("ScrollR"))) {
        // An empty range gives the bar nothing to scroll on the list tabs. OnMaterialTab widens it
        // for the stone tab.
        list->SetRange(0, 0);
        list->SetPageSize(CRefineBook::kListLines);
        list->EnableWheel(false);
        list->m_scrollHandlers.Add(MakeDelegate(this, &CRefineDlg::OnListScroll));
    }
    BindClick("dohecheng", MakeDelegate(this, &CRefineDlg::OnOpenRefineWay));
    BindClick("help", MakeDelegate(this, &CRefineDlg::OnHelp));
    BindClick("ButtonOK", MakeDelegate(this, &CRefineDlg::OnHelpOK));
    // The cast makes the object and the method name the same class, as OnBtnClose is declared in
    // CDlgBase.
    BindClick("closes", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("refineClose", MakeDelegate(this, &CRefineDlg::OnCloseRefineWay));
    BindClick("hhecheng", MakeDelegate(this, &CRefineDlg::OnRefineClick));
    for (int s = 1; s <= CRefineWay::kSlots; ++s) {
        BindClick(refine::Name("lgou", s).c_str(), MakeDelegate(this, &CRefineDlg::OnStoneSlotLeft));
        BindClick(refine::Name("rgou", s).c_str(), MakeDelegate(this, &CRefineDlg::OnStoneSlotRight));
    }
    // Both arrows of the protective stone share one handler, unlike the slots above, which have
    // one for each direction.
    BindClick("lgou6", MakeDelegate(this, &CRefineDlg::OnProtectStone));
    BindClick("rgou6", MakeDelegate(this, &CRefineDlg::OnProtectStone));
    BindClick("time2", MakeDelegate(this, &CRefineDlg::OnMultiplier));
    BindClick("time3", MakeDelegate(this, &CRefineDlg::OnMultiplier));
    for (int t = 1; t <= 4; ++t)
        BindClick(refine::Name("cailiao", t).c_str(), MakeDelegate(this, &CRefineDlg::OnMaterialTab));
    for (int k = 1; k <= 3; ++k)
        BindClick(refine::Name("buy", k).c_str(), MakeDelegate(this, &CRefineDlg::OnBuyStone));

    m_swirlEffect.Stop();
    m_revealEffect.Stop();
    m_gridTop = 0;
    // Sent last, when the controls are ready to take the answer.
    StateNetSend(CMsg(kMsgAskMaterials), 0);
}

void CRefineDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgMaterials:
        OnMaterialList(msg);
        break;
    case kMsgResult:
        OnRefineResult(msg);
        break;
    case kMsgBuyResult:
        OnBuyStoneResult(msg);
        break;
    default:
        break;
    }
}

void CRefineDlg::OnMaterialList(CMsg* msg)
{
    // The new amounts may no longer cover the recipe selected before, so the button waits for
    // another selection.
    EnableCtl(FindDlgCtl("dohecheng"), false);
    m_book.ApplyMaterialList(msg, Gender());
    // Set before FillList, which picks its view by the active tab.
    m_activeTab = 1;
    for (const char* name : {"shicai", "peijian", "teshu"})
        ShowCtl(FindDlgCtl(name), false);
    ShowCtl(FindDlgCtl("shicai"), true);
    for (int t = 1; t <= 4; ++t)
        popups::SetCheck(refine::Ctl("cailiao", t), t == 1);
    if (auto* bar = dynamic_cast<CCtlProgressBar*>(FindDlgCtl("progress")))
        bar->SetPos(CRefineBook::ProgressFor(m_book.m_completedCount));
    for (int i = 1; i <= CRefineBook::kListLines; ++i) {
        ShowCtl(refine::Ctl("text", i), true);
        ShowCtl(refine::Ctl("dikuang", i), true);
    }
    FillList(0);
    ShowCtl(FindDlgCtl("win_refine"), true);
    ShowStoneRows(false);
    for (const char* name : {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2"})
        ShowCtl(FindDlgCtl(name), false);
    FillStoneRows();
    // The grid keeps its scroll position; m_gridTop is not touched here. Tips are set as well,
    // because the recipes were just rebuilt for the player's gender.
    DrawCells(true);
    ShowCtl(FindDlgCtl("showpic"), false);
    ShowCtl(FindDlgCtl("showpicwenhao"), false);
}

void CRefineDlg::OnRefineResult(CMsg* msg)
{
    int32_t result = 0;
    uint8_t product = 0, award = 0, completed = 0;
    // The order of the reads is the layout of the message: a four-byte result, then three single
    // bytes.
    msg->Read(result).Read(product).Read(award).Read(completed);
    CCtlBase* way = FindDlgCtl("win_refineWay");
    CCtlBase* browser = FindDlgCtl("win_refine");
    // Recipe ids run from 0 to 48, so 49 is already refused. This happens before any state
    // changes.
    if (msg->HasError() || product >= CRefineTable::kRecipeCount) {
        // A product the dialog does not know names nothing to award or deduct; the windows come
        // back so that the player is not left locked.
        Warn("CRefineDlg::OnRefineResult", "a refine result that is short or names a product outside 0-48: ignored");
        EnableCtl(way, true);
        EnableCtl(browser, true);
        return;
    }
    m_book.m_completedCount = completed;
    // The range check above allows the dereference. The reference stays valid through EvaluateAll,
    // which evaluates the recipes in place, so m_complete read further down is the fresh value.
    const CRefineTable& recipe = *m_book.Recipe(product);
    // Only a weak reference goes to the notice boxes, so an open box does not keep the flag alive
    // after the dialog is gone.
    std::weak_ptr<bool> alive = m_alive;
    switch (result) {
    case CRefineWay::kResultSuccess:
        refine::Sound(kSoundReveal);
        // A count of 255 means not reported, and the bar then keeps its position.
        if (completed != CRefineBook::kNotReported)
            if (auto* bar = dynamic_cast<CCtlProgressBar*>(FindDlgCtl("progress")))
                bar->SetPos(CRefineBook::ProgressFor(completed));
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            refine::NoticeThen(19, "", alive, [this](int) { OnResultNoticeClosed(); });
            ui->ShowAwardNotice(static_cast<int32_t>(recipe.m_itemId), recipe.m_name.c_str(), award, product);
        }
        StateNetSend(CMsg(kMsgAskBalances), 1);
        break;
    case CRefineWay::kResultFailed: {
        static const char* const kTexts[3] = {
            "很抱歉炼金失败了，请您继续努力哦",
            "很抱歉您合成失败，但您装备了完璧石故不扣除您装备的炼金石",
            "很抱歉您合成失败，但您装备了保留石故不扣除您的素材",
        };
        // Index 0 is the plain text, 1 the one for kept alchemy stones, 2 the one for kept
        // materials; a larger value falls back to 0. The choice is read here, before m_way.Deduct
        // runs.
        refine::NoticeThen(1, kTexts[m_way.m_protectStone < 3 ? m_way.m_protectStone : 0], alive,
                           [this](int) { OnResultNoticeClosed(); });
        refine::Sound(kSoundFailed);
        break;
    }
    case CRefineWay::kResultNoMaterials:
        // The three refusals open a plain notice without a callback, so the refinement window
        // stays open, and nothing is deducted below.
        popups::Notice(1, "材料不够");
        break;
    case CRefineWay::kResultNoStones:
        popups::Notice(1, "所选石头不够");
        break;
    case CRefineWay::kResultNoMagicStones:
        popups::Notice(1, "神奇石头不够");
        break;
    default:
        break;
    }
    if (result == CRefineWay::kResultSuccess || result == CRefineWay::kResultFailed) {
        // The order matters: the deduction changes the amounts, EvaluateAll brings the recipes up
        // to date with them, and only then do the cells, the button and the detail lines read the
        // recipes.
        m_way.Deduct(result, product);
        m_book.EvaluateAll();
        DrawCells(false);
        EnableCtl(FindDlgCtl("dohecheng"), recipe.m_complete != 0);
        ShowRecipeDetails(product, true);
        // Only the tab on view is refilled; the list tabs go back to their first entry.
        if (m_activeTab >= 1 && m_activeTab <= 3)
            FillList(0);
        else if (m_activeTab == kStoneTab)
            FillStoneRows();
    }
    // Reached for each result value, unknown ones included, so both windows take input again.
    EnableCtl(way, true);
    EnableCtl(browser, true);
}

// Runs when the notice of a success or a failure closes, and takes the player from the refinement
// window back to the browser.
void CRefineDlg::OnResultNoticeClosed()
{
    ShowCtl(FindDlgCtl("win_refineWay"), false);
    ShowCtl(FindDlgCtl("win_refine"), true);
}

void CRefineDlg::OnHelp(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("WinRefineHelp"), true);
}

void CRefineDlg::OnHelpOK(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("WinRefineHelp"), false);
}
