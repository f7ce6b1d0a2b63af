// The song state's stage over the login fixture: the dancers it builds, leaders and their glide,
// the rank board, the motion tables' shape, move playback's bounds and the after-results show.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "2DControl/CtlLabel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/stage/VZMoveNames.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "VZPlayFixture.h"

using plat::math::Vector3;
using vzplayfixture::CVZPlayFixture;

namespace {

class CStageProbe : public CStateGamePlay_VZ {
public:
    bool WatchOnly() const { return m_bWatchOnly != 0; }
    void SetTeamMode(uint8_t mode) { m_nTeamMode = mode; }
    const vzstage::SSwap& Swap(int k) const { return m_swap[k]; }
    uint8_t SeatMap(int s) const { return m_nSeatToDancer[s]; }
};

void ExpectStageAt(const Vector3& v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

// A three-bone skeleton under the test's folder.
void WriteSkeleton(const std::string& root, const std::string& file)
{
    const std::filesystem::path path = std::filesystem::path(root) / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(testsupport::WriteBytes(path.string(), fixture::WriteHrc(fixture::ThreeBoneFrames())));
}

// The length of the clip a model plays (0: none).
float PlayedLength(CAvatarModel* model)
{
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    CAnimController* anim = skeleton ? skeleton->GetAnimController() : nullptr;
    const CMotion* clip = anim ? anim->GetMotion() : nullptr;
    return clip ? clip->GetLength() : 0.0f;
}

} // namespace

TEST(VZStageState, TwoDancersOnLayoutZeroWithTrailsAndBubbles)
{
    CVZPlayFixture fx(0, {0, 1}, 0);
    fx.m_fx.room->hostSeat = 1; // the leader seat when the room names none
    fx.players[0]->m_handTrailItem = 100954;
    fx.players[1]->m_handTrailItem = 101224; // no trail item
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->GetDancerCount(), 2u);
    ASSERT_TRUE(st->GetDancer(0) && st->GetDancer(1));
    // The leader seat takes the front; the other follows in seat order.
    ExpectStageAt(st->GetDancer(1)->m_vBasePos, -25, 0, 0);
    ExpectStageAt(st->GetDancer(0)->m_vBasePos, -50, 0, 50);
    EXPECT_EQ(st->GetDancer(0)->GetTrailKind(), 1);
    EXPECT_EQ(st->GetDancer(1)->GetTrailKind(), 0);
    EXPECT_EQ(st->GetDancer(1)->GetTrail(false).GetSegmentCount(), 0u) << "101224 sets no trail";
    EXPECT_NE(st->GetDancer(0)->m_pMilestoneBoard, nullptr) << "the expression bubble";
    EXPECT_EQ(st->GetLocalIndex(), 0);
    EXPECT_EQ(st->GetLocalDancer(), st->GetDancer(0));
    EXPECT_FALSE(st->WatchOnly());
    // Plates and the local seat's turn arrow.
    ASSERT_TRUE(st->Screen().namePlate[1]);
    EXPECT_EQ(st->Screen().namePlate[1]->GetText(), "P1");
    ASSERT_TRUE(st->Screen().turnArrow[0]);
    EXPECT_TRUE(st->Screen().turnArrow[0]->IsVisible());
    EXPECT_FALSE(st->Screen().turnArrow[1]->IsVisible());
}

TEST(VZStageState, OnlookerWatchesWithoutOwnDancer)
{
    CVZPlayFixture fx(0, {0, 1}, 7);
    auto* st = fx.EnterReady<CStageProbe>();
    EXPECT_EQ(st->GetDancerCount(), 2u);
    EXPECT_TRUE(st->WatchOnly());
    EXPECT_EQ(st->GetLocalIndex(), CStateGamePlay_VZ::kNoDancer) << "255, never the seat";
    EXPECT_EQ(st->GetLocalDancer(), nullptr);
    if (st->Screen().myScore)
        EXPECT_FALSE(reinterpret_cast<Ctl2D::CCtlBase*>(st->Screen().myScore)->IsVisible());
}

TEST(VZStageState, LeaderGlidesToTheFrontAndBoardRanks)
{
    CVZPlayFixture fx(0, {0, 1, 2}, 0);
    fx.m_fx.room->hostSeat = 0;
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->GetDancerCount(), 3u);
    const int32_t scores[3] = {100, 200, 200};
    for (int i = 0; i < 3; ++i)
        st->GetDancer(i)->m_nScore = scores[i];
    const Vector3 before1 = st->GetDancer(1)->m_vBasePos;
    const Vector3 front{0, 0, 0}; // layout 0, three dancers
    st->UpdateLeaderPositions();
    EXPECT_EQ(st->GetLeader(0), 1) << "ties: the lower seat";
    ASSERT_TRUE(st->Swap(0).moving);
    ExpectStageAt(st->GetDancer(1)->m_vBasePos, before1.x, before1.y, before1.z);
    // Each later frame: 0.9 here + 0.1 there.
    fx.m_fx.clock->now += 10;
    st->UpdateLeaderPositions();
    EXPECT_FLOAT_EQ(st->GetDancer(1)->m_vBasePos.z, 0.9f * before1.z + 0.1f * front.z);
    fx.m_fx.clock->now += 1000;
    st->UpdateLeaderPositions();
    EXPECT_FALSE(st->Swap(0).moving);
    ExpectStageAt(st->GetDancer(1)->m_vBasePos, 0, 0, 0);
    // A tie does not take the lead from the current leader.
    st->UpdateLeaderPositions();
    EXPECT_EQ(st->GetLeader(0), 1);
    EXPECT_FALSE(st->Swap(0).moving);

    st->UpdateRanking();
    EXPECT_EQ(st->GetPlace(0), 2);
    EXPECT_EQ(st->GetPlace(1), 0);
    EXPECT_EQ(st->GetPlace(2), 1);
    ASSERT_TRUE(st->Screen().nick[0] && st->Screen().score[0] && st->Screen().nick[2]);
    EXPECT_EQ(st->Screen().nick[0]->GetText(), "P1");
    EXPECT_EQ(st->Screen().score[0]->GetText(), "200");
    EXPECT_EQ(st->Screen().nick[0]->GetTextColor(), 0xFFFFAE11u);
    EXPECT_EQ(st->Screen().nick[2]->GetText(), "P0");
    EXPECT_EQ(st->Screen().nick[2]->GetTextColor(), 0xFFFEFF96u) << "the local player";
}

// The dancer placed in front leads from the start, before any score: the first frame moves
// nobody, and a better score that comes before any frame swaps places with it rather than
// gliding onto its place beside it.
TEST(VZStageState, TheFrontDancerLeadsFromTheStart)
{
    CVZPlayFixture fx(0, {0, 1, 2}, 0);
    fx.m_fx.room->hostSeat = 2;
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->GetDancerCount(), 3u);
    EXPECT_EQ(st->GetLeader(0), 2);
    st->UpdateLeaderPositions();
    EXPECT_EQ(st->GetLeader(0), 2);
    EXPECT_FALSE(st->Swap(0).moving) << "equal scores keep the host in front";
}

TEST(VZStageState, ABetterScoreBeforeTheFirstFrameSwapsWithTheFrontDancer)
{
    CVZPlayFixture early(0, {0, 1}, 0);
    early.m_fx.room->hostSeat = 0;
    auto* st2 = early.EnterReady<CStageProbe>();
    const Vector3 hostAt = st2->GetDancer(0)->m_vBasePos, otherAt = st2->GetDancer(1)->m_vBasePos;
    st2->GetDancer(1)->m_nScore = 450;
    st2->UpdateLeaderPositions();
    EXPECT_EQ(st2->GetLeader(0), 1);
    ASSERT_TRUE(st2->Swap(0).moving);
    EXPECT_EQ(st2->Swap(0).oldSeat, 0);
    early.m_fx.clock->now += 1500;
    st2->UpdateLeaderPositions();
    ExpectStageAt(st2->GetDancer(1)->m_vBasePos, hostAt.x, hostAt.y, hostAt.z);
    ExpectStageAt(st2->GetDancer(0)->m_vBasePos, otherAt.x, otherAt.y, otherAt.z);
}

TEST(VZStageState, NoLeadAndTeamFallBack)
{
    CVZPlayFixture fx(0, {0, 1}, 0);
    auto* st = fx.EnterReady<CStageProbe>();
    st->GetDancer(0)->m_nScore = 10;
    st->GetDancer(1)->m_nScore = 900;
    st->GetDancer(1)->m_bNoLead = 1;
    st->UpdateLeaderPositions();
    EXPECT_EQ(st->GetLeader(0), 0);
    // Three teams with only two present rank as two teams for good.
    st->GetDancer(0)->m_nTeam = 1;
    st->GetDancer(1)->m_nTeam = 2;
    st->GetDancer(1)->m_bNoLead = 0;
    st->SetTeamMode(3);
    fx.m_fx.clock->now += 2000;
    st->UpdateLeaderPositions();
    fx.m_fx.clock->now += 2000;
    st->UpdateLeaderPositions();
    st->UpdateRanking();
    EXPECT_EQ(st->GetTeamMode(), 1);
    EXPECT_EQ(st->GetPlace(1), 0);
    EXPECT_EQ(st->GetPlace(0), 2);
    st->UpdateRanking();
    EXPECT_EQ(st->GetTeamMode(), 1) << "the fall-back lasts";
}

TEST(VZStageState, MotionTablesAndMoveBounds)
{
    CVZPlayFixture fx(7, {0, 1}, 0);
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->MotionLists().size(), size_t(vzstage::LIST_COUNT));
    EXPECT_EQ(st->MotionLists()[vzstage::LIST_NUMBERED].size(), 69u);
    EXPECT_TRUE(st->MotionLists()[vzstage::LIST_EMPTY].empty());
    // Bad dancer indices, negative and large move ids and companion kinds play nothing, safely.
    for (uint8_t dancer : {uint8_t(0), uint8_t(5), uint8_t(255)})
        for (int16_t id : {int16_t(-1), int16_t(0), int16_t(2), int16_t(3), int16_t(32767), int16_t(-32768)})
            for (uint8_t special : {uint8_t(0), uint8_t(1)})
                for (uint8_t kind : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(9)})
                    st->PlayMove(dancer, id, special, 100, kind);
    CPlayerInfo p{};
    EXPECT_EQ(st->GetCompanionMotionList(p, 0), nullptr) << "no pet";
}

TEST(VZStageState, ShowPlacesOneDancerBeforeTheFixedCamera)
{
    CVZPlayFixture fx(0, {3}, 3);
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->GetDancerCount(), 1u);
    st->StartStageShow();
    EXPECT_TRUE(st->IsStageShow());
    ExpectStageAt(st->GetDancer(0)->m_vBasePos, 12, 0, 40);
    ASSERT_TRUE(st->GetShowCamera());
    EXPECT_EQ(fx.cameras.GetActiveCamera(), st->GetShowCamera());
    const Vector3 eye = st->GetShowCamera()->GetEyePosition();
    ExpectStageAt(eye, 2, 120, -257);
}

// A player with a baby and a pet dances with the baby; each companion stands beside its dancer.
TEST(VZStageState, ABabyGoesBeforeAPet)
{
    CVZPlayFixture fx(0, {0, 1}, 0);
    const std::string root = fx.m_fx.cwd.Path();
    WriteSkeleton(root, "Datas/PetAvatar/1000224_daxiang_one_1.hrc"); // drawn at 1.8 times its size
    WriteSkeleton(root, "Datas/Baby/BabyAvatar/1100000_baobaoman.hrc");
    CPetInfo pets[2];
    for (CPetInfo& pet : pets) {
        pet.m_kind = 1000224;
        pet.m_stage = 1;
    }
    CBabyInfo baby;
    baby.m_value1 = 1100000;
    fx.players[0]->m_pCurrentPet = &pets[0];
    fx.players[0]->m_pBaby = &baby;
    fx.players[1]->m_pCurrentPet = &pets[1];
    fx.m_fx.room->hostSeat = 0;
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->GetDancerCount(), 2u);
    CAvatarModel* first = st->GetDancer(0)->GetCompanion();
    CAvatarModel* second = st->GetDancer(1)->GetCompanion();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->localScale.x, 1.0f) << "the baby";
    EXPECT_FLOAT_EQ(second->localScale.x, 1.8f) << "the pet";
    for (int k = 0; k < 2; ++k) {
        const Vector3 at = st->GetDancer(k)->m_vBasePos;
        ExpectStageAt(st->GetDancer(k)->GetCompanion()->localPosition, at.x - 15, at.y, at.z - 10);
    }
    for (auto& p : fx.players) {
        p->m_pCurrentPet = nullptr;
        p->m_pBaby = nullptr;
    }
}

// Outside the pet modes the dancers start their idle (category 21) when they are made; in modes 7
// and 8 they stand still until the game's start gives them their motions.
TEST(VZStageState, ThePetModesStartNoIdle)
{
    for (uint8_t mode : {uint8_t(0), uint8_t(7), uint8_t(8)}) {
        SCOPED_TRACE(int(mode));
        CVZPlayFixture fx(mode, {0, 1}, 0);
        const std::string folder = std::string(fx.m_fx.cwd.Path()) + "/Datas/Motion";
        std::filesystem::create_directories(folder);
        for (uint8_t male : {uint8_t(0), uint8_t(1)})
            for (const std::string& name : CMotionLib::CategoryClipNames(21, male)) {
                fixture::MotTrack track;
                track.matrixKeys.push_back({fixture::Translation(0, 0, 0), 0.0f});
                ASSERT_TRUE(testsupport::WriteBytes(folder + "/" + name, fixture::WriteMot({track}, 21.0f)));
            }
        CMotionLib lib;
        lib.Load();
        ASSERT_NE(lib.GetRandomMotion(21, 0), nullptr);
        auto* st = fx.EnterReady<CStageProbe>();
        ASSERT_EQ(st->GetDancerCount(), 2u);
        for (int k = 0; k < 2; ++k) {
            ASSERT_NE(st->GetDancer(k)->GetAvatar(), nullptr);
            EXPECT_FLOAT_EQ(PlayedLength(st->GetDancer(k)->GetAvatar()), mode == 0 ? 21.0f : 0.0f) << k;
        }
    }
}

// Team layouts 1 to 3: the teams take the groups in the order each is first met in seat order,
// its members the group's places in seat order.
TEST(VZStageState, TeamLayoutsPlaceEachTeamOnItsSide)
{
    struct SCase {
        int layout;
        std::vector<int> seats;
        std::vector<uint8_t> teams; // by seat
        std::vector<std::pair<float, float>> at; // (x, z) by dancer
    };
    const SCase cases[] = {
        {1, {0, 1, 2, 3}, {2, 1, 2, 1}, {{-25, 0}, {25, 0}, {-75, 50}, {75, 50}}},
        {1, {0, 2, 4}, {1, 2, 3}, {{-25, 0}, {25, 0}, {0, 0}}},
        {2, {0, 1, 2, 3, 4, 5}, {1, 1, 2, 2, 1, 2}, {{-60, 0}, {-90, 50}, {60, 0}, {30, 50}, {-30, 50}, {90, 50}}},
        {3, {0, 1, 2, 3, 4, 5}, {3, 1, 2, 3, 1, 2}, {{-45, 0}, {15, 0}, {75, 0}, {-75, 50}, {-15, 50}, {45, 50}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.layout);
        CVZPlayFixture fx(0, c.seats, c.seats[0]);
        fx.m_fx.room->teamLayout = c.layout;
        for (size_t i = 0; i < c.seats.size(); ++i)
            fx.players[i]->m_roomTeam = c.teams[i];
        auto* st = fx.EnterReady<CStageProbe>();
        ASSERT_EQ(st->GetDancerCount(), c.seats.size());
        for (size_t k = 0; k < c.at.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(st->SeatMap(c.seats[k]), k);
            ExpectStageAt(st->GetDancer(int(k))->m_vBasePos, c.at[k].first, 0, c.at[k].second);
        }
    }
}

// The family mode: the room's team seats take their waiting places and headings (65451 and on,
// read unsigned); a team entry of 255 or one naming a seat without a dancer places nothing.
TEST(VZStageState, FamilySeatsTakeTheirSidesAndHeadings)
{
    CVZPlayFixture fx(9, {0, 1, 3, 4}, 0);
    CRoomSession& room = *fx.m_fx.room;
    room.teamLayout = 2; // places nobody in the family mode: the family places decide
    const uint8_t teamA[3] = {1, 0, 2}, teamB[3] = {4, 3, 255};
    std::copy(teamA, teamA + 3, room.vzTeamBytesA);
    std::copy(teamB, teamB + 3, room.vzTeamBytesB);
    for (auto& p : fx.players)
        p->m_roomTeam = 2;
    auto* st = fx.EnterReady<CStageProbe>();
    ASSERT_EQ(st->GetDancerCount(), 4u);
    const struct {
        int seat;
        float x, z, heading;
    } cases[] = {{1, -70, -25, 65451}, {0, -60, 25, 65456}, {4, 70, -25, 65261}, {3, 60, 25, 65256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        CDancerVZ* d = st->GetDancer(st->SeatMap(c.seat));
        ASSERT_NE(d, nullptr);
        ExpectStageAt(d->m_vBasePos, c.x, 0, c.z);
        EXPECT_FLOAT_EQ(d->m_fHeading, c.heading);
    }
    EXPECT_EQ(room.vzTeamBytesA[2], 2) << "seat 2 has no dancer: nothing placed, nothing changed";
    for (auto& s : room.vzTeamBytesA)
        s = 255;
    for (auto& s : room.vzTeamBytesB)
        s = 255;
}
