// The hall's small messages on fakes: the room creation's answers (2005), invitations (2058) from
// a black-listed player and from another, the boss event (2168) and the activity prize file in
// chunks (2089), by hand.
#include "state/hall/HallFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "data/ActPrizeFile.h"
#include "data/player/PlayerInfo.h"

namespace halltest {
namespace {

// Each test starts in the lobby view (place 4) with an empty prize buffer. The loader is replaced
// by one that only records the path it is given, so a test can count finished files. Message
// bodies are raw bytes, with numbers low byte first.
class HallSmallMessages : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        FakeDialogs();
        Enter(3);
        hall->hallPlace = 4;
        ActPrizeBuffer() = SActPrizeBuffer{};
        ActPrizeFileLoader() = [this](const std::string& path) { loaded.push_back(path); };
    }
    // The loader captures this test object and outlives it, so it is cleared here. The buffer is
    // shared too: a half-received file would otherwise carry over into the next test.
    void TearDown() override
    {
        ActPrizeFileLoader() = nullptr;
        ActPrizeBuffer() = SActPrizeBuffer{};
        HallFixture::TearDown();
    }
    std::vector<std::string> loaded;
};

TEST_F(HallSmallMessages, RoomCreationAnswers)
{
    // Four 0xff bytes are the i32 -1 and the next body is -2; only 0 lets the player onto the
    // stage.
    Deliver(2005, {0xff, 0xff, 0xff, 0xff});
    EXPECT_EQ(fx->NoticeText(), "至少需要10级才可创建此房间，请继续加油吧");
    Deliver(2005, {0xfe, 0xff, 0xff, 0xff});
    EXPECT_EQ(fx->NoticeText(), "您的同屋伙伴已经申请解散爱的小屋了，您现在无法创建爱的小屋等待房间");
    Deliver(2005, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "进入舞台中……");
    EXPECT_EQ(hall->nextStateId, 6);
    EXPECT_EQ(hall->leaveRequested, 1);
}

TEST_F(HallSmallMessages, InvitationsFromTheBlackListShowNothing)
{
    CPlayerInfo foe;
    std::strcpy(foe.m_name, "foe");
    foe.m_blacklisted = 1;
    fx->players->AddOrUpdatePlayer(foe, false, true);
    // Body: u16 name length 3, the name, then room 7. Since the room is valid, only the black list
    // can suppress this notice.
    Deliver(2058, {3, 0, 'f', 'o', 'e', 7, 0});
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_EQ(hall->lobby.inviteRoom, 255);
    Deliver(2058, {3, 0, 'p', 'a', 'l', 255, 0}); // no room
    EXPECT_EQ(fx->NoticeText(), "");
    // A name made of format specifiers must show up verbatim, not be expanded when the notice is
    // built.
    Deliver(2058, {4, 0, '%', 's', '%', 'd', 7, 2});
    EXPECT_EQ(fx->NoticeText(), "玩家%s%d邀请你进入舞台7游戏，是否同意？");
    EXPECT_EQ(hall->lobby.inviteRoom, 7);
    // Emptied so that the 3002 read below can only come from the answer.
    net->m_sent.clear();
    hall->OnRoomInvitationAnswer();
    EXPECT_EQ(Body(3002), (Bytes{7, 0, 0, 1}));
    EXPECT_EQ(hall->lobby.inviteRoom, 255);
}

TEST_F(HallSmallMessages, BossEventStartSplitsTheHour)
{
    fx->clock->now = 4000;
    // The third number is 0x0e20 = 3616, split at one hour.
    Deliver(2168, {1, 0, 0, 0, 2, 0, 0, 0, 0x20, 0x0e, 0, 0}); // 3600 + 16 seconds
    // A reference, so the check after 2165 sees the reset.
    const SBossEvent& boss = fx->players->m_bossEvent;
    EXPECT_EQ(boss.a, 1);
    EXPECT_EQ(boss.b, 2);
    EXPECT_EQ(boss.secondsBeyond, 16);
    EXPECT_EQ(boss.secondsWithin, 3600);
    EXPECT_EQ(boss.startTime, 4000u);
    EXPECT_NE(hall->GetDialog(HALL_BOSS_EVENT), nullptr);
    Deliver(2165, {});
    EXPECT_EQ(boss.secondsWithin, 0);
}

TEST_F(HallSmallMessages, PrizeFileInThreeChunksIsWrittenOnce)
{
    Deliver(2089, {2, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'}); // total 5, first chunk
    // Later chunks drop the total: two numbers precede the data, not three.
    Deliver(2089, {2, 0, 0, 0, 2, 0, 0, 0, 'c', 'd'});
    // Four of five bytes have arrived.
    EXPECT_TRUE(loaded.empty());
    Deliver(2089, {1, 0, 0, 0, 1, 0, 0, 0, 'e'});
    EXPECT_EQ(loaded, std::vector<std::string>{"ActAddPrizeFile.dat"});
    std::ifstream in("ActAddPrizeFile.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abcde");
    // A chunk past the announced size drops the buffer; the next file starts anew.
    Deliver(2089, {2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 'x', 'y', 'z'});
    EXPECT_FALSE(ActPrizeBuffer().open);
    Deliver(2089, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'q'});
    // "abcde" and "q" count; the dropped file never reached the loader.
    EXPECT_EQ(loaded.size(), 2u);
}

} // namespace
} // namespace halltest
