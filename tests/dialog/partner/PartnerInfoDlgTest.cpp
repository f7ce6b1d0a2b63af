// The partner team page: the commands each member may use, the level stars and name lines, the
// prize columns with their paging, selection and exchange, the invitation window, and the
// answers that refresh, close or leave the page as it was.
#include "PartnerDialogsFixture.h"

#include <filesystem>
#include <fstream>

#include "data/room/RoomSession.h"
#include "dialog/partner/PartnerInfoDlg.h"

namespace partnerdialogstest {

// Opens the partner team page for a chosen own player, captain, member and points, then reads its
// controls by name and the requests it sent. The team module's record is the shared state: answers
// change it, and the page redraws from it on OnTeamInfoAck or FillPrizePage, so a test that edits
// the record by hand calls one of these afterwards. The commands tested go from a button over a
// question to a request, and the server's answer then refreshes or closes the page.
class PartnerInfoDlgTest : public PartnerDialogs {
protected:
    void SetUp() override
    {
        PartnerDialogs::SetUp();
        // Thirteen prizes of items 100986..100998: counter A, counter B and, from the second
        // on, the one before as the required prize.
        std::string text;
        // Prize k = 2 becomes the header `100988,5,3,` and the lines `2,0,30`, `3,1,2` and
        // `4,100987,1`: 30 of counter A, 2 of counter B and one of item 100987. The third header
        // field gives the number of lines that follow, hence 2 for the first prize, which requires
        // no earlier one.
        for (int k = 0; k < 13; ++k) {
            const int count = k == 0 ? 2 : 3;
            text += std::to_string(100986 + k) + ",5," + std::to_string(count) + ",\r\n";
            text += std::to_string(k % 15) + ",0," + std::to_string(10 * (k + 1)) + "\r\n";
            text += std::to_string((k + 1) % 15) + ",1," + std::to_string(k) + "\r\n";
            if (k > 0)
                text += std::to_string((k + 2) % 15) + "," + std::to_string(100985 + k) + ",1\r\n";
        }
        std::filesystem::create_directories(fx->cwd.Path() + "/Datas");
        std::ofstream(fx->cwd.Path() + "/Datas/partner_prize.txt", std::ios::binary) << text;
        // The base SetUp ran Init before this prize file was written; the second call finds it on
        // disk.
        team.Init();
    }
    // Opens the page with counters 30 and 5 and the team answer already in. Opening sends 12000,
    // so tests that check later requests clear `m_sent` first. The fixture holds one dialog and
    // the next OpenPage destroys it, so a pointer returned earlier must not be used after that.
    CPartnerInfoDlg* OpenPage(const char* own, const char* captain, const char* member, uint16_t points,
                              uint16_t level = 20)
    {
        Own(own, 1, level);
        Team(captain, member, points, 30, 5);
        auto* dlg = Open<CPartnerInfoDlg>();
        Deliver(12001, I32(0));
        // The module's 12001 reader replaced the record: put the test's team back.
        Team(captain, member, points, 30, 5);
        dlg->OnTeamInfoAck();
        return dlg;
    }
    void ClickButton(int n) { fx->Click(("btn" + std::to_string(n)).c_str()); }
    bool ButtonOn(int n) const
    {
        const std::string name = "btn" + std::to_string(n);
        return Visible(name.c_str()) && Enabled(name.c_str());
    }
};

TEST_F(PartnerInfoDlgTest, OpeningAsksForTheTeamAndKeepsTheRestClosed)
{
    Own("me");
    Open<CPartnerInfoDlg>();
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{12000}));
    EXPECT_FALSE(Enabled("btn8"));
    EXPECT_FALSE(Enabled("btn10"));
    EXPECT_FALSE(Visible("win_invite"));
    EXPECT_FALSE(Visible("lbl40"));
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Text(("caption" + std::to_string(j)).c_str()), "兑换需要拥有：");
}

TEST_F(PartnerInfoDlgTest, WhatEachMemberMayDo)
{
    struct Case {
        const char* own;
        const char* member;
        bool signedUp;
        bool line7;
        // buttons 1..7 usable (shown and enabled)
        bool on[8];
    } cases[] = {
        // A captain without partner may invite only (and sign up, dissolve).
        {"me", "", false, false, {false, true, false, false, true, false, true, false}},
        // A captain with a partner may hand over and remove, not invite.
        {"me", "mate", false, false, {false, true, false, true, true, false, false, true}},
        // A signed-up captain may do none of them.
        {"me", "mate", true, false, {false, false, false, false, false, false, false, false}},
        // The member may only leave.
        {"mate", "mate", false, false, {false, false, false, false, false, true, false, false}},
        // On the match server nothing.
        {"me", "mate", false, true, {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        fx->room->lineKind = c.line7 ? 7 : 0;
        team.SetSignedUp(c.signedUp ? 1 : 0);
        // `me` is the captain, while `mate` plays as the member under `cap`. The std::string makes
        // this a comparison of text, not of pointers.
        const char* captain = std::string(c.own) == "me" ? "me" : "cap";
        OpenPage(c.own, captain, c.member, 300);
        // Entry 0 of `on` stays unused, so the index is the button's number.
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(ButtonOn(n), c.on[n]) << c.own << " " << c.member << " signed " << c.signedUp << " button " << n;
    }
}

TEST_F(PartnerInfoDlgTest, TheTeamPageTexts)
{
    // An empty member name means no partner yet: lbl13 says so and the second name line, lbl15,
    // stays hidden.
    OpenPage("me", "me", "", 250);
    EXPECT_EQ(Text("lbl0"), "星光");
    EXPECT_EQ(Text("lbl1"), "250");
    EXPECT_EQ(Text("lbl12"), "me");
    EXPECT_EQ(Text("lbl13"), "暂无搭档");
    EXPECT_EQ(Text("lbl16"), "X 30");
    EXPECT_EQ(Text("lbl17"), "X 5");
    EXPECT_EQ(Text("lbl14"), "me\nLevel: 20");
    EXPECT_FALSE(Visible("lbl15"));
    // 250 points: three stars.
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(Visible(("lbl" + std::to_string(2 + s)).c_str()), s < 3) << s;
}

TEST_F(PartnerInfoDlgTest, BothMembersNameLines)
{
    Own("me", 1, 20);
    Team("me", "ann", 300);
    auto* dlg = Open<CPartnerInfoDlg>();
    // The partner's record comes with the answer to the page's request.
    auto partner = std::make_unique<CPlayerInfo>();
    partner->Reset();
    std::snprintf(partner->m_name, sizeof partner->m_name, "%s", "ann");
    partner->m_level = 25;
    team.GetTeam().partner = std::move(partner);
    dlg->OnTeamInfoAck();
    EXPECT_EQ(Text("lbl14"), "me\nLevel: 20");
    EXPECT_TRUE(Visible("lbl15"));
    EXPECT_EQ(Text("lbl15"), "ann\nLevel: 25");
    EXPECT_EQ(Text("lbl13"), "ann");
}

TEST_F(PartnerInfoDlgTest, UnknownPointsAndTheSpecialLevels)
{
    // 65535, the highest 16-bit value, shows as unknown, for the points here and for the level
    // further down.
    OpenPage("me", "me", "", 65535, 193);
    EXPECT_EQ(Text("lbl1"), "???");
    EXPECT_EQ(Text("lbl14"), "me") << "levels 191-195 show the name with their picture";
    for (int s = 0; s < 10; ++s)
        EXPECT_TRUE(Visible(("lbl" + std::to_string(2 + s)).c_str())) << "at most ten stars";
    OpenPage("me", "me", "", 100, 200);
    EXPECT_EQ(Text("lbl14"), "me\nLevel: S5");
    EXPECT_EQ(Colour("lbl14"), CPartnerInfoDlg::kSuperLevelColour);
    OpenPage("me", "me", "", 100, 65535);
    EXPECT_EQ(Text("lbl14"), "me\nLevel: ???");
}

TEST(PartnerInfoLevels, FromThePoints)
{
    // The star count is points / 100 + 1 with the fraction dropped: 749 gives 7 + 1 = 8. It is not
    // capped here, as 656 for 65534 shows; the cut to ten belongs to the page. The level stays at
    // 12 from 749 up to 65534.
    struct Case {
        uint16_t points;
        int32_t level, stars;
    } cases[] = {{0, 0, 1}, {200, 2, 3}, {201, 2, 3}, {749, 12, 8}, {750, 12, 8}, {65534, 12, 656}};
    for (const Case& c : cases) {
        EXPECT_EQ(CPartnerInfoDlg::LevelOfPoints(c.points), c.level) << c.points;
        EXPECT_EQ(CPartnerInfoDlg::StarsOfPoints(c.points), c.stars) << c.points;
    }
}

TEST_F(PartnerInfoDlgTest, ThirteenPrizesPageFromTwoToTwelve)
{
    auto* dlg = OpenPage("me", "me", "", 750);
    ASSERT_EQ(team.GetPrizeTable()->GetPrizes().size(), 13u);
    // The page end is the index of the prize in the last of the three columns, so 2 shows prizes 0
    // to 2. A click moves by one prize: ten clicks reach 12, the last index, and the other five
    // must change nothing.
    EXPECT_EQ(dlg->GetPageEnd(), 2);
    EXPECT_FALSE(Enabled("btn8"));
    for (int i = 0; i < 15; ++i)
        ClickButton(9);
    EXPECT_EQ(dlg->GetPageEnd(), 12);
    EXPECT_FALSE(Enabled("btn9"));
    EXPECT_TRUE(Enabled("btn8"));
    ClickButton(8);
    EXPECT_EQ(dlg->GetPageEnd(), 11);
    EXPECT_TRUE(Enabled("btn9"));
    // Column 0 of page end 11 is prize 9: 金钻.
    EXPECT_EQ(Text("title0"), "超银钻") << "the description row is the item - 100986";
}

TEST_F(PartnerInfoDlgTest, TheRequirementsAndTheLevelLock)
{
    // Level 2 (200 points): prizes 0..2 open, counters 30 and 5.
    auto* dlg = OpenPage("me", "me", "", 200);
    EXPECT_TRUE(dlg->IsExchangeable(0));
    EXPECT_TRUE(dlg->IsExchangeable(2));
    EXPECT_FALSE(Visible("lbl18"));
    // Prize 0: counter A 10 (met), counter B 0 (met): black; its third slot stays empty.
    EXPECT_EQ(Text("lbl30"), "X 10");
    // The requirement labels count from lbl30, three to a column: lbl33 and lbl34 are the first
    // two of column 1, and lbl38 is the third of column 2.
    EXPECT_EQ(Colour("lbl30"), CPartnerInfoDlg::kBlack);
    EXPECT_FALSE(Visible("lbl23"));
    EXPECT_FALSE(Visible("need0"));
    // Prize 2 asks for prize 1 (100987): its picture shows, its slot does not.
    EXPECT_TRUE(Visible("need2"));
    EXPECT_FALSE(Visible("lbl38"));
    // Without counter B the second requirement of prize 1 (B 1) turns red, the first stays black.
    team.GetTeam().exchange2 = 0;
    // The record was changed by hand, so the page has to be filled again. Prize 1 asks for 20 of A
    // and 1 of B: the 30 held cover the first, the 0 held fall short of the second.
    dlg->FillPrizePage(team.GetTeam());
    EXPECT_EQ(Colour("lbl33"), CPartnerInfoDlg::kBlack);
    EXPECT_EQ(Colour("lbl34"), CPartnerInfoDlg::kRed);
    // One click on, the columns hold prizes 1 to 3. IsExchangeable takes a column, so its argument
    // 2 now means prize 3.
    ClickButton(9);
    EXPECT_FALSE(dlg->IsExchangeable(2)) << "prize 3 lies above level 2";
    EXPECT_TRUE(Visible("lbl20"));
    EXPECT_FALSE(Visible("eft2"));
    EXPECT_EQ(Colour("title2"), CPartnerInfoDlg::kRed);
}

TEST_F(PartnerInfoDlgTest, ExchangingAsksAboutTheSelectedPrizeEachTime)
{
    auto* dlg = OpenPage("me", "me", "", 200);
    ClickButton(10);
    EXPECT_EQ(fx->NoticeText(), "") << "no column chosen";
    fx->Click("btn_tip1");
    EXPECT_EQ(dlg->GetSelectedColumn(), 1);
    EXPECT_TRUE(Visible("lbl41"));
    EXPECT_TRUE(Enabled("btn10"));
    net->m_sent.clear();
    ClickButton(10);
    EXPECT_EQ(fx->NoticeText(), "确定要兑换 双绿钻 吗？");
    Answer(2);
    // Cancel keeps the selection, so the next click asks about the same prize again.
    ClickButton(10);
    EXPECT_EQ(fx->NoticeText(), "确定要兑换 双绿钻 吗？");
    Answer(1);
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{12016}));
    // 100987 is 0x00018A7B, sent low byte first.
    EXPECT_EQ(SentBody(0), (Bytes{0x7B, 0x8A, 0x01, 0x00})) << "100987";
}

TEST_F(PartnerInfoDlgTest, AnExchangeAnswerTellsAndItsDismissalAsksForTheItems)
{
    OpenPage("me", "me", "", 200);
    net->m_sent.clear();
    Deliver(12017, I32(-1));
    EXPECT_NE(fx->NoticeText(), "");
    EXPECT_TRUE(net->m_sent.empty());
    // A good answer carries the result and then two 16-bit counters, low byte first: 7 and 2,
    // which replace the 30 and 5 shown before.
    Bytes body = I32(0);
    for (uint8_t b : {7, 0, 2, 0}) // the new counters A and B
        body.push_back(b);
    Deliver(12017, body);
    EXPECT_EQ(fx->NoticeText(), "恭喜！您已成功兑换心仪的道具！");
    EXPECT_EQ(Text("lbl16"), "X 7");
    EXPECT_EQ(Text("lbl17"), "X 2");
    // The items are asked for once the notice goes away, here by its close button rather than OK.
    Answer(0);
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{7017}));
    EXPECT_EQ(net->m_flags.back(), 1);
}

TEST_F(PartnerInfoDlgTest, TheCommandQuestionsAndTheirRequests)
{
    struct Case {
        int button;
        const char* question;
        uint16_t request;
    } cases[] = {
        {3, "确定要将队长移交吗？", 12006},
        {4, "确定要解散队伍吗？", 12008},
        {7, "确定要将 mate 踢出队伍吗？注意：这么做将减少一半队伍等级", 12014},
    };
    for (const Case& c : cases) {
        OpenPage("me", "me", "mate", 300);
        net->m_sent.clear();
        ClickButton(c.button);
        EXPECT_EQ(fx->NoticeText(), c.question);
        Answer(2);
        EXPECT_TRUE(net->m_sent.empty());
        ClickButton(c.button);
        Answer(1);
        EXPECT_EQ(Sent(), (std::vector<uint16_t>{c.request})) << c.button;
    }
    // Leaving belongs to the member, so the page is opened as `mate` under `cap`; the question
    // names the team, not a player.
    OpenPage("mate", "cap", "mate", 300);
    net->m_sent.clear();
    ClickButton(5);
    EXPECT_EQ(fx->NoticeText(), "确定要离开 星光 队伍吗？");
    Answer(1);
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{12022}));
}

TEST_F(PartnerInfoDlgTest, LeavingAndDissolvingAskForTheOwnRecordAndClose)
{
    for (uint16_t id : {12009, 12023}) {
        auto* dlg = OpenPage("me", "me", "mate", 300);
        net->m_sent.clear();
        Deliver(id, I32(0));
        ASSERT_EQ(Sent(), (std::vector<uint16_t>{2000})) << id;
        EXPECT_EQ(net->m_flags.back(), 0);
        // The page need not close at once: it gets up to 120 frames of 16 ms, 1920 ms in all, and
        // the loop stops as soon as it is closed.
        for (int i = 0; i < 120 && !dlg->IsClosed(); ++i)
            Frame();
        EXPECT_TRUE(dlg->IsClosed()) << id;
    }
}

TEST_F(PartnerInfoDlgTest, AFailedTeamAnswerClosesThePage)
{
    auto* dlg = OpenPage("me", "me", "", 300);
    // A failed 12001 closes the page, whereas a failed exchange answer just brings up a notice.
    Deliver(12001, I32(-1));
    EXPECT_NE(fx->NoticeText().find("您所在的队伍已经解散"), std::string::npos);
    for (int i = 0; i < 120 && !dlg->IsClosed(); ++i)
        Frame();
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(PartnerInfoDlgTest, TheInvitationWindow)
{
    names->m_vNames = {"alice", "bob"};
    OpenPage("me", "me", "", 300);
    ClickButton(6);
    EXPECT_TRUE(Visible("win_invite"));
    // The page's state is read after one more frame with the window open.
    Frame();
    EXPECT_FALSE(Enabled("win_partner_info")) << "the page waits while the window is open";
    net->m_sent.clear();
    fx->Click("invite_ok");
    EXPECT_EQ(fx->NoticeText(), "邀请人匿名不能为空！");
    EXPECT_TRUE(net->m_sent.empty());
    fx->SetEditText("friend_name", "bob");
    fx->Click("invite_ok");
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{12010}));
    EXPECT_EQ(SentBody(0), (Bytes{3, 0, 'b', 'o', 'b'}));
    EXPECT_EQ(fx->NoticeText(), "邀请已经成功发送，请等待确认！");
    // The window is hidden along with the sent request; no answer has been delivered at this
    // point.
    EXPECT_FALSE(Visible("win_invite"));
}

} // namespace partnerdialogstest
