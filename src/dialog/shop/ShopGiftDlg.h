#pragma once
// The gift forms of the shop: one goods record bought for another player with a message (title
// and text), 5008, or 59006 for a flash-sale goods; the pet-gift form does the same for pets
// without the event-goods and single-sex checks. Both reuse the base's common controls, price
// rules and name list; a refused gift leaves the form open for another try.
#include "dialog/shop/ShopDlg.h"

class CShopGiftDlg : public CShopDlg {
public:
    static constexpr uint16_t kMsgGift = 5008;
    static constexpr uint16_t kMsgGiftAck = 5009;
    static constexpr uint16_t kMsgFlashGift = 59006;
    static constexpr uint16_t kMsgFlashGiftAck = 59007;
    static constexpr size_t kContentLimit = 150; // bytes: this many or more are refused
    static constexpr const char* kLayoutGift = "ShopDlg\\ShopGiftDlg.xml";
    static constexpr const char* kLayoutPetGift = "ShopDlg\\ShopPetGift.xml";
    static constexpr const char* kUpgradeQuestion = "升级折扣只能自行购买，不能赠送和账单购买，确定按原价购买吗？";

    CShopGiftDlg(const CItemInfo* goods, IShopDlgOwner* owner, int32_t flashPrice);

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnFriendListClickGift(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPriceClickGift(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendNameChosenGift(Ctl2D::ICtlInput* sender, int row);
    virtual void OnPriceChosenGift(Ctl2D::ICtlInput* sender, int row);
    virtual void OnOK(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDiscountAnswer(int answer);
    virtual void OnGive();
    void OnGiveAck(CMsg* msg);
    void OnEventGiveAck(CMsg* msg);

protected:
    // The pet-gift form: its layout, the pet function text, no discount-card rule.
    explicit CShopGiftDlg(bool petGift, const CItemInfo* goods, IShopDlgOwner* owner, int32_t flashPrice);
    void FillGiftPrices();
    // The rate of the M list: 10.0 under the two discount cards (gift form only), then the resets.
    float GiftRate() const;
    // Steps 3, 4 and 6 of the gift (step 5 between them on the gift form); false when refused.
    void SendGift(bool checkSingleSex);
    void AnswerGift(CMsg* msg, bool flashSale);

    Ctl2D::CCtlBase* m_pMap1 = nullptr;
    uint8_t m_giftFlag = 0;
    bool m_petGift = false;
};

class CShopPetGiftDlg : public CShopGiftDlg {
public:
    CShopPetGiftDlg(const CItemInfo* goods, IShopDlgOwner* owner, int32_t flashPrice);

    void OnOK(int code, Ctl2D::ICtlInput* sender, int value) override;
    void OnGive() override;
};
