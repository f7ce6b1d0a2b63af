#pragma once
// The seed shop of an empty plant pot: one plant at a time with its 3D preview, name, product,
// growth points, price and the balance left after paying; the arrows browse the plants, the pay
// boxes choose G or M coins, gold leaves or (own house, flowers only) a seed, and `planting`
// sends the planting request 13039 for the pot and closes. The answer 13040 is the house
// state's. The panel checks no balance: a short one only turns the price red.
#include <cstdint>

#include "data/garden/PlantKinds.h"
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CPlantDlg : public CDlgBase {
public:
    static constexpr const char* kMyHouseLayout = "MyHousePlant\\Plant.xml";
    static constexpr const char* kHouseLayout = "Plant\\Plant.xml";
    static constexpr uint16_t kMsgPlant = 13039;
    static constexpr int kMyHousePlants = 17, kHousePlants = 13;
    static constexpr int kMyHouseFirst = 13, kHouseFirst = 12;
    static constexpr int32_t kLabelHeight = 12;
    static constexpr uint32_t kBlack = 0xff000000u, kRed = 0xffcf2128u;

    // Pot number (1-based), the own M-coin, G-coin and gold-leaf balances, the price percentage
    // (100, 90, 80 or 70) and the rich-tree flag (1: the rich tree's price shows; 0: it shows 0;
    // any other value counts as 1).
    CPlantDlg(uint8_t pot, uint32_t mCoins, uint32_t gCoins, uint32_t goldLeaves, uint8_t pricePercent,
              uint8_t richTree);
    ~CPlantDlg() override;

    void Create() override;

    void OnPlant(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPlant(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrevPlant(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPayTypeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowFlowerPayTypes();
    void UpdateSeedChoice();
    void FramePreviews();

    // What the tests read.
    int Selected() const { return m_selected; }
    int PlantCount() const { return m_plantCount; }
    uint8_t PayType() const { return m_payType; }
    bool InMyHouse() const { return m_myHouse; }
    const garden::SScaledPlantTables& Scaled() const { return m_scaled; }

private:
    void FindControls();
    void BindControls();
    void Step(int direction);
    void PayWith(Ctl2D::CCtlBase* box);
    void ShowPreview(int index);
    bool RichTreePriced() const { return m_richTree != 0; }
    uint32_t PriceBalance(int index) const { return garden::PricedInG(index) ? m_gCoins : m_mCoins; }
    uint8_t SeedCount() const;

    Ctl2D::CCtlBase* m_pWindow = nullptr;
    Ctl2D::CCtlBase* m_pName = nullptr;
    Ctl2D::CCtlBase* m_pNone1 = nullptr;
    Ctl2D::CCtlBase* m_pGrowUpExp = nullptr;
    Ctl2D::CCtlBase* m_pCostMoney = nullptr;
    Ctl2D::CCtlBase* m_pSocialNum = nullptr;
    Ctl2D::CCtlBase* m_pGetMoney = nullptr;
    Ctl2D::CCtlBase* m_pSuiji = nullptr;
    Ctl2D::CCtlBase* m_pMoneys = nullptr;
    Ctl2D::CCtlBase* m_pItem1 = nullptr;
    Ctl2D::CCtlBase* m_pItem2 = nullptr;
    Ctl2D::CCtlBase* m_pPlanting = nullptr;
    Ctl2D::CCtlBase* m_pRight = nullptr;
    Ctl2D::CCtlBase* m_pLeft = nullptr;
    Ctl2D::CCtlBase* m_pClose = nullptr;
    Ctl2D::CCtlBase* m_pPayM = nullptr;
    Ctl2D::CCtlBase* m_pPayJ = nullptr;
    Ctl2D::CCtlAvtShow* m_pGet = nullptr;
    Ctl2D::CCtlBase* m_pSeed = nullptr;
    Ctl2D::CCtlBase* m_pLeftPayType = nullptr;
    Ctl2D::CCtlBase* m_pRightPayType = nullptr;
    Ctl2D::CCtlBase* m_pBackground = nullptr;
    Ctl2D::CCtlBase* m_pNewLabel = nullptr;
    Ctl2D::CCtlBase* m_pLabMshName = nullptr;
    Ctl2D::CCtlAvtShow* m_pGetTmp = nullptr;
    Ctl2D::CCtlBase* m_pJin = nullptr;
    Ctl2D::CCtlAvtShow* m_pPreviews[kMyHousePlants] = {};

    int m_selected = kHouseFirst;
    uint8_t m_pot = 0;
    uint32_t m_mCoins = 0, m_gCoins = 0, m_goldLeaves = 0;
    uint8_t m_payType = garden::kPaySeed;
    uint8_t m_pricePercent = 100;
    uint8_t m_richTree = 1;
    int m_plantCount = kHousePlants;
    bool m_myHouse = false;
    garden::SScaledPlantTables m_scaled{};
};
