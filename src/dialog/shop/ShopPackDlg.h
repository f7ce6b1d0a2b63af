#pragma once
// Three members of the shop's dialog family for special goods: the pack dialog buys a pack (a
// set record sold as one goods, its six components shown as counts and on small avatars), the
// pack-gift dialog gives one with a title and a message, the on-sale dialog buys goods on sale
// and shows the offer's regular price. No vouchers, H coins, pets or flash sales here; the
// answers are the base's (5003, 5017) and the gift form's (5009).
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackViews.h"

class CSetItemInfo;

class CShopPackDlg : public CShopDlg {
public:
    static constexpr const char* kLayoutPack = "ShopDlg\\ShopPackDlg.xml";

    CShopPackDlg(const CSetItemInfo* pack, IShopDlgOwner* owner, int32_t shopMode);

    void ShowContents() override { m_views.Show(true); }
    void HideContents() override { m_views.Show(false); }
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnPackPriceChosen(Ctl2D::ICtlInput* sender, int row);
    void OnPayKindChosen(Ctl2D::ICtlInput* sender, int row);
    void OnPackBuy(int code, Ctl2D::ICtlInput* sender, int value);

private:
    void FillPackPrices();
    // The M balance of a pack price by the member discount and the level (level 0: none).
    void ShowPackBalance(int32_t price, uint16_t level);

    const CSetItemInfo* m_pack = nullptr;
    SShopPackViews m_views;
};

class CShopPackGiftDlg : public CShopPetGiftDlg {
public:
    static constexpr const char* kLayoutPackGift = "ShopDlg\\ShopPackGiftDlg.xml";

    CShopPackGiftDlg(const CSetItemInfo* pack, IShopDlgOwner* owner);

    void ShowContents() override { m_views.Show(true); }
    void HideContents() override { m_views.Show(false); }
    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void OnPriceChosenGift(Ctl2D::ICtlInput* sender, int row) override;

private:
    void FillPackGiftPrices();

    const CSetItemInfo* m_pack = nullptr;
    SShopPackViews m_views;
};

class CShopOnsaleDlg : public CShopDlg {
public:
    static constexpr const char* kLayoutOnsale = "ShopDlg\\ShopOnsaleDlg.xml";

    CShopOnsaleDlg(const CItemInfo* goods, IShopDlgOwner* owner);

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnOnsalePriceChosen(Ctl2D::ICtlInput* sender, int row);
    void OnOnsaleBuy(int code, Ctl2D::ICtlInput* sender, int value);

private:
    void FillOnsalePrices();
    // The balance of a price: the member discount's share, else the price at the rate.
    int32_t OnsaleCharge(int32_t price, float rate) const;

    Ctl2D::CCtlBase* m_pNormalPrice = nullptr;
};
