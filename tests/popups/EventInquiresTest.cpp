// The event desk: the match list in reverse and its pages, the page-number blocks, the 5 s rate
// limit, sign-up only on the PK channel, flowers in hundreds, the answer tables and the bettor
// columns.
#include <cstring>
#include <memory>

#include "PopupFixture.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "dialog/popups/EventPager.h"

namespace {

using popuptest::Body;

// Overrides the state and winner of the one match with this id; Matches gives the others state 0
// and an empty winner.
struct SMatchSpec {
    int32_t id;
    int32_t state;
    const char* winner;
};

// n matches numbered 1..n in message order, all not started unless given.
CMsg Matches(int n, int32_t seconds = 125, std::vector<SMatchSpec> specs = {})
{
    CMsg msg(CEventInquiresDlg::kMsgMatches);
    // The header holds the seconds, a status and the number of matches. Status 0 means a list
    // follows; DamagedAndOversizedLists sends 1 there and gets a notice instead.
    msg.Write(seconds).Write(int32_t(0)).Write(int32_t(n));
    for (int i = 1; i <= n; ++i) {
        int32_t state = 0;
        std::string winner;
        for (const SMatchSpec& s : specs)
            if (s.id == i) {
                state = s.state;
                winner = s.winner;
            }
        msg.Write(int32_t(i));
        msg << ("A" + std::to_string(i)) << ("B" + std::to_string(i)) << "third";
        // The flower amount 100 * i differs per match, so a cell identifies the match it came from
        // even after the list is reversed: match 14 shows 1400 against the fixed 200.
        msg.Write(int32_t(65)).Write(state).Write(int32_t(100 * i)).Write(int32_t(200)).WriteString(winner);
    }
    return msg;
}

class EventDesk : public popuptest::PopupFixture {
protected:
    void Open()
    {
        dlg = std::make_unique<CEventInquiresDlg>();
        dlg->Run();
    }
    void Deliver(CMsg msg) { dlg->OnNetMsg(&msg); }
    int Rows()
    {
        auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(fx.Ctl("MatchSearchList"));
        // A missing list control gives -1, which keeps it apart from a list with no rows.
        return list ? list->GetRowCount() : -1;
    }
    std::unique_ptr<CEventInquiresDlg> dlg;
};

TEST(EventPager, PagesAndBlocks)
{
    CEventPager pager(8);
    // 17 rows at 8 per page fill pages of 8, 8 and 1.
    pager.Reset(17);
    EXPECT_EQ(pager.GetPageCount(), 3);
    // Filled by each move: true when the move changes the block of five page numbers, which tells
    // the dialog to relabel them.
    bool block = false;
    EXPECT_EQ(pager.RowsShown(), 8);
    EXPECT_TRUE(pager.Next(&block));
    EXPECT_TRUE(pager.Next(&block));
    EXPECT_EQ(pager.RowsShown(), 1);
    EXPECT_FALSE(pager.Next(&block)) << "nothing past the last page";
    EXPECT_FALSE(pager.JumpForward(&block));
    // A jump back goes five pages but stops at page 1, so from page 3 it still succeeds.
    EXPECT_TRUE(pager.JumpBack(&block));
    EXPECT_EQ(pager.GetPage(), 1);

    pager.Reset(100); // 13 pages
    // Four steps lead from page 1 to page 5, the last of the first block. Buttons count from 0
    // within the block, so page 5 is button 4, and the next step opens block 6 to 10 at button 0.
    for (int i = 0; i < 4; ++i)
        pager.Next(&block);
    EXPECT_EQ(pager.GetButton(), 4);
    EXPECT_TRUE(pager.Next(&block));
    EXPECT_TRUE(block);
    EXPECT_EQ(pager.GetPage(), 6);
    EXPECT_EQ(pager.GetBlockStart(), 6);
    EXPECT_EQ(pager.GetButton(), 0);
    EXPECT_TRUE(pager.Previous(&block));
    EXPECT_TRUE(block);
    EXPECT_EQ(pager.GetButton(), 4);
    EXPECT_EQ(pager.GetBlockStart(), 1);
    EXPECT_TRUE(pager.JumpForward(&block)); // 5 -> 10
    EXPECT_EQ(pager.GetPage(), 10);
    EXPECT_EQ(pager.GetBlockStart(), 6);
    // Jumping forward is stricter than jumping back: page 15 lies past the 13 pages, so the call
    // is refused and the page stays at 10 instead of stopping at the last one.
    EXPECT_FALSE(pager.JumpForward(&block)) << "only three pages follow page 10";
    EXPECT_TRUE(pager.JumpBack(&block));
    EXPECT_EQ(pager.GetPage(), 5);
    // 5 - 5 would be page 0; the result is held at 1.
    EXPECT_TRUE(pager.JumpBack(&block));
    EXPECT_EQ(pager.GetPage(), 1);
    EXPECT_EQ(pager.GetButton(), 0);
}

TEST_F(EventDesk, SeventeenMatchesInReverseOnThreePages)
{
    Open();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{61002}));
    EXPECT_TRUE(Shown("EventInquiresDlg"));
    EXPECT_FALSE(Shown("SignDlg"));
    EXPECT_FALSE(Shown("Gamble"));
    // The three given matches are the newest, so they fill rows 0 to 2 after the reversal:
    // running, finished without a winner, and finished with one. Row 3 is match 14 with the
    // default state, the first that still offers its Buy button.
    Deliver(Matches(17, 125, {{17, 1, ""}, {16, 2, ""}, {15, 2, "A15"}}));
    ASSERT_EQ(dlg->GetMatches().matches.size(), 17u);
    EXPECT_EQ(dlg->GetMatches().matches.front().id, 17);
    EXPECT_EQ(dlg->GetMatches().matches.back().id, 1);
    EXPECT_EQ(Rows(), 8);
    EXPECT_EQ(dlg->GetRowPicture(0), "Running.an");
    EXPECT_EQ(dlg->GetRowPicture(1), "fail.an");
    EXPECT_EQ(dlg->GetRowPicture(2), "Win.an");
    EXPECT_EQ(dlg->GetRowPicture(3), "NotStart.an");
    EXPECT_FALSE(Shown("Buy0"));
    EXPECT_TRUE(Shown("Buy3"));
    auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(fx.Ctl("MatchSearchList"));
    std::string cell;
    // Column 4 is the match time: 65 seconds become 01:05.
    list->GetItemText(0, 4, cell);
    EXPECT_EQ(cell, "01:05");
    list->GetItemText(3, 7, cell);
    EXPECT_EQ(cell, "1400 / 200");
    list->GetItemText(3, 8, cell);
    EXPECT_EQ(cell, "1600");
    list->GetItemText(2, 5, cell);
    EXPECT_EQ(cell, "A15");
    // 100 * (1 + ... + 17) + 17 * 200 = 18700 flowers; 0.85 percent of them.
    EXPECT_EQ(Text("AllBetCash"), "158");
    Click("RightBtn");
    EXPECT_EQ(Rows(), 8);
    Click("RightBtn");
    EXPECT_EQ(Rows(), 1);
    // The third click finds no further page and must leave the pager on page 3.
    Click("RightBtn");
    EXPECT_EQ(dlg->GetMatchPager().GetPage(), 3);
    // The labels keep numbering a full block of five although only three pages exist.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(("InquireNum" + std::to_string(i)).c_str()), std::to_string(i + 1));
}

TEST_F(EventDesk, BlocksMovePastPageFiveAndGreyMissingPages)
{
    Open();
    Deliver(Matches(60)); // 8 pages
    for (int i = 0; i < 5; ++i)
        Click("RightBtn");
    EXPECT_EQ(dlg->GetMatchPager().GetPage(), 6);
    EXPECT_EQ(Text("InquireNum0"), "6");
    EXPECT_EQ(Text("InquireNum4"), "10");
    auto colour = [this](int i) {
        return dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(("InquireNum" + std::to_string(i)).c_str()))->GetTextColor();
    };
    // Labels 0 to 4 stand for pages 6 to 10. Page 6 is current, page 8 is the last of the eight,
    // and labels 3 and 4 name pages that do not exist.
    EXPECT_EQ(colour(0), CEventInquiresDlg::kPageCurrent);
    EXPECT_EQ(colour(2), CEventInquiresDlg::kPageOther);
    EXPECT_EQ(colour(3), CEventInquiresDlg::kPageBeyond);
    EXPECT_EQ(colour(4), CEventInquiresDlg::kPageBeyond);
    Click("LeftPageBtn");
    EXPECT_EQ(dlg->GetMatchPager().GetPage(), 1);
    EXPECT_EQ(Text("InquireNum0"), "1");
}

TEST_F(EventDesk, RateLimitRefusesTheSecondClickAndLetsTheThirdGo)
{
    Open();
    net->m_sent.clear();
    // The request sent on opening does not count against the limit, so the first click goes out at
    // once.
    Click("Refresh");
    EXPECT_EQ(CountSent(61002), 1u);
    Advance(4999);
    Click("Refresh");
    EXPECT_EQ(CountSent(61002), 1u);
    EXPECT_EQ(fx.NoticeText(), "您的点击速度太快，请休息一下");
    // No time has passed since the refusal, yet this click is sent: a refused click lifts the
    // limit for the one after it.
    Click("Refresh");
    EXPECT_EQ(CountSent(61002), 2u);
    // Exactly 5000 ms after the last request is enough; 4999 ms was not.
    Advance(5000);
    Click("Refresh");
    EXPECT_EQ(CountSent(61002), 3u);
}

TEST_F(EventDesk, SignUpOnlyOnThePkChannel)
{
    Open();
    Deliver(Matches(1, 130));
    fx.room->lineKind = 3;
    fx.room->channelNumber = 1;
    Click("Sign");
    EXPECT_EQ(fx.NoticeText(), "请到PK星球报名");
    EXPECT_FALSE(Shown("SignDlg"));
    // Only the line kind changes between the two clicks, so it alone decides whether the sign-up
    // form opens.
    fx.room->lineKind = 8;
    Click("Sign");
    EXPECT_TRUE(Shown("SignDlg"));
    EXPECT_FALSE(Shown("EventInquiresDlg"));
    EXPECT_EQ(Text("BetTime"), "02:10");
    // Signing up sends 61000 and returns to the match form at once, before the server has
    // answered.
    Click("SignUp");
    EXPECT_EQ(CountSent(61000), 1u);
    EXPECT_TRUE(Shown("EventInquiresDlg"));
    const struct {
        int32_t result;
        const char* text;
    } answers[] = {{1, "比赛已经满员"}, {2, "已经报名"}, {7, "比赛已经开始无法献花"}, {9, "鲜花非100 的倍数"}, {0, "报名成功"}};
    for (const auto& a : answers) {
        CMsg msg(61001);
        msg.Write(a.result);
        Deliver(msg);
        EXPECT_EQ(fx.NoticeText(), a.text);
    }
}

TEST_F(EventDesk, FlowersInHundredsForTheChosenMatch)
{
    // The player's own record must exist before Buy is clicked, because 61009 carries that name.
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    fx.players->AddOrUpdatePlayer(me, true, true);
    Open();
    Deliver(Matches(3));
    Click("Buy1"); // row 1: match 2
    EXPECT_TRUE(Shown("Gamble"));
    // The chosen match is kept as a row index, while the messages carry its id. With three matches
    // in reverse, row 1 holds match 2.
    EXPECT_EQ(dlg->GetChosenMatch(), 1);
    EXPECT_EQ(Body(LastSent(61007)), (std::vector<uint8_t>{2, 0, 0, 0}));
    // Strings travel as a two-byte length, low byte first, followed by their characters.
    EXPECT_EQ(Body(LastSent(61009)), (std::vector<uint8_t>{2, 0, 'M', 'e'}));
    // No contestant is chosen yet either, so the notice shows that the amount is checked before
    // the contestant.
    SetEdit("BetPlayerCost", "150");
    Click("Ok");
    EXPECT_EQ(fx.NoticeText(), "鲜花非100 的倍数");
    // 0 is a multiple of 100, so the check on the amount passes and the one for the contestant is
    // reached.
    SetEdit("BetPlayerCost", "0");
    Click("Ok");
    EXPECT_EQ(fx.NoticeText(), "没有参赛选手");
    CMsg noBettors(61008);
    noBettors.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    Deliver(noBettors);
    ClickRow("Bet_list", 1);
    EXPECT_EQ(Text("BetPlayerName"), "B2");
    Click("Ok");
    ASSERT_EQ(CountSent(61004), 1u);
    // The body is the match id 2, the name B2 with its length, and the amount as four bytes.
    EXPECT_EQ(Body(LastSent(61004)), (std::vector<uint8_t>{2, 0, 0, 0, 2, 0, 'B', '2', 0, 0, 0, 0}));
}

TEST_F(EventDesk, GiveAnswers)
{
    Open();
    Deliver(Matches(2));
    Click("Buy0");
    const struct {
        int32_t result;
        const char* text;
    } answers[] = {{3, "没有参赛选手"}, {4, "鲜花少于最小值"},  {5, "玩家鲜花太少"},     {6, "比赛没有找到"},
                   {9, "鲜花非100 的倍数"}, {10, "赌博未开放"}, {12, "总鲜花数到达上限"}, {14, "参赛选手不能献花"}};
    for (const auto& a : answers) {
        CMsg msg(61005);
        msg.Write(a.result);
        Deliver(msg);
        EXPECT_EQ(fx.NoticeText(), a.text) << a.result;
    }
    // Removes the requests sent so far, so the list below holds only what the successful answer
    // triggers.
    net->m_sent.clear();
    CMsg ok(61005);
    ok.Write(int32_t(0));
    Deliver(ok);
    EXPECT_EQ(fx.NoticeText(), "献花成功");
    // A successful gift changes the totals, so the match list is requested again, together with
    // the two requests that choosing a match sends.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{61002, 61007, 61009}));
}

TEST_F(EventDesk, BettorsGoToTheirContestantsColumn)
{
    Open();
    Deliver(Matches(2));
    Click("Buy0"); // match 2: A2 against B2
    CMsg msg(61008);
    msg.Write(int32_t(0)).Write(int32_t(900)).Write(int32_t(4));
    const struct {
        const char *supported, *bettor;
        int32_t flowers;
    } bettors[] = {{"A2", "x", 100}, {"B2", "y", 200}, {"Z", "z", 300}, {"A2", "w", 400}};
    // Z is not a contestant of this match, so z's gift appears in neither column. A2 gathers x and
    // w, B2 only y, which gives two rows.
    for (const auto& b : bettors) {
        msg.Write(int32_t(77)); // a value the server may send: kept apart from the match ids
        msg << b.supported << b.bettor;
        msg.Write(b.flowers);
    }
    Deliver(msg);
    EXPECT_EQ(dlg->GetMatches().matches[0].id, 2) << "the match ids stay";
    EXPECT_EQ(Text("BetPlayerRed"), "A2");
    // 400 equals match 2's own amounts from the match list, 100 * 2 + 200. It is neither the 900
    // in this message nor the 1000 that the four gifts add up to.
    EXPECT_EQ(Text("CurAllPrize"), "400");
    auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(fx.Ctl("BetPlayerList"));
    ASSERT_EQ(list->GetRowCount(), 2);
    std::string cell;
    // Name, amount and unit share one cell, separated by tabs; the column tells which contestant
    // the bettor supports.
    list->GetItemText(0, 0, cell);
    EXPECT_EQ(cell, "x\t100\t朵");
    list->GetItemText(1, 0, cell);
    EXPECT_EQ(cell, "w\t400\t朵");
    list->GetItemText(0, 1, cell);
    EXPECT_EQ(cell, "y\t200\t朵");
    SetEdit("BetPlayerCost", "100");
    ClickRow("Bet_list", 0);
    Click("Ok");
    ASSERT_EQ(CountSent(61004), 1u);
    EXPECT_EQ(Body(LastSent(61004))[0], 2) << "61004 carries the chosen match's id";
}

TEST_F(EventDesk, OwnGiftsFivePerPage)
{
    Open();
    CMsg msg(61010);
    msg.Write(int32_t(0)).Write(int32_t(7));
    for (int i = 0; i < 7; ++i) {
        msg << ("g" + std::to_string(i));
        // The states cycle through not begun, playing and finished. Gift 2 is finished and is the
        // only one whose two names match, which makes it a win.
        msg.Write(uint8_t(i % 3));
        msg << "A" << (i == 2 ? "A" : "B");
        msg.Write(int32_t(100));
    }
    Deliver(msg);
    EXPECT_EQ(Text("BetTimes0"), "g0\nB\n100朵");
    EXPECT_EQ(dlg->GetGiftPicture(0), "BetNotBegin.an");
    EXPECT_EQ(dlg->GetGiftPicture(1), "BetPlaying.an");
    EXPECT_EQ(dlg->GetGiftPicture(2), "BetWin.an");
    // The index is a slot on the page being shown, not a gift number: 5 % 5 is slot 0, which still
    // holds g0.
    EXPECT_EQ(dlg->GetGiftPicture(5 % 5), "BetNotBegin.an");
    // Page two holds g5 and g6 only. Slot 2 showed the win of g2 before, so unused slots have to
    // be emptied when the page turns.
    Click("RightButton");
    EXPECT_EQ(Text("BetTimes1"), "g6\nB\n100朵");
    EXPECT_EQ(dlg->GetGiftPicture(1), "BetNotBegin.an");
    EXPECT_EQ(dlg->GetGiftPicture(2), "empty.an");
    EXPECT_EQ(Text("BetTimes2"), "");
}

TEST_F(EventDesk, DamagedAndOversizedLists)
{
    Open();
    Deliver(Matches(3));
    CMsg none(61003);
    // A body that ends after -1 leaves the present three matches in place.
    none.Write(int32_t(-1));
    Deliver(none);
    EXPECT_EQ(dlg->GetMatches().matches.size(), 3u);
    CMsg nobody(61003);
    nobody.Write(int32_t(10)).Write(int32_t(1));
    Deliver(nobody);
    EXPECT_EQ(fx.NoticeText(), "没有人比赛");
    CMsg cut = Matches(5);
    // Three bytes are missing from the end, so only the fifth match is incomplete. The four whole
    // ones before it are not taken over either: a list replaces the old one entirely or not at
    // all.
    CMsg shorter(61003, cut.GetBody(), cut.GetBodySize() - 3);
    Deliver(shorter);
    EXPECT_EQ(dlg->GetMatches().matches.size(), 3u) << "a damaged list keeps the previous one";
    Deliver(Matches(130));
    ASSERT_EQ(dlg->GetMatches().matches.size(), 128u);
    EXPECT_EQ(dlg->GetMatches().matches.front().id, 128) << "the first 128 are kept, in reverse";
    CMsg longName(61003);
    longName.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(1));
    longName << std::string(200, 'n') << "b" << "c";
    longName.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    longName << "";
    Deliver(longName);
    ASSERT_EQ(dlg->GetMatches().matches.size(), 1u);
    // The name is shortened to 127 characters, but its full 200 must still be consumed, or the
    // numbers and the winner behind it would be read from the wrong place and the list refused.
    EXPECT_EQ(dlg->GetMatches().matches[0].contestant1.size(), 127u);
}

} // namespace
