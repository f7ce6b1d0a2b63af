// The room's answers to the social messages: the friend and blacklist results (their texts, the
// friend count, 58003 after each but 2062's -1), the promoter's invitation and the pupil's
// request with their answers, the error codes of 4507 and 4517, and the boss event's split.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/popups/ApprenticeApplyError.h"
#include "state/room/RoomRealFixture.h"

namespace roomsocialtest {

using roomtest::Bytes;
using roomtest::PutI32;

// Strings travel as a 16-bit length, low byte first, followed by the bytes with no terminator, so
// "ann" becomes 03 00 61 6E 6E. The length counts bytes, not characters.
Bytes Name(const std::string& name)
{
    Bytes b{uint8_t(name.size()), uint8_t(name.size() >> 8)};
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

class RoomSocial : public roomtest::RoomReal {
protected:
    void SetUp() override
    {
        RoomReal::SetUp();
        EnterRoom();
        // Five leaves room to move both ways: an accepted add must end at 6, an accepted removal
        // at 4, and everything else must leave 5.
        fx->players->m_friendCount = 5;
    }
    // Sent() counts from afterEntry, so the result holds just the ids sent since a test last moved
    // that mark. Comparing the whole list also catches a message sent twice.
    std::vector<uint16_t> SentIdsAfter() const
    {
        std::vector<uint16_t> ids;
        for (const auto& [id, body] : Sent())
            ids.push_back(id);
        return ids;
    }
};

TEST_F(RoomSocial, FriendAndBlacklistResultsTellTheirTextsAndAskForIntimacy)
{
    // nameFirst gives the order of the fields: 2034, 2036 and 2064 carry the name before the
    // result, while 2062 carries the result first. The texts for failures do not use the name.
    struct SCase {
        uint16_t id;
        int32_t result;
        bool nameFirst;
        std::string text;
        int32_t count;
        bool intimacy;
    };
    const SCase cases[] = {
        {2034, 0, true, "已将ann添加到好友列表", 6, true},
        {2034, 3, true, "添加好友失败或该用户已在好友列表中", 5, true},
        {2036, 0, true, "已将ann从好友列表删除", 4, true},
        {2036, -1, true, "删除好友失败", 5, true},
        {2062, 0, false, "已将ann添加到黑名单", 5, true},
        {2062, 2, false, "添加黑名单失败或该用户已在黑名单中", 5, true},
        {2062, -1, false, "对不起，无法将结婚伴侣加入黑名单！", 5, false},
        {2064, 0, true, "已将ann从黑名单中删除", 5, true},
        {2064, 1, true, "删除黑名单失败", 5, true},
    };
    for (const SCase& c : cases) {
        fx->players->m_friendCount = 5;
        // Moving the mark to the end of the send log keeps an earlier row's 58003 out of this
        // row's comparison.
        afterEntry = net->m_sent.size();
        Bytes body;
        if (c.nameFirst) {
            body = Name("ann");
            PutI32(body, c.result);
        } else {
            PutI32(body, c.result);
            // A 2062 with result -1 ends after its four result bytes, so the reader must not
            // require a name there.
            if (c.result != -1)
                roomtest::Put(body, Name("ann"));
        }
        // As the state manager routes it: the player information manager, then the room.
        CMsg routed(c.id);
        routed.WriteData(body.data(), int(body.size()));
        fx->players->OnNetMsg(&routed);
        Answer(c.id, body);
        EXPECT_EQ(fx->NoticeKind(), 1) << c.id;
        EXPECT_EQ(fx->NoticeText(), c.text) << c.id << " " << c.result;
        EXPECT_EQ(fx->players->m_friendCount, c.count) << c.id << " " << c.result;
        EXPECT_EQ(SentIdsAfter(), c.intimacy ? std::vector<uint16_t>{58003} : std::vector<uint16_t>{}) << c.id;
        // The flag looked at is that of the last send, which belongs to this row only if the row
        // sent something.
        if (c.intimacy)
            EXPECT_EQ(net->m_flags.back(), 1);
    }
}

TEST_F(RoomSocial, ACutResultShowsNothing)
{
    fx->ui->CloseNotice();
    // The body stops after the name, with the four result bytes missing. The handler must find
    // this out before it shows a text or asks for intimacy.
    Answer(2034, Name("ann"));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RoomSocial, APromotersInvitationIsAskedAndAnswered)
{
    // The number after the name comes back unchanged in the reply: 4504 brings "teacher" and 77,
    // and 4505 returns the answer byte, "teacher" and 77.
    Bytes body = Name("teacher");
    PutI32(body, 77);
    Answer(4504, body);
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "推广员teacher邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)");
    fx->Click("Dialog-No");
    // The answer byte runs against intuition: No is 1 and Yes is 0.
    Bytes reply{1};
    roomtest::Put(reply, Name("teacher"));
    PutI32(reply, 77);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4505, reply}}));
    EXPECT_EQ(net->m_flags.back(), 0);
    EXPECT_EQ(real->GetPromoterAnswer(), 1);

    // Yes: the answer 0, which the server's 4506 turns into the promoter flag.
    afterEntry = net->m_sent.size();
    Answer(4504, body);
    fx->Click("Dialog-Yes");
    reply[0] = 0;
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4505, reply}}));
    // 4506 needs no body. It sets the list byte and puts the stored answer back to 255, the value
    // that stands for no answer.
    Answer(4506, {});
    EXPECT_EQ(own->m_listByte1, 1);
    EXPECT_EQ(own->m_promoterState, 0);
    EXPECT_EQ(real->GetPromoterAnswer(), 255);
}

TEST_F(RoomSocial, OfferNamesAreCutToNineteenBytesOnAWholeCharacter)
{
    // 18 ASCII bytes and a double-byte character: the character would end at byte 20.
    const std::string longName = std::string(18, 'a') + "\xC4\xE3" + "zz";
    Bytes body = Name(longName);
    PutI32(body, 1);
    Answer(4504, body);
    EXPECT_EQ(real->GetPromoterName(), std::string(18, 'a'));
    Answer(4514, Name(std::string(25, 'b')));
    EXPECT_EQ(real->GetPupilName(), std::string(19, 'b'));
    // A name with a format's marks is text.
    Answer(4514, Name("%s%n"));
    EXPECT_EQ(fx->NoticeText(), "学员%s%n想您成为您的学员");
    fx->Click("Dialog-Yes");
    // The pupil's reply is the answer byte and the name alone, without the trailing number of the
    // promoter's 4505. The name must come back with its percent signs untouched.
    Bytes reply{0};
    roomtest::Put(reply, Name("%s%n"));
    EXPECT_EQ(Sent().back(), (std::pair<uint16_t, Bytes>{4515, reply}));
}

TEST_F(RoomSocial, APupilsRequestAnsweredNoSendsOne)
{
    Answer(4514, Name("kid"));
    fx->Click("Dialog-No");
    Bytes reply{1};
    roomtest::Put(reply, Name("kid"));
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4515, reply}}));
}

TEST_F(RoomSocial, AnswersToThePlayersOwnOffersByResultAndCode)
{
    // pupilText is what 4507 shows and promoterText what 4517 shows for the same body; promoterBox
    // tells whether 4517 opens a box at all. With code 7 a box opens empty, and with result 2 just
    // 4507 opens one.
    struct SCase {
        uint8_t result, code;
        std::string pupilText, promoterText;
        bool promoterBox;
    };
    const SCase cases[] = {
        {1, 0, "玩家ann已经拒绝您的请求", "推广员ann已经拒绝您的请求", true},
        {0, 0, "玩家ann已经接受您的请求，已经成为您的学员", "推广员ann已经接受您的请求", true},
        {0, 1, "学员已满", "学员已满", true},
        {0, 2, "该玩家不是Quorin推广员", "该玩家不是Quorin推广员", true},
        {0, 3, "被申请玩家需处于同一频道中", "被申请玩家需处于同一频道中", true},
        {0, 4, "只有距离第一次登录2个月内的玩家才能作为学员", "只有距离第一次登录2个月内的玩家才能作为学员", true},
        {0, 5, "不满足学员条件", "不满足学员条件", true},
        {0, 6, "您只能加入一个推广员系统", "您只能加入一个推广员系统", true},
        {0, 7, "", "", true},
        {2, 0, "", "", false},
    };
    for (const SCase& c : cases) {
        Bytes body = Name("ann");
        body.push_back(c.result);
        // The code byte exists only behind result 0. A refusal ends with the result byte.
        if (c.result == 0)
            body.push_back(c.code);
        fx->ui->CloseNotice();
        Answer(4507, body);
        EXPECT_EQ(fx->NoticeKind(), 1) << "4507 " << int(c.result) << "/" << int(c.code);
        EXPECT_EQ(fx->NoticeText(), c.pupilText) << "4507 " << int(c.result) << "/" << int(c.code);

        // 4517 opens a box of its own even for an error code; another result opens none.
        fx->ui->CloseNotice();
        // An accepted row leaves the list byte at 1, so both fields are cleared to make the checks
        // below speak for this row alone.
        own->m_promoterState = 0;
        own->m_listByte1 = 0;
        Answer(4517, body);
        EXPECT_EQ(fx->ui->GetNoticeDlg() != nullptr, c.promoterBox) << "4517 " << int(c.result) << "/" << int(c.code);
        EXPECT_EQ(fx->NoticeText(), c.promoterText) << "4517 " << int(c.result) << "/" << int(c.code);
        // An accepted application makes the player a trainee, not a promoter.
        EXPECT_EQ(own->m_listByte1, c.result == 0 && c.code == 0 ? 1 : 0);
        EXPECT_EQ(own->m_promoterState, 0);
    }
    // Codes 1 to 6 have texts. 0 and 7 are the neighbours just outside that range and give null.
    EXPECT_EQ(ApprenticeApplyErrorText(0), nullptr);
    EXPECT_EQ(ApprenticeApplyErrorText(7), nullptr);
}

TEST_F(RoomSocial, TheBossEventSplitsItsSecondsAtOneHourAndReplacesItsDialog)
{
    struct SCase {
        int32_t seconds, beyond, within;
    };
    // Above 3600 the surplus goes to secondsBeyond and secondsWithin stays at 3600, so 5000 splits
    // into 1400 and 3600. At or below 3600 the value passes whole into secondsWithin, even the
    // negative -5.
    const SCase cases[] = {{5000, 1400, 3600}, {3600, 0, 3600}, {3601, 1, 3600}, {10, 0, 10}, {-5, 0, -5}};
    for (const SCase& c : cases) {
        fx->clock->now = 4242;
        Bytes body;
        PutI32(body, 7);
        PutI32(body, 8);
        PutI32(body, c.seconds);
        Answer(2168, body);
        const SBossEvent& boss = fx->players->m_bossEvent;
        EXPECT_EQ(boss.a, 7);
        EXPECT_EQ(boss.b, 8);
        EXPECT_EQ(boss.secondsBeyond, c.beyond) << c.seconds;
        EXPECT_EQ(boss.secondsWithin, c.within) << c.seconds;
        EXPECT_EQ(boss.startTime, 4242u);
    }
    // Each 2168 replaced the dialog: one lives, the room's.
    int bosses = 0;
    for (roomtest::CTestRoomDlg* d : live)
        bosses += d->kind == "CTheBossDlg" ? 1 : 0;
    EXPECT_EQ(bosses, 1);
    EXPECT_NE(real->GetDialog(RDLG_BOSS), nullptr);

    // A cut body keeps the values and the dialog.
    Answer(2168, {1, 0, 0, 0});
    EXPECT_EQ(fx->players->m_bossEvent.a, 7);
}

TEST_F(RoomSocial, EveryAnswerToTheOwnInteractionInvitationEndsIt)
{
    Other(1, "ann");
    struct SCase {
        int32_t result;
        uint8_t answer, seat;
        std::string text;
        bool box;
    };
    // A box needs a result from -1 to -3, or result 0 with answer 0 from an occupied seat. Answer
    // 1 is an acceptance and stays silent.
    const SCase cases[] = {
        {-1, 0, 0, "该卡片未装备", true},
        {-2, 0, 0, "未找到该玩家", true},
        {-3, 0, 0, "玩家昵称不符", true},
        {-4, 0, 0, "", false},
        {0, 0, 1, "玩家ann已经拒绝您的请求", true}, // the seat's player, not the message's name
        {0, 1, 1, "", false},
        {0, 0, 2, "", false},   // an empty seat
        {0, 0, 200, "", false}, // past the seats
    };
    for (const SCase& c : cases) {
        // The pending invitation is armed again for each row, so every row has to clear it by
        // itself, including those that open no box.
        fx->room->pendingInviteFlag = 1;
        fx->room->pendingInviteSeat = 1;
        fx->ui->CloseNotice();
        Bytes body;
        PutI32(body, c.result);
        // Negative results travel alone. Only result 0 is followed by the name, the answer byte, a
        // 32-bit number, one more byte and the seat.
        if (c.result == 0) {
            roomtest::Put(body, Name("someone"));
            body.push_back(c.answer);
            PutI32(body, 101181);
            body.push_back(1);
            body.push_back(c.seat);
        }
        Answer(2129, body);
        EXPECT_EQ(fx->room->pendingInviteFlag, 0) << c.result;
        EXPECT_EQ(fx->room->pendingInviteSeat, -1) << c.result;
        EXPECT_EQ(fx->ui->GetNoticeDlg() != nullptr, c.box) << c.result << " " << int(c.seat);
        EXPECT_EQ(fx->NoticeText(), c.text) << c.result << " " << int(c.seat);
    }
}

} // namespace roomsocialtest
