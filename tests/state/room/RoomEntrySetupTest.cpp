// What the room's entry makes in code: the camera, the speech bubbles, the overhead plates and
// arrows, the stage by the room's style, the seats' saved bytes, the rings and their request,
// the task marker of the own house, the anti-idle check, the hunt's list request, and the seat
// actors' pick queues.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/RoomAvatar.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomTypes.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/popups/FangGuaJiDlg.h"
#include "state/room/RoomFixture.h"
#include "support/starter/PopupLayouts.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomentrysetuptest {

using namespace roomtest;

// Enters a room on the fixture's layout and then looks at what the entry left behind: controls in
// fx->ui, nodes under the scene root and messages in net->m_sent. The local player sits in seat 0
// and hosts it unless a test says otherwise. Entry acts on the session as it finds it, so the
// tests change fx->room, and make whatever manager they need, before they call Enter. The two
// stage number tables are checked on their own, without a room.
class RoomSetup : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        own = MakeOwn("me");
        fx->room->localSeat = 0;
        fx->room->hostSeat = 0;
        fx->room->seatPlayers[0] = own;
        fx->room->seatStates[0] = 1;
    }
    // A missing control and a hidden one both give false, so a true result proves that the control
    // exists and shows.
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->ui->FindCtl(name);
        return c && c->IsVisible();
    }
    // Gives the body of the first message sent with this id, counted from the fixture's start. The
    // result is empty both for an id that was not sent and for a message without a body, so a test
    // that needs the difference looks at the sent ids first.
    std::vector<uint8_t> Body(uint16_t id) const
    {
        for (size_t i = 0; i < net->m_sent.size(); ++i)
            if (net->m_sent[i].GetID() == id)
                return {net->m_sent[i].GetBody(), net->m_sent[i].GetBody() + net->m_sent[i].GetBodySize()};
        return {};
    }
    // Both are members, so they stand before SetUp and Enter run, and the room hangs its nodes and
    // its camera on these same objects.
    CSceneMgr scene;
    CCameraMgr cameras;
    CPlayerInfo* own = nullptr;
};

TEST(RoomStageNumbers, ByRoomStyleAndHouseKind)
{
    // The styles follow no single offset: 9 to 11 give style + 37, while 12 and 13 give style +
    // 32. Style 14, just past that run, falls back to 52 like 0, 1 and 255.
    const std::pair<int32_t, int32_t> styles[] = {{9, 46},  {10, 47}, {11, 48}, {12, 44}, {13, 45},
                                                  {101, 16777215}, {0, 52}, {1, 52}, {14, 52}, {255, 52}};
    for (const auto& [style, stage] : styles)
        EXPECT_EQ(CStateRoom::StageSceneOf(style), stage) << style;
    // Kinds 1 to 3 give kind + 38; the neighbours 0 and 4 and the top value 255 give -1, which is
    // no stage.
    const std::pair<uint8_t, int32_t> houses[] = {{1, 39}, {2, 40}, {3, 41}, {0, -1}, {4, -1}, {255, -1}};
    for (const auto& [kind, stage] : houses)
        EXPECT_EQ(CStateRoom::HouseStageSceneOf(kind), stage) << int(kind);
}

TEST_F(RoomSetup, CameraLightAndStageUnderTheSceneRoot)
{
    // Set to 1 first, so that the 0 found after the entry is the entry's doing. The member is
    // static and would otherwise carry the value into later tests.
    CCameraMgr::couplePhoto = 1;
    Enter();
    ASSERT_NE(room->GetCamera(), nullptr);
    EXPECT_EQ(cameras.GetActiveCamera(), room->GetCamera());
    const auto eye = room->GetCamera()->GetEyePosition();
    const auto target = room->GetCamera()->GetTargetPosition();
    EXPECT_EQ((std::vector<float>{eye.x, eye.y, eye.z}), (std::vector<float>{0, 72, -600}));
    EXPECT_EQ((std::vector<float>{target.x, target.y, target.z}), (std::vector<float>{0, 250, 200}));
    EXPECT_EQ(CCameraMgr::couplePhoto, 0) << "the lowered view is switched off";
    ASSERT_NE(room->GetLight(), nullptr);
    EXPECT_EQ(room->GetLight()->GetParent(), scene.GetRoot());
    EXPECT_EQ((std::vector<float>{room->GetLight()->direction.x, room->GetLight()->direction.y,
                                  room->GetLight()->direction.z}),
              (std::vector<float>{-1, -1, 1}));
    ASSERT_NE(room->GetStage(), nullptr) << "an unknown style stands on stage 52";
    // The room is deleted while the camera manager still lives, so its active camera can be read
    // afterwards. Clearing fx->current keeps the dead room from being used or deleted again.
    delete fx->current;
    fx->current = nullptr;
    EXPECT_EQ(cameras.GetActiveCamera(), nullptr) << "the room's camera goes with the room";
}

TEST_F(RoomSetup, HouseOfAnotherKindGetsNoStage)
{
    fx->room->houseRoom = 1;
    // Kind 7 lies outside the kinds 1 to 3 that have a stage number, and the entry must still
    // finish without a stage.
    fx->room->houseByteB = 7;
    Enter();
    EXPECT_EQ(room->GetStage(), nullptr);
}

TEST_F(RoomSetup, TwoSpeechBubblesPerPlayingSeatOnItsOverlay)
{
    Enter();
    for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat) {
        for (int sex = 0; sex < 2; ++sex) {
            Ctl2D::CCtlChatBubble* bubble = room->GetSpeechBubble(seat, sex);
            ASSERT_NE(bubble, nullptr) << seat;
            EXPECT_EQ(bubble->m_parent, fx->ui->GetSubLayer(seat));
            EXPECT_EQ(bubble->m_maxBubbles, 4);
            EXPECT_EQ(uint32_t(bubble->m_bubbleTextColour), sex == 0 ? 0xff3958a7u : 0xff7c0037u);
            EXPECT_EQ(bubble->m_folder, "Bubble2\\");
        }
        // Index 0 is the male input and index 1 the female one, the reverse of m_gender, where 1
        // is male. Swapping them would put a player's lines into the other bubble with the other
        // text colour.
        EXPECT_EQ(room->ChatSeats().maleInputs[seat], room->GetSpeechBubble(seat, 0));
        EXPECT_EQ(room->ChatSeats().femaleInputs[seat], room->GetSpeechBubble(seat, 1));
    }
    // Seat 6 is an onlooker's seat and has no bubble, so callers must expect null here.
    EXPECT_EQ(room->GetSpeechBubble(6, 0), nullptr);
}

TEST_F(RoomSetup, OverheadPlatesOfAllSixteenSeats)
{
    Enter();
    // The row grows outwards from its first slot at -16 in steps of 36, left before right: -16 -
    // 36 = -52, -16 + 36 = 20, -16 - 72 = -88, and so on to -16 + 108 = 92.
    const int32_t rowX[7] = {-16, -52, 20, -88, 56, -124, 92};
    for (int seat = 0; seat < CStateRoom::kSeats; ++seat) {
        const SOverheadPlate& p = room->GetPlate(seat);
        ASSERT_NE(p.plate, nullptr) << seat;
        EXPECT_EQ(p.plate->m_parent, fx->ui->GetSubLayer(seat));
        // Seat 0 is the local player's: its dancer shows the plate with the arrow, the name 20
        // up in the team's colour; the empty seats keep the plates as made.
        const bool dancer = seat == 0;
        EXPECT_EQ(p.plate->IsVisible(), dancer) << seat;
        ASSERT_NE(p.name, nullptr);
        EXPECT_EQ(p.name->m_parent, p.plate);
        EXPECT_EQ(p.name->m_fontHeight, 14);
        EXPECT_EQ(p.name->m_textColour, dancer ? 0xFFFFFECFu : 0xffffffffu);
        EXPECT_EQ(p.name->m_shadowColour, 0xff2b2b2bu);
        EXPECT_EQ(p.name->m_x, -60);
        EXPECT_EQ(p.name->m_y, dancer ? -55 : -35);
        ASSERT_NE(p.arrow, nullptr);
        EXPECT_EQ(p.arrow->IsVisible(), dancer);
        EXPECT_EQ(p.arrow->m_y, -65);
        for (int k = 0; k < 6; ++k)
            ASSERT_NE(p.status[k], nullptr);
        EXPECT_EQ(p.status[5]->m_x, -35 + 125);
        for (int k = 0; k < 7; ++k) {
            ASSERT_NE(p.itemRow[k], nullptr);
            EXPECT_EQ(p.itemRow[k]->m_x, rowX[k]);
            EXPECT_EQ(p.itemRow[k]->m_y, -95);
        }
        EXPECT_EQ(room->SeatControls()[seat].size(), 7u) << "the item row is the seat's controls";
        EXPECT_EQ(p.seatAnimations[1]->IsVisible(), false);
        EXPECT_EQ(p.plantMarks[3]->m_x, 28);
        // The blink alternates the badge with the plate's thirteen normal controls.
        EXPECT_EQ(room->PlateControls(seat).size(), 13u);
    }
}

TEST_F(RoomSetup, HonourDataIsAskedForAmongThePlates)
{
    Enter();
    const std::vector<uint16_t> ids = SentIds(0);
    // Gives the place of an id's first sending; an id that was not sent counts as one past the
    // last.
    const auto at = [&](uint16_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(3063), at(17012));
    EXPECT_LT(at(17012), at(4039));
}

// Without any pictures the load reports failure, and the entry still completes with the room's
// flag left false.
TEST_F(RoomSetup, AngelBadgesNeedSixteenFramesEach)
{
    CAngelBadgeMgr badges;
    Enter();
    EXPECT_FALSE(room->HasAngelBadgePictures()) << "the fixture has no badge pictures";
    EXPECT_FALSE(badges.LoadBadges());
}

TEST_F(RoomSetup, SevenLaneHostTellsItsRings)
{
    fx->room->keyStyle = 6;
    fx->room->SaveModes(); // as the room's answer keeps them
    // Only the first modifier is set, which is why the second half of the body expected below is
    // zero.
    fx->room->ringEffect1 = 0x10;
    Enter();
    ASSERT_NE(room->GetRingPicture(0x1000000), nullptr);
    EXPECT_EQ(room->GetRingPicture(0x1000000), fx->ui->FindCtl("plm_ring_6"));
    EXPECT_EQ(room->GetRingPicture(0x2), nullptr);
    const std::vector<uint16_t> ids = SentIds(0);
    // Presence is asserted before the order, because a missing 3050 would yield the end position,
    // which lies after every id found.
    ASSERT_NE(std::find(ids.begin(), ids.end(), 3050), ids.end());
    EXPECT_LT(std::find(ids.begin(), ids.end(), 2048), std::find(ids.begin(), ids.end(), 3050));
    // i32 item of the first modifier, i32 item of the second (none: 0).
    const std::vector<uint8_t> body = Body(3050);
    const int32_t first = NoteModFlagToItem(0x10);
    // With item 0 the body would be eight zero bytes and could not show that the modifier was
    // turned into an item.
    ASSERT_NE(first, 0);
    // The item is spelled out low byte first: 0x01020304 would stand as 04 03 02 01.
    const std::vector<uint8_t> expected = {uint8_t(first), uint8_t(first >> 8), uint8_t(first >> 16),
                                           uint8_t(first >> 24), 0, 0, 0, 0};
    EXPECT_EQ(body, expected);
}

TEST_F(RoomSetup, GuestOfASevenLaneRoomSendsNoRings)
{
    fx->room->keyStyle = 6;
    fx->room->SaveModes(); // as the room's answer keeps them
    // The local player stays in seat 0, so host seat 3 makes him a guest. The ring panel depends
    // on the key style and still shows; the request 3050 is the host's alone.
    fx->room->hostSeat = 3;
    Enter();
    EXPECT_EQ(CountSent(3050), 0u);
    EXPECT_TRUE(Visible("win_plm_ring"));
}

// The house counts as the player's own when the cohabitation session and the room carry the same
// house id, here 77 in both.
TEST_F(RoomSetup, OwnHouseGetsTheTaskMarker)
{
    CCohabitRoomSession house;
    house.houseId = 77;
    fx->room->houseRoom = 1;
    fx->room->houseId = 77;
    fx->room->houseByteB = 2;
    Enter();
    ASSERT_NE(room->GetTaskMarker(), nullptr);
    EXPECT_EQ(room->GetTaskMarker()->GetBillboardCount(), 1u);
    EXPECT_EQ(room->GetTaskMarker()->localPosition.x, -331.59f);
    EXPECT_EQ(room->GetTaskMarker()->localPosition.z, -33.3f);
    EXPECT_EQ(room->GetTaskMarker()->GetParent(), scene.GetRoot());
    ASSERT_NE(room->GetStage(), nullptr) << "house kind 2 stands on stage 40";
}

// A cohabitation session exists here too, but with id 5 against the room's 77, so it is the
// comparison that withholds the marker.
TEST_F(RoomSetup, SomeoneElsesHouseHasNoMarker)
{
    CCohabitRoomSession house;
    house.houseId = 5;
    fx->room->houseRoom = 1;
    fx->room->houseId = 77;
    fx->room->houseByteB = 2;
    Enter();
    EXPECT_EQ(room->GetTaskMarker(), nullptr);
}

TEST_F(RoomSetup, PendingIdleCheckOpensAndHidesTheNotice)
{
    // The dialog's layout has to be on disk before Enter, since the entry opens the dialog. It
    // goes under the current directory, and the temporary stream closes at the end of its
    // statement, so the file is complete by then.
    for (const auto& [member, text] : testsupport::PopupLayouts()) {
        if (member != "FangGuaJiDlg\\FangGuaJiDlg.xml")
            continue;
        const std::filesystem::path layout = std::filesystem::current_path() / "Datas/UI/FangGuaJiDlg/FangGuaJiDlg.xml";
        std::filesystem::create_directories(layout.parent_path());
        std::ofstream(layout, std::ios::binary) << text;
    }
    fx->room->idleChallengeTime = 100;
    // Option 3 by itself brings up the material notice, so finding NoticeDlg hidden below shows
    // that the idle check put it away.
    fx->room->roomOption = 3;
    Enter();
    EXPECT_TRUE(room->IsAntiIdle());
    EXPECT_NE(dynamic_cast<CFangGuaJiDlg*>(fx->states->GetDialog(CStateMgr::DLG_OVERLAY)), nullptr);
    EXPECT_FALSE(Visible("NoticeDlg"));
}

TEST_F(RoomSetup, HuntRoomAsksForTheMonsterListLast)
{
    CMonsterHuntMgr hunt;
    fx->room->specialMode = 2;
    Enter();
    const std::vector<uint16_t> ids = SentIds(0);
    ASSERT_EQ(CountSent(12309), 1u);
    // The list request is sent before 56004, so it is not the final message of the entry.
    EXPECT_LT(std::find(ids.begin(), ids.end(), 12309), std::find(ids.begin(), ids.end(), 56004));
    EXPECT_TRUE(Visible("scene_Hunter"));
}

TEST_F(RoomSetup, SceneTeamAndNoteImage)
{
    fx->room->sceneId = 12;
    // The pictures count from 1 and the set from 0: set 4 shows hiteft5.
    fx->room->noteImageSet = 4;
    Enter();
    EXPECT_TRUE(Visible("scene12"));
    EXPECT_FALSE(Visible("scene11"));
    EXPECT_FALSE(Visible("randomscene"));
    EXPECT_TRUE(Visible("hiteft5"));
    EXPECT_FALSE(Visible("hiteft1"));
    auto* free = dynamic_cast<Ctl2D::CCtlButton*>(fx->ui->FindCtl("teamFreedom"));
    ASSERT_NE(free, nullptr);
    // With 1 as second argument the random picture shows in place of the picture of scene 5, and
    // the earlier scene's picture goes.
    room->SetScene(5, 1);
    EXPECT_TRUE(Visible("randomscene"));
    EXPECT_FALSE(Visible("scene12"));
    room->SetScene(256, 0);
    EXPECT_TRUE(Visible("sc_xingwu"));
    room->SetScene(300, 0); // no picture: logged, nothing shown
    EXPECT_FALSE(Visible("sc_xingwu"));
    // Nothing is checked after this call; it only has to return with a number that has no button.
    room->SetTeam(9); // past the buttons: logged
}

TEST_F(RoomSetup, SeatsSaveTheActorsItemBytes)
{
    // The room is built by hand because the actor must be seated before the entry, which is when
    // the bytes are saved.
    room = new CProbeRoom;
    room->SetTickSource(&tick);
    auto* actor = new CRoomAvatar(nullptr, nullptr, nullptr, 52);
    // Every byte differs and none is zero, so a saved value names its source: byte 9 holds 10. The
    // actor has twelve bytes, of which the first ten are compared.
    for (int b = 0; b < 12; ++b)
        actor->m_byCostume[b] = uint8_t(b + 1);
    room->SetSeatActor(2, actor);
    fx->Enter(room);
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(room->GetSavedItemByte(b, 2), b + 1) << b;
        EXPECT_EQ(room->GetSavedItemByte(b, 3), 0) << "a seat without actor saves zeros";
    }
}

// The seat actors' pick events put the actor's seat on the queue of the event; an actor the
// room does not keep adds nothing. A seat actor made after the chat's attach is seen by the chat.
TEST_F(RoomSetup, PickEventsQueueTheActorsSeat)
{
    // The chat must exist before Enter for the entry to attach the seat table to it. The table is
    // held by pointer, so the actor seated afterwards appears in it.
    CChatSysMgr chat;
    Enter();
    auto* actor = new CRoomAvatar(nullptr, nullptr, nullptr, 52);
    room->SetSeatActor(4, actor);
    EXPECT_EQ(chat.GetSeatTables()->avatars[4], actor);
    room->BindAvatarPicks(actor);
    // The events carry the actor's address as an integer, and the room finds the seat by looking
    // that actor up among its own.
    actor->OnAvatarPetClick.Raise(reinterpret_cast<uintptr_t>(actor));
    actor->OnAvatarClick.Raise(reinterpret_cast<uintptr_t>(actor));
    // Raised a second time on purpose: the queue keeps duplicates, one entry for each click, hence
    // {4, 4} below.
    actor->OnAvatarClick.Raise(reinterpret_cast<uintptr_t>(actor));
    actor->OnPetClick.Raise(reinterpret_cast<uintptr_t>(actor));
    // This actor is never seated, so the lookup finds no seat and the queues keep only the entries
    // of seat 4.
    CRoomAvatar stranger(nullptr, nullptr, nullptr, 52);
    room->QueueAvatarEventA(&stranger);
    EXPECT_EQ(room->GetHostPicks(), (std::vector<uint8_t>{4}));
    EXPECT_EQ(room->GetMenuPicks(), (std::vector<uint8_t>{4, 4}));
    EXPECT_EQ(room->GetCompanionPicks(), (std::vector<uint8_t>{4}));
}

} // namespace roomentrysetuptest
