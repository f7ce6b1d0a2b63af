// The song state's stage over the login fixture: the dancers it builds, leaders and their glide,
// the rank board, the motion tables' shape, move playback's bounds and the after-results show.
#include <gtest/gtest.h>

#include <climits>

#include "2DControl/CtlLabel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/stage/VZMoveNames.h"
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
