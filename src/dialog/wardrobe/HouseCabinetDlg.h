#pragma once
// The wardrobe of a house: the cabinet's clothes by category (the wear tab) and the gift box
// (the gift tab), nine a page with a preview each, beside the player as dressed now. It asks the
// server for the whole item list in chunks (7000, 7001) and tells it once the list is whole
// (7017); a category change reads the list again. A permanent item can be handed to the split
// dialog: the wardrobe then closes and its owner takes the request.
//
// Split by concern: HouseCabinetDlg.cpp (life, controls, tabs, categories, paging, messages),
// HouseCabinetList.cpp (the item list, the player's record and balances), HouseCabinetViews.cpp
// (the nine item views and tips), HouseCabinetPopMenu.cpp (slot selection, pop menu, split).
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/catalog/ItemInfo.h"
#include "data/items/BagItem.h"
#include "dialog/DlgBase.h"
#include "dialog/wardrobe/WardrobeRules.h"
#include "state/room/RoomDialogs.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CHouseCabinetDlg : public CDlgBase, public IRoomDialogRequests {
public:
    static constexpr const char* kLayout = "MyHouseDlg\\HouseCabinetDlg.xml";
    static constexpr const char* kPopMenuLayout = "MyHouseDlg\\PopMenu.xml";
    static constexpr uint16_t kMsgUserInfo = 2001;
    static constexpr uint16_t kMsgMoneyInfo = 2087;
    static constexpr uint16_t kMsgListRequest = 7000;
    static constexpr uint16_t kMsgItemList = 7001;
    static constexpr uint16_t kMsgListComplete = 7017;
    static constexpr const char* kSplitEntryText = "拆分道具";
    static constexpr const char* kNotPermanentText = "对不起，只可拆分永久商品";
    static constexpr uint16_t kMsgUse = 7002;
    static constexpr uint16_t kMsgUseAck = 7003;
    static constexpr uint16_t kMsgDeleteAck = 7020;
    static constexpr int kUseSound = 232;
    static constexpr const char* kCatalogLoadingText = "商品列表尚未下载完毕,请稍候再续费";
    static constexpr const char* kOutOfStockText = "对不起，该商品暂时缺货，无法续买";
    static constexpr const char* kWeddingItemText = "该道具为结婚道具不可删除";
    static constexpr uint16_t kMsgSell = 5004;
    static constexpr uint16_t kMsgSaleAck = 5005;
    static constexpr uint16_t kMsgPriceNotice = 5007;
    static constexpr uint16_t kMsgBuySpace = 7008;
    static constexpr uint16_t kMsgSpaceAck = 7009;
    static constexpr uint16_t kMsgRenew = 7010;
    static constexpr uint16_t kMsgRenewAck = 7011;
    static constexpr uint16_t kMsgBalanceRequest = 2086;
    static constexpr const char* kCannotRenewText = "该物品不能续费";
    static constexpr const char* kRenewedText = "续费成功";
    static constexpr const char* kBuySpaceText = "是否花费1000G币扩充空间？";
    static constexpr const char* kSpaceRefusedText = "G币不足或空间已达到最大数量，购买空间失败";

    CHouseCabinetDlg();
    ~CHouseCabinetDlg() override;

    void Create() override;
    void ShowContents() override;
    void HideContents() override;
    void OnNetMsg(CMsg* msg) override;

    // The room takes the split the wardrobe closed for (once).
    bool TakeSplitRequest(SRoomSplitRequest* request) override;

    // Handlers.
    void OnCategoryClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClassUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClassDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWearTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageLeft(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageRight(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOtherAllSlot(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDeleteCostume(int code, Ctl2D::ICtlInput* sender, int value);
    void SelectSlot(int code, Ctl2D::ICtlInput* sender, int value);
    // Right press of a slot button (the buttons raise it with the sender first).
    void ShowPopMenu(Ctl2D::ICtlInput* sender, int value);
    void OnSplitEntry(int code, Ctl2D::ICtlInput* sender, int value);
    // Item use (HouseCabinetUse.cpp): the slots' double click, the gift pack window.
    // The slot buttons raise it with the sender first.
    void OnSlotDoubleClick(Ctl2D::ICtlInput* sender, int value);
    void OnOpenPack(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNotOpenPack(int code, Ctl2D::ICtlInput* sender, int value);

    // The messages.
    void OnItemListAck(CMsg* msg);
    void OnUserInfo(CMsg* msg);
    void OnMoneyInfo(CMsg* msg);
    void OnUseAck(CMsg* msg);
    void OnDeleteAck(CMsg* msg);
    // Money (HouseCabinetMoney.cpp).
    void OnPriceNotice(CMsg* msg);
    void OnRenewConfirm(int answer);
    void OnSaleConfirm(int answer);
    void OnSaleAck(CMsg* msg);
    void OnRenewAck(CMsg* msg);
    void OnBuySpace(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpaceAck(CMsg* msg);
    // The renewal window (HouseCabinetRenew.cpp).
    void OnPriceToggle(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPriceChoice(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenew(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNotRenew(int code, Ctl2D::ICtlInput* sender, int value);
    int32_t RenewPriceId() const { return m_renewPriceId; }
    int PriceCount() const { return m_priceCount; }

    // The item views.
    void ClearItemViews();
    void ShowWearPage();
    void ShowGiftPage();

    // What the owner and the tests read.
    bool SplitRequested() const { return m_splitRequested; }
    const std::vector<CBagItem>& AllItems() const { return m_allItems; }
    const std::vector<CBagItem>& GiftItems() const { return m_giftItems; }
    const std::vector<CBagItem>& CategoryItems() const { return m_categoryItems; }
    int Category() const { return m_category; }
    int ClassPage() const { return m_classPage; }
    int WearPage() const { return m_wearPage; }
    int WearPageCount() const { return m_wearPageCount; }
    int WearFirst() const { return m_wearFirst; }
    int WearSelected() const { return m_wearSelected; }
    int GiftPage() const { return m_giftPage; }
    int GiftSelected() const { return m_giftSelected; }
    int32_t SelectedItemId() const { return m_selectedItemId; }
    int32_t OpenItemId() const { return m_openItemId; }
    bool RenewPending() const { return m_renewPending; }
    int RenewIndex() const { return m_renewIndex; }

private:
    void FindControls();
    void BindControls();
    void SendListRequest(int32_t itemId);
    void ShowPageText(int page, int pageCount);
    void ShowClassPage(int classPage);
    void ShowAllCategoryLabels(bool visible);
    void UntickSlots();
    void ShowPlayerAvatar();
    void ShowBalances();
    void LeaveTabs();
    void TurnPage(int direction);
    void DrawActivePage();
    // The views cleared and the page of the active tab drawn (the list read whole, the record new).
    void DrawActivePageAfterList();
    void EnableLoadingControls(bool enable);
    void SplitSelected();
    bool WearTabOn() const;
    bool GiftTabOn() const;
    int SlotOf(Ctl2D::ICtlInput* sender) const;
    void FillPopMenu();
    void ReleasePopMenu();
    void UseWearItem(int index);
    void UseGiftItem(int index);
    void OpenPackWindow(const CSetItemInfo& pack);
    void LeavePackWindow();
    // The renewal window for a goods record of the catalogue (its index among all goods).
    void OpenRenewWindow(size_t goodsIndex, bool goldLeaf);

    Ctl2D::CCtlBase* m_pWindow = nullptr;
    Ctl2D::CCtlBase* m_pCloseA = nullptr;
    Ctl2D::CCtlBase* m_pCloseB = nullptr;
    Ctl2D::CCtlBase* m_pAvatarShow = nullptr;
    Ctl2D::CCtlBase* m_pCoat = nullptr;
    Ctl2D::CCtlBase* m_pGift = nullptr;
    Ctl2D::CCtlBase* m_pWearWin = nullptr;
    Ctl2D::CCtlBase* m_pOtherWin = nullptr;
    Ctl2D::CCtlBase* m_pOtherAllSlot = nullptr;
    Ctl2D::CCtlBase* m_pLabels[wardrobe::kCategoryLabels] = {};
    Ctl2D::CCtlBase* m_pClassUp = nullptr;
    Ctl2D::CCtlBase* m_pClassDown = nullptr;
    Ctl2D::CCtlBase* m_pSlots[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pWear[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pEquipFlagBack[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pEquipFlag[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pExpireFlag[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pExpireText[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pTime[wardrobe::kPageSlots] = {};
    Ctl2D::CCtlBase* m_pLeft = nullptr;
    Ctl2D::CCtlBase* m_pRight = nullptr;
    Ctl2D::CCtlBase* m_pPage = nullptr;
    Ctl2D::CCtlBase* m_pCurrentPage = nullptr;
    Ctl2D::CCtlBase* m_pTotalPage = nullptr;
    Ctl2D::CCtlBase* m_pMoneyG = nullptr;
    Ctl2D::CCtlBase* m_pMoneyM = nullptr;
    Ctl2D::CCtlBase* m_pMoneyJ = nullptr;
    Ctl2D::CCtlBase* m_pMoneyP = nullptr;
    Ctl2D::CCtlBase* m_pBuySpace = nullptr;
    Ctl2D::CCtlBase* m_pDeleteCostume = nullptr;
    Ctl2D::CCtlBase* m_pGCount = nullptr;
    Ctl2D::CCtlBase* m_pMCount = nullptr;
    // The renewal and gift pack windows, hidden until their work.
    Ctl2D::CCtlBase* m_pRenewWin = nullptr;
    Ctl2D::CCtlBase* m_pPriceList = nullptr;
    Ctl2D::CCtlBase* m_pBack1 = nullptr;
    Ctl2D::CCtlBase* m_pBack2 = nullptr;
    Ctl2D::CCtlBase* m_pOpenWin = nullptr;
    Ctl2D::CCtlBase* m_pAvatarItem = nullptr;
    Ctl2D::CCtlBase* m_pAvatarItems[6] = {};
    // The pop menu of the latest right press (its controls live on the pop-menu layer).
    Ctl2D::CCtlBase* m_pPopMenu = nullptr;
    Ctl2D::CCtlBase* m_pPopEntries[5] = {};
    Ctl2D::CCtlBase* m_pApplyPopMenu = nullptr;

    std::vector<CBagItem> m_allItems;
    std::vector<CBagItem> m_giftItems;
    std::vector<CBagItem> m_categoryItems;
    int m_category = wardrobe::kCategoryAll;
    int m_classPage = 0;
    int m_wearPage = 1;
    int m_wearPageCount = 1;
    int m_wearFirst = 0;
    int m_wearSelected = -1;
    int m_giftPage = 1;
    int m_giftPageCount = 1;
    int m_giftFirst = 0;
    int m_giftSelected = -1;
    int32_t m_selectedItemId = INT_MAX;
    bool m_splitRequested = false;
    int32_t m_openItemId = -1;
    bool m_renewPending = false;
    int m_renewIndex = -1;
    // The goods record the renewal window shows (the catalogue keeps its records readable),
    // how many price options it lists and the price id `renew` sends.
    const CItemInfo* m_renewGoods = nullptr;
    int m_priceCount = 0;
    int32_t m_renewPriceId = 0;
    int32_t m_renewPrice = 0;
    uint8_t m_renewCurrency = 0;
    int32_t m_pendingSalePrice = 0;
    int m_spaceAsked = -1;
    // The notices' answers reach the wardrobe only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
