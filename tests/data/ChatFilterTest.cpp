// The banned-word filter: masking by UTF-16 units, the closing line, case.
#include <gtest/gtest.h>

#include <string>

#include "data/ChatFilter.h"

namespace {
struct SFilterCase {
    const char* words;
    const char* text;
    const char* want;
};

TEST(ChatFilter, MasksEveryOccurrenceUpToTheClosingLine)
{
    const SFilterCase cases[] = {
        {"ab\r\nend\r\nxy\n", "ab-ab-xy", "**-**-xy"},  // twice; a word after "end" masks nothing
        {"ab\nend\n", "cabd", "c**d"},                   // inside a longer word
        {"ab\nend\n", "AB", "AB"},                       // case matters
        {"坏蛋\nend\n", "你坏蛋!", "你**!"},              // two characters, two asterisks
        {"a \nend\n", "a b a", "**b a"},                 // a trailing blank belongs to the word
        {"end\nab\n", "ab", "ab"},                       // first line closes the list
        {"", "ab", "ab"},                                // no list
        {"**\nend\n", "a****b", "a****b"},               // a word of asterisks ends (its own mask)
        {"ab\n", "xaby", "x**y"},                        // no closing line: every word counts
        {"ab\nend\n", "\x81 ab\xff", "\x81 **\xff"},      // bytes that start no character stay
        {"ab\nend\n", "\xb5\xb9" "ab", "\xb5\xb9" "**"},       // a whole character before the word
    };
    for (const SFilterCase& c : cases) {
        CChatFilter::SetWordList(c.words, std::string(c.words).size());
        CChatFilter filter;
        std::string out;
        EXPECT_EQ(filter.FilterText(out, c.text), c.want) << c.words;
    }
    CChatFilter filter;
    std::string out = "x";
    EXPECT_EQ(filter.FilterText(out, nullptr), "");
    CChatFilter::SetWordList("ab\nover\ncd\n", 10);
    EXPECT_EQ(CChatFilter::GetWordCount(), 1);
    CChatFilter::SetWordList("", 0);
}

TEST(ChatFilter, WordLinesAreCutAt259Bytes)
{
    const std::string file = std::string(300, 'w') + "\nend\n";
    CChatFilter::SetWordList(file.data(), file.size());
    CChatFilter filter;
    std::string out;
    const std::string text = std::string(259, 'w') + "!";
    EXPECT_EQ(filter.FilterText(out, text.c_str()), std::string(259, '*') + "!");
    CChatFilter::SetWordList("", 0);
}

TEST(ChatFilter, StripLineBreaks)
{
    std::string out = "x";
    EXPECT_EQ(StripLineBreaks(out, "a\r\nb\n中"), "ab中");
    EXPECT_EQ(StripLineBreaks(out, nullptr), "");
}
} // namespace
