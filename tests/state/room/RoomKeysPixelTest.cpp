// The room's options and keys drawn on OpenGL as the client draws a room frame and read back:
// the note view list shows its three entries once `chose` is clicked; the local dancer held on
// the right arrow for a second stands 60 units further right (the starter stage's walk mask lets
// it), its coat there and no longer where it started.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/DancerPixels.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/StarterDancers.h"
#include "ui/QelUIMgr.h"

namespace roomkeyspixeltest {

constexpr uint8_t kMan = 1;
constexpr uint32_t kListColour = testsupport::kRoomSmallButtonTop; // the list's entries' picture, at its top

class RoomKeysPixels : public testsupport::DancerPixels {
protected:
    CStateRoom* EnterAlone()
    {
        m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
        CRoomSession& room = *m_fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        auto* state = new CStateRoom;
        m_fx->Enter(state);
        if (CRoomAvatar* actor = state->GetSeatActor(0))
            actor->SetPosition({0, 0, 0});
        Steps(*state, 3);
        return state;
    }
    int CoatPixels(const std::vector<uint32_t>& px, float x) const
    {
        return testsupport::CountNearSpot(px, *m_h.cameras, x, 63.0f, 0.0f, testsupport::StarterPartColour(kMan, 2));
    }
};

TEST_F(RoomKeysPixels, NoteViewListOpens)
{
    CStateRoom* state = EnterAlone();
    Ctl2D::CCtlBase* list = m_fx->ui->FindCtl("chose_list");
    ASSERT_NE(list, nullptr);
    const std::vector<uint32_t> closed = Frame(*state);
    const int before = testsupport::CountNearIn(closed, list, kListColour);
    m_fx->Click("chose");
    ASSERT_TRUE(list->IsVisible());
    const std::vector<uint32_t> open = Frame(*state);
    EXPECT_GT(testsupport::CountNearIn(open, list, kListColour), before + 20);
    EXPECT_TRUE(m_fx->ui->FindCtl("start")->IsDisabled());
}

TEST_F(RoomKeysPixels, DancerAfterWalkingASecond)
{
    CStateRoom* state = EnterAlone();
    CRoomAvatar* actor = state->GetSeatActor(0);
    ASSERT_NE(actor, nullptr);
    ASSERT_GT(CoatPixels(Frame(*state), 0.0f), 100);
    state->OnRoomKeyDown(205, 0, nullptr);
    for (int i = 0; i < 20; ++i) {
        m_fx->clock->now += 50;
        Steps(*state, 1);
    }
    state->OnRoomKeyUp(205, 0, nullptr);
    // A second at 0.06 units a millisecond, less the first frame that started the walk.
    EXPECT_GT(actor->m_vPos.x, 50.0f);
    EXPECT_LT(actor->m_vPos.x, 62.0f);
    Steps(*state, 2);
    const std::vector<uint32_t> px = Frame(*state);
    EXPECT_GT(CoatPixels(px, actor->m_vPos.x), 100);
    EXPECT_EQ(CoatPixels(px, 0.0f), 0);
}

} // namespace roomkeyspixeltest
