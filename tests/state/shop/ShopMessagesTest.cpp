// The shop's server messages on fakes: where an id goes (its handler, the first open dialog, the
// award exchange rewound), the pet's adventure result and when it waits, the H balance, the
// discount rate and its pet fallback, the dress filing, the bag's terms, the item-use and space
// answers; and the pet's remarks on the pet tab on a clock moved by hand.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/DressTable.h"
#include "avatar/StarItemPairs.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "platform/clock/TimeSource.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopFixture.h"
#include "ui/UIDialog.h"

namespace shopmessagestest {
using namespace shoptest;

// A dialog that keeps what it was given: how many messages and the first i32 of the last one.
class CListeningDlg : public IUIDialog {
public:
    void Run() override {}
    // It never reports itself closed and Close does nothing, so a test's dialog counts as open for
    // as long as it stays in its slot.
    bool IsClosed() const override { return false; }
    void Close() override {}
    // Reads from wherever the message's cursor stands and does not rewind it, so the value kept
    // tells whether the sender rewound the message first. It is zeroed beforehand so that a value
    // from an earlier message cannot pass for a new one.
    void OnNetMsg(CMsg* msg) override
    {
        ++messages;
        first = 0;
        msg->Read(first);
    }
    int messages = 0;
    int32_t first = 0;
};

// Writes i32 fields only. Messages with bytes, shorts or strings are built field by field in their
// tests, because the width of a field decides where the next one is read.
CMsg Message(uint16_t id, std::initializer_list<int32_t> values)
{
    CMsg msg(id);
    for (int32_t v : values)
        msg.Write(v);
    return msg;
}

class ShopMessages : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        // The base TearDown replaces the services as a whole, so this pointer to the fixture's own
        // clock does not stay behind after the test.
        GetStateServices().realTime = &realTime;
        realTime.Set(100000);
    }
    // Sets the clock back to 100000 before entering, since the companion tests count their times
    // from there. Whatever entering the shop sent is dropped at the end, so a test sees only the
    // requests it causes itself.
    void Open(bool withPet = false, int32_t species = 1000006, int16_t hunger = 50, int16_t mood = 50)
    {
        realTime.Set(100000);
        catalog->BuildCategories();
        MakeOwn(1);
        if (withPet) {
            // The pet goes onto the record held by the player manager, because MakeOwn fills a
            // local one. The same pet is put in the first slot and made the current one, which is
            // where the tests later read its hunger and mood.
            CPlayerInfo* own = fx->players->GetOwnInfo();
            auto* pet = new CPetInfo;
            pet->m_kind = species;
            pet->m_hunger = hunger;
            pet->m_mood = mood;
            own->m_pets[0] = pet;
            own->m_pCurrentPet = pet;
        }
        Enter();
        net->m_sent.clear();
        net->m_flags.clear();
    }
    // The slot takes ownership. The returned pointer is only for looking at what arrived and is
    // good as long as the dialog stays in its slot.
    CListeningDlg* Put(CStateShop::EDialogSlot slot)
    {
        auto* dialog = new CListeningDlg;
        shop->OpenDialog(slot, std::unique_ptr<IUIDialog>(dialog));
        return dialog;
    }
    // The message is taken by value and its first i32 is consumed before the shop gets it. With
    // the fields 77 and 5, a reader that did not rewind would see 5.
    void Send(CMsg msg)
    {
        msg.Read(scratch); // a consumer before the shop has read from it
        shop->OnNetMsg(&msg);
    }
    // An open notice with an empty text gives "", while no notice or a closed one gives "(none)".
    // The item-use table relies on the difference.
    std::string NoticeText() const
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        return notice && !notice->IsClosed() ? notice->GetText() : std::string("(none)");
    }
    CPlayerInfo* Own() const { return fx->players->GetOwnInfo(); }
    // A fresh front door for the next row of a table (the shop goes with the old one).
    void Reopen()
    {
        // The old front door is destroyed before the new one is built; assigning straight away
        // would let both exist at once. The shop pointer is stale from here until the next Open.
        // The catalogue is kept, and the clock pointer is set again for the new front door.
        fx.reset();
        fx = std::make_unique<testsupport::CLoginFixture>(net = new CFakeNetHandler);
        net->SetConnected(true);
        GetStateServices().realTime = &realTime;
    }

    plat::clock::FakeTimeSource realTime;
    int32_t scratch = 0;
};

TEST_F(ShopMessages, AnUnhandledIdReachesOnlyTheAwardExchangeRewound)
{
    Open();
    CListeningDlg* award = Put(CStateShop::SLOT_EXCHANGE_AWARD);
    Send(Message(4999, {77, 5}));
    EXPECT_EQ(award->messages, 1);
    EXPECT_EQ(award->first, 77) << "rewound to its first field";
}

TEST_F(ShopMessages, AnUnhandledIdGoesToTheFirstOpenDialogOnly)
{
    Open();
    // The bag is put in before the gift, yet the gift gets the message: the order of the slots
    // decides, not the order of opening. The award exchange receives it as well.
    CListeningDlg* bag = Put(CStateShop::SLOT_SHOPPING_BAG);
    CListeningDlg* gift = Put(CStateShop::SLOT_GIFT);
    CListeningDlg* award = Put(CStateShop::SLOT_EXCHANGE_AWARD);
    Send(Message(5003, {9}));
    EXPECT_EQ(gift->messages, 1);
    EXPECT_EQ(gift->first, 9);
    EXPECT_EQ(bag->messages, 0);
    EXPECT_EQ(award->messages, 1);
    // 7001 is the item list's: consumed, only the award exchange sees it too.
    Send(Message(7001, {0}));
    EXPECT_EQ(gift->messages, 1);
    EXPECT_EQ(bag->messages, 0);
    EXPECT_EQ(award->messages, 2);
    // A handled id is not offered to the dialogs either.
    Send(Message(5029, {0, 10}));
    EXPECT_EQ(gift->messages, 1);
    EXPECT_EQ(award->messages, 3);
}

// The pet's adventure (11013): the money becomes an item by its amount; the result waits while a
// purchase dialog is open, not for the bag or the event inquiries; the own record is asked for
// again after every answer.
TEST_F(ShopMessages, AdventureResultTable)
{
    struct Row {
        // The i32 fields of the answer in order. The first is the result. After a 1 come the
        // number of items, their ids and the money; after a 0 comes the number of an event, which
        // may have a text.
        std::vector<int32_t> body;
        CStateShop::EDialogSlot open; // SLOT_COUNT: none
        bool opens, pending;
        // What the result dialog is given: the number of items, then up to five ids with zeros
        // behind them. The ids 11 and 12 with 201 in money give 3, 11, 12, 1090902, the money's
        // item coming last. Compared only in rows where the dialog opens.
        std::array<int32_t, 6> values;
        const char* notice;
    };
    // The money picks its item by steps: 100 gives 1090900, 150 gives 1090901 and 201 gives
    // 1090902. Money of 0 with no items gives no dialog but a notice that the pet found nothing.
    const Row rows[] = {
        {{0, 1, 0, 150}, CStateShop::SLOT_COUNT, true, false, {1, 1090901, 0, 0, 0, 0}, "(none)"},
        {{0, 1, 0, 100}, CStateShop::SLOT_COUNT, true, false, {1, 1090900, 0, 0, 0, 0}, "(none)"},
        {{0, 1, 2, 11, 12, 201}, CStateShop::SLOT_COUNT, true, false, {3, 11, 12, 1090902, 0, 0}, "(none)"},
        {{0, 1, 0, 150}, CStateShop::SLOT_BUY, false, true, {}, "(none)"},
        {{0, 1, 0, 150}, CStateShop::SLOT_ROOM_PASSWORD, false, true, {}, "(none)"},
        {{0, 1, 0, 150}, CStateShop::SLOT_SHOPPING_BAG, true, false, {1, 1090901, 0, 0, 0, 0}, "(none)"},
        {{0, 1, 0, 150}, CStateShop::SLOT_EVENT_INQUIRIES, true, false, {1, 1090901, 0, 0, 0, 0}, "(none)"},
        {{0, 1, 0, 0}, CStateShop::SLOT_COUNT, false, false, {}, "很遗憾,您的伙伴一无所获,下次努力吧!  "},
        {{0, 0, 6}, CStateShop::SLOT_COUNT, false, false, {}, "您的伙伴在网吧玩了会【Velquin】，心情大好 "},
        {{0, 0, 8}, CStateShop::SLOT_COUNT, false, false, {}, "(none)"},
        {{-1}, CStateShop::SLOT_COUNT, false, false, {}, "(none)"},
        // More than five ids: five kept, the rest and the money's item dropped.
        {{0, 1, 6, 1, 2, 3, 4, 5, 6, 50}, CStateShop::SLOT_COUNT, true, false, {5, 1, 2, 3, 4, 5}, "(none)"},
        {{0, 1, 5, 1, 2, 3, 4, 5, 50}, CStateShop::SLOT_COUNT, true, false, {5, 1, 2, 3, 4, 5}, "(none)"},
        // Cut short: the items that arrived are not shown.
        {{0, 1, 3, 7}, CStateShop::SLOT_COUNT, false, false, {}, "(none)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body.size() > 3 ? row.body[3] : row.body.back());
        int made = 0;
        std::array<int32_t, 6> seen{};
        // The hook holds references to this row's counter and array, so it is set anew for each
        // row before the message is sent.
        ShopLinks().riskResult = [&](const std::array<int32_t, 6>& values) {
            ++made;
            seen = values;
            return new CListeningDlg;
        };
        Open();
        if (row.open != CStateShop::SLOT_COUNT)
            Put(row.open);
        const int32_t g = Own()->m_gCoins;
        CMsg msg(11013);
        for (int32_t v : row.body)
            msg.Write(v);
        shop->OnNetMsg(&msg);
        EXPECT_EQ(made, row.opens ? 1 : 0);
        EXPECT_EQ(shop->IsRiskResultPending(), row.pending);
        if (row.opens)
            EXPECT_EQ(seen, row.values);
        EXPECT_EQ(NoticeText(), row.notice);
        ASSERT_FALSE(net->m_sent.empty());
        // Holds for each row, including the failed answer and the one cut short: the last message
        // sent is 2000, with flag 1.
        EXPECT_EQ(net->m_sent.back().GetID(), 2000);
        EXPECT_EQ(net->m_flags.back(), 1);
        // Picks the rows whose body is whole: four fixed fields plus the ids counted in the third.
        // The body 0, 1, 3, 7 would need seven fields and is left out. The last field is the
        // money, which is added even when the dialog has to wait or the money's item is dropped
        // for want of room.
        if (row.body.size() >= 4 && row.body[1] == 1 && row.body[2] >= 0 && size_t(row.body[2]) + 4 == row.body.size())
            EXPECT_EQ(Own()->m_gCoins, g + row.body.back()) << "the money is added to the G balance";
        Reopen();
    }
}

TEST_F(ShopMessages, HBalanceBelowZeroShowsZero)
{
    Open();
    // Each body is a result and a balance. A negative balance, a result other than 0 and an answer
    // that ends before the balance all show 0.
    const std::pair<std::vector<int32_t>, const char*> rows[] = {{{0, 120}, "120"}, {{0, -5}, "0"}, {{3, 99}, "0"}, {{0}, "0"}};
    for (const auto& [body, shown] : rows) {
        CMsg msg(5029);
        for (int32_t v : body)
            msg.Write(v);
        shop->OnNetMsg(&msg);
        EXPECT_EQ(Text("Hmine"), shown);
    }
}

// 2087 keeps the card and the balances; the card's rate, else the pet discount when the pet
// discount was granted and a pet is out.
TEST_F(ShopMessages, DiscountRateTableAndThePetFallback)
{
    struct Row {
        uint32_t card;
        bool pet;
        // The first byte of 5022, where 0 grants the pet discount.
        int status; // -1: no 5022
        // The rate is in tenths of the price, so 10 means no discount and the 85 sent in 5022
        // becomes 8.5. Card 100065 keeps its 7 even with the pet discount granted, and the pet is
        // then not marked as applied.
        float rate;
        uint8_t petApplied;
    };
    const Row rows[] = {
        {100065, false, -1, 7, 0}, {100785, false, -1, 7, 0}, {100067, false, -1, 9, 0}, {100787, false, -1, 9, 0},
        {100069, false, -1, 0, 0}, {100790, false, -1, 0, 0}, {100781, false, -1, 3, 0}, {100783, false, -1, 5, 0},
        {101036, false, -1, 5, 0}, {101037, false, -1, 8, 0}, {1, false, -1, 10, 0}, {100065, true, 0, 7, 0},
        {1, true, 0, 8.5f, 1}, {1, true, 1, 10, 0}, {1, true, -1, 10, 0}, {1, false, 0, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        Open(row.pet);
        // The pet's answer comes before the money message, so that the grant is already known when
        // 2087 brings the card.
        if (row.status >= 0) {
            CMsg discount(5022);
            discount.Write(uint8_t(row.status)).Write(int32_t(85));
            shop->OnNetMsg(&discount);
        }
        CMsg money(2087);
        // The four balances differ, so two fields read in the wrong order would show up in the
        // labels.
        money.Write(row.card).Write(int32_t(11)).Write(int32_t(22)).Write(int32_t(33)).Write(int32_t(44));
        shop->OnNetMsg(&money);
        EXPECT_FLOAT_EQ(shop->GetDiscountRate(), row.rate);
        EXPECT_EQ(shop->IsPetDiscountApplied(), row.petApplied);
        EXPECT_EQ(Own()->m_discountCardItem, row.card);
        EXPECT_EQ(Text("Mmine"), "11");
        EXPECT_EQ(Text("Gmine"), "22");
        EXPECT_EQ(Text("Pmine"), "33");
        EXPECT_EQ(Text("Jmine"), "44");
        // A new shop for each row, so that a discount granted in one cannot carry over into the
        // next.
        Reopen();
    }
}

// 5026: the items are filed by dress kind modulo 100; kinds without a slot and unknown items are
// left off; the empty body slots get the defaults.
TEST_F(ShopMessages, DressFilingByKind)
{
    // Kind 150 becomes 50 and goes to slot 2, 51 goes to slot 1, 58 to 11, 166 becomes 66 and goes
    // to 19, 57 goes to 7, and 3 stays 3. Kind 23 has no slot, so item 20023 is dropped.
    const std::pair<uint32_t, int32_t> items[] = {{20050, 150}, {20051, 51}, {20058, 58}, {20066, 166},
                                                  {20023, 23}, {20003, 3}, {20007, 57}};
    for (const auto& [id, kind] : items)
        GetDressTable().Get(int32_t(id)).m_nPartCode = kind;
    Open();
    CMsg msg(5026);
    // The count covers the seven items of the table and the unknown one after them.
    msg.Write(int32_t(8));
    for (const auto& item : items)
        msg.Write(item.first);
    msg.Write(uint32_t(99999)); // not in the dress table
    shop->OnNetMsg(&msg);
    const int32_t* parts = Own()->m_baseParts;
    EXPECT_EQ(parts[2], 20050);
    EXPECT_EQ(parts[1], 20051);
    EXPECT_EQ(parts[11], 20058);
    EXPECT_EQ(parts[19], 20066);
    EXPECT_EQ(parts[3], 20003);
    EXPECT_EQ(parts[7], 20007);
    EXPECT_EQ(parts[0], 900001) << "the face's default";
    EXPECT_EQ(parts[5], 900006);
    // Not every empty slot has a default: these stay at INT_MAX, which marks a slot with nothing
    // in it.
    for (int slot : {6, 8, 9, 10, 12, 20})
        EXPECT_EQ(parts[slot], INT_MAX) << slot;
    EXPECT_EQ(CStateShop::DressSlotOfKind(-1), -1);
    // Kinds up to 20 are their own slot. The kinds without one, checked next, include the
    // neighbours of the ranges that have one, such as 21 and 49.
    EXPECT_EQ(CStateShop::DressSlotOfKind(20), 20);
    for (int32_t kind : {21, 49, 52, 56, 67, 99})
        EXPECT_EQ(CStateShop::DressSlotOfKind(kind), -1) << kind;
}

TEST_F(ShopMessages, BagTermsAndALongBulletinCutOnAWholeCharacter)
{
    Open();
    // The length is chosen so that the limit falls inside the first Chinese character. A cut that
    // counted bytes alone would leave half a character at the end of the text.
    std::string bulletin(126, 'a');
    bulletin += "满额"; // 126 + 4 bytes: the first character would end at byte 128
    CMsg msg(5024);
    msg.Write(uint8_t(90)).Write(int32_t(1000));
    msg << bulletin;
    shop->OnNetMsg(&msg);
    EXPECT_EQ(shop->GetBagDiscount(), 90);
    EXPECT_EQ(shop->GetBagThreshold(), 1000);
    EXPECT_EQ(shop->GetBulletin(), std::string(126, 'a')) << "cut before the character that does not fit";
    CMsg shortOne(5024);
    shortOne.Write(uint8_t(80)).Write(int32_t(5));
    shortOne << "九折";
    shop->OnNetMsg(&shortOne);
    // The short text replaces the long one and is kept whole.
    EXPECT_EQ(shop->GetBulletin(), "九折");
}

TEST_F(ShopMessages, ItemUseAnswers)
{
    Open();
    // Result 0 sends 5025 and the two rewards send 7017, while the failures send nothing. Result
    // -1 is silent, but -9 opens a notice whose text is empty.
    const struct {
        int32_t result;
        const char* text;
        std::vector<uint16_t> sent;
    } rows[] = {
        {0, "(none)", {5025}},
        {-1, "(none)", {}},
        {11, "恭喜您获得小喇叭，请查收邮件", {7017}},
        {13, "恭喜您的活动点数增加1点", {7017}},
        {-40, "当前已经是VIP了,不能使用该卡", {}},
        {-9, "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.result);
        // The rows share one shop, so the notice and the requests of the row before must go first,
        // or a silent result would seem to have a text.
        fx->ui->CloseNotice();
        net->m_sent.clear();
        net->m_flags.clear();
        CMsg msg = Message(7003, {row.result, 1});
        shop->OnNetMsg(&msg);
        EXPECT_EQ(NoticeText(), row.text);
        EXPECT_EQ(SentIds(), row.sent);
        // The flags are looked at only when something was sent, as the list is empty otherwise.
        // 5025 goes out with 0 and 7017 with 1.
        if (!row.sent.empty())
            EXPECT_EQ(net->m_flags[0], row.sent[0] == 5025 ? 0 : 1);
    }
}

TEST_F(ShopMessages, SpaceExpansionAnswers)
{
    Open();
    // The fields are what was extended (400 the bag, 1 the wardrobe), the result, the cost and the
    // new capacity. The cost comes off the 1500 G that MakeOwn gives: 300 leaves 1200, and the
    // wardrobe's 200 then leaves 1000.
    CMsg bag = Message(7009, {400, 0, 300, 60});
    shop->OnNetMsg(&bag);
    EXPECT_EQ(NoticeText(), "花费 300 G币\r\n道具空间增加到60格");
    EXPECT_EQ(Own()->m_bagCapacity, 60);
    EXPECT_EQ(Text("Gmine"), "1200");
    CMsg wardrobe = Message(7009, {1, 0, 200, 80});
    shop->OnNetMsg(&wardrobe);
    EXPECT_EQ(NoticeText(), "花费 200 G币\r\n衣柜容量已扩充至80格");
    EXPECT_EQ(Own()->m_wardrobeCapacity, 80);
    EXPECT_EQ(Text("Gmine"), "1000");
    // A refusal ends after its result, with no cost or capacity, so the bag keeps the 60 set by
    // the first answer.
    CMsg refused = Message(7009, {400, 5});
    shop->OnNetMsg(&refused);
    EXPECT_EQ(NoticeText(), "G币不足或空间已达到最大数量，购买空间失败");
    EXPECT_EQ(Own()->m_bagCapacity, 60);
}

TEST_F(ShopMessages, CouponPayOptionAndPetStatus)
{
    Open(true);
    CMsg coupon(5027);
    coupon.Write(uint8_t(75));
    shop->OnNetMsg(&coupon);
    EXPECT_EQ(Own()->m_couponByte, 75);
    auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetKind(), 16);
    // The flag stays 0 when the answer ends after its result and when the result is not 0, even
    // though a 2 follows. Only the message after this loop, with result 0, brings the 2 through.
    for (const auto& [body, flag] : {std::pair<std::vector<int32_t>, uint8_t>{{0}, 0}, {{1, 2}, 0}}) {
        CMsg pay(63443);
        for (int32_t v : body)
            pay.Write(v);
        shop->OnNetMsg(&pay);
        EXPECT_EQ(shop->GetPayOptionFlag(), flag);
    }
    CMsg pay(63443);
    pay.Write(int32_t(0)).Write(uint8_t(2));
    shop->OnNetMsg(&pay);
    EXPECT_EQ(shop->GetPayOptionFlag(), 2);
    CMsg status(11019);
    // The first two shorts are the hunger and the mood. They differ from the 50 and 50 the pet was
    // given in Open, so the checks show that the current pet was updated.
    status.Write(uint8_t(4)).Write(int32_t(900)).Write(int16_t(35)).Write(int16_t(80)).Write(int16_t(60));
    shop->OnNetMsg(&status);
    EXPECT_EQ(Own()->m_pCurrentPet->m_hunger, 35);
    EXPECT_EQ(Own()->m_pCurrentPet->m_mood, 80);
}

} // namespace shopmessagestest

namespace shopmessagestest {

// Drives the pet's remarks by jumping the clock and running a single frame at each stop. What is
// shown must therefore follow from the time passed and not from the number of frames run.
class ShopCompanion : public ShopMessages {
protected:
    // Moves the clock to `ms` after Initialize and runs one frame.
    void At(uint32_t ms)
    {
        // The base must equal the time Open sets before entering, or every moment in these tests
        // would shift.
        realTime.Set(100000 + ms);
        shop->MainStep();
    }
    bool BubbleShown() const { return Visible("Bubble"); }
    bool PictureShown() const { return Visible("expre"); }
};

TEST_F(ShopCompanion, ABargainPetsOpening)
{
    Open(true, 1000006);
    fx->Click("Shop_5");
    // Each change is tested on both sides of its moment: no bubble at 5.4 s and a bubble at 5.6 s.
    // The picture comes after the bubble, later gives way to the text inside the same bubble, and
    // by 13.1 s everything is gone.
    At(5400);
    EXPECT_FALSE(BubbleShown());
    At(5600);
    EXPECT_TRUE(BubbleShown());
    EXPECT_FALSE(PictureShown());
    At(6100);
    EXPECT_TRUE(PictureShown()) << "the money picture";
    At(10100);
    EXPECT_FALSE(PictureShown());
    EXPECT_EQ(Text("labeltext"), "买东西一定要带上我！砍价是我的强项哦！ ");
    At(13100);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Text("labeltext"), "");
}

TEST_F(ShopCompanion, HungerAndMoodRemarksAtTheirEdges)
{
    struct Row {
        int16_t hunger, mood;
        const char* hungerText;
        const char* moodText;
    };
    // The edges: hunger 40 brings the hungry remark and 91 the full one, while 90 brings none.
    // Mood 29 brings the sad remark and 71 the happy one, while 30 and 70 bring none. An empty
    // text means that the bubble must not appear at all.
    const Row rows[] = {
        {40, 50, "主人，我好饿啊!\n去商城给我买点吃的好吗~ ", ""},
        {90, 50, "", ""},
        {91, 50, "吃的好撑，好满足啊！\n主人你真好~", ""},
        {50, 30, "", ""},
        {50, 70, "", ""},
        {50, 29, "", "不开心！\n我要跳宠舞模式啦~ "},
        {50, 71, "", "心情真好，\n亲爱的主人，么么~"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hunger) + "/" + std::to_string(row.mood));
        Open(true, 1000120, row.hunger, row.mood);
        fx->Click("Shop_5");
        // Jumps straight past the opening to the hunger remark. The mood remark has its own
        // moment, about half a minute later.
        At(59600);
        EXPECT_EQ(BubbleShown(), *row.hungerText != 0);
        At(65100);
        EXPECT_EQ(Text("labeltext"), row.hungerText);
        At(70000);
        EXPECT_FALSE(BubbleShown()) << "hidden between 68 s and 89 s";
        At(89600);
        EXPECT_EQ(BubbleShown(), *row.moodText != 0);
        At(95100);
        EXPECT_EQ(Text("labeltext"), row.moodText);
        At(98100);
        EXPECT_FALSE(BubbleShown());
        // The second round is timed from the end of the first, at 98.1 s, and not from the entry
        // into the shop: the hunger bubble is due again 59.6 s after that.
        At(98100 + 59600);
        EXPECT_EQ(BubbleShown(), *row.hungerText != 0) << "the cycle starts again";
        Reopen();
    }
}

TEST_F(ShopCompanion, NoPetShowsNothing)
{
    Open(false);
    fx->Click("Shop_5");
    // Stops at moments when the other tests see a bubble, picture or text, so the empty result
    // cannot come from looking at a quiet time.
    for (uint32_t t : {5600u, 6100u, 10100u, 59600u, 60100u, 65100u, 89600u, 90100u, 95100u})
        At(t);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(PictureShown());
    EXPECT_EQ(Text("labeltext"), "");
}

// The pet discount's refusal is told 6 s after the answer: status 1 and 2 only.
TEST_F(ShopCompanion, PetDiscountRefusalNotice)
{
    // The refusals say that the last pet discount was less than 24 hours ago, and that the pet's
    // energy is not above 50. The granted status comes last, in a shop that has already told both.
    const std::pair<uint8_t, const char*> rows[] = {{1, "您距离上次伙伴打折消费未满24小时，无法再次使用伙伴打折 "},
                                                    {2, "您的伙伴行动力不高于50，无法再次打折 "},
                                                    {0, "(none)"}};
    Open(true);
    for (const auto& [status, text] : rows) {
        fx->ui->CloseNotice();
        // Sets the time of the answer, turning the clock back from the row before. The notice must
        // come after more than 6000 ms: at 7000 exactly that much has passed and nothing shows,
        // and at 7001 it does.
        At(1000);
        CMsg msg(5022);
        msg.Write(status).Write(int32_t(80));
        shop->OnNetMsg(&msg);
        At(7000);
        EXPECT_EQ(NoticeText(), "(none)") << "not yet at 6 s";
        At(7001);
        EXPECT_EQ(NoticeText(), text);
    }
    fx->ui->CloseNotice();
    // The notice was closed and the clock moved far past the 6 s, so a notice that repeated itself
    // would be open here.
    At(20000);
    EXPECT_EQ(NoticeText(), "(none)") << "told once";
}

// The star purchase answer reaches the star data's reader from its start, whatever an earlier
// consumer read: the bought item goes to the own star and the success text shows.
TEST_F(ShopMessages, TheStarPurchaseAnswerGoesToTheStarData)
{
    CSuperStarData stars;
    Open();
    auto star = std::make_unique<SuperStarInfo>();
    std::snprintf(star->name, sizeof star->name, "%s", "Ann");
    stars.AddStar("me", std::move(star));
    // The answer names goods 7, while the star's list must receive an item id. This pair is what
    // turns 7 into 8100.
    CStarItemPair pair;
    pair.m_nItemId = 8100;
    pair.m_nGoodsId = 7;
    GetStarItemPairsA().push_back(pair);
    // result 0, "Ann", kind 5, good 7, worn 0, 30 days
    const uint8_t body[] = {0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 'A', 'n', 'n', 0x05, 0x00, 0x00, 0x00,
                            0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00};
    Send(CMsg(63020, body, sizeof body));
    // The pairs are global, and a failed ASSERT leaves the test at once. Clearing them before the
    // first ASSERT keeps this pair out of later tests either way.
    GetStarItemPairsA().clear();
    ASSERT_EQ(stars.FindStar("me", "Ann")->items.size(), 1u);
    EXPECT_EQ(stars.FindStar("me", "Ann")->items[0].itemId, 8100);
    EXPECT_EQ(NoticeText(), "购买或续费成功,请去背包查看");
}

} // namespace shopmessagestest
