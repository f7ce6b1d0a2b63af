// The stage room drawn on OpenGL as the client draws a frame and read back: the computer
// dancer's seat shows its host mark in the mark's colour, and the own pet's action menu draws
// its rows' window and the learned actions' buttons over the room. With the computer dancers'
// costume clips in the motion package, a computer dancer who comes to seat 0 after the build
// loads the first opponent's clips and cheers with them; a second one loads nothing new.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/DancerPixels.h"
#include "state/matchroom/StateMatchRoomStage.h"
#include "state/room/WalkRequest.h"
#include "support/LoginFixture.h"
#include "support/ScriptedInputMgr.h"
#include "support/render/ClientFrame.h"
#include "support/render/NearColour.h"
#include "support/files/MotionFixtures.h"
#include "system/motion/AnimController.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"

namespace matchroomstagepixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;
constexpr uint32_t kMasterColour = 0xFFE0C040u;

class MatchRoomStagePixels : public testsupport::DancerPixels {
protected:
    CStateMatchRoom_Stage* EnterStage()
    {
        CPlayerInfo own = Player("dancer one", kMan);
        own.m_room.seat.x = 25.0f;
        own.m_seat = 3;
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_npc = Player("dancer two", kWoman);
        m_npc.m_room.seat.x = -25.0f;
        m_npc.m_seat = 3;
        CRoomSession& room = *m_fx->room;
        room.roomNumber = 3;
        room.lineKind = 5;
        room.localSeat = 1;
        room.hostSeat = 0;
        room.seatStates[0] = room.seatStates[1] = 1;
        room.seatPlayers[0] = &m_npc;
        room.seatPlayers[1] = m_fx->players->GetOwnInfo();
        auto* state = new CStateMatchRoom_Stage;
        m_fx->Enter(state);
        Steps(*state, 3);
        return state;
    }
    // Pixels of the control's box that differ between two frames.
    static int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Ctl2D::CCtlBase* c)
    {
        Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
        c->LocalToScreen(&r);
        int n = 0;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, 600); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, 800); ++x)
                n += a[size_t(y) * 800 + size_t(x)] != b[size_t(y) * 800 + size_t(x)] ? 1 : 0;
        return n;
    }
    CPlayerInfo m_npc;
};

TEST_F(MatchRoomStagePixels, HostMarkOfTheComputerDancerAndThePetActionMenu)
{
    testsupport::CScriptedInputMgr mouse;
    mouse.x = 200;
    mouse.y = 150;
    CStateMatchRoom_Stage* state = EnterStage();
    Ctl2D::CCtlBase* master = m_fx->Ctl("master0");
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(master->IsVisible());
    const std::vector<uint32_t> before = Frame(*state);
    ASSERT_EQ(before.size(), 800u * 600u);
    EXPECT_GT(testsupport::CountNearIn(before, master, kMasterColour, 40), 40);

    CPlayerInfo* own = m_fx->players->GetOwnInfo();
    auto* pet = new CPetInfo;
    pet->m_id = 9;
    pet->m_kind = 1000120;
    own->m_pets[0] = pet;
    own->m_pCurrentPet = pet;
    state->PetMenuQueue().push_back(1);
    state->ShowPetActionMenu();
    state->OnPetActionRow(nullptr, 1);
    auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(m_fx->Ctl("Pop_Button"));
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(buttons->GetChild(3)->IsVisible());
    ASSERT_FALSE(buttons->GetChild(4)->IsVisible());
    const std::vector<uint32_t> after = Frame(*state);
    // The four interactive actions' buttons are drawn, the fifth place stays as the room is.
    for (int i = 0; i < 4; ++i) {
        Ctl2D::CCtlBase* b = buttons->GetChild(i);
        EXPECT_GT(Changed(before, after, b), (b->m_localRect.right - b->m_localRect.left) * 4) << i;
    }
    EXPECT_GT(Changed(before, after, m_fx->Ctl("dongzuobody")), 20);
}

// The first and the third opponent's clips: victory poses and losses of length 1 to 7, room
// (cheer) clips of lengths 8 to 10 for the first, 18 to 20 for the third.
class MatchRoomStageCostumes : public MatchRoomStagePixels {
protected:
    MatchRoomStageCostumes()
    {
        m_extraData = [](ArchiveWriter& archive) {
            for (const char* who : {"wzumbo1", "mzumbo3"}) {
                std::vector<std::string> poses, cheers;
                for (int i = 1; i <= 5; ++i)
                    poses.push_back(std::string(who) + "_w" + std::to_string(i) + ".mot");
                for (int i = 1; i <= 2; ++i)
                    poses.push_back(std::string(who) + "_l" + std::to_string(i) + ".mot");
                for (int i = 1; i <= 3; ++i)
                    cheers.push_back(std::string(who) + "_r" + std::to_string(i) + ".mot");
                const float first = who[0] == 'w' ? 1.0f : 11.0f;
                fixture::AddMotionClips(archive, "Motion", poses, first);
                fixture::AddMotionClips(archive, "Motion", cheers, first + 7.0f);
            }
        };
    }
    // The computer dancer `npc` comes to seat 0 (3004) of the built room; its seat's build starts
    // its idle (the dancer's own standing clips follow once that has ended).
    void Arrives(IState& state, CPlayerInfo& npc)
    {
        // It stands at its seat (a record's walking byte 0 means walking, and a walking dancer
        // plays the starter set's walk instead of cheering).
        npc.m_room.seat.walking = walkrequest::kStanding;
        CRoomSession& room = *m_fx->room;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = &npc;
        CMsg entered(3004);
        entered.Write(uint8_t(0)).Write(uint8_t(0));
        entered.Clear();
        m_net->DeliverNow(entered);
        Steps(state, 1);
    }
    static float Playing(const CRoomAvatar* actor)
    {
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        CAnimController* anim = model ? model->GetAnimController() : nullptr;
        const CMotion* clip = anim ? anim->GetMotion() : nullptr;
        return clip ? clip->GetLength() : -1.0f;
    }
    CPlayerInfo m_second;
};

TEST_F(MatchRoomStageCostumes, AComputerDancerArrivingLaterCheersWithTheFirstOpponentsClips)
{
    CPlayerInfo own = Player("dancer one", kMan);
    own.m_seat = 3;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CRoomSession& room = *m_fx->room;
    room.roomNumber = 3;
    room.lineKind = 5;
    room.localSeat = 1;
    room.hostSeat = 0;
    room.seatStates[1] = 1;
    room.seatPlayers[1] = m_fx->players->GetOwnInfo();
    auto* state = new CStateMatchRoom_Stage;
    m_fx->Enter(state);
    Steps(*state, 3);
    EXPECT_EQ(m_motions->GetRandomCheerMotion(), nullptr) << "no computer dancer at the build: no clips yet";

    // The first opponent comes after the build: its clips load with its seat, and it cheers.
    m_npc = Player("Zumblee—Rilo", kWoman);
    m_npc.m_seat = 3;
    Arrives(*state, m_npc);
    ASSERT_NE(m_motions->GetRandomCheerMotion(), nullptr) << "the clips load when seat 0 is built later";
    const float first = Playing(state->GetSeatActor(0));
    EXPECT_GE(first, 8.0f) << "a cheer clip of the first opponent";
    EXPECT_LE(first, 10.0f);

    // A second computer dancer (the third opponent) loads nothing: it cheers with the first's.
    m_second = Player("Zumblee—Tavi", kMan);
    m_second.m_seat = 3;
    Arrives(*state, m_second);
    const float again = Playing(state->GetSeatActor(0));
    EXPECT_GE(again, 8.0f) << "the first opponent's clips stay";
    EXPECT_LE(again, 10.0f);
    for (int i = 0; i < 10; ++i) {
        const CMotion* cheer = m_motions->GetRandomCheerMotion();
        ASSERT_NE(cheer, nullptr);
        EXPECT_LE(cheer->GetLength(), 10.0f);
    }
}

} // namespace matchroomstagepixeltest
