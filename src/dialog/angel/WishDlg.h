#pragma once
// The wish pool's entrance: both angels' levels and devotion, the bouquets owned, the choice of
// the angel to wish to ("WinWishSel"), the wish lists, the gift list and the angels' gifts. Each
// way on stores its next-dialog code in CDlgNav and closes; the host opens the next dialog.
#include <cstdint>

#include "dialog/DlgBase.h"
#include "dialog/angel/WishPoolMsgs.h"
#include "dialog/angel/WishPoolUi.h"

class CWishDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\WishDlg.xml";
    static constexpr const char* kChooseAngelText = "请选择一位天使再进入许愿池";

    ~CWishDlg() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnEnterPool(int code, Ctl2D::ICtlInput* sender, int value);      // "EnterPool"
    void OnGetMoneyCancel(int code, Ctl2D::ICtlInput* sender, int value); // "getmoneycancel", "getmoneycanceX"
    void OnPriceSel(int code, Ctl2D::ICtlInput* sender, int value);       // "pricesel"
    void OnPriceChosen(Ctl2D::ICtlInput* list, int option, int);          // "priceselcombo"
    void OnDarkList(int code, Ctl2D::ICtlInput* sender, int value);       // "AngelB"
    void OnLightList(int code, Ctl2D::ICtlInput* sender, int value);      // "AngelW"
    void OnGifts(int code, Ctl2D::ICtlInput* sender, int value);          // "AngelGift"
    void OnGiftList(int code, Ctl2D::ICtlInput* sender, int value);       // "WishListB"
    void OnCouple(int code, Ctl2D::ICtlInput* sender, int value);         // "couple"
    void OnPickDark(int code, Ctl2D::ICtlInput* sender, int value);       // "poolbcheck"
    void OnPickLight(int code, Ctl2D::ICtlInput* sender, int value);      // "poolwcheck"
    void OnEnterDark(int code, Ctl2D::ICtlInput* sender, int value);      // "poolbcheck", second event
    void OnEnterLight(int code, Ctl2D::ICtlInput* sender, int value);     // "poolwcheck", second event
    void OnPoolOk(int code, Ctl2D::ICtlInput* sender, int value);         // "wishpoolok"
    void OnPoolCancel(int code, Ctl2D::ICtlInput* sender, int value);     // "wishpoolcancel"

    const wishpool::SAngelInfo& GetAngels() const { return m_angels; }
    int GetPriceOption() const { return m_price.Selected(); }

private:
    void ShowAngels();
    void Pick(uint8_t angel);
    void CloseWith(int32_t code);

    Ctl2D::CCtlBase* m_pWinWish = nullptr;
    Ctl2D::CCtlBase* m_pWinWishSel = nullptr;
    Ctl2D::CCtlBase* m_pWinGetMoney = nullptr;
    wishpool::CPricePanel m_price;
    wishpool::SAngelInfo m_angels;
    uint8_t m_couple = 0;
    int32_t m_keys = 0;     // no message of the pool fills them
    int32_t m_goldKeys = 0;
};
