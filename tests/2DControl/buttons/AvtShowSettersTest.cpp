// The avatar show's small setters: turn wrapping, the style index bound, motion resets, input
// only while dragging is allowed.
#include <gtest/gtest.h>

#include "../TestCtl.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "system/input/InputEvent.h"

using namespace Ctl2D;

// The turn is in degrees and moves 5 at a time, and the result stays from 0 up to but not
// including 360. So 357 + 5 = 362 becomes 2, and 355 + 5 = 360 becomes 0. Starts several circles
// out are folded back as well: -725 - 5 = -730 becomes 350.
TEST(AvtShowSetters, TheTurnWrapsIntoAFullCircle) {
    const struct {
        float from;
        bool inc;
        float to;
    } cases[] = {{357, true, 2}, {3, false, 358}, {0, false, 355}, {355, true, 0}, {720, true, 5}, {-725, false, 350}};
    for (const auto& c : cases) {
        CCtlAvtShow show;
        show.m_fTurn = c.from;
        c.inc ? show.RotateInc() : show.RotateDec();
        EXPECT_FLOAT_EQ(show.m_fTurn, c.to) << c.from;
    }
}

TEST(AvtShowSetters, StyleIndexMotionsAndClear) {
    CCtlAvtShow show;
    EXPECT_EQ(show.m_nFramePart, 255);
    // 21 is accepted and 22 is refused, which leaves the earlier value in place instead of
    // clamping or clearing it.
    show.SetStyleIndex(21);
    show.SetStyleIndex(22);
    EXPECT_EQ(show.m_nFramePart, 21);
    show.SetMotion(7, true);
    EXPECT_EQ(show.m_nMotion, 7);
    EXPECT_EQ(show.m_bMotionFlag, 1);
    const int32_t item = 25793;
    show.SetMotionForItem(9, &item, false);
    EXPECT_EQ(show.m_motionItem, 25793);
    // Both fields get values that differ from the reset state first, so the checks after
    // ResetMotion prove that it wrote them.
    show.m_dwTurnStamp = 4;
    show.m_dwTurnInterval = 99;
    show.ResetMotion();
    EXPECT_EQ(show.m_dwTurnStamp, 0xFFFFFFFFu);
    EXPECT_EQ(show.m_dwTurnInterval, 0u);
    show.SetItemMotionEx(2, 1000122, 1, 0, 3);
    EXPECT_EQ(show.m_nPetSituation, 2);
    EXPECT_EQ(show.m_nPetKind, 1000122);
    EXPECT_EQ(show.m_bPetClip, 1);
    EXPECT_EQ(show.m_bCompanionBlend, 0);
    EXPECT_EQ(show.m_nPetStage, 3);
    show.SetHeldItem(4, 1100001, 1, 1);
    EXPECT_EQ(show.m_nBabySituation, 4);
    EXPECT_EQ(show.m_nBabyItem, 1100001);
    EXPECT_EQ(show.m_bBabyClip, 1);
    // One step is 1 unit: x goes from 1 up to 2 and z from 3 down to 2.
    show.SetCamera(1, 2, 3);
    show.IncViewX();
    show.DecViewZ();
    EXPECT_FLOAT_EQ(show.m_vFramePos[0], 2);
    EXPECT_FLOAT_EQ(show.m_vFramePos[2], 2);
    EXPECT_EQ(show.m_pPetInfo->m_stage, 255);
    EXPECT_EQ(show.m_pPetInfo->m_dress[12], kNoItem);
    const SRectI r{0, 0, 10, 10};
    show.Create("s", &r, nullptr);
    // Shown by hand so that Clear has a visible label to hide.
    show.m_pLabel->SetVisible(true);
    show.Clear();
    EXPECT_FALSE(show.m_pLabel->IsVisible());
    // Released twice on purpose: the second call finds the resources already gone, and slot 0
    // still reads null.
    CCtlAvtShow::ReleaseSharedResources();
    CCtlAvtShow::ReleaseSharedResources();
    EXPECT_EQ(CCtlAvtShow::SharedResource(0), nullptr);
}

TEST(AvtShowSetters, InputOnlyWhileDraggingIsAllowed) {
    testctl::SCaptureReset reset;
    CCtlAvtShow show;
    show.m_localRect = {0, 0, 50, 50};
    // The same press, inside the 50 x 50 rectangle both times, is refused here and taken below;
    // the drag flag alone makes the difference.
    EXPECT_FALSE(show.OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 10, 10)));
    show.m_bDragEnabled = 1;
    EXPECT_TRUE(show.OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 10, 10)));
}
