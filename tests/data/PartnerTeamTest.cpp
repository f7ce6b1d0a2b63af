// The partner team manager: its levels, the answers and notices read from bytes written out by
// hand, the refusal texts, the messages that wait out a song, and the prize file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "avatar/DressTable.h"
#include "data/player/PartnerPrize.h"
#include "data/player/PartnerTeamMgr.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "support/PlayerMsgWriter.h"

namespace partnerteamtest {

// Little-endian bytes of a message body, written out by hand.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& I32(int32_t v)
    {
        // The low byte goes first: 1234 is 0x04D2 and becomes D2 04 00 00. The cast to unsigned
        // lets negative results such as -2 be written the same way.
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        // Each piece returns the object itself, so a body can be written as one chain in the order
        // of the message.
        return *this;
    }
    Bytes& U16(uint16_t v)
    {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
        return *this;
    }
    Bytes& U8(uint8_t v)
    {
        b.push_back(v);
        return *this;
    }
    // The wire's strings: u16 length, the bytes, no terminator.
    Bytes& Str(const std::string& s)
    {
        U16(uint16_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // The bytes stay in place, so one body can be sent more than once, as the test of the
    // partner's record does.
    CMsg Msg(uint16_t id) const { return CMsg(id, b.data(), b.size()); }
};

// A state that does nothing, so a test can put the state manager into a numbered state without
// drawing or loading any content.
class CIdleState : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override {}
};

class PartnerTeam : public PlayerDataTest {
protected:
    void SetUp() override
    {
        // The base makes the managers, so it has to run before m_team is used.
        PlayerDataTest::SetUp();
        m_team->Init();
        SUserInfoSpec own;
        own.ownId = 7;
        own.name = "Me";
        // The own name "Me" must be known before the team answers come, because they place it in
        // the captain or the member field.
        Deliver(MakeUserInfo(own));
    }
    void TearDown() override
    {
        // The registered states are static and would otherwise carry over into the next test.
        CStateFactory::ClearRegistered();
        PlayerDataTest::TearDown();
    }
    // Hands the message straight to the team manager, without the router; Deliver goes to the
    // player information manager instead.
    void Team(CMsg msg) { m_team->OnNetMsg(&msg); }
    // This is the manager's live record, so tests use it both to set a starting point and to check
    // the outcome.
    PartnerTeamRecord& Rec() { return m_team->GetTeam(); }
    const CMsg& LastSent() const { return m_net->m_sent.back(); }
};

TEST_F(PartnerTeam, LevelsAndEffectsFromThePoints)
{
    // The value is the points divided by 100, rounded down, plus 1: 250 gives 3 and 749 gives 8.
    // The level runs on its own steps: 201 and 250 share the value 3 but have the levels 2 and 3,
    // and 749 and 1000 both have level 12.
    struct Case {
        uint16_t points;
        int32_t value, level;
    } cases[] = {{0, 1, 0}, {100, 2, 1}, {200, 3, 2}, {201, 3, 2}, {250, 3, 3}, {749, 8, 12}, {1000, 11, 12}};
    for (const Case& c : cases) {
        Rec().points = c.points;
        EXPECT_EQ(m_team->GetLevelValue(), c.value) << c.points;
        EXPECT_EQ(m_team->GetTeamLevel(), c.level) << c.points;
    }
    // Level 2 stands outside the row: 3 to 14 run from 105 to 116, while 2 has 117. The levels
    // next to the range, 1 and 15, have no effect and give 0.
    EXPECT_EQ(CPartnerTeamMgr::LevelEffectOf(2), 117);
    EXPECT_EQ(CPartnerTeamMgr::LevelEffectOf(3), 105);
    EXPECT_EQ(CPartnerTeamMgr::LevelEffectOf(14), 116);
    EXPECT_EQ(CPartnerTeamMgr::LevelEffectOf(1), 0);
    EXPECT_EQ(CPartnerTeamMgr::LevelEffectOf(15), 0);
}

TEST_F(PartnerTeam, TheOwnInformationFillsTheTeam)
{
    SUserInfoSpec s;
    s.ownId = 7;
    s.name = "Me";
    s.team.teamId = 31;
    s.team.name = "Duo";
    // With 0 here the partner is the captain and the own player the member; 1 would turn the two
    // names round.
    s.team.orderFlag = 0;
    s.team.value1 = 420;
    s.team.marker = 0;
    s.team.partner = "Ann";
    Deliver(MakeUserInfo(s));
    EXPECT_EQ(Rec().teamId, 31);
    EXPECT_STREQ(Rec().teamName, "Duo");
    EXPECT_EQ(Rec().points, 420);
    EXPECT_STREQ(Rec().captain, "Ann");
    EXPECT_STREQ(Rec().member, "Me");
    EXPECT_TRUE(m_team->HasTeam());
}

TEST_F(PartnerTeam, ThePartnersRecordAndTheNamesMove)
{
    // The slot follows from the last two digits of the part code: 157 leaves 57, which is slot 7.
    // The entries must be in the dress table before the answer arrives, since the worn items are
    // sorted into slots while it is read.
    GetDressTable().Get(30001).m_nPartCode = 157; // slot 7
    GetDressTable().Get(30002).m_nPartCode = 163; // remainder 63: slot 16
    GetDressTable().Get(30003).m_nPartCode = 121; // remainder 21: no slot
    // The own player starts as captain, so the answer has to move the name and not just fill an
    // empty field.
    std::strcpy(Rec().captain, "Me");
    Rec().teamId = 5;
    Bytes b;
    // After the result 0 and the name come a byte, the experience 1234, three bytes of which the
    // last two are body shape and variant, and the base parts from 11 to 14. The final 3 is the
    // number of the item ids that the next line adds.
    b.I32(0).Str("Ann").U8(0).I32(1234).U8(1).U8(2).U8(3).I32(11).I32(12).I32(13).I32(14).I32(77).I32(3);
    b.I32(30001).I32(30002).I32(30003);
    // The log is compared with its earlier count, as the set-up may already have logged something.
    const unsigned before = LogCount();
    Team(b.Msg(12001));
    ASSERT_NE(Rec().partner, nullptr);
    const CPlayerInfo& p = *Rec().partner;
    EXPECT_STREQ(p.m_name, "Ann");
    EXPECT_EQ(p.m_experience, 1234);
    EXPECT_EQ(p.m_bodyShape, 2);
    EXPECT_EQ(p.m_bodyVariant, 3);
    EXPECT_EQ(p.m_baseParts[1], 11);
    EXPECT_EQ(p.m_baseParts[5], 14);
    EXPECT_EQ(p.m_wornItems[7], 30001);
    EXPECT_EQ(p.m_wornItems[16], 30002);
    EXPECT_GT(LogCount(), before) << "the item without a slot is logged";
    // The partner leads: the own name moves to the member field.
    EXPECT_STREQ(Rec().captain, "Ann");
    EXPECT_STREQ(Rec().member, "Me");
    // Again: the partner's name stands there already, nothing moves.
    Team(b.Msg(12001));
    EXPECT_STREQ(Rec().captain, "Ann");
    EXPECT_STREQ(Rec().member, "Me");

    // -2: the partner is gone; the own player leads a team without member.
    Team(Bytes().I32(-2).Msg(12001));
    EXPECT_EQ(Rec().partner, nullptr);
    EXPECT_STREQ(Rec().captain, "Me");
    EXPECT_STREQ(Rec().member, "");
    EXPECT_EQ(Rec().teamId, 5);
    // Unlike -2, which keeps team 5 and drops only the partner, -1 ends the team and sets its id
    // to 0.
    Team(Bytes().I32(-1).Msg(12001));
    EXPECT_EQ(Rec().teamId, 0);
    Team(Bytes().I32(-3).Msg(12001));
    EXPECT_EQ(m_team->GetLastText(), "数据库错误");
}

TEST_F(PartnerTeam, AnswersAndTheirTexts)
{
    // 12003: the team, the own name by the captain flag, the M-coin balance.
    Team(Bytes().I32(0).I32(44).Str("Pair").U16(9).U8(1).I32(500).Msg(12003));
    EXPECT_EQ(Rec().teamId, 44);
    EXPECT_STREQ(Rec().teamName, "Pair");
    EXPECT_STREQ(Rec().captain, "Me");
    EXPECT_EQ(m_mgr->GetOwnInfo()->m_mCoins, 500);
    // Kicking halves the points.
    for (auto [points, left] : {std::pair<uint16_t, uint16_t>{7, 3}, {1, 0}}) {
        // The halving rounds down, so 7 leaves 3 and 1 leaves 0. Points and member are set again
        // on each pass because the answer changes both.
        Rec().points = points;
        std::strcpy(Rec().member, "Bo");
        Team(Bytes().I32(0).Msg(12015));
        EXPECT_EQ(Rec().points, left);
        EXPECT_STREQ(Rec().member, "");
    }
    // The sign-up's "not now" texts, and a refusal of the table.
    Team(Bytes().I32(-4).I32(125).Msg(12019));
    EXPECT_EQ(m_team->GetLastText(), "对不起，目前不是比赛时间。距离下一场对战开始还有：2小时5分钟");
    Team(Bytes().I32(-4).I32(0).Msg(12019));
    EXPECT_EQ(m_team->GetLastText(), "对不起，目前不是比赛时间。距离下一场对战开始还有：0小时0分钟");
    Team(Bytes().I32(-4).I32(-2).Msg(12019));
    EXPECT_EQ(m_team->GetLastText(), "对不起，搭档大赛已经结束。");
    Team(Bytes().I32(-6).Msg(12019));
    EXPECT_EQ(m_team->GetLastText(), "搭档处于房间中，无法报名！");
    EXPECT_EQ(m_team->GetLastResult(), -6);
    // A result of 0 signs the team up in 12019 and signs it off in 12021, so the same code has
    // opposite effects on the flag.
    Team(Bytes().I32(0).Msg(12019));
    EXPECT_EQ(m_team->IsSignedUp(), 1);
    Team(Bytes().I32(0).Msg(12021));
    EXPECT_EQ(m_team->IsSignedUp(), 0);
    // 12011: a code the table lacks keeps the earlier text, and still shows it.
    m_notices.texts.clear();
    Team(Bytes().I32(-7).Msg(12011));
    ASSERT_FALSE(m_notices.texts.empty());
    EXPECT_EQ(m_notices.texts.back(), "搭档处于房间中，无法报名！");
    // The refusal with code 1 carries no name, so the manager has to remember whom it invited. The
    // consent with code 0 brings the name itself.
    m_team->InvitePartner("Bo");
    Team(Bytes().I32(1).Msg(12011));
    EXPECT_EQ(m_notices.texts.back(), "Bo 拒绝加入您的搭档队伍！");
    Team(Bytes().I32(0).Str("Bo").Msg(12011));
    EXPECT_EQ(m_notices.texts.back(), "Bo 已同意加入您的搭档队伍！");
    EXPECT_STREQ(Rec().member, "Bo");
    // 12017: the new counters.
    Team(Bytes().I32(0).U16(30).U16(9).Msg(12017));
    EXPECT_EQ(Rec().exchange1, 30);
    EXPECT_EQ(Rec().exchange2, 9);
    // 12023 is the manager's too (the router passes it).
    Team(Bytes().I32(-2).Msg(12023));
    EXPECT_EQ(m_team->GetLastText(), "您并非普通成员！");
}

TEST_F(PartnerTeam, AnInvitationIsAnsweredWithItsTeam)
{
    // The invitation holds the team id, the team name, a 16-bit number and the captain's name. The
    // manager keeps all four, as the acceptance below has to send them back.
    Team(Bytes().I32(8).Str("Duo").U16(120).Str("Ann").Msg(12012));
    EXPECT_EQ(m_team->GetInvitation().teamId, 8);
    EXPECT_STREQ(m_team->GetInvitation().captain, "Ann");
    ASSERT_FALSE(m_notices.texts.empty());
    EXPECT_EQ(m_notices.texts.back(), "Ann 邀请您加入 Duo 搭档队伍，是否同意？");
    // The list of sent messages is emptied before an answer, so the checks see only what that
    // answer sends.
    m_net->m_sent.clear();
    m_team->OnInvitationAnswer(3); // neither yes nor no
    EXPECT_TRUE(m_net->m_sent.empty());
    m_team->OnInvitationAnswer(5);
    // Accepting sends the answer 12013 first and then 2000; the order is part of the check.
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{12013, 2000}));
    // The first byte, 1, means yes. Then the invitation is repeated: team 8 in four bytes, "Duo"
    // behind its length 3, 120 in two bytes, and "Ann" behind its length.
    const std::vector<uint8_t> accepted = {1, 8, 0, 0, 0, 3, 0, 'D', 'u', 'o', 120, 0, 3, 0, 'A', 'n', 'n'};
    const CMsg& sent = m_net->m_sent[0];
    EXPECT_EQ(std::vector<uint8_t>(sent.GetBody(), sent.GetBody() + sent.GetBodySize()), accepted);
    EXPECT_EQ(m_notices.texts.back(), "您已加入 Duo 搭档队伍，请在大厅单击“搭档”按钮查看。");
    m_net->m_sent.clear();
    // The refusal again sends 12013, now with 0 as its first byte, and no 2000 follows because no
    // team was joined.
    m_team->OnInvitationAnswer(6);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{12013}));
    EXPECT_EQ(m_net->m_sent[0].GetBody()[0], 0);
}

TEST_F(PartnerTeam, InvitationsAndTheDisbandingWaitOutASong)
{
    CStateMgr states;
    // State 10 stands for the song, during which messages wait; state 6 is one in which they may
    // be shown.
    CStateFactory::Register(10, [] { return static_cast<IState*>(new CIdleState); });
    CStateFactory::Register(6, [] { return static_cast<IState*>(new CIdleState); });
    states.ChangeState(10);
    // ChangeState alone is not enough: the new state becomes current in Update, which the next
    // check relies on.
    states.Update();
    ASSERT_EQ(states.GetCurrentStateId(), 10);
    Rec().teamId = 3;
    m_notices.texts.clear();
    Team(Bytes().I32(8).Str("Duo").U16(1).Str("Ann").Msg(12012));
    Team(Bytes().I32(9).Str("Trio").U16(1).Str("Bea").Msg(12012)); // a second one: dropped
    Team(Bytes().Msg(12028));
    // Two are waiting, the first invitation and the disbanding, since the invitation of team 9 was
    // not kept beside the first.
    EXPECT_EQ(m_team->GetWaitingCount(), 2u);
    m_team->Update();
    EXPECT_TRUE(m_notices.texts.empty()) << "nothing shows during the song";
    // The effect waits along with the notice: the team is cleared only when the disbanding is
    // shown.
    EXPECT_EQ(Rec().teamId, 3);

    states.ChangeState(6);
    // The change may take several updates. The limit of ten lets a change that never finishes fail
    // at the assertion below instead of hanging the test.
    for (int i = 0; i < 10 && (states.GetCurrentStateId() != 6 || states.IsLoading()); ++i)
        states.Update();
    ASSERT_FALSE(states.IsLoading());
    m_team->Update(); // the latest first: the disbanding
    // One Update shows one waiting message, so the invitation needs a second call.
    ASSERT_EQ(m_notices.texts.size(), 1u);
    EXPECT_EQ(m_notices.texts.back(), "您的队长已经解散了队伍！");
    EXPECT_EQ(Rec().teamId, 0);
    m_team->Update(); // then the first invitation
    EXPECT_EQ(m_notices.texts.back(), "Ann 邀请您加入 Duo 搭档队伍，是否同意？");
    EXPECT_EQ(m_team->GetWaitingCount(), 0u);
}

TEST_F(PartnerTeam, CutAnswersChangeNothing)
{
    Rec().teamId = 5;
    // The values 5 and 4 are there so that a partly read answer would show as a change.
    Rec().exchange1 = 4;
    const unsigned before = LogCount();
    // Each body ends early: the first inside its result, the second before the second counter, the
    // third inside the experience. The second does hold a new first counter, 30, yet exchange1
    // stays 4, so an answer must be read whole before anything is stored.
    Team(Bytes().U16(1).Msg(12017));
    Team(Bytes().I32(0).U16(30).Msg(12017));
    Team(Bytes().I32(0).Str("Ann").U8(1).Msg(12001));
    EXPECT_EQ(Rec().exchange1, 4);
    EXPECT_EQ(Rec().partner, nullptr);
    EXPECT_GE(LogCount(), before + 3);
}

// The prize file.
TEST(PartnerPrizeTable, ParsingAndConditions)
{
    CPartnerPrizeTable table;
    // A header gives prize id, value and number of conditions, and one line per condition follows,
    // starting with its kind. Prizes 5 and 6 fall out, which leaves 100986, 7, 8 and 9 in file
    // order. Prize 6 announces no conditions, so the numbers after its 0 already belong to the
    // header of prize 7.
    table.Parse("100986,5,2,\n0,0,30\n1,1,10\n"
                "5,1,2,\n0,0,1\n15,0,1\n"         // kind 15: this prize alone is dropped
                "6,1,0,7,2,1,\n2,100988,0\n"       // a count of 0, then the next header at once
                "8,1,2,\n2,100988,0\n2,100988,0\n" // a repeated kind
                "9,1,1,\n0,0,1 2");                // no final line break; "1 2" reads 12
    const auto& prizes = table.GetPrizes();
    ASSERT_EQ(prizes.size(), 4u);
    const CPartnerPrize& first = *prizes[0];
    EXPECT_EQ(first.prizeId, 100986);
    EXPECT_EQ(first.prizeValue, 5);
    EXPECT_EQ(first.kinds, (std::vector<int32_t>{0, 1}));
    PartnerTeamRecord team;
    // The array is left unset on purpose: CanExchange has to write the flags for met conditions
    // too, or the check for 0 below would read garbage.
    uint8_t missing[CPartnerPrize::kMissingFlags];
    team.exchange1 = 30;
    // One short of the 10 that the second condition asks for, so only flag 1 is raised. Exactly 10
    // is enough further down.
    team.exchange2 = 9;
    EXPECT_FALSE(first.CanExchange(team, missing));
    EXPECT_EQ(missing[0], 0);
    EXPECT_EQ(missing[1], 1);
    team.exchange2 = 10;
    EXPECT_TRUE(first.CanExchange(team, missing));

    // Index 1 is prize 7, because 5 and 6 were dropped. Its item condition reports through flag 4
    // but is met through itemFlags[2], so the two indexes must not be mixed up.
    const CPartnerPrize& item = *prizes[1];
    EXPECT_EQ(item.prizeId, 7);
    EXPECT_FALSE(item.CanExchange(team, missing));
    EXPECT_EQ(missing[4], 1);
    team.itemFlags[2] = 1; // item 100988
    // The flags are optional; a caller that wants only the yes or no passes null.
    EXPECT_TRUE(item.CanExchange(team, nullptr));
    EXPECT_EQ(prizes[2]->kinds, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(prizes[3]->conditions[0].required, 12);
    EXPECT_EQ(table.FindPrize(9), prizes[3].get());
    EXPECT_EQ(table.MakePrize(nullptr), nullptr);
}

TEST(PartnerPrizeTable, OtherItemsFailWithoutAFlagAndACutTextDropsItsPrize)
{
    CPartnerPrizeTable table;
    // Item 200000 has no flag of its own, so the prize is refused while all flags stay 0: flags
    // without a mark do not mean that the exchange is possible. Prize 2 announces two conditions
    // but the text ends after one, so it is dropped.
    table.Parse("1,1,1,\n0,200000,0\n2,1,2,\n0,0,1\n");
    ASSERT_EQ(table.GetPrizes().size(), 1u);
    PartnerTeamRecord team;
    uint8_t missing[CPartnerPrize::kMissingFlags];
    EXPECT_FALSE(table.GetPrizes()[0]->CanExchange(team, missing));
    for (uint8_t flag : missing)
        EXPECT_EQ(flag, 0);
}

} // namespace partnerteamtest
