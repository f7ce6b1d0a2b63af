// The shared-house invitation as a family state meets it, on the real notice box (not run) and
// a recording network client: the question and its answers, the inviter's replies, the move
// into the house and its refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/family/FamilyCohabitInvite.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace familycohabit_test {

using Bytes = std::vector<uint8_t>;

// The invite is given only the callback for leaving. It reaches the net client, the UI manager,
// the state manager and the house session by itself, so the fixture has to have all of them in
// place before a message is delivered.
class CohabitInvite : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        InstallNoticeMakers(m_ui->DialogMakers());
        // A copy of the real maker, taken before the wrapper replaces it. The wrapper notes the
        // kind and passes the call on, so the box stays real and m_kinds holds one entry for each
        // notice made.
        auto made = m_ui->DialogMakers().notice;
        m_ui->DialogMakers().notice = [this, made](int kind, int a, int b, int c) {
            m_kinds.push_back(kind);
            return made(kind, a, b, c);
        };
    }
    void TearDown() override
    {
        // The invite goes first, while the managers it works with still exist.
        m_invite.reset();
        m_ui.reset();
        m_instance.reset();
    }
    // Expects the message to be claimed, which holds for bodies too short to read as well. The
    // read position is kept so that a test can tell how far the body was read.
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        EXPECT_TRUE(m_invite->OnNetMsg(&msg));
        m_lastReadPos = msg.GetReadPos();
    }
    CNoticeDlg* Notice() const { return dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg()); }
    std::string NoticeText() const { return Notice() ? Notice()->GetText() : "<none>"; }
    // Closes the box with the button of that name, as a click would.
    void Press(const char* button)
    {
        CNoticeDlg* box = Notice();
        // A failed ASSERT returns from Press only; the calling test goes on.
        ASSERT_NE(box, nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = button;
        box->OnButton(0, &control, 0);
    }
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }

    CTempCwd m_cwd;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    CStateMgr m_states;
    CCohabitRoomSession m_house;
    std::vector<int> m_kinds;
    std::vector<int> m_leaves;
    // Built with the fixture, before SetUp has made the instance and UI managers, so its
    // constructor cannot count on either.
    std::unique_ptr<CFamilyCohabitInvite> m_invite =
        std::make_unique<CFamilyCohabitInvite>([this](int next) { m_leaves.push_back(next); });
    size_t m_lastReadPos = 0;
};

// The invitation is a two-byte length, the name and a byte for the house kind. The answer puts one
// byte in front, 0 for no, and repeats the rest unchanged: 2, 0, 'a', 'b', 3 comes back as 0, 2,
// 0, 'a', 'b', 3.
TEST_F(CohabitInvite, NoSendsTheRefusalWithTheInvitersNameAndHouseKind)
{
    Deliver(13002, {2, 0, 'a', 'b', 3});
    EXPECT_EQ(m_kinds, std::vector<int>{6});
    EXPECT_EQ(NoticeText(), "ab邀请您与他一起同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦");
    Press("Dialog-No");
    EXPECT_EQ(Sent(13003), (std::vector<Bytes>{{0, 2, 0, 'a', 'b', 3}}));
    EXPECT_EQ(m_net->m_flags.back(), 1);
}

TEST_F(CohabitInvite, ClosingTheBoxAnyOtherWaySendsNothing)
{
    Deliver(13002, {1, 0, 'a', 1});
    Press("Dialog-Close");
    m_invite->OnCohabitInvitationAnswer(0);
    m_invite->OnCohabitInvitationAnswer(1);
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(CohabitInvite, ASecondInvitationReplacesTheFirst)
{
    Deliver(13002, {1, 0, 'a', 1});
    CNoticeDlg* first = Notice();
    Deliver(13002, {1, 0, 'b', 2});
    // Only the addresses are compared; the first box may no longer exist and must not be used.
    EXPECT_NE(Notice(), first);
    EXPECT_STREQ(m_invite->m_inviterName, "b");
    Press("Dialog-Yes");
    EXPECT_EQ(Sent(13003), (std::vector<Bytes>{{1, 1, 0, 'b', 2}}));
}

// The box belongs to the UI manager and outlives the invite, so its button can still be pressed.
// The answer must then reach no destroyed object and send nothing.
TEST_F(CohabitInvite, TheAnswerIsDroppedOnceTheStateIsGone)
{
    Deliver(13002, {1, 0, 'a', 1});
    m_invite.reset();
    Press("Dialog-Yes");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(CohabitInvite, RepliesToTheOwnInvitationShowTheirTexts)
{
    struct Case {
        Bytes body;
        int kind;
        std::string text;
        size_t readTo; // bytes read: the name only after results 0 and 1
    };
    // The result is a signed 32-bit number, lowest byte first: 0xFF four times is -1, 0xF8 with
    // three 0xFF is -8. Results -1 to -8 have their own texts, and all others except 0 and 1 share
    // one. A 5 followed by a name is therefore read for four bytes only, while result 0 with "x"
    // takes 4 + 2 + 1 = 7.
    const Case cases[] = {
        {{0, 0, 0, 0, 1, 0, 'x'}, 6, "x已经同意与您同住，现在就去你们的新家看看吧。", 7},
        {{1, 0, 0, 0, 1, 0, 'x'}, 1, "十分遗憾，x拒绝与您同住。", 7},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 1, "爱的小屋名称非法", 4},
        {{0xFE, 0xFF, 0xFF, 0xFF}, 1, "魅力值不够", 4},
        {{0xFD, 0xFF, 0xFF, 0xFF}, 1, "已经有爱的小屋", 4},
        {{0xFC, 0xFF, 0xFF, 0xFF}, 1, "被邀请人不在同一频道", 4},
        {{0xFB, 0xFF, 0xFF, 0xFF}, 1, "数据库错误", 4},
        {{0xFA, 0xFF, 0xFF, 0xFF}, 1, "对不起，您的资金不足", 4},
        {{0xF9, 0xFF, 0xFF, 0xFF}, 1, "被邀请人已经有爱的小屋", 4},
        {{0xF8, 0xFF, 0xFF, 0xFF}, 1, "该玩家目前正处于等待房间中，只有在大厅中的玩家才能被邀请", 4},
        {{0xF7, 0xFF, 0xFF, 0xFF}, 1, "未知错误", 4},
        {{0x00, 0x00, 0x00, 0x80}, 1, "未知错误", 4}, // the lowest result has no 32-bit negation
        {{5, 0, 0, 0, 1, 0, 'x'}, 1, "未知错误", 4},
    };
    for (const Case& c : cases) {
        m_kinds.clear();
        Deliver(13001, c.body);
        EXPECT_EQ(m_kinds, std::vector<int>{c.kind}) << c.text;
        EXPECT_EQ(NoticeText(), c.text);
        EXPECT_EQ(m_lastReadPos, c.readTo) << c.text;
    }
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(CohabitInvite, GoingHomeSendsTheEntryRequestAndSetsTheEntryByte)
{
    Deliver(13001, {0, 0, 0, 0, 1, 0, 'x'});
    Press("Dialog-No");
    EXPECT_TRUE(m_net->m_sent.empty());
    Deliver(13001, {0, 0, 0, 0, 1, 0, 'x'});
    Press("Dialog-Yes");
    // The expected list holds one empty body, so exactly one request without content must have
    // been sent.
    EXPECT_EQ(Sent(13005), std::vector<Bytes>{{}});
    EXPECT_EQ(m_house.entry, 1);
}

TEST_F(CohabitInvite, TheInvitersWordSendsTheEntryRequestOrRefuses)
{
    Deliver(13056, {3, 0, 0, 0});
    EXPECT_TRUE(m_kinds.empty());
    EXPECT_TRUE(m_net->m_sent.empty());
    Deliver(13056, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "对不起，邀请者已经和别人同住爱的小屋了！");
    // Checked before the accepting answer, because the entry byte stays 1 once that has set it.
    EXPECT_EQ(m_house.entry, 0);
    Deliver(13056, {0, 0, 0, 0});
    EXPECT_EQ(Sent(13005).size(), 1u);
    EXPECT_EQ(m_house.entry, 1);
}

TEST_F(CohabitInvite, EnteringTheHouseLeavesForStateTwentySixOrShowsOneNotice)
{
    Deliver(13006, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(m_kinds, std::vector<int>{1});
    EXPECT_EQ(NoticeText(), "没有爱的小屋");
    Deliver(13006, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(NoticeText(), "不在等待状态");
    Deliver(13006, {7, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "未知错误");
    EXPECT_TRUE(m_leaves.empty());
    // The two bytes after the result do no harm. Besides asking for state 26, success sets the
    // hall point to page 32 with the pass-through flag, while the refusals above ask for no state.
    Deliver(13006, {0, 0, 0, 0, 9, 9});
    EXPECT_EQ(m_leaves, std::vector<int>{26});
    EXPECT_EQ(m_states.GetHallPage(), 32);
    EXPECT_EQ(m_states.GetHallFirst(), 1);
}

TEST_F(CohabitInvite, OtherMessagesAndShortBodiesAreLeftAlone)
{
    CMsg other(7550);
    EXPECT_FALSE(m_invite->OnNetMsg(&other));
    EXPECT_FALSE(m_invite->OnNetMsg(nullptr));
    // The length promises five characters but one follows, so no question may appear with a
    // partial name.
    Deliver(13002, {5, 0, 'a'});
    Deliver(13006, {0, 0});
    EXPECT_TRUE(m_kinds.empty());
    EXPECT_TRUE(m_leaves.empty());
}

} // namespace familycohabit_test
