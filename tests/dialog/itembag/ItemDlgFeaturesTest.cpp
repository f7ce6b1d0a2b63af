// The result notices (2163, 63503, 2138, 2142, 56005, 56012), the avatar bag and its clothes
// conversion (7001, 4121, 4122), the New Year lucky bag (2112, 2113) and the growth lottery's draw
// (13096, 13097), with bodies written out by hand.
#include "ItemDlgFixture.h"

#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlTipWindow.h"
#include "data/room/GardenData.h"
#include "support/ScrollBarMouse.h"

namespace item_dlg_features_test {
using namespace item_dlg_test;

// One wardrobe-list record (7001): slot, id, count, expired, term, currency, name, level, in use.
struct SWear {
    // 0xFFFF marks a record as belonging to the wardrobe. The scrolling test adds three records at
    // bag positions 1 to 3, and the dialog leaves them out of m_avatarItems.
    uint16_t slot = 0xFFFF;
    uint32_t id = 20001;
    // With 0xFFFF the tip shows no number after the name; a count of 2 adds "X2".
    uint16_t count = 0xFFFF;
    uint8_t expired = 0;
    // The term decides what a conversion yields: "永久" asks about the gold voucher, a date such as
    // "2027-12-31" about the silver one.
    const char* term = "永久";
    // Currency 1 can be converted, while 0 (G币) is refused. In tips 0 reads "(G币)", 4 reads "(积分)"
    // and 9 adds no prefix.
    uint8_t currency = 1;
    const char* name = "上衣";
    uint8_t inUse = 0;
};

// `clear` 1 replaces the entries kept so far and 0 appends to them. `more` 1 makes the dialog ask
// for the next part with 7000, carrying the id of the last record here.
CMsg WardrobeList(const std::vector<SWear>& records, uint8_t clear = 1, uint8_t more = 0)
{
    CMsg msg(7001);
    msg.Write<int32_t>(static_cast<int32_t>(records.size()));
    msg.Write<uint8_t>(clear);
    for (const SWear& r : records) {
        msg.Write<uint16_t>(r.slot);
        msg.Write<uint32_t>(r.id);
        msg.Write<uint16_t>(r.count);
        msg.Write<uint8_t>(r.expired);
        msg << r.term;
        msg.Write<uint8_t>(r.currency);
        msg << r.name;
        // The level is fixed at 12, which the tips show as "等级限制：12级".
        msg.Write<uint16_t>(12);
        msg.Write<uint8_t>(r.inUse);
    }
    // The flag follows the last record, so a body cut inside a record never gets as far as this
    // byte.
    msg.Write<uint8_t>(more);
    return msg;
}

// Ids run on from `first`, so an entry's index can be told from its id: with the default, entry 3
// is 20004.
std::vector<SWear> Wardrobe(int count, uint32_t first = 20001)
{
    std::vector<SWear> records(count);
    for (int i = 0; i < count; ++i)
        records[i].id = first + i;
    return records;
}

class ItemDlgFeatures : public ItemDlg {
protected:
    void OpenBag()
    {
        AddOwn(40);
        Open();
    }
    // The bag holds one record, so item 101035 sits in cabinet slot 0 and the double click opens
    // the wardrobe window. Whatever that sent is dropped at the end, so a test's sent list starts
    // empty.
    void OpenAvatarBag()
    {
        OpenBag();
        Deliver(BagList({{120, 101035}}));
        m_dlg->DoubleClickCabinetSlot(0);
        Clear();
    }
    // The coins are set after OpenBag, which adds the own player they are stored on, and before
    // the double click that opens the lucky bag.
    void OpenLuckyBag(int32_t coins)
    {
        OpenBag();
        m_fx.players->GetOwnInfo()->m_luckyCoins = coins;
        Deliver(BagList({{120, 100970}}));
        m_dlg->DoubleClickCabinetSlot(0);
        Clear();
    }
    // A slot counts as filled when its button is enabled, since an entry without an item leaves
    // the button disabled. A missing button counts as empty too.
    int FilledAvatarSlots() const
    {
        int filled = 0;
        for (int i = 0; i < 9; ++i)
            filled += Enabled(("AvatarCabinetButton" + std::to_string(i)).c_str());
        return filled;
    }
    // Null when the control is missing or is no scroll bar, so tests assert on it before using it.
    Ctl2D::CCtlScrollBar* Scroll() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(m_fx.Ctl("AvatarBagScroll")); }
    std::string Tip(int slot) const
    {
        Ctl2D::CCtlBase* button = m_fx.Ctl(("AvatarCabinetButton" + std::to_string(slot)).c_str());
        auto* tip = button ? dynamic_cast<Ctl2D::CCtlTipWindow*>(button->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
};

TEST_F(ItemDlgFeatures, NoticesOfTheItemResults)
{
    OpenBag();
    // Bodies are little-endian. In 2163 a four-byte result comes first, then a kind byte, then a
    // four-byte amount: {0,0,0,0, 5, 6,0,0,0} is success, kind 5, amount 6. In 2138 and 2142 the
    // first four bytes are an item id instead.
    const struct {
        uint16_t id;
        std::vector<uint8_t> body;
        const char* text; // nullptr: no notice
        std::vector<int> sent;
    } cases[] = {
        {2163, {0, 0, 0, 0, 0, 5, 0, 0, 0}, "恭喜您获得魅力值5", {7017}},
        {2163, {0, 0, 0, 0, 4, 5, 0, 0, 0}, "恭喜您获得魅力值5", {7017}},
        {2163, {0, 0, 0, 0, 5, 6, 0, 0, 0}, "恭喜您获得知名度6", {7017}},
        {2163, {0, 0, 0, 0, 6, 7, 0, 0, 0}, "恭喜您获得幸运值7", {7017}},
        {2163, {0, 0, 0, 0, 3}, "金刚罩使用成功，24小时内不会被抓", {7017}}, // 5 bytes: no amount
        {2163, {0, 0, 0, 0, 7, 0xff, 0xff, 0xff, 0xff}, "恭喜您获得MVP值-1", {7017}},
        {2163, {0, 0, 0, 0, 8, 1, 0, 0, 0}, "", {7017}}, // a kind without a text
        {2163, {0xff, 0xff, 0xff, 0xff}, "你的身份是侍从，此卡不能装备", {}},
        {2163, {2, 0, 0, 0}, nullptr, {}},
        {63503, {0, 0, 0, 0}, "您兑换的奖品已经发送到邮箱中", {7017}},
        {63503, {1, 0, 0, 0}, "雪花数量不到10片，不能兑换", {}},
        {63503, {9, 0, 0, 0}, nullptr, {}},
        {2138, {0x1c, 0x8b, 0x01, 0}, "您已吃了勇气饭团恭喜获得100点经验", {7017}}, // 101148
        {2142, {0x42, 0x8b, 0x01, 0}, "恭喜获得炼金素材完璧石,请去炼金手册查看", {7017}}, // 101186, the last row
        {56005, {0, 0, 0, 0, 203, 4, 0, 0, 0}, "恭喜您，万能聚精卡已成功帮您聚集4个星座精灵！", {7000, 7017}},
        {56005, {0, 0, 0, 0, 202, 4, 0, 0, 0}, nullptr, {}},
        {56005, {3, 0, 0, 0}, "对不起，因为您已经达到携带精灵的上限，无法继续获得！", {}},
        {56012, {0, 0, 0, 0}, "使用成功！本周每个模式星座精灵获得上限增加20，本周星座精灵获得总上限增加200！", {7000, 7017}},
        {56012, {5, 0, 0, 0}, "使用失败！每周你只能使用一次本道具！", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + (c.text ? c.text : "<none>"));
        Clear();
        // The layer starts disabled, so the check after the answer can tell a message that enabled
        // it from one that left it alone.
        m_fx.ui->EnableDialogScreen(false);
        Deliver(Body(c.id, c.body));
        Frame();
        // An empty text is not the same as null: kind 8 of 2163 must still raise a box, with no
        // words in it, while null demands that there is no box.
        if (c.text) {
            EXPECT_EQ(m_fx.NoticeText(), c.text);
            EXPECT_EQ(m_fx.NoticeKind(), 1);
        } else {
            EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr);
        }
        EXPECT_EQ(SentIds(), c.sent);
        // Checks nothing in the cases that send nothing; the comparison of ids above covers those.
        for (int flag : m_net->m_flags)
            EXPECT_EQ(flag, 1);
        // Every answer of 2163 and 63503 ends the use's wait; the others leave the layer.
        EXPECT_EQ(LayerEnabled(), c.id == 2163 || c.id == 63503);
        // The box has to go before the next case, or a case that expects none would find this one.
        if (c.text)
            Answer("Dialog-Close");
    }
}

TEST_F(ItemDlgFeatures, FoodMaterialsAndBothLists)
{
    OpenBag();
    // Food outside the three still asks for the bag, without a notice.
    Deliver(Body(2138, {0x6d, 0x8c, 0x01, 0})); // 101485
    EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr);
    EXPECT_EQ(SentIds(), (std::vector<int>{7017}));
    // After food the request has an empty body, unlike the 7017 sent along with 7000 further down,
    // which carries four zero bytes.
    EXPECT_EQ(Hex(m_net->m_sent[0]), "");
    // An unknown material is named by nothing.
    Clear();
    // The notice still appears for id 1, with the name's place before the comma left blank.
    Deliver(Body(2142, {1, 0, 0, 0}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "恭喜获得炼金素材,请去炼金手册查看");
    Answer("Dialog-Close");
    // Both lists: 7000 {0}, then 7017 with the same body.
    Clear();
    Deliver(Body(56012, {0, 0, 0, 0}));
    ASSERT_EQ(SentIds(), (std::vector<int>{7000, 7017}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "00000000");
    EXPECT_EQ(Hex(m_net->m_sent[1]), "00000000");
    Answer("Dialog-Close");
    // A body cut short changes nothing but the layer.
    Clear();
    m_fx.ui->EnableDialogScreen(false);
    // Result 0 and kind 1 are complete, but one byte of the four-byte amount is there. Kind 3 gets
    // by with five bytes because its text has no amount.
    Deliver(Body(2163, {0, 0, 0, 0, 1, 5}));
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_fx.ui->GetNoticeDlg(), nullptr);
    EXPECT_TRUE(LayerEnabled());
}

TEST_F(ItemDlgFeatures, TheWardrobeFillsNineSlotsAndScrolls)
{
    OpenAvatarBag();
    // 9 wardrobe records and 3 others: nine entries, no scrolling.
    std::vector<SWear> records = Wardrobe(9);
    for (uint16_t slot : {1, 2, 3}) {
        SWear other;
        other.slot = slot;
        other.id = 30000 + slot;
        records.push_back(other);
    }
    Deliver(WardrobeList(records));
    EXPECT_EQ(m_dlg->m_avatarItems.size(), 9u);
    ASSERT_NE(Scroll(), nullptr);
    EXPECT_EQ(Scroll()->GetMin(), 0);
    EXPECT_EQ(Scroll()->GetMax(), 0);
    EXPECT_EQ(FilledAvatarSlots(), 9);
    // Twelve: range 0..3, position 3 shows entries 3..11.
    Deliver(WardrobeList(Wardrobe(12)));
    EXPECT_EQ(Scroll()->GetMax(), 3);
    m_dlg->ScrollAvatarBag(3);
    EXPECT_EQ(m_dlg->m_avatarOffset, 3);
    EXPECT_EQ(FilledAvatarSlots(), 9);
    m_dlg->ChooseAvatarSlot(0);
    // The selection is an index into m_avatarItems, not a button number: offset 3 plus slot 0
    // gives entry 3.
    EXPECT_EQ(m_dlg->m_avatarSel, 3);
    EXPECT_EQ(m_dlg->m_avatarItems[m_dlg->m_avatarSel].itemId, 20004u);
    // More to come: 7000 with the last record's id.
    Clear();
    // `clear` is 0, so the record joins the twelve already kept, which makes the 13 expected
    // below.
    Deliver(WardrobeList(Wardrobe(1, 20100), 0, 1));
    ASSERT_EQ(SentIds(), (std::vector<int>{7000}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "844e0000"); // 20100
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_EQ(m_dlg->m_avatarItems.size(), 13u);
}

// The mouse pages the wardrobe's scroll bar: a page of nine goes to the last position, 3 of 0..3,
// where the slots show entries 3..11.
TEST_F(ItemDlgFeatures, PressesOnTheWardrobeScrollBarMoveItsSlots)
{
    OpenAvatarBag();
    Deliver(WardrobeList(Wardrobe(12)));
    ASSERT_NE(Scroll(), nullptr);
    Frame();
    testsupport::PageScrollBarForward(*m_fx.ui, *Scroll());
    Frame();
    // The bar's position and the dialog's offset are checked apart, because the bar could move
    // without the dialog hearing of it.
    EXPECT_EQ(Scroll()->GetPos(), 3);
    EXPECT_EQ(m_dlg->m_avatarOffset, 3);
    m_dlg->ChooseAvatarSlot(0);
    EXPECT_EQ(m_dlg->m_avatarItems[m_dlg->m_avatarSel].itemId, 20004u);
}

TEST_F(ItemDlgFeatures, TipsAndMarksOfTheSlots)
{
    OpenAvatarBag();
    std::vector<SWear> records = Wardrobe(4);
    // Record 0 sets a real count, so its tip gets the "X2" that the others, left at 0xFFFF, lack.
    records[0].count = 2;
    records[0].currency = 0;
    records[1].currency = 4;
    records[1].expired = 1;
    records[2].currency = 9;
    records[2].inUse = 1;
    records[3].id = 0x7fffffff; // an empty entry
    Deliver(WardrobeList(records));
    EXPECT_EQ(Tip(0), "(G币)上衣X2\r\n等级限制：12级\r\n到期时间：永久");
    EXPECT_EQ(Tip(1), "(积分)上衣\r\n等级限制：12级\r\n到期时间：永久");
    EXPECT_EQ(Tip(2), "上衣\r\n等级限制：12级\r\n到期时间：永久");
    EXPECT_FALSE(Enabled("AvatarCabinetButton3"));
    EXPECT_TRUE(Visible("AvatarExpireFlag1"));
    EXPECT_TRUE(Visible("AvatarExpireText1"));
    EXPECT_FALSE(Visible("AvatarExpireFlag0"));
    EXPECT_TRUE(Visible("AvatarEquipFlag2"));
    EXPECT_TRUE(Visible("AvatarEquipFlagBack2"));
    EXPECT_FALSE(Visible("AvatarEquipFlag1"));
}

TEST_F(ItemDlgFeatures, AListWhileTheWindowIsClosedIsKeptNotDrawn)
{
    // The wardrobe window is not opened here, so the three entries must be stored while no slot
    // button becomes enabled.
    OpenBag();
    Deliver(WardrobeList(Wardrobe(3)));
    EXPECT_EQ(m_dlg->m_avatarItems.size(), 3u);
    EXPECT_EQ(FilledAvatarSlots(), 0);
    // A record cut by the end of the body keeps the ones before it and asks nothing more.
    CMsg cut = WardrobeList(Wardrobe(2), 1, 1);
    std::vector<uint8_t> bytes(cut.GetBody(), cut.GetBody() + cut.GetBodySize());
    // The last six bytes are the `more` flag, the in-use byte, the two-byte level and the end of
    // the second record's name, so that record is incomplete. `more` was 1, so the empty sent list
    // shows that the lost flag was not acted on. `clear` was 1, so the three earlier entries are
    // gone and one remains.
    bytes.resize(bytes.size() - 6);
    Clear();
    Deliver(Body(7001, bytes));
    EXPECT_EQ(m_dlg->m_avatarItems.size(), 1u);
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ItemDlgFeatures, ConversionAsksGoldOrSilverAndOnlyYesSends)
{
    OpenAvatarBag();
    std::vector<SWear> records = Wardrobe(4);
    records[1].term = "2027-12-31";
    records[2].currency = 0;
    records[3].expired = 1;
    Deliver(WardrobeList(records));
    const struct {
        int slot;
        const char* text;
        int kind;
    } cases[] = {
        {0, "转化上衣将获得Quorin抵用券（金），确定要转化吗？", 6},
        {1, "转化上衣将获得Quorin抵用券（银），确定要转化吗？", 6},
        {2, "对不起，G币道具无法转化", 1},
        {3, "无法转化已过期的道具", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        m_dlg->ChooseAvatarSlot(c.slot);
        // The button is enabled even for entries that cannot be converted; the refusal comes as a
        // notice after the click.
        EXPECT_TRUE(Enabled("AvatarChangeOk"));
        m_fx.Click("AvatarChangeOk");
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_EQ(m_fx.NoticeKind(), c.kind);
        // Kind 6 is the question with Yes and No, kind 1 a plain notice with a close button.
        Answer(c.kind == 6 ? "Dialog-No" : "Dialog-Close");
    }
    // The list is not cleared between the cases, so this covers both answers of No and both
    // refusals at once.
    EXPECT_TRUE(m_net->m_sent.empty());
    // A box closed without an answer sends nothing either; Yes sends 4121 {20001}.
    m_dlg->ChooseAvatarSlot(0);
    m_dlg->OnConversionAnswer(0);
    EXPECT_TRUE(m_net->m_sent.empty());
    // Entry 0 is still chosen, so the click asks about it again. Answer runs a frame before
    // pressing Yes, as the box must be on screen by then.
    m_fx.Click("AvatarChangeOk");
    Answer("Dialog-Yes");
    ASSERT_EQ(SentIds(), (std::vector<int>{4121}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "214e0000");
    EXPECT_EQ(m_net->m_flags[0], 1);
}

TEST_F(ItemDlgFeatures, TheConversionsAnswer)
{
    OpenAvatarBag();
    Deliver(WardrobeList(Wardrobe(2)));
    // Slot 1 rather than 0, so that a selection kept after a refusal differs from one reset to the
    // first entry or to -1.
    m_dlg->ChooseAvatarSlot(1);
    // A refusal keeps the window and the choice.
    Deliver(Body(4122, {0xfb, 0xff, 0xff, 0xff})); // -5
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "物品正在使用，无法分解");
    Answer("Dialog-Close");
    EXPECT_TRUE(Visible("WinAvatarBag"));
    EXPECT_EQ(m_dlg->m_avatarSel, 1);
    EXPECT_TRUE(m_net->m_sent.empty());
    Deliver(Body(4122, {0xfa, 0xff, 0xff, 0xff})); // -6
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "没有以旧换新卡");
    Answer("Dialog-Close");
    // Success closes the window and asks for the bag.
    Deliver(Body(4122, {0, 0, 0, 0}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "转化成功，获得Quorin抵用券，请去道具包查收");
    Answer("Dialog-Close");
    EXPECT_FALSE(Visible("WinAvatarBag"));
    EXPECT_TRUE(Visible("WinItemMain"));
    EXPECT_TRUE(Enabled("WinItemMain"));
    EXPECT_FALSE(Enabled("AvatarChangeOk"));
    EXPECT_EQ(m_dlg->m_avatarSel, -1);
    // Nothing was cleared since the window opened, so this one request is the whole traffic of two
    // refusals and a success.
    EXPECT_EQ(SentIds(), (std::vector<int>{7017}));
}

TEST_F(ItemDlgFeatures, TheLuckyBagsPriceDecidesTheConfirm)
{
    // 2000 coins cover the first bag but not the second, so the same sum shows the confirm button
    // both enabled and disabled.
    OpenLuckyBag(2000);
    m_dlg->CheckLuckyBag(0);
    EXPECT_EQ(m_dlg->m_luckyBagChoice, 0);
    EXPECT_TRUE(Enabled("ConfirmChange"));
    m_dlg->CheckLuckyBag(1);
    EXPECT_EQ(m_dlg->m_luckyBagChoice, 1);
    EXPECT_FALSE(Enabled("ConfirmChange"));
    // Choices count from 0 and the check boxes from 1: choosing 1 ticks ConfirmChangeCheck2 and
    // must untick ConfirmChangeCheck1.
    EXPECT_FALSE(itembag::IsTicked(m_fx.Ctl("ConfirmChangeCheck1")));
    // The same box again takes the choice back and unticks it.
    m_dlg->CheckLuckyBag(1);
    // 3 is the value for no choice, one past the three boxes 0 to 2.
    EXPECT_EQ(m_dlg->m_luckyBagChoice, 3);
    EXPECT_FALSE(itembag::IsTicked(m_fx.Ctl("ConfirmChangeCheck2")));
    // Nothing ticked: the text, nothing sent.
    m_fx.Click("ConfirmChange");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请选择一种福袋！");
    EXPECT_TRUE(m_net->m_sent.empty());
    Answer("Dialog-Close");
    m_dlg->CheckLuckyBag(0);
    m_dlg->OnConfirmLuckyBag(0, nullptr, 0);
    ASSERT_EQ(SentIds(), (std::vector<int>{2112}));
    // The body is a single byte holding the choice. The window stays open after sending.
    EXPECT_EQ(Hex(m_net->m_sent[0]), "00");
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_TRUE(Visible("NewYear_Change"));
}

TEST_F(ItemDlgFeatures, PrizeNamesOfTheLuckyBag)
{
    OpenLuckyBag(6000);
    struct SPrize {
        int box;
        int32_t prize;
        const char* name;
    };
    // For prize 100966 the ticked box sets the number in the name: box 0 gives 5, box 1 gives 10,
    // and box 2 or no box gives 30.
    const SPrize prizes[] = {
        {1, 100966, "10个胖红包"}, {0, 100966, "5个胖红包"}, {-1, 100966, "30个胖红包"}, {2, 100966, "30个胖红包"},
        {0, 12870, "不知道了"},    {0, 12828, "钻石手镯"},   {0, 12885, "小熊项链"},     {0, 1000132, "雪人"},
    };
    for (const SPrize& p : prizes) {
        SCOPED_TRACE(p.name);
        // The boxes are ticked on the controls directly, without CheckLuckyBag. With box -1 no k
        // matches, so all three end up unticked.
        for (int k = 0; k < 3; ++k)
            itembag::Tick(m_fx.Ctl(("ConfirmChangeCheck" + std::to_string(k + 1)).c_str()), k == p.box);
        Clear();
        // Cleared for each prize so that the check below finds exactly one sound.
        m_sounds.clear();
        CMsg ack(2113);
        ack.Write<int32_t>(0);
        ack.Write<int32_t>(p.prize);
        if (p.prize == 100966)
            EXPECT_EQ(Hex(ack), "00000000668a0100");
        Deliver(ack);
        Frame();
        EXPECT_EQ(m_fx.NoticeKind(), 12);
        EXPECT_EQ(Label("FubiItemName"), p.name);
        EXPECT_EQ(m_sounds, (std::vector<int>{261}));
        EXPECT_EQ(SentIds(), (std::vector<int>{7017}));
        Answer("Dialog-Close");
    }
    // A refusal shows nothing.
    Clear();
    Deliver(Body(2113, {1, 0, 0, 0}));
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ItemDlgFeatures, ClosingTheLuckyBagGivesBackThePreviews)
{
    OpenLuckyBag(0);
    // The previews are hidden while the lucky bag is open; closing it has to bring them back.
    EXPECT_FALSE(Visible("ItemEquipped2"));
    EXPECT_TRUE(Enabled("ChangeClose")); // creating disabled it with the windows
    m_fx.Click("ChangeClose");
    EXPECT_FALSE(Visible("NewYear_Change"));
    EXPECT_FALSE(Visible("ConfirmChange"));
    EXPECT_FALSE(Visible("ChangeClose"));
    EXPECT_TRUE(Enabled("WinItemMain"));
    for (const char* preview : {"ItemEquipped2", "ItemEquipped4", "ItemEquipped6"})
        EXPECT_TRUE(Visible(preview)) << preview;
}

TEST_F(ItemDlgFeatures, TheLotteryShowsTenAwardsAndDraws)
{
    OpenBag();
    // Nothing passes this object to the dialog, yet the fruit id is read from it below, so it must
    // exist before the fruit is used.
    CGardenData garden;
    m_dlg->m_lotteryAwards[3] = {100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010, 100011};
    m_dlg->m_lotteryAwards[1] = {100011};
    // The award names come from these bag records: 100010 and 100011 are listed and get their
    // names, while 100001 is not and its label stays empty.
    Deliver(BagList({{120, 202095}, {121, 202093}, {122, 100010, 1, 0, "十号"}, {123, 100011, 1, 0, "十一号"}}));
    Clear();
    m_dlg->DoubleClickCabinetSlot(0); // fruit 202095: level 3
    EXPECT_TRUE(Visible("Win_GrowLottery"));
    Deliver(Body(7003, {0, 0, 0, 0, 0, 0, 0, 0})); // the use's answer ends its wait
    EXPECT_TRUE(Enabled("Win_GrowLottery"));       // creating disabled it
    EXPECT_EQ(Label("Lab_LotteryAwardName10"), "十号"); // the eleventh award has no slot
    EXPECT_EQ(Label("Lab_LotteryAwardName1"), "");
    EXPECT_EQ(garden.m_lotteryFruitId, 202095);
    Clear();
    m_fx.Click("Btn_BeginLottery");
    ASSERT_EQ(SentIds(), (std::vector<int>{13096}));
    // The draw sends the fruit's item id, 202095, as four little-endian bytes.
    EXPECT_EQ(Hex(m_net->m_sent[0]), "6f150300");
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_FALSE(Visible("Win_GrowLottery"));
    // Fewer awards empty the other slots.
    m_dlg->DoubleClickCabinetSlot(1);
    // Fruit 202093 leads to level 1, whose list holds the single award 100011.
    EXPECT_EQ(Label("Lab_LotteryAwardName1"), "十一号");
    EXPECT_EQ(Label("Lab_LotteryAwardName10"), "");
    m_fx.Click("Btn_CloseLottery");
    EXPECT_FALSE(Visible("Win_GrowLottery"));
}

TEST_F(ItemDlgFeatures, TheLotterysAnswerClosesTheBag)
{
    const struct {
        std::vector<uint8_t> body;
        const char* text;
    } cases[] = {
        {{0, 0, 0, 0, 9, 0, 0, 0}, "抽奖完成,请去邮件接收奖品"},
        {{1, 0, 0, 0}, "要抽奖的果实的ITEMCODE错误"},
        {{2, 0, 0, 0}, "没有果实"},
        {{7, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The answer closes the bag, so each case needs a new one. The old dialog is deleted here
        // because OpenBag overwrites the pointer, and it is nulled so that the fixture's
        // destructor cannot delete it twice if opening throws.
        delete m_dlg;
        m_dlg = nullptr;
        OpenBag();
        Deliver(Body(13097, c.body));
        Frame();
        // A closed dialog is still a live object that can be queried; the test or the fixture
        // deletes it.
        EXPECT_TRUE(m_dlg->IsClosed());
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_EQ(m_fx.NoticeKind(), 1);
        Answer("Dialog-Close");
    }
}

TEST(GrowLotteryAwardTable, EdgesOfTheText)
{
    // Lines before the first level are dropped; numbers past 32 bits stay at the ends; two
    // blocks of one level join; a zero byte ends the text; a line is cut at 259 bytes.
    const std::string longLine = std::string(300, '7');
    // The zero byte is added as a one-character string, because a string literal would end at it
    // and drop the lines of level 4.
    const std::string table = "55\nLevel 2\n1\n99999999999 -99999999999\nLevel 3\n3\nLevel 2\n2\n" + longLine +
                              "\n" + std::string(1, '\0') + "\nLevel 4\n4\n";
    const auto male = ParseGrowLotteryAwards(table, true);
    const auto female = ParseGrowLotteryAwards(table, false);
    // A man gets the first number of a line and a woman the second; a line with one number gives
    // it to both. The 300 sevens yield a single INT32_MAX, so the 41 digits past the cut do not
    // become another award.
    EXPECT_EQ(male.at(2), (std::vector<int32_t>{1, INT32_MAX, 2, INT32_MAX}));
    EXPECT_EQ(female.at(2), (std::vector<int32_t>{1, INT32_MIN, 2, INT32_MAX}));
    EXPECT_EQ(male.at(3), (std::vector<int32_t>{3}));
    // The leading "55" must not be filed under level 0, which is a level a table can really have,
    // as the next table shows.
    EXPECT_EQ(male.count(0), 0u);
    EXPECT_EQ(male.count(4), 0u);
    // "Level" alone starts level 0; "level 2" is an award line: 0 for a man, 2 for a woman.
    const auto levelZero = ParseGrowLotteryAwards("Level\nlevel 2\n", false);
    EXPECT_EQ(levelZero.at(0), (std::vector<int32_t>{2}));
    EXPECT_EQ(ParseGrowLotteryAwards("Level\nlevel 2\n", true).at(0), (std::vector<int32_t>{0}));
}

} // namespace item_dlg_features_test
