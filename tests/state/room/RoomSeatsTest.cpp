// The seat dancers on the starter room screen: every occupied seat gets its actor and plate,
// onlookers stand at their table's place, the plate's level, title and badges, 2141 into a seat,
// the onlooker's camera, rebuilds that keep the plate where it belongs, the overlay order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/room/HeadEffortTable.h"
#include "net/Msg.h"
#include "state/room/RoomSeatsFixture.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/SceneMgr.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"

namespace roomseatstest {

using namespace roomtest;

TEST_F(RoomSeats, EveryOccupiedSeatGetsItsDancerAndPlate)
{
    Other(3, "ann");
    Other(7, "bea");
    Enter();
    for (int seat : {0, 3, 7}) {
        ASSERT_NE(room->GetSeatActor(seat), nullptr) << seat;
        EXPECT_TRUE(room->GetPlate(seat).plate->IsVisible()) << seat;
        EXPECT_EQ(room->GetSeatActor(seat)->GetHeadAnchor(), room->GetPlate(seat).plate);
    }
    EXPECT_EQ(room->GetSeatActor(1), nullptr);
    EXPECT_FALSE(room->GetPlate(1).plate->IsVisible());
    EXPECT_EQ(room->GetLocalActor(), room->GetSeatActor(0));
    EXPECT_EQ(room->GetPlate(3).name->GetText(), "ann");
    // A playing seat's bubble is the one of the player's sex; an onlooker has none.
    EXPECT_EQ(room->GetSeatActor(3)->GetChatInput(), room->GetSpeechBubble(3, 1));
    EXPECT_EQ(room->GetSeatActor(0)->GetChatInput(), room->GetSpeechBubble(0, 0));
    EXPECT_EQ(room->GetSeatActor(7)->GetChatInput(), nullptr);
    // Only the local player's plate shows the arrow.
    EXPECT_TRUE(room->GetPlate(0).arrow->IsVisible());
    EXPECT_FALSE(room->GetPlate(3).arrow->IsVisible());
}

struct SPlaceCase {
    uint8_t style;
    bool house;
    uint8_t houseKind;
    uint8_t preset;
    int seat;
    float x, z;
};
class RoomOnlookerPlace : public RoomSeats, public ::testing::WithParamInterface<SPlaceCase> {};

TEST_P(RoomOnlookerPlace, StandsAtItsTablesPlace)
{
    const SPlaceCase& c = GetParam();
    fx->room->roomStyle = c.style;
    fx->room->houseRoom = c.house ? 1 : 0;
    fx->room->houseByteB = c.houseKind;
    Other(c.seat, "bea")->m_room.presetOutfit = c.preset;
    Enter();
    CRoomAvatar* actor = room->GetSeatActor(c.seat);
    ASSERT_NE(actor, nullptr);
    EXPECT_FLOAT_EQ(actor->m_vPos.x, c.x);
    EXPECT_FLOAT_EQ(actor->m_vPos.z, c.z);
}

INSTANTIATE_TEST_SUITE_P(Tables, RoomOnlookerPlace,
                         ::testing::Values(SPlaceCase{12, false, 0, 255, 10, 0.5f, 356},  // style 12
                                           SPlaceCase{0, true, 2, 255, 6, 130, 180},      // house kind 2
                                           SPlaceCase{0, false, 0, 1, 15, 144, -111},     // preset 1
                                           SPlaceCase{0, false, 0, 0, 6, -132, 31},       // preset 0: own table
                                           SPlaceCase{0, false, 0, 77, 6, -132, 31}));    // unknown: as none

struct SLevelCase {
    uint16_t level;
    const char* text;
    bool picture;
};
class RoomSeatLevel : public RoomSeats, public ::testing::WithParamInterface<SLevelCase> {};

TEST_P(RoomSeatLevel, TextOrPicture)
{
    const SLevelCase& c = GetParam();
    Other(2, "ann", c.level);
    Enter();
    EXPECT_EQ(LevelText(2), c.text);
    const Ctl2D::CEftAnimation* animation = room->GetPlate(2).levelPicture->GetAnimation();
    ASSERT_NE(animation, nullptr);
    if (c.picture) {
        // The name "ann" is 12 pixels wide at 4 a byte: the picture 50 after it, 20 below.
        EXPECT_EQ(room->GetPlate(2).levelPicture->m_x, -60 + 12 + 50);
        EXPECT_EQ(room->GetPlate(2).levelPicture->m_y, -55 + 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomSeatLevel,
                         ::testing::Values(SLevelCase{190, "LV: 190", true}, SLevelCase{191, "", true},
                                           SLevelCase{196, "LV: S1", true}, SLevelCase{205, "LV: S10", true},
                                           SLevelCase{0xFFFF, "LV: ???", false}));

// 2141 hides a seated player's level by name; a later build of the seat's dancer shows it again;
// a name of no seat changes nothing; a name past the record's buffer is cut on a character.
TEST_F(RoomSeats, PlayerStatusHidesTheLevelUntilTheNextBuild)
{
    CPlayerInfo* ann = Other(2, "ann", 30);
    Enter();
    CMsg status(2141);
    status.WriteString("ann").Write(int32_t(1)).Write(int32_t(7)).Write(int32_t(1));
    Deliver(status);
    EXPECT_EQ(LevelText(2), "LV: ???");
    EXPECT_EQ(ann->m_room.levelHidden, 1);
    EXPECT_EQ(ann->m_room.value12i, 7);
    EXPECT_EQ(ann->m_room.shrink, 1);
    CMsg stranger(2141);
    stranger.WriteString("nobody").Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    Deliver(stranger);
    EXPECT_EQ(ann->m_room.levelHidden, 1);
    CMsg longName(2141);
    longName.WriteString(std::string(40, 'a')).Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    Deliver(longName);
    CMsg cut(2141);
    cut.WriteString("ann").Write(int32_t(0)); // ends early: nothing changes
    Deliver(cut);
    EXPECT_EQ(ann->m_room.levelHidden, 1);
    room->SetSeatActor(2, nullptr);
    room->BuildSeatActors();
    EXPECT_EQ(LevelText(2), "LV: 30");
}

// The title by its rule when the player shows no badges; badges in slots 1 and 3 stand at
// -37, -12, 13 and take the title's place; six stand at -75 .. 50.
TEST_F(RoomSeats, TitleOrBadgeRow)
{
    const std::string efforts = "0 41 987651\n0 43 987653\n";
    HeadEffortTable().Parse(efforts.data(), efforts.size());
    GetDressTable().Get(987651).m_strMeshFile = "badge1.an";
    CPlayerInfo* ann = Other(2, "ann");
    ann->m_room.title = 101;
    CPlayerInfo* bea = Other(3, "bea");
    bea->m_kindValues[0] = 41;
    bea->m_kindValues[2] = 43;
    CPlayerInfo* cid = Other(4, "cid");
    for (int k = 0; k < 6; ++k)
        cid->m_kindValues[k] = 41;
    Enter();
    const SOverheadPlate& a = room->GetPlate(2);
    EXPECT_EQ(a.title->GetText(), "入门舞者");
    EXPECT_EQ(a.title->GetTextColor(), 0xFF98BAFFu);
    EXPECT_EQ(a.title->m_y, -44);
    EXPECT_EQ(a.title->m_x, -(2 * 8 + 40));
    const SOverheadPlate& b = room->GetPlate(3);
    EXPECT_EQ(b.title->GetText(), "");
    EXPECT_EQ(b.status[0]->m_x, -37);
    EXPECT_EQ(b.status[1]->m_x, -12);
    EXPECT_EQ(b.status[2]->m_x, 13);
    const SOverheadPlate& c = room->GetPlate(4);
    const int expected[6] = {-75, -50, -25, 0, 25, 50};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.status[k]->m_x, expected[k]) << k;
    EXPECT_EQ(GetDressTable().Find(41), nullptr) << "a badge id is not looked up as an item";
    GetDressTable().Get(987651).m_strMeshFile.clear();
}

// Ten builds of a seat's dancer leave the name, the family name and the second badge where one
// build puts them.
TEST_F(RoomSeats, TenRebuildsKeepThePlateInPlace)
{
    CPlayerInfo* ann = Other(2, "ann");
    Enter();
    const SOverheadPlate& p = room->GetPlate(2);
    const float nameY = p.name->m_y, badgeX = p.secondBadge->m_x, badgeY = p.secondBadge->m_y;
    EXPECT_EQ(nameY, -55);
    for (int i = 0; i < 10; ++i) {
        room->SetSeatActor(2, nullptr);
        room->BuildSeatActors();
    }
    EXPECT_EQ(p.name->m_y, nameY);
    EXPECT_EQ(p.secondBadge->m_x, badgeX);
    EXPECT_EQ(p.secondBadge->m_y, badgeY);
    // With a family emblem the family name stands 20 up, the emblem before it.
    ann->m_familyByte = 1;
    ann->m_familyEmblem = 0;
    std::snprintf(ann->m_familyName, sizeof ann->m_familyName, "%s", "fam");
    for (int i = 0; i < 3; ++i) {
        room->SetSeatActor(2, nullptr);
        room->BuildSeatActors();
    }
    EXPECT_EQ(p.familyName->m_y, -57);
    EXPECT_EQ(p.familyName->GetText(), "fam");
    EXPECT_EQ(p.emblem->m_x, 8 - 12 - 20);
    EXPECT_EQ(p.arrow->m_y, -110);
}

// The local onlooker's camera follows the pan, never past x -340..150, z -50..230.
TEST_F(RoomSeats, OnlookerCameraStaysInsideItsBounds)
{
    fx->room->seatPlayers[0] = nullptr;
    fx->room->seatStates[0] = 0;
    fx->room->localSeat = 9;
    Seat(9, own);
    Enter();
    ASSERT_EQ(room->GetLocalActor(), room->GetSeatActor(9));
    room->StartPan(3); // right
    for (int i = 0; i < 100; ++i) {
        fx->clock->now += 100;
        room->PanOnlookerCamera();
    }
    EXPECT_FLOAT_EQ(room->GetOnlookerFocus()[0], 150.0f);
    room->StartPan(2); // back
    for (int i = 0; i < 100; ++i) {
        fx->clock->now += 100;
        room->PanOnlookerCamera();
    }
    EXPECT_FLOAT_EQ(room->GetOnlookerFocus()[2], -50.0f);
    CCamera* camera = cameras.GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetEyePosition().z, -50.0f - 280.0f);
    EXPECT_FLOAT_EQ(camera->GetTargetPosition().x, 150.0f);
    room->StopPan();
    const float x = room->GetOnlookerFocus()[0];
    fx->clock->now += 1000;
    room->PanOnlookerCamera();
    EXPECT_EQ(room->GetOnlookerFocus()[0], x);
    float far[3] = {-1000, 5, 1000};
    CStateRoom::ClampOnlookerFocus(far);
    EXPECT_EQ(far[0], -340.0f);
    EXPECT_EQ(far[1], 5.0f);
    EXPECT_EQ(far[2], 230.0f);
}

// Seats without a dancer come first, then the dancers by head depth, the deepest first; equal
// depths keep the seat order.
TEST_F(RoomSeats, OverlaysByDepth)
{
    Other(2, "ann");
    Other(4, "bea");
    Other(5, "cid");
    Enter();
    room->GetSeatActor(0)->m_fHeadDepth = 0.5f;
    room->GetSeatActor(2)->m_fHeadDepth = 0.9f;
    room->GetSeatActor(4)->m_fHeadDepth = 0.5f;
    room->GetSeatActor(5)->m_fHeadDepth = 0.1f;
    room->SortSeatOverlays();
    const int32_t* order = room->GetSeatDrawOrder();
    EXPECT_EQ(std::vector<int32_t>(order, order + 16),
              (std::vector<int32_t>{1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2, 0, 4, 5}));
}

// The marks of the playing seats of this room: a server-7 room shows every ready mark and no
// host mark; elsewhere the ready mark of a ready guest and the host's mark; the lights of the
// host and the local player; a player of another room shows nothing.
TEST_F(RoomSeats, SeatMarks)
{
    fx->room->roomNumber = 7;
    own->m_seat = 7;
    CPlayerInfo* ann = Other(1, "ann");
    ann->m_seat = 7;
    ann->m_roomReady = 1;
    CPlayerInfo* bea = Other(2, "bea");
    bea->m_seat = 3; // still in another room
    auto visible = [this](const char* format, int seat) {
        Ctl2D::CCtlBase* c = fx->ui->FindCtl((std::string(format) + std::to_string(seat)).c_str());
        return c && c->IsVisible();
    };
    Enter();
    room->StepSeatMarks();
    EXPECT_FALSE(visible("charready", 0)) << "the host is never shown ready";
    EXPECT_TRUE(visible("charready", 1));
    EXPECT_TRUE(visible("master", 0));
    EXPECT_FALSE(visible("master", 1));
    EXPECT_TRUE(visible("lightha", 0));
    EXPECT_FALSE(visible("lightla", 0));
    EXPECT_FALSE(visible("lightha", 1));
    EXPECT_TRUE(visible("lightla", 1));
    for (const char* mark : {"charready", "master", "lightha", "lightla"})
        EXPECT_FALSE(visible(mark, 2)) << mark;
}

TEST_F(RoomSeats, Server7SeatMarks)
{
    fx->room->roomNumber = 7;
    fx->room->lineKind = 7;
    own->m_seat = 7;
    Other(1, "ann")->m_seat = 7;
    Enter();
    room->StepSeatMarks();
    for (int seat : {0, 1}) {
        EXPECT_TRUE(fx->ui->FindCtl(("charready" + std::to_string(seat)).c_str())->IsVisible()) << seat;
        EXPECT_FALSE(fx->ui->FindCtl(("master" + std::to_string(seat)).c_str())->IsVisible()) << seat;
    }
}

// A dancer closer to the eye than 35 units is hidden with its plate; at 35 it shows.
TEST_F(RoomSeats, CloseDancerIsHiddenWithItsPlate)
{
    Other(1, "ann");
    Enter();
    CRoomAvatar* actor = room->GetSeatActor(1);
    ASSERT_NE(actor, nullptr);
    Frame(); // the local dancer's camera settles
    const float eyeZ = cameras.GetCurrentCamera()->GetEyePosition().z;
    actor->SetPosition({0, 0, eyeZ + 34.9f});
    Frame();
    EXPECT_EQ(actor->GetModel()->m_visible, 0);
    EXPECT_FALSE(room->GetPlate(1).plate->IsVisible());
    actor->SetPosition({0, 0, eyeZ + 35.0f});
    Frame();
    EXPECT_EQ(actor->GetModel()->m_visible, 1);
    EXPECT_TRUE(room->GetPlate(1).plate->IsVisible());
}


// The worn items of the re-dress: "<id>.msh" in the avatar package, its first material named
// after the file, so that a part tells which item it shows.
class RoomRedress : public RoomSeats {
protected:
    void TearDown() override
    {
        GetDressTable().Clear();
        RoomSeats::TearDown();
    }
    static void AddItem(int32_t id, int32_t partCode)
    {
        CDressEntry& e = GetDressTable().Get(id);
        e.m_strMeshFile = std::to_string(id) + ".msh";
        e.m_nPartCode = partCode;
        SMeshFilePart part = fixture::RigidQuadPart(0x01, "");
        part.materials[0].name = e.m_strMeshFile;
        testsupport::WriteBytes("Datas/Avatar/" + e.m_strMeshFile, fixture::WriteMsh({part}));
    }
    std::string PartFile(int seat, int slot) const
    {
        const CMeshInstance* part = room->GetSeatActor(seat)->GetModel()->GetPart(slot);
        return part ? part->GetMesh()->GetMaterial(0)->name : std::string();
    }
    // Moves the local clock by 30 s and runs a frame.
    void ThirtySeconds()
    {
        fx->clock->now += 30000;
        Frame();
    }
};

// After the 30 s mark of an item motion every dancer wears its record again: a new coat, the
// 28 wings on a playing seat's slot 12 (an onlooker's slot 12 stays), a man's one-piece coat
// takes the trousers off; the transformation ends and the busy flag clears.
TEST_F(RoomRedress, ThirtySecondsAfterAnItemMotion)
{
    for (int32_t id : {900, 901, 903})
        AddItem(id, 2);
    AddItem(904, 50);
    AddItem(21141, 59);
    AddItem(902, 3);
    CPlayerInfo* bea = Other(7, "bea");
    own->m_wornItems[2] = 900;
    own->m_wornItems[3] = 902;
    Enter();
    ASSERT_EQ(PartFile(0, 2), "900.msh");
    ASSERT_EQ(PartFile(0, 3), "902.msh");
    own->m_wornItems[2] = 904; // a one-piece: no trousers under it
    own->m_wornItems[12] = 21141;
    own->m_room.presetOutfit = 1;
    bea->m_wornItems[2] = 901;
    bea->m_wornItems[12] = 21141;
    room->SetBusyMotion(1, fx->clock->now);
    fx->clock->now += 29999;
    Frame();
    EXPECT_EQ(PartFile(0, 2), "900.msh") << "not before 30 s";
    ThirtySeconds();
    EXPECT_EQ(PartFile(0, 2), "904.msh");
    EXPECT_EQ(PartFile(0, 3), "");
    EXPECT_EQ(PartFile(0, 12), "21141.msh");
    EXPECT_EQ(PartFile(7, 2), "901.msh");
    EXPECT_EQ(PartFile(7, 12), "") << "an onlooker's mount slot is left";
    EXPECT_EQ(own->m_room.presetOutfit, 255);
    EXPECT_FALSE(room->IsBusyMotion());
}

// A 30 s mark that passes while no item motion plays only starts the next 30 s.
TEST_F(RoomRedress, MarkWithTheFlagClearOnlyRestarts)
{
    AddItem(900, 2);
    AddItem(901, 2);
    own->m_wornItems[2] = 900;
    Enter();
    room->SetBusyMotion(0, fx->clock->now);
    own->m_wornItems[2] = 901;
    ThirtySeconds();
    EXPECT_EQ(PartFile(0, 2), "900.msh");
    room->SetBusyMotion(1, fx->clock->now - 10000); // the motion started after the last mark
    fx->clock->now += 10000;
    Frame();
    EXPECT_EQ(PartFile(0, 2), "900.msh") << "the mark restarted 10 s ago";
    fx->clock->now += 20000;
    Frame();
    EXPECT_EQ(PartFile(0, 2), "901.msh");
}

// The mounts in the wings slot sparkle at the pelvis (10 or 20 a second); other wings do not.
TEST_F(RoomSeats, MountsSparkleAtThePelvis)
{
    CPlayerInfo* ann = Other(1, "ann");
    ann->m_wornItems[8] = 17379;
    ann->m_itemFlags[9] = 1;
    CPlayerInfo* bea = Other(2, "bea");
    bea->m_wornItems[8] = 21141;
    bea->m_itemFlags[9] = 1;
    Enter();
    for (int i = 0; i < 3; ++i) {
        fx->clock->now += 100;
        Frame();
    }
    EXPECT_GT(room->GetSeatActor(1)->m_nPelvisCounter, 0);
    EXPECT_EQ(room->GetSeatActor(2)->m_nPelvisCounter, 0);
}

// New display settings in the options dialog release the portrait surfaces (taken again by the
// next pass); the dialog's flag is taken once.
TEST_F(RoomSeats, DisplayChangeReleasesThePortraits)
{
    Enter();
    Frame();
    ASSERT_FALSE(room->ArePortraitsDirty());
    CTestRoomDlg* options = Open(RDLG_OPTION);
    ASSERT_NE(options, nullptr);
    options->displayChanged = true;
    Frame();
    EXPECT_TRUE(room->ArePortraitsDirty());
    EXPECT_FALSE(options->displayChanged);
}

} // namespace roomseatstest
