// The family shop (state 25) on fakes over the starter goods file (4, 4, 2, 2, 2 and 11 goods):
// the entry requests, the pay window by duty, the purchase and its bytes (written out by hand),
// the family mail, the owned marks and the buy rules, the answers' texts and balances.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "data/ChatFilter.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateServices.h"
#include "state/family/StateFamilyShop.h"
#include "state/lobby/LobbyUi.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/FamilyGoodsWriter.h"
#include "ui/QelUIMgr.h"

namespace familyshoptest {

using Bytes = std::vector<uint8_t>;

class FamilyShop : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        ASSERT_TRUE(testsupport::WriteFamilyGoodsFile(".", testsupport::StarterFamilyGoods()));
        family = std::make_unique<CFamilyData>();
        CSecurityPassword::Instance()->Restart();
    }
    void TearDown() override
    {
        fx.reset();
        family.reset();
        CChatFilter::SetWordList("", 0);
        CSecurityPassword::Instance()->Restart();
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }
    // The own player: duty 255 head, 2 vice head, 1 manager, 0 member; -1 without a family.
    void MakeOwn(int duty, int32_t mCoins = 5000)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_mCoins = mCoins;
        if (duty >= 0) {
            std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光");
            own.m_familyId = 7;
            own.m_familyByte = 1;
            own.m_familyRole = uint8_t(duty);
        }
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    CStateFamilyShop* Enter()
    {
        shop = new CStateFamilyShop;
        fx->Enter(shop);
        return shop;
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        shop->OnNetMsg(&msg);
    }
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    std::string Text(const char* name) const
    {
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl(name)))
            return edit->GetText();
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetText() : std::string("(none)");
    }
    // The answers to the entry's requests, which enable the screen again (no goods owned).
    void AnswerEntry()
    {
        Deliver(7588, Cat({I32(0), I32(0)}));
        Deliver(7590, Cat({I32(0), I32(0)}));
    }
    bool ScreenEnabled() const { return fx->ui->GetLayer(3) && !fx->ui->GetLayer(3)->IsDisabled(); }
    bool Visible(const char* name) const { return fx->Ctl(name) && fx->Ctl(name)->IsVisible(); }
    bool Enabled(const char* name) const { return fx->Ctl(name) && !fx->Ctl(name)->IsDisabled(); }
    static Bytes I32(int32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
    static Bytes Cat(std::initializer_list<Bytes> parts)
    {
        Bytes out;
        for (const Bytes& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    void SetStrip(int32_t page)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("FamilyShop_scroll"));
        ASSERT_NE(bar, nullptr);
        bar->SetPos(page);
        shop->ShowStripPage(page);
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CFamilyData> family;
    CStateFamilyShop* shop = nullptr;
};

// 7587 {i32 family id}, 7589 and 7545 {family name} go out with send flag 1, in that order; the
// first page shows its four check-in boards.
TEST_F(FamilyShop, EntryAsksForTheFamilysGoodsInOrder)
{
    MakeOwn(0);
    Enter();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7587, 7589, 7545}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Sent(7587)[0], I32(7));
    EXPECT_EQ(Sent(7589)[0], Bytes{});
    EXPECT_EQ(Sent(7545)[0], (Bytes{4, 0, 0xD0, 0xC7, 0xB9, 0xE2}));
    EXPECT_EQ(shop->GetPage(), 1);
    EXPECT_EQ(Text("namenormal_1"), "签到板1");
    EXPECT_EQ(Text("pricenormal_2"), "M币：1010");
    EXPECT_EQ(Text("EditFMailAddress"), "家族全体成员");
    EXPECT_EQ(Text("MyMMoney"), "5000");
}

// Only the head (255) and the vice heads (2) may pay from the family bank.
TEST_F(FamilyShop, PayWindowByDuty)
{
    const struct {
        int duty;
        uint8_t bank;
        const char* shown;
    } rows[] = {{255, 1, "家族金库"}, {2, 1, "家族金库"}, {1, 0, "自己支付"}, {0, 0, "自己支付"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.duty);
        MakeOwn(row.duty);
        Enter();
        AnswerEntry();
        fx->Click("buynormal_1");
        EXPECT_TRUE(Visible("WinPay"));
        EXPECT_FALSE(Enabled("WinFamilyShop"));
        EXPECT_EQ(shop->IsPayFromBank(), row.bank);
        EXPECT_EQ(Text("curpayment"), row.shown);
        EXPECT_EQ(Enabled("payment_list"), row.bank == 1);
        EXPECT_EQ(Enabled("payment"), row.bank == 1);
        fx->Click("cancelPay");
        EXPECT_FALSE(Visible("WinPay"));
        EXPECT_TRUE(Enabled("WinFamilyShop"));
    }
}

// A self-paid check-in board 2 (code 2) lowers the own M coins by the second board's price; the
// family's goods are asked for again.
TEST_F(FamilyShop, ASelfPaidPurchaseLowersTheOwnCoinsAndAsksAgain)
{
    MakeOwn(0, 5000);
    Enter();
    fx->Click("buynormal_2");
    net->m_sent.clear();
    net->m_flags.clear();
    fx->Click("confirmPay");
    ASSERT_EQ(Sent(7595).size(), 1u);
    EXPECT_EQ(Sent(7595)[0], (Bytes{0x02, 0x00, 0x00, 0x00, 0x00})) << "code 2, paid by self";
    EXPECT_EQ(net->m_flags[0], 1);
    EXPECT_FALSE(Visible("WinPay"));
    net->m_sent.clear();
    Deliver(7596, Cat({I32(0), I32(2)}));
    EXPECT_EQ(shop->GetMyMoney(), 5000 - 1010);
    EXPECT_EQ(Text("MyMMoney"), "3990");
    EXPECT_EQ(fx->players->GetOwnInfo()->m_mCoins, 3990);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7587, 7589, 7545}));
}

TEST_F(FamilyShop, PurchaseAnswerTexts)
{
    MakeOwn(255);
    Enter();
    const std::pair<int32_t, const char*> rows[] = {{1, "权限不够"}, {2, "当前家族信息错误"},
                                                    {3, "金钱不足或者购买家族签到时所需人气值不够"}, {4, "家族等级不够"}, {5, ""}};
    for (const auto& [result, text] : rows) {
        fx->ui->CloseNotice();
        fx->ui->EnableScreen(false);
        net->m_sent.clear();
        Deliver(7596, I32(result));
        EXPECT_EQ(fx->NoticeText(), text) << result;
        if (result == 5)
            EXPECT_TRUE(ScreenEnabled()) << "no notice holds the screen";
        EXPECT_TRUE(net->m_sent.empty()) << result;
    }
}

// Goods 601, the family mail, opens the mail window and sends nothing; the mail goes as 7520
// {title, text, u8 from the bank, i32 601} with a waiting notice.
TEST_F(FamilyShop, TheFamilyMailIsGoods601)
{
    MakeOwn(255);
    Enter();
    fx->Click("CBProp_InFS");
    EXPECT_EQ(shop->GetPage(), 6);
    fx->Click("buynormal_1");
    fx->Click("confirmPay");
    EXPECT_TRUE(Sent(7595).empty());
    EXPECT_TRUE(Visible("WinFamMessage"));
    EXPECT_FALSE(Visible("WinPay"));
    EXPECT_FALSE(Enabled("WinFamilyShop"));

    CChatFilter::SetWordList("bad\n", 4);
    fx->SetEditText("EditFMailTitle", "bad day");
    fx->Click("confirmSendFM");
    EXPECT_EQ(fx->NoticeText(), "邮件主题包含非法字符，请重新输入");
    EXPECT_TRUE(Sent(7520).empty());
    fx->ui->CloseNotice();
    fx->SetEditText("EditFMailTitle", "hi");
    fx->SetEditText("EditFMailText", "a bad word");
    fx->Click("confirmSendFM");
    ASSERT_EQ(Sent(7520).size(), 1u);
    EXPECT_EQ(Sent(7520)[0], (Bytes{2, 0, 'h', 'i', 10, 0, 'a', ' ', '*', '*', '*', ' ', 'w', 'o', 'r', 'd', 1, 0x59, 0x02, 0, 0}));
    EXPECT_EQ(fx->NoticeText(), "请稍候……");
    EXPECT_FALSE(ScreenEnabled());

    // A refusal keeps the window open; success with the bank shows the answer's third number.
    Deliver(7521, Cat({I32(2), I32(0), I32(0)}));
    EXPECT_EQ(fx->NoticeText(), "信件Title或内容过长");
    EXPECT_TRUE(Visible("WinFamMessage"));
    Deliver(7521, Cat({I32(0), I32(99), I32(12345)}));
    EXPECT_EQ(fx->NoticeText(), "邮件已发送");
    EXPECT_FALSE(Visible("WinFamMessage"));
    EXPECT_EQ(Text("FamilyMMoney"), "12345");
    EXPECT_EQ(family->m_myFamily.m_bankMoney, 12345);
}

TEST_F(FamilyShop, NothingIsSentWhileTheScreenFades)
{
    MakeOwn(255);
    Enter();
    fx->Click("buynormal_1");
    fx->ui->StartFadeOut(1000);
    fx->Click("confirmPay");
    EXPECT_TRUE(Sent(7595).empty());
    EXPECT_FALSE(Visible("WinPay"));
}

// With the protection on, 7595 waits for the password; the server's yes (2156 with 0) sends it.
TEST_F(FamilyShop, ThePurchaseWaitsForTheSecurityPassword)
{
    CSecurityPassword& password = *CSecurityPassword::Instance();
    password.m_hasPassword = 1;
    password.m_required = 1;
    MakeOwn(255);
    Enter();
    fx->Click("buynormal_3");
    fx->Click("confirmPay");
    EXPECT_TRUE(Sent(7595).empty());
    password.SendPassword("00112233445566778899aabbccddeeff");
    CMsg yes(CSecurityPassword::kMsgCheckAck);
    yes.Write(uint8_t(0));
    password.OnCheckAck(&yes);
    ASSERT_EQ(Sent(7595).size(), 1u);
    EXPECT_EQ(Sent(7595)[0], (Bytes{0x03, 0x00, 0x00, 0x00, 0x01}));
}

// 606 owned excludes 602 while the strip shows its first page; level 3 keeps the first two
// check-in boards from being bought; owned goods show their mark.
TEST_F(FamilyShop, OwnedMarksAndTheBuyRules)
{
    MakeOwn(255);
    family->m_myFamily.m_familyId = 7;
    Enter();
    Deliver(7546, {}); // a cut answer changes nothing but enables the screen
    family->m_myFamily.m_level = 3;
    shop->RefreshMarks();
    EXPECT_FALSE(Enabled("buynormal_1"));
    EXPECT_FALSE(Enabled("buynormal_2"));
    EXPECT_TRUE(Enabled("buynormal_3"));

    Deliver(7590, Cat({I32(0), I32(2), I32(606), I32(9999)}));
    EXPECT_EQ(family->m_ownedGoods, (std::vector<int32_t>{606, 9999}));
    fx->Click("CBProp_InFS");
    EXPECT_FALSE(Enabled("buynormal_2")) << "602 excluded at strip page 0";
    EXPECT_TRUE(Enabled("buynormal_1"));
    SetStrip(1);
    EXPECT_FALSE(Enabled("buynormal_2")) << "606 itself is owned";
    EXPECT_TRUE(Visible("LBOwn_2"));
    EXPECT_TRUE(Enabled("buynormal_1"));
    SetStrip(2);
    for (const char* buy : {"buynormal_1", "buynormal_2", "buynormal_3"})
        EXPECT_TRUE(Enabled(buy)) << buy;

    Deliver(7588, Cat({I32(0), I32(1), I32(203), Bytes{1}}));
    EXPECT_EQ(shop->GetSection(2)[2].m_state, 1);
    fx->Click("CBMessageBoard_InFS");
    EXPECT_TRUE(Visible("LBOwn_3"));
    EXPECT_FALSE(Enabled("buynormal_3"));
}

TEST_F(FamilyShop, WithoutFormalMembershipNothingIsBought)
{
    MakeOwn(-1);
    Enter();
    AnswerEntry();
    for (const char* buy : {"buynormal_1", "buynormal_2", "buynormal_3", "buynormal_4"})
        EXPECT_FALSE(Enabled(buy)) << buy;
    EXPECT_EQ(Text("FamilyMMoney"), "0");
    fx->Click("Go2MyFam");
    EXPECT_EQ(fx->NoticeText(), "对不起，您还没有家族！");
    EXPECT_FALSE(shop->IsLeaving());
}

// The balance left shows below zero when the price is above it.
TEST_F(FamilyShop, BalanceLeftMayBeNegative)
{
    MakeOwn(0, 500);
    Enter();
    fx->Click("buynormal_4");
    EXPECT_EQ(Text("ItemName"), "签到板4");
    EXPECT_EQ(Text("CurPrice"), "价格：1030");
    EXPECT_EQ(Text("M_count"), "-530");
}

// A missing goods file gives empty pages; a file cut inside section 2 keeps what was read.
TEST_F(FamilyShop, AMissingOrDamagedGoodsFile)
{
    std::remove("FamilyShop.dat");
    MakeOwn(255);
    Enter();
    for (int page = 1; page <= CStateFamilyShop::kPages; ++page)
        EXPECT_TRUE(shop->GetSection(page).empty()) << page;
    EXPECT_FALSE(Visible("normal_1"));
    fx->Click("buynormal_1");
    fx->Click("confirmPay");
    Deliver(7596, Cat({I32(0), I32(2)}));
    EXPECT_EQ(shop->GetMyMoney(), 5000);

    Bytes file = testsupport::FamilyGoodsBytes(testsupport::StarterFamilyGoods());
    file.resize(4 + 8 + 4 * 168 + 8 + 2 * 168 + 100); // version, section 1, two goods and a half of section 2
    std::FILE* f = std::fopen("FamilyShop.dat", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    Enter();
    EXPECT_EQ(shop->GetSection(1).size(), 4u);
    EXPECT_EQ(shop->GetSection(2).size(), 2u);
    EXPECT_TRUE(shop->GetSection(6).empty());
    fx->Click("CBMessageBoard_InFS");
    EXPECT_TRUE(Visible("normal_2"));
    EXPECT_FALSE(Visible("normal_3"));
}

} // namespace familyshoptest
