// The companion motion menu and a monkey expression drawn on OpenGL as the client draws a room
// frame on the starter set: the click on the own dancer opens the menu at the mouse, over the
// room with the dancer still drawn beside it, and its single group shows its buttons; 3039 puts
// `Expressions\Monkey_Expression12.an` over the dancer until it has played once.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/DancerPixels.h"
#include "state/room/StateRoom.h"
#include "support/LoginFixture.h"
#include "support/ScriptedInputMgr.h"
#include "support/render/ClientFrame.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/StarterDancers.h"
#include "system/render/UIPicMgr.h"

namespace roompetmenupixeltest {

constexpr uint8_t kMan = 1;

class RoomPetMenuPixels : public testsupport::DancerPixels {
protected:
    CStateRoom* EnterWithCompanion()
    {
        // A common folder, which the client loads at its start.
        m_pics->LoadPics("Expressions\\", 0);
        std::vector<STexRect> frames;
        m_pics->GetPic("Expressions\\Monkey_Expression12.an", &frames);
        EXPECT_EQ(frames.size(), 4u);
        CPlayerInfo me = Player("me", kMan);
        m_fx->players->AddOrUpdatePlayer(me, true, true);
        CPlayerInfo* own = m_fx->players->GetOwnInfo();
        auto* pet = new CPetInfo; // the record owns it
        pet->m_id = 5;
        pet->m_kind = 1000120;
        pet->m_value3 = 0xFFF;
        own->m_pets[0] = own->m_pCurrentPet = pet;
        CRoomSession& room = *m_fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = own;
        auto* state = new CStateRoom;
        m_fx->Enter(state);
        if (CRoomAvatar* actor = state->GetSeatActor(0))
            actor->SetPosition({0, 0, 0});
        Steps(*state, 3);
        return state;
    }
    testsupport::CScriptedInputMgr m_mouse;
};

TEST_F(RoomPetMenuPixels, TheMenuOverTheRoomBesideTheOwnDancer)
{
    m_mouse.x = 560;
    m_mouse.y = 120;
    CStateRoom* state = EnterWithCompanion();
    state->QueueAvatarEventC(state->GetSeatActor(0));
    Steps(*state, 1);
    ASSERT_TRUE(state->GetPetMotionMenu().IsOpen());
    state->OnPetMotionGroupSelected(0);
    Steps(*state, 2);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    using namespace testsupport;
    const CPetMotionMenu& menu = state->GetPetMotionMenu();
    EXPECT_EQ(menu.GetWindow()->m_x, 560.0f);
    // The menu's own colour where no button lies (below the group rows), and a motion button.
    EXPECT_GT(CountNear(px, 565, 200, 640, 340, kMotionMenuColour, 8), 5000) << "the menu";
    auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(menu.GetButtons());
    ASSERT_NE(buttons, nullptr);
    const int bx = 560 + kMotionGroupsW + 2, by = 120 + 4;
    EXPECT_GT(CountNear(px, bx, by, bx + 78, by + 11 * 8, 0xFF4878A0u, 40), 300) << "eight single motions";
    EXPECT_EQ(CountNear(px, bx, by + 11 * 8 + 2, bx + 78, by + 11 * 8 + 40, 0xFF4878A0u, 40), 0) << "no ninth";
    // The dancer stands where he was, not hidden by the menu.
    EXPECT_GT(CountNearSpot(px, *m_h.cameras, 0.0f, 63.0f, 0.0f, StarterPartColour(kMan, 2)), 100) << "the dancer";
    EXPECT_EQ(CountNear(px, 10, 150, 60, 190, kMotionMenuColour, 8), 0);
}

TEST_F(RoomPetMenuPixels, AMonkeyExpressionOverTheDancerUntilItHasPlayed)
{
    CStateRoom* state = EnterWithCompanion();
    CMsg monkey(3039);
    monkey.Write(int32_t(0)).WriteString("me").Write(uint8_t(1)).Write(uint8_t(2));
    monkey.Clear();
    state->OnNetMsg(&monkey);
    Ctl2D::CCtlBase* picture = state->GetExpressionPicture(CStateRoom::EXPRESSION_MONKEY, 0);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->IsVisible());
    Steps(*state, 1);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    using namespace testsupport;
    const int monkeyPixels = CountNearIn(px, picture, RoomMonkeyExpressionColour(0), 8) +
                             CountNearIn(px, picture, RoomMonkeyExpressionColour(1), 8);
    EXPECT_GT(monkeyPixels, 1000) << "the monkey over the dancer";
    // Four frames, once: the per-frame step hides it when they have played.
    for (int i = 0; i < 100 && picture->IsVisible(); ++i) {
        m_fx->clock->now += 50;
        Steps(*state, 1);
    }
    EXPECT_FALSE(picture->IsVisible());
    const std::vector<uint32_t> after = Frame(*state);
    EXPECT_EQ(CountNear(after, 0, 0, 800, 600, RoomMonkeyExpressionColour(0), 4), 0);
}

} // namespace roompetmenupixeltest
