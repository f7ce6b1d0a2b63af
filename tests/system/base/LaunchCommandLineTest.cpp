/*
 * Feeds launch command lines to the parser and compares the server address, port, movie switch,
 * area number and advertising flag it returns, including short, overlong and missing lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "system/base/LaunchCommandLine.h"

TEST(LaunchCommandLine, Tokens)
{
    struct Case {
        const char* line;
        int tokens;
        const char* address;
        int port;
        int movie;
        int area;
        bool iga;
    };
    // The movie switch is on only for 1. The area keeps its low byte, so 300 becomes 300 - 256 =
    // 44 and -1 becomes 255, while a port too large for an int stops at 2147483647. The count ends
    // at four tokens even when the flag is found after them.
    const Case cases[] = {
        {"", 0, "", 0, 0, 0, false},
        {"10.0.0.1 9000", 2, "10.0.0.1", 9000, 0, 0, false},
        {"10.0.0.1 9000 0", 3, "10.0.0.1", 9000, 0, 0, false},
        {"10.0.0.1 9000 1", 3, "10.0.0.1", 9000, 1, 0, false},
        {"10.0.0.1 9000 2", 3, "10.0.0.1", 9000, 0, 0, false},
        {"host  9000   1 7", 4, "host", 9000, 1, 7, false},
        {"h 1 0 300", 4, "h", 1, 0, 44, false},
        {"h 1 0 5 -IGA", 4, "h", 1, 0, 5, true},
        {"h 1 0 -IGA", 4, "h", 1, 0, 0, false},          // fourth token: the area number
        {"h 1 0 5 a b -IGA x", 4, "h", 1, 0, 5, true},   // others skipped, later ones unread
        {"h 1 0 5 -IGAX", 4, "h", 1, 0, 5, false},       // only the exact text counts
        {"h 1 0 5 -IG", 4, "h", 1, 0, 5, false},
        {"h 99999999999 1 -1", 4, "h", 2147483647, 1, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SLaunchArgs a = ParseLaunchCommandLine(c.line);
        EXPECT_EQ(a.tokensRead, c.tokens);
        EXPECT_STREQ(a.serverAddress, c.address);
        EXPECT_EQ(a.serverPort, c.port);
        EXPECT_EQ(a.moviePlayback, c.movie);
        EXPECT_EQ(a.area, c.area);
        EXPECT_EQ(a.advertising, c.iga);
    }
}

TEST(LaunchCommandLine, LongAddressIsCut)
{
    const std::string address(3000, 'a');
    SLaunchArgs a = ParseLaunchCommandLine((address + " 1 0").c_str());
    // The port and the movie token are still found, so the characters cut from the address are not
    // taken for the next token.
    EXPECT_EQ(a.tokensRead, 3);
    EXPECT_EQ(std::string(a.serverAddress), std::string(1023, 'a'));
    EXPECT_EQ(ParseLaunchCommandLine(nullptr).tokensRead, 0);
}
