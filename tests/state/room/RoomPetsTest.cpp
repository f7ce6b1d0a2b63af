// The babies and pets in the room on the starter room screen: the baby's tired notice and its
// stamina shown at most 100, another seat's baby and pet status, the local pet's values, a
// seat's pet taken away (its record kept) and shown again, the display byte, and the pet
// adventure's result: the reward list with its coin item, the G coins, the nothing-won notice,
// the result dialog waiting for the mail dialog, 2000 after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/RoomAvatar.h"
#include "net/Msg.h"
#include "state/room/RoomPetMotions.h"
#include "state/room/RoomSeatsFixture.h"
#include "system/scene/BillboardSet.h"
#include "support/RoomMsgWriter.h"

namespace roompetstest {

using namespace roomtest;

class RoomPets : public RoomSeats {
protected:
    CMsg Adventure(const std::vector<int32_t>& items, int32_t coins)
    {
        CMsg m(11013);
        m.Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(items.size()));
        for (int32_t id : items)
            m.Write(id);
        m.Write(coins);
        return m;
    }
};

TEST_F(RoomPets, BabyFatigueCapsTheShownStamina)
{
    WriteBabySkeleton();
    own->m_pBaby = new CBabyInfo; // the record owns it
    own->m_pBaby->m_value1 = 1100000;
    own->m_babyId = 3;
    Enter();
    CMsg tired(11507);
    tired.Write(uint16_t(500)).Write(uint8_t(120)).Write(uint8_t(50)).Write(uint8_t(1));
    Deliver(tired);
    EXPECT_EQ(fx->NoticeText(), "您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
    EXPECT_EQ(own->m_pBaby->m_value2, 500);
    EXPECT_EQ(own->m_pBaby->m_bytes[0], 120);
    EXPECT_EQ(own->m_pBaby->m_bytes[1], 50);
    CRoomAvatar* actor = room->GetSeatActor(0);
    EXPECT_EQ(actor->m_babyIcons.status1, 100);
    EXPECT_EQ(actor->m_babyIcons.status2, 50);
    EXPECT_EQ(actor->m_babyIcons.wanted, 1);
    EXPECT_EQ(actor->m_wBabyExperience, 500);
    // The frames run the mood icons over the baby: the mood picture, then one of the two moods
    // of the status (full stamina, content), back to nothing.
    ASSERT_NE(actor->GetBabyModel(), nullptr);
    SceneFrames(1);
    EXPECT_EQ(actor->m_babyIcons.state, 2);
    EXPECT_TRUE(scene.GetRoot()->HasChild(actor->m_babyIcons.mood));
    for (int i = 0; i < 200 && actor->m_babyIcons.state < 5; ++i)
        SceneFrames(1);
    EXPECT_EQ(actor->m_babyIcons.moods, (std::vector<int32_t>{1, 3}));
    for (int i = 0; i < 200 && actor->m_babyIcons.wanted; ++i)
        SceneFrames(1);
    EXPECT_EQ(actor->m_babyIcons.wanted, 0);
    // Another seat's baby (3061); a seat past 15 is ignored.
    CPlayerInfo* ann = Other(2, "ann");
    ann->m_pBaby = new CBabyInfo;
    room->BuildSeatActors();
    Deliver(MakeBytes(3061, {2, 30, 7}));
    Deliver(MakeBytes(3061, {16, 30, 7}));
    EXPECT_EQ(room->GetSeatActor(2)->m_babyIcons.status1, 30);
    EXPECT_EQ(room->GetSeatActor(2)->m_babyIcons.status2, 7);
}

TEST_F(RoomPets, PetValuesAndSeatStatus)
{
    auto* pet = new CPetInfo;
    pet->m_id = 5;
    own->m_pets[0] = pet;
    own->m_pCurrentPet = pet;
    own->m_currentPetId = 5;
    Enter();
    CMsg stats(11019);
    stats.Write(uint8_t(7)).Write(int32_t(900)).Write(uint16_t(0xFFFE)).Write(uint16_t(80)).Write(uint16_t(60));
    Deliver(stats);
    EXPECT_EQ(pet->m_level, 7);
    EXPECT_EQ(pet->m_exp, 900u);
    EXPECT_EQ(pet->m_hunger, -2);
    EXPECT_EQ(pet->m_mood, 80);
    EXPECT_EQ(pet->m_value2, 60);
    CRoomAvatar* actor = room->GetSeatActor(0);
    EXPECT_EQ(actor->m_petIcons.status1, 80);
    EXPECT_EQ(actor->m_petIcons.status2, -2) << "sign-extended";
    Deliver(MakeBytes(3033, {0, 0x14, 0, 0xF6, 0xFF}));
    EXPECT_EQ(actor->m_petIcons.status1, 20);
    EXPECT_EQ(actor->m_petIcons.status2, -10);
    // 11025: the display byte of the slot holding pet 5.
    Deliver(MakeBytes(11025, {0, 0, 0, 0, 5, 0, 0, 0, 3}));
    EXPECT_EQ(pet->m_stage, 3);
}

// 3032 with pet id -1 takes the pet off the seat, the record keeps it.
TEST_F(RoomPets, PetTakenAwayKeepsItsRecord)
{
    CPlayerInfo* ann = Other(2, "ann");
    auto* pet = new CPetInfo;
    pet->m_id = 9;
    pet->m_isOut = 1;
    ann->m_pets[0] = pet;
    ann->m_pCurrentPet = pet;
    ann->m_currentPetId = 9;
    Enter();
    Deliver(MakeBytes(3032, {2, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ann->m_pCurrentPet, nullptr);
    EXPECT_EQ(ann->m_currentPetId, -1);
    EXPECT_EQ(ann->m_pets[0], pet);
    // The session's record of a new pet is shown as it is (no second record).
    ann->m_pCurrentPet = pet;
    ann->m_currentPetId = 9;
    Deliver(MakeBytes(3032, {2, 9, 0, 0, 0}));
    EXPECT_EQ(ann->m_pets[0], pet);
    EXPECT_EQ(ann->m_pCurrentPet, pet);
}

TEST_F(RoomPets, AdventureRewardsCoinsAndNotices)
{
    own->m_gCoins = 1000;
    Enter();
    const size_t from = net->m_sent.size();
    Deliver(Adventure({11, 12, 13}, 150));
    EXPECT_EQ(own->m_gCoins, 1150);
    ASSERT_NE(Live("risk"), nullptr);
    EXPECT_EQ(Live("risk")->args, "4,11,12,13,1090901,0");
    EXPECT_EQ(CountSent(2000), 1u);
    Live("risk")->Close();
    Frame();
    Deliver(Adventure({}, 0));
    EXPECT_EQ(fx->NoticeText(), "很遗憾,您的伙伴一无所获,下次努力吧!  ");
    EXPECT_EQ(CountSent(2000), 2u);
    EXPECT_FALSE(room->HasPendingRisk());
    EXPECT_GT(net->m_sent.size(), from);
}

TEST_F(RoomPets, AdventureWaitsForTheMailDialog)
{
    Enter();
    ASSERT_NE(Open(RDLG_MAIL), nullptr);
    Deliver(Adventure({11}, 0));
    EXPECT_EQ(Live("risk"), nullptr);
    EXPECT_TRUE(room->HasPendingRisk());
    Live("mail")->Close();
    Frame();
    Frame();
    ASSERT_NE(Live("risk"), nullptr);
    EXPECT_EQ(Live("risk")->args, "1,11,0,0,0,0");
}

// A learned motion: the local answer (11029) and another player's (3048) by the companion's
// family; a second byte above 5, a motion past the twelve or another species play nothing.
TEST_F(RoomPets, LearnedMotionsByFamily)
{
    auto* pet = new CPetInfo;
    pet->m_id = 5;
    pet->m_kind = 1000122;
    own->m_pets[0] = own->m_pCurrentPet = pet;
    CPlayerInfo* ann = Other(2, "ann");
    auto* hers = new CPetInfo;
    hers->m_id = 6;
    hers->m_kind = 1000130;
    ann->m_pets[0] = ann->m_pCurrentPet = hers;
    Enter();
    CRoomAvatar* actor = room->GetSeatActor(0);
    Deliver(MakeBytes(11029, {0, 0, 0, 0, 0, 6}));
    Deliver(MakeBytes(11029, {0, 0, 0, 0, 12, 0}));
    EXPECT_EQ(actor->m_pet.busy, 0);
    Deliver(MakeBytes(11029, {0, 0, 0, 0, 0, 5})); // 高兴
    EXPECT_EQ(actor->m_pet.busy, 1);
    CMsg played(3048);
    played.WriteString("ann").Write(uint32_t(6)).Write(uint8_t(0));
    Deliver(played);
    EXPECT_EQ(room->GetSeatActor(2)->m_pet.busy, 0) << "species 1000130 has no learned motions";
    hers->m_kind = 1000121;
    Deliver(played);
    EXPECT_EQ(roompetmotions::IndexOfName(1, "怒"), 7);
    EXPECT_EQ(roompetmotions::IndexOfName(0, "怒"), 12);
    EXPECT_TRUE(roompetmotions::IsInteraction(1, 6));
    EXPECT_FALSE(roompetmotions::IsInteraction(0, 6));
    EXPECT_STREQ(roompetmotions::MotionName(0, 4), "示好");
    EXPECT_STREQ(roompetmotions::MotionName(1, 4), "求爱");
}

// Leaving the room: the seats' actors go before the background scene changes, whose new back
// screen deletes the layer that holds their pets' name labels (the sanitiser sees a label
// touched after it was freed when the actors went only with the room).
TEST_F(RoomPets, SeatActorsWithPetsGoBeforeTheBackgroundChanges)
{
    CPlayerInfo* ann = Other(2, "ann");
    auto* hers = new CPetInfo;
    hers->m_id = 6;
    hers->m_kind = 1000120;
    hers->m_isOut = 1;
    ann->m_pets[0] = ann->m_pCurrentPet = hers;
    Enter();
    ASSERT_NE(room->GetSeatActor(2), nullptr);
    ASSERT_NE(room->GetSeatActor(2)->m_petIcons.labelPanel, nullptr);
    DropLeaveAnimation();
    fx->ui->StopFade();
    Deliver(CMsg(3010));
    fx->ui->StopFade();
    fx->states->ChangeState(CStateMgr::kStateLogin);
    Frame();
    ASSERT_EQ(scenes, std::vector<int>{room->GetNextState()});
    EXPECT_EQ(room->GetSeatActor(0), nullptr);
    EXPECT_EQ(room->GetSeatActor(2), nullptr);
    // The next frame: the background's new back screen, then the room goes.
    fx->ui->LoadBackScreen(nullptr);
    delete fx->current;
    fx->current = nullptr;
}

} // namespace roompetstest
