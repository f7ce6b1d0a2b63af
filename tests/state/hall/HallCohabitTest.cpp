// The hall's shared-house exchanges on fakes, bodies written out by hand: an invitation's
// question and both answers (13003), the own invitation's results (13001) with the way home
// (13005) or its refusal (13020), the inviter's word (13056), the way into the new house from
// every place (13006), the wait answer (13021), the roommate posts (13013) and the own garden's
// plants (13042).
#include "state/hall/HallFixture.h"

#include <cstring>

#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoommatePostList.h"
#include "support/StandInStates.h"

namespace hall_cohabit_test {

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
Bytes Code(int32_t code)
{
    Bytes b;
    Put32(b, code);
    return b;
}
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class HallCohabit : public HallFixture {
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
    void Reset()
    {
        fx->ui->CloseNotice();
        net->m_sent.clear();
        net->m_flags.clear();
    }
    CCohabitRoomSession house;
    CGardenData garden;
    CRoommatePostList posts;
};

TEST_F(HallCohabit, InvitationQuestionAndAnswers)
{
    Deliver(13002, Str("Ann") + Bytes{2});
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "Ann邀请您与他同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦");
    fx->Click("Dialog-Yes");
    // 13003 {u8 1, "Ann", u8 2}, flag 1.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13003}));
    EXPECT_EQ(Body(13003), (Bytes{1, 3, 0, 'A', 'n', 'n', 2}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1}));
    // Refused; a name with a format sign stays text.
    Reset();
    Deliver(13002, Str("%s%n") + Bytes{0});
    EXPECT_EQ(fx->NoticeText(), "%s%n邀请您与他同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦");
    fx->Click("Dialog-No");
    EXPECT_EQ(Body(13003), (Bytes{0, 4, 0, '%', 's', '%', 'n', 0}));
    // A body cut before its byte shows nothing and keeps the pending invitation.
    Reset();
    Deliver(13002, Str("Bo"));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_STREQ(hall->cohabitInvite.inviter, "%s%n");
    // 13004 only tells the inviter the invitation went.
    Deliver(13004, {});
    EXPECT_EQ(fx->NoticeKind(), 1);
    EXPECT_EQ(fx->NoticeText(), "您已经成功发送了同住请求，等待对方确认");
}

TEST_F(HallCohabit, OwnInvitationResults)
{
    const struct {
        int32_t code;
        const char* text;
    } refusals[] = {
        {-1, "爱的小屋名称非法"}, {-4, "被邀请人不在同一频道"},
        {-8, "该玩家目前正处于等待房间中，只有在大厅中的玩家才能被邀请"},
        {-9, "未知错误"}, {2, "未知错误"}, {INT32_MIN, "未知错误"},
    };
    for (const auto& c : refusals) {
        Reset();
        Deliver(13001, Code(c.code));
        EXPECT_EQ(fx->NoticeKind(), 1) << c.code;
        EXPECT_EQ(fx->NoticeText(), c.text) << c.code;
    }
    Reset();
    Deliver(13001, Code(1) + Str("Ann"));
    EXPECT_EQ(fx->NoticeText(), "十分遗憾，Ann拒绝与您同住。");
    // Accepted: going home sends 13005 and marks the way in.
    Reset();
    Deliver(13001, Code(0) + Str("Ann"));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "Ann已经同意与您同住，现在就去你们的新家看看吧。");
    fx->Click("Dialog-Yes");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13005}));
    EXPECT_EQ(house.entry, 1);
    // Not now, at the house building: 13020, the byte stays clear, and the hall flies back.
    house.entry = 0;
    Reset();
    hall->hallPlace = 6;
    Deliver(13001, Code(0) + Str("Ann"));
    fx->Click("Dialog-No");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13020}));
    EXPECT_EQ(house.entry, 0);
    EXPECT_EQ(hall->flightState, 1);
    EXPECT_EQ(Destination(), 12);
}

TEST_F(HallCohabit, InviterWord)
{
    Deliver(13056, Code(0));
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13005}));
    EXPECT_EQ(house.entry, 1);
    Reset();
    Deliver(13056, Code(-1));
    EXPECT_EQ(fx->NoticeText(), "对不起，邀请者已经和别人同住爱的小屋了！");
    Reset();
    Deliver(13056, Code(-2));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_TRUE(net->m_sent.empty());
}

TEST_F(HallCohabit, EnterAckRefusalsSendTheEnd)
{
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {{-1, "没有爱的小屋"}, {-2, "不在等待状态"}, {5, "未知错误"}};
    for (const auto& c : cases) {
        Reset();
        Deliver(13006, Code(c.code));
        EXPECT_EQ(fx->NoticeText(), c.text) << c.code;
        EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13020})) << c.code;
        EXPECT_EQ(hall->nextStateId, -1) << c.code;
    }
}

TEST_F(HallCohabit, EnterAckFromEveryPlace)
{
    testsupport::CStandInStates standIn({CStateCommunityHall::kStateCohabitHouse});
    const struct {
        int place;
        uint8_t entry;
        int next;            // the state the hall leaves for (-1: none yet)
        int destination;     // the flight's code (0: none)
        uint8_t entryAfter;
        int hallFirst;
    } cases[] = {
        {3, 0, 26, 0, 0, 0},  // no way in marked: straight to the house state
        {6, 1, 26, 0, 0, 0},  // at the house building
        {4, 1, 26, 42, 0, 1}, // in the lobby view: through the hall to the house building
        {3, 1, -1, 16, 1, 0}, // from the shop building: a flight, the byte kept for the arrival
        {-1, 1, -1, 7, 1, 0}, // from the overview
    };
    for (const auto& c : cases) {
        Reset();
        hall->nextStateId = -1;
        hall->leaveRequested = 0;
        hall->flightState = 0;
        fx->states->SetHallPage(0);
        fx->states->SetHallFirst(0);
        hall->hallPlace = c.place;
        house.entry = c.entry;
        Deliver(13006, Code(0));
        EXPECT_EQ(hall->nextStateId, c.next) << c.place;
        EXPECT_EQ(Destination(), c.destination) << c.place;
        EXPECT_EQ(house.entry, c.entryAfter) << c.place;
        EXPECT_EQ(fx->states->GetHallFirst(), c.hallFirst) << c.place;
        EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13020})) << c.place;
        if (c.destination != 0 && c.place != 4)
            EXPECT_EQ(hall->flightState, 1) << c.place;
    }
}

TEST_F(HallCohabit, EnterAckAtTheHouseBuildingLeavesForTheSharedHouse)
{
    // The client's own row 26: no stand-in.
    ASSERT_TRUE(CStateFactory::CanCreate(CStateCommunityHall::kStateCohabitHouse));
    hall->hallPlace = 6;
    house.entry = 1;
    Deliver(13006, Code(0));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_EQ(hall->nextStateId, CStateCommunityHall::kStateCohabitHouse);
    EXPECT_EQ(hall->leaveRequested, 1);
    EXPECT_EQ(house.entry, 0);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13020}));
}

TEST_F(HallCohabit, WaitAnswerAsksForPostsAfterServerSelection)
{
    Deliver(13021, Code(0));
    EXPECT_TRUE(net->m_sent.empty());
    hall->SetPreviousState(2);
    Deliver(13021, Code(1));
    EXPECT_TRUE(net->m_sent.empty());
    Deliver(13021, Code(0));
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{13012}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1}));
}

Bytes PostBytes(int32_t id, const std::string& poster, uint8_t sex, const std::string& shortText, const std::string& text)
{
    Bytes b = Code(id) + Str(poster);
    b.push_back(sex);
    return b + Str(shortText) + Str(text);
}

TEST_F(HallCohabit, RoommatePosts)
{
    // Two posts, the second the own; a post already listed is not added twice.
    Bytes body = Code(3) + Bytes{9};
    body = body + PostBytes(4, "Ann", 0, "hi", "a house") + PostBytes(5, "me", 1, "x", "mine") + PostBytes(4, "Ann", 0, "", "again");
    Deliver(13013, body);
    ASSERT_EQ(posts.Count(), 2);
    EXPECT_STREQ(posts.At(0)->text, "a house");
    EXPECT_EQ(posts.ownPostFlag, 1);
    EXPECT_EQ(posts.ownPost.id, 5);
    EXPECT_STREQ(posts.ownPost.text, "mine");
    EXPECT_EQ(posts.ownPost.sex, 1);
    // A count past the body keeps the posts read whole; a long text is cut to its field.
    posts.Clear();
    Deliver(13013, Code(1000) + Bytes{0} + PostBytes(6, "Bo", 0, "", std::string(60, 'z')));
    ASSERT_EQ(posts.Count(), 1);
    EXPECT_EQ(std::strlen(posts.At(0)->text), 40u);
    EXPECT_EQ(posts.ownPostFlag, 0);
}

Bytes Plant(uint8_t slot, uint8_t kind, uint8_t stage, uint32_t value, Bytes care, uint8_t wetness)
{
    Bytes b = {slot, kind, stage};
    Put32(b, int32_t(value));
    b = b + care;
    Put32(b, 77);
    b.push_back(wetness);
    return b;
}

TEST_F(HallCohabit, GardenPlants)
{
    hall->hallPlace = 0;
    // The own pot; a plant of a slot the garden does not have is skipped; then the style.
    Deliver(13042, Code(0) + Code(2) + Plant(1, 20, 2, 1234, {0, 0, 0, 0}, 3) + Plant(3, 9, 1, 5, {1, 1, 1, 1}, 9) +
                       Code(0) + Bytes{2});
    EXPECT_EQ(garden.pot->kind, 20);
    EXPECT_EQ(garden.pot->stage, 2);
    EXPECT_EQ(garden.pot->value, 1234u);
    EXPECT_EQ(garden.pot->healthy, 1);
    EXPECT_EQ(garden.flowerWetness, 3);
    EXPECT_EQ(garden.potStyle, 2);
    // No plants: the pot is cleared.
    Deliver(13042, Code(0) + Code(0) + Code(0) + Bytes{1});
    EXPECT_EQ(garden.pot->kind, 0);
    EXPECT_EQ(garden.pot->value, 0u);
    EXPECT_EQ(garden.pot->bugs, 255);
    EXPECT_EQ(garden.pot->needsWater, 255);
    EXPECT_EQ(garden.potStyle, 1);
    // A care byte not 0: not healthy.
    Deliver(13042, Code(0) + Code(1) + Plant(1, 19, 3, 8, {0, 0, 1, 0}, 0) + Code(0) + Bytes{0});
    EXPECT_EQ(garden.pot->healthy, 0);
    EXPECT_EQ(garden.pot->needsFertiliser, 1);
    // Refusals.
    Deliver(13042, Code(-1));
    EXPECT_EQ(fx->NoticeText(), "植物信息错误");
    Deliver(13042, Code(-2));
    EXPECT_EQ(fx->NoticeText(), "准备状态不可操作植物");
    // A count the body cannot hold changes nothing past the cleared pot.
    Deliver(13042, Code(0) + Code(5) + Plant(1, 20, 2, 1, {0, 0, 0, 0}, 4));
    EXPECT_EQ(garden.pot->kind, 0);
    EXPECT_EQ(garden.flowerWetness, 0);
    // In the lobby view the plants are not read.
    hall->hallPlace = 4;
    Deliver(13042, Code(0) + Code(1) + Plant(1, 20, 2, 1, {0, 0, 0, 0}, 4) + Code(0) + Bytes{2});
    EXPECT_EQ(garden.pot->kind, 0);
}

} // namespace hall_cohabit_test
