#pragma once
// The purchase dialog of one goods record and the base of the shop's dialog family (gift,
// pet gift, pack, pack gift, on-sale, buy-all, shopping bag). The base holds the goods, the
// owning shop, the controls every form shares, the price and discount rules and the purchase
// requests 5002 (buy), 5016 (a friend pays by a bill) and 59000 (flash-sale purchase); the
// answers 5003, 5017 and 59001 close it with their texts. Split by concern: ShopDlg.cpp (life,
// common controls, drop-downs, messages), ShopDlgPrice.cpp (price fill, rates, payment kinds,
// vouchers), ShopDlgBuy.cpp (OK, requests, pet naming), ShopDlgAnswers.cpp (the answers).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/shop/ShopDlgOwner.h"

class CItemInfo;
struct CItemOffer;
class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CDelegate;
class CCtlComboButton;
class CCtlReportList;
class CCtlAvtShow;
class CCtlEdit;
} // namespace Ctl2D

class CShopDlg : public CDlgBase {
public:
    static constexpr uint16_t kMsgBuy = 5002;
    static constexpr uint16_t kMsgBuyAck = 5003;
    static constexpr uint16_t kMsgBill = 5016;
    static constexpr uint16_t kMsgBillAck = 5017;
    static constexpr uint16_t kMsgFlashBuy = 59000;
    static constexpr uint16_t kMsgFlashBuyAck = 59001;
    static constexpr uint16_t kMsgNameList = 2032;
    static constexpr uint16_t kMsgHCoin = 5028;
    static constexpr uint16_t kMsgPayOption = 63442;
    static constexpr uint16_t kMsgRefresh = 2086;
    static constexpr uint16_t kMsgWearNow = 7002;
    static constexpr int32_t kHomeCategory = 61000;
    static constexpr int kSoundBought = 242;
    static constexpr const char* kLayoutBuy = "ShopDlg\\ShopDlg.xml";
    static constexpr const char* kLayoutPet = "ShopDlg\\ShopPetDlg.xml";
    static constexpr const char* kLayoutGoldLeaf = "ShopDlg\\JinBiNormalBuy.xml";
    static constexpr const char* kSource = ".\\dialog\\shop\\ShopDlg";
    // Pay kinds and voucher choices.
    enum EPayKind : uint8_t { PAY_SELF, PAY_FRIEND, PAY_VOUCHER };
    // Answers of the notice box: OK of kind 3, Yes of kind 6.
    static constexpr int kAnswerOk = 1;
    static constexpr int kAnswerYes = 3;

    // The base of the derived dialogs.
    CShopDlg();
    // The buy form: pet form flag, goods, owner, gold-leaf form flag, shop mode, flash-sale price.
    CShopDlg(uint8_t petForm, const CItemInfo* goods, IShopDlgOwner* owner, uint8_t goldLeafForm, int32_t shopMode,
             int32_t flashPrice);
    ~CShopDlg() override;

    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // Shared helpers of the family.
    void InitCommonControls();
    void ShowBalanceAfter(int currency, int32_t price);
    void FillNameList(CMsg* msg);
    void OnFriendNameChosen(Ctl2D::ICtlInput* sender, int row);
    void OnFriendListClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPriceClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPaymentClick(int code, Ctl2D::ICtlInput* sender, int value);
    // The shop's discount rate after the currency and kind resets (steps 1 to 3).
    float ResetRate(float rate) const;

    // The buy form.
    void FillPrices();
    void OnPriceChosen(Ctl2D::ICtlInput* sender, int row);
    void OnPayKind(Ctl2D::ICtlInput* sender, int row);
    // The on-sale dialog's and the bag's pay kinds: rows 0 and 1 on `PlayerName`, without the
    // backgrounds; any row becomes the pay kind.
    void OnPayKindPlain(Ctl2D::ICtlInput* sender, int row);
    void OnVoucher500(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVoucher1000(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVoucherCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVoucherAnswer(int answer);
    void OnBuy(int code, Ctl2D::ICtlInput* sender, int value);
    void SendBuy(int answer);
    void SendBuyPet(int answer);
    void OnBuyPet(int code, Ctl2D::ICtlInput* sender, int value);

    // The answers.
    void OnBuyAck(CMsg* msg);
    void OnEventBuyAck(CMsg* msg);
    void OnBillAck(CMsg* msg);
    void OnUseNowAnswer(int answer);
    // 5003 and 59001 share their steps.
    void AnswerPurchase(CMsg* msg, bool flashSale);

    // What the tests and the shop read and set.
    void SetSaleFlag(uint8_t flag) { m_saleFlag = flag; }
    uint8_t GetSaleFlag() const { return m_saleFlag; }
    const CItemInfo* GetGoods() const { return m_pGoods; }
    int32_t GetGoodsId() const { return m_goodsId; }
    float GetRate() const { return m_rate; }
    uint8_t GetPayKind() const { return m_payKind; }
    uint8_t GetVoucherChoice() const { return m_voucherChoice; }
    int32_t GetVoucherPrice() const { return m_voucherPrice; }
    uint8_t GetFundsOk() const { return m_fundsOk; }
    uint8_t GetHouseNotice() const { return m_houseNotice; }
    const std::string& GetPetName() const { return m_petName; }

    // The pet's function text of an item id ("" for others).
    static const char* PetFunctionText(uint32_t itemId);
    // The texts of the answers (the result tables; "other" for an unknown code).
    static const char* BuyResultText(int32_t result, bool flashSale);
    static const char* BillResultText(int32_t result);
    static const char* MultiBuyResultText(int32_t result);
    static const char* GiftResultText(int32_t result, bool flashSale);

protected:
    // The own player record (null without one).
    static CPlayerInfo* Own();
    // The coupon byte and the level of the own record (the level updated first).
    static uint8_t Coupon();
    static uint16_t Level();
    float ShopRate() const;
    bool FullPrice() const { return ShopFullPriceSwitch() != 0; }
    // Sends a request through the security password with flag 1.
    static void SendGuarded(const CMsg& msg);
    // A notice of kind 1 with a text copied into 260 bytes (cut on a whole character).
    static void Tell(const std::string& text);
    // A question whose answer reaches the member while the dialog lives.
    void Ask(int kind, const std::string& text, void (CShopDlg::*onAnswer)(int));
    // The fame suffix of the success texts.
    static std::string FameSuffix(int32_t fame);
    void SetLabel(Ctl2D::CCtlBase* control, const std::string& text);
    std::string EditText(Ctl2D::CCtlBase* control) const;
    void ShowGoodsOnAvatar(Ctl2D::CCtlAvtShow* show, uint32_t itemId);
    void SetPopRows(Ctl2D::CCtlComboButton* list, int count);
    void SetPopRow(Ctl2D::CCtlComboButton* list, int row, const std::string& text);
    bool HasPopRow(Ctl2D::CCtlComboButton* list, int row) const;
    static void Unpress(Ctl2D::CCtlBase* control);
    static bool IsPressed(Ctl2D::CCtlBase* control);
    // The flash-sale purchase's fixed texts (step 8 of Create).
    void ShowFlashSalePrice();
    void ReadPetControls();
    // The controls the buying forms share: the name list and friend drop-down (its frame and the
    // payer box, disabled), the price button and list, the payment button (shown for M goods),
    // label and list with its first `paymentRows` rows (the third: the voucher row, disabled).
    void SetUpPurchaseControls(const CItemInfo& record, const char* frameName, const char* payerName,
                               Ctl2D::CDelegate* onPriceChosen, Ctl2D::CDelegate* onPayKind, int paymentRows);
    // The `P` tab (and, where asked, the gold-leaf tab) shows the record's own offer at the full
    // price and hides `price`: the goods id is the record's own. True when it did.
    bool ShowOwnOfferOnTab(const CItemInfo& record, bool withGoldLeaf);
    void SetUpVoucherPanel();
    bool VoucherAllowed(const std::string& text) const;
    void AskVoucher(uint8_t choice, int32_t worth);
    void SendBuyRequest(bool withUseH, bool pet);
    void SendBill(bool withPet);
    // The pack and on-sale dialogs' OK: self pay sends 5002 {goods, sale, 0, 0}, a friend's
    // bill 5016 {name as typed, goods}; another pay kind sends nothing.
    void SendPlainPurchase(uint8_t saleFlag);
    // The pack's and buy-all's pay kinds: row 0 empties and disables the payer, rows 1 and 2
    // enable it (row 2 shows `thirdCaption` when given); rows 0 and 1 show the plain background.
    void ChoosePayKind(int row, const char* thirdCaption);
    // The member discount's share m x p / 100 (integers).
    static int32_t CouponShare(uint8_t coupon, int32_t price) { return int32_t(int64_t(coupon) * price / 100); }
    // The offer of row k of the goods' M or G list (null past the list), logged when missing.
    static const CItemOffer* OfferAt(const std::vector<CItemOffer>& offers, int row, const char* function);

    // Controls (owned by the UI manager).
    Ctl2D::CCtlBase* m_pPrice = nullptr;
    Ctl2D::CCtlComboButton* m_pPriceList = nullptr;
    Ctl2D::CCtlBase* m_pPayment = nullptr;
    Ctl2D::CCtlComboButton* m_pPaymentList = nullptr;
    Ctl2D::CCtlBase* m_pShoppingMap = nullptr;
    Ctl2D::CCtlBase* m_pFriend = nullptr;
    uint8_t m_petForm = 0;
    int32_t m_shopMode = 0;
    Ctl2D::CCtlBase* m_pBuyPet = nullptr;
    Ctl2D::CCtlBase* m_pNamePet = nullptr;
    Ctl2D::CCtlBase* m_pNameOk = nullptr;
    Ctl2D::CCtlBase* m_pNameCancel = nullptr;
    Ctl2D::CCtlBase* m_pPetName = nullptr;
    uint8_t m_fundsOk = 1;
    Ctl2D::CCtlBase* m_pFunction = nullptr;
    Ctl2D::CCtlBase* m_pCancel = nullptr;
    Ctl2D::CCtlBase* m_pClose = nullptr;
    Ctl2D::CCtlBase* m_pOk = nullptr;
    Ctl2D::CCtlBase* m_pFriendListButton = nullptr;
    Ctl2D::CCtlBase* m_pPlayerName = nullptr;
    Ctl2D::CCtlBase* m_pBulletin = nullptr;
    Ctl2D::CCtlBase* m_pTitle = nullptr;
    Ctl2D::CCtlBase* m_pContent = nullptr;
    Ctl2D::CCtlAvtShow* m_pAvatarItem = nullptr;
    Ctl2D::CCtlReportList* m_pNameList = nullptr;
    Ctl2D::CCtlBase* m_pItemName = nullptr;
    Ctl2D::CCtlBase* m_pCurPrice = nullptr;
    Ctl2D::CCtlBase* m_pCurPayment = nullptr;
    Ctl2D::CCtlBase* m_pGCount = nullptr;
    Ctl2D::CCtlBase* m_pMCount = nullptr;
    IShopDlgOwner* m_pOwner = nullptr;
    const CItemInfo* m_pGoods = nullptr;
    uint8_t m_editable = 0;
    int32_t m_goodsId = 0;
    float m_rate = 10.0f;
    int32_t m_optionCount = 0;
    uint8_t m_payKind = PAY_SELF;
    uint8_t m_goldLeafForm = 0;
    int32_t m_useHCoins = 0;
    std::string m_petName;
    Ctl2D::CCtlBase* m_pVoucherPanel = nullptr;
    Ctl2D::CCtlBase* m_pVoucher500 = nullptr;
    Ctl2D::CCtlBase* m_pVoucher1000 = nullptr;
    Ctl2D::CCtlBase* m_pVoucherCancel = nullptr;
    uint8_t m_voucherChoice = 0;
    int32_t m_voucherPrice = 0;
    uint8_t m_houseNotice = 0;
    const CItemInfo* m_pPackEntry = nullptr;
    Ctl2D::CCtlBase* m_pBgWithoutRoll = nullptr;
    Ctl2D::CCtlBase* m_pBgWithRoll = nullptr;
    uint8_t m_saleFlag = 0;
    int32_t m_flashPrice = 0;
    // Answers reach the dialog only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
