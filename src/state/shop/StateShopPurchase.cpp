// The shop's purchase dialogs: what they read of the shop (the owner interface), the buy and
// present buttons of the goods and recommended tiles, and the answers the shop hands to the open
// purchase dialogs; the buy-all button. The shop's own messages, the shopping bag's buttons, the
// suit and featured buttons come later.
#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/catalog/ItemInfo.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;

bool CStateShop::IsFilterSelected(EFilter filter) const
{
    switch (filter) {
    case FILTER_M:
        return m_currency == kFilterM;
    case FILTER_P:
        return m_currency == kFilterP;
    case FILTER_JJ:
        return m_currency == kFilterJJ;
    }
    return false;
}

bool CStateShop::IsMaleSelected() const
{
    return lobbyui::IsChecked(lobbyui::Find("male"));
}

void CStateShop::OpenDialog(EDialogSlot slot, std::unique_ptr<IUIDialog> dialog)
{
    if (slot < 0 || slot >= SLOT_COUNT)
        return;
    // The dialog layer holds one dialog's controls: the one before goes first.
    m_dialogs[size_t(slot)].reset();
    m_dialogs[size_t(slot)] = std::move(dialog);
}

void CStateShop::BindPurchaseButtons()
{
    for (CShopTileZoom::ESet set : {CShopTileZoom::SET_GOODS, CShopTileZoom::SET_RECOMMEND}) {
        for (STile& tile : m_tiles[set]) {
            if (tile.buy)
                tile.buy->AddHandler(kOnClick, MakeDelegate(this, &CStateShop::OnBuyGoods));
            if (tile.present)
                tile.present->AddHandler(kOnClick, MakeDelegate(this, &CStateShop::OnPresentGoods));
        }
    }
    if (CCtlBase* buyAll = lobbyui::Find("BuyAll"))
        buyAll->AddHandler(kOnClick, MakeDelegate(this, &CStateShop::OnBuyAll));
}

const CItemInfo* CStateShop::TileGoods(ICtlInput* sender, bool present) const
{
    CCtlBase* ctl = CtlFromInput(sender);
    for (CShopTileZoom::ESet set : {CShopTileZoom::SET_GOODS, CShopTileZoom::SET_RECOMMEND})
        for (size_t i = 0; ctl && i < m_tiles[set].size(); ++i)
            if ((present ? m_tiles[set][i].present : m_tiles[set][i].buy) == ctl)
                return m_tileRecords[set][i];
    return nullptr;
}

void CStateShop::OnBuyGoods(int, ICtlInput* sender, int)
{
    const CItemInfo* goods = TileGoods(sender, false);
    if (!goods)
        return;
    if (m_category == kPackageCategory && m_currency != kFilterP && !m_searchMode) {
        // The package category's lists hold set records.
        OpenDialog(SLOT_PACK, std::make_unique<CShopPackDlg>(ShopSetOf(goods), this, m_tab));
        ShopFullPriceSwitch() = 0;
        return;
    }
    // Goods picked from a recommended tile are sold as such.
    const uint8_t sale = m_listMode == 0 ? 1 : 0;
    if (goods->onSale) {
        auto onSale = std::make_unique<CShopOnsaleDlg>(goods, this);
        onSale->SetSaleFlag(sale);
        OpenDialog(SLOT_ON_SALE, std::move(onSale));
        ShopFullPriceSwitch() = 0;
        return;
    }
    const int32_t mode = m_tab == 3 || m_tab == 5 ? m_tab : 0;
    auto dialog = std::make_unique<CShopDlg>(goods->kind == uint32_t(kPetAvatarCategory) ? 1 : 0, goods, this,
                                             m_currency == kFilterJJ ? 1 : 0, mode, 0);
    dialog->SetSaleFlag(sale);
    OpenDialog(SLOT_BUY, std::move(dialog));
    ShopFullPriceSwitch() = 0;
}

void CStateShop::OnPresentGoods(int, ICtlInput* sender, int)
{
    if (m_currency == kFilterJJ)
        return;
    const CItemInfo* goods = TileGoods(sender, true);
    if (!goods)
        return;
    if (m_category == kPackageCategory && m_currency != kFilterP && !m_searchMode)
        OpenDialog(SLOT_PACK_GIFT, std::make_unique<CShopPackGiftDlg>(ShopSetOf(goods), this));
    else if (m_category == kPetAvatarCategory)
        OpenDialog(SLOT_PET_GIFT, std::make_unique<CShopPetGiftDlg>(goods, this, 0));
    else
        OpenDialog(SLOT_GIFT, std::make_unique<CShopGiftDlg>(goods, this, 0));
    ShopFullPriceSwitch() = 1;
}

void CStateShop::OnBuyAll(int, ICtlInput*, int)
{
    if (m_previewSex != m_ownSex)
        return;
    std::array<const CItemInfo*, CShopBuyAllDlg::kParts> tried{};
    bool any = false;
    for (size_t slot = 0; slot < tried.size() && slot < m_triedGoods.size(); ++slot) {
        tried[slot] = m_triedGoods[slot];
        any = any || tried[slot];
    }
    if (any)
        OpenDialog(SLOT_BUY_ALL, std::make_unique<CShopBuyAllDlg>(tried, this));
}

void CStateShop::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // Until the shop's own message switch exists, the answers of the purchase dialogs reach the
    // open purchase dialogs (each takes only its own ids).
    switch (msg->GetID()) {
    case CShopDlg::kMsgNameList:
    case CShopDlg::kMsgBuyAck:
    case CShopDlg::kMsgBillAck:
    case CShopDlg::kMsgFlashBuyAck:
    case CShopGiftDlg::kMsgGiftAck:
    case CShopGiftDlg::kMsgFlashGiftAck:
    case CShopBuyAllDlg::kMsgMultiBuyAck:
        for (EDialogSlot slot : {SLOT_BUY, SLOT_GIFT, SLOT_PET_GIFT, SLOT_PACK, SLOT_ON_SALE, SLOT_PACK_GIFT, SLOT_BUY_ALL,
                                 SLOT_SHOPPING_BAG})
            if (IUIDialog* dialog = m_dialogs[slot].get()) {
                const uint16_t id = msg->GetID();
                CMsg copy(id, msg->GetBody(), msg->GetBodySize());
                dialog->OnNetMsg(&copy);
            }
        break;
    default:
        break;
    }
}
