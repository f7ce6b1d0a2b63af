// The banner: sentences by kind, the message's fields, three passes, 2056 after an own request,
// hidden states, quads and texts by kind, the fitting copy in whole characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NoticeFixture.h"
#include "dialog/notice/BannerMgr.h"
#include "net/Msg.h"

using testsupport::SBatchCall;

namespace noticetest {
namespace {

CMsg BannerMsg(int32_t result, int32_t kind, const std::string& first, const std::string& second, const std::string& text)
{
    // The body is two integers, result and kind, then three strings. Kinds count from 1 while
    // GetKindIndex counts from 0, so kind 4 gives index 3.
    CMsg msg(2055);
    msg.Write(result).Write(kind);
    msg << first << second << text;
    return msg;
}

class Banner : public NoticeTest {
protected:
    void SetUp() override
    {
        NoticeTest::SetUp();
        banner.InitFont();
    }
    // Taken by value so that a temporary from BannerMsg has an address to hand to OnNetMsg.
    void Receive(CMsg msg) { banner.OnNetMsg(&msg); }
    // Renders at the first moment the current pass is over.
    void EndPass()
    {
        // The text moves one pixel every 20 ms and a pass ends when it has covered its own width
        // plus kScrollX. The extra pixel steps over the limit: a 102 px text needs 102 + kScrollX
        // + 1 steps.
        now += static_cast<uint32_t>(banner.GetTextWidth() + CBannerMgr::kScrollX + 1) * 20;
        banner.Render();
    }
    CBannerMgr banner;
};

// BuildSentence is static, so no fonts or fixture are needed. Kinds 1 and 6 to 9 share one
// sentence, 3 and 4 another, and numbers on either side of 1 to 9 give an empty one.
TEST(BannerSentence, EachKindHasItsSentence)
{
    struct SCase {
        int kind;
        const char* sentence;
    };
    const SCase cases[] = {
        {1, "玩家甲对玩家乙告白说：话"}, {2, "玩家甲和玩家乙喜结连理：话"}, {3, "玩家甲对玩家乙说：话"},
        {4, "玩家甲对玩家乙说：话"},     {5, "玩家甲召唤玩家乙：话"},     {6, "玩家甲对玩家乙告白说：话"},
        {7, "玩家甲对玩家乙告白说：话"}, {8, "玩家甲对玩家乙告白说：话"}, {9, "玩家甲对玩家乙告白说：话"},
        {0, ""},                         {10, ""},                        {-1, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CBannerMgr::BuildSentence(c.kind, "甲", "乙", "话"), c.sentence) << c.kind;
}

TEST_F(Banner, AMessageStartsItsSentenceAndBadOnesStartNothing)
{
    Receive(BannerMsg(1, 2, "a", "b", "c"));
    EXPECT_FALSE(banner.IsBusy()) << "a result other than 0 is ignored";
    Receive(BannerMsg(0, 4, "a", "b", "c"));
    ASSERT_TRUE(banner.IsBusy());
    EXPECT_EQ(banner.GetText(), "玩家a对玩家b说：c");
    EXPECT_EQ(banner.GetKindIndex(), 3);
    // 0 and 10 are the nearest kinds outside the range; neither may disturb the banner already
    // running.
    for (int kind : {0, 10}) {
        Receive(BannerMsg(0, kind, "x", "y", "z"));
        EXPECT_EQ(banner.GetKindIndex(), 3) << "the running banner keeps its indices";
        EXPECT_EQ(banner.GetText(), "玩家a对玩家b说：c");
    }
    // The fixture's banner is busy by now, so a new one is needed to see that kind 0 does not
    // start anything.
    CBannerMgr idle;
    idle.InitFont();
    CMsg zero = BannerMsg(0, 0, "x", "y", "z");
    idle.OnNetMsg(&zero);
    EXPECT_FALSE(idle.IsBusy()) << "kind 0 starts nothing";
}

TEST_F(Banner, NamesAndTextAreCutToTheirFieldsInWholeCharacters)
{
    // The single byte in front makes nine two-byte characters end exactly at 1 + 9 * 2 = 19 bytes,
    // the same length at which the plain second name is cut.
    std::string longName = "a";
    for (int i = 0; i < 10; ++i)
        longName += "名"; // 21 bytes
    Receive(BannerMsg(0, 3, longName, std::string(30, 'b'), std::string(300, 'c')));
    std::string cutName = "a";
    for (int i = 0; i < 9; ++i)
        cutName += "名"; // 19 bytes: the tenth character does not fit whole
    EXPECT_EQ(banner.GetText(), "玩家" + cutName + "对玩家" + std::string(19, 'b') + "说：" + std::string(259, 'c'));
}

TEST_F(Banner, ThreePassesThenTheBannerEndsAndReportsAnOwnRequest)
{
    banner.SetOwnBannerPending(true);
    Receive(BannerMsg(0, 1, "a", "b", "c"));
    EndPass();
    EXPECT_EQ(banner.GetPasses(), 1);
    EndPass();
    EXPECT_EQ(banner.GetPasses(), 2);
    // Two finished passes send nothing; only the end of the third does.
    EXPECT_TRUE(SentIds().empty());
    EndPass();
    EXPECT_FALSE(banner.IsBusy());
    EXPECT_EQ(banner.GetPasses(), 0);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{2056});
    EXPECT_EQ(net->m_sent[0].GetBodySize(), 0u);
    EXPECT_EQ(net->m_flags[0], 1);
    EXPECT_FALSE(banner.IsOwnBannerPending());

    // The second run leaves the pending mark unset, which also shows that the first report used it
    // up.
    Receive(BannerMsg(0, 1, "a", "b", "c"));
    EndPass();
    EndPass();
    EndPass();
    EXPECT_FALSE(banner.IsBusy());
    EXPECT_EQ(SentIds().size(), 1u) << "2056 only when an own banner was pending";
}

TEST_F(Banner, GameplayHidesTheBannerButItsPassesRun)
{
    // Time runs on while the banner is hidden: Render draws nothing but still counts the passes,
    // so the own request is reported in the usual way.
    state = 10;
    banner.SetOwnBannerPending(true);
    Receive(BannerMsg(0, 1, "a", "b", "c"));
    for (int pass = 0; pass < 3; ++pass)
        EndPass();
    EXPECT_TRUE(batch->calls.empty());
    EXPECT_FALSE(banner.IsBusy());
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2056});
    for (int hidden : {11, 12, 13, 18, 19}) {
        state = hidden;
        Receive(BannerMsg(0, 1, "a", "b", "c"));
        banner.Render();
        EXPECT_TRUE(batch->calls.empty()) << hidden;
    }
}

TEST_F(Banner, BackgroundTextAndScrollAreDrawnInThatOrder)
{
    Receive(BannerMsg(0, 1, "a", "b", "c"));
    // At 20 ms a pixel, 2000 ms move the text 100 px. It starts at 336, so its left edge is now at
    // 336 - 100 = 236, and its rectangle ends at 336.
    now += 100 * 20; // offset 100
    banner.Render();
    ASSERT_EQ(batch->calls.size(), 3u);
    const SBatchCall& back = batch->calls[0];
    EXPECT_EQ(back.kind, SBatchCall::kPic);
    EXPECT_EQ(back.dest.left, 0.0f);
    EXPECT_EQ(back.dest.top, 20.0f);
    EXPECT_EQ(back.dest.right, 336.0f);
    EXPECT_EQ(back.dest.bottom, 58.0f);
    // The used part of the picture as a fraction: 336 / 512 = 0.65625 across and 38 / 64 = 0.59375
    // down.
    EXPECT_EQ(back.uv.right, 0.65625f);
    EXPECT_EQ(back.uv.bottom, 0.59375f);
    EXPECT_EQ(back.colours[0], 0xFFFFFFFFu);
    const SBatchCall& text = batch->calls[1];
    EXPECT_EQ(text.kind, SBatchCall::kString);
    EXPECT_EQ(text.rect.left, 236);
    EXPECT_EQ(text.rect.top, 21);
    EXPECT_EQ(text.rect.right, 336);
    EXPECT_EQ(text.rect.bottom, 57);
    EXPECT_EQ(text.colours[0], 0xFFFFFFFFu);
    EXPECT_EQ(text.shadowMode, 1);
    EXPECT_EQ(text.shadowColour, 0xFF8E0072u);
    // Drawn last, the scroll from 302 to 370 covers the line at 336 where the text appears.
    const SBatchCall& scroll = batch->calls[2];
    EXPECT_EQ(scroll.dest.left, 302.0f);
    EXPECT_EQ(scroll.dest.top, 9.0f);
    EXPECT_EQ(scroll.dest.right, 370.0f);
    EXPECT_EQ(scroll.dest.bottom, 69.0f);
    // 68 / 128 = 0.53125 and 60 / 64 = 0.9375, the scroll's own size over its picture's.
    EXPECT_EQ(scroll.uv.right, 0.53125f);
    EXPECT_EQ(scroll.uv.bottom, 0.9375f);
}

TEST_F(Banner, KindsHaveTheirColoursAndPlaces)
{
    struct SCase {
        int kind;
        uint32_t text, shadow;
        // Left, top, right and bottom on the screen. Kinds 6 and 7 have a scroll rectangle of
        // their own; kind 8 differs only in its text, which starts at 307 and so stands at 207.
        float scroll[4];
        float scrollU;
        int textLeft; // offset 100
    };
    const SCase cases[] = {
        {2, 0xFFFFFFFF, 0xFF900000, {302, 9, 370, 69}, 0.53125f, 236},
        {3, 0xFFFFFFFF, 0xFF000000, {302, 9, 370, 69}, 0.53125f, 236},
        {4, 0xFFFFFC0A, 0xFFFF0042, {302, 9, 370, 69}, 0.53125f, 236},
        {5, 0xFFFFFFFF, 0xFF43004D, {302, 9, 370, 69}, 0.53125f, 236},
        {6, 0xFFFFFFFF, 0xFF900000, {302, 9, 362, 86}, 1.0f, 236},
        {7, 0xFFFFFFFF, 0xFF900000, {282, 4, 423, 81}, 0.53125f, 236},
        {8, 0xFFFFFFFF, 0xFF900000, {302, 9, 370, 69}, 0.53125f, 207},
        {9, 0xFFFFFFFF, 0xFFFFE539, {302, 9, 370, 69}, 0.53125f, 236},
    };
    for (const SCase& c : cases) {
        // The previous kind is still running here. A valid message replaces it and starts again at
        // offset 0, so every case reaches offset 100 after the same 2000 ms.
        Receive(BannerMsg(0, c.kind, "a", "b", "c"));
        now += 100 * 20;
        // Without this the fixed indices 0 to 2 below would still refer to the first kind's calls.
        ClearCalls();
        banner.Render();
        ASSERT_EQ(batch->calls.size(), 3u) << c.kind;
        EXPECT_EQ(batch->calls[1].colours[0], c.text) << c.kind;
        EXPECT_EQ(batch->calls[1].shadowColour, c.shadow) << c.kind;
        EXPECT_EQ(batch->calls[1].rect.left, c.textLeft) << c.kind;
        const auto& d = batch->calls[2].dest;
        EXPECT_EQ((std::vector<float>{d.left, d.top, d.right, d.bottom}),
                  std::vector<float>(c.scroll, c.scroll + 4))
            << c.kind;
        EXPECT_EQ(batch->calls[2].uv.right, c.scrollU) << c.kind;
    }
}

TEST_F(Banner, TheTextComesOutOfTheScrollInWholeCharacters)
{
    // 12 px a character: at offset 30 two characters fit, never half of the third.
    Receive(BannerMsg(0, 3, "甲", "乙", "话"));
    const std::string sentence = banner.GetText();
    // 11 and 12, and 35 and 36, lie on either side of a character's edge: the offsets show 0, 0,
    // 1, 2, 2 and 3 characters.
    for (uint32_t offset : {0u, 11u, 12u, 30u, 35u, 36u}) {
        const uint32_t start = now;
        // Setting the text starts the scroll again at the present time, so each offset is measured
        // from start and not from the case before.
        banner.SetText(sentence.c_str());
        now = start + offset * 20;
        ClearCalls();
        banner.Render();
        const auto texts = Calls(SBatchCall::kString);
        const size_t chars = offset / 12;
        if (chars == 0) {
            EXPECT_TRUE(texts.empty()) << offset;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << offset;
        // Every character of this sentence takes two bytes, so two visible characters are its
        // first four bytes.
        EXPECT_EQ(texts[0].text, sentence.substr(0, chars * 2)) << offset;
    }
}

} // namespace
} // namespace noticetest
