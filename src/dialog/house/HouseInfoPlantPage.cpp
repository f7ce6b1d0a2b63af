// The plant page of the house information dialog: the selected pot's plant texts and growth bar,
// a small view of each planted pot, the arrows between planted pots, and the harvest badges.
#include <cstdio>
#include <string>

#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlString.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/DataNet.h"
#include "data/garden/PlantKinds.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/PlantModelShow.h"
#include "dialog/house/CohabitHouseInfoDlg.h"

namespace houseinfoplantpage {
constexpr const char* kSource = ".\\dialog\\house\\HouseInfoPlantPage";

// Gives null for a missing session, an index out of range or a slot without a record, so callers
// need only one test.
const CohabitPotState* Pot(int index)
{
    const CCohabitRoomSession* session = CCohabitRoomSession::Get();
    return session && index >= 0 && index < CCohabitRoomSession::kPots ? session->pots[index] : nullptr;
}

// Kind 0 means nothing is planted; a pot without a record is reported the same way.
int KindOf(int index)
{
    const CohabitPotState* pot = Pot(index);
    return pot ? pot->kind : 0;
}

// Pots count from 0 and their controls from 1: pot 0 is drawn in Show1.
Ctl2D::CCtlAvtShow* View(int pot)
{
    return dynamic_cast<Ctl2D::CCtlAvtShow*>(coupledlg::Ctl("Show%d", pot + 1));
}
} // namespace houseinfoplantpage

namespace hipp = houseinfoplantpage;

// The result is a reference, so an index out of range gets a static empty string that outlives the
// call.
const std::string& CMyCohabitHouseInfoDlg::PotViewMesh(int pot) const
{
    static const std::string kNone;
    return pot >= 0 && pot < kPots ? m_potMeshes[size_t(pot)] : kNone;
}

// Selects the first planted pot, fills its texts, and loads the plant of every planted pot into
// that pot's own view. Only the selected view is then shown; StepPot later switches between the
// loaded views without loading them again.
void CMyCohabitHouseInfoDlg::FillPlantPage()
{
    for (int pot = 0; pot < kPots; ++pot)
        if (hipp::KindOf(pot) != 0) {
            m_selectedPot = uint8_t(pot);
            break;
        }
    // With nothing planted and nothing selected before, the page stays as the layout left it.
    if (m_selectedPot == kNoPot)
        return;
    ShowSelectedPot();
    for (int pot = 0; pot < kPots; ++pot)
        if (const CohabitPotState* record = hipp::Pot(pot); record && record->kind != 0)
            ShowPotPlant(record->kind, record->stage, pot);
    ShowCtl(hipp::View(m_selectedPot), true);
}

// Writes the texts and the growth bar of m_selectedPot. PlantRow turns the kind into the index
// shared by the name, description, product and growth tables, so these must keep the same row
// order.
void CMyCohabitHouseInfoDlg::ShowSelectedPot()
{
    const CohabitPotState* pot = hipp::Pot(m_selectedPot);
    const int row = pot ? PlantRow(pot->kind) : -1;
    Ctl2D::CCtlBase* bar = FindDlgCtl("progressbar");
    if (row < 0) {
        // A kind without a plant row shows nothing.
        DataLogWarning(hipp::kSource, "CMyCohabitHouseInfoDlg::ShowSelectedPot",
                       "plant kind " + std::to_string(pot ? pot->kind : 0) + " has no plant row; nothing shown");
        for (const char* name : {"PlantName", "PlantInfoLabel", "Income"})
            coupledlg::SetText(FindDlgCtl(name), "");
        return;
    }
    coupledlg::SetText(FindDlgCtl("PlantName"), garden::kHousePlantNames[row]);
    if (auto* text = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("PlantInfoLabel"))) {
        text->SetFormat(text->m_hFormat, 0, text->m_singleLine);
        text->SetText(garden::kHousePlantDescriptions[row]);
    }
    coupledlg::SetText(FindDlgCtl("Income"), garden::kHousePlantProducts[row]);
    const int32_t m = m_growth[size_t(row)];
    const int32_t value = int32_t(pot->value);
    // Growth beyond the plant's maximum is shown as the maximum: a value of 130 with a maximum of
    // 100 reads 100/100.
    const int32_t c = value > m ? m : value;
    if (auto* progress = dynamic_cast<Ctl2D::CCtlProgressBar*>(bar)) {
        progress->SetRange(2, m);
        progress->m_shown = m + 1;
        progress->m_target = 0;
        progress->m_animated = 0;
        progress->m_done = 0;
        // The bar's range starts at 2, so smaller values are raised to 2 for the bar only. The
        // text below uses the unraised number, and a value of 1 still reads as 1.
        progress->SetPos(c < 2 ? 2 : c);
    }
    Ctl2D::SetCtlStringF(bar, "%d/%d", int(c), int(m));
}

void CMyCohabitHouseInfoDlg::ShowPotPlant(int kind, int stage, int pot)
{
    Ctl2D::CCtlAvtShow* view = hipp::View(pot);
    // The pot number is checked before it indexes m_potMeshes; a missing view also ends the call,
    // and no mesh is recorded.
    if (!view || pot < 0 || pot >= kPots)
        return;
    const std::string mesh = PotMesh(kind, stage);
    // The full mesh name is kept for PotViewMesh. It is empty when the kind and stage have no
    // mesh, and the plant show is then given null instead of a name.
    m_potMeshes[size_t(pot)] = mesh;
    // The mesh name without its ".msh": the plant show adds it.
    const std::string stem = mesh.size() > 4 ? mesh.substr(0, mesh.size() - 4) : std::string();
    plantshow::ShowPlant(view, stem.empty() ? nullptr : stem.c_str(), "CMyCohabitHouseInfoDlg::ShowPotPlant");
    SetPlantView(stage, pot);
}

// A stage without a framing entry leaves the view's camera as it is.
void CMyCohabitHouseInfoDlg::SetPlantView(int stage, int pot)
{
    if (const garden::SPlantFraming* framing = garden::StageFraming(stage))
        plantshow::Frame(hipp::View(pot), *framing);
}

// Moves the selection to the nearest planted pot in the given direction, -1 or 1, wrapping at the
// ends.
void CMyCohabitHouseInfoDlg::StepPot(int direction)
{
    if (m_selectedPot == kNoPot)
        return;
    int at = m_selectedPot;
    bool found = false;
    // Each of the six pots is looked at once at most: with no planted pot left the selection stays.
    for (int tries = 0; tries < kPots; ++tries) {
        // Adding kPots keeps the left side from going negative: from pot 0 a step of -1 gives (0 -
        // 1 + 6) % 6 = 5. The last try comes back to the starting pot, so a single planted pot
        // finds itself.
        at = (at + direction + kPots) % kPots;
        if (hipp::KindOf(at) != 0) {
            found = true;
            break;
        }
    }
    if (!found) {
        DataLogWarning(hipp::kSource, "CMyCohabitHouseInfoDlg::StepPot", "no pot holds a plant; the selection stays");
        return;
    }
    m_selectedPot = uint8_t(at);
    ShowSelectedPot();
    // All views are hidden first, so the old plant does not stay visible beside the new one.
    for (int pot = 0; pot < kPots; ++pot)
        ShowCtl(hipp::View(pot), false);
    ShowCtl(hipp::View(m_selectedPot), true);
}

void CMyCohabitHouseInfoDlg::OnPrevPot(int, Ctl2D::ICtlInput*, int) { StepPot(-1); }

void CMyCohabitHouseInfoDlg::OnNextPot(int, Ctl2D::ICtlInput*, int) { StepPot(1); }

// Badges add up: a total of 600 passes 10, 90, 270 and 590, so count1 to count4 are shown. This
// method only shows badges and does not hide one.
void CMyCohabitHouseInfoDlg::UpdateBadges(int32_t harvestTotal)
{
    for (int badge = 0; badge < kBadges; ++badge)
        if (harvestTotal >= kBadgeThresholds[badge])
            ShowCtl(coupledlg::Ctl("count%d", badge + 1), true);
    if (auto* tip = dynamic_cast<Ctl2D::ICtlInput*>(FindDlgCtl("planttip")))
        tip->SetTipTextF("收获植物总数：%d", int(harvestTotal));
}
