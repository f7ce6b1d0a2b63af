// The expression code table and the search the text controls run.
#include <gtest/gtest.h>

#include "2DControl/CtlStatic.h"
#include "ui/chat/ChatHelper.h"

namespace {

TEST(ChatHelper, TheTableHas48CodesInOrder) {
    EXPECT_EQ(CChatHelper::GetExpressionCount(), 48);
    std::string code;
    CChatHelper::GetExpressionCode(0, code);
    EXPECT_EQ(code, "/开始");
    CChatHelper::GetExpressionCode(1, code);
    EXPECT_EQ(code, "/GO");
    CChatHelper::GetExpressionCode(47, code);
    EXPECT_EQ(code, "/我吐");
    // The string still holds the last code here, so an index past either end must clear it and not
    // just leave it alone.
    CChatHelper::GetExpressionCode(48, code);
    EXPECT_EQ(code, "");
    CChatHelper::GetExpressionCode(-1, code);
    EXPECT_EQ(code, "");
}

TEST(ChatHelper, FindsCodesInAnyCaseSortedByPosition) {
    ExpressionList found;
    // Positions are byte offsets and the end is inclusive. \"/go\" covers bytes 1 to 3, and the
    // second code runs from 6 to 10 because each of its two characters takes two bytes. \"/GO\"
    // stands second in the table but comes first in the result, since the order follows the text.
    CChatHelper::FindExpressionCodes("x/go y/开始", &found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->picture, "S_Expression3.an");
    EXPECT_EQ(found[0]->start, 1);
    EXPECT_EQ(found[0]->end, 3);
    EXPECT_EQ(found[0]->period, 200u);
    ASSERT_NE(found[0]->ctl, nullptr);
    EXPECT_EQ(found[1]->picture, "S_Expression2.an");
    EXPECT_EQ(found[1]->start, 6);
    EXPECT_EQ(found[1]->end, 10);

    // The same code twice gives two entries, one for each place it stands.
    CChatHelper::FindExpressionCodes("/心/心", &found);
    ASSERT_EQ(found.size(), 2u) << "the list is emptied first";
    EXPECT_EQ(found[0]->picture, "S_Expression26.an");
    EXPECT_EQ(found[1]->picture, "S_Expression26.an");
    EXPECT_LT(found[0]->start, found[1]->start);

    CChatHelper::FindExpressionCodes("/? and /!", &found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->picture, "S_Expression15.an");

    CChatHelper::FindExpressionCodes("nothing here", &found);
    EXPECT_TRUE(found.empty());
    // A null list must be accepted without a crash.
    CChatHelper::FindExpressionCodes("/GO", nullptr);
}

TEST(ChatHelper, WordWrapCharacterClasses) {
    // Bytes from 0x80 up belong to neither class, so double-byte characters are not treated as
    // parts of a word. The word class is wider than letters: the full stop and the line feed are
    // in it too.
    const struct {
        unsigned char c;
        bool blank, word;
    } cases[] = {{' ', true, false}, {'\t', true, false}, {'a', false, true}, {'.', false, true},
                 {0x80, false, false}, {0xd6, false, false}, {'\n', false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsBlankChar(c.c), c.blank) << int(c.c);
        EXPECT_EQ(IsAsciiWordChar(c.c), c.word) << int(c.c);
    }
}

} // namespace

TEST(ChatHelper, MonkeyAndKittyCodesMatchTheWholeLine) {
    // A match gives the code's number minus one, so \"/yo05\" gives 4, and 255 means no match.
    // Case counts here, unlike in the search above, and a trailing space is enough to refuse the
    // line.
    const struct {
        const char* text;
        uint8_t monkey, kitty;
    } cases[] = {
        {"/yo05", 4, 255}, {"/yo24", 23, 255}, {"/yo25", 255, 255}, {"/yo05 ", 255, 255},
        {"/YO05", 255, 255}, {"/hk01", 255, 0},  {"/hk06", 255, 5},   {"/hk07", 255, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CChatHelper::MatchMonkeyCode(c.text), c.monkey) << c.text;
        EXPECT_EQ(CChatHelper::MatchKittyCode(c.text), c.kitty) << c.text;
    }
}

TEST(ChatHelper, FloodGuard) {
    CChatHelper helper;
    EXPECT_EQ(CChatHelper::Get(), &helper);
    EXPECT_EQ(helper.CheckFlood("hi", 10000), 0);
    // 0 lets a line through, 1 refuses it as too soon and 2 as a repeat. Times are measured from
    // the last accepted line: at 13000 the repeat is 3000 ms old and passes, although one was
    // refused at 12500.
    EXPECT_EQ(helper.CheckFlood("hi", 12500), 2);
    EXPECT_EQ(helper.CheckFlood("hi", 13000), 0);
    EXPECT_EQ(helper.CheckFlood("ho", 13800), 1);
    // The last accepted line is still \"hi\" from 13000, so this is a repeat after 2000 ms. A
    // different line at the same moment passes.
    EXPECT_EQ(helper.CheckFlood("hi", 15000), 2) << "the refused line was not remembered";
    EXPECT_EQ(helper.CheckFlood("ho", 15000), 0);
}

TEST(ChatHelper, SpeakerFloodGuardHasItsOwnLimits) {
    CChatHelper helper;
    EXPECT_EQ(helper.CheckSpeakerFlood("hi", 10000), 0);
    EXPECT_EQ(helper.CheckSpeakerFlood("hi", 14999), 2);
    EXPECT_EQ(helper.CheckSpeakerFlood("ho", 12999), 1);
    EXPECT_EQ(helper.CheckSpeakerFlood("hi", 15000), 0);
    EXPECT_EQ(helper.CheckFlood("hi", 15000), 0) << "the ordinary guard is separate";
    EXPECT_EQ(helper.CheckSpeakerFlood("ho", 18000), 0);
}

TEST(ChatHelper, LineFrontParser) {
    // Mode 1 is a bracketed name, mode 2 the family command and 0 an ordinary line, which stays as
    // it is. Both prefixes need a space after them. A name may have 16 characters, and with 17 the
    // line counts as ordinary.
    const struct {
        const char* text;
        int mode;
        const char* rest;
        const char* target;
    } cases[] = {
        {"[Bob] hi", 1, "hi", "Bob"},
        {"[Bob]hi", 0, "[Bob]hi", ""},
        {"[Bob] ", 1, "", "Bob"},
        {"[abcdefghijklmnop] x", 1, "x", "abcdefghijklmnop"},
        {"[abcdefghijklmnopq] x", 0, "[abcdefghijklmnopq] x", ""},
        {"/家族 ", 2, "", ""},
        {"/家族 hi", 2, "hi", ""},
        {"/家族hi", 0, "/家族hi", ""},
        {"plain", 0, "plain", ""},
        {"", 0, "", ""},
        {"[", 0, "[", ""},
    };
    for (const auto& c : cases) {
        // The target starts with old content to show that it is emptied whenever no name is found.
        std::string text = c.text, target = "old";
        EXPECT_EQ(CChatHelper::StripFamilyCommand(text, target), c.mode) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
        EXPECT_EQ(target, c.target) << c.text;
    }
    EXPECT_EQ(CChatHelper::GetMonkeyCode(20), "/yo21");
    EXPECT_EQ(CChatHelper::GetKittyCode(5), "/hk06");
    // The kitty codes have indexes 0 to 5, so 6 gives an empty string.
    EXPECT_EQ(CChatHelper::GetKittyCode(6), "");
}
