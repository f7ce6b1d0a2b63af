// The ring window, the angel flower choice and the hunt's catch ball drawn on OpenGL as the
// client draws a room frame and read back: a seven-lane room with two rings shows exactly their
// two pictures (the others not drawn); a click on the flower kind's right arrow swaps the kind
// picture shown; a hunt room shows the empty catch ball, then the chosen ball's frame and name.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/DancerPixels.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/starter/RoomLayout.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"

namespace roombadgespixeltest {

constexpr uint8_t kMan = 1;
constexpr uint32_t kRingMadness = 1, kRingDarkness = 0x1000000;
// A cell of 78 x 11 shows its picture over most of its pixels; a hidden one over none.
constexpr int kShownPixels = 300;

class RoomBadgesPixels : public testsupport::DancerPixels {
protected:
    CStateRoom* EnterSevenLaneRoom(uint8_t specialMode = 0)
    {
        m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
        CRoomSession& room = *m_fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.keyStyle = 6;
        room.ringEffect1 = kRingMadness;
        room.ringEffect2 = kRingDarkness;
        room.specialMode = specialMode;
        auto* state = new CStateRoom;
        m_fx->Enter(state);
        state->RefreshRings();
        Steps(*state, 2);
        return state;
    }
    int PicturePixels(const std::vector<uint32_t>& px, const char* control, uint32_t colour, int tolerance = 24)
    {
        return testsupport::CountNearIn(px, m_fx->ui->FindCtl(control), colour, tolerance);
    }
};

TEST_F(RoomBadgesPixels, RingWindowShowsTheTwoRings)
{
    CStateRoom* state = EnterSevenLaneRoom();
    const std::vector<uint32_t> px = Frame(*state);
    EXPECT_GT(PicturePixels(px, "plm_ring_1", testsupport::RoomRingColour(1)), kShownPixels);
    EXPECT_GT(PicturePixels(px, "plm_ring_6", testsupport::RoomRingColour(6)), kShownPixels);
    // A hidden ring's cell lies over the stage, where a lit dancer's clothes may come near a
    // ring's colour: a picture is flat, so the hidden ones are looked for at its exact colour.
    for (int n : {2, 3, 4, 5}) {
        const std::string name = "plm_ring_" + std::to_string(n);
        EXPECT_EQ(PicturePixels(px, name.c_str(), testsupport::RoomRingColour(n), 2), 0) << name;
    }
}

TEST_F(RoomBadgesPixels, AngelFlowerKindPictureFollowsTheArrow)
{
    CStateRoom* state = EnterSevenLaneRoom();
    state->RefreshAngelFlower();
    const std::vector<uint32_t> before = Frame(*state);
    EXPECT_GT(PicturePixels(before, "AFitemPic_0", testsupport::RoomFlowerKindColour(0)), kShownPixels);
    EXPECT_EQ(PicturePixels(before, "AFitemPic_1", testsupport::RoomFlowerKindColour(1)), 0);
    m_fx->Click("AFitemRight");
    EXPECT_EQ(state->GetAngelFlowerKind(), 1);
    const std::vector<uint32_t> after = Frame(*state);
    EXPECT_EQ(PicturePixels(after, "AFitemPic_0", testsupport::RoomFlowerKindColour(0)), 0);
    EXPECT_GT(PicturePixels(after, "AFitemPic_1", testsupport::RoomFlowerKindColour(1)), kShownPixels);
}

TEST_F(RoomBadgesPixels, HuntPanelShowsTheCatchBall)
{
    CMonsterHuntMgr hunt;
    CStateRoom* state = EnterSevenLaneRoom(2);
    state->RefreshSpecialModePanel(nullptr);
    const std::vector<uint32_t> none = Frame(*state);
    EXPECT_GT(PicturePixels(none, "lbl_catchball", testsupport::RoomCatchBallColour(0)), kShownPixels);
    EXPECT_FALSE(m_fx->ui->FindCtl("lbl_catchballname")->IsVisible());

    const int32_t ball = 2, count = 5;
    hunt.SelectBall(&ball);
    hunt.SetBallCount(&count);
    state->RefreshSpecialModePanel(nullptr);
    const std::vector<uint32_t> chosen = Frame(*state);
    EXPECT_EQ(PicturePixels(chosen, "lbl_catchball", testsupport::RoomCatchBallColour(0)), 0);
    EXPECT_GT(PicturePixels(chosen, "lbl_catchball", testsupport::RoomCatchBallColour(3)), kShownPixels);
    EXPECT_GT(PicturePixels(chosen, "lbl_catchballname", testsupport::RoomCatchBallNameColour(2)), kShownPixels);
}

// The host's 开始 stands under the stage on its light picture with its caption drawn inside it:
// a caption is dark strokes in the middle of the button, none at its edges.
TEST_F(RoomBadgesPixels, StartButtonShowsItsCaption)
{
    CStateRoom* state = EnterSevenLaneRoom();
    Ctl2D::CCtlBase* start = m_fx->ui->FindCtl("start");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->IsVisible());
    const std::vector<uint32_t> px = Frame(*state);
    Ctl2D::SRectI r{0, 0, start->m_localRect.right - start->m_localRect.left, start->m_localRect.bottom - start->m_localRect.top};
    start->LocalToScreen(&r);
    EXPECT_EQ(r.left, testsupport::kRoomButtonsX);
    EXPECT_EQ(r.top, testsupport::kRoomButtonsY);
    EXPECT_GE(r.bottom, testsupport::kRoomStageBottom) << "under the stage";
    auto dark = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const uint32_t c = px[size_t(y) * 800 + size_t(x)];
                if (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 0x70)
                    ++n;
            }
        return n;
    };
    const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    EXPECT_GT(dark(midX - 20, midY - 8, midX + 20, midY + 8), 20) << "开始 drawn in the button's middle";
    EXPECT_EQ(dark(r.left + 2, r.top + 2, r.left + 12, r.bottom - 2), 0) << "the picture shows at its left end";
    EXPECT_GT(testsupport::CountNearIn(px, start, 0xFFE8C474u, 40), 500) << "the button's light picture";
}

} // namespace roombadgespixeltest
