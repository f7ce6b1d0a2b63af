// The hall's couple exchanges on fakes, bodies written out by hand: an application's question and
// both answers (6504), the flag that shows nothing, the results of the own application by kind
// (6505) with the own-record request after each, the ring change's question and answer (6510),
// its results (6511) and the two ring tables.
#include "state/hall/HallFixture.h"

#include <cstring>

namespace hall_couples_test {

using namespace halltest;

Bytes Str(const std::string& s)
{
    Bytes b = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
void Put32(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
// 6501: u8 kind, i32 flag, name, u8 ring, vow.
Bytes Application(uint8_t kind, int32_t flag, const std::string& name, uint8_t ring, const std::string& vow)
{
    Bytes b = {kind};
    Put32(b, flag);
    const Bytes n = Str(name), v = Str(vow);
    b.insert(b.end(), n.begin(), n.end());
    b.push_back(ring);
    b.insert(b.end(), v.begin(), v.end());
    return b;
}
// 6505: u8 accepted, u8 kind, i32 code, [name].
Bytes ApplyResult(uint8_t accepted, uint8_t kind, int32_t code, const std::string& name = "")
{
    Bytes b = {accepted, kind};
    Put32(b, code);
    if (code == 1) {
        const Bytes n = Str(name);
        b.insert(b.end(), n.begin(), n.end());
    }
    return b;
}

class HallCouples : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        FakeDialogs();
        Enter(3);
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        fx->players->AddOrUpdatePlayer(own, true, true);
        net->m_sent.clear();
        net->m_flags.clear();
    }
    void TearDown() override
    {
        if (fx)
            fx->ui->CloseNotice();
        HallFixture::TearDown();
    }
};

TEST_F(HallCouples, ApplicationQuestionAndAnswers)
{
    // A flag other than 1 shows and sends nothing.
    Deliver(6501, Application(0, 0, "Ann", 3, "forever"));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_TRUE(net->m_sent.empty());
    Deliver(6501, Application(0, 1, "Ann", 3, "forever"));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "玩家Ann向你申请情侣:\nforever\n你愿意吗？");
    fx->Click("Dialog-No");
    // 6504 {u8 0, "Ann", u8 3, u8 0, "forever"}.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{6504}));
    EXPECT_EQ(Body(6504), (Bytes{0, 3, 0, 'A', 'n', 'n', 3, 0, 7, 0, 'f', 'o', 'r', 'e', 'v', 'e', 'r'}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1}));
    // A close friend's application, accepted; a name with a format sign stays text.
    net->m_sent.clear();
    Deliver(6501, Application(1, 1, "%s%n", 2, "hi"));
    EXPECT_EQ(fx->NoticeText(), "玩家%s%n向你申请密友:\nhi\n你愿意吗？");
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Body(6504), (Bytes{1, 4, 0, '%', 's', '%', 'n', 2, 1, 2, 0, 'h', 'i'}));
    // A cut application changes nothing.
    net->m_sent.clear();
    fx->ui->CloseNotice();
    Deliver(6501, {0, 1, 0, 0, 0, 3, 0, 'B'});
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_STREQ(hall->couple.name, "%s%n");
}

TEST_F(HallCouples, OwnApplicationResultsByKind)
{
    const struct {
        Bytes body;
        const char* text;
    } cases[] = {
        {ApplyResult(1, 0, 1, "Ann"), "恭喜您与玩家Ann正式结为情侣。请到邮件箱领取情侣礼品。"},
        {ApplyResult(0, 0, 1, "Ann"), "玩家Ann已经谢绝了您的情侣申请~"},
        {ApplyResult(1, 1, 1, "Bo"), "恭喜您与玩家Bo正式成为密友。请到邮件箱领取密友礼品。"},
        {ApplyResult(0, 1, 1, "Bo"), "玩家Bo已经谢绝了您的密友请求~"},
        {ApplyResult(0, 0, -2), "同性别不能成为情侣"},
        {ApplyResult(0, 0, -18), "对方正处于游戏房间中，无法对其发出申请"},
        {ApplyResult(0, 0, -12), "未知错误。"},
        {ApplyResult(0, 1, -12), ""},
        {ApplyResult(0, 1, -15), "对方不在线"},
        {ApplyResult(0, 0, 0), ""},
    };
    for (const auto& c : cases) {
        fx->ui->CloseNotice();
        net->m_sent.clear();
        net->m_flags.clear();
        Deliver(6505, c.body);
        EXPECT_EQ(fx->NoticeText(), c.text);
        // The own record is asked again after every result (flag 1).
        EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2000}));
        EXPECT_EQ(net->m_flags, (std::vector<int>{1}));
    }
}

TEST_F(HallCouples, RingChangesAndTheirResults)
{
    EXPECT_STREQ(CStateCommunityHall::RingName(0, 6), "永恒 海洋之心");
    EXPECT_STREQ(CStateCommunityHall::RingName(1, 6), "HelloKitty戒指");
    EXPECT_STREQ(CStateCommunityHall::RingName(0, 11), "蓝星密语戒指");
    EXPECT_STREQ(CStateCommunityHall::RingName(1, 11), "恶魔之泪");
    EXPECT_STREQ(CStateCommunityHall::RingName(0, 0), "");
    EXPECT_STREQ(CStateCommunityHall::RingName(1, 12), "");
    // 6507 {i32 flag, u8 kind, u8 ring}: the question, then 6510 {accept, ring, kind}.
    Deliver(6507, {0, 0, 0, 0, 1, 6});
    EXPECT_EQ(fx->NoticeText(), "");
    Deliver(6507, {1, 0, 0, 0, 1, 6});
    EXPECT_EQ(fx->NoticeText(), "您的另一半希望把戒指换为HelloKitty戒指");
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Body(6510), (Bytes{1, 6, 1}));
    // 6511 {u8 kind, u8 accepted, i32 code, [u8 ring]}, then 2000 with flag 0.
    const struct {
        Bytes body;
        const char* text;
    } cases[] = {
        {{1, 1, 1, 0, 0, 0, 9}, "密友戒指已成功更换成蓝星密语戒指。"},
        {{0, 1, 1, 0, 0, 0, 9}, "情侣戒指已成功更换成HelloKitty戒指。"},
        {{0, 0, 1, 0, 0, 0, 9}, "您的另一半拒绝了更换戒指"},
        {{0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "情侣双方需同时在线且处于同一频道中"},
        {{1, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "密友双方需同时在线且处于同一频道中"},
        {{1, 0, 5, 0, 0, 0}, "未知错误。"},
        {{1, 0, 0, 0, 0, 0}, ""},
        {{0, 1, 1, 0, 0, 0, 40}, "情侣戒指已成功更换成。"},
    };
    for (const auto& c : cases) {
        fx->ui->CloseNotice();
        net->m_sent.clear();
        net->m_flags.clear();
        Deliver(6511, c.body);
        EXPECT_EQ(fx->NoticeText(), c.text);
        EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2000}));
        EXPECT_EQ(net->m_flags, (std::vector<int>{0}));
    }
    // Only a close friend's success keeps the ring in the own record.
    EXPECT_EQ(fx->players->GetOwnInfo()->m_closeFriendRing, 9);
}

} // namespace hall_couples_test
