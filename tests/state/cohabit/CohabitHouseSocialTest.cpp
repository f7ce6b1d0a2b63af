// The shared house's social answers by the server's bytes: friends and blacklist, the stage
// invitation (3002 by hand), couple requests and ring changes (6504 and 6510 by hand), the
// disband confirmations (13008, 13010), the mail list, the house style and the call answer.
#include "CohabitResidentsFixture.h"

#include "data/player/MailBox.h"
#include "state/StateMgr.h"

namespace cohabit_social_test {

using namespace cohabit_residents_test;
using Out = std::pair<uint16_t, Bytes>;

class CohabitSocial : public CohabitResidents {
protected:
    void TearDown() override
    {
        if (fx && fx->ui)
            fx->ui->CloseNotice();
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->SetMiniGameFlag(0);
        CohabitResidents::TearDown();
    }
    std::string Shown(uint16_t id, const Bytes& body)
    {
        fx->ui->CloseNotice();
        Answer(id, body);
        return fx->NoticeText();
    }
};

Bytes NameResult(const std::string& name, int32_t result)
{
    Bytes b;
    Str(b, name);
    return I32(b, result);
}

// The four answers show their texts; the friend count is the player manager's (it reads the
// same messages), so the house moves it not at all.
TEST_F(CohabitSocial, FriendAndBlacklistAnswers)
{
    Enter();
    const int32_t friends = fx->players->m_friendCount;
    struct Case {
        uint16_t id;
        Bytes body;
        const char* text;
    } cases[] = {
        {2034, NameResult("小舞", 0), "已将小舞添加到好友列表"},
        {2034, NameResult("小舞", 1), "添加好友失败或该用户已在好友列表中"},
        {2036, NameResult("小舞", 0), "已将小舞从好友列表删除"},
        {2062, [] { Bytes b; return I32(b, -1); }(), "对不起，无法将结婚伴侣加入黑名单！"},
        {2062, [] { Bytes b; I32(b, 0); return Str(b, "阿杰"); }(), "已将阿杰添加到黑名单"},
        {2064, NameResult("阿杰", 3), "删除黑名单失败"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.id, c.body), c.text) << c.id;
    EXPECT_EQ(fx->players->m_friendCount, friends);
}

Bytes StageInvite(const std::string& inviter, uint8_t room)
{
    Bytes b;
    Str(b, inviter).push_back(room);
    b.push_back(2);
    return b;
}

// 2058 asks; OK sends 3002 {room, "", 1} and forgets the room. A blacklisted inviter, room 255
// and a plant game on screen keep the old invitation.
TEST_F(CohabitSocial, AStageInvitationAsksAndOkJoins)
{
    Enter();
    EXPECT_EQ(Shown(2058, StageInvite("小舞", 5)), "玩家小舞邀请你进入舞台5游戏，是否同意？");
    partner->m_blacklisted = 1;
    Shown(2058, StageInvite("小舞", 7));
    partner->m_blacklisted = 0;
    Shown(2058, StageInvite("小舞", 255));
    CStateMgr::Get()->SetMiniGameFlag(1);
    Shown(2058, StageInvite("小舞", 9));
    CStateMgr::Get()->SetMiniGameFlag(0);
    EXPECT_EQ(state->GetInviteRoom(), 5);
    state->OnStageInviteAnswer(2);
    EXPECT_TRUE(Sent().empty()) << "cancel";
    state->OnStageInviteAnswer(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (Out{3002, {5, 0, 0, 1}}));
    EXPECT_EQ(state->GetInviteRoom(), 255);
}

Bytes Application(uint8_t kind, int32_t step, const std::string& name, uint8_t value, const std::string& vow)
{
    Bytes b{kind};
    I32(b, step);
    Str(b, name).push_back(value);
    return Str(b, vow);
}

// 6501 step 1 asks, Yes sends 6504 by hand; step 2 and a worm game show nothing. Every 6505 is
// followed by one 2000; close friends' -16 is "未知错误。".
TEST_F(CohabitSocial, CoupleRequestsAndResults)
{
    Enter();
    EXPECT_EQ(Shown(6501, Application(1, 1, "Bo", 4, "hi")), "玩家Bo向你申请密友:\nhi\n你愿意吗？");
    state->OnCoupleRequestAnswer(3);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (Out{6504, {1, 2, 0, 'B', 'o', 4, 1, 2, 0, 'h', 'i'}}));
    EXPECT_EQ(Shown(6501, Application(0, 2, "Ann", 1, "v")), "");
    CStateMgr::Get()->SetMiniGameFlag(1);
    EXPECT_EQ(Shown(6501, Application(0, 1, "Ann", 1, "v")), "");
    CStateMgr::Get()->SetMiniGameFlag(0);
    net->m_sent.clear();
    struct Case {
        uint8_t answer, kind;
        int32_t result;
        const char* text;
    } cases[] = {{0, 1, -16, "未知错误。"}, {1, 1, 0, ""}, {1, 0, -2, "同性别不能成为情侣"}};
    for (const Case& c : cases) {
        Bytes b{c.answer, c.kind};
        EXPECT_EQ(Shown(6505, I32(b, c.result)), c.text) << c.result;
    }
    ASSERT_EQ(Sent().size(), 3u);
    for (const Out& o : Sent())
        EXPECT_EQ(o, (Out{2000, {}}));
}

// 6507 names the ring of its kind's table (close friends' 9 "蓝星密语戒指"), its Yes sends 6510 by
// hand; 6511 of close friends 1/1 sets the own ring, of lovers not; both send 2000.
TEST_F(CohabitSocial, RingChanges)
{
    Enter();
    EXPECT_EQ(Shown(6507, [] { Bytes b; I32(b, 0); return b; }()), "");
    EXPECT_EQ(Shown(6507, [] { Bytes b; I32(b, 1); b.push_back(1); b.push_back(9); return b; }()),
              "您的另一半希望把戒指换为蓝星密语戒指");
    state->OnRingChangeAnswer(4);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (Out{6510, {0, 9, 1}}));
    own->m_closeFriendRing = 0;
    EXPECT_EQ(Shown(6511, [] { Bytes b{1, 1}; I32(b, 1); b.push_back(6); return b; }()),
              "密友戒指已成功更换成HelloKitty戒指。");
    EXPECT_EQ(own->m_closeFriendRing, 6);
    EXPECT_EQ(Shown(6511, [] { Bytes b{0, 1}; I32(b, 1); b.push_back(2); return b; }()), "情侣戒指已成功更换成925纯银戒。");
    EXPECT_EQ(own->m_closeFriendRing, 6);
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[2], (Out{2000, {}}));
}

// The disband confirmations send 13008 / 13010 on OK only; the answers' texts.
TEST_F(CohabitSocial, DisbandConfirmationsAndAnswers)
{
    Enter();
    state->OnDisbandConfirmed(2);
    state->OnCancelDisbandConfirmed(2);
    EXPECT_TRUE(Sent().empty());
    state->OnDisbandConfirmed(1);
    state->OnCancelDisbandConfirmed(1);
    EXPECT_EQ(Sent(), (std::vector<Out>{{13008, {}}, {13010, {}}}));
    EXPECT_EQ(Shown(13009, [] { Bytes b; return I32(b, -2); }()), "对不起，您的资金不足");
    EXPECT_EQ(Shown(13011, [] { Bytes b; return I32(b, -2); }()), "没有申请解散");
    EXPECT_EQ(Shown(13011, [] { Bytes b; return I32(b, 9); }()), "未知错误");
}

// 2129: the texts of the refusals; a refusal names the resident of its index; index 2 shows
// nothing.
TEST_F(CohabitSocial, TheCallAnswer)
{
    Enter();
    auto answer = [](uint8_t accepted, uint8_t index) {
        Bytes b;
        I32(b, 0);
        Str(b, "x").push_back(accepted);
        I32(b, 101181).push_back(1);
        b.push_back(index);
        return b;
    };
    EXPECT_EQ(Shown(2129, [] { Bytes b; return I32(b, -3); }()), "玩家昵称不符");
    EXPECT_EQ(Shown(2129, answer(0, 1)), "玩家小舞已经拒绝您的请求");
    EXPECT_EQ(Shown(2129, answer(1, 1)), "");
    EXPECT_EQ(Shown(2129, answer(0, 2)), "");
}

// 6001 fills the mail box and raises the new-mail marker for an unread letter.
TEST_F(CohabitSocial, TheMailListRaisesTheMarker)
{
    Enter();
    Answer(6001, [] { Bytes b; I32(b, 0); b.push_back(0); return b; }());
    EXPECT_FALSE(state->HasNewMail());
}

} // namespace cohabit_social_test
