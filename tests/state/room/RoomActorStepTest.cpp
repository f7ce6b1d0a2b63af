// The seat dancers' frame as a player meets it on the starter room screen: an emote through the
// room's own paths ends with its clip, after which an arrow key pressed through the UI manager
// walks the dancer (4033 against written bytes); another seat's baby status (3061) runs the
// mood icons over the baby with the sound of its mood; a baby's name comes whole over it; the
// seats' walk states at entry follow their seat blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "avatar/RoomAvatar.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"
#include "system/input/InputEvent.h"
#include "system/scene/BillboardSet.h"

namespace roomactorsteptest {

using namespace roomtest;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kRight = 205;
constexpr uint32_t kBoyBaby = 1100000;

class RoomActorStep : public RoomSeatsOnScreen {
protected:
    void SetUp() override
    {
        RoomSeatsOnScreen::SetUp();
        for (int e : {140, 141})
            WriteWave(CSoundMgr::GetEffectPath(e), e + 1);
        WriteBabySkeleton();
    }
    // A key through the UI manager, as the input manager hands it on.
    void Key(uint32_t type, uint32_t key)
    {
        SInputEvent e;
        e.nType = type;
        e.nParam = key;
        fx->ui->OnInput(e);
    }
    std::vector<Bytes> Walks(size_t from) const
    {
        std::vector<Bytes> out;
        for (size_t i = from; i < net->m_sent.size(); ++i)
            if (const CMsg& m = net->m_sent[i]; m.GetID() == CStateRoom::kMsgWalk)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    // An emote through the message `id`: it ends with its clip, and the right arrow then stands
    // and walks the dancer on the next frame.
    void EmoteThenWalk(uint16_t id, const Bytes& body)
    {
        Enter();
        CRoomAvatar* actor = room->GetLocalActor();
        ASSERT_NE(actor, nullptr);
        actor->SetPosition({10.0f, 0.0f, 20.0f});
        Deliver(MakeBytes(id, body));
        ASSERT_EQ(actor->m_bActionRunning, 1);
        // Past the clip's end (the starter's clips last a second at most).
        SceneFrames(60);
        EXPECT_EQ(actor->m_bActionRunning, 0) << "the dancer is still in action";
        const size_t from = net->m_sent.size();
        Key(INPUT_KEY_DOWN, kRight);
        SceneFrames(1);
        EXPECT_EQ(Walks(from), (std::vector<Bytes>{WalkBody(0, 1, 10, 0, 20), WalkBody(3, 0, 10, 0, 20)}));
        EXPECT_TRUE(actor->m_bWalking);
        Key(INPUT_KEY_UP, kRight);
        EXPECT_FALSE(actor->m_bWalking);
    }
    // 3062 for a seat: a boy baby of the id with its name.
    static CMsg BabyArrives(uint8_t seat, int32_t id, const std::string& name)
    {
        CMsg m(3062);
        m.Write(seat).Write(id).WriteString(name);
        m.Write(kBoyBaby).Write(uint8_t(1)).Write(uint16_t(30)).Write(uint8_t(80)).Write(uint8_t(60));
        return m;
    }
};

// The own emote's answer (3035) and the seat's emote (3036) end with their clips.
TEST_F(RoomActorStep, OwnEmoteEndsAndTheArrowWalksAgain)
{
    EmoteThenWalk(3035, {0, 0, 0, 0, 3});
}

TEST_F(RoomActorStep, SeatEmoteEndsAndTheArrowWalksAgain)
{
    EmoteThenWalk(3036, {0, 3});
}

// Another seat's baby status (3061): the mood icon over the baby flips through its picture on
// the scene, then the mood of the status shows with its sound (stamina 50 and mood 50 are both
// "content", sound 140); the local baby's 11507 keeps the experience on the dancer too.
TEST_F(RoomActorStep, BabyStatusShowsTheMoodOverTheBaby)
{
    CPlayerInfo* ann = Other(2, "ann");
    Enter();
    Deliver(BabyArrives(2, 9, "bb"));
    CRoomAvatar* actor = room->GetSeatActor(2);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(ann->m_pBaby, nullptr);
    ASSERT_NE(actor->GetBabyModel(), nullptr);
    CRoomAvatar::SCompanionIcons& icons = actor->m_babyIcons;
    Deliver(MakeBytes(3061, {2, 50, 50}));
    ASSERT_EQ(icons.wanted, 1);
    SceneFrames(1);
    ASSERT_NE(icons.mood, nullptr);
    EXPECT_TRUE(scene.GetRoot()->HasChild(icons.mood)) << "the mood icon stands in the scene";
    EXPECT_EQ(icons.state, 2) << "the mood picture flips";
    for (int i = 0; i < 200 && icons.state < 5; ++i)
        SceneFrames(1);
    EXPECT_EQ(icons.moods, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(LastEffect(), 140);
    // The cycle ends and the icons leave the scene.
    for (int i = 0; i < 200 && icons.wanted; ++i)
        SceneFrames(1);
    EXPECT_EQ(icons.wanted, 0);
    EXPECT_FALSE(scene.GetRoot()->HasChild(icons.mood));
}

// 3062's name is read whole into the room's 20-byte field and shown over the baby, whatever the
// baby record's own field keeps.
TEST_F(RoomActorStep, BabyNameShowsWhole)
{
    CPlayerInfo* ann = Other(2, "ann");
    Enter();
    const std::string name = "abcdefghijklmnopqrs"; // 19 bytes, the field's whole
    Deliver(BabyArrives(2, 9, name + "tuv"));
    CRoomAvatar* actor = room->GetSeatActor(2);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->m_babyIcons.label, nullptr);
    EXPECT_EQ(actor->m_babyIcons.label->GetText(), name);
    ASSERT_NE(ann->m_pBaby, nullptr);
    EXPECT_EQ(name.compare(0, std::strlen(ann->m_pBaby->m_name), ann->m_pBaby->m_name), 0);
}

// At entry a seated player whose seat block says standing stands where he stood; one whose block
// says walking walks on from his stored point in his direction.
TEST_F(RoomActorStep, EntryTakesTheSeatsWalkStates)
{
    CPlayerInfo* ann = Other(2, "ann");
    ann->m_room.seat = SSeatValues{3, 1, 30.0f, 0.0f, 40.0f};
    CPlayerInfo* bob = Other(3, "bob");
    bob->m_room.seat = SSeatValues{1, 0, -30.0f, 0.0f, 40.0f};
    Enter();
    ASSERT_NE(room->GetSeatActor(2), nullptr);
    ASSERT_NE(room->GetSeatActor(3), nullptr);
    EXPECT_EQ(ann->m_room.seat.walking, 1);
    EXPECT_FALSE(room->GetSeatActor(2)->m_bWalking) << "a standing player stands";
    EXPECT_EQ(room->GetSeatActor(2)->m_fHeading, 270.0f) << "facing right";
    EXPECT_TRUE(room->GetSeatActor(3)->m_bWalking) << "a walking player walks on";
    EXPECT_EQ(room->GetSeatActor(3)->m_nDirection, 1);
}

} // namespace roomactorsteptest
