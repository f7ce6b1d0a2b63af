// The answers of the buy form (5003, 59001, 5017): the success cases in order with the fame
// suffix, the follow-up question and its answer, the notice kinds of -4, -17 and -20, the result
// tables, answers cut short, and the name list of 2032.
#include "ShopDlgFixture.h"

namespace shop_dlg_answers_test {

using shop_dlg_test::Goods;
using shop_dlg_test::Ints;

// A buy form holding a pack entry, as the pack dialog does.
class CPackProbe : public CShopDlg {
public:
    using CShopDlg::CShopDlg;
    // Must be called before the answer arrives, as the follow-up question depends on it. Just the
    // pointer is kept, so the record has to outlive the form.
    void SetPackEntry(const CItemInfo* pack) { m_pPackEntry = pack; }
};

// The tests open a form, hand it an answer with `Deliver` without pressing OK first, run a frame
// so that the notice appears, and then look at the notice, the requests that follow and whether
// the form closes. `OpenBuy` empties the record of sent requests, so what is found there
// afterwards was caused by the answer or by a button pressed since.
class ShopDlgAnswers : public shop_dlg_test::ShopDlg {
protected:
};

TEST_F(ShopDlgAnswers, SuccessTextsInOrder)
{
    // The text depends on the goods' kind or item id and on the answer's id: the same pet goods is
    // sent to the house after 5003 and to the mail after 59001. The suffix appears for any fame
    // but 0, also for -3.
    const struct {
        uint16_t id;
        uint32_t kind, item;
        uint8_t pet;
        int32_t fame;
        const char* text;
    } cases[] = {
        {5003, 100, 100789, 0, 0, "购买成功"},
        {5003, 100, 100789, 0, 7, "购买成功\n(本次购买使您获得7知名度)"},
        {5003, 21000, 110001, 0, 0, "购买成功 请去道具包查收"},
        {5003, 100, 1120000, 0, 0, "购买成功 请去道具包查收"},
        {5003, 100, 1090001, 0, 0, "购买成功,请到伙伴食物栏查看 "},
        {5003, 41000, 1000006, 1, 0, "购买成功 请去我的小屋查收"},
        {59001, 41000, 1000006, 1, 0, "购买成功 请去邮件查收"},
        {59001, 41000, 1000006, 1, -3, "购买成功 请去邮件查收\n(本次购买使您获得-3知名度)"},
        {5003, 42000, 1200, 0, 0, "购买成功 请去我的小屋查收"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.kind << " " << c.item << " " << c.fame);
        // The coupon starts at 85, so reading 0 afterwards proves that the success cleared it.
        SetCoupon(85);
        // Cleared before the form opens, so 242 has to be the only effect from the opening to the
        // closing.
        m_sounds.clear();
        CItemInfo goods = Goods(1, c.kind, c.item);
        OpenBuy(goods, c.pet);
        // The body ends after the fame. With no item id in third place the plain notice comes
        // instead of a question.
        Deliver(c.id, Ints({0, c.fame}));
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_TRUE(ClosesSoon());
        EXPECT_EQ(Own().m_couponByte, 0) << "the coupon is spent";
        EXPECT_EQ(m_sounds, std::vector<int>{242});
        // 2086 follows both answers; 5028 and 63442 go ahead of it after 5003 alone, and the order
        // counts.
        EXPECT_EQ(SentIds(), c.id == 5003 ? std::vector<int>({5028, 63442, 2086}) : std::vector<int>({2086}));
        EXPECT_EQ(m_net->m_flags, c.id == 5003 ? std::vector<int>({0, 1, 1}) : std::vector<int>({1}));
        Answer("Dialog-Close");
        m_dlg.reset();
        Clear();
    }
}

TEST_F(ShopDlgAnswers, WearNowQuestionAndItsAnswers)
{
    // The first case returns this very item, so "Yes" has nothing to change; 110002 differs and
    // has to be sent as 7002.
    Own().m_baseParts[3] = 110001;
    const struct {
        int32_t item;
        const char* button;
        std::vector<int> sent;
    } cases[] = {
        {110001, "Dialog-Yes", {}},        // worn already: nothing sent
        {110002, "Dialog-Yes", {7002}},
        {110002, "Dialog-No", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        CItemInfo coat = Goods(1);
        OpenBuy(coat);
        Deliver(5003, Ints({0, 0, c.item}));
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), 6);
        EXPECT_EQ(m_fx.NoticeText(), "购买成功，是否要立即穿戴？");
        EXPECT_FALSE(ClosesSoon()) << "open until the answer";
        EXPECT_EQ(ShopLastBoughtItem(), c.item);
        // The success itself has already sent requests. They are dropped so that the list below
        // holds just what the button sends.
        Clear();
        Answer(c.button);
        EXPECT_EQ(SentIds(), c.sent);
        // 110002 is 0x0001ADB2, lowest byte first.
        if (!c.sent.empty())
            EXPECT_EQ(SentHex(0), "b2ad0100");
        if (std::string(c.button) == "Dialog-No") {
            EXPECT_EQ(m_dlg->GetHouseNotice(), 1);
            // "No" only sets the house notice; the next `Update` shows it, and the form closes
            // after that second notice is answered.
            m_dlg->Update();
            Frame();
            EXPECT_EQ(m_fx.NoticeText(), "该物品已送至我的小屋中");
            Answer("Dialog-Close");
        }
        EXPECT_TRUE(ClosesSoon());
        m_dlg.reset();
        Clear();
    }
}

TEST_F(ShopDlgAnswers, APackEntryAsksToOpenThePack)
{
    CItemInfo pack = Goods(1, 14000, 130001);
    CItemInfo coat = Goods(1);
    // The form is opened on the coat, but the pack entry decides the question: opening the pack
    // instead of wearing the item. The fame suffix is added to the question as well.
    auto probe = std::make_unique<CPackProbe>(0, &coat, &m_shop, 0, 0, 0);
    probe->SetPackEntry(&pack);
    Open(std::move(probe));
    Deliver(5003, Ints({0, 5, 130001}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "购买成功，是否要立即打开礼包\n(本次购买使您获得5知名度)");
    EXPECT_EQ(ShopLastBoughtItem(), 130001);
    Answer("Dialog-Yes");
    // Nothing was cleared since the answer, so the three requests of the success come first and
    // the pack's 7002 has index 3.
    EXPECT_EQ(SentIds(), (std::vector<int>{5028, 63442, 2086, 7002}));
    EXPECT_EQ(SentHex(3), "d1fb0100");
}

TEST_F(ShopDlgAnswers, FailuresShowTheirNoticesAndClose)
{
    // The limit is written into the text of -103, hence the 3 in the expected notice.
    m_shop.buyLimit = 3;
    // -102 and -103 have texts of their own under 59001 alone; under 5003 they are unknown errors.
    // A positive result such as 77 is a failure too, as only 0 is success.
    const struct {
        uint16_t id;
        int32_t result;
        int kind;
        const char* text;
    } cases[] = {
        {5003, -4, 17, ""},
        {59001, -4, 17, ""},
        {5003, -17, 18, ""},
        {5003, -20, 0, ""},
        {5003, -3, 1, "G币/M币/积分不足 请检查"},
        {5003, -39, 1, "当前已经是VIP了,不能购买该卡"},
        {5003, -102, 1, "未知错误"},
        {59001, -102, 1, "本件商品已经售罄，欢迎你抢购下一件商品"},
        {59001, -103, 1, "每人限购3件，请等待下件商品"},
        {5003, -103, 1, "未知错误"},
        {59001, -19, 1, "未知错误"},
        {5003, 77, 1, "未知错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.result);
        CItemInfo coat = Goods(1);
        OpenBuy(coat);
        Deliver(c.id, Ints({c.result}));
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), c.kind);
        if (c.kind == 1)
            EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_TRUE(ClosesSoon());
        // A failure sends nothing, not even the 2086 that follows a success.
        EXPECT_TRUE(m_net->m_sent.empty());
        m_fx.ui->CloseNoticeNow();
        m_dlg.reset();
    }
}

TEST_F(ShopDlgAnswers, BillResults)
{
    // 1 and -2 share one text, and the form closes after a failed bill as it does after a good
    // one.
    const struct {
        int32_t result;
        const char* text;
    } cases[] = {
        {0, "帐单已经成功寄出，请耐心等待对方回复"}, {1, "昵称错误"}, {-2, "昵称错误"},
        {-7, "帐单邮寄失败，对方拒绝支付任何帐单"}, {-3, "未知错误"},
    };
    for (const auto& c : cases) {
        CItemInfo coat = Goods(1);
        OpenBuy(coat);
        Deliver(5017, Ints({c.result}));
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_TRUE(ClosesSoon());
        m_fx.ui->CloseNoticeNow();
        m_dlg.reset();
    }
}

TEST_F(ShopDlgAnswers, AnswersCutShortReadZeros)
{
    CItemInfo coat = Goods(1, 100, 100789);
    OpenBuy(coat);
    // Two bytes do not fill the first four-byte value. The goods is one whose success text names
    // no place, so the notice is the bare text.
    Deliver(5003, {0x00, 0x00});
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "购买成功") << "the result and the fame read 0";
    m_fx.ui->CloseNoticeNow();
    m_dlg.reset();
    OpenBuy(coat);
    Deliver(5017, {});
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "帐单已经成功寄出，请耐心等待对方回复");
}

TEST_F(ShopDlgAnswers, ASecondNameListAppends)
{
    CRecentNameList names;
    names.m_vNames = {"Ann", "Bob"};
    CItemInfo coat = Goods(1);
    OpenBuy(coat);
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl("Friend_List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRowCount(), 2);
    // The message has no body, so the new rows are not read from it. The two names are added again
    // without a check for duplicates: 2 + 2 = 4.
    Deliver(2032, {});
    EXPECT_EQ(list->GetRowCount(), 4);
    // Rows count from 0, so 3 is the last of the appended ones; choosing it hides the name list.
    list->SelectRow(3);
    m_dlg->OnFriendNameChosen(nullptr, 3);
    EXPECT_FALSE(Visible("Friend"));
}

} // namespace shop_dlg_answers_test
