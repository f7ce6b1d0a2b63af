// The worm-note field with a fixed seed and the local clock set by the test: lanes from a grid,
// hits in lane order, held keys, notes reaching the centre, the first second's move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lists/ControlFixture.h"
#include "2DControl/worm/CtlBeatupNote.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;

namespace {

// Keeps what the field reports. The hits hold the last report only, while reached lanes and keys
// pile up, so a note reported twice would show.
struct SWormLog {
    std::vector<int32_t> hits;
    std::vector<int32_t> reached;
    std::vector<int32_t> keys;
    // Starts at a value that the tests never expect, so a frame handler that was not called cannot
    // pass for a mean of 0.
    float mean = -1.0f;
    void Hit(ICtlInput*, CBeatupNoteMgr*, const int32_t* lanes) {
        hits.clear();
        // The lanes arrive as an array ended by -1, so the loop must not read past that. The end
        // mark is stored too, which tells a report without lanes from no report at all.
        for (int i = 0; lanes[i] != -1; ++i)
            hits.push_back(lanes[i]);
        hits.push_back(-1);
    }
    void Reached(ICtlInput*, CBeatupNoteMgr*, int32_t lane) { reached.push_back(lane); }
    void Key(ICtlInput*, CBeatupNoteMgr*, int32_t lane) { keys.push_back(lane); }
    void Frame(ICtlInput*, CBeatupNoteMgr*, const float* m) { mean = *m; }
};

SInputEvent Key(uint32_t type, uint32_t scan) {
    SInputEvent e;
    e.nType = type;
    e.nParam = scan;
    return e;
}

class WormField : public ctltest::ControlTest {
protected:
    // A 400 x 200 field: zones 100 to either side of the centre, centre lines 10 from it.
    void Make(int32_t lanes, const std::vector<uint8_t>& grid, int32_t columns) {
        // Measured from the centre at 200: the left zone runs from 200 - 100 = 100 to 200 - 10 =
        // 190, the right one from 210 to 300.
        field.m_zoneOffsetL = field.m_zoneOffsetR = 100.0f;
        field.m_centreOffsetL = field.m_centreOffsetR = 10.0f;
        const SRectI r{0, 0, 400, 200};
        ASSERT_TRUE(field.Create(nullptr, &r, nullptr, -1));
        CWormNoteMgr* m = field.GetManager();
        // Column width and lane spacing have to be set before InitNotes, which places the notes by
        // them. The fixed seed makes any random choice repeat from run to run.
        m->m_columnWidth = 20;
        m->m_laneSpacing = 30;
        m->m_speed = 100.0f;
        m->Seed(7);
        ASSERT_TRUE(field.InitNotes(grid.data(), grid.size(), lanes, columns));
        field.m_hitHandlers.Add(MakeDelegate(&log, &SWormLog::Hit));
        field.m_reachedHandlers.Add(MakeDelegate(&log, &SWormLog::Reached));
        field.m_keyHandlers.Add(MakeDelegate(&log, &SWormLog::Key));
        field.m_frameHandlers.Add(MakeDelegate(&log, &SWormLog::Frame));
    }
    // One frame: a note moves by its speed times the time since the frame before, so the gaps
    // between the calls decide the distances.
    void Frame(uint32_t t) {
        SetTime(t);
        field.UpdateInput();
    }
    CCtlBeatupNote field;
    SWormLog log;
};

TEST_F(WormField, SixLanesFromAGrid) {
    Make(6, std::vector<uint8_t>(12, 1), 2);
    CWormNoteMgr* m = field.GetManager();
    ASSERT_EQ(field.CountNotes(), 12);
    for (int l = 0; l < 6; ++l) {
        const auto& lane = m->GetLane(l);
        ASSERT_EQ(lane.size(), 2u);
        // Lanes 0 to 2 fill the left side and 3 to 5 the right, so lane l sits in row l % 3, and
        // lanes 1 and 4 are both at y 30.
        EXPECT_EQ(lane[0]->m_y, 30.0f * (l % 3)) << l;
        EXPECT_EQ(lane[1]->m_x, l < 3 ? -20.0f : 420.0f) << "column 1 one column further out";
        EXPECT_EQ(lane[0]->m_direction, l < 3 ? CBeatupNote::kRight : CBeatupNote::kLeft);
    }
    // 6 x 2 needs 12 bytes and gets 11. The size is checked before the old lanes are touched, so
    // the refused call changes nothing.
    EXPECT_FALSE(field.InitNotes(std::vector<uint8_t>(11, 1).data(), 11, 6, 2)) << "a grid shorter than 6 x 2";
    EXPECT_EQ(field.CountNotes(), 12) << "the old lanes stay";
}

TEST_F(WormField, OddLaneCountPutsTheMiddleLaneRight) {
    Make(3, {1, 1, 1}, 1);
    // 3 / 2 = 1 lane goes to the left side, so lanes 1 and 2 belong to the right side and move
    // left.
    EXPECT_EQ(field.GetManager()->GetLane(1)[0]->m_direction, CBeatupNote::kLeft);
    EXPECT_EQ(field.GetManager()->GetLane(0)[0]->m_direction, CBeatupNote::kRight);
}

TEST_F(WormField, HitsInLaneOrderThenMinusOneAndAHeldKeyHitsOnce) {
    // Two columns in lanes 0 and 4.
    std::vector<uint8_t> grid(12, 0);
    // The grid is stored lane by lane, at index lane x 2 + column: 0 and 1 are lane 0, 8 and 9 are
    // lane 4.
    grid[0] = grid[1] = 1;
    grid[8] = grid[9] = 1;
    Make(6, grid, 2);
    field.Start();
    CWormNoteMgr* m = field.GetManager();
    // Put the first notes inside their zones (left 100..190, right 210..300).
    m->GetLane(0)[0]->m_x = 150;
    m->GetLane(4)[0]->m_x = 250;
    // The second note of lane 0 is in the zone as well, so a held key that counted again would hit
    // it in the next frame.
    m->GetLane(0)[1]->m_x = 140;
    // Without speed the notes stay where they were put, whatever time the frames take.
    m->m_speed = 0.0f;
    // 77 is lane 4 and 71 is lane 0, pressed against lane order. Keys are reported at once in the
    // order pressed, while hits wait for the next frame and come in lane order.
    field.OnInput(Key(INPUT_KEY_DOWN, 77));
    field.OnInput(Key(INPUT_KEY_DOWN, 71));
    EXPECT_EQ(log.keys, (std::vector<int32_t>{4, 0}));
    Frame(2000);
    EXPECT_EQ(log.hits, (std::vector<int32_t>{0, 4, -1}));
    // A hit note goes from crawling to flying, so the state shows which notes were hit.
    EXPECT_EQ(m->GetLane(0)[0]->m_state, CBeatupNote::kFlying);
    log.hits.clear();
    Frame(2050);
    EXPECT_TRUE(log.hits.empty()) << "the key is still held but counted once";
    EXPECT_EQ(m->GetLane(0)[1]->m_state, CBeatupNote::kCrawling);
    // A key outside any zone only reports the key.
    field.OnInput(Key(INPUT_KEY_DOWN, 79));
    Frame(2100);
    EXPECT_TRUE(log.hits.empty());
    // 79 is lane 2, which has no notes in this grid: the key is reported, but no hit follows.
    EXPECT_EQ(log.keys.back(), 2);
}

TEST_F(WormField, ANoteReachingTheCentreIsReportedOnceAndTheFirstSecondMovesFully) {
    std::vector<uint8_t> grid(6, 0);
    grid[0] = 1;
    Make(6, grid, 1);
    field.Start();
    // After the reset the first frame counts as one full second, whatever the clock says, so the
    // note goes from 0 to 100 at time 5000.
    field.ResetTime();
    CWormNoteMgr* m = field.GetManager();
    Frame(5000);
    ASSERT_EQ(m->GetLane(0).size(), 1u);
    EXPECT_FLOAT_EQ(m->GetLane(0)[0]->m_x, 100.0f) << "a full second at 100 px/s";
    EXPECT_FLOAT_EQ(log.mean, 100.0f);
    Frame(5950); // 0.95 s more: x = 195, past the left centre line at 190
    EXPECT_EQ(log.reached, (std::vector<int32_t>{0}));
    Frame(6000);
    EXPECT_EQ(log.reached.size(), 1u);
    // The note that reached the centre is gone by the following frame, so it cannot be reported
    // again.
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_FLOAT_EQ(log.mean, 0.0f) << "no notes: no movement";
}

TEST_F(WormField, LanesPastTheSixKeyedOnesAreNeverHit) {
    std::vector<uint8_t> grid(8, 1);
    Make(8, grid, 1);
    EXPECT_EQ(CWormNoteMgr::LaneOfKey(72), -1);
    CWormNoteMgr* m = field.GetManager();
    // All eight notes are put inside their zones, lanes 0 to 3 on the left and 4 to 7 on the
    // right, so position is no reason for a miss.
    for (int l = 0; l < 8; ++l)
        m->GetLane(l)[0]->m_x = l < 4 ? 150.0f : 250.0f;
    // The six keys go down before Start and are still counted in the first frame. Between them
    // they cover lanes 0 to 5, which leaves lanes 6 and 7 without a key.
    for (uint32_t k : {71u, 75u, 79u, 73u, 77u, 81u})
        field.OnInput(Key(INPUT_KEY_DOWN, k));
    field.Start();
    m->m_speed = 0;
    Frame(3000);
    EXPECT_EQ(log.hits, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, -1}));
    EXPECT_EQ(m->GetLane(6)[0]->m_state, CBeatupNote::kCrawling);
}

} // namespace
