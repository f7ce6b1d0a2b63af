// The room's interaction motions: the invitation 2131 refused (2130 with answer 0) or asked, the
// answer 2130 against bytes written here, the own invitation's silence and its end by 2129, and
// 2132 placing, pairing and playing both dancers, the snowball among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "avatar/RoomAvatar.h"
#include "state/room/RoomRealFixture.h"

namespace roomintermotiontest {

using roomtest::Bytes;
using roomtest::PutI32;

using roomtest::Str;

// Builds the 2131 body by hand in wire order: inviter's name, his seat, the card, the motion
// number. The tests rely on this order, since 2130 must repeat the last three values.
Bytes Invite(const std::string& name, uint8_t seat, uint32_t card, uint8_t number)
{
    Bytes b = Str(name);
    b.push_back(seat);
    PutI32(b, int32_t(card));
    b.push_back(number);
    return b;
}

// Body of 2132. The order of the names matters: the first one leads, is placed first and is the
// one who reports a snowball.
Bytes Play(const std::string& first, const std::string& second, uint32_t card, uint8_t number)
{
    Bytes b = Str(first);
    roomtest::Put(b, Str(second));
    PutI32(b, int32_t(card));
    b.push_back(number);
    return b;
}

// The 2130 body a test expects the client to send. The seat, card and number are those of the
// invitation being answered, so a reply to the wrong invitation shows up as a byte difference.
Bytes Reply(uint8_t answer, uint8_t seat, uint32_t card, uint8_t number, uint8_t own)
{
    // The braces make a list of two bytes; parentheses would make a vector of `answer` copies of
    // `seat`.
    Bytes b{answer, seat};
    PutI32(b, int32_t(card));
    b.push_back(number);
    b.push_back(own);
    return b;
}

class RoomInterMotion : public roomtest::RoomReal {
protected:
    // Seats the local man "me" in 0, the woman ann in 1 and the man bob in 2. Genders and players
    // are set before EnterRoom, so the room is entered with them in place.
    void SetUp() override
    {
        RoomReal::SetUp();
        own->m_gender = 1;
        ann = Player(1, "ann", 0, 0);
        bob = Player(2, "bob", 0, 1);
        EnterRoom();
        for (int seat = 0; seat < 3; ++seat)
            if (CRoomAvatar* a = real->GetSeatActor(seat)) {
                // A floor of known size: x in [-257, 231), z in (-342, 47].
                a->m_bySceneCode = 44;
                // A held dancer counts as busy and would refuse every motion, so each test starts
                // with the hold cleared.
                a->m_bModelHold = 0;
                a->m_bWalking = 0;
            }
    }
    // Callers dereference the result at once, so use it only for seats 0 to 2, which SetUp fills.
    CRoomAvatar* Actor(int seat) { return real->GetSeatActor(seat); }
    CPlayerInfo* ann = nullptr;
    CPlayerInfo* bob = nullptr;
};

TEST_F(RoomInterMotion, AnInvitationIsAskedAndAnsweredYes)
{
    Answer(2131, Invite("ann", 1, 101291, 1));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "ann邀请您播放就是欺负你交互动作,您是否愿意？");
    EXPECT_TRUE(real->IsInviteQuestionShown());
    // Nothing may go out while the question is open; the answer is sent by the click alone.
    EXPECT_TRUE(Sent().empty());
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2130, Reply(1, 1, 101291, 1, 0)}}));
    EXPECT_EQ(net->m_flags.back(), 0);
    EXPECT_FALSE(real->IsInviteQuestionShown());
}

TEST_F(RoomInterMotion, AFormatInTheInvitersNameIsShownAsItIs)
{
    // Used as a format string, this name would read and write through arguments that do not exist;
    // it has to pass through as plain data.
    Answer(2131, Invite("%s%n", 1, 101292, 1));
    EXPECT_EQ(fx->NoticeText(), "%s%n邀请您播放你最漂亮交互动作,您是否愿意？");
}

TEST_F(RoomInterMotion, ASecondInvitationRefusesTheFirst)
{
    Answer(2131, Invite("ann", 1, 101182, 2));
    // The replaced question is answered at once with its own seat 1, card and number 2. The new
    // one is answered only by the click, so the order of the two replies is fixed.
    Answer(2131, Invite("bob", 2, 101180, 3));
    EXPECT_EQ(fx->NoticeText(), "bob邀请您播放不倒翁交互动作,您是否愿意？");
    fx->Click("Dialog-No");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2130, Reply(0, 1, 101182, 2, 0)},
                                                                 {2130, Reply(0, 2, 101180, 3, 0)}}));
}

TEST_F(RoomInterMotion, RefusalsAnswerNoAndSayWhy)
{
    // Flag -1 means that no item flag is set and the refusal comes from the busy dancer alone.
    struct SCase {
        int flag;
        bool busy;
        const char* text;
    };
    const SCase cases[] = {
        {-1, true, "当前状态不能做交互动作！"},
        {11, false, "请卸下吊篮之后，再做交互动作！"},
        {10, false, "请卸下扫把之后，再做交互动作！"},
        {9, false, "请卸下筋斗云之后，再做交互动作！"},
        {28, false, "请卸下跷跷板之后，再做交互动作！"},
        {13, false, "请卸下坐骑后再做交互动作"},
        {17, false, "请卸下尾巴后再做交互动作"},
        {29, false, "请卸下气球之后，再做交互动作！"},
    };
    for (const SCase& c : cases) {
        // Moves the mark from which Sent() reports, so each case sees just its own reply.
        afterEntry = net->m_sent.size();
        // Clears the flag of the case before; otherwise two reasons would hold at once and the
        // text could belong to either.
        std::fill(std::begin(own->m_itemFlags), std::end(own->m_itemFlags), 0);
        if (c.flag >= 0)
            own->m_itemFlags[c.flag] = 1;
        Actor(0)->m_bModelHold = c.busy ? 1 : 0;
        Answer(2131, Invite("ann", 1, 101181, 1));
        EXPECT_EQ(fx->NoticeKind(), 1) << c.flag;
        EXPECT_EQ(fx->NoticeText(), c.text) << c.flag;
        EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2130, Reply(0, 1, 101181, 1, 0)}})) << c.flag;
    }
}

TEST_F(RoomInterMotion, UnknownMotionsAreRefusedAndNeverPlayed)
{
    // Card 101181 is tried just outside its motions, with 0 and 4, then an unknown card, then a
    // known card with number 255. The first element names the type that the braced ones convert
    // to.
    for (auto [card, number] : {std::pair<uint32_t, uint8_t>{101181, 0}, {101181, 4}, {12345, 1}, {101255, 255}}) {
        afterEntry = net->m_sent.size();
        Answer(2131, Invite("ann", 1, card, number));
        EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2130, Reply(0, 1, card, number, 0)}})) << card;
        EXPECT_FALSE(real->IsInviteQuestionShown());
        // The play message is checked on its own: even without an invitation before it, a bad card
        // or number must leave both dancers free.
        Answer(2132, Play("me", "ann", card, number));
        EXPECT_EQ(Actor(0)->m_bModelHold, 0) << card;
        EXPECT_EQ(Actor(1)->m_bModelHold, 0) << card;
    }
}

TEST_F(RoomInterMotion, TheOwnInvitationRefusesSilentlyUntilAnyAnswer)
{
    // Puts the room in the state of an own invitation to seat 1 that is still waiting for its
    // answer.
    fx->room->pendingInviteFlag = 1;
    fx->room->pendingInviteSeat = 1;
    // Closes any earlier notice, so that the empty text below proves the silence. The inviter
    // still gets his refusal.
    fx->ui->CloseNotice();
    Answer(2131, Invite("bob", 2, 101181, 1));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2130, Reply(0, 2, 101181, 1, 0)}}));
    // A refusal of the own invitation ends it too: the next one is asked.
    Bytes refused;
    PutI32(refused, -1);
    Answer(2129, refused);
    EXPECT_EQ(fx->NoticeText(), "该卡片未装备");
    EXPECT_EQ(fx->room->pendingInviteFlag, 0);
    // Seat -1 stands for nobody invited; flag and seat are reset together.
    EXPECT_EQ(fx->room->pendingInviteSeat, -1);
    afterEntry = net->m_sent.size();
    Answer(2131, Invite("bob", 2, 101181, 1));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RoomInterMotion, APairIsPlacedPairedAndBusy)
{
    Actor(0)->SetPosition({0, 0, 0});
    Actor(1)->SetPosition({100, 0, -100});
    Actor(1)->m_byCostume[3] = 7;
    Answer(2132, Play("me", "ann", 101181, 1));
    // The neighbour spot at x + 42 is free: the leader stays, the partner steps beside it.
    EXPECT_EQ(Actor(0)->m_vPos.x, 0);
    EXPECT_EQ(Actor(1)->m_vPos.x, 42);
    EXPECT_EQ(Actor(1)->m_vPos.z, 0);
    EXPECT_EQ(Actor(0)->m_fHeading, 270);
    EXPECT_EQ(Actor(1)->m_fHeading, 270);
    for (int seat : {0, 1}) {
        EXPECT_EQ(Actor(seat)->m_bModelHold, 1) << seat;
        EXPECT_EQ(Actor(seat)->IsRedressPending(), 1) << seat;
    }
    EXPECT_EQ(Actor(1)->m_byCostume[3], 0);
    // The costume flag is taken off for the motion but kept under (flag, seat), here flag 3 of
    // seat 1, so its value 7 is not lost.
    EXPECT_EQ(real->GetSavedItemByte(3, 1), 7);
    EXPECT_EQ(real->GetPairLock(), 1u);
    EXPECT_EQ(real->Interaction().index, 0);
    // Busy dancers refuse another motion, with a word to the one who is in it.
    Answer(2132, Play("bob", "me", 101182, 1));
    EXPECT_EQ(fx->NoticeText(), "当前状态不能做交互动作！");
    // One busy dancer stops the whole pair: bob is free and named first, yet he is not held
    // either.
    EXPECT_EQ(Actor(2)->m_bModelHold, 0);
}

TEST_F(RoomInterMotion, ALeaderWithoutRoomStepsAsideOrTakesAFallbackSpot)
{
    // At the floor's right edge x + 36 is off the floor: the leader steps to x - 36.
    Actor(0)->SetPosition({220, 0, 0});
    // 220 + 36 = 256 lies past the edge at 231, so the leader goes to 220 - 36 = 184 and the
    // partner takes the 220 he left.
    Answer(2132, Play("me", "ann", 101182, 2));
    EXPECT_EQ(Actor(0)->m_vPos.x, 184);
    EXPECT_EQ(Actor(1)->m_vPos.x, 220);
}

TEST_F(RoomInterMotion, TheSnowballTurnsBothAndOnlyTheFirstTellsTheServer)
{
    // The offset between the two is (30, 40), a distance of 50, which gives the sine 30 / 50 = 3 /
    // 5 used below.
    Actor(0)->SetPosition({30, 0, 40});
    Actor(1)->SetPosition({0, 0, 0});
    Answer(2132, Play("me", "ann", 101255, 1));
    EXPECT_EQ(Actor(0)->m_vPos.x, 30); // nobody moves
    EXPECT_EQ(Actor(1)->m_vPos.x, 0);
    // asin(3/5) in the room's degrees (180 / 3.14 to the radian).
    EXPECT_NEAR(Actor(0)->m_fHeading, 36.89f, 0.01f);
    // The second heading is the first plus 180, so the two look in opposite directions.
    EXPECT_NEAR(Actor(1)->m_fHeading, 216.89f, 0.01f);
    EXPECT_EQ(Actor(0)->m_nPaired, 1);
    EXPECT_EQ(real->GetPartnerSeat(0), 1);
    EXPECT_TRUE(real->IsSnowballActive());
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{63504, {}}}));
    // As the second thrower the client stays silent.
    Actor(0)->m_bModelHold = Actor(2)->m_bModelHold = 0;
    // All three holds are cleared first; a busy dancer would refuse the throw, and the silence
    // would then prove nothing about the second thrower.
    Actor(1)->m_bModelHold = 0;
    afterEntry = net->m_sent.size();
    Answer(2132, Play("bob", "me", 101255, 1));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RoomInterMotion, SweetMotionsWithAWomanFirstSwapThePair)
{
    Actor(1)->SetPosition({0, 0, 0});
    Actor(0)->SetPosition({100, 0, 0});
    Answer(2132, Play("ann", "me", 100894, 1));
    // The woman takes the man's place; the man (the second) stands at x - 28 of her.
    EXPECT_EQ(Actor(1)->m_vPos.x, 100);
    EXPECT_EQ(Actor(0)->m_vPos.x, 72);
    EXPECT_EQ(Actor(1)->m_fHeading, 90);
    EXPECT_EQ(Actor(0)->m_fHeading, -90);
}

TEST_F(RoomInterMotion, TeaseMotionTakesBothToTheSpotAndBack)
{
    Actor(0)->SetPosition({10, 0, 20});
    Actor(1)->SetPosition({-30, 0, 5});
    Answer(2132, Play("me", "ann", 101291, 1));
    for (int seat : {0, 1}) {
        // The spot at x = -270 lies outside the floor's left edge of -257, so this motion is not
        // bound by the floor as the side-by-side ones are.
        EXPECT_EQ(Actor(seat)->m_vPos.x, -270) << seat;
        EXPECT_EQ(Actor(seat)->m_vPos.z, 45) << seat;
    }
    EXPECT_EQ(real->GetMotionSeat(0), 0);
    EXPECT_EQ(real->GetMotionSeat(1), 1);
    // Once the clips have ended the frame puts them back where they stood.
    real->SetPairLock(0);
    for (int seat : {0, 1})
        real->EndSeatMotion(seat);
    EXPECT_EQ(Actor(0)->m_vPos.x, 10);
    EXPECT_EQ(Actor(1)->m_vPos.x, -30);
    EXPECT_EQ(Actor(0)->m_bModelHold, 0);
    EXPECT_EQ(Actor(1)->IsRedressPending(), 0);
    // 255 marks a motion place without a seat.
    EXPECT_EQ(real->GetMotionSeat(0), 255);
}

TEST_F(RoomInterMotion, PlayNamesOnNoPlayingSeatPlayNothing)
{
    Answer(2132, Play("me", "nobody", 101181, 1));
    // One dancer cannot fill both places: the same name twice is dropped just like a name that no
    // seat has.
    Answer(2132, Play("me", "me", 101181, 1));
    EXPECT_EQ(Actor(0)->m_bModelHold, 0);
    EXPECT_EQ(real->GetPairLock(), 0u);
}

} // namespace roomintermotiontest
