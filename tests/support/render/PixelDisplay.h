#pragma once
// What a pixel test does when it gets no OpenGL display. A developer running one test program
// by hand without a display sees the test skipped; under ./dev.sh test (and so in CI) the
// variable QEL_REQUIRE_DISPLAY=1 is set and the test fails instead, so that a broken Xvfb or
// Mesa can never pass silently.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace testsupport {

inline bool DisplayRequired()
{
    const char* value = std::getenv("QEL_REQUIRE_DISPLAY");
    return value && std::strcmp(value, "0") != 0 && *value;
}

} // namespace testsupport

// Ends the current test (or its SetUp): a failure when a display is required, else a skip.
#define QEL_NO_DISPLAY()                                                                         \
    do {                                                                                         \
        if (::testsupport::DisplayRequired())                                                    \
            GTEST_FAIL() << "no OpenGL display, but QEL_REQUIRE_DISPLAY is set: pixel tests "    \
                            "must run (is Xvfb running and Mesa's software renderer installed?)"; \
        GTEST_SKIP() << "no OpenGL display";                                                     \
    } while (0)
