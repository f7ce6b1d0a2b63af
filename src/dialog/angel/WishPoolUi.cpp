#include "dialog/angel/WishPoolUi.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "system/services/DlgNav.h"

namespace wishpool {

const char* const kPriceTexts[kPriceOptions] = {"1枚 12颗天使心", "10枚 120颗天使心", "1枚 1个钥匙",
                                                "10枚 10个钥匙",  "16枚 1个金钥匙",   "160枚 10个金钥匙"};

namespace {
void SetLabel(const char* name, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl(name)))
        label->SetText(text);
}
} // namespace

void SetNextCode(int32_t code)
{
    if (CDlgNav* nav = CDlgNav::Get())
        nav->m_nextCode = code;
}

std::string OwnLoverName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_loverName, strnlen(own->m_loverName, sizeof own->m_loverName)) : std::string();
}

std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string();
}

void CPricePanel::Bind(Ctl2D::CCtlBase* (*find)(const char*))
{
    m_list = find("priceselcombo");
    m_pictures[0] = find("mmoney");
    m_pictures[1] = find("yaoshi");
    m_pictures[2] = find("jinyaoshi");
    ShowCtl(m_list, false);
    ShowCtl(m_pictures[0], true);
    ShowCtl(m_pictures[1], false);
    ShowCtl(m_pictures[2], false);
    SetLabel("currprice", kPriceTexts[0]);
    if (auto* combo = dynamic_cast<Ctl2D::CCtlComboBox*>(m_list)) {
        // The layout's sample entries give way to the prices.
        if (Ctl2D::CCtlReportList* rows = combo->GetList())
            rows->DeleteAllItems();
        combo->m_pending.clear();
        for (const char* text : kPriceTexts)
            combo->AddString(text);
    }
}

void CPricePanel::Toggle()
{
    ToggleCtl(m_list);
}

void CPricePanel::Select(int option, int32_t bouquets, int32_t keys, int32_t goldKeys)
{
    if (option < 0 || option >= kPriceOptions)
        return;
    m_selected = option;
    ShowCtl(m_list, false);
    SetLabel("currprice", kPriceTexts[option]);
    const int currency = option / 2; // 0-1 bouquets, 2-3 keys, 4-5 gold keys
    for (int i = 0; i < 3; ++i)
        ShowCtl(m_pictures[i], i == currency);
    const int32_t owned[3] = {bouquets, keys, goldKeys};
    SetLabel("myprice", std::to_string(owned[currency]));
}

void ToggleCouple(uint8_t& toggle)
{
    const std::string lover = OwnLoverName();
    if (lover.empty()) {
        lobbydlg::Notice(1, kNoLoverText);
        return;
    }
    toggle = toggle ? 0 : 1;
    SetLabel("couplename", toggle ? lover : std::string());
}

} // namespace wishpool
