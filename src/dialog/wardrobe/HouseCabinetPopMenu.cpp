// Choosing a wardrobe slot, the slot's pop menu with its one entry (split the item), and the
// split decision the entry and the split button share: only a permanent item may be split.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace wardrobe;

namespace housecabinetmenu {
constexpr int kNoticeClose = 1;
constexpr int kPopEntries = 5;
} // namespace housecabinetmenu

namespace hcm = housecabinetmenu;

int CHouseCabinetDlg::SlotOf(Ctl2D::ICtlInput* sender) const
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    for (int i = 0; i < kPageSlots; ++i)
        if (control && m_pSlots[i] == control)
            return i;
    return -1;
}

void CHouseCabinetDlg::SelectSlot(int, Ctl2D::ICtlInput* sender, int)
{
    const int slot = SlotOf(sender);
    if (slot < 0)
        return;
    const bool wear = WearTabOn();
    const bool gift = GiftTabOn();
    // A slot past the end of its list selects nothing.
    const int first = wear ? m_wearFirst : m_giftFirst;
    const size_t size = wear ? m_categoryItems.size() : m_giftItems.size();
    if (first < 0 || static_cast<size_t>(first) + slot >= size)
        return;
    if (wear)
        EnableCtl(m_pDeleteCostume, true);
    for (int i = 0; i < kPageSlots; ++i)
        itembag::Tick(m_pSlots[i], i == slot);
    if (wear) {
        m_selectedItemId = static_cast<int32_t>(m_categoryItems[static_cast<size_t>(first) + slot].itemId);
        m_wearSelected = kPageSlots * (m_wearPage - 1) + slot;
    }
    if (gift)
        m_giftSelected = kPageSlots * (m_giftPage - 1) + slot;
}

void CHouseCabinetDlg::ShowPopMenu(Ctl2D::ICtlInput* sender, int value)
{
    if (SlotOf(sender) < 0)
        return;
    SelectSlot(0, sender, value);
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    try {
        ui->CreatePopMenu(kPopMenuLayout);
    } catch (const CQelException&) {
        ResetCurrentPackage();
        itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::ShowPopMenu",
                     std::string("the pop menu ") + kPopMenuLayout + " cannot be built");
        return;
    }
    ResetCurrentPackage();
    m_pPopMenu = ui->FindCtl("Formal_Pop_Menu");
    for (int i = 0; i < hcm::kPopEntries; ++i) {
        m_pPopEntries[i] = ui->FindCtl(coupledlg::Named("Formal_Pop%d", i).c_str());
        ShowCtl(m_pPopEntries[i], false);
    }
    FillPopMenu();
    if (m_pPopMenu) {
        m_pPopMenu->MoveToDefaultPos();
        ShowCtl(m_pPopMenu, true);
    }
    m_pApplyPopMenu = ui->FindCtl("Apply_Pop_Menu");
    ShowCtl(m_pApplyPopMenu, false);
}

void CHouseCabinetDlg::FillPopMenu()
{
    Ctl2D::CCtlBase* entry = m_pPopEntries[0];
    if (!entry)
        return;
    coupledlg::SetText(entry, kSplitEntryText);
    // One click runs the split decision once, however often the menu was built.
    entry->Handlers(Ctl2D::kOnClick).Clear();
    entry->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CHouseCabinetDlg::OnSplitEntry));
    ShowCtl(entry, true);
}

void CHouseCabinetDlg::OnSplitEntry(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_pPopMenu, false);
    SplitSelected();
}

void CHouseCabinetDlg::SplitSelected()
{
    if (m_wearSelected < 0 || static_cast<size_t>(m_wearSelected) >= m_categoryItems.size())
        return;
    if (IsSplitPermanent(m_categoryItems[static_cast<size_t>(m_wearSelected)])) {
        m_splitRequested = true;
        Close();
        return;
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(hcm::kNoticeClose, 0, 0, 0);
        ui->SetNoticeText(kNotPermanentText);
    }
}

void CHouseCabinetDlg::ReleasePopMenu()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !m_pPopEntries[0])
        return;
    // The menu may have been built again by another owner since: only this wardrobe's own entry
    // (still the one the layer holds) loses its handler, so that no click reaches a deleted
    // wardrobe.
    Ctl2D::CCtlBase* entry = ui->FindCtl("Formal_Pop0");
    if (entry != m_pPopEntries[0])
        return;
    entry->Handlers(Ctl2D::kOnClick).Clear();
    if (Ctl2D::CCtlBase* menu = ui->FindCtl("Formal_Pop_Menu"))
        ShowCtl(menu, false);
}
