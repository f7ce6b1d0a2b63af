// The family message board on the starter layout: the list request and its packets, the
// display order, the pages of six with the strip of seven labels, title cuts and reply titles,
// the rows' buttons by duty, the change requests and the texts of their answers, the refresh
// guard and the search.
#include "FamilyDlgFixture.h"

#include "dialog/family/MessageBoardDlg.h"
#include "dialog/family/MessageBoardPosts.h"

namespace messageboarddlgtest {

using familydlgtest::Bytes;

// An aggregate whose pinned defaults to 0, so that a plain post can be written as {9, "nine"}.
struct SPost {
    int32_t id;
    std::string title;
    uint8_t pinned = 0;
};

// Builds one 7580 part: the count, the flag for further parts, then for each post its id, a second
// number (0 here), author, title, pin flag and a twelve-digit time. With more set to 1 the list
// stays open for another packet; 0 ends it.
CMsg ListPacket(const std::vector<SPost>& posts, uint8_t more = 0)
{
    CMsg m(7580);
    m.Write(int32_t(posts.size())).Write(more);
    for (const SPost& p : posts) {
        m.Write(p.id).Write(int32_t(0));
        m << "author" << p.title;
        m.Write(p.pinned);
        m << "200801311405";
    }
    return m;
}

// The ids fall from 1000, so the order by larger ids leaves the posts as they were built, and
// "title" plus i stands at display position i + 1. There are no pinned posts to disturb this.
std::vector<SPost> Numbered(int n)
{
    std::vector<SPost> posts;
    for (int i = 0; i < n; ++i)
        posts.push_back({1000 - i, "title" + std::to_string(i)});
    return posts;
}

class MessageBoard : public familydlgtest::FamilyDlgFixture {
public:
    CMessageBoardDlg* board = nullptr;
    // The duty is set before the dialog opens. The default of 255 may pin and delete; the
    // selection test lowers it to 0 to see the buttons go dead.
    void OpenBoard(uint8_t duty = 255)
    {
        MakeOwn(duty);
        board = Open<CMessageBoardDlg>();
    }
    // The index is a place on the strip, not a page: on the second strip Label(0) is "8".
    std::string Label(int i) const { return Text(("PGRankNum" + std::to_string(i)).c_str()); }
    bool LabelEnabled(int i) const { return Enabled(("PGRankNum" + std::to_string(i)).c_str()); }
    uint32_t LabelColour(int i) const { return TextColour(("PGRankNum" + std::to_string(i)).c_str()); }
};

TEST_F(MessageBoard, CreationAsksForTheListAndWaits)
{
    OpenBoard();
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{7579});
    // Unlike the bank's list requests, this one has no body.
    EXPECT_EQ(Sent(7579)[0], Bytes{});
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    EXPECT_EQ(Notice(), "请稍候……");
    EXPECT_EQ(NoticeKind(), 0);
    EXPECT_TRUE(Pushed("PGRankNum0"));
    EXPECT_EQ(Label(6), "7");
    EXPECT_FALSE(Visible("WinIsuue"));
    EXPECT_FALSE(Visible("CancelPutter"));
    // Pinning and deleting need a chosen row, so both buttons start disabled even for duty 255.
    EXPECT_FALSE(Enabled("putter"));
    EXPECT_FALSE(Enabled("DelFamMes"));
    EXPECT_EQ(Text("LB_FMBdIsuue_Name"), "me");
}

TEST_F(MessageBoard, AListPacketReadFromBytesWrittenByHand)
{
    OpenBoard();
    // n 1, last part; post 9, second 2, "ab", "hi", pinned, "200801311405".
    const Bytes body = {1, 0, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 2, 0, 'a', 'b', 2, 0, 'h', 'i', 1,
                        12, 0, '2', '0', '0', '8', '0', '1', '3', '1', '1', '4', '0', '5'};
    // The bytes are spelled out so that the layout is checked without ListPacket, whose own
    // mistakes could otherwise cancel out. Strings carry a two-byte length, low byte first, and no
    // terminator.
    Deliver(CMsg(7580, body.data(), body.size()));
    ASSERT_EQ(board->GetPosts().size(), 1u);
    EXPECT_EQ(board->GetPosts()[0].m_postId, 9);
    EXPECT_EQ(board->GetPosts()[0].m_second, 2);
    EXPECT_STREQ(board->GetPosts()[0].m_author, "ab");
    EXPECT_EQ(Cell("FamMesList", 0, 0), "1");
    EXPECT_EQ(Cell("FamMesList", 0, 1), "ab");
    EXPECT_EQ(Cell("FamMesList", 0, 2), "hi");
    EXPECT_EQ(Cell("FamMesList", 0, 3), "2008-01-31  14:05");
    // The mark belongs to a row, not to a post: row 0 holds the pinned post, and row 1 is empty
    // and must not show one.
    EXPECT_TRUE(Visible("LBSnPutter_0"));
    EXPECT_FALSE(Visible("LBSnPutter_1"));
    EXPECT_EQ(Notice(), "") << "the list closes the wait notice";
}

TEST_F(MessageBoard, PagesOfSixOnAStripOfSeven)
{
    struct SCase {
        int posts;
        int pages; // labels enabled
        bool next;
        int rowsOnLastPage;
    };
    // The case of 50 has to stay last, since the checks after the loop go on with its board. Six
    // posts just fill a page, seven spill one over, and 50 need nine pages, more than the strip's
    // seven labels, so the next button comes on.
    for (const SCase& c : {SCase{6, 1, false, 6}, SCase{7, 2, false, 1}, SCase{50, 7, true, 6}}) {
        SCOPED_TRACE(c.posts);
        // Each case starts with a new dialog and no earlier requests, so page and strip are back
        // at the beginning.
        dialog.reset();
        net->m_sent.clear();
        OpenBoard();
        Deliver(ListPacket(Numbered(c.posts)));
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(LabelEnabled(i), i < c.pages) << i;
            // Label 0 is the chosen page here and has its own colour, checked after the loop.
            if (i > 0)
                EXPECT_EQ(LabelColour(i), i < c.pages ? CMessageBoardDlg::kStripText : CMessageBoardDlg::kStripGrey) << i;
        }
        EXPECT_EQ(LabelColour(0), CMessageBoardDlg::kStripChosen);
        EXPECT_FALSE(Enabled("BnPrimeInMesBdDlg"));
        EXPECT_EQ(Enabled("BnNextInMesBdDlg"), c.next);
        EXPECT_EQ(Rows("FamMesList"), std::min(c.posts, 6));
        if (c.posts == 7) {
            Click("PGRankNum1");
            EXPECT_EQ(board->GetCurPage(), 2);
            EXPECT_EQ(Rows("FamMesList"), 1);
            // The first column numbers the posts through all pages, so the single row of page 2
            // reads 7.
            EXPECT_EQ(Cell("FamMesList", 0, 0), "7");
            EXPECT_EQ(LabelColour(1), CMessageBoardDlg::kStripChosen);
            EXPECT_EQ(LabelColour(0), CMessageBoardDlg::kStripText);
        }
    }
    // 50 posts: nine pages; the next strip shows 8 to 14 with 10 to 14 disabled, on page 8.
    Click("BnNextInMesBdDlg");
    // The next button moves a whole strip on and picks its first page, 8, not the page after the
    // current one.
    EXPECT_EQ(board->GetCurPage(), 8);
    EXPECT_EQ(Label(0), "8");
    EXPECT_EQ(Label(6), "14");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(LabelEnabled(i), i < 2) << i;
    EXPECT_TRUE(Enabled("BnPrimeInMesBdDlg"));
    EXPECT_FALSE(Enabled("BnNextInMesBdDlg"));
    // Seven full pages come before page 8: 7 * 6 + 1 = 43.
    EXPECT_EQ(Cell("FamMesList", 0, 0), "43");
    Click("PGRankNum1");
    EXPECT_EQ(Rows("FamMesList"), 2) << "page 9 holds posts 49 and 50";
    Click("BnPrimeInMesBdDlg");
    // Going back works the same way: from page 9 it lands on page 1, the first of the earlier
    // strip, not on page 2.
    EXPECT_EQ(board->GetCurPage(), 1);
    EXPECT_EQ(Label(0), "1");
}

// Post 5 has the smallest id and still leads because it is pinned; 9 and 7 follow by falling id,
// whatever order the packet had.
TEST_F(MessageBoard, PinnedPostsComeFirstThenLargerIds)
{
    OpenBoard();
    Deliver(ListPacket({{9, "nine"}, {5, "five", 1}, {7, "seven"}}));
    ASSERT_EQ(board->GetShownPosts().size(), 3u);
    EXPECT_EQ(board->GetShownPosts()[0].m_postId, 5);
    EXPECT_EQ(board->GetShownPosts()[1].m_postId, 9);
    EXPECT_EQ(board->GetShownPosts()[2].m_postId, 7);
    EXPECT_EQ(Cell("FamMesList", 0, 2), "five");
    EXPECT_TRUE(Visible("LBSnPutter_0"));
    EXPECT_FALSE(Visible("LBSnPutter_2"));
}

// These are plain functions on byte strings, so the test needs neither the fixture nor a dialog.
TEST(MessageBoardPosts, TitlesOfTheListAndOfReplies)
{
    using messageboard::ListTitle;
    using messageboard::ReplyTitle;
    const std::string twoByteAt20 = std::string(19, 'a') + "\xC4\xE3" + "bbb"; // 你 at bytes 19 and 20
    struct SCase {
        std::string title, list;
    } cases[] = {
        {std::string(25, 'x'), std::string(20, 'x')},
        {std::string(19, 'x'), std::string(19, 'x')},
        {std::string(20, 'x'), std::string(20, 'x')},
        {twoByteAt20, twoByteAt20.substr(0, 21)},
    };
    // A list title is cut after 20 bytes, but a two-byte character that starts on byte 20 is kept
    // whole, which makes 21 bytes. Titles of 19 and 20 bytes pass unchanged.
    for (const SCase& c : cases)
        EXPECT_EQ(ListTitle(c.title.c_str()), c.list) << c.title;
    const std::string forty(40, 't');
    // A title that already starts with "RE:" gets no second prefix, so a chain of replies keeps
    // one title.
    EXPECT_EQ(ReplyTitle("RE:hello"), "RE:hello");
    // The prefix counts towards a limit of 40 bytes: 3 + 37. Here a split character is dropped,
    // while the list's cut keeps it, as the limit must not be passed.
    EXPECT_EQ(ReplyTitle(forty), "RE:" + std::string(37, 't'));
    EXPECT_EQ(ReplyTitle("hello"), "RE:hello");
    EXPECT_EQ(ReplyTitle(""), "RE:");
    // A two-byte character on bytes 37 and 38 of the title stays out whole.
    EXPECT_EQ(ReplyTitle(std::string(36, 'a') + "\xC4\xE3" + "zz"), "RE:" + std::string(36, 'a'));
    // The match is a search for a part of the title, with upper and lower case taken as equal.
    EXPECT_TRUE(messageboard::TitleMatches("xxABCxx", "abc"));
    EXPECT_TRUE(messageboard::TitleMatches("abc", "ABC"));
    EXPECT_FALSE(messageboard::TitleMatches("abd", "abc"));
    // After 62 bytes of x just the "a" fits into the 63 compared bytes, so "abc" is not found.
    EXPECT_FALSE(messageboard::TitleMatches((std::string(62, 'x') + "abc").c_str(), "abc")) << "only 63 bytes are compared";
    EXPECT_EQ(messageboard::FormatPostTime("200801311405"), "2008-01-31  14:05");
    EXPECT_EQ(messageboard::FormatPostTime("2008"), "2008--  :") << "missing pieces stay empty";
}

TEST_F(MessageBoard, AListInThreePacketsIsShownOnceAndTheNextStartsEmpty)
{
    OpenBoard();
    // Parts with the flag set are collected but not shown: no rows, and the wait notice stays. The
    // third part closes the list with 3 + 1 + 1 = 5 posts.
    Deliver(ListPacket(Numbered(3), 1));
    Deliver(ListPacket({{50, "b"}}, 1));
    EXPECT_EQ(Rows("FamMesList"), 0);
    EXPECT_FALSE(board->IsListComplete());
    EXPECT_EQ(Notice(), "请稍候……");
    Deliver(ListPacket({{40, "c"}}, 0));
    EXPECT_EQ(board->GetPosts().size(), 5u);
    EXPECT_EQ(Rows("FamMesList"), 5);
    // The list before was complete, so this packet starts a new one and replaces the five posts
    // instead of adding to them.
    Deliver(ListPacket({{1, "new"}}, 0));
    ASSERT_EQ(board->GetPosts().size(), 1u);
    EXPECT_EQ(Cell("FamMesList", 0, 2), "new");
}

TEST_F(MessageBoard, CountsPastTheBodyKeepTheWholePosts)
{
    OpenBoard();
    CMsg cut = ListPacket(Numbered(2));
    Bytes body(cut.GetBody(), cut.GetBody() + cut.GetBodySize());
    // The count comes first, low byte first, so changing byte 0 turns 2 into 5. Reading has to
    // stop where the body ends and keep the two posts that are there.
    body[0] = 5; // announces five
    Deliver(CMsg(7580, body.data(), body.size()));
    EXPECT_EQ(board->GetPosts().size(), 2u);
    // A count of -1 with the flag at 0. It must read as a complete list without posts, which also
    // clears the two kept before.
    Bytes negative = {0xFF, 0xFF, 0xFF, 0xFF, 0};
    Deliver(CMsg(7580, negative.data(), negative.size()));
    EXPECT_TRUE(board->GetPosts().empty());
    EXPECT_TRUE(board->IsListComplete());
}

TEST_F(MessageBoard, SelectingARowSetsThePinButtonsAndAMemberCannotUseThem)
{
    OpenBoard();
    // The pinned post 5 takes row 0 and post 9 row 1. One button is visible at a time, the one
    // that fits the chosen row's state.
    Deliver(ListPacket({{5, "pinned", 1}, {9, "plain"}}));
    SelectRow("FamMesList", 0);
    EXPECT_TRUE(Enabled("DelFamMes"));
    EXPECT_TRUE(Visible("CancelPutter"));
    EXPECT_TRUE(Enabled("CancelPutter"));
    EXPECT_FALSE(Visible("putter"));
    SelectRow("FamMesList", 1);
    EXPECT_TRUE(Visible("putter"));
    EXPECT_TRUE(Enabled("putter"));
    EXPECT_FALSE(Visible("CancelPutter"));
    Click("putter");
    Click("DelFamMes");
    SelectRow("FamMesList", 0);
    Click("CancelPutter");
    // A pin request is the id and the wanted state, 1 to pin and 0 to unpin; a delete request is
    // the id alone.
    EXPECT_EQ(Sent(7575), (std::vector<Bytes>{{9, 0, 0, 0, 1, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(Sent(7577), (std::vector<Bytes>{{9, 0, 0, 0}}));

    // The role changes while the board is open, and the next selection has to take the new one
    // into account.
    Own()->m_familyRole = 0;
    SelectRow("FamMesList", 1);
    EXPECT_FALSE(Enabled("DelFamMes"));
    EXPECT_FALSE(Enabled("putter"));
    EXPECT_FALSE(Enabled("CancelPutter"));
}

// A result of 0 for posting, pinning or deleting asks for the list again and shows the wait
// notice; a refusal sends nothing. Results without a text, such as 7 and 9, show an empty notice.
// For 7582 just the refusals stand here, as its success carries the content and is covered by the
// reading test.
TEST_F(MessageBoard, TheAnswersTexts)
{
    OpenBoard();
    struct SCase {
        uint16_t id;
        int32_t result;
        const char* text;
        bool relists;
    } cases[] = {
        {7572, 0, "请稍候……", true},
        {7572, -1, "数据库错误", false},
        {7572, 1, "家族留言条数已经达到你的家族留言板所能装载留言最大条数", false},
        {7572, 7, "", false},
        {7576, 0, "请稍候……", true},
        {7576, 4, "对不起，您没有这项权限", false},
        {7578, 0, "请稍候……", true},
        {7578, 1, "不存在当前留言", false},
        {7578, 2, "传入参数错误", false},
        {7578, 3, "不是本家族成员或职能不符", false},
        {7578, -1, "数据库错误", false},
        {7578, 9, "", false},
        {7582, 1, "不存在当前留言", false},
        {7582, 2, "传入参数错误", false},
        {7582, -1, "数据库错误", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.result));
        // Cleared in each pass, so that the ids compared below come from this one answer.
        net->m_sent.clear();
        Deliver(CMsg(c.id).Write(c.result));
        EXPECT_EQ(Notice(), c.text);
        EXPECT_EQ(SentIds(), c.relists ? std::vector<uint16_t>{7579} : std::vector<uint16_t>{});
    }
}

TEST_F(MessageBoard, ReadingAPostAndReplyingToIt)
{
    OpenBoard();
    // Post 12 comes first by its larger id and already has the prefix; post 9 has the longest
    // title, to see the reply cut.
    Deliver(ListPacket({{12, "RE:hello"}, {9, std::string(40, 't')}}));
    SelectRow("FamMesList", 0, true);
    EXPECT_EQ(Sent(7581), (std::vector<Bytes>{{12, 0, 0, 0}}));
    EXPECT_TRUE(Visible("WinReply"));
    EXPECT_FALSE(Enabled("WinMessageBoard"));
    EXPECT_EQ(EditText("Edit_FMBdReply_Title"), "RE:hello");
    // The reading window shows title and content without letting them be changed. The title is
    // there at once from the list, the content comes with the 7582 answer.
    EXPECT_FALSE(Enabled("Edit_FMBdReply_Title"));
    EXPECT_FALSE(Enabled("Edit_FMBdReply_Content"));
    EXPECT_EQ(Text("LB_FMBdReply_Name"), "author");
    EXPECT_EQ(Text("LB_FMBdReply_Time"), "2008-01-31  14:05");
    Deliver(CMsg(7582).Write(int32_t(0)) << "hello there");
    EXPECT_EQ(EditText("Edit_FMBdReply_Content"), "hello there");
    EXPECT_EQ(Notice(), "");
    Click("BnReply_inReplyDlg");
    EXPECT_FALSE(Visible("WinReply"));
    EXPECT_TRUE(Visible("WinIsuue"));
    EXPECT_EQ(EditText("Edit_FMBdIssue_Title"), "RE:hello");
    // A reply's title is fixed, whereas a new post opens the same window with the title enabled.
    EXPECT_FALSE(Enabled("Edit_FMBdIssue_Title"));

    SelectRow("FamMesList", 1);
    Click("BnReply_inReplyDlg");
    // The reply is built from the full title of 40 bytes, not from the 20 shown in the list, and
    // loses the last three bytes to the prefix.
    EXPECT_EQ(board->GetTitle(), "RE:" + std::string(37, 't'));
    fx->SetEditText("Edit_FMBdIssue_Content", "fine");
    net->m_sent.clear();
    Click("BnIsuue_inIssueDlg");
    ASSERT_EQ(Sent(7571).size(), 1u);
    // Title and content both go out as a two-byte length and the bytes: 40 for "RE:" with 37
    // letters, then 4 for "fine".
    Bytes want = {40, 0, 'R', 'E', ':'};
    want.insert(want.end(), 37, 't');
    want.insert(want.end(), {4, 0, 'f', 'i', 'n', 'e'});
    EXPECT_EQ(Sent(7571)[0], want);
    EXPECT_FALSE(Visible("WinIsuue"));
    EXPECT_TRUE(Enabled("WinMessageBoard"));
}

TEST_F(MessageBoard, ANewPostNeedsATitleAndAContent)
{
    OpenBoard();
    Click("issue");
    EXPECT_TRUE(Visible("WinIsuue"));
    EXPECT_TRUE(Enabled("Edit_FMBdIssue_Title"));
    net->m_sent.clear();
    Click("BnIsuue_inIssueDlg");
    // The title is checked before the content, and both before anything is sent. The window stays
    // in use after a refusal, so the title can be filled in and confirmed again.
    EXPECT_EQ(Notice(), "请先输入标题");
    fx->SetEditText("Edit_FMBdIssue_Title", "t");
    Click("BnIsuue_inIssueDlg");
    EXPECT_EQ(Notice(), "留言内容不能为空");
    EXPECT_TRUE(net->m_sent.empty());
    Click("BnCancel_inIssueDlg");
    EXPECT_FALSE(Visible("WinIsuue"));
    EXPECT_TRUE(Enabled("WinMessageBoard"));
}

TEST_F(MessageBoard, ARefreshWithinFiveSecondsIsRefusedAndTheNextClickPasses)
{
    // The clock starts far from zero because a refusal sets the stamp back to 0: at 100100 that
    // stamp lies long past, and the next click passes.
    fx->clock->now = 100000;
    OpenBoard();
    net->m_sent.clear();
    // The clock has not moved since the board opened, yet this click passes, so the request made
    // on opening does not start the guard.
    Click("UpdataFamMes");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{7579});
    fx->clock->now += 100;
    Click("UpdataFamMes");
    EXPECT_EQ(Notice(), "您的点击速度太快，请休息一下");
    EXPECT_EQ(board->GetRefreshStamp(), 0u);
    Click("UpdataFamMes");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7579, 7579}));
}

TEST_F(MessageBoard, TheSearchFoldsLettersAndTheNextListShowsAllAgain)
{
    OpenBoard();
    Deliver(ListPacket({{3, "xxABCxx"}, {2, "other"}, {1, "abc"}}));
    Click("SearchMotif");
    EXPECT_TRUE(Visible("WinSearch"));
    Click("BnSearch_inSearch");
    EXPECT_EQ(Notice(), "请先输入标题");
    fx->SetEditText("Edit_FMBdSearch_Title", "abc");
    Click("BnSearch_inSearch");
    EXPECT_FALSE(Visible("WinSearch"));
    // The search narrows the posts shown and keeps their order: 3 and 1 remain, and "other" drops
    // out.
    ASSERT_EQ(board->GetShownPosts().size(), 2u);
    EXPECT_EQ(Cell("FamMesList", 0, 2), "xxABCxx");
    EXPECT_EQ(Cell("FamMesList", 1, 2), "abc");
    // The same three posts again: all of them must show, as a new list ends the search.
    Deliver(ListPacket({{3, "xxABCxx"}, {2, "other"}, {1, "abc"}}));
    EXPECT_EQ(Rows("FamMesList"), 3);
}

} // namespace messageboarddlgtest
