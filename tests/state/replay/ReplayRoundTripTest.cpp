// A song state's recording saved and read back: the replay dresses the dancers as they were, so
// every worn item, the pet and the baby survive the file.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gameplay/GameplayKeysFixture.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "state/replay/StateReplay.h"

namespace replayroundtriptest {

using gameplayfixture::CSongRoom;

class ReplayRoundTrip : public gameplaykeys::GameplayKeys {};

void Dress(CPlayerInfo& p, int32_t base)
{
    for (int i = 0; i < 21; ++i)
        p.m_wornItems[i] = base + i;
    p.m_handTrailItem = 100953;
    p.m_costumeFlag = 1;
    p.m_dancerFlag = 1;
    p.m_roomTeam = 3;
    p.m_level = 88;
    std::strcpy(p.m_signature, "sig");
}

TEST_F(ReplayRoundTrip, ASongStateRecordingReadsBackWhole)
{
    m_songs.push_back(std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 3}));
    CPlayerInfo& a = *m_songs.back()->players[0];
    CPlayerInfo& b = *m_songs.back()->players[1];
    Dress(a, 10000);
    Dress(b, 20000);
    auto* pet = new CPetInfo;
    pet->m_id = 44;
    pet->m_kind = 1000123;
    std::strcpy(pet->m_name, "Mimi");
    pet->m_stage = 2;
    pet->m_isOut = 1;
    for (int i = 0; i < 13; ++i)
        pet->m_dress[i] = 30000 + i;
    a.m_pets[0] = pet;
    a.m_pCurrentPet = pet;
    a.m_currentPetId = 44;
    a.m_petCount = 1;
    auto* baby = new CBabyInfo;
    baby->m_id = 7;
    baby->m_value1 = 1100000;
    std::strcpy(baby->m_name, "Tot");
    for (int i = 0; i < 13; ++i)
        baby->m_dress[i] = 40000 + i;
    b.m_pBaby = baby;
    b.m_babyId = 7;

    CStateGameplay* song = EnterReady<gameplaykeys::CKeysProbe>();
    CReplayRecorder* recorder = song->GetReplayRecorder();
    ASSERT_NE(recorder, nullptr);
    ASSERT_TRUE(recorder->SaveToFile());
    const std::string saved = recorder->GetSavedPath();
    const std::string name = saved.substr(saved.find_last_of('\\') + 1);

    CStateReplay replay;
    ASSERT_EQ(replay.ReadReplayFile(name.c_str()), 0) << saved;
    for (auto [seat, original] : {std::pair{0, &a}, std::pair{3, &b}}) {
        SCOPED_TRACE(seat);
        const CPlayerInfo* read = replay.GetData().players[seat].get();
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read->m_name, original->m_name);
        EXPECT_EQ(read->m_gender, original->m_gender);
        EXPECT_EQ(read->m_level, 88);
        EXPECT_EQ(read->m_roomTeam, 3);
        EXPECT_STREQ(read->m_signature, "sig");
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(read->m_wornItems[i], original->m_wornItems[i]) << i;
        EXPECT_EQ(read->m_handTrailItem, 100953);
        EXPECT_EQ(read->m_costumeFlag, 1);
        EXPECT_EQ(read->m_dancerFlag, 1);
    }
    const CPlayerInfo& readA = *replay.GetData().players[0];
    ASSERT_NE(readA.m_pCurrentPet, nullptr);
    EXPECT_EQ(readA.m_pCurrentPet->m_id, 44);
    EXPECT_EQ(readA.m_pCurrentPet->m_kind, 1000123);
    EXPECT_STREQ(readA.m_pCurrentPet->m_name, "Mimi");
    EXPECT_EQ(readA.m_pCurrentPet->m_stage, 2);
    EXPECT_EQ(readA.m_pCurrentPet->m_isOut, 1);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(readA.m_pCurrentPet->m_dress[i], 30000 + i) << i;
    EXPECT_EQ(readA.m_pBaby, nullptr);
    const CPlayerInfo& readB = *replay.GetData().players[3];
    EXPECT_EQ(readB.m_pCurrentPet, nullptr);
    ASSERT_NE(readB.m_pBaby, nullptr);
    EXPECT_EQ(readB.m_pBaby->m_id, 7);
    EXPECT_EQ(readB.m_pBaby->m_value1, 1100000u);
    EXPECT_STREQ(readB.m_pBaby->m_name, "Tot");
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(readB.m_pBaby->m_dress[i], 40000 + i) << i;
    // The dancers stood where the room block says, as floats.
    float x = -1;
    std::memcpy(&x, replay.GetData().room + 236, 4);
    EXPECT_EQ(x, song->GetDancer(0) ? song->GetDancer(0)->m_vBasePos.x : x);
}

// The converter both ways on names that do not fit: cut on a character boundary, terminated.
TEST(ReplayPlayerRecord, TextsCutOnACharacterBoundary)
{
    SReplayPlayer p;
    // Fifteen ASCII bytes then a double-byte character: the record's 16-byte pet name keeps
    // the fifteen only.
    std::memcpy(p.babyName, "abcdefghijklmno\xB0\xA1", 17);
    p.babyIndex = 1;
    std::memset(p.text3, 'x', sizeof p.text3); // no terminator in the block
    CPlayerInfo r;
    replayplayer::ToRecord(p, r);
    ASSERT_NE(r.m_pBaby, nullptr);
    EXPECT_STREQ(r.m_pBaby->m_name, "abcdefghijklmno");
    EXPECT_EQ(std::strlen(r.m_profileText), sizeof r.m_profileText - 1);
    const SReplayPlayer back = replayplayer::FromRecord(r);
    EXPECT_STREQ(back.babyName, "abcdefghijklmno");
    EXPECT_EQ(back.babyIndex, 1);
    // A record with no pet record writes no pet, whatever its pet id says.
    CPlayerInfo lonely;
    lonely.m_currentPetId = 12;
    EXPECT_EQ(replayplayer::FromRecord(lonely).petIndex, -1);
}

} // namespace replayroundtriptest
