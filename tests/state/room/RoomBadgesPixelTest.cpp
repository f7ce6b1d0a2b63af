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
    int PicturePixels(const std::vector<uint32_t>& px, const char* control, uint32_t colour)
    {
        return testsupport::CountNearIn(px, m_fx->ui->FindCtl(control), colour);
    }
};

TEST_F(RoomBadgesPixels, RingWindowShowsTheTwoRings)
{
    CStateRoom* state = EnterSevenLaneRoom();
    const std::vector<uint32_t> px = Frame(*state);
    EXPECT_GT(PicturePixels(px, "plm_ring_1", testsupport::RoomRingColour(1)), kShownPixels);
    EXPECT_GT(PicturePixels(px, "plm_ring_6", testsupport::RoomRingColour(6)), kShownPixels);
    for (int n : {2, 3, 4, 5}) {
        const std::string name = "plm_ring_" + std::to_string(n);
        EXPECT_EQ(PicturePixels(px, name.c_str(), testsupport::RoomRingColour(n)), 0) << name;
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

} // namespace roombadgespixeltest
