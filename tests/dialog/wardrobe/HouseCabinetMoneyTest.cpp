// The wardrobe's money operations: the server's price notices (5007) with their confirmations,
// the sale answer (5005), the renewal answer (7011) and the space purchase (7008, 7009), with
// the requests checked against bytes written here.
#include "CabinetFixture.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/noticebox/NoticeDlg.h"

namespace CabinetTest {

// Drives the wardrobe through its money messages: a server message is delivered, the notice it
// raises is read and answered by a button, and the request sent, the balance or the window is
// compared. The helpers build message bytes, bring up a wardrobe with an expired item and answer
// the open notice. The catalogue decides the path of a renewal: empty, as in this fixture, the
// price comes from the server's notice; filled, as in the derived fixture, the renewal window
// opens with prices of its own. Requests sent while opening are cleared first, so that the checks
// see only the step under test.
class CabinetMoney : public Cabinet {
protected:
    // The open question answered by its buttons (1 OK, anything else cancel).
    void AnswerNotice(int answer)
    {
        // The ASSERT leaves only this helper, not the calling test; it keeps the click from being
        // made with no notice open.
        ASSERT_NE(Notice(), nullptr);
        Click(answer == 1 ? "Dialog-OK" : "Dialog-Cancel");
        Steps(50);
    }
    // The field after the name, the sale price, is 0 here, so the message reads as a renewal offer
    // made of days, currency and the last price.
    static Bytes RenewForm(const std::string& name, int16_t days, uint8_t currency, int32_t price)
    {
        Bytes b = I32Body(0);
        Str(b, name);
        I32(b, 0);
        I16(b, days);
        U8(b, currency);
        I32(b, price);
        return b;
    }
    // The same layout as RenewForm, but with the price right after the name and the renewal fields
    // zero, which makes the wardrobe ask about a sale.
    static Bytes SaleForm(const std::string& name, int32_t price)
    {
        Bytes b = I32Body(0);
        Str(b, name);
        I32(b, price);
        I16(b, 0);
        U8(b, 0);
        I32(b, 0);
        return b;
    }
    // The expired trousers at index 1, offered for renewal by a double click.
    void OpenWithExpired()
    {
        SRecord coat;
        coat.id = 20001;
        SRecord old;
        old.id = 30001;
        old.expired = 1;
        Dress(20001, 2);
        Dress(30001, 3);
        Open();
        List({coat, old});
        Steps(100);
        // Without this the double click stops at the notice that the goods list is still loading.
        // The catalogue holds no goods here, so the item becomes the pending renewal and only a
        // notice is shown.
        m_catalog.m_ready = 1;
        DoubleClick("CabinetButton2");
        ClearSent();
    }
    CItemCatalog m_catalog;
};

TEST_F(CabinetMoney, RenewalNoticesByCurrencyAndPrice)
{
    struct SCase {
        uint8_t currency;
        int32_t price;
        std::string text;
    };
    // Currencies 0, 1 and 4 name a unit in the text; 2 has none, so its 9 stands alone.
    const SCase cases[] = {
        {0, 500, "该物品已到期，花费500G币可继续使用30天"},
        {1, 20, "该物品已到期，花费20M币可继续使用30天"},
        {4, 7, "该物品已到期，花费7积分可继续使用30天"},
        {2, 9, "该物品已到期，花费9可继续使用30天"},
    };
    for (const SCase& c : cases) {
        OpenWithExpired();
        Deliver(CHouseCabinetDlg::kMsgPriceNotice, RenewForm("牛仔长裤", 30, c.currency, c.price));
        EXPECT_EQ(NoticeText(), c.text);
        // The arrival of the price ends the pending state, before the question is answered.
        EXPECT_FALSE(m_cabinet->RenewPending());
        AnswerNotice(1);
        // The trousers' place code, the cabinet's.
        EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgRenew), std::vector<Bytes>{(Bytes{0xFF, 0xFF})});
        m_cabinet.reset();
    }
    OpenWithExpired();
    // Both prices are 0, so there is nothing to offer: the text says so and the renewal index
    // falls from 1 to -1.
    Deliver(CHouseCabinetDlg::kMsgPriceNotice, RenewForm("牛仔长裤", 30, 0, 0));
    EXPECT_EQ(NoticeText(), "该物品不能续费");
    EXPECT_EQ(m_cabinet->RenewIndex(), -1);
}

TEST_F(CabinetMoney, SalesCreditOnlyWhenConfirmed)
{
    Own().m_gCoins = 100;
    SRecord coat;
    coat.id = 20001;
    Dress(20001, 2);
    Open();
    List({coat});
    Steps(100);
    // The notice names the item only by its text, so the place in the sale request has to come
    // from this selection.
    Press("CabinetButton1");
    ClearSent();
    // Cancelled: a later answer credits nothing.
    Deliver(CHouseCabinetDlg::kMsgPriceNotice, SaleForm("外套", 40));
    EXPECT_EQ(NoticeText(), "外套出售价格：40G币");
    AnswerNotice(2);
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgSell).empty());
    // The answer carries no price, so the credit must come from the notice confirmed before it.
    Bytes done;
    I16(done, 3);
    I32(done, 0);
    Deliver(CHouseCabinetDlg::kMsgSaleAck, done);
    EXPECT_EQ(Own().m_gCoins, 100);
    // Confirmed: the selected item's place, then the credit.
    Deliver(CHouseCabinetDlg::kMsgPriceNotice, SaleForm("外套", 40));
    // The cancel kept the selection, so the coat need not be pressed again; confirming clears it
    // to -1.
    AnswerNotice(1);
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgSell), std::vector<Bytes>{(Bytes{0xFF, 0xFF})});
    EXPECT_EQ(m_cabinet->WearSelected(), -1);
    Deliver(CHouseCabinetDlg::kMsgSaleAck, done);
    // The price kept from the confirmed notice is added, 100 + 40 = 140, and the label follows the
    // balance.
    EXPECT_EQ(Own().m_gCoins, 140);
    EXPECT_EQ(Text("Money_G"), "140");
    // A price past the balance's range leaves the balance at its top instead of wrapping.
    List({coat});
    Steps(100);
    // The confirmed sale dropped the selection, so the coat is pressed anew; without it the
    // confirmation would send no request.
    Press("CabinetButton1");
    Deliver(CHouseCabinetDlg::kMsgPriceNotice, SaleForm("外套", INT32_MAX));
    AnswerNotice(1);
    Deliver(CHouseCabinetDlg::kMsgSaleAck, done);
    EXPECT_EQ(Own().m_gCoins, INT32_MAX);
}

TEST_F(CabinetMoney, AnUnaskedNoticeWithoutASelectionSendsNothing)
{
    Open();
    List({});
    Steps(100);
    ClearSent();
    Deliver(CHouseCabinetDlg::kMsgPriceNotice, SaleForm("外套", 40));
    AnswerNotice(1);
    // All requests are checked, not the sale's alone: with no item selected there is no place to
    // send.
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(CabinetMoney, RenewalAnswers)
{
    struct SCase {
        int32_t fame;
        std::string text;
    };
    for (const SCase& c : {SCase{0, "续费成功"}, SCase{5, "续费成功\n(本次续费使您获得5知名度)"}}) {
        OpenWithExpired();
        // A success holds the result 0, the fame gained and the renewed item's id, which has to be
        // that of the item waiting for renewal.
        Bytes ok = I32Body(0);
        I32(ok, c.fame);
        I32(ok, 30001);
        Deliver(CHouseCabinetDlg::kMsgRenewAck, ok);
        EXPECT_EQ(NoticeText(), c.text);
        EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest), std::vector<Bytes>{I32Body(0)});
        EXPECT_EQ(FlagOf(CHouseCabinetDlg::kMsgListComplete), 0);
        EXPECT_EQ(FlagOf(CHouseCabinetDlg::kMsgBalanceRequest), 0);
        EXPECT_TRUE(Visible("HouseCabinetWin"));
        m_cabinet.reset();
    }
    // Another item's answer shows nothing; a refusal its text.
    OpenWithExpired();
    const std::string before = NoticeText();
    Bytes other = I32Body(0);
    I32(other, 5);
    // 20001 is the coat while 30001 waits for renewal, so even a success with fame 5 is ignored.
    I32(other, 20001);
    Deliver(CHouseCabinetDlg::kMsgRenewAck, other);
    EXPECT_EQ(NoticeText(), before);
    EXPECT_TRUE(m_net->m_sent.empty());
    // A refusal is the result alone, with no id to match against the waiting item.
    Deliver(CHouseCabinetDlg::kMsgRenewAck, I32Body(-3));
    EXPECT_EQ(NoticeText(), "G币/M币不足，续费失败：");
}

TEST_F(CabinetMoney, SpacePurchase)
{
    Own().m_gCoins = 5000;
    Open();
    List({});
    Steps(100);
    ClearSent();
    Click("other_all_coat");
    EXPECT_EQ(NoticeText(), "是否花费1000G币扩充空间？");
    AnswerNotice(1);
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgBuySpace), std::vector<Bytes>{I32Body(200)});
    struct SCase {
        int32_t kind, capacity;
        int pages;
        std::string text;
    };
    // A page has nine slots: 27 fill 3 pages and 28 need a fourth. Kind 100 stores its 50 as the
    // capacity too but leaves the clothes pages at 4, where 50 slots would take 6.
    const SCase cases[] = {
        {200, 27, 3, "花费 1000 G币\r\n服装空间增加到27格"},
        {200, 28, 4, "花费 1000 G币\r\n服装空间增加到28格"},
        {100, 50, 4, "花费 1000 G币\r\n衣柜容量已扩充至50格"},
    };
    // Confirming took nothing yet: the balance falls with each answer, to 4000, 3000 and 2000,
    // although only one purchase was asked for.
    int32_t coins = 5000;
    for (const SCase& c : cases) {
        Bytes b = I32Body(c.kind);
        I32(b, 0);
        I32(b, 1000);
        I32(b, c.capacity);
        Deliver(CHouseCabinetDlg::kMsgSpaceAck, b);
        coins -= 1000;
        EXPECT_EQ(m_cabinet->WearPageCount(), c.pages) << c.capacity;
        EXPECT_EQ(NoticeText(), c.text);
        EXPECT_EQ(Own().m_wardrobeCapacity, c.capacity);
        EXPECT_EQ(Own().m_gCoins, coins);
    }
    // A refusal ends after the -1, with no price or capacity behind it, and the balance stays at
    // 2000.
    Bytes refused = I32Body(200);
    I32(refused, -1);
    Deliver(CHouseCabinetDlg::kMsgSpaceAck, refused);
    EXPECT_EQ(NoticeText(), "G币不足或空间已达到最大数量，购买空间失败");
    EXPECT_EQ(Own().m_gCoins, coins);
}

} // namespace CabinetTest

namespace CabinetTest {

// Fills the catalogue before the double click, so that the expired trousers lead to the renewal
// window instead of a notice.
class CabinetRenew : public CabinetMoney {
protected:
    // The expired trousers (currency 0 or 6) and their goods record in the catalogue.
    void OpenRenewal(uint8_t itemCurrency, uint8_t priceMode, int options)
    {
        auto goods = std::make_unique<CItemInfo>();
        goods->goodsId = 900;
        goods->itemId = 30001;
        std::snprintf(goods->name, sizeof goods->name, "%s", "牛仔长裤");
        goods->currency = priceMode;
        // Three options give offer 901 at 100, 902 at 200 and 903 at 300. With none, the goods id
        // 900 is what is left to send.
        for (int k = 0; k < options; ++k) {
            CItemOffer offer;
            offer.goodsId = uint32_t(901 + k);
            offer.price = 100 * (k + 1);
            offer.currency = priceMode;
            (priceMode == 1 ? goods->mOffers : goods->gOffers).push_back(offer);
        }
        // Ownership passes to the catalogue, so the record has to be complete by now; the local
        // pointer is empty afterwards.
        m_catalog.AddGoods(std::move(goods));
        SRecord coat;
        coat.id = 20001;
        SRecord old;
        old.id = 30001;
        old.expired = 1;
        old.currency = itemCurrency;
        Dress(20001, 2);
        Dress(30001, 3);
        Open();
        List({coat, old});
        Steps(100);
        m_catalog.m_ready = 1;
        DoubleClick("CabinetButton2");
        ClearSent();
    }
};

TEST_F(CabinetRenew, ASinglePriceSendsTheGoodsId)
{
    OpenRenewal(0, 2, 0);
    EXPECT_TRUE(Visible("RenewWin"));
    EXPECT_FALSE(Visible("HouseCabinetWin"));
    EXPECT_FALSE(Visible("price"));
    EXPECT_EQ(Text("ItemName"), "牛仔长裤");
    EXPECT_EQ(m_cabinet->PriceCount(), 0);
    Click("renew");
    // The same message as after a confirmed price notice, with another body: four bytes of goods
    // id here, two bytes of place there.
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgRenew), std::vector<Bytes>{I32Body(900)});
    Click("notrenew");
    EXPECT_FALSE(Visible("RenewWin"));
    EXPECT_TRUE(Visible("HouseCabinetWin"));
}

TEST_F(CabinetRenew, ThreeOptionsAndTheGoldLeafBalance)
{
    Own().m_goldLeaves = 77;
    Own().m_mCoins = 5;
    OpenRenewal(6, 0, 3);
    EXPECT_EQ(m_cabinet->PriceCount(), 3);
    // The first offer is chosen from the start, so there is an id to send even if no price is
    // picked.
    EXPECT_EQ(m_cabinet->RenewPriceId(), 901);
    EXPECT_TRUE(Visible("back2"));
    EXPECT_FALSE(Visible("back1"));
    EXPECT_EQ(Text("G_count"), "77 金叶子");
    EXPECT_EQ(Text("M_count"), "5 M");
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("price_list"));
    ASSERT_NE(list, nullptr);
    Click("price");
    EXPECT_TRUE(Visible("price_list"));
    Ctl2D::CCtlButton* third = list->GetChild(2);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->IsVisible());
    EXPECT_FALSE(list->GetChild(3)->IsVisible());
    // The button is cast to ICtlInput before it becomes an integer, since the address of a base
    // can differ from that of the whole object.
    list->Raise(Ctl2D::kOnChildClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(third)), 0);
    EXPECT_FALSE(Visible("price_list"));
    EXPECT_EQ(m_cabinet->RenewPriceId(), 903);
    Click("renew");
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgRenew), std::vector<Bytes>{I32Body(903)});
}

} // namespace CabinetTest
