// A seated player's baby (3062) and the local player's title (4093).
#include <gtest/gtest.h>

#include <string>

#include "2DControl/CtlLabel.h"
#include "avatar/RoomAvatar.h"
#include "state/room/RoomOverheadPlate.h"
#include "state/room/RoomRealFixture.h"

namespace roombabytitletest {

using namespace roomtest;

class RoomBabyTitle : public RoomReal {
protected:
    void SetUp() override
    {
        RoomReal::SetUp();
        ann = Player(1, "ann", 0);
        for (int32_t& v : own->m_kindValues)
            v = -1;
    }
    CPlayerInfo* ann = nullptr;
};

// 3062 for an empty seat reads only its seat; a baby arrives with its block; id -1 deletes the
// record even where the seat has no dancer; a block cut short changes nothing.
TEST_F(RoomBabyTitle, BabyChanges)
{
    EnterRoom();
    Answer(3062, Bytes{5, 0xFF}); // seat 5 is empty: the rest is not read
    Bytes baby = {1, 9, 0, 0, 0, 2, 0, 'b', 'b', 1, 0, 0, 0, 2, 3, 0, 4, 5};
    Answer(3062, baby);
    ASSERT_NE(ann->m_pBaby, nullptr);
    EXPECT_EQ(ann->m_babyId, 9);
    EXPECT_EQ(ann->m_pBaby->m_id, 9);
    EXPECT_EQ(std::string(ann->m_pBaby->m_name), "bb");
    Answer(3062, Bytes{1, 8, 0, 0, 0, 2, 0});
    EXPECT_EQ(ann->m_babyId, 9) << "a cut block changes nothing";
    real->SetSeatActor(1, nullptr);
    Answer(3062, Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ann->m_pBaby, nullptr);
    EXPECT_EQ(ann->m_babyId, -1);
    Answer(3062, Bytes{200});
}

// 4093: result 1 changes nothing; title 101 shows "入门舞者" in 14 px bold; with a badge the
// title number is kept and the plate's text stays.
TEST_F(RoomBabyTitle, TitleChanges)
{
    EnterRoom();
    Ctl2D::CCtlLabel* label = real->GetPlate(0).title;
    ASSERT_NE(label, nullptr);
    const std::string before = label->GetText();
    Answer(4093, Bytes{1, 101});
    EXPECT_EQ(own->m_room.title, 0);
    Answer(4093, Bytes{0, 101});
    EXPECT_EQ(own->m_room.title, 101);
    EXPECT_EQ(label->GetText(), "入门舞者");
    EXPECT_TRUE(label->IsVisible());
    own->m_kindValues[2] = 700;
    Answer(4093, Bytes{0, 163});
    EXPECT_EQ(own->m_room.title, 163);
    EXPECT_EQ(label->GetText(), "入门舞者") << "the badges keep the plate";
}

} // namespace roombabytitletest
