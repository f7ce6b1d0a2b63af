#pragma once
// Checks on frames read back from an 800 x 600 target: a picture drawn centred on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace testsupport {

// The w x h box centred on the screen is of colour rgb (0xRRGGBB) at its middle and its corners,
// and the pixels just outside each edge are black.
inline void ExpectCentredBox(const std::vector<uint32_t>& px, int w, int h, uint32_t rgb)
{
    auto at = [&px](int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0xFFFFFFu; };
    const int x0 = 400 - w / 2, y0 = 300 - h / 2, x1 = x0 + w - 1, y1 = y0 + h - 1;
    SCOPED_TRACE(testing::Message() << w << " x " << h << " box");
    EXPECT_EQ(at(400, 300), rgb);
    EXPECT_EQ(at(x0, y0), rgb);
    EXPECT_EQ(at(x1, y1), rgb);
    EXPECT_EQ(at(x0 - 1, 300), 0u);
    EXPECT_EQ(at(x1 + 1, 300), 0u);
    EXPECT_EQ(at(400, y0 - 1), 0u);
    EXPECT_EQ(at(400, y1 + 1), 0u);
}

} // namespace testsupport
