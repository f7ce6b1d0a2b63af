// The agency screen (state 27) on fakes: a recording network client, a clock the test moves, the
// screen of the starter set. The entry's requests, the break-through button, the countdown
// groups' expiry requests, this state's answers read from bytes written out by hand, the open
// dialog's rewound copy of every message, the dialog openers and the leaving steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "state/StateMgr.h"
#include "state/superstar/StarAgencyTimers.h"
#include "state/superstar/StateSuperStar.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/services/TimerTable.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

#include "StarAgencyFixture.h"

namespace staragencystatetest {

// Without a company the screen asks for it (63001) and for its status (63058, send flag 1) and
// shows no figures; a held company (a visit, a return from the shop) asks only for its stars by
// name.
TEST_F(StarAgencyState, EntryAsksForTheCompanyOrItsStars)
{
    state = new CStateSuperStar;
    fx->Enter(state);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63001, 63058}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{0, 1}));
    EXPECT_EQ(Text("CompanyLevel"), "");
    for (const char* disabled : {"Detective_btn", "School_btn", "Develop_btn", "REC_btn", "Shop_btn"})
        EXPECT_FALSE(Enabled(disabled)) << disabled;
    for (const char* hidden : {"Win_SuperStarBtnLst2", "Back_btn", "Up_btn", "UpgradeEffect", "Produce_0", "Produce_9"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_EQ(Text("Lock_Label_9"), "经济公司40级即可开启");
    EXPECT_EQ(Text("Lock_Label_0"), "经济公司0级即可开启");

    fx.reset();
    net = new CFakeNetHandler;
    net->SetConnected(true);
    fx = std::make_unique<testsupport::CLoginFixture>(net);
    HoldCompany(3, 0);
    state = new CStateSuperStar;
    fx->Enter(state);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63072}));
    EXPECT_EQ(Sent(63072)[0], Str("me"));
    EXPECT_EQ(state->GetCustomerKinds().size(), 3u);
    EXPECT_EQ(Text("CompanyLevel"), "3");
}

// The break-through button shows at 9, 19, 29 and 39 once the experience has reached column 6 of
// that level's row; not at another level, not short of the requirement, not for a level the
// table lacks.
TEST_F(StarAgencyState, BreakThroughButtonByLevelAndExperience)
{
    std::string table;
    for (int level = 1; level <= 20; ++level)
        table += "1 2 3 4 5 " + std::to_string(level * 100) + "\r\n";
    struct Case {
        int32_t level, experience;
        bool shown;
    } cases[] = {{19, 1900, true}, {19, 1899, false}, {18, 1800, false}, {9, 5000, true}, {29, 99999, false}};
    for (const Case& c : cases) {
        company->Clear();
        HoldCompany(c.level, c.experience);
        Enter();
        state->GetCompanyTable().Parse(table.data(), table.size());
        state->ShowCompanyInfo();
        EXPECT_EQ(Visible("Up_btn"), c.shown) << c.level << " " << c.experience;
    }
}

// Each group's expiry sends its request once: 63070 {k} for the buildings, 63043 {name} for a
// study, 63045 {owner, id} for a production, 63064 for research, 63058 (send flag 1) for the poll.
TEST_F(StarAgencyState, EachGroupsExpirySendsItsRequestOnce)
{
    Enter();
    for (uint32_t k : {0u, 1u, 2u, 6u, 7u})
        timers->SetCountdown(k, 5);
    timers->AddCountdown(staragency::kGroupStudy, new staragency::StarStudyKey("星星"), 5);
    timers->AddCountdown(staragency::kGroupProduction, new staragency::StarProductionKey("me", 42), 5);
    Pass(4999);
    EXPECT_TRUE(net->m_sent.empty());
    Pass(1);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63070, 63070, 63070, 63043, 63045, 63064, 63058}));
    EXPECT_EQ(Sent(63070), (std::vector<Bytes>{I32(0), I32(1), I32(2)}));
    EXPECT_EQ(Sent(63043)[0], Str("星星"));
    EXPECT_EQ(Sent(63045)[0], Cat({Str("me"), I32(42)}));
    EXPECT_EQ(net->m_flags.back(), 1);
    Pass(100000);
    EXPECT_EQ(net->m_sent.size(), 7u);
}

// A study key keeps at most 16 bytes of the name, never half a character, and orders by bytes.
TEST_F(StarAgencyState, StudyKeyCutsLongNamesOnACharacterBoundary)
{
    EXPECT_EQ(staragency::StarStudyKey("abcdefghijklmnopqrs").GetName(), "abcdefghijklmnop");
    // Fifteen ASCII bytes then a two-byte character: the character does not fit.
    EXPECT_EQ(staragency::StarStudyKey("abcdefghijklmno\xd0\xc7").GetName(), "abcdefghijklmno");
    staragency::StarStudyKey a("B"), b("\xd0\xc7");
    EXPECT_TRUE(staragency::StarStudyKey::Less(&a, &b));
}

// 63044 with seconds left re-arms the study under the name and the star keeps studying; with 0
// it stores the experience, ends the study and tells the open dialog (63202).
TEST_F(StarAgencyState, StudyDoneReArmsOrEndsTheStudy)
{
    HoldCompany(3, 0);
    AddOwnStar("星星", 7, kStarStudying);
    Enter();
    auto* dlg = new CRecordingDlg;
    state->SetOpenDialog(dlg);
    Deliver(63044, Cat({I32(0), Str("星星"), I32(30)}));
    staragency::StarStudyKey key("星星");
    EXPECT_EQ(timers->GetRemaining(staragency::kGroupStudy, &key), 30u);
    EXPECT_EQ(data->FindStar("me", "星星")->state, kStarStudying);
    Pass(30000);
    EXPECT_EQ(Sent(63043).size(), 1u);

    Deliver(63044, Cat({I32(0), Str("星星"), I32(0), I32(880)}));
    const SuperStarInfo* star = data->FindStar("me", "星星");
    EXPECT_EQ(star->state, kStarIdle);
    EXPECT_EQ(star->experience, 880);
    ASSERT_GE(dlg->seen.size(), 3u);
    EXPECT_EQ(dlg->seen[dlg->seen.size() - 2].id, 63202); // the notice, then the answer itself
    EXPECT_EQ(dlg->seen.back().id, 63044);
}

// 63028 result 0 takes ten minutes off the star's study; result 1 ends it and removes it.
TEST_F(StarAgencyState, StudyNoticeShortensByTenMinutesOrEnds)
{
    HoldCompany(3, 0);
    AddOwnStar("星星", 7, kStarStudying);
    Enter();
    timers->AddCountdown(staragency::kGroupStudy, new staragency::StarStudyKey("星星"), 3600);
    Deliver(63028, Cat({I32(0), Str("星星")}));
    staragency::StarStudyKey key("星星");
    EXPECT_EQ(timers->GetRemaining(staragency::kGroupStudy, &key), 3000u);
    Deliver(63028, Cat({I32(1), Str("星星"), I32(55)}));
    EXPECT_EQ(timers->GetCountdownCount(staragency::kGroupStudy), 0u);
    EXPECT_EQ(data->FindStar("me", "星星")->experience, 55);
    EXPECT_EQ(data->FindStar("me", "星星")->state, kStarIdle);
}

// 63034 result 1 ("完成或不存在") still advances the technology under research and asks for the
// shelves; 2 only shows its text.
TEST_F(StarAgencyState, ResearchAnswerOneStillAdvances)
{
    HoldCompany(3, 0);
    Enter();
    const std::string techs = "1 a 1\r\n2 a 2\r\n3 a 3\r\n1 b 1\r\n2 b 2\r\n";
    state->GetTechnologyTable().Parse(techs.data(), techs.size());
    company->AddTechnologySteps(state->GetTechnologyTable(), {1, 1});
    company->GetCompany()->researching = 1;
    timers->SetCountdown(staragency::kGroupResearch, 100);
    auto* dlg = new CRecordingDlg;
    state->SetOpenDialog(dlg);
    Deliver(63034, I32(1));
    EXPECT_EQ(fx->NoticeText(), "研发的科技已完成或不存在");
    EXPECT_EQ(company->GetCompany()->researching, 0);
    EXPECT_EQ(timers->GetCountdownCount(staragency::kGroupResearch), 0u);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63035}));
    ASSERT_EQ(dlg->seen.size(), 2u);
    EXPECT_EQ(dlg->seen[0].id, 63203);
    EXPECT_EQ(dlg->seen[0].first, 0); // the first technology's place in the list
    net->m_sent.clear();
    Deliver(63034, I32(2));
    EXPECT_EQ(fx->NoticeText(), "M币不足！");
    EXPECT_TRUE(net->m_sent.empty());
}

// 63059 re-arms the 300-second poll whatever its result; its level-up byte at level 9 shows 10
// and the upgrade effect; the shelves of known stars are kept, an unknown star changes nothing.
TEST_F(StarAgencyState, StatusLevelUpShowsTheNextLevel)
{
    HoldCompany(9, 0);
    AddOwnStar("星星", 7, kStarIdle);
    Enter();
    Deliver(63059, I32(5));
    EXPECT_EQ(timers->GetRemainingDefault(staragency::kGroupPoll), 300u);
    EXPECT_EQ(company->GetCompany()->level, 9);
    Deliver(63059, Cat({I32(0), Bytes{1}, I32(170), I32(800), I32(60), I32(3), // value, coins, exp, shelves
                        I32(0), I32(7), I32(2), I32(12), I32(1), I32(0), I32(0), I32(0), I32(2), I32(99), I32(1), I32(4)}));
    EXPECT_EQ(Text("CompanyLevel"), "10");
    EXPECT_TRUE(Visible("UpgradeEffect"));
    EXPECT_EQ(company->GetCompany()->starCoins, 800);
    EXPECT_EQ(data->FindStar("me", "星星")->shelfStock[2], 12);
    EXPECT_EQ(state->GetShelfCount(), 3);
    EXPECT_EQ(state->GetFilledShelves(), 1);
    EXPECT_TRUE(Visible("Empty_Label_1"));
    EXPECT_EQ(state->GetActiveCustomers(), 5); // 170 / 40 + 1
    EXPECT_FLOAT_EQ(state->GetCustomerSpeed(), 2.0f);
}

// A shelf list longer than its body stops at the body's end and keeps what it read.
TEST_F(StarAgencyState, ShelfListPastTheBodyStops)
{
    HoldCompany(3, 0);
    AddOwnStar("星星", 7, kStarIdle);
    Enter();
    Deliver(63036, Cat({I32(0), I32(1000), I32(0), I32(7), I32(1), I32(9)}));
    EXPECT_EQ(state->GetShelfCount(), 1);
    EXPECT_EQ(data->FindStar("me", "星星")->shelfStock[1], 9);
}

// 63063 while a dialog is open is the dialog's: no text, nothing sent. Without one, 0 shows
// "升级成功！" and asks for the shelves; -1 shows "星币不足！".
TEST_F(StarAgencyState, CompanyUpgradeSilentWhileADialogIsOpen)
{
    HoldCompany(3, 0);
    Enter();
    state->SetOpenDialog(new CRecordingDlg);
    Deliver(63063, I32(0));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_TRUE(net->m_sent.empty());
    state->SetOpenDialog(nullptr);
    Deliver(63063, I32(0));
    EXPECT_EQ(fx->NoticeText(), "升级成功！");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63035}));
    Deliver(63063, I32(-1));
    EXPECT_EQ(fx->NoticeText(), "星币不足！");
}

// 63077: the star's new state is stored; 0 and 3 have their texts, 2 none; errors 1-3 theirs.
TEST_F(StarAgencyState, StreetAnswerTexts)
{
    HoldCompany(3, 0);
    AddOwnStar("星星", 7, kStarIdle);
    Enter();
    Deliver(63077, Cat({I32(0), Str("星星"), I32(2)}));
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_EQ(data->FindStar("me", "星星")->state, 2);
    Deliver(63077, Cat({I32(0), Str("星星"), I32(3)}));
    EXPECT_EQ(fx->NoticeText(), "明星星星, 站街成功,请去街上查看");
    struct Case {
        int32_t result;
        const char* text;
    } cases[] = {{1, "该明星不存在"}, {2, "明星在其他状态, 只有空闲状态可以参加签售"}, {3, "签售人数已满(最高4人)"}};
    for (const Case& c : cases) {
        Deliver(63077, I32(c.result));
        EXPECT_EQ(fx->NoticeText(), c.text);
    }
}

// 63093's texts and the balances of a purchase.
TEST_F(StarAgencyState, SatisfactionPurchaseTexts)
{
    HoldCompany(3, 0);
    Enter();
    Deliver(63093, Cat({I32(0), Bytes{1}, I32(120), I32(75)}));
    EXPECT_EQ(fx->NoticeText(), "购买成功, 当前满意度为:75, 当前M币为:120");
    EXPECT_EQ(company->GetCompany()->satisfaction, 75);
    EXPECT_EQ(fx->players->GetOwnInfo()->m_mCoins, 120);
    const char* texts[] = {"M币不足", "数据库错误", "类型错误"};
    for (int r = 1; r <= 3; ++r) {
        Deliver(63093, I32(r));
        EXPECT_EQ(fx->NoticeText(), texts[r - 1]);
    }
    Deliver(63090, I32(40));
    EXPECT_EQ(company->GetCompany()->satisfaction, 40);
}

// The company answer makes the record, shows the figures and asks for the building countdowns,
// then the customer kinds; the building answer asks for the research room; its answer enables
// the two buttons and asks for the academy, productions and shelves in that order.
TEST_F(StarAgencyState, CompanyAnswersChainTheirRequests)
{
    Enter();
    Deliver(63002, Cat({I32(0), I32(1500), I32(4), I32(30), I32(60), I32(85)}));
    ASSERT_NE(company->GetCompany(), nullptr);
    EXPECT_STREQ(company->GetCompany()->name, "me");
    EXPECT_EQ(Text("CompanySell"), "1500");
    EXPECT_EQ(Text("CompanyEvaluate"), "85%");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63060, 63054}));
    net->m_sent.clear();
    Deliver(63061, Cat({I32(0), I32(0), I32(20), I32(0)}));
    EXPECT_EQ(timers->GetRemainingDefault(1), 20u);
    EXPECT_EQ(timers->GetCountdownCount(0), 0u);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63029}));
    net->m_sent.clear();
    Deliver(63030, Cat({I32(0), I32(2), I32(0), I32(0)}));
    EXPECT_TRUE(Enabled("Develop_btn"));
    EXPECT_TRUE(Enabled("Detective_btn"));
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63021, 63037, 63035}));
    EXPECT_EQ(company->GetCompany()->researchLevel, 2);
    // A short company answer changes nothing.
    Deliver(63002, Cat({I32(0), I32(9)}));
    EXPECT_EQ(company->GetCompany()->starCoins, 1500);
}

// Buildings: seconds left re-arm the group; 0 raises the building's level and tells the dialog
// 63201 {kind}; a kind outside 0-2 is ignored.
TEST_F(StarAgencyState, UpgradeDoneRaisesTheBuilding)
{
    HoldCompany(3, 0);
    Enter();
    auto* dlg = new CRecordingDlg;
    state->SetOpenDialog(dlg);
    Deliver(63071, Cat({I32(0), I32(2), I32(40)}));
    EXPECT_EQ(timers->GetRemainingDefault(2), 40u);
    Deliver(63071, Cat({I32(0), I32(1), I32(0)}));
    EXPECT_EQ(company->GetCompany()->academyLevel, 1);
    Deliver(63071, Cat({I32(0), I32(7), I32(0)}));
    ASSERT_EQ(dlg->seen.size(), 4u);
    EXPECT_EQ(dlg->seen[1].id, 63201);
    EXPECT_EQ(dlg->seen[1].first, 1);
}

// Every message reaches the open dialog from its first field, after the state has read it.
TEST_F(StarAgencyState, OpenDialogGetsEachMessageRewoundAfterTheState)
{
    HoldCompany(3, 0);
    Enter();
    auto* dlg = new CRecordingDlg;
    state->SetOpenDialog(dlg);
    Deliver(63090, I32(77));
    Deliver(63048, I32(5));
    Deliver(1234, {});
    ASSERT_EQ(dlg->seen.size(), 3u);
    EXPECT_EQ(dlg->seen[0].id, 63090);
    EXPECT_EQ(dlg->seen[0].startPos, 0u);
    EXPECT_EQ(dlg->seen[0].first, 77);
    EXPECT_EQ(company->GetCompany()->satisfaction, 77); // the state's read came first
    EXPECT_EQ(dlg->seen[1].id, 63048);
    EXPECT_EQ(dlg->seen[2].id, 1234);
}

// A 63057 that opens a new kind stores the flag, asks for the kinds and shows its text.
TEST_F(StarAgencyState, NewCustomerKindIsAnnounced)
{
    HoldCompany(3, 0);
    Enter();
    Deliver(63057, Cat({I32(0), I32(4), I32(33), I32(2), Bytes{1}}));
    EXPECT_EQ(state->GetNewCustomerFlag(), 1);
    EXPECT_EQ(state->GetCustomer(4).value, 33);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{63054}));
    EXPECT_EQ(fx->NoticeText(), "恭喜你，开启新顾客了！");
    net->m_sent.clear();
    Deliver(63057, Cat({I32(0), I32(60), I32(1), I32(1), Bytes{1}})); // outside the pool
    EXPECT_TRUE(net->m_sent.empty());
    Deliver(63055, Cat({I32(0), I32(2), I32(5), I32(10), I32(1), I32(8), I32(20), I32(3)}));
    ASSERT_EQ(state->GetCustomerKinds().size(), 2u);
    EXPECT_EQ(state->GetCustomerKinds().at(8).purchaseLevel, 3);
}

// Without a maker a dialog button opens nothing; with one, the dialog shown before is deleted
// before the next is made (it used to be dropped without being deleted).
TEST_F(StarAgencyState, OpenersReplaceTheDialogAndDeleteTheOld)
{
    HoldCompany(3, 0);
    Enter();
    fx->Click("Rank_btn");
    EXPECT_EQ(state->GetOpenDialog(), nullptr);
    int deleted = 0;
    SetAgencyDlgMaker(EAgencyDlg::kRank, [&deleted](CStateSuperStar&) { return new CRecordingDlg(&deleted); });
    SetAgencyDlgMaker(EAgencyDlg::kApprove, [&deleted](CStateSuperStar&) { return new CRecordingDlg(&deleted); });
    fx->Click("Rank_btn");
    IUIDialog* first = state->GetOpenDialog();
    ASSERT_NE(first, nullptr);
    fx->Click("Rank_btn");
    EXPECT_EQ(deleted, 1);
    EXPECT_NE(state->GetOpenDialog(), nullptr);
    state->OnBuyApproveAnswer(2);
    EXPECT_EQ(deleted, 1);
    state->OnBuyApproveAnswer(3);
    EXPECT_EQ(deleted, 2);
    // A dialog that closed itself goes in the next frame.
    state->GetOpenDialog()->Close();
    state->MainStep();
    EXPECT_EQ(state->GetOpenDialog(), nullptr);
    EXPECT_EQ(deleted, 3);
}

// Close_btn: hall choice 15, next state 16 with both flags, the friend page back to 0.
TEST_F(StarAgencyState, CloseLeavesForTheHall)
{
    HoldCompany(3, 0);
    Enter();
    data->SetFriendPage(3);
    fx->Click("Close_btn");
    EXPECT_EQ(fx->states->GetHallChoice(), 15);
    EXPECT_EQ(state->GetNextState(), 16);
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_TRUE(state->HasBackgroundFlag());
    EXPECT_EQ(data->GetFriendPage(), 0);
}

// Leaving: the eight groups go; 63091 unless a friend's company is kept.
TEST_F(StarAgencyState, LeaveUnloadsAndSaysGoodbyeByTheKeepRule)
{
    struct Case {
        bool keep;
        const char* owner;
        bool sends;
        bool cleared;
    } cases[] = {{false, "me", true, true}, {true, "me", true, false}, {true, "friend", false, false}, {false, "friend", true, true}};
    for (const Case& c : cases) {
        company->Clear();
        HoldCompany(3, 0);
        std::snprintf(company->GetCompany()->name, 20, "%s", c.owner);
        Enter();
        for (uint32_t g = 0; g < 8; ++g)
            EXPECT_TRUE(timers->HasGroup(g));
        state->SetKeepFlag(c.keep);
        state->Leave();
        EXPECT_EQ(Sent(63091).size(), c.sends ? 1u : 0u) << c.owner << c.keep;
        EXPECT_EQ(company->GetCompany() == nullptr, c.cleared);
        for (uint32_t g = 0; g < 8; ++g)
            EXPECT_FALSE(timers->HasGroup(g));
    }
}

} // namespace staragencystatetest
