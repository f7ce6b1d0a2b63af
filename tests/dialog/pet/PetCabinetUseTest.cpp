// The cabinet's cells at work: learning motions, using items, renaming, putting clothes on,
// renewing them, and the answers 11005, 11027, 7011, 11009 and 11017.
#include <memory>

#include "data/ChatFilter.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/pet/PetCabinetFixture.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetCabinetTables.h"
#include "2DControl/TestCtl.h"

namespace PetInfoTest {
namespace {

TEST_F(PetCabinet, AnItemDoubleClickAsksAndSendsItemAndPet)
{
    Open();
    // Four different bytes in the pet id make a wrong byte order or a swap with the item id show
    // up in the body below.
    OnePet(1000122, 10, 0x01020304);
    Answer(11015, Bag({{1090006, 2, 0, "t", 1, "粽子"}}));
    Tab("item");
    DoubleClick("CabinetButton1");
    EXPECT_EQ(NoticeText(), "要给豆豆使用粽子吗? ");
    m_dlg->OnUseItemConfirm(CPetInfoDlg::kAnswerOk);
    ASSERT_EQ(Sent(11004).size(), 1u);
    // The item id comes first, then the pet id, both little-endian: 1090006 is 0x0010A1D6.
    EXPECT_EQ(Sent(11004)[0], (Bytes{0xD6, 0xA1, 0x10, 0x00, 0x04, 0x03, 0x02, 0x01}));
}

TEST_F(PetCabinet, TheRenameCardSendsTheTypedNameAndRefusesAFilteredOne)
{
    Open();
    OnePet(1000122, 10, 7, "old");
    Answer(11015, Bag({{1090011, 1, 0, "t", 1, "改名卡"}}));
    Tab("item");
    DoubleClick("CabinetButton1");
    // This card opens the name window at once, where other items ask a question first.
    EXPECT_TRUE(Visible("PetChangename"));
    EXPECT_EQ(Text("lastpetname"), "old");
    const char words[] = "bad\n";
    // The list holds one word per line, and the size leaves out the terminating zero. "badcat" is
    // refused because it contains "bad"; the match need not be the whole name.
    CChatFilter::SetWordList(words, sizeof words - 1);
    itembag::SetEditQuietly(Ctl("Petname"), "badcat");
    Click("Changenameok");
    EXPECT_EQ(NoticeText(), "伙伴名含有非法字符");
    EXPECT_TRUE(Sent(11004).empty());
    itembag::SetEditQuietly(Ctl("Petname"), "Ab");
    Click("Changenameok");
    // The word list is static and outlives this test, so it is replaced before the ASSERT below,
    // which would leave the function on failure.
    CChatFilter::SetWordList("", 0);
    ASSERT_EQ(Sent(11004).size(), 1u);
    // The usual item and pet ids, followed by the name as a 16-bit length and its bytes.
    EXPECT_EQ(Sent(11004)[0], (Bytes{0xDB, 0xA1, 0x10, 0x00, 7, 0, 0, 0, 2, 0, 'A', 'b'}));
    Bytes ok;
    I32(ok, 0);
    I32(ok, 1);
    I32(ok, 1090011), I16(ok, 0), Str(ok, ""), U8(ok, 0), Str(ok, ""), I16(ok, 0);
    Answer(11005, ok);
    EXPECT_EQ(NoticeText(), "恭喜!伙伴改名成功!");
    EXPECT_FALSE(Visible("PetChangename"));
}

TEST_F(PetCabinet, UseAnswersReadTheirRecordsAndSpeakForTheLast)
{
    Open();
    OnePet(1000122, 10, 7, "豆豆");
    struct SCase {
        int32_t id;
        std::string text;
    } cases[] = {
        {1090005, "您的伙伴乐滋滋的吃了糖果，心情值上升10"},
        {1090007, "豆豆吃了蛋糕后经验值增长了25\n（1小时内不能再次食用）"},
        {101031, "您的豆豆怪兽携带时间延长了10分钟。"},
        {1090000, "糟糕！您的伙伴吃坏了肚子，饱食度减少了"},
    };
    for (const SCase& c : cases) {
        // Dropping what earlier rounds sent lets the check below count one 11010 for each case.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Bytes body;
        I32(body, 0);
        I32(body, 1);
        I32(body, c.id), I16(body, 1), Str(body, "x"), U8(body, 0), Str(body, "n"), I16(body, 0);
        // The record's tail depends on its id: 1090000 adds one byte and 1090007 a 32-bit amount,
        // the 25 in its text. A reader that missed a tail would lose its place in a body with
        // further records.
        if (c.id == 1090000)
            U8(body, 1);
        if (c.id == 1090007)
            I32(body, 25);
        Answer(11005, body);
        EXPECT_EQ(NoticeText(), c.text) << c.id;
        EXPECT_EQ(Sent(11010).size(), 1u) << c.id;
    }
}

TEST_F(PetCabinet, AUseAnswerOfNoRecordsRefreshesOnlyAndFailuresSpeak)
{
    Open();
    m_net->m_sent.clear();
    Bytes none;
    I32(none, 0);
    I32(none, 0);
    Answer(11005, none);
    EXPECT_EQ(Sent(11010).size(), 1u);
    EXPECT_EQ(Notice(), nullptr);
    Bytes cake;
    // With -11 the second number is not a record count but the minutes still to wait, 42 in the
    // text.
    I32(cake, -11);
    I32(cake, 42);
    Answer(11005, cake);
    EXPECT_EQ(NoticeText(), "您的伙伴刚吃过蛋糕\n请过42分钟后再试试");
    Bytes huge;
    I32(huge, 0);
    // The count is not to be trusted for a loop or an allocation: reading has to end where the
    // body does.
    I32(huge, 1000000); // more records than the body holds
    Answer(11005, huge);
    EXPECT_EQ(Sent(11010).size(), 2u);
}

TEST_F(PetCabinet, LearningAMotionAsksTheFeeAndSendsPetAndIndex)
{
    Open();
    OnePet(1000122, 21, 5);
    Tab("motion");
    Scroll(2);
    // Cell 3 with the list scrolled by 2 is index 2 + 3 - 1 = 4. That index is what goes out after
    // the pet id, not the cell's number.
    DoubleClick("CabinetButton3"); // motion 4 at level 21
    EXPECT_EQ(NoticeText(), "使您的伙伴在等待舞台中做出各种可爱动作\n确定要给“豆豆”学习“求爱”动作吗？\n学费为50 M币");
    m_dlg->OnLearnMotionConfirm(CPetInfoDlg::kAnswerOk);
    ASSERT_EQ(Sent(11026).size(), 1u);
    EXPECT_EQ(Sent(11026)[0], (Bytes{5, 0, 0, 0, 4}));
    // Index 5 needs level 25 and the pet has 21, so the refusal comes in place of the fee
    // question.
    DoubleClick("CabinetButton4"); // motion 5 needs level 25
    EXPECT_EQ(NoticeText(), "您的伙伴等级不足，尚不能学习该动作");
    Bytes learned;
    I32(learned, 0);
    I32(learned, 5);
    U8(learned, 4);
    Answer(11027, learned);
    EXPECT_EQ(NoticeText(), "您的伙伴：豆豆已经学会了动作：求爱");
    EXPECT_EQ(Sent(2086).size(), 1u);
}

TEST_F(PetCabinet, TheFirstSpeciesSendsNothingWhenLearning)
{
    Open();
    OnePet(1000120, 50);
    Tab("motion");
    DoubleClick("CabinetButton3");
    EXPECT_TRUE(Sent(11026).empty());
}

TEST_F(PetCabinet, ClothesArePutOnOrTheirRenewalAskedOfTheCatalogue)
{
    Open();
    OnePet(1000122, 10, 3);
    // The third value of the second entry is its expired flag. It alone decides between putting
    // the clothes on, sent without a question, and asking for a renewal.
    Answer(11015, Bag({{1051001}, {1051002, 1, 1}}));
    DoubleClick("CabinetButton1");
    ASSERT_EQ(Sent(11004).size(), 1u);
    EXPECT_EQ(Sent(11004)[0], (Bytes{0x79, 0x09, 0x10, 0x00, 3, 0, 0, 0}));
    DoubleClick("CabinetButton2");
    EXPECT_EQ(NoticeText(), "商品列表尚未下载完毕,请稍候再续费");
    // The catalogue is never handed to the dialog, yet the next double click finds it, so it has
    // to stay alive until then. Its one article is for 1030000, not 1051002, which changes the
    // answer from "not downloaded yet" to "out of stock".
    CItemCatalog catalog;
    auto other = std::make_unique<CItemInfo>();
    other->goodsId = 1;
    other->itemId = 1030000;
    catalog.AddGoods(std::move(other));
    DoubleClick("CabinetButton2");
    EXPECT_EQ(NoticeText(), "对不起，该商品暂时缺货，无法续买");
    EXPECT_FALSE(Visible("RenewWin"));
}

TEST_F(PetCabinet, RenewalBalancesPayEightyEightPercentTruncated)
{
    EXPECT_EQ(PetRenewBalance(1000, 100), 912);
    // 88% of 15 is 13.2; the price is cut to 13 before it is taken off, leaving 987.
    EXPECT_EQ(PetRenewBalance(1000, 15), 987);
    // The balance may go below zero. Multiplied by 88 first, this price would be 8,800,000,000,
    // more than 32 bits hold.
    EXPECT_EQ(PetRenewBalance(0, 100000000), -88000000);
}

TEST_F(PetCabinet, ARenewalAnswerRefreshesBagAndBalanceAndClosesTheWindow)
{
    Open();
    m_dlg->OpenRenewWindow(-1);
    EXPECT_TRUE(Visible("RenewWin"));
    Bytes ok;
    I32(ok, 0);
    I32(ok, 0);
    Answer(7011, ok);
    EXPECT_EQ(FlagOf(11014), 0);
    EXPECT_EQ(FlagOf(2086), 0);
    EXPECT_FALSE(Visible("RenewWin"));
    Bytes poor;
    // A failure body ends after its code, so nothing more may be required of it.
    I32(poor, -3);
    Answer(7011, poor);
    EXPECT_EQ(NoticeText(), "G币/M币不足，续费失败：");
}

TEST_F(PetCabinet, SpaceAndSaleAnswers)
{
    Open();
    Own().m_gCoins = 500;
    Bytes grown;
    // After the kind and the result come the coins spent and the new size: 500 - 120 = 380 coins,
    // 40 cells. Kind 1200 sets m_extraBytes[1], kind 1100 below sets m_extraBytes[0].
    I32(grown, 1200), I32(grown, 0), I32(grown, 120), I32(grown, 40);
    Answer(11009, grown);
    EXPECT_EQ(m_dlg->CabinetSize(), 40);
    EXPECT_EQ(Own().m_extraBytes[1], 40);
    EXPECT_EQ(Own().m_gCoins, 380);
    EXPECT_EQ(NoticeText(), "空间扩充至40栏 ");
    Bytes wild;
    I32(wild, 1100), I32(wild, 0), I32(wild, INT32_MAX), I32(wild, INT32_MIN);
    Answer(11009, wild);
    // The first spend takes 380 down to -2147483267, which still fits; the second would pass
    // INT32_MIN and has to stop there instead of wrapping round.
    Answer(11009, wild); // a spend past the balance stops at the smallest balance
    EXPECT_EQ(Own().m_gCoins, INT32_MIN);
    EXPECT_EQ(Own().m_extraBytes[0], 0);
    Bytes full;
    I32(full, 1000), I32(full, -2);
    Answer(11009, full);
    EXPECT_EQ(NoticeText(), "已达到最大空间 ");
    Bytes sold;
    // The result code is 16 bits wide here, against 32 in the 11009 answers.
    I16(sold, 0), I32(sold, 0);
    Answer(11017, sold);
    EXPECT_EQ(Sent(11014).size(), 1u);
}

} // namespace
} // namespace PetInfoTest

namespace PetInfoTest {
namespace {

// The mouse as the input manager reports it: a press and release, then the second press with its
// double click, over the first cell of the item page.
TEST_F(PetCabinet, AMouseDoubleClickOverACellAsks)
{
    Open();
    OnePet(1000122, 10, 7, "豆豆");
    Answer(11015, Bag({{1090006, 2, 0, "t", 1, "粽子"}}));
    Tab("item");
    const int x = testsupport::kPetInfoX + testsupport::kPetCellX + 18, y = testsupport::kPetInfoY + testsupport::kPetCellY + 12;
    // The double-click event follows the second press and comes before its release. The move goes
    // first, so that the pointer is over the cell when the button goes down.
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP),
                          uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_DBLCLK), uint32_t(INPUT_LBUTTON_UP)}) {
        m_ui->OnInput(testctl::Mouse(type, x, y));
        Frames(20);
    }
    EXPECT_EQ(NoticeText(), "要给豆豆使用粽子吗? ");
}

} // namespace
} // namespace PetInfoTest
