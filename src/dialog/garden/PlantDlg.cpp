// The plant panel: building it, the arrows, the pay boxes and the planting request.
#include "dialog/garden/PlantDlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/GardenDlgUi.h"
#include "dialog/garden/PlantModelShow.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "net/Msg.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;
using namespace garden;

namespace plantdlg {

constexpr int kSendFlag = 1;
constexpr const char* kLeaves = "金叶子";
constexpr const char* kG = "G币";
constexpr const char* kM = "M币";

// A label's text of a format with one number.
void Put(Ctl2D::CCtlBase* control, const char* format, int64_t value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, int(value));
    coupledlg::SetText(control, text);
}

void Put(Ctl2D::CCtlBase* control, const char* text) { coupledlg::SetText(control, text); }

// "%d%s": a count and a name.
void PutCounted(Ctl2D::CCtlBase* control, int64_t count, const char* name)
{
    coupledlg::SetText(control, std::to_string(int(count)) + name);
}

void Colour(Ctl2D::CCtlBase* control, bool red)
{
    coupledlg::TextColour(control, red ? CPlantDlg::kRed : CPlantDlg::kBlack);
}

void Look(Ctl2D::CCtlBase* control, bool small)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control);
    if (!label)
        return;
    if (small)
        label->SetFontHeight(CPlantDlg::kLabelHeight);
    label->SetBold();
}

bool Visible(Ctl2D::CCtlBase* control) { return control && control->IsVisible(); }

Ctl2D::CCtlAvtShow* Show3D(const char* name) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl(name)); }

} // namespace plantdlg

namespace pd = plantdlg;

CPlantDlg::CPlantDlg(uint8_t pot, uint32_t mCoins, uint32_t gCoins, uint32_t goldLeaves, uint8_t pricePercent,
                     uint8_t richTree)
    : m_pot(pot), m_mCoins(mCoins), m_gCoins(gCoins), m_goldLeaves(goldLeaves), m_pricePercent(pricePercent),
      m_richTree(richTree), m_myHouse(gardenui::InMyHouse())
{
    m_plantCount = m_myHouse ? kMyHousePlants : kHousePlants;
    m_selected = m_myHouse ? kMyHouseFirst : kHouseFirst;
    m_payType = kPaySeed;
    // The pot is empty: its style alone sets the growth percentage.
    m_scaled = ScalePlantTables(m_pricePercent, GrowthPercentOfStyle(gardenui::PotStyle(m_myHouse)));
}

CPlantDlg::~CPlantDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CPlantDlg::FindControls()
{
    m_pWindow = FindDlgCtl("win_plantui");
    m_pName = FindDlgCtl("name");
    m_pNone1 = FindDlgCtl("none1");
    m_pGrowUpExp = FindDlgCtl("GrowUpExp");
    m_pCostMoney = FindDlgCtl("CostMoney");
    m_pSocialNum = FindDlgCtl("SocialNum");
    m_pGetMoney = FindDlgCtl("GetMoney");
    m_pSuiji = FindDlgCtl("suiji");
    m_pMoneys = FindDlgCtl("moneys");
    m_pItem1 = FindDlgCtl("item1");
    m_pItem2 = FindDlgCtl("item2");
    m_pPlanting = FindDlgCtl("planting");
    m_pRight = FindDlgCtl("rightarrow");
    m_pLeft = FindDlgCtl("leftarrow");
    m_pClose = FindDlgCtl("close");
    m_pPayM = FindDlgCtl("M");
    m_pPayJ = FindDlgCtl("J");
    m_pGet = pd::Show3D("get");
    m_pBackground = FindDlgCtl("background");
    m_pNewLabel = FindDlgCtl("NewLabel");
    m_pLabMshName = FindDlgCtl("LabMshName");
    if (m_myHouse) {
        m_pSeed = FindDlgCtl("Chk_Zhongzi");
        m_pLeftPayType = FindDlgCtl("LeftPayType");
        m_pRightPayType = FindDlgCtl("RightPayType");
        m_pGetTmp = pd::Show3D("getTmp");
        m_pJin = FindDlgCtl("jin");
    }
    for (int i = 0; i < m_plantCount; ++i)
        m_pPreviews[i] = pd::Show3D(coupledlg::Named("PetShow%d", i + 1).c_str());
}

void CPlantDlg::BindControls()
{
    using Ctl2D::kOnClick;
    coupledlg::Bind(m_pPlanting, kOnClick, MakeDelegate(this, &CPlantDlg::OnPlant));
    coupledlg::Bind(m_pRight, kOnClick, MakeDelegate(this, &CPlantDlg::OnNextPlant));
    coupledlg::Bind(m_pLeft, kOnClick, MakeDelegate(this, &CPlantDlg::OnPrevPlant));
    coupledlg::Bind(m_pClose, kOnClick, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (Ctl2D::CCtlBase* box : {m_pPayM, m_pPayJ, m_pSeed})
        coupledlg::Bind(box, kOnClick, MakeDelegate(this, &CPlantDlg::OnPayTypeClick));
}

void CPlantDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(m_myHouse ? kMyHouseLayout : kHouseLayout);
    FindControls();
    ShowCtl(m_pNone1, false);
    ShowCtl(m_pSuiji, false);
    pd::Look(m_pName, false);
    for (Ctl2D::CCtlBase* label : {m_pGrowUpExp, m_pCostMoney, m_pSocialNum, m_pGetMoney, m_pMoneys})
        pd::Look(label, true);
    BindControls();

    const int i = m_selected;
    pd::Put(m_pItem1, kPlantProducts[i]);
    pd::Put(m_pItem2, pd::kLeaves);
    itembag::Tick(m_pPayM, true);
    itembag::Tick(m_pPayJ, false);
    if (m_myHouse && m_pLeftPayType && m_pRightPayType) {
        pd::Put(m_pLeftPayType, pd::kG);
        pd::Put(m_pRightPayType, pd::kLeaves);
    }
    pd::Put(m_pMoneys, "%dG", int64_t(m_gCoins) - m_scaled.prices[i]);
    ShowCtl(m_pNewLabel, true);
    if (m_pGet)
        m_pGet->ShowItem(kPlantProductItems[i], 0);
    for (int p = 0; p < m_plantCount; ++p)
        ShowCtl(m_pPreviews[p], false);
    ShowCtl(m_pPreviews[i], true);
    ResetCurrentPackage();
    const uint8_t style = gardenui::PotStyle(m_myHouse);
    for (int p = 0; p < m_plantCount; ++p)
        plantshow::ShowPlant(m_pPreviews[p], PreviewMesh(p, style), "CPlantDlg::Create");
    FramePreviews();
    pd::Put(m_pName, kPlantNames[i]);
    pd::Put(m_pGrowUpExp, "%d点", m_scaled.growth[PanelKindSlot(i) - 1]);
    pd::Colour(m_pCostMoney, m_gCoins < m_scaled.prices[i]);
    pd::Put(m_pCostMoney, "%dG", m_scaled.prices[i]);
    if (m_myHouse) {
        ShowCtl(m_pGetTmp, false);
        ShowCtl(m_pJin, true);
        if (IsFlowerIndex(i)) {
            pd::Put(m_pItem2, "");
            if (m_pGetTmp)
                m_pGetTmp->ShowItem(kPlantProductItems[i], 0);
            ShowCtl(m_pJin, false);
        }
    }
    if (IsFlowerIndex(i)) {
        ShowFlowerPayTypes();
        UpdateSeedChoice();
    }
}

void CPlantDlg::FramePreviews()
{
    for (int p = 0; p < m_plantCount; ++p)
        plantshow::Frame(m_pPreviews[p], kPreviewFraming);
}

void CPlantDlg::OnNextPlant(int, Ctl2D::ICtlInput*, int) { Step(1); }

void CPlantDlg::OnPrevPlant(int, Ctl2D::ICtlInput*, int) { Step(-1); }

void CPlantDlg::Step(int direction)
{
    ShowCtl(m_pNone1, true);
    if (m_pGet)
        m_pGet->ClearModels();
    for (Ctl2D::CCtlBase* label : {m_pName, m_pGrowUpExp, m_pSocialNum})
        pd::Put(label, "");
    itembag::Tick(m_pPayM, true);
    itembag::Tick(m_pPayJ, false);
    if (m_myHouse)
        ShowCtl(m_pSeed, false);
    ShowCtl(m_pPayJ, true);
    for (int p = 0; p < m_plantCount; ++p)
        ShowCtl(m_pPreviews[p], false);

    // The beginner's peach tree is never offered.
    int i = m_selected + direction;
    if (i == kBeginnerPeachIndex)
        i += direction;
    if (i >= m_plantCount)
        i = 0;
    else if (i < 0)
        i = m_plantCount - 1;
    m_selected = i;

    if (i == kMysteryIndex) {
        ShowCtl(m_pSuiji, true);
    } else {
        ShowCtl(m_pSuiji, false);
        if (m_pGet)
            m_pGet->ShowItem(kPlantProductItems[i], 0);
    }
    ShowCtl(m_pNone1, i == kRichTreeIndex && !RichTreePriced());
    pd::Put(m_pItem1, kPlantProducts[i]);
    if (m_myHouse) {
        ShowCtl(m_pJin, true);
        ShowCtl(m_pGetTmp, false);
        pd::Put(m_pItem2, pd::kLeaves);
    }
    const uint32_t price = m_scaled.prices[i];
    if (i > kMysteryIndex) {
        pd::Put(m_pMoneys, "%dG", std::max<int64_t>(0, int64_t(m_gCoins) - price));
        ShowCtl(m_pNewLabel, true);
    } else {
        pd::Put(m_pMoneys, "%d M", std::max<int64_t>(0, int64_t(m_mCoins) - price));
        ShowCtl(m_pNewLabel, false);
    }
    if (m_myHouse && m_pLeftPayType && m_pRightPayType) {
        pd::Put(m_pLeftPayType, i > kMysteryIndex ? pd::kG : pd::kM);
        pd::Put(m_pRightPayType, pd::kLeaves);
    }
    ShowPreview(i);
    pd::Put(m_pName, kPlantNames[i]);
    pd::Put(m_pGrowUpExp, "%d点", m_scaled.growth[PanelKindSlot(i) - 1]);
    pd::Colour(m_pCostMoney, PriceBalance(i) < price);
    if (i == 11 || i == 12)
        pd::Put(m_pCostMoney, "%dG", price);
    else if (i == kRichTreeIndex)
        pd::Put(m_pCostMoney, "%dM", RichTreePriced() ? price : 0);
    else
        pd::Put(m_pCostMoney, "%dM", price);
    if (m_myHouse && IsFlowerIndex(i)) {
        ShowFlowerPayTypes();
        UpdateSeedChoice();
    }
}

void CPlantDlg::ShowPreview(int index)
{
    if (index >= 0 && index < m_plantCount)
        ShowCtl(m_pPreviews[index], true);
}

void CPlantDlg::ShowFlowerPayTypes()
{
    const int i = m_selected;
    ShowCtl(m_pPayJ, false);
    if (m_pLeftPayType && m_pRightPayType) {
        pd::Put(m_pLeftPayType, pd::kG);
        pd::Put(m_pRightPayType, pd::kLeaves);
    }
    if (m_myHouse) {
        pd::Put(m_pRightPayType, kPlantNames[i]);
        ShowCtl(m_pSeed, true);
        const uint32_t price = m_scaled.prices[i];
        if (i == kFirstFlowerIndex) {
            pd::Put(m_pMoneys, "%d G", int64_t(m_gCoins) - price);
            pd::Put(m_pLeftPayType, pd::kG);
            pd::Put(m_pCostMoney, "%dG", price);
        } else {
            pd::Put(m_pLeftPayType, pd::kM);
            pd::Put(m_pMoneys, "%d M", int64_t(m_mCoins) - price);
            pd::Put(m_pCostMoney, "%dM", price);
        }
    } else {
        ShowCtl(m_pPayJ, true);
    }
    ShowCtl(m_pJin, false);
    pd::Put(m_pItem2, "");
}

uint8_t CPlantDlg::SeedCount() const
{
    const CGardenData* garden = CGardenData::Get();
    if (!garden || !IsFlowerIndex(m_selected))
        return 0;
    return uint8_t(garden->flowerSeeds[m_selected - kFirstFlowerIndex] & 0xFF);
}

void CPlantDlg::UpdateSeedChoice()
{
    if (SeedCount() != 0) {
        if (pd::Visible(m_pSeed)) {
            itembag::Tick(m_pSeed, true);
            PayWith(m_pSeed);
        }
        for (Ctl2D::CCtlBase* box : {m_pPayJ, m_pPayM})
            if (pd::Visible(box))
                itembag::Tick(box, false);
    } else {
        for (Ctl2D::CCtlBase* box : {m_pSeed, m_pPayJ, m_pPayM})
            if (pd::Visible(box))
                itembag::Tick(box, box != m_pSeed);
    }
}

void CPlantDlg::OnPayTypeClick(int, Ctl2D::ICtlInput* sender, int) { PayWith(Ctl2D::CtlFromInput(sender)); }

void CPlantDlg::PayWith(Ctl2D::CCtlBase* box)
{
    if (!box)
        return;
    const int i = m_selected;
    const uint32_t price = m_scaled.prices[i], leaves = m_scaled.leafPrices[i];
    if (box == m_pPayM) {
        itembag::Tick(m_pPayM, true);
        itembag::Tick(m_pPayJ, false);
        if (m_myHouse)
            itembag::Tick(m_pSeed, false);
        pd::Colour(m_pCostMoney, PriceBalance(i) < price);
        if (PricedInG(i))
            pd::Put(m_pCostMoney, "%dG", price);
        else if (i == kRichTreeIndex)
            pd::Put(m_pCostMoney, "%dM", RichTreePriced() ? price : 0);
        else
            pd::Put(m_pCostMoney, "%dM", price);
        if (PricedInG(i))
            pd::Put(m_pMoneys, "%dG", int64_t(m_gCoins) - price);
        else
            pd::Put(m_pMoneys, "%d M", int64_t(m_mCoins) - price);
    } else if (box == m_pPayJ) {
        itembag::Tick(m_pPayM, false);
        itembag::Tick(m_pPayJ, true);
        if (m_myHouse)
            itembag::Tick(m_pSeed, false);
        pd::Colour(m_pCostMoney, m_goldLeaves < leaves);
        pd::Put(m_pCostMoney, "%d金叶子", i == kRichTreeIndex && !RichTreePriced() ? 0 : leaves);
        pd::Put(m_pMoneys, "%d 金叶子", int64_t(m_goldLeaves) - leaves);
    } else if (box == m_pSeed && m_myHouse) {
        itembag::Tick(m_pPayM, false);
        itembag::Tick(m_pPayJ, false);
        itembag::Tick(m_pSeed, true);
        pd::Colour(m_pCostMoney, m_goldLeaves < leaves);
        if (IsFlowerIndex(i)) {
            const uint8_t count = SeedCount();
            pd::PutCounted(m_pCostMoney, 1, kPlantNames[i]);
            pd::PutCounted(m_pMoneys, count ? count - 1 : 0, kPlantNames[i]);
        }
    }
}

void CPlantDlg::OnPlant(int, Ctl2D::ICtlInput*, int)
{
    const int i = m_selected;
    if (itembag::IsTicked(m_pPayM))
        m_payType = PricedInG(i) ? kPayG : kPayM;
    else if (itembag::IsTicked(m_pPayJ))
        m_payType = kPayLeaves;
    else if (m_myHouse && itembag::IsTicked(m_pSeed))
        m_payType = kPaySeed;
    const CGardenData* garden = CGardenData::Get();
    CMsg msg(kMsgPlant);
    msg.Write(PanelKindCode(i)).Write(m_pot).Write(m_payType).Write(uint8_t(garden ? garden->inMyHouse & 0xFF : 0));
    coupledlg::Send(msg, pd::kSendFlag);
    Close();
}
