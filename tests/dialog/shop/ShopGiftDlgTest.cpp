// The gift and pet-gift forms: their prices, the coupon question, the checks of OK in order, the
// request bytes of 5008 and 59006, and the gift answers 5009 and 59007.
#include "ShopDlgFixture.h"

namespace shop_gift_dlg_test {

using shop_dlg_test::Goods;
using shop_dlg_test::Ints;

class ShopGiftDlg : public shop_dlg_test::ShopDlg {
protected:
    // The form receives the address of the goods, so callers pass a named local that lives as long
    // as the form is used; a temporary would be gone after the call. A nonzero flash makes OK send
    // 59006 instead of 5008.
    CShopGiftDlg& OpenGift(const CItemInfo& goods, int32_t flash = 0)
    {
        return Open(std::make_unique<CShopGiftDlg>(&goods, &m_shop, flash));
    }
    CShopPetGiftDlg& OpenPetGift(const CItemInfo& goods)
    {
        return Open(std::make_unique<CShopPetGiftDlg>(&goods, &m_shop, 0));
    }
    void Fill(const char* recipient, const std::string& content, const char* title = "Hi")
    {
        m_fx.SetEditText("PlayerName", recipient);
        m_fx.SetEditText("Title", title);
        m_fx.SetEditText("Content", content.c_str());
    }
};

// The rate alone counts: 1000 * 8 / 10 = 800, and the coupon of 85 takes nothing more off, even at
// level 11.
TEST_F(ShopGiftDlg, PricesUseNoCouponAndTheCardsKeepTheFullPrice)
{
    m_shop.rate = 8.0f;
    SetCoupon(85);
    SetLevel(11);
    CItemInfo coat = Goods(1);
    OpenGift(coat);
    EXPECT_EQ(Label("CurPrice"), "30天  800M");
    EXPECT_EQ(Label("M_count"), "1200 M");
    EXPECT_TRUE(Visible("FriendList"));
    EXPECT_TRUE(Enabled("PlayerName"));
    EXPECT_FALSE(Visible("Map1"));
    m_dlg.reset();
    // With this card item the rate of 8.0 no longer applies, neither at opening nor when another
    // price is chosen: 3000 stays 3000 instead of 2400.
    Own().m_discountCardItem = 101037;
    CShopGiftDlg& dlg = OpenGift(coat);
    EXPECT_EQ(Label("CurPrice"), "30天  1000M");
    dlg.OnPriceChosenGift(nullptr, 1);
    EXPECT_EQ(Label("CurPrice"), "永久  3000M");
    EXPECT_EQ(dlg.GetGoodsId(), 5002);
    m_dlg.reset();
    // The pet gift knows no card rule.
    CItemInfo pet = Goods(1, 100, 1000011);
    // The card item is still set from above, so 800 shows that this form applies the rate
    // regardless of it.
    OpenPetGift(pet);
    EXPECT_EQ(Label("CurPrice"), "30天  800M");
    EXPECT_EQ(Label("function"), "开朗活泼，心情值减少速度减半");
}

TEST_F(ShopGiftDlg, ContentOf149BytesIsSentAnd150Refused)
{
    CItemInfo coat = Goods(1);
    OpenGift(coat);
    Fill("Bob", std::string(150, 'x'));
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "留言字数太长");
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_FALSE(ClosesSoon());
    Answer("Dialog-Close");
    // The refusal left the form open, so the same form is filled again.
    Fill("Bob", "Yo");
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5008});
    EXPECT_EQ(m_net->m_flags[0], 1);
    // "Bob", "Hi", "Yo", goods 5001, gift flag 0
    EXPECT_EQ(SentHex(0), "0300426f62" "02004869" "0200596f" "89130000" "00");
    // Clearing makes index 0 mean the next request.
    Clear();
    Fill("Bob", std::string(149, 'x'), "");
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{5008});
    // The terms are "Bob" with its length, the empty title's length, the content's length and
    // bytes, the goods id and the gift flag: 163 bytes.
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 5u + 2u + 2u + 149u + 4u + 1u) << "an empty title is allowed";
}

TEST_F(ShopGiftDlg, RecipientAndEventChecksInOrder)
{
    // Cases that break two rules fix the order: an overlong text is reported before an empty
    // recipient, and so is goods 100966. 201251 is refused while its neighbour 201252 is sent. Of
    // the refusals, the two that tell the player to give the goods after a game also close the
    // form.
    const struct {
        const char* recipient;
        size_t content;
        uint32_t goodsId;
        const char* text; // null: sent
        bool closes;
    } cases[] = {
        {"", 150, 5001, "留言字数太长", false},
        {"", 10, 5001, "请输入受赠者昵称", false},
        {"Bob", 10, 202102, "请购买后在游戏结束时赠送!", true},
        {"", 10, 100966, "请购买后在游戏结束时赠送!", true},
        {"Bob", 10, 201251, "此物品无法赠送!", false},
        {"Bob", 10, 201252, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recipient << " " << c.content << " " << c.goodsId);
        CItemInfo coat = Goods(1);
        // The first offer's id is the one OK works with while no other price has been chosen.
        coat.mOffers[0].goodsId = c.goodsId;
        OpenGift(coat);
        Fill(c.recipient, std::string(c.content, 'x'));
        m_fx.Click("ok");
        Frame();
        if (c.text)
            EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_EQ(m_net->m_sent.size(), c.text ? 0u : 1u);
        EXPECT_EQ(ClosesSoon(), c.closes);
        m_fx.ui->CloseNoticeNow();
        m_dlg.reset();
        Clear();
    }
}

TEST_F(ShopGiftDlg, AFlashSaleGiftSkipsTheSingleSexCheck)
{
    CItemInfo coat = Goods(1);
    // Record and first offer carry the same id, so the outcome does not hang on which of them a
    // check reads.
    coat.goodsId = 101250;
    coat.mOffers[0].goodsId = 101250;
    OpenGift(coat, 300);
    Fill("Bob", "Yo");
    m_fx.Click("ok");
    ASSERT_EQ(SentIds(), std::vector<int>{59006});
    // 82 8b 01 00 is 0x18B82 = 101250. Unlike 5008, this body ends with the goods id and has no
    // gift flag.
    EXPECT_EQ(SentHex(0), "0300426f62" "02004869" "0200596f" "828b0100");
}

TEST_F(ShopGiftDlg, ACouponAsksFirst)
{
    SetCoupon(85);
    CItemInfo coat = Goods(1);
    OpenGift(coat);
    Fill("", "Yo");
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请输入受赠者昵称") << "the gift form checks the recipient before asking";
    Answer("Dialog-Close");
    Fill("Bob", "Yo");
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeKind(), 6);
    EXPECT_EQ(m_fx.NoticeText(), "升级折扣只能自行购买，不能赠送和账单购买，确定按原价购买吗？");
    // Yes sends the request at once, without a second click on OK.
    Answer("Dialog-Yes");
    EXPECT_EQ(SentIds(), std::vector<int>{5008});
    m_dlg.reset();
    // Without this the 5008 sent above would still be listed and the final check for no request
    // would fail.
    Clear();
    // The pet gift asks even with an empty recipient, which is refused after the answer.
    CItemInfo pet = Goods(1, 41000, 1000006);
    OpenPetGift(pet);
    Fill("", "Yo");
    m_fx.Click("ok");
    Frame();
    EXPECT_EQ(m_fx.NoticeKind(), 6);
    Answer("Dialog-Yes");
    EXPECT_EQ(m_fx.NoticeText(), "请输入受赠者昵称");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ShopGiftDlg, GiftAnswers)
{
    // The limit appears in the text for -103.
    m_shop.buyLimit = 2;
    // The first number is the result code, and after a 0 the second is the fame gained, whose line
    // is left out when it is 0. The same code can differ by message: -102 means wrong goods data
    // in 5009 but sold out in 59007.
    const struct {
        uint16_t id;
        std::vector<int32_t> body;
        const char* text;
        bool closes;
    } cases[] = {
        {5009, {0, 0}, "赠送成功!\n恭喜您与该好友的亲密度增加1点！", true},
        {5009, {0, 7}, "赠送成功!\n(本次购买使您获得7知名度)\n恭喜您与该好友的亲密度增加1点！", true},
        {5009, {-12}, "伙伴不能赠送!", false},
        {5009, {1}, "不能赠送异性服饰或者该昵称不存在，请检查后重新赠送", false},
        {5009, {4}, "发送失败，对方信箱已满", false},
        {5009, {-102}, "商品信息错误,请检查", false},
        {59007, {-102}, "本件商品已经售罄，欢迎你抢购下一件商品", false},
        {59007, {-103}, "每人限购2件，请等待下件商品", false},
        {59007, {-99}, "商品信息错误,请检查", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.body[0]);
        CItemInfo coat = Goods(1);
        // A form opened without flash handles both answers, and no request has to precede them.
        OpenGift(coat);
        Deliver(c.id, Ints(c.body));
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_EQ(ClosesSoon(), c.closes);
        // A successful gift sends 2086 as well as closing the form; a refusal sends nothing.
        EXPECT_EQ(SentIds(), c.closes ? std::vector<int>{2086} : std::vector<int>{});
        m_fx.ui->CloseNoticeNow();
        m_dlg.reset();
        Clear();
    }
}

} // namespace shop_gift_dlg_test
