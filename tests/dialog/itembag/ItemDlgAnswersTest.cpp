// The answers to the bag's requests: uses (7003), prizes (7016), the gift draw (2127), bought
// space (7009), sales (5005) and the player record (2001), with bodies written out by hand.
#include "ItemDlgFixture.h"

namespace item_dlg_answers_test {
using namespace item_dlg_test;

class ItemDlgAnswers : public ItemDlg {
protected:
    // Opens the bag for a player with 40 places and delivers the list. The final Clear drops what
    // opening sent, so SentIds in the tests lists later requests alone.
    void OpenWith(const std::vector<SBagRec>& records)
    {
        AddOwn(40);
        Open();
        Deliver(BagList(records));
        Clear();
    }
};

TEST_F(ItemDlgAnswers, AnUnnamedSuccessStillRefreshesAndEnablesTheLayer)
{
    OpenWith(PlainItems(2));
    // The use is set by hand, as if the item at position 101 had just been used and its answer
    // were awaited.
    m_dlg->m_lastUsedId = 100001;
    m_dlg->m_lastUsedPos = 101;
    // The layer is switched off first, so that the check below proves the answer switched it on
    // again.
    m_fx.ui->EnableDialogScreen(false);
    Deliver(Body(7003, {0, 0, 0, 0, 0, 0, 0, 0})); // result 0, no records
    EXPECT_EQ(SentIds(), (std::vector<int>{2169, 2000, 7017}));
    EXPECT_EQ(m_net->m_flags[1], 1);
    EXPECT_EQ(m_net->m_flags[2], 1);
    EXPECT_TRUE(LayerEnabled());
    EXPECT_EQ(m_dlg->m_lastUsedPos, -1);
    EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr);

    // A body without its result ends the use and asks nothing.
    Clear();
    m_fx.ui->EnableDialogScreen(false);
    m_dlg->m_lastUsedPos = 101;
    // Two bytes cannot hold the four-byte result. The layer must still come back, or the player
    // could no longer use the dialog.
    Deliver(Body(7003, {0, 0}));
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_TRUE(LayerEnabled());
    EXPECT_EQ(m_dlg->m_lastUsedPos, -1);
}

TEST_F(ItemDlgAnswers, FailuresShowTheirTextsOrAnEmptyNotice)
{
    OpenWith({});
    // The results are little-endian 32-bit numbers, so f8 ff ff ff is -8. An empty text still
    // means a notice of kind 1 is open, not that there is none.
    const struct {
        std::vector<uint8_t> body;
        const char* text;
        bool asksBag;
    } cases[] = {
        {{0xf8, 0xff, 0xff, 0xff}, "", false},              // -8
        {{0xe8, 0xff, 0xff, 0xff}, "", false},              // -24
        {{0xfe, 0xff, 0xff, 0xff}, "尚未达到物品装备等级", false}, // -2
        {{0x0c, 0, 0, 0}, "恭喜您获得红包，请查收邮件", true}, // 12
    };
    for (const auto& c : cases) {
        Clear();
        m_fx.ui->EnableDialogScreen(false);
        Deliver(Body(7003, c.body));
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        // The positive result 12 asks for the bag again, while the negative ones send nothing.
        EXPECT_EQ(!m_net->m_sent.empty(), c.asksBag);
        EXPECT_TRUE(LayerEnabled());
        // Closes the notice so that the next case reads its own text.
        Answer("Dialog-Close");
    }
}

TEST_F(ItemDlgAnswers, ADrinkReadsItsPointsAndAMissingFieldShowsNothing)
{
    OpenWith({});
    // Set by hand in place of a double click; the body is then read for the points of this drink.
    m_dlg->m_lastUsedId = 101002;
    // result 0, one record {pos 5, 101002, count 1, "", "", level 1, flag 0}, points 30.
    Deliver(Body(7003, {0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0x6a, 0x8a, 0x01, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 30, 0, 0, 0}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "您喝下了清爽解渴的桃子汁，\n获得了30点意想不到的魅力值！");
    Answer("Dialog-Close");
    m_dlg->m_lastUsedId = 100866;
    Deliver(Body(7003, {0, 0, 0, 0, 0, 0, 0, 0})); // the wardrobe size is missing
    EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr);
}

TEST_F(ItemDlgAnswers, APrizeOfCoinsAloneShowsOnlyTheCoins)
{
    OpenWith({});
    // result 0, kind 0, item INT_MAX, name "", a 0, 0, 0, coins 500.
    Deliver(Body(7016, {0, 0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0, 0, 0, 0, 0, 0xf4, 0x01}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "您已获得G币500");
    EXPECT_EQ(SentIds(), (std::vector<int>{2000, 7017}));
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_EQ(m_sounds.back(), 65);
    Answer("Dialog-Close");
    // Kind 1, sort 5 (charm), 12 points, 40 coins.
    Deliver(Body(7016, {0, 1, 5, 12, 0, 0, 0, 40, 0}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "您已获得魅力值12点以及G币40");
}

TEST_F(ItemDlgAnswers, SpaceOfAnotherKindChangesOnlyTheCoins)
{
    OpenWith({});
    CPlayerInfo* own = m_fx.players->GetOwnInfo();
    // kind 200, result 0, cost 100, capacity 96.
    Deliver(Body(7009, {200, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 96, 0, 0, 0}));
    // The fixture's player starts with 1234 coins, and 1234 - 100 = 1134. The capacity of 96 in
    // the same answer is ignored for this kind.
    EXPECT_EQ(own->m_gCoins, 1134);
    EXPECT_EQ(own->m_bagCapacity, 40);
    EXPECT_EQ(Label("Money_G"), "1134");
    EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr);
    // kind 400: capacity 48 -> 6 pages.
    Deliver(Body(7009, {0x90, 1, 0, 0, 0, 0, 0, 0, 0xe8, 3, 0, 0, 48, 0, 0, 0}));
    Frame();
    EXPECT_EQ(own->m_bagCapacity, 48);
    EXPECT_EQ(Label("ItemTotalPage"), "06");
    EXPECT_EQ(m_fx.NoticeText(), "花费 1000 G币\r\n道具空间增加到48格");
    EXPECT_EQ(own->m_gCoins, 134);
}

TEST_F(ItemDlgAnswers, ASaleOfAnUnknownPositionStillAddsThePrice)
{
    OpenWith({{4, 100000, 5, 1}, {101, 100002}});
    CPlayerInfo* own = m_fx.players->GetOwnInfo();
    // The price comes from this field and not from the answer. It is added even when the position
    // matches no item, 1234 + 66 = 1300, and then cleared so that it cannot count twice.
    m_dlg->m_sellPrice = 66;
    Deliver(Body(5005, {0x39, 0x05, 0, 0, 0, 0})); // position 1337
    EXPECT_EQ(own->m_gCoins, 1300);
    EXPECT_EQ(m_dlg->m_sellPrice, 0);
    EXPECT_EQ(m_dlg->m_cabinet.size(), 2u);
    m_dlg->m_sellPrice = 10;
    Deliver(Body(5005, {4, 0, 0, 0, 0, 0})); // the loudspeaker in use
    EXPECT_EQ(m_dlg->m_cabinet.size(), 1u);
    // Selling an item in use must also empty its category; INT_MAX marks the empty one.
    EXPECT_EQ(own->m_bagInUse.categories[0].item, INT_MAX);
    EXPECT_EQ(own->m_gCoins, 1310);
}

TEST_F(ItemDlgAnswers, TheRecordAfterAUseTurnsThePanelToTheUsedCategory)
{
    OpenWith({{120, 100990}});
    m_dlg->DoubleClickCabinetSlot(0); // an effect card, category 20
    // The use alone leaves the panel on page 1; the turn waits for the player record.
    EXPECT_EQ(m_dlg->m_equipPage, 1);
    Deliver(Body(2001, {0, 0, 0, 0}));
    // The panel shows eight categories a page: 20 / 8 = 2 gives the third page at offset 16, and
    // 20 - 16 = 4 is its fifth row.
    EXPECT_EQ(m_dlg->m_equipPage, 3);
    EXPECT_EQ(m_dlg->m_equipOffset, 16);
    EXPECT_EQ(Label("ItemEquippedCurrentPage"), "3");
    EXPECT_EQ(Label("ItemEquippedCate5"), "特效卡");
    EXPECT_EQ(m_dlg->m_lastUsedId, -1);
}

TEST_F(ItemDlgAnswers, TheGiftDrawNamesItsItem)
{
    OpenWith({});
    // 0x144b is 5195. An id without a name still gives the notice, with a gap where the name would
    // stand.
    Deliver(Body(2127, {0, 0, 0, 0, 0x4b, 0x14, 0, 0})); // 5195: no name
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "恭喜您获得 请去邮件中查看");
    Answer("Dialog-Close");
    Deliver(Body(2127, {0, 0, 0, 0, 0x0a, 0x14, 0, 0})); // 5130
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "恭喜您获得逍遥扇 请去邮件中查看");
    // One request for the bag after each draw, as nothing was cleared in between.
    EXPECT_EQ(SentIds(), (std::vector<int>{7017, 7017}));
}

} // namespace item_dlg_answers_test
