// The buy form's OK in its order (flash sale, the pet's naming stage, event periods, single-sex
// goods, the H-coin question, a friend's bill, vouchers) and the request bytes written out by hand.
#include "ShopDlgFixture.h"

namespace shop_dlg_buy_test {

using shop_dlg_test::Goods;

// Presses the buy form's buttons and compares the requests byte by byte. A purchase may stop at a
// refusal, at the H-coin question or, for a pet, at the naming stage before a request goes out. No
// answer is delivered in these tests, so after a request the form stays open and can be used
// again.
class ShopDlgBuy : public shop_dlg_test::ShopDlg {
protected:
    void SetPeriod(int32_t value) { m_fx.options->SetEventPeriod(value); }
};

TEST_F(ShopDlgBuy, SelfPayAsksAboutHCoinsThenSends5002)
{
    CItemInfo coat = Goods(1);
    CShopDlg& dlg = OpenBuy(coat);
    // The sale flag is sent as the byte after the goodsId. It stays set for the second purchase,
    // whose body again has 01 there.
    dlg.SetSaleFlag(1);
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeKind(), 3);
    EXPECT_EQ(m_fx.NoticeText(), "本次交易有剩余H币可供支付,是否使用H币支付?(H币支付金额不足部分,由M币自动补足)");
    EXPECT_TRUE(m_net->m_sent.empty());
    Answer("Dialog-OK");
    ASSERT_EQ(SentIds(), std::vector<int>{5002});
    EXPECT_EQ(m_net->m_flags[0], 1);
    // goods 5001, sale 1, voucher 0, use H 1
    EXPECT_EQ(SentHex(0), "89130000" "01" "00" "01000000");
    Clear();
    m_fx.Click("ok");
    // "Cancel" turns down the H-coins, not the purchase: a 5002 still goes out, with 0 in the last
    // field.
    Answer("Dialog-Cancel");
    EXPECT_EQ(SentHex(0), "89130000" "01" "00" "00000000") << "any other answer buys with M coins alone";
}

TEST_F(ShopDlgBuy, AHeldRequestWaitsForThePassword)
{
    // The fixture switches the password off, so the test has to switch it on; the fixture's
    // destructor restarts the shared object for the next test.
    CSecurityPassword::Instance()->m_required = 1;
    CSecurityPassword::Instance()->m_hasPassword = 1;
    CItemInfo coat = Goods(1);
    OpenBuy(coat);
    m_fx.Click("ok");
    Answer("Dialog-OK");
    EXPECT_TRUE(m_net->m_sent.empty()) << "held until the security password is given";
    // The request is complete when it is held, with the answer about the H-coins already in its
    // last field.
    EXPECT_EQ(CSecurityPassword::Instance()->m_heldMsg.GetID(), 5002);
    EXPECT_EQ(shop_dlg_test::BodyHex(CSecurityPassword::Instance()->m_heldMsg), "89130000" "00" "00" "01000000");
}

TEST_F(ShopDlgBuy, EventPeriodsRefuseOutOfSeasonGoods)
{
    // Each period sells its own goods and refuses the other's: 100965 goes in period 1 and 202102
    // in period 2. In period 0 both groups are refused, while the ordinary 5001 is sold.
    const struct {
        int32_t period;
        uint32_t goodsId;
        const char* refusal; // null: sold
    } cases[] = {
        {1, 202102, "不在情人节活动期间!"}, {1, 100965, nullptr},
        {2, 202102, nullptr},              {2, 100966, "不在新年活动期间！"},
        {0, 202103, "不在活动期间！"},      {0, 100965, "不在活动期间！"},
        {0, 5001, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.goodsId);
        SetPeriod(c.period);
        CItemInfo coat = Goods(1);
        // The check goes by the id of the offer being bought, not by the record's `goodsId`, which
        // stays 5001.
        coat.mOffers[0].goodsId = c.goodsId;
        OpenBuy(coat);
        m_fx.Click("ok");
        Frame();
        if (c.refusal) {
            EXPECT_EQ(m_fx.NoticeKind(), 1);
            EXPECT_EQ(m_fx.NoticeText(), c.refusal);
            // An event refusal closes the form once answered, unlike the refusal for the wrong
            // sex.
            EXPECT_TRUE(ClosesSoon());
        } else {
            EXPECT_EQ(m_fx.NoticeKind(), 3) << "the H-coin question";
        }
        Answer(c.refusal ? "Dialog-Close" : "Dialog-Cancel");
        m_dlg.reset();
    }
}

TEST_F(ShopDlgBuy, SingleSexGoodsAreRefusedAndTheDialogStays)
{
    // Gender 0 is refused 101251 and 401251, gender 1 is refused 101250 and 301250. The last two
    // cases swap the ids to show that the other gender gets past the check.
    const struct {
        uint8_t gender;
        uint32_t goodsId;
        const char* refusal;
    } cases[] = {
        {0, 101251, "女生购买无效!"}, {0, 401251, "女生购买无效!"}, {1, 101250, "男生购买无效!"},
        {1, 301250, "男生购买无效!"}, {1, 101251, nullptr},         {0, 101250, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.gender) << " " << c.goodsId);
        // The fixture's record has gender 1, so it is set for each case before the form opens.
        Own().m_gender = c.gender;
        CItemInfo coat = Goods(1);
        coat.mOffers[0].goodsId = c.goodsId;
        OpenBuy(coat);
        m_fx.Click("ok");
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.refusal ? c.refusal : "本次交易有剩余H币可供支付,是否使用H币支付?(H币支付金额不足部分,由M币自动补足)");
        Answer(c.refusal ? "Dialog-Close" : "Dialog-Cancel");
        if (c.refusal)
            EXPECT_FALSE(ClosesSoon());
        m_dlg.reset();
    }
}

TEST_F(ShopDlgBuy, AFriendPaysByBill)
{
    CItemInfo coat = Goods(1);
    CShopDlg& dlg = OpenBuy(coat);
    dlg.OnPayKind(nullptr, 1);
    EXPECT_EQ(Label("curpayment"), "好友支付");
    EXPECT_TRUE(Enabled("PlayerName"));
    EXPECT_TRUE(Enabled("FriendList"));
    m_fx.SetEditText("PlayerName", "Bob");
    // A bill goes out at once, without the H-coin question, and carries neither the sale byte nor
    // the voucher byte.
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5016});
    // "Bob", goods 5001
    EXPECT_EQ(SentHex(0), "0300" "426f62" "89130000");
    dlg.OnPayKind(nullptr, 0);
    EXPECT_FALSE(Enabled("PlayerName"));
    EXPECT_EQ(Label("curpayment"), "自己支付");
}

TEST_F(ShopDlgBuy, VoucherCancelThenOkSendsTheVoucherFormWithChoiceZero)
{
    // Pay option 1 enables the first voucher button and leaves the second disabled.
    m_shop.payOption = 1;
    CItemInfo coat = Goods(1);
    CShopDlg& dlg = OpenBuy(coat);
    EXPECT_TRUE(Enabled("djq1"));
    EXPECT_FALSE(Enabled("djq2"));
    dlg.OnPayKind(nullptr, 2);
    EXPECT_TRUE(Visible("djq"));
    EXPECT_FALSE(Enabled("price"));
    // This closes the voucher panel and frees the price button, but the pay kind stays at
    // vouchers. OK therefore sends the short form of six bytes and asks nothing about H-coins.
    m_fx.Click("cancle");
    EXPECT_FALSE(Visible("djq"));
    EXPECT_TRUE(Enabled("price"));
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5002});
    EXPECT_EQ(SentHex(0), "89130000" "00" "00") << "goods, sale, voucher 0: no use-H field";
    Clear();
    // A voucher chosen and accepted: the voucher form with its choice, then the choice resets.
    dlg.OnPayKind(nullptr, 2);
    // Accepting the voucher sends the request directly, with no press of OK. The choice returns to
    // 0 afterwards, so it does not carry over to the next purchase.
    m_fx.Click("djq1");
    Answer("Dialog-OK");
    EXPECT_EQ(SentHex(0), "89130000" "00" "01");
    EXPECT_EQ(dlg.GetVoucherChoice(), 0);
}

TEST_F(ShopDlgBuy, FlashSaleSends59000WithTheRecordsGoods)
{
    CItemInfo coat = Goods(1);
    // The record's id now differs from its first offer's 5001, so the body shows which one is
    // sent: 9100 is 0x238C.
    coat.goodsId = 9100;
    // The last argument is the flash price. It replaces the offer's 1000 in the label and in the
    // remainder, 2000 - 250 = 1750, and the price choice is locked.
    OpenBuy(coat, 0, 0, 0, 250);
    EXPECT_EQ(Label("CurPrice"), "30天  250M");
    EXPECT_EQ(Label("M_count"), "1750 M");
    EXPECT_FALSE(Enabled("price"));
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{59000});
    EXPECT_EQ(SentHex(0), "8c230000");
}

TEST_F(ShopDlgBuy, PetNamesAreCheckedThenBought)
{
    CItemInfo pet = Goods(1, 41000, 1000006);
    CShopDlg& dlg = OpenBuy(pet, 1);
    EXPECT_EQ(Label("function"), "购物折扣 ");
    EXPECT_FALSE(Visible("namepet"));
    // For a pet the first OK does not buy; it swaps the purchase page for the naming page, where
    // `nameok` goes on.
    m_fx.Click("ok");
    EXPECT_TRUE(Visible("namepet"));
    EXPECT_FALSE(Visible("buypet"));
    // The length is counted in bytes, and 4 to 12 are accepted. Six double-byte characters just
    // fit, and one more letter makes 13. An empty name has its own text and is not reported as too
    // short.
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"abcdefghijkl", nullptr},          // 12 bytes
        {"abcdefghijklm", "伙伴名过长 "},   // 13
        {"abcd", nullptr},                  // 4
        {"abc", "伙伴名过短 "},             // 3
        {"", "伙伴名不能为空! "},
        {"宠物宠物宠物", nullptr},          // six double-byte characters: 12 bytes
        {"宠物宠物宠物a", "伙伴名过长 "},
        {"ab$cd", "伙伴名含有非法字符 "},
        {"ab~cd", "伙伴名含有非法字符 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        m_fx.SetEditText("Petname", c.name);
        m_fx.Click("nameok");
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.refusal ? c.refusal : "本次交易有剩余H币可供支付,是否使用H币支付?(H币支付金额不足部分,由M币自动补足)");
        Answer(c.refusal ? "Dialog-Close" : "Dialog-OK");
        // An accepted name leads to the H-coin question and then to one request; a refused one
        // sends nothing and leaves the form open for another try.
        EXPECT_EQ(m_net->m_sent.size(), c.refusal ? 0u : 1u);
        EXPECT_FALSE(ClosesSoon());
    }
    Clear();
    m_fx.SetEditText("Petname", "Tibi");
    m_fx.Click("nameok");
    Answer("Dialog-OK");
    // goods 5001, sale 0, voucher 0, use H 1, "Tibi"
    EXPECT_EQ(SentHex(0), "89130000" "00" "00" "01000000" "0400" "54696269");
}

TEST_F(ShopDlgBuy, APetWithoutTheFundsIsRefusedAndTheFriendsBillCarriesTheName)
{
    CItemInfo pet = Goods(1, 41000, 1000006);
    // 2500 is more than the 2000 M of the own record, so the first OK is refused before any name
    // is asked for.
    pet.mOffers[0].price = 2500;
    OpenBuy(pet, 1);
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "G币/M币/积分不足 请检查");
    // The form is destroyed while its notice is still up, and the notice is answered afterwards.
    m_dlg.reset();
    Answer("Dialog-Close");

    CShopDlg& dlg = OpenBuy(pet, 1);
    dlg.OnPayKind(nullptr, 1);
    m_fx.SetEditText("PlayerName", "Bob");
    m_fx.SetEditText("Petname", "Tibi");
    // The bill is sent although 2500 exceeds the player's own M. The pet's name follows the
    // goodsId, again as a two-byte length and the text.
    m_fx.Click("nameok");
    EXPECT_EQ(SentHex(0), "0300" "426f62" "89130000" "0400" "54696269");
}

} // namespace shop_dlg_buy_test
