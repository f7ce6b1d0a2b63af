// The care panel: building it from the pot record, the plans, and the care, machine, harvest and
// destroy requests.
#include "dialog/garden/PlantDoDlg.h"

#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlString.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/GardenDlgUi.h"
#include "dialog/garden/PlantModelShow.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "net/Msg.h"

using Ctl2D::MakeDelegate;

namespace plantdodlg {

constexpr int kSendFlagCare = 1, kSendFlagInvite = 0, kSendFlagDestroy = 0;
constexpr uint8_t kWater = 4, kFertilise = 3;
constexpr int kDestroyYes = 1; // the notice's 确定

Ctl2D::CCtlAvtShow* Show3D(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(control); }

void BarLook(Ctl2D::CCtlBase* bar)
{
    coupledlg::TextColour(bar, CPlantDoDlg::kBarTextColour);
    coupledlg::Shadow(bar, CPlantDoDlg::kBarShadowColour, CPlantDoDlg::kBarShadowMode);
}

// Range, position (held inside the range) and "%d/%d" of the value as it is.
void ShowBar(Ctl2D::CCtlBase* bar, int32_t minimum, int32_t maximum, int32_t value)
{
    coupledlg::SetRange(bar, minimum, maximum);
    coupledlg::SetBar(bar, value);
    Ctl2D::SetCtlStringF(bar, "%d/%d", int(value), int(maximum));
}

const CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

} // namespace plantdodlg

namespace pdd = plantdodlg;

CPlantDoDlg::CPlantDoDlg(uint8_t pot) : m_pot(pot), m_myHouse(gardenui::InMyHouse())
{
    m_scaled = gardenui::ScaledForPot(m_myHouse, m_pot);
}

CPlantDoDlg::~CPlantDoDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

uint8_t CPlantDoDlg::ActionOfPlan(int plan)
{
    return plan >= 1 && plan <= kPlans ? uint8_t(kPlans + 1 - plan) : 0;
}

void CPlantDoDlg::FindControls()
{
    m_pName = FindDlgCtl("plantname");
    m_pPeriod = FindDlgCtl("period");
    m_pState = FindDlgCtl("state");
    m_pGrowth = FindDlgCtl("Pro_Growing_bak");
    m_pSolo = FindDlgCtl("SoloPlant");
    m_pCancel = FindDlgCtl("CancelPlant");
    m_pRight = FindDlgCtl("PlantRightArrow");
    m_pLeft = FindDlgCtl("PlantLeftArrow");
    m_pDouble = FindDlgCtl("DoublePlant");
    m_pClose = FindDlgCtl("close");
    for (int i = 0; i < kViews; ++i)
        m_pViews[i] = FindDlgCtl(coupledlg::Named("plantshow%d", i + 1).c_str());
    for (int i = 0; i < kPlans; ++i) {
        m_pPlanBoxes[i] = FindDlgCtl(coupledlg::Named("CheckPlan%d", i + 1).c_str());
        m_pPlanPictures[i] = FindDlgCtl(coupledlg::Named("dotype%d", i + 1).c_str());
    }
    if (m_myHouse) {
        m_pWaterMachine = FindDlgCtl("Btn_GrowJiaoShuiQi");
        m_pFertiliserMachine = FindDlgCtl("Btn_GrowShiFeiJi");
        m_pHarvester = FindDlgCtl("Btn_GrowShouHuoQi");
        m_pWetness = FindDlgCtl("Pro_GrowingWetness_bak");
    }
}

void CPlantDoDlg::BindControls()
{
    using Ctl2D::kOnClick;
    coupledlg::Bind(m_pSolo, kOnClick, MakeDelegate(this, &CPlantDoDlg::OnSoloCare));
    coupledlg::Bind(m_pCancel, kOnClick, MakeDelegate(this, &CPlantDoDlg::OnCancelPlant));
    coupledlg::Bind(m_pDouble, kOnClick,
                    m_myHouse ? MakeDelegate(this, &CPlantDoDlg::OnDoubleCare)
                              : MakeDelegate(this, &CPlantDoDlg::OnDoubleCareInvite));
    coupledlg::Bind(m_pClose, kOnClick, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (Ctl2D::CCtlBase* box : m_pPlanBoxes)
        coupledlg::Bind(box, kOnClick, MakeDelegate(this, &CPlantDoDlg::OnPlanCheck));
    if (m_myHouse) {
        coupledlg::Bind(m_pWaterMachine, kOnClick, MakeDelegate(this, &CPlantDoDlg::OnWaterMachine));
        coupledlg::Bind(m_pFertiliserMachine, kOnClick, MakeDelegate(this, &CPlantDoDlg::OnFertiliserMachine));
        coupledlg::Bind(m_pHarvester, kOnClick, MakeDelegate(this, &CPlantDoDlg::OnHarvestMachine));
    }
}

void CPlantDoDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(gardenui::LayoutPath(m_myHouse, kLayoutFile).c_str());
    FindControls();
    coupledlg::TextColour(m_pName, kNameColour);
    if (auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(m_pName)) {
        name->SetFontHeight(kNameHeight);
        name->SetBold();
    }
    pdd::BarLook(m_pGrowth);
    pdd::BarLook(m_pWetness);
    BindControls();

    for (Ctl2D::CCtlBase* control : {m_pState, m_pRight, m_pLeft, m_pPeriod})
        ShowCtl(control, false);
    for (Ctl2D::CCtlBase* view : m_pViews)
        ShowCtl(view, false);
    ChoosePlan(1);

    ShowPlantInfo();
    ShowModels();
    ShowNeeds();
    if (m_myHouse && m_pWetness)
        ShowWetness();
}

void CPlantDoDlg::ChoosePlan(int plan)
{
    for (int i = 0; i < kPlans; ++i) {
        itembag::Tick(m_pPlanBoxes[i], false);
        ShowCtl(m_pPlanPictures[i], false);
    }
    m_plan = plan;
    itembag::Tick(m_pPlanBoxes[plan - 1], true);
    ShowCtl(m_pPlanPictures[plan - 1], true);
}

void CPlantDoDlg::ShowPlantInfo()
{
    const CohabitPotState* pot = gardenui::PotRecord(m_myHouse, m_pot);
    if (!pot)
        gardenui::Log("CPlantDoDlg::ShowPlantInfo", "pot " + std::to_string(m_pot) + " has no record");
    const int32_t kind = pot ? pot->kind : 0;
    const char* name = garden::PlantNameOfSlot(garden::KindSlotOfCode(kind));
    const char* stage = garden::PlantStageName(pot ? pot->stage : 0);
    if (!stage)
        gardenui::Log("CPlantDoDlg::ShowPlantInfo", "stage " + std::to_string(pot ? pot->stage : 0) + " has no name");
    coupledlg::SetText(m_pName, name ? name : "");
    coupledlg::SetText(m_pPeriod, stage ? stage : "");
    const int32_t total = gardenui::TotalGrowth(m_scaled, kind, "CPlantDoDlg::ShowPlantInfo");
    pdd::ShowBar(m_pGrowth, kBarMinimum, total, pot ? int32_t(pot->value) : 0);
}

void CPlantDoDlg::ShowModels()
{
    if (m_myHouse) {
        const CohabitPotState* pot = gardenui::PotRecord(true, 1);
        if (pot && pot->kind != 0)
            ShowPlantModel(pot->kind, pot->stage, 0);
    } else {
        for (int n = 1; n <= kViews; ++n) {
            const CohabitPotState* pot = gardenui::PotRecord(false, n);
            if (pot && pot->kind != 0)
                ShowPlantModel(pot->kind, pot->stage, n - 1);
        }
    }
    if (m_pot >= 1 && m_pot <= kViews)
        ShowCtl(m_pViews[m_pot - 1], true);
}

void CPlantDoDlg::ShowPlantModel(uint8_t kind, uint8_t stage, int view)
{
    if (view < 0 || view >= kViews)
        return;
    const char* mesh = garden::StageMesh(kind, stage, gardenui::PotStyle(m_myHouse));
    plantshow::ShowPlant(pdd::Show3D(m_pViews[view]), mesh, "CPlantDoDlg::ShowPlantModel");
    FramePlantModel(stage, view);
}

void CPlantDoDlg::FramePlantModel(uint8_t stage, int view)
{
    if (view < 0 || view >= kViews)
        return;
    if (const garden::SPlantFraming* framing = garden::StageFraming(stage))
        plantshow::Frame(pdd::Show3D(m_pViews[view]), *framing);
}

void CPlantDoDlg::ShowNeeds()
{
    for (int i = 0; i < kPlans; ++i)
        m_pNeeds[i] = FindDlgCtl(coupledlg::Named("gou%d", i + 1).c_str());
    const CohabitPotState* pot = gardenui::PotRecord(m_myHouse, m_pot);
    if (!pot)
        return;
    // Need n is the need of plan n.
    const uint8_t flags[kPlans] = {pot->needsWater, pot->needsFertiliser, pot->unhappy, pot->bugs};
    for (int i = 0; i < kPlans; ++i)
        if (flags[i] == 0)
            ShowCtl(m_pNeeds[i], false);
}

void CPlantDoDlg::ShowWetness()
{
    const CohabitPotState* pot = gardenui::PotRecord(true, 1);
    const CGardenData* garden = CGardenData::Get();
    const int32_t kind = pot ? pot->kind : 0;
    const int32_t maximum = garden::FlowerWetnessMax(kind);
    const int32_t wetness = garden ? garden->flowerWetness : 0;
    pdd::ShowBar(m_pWetness, 0, maximum, wetness);
    for (Ctl2D::CCtlBase* machine : {m_pFertiliserMachine, m_pHarvester, m_pWaterMachine})
        EnableCtl(machine, false);
    if (kind < garden::kFirstFlowerKind || kind > garden::kLastFlowerKind) {
        EnableCtl(m_pDouble, true);
        return;
    }
    // A flower is watered until it is wet enough, then fertilised, cheered or freed of bugs.
    EnableCtl(m_pDouble, false);
    const bool wet = wetness >= maximum;
    EnableCtl(m_pFertiliserMachine, wet);
    EnableCtl(m_pHarvester, wet);
    EnableCtl(m_pWaterMachine, !wet);
    EnableCtl(m_pPlanBoxes[0], !wet);
    for (int i = 1; i < kPlans; ++i)
        EnableCtl(m_pPlanBoxes[i], wet);
}

void CPlantDoDlg::OnPlanCheck(int, Ctl2D::ICtlInput* sender, int)
{
    const Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    for (int i = 0; i < kPlans; ++i)
        if (clicked && m_pPlanBoxes[i] == clicked)
            return ChoosePlan(i + 1);
}

void CPlantDoDlg::SendCare(uint8_t action, uint8_t together, uint8_t waterMachine, uint8_t fertiliserMachine)
{
    CMsg msg(kMsgCare);
    msg.Write(m_pot).Write(action).Write(gardenui::HomeByte()).Write(together);
    msg << gardenui::OwnName();
    msg.Write(waterMachine).Write(fertiliserMachine);
    coupledlg::Send(msg, pdd::kSendFlagCare);
}

void CPlantDoDlg::OnSoloCare(int, Ctl2D::ICtlInput*, int)
{
    CMsg msg(kMsgCare);
    msg.Write(m_pot).Write(ActionOfPlan(m_plan)).Write(gardenui::HomeByte()).Write(uint8_t(0));
    msg << gardenui::OwnName();
    msg.Write(uint32_t(0)).Write(uint32_t(0));
    coupledlg::Send(msg, pdd::kSendFlagCare);
    if (CGardenData* garden = CGardenData::Get())
        garden->together = 0;
}

void CPlantDoDlg::OnDoubleCare(int, Ctl2D::ICtlInput*, int)
{
    const CPlayerInfo* own = pdd::OwnRecord();
    if (!own || own->m_currentPetId < 0) {
        coupledlg::Notice(1, kNoPetText);
        return;
    }
    CGardenData* garden = CGardenData::Get();
    if (garden)
        garden->together = 1;
    SendCare(ActionOfPlan(m_plan), 1, garden ? garden->careBytes[0] : 0, garden ? garden->careBytes[1] : 0);
}

void CPlantDoDlg::OnDoubleCareInvite(int, Ctl2D::ICtlInput*, int)
{
    CMsg msg(kMsgCareInvite);
    msg.Write(m_pot).Write(ActionOfPlan(m_plan));
    coupledlg::Send(msg, pdd::kSendFlagInvite);
}

void CPlantDoDlg::OnWaterMachine(int, Ctl2D::ICtlInput*, int) { SendCare(pdd::kWater, 0, 1, 0); }

void CPlantDoDlg::OnFertiliserMachine(int, Ctl2D::ICtlInput*, int) { SendCare(pdd::kFertilise, 0, 0, 1); }

void CPlantDoDlg::OnHarvestMachine(int, Ctl2D::ICtlInput*, int)
{
    const CohabitPotState* pot = gardenui::PotRecord(m_myHouse, m_pot);
    const CGardenData* garden = CGardenData::Get();
    const std::string name = gardenui::OwnName();
    CMsg msg(kMsgHarvest);
    msg << name;
    msg.Write(m_pot).Write(uint8_t(pot ? pot->kind : 0)).Write(uint32_t(garden ? garden->inMyHouse : 0));
    msg << name;
    coupledlg::Send(msg, pdd::kSendFlagCare);
}

void CPlantDoDlg::OnCancelPlant(int, Ctl2D::ICtlInput*, int)
{
    // The question may outlive the panel: its answer reaches the panel only while it lives.
    coupledlg::Notice(3, kDestroyQuestion, [this, alive = std::weak_ptr<int>(m_alive)](int answer) {
        if (!alive.expired())
            OnDestroyAnswer(answer);
    });
}

void CPlantDoDlg::OnDestroyAnswer(int answer)
{
    if (answer != pdd::kDestroyYes)
        return;
    CMsg msg(kMsgDestroy);
    msg.Write(m_pot).Write(gardenui::HomeByte());
    coupledlg::Send(msg, pdd::kSendFlagDestroy);
    Close();
    if (CohabitPotState* pot = gardenui::PotRecord(m_myHouse, m_pot))
        gardenui::ClearPot(*pot);
}
