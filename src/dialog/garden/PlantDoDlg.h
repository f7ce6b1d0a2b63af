#pragma once
// The care panel of a pot whose plant grows: the plant in 3D, its name, stage and growth, the
// pictures of its needs and four care plans (water, fertilise, cheer up, catch bugs). The player
// cares alone or together (in the own house with the pet that is out, in a shared house by
// inviting the roommate), uses the own house's watering and fertiliser machines or harvester,
// or destroys the plant. The panel only sends requests; the house state reads the answers.
#include <cstdint>
#include <memory>

#include "data/garden/PlantKinds.h"
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CPlantDoDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "PlantDo.xml";
    static constexpr uint16_t kMsgCare = 13043;
    static constexpr uint16_t kMsgCareInvite = 13046;
    static constexpr uint16_t kMsgHarvest = 13050;
    static constexpr uint16_t kMsgDestroy = 13074;
    static constexpr int kPlans = 4;
    static constexpr int kViews = 6;
    static constexpr uint32_t kNameColour = 0xff000000u;
    static constexpr uint32_t kBarTextColour = 0xffffffffu, kBarShadowColour = 0xff99042bu;
    static constexpr int32_t kNameHeight = 12, kBarShadowMode = 2, kBarMinimum = 2;
    static constexpr const char* kNoPetText = "请携带伙伴之后，再一起培养~";
    static constexpr const char* kDestroyQuestion = "确定要销毁该植物吗？";

    // The pot number (1-based; 1 in the own house).
    explicit CPlantDoDlg(uint8_t pot);
    ~CPlantDoDlg() override;

    void Create() override;

    void OnSoloCare(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDoubleCare(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDoubleCareInvite(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelPlant(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlanCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWaterMachine(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFertiliserMachine(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHarvestMachine(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDestroyAnswer(int answer);

    void ShowPlantInfo();
    void ShowPlantModel(uint8_t kind, uint8_t stage, int view);
    void FramePlantModel(uint8_t stage, int view);

    // The care action of a plan (1..4 -> 4, 3, 2, 1).
    static uint8_t ActionOfPlan(int plan);

    // What the tests read.
    int Plan() const { return m_plan; }
    uint8_t Pot() const { return m_pot; }
    bool InMyHouse() const { return m_myHouse; }
    const garden::SScaledPlantTables& Scaled() const { return m_scaled; }

private:
    void FindControls();
    void BindControls();
    void ChoosePlan(int plan);
    void ShowModels();
    void ShowNeeds();
    void ShowWetness();
    void SendCare(uint8_t action, uint8_t together, uint8_t waterMachine, uint8_t fertiliserMachine);

    int m_plan = 1;
    uint8_t m_pot = 1;
    bool m_myHouse = false;
    Ctl2D::CCtlBase* m_pName = nullptr;
    Ctl2D::CCtlBase* m_pPeriod = nullptr;
    Ctl2D::CCtlBase* m_pState = nullptr;
    Ctl2D::CCtlBase* m_pGrowth = nullptr;
    Ctl2D::CCtlBase* m_pSolo = nullptr;
    Ctl2D::CCtlBase* m_pCancel = nullptr;
    Ctl2D::CCtlBase* m_pRight = nullptr;
    Ctl2D::CCtlBase* m_pLeft = nullptr;
    Ctl2D::CCtlBase* m_pDouble = nullptr;
    Ctl2D::CCtlBase* m_pClose = nullptr;
    Ctl2D::CCtlBase* m_pViews[kViews] = {};
    Ctl2D::CCtlBase* m_pPlanBoxes[kPlans] = {};
    Ctl2D::CCtlBase* m_pPlanPictures[kPlans] = {};
    Ctl2D::CCtlBase* m_pNeeds[kPlans] = {};
    Ctl2D::CCtlBase* m_pWaterMachine = nullptr;
    Ctl2D::CCtlBase* m_pFertiliserMachine = nullptr;
    Ctl2D::CCtlBase* m_pHarvester = nullptr;
    Ctl2D::CCtlBase* m_pWetness = nullptr;
    garden::SScaledPlantTables m_scaled{};
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
