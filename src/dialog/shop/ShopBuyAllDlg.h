#pragma once
// The two dialogs that buy several goods at once: the buy-all dialog (the tried-on outfit, one
// line per tried goods priced in G or M) and the shopping bag (the goods the player collected,
// with its discount once the M total reaches a threshold). Three rows show the lines under a
// scroll bar; each line has its price options (at the full price) and a selected flag. Self pay
// sends 5020 with every selected goods; a friend's payment sends one bill (5016) per goods, one
// after the other, each after the answer to the one before.
#include <array>
#include <string>
#include <vector>

#include "dialog/shop/ShopDlg.h"

namespace Ctl2D {
class CCtlScrollBar;
}

class CShopBuyAllDlg : public CShopDlg {
public:
    static constexpr uint16_t kMsgMultiBuy = 5020;
    static constexpr uint16_t kMsgMultiBuyAck = 5021;
    static constexpr int kRows = 3;
    static constexpr int kParts = 21;
    static constexpr const char* kLayoutBuyAll = "ShopDlg\\ShopBuyAllDlg.xml";
    static constexpr const char* kFullPriceQuestion = "您装备有打折卡或者免费卡，全身购买将无法使用这些道具，确定按原价购买吗？";

    // One price option of a line: its goods, text at the full price and price.
    struct SEntry {
        int32_t goodsId = 0;
        std::string text;
        int32_t price = 0;
    };
    struct SLine {
        std::string name;
        uint32_t itemId = 0;
        uint8_t currency = 0;
        std::vector<SEntry> entries;
        int32_t chosen = 0;
        uint8_t selected = 1;
    };

    // The tried-on goods by part slot (null: none).
    CShopBuyAllDlg(const std::array<const CItemInfo*, kParts>& tried, IShopDlgOwner* owner);
    ~CShopBuyAllDlg() override;

    void ShowContents() override {}
    void HideContents() override {}
    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void FillRows(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnRowPriceChosen(Ctl2D::ICtlInput* sender, int row);
    void OnRowSelect(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRowPriceButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendListButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPaymentButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPayKindChosen(Ctl2D::ICtlInput* sender, int row);
    void OnBuyAll(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFullPriceAnswer(int answer);
    void SendPurchase();
    void OnMultiBillAck(CMsg* msg);
    void OnMultiBuyAck(CMsg* msg);

    const std::vector<SLine>& GetLines() const { return m_lines; }
    const std::vector<int32_t>& GetGoodsIds() const { return m_goodsIds; }

protected:
    // The shopping bag's form (its layout and its differences).
    CShopBuyAllDlg(IShopDlgOwner* owner, bool bag);
    void AddLine(const CItemInfo* goods);
    virtual void UpdatePaymentChoice();
    virtual void UpdateTotals();
    // The row of one of the three named controls that sent (-1 none).
    int RowOf(Ctl2D::ICtlInput* sender, const std::array<Ctl2D::CCtlBase*, kRows>& controls) const;
    int32_t Position() const;
    SLine* LineAt(int row);
    void CorrectChosen(SLine& line);
    void SetNumber(Ctl2D::CCtlBase* label, int64_t value);

    bool m_bag = false;
    std::vector<SLine> m_lines;
    std::vector<int32_t> m_goodsIds;
    uint8_t m_nextBill = 0;
    uint8_t m_billsSent = 0;
    Ctl2D::CCtlScrollBar* m_pScroll = nullptr;
    std::array<Ctl2D::CCtlBase*, kRows> m_winItem{}, m_itemName{}, m_curPrice{}, m_select{}, m_priceButton{};
    std::array<Ctl2D::CCtlComboButton*, kRows> m_priceLists{};
    std::array<Ctl2D::CCtlAvtShow*, kRows> m_itemShow{};
    Ctl2D::CCtlBase* m_pGTotal = nullptr;
    Ctl2D::CCtlBase* m_pMTotal = nullptr;
};

class CShoppingBagDlg : public CShopBuyAllDlg {
public:
    static constexpr const char* kLayoutBag = "ShopDlg\\ShoppingBagDlg.xml";

    // The bag's discount (percent paid), its M threshold and bulletin (5024), the owner's bag
    // list (emptied by a successful purchase) and the further goods, whose lines come first.
    CShoppingBagDlg(uint8_t discount, int32_t threshold, const std::string& bulletin,
                    std::vector<const CItemInfo*>* bag, const std::vector<const CItemInfo*>& further, IShopDlgOwner* owner);

    void ShowContents() override;
    void HideContents() override;
    void OnSelectAll(Ctl2D::ICtlInput* sender, int value);

protected:
    void UpdatePaymentChoice() override;
    void UpdateTotals() override;

private:
    friend class CShopBuyAllDlg;
    uint8_t m_discount = 100;
    int32_t m_threshold = 0;
    std::string m_bulletin;
    std::vector<const CItemInfo*>* m_ownerBag = nullptr;
    std::vector<const CItemInfo*> m_kept;
    Ctl2D::CCtlBase* m_pGDiscount = nullptr;
    Ctl2D::CCtlBase* m_pMDiscount = nullptr;
};
