// The own house's couple exchanges through the house's own message switch, the server's bytes
// and the answers written out here: an application's question and both answers (6504), dropped
// during a garden game; the results of the own application by kind (6505) with 2000 after each;
// the ring change's question by the house's single ring table and its answers (6510); the ring
// change's results (6511) with the close friends' ring byte and 2000 after each.
#include <cstring>

#include "state/CoupleTexts.h"
#include "state/myhouse/MyHouseFixture.h"

namespace myhousecouplestest {
namespace {

using namespace myhousetest;

// 6501: u8 kind, i32 flag, [name, u8 ring, vow].
Bytes Application(uint8_t kind, int32_t flag, const std::string& name, uint8_t ring, const std::string& vow)
{
    Bytes b;
    U8(b, kind);
    I32(b, flag);
    if (flag == 1) {
        Text(b, name);
        U8(b, ring);
        Text(b, vow);
    }
    return b;
}
// 6505: u8 answer, u8 kind, i32 result, [name].
Bytes ApplyResult(uint8_t answer, uint8_t kind, int32_t result, const std::string& name = "")
{
    Bytes b;
    U8(b, answer);
    U8(b, kind);
    I32(b, result);
    if (result == 1)
        Text(b, name);
    return b;
}
// 6507: i32 flag, [u8 kind, u8 ring].
Bytes RingRequest(uint8_t kind, uint8_t ring)
{
    Bytes b;
    I32(b, 1);
    U8(b, kind);
    U8(b, ring);
    return b;
}
// 6511: u8 kind, u8 answer, i32 result, [u8 ring].
Bytes RingResult(uint8_t kind, uint8_t answer, int32_t result, uint8_t ring = 0)
{
    Bytes b;
    U8(b, kind);
    U8(b, answer);
    I32(b, result);
    if (result == 1)
        U8(b, ring);
    return b;
}

class MyHouseCouples : public MyHouseFixture {
protected:
    void SetUp() override
    {
        MyHouseFixture::SetUp();
        Own("me").m_closeFriendRing = 2;
        Enter();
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
    }
};

TEST_F(MyHouseCouples, AnApplicationAsksAndEitherAnswerSends6504)
{
    // Lovers, refused: 6504 {u8 0, "Ann", u8 3, u8 0, "forever"}, flag 1.
    Answer(6501, Application(0, 1, "Ann", 3, "forever"));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "玩家Ann向你申请情侣:\nforever\n你愿意吗？");
    fx->Click("Dialog-No");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{6504, {0, 3, 0, 'A', 'n', 'n', 3, 0, 7, 0, 'f', 'o', 'r', 'e', 'v', 'e', 'r'}}));
    EXPECT_EQ(net->m_flags.back(), 1);

    // Close friends, accepted: 6504 {u8 1, "Bo", u8 5, u8 1, "hi"}.
    Clear();
    Answer(6501, Application(1, 1, "Bo", 5, "hi"));
    EXPECT_EQ(fx->NoticeText(), "玩家Bo向你申请密友:\nhi\n你愿意吗？");
    fx->Click("Dialog-Yes");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{6504, {1, 2, 0, 'B', 'o', 5, 1, 2, 0, 'h', 'i'}}));

    // Any other answer code sends 6504 without fields.
    Clear();
    house->OnCoupleApplyAnswer(1);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{6504, {}}}));
}

TEST_F(MyHouseCouples, WhatAnApplicationShowsNothingFor)
{
    struct SCase {
        const char* what;
        bool miniGame;
        Bytes body;
    };
    const SCase cases[] = {
        {"during the worm game", true, Application(0, 1, "Ann", 3, "v")},
        {"flag 0", false, Application(0, 0, "", 0, "")},
        {"kind 2", false, Application(2, 1, "Ann", 3, "v")},
        {"cut after the ring", false, Bytes{0, 1, 0, 0, 0, 3, 0, 'A', 'n', 'n', 3}},
    };
    for (const SCase& c : cases) {
        Clear();
        CStateMgr::Get()->SetMiniGameFlag(c.miniGame);
        Answer(6501, c.body);
        EXPECT_EQ(fx->NoticeText(), "") << c.what;
        EXPECT_TRUE(net->m_sent.empty()) << c.what;
    }
    CStateMgr::Get()->SetMiniGameFlag(false);
    // The cut application left the record as the last whole one made it.
    EXPECT_STREQ(house->GetCouple().name, "Ann");
    EXPECT_EQ(house->GetCouple().kind, 0) << "the kind byte is read before the cut";
}

TEST_F(MyHouseCouples, LongNamesAndVowsAreCutOnACharacter)
{
    // 60 two-byte characters (120 bytes) each: the record keeps 49 whole ones (98 bytes), the
    // question keeps what fits its 200-byte buffer, both ending on a whole character.
    std::string name, vow;
    for (int i = 0; i < 60; ++i) {
        name += "\xC4\xE3";
        vow += "\xBA\xC3";
    }
    Answer(6501, Application(0, 1, name, 1, vow));
    EXPECT_EQ(std::strlen(house->GetCouple().name), 98u);
    EXPECT_EQ(std::strlen(house->GetCouple().vow), 98u);
    const std::string question = fx->NoticeText();
    EXPECT_LE(question.size(), 199u);
    EXPECT_EQ(question.rfind("玩家", 0), 0u);
    fx->Click("Dialog-Yes");
    const Bytes body = Sent().at(0).second;
    EXPECT_EQ(body.size(), 1u + 2 + 98 + 1 + 1 + 2 + 98);
}

TEST_F(MyHouseCouples, ApplicationResultsByKindAndResultEachAskForTheOwnRecord)
{
    struct SCase {
        uint8_t answer, kind;
        int32_t result;
        const char* text;
    };
    const SCase cases[] = {
        {1, 0, 1, "恭喜您与玩家Ann正式结为情侣。请到邮件箱领取情侣礼品。"},
        {0, 0, 1, "玩家Ann已经谢绝了您的情侣申请~"},
        {2, 0, 1, ""}, // no text for another answer
        {0, 0, 0, ""},
        {0, 0, -1, "昵称或誓言过长"},
        {0, 0, -14, "对方没有您所指定的情侣戒指，不能申请情侣"},
        {0, 0, -18, "对方正处于游戏房间中，无法对其发出申请"},
        {0, 0, -12, "未知错误。"},
        {1, 1, 1, "恭喜您与玩家Ann正式成为密友。请到邮件箱领取密友礼品。"},
        {0, 1, 1, "玩家Ann已经谢绝了您的密友请求~"},
        {0, 1, -3, "等级不够 要大于10级"},
        {0, 1, -15, "对方不在线"},
        {0, 1, -12, "未知错误。"},
        {0, 1, 0, ""},
        {1, 2, 1, ""},
        {0, 2, -3, ""},
    };
    for (const SCase& c : cases) {
        Clear();
        Answer(6505, ApplyResult(c.answer, c.kind, c.result, "Ann"));
        EXPECT_EQ(fx->NoticeText(), c.text) << int(c.kind) << "/" << c.result << "/" << int(c.answer);
        if (*c.text)
            EXPECT_EQ(fx->NoticeKind(), 1);
        EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2000, {}}})) << int(c.kind) << "/" << c.result;
        EXPECT_EQ(net->m_flags.back(), 1);
    }
    // Even a body cut in its head asks for the own record.
    Clear();
    Answer(6505, Bytes{1});
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2000});
}

TEST_F(MyHouseCouples, TheRingChangeQuestionNamesTheRingAtItsIndexAsSent)
{
    struct SCase {
        uint8_t kind, ring;
        const char* name;
    };
    const SCase cases[] = {
        {0, 6, "永恒 海洋之心"}, {0, 11, ""},  {1, 24, "蓝星密语戒指"}, {1, 9, "HelloKitty戒指"},
        {1, 26, "恶魔之泪"},     {1, 27, ""},  {0, 0, ""},              {1, 15, ""},
    };
    for (const SCase& c : cases) {
        Clear();
        Answer(6507, RingRequest(c.kind, c.ring));
        EXPECT_EQ(fx->NoticeKind(), 6);
        EXPECT_EQ(fx->NoticeText(), std::string("您的另一半希望把戒指换为") + c.name) << int(c.kind) << "/" << int(c.ring);
    }
    // Yes: 6510 {u8 1, u8 ring, u8 kind}; No: {u8 0, ...}; another code: no fields. Flag 1.
    Clear();
    Answer(6507, RingRequest(1, 24));
    fx->Click("Dialog-Yes");
    Answer(6507, RingRequest(0, 4));
    fx->Click("Dialog-No");
    house->OnRingChangeAnswer(7);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{6510, {1, 24, 1}}, {6510, {0, 4, 0}}, {6510, {}}}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1, 1}));
    // A flag other than 1 asks nothing.
    Clear();
    Answer(6507, Bytes{0, 0, 0, 0, 1, 5});
    EXPECT_EQ(fx->NoticeText(), "");
}

TEST_F(MyHouseCouples, RingChangeResultsAndTheCloseFriendsRingByte)
{
    CPlayerInfo& own = *fx->players->GetOwnInfo();
    struct SCase {
        uint8_t kind, answer;
        int32_t result;
        uint8_t ring;
        const char* text;
        uint8_t friendRing; // the own record's close-friend ring afterwards
    };
    const SCase cases[] = {
        {0, 1, -1, 0, "情侣双方需同时在线且处于同一频道中", 2},
        {0, 1, 1, 9, "情侣戒指已成功更换成HelloKitty戒指。", 2}, // lovers leave the byte alone
        {0, 0, 1, 9, "您的另一半拒绝了更换戒指", 2},
        {0, 1, 0, 0, "", 2},
        {0, 1, 5, 0, "未知错误。", 2},
        {1, 1, -1, 0, "密友双方需同时在线且处于同一频道中", 2},
        {1, 1, 1, 1, "密友戒指已成功更换成草戒。", 1},
        {1, 1, 1, 9, "密友戒指已成功更换成蓝星密语戒指。", 9}, // 9 + 15 = 24
        {1, 0, 1, 4, "您的另一半拒绝了更换戒指", 9},
        {1, 1, 1, 12, "密友戒指已成功更换成。", 12}, // past the table: an empty name
        {1, 1, -9, 0, "未知错误。", 12},
        {2, 1, 1, 3, "", 12},
    };
    for (const SCase& c : cases) {
        Clear();
        Answer(6511, RingResult(c.kind, c.answer, c.result, c.ring));
        EXPECT_EQ(fx->NoticeText(), c.text) << int(c.kind) << "/" << c.result << "/" << int(c.ring);
        EXPECT_EQ(own.m_closeFriendRing, c.friendRing) << int(c.kind) << "/" << c.result;
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{2000});
        EXPECT_EQ(net->m_flags.back(), 0);
    }
}

TEST(CoupleTexts, TheHousesTableIsTheHallsTwoTablesWithCloseFriendsFifteenOn)
{
    for (int n = 1; n <= 10; ++n)
        EXPECT_STREQ(coupletexts::HouseRingName(n), coupletexts::LoverRingName(n)) << n;
    for (int n = 1; n <= 11; ++n)
        EXPECT_STREQ(coupletexts::HouseRingName(15 + n), coupletexts::FriendRingName(n)) << n;
    for (int n : {-1, 0, 11, 12, 13, 14, 15, 27, 255})
        EXPECT_STREQ(coupletexts::HouseRingName(n), "") << n;
    EXPECT_STREQ(coupletexts::LoverRingName(11), "蓝星密语戒指");
    EXPECT_STREQ(coupletexts::FriendRingName(11), "恶魔之泪");
    EXPECT_STREQ(coupletexts::LoverRingName(12), "");
}

} // namespace
} // namespace myhousecouplestest
