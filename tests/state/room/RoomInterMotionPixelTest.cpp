// The interaction motions drawn on OpenGL as the client draws a room frame: the motion dialog of
// the starter layout over the room (its panel and list in their colours), and a pair in motion
// 0, the woman stepped beside the man (x + 42), both drawn in their coats' colours there.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/DancerPixels.h"
#include "state/room/InterMotionTable.h"
#include "state/room/StateRoom.h"
#include "support/render/ClientFrame.h"
#include "support/LoginFixture.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/InterMotionLayout.h"
#include "support/starter/StarterDancers.h"

namespace roomintermotionpixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr float kOwnX = -25.0f, kOtherX = 25.0f;

class RoomInterMotionPixels : public testsupport::DancerPixels {
protected:
    CStateRoom* EnterWithTwoDancers()
    {
        CPlayerInfo me = Player("me", kMan);
        me.m_room.interactionCards[intermotion::kCardB] = 101181;
        m_fx->players->AddOrUpdatePlayer(me, true, true);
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
        Steps(*state, 3);
        return state;
    }
    int CoatPixels(const std::vector<uint32_t>& px, float x, uint8_t sex) const
    {
        return testsupport::CountNearSpot(px, *m_h.cameras, x, 63.0f, 0.0f, testsupport::StarterPartColour(sex, 2));
    }
    static int CountIn(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1, uint32_t colour)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour, 8) ? 1 : 0;
        return n;
    }
    CPlayerInfo m_other;
};

TEST_F(RoomInterMotionPixels, TheDialogOverTheRoom)
{
    CStateRoom* state = EnterWithTwoDancers();
    state->OnInterMotionButton(0, nullptr, 0);
    ASSERT_NE(state->GetDialog(RDLG_INTER_MOTION), nullptr);
    Steps(*state, 30); // the opening effects run out
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    using namespace testsupport;
    // The panel's free corner below the description, and the motion list under its rows.
    const int px0 = kInterMotionX + 290, py0 = kInterMotionY + 280;
    EXPECT_GT(CountIn(px, px0, py0, px0 + 50, py0 + 40, kInterMotionPanelColour), 1500) << "the panel";
    const int lx = kInterMotionX + 20, ly = kInterMotionY + 36;
    EXPECT_GT(CountIn(px, lx, ly, lx + 150, ly + 240, kInterMotionListColour), 15000) << "the motion list";
    // Outside the panel the room shows, not the panel.
    EXPECT_EQ(CountIn(px, 10, 150, 60, 190, kInterMotionPanelColour), 0);
}

TEST_F(RoomInterMotionPixels, APairInMotionZero)
{
    CStateRoom* state = EnterWithTwoDancers();
    CMsg play(2132);
    play << std::string("me") << std::string("ann");
    play.Write(uint32_t(101181)).Write(uint8_t(1));
    play.Clear();
    state->OnNetMsg(&play);
    ASSERT_EQ(state->GetSeatActor(0)->m_bModelHold, 1);
    ASSERT_EQ(state->GetSeatActor(1)->m_vPos.x, kOwnX + 42.0f);
    Steps(*state, 2);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_GT(CoatPixels(px, kOwnX, kMan), 100) << "the man where he stood";
    EXPECT_GT(CoatPixels(px, kOwnX + 42.0f, kWoman), 100) << "the woman beside him";
    EXPECT_EQ(CoatPixels(px, kOwnX, kWoman), 0);
}

} // namespace roomintermotionpixeltest
