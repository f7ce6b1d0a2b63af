/*
 * Checks how the steps of a loaded dance sequence get their motion indices. LoadSequence packs the
 * steps into the fixture archive, starts it and reads the sequence back; a Resolve call then adds
 * each step's clip to the motion library and stores the position it got in the step. Clips have to
 * be added before LoadSequence, because it writes the archive. The library's lists and the current
 * package are shared state that the tests read back afterwards.
 */
#include <gtest/gtest.h>

#include "system/motion/MotionLibFixture.h"
#include "support/files/SceneFiles.h"
#include "system/motion/DanceSeq.h"
#include "system/files/Package.h"

namespace {
class DanceSeqResolve : public MotionLibFixture {
protected:
    // A sequence of two segments read from "song.dps" in "Datas.bin".
    void LoadSequence(const std::vector<std::string>& first, const std::vector<std::string>& second)
    {
        auto steps = [](const std::vector<std::string>& names) {
            std::vector<fixture::DpsStep> out;
            for (const std::string& n : names)
                out.push_back({n, 1, 2, 0.5f});
            return out;
        };
        m_archive.Add("song.dps", fixture::WriteDps(3, 1, {{1, 8, steps(first)}, {2, 8, steps(second)}}));
        Start();
        SetCurrentPackage("Datas.bin");
        ASSERT_TRUE(m_seq.LoadFromFile("song.dps"));
        ASSERT_EQ(m_seq.GetSegmentCount(), 2u);
    }
    uint32_t Index(uint32_t segment, uint32_t step) const { return m_seq.GetSegment(segment)->steps[step]->motionIndex; }

    CDanceSeq m_seq;
};
} // namespace

TEST_F(DanceSeqResolve, DanceStepsTakeTheirPackageAndTheFemaleClip)
{
    Add("VZMotion", {"w_vz01.mot"});
    Add("motion", {"wdance01.mot", "wdance02.mot"});
    m_lib->AddDanceMotion("earlier.mot"); // positions continue after what the list holds
    // The five steps take positions 1 to 5 in reading order, since position 0 is already used.
    LoadSequence({"m_vz01.mot", "mdance01.mot"}, {"w_vz01.mot", "wdance02.mot", "M_vz01.mot"});
    EXPECT_TRUE(m_seq.ResolveMotions());
    EXPECT_EQ(Index(0, 0), 1u);
    EXPECT_EQ(Index(0, 1), 2u);
    EXPECT_EQ(Index(1, 0), 3u);
    EXPECT_EQ(Index(1, 1), 4u);
    EXPECT_EQ(Index(1, 2), 5u);
    EXPECT_EQ(Len(m_lib->GetDanceMotion(1)), LengthOf("VZMotion", "w_vz01.mot"));
    // The m_ and w_ spellings both end at w_vz01.mot, so the two positions hold one shared clip.
    EXPECT_EQ(m_lib->GetDanceMotion(3), m_lib->GetDanceMotion(1));
    EXPECT_EQ(Len(m_lib->GetDanceMotion(2)), LengthOf("motion", "wdance01.mot"));
    EXPECT_EQ(Len(m_lib->GetDanceMotion(4)), LengthOf("motion", "wdance02.mot"));
    // "M_" is not a second-style prefix: looked up (and missing) in the other package.
    EXPECT_EQ(m_lib->GetDanceMotion(5), nullptr);
    std::string package;
    ASSERT_TRUE(GetCurrentPackage(package));
    // Resolving leaves the package of the last step selected, and that step's capital M_ sent it
    // to motion.bin.
    EXPECT_EQ(package, "Datas\\motion.bin");
}

TEST_F(DanceSeqResolve, CompanionStepsUseThePetAndBabyPackages)
{
    Add("petmotion", {"ppet01.mot", "ppet02.mot"});
    Add("Baby\\Babymotion", {"bbstep01.mot"});
    LoadSequence({"ppet01.mot"}, {"ppet02.mot"});
    EXPECT_TRUE(m_seq.ResolvePetMotions());
    EXPECT_EQ(Index(0, 0), 0u);
    EXPECT_EQ(Index(1, 0), 1u);
    EXPECT_EQ(Len(m_lib->GetCompanionMotion(1)), LengthOf("petmotion", "ppet02.mot"));
    EXPECT_EQ(m_lib->GetDanceMotionCount(), 0u);

    CDanceSeq baby;
    fixture::DpsStep step{"bbstep01.mot", 1, 2, 0.5f};
    const std::vector<uint8_t> bytes = fixture::WriteDps(2, 0, {{1, 4, {step, step}}});
    ASSERT_TRUE(baby.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_TRUE(baby.ResolveBabyMotions());
    // Both steps name the same clip, yet each gets its own position, 2 and 3, after the two pet
    // clips.
    EXPECT_EQ(baby.GetSegment(0)->steps[1]->motionIndex, 3u);
    EXPECT_EQ(Len(m_lib->GetCompanionMotion(2)), LengthOf("Baby\\Babymotion", "bbstep01.mot"));
    EXPECT_EQ(m_lib->GetCompanionMotion(3), m_lib->GetCompanionMotion(2));
}

TEST_F(DanceSeqResolve, WithoutALibraryIndicesStay)
{
    LoadSequence({"mdance01.mot"}, {});
    // With the library gone, resolving still reports success and the step's index keeps its 0.
    m_lib.reset();
    EXPECT_TRUE(m_seq.ResolveMotions());
    EXPECT_TRUE(m_seq.ResolvePetMotions());
    EXPECT_EQ(Index(0, 0), 0u);
}
