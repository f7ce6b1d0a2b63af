// The replay's motions: Step_Info.dom rows written by our table writer (levels 3 and 7) give the
// step and companion names with the shared counter; a recorded move plays the move list's motion
// by index or the step's motion by id, loaded from VZMotion.bin files on disk (lengths tell them
// apart); bad indices and unknown steps play nothing; tempo 120 plays at speed 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VZReplayFixture.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/stage/VZMoveNames.h"
#include "support/files/SceneFiles.h"
#include "support/vz/VZStepFixture.h"
#include "system/files/DomTable.h"
#include "system/files/Package.h"
#include "system/motion/Motion.h"

namespace vzreplaymotionstest {

using namespace vzreplayfixture;

// 51 rows of level 7, then 4 more (the counter wraps to 21 after 50), then 5 of level 3 (the
// counter stands above 20 and starts again at 0): 60 rows, step ids 0..59.
std::vector<testsupport::StepRow> Rows()
{
    std::vector<testsupport::StepRow> rows;
    for (int i = 0; i < 60; ++i) {
        testsupport::StepRow r{i < 55 ? 7 : 3, i < 55 ? "1234567" : "246", 4, "motion" + std::to_string(i),
                               "wstp_" + std::to_string(i)};
        rows.push_back(r);
    }
    return rows;
}

// The table as the client loads it (from a file, which also fills the four name lists).
void InstallFromFile(CEventsFixture& fx, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(fx.Root() + "/Datas");
    gameplayfixture::WriteFile(fx.Root() + "/Datas/Step_Info.dom", bytes);
    SetCurrentPackage("Datas.bin");
    auto table = std::make_unique<CDomTable>();
    ASSERT_TRUE(table->Load("Step_Info.dom", true));
    SetDomTable(2, std::move(table));
}

float Length(const CMotion* m) { return m ? m->GetLength() : -1.0f; }

class VZReplayMotions : public ::testing::Test {
protected:
    VZReplayMotions()
    {
        InstallFromFile(m_fx, testsupport::StepInfoBytes(Rows()));
        // The motions the tests look for, each of its own length.
        const std::vector<std::pair<std::string, float>> files = {
            {"w_001975.mot", 40}, {"w_003131.mot", 41}, {"w_003168.mot", 42}, {"1000150_dance.mot", 50},
            {"wstp_7.mot", 60},   {"wstp_58.mot", 61}};
        const std::string folder = m_fx.Root() + "/Datas/VZMotion";
        std::filesystem::create_directories(folder);
        for (const auto& [name, length] : files) {
            fixture::MotTrack track;
            track.matrixKeys.push_back({fixture::Translation(0, 0, 0), 0.0f});
            gameplayfixture::WriteFile(folder + "/" + name, fixture::WriteMot({track}, length));
        }
    }
    ~VZReplayMotions() override { testsupport::RemoveStepTables(); }
    CEventsFixture m_fx;
};

TEST_F(VZReplayMotions, StepNamesAndTheSharedCounter)
{
    CProbe* st = m_fx.Load(Song(7, {2}, 2));
    const vzstage::SStepMaps& maps = st->StepMaps();
    auto at = [](const vzstage::SStepMaps::Map& m, int32_t id) {
        const auto it = m.find(id);
        return it == m.end() ? std::string("(none)") : it->second;
    };
    ASSERT_EQ(maps.step.size(), 60u);
    EXPECT_EQ(at(maps.step, 7), "wstp_7.mot");
    EXPECT_EQ(at(maps.male, 7), "wstpm7.mot") << "the fifth character";
    struct SCase {
        int32_t id;
        const char* pool;
        const char* stage1;
        const char* other;
        const char* species;
    };
    const SCase cases[] = {
        {0, "001_2_Game_001.mot", "001_1_Game_160.mot", "000_Game_160_01.mot", "liumangtu_160.mot"},
        {50, "001_2_Game_051.mot", "001_1_Game_160.mot", "000_Game_160_03.mot", "liumangtu_160.mot"},
        {51, "001_2_Game_022.mot", "001_1_Game_160.mot", "000_Game_160_01.mot", "liumangtu_160.mot"},
        {54, "001_2_Game_025.mot", "001_1_Game_160.mot", "000_Game_160_01.mot", "liumangtu_160.mot"},
        {55, "001_2_Game_001.mot", "001_1_Game_80.mot", "000_Game_80_02.mot", "liumangtu_80.mot"},
        {59, "001_2_Game_005.mot", "001_1_Game_80.mot", "000_Game_80_03.mot", "liumangtu_80.mot"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(at(maps.pool[0], c.id), c.pool) << c.id;
        EXPECT_EQ(at(maps.pool[3], c.id), std::string("004") + (c.pool + 3)) << c.id;
        EXPECT_EQ(at(maps.stage1[0], c.id), c.stage1) << c.id;
        EXPECT_EQ(at(maps.other, c.id), c.other) << c.id;
        EXPECT_EQ(at(maps.species[0], c.id), c.species) << c.id;
    }
    EXPECT_EQ(st->MotionLists()[vzstage::LIST_NUMBERED].size(), 69u);
}

// Name lists shorter than the counter give no name rather than a read past their end; a step
// name of four characters has no male form.
TEST(VZReplayMotionNames, ShortListsAndShortNames)
{
    const std::vector<std::string> shortList = {"a.mot", "b.mot"};
    const std::vector<std::string>* pools[4] = {&shortList, &shortList, &shortList, &shortList};
    int counter = 30;
    const vzstage::SStepNames n = vzstage::StepMotionNames(5, "x", 7, pools, counter);
    EXPECT_TRUE(n.pool[0].empty());
    EXPECT_EQ(counter, 31);
    CEventsFixture fx;
    InstallFromFile(fx, testsupport::StepInfoBytes({{3, "246", 4, "m", ""}, {3, "246", 4, "m", "abcd"}}));
    CProbe* st = fx.Load(Song(0, {1}, 1));
    EXPECT_EQ(st->StepMaps().step.count(0), 0u) << "no name, no step";
    EXPECT_EQ(st->StepMaps().step.at(1), "abcd.mot");
    EXPECT_EQ(st->StepMaps().male.at(1), "abcdmmot") << "the fifth character of abcd.mot";
    testsupport::RemoveStepTables();
}

TEST_F(VZReplayMotions, MovesByIndexAndByStep)
{
    CProbe* st = m_fx.Load(Song(0, {2}, 2));
    CDancerVZ* d = st->PutDancer(2);
    st->Record(2);
    const float lengths[3] = {40, 41, 42};
    for (int16_t i = 0; i < 3; ++i) {
        st->PlaySeatMotion(2, i, 1, 250, 0);
        EXPECT_EQ(Length(d->GetPlayed(false).clip), lengths[i]) << i;
        EXPECT_FLOAT_EQ(d->GetPlayed(false).start, 0.25f);
    }
    const uint32_t plays = d->GetPlayed(false).count;
    for (int16_t bad : {int16_t(3), int16_t(-1), int16_t(-32768)})
        st->PlaySeatMotion(2, bad, 1, 0, 0);
    st->PlaySeatMotion(2, 1234, 0, 0, 0); // no such step
    st->PlaySeatMotion(255, 0, 1, 0, 0);
    st->PlaySeatMotion(3, 0, 1, 0, 0); // no dancer
    EXPECT_EQ(d->GetPlayed(false).count, plays);
    st->PlaySeatMotion(2, 7, 0, 0, 0);
    EXPECT_EQ(Length(d->GetPlayed(false).clip), 60);
    st->PlaySeatMotion(2, 58, 0, 0, 2);
    EXPECT_EQ(Length(d->GetPlayed(false).clip), 61);
    st->PlaySeatMotion(2, 7, 0, 0, 1);
    EXPECT_EQ(Length(d->GetPlayed(false).clip), 61) << "companion only";
    // A seat without a record plays nothing.
    CDancerVZ* other = st->PutDancer(4);
    st->PlaySeatMotion(4, 0, 1, 0, 0);
    EXPECT_EQ(other->GetPlayed(false).count, 0u);
}

TEST_F(VZReplayMotions, ACompanionOfSpecies1000150AndSpeedOne)
{
    CProbe* st = m_fx.Load(Song(7, {2}, 2));
    CPlayerInfo& p = st->Record(2);
    if (!p.m_pets[0])
        p.m_pets[0] = new CPetInfo;
    p.m_pets[0]->m_kind = 1000150;
    p.m_pets[0]->m_stage = 1;
    p.m_pCurrentPet = p.m_pets[0];
    const auto& numbered = st->MotionLists()[vzstage::LIST_NUMBERED];
    for (int16_t i = 0; i < 3; ++i) {
        const CMotion* m = st->GetCompanionMotionList(p, i);
        EXPECT_EQ(m, numbered[size_t(15 + i)]) << i;
        EXPECT_EQ(Length(m), 50) << i;
    }
    EXPECT_EQ(Length(numbered[0]), -1.0f) << "1000145_dance.mot is not on disk";
    st->StartSongPlayback();
    EXPECT_EQ(st->GetMode()->GetTempo(), 120.0f);
    EXPECT_EQ(st->SpeedFactor(), 1.0f);
}

} // namespace vzreplaymotionstest
