// Two seated dancers of the starter set drawn on OpenGL as the client draws a room frame (the
// 3D scene, the seat overlays, the room's portrait pass, the screen) and read back: each dancer
// stands in its coat's colour where the camera sees it, with its plate's name over its head;
// the local dancer's portrait shows its face in its target and in AvatarView1, and again after
// a forced device reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/room/RoomOverheadPlate.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "state/DancerPixels.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/StarterDancers.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"

namespace roomdancerspixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr float kOwnX = -25.0f, kOtherX = 25.0f;

class RoomDancersPixels : public testsupport::DancerPixels {
protected:
    // Two dancers: the local man in seat 0 on the left, a woman in seat 1 on the right.
    CStateRoom* EnterWithTwoDancers()
    {
        m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
        m_other = Player("ann", kWoman);
        CRoomSession& room = *m_fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = room.seatStates[1] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.seatPlayers[1] = &m_other;
        auto* state = new CStateRoom;
        m_fx->Enter(state);
        for (auto [seat, x] : {std::pair{0, kOwnX}, {1, kOtherX}})
            if (CRoomAvatar* actor = state->GetSeatActor(seat))
                actor->SetPosition({x, 0, 0});
        // The frame's steps place the dancers, their plates and the camera that follows the
        // local dancer.
        Steps(*state, 3);
        return state;
    }
    std::vector<uint32_t> Portrait(CStateRoom* state, int seat)
    {
        return DancerPixels::Portrait(state->GetPortraitSurface(seat));
    }
    // Coat pixels within 15 pixels of the spot of a dancer's coat centre.
    int CoatPixels(const std::vector<uint32_t>& px, float x, uint8_t sex) const
    {
        return testsupport::CountNearSpot(px, *m_h.cameras, x, 63.0f, 0.0f, testsupport::StarterPartColour(sex, 2));
    }

    CPlayerInfo m_other;
};

TEST_F(RoomDancersPixels, TwoDancersWithPlatesAndThePortraitAgainAfterAReset)
{
    CStateRoom* state = EnterWithTwoDancers();
    ASSERT_NE(state->GetSeatActor(0), nullptr);
    ASSERT_NE(state->GetSeatActor(1), nullptr);
    ASSERT_NE(state->GetPortraitSurface(0), nullptr);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);

    // Each dancer stands in its coat's colour; neither coat shows at the other's place.
    EXPECT_GT(CoatPixels(px, kOwnX, kMan), 100);
    EXPECT_GT(CoatPixels(px, kOtherX, kWoman), 100);
    EXPECT_EQ(CoatPixels(px, kOwnX, kWoman), 0);
    EXPECT_EQ(CoatPixels(px, kOtherX, kMan), 0);

    // The plates stand over the heads with the players' names.
    auto platesOverHeads = [&](const std::vector<uint32_t>& frame) {
        for (auto [seat, x] : {std::pair{0, kOwnX}, {1, kOtherX}}) {
            const SOverheadPlate& plate = state->GetPlate(seat);
            ASSERT_NE(plate.name, nullptr);
            EXPECT_TRUE(plate.plate->IsVisible()) << seat;
            const plat::math::Vector3 head = testsupport::ScreenSpot(*m_h.cameras, x, testsupport::kStarterHeadHeight, 0);
            Ctl2D::SRectI r{0, 0, plate.name->m_localRect.right - plate.name->m_localRect.left,
                            plate.name->m_localRect.bottom - plate.name->m_localRect.top};
            plate.name->LocalToScreen(&r);
            EXPECT_LT(r.bottom, int(head.y)) << "seat " << seat << " name over the head";
            EXPECT_LT(std::abs((r.left + r.right) / 2 - int(head.x)), 100) << "seat " << seat;
            EXPECT_GT(testsupport::CountNearIn(frame, plate.name, plate.name->GetTextColor()), 3)
                << "seat " << seat << " name drawn";
        }
    };
    platesOverHeads(px);

    // The local dancer's portrait: its face fills the middle of its target, its hair the top,
    // which is what the starter layout's small seat view (78 x 11) shows of it; the woman's
    // seat view shows her hair.
    const uint32_t manFace = testsupport::StarterPartColour(kMan, 0);
    const uint32_t manHair = testsupport::StarterPartColour(kMan, 1);
    auto faceInPortrait = [&] {
        const std::vector<uint32_t> portrait = Portrait(state, 0);
        return portrait.size() == 99u * 80u && testsupport::NearColour(portrait[40 * 99 + 49], manFace, 24) &&
               testsupport::NearColour(portrait[3 * 99 + 49], manHair, 24);
    };
    EXPECT_TRUE(faceInPortrait());
    Ctl2D::CCtlBase* view1 = m_fx->ui->FindCtl("AvatarView1");
    EXPECT_GT(testsupport::CountNearIn(px, view1, manHair), 100);
    EXPECT_GT(testsupport::CountNearIn(px, m_fx->ui->FindCtl("AvatarView2"), testsupport::StarterPartColour(kWoman, 1)), 100);

    // A failed reset releases the targets' surfaces; the next frame takes them again and draws
    // the portrait anew.
    m_h.rs->SetResetFailed(true);
    state->CheckPortraitReset();
    ASSERT_EQ(state->GetPortraitSurface(0), nullptr);
    const std::vector<uint32_t> again = Frame(*state);
    ASSERT_NE(state->GetPortraitSurface(0), nullptr);
    EXPECT_TRUE(faceInPortrait());
    EXPECT_GT(testsupport::CountNearIn(again, view1, manHair), 100);
    EXPECT_GT(CoatPixels(again, kOwnX, kMan), 100);
    // The steps after a portrait pass find the dancers where they stand, not where the portrait
    // put them: the plates stay over the heads.
    Steps(*state, 1);
    platesOverHeads(Frame(*state));
}

// The box of the pixels of one colour within `reach` pixels left and right of screen column
// `cx`: left, top, right, bottom (left > right when there are none).
std::array<int, 4> ColourBox(const std::vector<uint32_t>& px, uint32_t colour, int cx, int reach)
{
    std::array<int, 4> box{800, 600, -1, -1};
    for (int y = 0; y < 600; ++y)
        for (int x = std::max(0, cx - reach); x < std::min(800, cx + reach); ++x)
            if (testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour, 24)) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
            }
    return box;
}

// A dancer is drawn as a person: the head over the torso, an arm hanging on either side of it
// with a hand at its end, the legs under it.
TEST_F(RoomDancersPixels, TheDancerStandsAsAPersonHeadOverTorsoArmsBesideIt)
{
    CStateRoom* state = EnterWithTwoDancers();
    ASSERT_NE(state->GetSeatActor(0), nullptr);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    const int cx = int(testsupport::ScreenSpot(*m_h.cameras, kOwnX, 63.0f, 0).x);
    const int reach = int(std::abs(testsupport::ScreenSpot(*m_h.cameras, kOwnX + 22, 63.0f, 0).x - float(cx)));
    ASSERT_GT(reach, 10) << "the dancer is big enough to tell its parts apart";
    const auto face = ColourBox(px, testsupport::StarterPartColour(kMan, 0), cx, reach);
    const auto coat = ColourBox(px, testsupport::StarterPartColour(kMan, 2), cx, reach);
    const auto hands = ColourBox(px, testsupport::StarterPartColour(kMan, 4), cx, reach);
    const auto trousers = ColourBox(px, testsupport::StarterPartColour(kMan, 3), cx, reach);
    ASSERT_LE(face[0], face[2]) << "the head is drawn";
    ASSERT_LE(coat[0], coat[2]) << "the torso is drawn";
    ASSERT_LE(hands[0], hands[2]) << "the hands are drawn";
    ASSERT_LE(trousers[0], trousers[2]) << "the legs are drawn";

    // The head stands over the middle of the torso, narrower than it.
    EXPECT_LT(face[1], coat[1]) << "the head's top over the torso's";
    EXPECT_LT((face[1] + face[3]) / 2, (coat[1] + coat[3]) / 2);
    EXPECT_LT(std::abs((face[0] + face[2]) / 2 - (coat[0] + coat[2]) / 2), 4) << "the head over the torso's middle";
    EXPECT_LT(face[2] - face[0], coat[2] - coat[0]);
    // The legs go on down from the torso.
    EXPECT_GT(trousers[3], coat[3]);
    // The hands hang on both sides, at the ends of the arms: below the shoulders, beside the body.
    const int mid = (coat[0] + coat[2]) / 2;
    EXPECT_LT(hands[0], mid - (coat[2] - coat[0]) / 4) << "a hand left of the torso";
    EXPECT_GT(hands[2], mid + (coat[2] - coat[0]) / 4) << "a hand right of the torso";
    EXPECT_GT(hands[1], (coat[1] + coat[3]) / 2 - (coat[3] - coat[1]) / 4) << "the hands hang below the shoulders";
    // Between a sleeve and the chest the background shows through: the arms are apart from the body.
    int rowsWithAGap = 0;
    for (int y = coat[1]; y <= coat[3]; ++y) {
        int runs = 0;
        bool inside = false;
        for (int x = coat[0]; x <= coat[2]; ++x) {
            const bool on = testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], testsupport::StarterPartColour(kMan, 2), 24);
            runs += on && !inside;
            inside = on;
        }
        rowsWithAGap += runs >= 3;
    }
    EXPECT_GT(rowsWithAGap, 3) << "rows of sleeve, chest, sleeve";
}

} // namespace roomdancerspixeltest
