// The top notice bar and the system notice: strips, scrolling, the end of a line, the link scan,
// the hit test and link clicks handed to the desktop's browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NoticeFixture.h"
#include "dialog/notice/SysNotice.h"
#include "dialog/notice/TopNoticeBar.h"
#include "support/render/RecordingOpener.h"
#include "system/input/KeyMap.h"

using testsupport::SBatchCall;

namespace noticetest {
namespace {

// Sets a text on one of two scrolling lines, moves the test clock `now` by hand, renders, and
// reads back the recorded batch calls or the line's own state. The offset follows from the time
// since SetText at 20 ms a pixel, so one clock change reaches a position without a run of frames.
// The link tests go on from there: SetText's scan gives the positions, HitTest and HandleClicks
// map a screen point back to them, and the opened address lands in a recording opener.
class NoticeLines : public NoticeTest {
protected:
    void SetUp() override
    {
        NoticeTest::SetUp();
        bar.InitFont();
        notice.InitFont();
    }
    CTopNoticeBar bar;
    CSysNotice notice;
};

TEST_F(NoticeLines, TheTopBarDrawsItsStripAndMovesOnePixelPer20Ms)
{
    ASSERT_TRUE(bar.SetText("abc"));
    EXPECT_EQ(bar.GetTextWidth(), 18);
    // 2000 ms at 20 ms a pixel is an offset of 100, so the text's left edge stands at 800 - 100 =
    // 700.
    now += 2000;
    bar.Render();
    const auto strips = Calls(SBatchCall::kPrimitive);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].primKind, uint32_t(Ctl2D::kPrimFilledRect));
    EXPECT_EQ(std::vector<float>(strips[0].points, strips[0].points + 4), (std::vector<float>{0, 0, 800, 20}));
    EXPECT_EQ(strips[0].colours[0], 0x7F000000u);
    const auto texts = Calls(SBatchCall::kString);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[0].rect.left, 700);
    EXPECT_EQ(texts[0].rect.top, 1);
    EXPECT_EQ(texts[0].rect.right, 800);
    EXPECT_EQ(texts[0].rect.bottom, 20);
    EXPECT_EQ(texts[0].colours[0], 0xFFFFFFFFu);
    EXPECT_EQ(texts[0].shadowMode, 0);
}

TEST_F(NoticeLines, ALineEndsOnceItHasLeftTheScreen)
{
    ASSERT_TRUE(bar.SetText("abc"));
    const uint32_t start = now;
    now = start + 818 * 20; // offset = width + 800: still on its way
    bar.Render();
    EXPECT_TRUE(bar.IsActive());
    // At offset 818 the right edge of the 18 pixel text sits exactly on x 0 and the line still
    // counts as active. It ends at the first offset above width + 800, here 819.
    now = start + 819 * 20;
    bar.Render();
    EXPECT_FALSE(bar.IsActive());
    ClearCalls();
    bar.Render();
    EXPECT_TRUE(batch->calls.empty());
}

TEST_F(NoticeLines, ALineWiderThanA16BitOffsetAllowsStillEnds)
{
    ASSERT_TRUE(bar.SetText(std::string(500, 'a').c_str())); // 3000 px
    const uint32_t start = now;
    now = start + 70000; // past 65.5 s: the offset keeps growing
    bar.Render();
    ASSERT_TRUE(bar.IsActive());
    // 70000 / 20 = 3500. A millisecond count cut to 16 bits would have wrapped to 4464 and given
    // 223, putting the line back near the right edge.
    EXPECT_EQ(bar.GetOffset(), 3500);
    EXPECT_EQ(Calls(SBatchCall::kString).back().rect.left, 800 - 3500);
    now = start + 3801 * 20;
    bar.Render();
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(NoticeLines, NoTextOrANewTextBehaveAsTheLineStarts)
{
    EXPECT_FALSE(bar.SetText(nullptr));
    EXPECT_FALSE(bar.SetText(""));
    EXPECT_FALSE(bar.IsActive());
    ASSERT_TRUE(bar.SetText("one"));
    // These 400 ms would be 20 pixels of travel; the second SetText restarts the count, so the
    // offset is 0 again.
    now += 400;
    ASSERT_TRUE(bar.SetText("two"));
    bar.Render();
    EXPECT_EQ(bar.GetOffset(), 0);
    EXPECT_EQ(Calls(SBatchCall::kString).back().text, "two");
}

TEST_F(NoticeLines, TheSystemNoticeRunsLower)
{
    ASSERT_TRUE(notice.SetText("abc"));
    notice.Render();
    const auto strips = Calls(SBatchCall::kPrimitive);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(std::vector<float>(strips[0].points, strips[0].points + 4), (std::vector<float>{0, 37, 800, 57}));
    const auto texts = Calls(SBatchCall::kString);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect.top, 38);
    EXPECT_EQ(texts[0].rect.bottom, 56);
}

struct SLinkCase {
    const char* text;
    std::vector<std::string> links;
    std::vector<int32_t> xs; // width of a single byte 6, of "  " 12
};

TEST_F(NoticeLines, TheLinkScanFindsAddressWordsAtTheirTwoBlankPositions)
{
    // Positions add up word by word, with 12 for a gap however many blanks it has. In the fifth
    // case `a` takes 6 and the gap 12, which puts the first link at 18; its 11 bytes add 66 and
    // the next gap 12, so the second link starts at 96.
    const std::vector<SLinkCase> cases = {
        {"ab  www.a.cn  cd", {"www.a.cn"}, {24}},              // the three-word case
        {"http://a.cn", {}, {}},                              // one word: never a link
        {"www.a.cn", {}, {}},
        {"a  httpx  b", {}, {}},                              // not an address: stays text
        {"a  https://b.c  http://d.e", {"https://b.c", "http://d.e"}, {18, 96}},
        {"a   www.b", {"www.b"}, {18}},                       // any blanks count as two
        {"  www.b  c", {"www.b"}, {0}},                       // leading blanks make no word
        {"a  www.\x01x", {}, {}},                             // a control byte in an address
    };
    for (const SLinkCase& c : cases) {
        ASSERT_TRUE(notice.SetText(c.text)) << c.text;
        EXPECT_EQ(notice.GetLinks(), c.links) << c.text;
        std::vector<int32_t> xs;
        for (const auto& e : notice.GetLinkExtents())
            xs.push_back(e.x);
        EXPECT_EQ(xs, c.xs) << c.text;
    }
    ASSERT_TRUE(notice.SetText("ab  www.a.cn  cd"));
    EXPECT_EQ(notice.GetLinkExtents()[0].width, 48);
    EXPECT_FALSE(notice.SetText(""));
    EXPECT_TRUE(notice.GetLinks().empty()) << "the lists empty before anything else";
}

TEST_F(NoticeLines, TheHitTestTakesTheLinksRowFrom38To54)
{
    ASSERT_TRUE(notice.SetText("ab  www.a.cn  cd"));
    now += 800 * 20; // offset 800: the link stands at x 24 to 72
    notice.Render();
    struct SHit {
        float x, y;
        int link;
    };
    // The result counts links from 1, with 0 for a miss. The left edge 24 belongs to the link and
    // the right edge 72 does not, while rows 38 and 54 are both inside.
    const SHit hits[] = {{30, 37, 0}, {30, 38, 1}, {30, 54, 1}, {30, 55, 0},
                         {23.9f, 40, 0}, {24, 40, 1}, {71.9f, 40, 1}, {72, 40, 0}};
    for (const SHit& h : hits)
        EXPECT_EQ(notice.HitTest(h.x, h.y), h.link) << h.x << "," << h.y;
}

// Puts an event straight into the key map's queue, its position packed into one value; the tests
// then let HandleClicks read the queue.
void Press(CKeyMap& keys, uint32_t type, int x, int y)
{
    SInputEvent e;
    e.nType = type;
    e.nData = SInputEvent::PackPos(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    keys.GetEvents().push_back(e);
}

TEST_F(NoticeLines, AClickedLinkOpensAsOneHttpArgumentAndDropsOnlyTheWaitingInput)
{
    testsupport::CRecordingOpener opener;
    // One binding is set up so the test can tell emptying the event queue from resetting the whole
    // key map.
    keys->Bind(16, 31);
    ASSERT_TRUE(notice.SetText("ab  www.a.cn  cd"));
    now += 800 * 20;
    notice.Render();
    Press(*keys, INPUT_MOUSE_MOVE, 30, 40);
    Press(*keys, INPUT_LBUTTON_DOWN, 30, 37); // above the row
    Press(*keys, INPUT_LBUTTON_DOWN, 30, 40);
    notice.HandleClicks();
    EXPECT_EQ(opener.Arguments(), "http://www.a.cn\n");
    // A hit empties the queue, including the move and the missed press before it.
    EXPECT_TRUE(keys->GetEvents().empty());
    EXPECT_EQ(keys->GetBindings().size(), 1u) << "the player's key bindings stay";
}

TEST_F(NoticeLines, AWordThatIsNoAddressOpensNothing)
{
    testsupport::CRecordingOpener opener;
    ASSERT_TRUE(notice.SetText("a  httpx  b"));
    now += 800 * 20;
    notice.Render();
    // x 20 lies inside `httpx`, which covers 18 to 48, but the scan did not list that word as a
    // link. Without a hit the event stays in the queue.
    Press(*keys, INPUT_LBUTTON_DOWN, 20, 40);
    notice.HandleClicks();
    EXPECT_FALSE(opener.Ran(300));
    EXPECT_EQ(keys->GetEvents().size(), 1u);
}

} // namespace
} // namespace noticetest
