// The couple mode's hearts: a big heart over each couple, on it 41 small hearts that light up
// as the couple's two counters grow (kind 12), the tip and the middle heart for the two lit
// flags, and a wink running over the lit hearts every 200 ms.
#include <string>
#include <utility>

#include "avatar/BillboardAnim.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"

namespace statereplayhearts {

#include "state/replay/ReplayHeartPoints.inc"

using namespace replaystate;
constexpr float kBigSize = 256.0f;
constexpr float kSmallSize = 16.0f;
constexpr float kMiddleSize = 32.0f;
constexpr float kBigSpeed = 0.3f;
// One row of x, y, z for each couple, indexed by the pair number, so the number of pairs built
// must not exceed the rows here.
constexpr float kBigPlaces[3][3] = {{0, 60, 10}, {-90, 60, 105}, {90, 60, 105}};
// An offset from the couple's front heart, not a place in the scene: the same values serve every
// couple.
constexpr float kMiddlePlace[3] = {0, 47, -2};

} // namespace statereplayhearts

// These four are defined here, where CBillboardAnim is a complete type, because destroying the
// owned billboards needs its full definition.
CStateReplay::SPairHearts::SPairHearts() = default;
CStateReplay::SPairHearts::~SPairHearts() = default;
CStateReplay::SPairHearts::SPairHearts(SPairHearts&&) noexcept = default;
CStateReplay::SPairHearts& CStateReplay::SPairHearts::operator=(SPairHearts&&) noexcept = default;

// Builds each couple's hearts as a chain: the front heart is attached to the big one's set, and
// the small and middle hearts to the front one's. The small and middle hearts start hidden until
// RefreshHearts shows them from the counters and flags.
void CStateReplay::CreatePairHearts()
{
    ReleasePairBillboards();
    m_winkFrames.clear();
    // Without the picture manager the list stays empty, and RefreshHearts then leaves the small
    // hearts with the frames they have.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic("Hearts\\small_heart_wink.an", &m_winkFrames);
    const uint32_t players = m_data.RoomWord(statereplayhearts::kPlayerCountAt);
    // Whole couples only, up to kCouplePairs: 5 players give 2 pairs, and 0 or 1 player gives
    // none.
    const int pairs = int(players / 2 > kCouplePairs ? kCouplePairs : players / 2);
    for (int k = 0; k < pairs; ++k) {
        SPairHearts& h = m_hearts[k];
        h = SPairHearts{};
        h.exists = true;
        const float* at = statereplayhearts::kBigPlaces[k];
        h.big = std::make_unique<CBillboardAnim>();
        h.big->Load("Hearts\\big_heart.an", statereplayhearts::kBigSize, statereplayhearts::kBigSize, at[0], at[1], at[2],
                    statereplayhearts::kBigSpeed, nullptr);
        h.front = std::make_unique<CBillboardAnim>();
        h.front->Load("Hearts\\big_heart_f.an", statereplayhearts::kBigSize, statereplayhearts::kBigSize, 0, 0, -1, 1.0f,
                      h.big->GetSet());
        // The wink style is the pair's first slot byte; 255 picks one.
        const uint8_t style = m_data.room[statereplayhearts::kPairSlotsAt + size_t(k)];
        // 255 draws 0 or 1 at random, 0 stays 0, and any other value counts as style 1.
        h.winkStyle = style == 255 ? uint8_t(m_random.Next() & 1) : (style == 0 ? 0 : 1);
        h.winkTime = Now();
        for (int i = 0; i < kSmallHearts; ++i) {
            h.small[i] = std::make_unique<CBillboardAnim>();
            h.small[i]->Load("Hearts\\small_heart.an", statereplayhearts::kSmallSize, statereplayhearts::kSmallSize,
                             statereplayhearts::kSmallHeartPoints[i][0], statereplayhearts::kSmallHeartPoints[i][1], -1,
                             1.0f, h.front->GetSet());
            h.small[i]->SetVisible(false);
        }
        h.middle = std::make_unique<CBillboardAnim>();
        h.middle->Load("Hearts\\middle_heart.an", statereplayhearts::kMiddleSize, statereplayhearts::kMiddleSize,
                       statereplayhearts::kMiddlePlace[0], statereplayhearts::kMiddlePlace[1],
                       statereplayhearts::kMiddlePlace[2], 1.0f, h.front->GetSet());
        h.middle->SetVisible(false);
        h.big->SetRewind(true);
        h.front->SetRewind(true);
    }
}

// Rebuilds what is visible from the counters and flags on every call, so a heart goes dark again
// when its counter drops.
void CStateReplay::RefreshHearts()
{
    const uint32_t now = Now();
    for (SPairHearts& h : m_hearts) {
        if (!h.exists)
            continue;
        for (auto& heart : h.small)
            if (heart)
                heart->SetVisible(false);
        // Index 0 is the tip, which follows its own flag and takes no part in the counting or the
        // wink.
        if (h.small[0])
            h.small[0]->SetVisible(h.lit[0] != 0);
        if (h.middle)
            h.middle->SetVisible(h.lit[1] != 0);
        // Swaps in the wink frames while a heart still has a single frame, so a heart that already
        // has several is left alone.
        for (int i = 1; i < kSmallHearts; ++i)
            if (h.small[i] && h.small[i]->GetFrameCount() == 1 && !m_winkFrames.empty())
                h.small[i]->SetFrameList(m_winkFrames);
        // The wink moves on every 200 ms: style 0 runs along each side, style 1 alternates the
        // odd and the even hearts.
        const bool tick = now - h.winkTime >= kWinkMs;
        // The time restarts from now, so a late call moves the wink one step and does not catch up
        // on missed ones.
        if (tick) {
            h.winkTime = now;
            for (int side = 0; side < 2; ++side) {
                // With 3 lit hearts the position runs 1, 2, 3, 1; with none it falls back to 0,
                // which matches no heart.
                if (h.winkStyle == 0)
                    h.winkPos[side] = h.winkPos[side] >= h.count[side] ? (h.count[side] ? 1 : 0) : h.winkPos[side] + 1;
                else
                    h.winkPos[side] ^= 1;
            }
        }
        for (int side = 0; side < 2; ++side)
            for (int n = 1; n <= h.count[side] && n <= kHeartsPerSide; ++n) {
                // Side 0 uses the indices 1 to kHeartsPerSide and side 1 the same number after
                // them, which is why n starts at 1.
                CBillboardAnim* heart = h.small[side * kHeartsPerSide + n].get();
                if (!heart)
                    continue;
                heart->SetVisible(true);
                // In style 1 the position is a parity: 1 winks the odd hearts, 0 the even ones.
                const bool wink = h.winkStyle == 0 ? n == h.winkPos[side] : (n & 1) == h.winkPos[side];
                heart->ShowFrame(wink && heart->GetFrameCount() > 1 ? 1 : 0);
            }
    }
}

void CStateReplay::DeletePairHearts(int pair)
{
    if (pair < 0 || pair >= kCouplePairs)
        return;
    // The small and middle hearts hang on the big ones: they go first.
    SPairHearts& h = m_hearts[pair];
    for (auto& heart : h.small)
        heart.reset();
    h.middle.reset();
    h.front.reset();
    h.big.reset();
    // Also clears the counters, flags and wink state, and with exists back at its default the slot
    // can be filled afresh.
    h = SPairHearts{};
    m_pairMove[pair] = SReplayMove{};
}

void CStateReplay::ReleasePairBillboards()
{
    for (int pair = 0; pair < kCouplePairs; ++pair)
        DeletePairHearts(pair);
}

// Exchanges the whole heart state, wink timing included, together with the slots. Both indices
// must be valid pairs, as nothing checks them here.
void CStateReplay::SwapPairs(int a, int b)
{
    std::swap(m_hearts[a], m_hearts[b]);
    std::swap(m_pairSlot[a], m_pairSlot[b]);
}
