// The stone shop of the refine dialog's fourth tab: three rows over the five stones, scrolled
// with ScrollR, and the purchase of one piece through the security password (5002 → 5003).
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlScrollBar.h"
#include "dialog/DlgControls.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineDlgSupport.h"
#include "dialog/refine/RefineStoneShop.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace {
// The controls of one stone row, in the order they are hidden and shown.
const char* const kRowStems[] = {"stonedi", "showstone", "stonename", "stonedes", "stonemany", "stoneprice", "buy"};

void WarnShop(const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\refine\\RefineDlg", 0, function, message);
}
} // namespace

void CRefineDlg::ColourStoneRows()
{
    for (int k = 1; k <= refineshop::kRows; ++k) {
        popups::SetTextColour(refine::Ctl("stonename", k), 0xFFDB6D3D);
        popups::SetShadow(refine::Ctl("stonename", k), 2, 0xFFFEFF99);
        popups::SetTextColour(refine::Ctl("stonedes", k), 0xFF876200);
        for (const char* stem : {"stonemany", "stoneprice"}) {
            popups::SetTextColour(refine::Ctl(stem, k), 0xFFFFFEC9);
            popups::SetShadow(refine::Ctl(stem, k), 2, 0xFF956301);
        }
    }
}

void CRefineDlg::ShowStoneRows(bool show)
{
    for (int k = 1; k <= refineshop::kRows; ++k)
        for (const char* stem : kRowStems)
            ShowCtl(refine::Ctl(stem, k), show);
}

void CRefineDlg::ClearStoneRows()
{
    for (int k = 1; k <= refineshop::kRows; ++k) {
        for (const char* stem : {"stonename", "stonedes", "stonemany", "stoneprice"})
            popups::SetText(refine::Ctl(stem, k), "");
        refine::SetFrame(refine::Ctl("showstone", k), m_frames[FR_EMPTY], 0);
    }
}

void CRefineDlg::FillStoneRows()
{
    for (int k = 1; k <= refineshop::kRows; ++k) {
        const int s = m_listTop + k - 1;
        const SRefineStone* stone = refineshop::Stone(s);
        if (!stone)
            continue;
        popups::SetText(refine::Ctl("stonename", k), stone->name);
        popups::SetText(refine::Ctl("stonedes", k), stone->description);
        popups::SetNumber(refine::Ctl("stonemany", k), m_book.Owned(stone->kind));
        char price[24];
        std::snprintf(price, sizeof(price), "%dM", stone->price);
        popups::SetText(refine::Ctl("stoneprice", k), price);
        // A frame list without this frame leaves the empty look the clearing gave.
        refine::SetFrame(refine::Ctl("showstone", k), m_frames[FR_STONE_TYPE], s);
    }
}

void CRefineDlg::ScrollListTo(int position)
{
    m_listTop = position;
    if (m_activeTab == kStoneTab) {
        // The bar's range on this tab keeps the position inside the five stones.
        if (m_listTop < 0 || m_listTop > refineshop::kTopMax)
            m_listTop = m_listTop < 0 ? 0 : refineshop::kTopMax;
        ClearStoneRows();
        FillStoneRows();
        return;
    }
    if ((m_activeTab == 2 && m_book.View(CRefineBook::VIEW_PART).size() >= 11) || m_activeTab == 3)
        FillList(m_listTop);
}

void CRefineDlg::OnBuyStone(int, ICtlInput* sender, int)
{
    const int row = TrailingNumber(sender) - 1;
    const SRefineStone* stone = refineshop::Stone(m_listTop + row);
    if (row < 0 || row >= refineshop::kRows || !stone)
        return;
    m_buyRow = row;
    char text[128];
    std::snprintf(text, sizeof(text), "您确定要购买%s吗？", stone->name);
    std::weak_ptr<bool> alive = m_alive;
    refine::NoticeThen(6, text, alive, [this](int answer) { OnBuyStoneConfirmed(answer); });
}

void CRefineDlg::OnBuyStoneConfirmed(int answer)
{
    if (answer != kAnswerOK)
        return;
    const int s = m_listTop + m_buyRow;
    if (!refineshop::Stone(s))
        return;
    // Spending money waits for the security password when its check is on.
    const CMsg request = refineshop::BuyRequest(s);
    if (CSecurityPassword* password = CSecurityPassword::Instance())
        password->SendGuarded(&request, 1);
}

void CRefineDlg::OnBuyStoneResult(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        WarnShop("CRefineDlg::OnBuyStoneResult", "a purchase answer without its result: ignored");
        return;
    }
    if (result != 0) {
        popups::Notice(1, refineshop::RefusalText(result));
        return;
    }
    int32_t unused = 0;
    uint32_t goodsId = 0;
    msg->Read(unused).Read(goodsId);
    const int s = msg->HasError() ? -1 : refineshop::StoneForGoods(goodsId);
    const SRefineStone* stone = refineshop::Stone(s);
    if (!stone) {
        // Not one of the five stones this dialog sells: no row names it.
        WarnShop("CRefineDlg::OnBuyStoneResult", "a purchase answer for goods that are no alchemy stone: no row changes");
        return;
    }
    char text[128];
    std::snprintf(text, sizeof(text), "购买 %s成功", stone->name);
    popups::Notice(1, text);
    StateNetSend(CMsg(kMsgAskBalances), 1);
    m_book.AddPurchased(stone->kind);
    ScrollListTo(m_listTop);
}
