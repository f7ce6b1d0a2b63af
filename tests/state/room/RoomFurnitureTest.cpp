// The house furniture: the sofa and the bed refused by worn props or a busy dancer, 4123 against
// its bytes, the own place 4124 (refusals clear the busy byte), another player's 4127 and the
// stand-up 4128 at each sitter's own place, the worn-item flags put off and given back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "state/room/RoomHouseTables.h"
#include "state/room/RoomRealFixture.h"
#include "system/stage/StageScene.h"

namespace roomfurnituretest {

using namespace roomtest;

class RoomFurniture : public RoomReal {
protected:
    void SetUp() override
    {
        RoomReal::SetUp();
        fx->room->houseRoom = 1;
        fx->room->houseByteB = 2; // scene 40
        fx->room->houseId = house.houseId = 7; // the own house
        ann = Player(1, "ann", 0);
        bob = Player(2, "bob", 1);
        // The players' records as the player information manager knows them.
        fx->players->AddOrUpdatePlayer(*ann, false, true);
        fx->players->AddOrUpdatePlayer(*bob, false, true);
    }
    void Enter()
    {
        EnterRoom();
        for (int seat = 0; seat < 3; ++seat) {
            ASSERT_NE(real->GetSeatActor(seat), nullptr) << seat;
            real->GetSeatActor(seat)->m_bWalking = 0;
        }
        afterEntry = net->m_sent.size();
    }
    Bytes Named(const std::string& name, std::vector<uint8_t> tail = {})
    {
        Bytes b = {uint8_t(name.size()), 0};
        b.insert(b.end(), name.begin(), name.end());
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    }
    CRoomAvatar* Actor(int seat) const { return real->GetSeatActor(seat); }
    bool At(int seat, const plat::math::Vector3& v) const
    {
        const plat::math::Vector3 p = Actor(seat)->m_vPos;
        return std::abs(p.x - v.x) < 0.01f && std::abs(p.z - v.z) < 0.01f;
    }
    CCohabitRoomSession house;
    CPlayerInfo* ann = nullptr;
    CPlayerInfo* bob = nullptr;
};

TEST(RoomHouseTables, PropsRefuseTheSofaAndTheBed)
{
    using roomhouse::FurnitureRefusal;
    EXPECT_STREQ(FurnitureRefusal(27737, true), "请先卸下坐骑，再坐沙发吧");
    EXPECT_EQ(FurnitureRefusal(27737, false), nullptr) << "a mount only on the sofa's list may lie on the bed";
    EXPECT_STREQ(FurnitureRefusal(910100, true), "请先卸下尾巴，再坐沙发吧");
    EXPECT_STREQ(FurnitureRefusal(910100, false), "请先卸下尾巴，再躺上床吧");
    EXPECT_STREQ(FurnitureRefusal(29974, false), "请先卸下坐骑，再躺上床吧");
    EXPECT_STREQ(FurnitureRefusal(17538, false), "请先卸下筋斗云，再躺上床吧");
    EXPECT_STREQ(FurnitureRefusal(27684, true), "请先卸下飞行扫把，再坐沙发吧");
    EXPECT_STREQ(FurnitureRefusal(23269, true), "请先卸下跷跷板，再坐沙发吧");
    EXPECT_STREQ(FurnitureRefusal(23314, false), "请先卸下气球，再躺上床吧");
    EXPECT_STREQ(FurnitureRefusal(31352, true), "请先卸下坐骑，再坐沙发吧");
    EXPECT_EQ(FurnitureRefusal(31353, true), nullptr);
    EXPECT_EQ(roomhouse::FurnitureHeading(0), -90.0f);
    EXPECT_EQ(roomhouse::FurnitureHeading(1), 0.0f);
    EXPECT_EQ(roomhouse::FurnitureHeading(2), -90.0f);
    const plat::math::Vector3 stand = roomhouse::StandUpPlace(41, 7);
    EXPECT_EQ(stand.x, 95.0f);
    EXPECT_EQ(stand.z, 59.0f);
}

// The sofa's request {i32 1} goes once while it is pending; the bed's is {i32 0}; an onlooker
// and a walking dancer send nothing; a prop shows its refusal.
TEST_F(RoomFurniture, RequestsOnceAndRefusals)
{
    Enter();
    real->OnSofaClick();
    real->OnSofaClick();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{4123, Bytes{1, 0, 0, 0}}));
    EXPECT_EQ(net->m_flags.back(), 0);
    EXPECT_EQ(Actor(0)->m_bModelHold, 1);

    // A refusal clears the busy byte (mended), so a second click asks again.
    Answer(4124, Bytes{0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "没有空位置");
    EXPECT_EQ(Actor(0)->m_bModelHold, 0);
    real->OnBedClick();
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1].second, (Bytes{0, 0, 0, 0}));
    Answer(4124, Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "不在等待房间");

    Actor(0)->m_bWalking = 1;
    real->OnSofaClick();
    EXPECT_EQ(Sent().size(), 2u) << "walking";
    Actor(0)->m_bWalking = 0;
    own->m_wornItems[8] = 27737;
    real->OnSofaClick();
    EXPECT_EQ(fx->NoticeText(), "请先卸下坐骑，再坐沙发吧");
    EXPECT_EQ(Sent().size(), 2u);
    real->OnBedClick();
    EXPECT_EQ(Sent().size(), 3u) << "the mount lies on the bed";
}

TEST_F(RoomFurniture, OnlookerNeverAsks)
{
    fx->room->seatPlayers[0] = nullptr;
    fx->room->seatStates[0] = 0;
    Seat(7, own);
    fx->room->localSeat = 7;
    EnterRoom();
    afterEntry = net->m_sent.size();
    real->OnSofaClick();
    real->OnBedClick();
    EXPECT_TRUE(Sent().empty());
}

// 4124 places the local dancer (place 2: heading -90), its ten flags put off and saved; 4127
// places ann (place 1: heading 0) with only her first two flags off; 4128 stands each up at his
// own place and gives the flags back.
TEST_F(RoomFurniture, PlacesAndStandUpsAtTheirOwnPlaces)
{
    Enter();
    for (int seat : {0, 1})
        for (int flag : roomhouse::kSitterFlags)
            Actor(seat)->m_byCostume[flag] = 7;
    real->OnSofaClick();
    Answer(4124, Bytes{0, 0, 0, 0, 2});
    EXPECT_TRUE(At(0, roomhouse::FurniturePlace(40, 2)));
    EXPECT_EQ(Actor(0)->m_fHeading, -90.0f);
    for (int flag : roomhouse::kSitterFlags)
        EXPECT_EQ(Actor(0)->m_byCostume[flag], 0) << flag;

    Answer(4127, Named("ann", {1}));
    EXPECT_EQ(real->GetLastAnnouncedPlace(), 1);
    EXPECT_EQ(Actor(1)->m_bModelHold, 1);
    EXPECT_TRUE(At(1, roomhouse::FurniturePlace(40, 1)));
    EXPECT_EQ(Actor(1)->m_fHeading, 0.0f);
    EXPECT_EQ(Actor(1)->m_byCostume[0], 0);
    EXPECT_EQ(Actor(1)->m_byCostume[9], 0);
    EXPECT_EQ(Actor(1)->m_byCostume[3], 7) << "the other eight stay";

    // Both stand up, each at his own place's stand-up spot (not the place announced last).
    Answer(4128, Named("me"));
    EXPECT_TRUE(At(0, roomhouse::StandUpPlace(40, 2)));
    EXPECT_EQ(Actor(0)->m_bModelHold, 0);
    for (int flag : roomhouse::kSitterFlags)
        EXPECT_EQ(Actor(0)->m_byCostume[flag], 7) << flag;
    Answer(4128, Named("ann"));
    EXPECT_TRUE(At(1, roomhouse::StandUpPlace(40, 1)));
    EXPECT_EQ(Actor(1)->m_byCostume[0], 7);

    // A name on no playing seat, a place past 7 and a stand-up with no place known move nobody.
    const plat::math::Vector3 before = Actor(2)->m_vPos;
    Answer(4127, Named("nobody", {3}));
    Answer(4127, Named("bob", {8}));
    Answer(4128, Named("bob"));
    EXPECT_EQ(Actor(2)->m_vPos.x, before.x);
    EXPECT_EQ(Actor(2)->m_bModelHold, 0);
}

// A player who sits on the furniture when the room opens (his record's place) sits there from
// the entry on, busy, and his first shown prop waits in the seat's saved bytes.
TEST_F(RoomFurniture, SittersSitFromTheEntry)
{
    ann->m_room.furniturePlace = 1;
    ann->m_itemFlags[0] = 1;
    ann->m_itemFlags[3] = 1;
    Enter();
    EXPECT_EQ(Actor(1)->m_bModelHold, 1);
    EXPECT_TRUE(At(1, roomhouse::FurniturePlace(40, 1)));
    EXPECT_EQ(Actor(1)->m_byCostume[0], 0);
    EXPECT_EQ(Actor(1)->m_byCostume[3], 1) << "the others show";
    EXPECT_EQ(real->GetSavedItemByte(0, 1), 1);
    EXPECT_EQ(Actor(2)->m_bModelHold, 0) << "bob stands";
}

// 13034: any running task (1) marks 1, else any open one (255) 255, else any waiting one (0) 0;
// all 0 give 0, not 2; no task at all removes the marker.
TEST_F(RoomFurniture, TaskMarkerStates)
{
    Enter();
    ASSERT_NE(real->GetTaskMarker(), nullptr);
    auto& tasks = fx->players->m_houseTasks;
    auto set = [&](std::vector<uint8_t> states) {
        tasks.clear();
        int32_t id = 0;
        for (uint8_t state : states) {
            auto task = std::make_unique<CCohabitTask>();
            task->state = state;
            tasks[++id] = std::move(task);
        }
        Answer(13034, Bytes{});
        return real->GetTaskMarkerState();
    };
    EXPECT_EQ(set({0, 0}), 0);
    EXPECT_EQ(set({0, 255}), 255);
    EXPECT_EQ(set({255, 1, 0}), 1);
    EXPECT_NE(real->GetTaskMarker(), nullptr);
    EXPECT_EQ(set({}), 2);
    EXPECT_EQ(real->GetTaskMarker(), nullptr) << "the marker goes";
    tasks.clear();
}

} // namespace roomfurnituretest
