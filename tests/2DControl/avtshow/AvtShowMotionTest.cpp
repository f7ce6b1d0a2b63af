// The show control's motion update: the item idle remap, the viewport, and what starts without
// a main model or a partner.
#include <gtest/gtest.h>

#include "AvtShowFixture.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"

using namespace Ctl2D;
using avtshow_test::AvtShowFixture;

TEST_F(AvtShowFixture, TheItemIdleRemapFollowsTheTableOrder)
{
    show->SetAvatar(Model({2}), 1);
    uint8_t* flags = show->m_pMain->m_bPoseFlags;
    show->SetMotion(3, false);
    flags[14] = 1;
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 114);
    flags[14] = 0;
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 3);
    // Flag 0 comes first; clearing it moves the category to 114 within the same frame.
    flags[0] = flags[14] = 1;
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 102);
    flags[0] = 0;
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 114);
    // Flag 11 is tested between 7 and 8.
    flags[14] = 0;
    show->SetMotion(3, false);
    flags[8] = flags[11] = 1;
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 134);
    // The win pose is never remapped.
    show->SetMotion(5, false);
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 5);
}

TEST_F(AvtShowFixture, NoMainModelNoPartnerNothingStarts)
{
    CMotionLib lib;
    show->SetMotion(3, true);
    show->UpdateMotion(); // no main model: no pose flags read
    EXPECT_EQ(show->m_nMotion, 3);
    uint8_t mode = 8;
    show->SetAvatarPairEx(Model(), nullptr, mode, 1, 0);
    show->UpdateMotion(); // a couple without a partner: no alternation
    EXPECT_EQ(show->m_bMainPosing, 0);
}

TEST_F(AvtShowFixture, TheViewportGrowsAboutTheCentre)
{
    show->m_x = 100;
    show->m_y = 50;
    show->UpdateMotion();
    EXPECT_EQ(show->m_rcView.left, 100);
    EXPECT_EQ(show->m_rcView.top, 50);
    EXPECT_EQ(show->m_rcView.right, 200);
    EXPECT_EQ(show->m_rcView.bottom, 150);
    show->m_scaleX = show->m_scaleY = 2;
    show->UpdateMotion();
    EXPECT_EQ(show->m_rcView.left, 50);
    EXPECT_EQ(show->m_rcView.top, 0);
    EXPECT_EQ(show->m_rcView.right, 250);
    EXPECT_EQ(show->m_rcView.bottom, 200);
}

namespace {
#include "system/motion/MotionLibTables.inc"

// The clip names of a category in the library's load order.
std::vector<std::string> CategoryNames(bool male, uint32_t category)
{
    std::vector<std::string> out;
    uint32_t list = 0;
    const auto walk = [&](const char* const* names, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (std::string(names[i]) == "~") {
                ++list;
                continue;
            }
            if (list == category)
                out.push_back(names[i]);
        }
    };
    if (male)
        walk(kMaleMotionNames, std::size(kMaleMotionNames));
    else
        walk(kFemaleMotionNames, std::size(kFemaleMotionNames));
    return out;
}

// The show control with a motion library whose categories 0, 3, 4, 76-78 and 114 have every
// clip of both sexes on disk.
class AvtShowClips : public AvtShowFixture {
protected:
    void SetUp() override
    {
        AvtShowFixture::SetUp();
        if (!rs)
            return;
        std::filesystem::create_directories("Datas/petmotion");
        std::filesystem::create_directories("Datas/Baby/BabyMotion");
        for (bool male : {false, true})
            for (uint32_t c : {0u, 3u, 4u, 76u, 77u, 78u, 114u})
                for (const std::string& name : CategoryNames(male, c))
                    AddMotion(name, 10.0f + c);
        lib = std::make_unique<CMotionLib>();
        lib->Load();
    }
    void TearDown() override
    {
        show.reset();
        lib.reset();
        AvtShowFixture::TearDown();
    }
    // Whether the model plays a clip of that category and sex, with that play mode.
    bool Plays(CAvatarModel* m, uint32_t category, uint8_t male, uint32_t loop) const
    {
        CAnimController* c = m->GetAnimController();
        if (!c->IsPlaying() || c->loop != loop)
            return false;
        for (uint32_t i = 0; i < lib->GetCategorySize(category, male); ++i)
            if (c->GetMotion() && c->GetMotion() == lib->GetMotion(category, i, male))
                return true;
        return false;
    }
    static void End(CAvatarModel* m) { m->GetAnimController()->Stop(); }

    std::unique_ptr<CMotionLib> lib;
};
} // namespace

TEST_F(AvtShowClips, OneAvatarReplaysItsCategoryWhenTheClipEnds)
{
    show->SetAvatar(Model({2}), 1);
    show->SetMotion(3, true);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(show->m_pMain, 3, 1, 0));
    const CMotion* first = show->m_pMain->GetAnimController()->GetMotion();
    show->UpdateMotion(); // still playing: nothing new
    EXPECT_EQ(show->m_pMain->GetAnimController()->GetMotion(), first);
    End(show->m_pMain);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(show->m_pMain, 3, 1, 0));
    // Flag 14 (outside the shop) takes category 114.
    show->m_pMain->m_bPoseFlags[14] = 1;
    End(show->m_pMain);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(show->m_pMain, 114, 1, 0));
}

TEST_F(AvtShowClips, PairModes)
{
    // Mode 3, two women: the partner takes the men's clip.
    show->SetCoupleView(Model(), Model(), 0);
    show->SetMotion(3, true);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(show->m_pMain, 3, 0, 1));
    EXPECT_TRUE(Plays(show->m_pPartner, 3, 1, 1));
    // Mode 8, two men: categories c and c + 1, looping.
    uint8_t mode = 8;
    show->SetAvatarPairEx(Model(), Model(), mode, 1, 1);
    show->SetMotion(3, true);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(show->m_pMain, 3, 1, 1));
    EXPECT_TRUE(Plays(show->m_pPartner, 4, 1, 1));
}

TEST_F(AvtShowClips, AMixedCoupleAlternatesRestAndJointPoses)
{
    CCtlAvtShow::CouplePoseCounter() = 0;
    uint8_t mode = 8;
    show->SetAvatarPairEx(Model(), Model(), mode, 1, 0);
    show->SetMotion(3, true);
    CAvatarModel* man = show->m_pMain;
    CAvatarModel* woman = show->m_pPartner;
    show->UpdateMotion();
    EXPECT_TRUE(Plays(man, 76, 1, 0));
    EXPECT_TRUE(Plays(woman, 76, 0, 0));
    EXPECT_FLOAT_EQ(man->localPosition.x, 0);
    EXPECT_FLOAT_EQ(woman->localPosition.x, 0);
    EXPECT_EQ(CCtlAvtShow::CouplePoseCounter(), 1);
    End(man);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(man, 0, 1, 0));
    EXPECT_TRUE(Plays(woman, 0, 0, 0));
    EXPECT_FLOAT_EQ(man->localPosition.x, -9);
    EXPECT_FLOAT_EQ(woman->localPosition.x, 15);
    // Only the partner stops: both go to the next joint pose together.
    End(woman);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(man, 77, 1, 0));
    EXPECT_TRUE(Plays(woman, 77, 0, 0));
    EXPECT_EQ(CCtlAvtShow::CouplePoseCounter(), 2);
    End(man);
    show->UpdateMotion();
    End(man);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(man, 78, 1, 0));
    EXPECT_EQ(CCtlAvtShow::CouplePoseCounter(), 0);
}

TEST_F(AvtShowClips, CompanionsOutOfTheirRangesStayStill)
{
    // Species 1000120 alone gets its named clip only.
    const std::string name = lib->GetPetMotionName(0, 1000120, 1, 0);
    ASSERT_FALSE(name.empty());
    AddMotion("../petmotion/" + name, 12.0f);
    show->SetAvatar(Model(), 0);
    show->m_nViewMode = 5;
    show->SetItemMotionEx(0, 1000120, 1, 1, 1);
    show->UpdateMotion();
    EXPECT_TRUE(show->m_pMain->GetAnimController()->IsPlaying());
    EXPECT_FLOAT_EQ(show->m_pMain->GetAnimController()->GetEndTime(), 12.0f);
    // Mode 7: species 1000120 and baby item 1110000 stay still.
    show->SetAvatarWithPet(Model(), Model(), 1);
    show->SetMotion(3, true);
    show->SetItemMotion(0, 1000120, 1, 1);
    show->UpdateMotion();
    EXPECT_TRUE(Plays(show->m_pMain, 3, 1, 0));
    EXPECT_FALSE(show->m_pPet->GetAnimController()->IsPlaying());
    show->SetAvatarWithBaby(Model(), Model(), 1);
    show->SetHeldItem(3, 1110000, 1, 1);
    show->UpdateMotion();
    EXPECT_FALSE(show->m_pBaby->GetAnimController()->IsPlaying());
}
