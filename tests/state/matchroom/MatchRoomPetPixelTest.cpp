// A seat's pet in the match room drawn on OpenGL as the client draws a frame and read back: the
// starter set's stand-in pet (kind 1000120 at stage 1, a box in its own colour) stands on the
// stage near its owner's dancer, and a mood message (3033) puts the mood icon over it in its
// picture's colour, also when the draw before the frame left the texture stage set otherwise.
// The player's own pet as the demo gives it (that kind, every action learned) stands behind the
// player's dancer at the seat's place; a right click on it as the client takes it opens its action menu at the
// pointer over the room, and a left click on the first row and on its first button sends 11028.
#include <gtest/gtest.h>

#include <vector>

#include "2DControl/CtlBase.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"
#include "support/ScriptedInputMgr.h"
#include "support/starter/RoomLayout.h"
#include "ui/QelUIMgr.h"

#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/DancerPixels.h"
#include "state/matchroom/StateMatchRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/ScenePixels.h"
#include "support/starter/StarterPet.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"

namespace matchroompetpixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr float kOwnX = -25.0f, kOtherX = 25.0f;
// A box half the screen wide around the owner: the pet stands by the owner, never across the stage.
constexpr int kNearOwner = 120;

class MatchRoomPetPixels : public testsupport::DancerPixels {
protected:
    void SetUp() override
    {
        DancerPixels::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(LoadPetDressTable());
        SetCurrentPackage(CUIPicMgr::kPackage);
        ASSERT_TRUE(m_pics->LoadPics("PetExpr\\", 0));
        ResetCurrentPackage();
    }
    void TearDown() override
    {
        GetPetDressTable().Clear();
        DancerPixels::TearDown();
    }
    // The own dancer at seat 0 and the pet's owner at seat 1, her pet out.
    CStateMatchRoom* EnterWithAPet()
    {
        CPlayerInfo own = Player("dancer one", kMan);
        own.m_room.seat.x = kOwnX;
        own.m_seat = 3;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_owner = Player("dancer two", kWoman);
        m_owner.m_room.seat.x = kOtherX;
        m_owner.m_seat = 3;
        auto* pet = new CPetInfo;
        pet->m_id = 7;
        pet->m_kind = testsupport::kStarterPetKind;
        pet->m_stage = testsupport::kStarterPetStage;
        pet->m_isOut = 1;
        m_owner.m_pets[0] = pet;
        m_owner.m_petCount = 1;
        m_owner.m_currentPetId = pet->m_id;
        m_owner.m_pCurrentPet = pet;
        CRoomSession& room = *m_fx->room;
        room.roomNumber = 3;
        room.lineKind = 5;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = room.seatStates[1] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.seatPlayers[1] = &m_owner;
        auto* state = new CStateMatchRoom;
        m_fx->Enter(state);
        Steps(*state, 3);
        return state;
    }
    int NearOwner(const std::vector<uint32_t>& px, uint32_t colour) const
    {
        const plat::math::Vector3 feet = testsupport::ScreenSpot(*m_h.cameras, kOtherX, 0.0f, 0.0f);
        return testsupport::CountNear(px, int(feet.x) - kNearOwner, int(feet.y) - 2 * kNearOwner, int(feet.x) + kNearOwner,
                                      int(feet.y) + kNearOwner / 2, colour);
    }
    // The player at seat 0 with the demo's pet out, its twelve actions learned.
    CStateMatchRoom* EnterWithOwnPet()
    {
        CPlayerInfo me = Player("dancer one", kMan);
        me.m_room.seat.x = kOwnX;
        me.m_seat = 3;
        m_fx->players->AddOrUpdatePlayer(me, true, true);
        CPlayerInfo* own = m_fx->players->GetOwnInfo();
        auto* pet = new CPetInfo; // the record owns it
        pet->m_id = 1;
        pet->m_kind = testsupport::kStarterPetKind;
        pet->m_stage = testsupport::kStarterPetStage;
        pet->m_isOut = 1;
        pet->m_value3 = 0xFFF;
        own->m_pets[0] = own->m_pCurrentPet = pet;
        own->m_petCount = 1;
        own->m_currentPetId = pet->m_id;
        CRoomSession& room = *m_fx->room;
        room.roomNumber = 3;
        room.lineKind = 5;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = own;
        auto* state = new CStateMatchRoom;
        m_fx->Enter(state);
        Steps(*state, 3);
        return state;
    }
    // A left press and release at a screen spot, as the window hands them to the interface.
    void LeftClick(testsupport::CScriptedInputMgr& mouse, IState& state, int x, int y)
    {
        mouse.x = x;
        mouse.y = y;
        const uint32_t at = SInputEvent::PackPos(uint32_t(x), uint32_t(y));
        CQelUIMgr::Get()->OnInput(SInputEvent{INPUT_LBUTTON_DOWN, 1, at, 0});
        CQelUIMgr::Get()->OnInput(SInputEvent{INPUT_LBUTTON_UP, 0, at, 0});
        Steps(state, 1);
    }
    CPlayerInfo m_owner;
};

TEST_F(MatchRoomPetPixels, ASeatsPetByItsOwnerAndItsMoodIcon)
{
    CStateMatchRoom* state = EnterWithAPet();
    CRoomAvatar* actor = state->GetSeatActor(1);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->GetPetModel(), nullptr) << "the stand-in pet's skeleton and body load";
    const std::vector<uint32_t> calm = Frame(*state);
    ASSERT_EQ(calm.size(), 800u * 600u);
    const int petPixels = testsupport::CountNear(calm, 0, 0, 800, 600, testsupport::kStarterPetColour);
    EXPECT_GT(petPixels, 60) << "the pet's body is drawn";
    EXPECT_EQ(NearOwner(calm, testsupport::kStarterPetColour), petPixels) << "by its owner";
    EXPECT_EQ(testsupport::CountNear(calm, 0, 0, 800, 600, testsupport::kStarterPetMoodColour), 0) << "no mood yet";

    // A hungry and sad pet (both values low): the icon cycle starts with the mood picture.
    CMsg mood(3033);
    mood.Write(uint8_t(1)).Write(int16_t(10)).Write(int16_t(10));
    mood.Clear();
    m_net->DeliverNow(mood);
    Steps(*state, 1);
    m_fx->clock->now += 600;
    Steps(*state, 1);
    const std::vector<uint32_t> moody = Frame(*state);
    ASSERT_EQ(actor->m_petIcons.moodFrames.size(), 1u) << "the mood picture of the starter set";
    // The icon stands over the pet's place (its height by the growth stage): that square of the
    // frame is drawn anew, above the pet's body, which stays.
    const CPetInfo& pet = *m_owner.m_pCurrentPet;
    const plat::math::Vector3 at = actor->m_pet.pos;
    const plat::math::Vector3 icon = testsupport::ScreenSpot(*m_h.cameras, at.x, at.y + 40.0f, at.z);
    ASSERT_EQ(pet.m_stage, 1);
    int changed = 0;
    for (int y = int(icon.y) - 20; y < int(icon.y) + 20; ++y)
        for (int x = int(icon.x) - 20; x < int(icon.x) + 20; ++x)
            if (x >= 0 && x < 800 && y >= 0 && y < 600)
                changed += calm[size_t(y) * 800 + size_t(x)] != moody[size_t(y) * 800 + size_t(x)] ? 1 : 0;
    EXPECT_GT(changed, 40 * 40 / 2) << "the mood icon over the pet";
    EXPECT_GT(NearOwner(moody, testsupport::kStarterPetColour), 60) << "the pet stays";
    auto iconColour = [&](const std::vector<uint32_t>& px) {
        return testsupport::CountNear(px, int(icon.x) - 20, int(icon.y) - 20, int(icon.x) + 20, int(icon.y) + 20,
                                      testsupport::kStarterPetMoodColour);
    };
    // (The expression icon in front of it shows the empty picture, which this set of pictures
    // lacks: it shows nothing, rather than an untextured white square.)
    EXPECT_GT(iconColour(moody), 40 * 40 / 2) << "the icon in its picture's colour";

    // A draw before the frame that left the texture stage taking its colour elsewhere (only the
    // vertex colour, the alpha from the texture factor): the icon still shows its picture.
    plat::gfx::Device* device = m_h.rs->GetDevice();
    ASSERT_NE(device, nullptr);
    device->SetTextureStageState(0, plat::gfx::TSS_COLOROP, plat::gfx::TOP_SELECTARG2);
    device->SetTextureStageState(0, plat::gfx::TSS_COLORARG2, plat::gfx::TA_DIFFUSE);
    device->SetTextureStageState(0, plat::gfx::TSS_ALPHAARG2, plat::gfx::TA_TFACTOR);
    device->SetRenderState(plat::gfx::RS_TEXTUREFACTOR, 0x00000000u);
    const std::vector<uint32_t> after = Frame(*state);
    EXPECT_GT(iconColour(after), 40 * 40 / 2) << "the icon sets its own texture stage";
    device->SetRenderState(plat::gfx::RS_TEXTUREFACTOR, 0xFFFFFFFFu);
}

TEST_F(MatchRoomPetPixels, TheOwnPetOpensItsActionMenuAtARightClick)
{
    testsupport::CScriptedInputMgr mouse;
    CKeyMap keys;
    CStateMatchRoom* state = EnterWithOwnPet();
    CRoomAvatar* actor = state->GetSeatActor(0);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->GetPetModel(), nullptr) << "the starter set's pet of the demo's kind loads";
    // Behind its owner at the seat's place, not where the actor was made (the stage's middle).
    EXPECT_EQ(actor->m_pet.pos.x, kOwnX);
    const std::vector<uint32_t> calm = Frame(*state);
    ASSERT_EQ(calm.size(), 800u * 600u);
    EXPECT_GT(testsupport::CountNear(calm, 0, 0, 800, 600, testsupport::kStarterPetColour), 60) << "the own pet is drawn";
    // The middle of the pet's box (16 high) on the screen, in its colour.
    const plat::math::Vector3 at = actor->m_pet.pos;
    const plat::math::Vector3 spot = testsupport::ScreenSpot(*m_h.cameras, at.x, at.y + 8.0f, at.z);
    const int x = int(spot.x), y = int(spot.y);
    ASSERT_GT(testsupport::CountNear(calm, x - 2, y - 2, x + 3, y + 3, testsupport::kStarterPetColour), 20)
        << "the pet at (" << x << ", " << y << ")";

    // A right click there (the release, as the key map passes it) opens the menu at the pointer.
    mouse.x = x;
    mouse.y = y;
    keys.OnInputEvent(SInputEvent{INPUT_RBUTTON_UP, 0, SInputEvent::PackPos(uint32_t(x), uint32_t(y)), 0});
    Steps(*state, 1);
    keys.ClearEvents();
    Ctl2D::CCtlBase* menu = m_fx->Ctl("Pop_Menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsVisible()) << "a right click on the own pet opens its action menu";
    Ctl2D::SRectI box{0, 0, testsupport::kMotionMenuW, testsupport::kMotionMenuH};
    menu->LocalToScreen(&box);
    // At the pointer, above or left of it where the menu would pass the screen's edge.
    EXPECT_EQ(box.left, x + testsupport::kMotionMenuW > 799 ? x - testsupport::kMotionMenuW : x);
    EXPECT_EQ(box.top, y + testsupport::kMotionMenuH > 599 ? y - testsupport::kMotionMenuH : y);
    const std::vector<uint32_t> open = Frame(*state);
    EXPECT_GT(testsupport::CountNear(open, box.left, box.top + 60, box.left + testsupport::kMotionGroupsW,
                                     box.top + testsupport::kMotionMenuH, testsupport::kMotionMenuColour, 8),
              3000)
        << "the menu drawn over the room under its rows";

    // The first row (the single actions) and the first of its buttons: 11028 {pet id, action}.
    Ctl2D::CCtlBase* rows = m_fx->Ctl("dongzuobody");
    ASSERT_NE(rows, nullptr);
    Ctl2D::SRectI rowBox{0, 0, 10, 5};
    rows->LocalToScreen(&rowBox);
    EXPECT_EQ(rowBox.left, box.left + 4) << "the menu's own rows";
    EXPECT_EQ(rowBox.top, box.top + 4);
    LeftClick(mouse, *state, rowBox.left + 10, rowBox.top + 5);
    m_net->m_sent.clear();
    const int bx = box.left + testsupport::kMotionGroupsW + 2 + 39, by = box.top + 4 + 5;
    LeftClick(mouse, *state, bx, by);
    ASSERT_EQ(m_net->m_sent.size(), 1u) << "the first button at (" << bx << ", " << by << ")";
    CMsg& sent = m_net->m_sent[0];
    EXPECT_EQ(sent.GetID(), 11028);
    EXPECT_EQ(std::vector<uint8_t>(sent.GetBody(), sent.GetBody() + sent.GetBodySize()),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace matchroompetpixeltest
