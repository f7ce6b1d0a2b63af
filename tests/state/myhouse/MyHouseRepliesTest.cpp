// The own house's other answers through the house's own message switch, the server's bytes and
// the requests written out here: the pet's outing (texts, money bags, G coins, the result dialog
// now or after the wardrobe closes, 2000 always), the VIP badge of the plate, stage invitations
// (the question, OK's 3002, the blacklisted and room-255 ones dropped) and the stage entry's
// answer, the mail list, the rainbow task, the pet's state with the package it leaves current,
// and the own record's change.
#include <climits>
#include <algorithm>
#include <cstring>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/RoomAvatar.h"
#include "data/player/MailBox.h"
#include "state/myhouse/MyHouseFixture.h"
#include "system/files/Package.h"

namespace myhouserepliestest {
namespace {

using H = CStateMyHouse;
using namespace myhousetest;

// 11013 with result 0 and kind 1: count, the items, money.
Bytes Haul(const std::vector<int32_t>& items, int32_t money, int32_t count = -1)
{
    Bytes b;
    I32(b, 0);
    I32(b, 1);
    I32(b, count < 0 ? int32_t(items.size()) : count);
    for (int32_t item : items)
        I32(b, item);
    I32(b, money);
    return b;
}
Bytes Ints(std::initializer_list<int32_t> values)
{
    Bytes b;
    for (int32_t v : values)
        I32(b, v);
    return b;
}
// 2058: inviter, u8 room, u8 second value.
Bytes Invitation(const std::string& name, uint8_t room, uint8_t second = 4)
{
    Bytes b;
    Text(b, name);
    U8(b, room);
    U8(b, second);
    return b;
}

class MyHouseReplies : public MyHouseFixture {
protected:
    void SetUp() override
    {
        MyHouseFixture::SetUp();
        RecordEveryMaker();
        Own("me").m_gCoins = 1000;
        Enter();
        net->m_flags.clear();
    }
    void TearDown() override
    {
        if (fx) {
            fx->ui->CloseNotice();
            if (CStateMgr* mgr = CStateMgr::Get())
                mgr->SetMiniGameFlag(false);
        }
        MyHouseFixture::TearDown();
    }
    void Clear()
    {
        net->m_sent.clear();
        net->m_flags.clear();
        fx->ui->CloseNotice();
        outings.clear();
    }
    CPlayerInfo& OwnRecord() { return *fx->players->GetOwnInfo(); }
};

TEST_F(MyHouseReplies, OutingHaulsAddTheMoneyAndShowTheResult)
{
    struct SCase {
        const char* what;
        Bytes body;
        std::vector<int32_t> shown; // count, first and fifth item; empty: no dialog
        int32_t coins;              // the G coins afterwards
        const char* text;
    };
    const SCase cases[] = {
        {"no items, no money", Haul({}, 0), {}, 1000, "很遗憾,您的伙伴一无所获,下次努力吧!  "},
        {"money 100", Haul({}, 100), {1, 1090900, 0}, 1100, ""},
        {"money 101", Haul({}, 101), {1, 1090901, 0}, 1201, ""},
        {"money 200 after four items", Haul({11, 12, 13, 14}, 200), {5, 11, 1090901}, 1401, ""},
        {"money 201", Haul({}, 201), {1, 1090902, 0}, 1602, ""},
        // Seven items for five places: the rest are read and dropped, the money still counts
        // and gets no bag.
        {"seven items", Haul({1, 2, 3, 4, 5, 6, 7}, 50), {5, 1, 5}, 1652, ""},
        {"items, no money", Haul({8}, 0), {1, 8, 0}, 1652, ""},
        {"event 3", Ints({0, 0, 3}), {}, 1652, "您的伙伴在外遇到了坏人，心情变坏了 "},
        {"event 8", Ints({0, 0, 8}), {}, 1652, ""},
        {"kind 2", Ints({0, 2, 1}), {}, 1652, ""},
        {"result -1", Ints({-1}), {}, 1652, ""},
        {"cut in the items", Ints({0, 1, 3, 9}), {}, 1652, ""},
    };
    for (const SCase& c : cases) {
        Clear();
        house->SetDialog(H::DLG_RISK_RESULT, nullptr);
        Answer(11013, c.body);
        EXPECT_EQ(fx->NoticeText(), c.text) << c.what;
        EXPECT_EQ(OwnRecord().m_gCoins, c.coins) << c.what;
        if (c.shown.empty())
            EXPECT_TRUE(outings.empty()) << c.what;
        else
            EXPECT_EQ(outings, std::vector<std::vector<int32_t>>{c.shown}) << c.what;
        EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2000, {}}})) << c.what;
        EXPECT_EQ(net->m_flags, std::vector<int>{1}) << c.what;
    }
}

TEST_F(MyHouseReplies, TheGCoinsStopAtTheirLimit)
{
    OwnRecord().m_gCoins = INT32_MAX - 10;
    Answer(11013, Haul({}, 100));
    EXPECT_EQ(OwnRecord().m_gCoins, INT32_MAX);
}

TEST_F(MyHouseReplies, AnOutingDuringTheWardrobeOpensWhenItCloses)
{
    house->SetDialog(H::DLG_CABINET, Made("CCabinetDlg"));
    Answer(11013, Haul({7}, 300));
    EXPECT_TRUE(outings.empty());
    EXPECT_TRUE(house->IsOutingResultPending());
    Frame();
    EXPECT_TRUE(outings.empty()) << "the wardrobe is still open";
    Slot(H::DLG_CABINET)->closed = true;
    Frame(2);
    EXPECT_EQ(outings, (std::vector<std::vector<int32_t>>{{2, 7, 0}}));
    EXPECT_FALSE(house->IsOutingResultPending());
    EXPECT_EQ(house->GetOutingItems()[1], 1090902);
}

TEST_F(MyHouseReplies, TheVipBadgeByResultAndLevel)
{
    const H::SPlate& plate = house->GetPlate();
    ASSERT_NE(plate.vip, nullptr);
    ASSERT_NE(plate.name, nullptr);
    const uint32_t plainColour = plate.name->GetTextColor();
    struct SCase {
        int32_t result, level;
        const char* badge;
        bool enabled;
        bool coloured;
    };
    const SCase cases[] = {
        {0, 0, "Item2D_Pack\\Vip0.an", true, false},
        {1, 0, "Item2D_Pack\\empty.an", false, false},
        {0, 4, "Item2D_Pack\\Vip4.an", true, false},
        {1, 0, "Item2D_Pack\\empty.an", false, false},
        {0, 7, "item 102040", true, true},
        {0, 10, "item 102040", true, true}, // nothing changes
        {2, 0, "item 102040", true, true},
    };
    for (const SCase& c : cases) {
        Bytes body = Ints({c.result});
        if (c.result == 0)
            body = Ints({c.result, c.level});
        Answer(17009, body);
        EXPECT_EQ(house->GetVipBadge(), c.badge) << c.result << "/" << c.level;
        EXPECT_EQ(plate.vip->IsDisabled(), !c.enabled) << c.result << "/" << c.level;
        EXPECT_EQ(plate.name->GetTextColor(), c.coloured ? 0xFFFFE400u : plainColour) << c.result << "/" << c.level;
    }
    // A level cut off changes nothing.
    Answer(17009, Ints({0}));
    EXPECT_EQ(house->GetVipBadge(), "item 102040");
}

TEST_F(MyHouseReplies, AStageInvitationAsksAndOkJoinsTheRoom)
{
    Answer(2058, Invitation("Kai", 7, 4));
    EXPECT_EQ(fx->NoticeKind(), 3);
    EXPECT_EQ(fx->NoticeText(), "玩家Kai邀请你进入舞台7游戏，是否同意？");
    EXPECT_EQ(house->GetInviteRoom(), 7);
    EXPECT_EQ(house->GetInviteSecond(), 4);
    fx->Click("Dialog-OK");
    // 3002 {u8 7, "" (length 0), u8 1}, flag 1; the invitation is spent.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{3002, {7, 0, 0, 1}}}));
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    EXPECT_EQ(house->GetInviteRoom(), 255);
    EXPECT_EQ(house->GetInviteSecond(), 0);

    // Cancel sends nothing and keeps the invitation.
    Clear();
    Answer(2058, Invitation("Kai", 9));
    fx->Click("Dialog-Cancel");
    EXPECT_TRUE(net->m_sent.empty());
    EXPECT_EQ(house->GetInviteRoom(), 9);
}

TEST_F(MyHouseReplies, InvitationsDroppedSilently)
{
    CPlayerInfo foe;
    std::strcpy(foe.m_name, "foe");
    foe.m_blacklisted = 1;
    fx->players->AddOrUpdatePlayer(foe, false, true);
    struct SCase {
        const char* what;
        bool miniGame;
        Bytes body;
    };
    const SCase cases[] = {
        {"a blacklisted inviter", false, Invitation("foe", 3)},
        {"room 255", false, Invitation("pal", 255)},
        {"during the plant game", true, Invitation("pal", 3)},
        {"cut before the second value", false, Bytes{3, 0, 'p', 'a', 'l', 3}},
    };
    for (const SCase& c : cases) {
        Clear();
        CStateMgr::Get()->SetMiniGameFlag(c.miniGame);
        Answer(2058, c.body);
        EXPECT_EQ(fx->NoticeText(), "") << c.what;
        EXPECT_EQ(house->GetInviteRoom(), 255) << c.what;
    }
}

TEST_F(MyHouseReplies, AnInvitersLongNameIsCutOnACharacter)
{
    // Twelve two-byte characters: 18 bytes are kept (nine whole characters), not 19.
    std::string name;
    for (int i = 0; i < 12; ++i)
        name += "\xC4\xE3";
    Answer(2058, Invitation(name, 2));
    EXPECT_EQ(fx->NoticeText(), "玩家" + name.substr(0, 18) + "邀请你进入舞台2游戏，是否同意？");
}

TEST_F(MyHouseReplies, TheStageEntryLeavesForTheRoomOrSaysWhyNot)
{
    struct SCase {
        int32_t reason;
        const char* text;
    };
    const SCase refusals[] = {{-1, "该舞台不存在"},
                              {-2, "该舞台已满"},
                              {-3, "密码输入错误"},
                              {-4, "该舞台正在游戏中"},
                              {-6, "至少需要10级才可进入该房间，请继续加油吧"},
                              {-5, ""},
                              {3, ""}};
    for (const SCase& c : refusals) {
        Clear();
        Answer(3003, Ints({1, c.reason}));
        EXPECT_EQ(fx->NoticeText(), c.text) << c.reason;
        if (*c.text)
            EXPECT_EQ(fx->NoticeKind(), 1);
        EXPECT_FALSE(house->IsLeaving()) << c.reason;
    }
    Clear();
    Answer(3003, Ints({0}));
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_EQ(house->GetNextState(), 6);
    EXPECT_TRUE(house->IsLeaving());
    EXPECT_TRUE(house->IsChangingBackground());
}

TEST_F(MyHouseReplies, TheMailListFillsTheMailBox)
{
    std::unique_ptr<CMailBox> own;
    if (!CMailBox::Get())
        own = std::make_unique<CMailBox>();
    CMailBox::Get()->Clear();
    Bytes b;
    I32(b, 2);
    U8(b, 9); // read and not used
    for (int32_t id : {41, 42}) {
        I32(b, id);
        Text(b, "Ann");
        Text(b, "hello");
        Text(b, "hi");
        I32(b, 0);
        U8(b, 0);
    }
    Answer(6001, b);
    EXPECT_EQ(CMailBox::Get()->Size(), 2u);
    ASSERT_NE(CMailBox::Get()->Find(42), nullptr);
    EXPECT_STREQ(CMailBox::Get()->Find(42)->title, "hello");
    CMailBox::Get()->Clear();
}

TEST_F(MyHouseReplies, TheRainbowTaskReplacesItsDialog)
{
    house->SetDialog(H::DLG_RAINBOW, Made("old rainbow"));
    Bytes b = Ints({0});
    for (uint8_t v : {1, 2, 3, 4})
        U8(b, v);
    for (int32_t v : {5, 6, 7})
        I32(b, v);
    Answer(63301, b);
    EXPECT_EQ(Made(), (std::vector<std::string>{"old rainbow", "CRainbowDlg"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "delete old rainbow"), log.end());
    ASSERT_NE(Slot(H::DLG_RAINBOW), nullptr);
    EXPECT_EQ(Slot(H::DLG_RAINBOW)->name, "CRainbowDlg");

    Answer(63301, Ints({-1}));
    EXPECT_EQ(fx->NoticeText(), "数据库错误");
    // Values that end early keep nothing and open nothing.
    Clear();
    log.clear();
    Answer(63301, Ints({0, 5}));
    EXPECT_TRUE(Made().empty());
    Answer(63301, Ints({3}));
    EXPECT_EQ(fx->NoticeText(), "");
}

TEST_F(MyHouseReplies, ThePetsStateAndTheOwnRecordsChange)
{
    CPlayerInfo& own = OwnRecord();
    auto* first = new CPetInfo;
    first->m_id = 5;
    auto* second = new CPetInfo;
    second->m_id = 5; // the same id further on: only the first match is changed
    own.m_pets[2] = first;
    own.m_pets[6] = second;
    const uint8_t untouched = second->m_stage;
    // 11025 {i32 0, i32 pet id, u8 state}.
    Bytes b = Ints({0, 5});
    U8(b, 3);
    Answer(11025, b);
    EXPECT_EQ(first->m_stage, 3);
    EXPECT_EQ(second->m_stage, untouched);
    // A result other than 0 changes nothing.
    b = Ints({1, 5});
    U8(b, 4);
    Answer(11025, b);
    EXPECT_EQ(first->m_stage, 3);

    // The shown pet is rebuilt, and the package current before is current again after.
    own.m_pCurrentPet = first;
    SetCurrentPackage("Datas\\UI.bin");
    b = Ints({0, 5});
    U8(b, 2);
    Answer(11025, b);
    EXPECT_EQ(first->m_stage, 2);
    std::string package;
    ASSERT_TRUE(GetCurrentPackage(package));
    EXPECT_EQ(package, "Datas\\UI.bin");

    // 2001 and 11015: the fame level follows the points; without a shown pet the avatar keeps
    // none.
    own.m_pCurrentPet = nullptr;
    own.m_famePoints = 1000000;
    own.m_fameLevel = 0;
    Answer(2001, {});
    EXPECT_EQ(own.m_fameLevel, FameLevelOfPoints(1000000));
    own.m_fameLevel = 0;
    Answer(11015, {});
    EXPECT_EQ(own.m_fameLevel, FameLevelOfPoints(1000000));
    ASSERT_NE(house->GetOwnAvatar(), nullptr);
    EXPECT_EQ(house->GetOwnAvatar()->GetPetModel(), nullptr);
}

} // namespace
} // namespace myhouserepliestest
