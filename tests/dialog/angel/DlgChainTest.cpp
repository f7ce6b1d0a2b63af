// The wish pool's chain on the one function every host calls: for each closing dialog and each
// next-dialog code, the dialog opened and the code left behind; the gifts first once per run.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "dialog/angel/DlgChain.h"
#include "system/services/DlgNav.h"

namespace DlgChainTest {

// Plays the host's opener. The code is recorded before the answer is given, so a refused request
// shows up in codes as well.
struct SOpened {
    std::vector<int32_t> codes;
    bool offer = true;
    bool Open(int32_t code)
    {
        codes.push_back(code);
        return offer;
    }
};

// Walks all 6 x 17 = 102 pairs of closing dialog and code, so a pair that starts to open something
// by mistake is found even though no row names it.
TEST(DlgChain, EveryClosingDialogAndCode)
{
    // (closing, code) -> (opened, code after); every pair not listed opens nothing and keeps it.
    const std::map<std::pair<EChainDlg, int32_t>, std::pair<int32_t, int32_t>> opens = {
        {{CHAIN_HUB, 1}, {NAV_WISH, 1}},
        {{CHAIN_HUB, 6}, {6, 6}},   {{CHAIN_HUB, 7}, {7, 7}},   {{CHAIN_HUB, 8}, {8, 8}},
        {{CHAIN_HUB, 9}, {9, 9}},   {{CHAIN_HUB, 10}, {10, 10}}, {{CHAIN_HUB, 11}, {11, 11}},
        {{CHAIN_HUB, 12}, {12, 12}}, {{CHAIN_HUB, 13}, {13, 13}}, {{CHAIN_HUB, 14}, {14, 14}},
        {{CHAIN_WISH, 3}, {NAV_ANGEL_GIFT, 0}},
        {{CHAIN_WISH, 2}, {NAV_ANGEL, 1}},
        {{CHAIN_WISH, 4}, {NAV_WISH_LIST, 1}},
        {{CHAIN_WISH, 5}, {NAV_WISH_GIFT_LIST, 1}},
        {{CHAIN_ANGEL, 1}, {NAV_WISH, 0}},
        {{CHAIN_ANGEL, 4}, {NAV_WISH_LIST, 2}},
        {{CHAIN_ANGEL, 5}, {NAV_WISH_GIFT_LIST, 2}},
        {{CHAIN_WISH_LIST, 1}, {NAV_WISH, 0}},
        {{CHAIN_WISH_LIST, 2}, {NAV_ANGEL, 1}},
        {{CHAIN_WISH_GIFT_LIST, 1}, {NAV_WISH, 0}},
        {{CHAIN_WISH_GIFT_LIST, 2}, {NAV_ANGEL, 1}},
    };
    // FollowDlgChain gets no holder as an argument; it finds the one that exists, so constructing
    // it here is enough.
    CDlgNav nav;
    for (EChainDlg closing : {CHAIN_HUB, CHAIN_ANGEL_GIFT, CHAIN_WISH, CHAIN_ANGEL, CHAIN_WISH_LIST, CHAIN_WISH_GIFT_LIST}) {
        // The rows use codes 1 to 14; -1, 0 and 15 are tried as values outside them.
        for (int32_t code = -1; code <= 15; ++code) {
            // Without this the hub's code 1 would lead to the gifts instead of the wish dialog. It
            // is set again on each round because following the chain can change it.
            nav.m_firstEntry = 0;
            nav.m_nextCode = code;
            SOpened opened;
            const int32_t result = FollowDlgChain(closing, [&](int32_t c) { return opened.Open(c); });
            int32_t expected = NAV_NONE, after = code;
            if (closing == CHAIN_ANGEL_GIFT) {
                expected = NAV_WISH; // whatever the code
            } else if (auto it = opens.find({closing, code}); it != opens.end()) {
                expected = it->second.first;
                after = it->second.second;
            }
            EXPECT_EQ(result, expected) << closing << " " << code;
            // No opening is expected when the result is NAV_NONE, which this line relies on being
            // zero.
            EXPECT_EQ(opened.codes, expected ? std::vector<int32_t>{expected} : std::vector<int32_t>{})
                << closing << " " << code;
            EXPECT_EQ(nav.m_nextCode, after) << closing << " " << code;
        }
    }
}

// The first way from the hub to the pool is diverted to the gifts and clears m_firstEntry. Closing
// the gifts leads on to the wish dialog, and the second way from the hub goes there directly, so
// the gifts appear once in the list.
TEST(DlgChain, TheGiftsComeFirstOncePerRun)
{
    CDlgNav nav;
    ASSERT_EQ(nav.m_firstEntry, 1);
    SOpened opened;
    auto open = [&](int32_t c) { return opened.Open(c); };
    nav.m_nextCode = NAV_WISH;
    EXPECT_EQ(FollowDlgChain(CHAIN_HUB, open), NAV_ANGEL_GIFT);
    EXPECT_EQ(nav.m_firstEntry, 0);
    EXPECT_EQ(FollowDlgChain(CHAIN_ANGEL_GIFT, open), NAV_WISH);
    nav.m_nextCode = NAV_NONE; // the pool closed with its close button: the chain ends
    EXPECT_EQ(FollowDlgChain(CHAIN_WISH, open), NAV_NONE);
    nav.m_nextCode = NAV_WISH;
    EXPECT_EQ(FollowDlgChain(CHAIN_HUB, open), NAV_WISH);
    EXPECT_EQ(opened.codes, (std::vector<int32_t>{NAV_ANGEL_GIFT, NAV_WISH, NAV_WISH}));
    EXPECT_EQ(nav.m_firstEntry, 0);
}

// The way back is kept in the code itself. Opening the wish list from the angel dialog replaces
// code 4 with 2; the list's close button leaves it alone, and the chain reads 2 as the way back to
// the angel dialog. From the wish dialog the code left behind is 1, which leads back there.
TEST(DlgChain, AListReturnsToTheDialogThatOpenedIt)
{
    CDlgNav nav;
    SOpened opened;
    auto open = [&](int32_t c) { return opened.Open(c); };
    nav.m_nextCode = NAV_WISH_LIST; // from the angel dialog
    FollowDlgChain(CHAIN_ANGEL, open);
    FollowDlgChain(CHAIN_WISH_LIST, open); // closed with its close button
    nav.m_nextCode = NAV_WISH_GIFT_LIST; // from the wish dialog
    FollowDlgChain(CHAIN_WISH, open);
    FollowDlgChain(CHAIN_WISH_GIFT_LIST, open);
    EXPECT_EQ(opened.codes, (std::vector<int32_t>{NAV_WISH_LIST, NAV_ANGEL, NAV_WISH_GIFT_LIST, NAV_WISH}));
}

// A refusal is reported as NAV_NONE, and the code is kept, so the caller can still see which
// dialog was wanted.
TEST(DlgChain, AHostThatDoesNotOfferTheDialogOpensNothing)
{
    CDlgNav nav;
    nav.m_firstEntry = 0;
    nav.m_nextCode = NAV_VIP;
    SOpened opened;
    opened.offer = false;
    EXPECT_EQ(FollowDlgChain(CHAIN_HUB, [&](int32_t c) { return opened.Open(c); }), NAV_NONE);
    EXPECT_EQ(nav.m_nextCode, NAV_VIP);
}

// No CDlgNav is made in this test, and the ones in the other tests ended with their scope. Without
// a code to read, just the step from the gifts to the wish dialog remains, as it does not depend
// on one.
TEST(DlgChain, WithoutTheHolderOnlyTheGiftsLeadOn)
{
    ASSERT_EQ(CDlgNav::Get(), nullptr);
    SOpened opened;
    auto open = [&](int32_t c) { return opened.Open(c); };
    for (EChainDlg closing : {CHAIN_HUB, CHAIN_WISH, CHAIN_ANGEL, CHAIN_WISH_LIST, CHAIN_WISH_GIFT_LIST})
        EXPECT_EQ(FollowDlgChain(closing, open), NAV_NONE);
    EXPECT_EQ(FollowDlgChain(CHAIN_ANGEL_GIFT, open), NAV_WISH);
}

} // namespace DlgChainTest
