/*
 * Checks that FreeScreenshotName builds a name from the given time and counts up a suffix while
 * the name is taken on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempCwd.h"
#include "system/QelGameMgr.h"

namespace {

TEST(ScreenshotName, SecondShotOfTheSameSecondGetsASuffix) {
    CTempCwd cwd;
    std::tm t{};
    // Years count from 1900 and months from 0, so 11 is December.
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 12, t.tm_hour = 6, t.tm_min = 17, t.tm_sec = 47;
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    struct Step {
        const char* expected;
    };
    const Step steps[] = {{"screensave\\20261212_061747.bmp"},
                          {"screensave\\20261212_061747_1.bmp"},
                          {"screensave\\20261212_061747_2.bmp"}};
    std::filesystem::create_directory("screensave");
    for (const Step& s : steps) {
        const std::string name = CQelGameMgr::FreeScreenshotName("screensave\\", ".bmp", when);
        EXPECT_EQ(name, s.expected);
        std::string disk = name;
        // Index 10 is the backslash after "screensave"; the file must really exist for the next
        // step to get a suffix.
        disk[10] = '/';
        std::ofstream(disk) << "x";
    }
}

} // namespace
