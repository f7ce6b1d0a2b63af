// The song screen of the second play style's normal mode drawn on OpenGL as the client draws a
// frame and read back, over the starter set: a stage of the test's own (scene 5: a wide floor in
// one colour) under three dancers, the player windows of the two other seats hung on their
// dancers (each seat's perfect word shows its block there), and the HUD over it all (the song's
// name, tempo and time).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/DancerVZ.h"
#include "net/Msg.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "support/render/ClientFrame.h"
#include "support/render/ScenePixels.h"
#include "support/starter/StarterDancers.h"
#include "system/stage/StageScene.h"
#include "VZPlayPixels.h"

namespace vzplayscreenpixeltest {

using vzplaypixels::CQuietState;
using vzplaypixels::OnScreen;

constexpr int32_t kScene = 5;
constexpr uint32_t kFloorColour = 0xFF2F6FB0u;
constexpr uint32_t kBlockColour = 0xFF60A040u; // our layouts' block, which a shown word shows

class VZPlayScreenPixels : public vzplaypixels::VZPlayPixels {
protected:
    void SetUp() override
    {
        // The stage: a box 800 wide whose top is the floor at height 0.
        m_extraData = [](ArchiveWriter& archive) {
            fixture::StageSceneWriter scene(archive);
            const std::string package = CStageScene::GetPackageName(kScene);
            scene.AddStage(package, {fixture::BoxPart({0, -400, 0}, 400, "vz_floor.dds")});
            scene.AddTextures(package, {"vz_floor.dds"}, kFloorColour);
        };
        VZPlayPixels::SetUp();
    }
};

// Seat 1's perfect (4081): grade 0, 300 points, a streak of 2.
CMsg SeatPerfect(uint8_t seat)
{
    CMsg m(4081);
    m.Write<uint8_t>(seat).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(0);
    m.Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint16_t>(0);
    m.Write<int16_t>(7).Write<int32_t>(300).Write<uint8_t>(6).Write<uint8_t>(0);
    m.Write<int16_t>(3).Write<uint8_t>(2).Write<uint8_t>(0).Write<uint8_t>(0).Write<float>(0.25f);
    return m;
}

TEST_F(VZPlayScreenPixels, TheNormalScreenOverAStageWithTwoSeatWindowsAndTheHud)
{
    // The local player at seat 0 and two others at seats 1 and 2, whose windows show their words.
    m_song.SetSongName("Pixel Song");
    CQuietState* st = EnterReady(kScene, true);
    ASSERT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_READY);
    ASSERT_EQ(st->GetDancerCount(), 3u);
    // The start now (4028), then the normal mode's wait of 5000 ms.
    CMsg start(4028);
    start.Write<uint32_t>(m_fx->clock->now);
    st->OnNetMsg(&start);
    for (int i = 0; i < 400 && st->GetPlayPhase() < CStateGamePlay_VZ::PLAY_STARTING; ++i)
        Step(*st, 20);
    ASSERT_GE(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_STARTING);
    for (uint8_t seat : {uint8_t(1), uint8_t(2)}) {
        CMsg perfect = SeatPerfect(seat);
        st->OnNetMsg(&perfect);
    }
    Step(*st, 20);
    const std::vector<uint32_t> px = Frame(*st);
    ASSERT_EQ(px.size(), 800u * 600u);

    // The stage's floor fills much of the lower half of the screen.
    EXPECT_GT(testsupport::CountNear(px, 0, 300, 800, 600, kFloorColour, 24), 800 * 300 / 3) << "the floor";

    // Each dancer on the floor in its coat's colour.
    std::vector<plat::math::Vector3> heads, feet;
    for (uint8_t seat = 0; seat < 3; ++seat) {
        const CDancerVZ* d = st->GetDancer(st->SeatToDancer(seat));
        ASSERT_NE(d, nullptr);
        const plat::math::Vector3 at = d->m_vBasePos;
        const uint8_t sex = seat == 1 ? vzplaypixels::kWoman : vzplaypixels::kMan;
        EXPECT_GT(testsupport::CountNearSpot(px, *m_h.cameras, at.x, 63.0f, at.z, testsupport::StarterPartColour(sex, 2)), 50)
            << "dancer of seat " << int(seat);
        heads.push_back(testsupport::ScreenSpot(*m_h.cameras, at.x, testsupport::kStarterHeadHeight, at.z));
        feet.push_back(testsupport::ScreenSpot(*m_h.cameras, at.x, 0.0f, at.z));
    }
    // Seats 1 and 2: the perfect word of each seat's window, in our block (32 pixels wide), hung
    // on its own dancer (the window stands 150 pixels above the dancer's anchor at its feet);
    // the own seat's window shows none (the own word is the screen's).
    for (uint8_t seat : {uint8_t(1), uint8_t(2)}) {
        Ctl2D::CCtlBase* word = st->Screen().seat[seat].words.word[0].window;
        ASSERT_NE(word, nullptr);
        EXPECT_TRUE(word->IsVisible()) << "seat " << int(seat);
        const Ctl2D::SRectI r = OnScreen(word);
        EXPECT_GT(testsupport::CountNear(px, r.left, r.top, r.right, r.bottom, kBlockColour, 8),
                  32 * (r.bottom - r.top) * 9 / 10)
            << "seat " << int(seat) << "'s perfect";
        const plat::math::Vector3& head = heads[seat];
        EXPECT_LT(std::abs((r.left + r.right) / 2 - int(head.x)), 80) << "over the dancer of seat " << int(seat);
        EXPECT_GT(r.top, int(head.y) - 100) << "at the dancer of seat " << int(seat);
        EXPECT_LT(r.bottom, int(feet[seat].y)) << "above the feet of seat " << int(seat);
    }
    EXPECT_NE(OnScreen(st->Screen().seat[1].words.word[0].window).left,
              OnScreen(st->Screen().seat[2].words.word[0].window).left)
        << "two windows, at two dancers";
    Ctl2D::CCtlBase* own = st->Screen().seat[0].words.word[0].window;
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsVisible());

    // The HUD over the stage: the song's name, tempo and time.
    const vzplay::SScreenRefs& hud = st->Screen();
    ASSERT_NE(hud.songName, nullptr);
    EXPECT_EQ(hud.songName->GetText(), "Pixel Song");
    for (Ctl2D::CCtlLabel* label : {hud.songName, hud.songBpm, hud.songTime}) {
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetText().empty()) << label->m_name;
        EXPECT_GT(testsupport::CountNearIn(px, label, label->GetTextColor()), 5) << label->m_name;
    }
}

} // namespace vzplayscreenpixeltest
