// The match room's seats drawn on OpenGL as the client draws a frame and read back: the own
// dancer in the default dress and another in preset outfit 1 stand in their coats' colours at
// their stored places, each with its name over its head in its team's colour, and the own
// dancer's portrait shows its face in its target; under a notice no dancer is picked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/room/RoomSeatTables.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "state/DancerPixels.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/ScriptedInputMgr.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/StarterDancers.h"
#include "system/input/KeyMap.h"
#include "ui/QelUIMgr.h"

namespace matchroompixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr float kOwnX = -25.0f, kOtherX = 25.0f;

class MatchRoomPixels : public testsupport::DancerPixels {
protected:
    CStateMatchRoom* EnterWithTwoDancers()
    {
        CPlayerInfo own = Player("dancer one", kMan);
        own.m_room.seat.x = kOwnX;
        own.m_roomTeam = 1;
        own.m_seat = 3;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_other = Player("dancer two", kWoman);
        m_other.m_room.seat.x = kOtherX;
        m_other.m_room.presetOutfit = 1;
        m_other.m_roomTeam = 2;
        m_other.m_seat = 3;
        CRoomSession& room = *m_fx->room;
        room.roomNumber = 3;
        room.lineKind = 5;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = room.seatStates[1] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.seatPlayers[1] = &m_other;
        auto* state = new CStateMatchRoom;
        m_fx->Enter(state);
        Steps(*state, 3);
        return state;
    }
    int CoatPixels(const std::vector<uint32_t>& px, float x, uint32_t colour) const
    {
        return testsupport::CountNearSpot(px, *m_h.cameras, x, 64.0f, 0.0f, colour);
    }
    CPlayerInfo m_other;
};

TEST_F(MatchRoomPixels, DancersWithLabelsAPresetOutfitAndThePortrait)
{
    CStateMatchRoom* state = EnterWithTwoDancers();
    ASSERT_NE(state->GetSeatActor(0), nullptr);
    ASSERT_NE(state->GetSeatActor(1), nullptr);
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);

    const uint32_t ownCoat = testsupport::StarterPartColour(kMan, 2);
    const uint32_t presetCoat = testsupport::StarterPresetCoatColour(1, kWoman);
    EXPECT_GT(CoatPixels(px, kOwnX, ownCoat), 100);
    EXPECT_GT(CoatPixels(px, kOtherX, presetCoat), 100) << "the preset outfit's coat";
    EXPECT_EQ(CoatPixels(px, kOtherX, testsupport::StarterPartColour(kWoman, 2)), 0) << "not her own coat";
    EXPECT_EQ(CoatPixels(px, kOwnX, presetCoat), 0);

    // The names over the heads, in the teams' colours (again after the steps that follow a
    // portrait pass).
    auto namesOverHeads = [&](const std::vector<uint32_t>& px) {
    for (auto [seat, x, team] : {std::tuple{0, kOwnX, 1}, {1, kOtherX, 2}}) {
        const SMatchOverhead& o = state->GetOverhead(seat);
        ASSERT_NE(o.name, nullptr);
        EXPECT_EQ(o.name->GetTextColor(), roomseats::TeamColour(uint8_t(team)));
        const plat::math::Vector3 head = testsupport::ScreenSpot(*m_h.cameras, x, testsupport::kStarterHeadHeight, 0);
        Ctl2D::SRectI r{0, 0, o.name->m_localRect.right - o.name->m_localRect.left,
                        o.name->m_localRect.bottom - o.name->m_localRect.top};
        o.name->LocalToScreen(&r);
        EXPECT_LE(r.bottom, int(head.y)) << "seat " << seat << " name over the head";
        EXPECT_LT(std::abs((r.left + r.right) / 2 - int(head.x)), 30) << "seat " << seat;
        EXPECT_GT(testsupport::CountNearIn(px, o.name, o.name->GetTextColor(), 40), 3) << "seat " << seat;
    }
    };
    namesOverHeads(px);

    // The own portrait: the face in the middle of its target.
    const std::vector<uint32_t> portrait = Portrait(state->GetPortraitSurface(0));
    ASSERT_EQ(portrait.size(), 99u * 80u);
    EXPECT_TRUE(testsupport::NearColour(portrait[40 * 99 + 49], testsupport::StarterPartColour(kMan, 0), 24))
        << std::hex << portrait[40 * 99 + 49];
    Steps(*state, 1);
    namesOverHeads(Frame(*state));
}

TEST_F(MatchRoomPixels, AvatarMenuAtTheScreensCornerOverTheRoom)
{
    testsupport::CScriptedInputMgr mouse;
    mouse.x = 790;
    mouse.y = 590;
    CStateMatchRoom* state = EnterWithTwoDancers();
    state->AvatarMenuQueue() = {1};
    Steps(*state, 1);
    Ctl2D::CCtlBase* menu = state->GetPopMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsVisible());
    const std::vector<uint32_t> px = Frame(*state);
    ASSERT_EQ(px.size(), 800u * 600u);
    // The menu is moved in from the corner: its buttons lie wholly on the screen.
    for (const char* name : {"PopBtn_Info", "PopBtn_PrivateChat", "PopBtn_SendMail"}) {
        Ctl2D::CCtlBase* button = m_fx->Ctl(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->IsVisible()) << name;
        Ctl2D::SRectI r{0, 0, button->m_localRect.right - button->m_localRect.left,
                        button->m_localRect.bottom - button->m_localRect.top};
        button->LocalToScreen(&r);
        EXPECT_LE(r.right, 800) << name;
        EXPECT_LE(r.bottom, 600) << name;
        EXPECT_GT(r.left, 600) << name;
        EXPECT_GT(testsupport::CountNearIn(px, button, testsupport::kRoomPopItemColour, 24),
                  testsupport::kRoomPopItemW * testsupport::kRoomPopItemH / 2)
            << name;
    }
}

// A right click on another dancer as the client takes it: the button's release passes the key map
// of a keyboard player into the frame's input events, and at the screen spot of the dancer's coat
// it opens the avatar menu on that player.
TEST_F(MatchRoomPixels, RightClickOnADancerOpensItsMenu)
{
    testsupport::CScriptedInputMgr mouse;
    CKeyMap keys;
    CStateMatchRoom* state = EnterWithTwoDancers();
    Frame(*state);
    const plat::math::Vector3 coat = testsupport::ScreenSpot(*m_h.cameras, kOtherX, 64.0f, 0.0f);
    // A keyboard player's key map and a dance-mat player's (the lobby's mask 0x8000 for list
    // flag 0): the mat sorts keys only, the mouse reaches the dancers either way.
    for (uint32_t mask : {0u, 0x8000u}) {
        keys.SetDeviceMask(mask);
        if (Ctl2D::CCtlBase* shown = state->GetPopMenu())
            shown->SetVisible(false);
        mouse.x = int(coat.x);
        mouse.y = int(coat.y);
        keys.OnInputEvent(
            SInputEvent{INPUT_RBUTTON_UP, 0, SInputEvent::PackPos(uint32_t(mouse.x), uint32_t(mouse.y)), 0});
        Steps(*state, 1);
        keys.ClearEvents();
        Ctl2D::CCtlBase* menu = state->GetPopMenu();
        ASSERT_NE(menu, nullptr) << "mask " << mask << ": a right click at (" << mouse.x << ", " << mouse.y << ")";
        EXPECT_TRUE(menu->IsVisible()) << mask;
        EXPECT_EQ(state->GetTargetName(), "dancer two") << mask;
    }
}

TEST_F(MatchRoomPixels, ALeftClickOnADancerLeavesALaterRightClickElsewhereAlone)
{
    testsupport::CScriptedInputMgr mouse;
    CKeyMap keys;
    CStateMatchRoom* state = EnterWithTwoDancers();
    Frame(*state);
    const plat::math::Vector3 coat = testsupport::ScreenSpot(*m_h.cameras, kOtherX, 64.0f, 0.0f);
    // A left click on a dialog's button over the dancer, then a right click in the corner,
    // where no dancer stands: no menu.
    keys.OnInputEvent(SInputEvent{INPUT_LBUTTON_DOWN, 1, SInputEvent::PackPos(uint32_t(coat.x), uint32_t(coat.y)), 0});
    keys.OnInputEvent(SInputEvent{INPUT_LBUTTON_UP, 0, SInputEvent::PackPos(uint32_t(coat.x), uint32_t(coat.y)), 0});
    Steps(*state, 1);
    keys.ClearEvents();
    mouse.x = 790;
    mouse.y = 590;
    keys.OnInputEvent(SInputEvent{INPUT_RBUTTON_UP, 0, SInputEvent::PackPos(790, 590), 0});
    Steps(*state, 1);
    keys.ClearEvents();
    const Ctl2D::CCtlBase* menu = state->GetPopMenu();
    EXPECT_TRUE(menu == nullptr || !menu->IsVisible()) << "the menu of " << state->GetTargetName();
}

// While a notice lies over the room the mouse is the notice's: a right click at the dancer's coat
// opens no menu on the dancer under it; once the notice is closed the same click does.
TEST_F(MatchRoomPixels, NoDancerIsPickedUnderANotice)
{
    testsupport::CScriptedInputMgr mouse;
    CKeyMap keys;
    CStateMatchRoom* state = EnterWithTwoDancers();
    Frame(*state);
    const plat::math::Vector3 coat = testsupport::ScreenSpot(*m_h.cameras, kOtherX, 64.0f, 0.0f);
    mouse.x = int(coat.x);
    mouse.y = int(coat.y);
    auto rightClick = [&] {
        keys.OnInputEvent(
            SInputEvent{INPUT_RBUTTON_UP, 0, SInputEvent::PackPos(uint32_t(mouse.x), uint32_t(mouse.y)), 0});
        Steps(*state, 1);
        keys.ClearEvents();
    };
    m_fx->ui->ShowNotice(1, 0, 0, 0);
    m_fx->ui->SetNoticeText("notice");
    rightClick();
    const Ctl2D::CCtlBase* menu = state->GetPopMenu();
    EXPECT_TRUE(menu == nullptr || !menu->IsVisible()) << "the menu of " << state->GetTargetName();
    m_fx->ui->CloseNotice();
    rightClick();
    menu = state->GetPopMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(state->GetTargetName(), "dancer two");
}

} // namespace matchroompixeltest
