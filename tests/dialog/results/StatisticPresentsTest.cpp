// The festival presents of the results: buttons by event, sex and place, the countdown with its
// closing message, the answers 2162 and 57025, the gift count's bounds; the play-time reminder
// and the local awards (coupon, degree bar, partner-team challenge).
#include <gtest/gtest.h>

#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/results/StatisticFixture.h"
#include "net/Msg.h"
#include "state/StateMgr.h"

namespace statispresents {

using statistest::SRowSpec;

// The base fixture supplies the dialog, the fake clock and the recorded messages. The constructor
// seats two other players before a test calls Make(). The last AddSeat argument is the sex, 0 for
// Ann (female) and 1 for Bob (male), which the rose test depends on.
class StatisticPresentsTest : public ::testing::Test, public statistest::StatisticFixture {
protected:
    StatisticPresentsTest()
    {
        AddSeat("Ann", 1, 0, 0);
        AddSeat("Bob", 2, 0, 1);
    }
    // Places 1, 2 and 255, where 255 means no place. Control names count rows from 1, so Ann's
    // buttons end in 2 and Bob's in 3.
    void Rows() { Fill({Row({"Me", 0, 1, 1}), Row({"Ann", 1, 2, 1}), Row({"Bob", 2, 255, 1})}); }
};

TEST_F(StatisticPresentsTest, RedBagsByPlaceAndCountdownClosesOnce)
{
    owner.room.eventKind = 1;
    own->m_itemSlots[16].item = 100965;
    own->m_values2[0] = 1;
    Make();
    EXPECT_TRUE(Shown("HadRedBagNotice"));
    EXPECT_EQ(Text("RedBagNum"), "1");
    Rows();
    EXPECT_FALSE(Shown("redbaoS1")); // own row
    EXPECT_TRUE(Shown("redbaoS2"));
    EXPECT_FALSE(Shown("redbaoB2"));
    EXPECT_FALSE(Shown("redbaoS3")); // no place
    Click("redbaoS2");
    int flag = -1;
    std::vector<uint8_t> body = Body(CStatisticDlg::kMsgRedBag, &flag);
    // The item id goes out as a little-endian u32: 0x00018A65 is 100965, the item put in slot 16.
    // A u16 name length and the name's bytes without a terminator follow.
    const std::vector<uint8_t> want = {0x65, 0x8A, 0x01, 0x00, 3, 0, 'A', 'n', 'n'};
    EXPECT_EQ(body, want);
    EXPECT_EQ(flag, 0);
    // The count drops with the click itself; no answer has been fed in at this point.
    EXPECT_EQ(Text("RedBagNum"), "0");
    // Eight counters after the reveal, then 2108 once.
    EXPECT_EQ(dlg->GetCountdown(), 7);
    // Going from 7 to -1 takes eight steps. Each frame is just over a second, so ten frames leave
    // two spare in which the closing message could wrongly repeat.
    for (int i = 0; i < 10; ++i)
        Frame(1001);
    EXPECT_EQ(dlg->GetCountdown(), -1);
    EXPECT_EQ(Count(CStatisticDlg::kMsgRedBagClosed), 1u);
    Frames(3, 1001);
    EXPECT_EQ(Count(CStatisticDlg::kMsgRedBagClosed), 1u);
}

TEST_F(StatisticPresentsTest, RosesGoToTheOtherSexOnly)
{
    owner.room.eventKind = 3;
    owner.room.presentFlag = 1;
    Make();
    Fill({Row({"Me", 0, 1, 1}), Row({"Ann", 1, 2, 1}), Row({"Bob", 2, 3, 1})});
    EXPECT_TRUE(Shown("GiftRose2"));  // Ann is female, Me male
    EXPECT_FALSE(Shown("GiftRose3")); // Bob is male
    EXPECT_FALSE(Shown("GiftRose1"));
    // A rose by price kind: 2 -> u32 4, 3 -> u8 50, otherwise u32 kind.
    const struct {
        uint8_t kind;
        std::vector<uint8_t> tail;
    } cases[] = {{0, {0, 0, 0, 0}}, {1, {1, 0, 0, 0}}, {2, {4, 0, 0, 0}}, {3, {50}}};
    for (const auto& c : cases) {
        owner.room.priceKind = c.kind;
        // The handler is called directly, so the same button serves all four price kinds; by the
        // end of the loop it is hidden.
        dlg->OnGiveRose(0, dynamic_cast<Ctl2D::ICtlInput*>(Ctl("GiftRose2")), 0);
        std::vector<uint8_t> want = {3, 0, 'A', 'n', 'n'};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Body(CStatisticDlg::kMsgRose), want);
    }
    EXPECT_FALSE(Shown("GiftRose2"));
}

// The cases run in order on the same balances, so each expectation includes the charges before it.
// Kind 0 at index 1 takes 20000 of 100000 coins, kind 1 at index 3 takes 1000 of 5000, kind 2 at
// index 2 takes 2 of 50 points, and kind 3 takes one rose from the stock.
TEST_F(StatisticPresentsTest, RoseAnswerChargesByPriceKind)
{
    Make();
    own->m_gCoins = 100000;
    own->m_mCoins = 5000;
    own->m_points2 = 50;
    owner.room.roseStock = 4;
    const struct {
        uint8_t kind, index;
        int32_t g, m, p, stock;
    } cases[] = {
        {0, 1, 80000, 5000, 50, 4},
        {1, 3, 80000, 4000, 50, 4},
        {2, 2, 80000, 4000, 48, 4},
        {3, 3, 80000, 4000, 48, 3},
        {2, 9, 80000, 4000, 48, 3}, // index outside the table: nothing charged
    };
    for (const auto& c : cases) {
        // The answer carries only a result, so the charge comes from the price kind and index the
        // room holds when the answer arrives.
        owner.room.priceKind = c.kind;
        owner.room.priceIndex = c.index;
        CMsg ok(CStatisticDlg::kMsgRoseAck);
        ok.Write(uint32_t(0));
        dlg->OnNetMsg(&ok);
        EXPECT_EQ(own->m_gCoins, c.g);
        EXPECT_EQ(own->m_mCoins, c.m);
        EXPECT_EQ(own->m_points2, c.p);
        EXPECT_EQ(owner.room.roseStock, c.stock);
    }
    CMsg refused(CStatisticDlg::kMsgRoseAck);
    refused.Write(uint32_t(3));
    dlg->OnNetMsg(&refused);
    EXPECT_EQ(fx.NoticeText(), "数据库错误，赠送错误！");
    EXPECT_EQ(own->m_points2, 48);
}

TEST_F(StatisticPresentsTest, GiftAnswers)
{
    Make();
    // Starting from 9 shows that the answer's count replaces the held one: subtracting 4 would
    // leave 5, not the expected 4.
    own->m_values2[6] = 9;
    const struct {
        uint32_t result;
        const char* notice;
        int32_t count;
    } cases[] = {{0, "", 4}, {1, "该玩家当日达到获赠上限20个", 4}, {2, "没那么多神灯送", 4}, {3, "", 4}};
    for (const auto& c : cases) {
        // The previous case's notice has to be gone first, or result 3, which expects no text,
        // would still read the notice of result 2.
        fx.ui->CloseNotice();
        fx.ui->Update();
        CMsg m(CStatisticDlg::kMsgGiftAck);
        m.Write(c.result).Write(int32_t(4));
        dlg->OnNetMsg(&m);
        EXPECT_EQ(own->m_values2[6], c.count);
        EXPECT_EQ(fx.NoticeText(), c.notice);
    }
    CMsg shortAck(CStatisticDlg::kMsgGiftAck);
    shortAck.Write(uint32_t(0));
    dlg->OnNetMsg(&shortAck);
    EXPECT_EQ(own->m_values2[6], 4); // a count-less answer changes nothing
}

TEST_F(StatisticPresentsTest, GiftCountStaysBetweenOneAndTheStock)
{
    // This value is the stock that caps the gift count. With 2 in stock, four clicks on Up still
    // end at 2.
    own->m_values2[6] = 2;
    owner.room.eventKind = 2;
    Make();
    Click("WinSendDlg:Down");
    EXPECT_EQ(Text("WinSendDlg:Number"), "1");
    EXPECT_FALSE(Enabled("WinSendDlg:Down"));
    for (int i = 0; i < 4; ++i)
        Click("WinSendDlg:Up");
    EXPECT_EQ(Text("WinSendDlg:Number"), "2");
    EXPECT_FALSE(Enabled("WinSendDlg:Up"));
}

TEST_F(StatisticPresentsTest, NoEventNoButtonsNoClosingMessage)
{
    Make();
    Rows();
    for (const char* b : {"redbaoS2", "redbaoB2", "GiftRose2", "GiftChocolate2"})
        EXPECT_FALSE(Shown(b)) << b;
    EXPECT_FALSE(Shown("timer"));
    // Twenty seconds is well past the eight-step countdown of an event, so a closing message sent
    // without one would show up here.
    Frames(20, 1001);
    for (uint16_t id : {CStatisticDlg::kMsgRedBagClosed, CStatisticDlg::kMsgGiftClosed, CStatisticDlg::kMsgRoseClosed})
        EXPECT_EQ(Count(id), 0u);
}

TEST_F(StatisticPresentsTest, PlayTimeReminderByMinutes)
{
    const struct {
        int32_t minutes;
        int text; // -1 none
    } cases[] = {{59, -1}, {60, 4}, {75, -1}, {120, 3}, {180, 2}, {210, 1}, {240, 1}, {300, 0}, {300, 0}};
    // The last announced step is static and outlives each dialog, so it needs a reset here, and
    // the order of the cases matters. Steps are quarter hours: 75 minutes is step 5, silent after
    // step 4 was announced at 60 minutes, while 120 minutes is step 8 and warns again. From step
    // 20 (300 minutes) the warning repeats on every screen.
    CStateMgr::LastReminderStep() = 0;
    for (const auto& c : cases) {
        Make();
        CPlayerInfo me = Row({"Me", 0, 1, 1});
        me.m_onlineTimeHidden = 0;
        me.m_onlineMinutes = c.minutes;
        Fill({me});
        EXPECT_EQ(dlg->GetReminder().IsActive(), c.text >= 0) << c.minutes;
        if (c.text >= 0)
            EXPECT_EQ(dlg->GetReminder().GetTextIndex(), c.text) << c.minutes;
        dlg.reset();
        fx.ui->CloseNotice();
    }
    // The countdown: 60 at the start, 1 in the last second, closed after.
    CStateMgr::LastReminderStep() = 0;
    Make();
    CPlayerInfo me = Row({"Me", 0, 1, 1});
    me.m_onlineTimeHidden = 0;
    me.m_onlineMinutes = 60;
    Fill({me});
    Frame(16);
    EXPECT_EQ(fx.NoticeText(), std::string(CStateMgr::GetReminderText(4)) + " (60s)");
    // 16 + 59484 = 59500 ms, which still shows the last second; another 501 ms passes 60000 and
    // closes the reminder.
    Frame(59484);
    EXPECT_EQ(fx.NoticeText(), std::string(CStateMgr::GetReminderText(4)) + " (1s)");
    Frame(501);
    EXPECT_FALSE(dlg->GetReminder().IsActive());
}

TEST_F(StatisticPresentsTest, LevelUpCouponOnlyFromLevelSixTo190)
{
    const struct {
        uint16_t level;
        bool coupon;
    } cases[] = {{5, false}, {6, true}, {190, true}, {191, false}};
    for (const auto& c : cases) {
        own->m_level = c.level;
        Make();
        CPlayerInfo me = Row({"Me", 0, 1, 1});
        me.m_profileByte1 = 1;
        Fill({me});
        // Notice kind 15 is the coupon. Both ends of the level range, 6 and 190, are included.
        EXPECT_EQ(fx.NoticeKind() == 15, c.coupon) << c.level;
        dlg.reset();
        fx.ui->CloseNotice();
        // Without clearing the notice, the coupon shown at level 190 would still be up when level
        // 191 is checked.
        fx.ui->Update();
    }
}

TEST_F(StatisticPresentsTest, DegreeBarAtTheLastLevel)
{
    fx.room->specialMode = 1;
    own->m_angelLevel = 10;
    // 28800 is where level 10, the last one, begins. No further level gives a span to divide by,
    // so the bar must read full.
    own->m_angelPoints = 28800;
    Make();
    Fill({Row({"Me", 0, 1, 1})});
    auto* bar = Ctl("pro_Tp");
    (void)bar; // the degree layout is not in our set: the value is checked through the table
    EXPECT_EQ(statis::DegreeBarValue(own->m_angelLevel, own->m_angelPoints), 100);
    // An effect is recorded as one number, slot * 1000 + effect number.
    EXPECT_NE(std::find(owner.effects.begin(), owner.effects.end(), kSlotDegree * 1000 + 122), owner.effects.end());
}

TEST_F(StatisticPresentsTest, PartnerTeamChallenge)
{
    fx.room->lineKind = 7;
    // This hook is global and makes the local player the leader of a level 1000 team. It must be
    // in place before Make() and is cleared at the end so later tests do not see a partner team.
    StatisticLinks().partnerTeam = [](std::string* leader, uint16_t* level) {
        *leader = "Me";
        *level = 1000;
        return true;
    };
    // A placed row at level 1000 against 1000 counts as a success with 0.
    Make();
    EXPECT_TRUE(dlg->IsPartnerTeam());
    EXPECT_EQ(owner.room.partnerTeam, 1);
    CPlayerInfo me = Row({"Me", 0, 1, 1});
    // The row's new team level; the notice shows its difference from the hook's level, 1000 - 1000
    // = 0.
    me.m_tailShort = 1000;
    Fill({me});
    EXPECT_EQ(fx.NoticeText(), "挑战成功，您的搭档队伍等级增加了0");
    Frame(8000);
    EXPECT_TRUE(dlg->IsLeaving());
    dlg.reset();
    fx.ui->CloseNotice();
    fx.ui->Update();
    // No row placed: the leader is asked and, as room master, 4119 goes out.
    owner.room.roomMasterSeat = 0;
    Make();
    Fill({Row({"Me", 0, 255, 1})});
    EXPECT_EQ(Count(CStatisticDlg::kMsgChallengeRoom), 1u);
    EXPECT_EQ(fx.NoticeKind(), 6);
    // Answer 3 accepts and sends a u32 of 1. Eight seconds later a 0 goes out and the dialog
    // stays, whereas after a success the same wait makes it leave.
    dlg->OnChallengeAnswer(3);
    EXPECT_EQ(Body(CStatisticDlg::kMsgChallenge), (std::vector<uint8_t>{1, 0, 0, 0}));
    Frame(8000);
    EXPECT_FALSE(dlg->IsLeaving());
    EXPECT_EQ(Body(CStatisticDlg::kMsgChallenge), (std::vector<uint8_t>{0, 0, 0, 0}));
    StatisticLinks().partnerTeam = nullptr;
}

} // namespace statispresents
