// Developer state 30: its catalogue reader over fixture bytes, the avatar of each sex with its
// default meshes, and what leaving and destruction free.
#include <gtest/gtest.h>

#include <string>

#include "../avatar/BuilderFixture.h"
#include "state/StateAvatarView.h"
#include "platform/Settings.h"
#include "state/StateFactory.h"
#include "system/scene/SceneMgr.h"

namespace {
// Hands the text over as bytes with an explicit length, so both kinds of line end, "\r\n" and
// "\n", reach the reader unchanged.
std::vector<CAvatarViewDress> Parse(const std::string& text)
{
    return ParseAvatarViewDress(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
} // namespace

TEST(AvatarViewDress, LinesUntilTheFirstWithoutFourFields)
{
    const std::string longName(300, 'x');
    const auto list = Parse("b_hair.msh boy hair 1\r\n"
                            "g_leg1.msh girl leg 2\n" +
                            longName + " girl leg 3\n"
                            "g_leg2.msh Boy leg 4\n"
                            "odd.msh girl tail 5\n"
                            "short.msh girl\n"
                            "after.msh girl leg 6\n");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].m_strMesh, "b_hair.msh");
    EXPECT_EQ(list[0].m_nFemale, 0);
    EXPECT_EQ(list[0].m_nSlot, 1);
    EXPECT_EQ(list[1].m_nSlot, 3);
    EXPECT_EQ(list[2].m_strMesh, "g_leg2.msh");
    EXPECT_EQ(list[2].m_nFemale, 1); // only "boy" exactly is a boy
    EXPECT_EQ(list[3].m_nSlot, CAvatarViewDress::kNoSlot);
    EXPECT_TRUE(Parse("").empty());
    // Four words are present, yet the last is no number, so the line gives no entry.
    EXPECT_TRUE(Parse("a b c notanumber\n").empty());
}

TEST(AvatarViewState, TheTableMakesStateThirtyForDevelopersOnly)
{
    plat::GetSettings().SetInt("debug.developerStates", 1);
    std::unique_ptr<IState> s(CStateFactory::Create(30));
    EXPECT_NE(dynamic_cast<CStateAvatarView*>(s.get()), nullptr);
    // Serves the second check and also keeps the setting from reaching later tests. The check
    // above is an EXPECT, which does not return, so its failure cannot skip this.
    plat::GetSettings().Erase("debug.developerStates");
    EXPECT_EQ(CStateFactory::Create(30), nullptr);
}

class AvatarViewFixture : public avatar_test::BuilderFixture {};

TEST_F(AvatarViewFixture, EachSexWearsItsDefaultsAndLeavingFreesEverything)
{
    using namespace avatar_test;
    // The sex letter starts each file name: m0007_hair.msh and mrest0001.mot for one,
    // w0007_hair.msh and wrest0001.mot for the other.
    for (const char* sex : {"m", "w"}) {
        for (const char* part : {"hair", "head", "upper", "under", "foot", "glove"})
            AddMesh(kAvatarDir, std::string(sex) + "0007_" + part + ".msh");
        for (int i = 1; i <= 3; ++i)
            testsupport::WriteBytes(std::string(kAvatarDir) + "/" + sex + "rest000" + std::to_string(i) + ".mot",
                                    fixture::WriteMot({}, 10.0f));
    }
    {
        // The inner block ends the state's life before the last node count, which therefore checks
        // the destructor.
        CStateAvatarView state;
        state.SetGender(nullptr, 1);
        ASSERT_NE(state.GetAvatar(), nullptr);
        EXPECT_EQ(PartFile(state.GetAvatar(), 2), "w0007_upper.msh");
        EXPECT_EQ(PartFile(state.GetAvatar(), 4), "w0007_glove.msh");
        EXPECT_NE(state.GetRestMotion(0), nullptr);
        EXPECT_EQ(state.GetAvatar()->GetParent(), scene.GetRoot());
        // The switch has to take the first avatar out of the scene; otherwise the count below
        // would be 3.
        state.SetGender(nullptr, 0);
        EXPECT_EQ(PartFile(state.GetAvatar(), 1), "m0007_hair.msh");
        EXPECT_EQ(CountNodes(scene.GetRoot()), 2); // the root and one avatar
        state.OnPartType(nullptr, 3);              // no lists: nothing to fill, nothing breaks
        state.OnPartModel(nullptr, -1);
        state.Leave();
        EXPECT_EQ(state.GetAvatar(), nullptr);
        EXPECT_EQ(state.GetCamera(), nullptr);
        EXPECT_EQ(state.GetRestMotion(0), nullptr);
        EXPECT_EQ(CountNodes(scene.GetRoot()), 1);
        state.SetGender(nullptr, 1); // the destructor frees what Leave did not
    }
    EXPECT_EQ(CountNodes(scene.GetRoot()), 1);
}
