#pragma once
// Wishing to the angel chosen in the pool (CDlgNav's wish angel): its level as hearts, the
// bouquets owned, a quick wish or a wish with a text ("WinMakeWish"), signed alone or as a
// couple, openly or silently; the wish lists and the way back to the pool.
#include <cstdint>
#include <memory>

#include "dialog/DlgBase.h"
#include "dialog/angel/WishPoolMsgs.h"
#include "dialog/angel/WishPoolUi.h"

class CAngelDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\AngelDlg.xml";
    static constexpr const char* kLightQuestion = "许愿后将得到光天使的回馈大礼，许愿会消耗1朵天使花束";
    static constexpr const char* kDarkQuestion = "许愿后将得到暗天使的回馈大礼，许愿会消耗1朵天使花束";
    static constexpr const char* kHeartTipFormat = "等级：%d（%d），升级需要%lld";

    CAngelDlg();
    ~CAngelDlg() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnWishCancel(int code, Ctl2D::ICtlInput* sender, int value);     // "wishcancel"
    void OnGetMoneyCancel(int code, Ctl2D::ICtlInput* sender, int value); // "getmoneycancel", "getmoneycanceX"
    void OnPriceSel(int code, Ctl2D::ICtlInput* sender, int value);       // "pricesel"
    void OnPriceChosen(Ctl2D::ICtlInput* list, int option, int);          // "priceselcombo"
    void OnMakeOneWish(int code, Ctl2D::ICtlInput* sender, int value);    // "MakeOneWish"
    void OnWishPut(int code, Ctl2D::ICtlInput* sender, int value);        // "wishput"
    void OnGiftList(int code, Ctl2D::ICtlInput* sender, int value);       // "AngelWishList"
    void OnWishList(int code, Ctl2D::ICtlInput* sender, int value);       // "AngelWishB", "AngelWishW"
    void OnCoupleCheck(int code, Ctl2D::ICtlInput* sender, int value);    // "couplecheck"
    void OnCouple(int code, Ctl2D::ICtlInput* sender, int value);         // "couple"

    const wishpool::SAngelInfo& GetAngels() const { return m_angels; }

private:
    // The question before a wish; on its confirmation the wish goes out.
    void AskThenWish(bool quick);
    void OnAngelInfo(CMsg& msg);
    void OnWishResult(CMsg& msg);
    void ShowNickname();

    Ctl2D::CCtlBase* m_pWinAngel = nullptr;
    Ctl2D::CCtlBase* m_pWinMakeWish = nullptr;
    Ctl2D::CCtlBase* m_pWinGetMoney = nullptr;
    wishpool::CPricePanel m_price;
    wishpool::SAngelInfo m_angels;
    uint8_t m_couple = 0;
    int32_t m_keys = 0;     // no message of the pool fills them
    int32_t m_goldKeys = 0;
    std::shared_ptr<bool> m_alive;
};
