/*
 * Fills the two result windows shown after a plant was cared for. The constructors only store the
 * numbers of the care; `Create` loads the layout for the current house, writes the numbers into
 * its labels and binds the OK button. The own plant's window also looks up the pot's record to
 * work out how much growth is still missing.
 */
#include "dialog/garden/CheckoutDlgs.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/GardenDlgUi.h"

namespace checkoutdlg {

// A result label in the results' look; null when the layout has none.
Ctl2D::CCtlBase* ResultLabel(const char* name)
{
    Ctl2D::CCtlBase* control = FindDlgCtl(name);
    // A control that is not a label keeps the look of the layout but is still returned, so its
    // text can be set all the same.
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetTextColor(gardenresult::kLabelColour);
        label->SetFontHeight(gardenresult::kLabelHeight);
        label->SetBold();
    }
    return control;
}

void BindOk(CDlgBase* dialog)
{
    coupledlg::Bind(FindDlgCtl("btn_OK"), Ctl2D::kOnClick, Ctl2D::MakeDelegate(dialog, &CDlgBase::OnBtnClose));
}

} // namespace checkoutdlg

CMyCheckoutDlg::CMyCheckoutDlg(uint32_t gained, uint8_t charm, uint8_t potIndex, uint32_t growthAfter, uint8_t doubled)
    : m_gained(gained), m_charm(charm), m_potIndex(potIndex), m_growthAfter(growthAfter), m_double(doubled),
      m_myHouse(gardenui::InMyHouse())
{
    // Pot records are counted from 1 while the index starts at 0, so index 0 asks for pot 1.
    m_scaled = gardenui::ScaledForPot(m_myHouse, m_potIndex + 1);
}

CMyCheckoutDlg::~CMyCheckoutDlg()
{
    // A dialog that was constructed but never created has no layer to release.
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

int32_t CMyCheckoutDlg::MissingGrowth() const
{
    const CohabitPotState* pot = gardenui::PotRecord(m_myHouse, m_potIndex + 1);
    if (!pot) {
        gardenui::Log("CMyCheckoutDlg::MissingGrowth", "pot index " + std::to_string(m_potIndex) + " has no record");
        return 0;
    }
    const int64_t total = gardenui::TotalGrowth(m_scaled, pot->kind, "CMyCheckoutDlg::MissingGrowth");
    // The subtraction is done in 64 bits because the growth after the care is unsigned: 300 needed
    // and 320 reached gives -20 and so 0, where unsigned arithmetic would wrap to a huge number. A
    // kind outside the tables has a total of 0 and so also ends at 0.
    return int32_t(std::max<int64_t>(0, total - int64_t(m_growthAfter)));
}

void CMyCheckoutDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(gardenui::LayoutPath(m_myHouse, kLayoutFile).c_str());
    coupledlg::SetText(checkoutdlg::ResultLabel("PlantGrow"), "+" + std::to_string(int32_t(m_gained)) + "点");
    coupledlg::SetText(checkoutdlg::ResultLabel("charm"), m_charm == 0 ? "+0点" : "+1点");
    coupledlg::SetText(checkoutdlg::ResultLabel("GrownUpTime"), std::to_string(MissingGrowth()) + "点");
    checkoutdlg::BindOk(this);
    // The layout holds the pictures for both outcomes, so the ones that do not apply are hidden:
    // "normal" for a doubled care, "double" and "luck" for a single one.
    if (m_double != 0) {
        ShowCtl(FindDlgCtl("normal"), false);
    } else {
        ShowCtl(FindDlgCtl("double"), false);
        ShowCtl(FindDlgCtl("luck"), false);
    }
}

COtherCheckoutDlg::COtherCheckoutDlg(uint32_t given) : m_given(given) {}

COtherCheckoutDlg::~COtherCheckoutDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void COtherCheckoutDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(gardenui::LayoutPath(gardenui::InMyHouse(), kLayoutFile).c_str());
    coupledlg::SetText(checkoutdlg::ResultLabel("PlantGrow"), std::to_string(int32_t(m_given)) + "点");
    coupledlg::SetText(checkoutdlg::ResultLabel("charm"), "+1点");
    checkoutdlg::BindOk(this);
}
