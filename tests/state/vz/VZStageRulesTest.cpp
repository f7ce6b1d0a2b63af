// The second play style's stage rules: places, leaders, the glide, ranks and places per team
// mode, the start of queued moves, the family turn, the motion lists and step name maps.
#include <gtest/gtest.h>

#include "state/vz/stage/VZLeaders.h"
#include "state/vz/stage/VZMoveNames.h"
#include "state/vz/stage/VZRanking.h"
#include "state/vz/stage/VZStageTables.h"

using plat::math::Vector3;
using namespace vzstage;

namespace {

// EXPECT rather than ASSERT, so one wrong coordinate still lets the other two be compared and
// reported. The comparison allows a few units in the last place, not a fixed distance.
void ExpectAt(const Vector3& v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

// The argument order differs from the field order, so that team and noLead can be left out. The
// leading true marks the seat as taken; seats a table row doesn't list are zero-filled and so
// count as empty.
SLeadSeat Seat(int32_t score, uint8_t team = 0, bool noLead = false) { return {true, noLead, score, team}; }

} // namespace

TEST(VZStageTables, PlacesAndHeadings)
{
    Vector3 v;
    ASSERT_TRUE(ShowPosition(1, 0, v));
    ExpectAt(v, 12, 0, 40);
    ASSERT_TRUE(ShowPosition(6, 5, v));
    ExpectAt(v, 90, 0, -33);
    ASSERT_TRUE(ShowPosition(5, 1, v));
    ExpectAt(v, -26, 0, 21);
    // The second number must stay below the first: 6, 5 is the last valid pair for six, while 3, 3
    // and 0, 0 are refused.
    EXPECT_FALSE(ShowPosition(0, 0, v));
    EXPECT_FALSE(ShowPosition(3, 3, v));
    ExpectAt(FamilyFrontPlace(0), -20, 0, 20);
    ExpectAt(FamilyFrontPlace(1), 20, 0, 20);
    ExpectAt(FamilyWaitPlace(1, 2), 50, 0, 75);
    // Unsigned degrees, not -80.
    EXPECT_FLOAT_EQ(FamilyFrontHeading(0), 65456.0f);
    // The headings are negative angles wrapped at 65536: 65536 - 275 = 65261, as 65536 - 80 =
    // 65456 above. Turning them into ordinary degrees would change the values expected here.
    EXPECT_FLOAT_EQ(FamilyFrontHeading(1), 65261.0f);
    EXPECT_FLOAT_EQ(FamilyWaitHeading(0, 0), 65451.0f);
    EXPECT_FLOAT_EQ(FamilyWaitHeading(1, 2), 65251.0f);
    // Team fronts: mode 1 (-25, 25, 0), mode 2 has no third team, mode 3 (-45, 15, 75).
    const struct {
        int mode, team;
        bool has;
        float x;
    } fronts[] = {{1, 0, true, -25}, {1, 1, true, 25}, {1, 2, true, 0}, {2, 0, true, -60}, {2, 1, true, 60},
                  {2, 2, false, 0},  {3, 0, true, -45}, {3, 1, true, 15}, {3, 2, true, 75}, {4, 0, false, 0}};
    for (const auto& c : fronts) {
        // Starting from 1, 1, 1 shows that a successful call writes the zeros for y and z too, and
        // doesn't rely on the caller having cleared the vector.
        Vector3 f{1, 1, 1};
        EXPECT_EQ(TeamFrontPlace(c.mode, c.team, f), c.has) << c.mode << "/" << c.team;
        if (c.has)
            ExpectAt(f, c.x, 0, 0);
    }
    // A stage variant above 2 plays as 0.
    ASSERT_TRUE(PlayFrontPlace(7, 2, v));
    ExpectAt(v, -25, 0, 0);
    ASSERT_TRUE(PlayFrontPlace(1, 4, v));
    ExpectAt(v, -15, 0, -25);
    EXPECT_FALSE(PlayFrontPlace(0, 0, v));
}

TEST(VZStageLeaders, TiesChallengersAndNoLead)
{
    // Columns after the seats: the current leader (-1 for none), the team asked for (0 for no team
    // filter) and the expected leader. The current leader matters only for ties, and only while it
    // may lead: seat 1 with 500 points and no-lead loses to a score of 0.
    const struct {
        const char* what;
        SLeadSeat seats[6];
        int current;
        uint8_t team;
        int leader;
    } cases[] = {
        {"no leader yet: the lower of two equal seats", {Seat(50), Seat(90), Seat(90)}, -1, 0, 1},
        {"a tie keeps the current leader", {Seat(50), Seat(90), Seat(90)}, 2, 0, 2},
        {"a higher score takes the lead", {Seat(50), Seat(91), Seat(90)}, 2, 0, 1},
        {"no-lead never leads", {Seat(10), Seat(500, 0, true)}, -1, 0, 0},
        {"a no-lead leader is replaced by any score", {Seat(0), Seat(500, 0, true)}, 1, 0, 0},
        {"team 2 only", {Seat(100, 1), Seat(20, 2), Seat(30, 2)}, -1, 2, 2},
        {"a team number outside 1-3 never leads a team", {Seat(100, 4), Seat(20, 1)}, -1, 1, 1},
        {"nobody", {}, -1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLeader(c.current, c.seats, c.team), c.leader) << c.what;
}

TEST(VZStageLeaders, GlideAndFamilyTurn)
{
    // One step keeps 0.9 of the old place and adds 0.1 of the target, so 0 towards 100 gives 10.
    // Repeated steps come close but don't land exactly, which is why the glide also has an end by
    // time.
    const Vector3 g = GlideStep({0, 0, 0}, {10, -20, 100});
    ExpectAt(g, 1, -2, 10);
    EXPECT_FALSE(GlideOver(5000, 5999));
    EXPECT_TRUE(GlideOver(5000, 6000));
    // The later time wraps to 744, which is less than the start, yet 1000 ms have passed and the
    // glide must end.
    EXPECT_TRUE(GlideOver(0xFFFFFF00u, 0xFFFFFF00u + 1000u)) << "wrap-around";
    // A turn needs n from -1 up and not past the finish: -2 and 12 of 10 give none. The front
    // index is r mod 3 and the returning one is the one before it in the circle, so r = 3 gives 0
    // and 2, and so does 255. The index columns of rows without a turn are fillers.
    const struct {
        int32_t n, finish;
        uint8_t r;
        bool front;
        int frontIndex, returnIndex;
    } turns[] = {{-2, 10, 4, false, 0, 0}, {12, 10, 4, false, 0, 0}, {-1, 10, 1, true, 1, 0},
                 {3, 10, 2, true, 2, 1},   {3, 10, 3, true, 0, 2},    {3, 10, 255, true, 0, 2}};
    for (const auto& t : turns) {
        const SFamilyTurn f = FamilyTurn(t.n, t.finish, t.r);
        EXPECT_EQ(f.front, t.front) << t.n << "/" << int(t.r);
        if (f.front) {
            EXPECT_EQ(f.frontIndex, t.frontIndex);
            EXPECT_EQ(f.returnIndex, t.returnIndex);
        }
    }
}

TEST(VZStageMoves, QueuedMoveWaitsThenStarts)
{
    // Bar length 2000 ms.
    EXPECT_FALSE(QueuedMoveStart(4, 4, 0.5f, 2000, 5, 0.0f)) << "its bar is ahead";
    EXPECT_FALSE(QueuedMoveStart(5, 4, 0.05f, 2000, 5, 0.0f)) << "lateness below 0";
    // The fifth argument is the bar the move waits for; a first argument of 4 was still short of
    // it. A tenth of a bar comes off the phase: 0.35 - 0.1 = 0.25 of 2000 ms, so the move starts
    // 500 ms in. With 0.05 above, the result was below 0 and the move kept waiting.
    auto s = QueuedMoveStart(5, 4, 0.35f, 2000, 5, 0.0f);
    // The result is empty while the move waits, so this must stop the test before the value is
    // read.
    ASSERT_TRUE(s);
    EXPECT_NEAR(*s, 500.0f, 0.01f);
    // The current bar is the nearest one: 1 - phase.
    s = QueuedMoveStart(5, 5, 0.2f, 2000, 5, 0.25f);
    ASSERT_TRUE(s);
    // The last argument is subtracted as well: (1 - 0.2) - 0.1 - 0.25 = 0.45 of a bar, or 900 ms.
    EXPECT_NEAR(*s, 900.0f, 0.01f);
    // A whole bar late or more starts at 0.
    s = QueuedMoveStart(9, 8, 0.9f, 2000, 5, -0.5f);
    ASSERT_TRUE(s);
    // Here 0.9 - 0.1 + 0.5 = 1.3 bars, past the limit of one.
    EXPECT_EQ(*s, 0.0f);
}

TEST(VZStageRanking, RanksAndPlaces)
{
    // Three dancers are present and three entries stay empty. Ranks count from 0 and equal scores
    // go by the lower index, so dancer 1 comes before dancer 2. An empty entry gets kNoPlace
    // below.
    SRankEntry d[6] = {{true, 100}, {true, 200}, {true, 200}};
    int32_t rank[6];
    RankByScore(d, rank);
    EXPECT_EQ(rank[0], 2);
    EXPECT_EQ(rank[1], 0);
    EXPECT_EQ(rank[2], 1);
    const int32_t noSides[2] = {};
    const int none[3] = {-1, -1, -1};
    SRankResult r = PlaceDancers(0, d, none, false, noSides);
    EXPECT_EQ(r.place[0], 2);
    EXPECT_EQ(r.place[3], kNoPlace);

    // Two teams: team 1 = dancers 0, 2; team 2 = 1, 3; leaders 2 (team 1) and 1 (team 2).
    SRankEntry t[6] = {{true, 10, 1}, {true, 300, 2}, {true, 200, 1}, {true, 50, 2}};
    const int leaders12[3] = {2, 1, -1};
    // Leader 1 has 300 against leader 2's 200, so team 2 takes places 0 and 1 and team 1 follows
    // with 2 and 3. Dancer 3 with 50 points is therefore placed ahead of dancer 2 with 200.
    r = PlaceDancers(1, t, leaders12, false, noSides);
    EXPECT_EQ(r.teamMode, 1);
    EXPECT_EQ(r.place[1], 0);
    EXPECT_EQ(r.place[3], 1);
    EXPECT_EQ(r.place[2], 2);
    EXPECT_EQ(r.place[0], 3);
    EXPECT_EQ(r.teamPlace[1], 0);
    EXPECT_EQ(r.teamPlace[0], 1);
    // Equal leaders: the first leader wins.
    t[1].score = 200;
    r = PlaceDancers(1, t, leaders12, false, noSides);
    // The team totals are now 210 and 250, so this also shows that the leaders' scores decide, not
    // the sums.
    EXPECT_EQ(r.place[2], 0);
    EXPECT_EQ(r.place[1], 2);

    // Team mode 3 with two teams falls back to 1.
    r = PlaceDancers(3, t, leaders12, false, noSides);
    // The third leader is -1, so there is no third team to place. The mode really used comes back
    // in the result for the caller to keep.
    EXPECT_EQ(r.teamMode, 1);
    EXPECT_EQ(r.place[2], 0);

    // Three teams of two: leaders by score 0, 2, 4, members + 1.
    SRankEntry three[6] = {{true, 5, 1}, {true, 70, 2}, {true, 60, 3}, {true, 1, 1}, {true, 2, 2}, {true, 3, 3}};
    const int leaders3[3] = {0, 1, 2};
    r = PlaceDancers(3, three, leaders3, false, noSides);
    EXPECT_EQ(r.teamMode, 3);
    // Leaders score 5, 70 and 60, so the teams finish in the order 2, 3, 1. Team 2 gets places 0
    // and 1 (dancers 1 and 4), team 3 gets 2 and 3, team 1 gets 4 and 5.
    const uint8_t want3[6] = {4, 0, 2, 5, 1, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.place[i], want3[i]) << i;

    // Two teams of three: side A (group 1) 0, 2, 4; side B (group 2) 1, 3, 5.
    SRankEntry six[6] = {{true, 90, 1}, {true, 95, 2}, {true, 40, 1}, {true, 10, 2}, {true, 40, 1}, {true, 30, 2}};
    const int leadersAB[3] = {0, 1, -1};
    r = PlaceDancers(2, six, leadersAB, false, noSides);
    // B's leader has 95 against 90, so B fills places 0 to 2 by score: dancers 1, 5, 3. A follows
    // with 0, 2, 4, where the two scores of 40 go by the lower index.
    const uint8_t want2[6] = {3, 0, 4, 2, 5, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.place[i], want2[i]) << i;
    // The family mode decides by the sides' scores (A wins ties).
    const int32_t sides[2] = {500, 500};
    r = PlaceDancers(2, six, leadersAB, true, sides);
    // Side A now comes first although B's leader still has the higher score: with the flag set,
    // the leaders no longer choose the winning side.
    EXPECT_EQ(r.place[0], 0);
    EXPECT_EQ(r.place[1], 3);
    EXPECT_EQ(r.place[3], 5);
}

TEST(VZMoveNames, ListsAndCompanionEntries)
{
    EXPECT_EQ(MotionListFiles(LIST_SPECIAL_FEMALE), (std::vector<std::string>{"w_001975.mot", "w_003131.mot", "w_003168.mot"}));
    EXPECT_EQ(MotionListFiles(LIST_STAGE2 + 1), (std::vector<std::string>{"002_2_game_101.mot", "002_2_game_102.mot", "002_2_game_101.mot"}));
    EXPECT_EQ(MotionListFiles(LIST_STAGE1 + 3), std::vector<std::string>(3, "004_1_Game_320.mot"));
    EXPECT_EQ(MotionListFiles(LIST_OTHER_STAGE), std::vector<std::string>(3, "000_Game_320_0.mot"));
    EXPECT_EQ(MotionListFiles(LIST_SPECIES)[0], "liumangtu_320.mot");
    EXPECT_EQ(MotionListFiles(LIST_SPECIES + 12)[0], "pdance320tsxiong.mot");
    EXPECT_EQ(MotionListFiles(LIST_SPECIES + 20)[0], "pdance001_wtiger.mot");
    EXPECT_TRUE(MotionListFiles(LIST_EMPTY).empty()) << "between the tigers and the koala";
    EXPECT_EQ(MotionListFiles(LIST_EMPTY + 1)[0], "pdance320_kkaola.mot");
    EXPECT_EQ(MotionListFiles(LIST_EMPTY + 2)[2], "pdance320_xxiong.mot");
    const auto numbered = MotionListFiles(LIST_NUMBERED);
    // Three entries for each id from 1000145 to 1000167: 23 * 3 = 69. The lookup below counts on
    // this layout.
    ASSERT_EQ(numbered.size(), 69u);
    EXPECT_EQ(numbered[0], "1000145_dance.mot");
    EXPECT_EQ(numbered[68], "1000167_dance.mot");

    // The stage picks the family of lists before the id is looked at. In the numbered list, id
    // 1000146 with index 2 gives (1000146 - 1000145) * 3 + 2 = 5. Species lists don't follow the
    // id order: 1000169 is list 4 but 1000168 is list 18. An index of -1 is passed through as
    // entry -1 with a true result, so the caller has to check the entry's range.
    const struct {
        uint8_t stage;
        int32_t id;
        int16_t index;
        bool has;
        int list, entry;
    } cases[] = {
        {3, 1, 2, true, LIST_SPECIAL_FEMALE, 2},      {2, 1000121, 0, true, LIST_STAGE2 + 1, 0},
        {2, 1000124, 0, false, 0, 0},                 {0, 1, 1, true, LIST_OTHER_STAGE, 1},
        {4, 1, 1, true, LIST_OTHER_STAGE, 1},         {1, 1000123, 0, true, LIST_STAGE1 + 3, 0},
        {1, 1000169, 0, true, LIST_SPECIES + 4, 0},   {1, 1000135, 0, true, LIST_SPECIES + 6, 0},
        {1, 1000144, 0, true, LIST_SPECIES + 17, 0},  {1, 1000146, 2, true, LIST_NUMBERED, 5},
        {1, 1000168, 0, true, LIST_SPECIES + 18, 0},  {1, 1000171, 0, true, LIST_SPECIES + 20, 0},
        {1, 1000172, 0, true, LIST_EMPTY + 1, 0},     {1, 1000174, 0, false, 0, 0},
        {1, 1000119, 0, false, 0, 0},                 {3, 1, -1, true, LIST_SPECIAL_FEMALE, -1},
    };
    for (const auto& c : cases) {
        SListEntry e;
        EXPECT_EQ(CompanionListEntry(c.stage, c.id, c.index, e), c.has) << int(c.stage) << "/" << c.id;
        if (c.has) {
            EXPECT_EQ(e.list, c.list) << c.id;
            EXPECT_EQ(e.entry, c.entry) << c.id;
        }
    }
}

TEST(VZMoveNames, StepMapsAndSharedPoolCounter)
{
    // The made-up names carry their pool and index, so "2_0" below proves both which pool was read
    // and at which entry. With 102 entries, the long run of 160 calls further down would leave the
    // pool if the counter didn't go back.
    std::vector<std::string> pool[4];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 102; ++i)
            pool[k].push_back(std::to_string(k) + "_" + std::to_string(i));
    const std::vector<std::string>* pools[4] = {&pool[0], &pool[1], &pool[2], &pool[3]};

    int counter = 0;
    SStepNames n = StepMotionNames(3, "w_step01", 5, pools, counter);
    EXPECT_EQ(n.male, "m_step01.mot");
    EXPECT_EQ(n.step, "w_step01.mot");
    EXPECT_EQ(n.pool[2], "2_0");
    EXPECT_EQ(n.stage1[0], "001_1_Game_80.mot");
    EXPECT_EQ(n.other, "000_Game_80_01.mot");
    EXPECT_EQ(n.species[0], "liumangtu_80.mot");
    EXPECT_EQ(n.species[12], "pdance80tsxiong.mot");
    EXPECT_EQ(n.species[19], "pdance001_mtiger.mot");
    // The counter belongs to the caller: a call reads its pool entries at the old value and then
    // moves it on by one for the next row.
    EXPECT_EQ(counter, 1);
    n = StepMotionNames(4, "w_x", 6, pools, counter);
    EXPECT_EQ(n.stage1[3], "004_1_Game_160.mot");
    EXPECT_EQ(n.other, "000_Game_160_02.mot");
    EXPECT_EQ(n.species[22], "pdance160_xxiong.mot");
    // The two tiger files have no length in their names, so unlike their neighbours they are the
    // same for 80 and 160 rows.
    EXPECT_EQ(n.species[20], "pdance001_wtiger.mot");
    EXPECT_EQ(n.species[1], "piyoz_160.mot");
    // Step ids 0, 3, 6 -> 1; 1, 4, 7 -> 2; 2, 5, 8 -> 3; unsigned for negatives.
    for (int32_t id : {0, 3, 6})
        EXPECT_EQ(OtherStageName(id, "80"), "000_Game_80_01.mot");
    for (int32_t id : {1, 4, 7})
        EXPECT_EQ(OtherStageName(id, "80"), "000_Game_80_02.mot");
    for (int32_t id : {2, 5, 8})
        EXPECT_EQ(OtherStageName(id, "80"), "000_Game_80_03.mot");
    EXPECT_EQ(OtherStageName(-1, "80"), "000_Game_80_01.mot") << "4294967295 mod 3 = 0";

    // A 160 row after 80 rows that left the counter at 7 takes entry 7.
    counter = 7;
    n = StepMotionNames(1, "w_a", 6, pools, counter);
    EXPECT_EQ(n.pool[0], "0_7");
    EXPECT_EQ(counter, 8);
    // 160 rows past 50 start again at 21; an 80 row after them at 0.
    counter = 0;
    for (int i = 0; i < 160; ++i)
        StepMotionNames(i, "w_a", 6, pools, counter);
    n = StepMotionNames(1, "w_a", 5, pools, counter);
    // The run of 160 rows left the counter in the upper range, beyond what an 80 row may use, so
    // this row goes back to entry 0.
    EXPECT_EQ(n.pool[1], "1_0");
    counter = 51;
    n = StepMotionNames(1, "w_a", 7, pools, counter);
    EXPECT_EQ(n.pool[3], "3_21");

    // An empty second name: no dancer entry.
    SStepMaps maps;
    counter = 0;
    maps.Add(9, StepMotionNames(9, "", 5, pools, counter));
    // Only the dancer's own maps skip the row. The companion names are still stored, and the call
    // still used up a counter value, which is why step 10 below gets pool entry 1.
    EXPECT_EQ(maps.step.count(9), 0u);
    EXPECT_EQ(maps.male.count(9), 0u);
    EXPECT_EQ(maps.other.at(9), "000_Game_80_01.mot");
    maps.Add(10, StepMotionNames(10, "w_b", 6, pools, counter));

    // Expected files trace back to the two rows added: step 10 has length 160, pool entry 1 (hence
    // "2_1") and 10 mod 3 = 1, hence "_02". The numbered species return the caller's own name. An
    // unknown species or a step never added, such as 11, gives an empty name instead of failing.
    const struct {
        uint8_t stage;
        int32_t species;
        int32_t step;
        const char* file;
    } pets[] = {
        {3, 1, 10, "w_b.mot"},
        {2, 1000122, 10, "2_1"},
        {2, 1000125, 10, ""},
        {1, 1000121, 10, "002_1_Game_160.mot"},
        {1, 1000127, 10, "yangmeimei_160.mot"},
        {1, 1000169, 10, "pdance160_ddung.mot"},
        {1, 1000150, 10, "numbered"},
        {1, 1000173, 10, "pdance160_xxiong.mot"},
        {1, 1000200, 10, ""},
        {0, 1, 10, "000_Game_160_02.mot"},
        {5, 1, 9, "000_Game_80_01.mot"},
        {0, 1, 11, ""},
    };
    for (const auto& p : pets)
        EXPECT_EQ(PetStepFile(maps, p.stage, p.species, p.step, "numbered"), p.file) << int(p.stage) << "/" << p.species;
}
