// A song state's recording saved and read back: the replay dresses the dancers as they were, so
// every worn item, the pet and the baby survive the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gameplay/GameplayKeysFixture.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "state/replay/StateReplay.h"
#include "state/replay/vz/ReplayFileVZ.h"

namespace replayroundtriptest {

using gameplayfixture::CSongRoom;

// Eight double-byte characters (sixteen GBK bytes): the longest baby name. Six characters
// (twelve bytes): the longest pet name a player can give.
constexpr char kBabyName[] = "\xBB\xB6\xBB\xB6\xCF\xB2\xCF\xB2\xD0\xA1\xB1\xA6\xB1\xB4\xB6\xF9";
constexpr char kPetName[] = "\xD0\xA1\xB9\xB7\xCD\xF4\xCD\xF4\xCD\xFA\xB2\xC6";
static_assert(sizeof kBabyName == 17 && sizeof kPetName == 13);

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

// The player's current pet: id 44, the longest pet name, items 30000 + i.
CPetInfo& GivePet(CPlayerInfo& p, int32_t kind)
{
    auto* pet = new CPetInfo;
    pet->m_id = 44;
    pet->m_kind = kind;
    std::snprintf(pet->m_name, sizeof pet->m_name, "%s", kPetName);
    pet->m_isOut = 1;
    for (int i = 0; i < 13; ++i)
        pet->m_dress[i] = 30000 + i;
    p.m_pets[0] = pet;
    p.m_pCurrentPet = pet;
    p.m_currentPetId = 44;
    p.m_petCount = 1;
    return *pet;
}

// The player's baby: id 7, the longest baby name, items 40000 + i.
void GiveBaby(CPlayerInfo& p, uint32_t kind)
{
    auto* baby = new CBabyInfo;
    baby->m_id = 7;
    baby->m_value1 = kind;
    std::snprintf(baby->m_name, sizeof baby->m_name, "%s", kBabyName);
    for (int i = 0; i < 13; ++i)
        baby->m_dress[i] = 40000 + i;
    p.m_pBaby = baby;
    p.m_babyId = 7;
}

TEST_F(ReplayRoundTrip, ASongStateRecordingReadsBackWhole)
{
    m_songs.push_back(std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 3}));
    CPlayerInfo& a = *m_songs.back()->players[0];
    CPlayerInfo& b = *m_songs.back()->players[1];
    Dress(a, 10000);
    Dress(b, 20000);
    GivePet(a, 1000123).m_stage = 2;
    GiveBaby(b, 1100000);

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
    EXPECT_STREQ(readA.m_pCurrentPet->m_name, kPetName);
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
    EXPECT_STREQ(readB.m_pBaby->m_name, kBabyName);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(readB.m_pBaby->m_dress[i], 40000 + i) << i;
    // The dancers stood where the room block says, as floats.
    float x = -1;
    std::memcpy(&x, replay.GetData().room + 236, 4);
    EXPECT_EQ(x, song->GetDancer(0) ? song->GetDancer(0)->m_vBasePos.x : x);
}

void PutWord(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

size_t Find(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle)
{
    const auto at = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    return at == hay.end() ? std::string::npos : size_t(at - hay.begin());
}

// A record's sixteen-byte baby name goes into the recorder's player block whole (id, kind, the
// 17-byte name with its terminator, the 13 items, as written out here), and both readers give
// it back whole; the twelve-byte pet name fills its 13-byte field the same way.
TEST(ReplayPlayerRecord, ASixteenByteBabyNameGoesThroughAFileWhole)
{
    CPlayerInfo record;
    std::strcpy(record.m_name, "Ann");
    GiveBaby(record, 1100001);
    GivePet(record, 1000121);

    std::vector<uint8_t> babyBytes;
    PutWord(babyBytes, 7);
    PutWord(babyBytes, 1100001);
    babyBytes.insert(babyBytes.end(), kBabyName, kBabyName + 17);
    for (uint32_t i = 0; i < 13; ++i)
        PutWord(babyBytes, 40000 + i);
    std::vector<uint8_t> petBytes;
    PutWord(petBytes, 44);
    PutWord(petBytes, 1000121);
    petBytes.insert(petBytes.end(), kPetName, kPetName + 13);

    for (uint8_t style : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(style));
        CReplayRecorder rec;
        rec.Reset(nullptr);
        int32_t room[CReplayRecorder::kRoomValues] = {};
        room[5] = 1; // one player
        reinterpret_cast<uint8_t*>(room)[144] = style;
        rec.SetRoomInfo(room);
        rec.StartRecording();
        rec.AddPlayer(replayplayer::FromRecord(record), 2, nullptr);
        const std::vector<std::vector<SReplayStepRecord>> lists;
        const std::vector<SReplayStepRecord> single;
        const std::vector<uint8_t> file = style == 1 ? rec.BuildFile(&lists, &single) : rec.BuildFile(nullptr, nullptr);
        EXPECT_NE(Find(file, babyBytes), std::string::npos);
        EXPECT_NE(Find(file, petBytes), std::string::npos);

        const CPlayerInfo* read = nullptr;
        const int fileDate = 261216; // the recorder names its files by the date
        SReplayFileData normal;
        SVZReplayFileData second;
        if (style == 0) {
            ASSERT_EQ(replayfile::ReadBytes(file.data(), file.size(), fileDate, normal), 0);
            read = normal.players[2].get();
        } else {
            ASSERT_EQ(vzreplayfile::ReadBytes(file.data(), file.size(), fileDate, second), vzreplayfile::READ_OK);
            read = second.players[2].get();
        }
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->m_pBaby, nullptr);
        EXPECT_STREQ(read->m_pBaby->m_name, kBabyName);
        EXPECT_EQ(read->m_pBaby->m_dress[12], 40012);
        ASSERT_NE(read->m_pCurrentPet, nullptr);
        EXPECT_STREQ(read->m_pCurrentPet->m_name, kPetName);
    }
}

// The converter both ways on names that do not fit: cut on a character boundary, terminated.
TEST(ReplayPlayerRecord, TextsCutOnACharacterBoundary)
{
    SReplayPlayer p;
    // Fifteen ASCII bytes then a double-byte character, with no terminator: the record keeps
    // at most sixteen bytes and its terminator, so the fifteen only.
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
