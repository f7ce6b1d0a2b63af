#include "dialog/superstar/SpeedUpPanel.h"

#include <cstdio>
#include <cstdlib>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "system/render/UIPicMgr.h"
#include "system/services/TimerTable.h"
#include "ui/PicFolder.h"

using Ctl2D::MakeDelegate;

namespace speeduppanel {

std::string PriceText(int32_t price)
{
    char text[32];
    std::snprintf(text, sizeof text, "%dM币", price);
    return text;
}

} // namespace speeduppanel

std::string SpeedUpPanelChildName(const Ctl2D::CCtlBase* panel, const char* child)
{
    return (panel ? panel->m_name : std::string()) + ":" + (child ? child : "");
}

CSpeedUpPanel::CSpeedUpPanel(Ctl2D::CCtlBase* panel, Ctl2D::CCtlBase* owner)
    : m_panelName(panel ? panel->m_name : std::string()), m_ownerName(owner ? owner->m_name : std::string())
{
}

CSpeedUpPanel::~CSpeedUpPanel() = default;

Ctl2D::CCtlBase* CSpeedUpPanel::GetPanel() const
{
    return m_panelName.empty() ? nullptr : FindDlgCtl(m_panelName.c_str());
}

Ctl2D::CCtlBase* CSpeedUpPanel::Owner() const
{
    return m_ownerName.empty() ? nullptr : FindDlgCtl(m_ownerName.c_str());
}

Ctl2D::CCtlBase* CSpeedUpPanel::Child(const char* name) const
{
    return m_panelName.empty() ? nullptr : FindDlgCtl((m_panelName + ":" + (name ? name : "")).c_str());
}

void CSpeedUpPanel::CreateSpeedUpPanel()
{
    if (Ctl2D::CCtlBase* close = Child("Close"))
        close->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CSpeedUpPanel::OnSpeedUpPanelClose));
    if (Ctl2D::CCtlBase* confirm = Child("SpeedUp"))
        confirm->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CSpeedUpPanel::OnSpeedUpPanelConfirm));
    // The option pictures come from the panel's own folder (named in full); the folder the
    // layout left current is put back afterwards for the dialog's other pictures.
    const Ctl2D::CPicFolderScope folder(kFolder);
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Child("CostList"));
    if (!list)
        return;
    CUIPicMgr* pics = CUIPicMgr::Get();
    for (int i = 0; i < kRows && i < list->GetVisibleRows(); ++i) {
        list->InsertItemAt(i, "");
        char name[32];
        std::snprintf(name, sizeof name, "Word%d.an", i);
        list->SetItemAnim(i, 0, kFolder, name);
        // The picture stands 36 right of and 6 below the cell's corner, drawn by its own control
        // only (not again as the cell's picture at the corner).
        if (Ctl2D::SListRow* row = list->GetRow(i); row && !row->cells.empty()) {
            Ctl2D::SListCell& cell = row->cells[0];
            cell.picture = 0;
            if (cell.ctl) {
                cell.ctl->m_x += float(kPictureDx);
                cell.ctl->m_y += float(kPictureDy);
                // Shown from the start, before the animation's first step.
                const std::string path = std::string(kFolder) + name;
                const STexRect first = pics ? pics->GetPic(path.c_str()) : STexRect{};
                const Ctl2D::SRectI rect{first.left, first.top, first.right, first.bottom};
                if (first.handle)
                    cell.ctl->SetPic(first.handle, first.rectFlag ? &rect : nullptr);
            }
        }
        list->SetItemText(i, 1, speeduppanel::PriceText(kPrices[i]).c_str());
    }
    list->SelectItem(0);
}

void CSpeedUpPanel::ShowSpeedUpPanel()
{
    ShowCtl(GetPanel(), true);
    EnableCtl(Owner(), false);
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Child("CostList")))
        list->SelectItem(0);
}

void CSpeedUpPanel::OnSpeedUpPanelClose(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(GetPanel(), false);
    EnableCtl(Owner(), true);
}

void CSpeedUpPanel::OnSpeedUpPanelConfirm(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(GetPanel(), false);
    EnableCtl(Owner(), true);
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Child("CostList"));
    const int32_t row = list ? list->GetCurSel() : -1;
    for (const auto& action : m_actions)
        action->Invoke(uintptr_t(intptr_t(row)));
}

void CSpeedUpPanel::AddAction(Ctl2D::CDelegate* action)
{
    if (action)
        m_actions.emplace_back(action);
}

int32_t CSpeedUpPanel::FinishPrice(uint32_t seconds)
{
    const double m = double(seconds / 60 + 1);
    return int32_t(m / (m + 50000.0) * 500000.0) + 1;
}

bool CSpeedUpPanel::IsShown() const
{
    Ctl2D::CCtlBase* panel = GetPanel();
    return panel && panel->IsVisible();
}

void CSpeedUpPanel::UpdateSpeedUpPanel(uint32_t seconds)
{
    coupledlg::SetText(Child("RemainingTime"), FormatDuration(seconds));
    const int32_t price = FinishPrice(seconds);
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Child("CostList"))) {
        list->SetItemText(0, 1, speeduppanel::PriceText(price).c_str());
        for (int32_t i = 1; i < list->GetVisibleRows() && i < list->GetRowCount(); ++i) {
            std::string text;
            list->GetItemText(i, 1, text);
            list->SetRowEnabled(i, price >= int32_t(std::strtol(text.c_str(), nullptr, 10)));
        }
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    coupledlg::SetText(Child("Money"), std::to_string(own ? own->m_mCoins : 0));
}
