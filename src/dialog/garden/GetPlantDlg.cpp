#include "dialog/garden/GetPlantDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/garden/PlantTables.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/GardenDlgUi.h"
#include "net/Msg.h"

namespace getplantdlg {

constexpr int kSendFlag = 0;
constexpr uint8_t kPreviewMale = 1;
constexpr const char* kBadges[] = {"apple", "peach", "banana", "cherry"};
constexpr int32_t kLastMailedEntry = 9, kLastBadgeEntry = 13, kLastOwnEntry = 15;

// The text of a harvest text entry in its format.
std::string Filled(int32_t entry)
{
    const char* text = garden::kPlantHarvestTexts[entry];
    char out[256];
    if (entry <= kLastMailedEntry)
        std::snprintf(out, sizeof out, "恭喜您和室友收获了%s,\n请到邮件箱领取!", text);
    else if (entry <= kLastBadgeEntry)
        std::snprintf(out, sizeof out, "恭喜您和室友收获了%s", text);
    else
        std::snprintf(out, sizeof out, "恭喜您收获了%s", text);
    return out;
}

} // namespace getplantdlg

namespace gpd = getplantdlg;

CGetPlantDlg::CGetPlantDlg(uint32_t product, uint8_t kind, uint8_t badge) : m_product(product), m_kind(kind), m_badge(badge) {}

CGetPlantDlg::~CGetPlantDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

std::string CGetPlantDlg::HarvestText(uint32_t product)
{
    if (product >= kFirstFlowerFruit && product <= kLastFlowerFruit)
        return {};
    const int32_t entry = garden::HarvestTextIndex(int32_t(product));
    if (entry < 0 || entry > gpd::kLastOwnEntry)
        return {};
    return gpd::Filled(entry);
}

void CGetPlantDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(gardenui::LayoutPath(gardenui::InMyHouse(), kLayoutFile).c_str());
    for (const char* badge : gpd::kBadges)
        ShowCtl(FindDlgCtl(badge), false);
    Ctl2D::CCtlBase* close = FindDlgCtl("close");
    coupledlg::Bind(close, Ctl2D::kOnClick, Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    coupledlg::Bind(FindDlgCtl("lingqu"), Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CGetPlantDlg::OnReceive));
    ShowCtl(close, false);
    EnableCtl(close, false);
    Ctl2D::CCtlBase* label = FindDlgCtl("GetPlantLabel");
    if (auto* text = dynamic_cast<Ctl2D::CCtlLabel*>(label))
        text->SetFormat(text->m_hFormat, text->m_vFormat, 0);

    Ctl2D::CCtlBase* preview = FindDlgCtl("GetPlant");
    if (m_product > kLastBadge) {
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(preview))
            show->ShowItem(int32_t(m_product), gpd::kPreviewMale);
    } else {
        ShowCtl(preview, false);
        if (m_product >= 1 && m_product <= 4)
            ShowCtl(FindDlgCtl(gpd::kBadges[m_product - 1]), true);
    }
    if (m_product >= kFirstFlowerFruit && m_product <= kLastFlowerFruit) {
        char text[128];
        std::snprintf(text, sizeof text, "恭喜您收获了%s", garden::kPlantHarvestTexts[16 + (m_product - kFirstFlowerFruit)]);
        coupledlg::Notice(1, text);
        return;
    }
    const std::string text = HarvestText(m_product);
    if (text.empty()) {
        // No text is known for this product: the label keeps the layout's.
        gardenui::Log("CGetPlantDlg::Create", "product " + std::to_string(m_product) + " has no harvest text");
        return;
    }
    coupledlg::SetText(label, text);
}

void CGetPlantDlg::OnReceive(int, Ctl2D::ICtlInput*, int)
{
    CMsg msg(kMsgReceive);
    msg.Write(m_kind).Write(m_badge);
    coupledlg::Send(msg, gpd::kSendFlag);
}
