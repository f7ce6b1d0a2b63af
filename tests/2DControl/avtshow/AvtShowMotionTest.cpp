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
