// The VIP dialog driven as a person does: browsing the levels' privilege lines, the level-up
// question and its request, the discount offer, the reward; `VipTex.txt` read with its bad
// lines skipped.
#include <gtest/gtest.h>

#include <cstring>

#include "PlutocratDlgFixture.h"
#include "dialog/events/VipSystemDlg.h"
#include "dialog/events/VipTexTable.h"

namespace vip_system_test {

using namespace PlutocratTest;
using D = CVipSystemDlg;

// Builds the 20-byte body of a state answer: five int32 words, the first fixed at 0. The flags run
// in different directions: a 0 for rewardTaken enables the draw button, while a 0 for
// discountHidden shows the offer.
Bytes State(int32_t level, int32_t rewardTaken, int32_t levelUpAllowed, int32_t discountHidden)
{
    Bytes b;
    for (int32_t v : {0, level, rewardTaken, levelUpAllowed, discountHidden})
        I32(b, v);
    return b;
}

class VipSystem : public PlutocratDlg {};

TEST(VipTexTable, ReadsLevelLineAndWordAndSkipsTheRest)
{
    CVipTexTable table;
    const std::string text = "0 0 first\r\n0 1 second word\n10 0 past\n3 20 past\n-1 0 past\nbad line\n9 19 last\n";
    table.Read(text.data(), text.size());
    EXPECT_EQ(table.Text(0, 0), "first");
    EXPECT_EQ(table.Text(0, 1), "second"); // one word
    EXPECT_EQ(table.Text(9, 19), "last");
    // Asking for a cell that was never filled, or for one outside the table, gives an empty
    // string.
    EXPECT_EQ(table.Text(3, 0), "");
    EXPECT_EQ(table.Text(10, 0), "");
    EXPECT_EQ(table.Text(0, 20), "");
    EXPECT_EQ(VipLineCountOfLevel(5), 11);
    // -1 marks a level without a line count; 5 is the highest level the dialog browses to.
    EXPECT_EQ(VipLineCountOfLevel(6), -1);
}

TEST_F(VipSystem, CreateAsksForTheOwnStateByName)
{
    Open<D>();
    ASSERT_EQ(Sent(D::kMsgState).size(), 1u);
    // The name goes out as a 16-bit little-endian length, here 2, followed by its bytes.
    EXPECT_EQ(Sent(D::kMsgState)[0], (Bytes{2, 0, 'a', 'b'}));
    EXPECT_FALSE(Visible("VipButtonDraw"));
    EXPECT_FALSE(Visible("VipAbate"));
    Close();
    EXPECT_EQ(Sent(D::kMsgOwnRecord).size(), 1u);
}

TEST_F(VipSystem, BrowsingStopsAtFiveAndAtZero)
{
    auto* dlg = Open<D>();
    Answer(D::kMsgStateAck, State(5, 0, 1, 0));
    EXPECT_TRUE(Enabled("VipButtonLevelUp")); // allowed at 5 all the same
    // The untaken reward enables this button although it stays hidden: the two properties are set
    // independently.
    EXPECT_TRUE(Enabled("VipButtonDraw"));
    EXPECT_FALSE(Visible("VipButtonDraw"));
    EXPECT_TRUE(Visible("VipAbate"));
    EXPECT_TRUE(ShowsPicture("VipLevelNow", "VipSystem\\vip5.an"));
    EXPECT_EQ(Text("VipLevelNB"), "VIP 特权: 5级");
    EXPECT_EQ(dlg->GetLineCount(), 11);
    Press("VipButtonNext");
    EXPECT_EQ(dlg->GetBrowsedLevel(), 5);
    for (int expected = 4; expected >= 0; --expected) {
        Press("VipButtonBack");
        EXPECT_EQ(dlg->GetBrowsedLevel(), expected);
    }
    Press("VipButtonBack");
    EXPECT_EQ(dlg->GetBrowsedLevel(), 0);
    // Level 0 has two lines.
    EXPECT_EQ(Text("VipFranchise0"), "VIP0特权0");
    EXPECT_EQ(Text("VipFranchise1"), "VIP0特权1");
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(Text(("VipFranchise" + std::to_string(i)).c_str()), "") << i;
}

TEST_F(VipSystem, ScrollingPastTenChangesNothing)
{
    Open<D>();
    Answer(D::kMsgStateAck, State(5, 1, 0, 1));
    EXPECT_FALSE(Enabled("VipButtonLevelUp"));
    ScrollTo("ScrollBar", 1);
    EXPECT_EQ(Text("VipFranchise0"), "VIP5特权1");
    EXPECT_EQ(Text("VipFranchise9"), "VIP5特权10");
    // 11 is one past the last line index, so the labels keep what position 1 gave them. Position
    // 10 is still valid and leaves a single line with empty labels below it.
    ScrollTo("ScrollBar", 11);
    EXPECT_EQ(Text("VipFranchise0"), "VIP5特权1");
    ScrollTo("ScrollBar", 10);
    EXPECT_EQ(Text("VipFranchise0"), "VIP5特权10");
    EXPECT_EQ(Text("VipFranchise1"), "");
}

TEST_F(VipSystem, TheLevelUpAsksWithThePriceAndSendsOnYes)
{
    auto* dlg = Open<D>();
    Answer(D::kMsgStateAck, State(2, 1, 1, 1));
    Press("VipButtonLevelUp");
    ASSERT_EQ(Sent(D::kMsgPrice).size(), 1u);
    // The first word is the result, 0; the second is the price, 0xE8 + 0x03 * 256 = 1000. The
    // level in the question is the current one plus one, 2 + 1 = 3.
    Answer(D::kMsgPriceAck, {0, 0, 0, 0, 0xE8, 0x03, 0, 0});
    EXPECT_EQ(dlg->GetPrice(), 1000);
    EXPECT_EQ(NoticeText(), "是否花费1000M,升级成VIP3");
    EXPECT_TRUE(Sent(D::kMsgLevelUp).empty());
    AnswerYes();
    ASSERT_EQ(Sent(D::kMsgLevelUp).size(), 1u);
    // The request has an empty body: neither the price nor the wanted level is sent.
    EXPECT_TRUE(Sent(D::kMsgLevelUp)[0].empty());
    // Success stands last because it alone sends a new state request, which the count after the
    // loop relies on.
    const struct {
        int32_t code;
        const char* text;
    } results[] = {{1, "升级失败"}, {2, "你余额不足"}, {7, "发生了未知错误"}, {0, "升级成功"}};
    for (const auto& r : results) {
        Bytes b;
        I32(b, r.code);
        Answer(D::kMsgLevelUpAck, b);
        EXPECT_EQ(NoticeText(), r.text) << r.code;
    }
    EXPECT_EQ(Sent(D::kMsgState).size(), 2u); // the success asks again
    // A refusal is only four bytes long, so the result has to be checked before a price is read.
    Answer(D::kMsgPriceAck, {1, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "活动已经结束了,请注意下次活动");
}

TEST_F(VipSystem, TheDiscountOfferAndTheReward)
{
    Open<D>();
    Answer(D::kMsgStateAck, State(1, 0, 0, 0));
    Press("VipAbate");
    EXPECT_EQ(Sent(D::kMsgDiscount).size(), 1u);
    Bytes offer;
    // The words are the result, days, hours, minutes and places left. The discount follows as a
    // raw float and the price as an int32, 28 bytes in all.
    for (int32_t v : {0, 2, 5, 30, 8})
        I32(offer, v);
    const float discount = 8.5f;
    uint8_t raw[4];
    std::memcpy(raw, &discount, 4);
    offer.insert(offer.end(), raw, raw + 4);
    I32(offer, 680);
    Answer(D::kMsgDiscountAck, offer);
    EXPECT_EQ(NoticeText(), "限时特惠8.50折,只要680M币.\n活动剩余时间：2天5小时30分钟,限量抢购仅剩8个名额");
    Answer(D::kMsgDiscountAck, {1, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "活动已经结束了,请注意下次活动");
    // One request came from opening the dialog, the second from the answer that the offer is over.
    EXPECT_EQ(Sent(D::kMsgState).size(), 2u);
    Answer(D::kMsgRewardAck, {0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "领取成功");
    EXPECT_FALSE(Enabled("VipButtonDraw"));
    Answer(D::kMsgRewardAck, {1, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "是否升级成为VIP用户");
}

} // namespace vip_system_test
