// The song state's tables and message bodies, checked against values and bytes written out by
// hand: thresholds, life deltas, stage places, camera lists, picture folders, the miss
// milestones, segment accuracy and budget, the segment report, bubble lanes, the empty-stage end
// report and the replay room block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/replay/ReplayRoomBlock.h"
#include "state/gameplay/SegmentReport.h"

namespace gameplaytables {

using namespace gameplay;

// Spaces may stand anywhere between byte pairs, so expected bytes can be grouped by field. Each
// byte needs both digits: p moves on by two, and an odd digit at the end would carry it past the
// terminator. Text that does not start as a hex number makes std::stoi throw.
std::vector<uint8_t> Hex(const char* text)
{
    std::vector<uint8_t> out;
    for (const char* p = text; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(uint8_t(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// Copies the whole body, so comparing it with Hex checks the length as well as the bytes.
std::vector<uint8_t> Body(const CMsg& m)
{
    return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
}

TEST(GameplayTables, LevelThresholds)
{
    // The plain rows are multiples of {60, 92, 160}: 199 gives one, 200 gives two, 1199 gives six
    // (1199 / 200 + 1), and 5000 stops at seven. A factor below 1 cuts the fraction off: 92 x 0.95
    // = 87.4 gives 87 and 92 x 0.90 = 82.8 gives 82. The move-up row has thresholds of its own,
    // although 900 would otherwise give five multiples.
    struct Case {
        int32_t value, species, level;
        bool moveUp;
        int32_t out[3];
    } cases[] = {
        {199, 0, 0, false, {60, 92, 160}},
        {200, 0, 0, false, {120, 184, 320}},
        {1199, 0, 0, false, {360, 552, 960}},
        {5000, 0, 0, false, {420, 644, 1120}},
        {100, 1000008, 27, false, {54, 82, 144}},    // 27 / 5 = 5: factor 0.90
        {100, 1000002, 0, false, {57, 87, 152}},     // 0.95
        {100, 1000008, 55, false, {60, 92, 160}},    // above 10 keeps 1.0
        {100, 1000003, 27, false, {60, 92, 160}},    // other species
        {900, 0, 0, true, {50, 150, 250}},
    };
    for (const Case& c : cases) {
        int32_t out[3];
        LevelThresholds(c.value, c.species, c.level, c.moveUp, out);
        EXPECT_EQ(out[0], c.out[0]) << c.value << " " << c.species;
        EXPECT_EQ(out[1], c.out[1]) << c.value << " " << c.species;
        EXPECT_EQ(out[2], c.out[2]) << c.value << " " << c.species;
    }
}

TEST(GameplayTables, LifeDeltasKeepTheirValuesForAnUnknownLevel)
{
    int32_t d[4] = {1, 2, 3, 4};
    ASSERT_TRUE(LifeDeltasOfLevel(1, d));
    EXPECT_EQ(std::vector<int32_t>(d, d + 4), (std::vector<int32_t>{4, 2, -7, -40}));
    // d still holds level 1's values here, so a refused level must neither clear the array nor
    // write part of it.
    EXPECT_FALSE(LifeDeltasOfLevel(3, d));
    EXPECT_EQ(std::vector<int32_t>(d, d + 4), (std::vector<int32_t>{4, 2, -7, -40}));
}

TEST(GameplayTables, StagePlaces)
{
    plat::math::Vector3 v;
    ASSERT_TRUE(StagePosition(0, 3, 0, v));
    EXPECT_EQ(v.x, 0);
    ASSERT_TRUE(StagePosition(0, 3, 2, v));
    EXPECT_EQ(v.x, 50);
    EXPECT_EQ(v.z, 50);
    ASSERT_TRUE(StagePosition(1, 2, 1, v));
    EXPECT_EQ(v.x, -55);
    EXPECT_EQ(v.z, 15);
    ASSERT_TRUE(StagePosition(2, 6, 5, v));
    EXPECT_EQ(v.x, 45);
    EXPECT_EQ(v.z, -25);
    // Entry n of a row of n players lies past the row: refused.
    EXPECT_FALSE(StagePosition(0, 6, 6, v));
    EXPECT_FALSE(StagePosition(0, 3, 3, v));
    ASSERT_TRUE(TeamSidePosition(1, 0, 1, v));
    EXPECT_EQ(v.x, -75);
    // Index 2 fits a row of three, but the same index is refused for a row of two below.
    ASSERT_TRUE(TeamSidePosition(3, 2, 0, v));
    EXPECT_EQ(v.x, 75);
    EXPECT_FALSE(TeamSidePosition(2, 2, 0, v));
    EXPECT_EQ(TeamSideCount(2), 2);
    EXPECT_EQ(HuntPosition(5).x, 100);
    EXPECT_EQ(HuntPosition(5).z, 65);
}

TEST(GameplayTables, StartCameraLists)
{
    // The seated count matters as much as the scene: scene 5 gives list 15 for four, 14 for three
    // and 0 for seven. On scene 28 itemOpen follows the list chosen, since with the item flag set
    // two seated get list 56 without it and five get list 57 with it.
    struct Case {
        int seated;
        int32_t scene;
        bool item;
        uint32_t list;
        bool itemOpen;
    } cases[] = {
        {4, 5, false, 15, false}, {3, 5, false, 14, false}, {7, 5, false, 0, false},
        {1, 11, false, 6, false}, {2, 11, false, 1, false}, {4, 11, false, 0, false},
        {2, 28, true, 56, false}, {5, 28, true, 57, true},  {2, 27, true, 54, true},
        {2, 256, false, 70, false}, {1, 33, false, 64, false},
    };
    for (const Case& c : cases) {
        SCameraChoice r = ChooseStartCameras(c.seated, c.scene, c.item);
        EXPECT_EQ(r.list, c.list) << c.seated << " on " << c.scene;
        EXPECT_EQ(r.itemOpen, c.itemOpen) << c.seated << " on " << c.scene;
    }
}

TEST(GameplayTables, FoldersOfTheModes)
{
    SModeKey k;
    EXPECT_EQ(ModeFolders(k)[0], "gameplay\\PlayNormal\\");
    k.keyStyle = 3;
    k.specialMode = 2;
    EXPECT_EQ(ModeFolders(k)[0], "gameplay\\PlayMonsterHunter\\");
    // keyStyle is still 3. The special mode took precedence over it above, and clearing that mode
    // lets the key style choose the folders.
    k.specialMode = 0;
    EXPECT_EQ(ModeFolders(k)[2], "statis\\MoveUpStatistic\\");
    // The key is reset so that the key style left from the rows above cannot decide the next
    // choice.
    k = {};
    k.gameMode = 5;
    k.partnerGame = true;
    EXPECT_EQ(ModeFolders(k), (std::vector<std::string>{"gameplay\\PlayItem\\", "gameplay\\ChatSysMgr\\",
                                                         "statis\\ItemStatistic\\", "PartnerGameDLG\\"}));
    k = {};
    k.gameMode = 7;
    EXPECT_EQ(ModeFolders(k)[0], "gameplay\\PlayFamily\\");
    EXPECT_EQ(TrailingFolders(2).size(), 3u);
    EXPECT_EQ(TrailingFolders(4).size(), 2u);
}

TEST(GameplayTables, WingsTrailsPetFilesAndLoadingPictures)
{
    EXPECT_EQ(GameplayWingsCount(), 120u);
    EXPECT_TRUE(IsGameplayWingsItem(28940));
    EXPECT_FALSE(IsGameplayWingsItem(28950));
    int texture = -1;
    uint8_t kind = 0;
    ASSERT_TRUE(HandTrailOf(101224, texture, kind));
    EXPECT_EQ(texture, 6);
    EXPECT_EQ(kind, 4);
    EXPECT_FALSE(HandTrailOf(5, texture, kind));
    // Three outcomes: a species with a file name of its own, one whose name is built from its
    // number, and one with no file, which gives an empty string.
    EXPECT_EQ(PetStage1DanceFile(1000130), "dongji-1.dps");
    EXPECT_EQ(PetStage1DanceFile(1000150), "1000150_pdance.dps");
    EXPECT_EQ(PetStage1DanceFile(1000239), "");
    EXPECT_EQ(LoadingPictureNumber(0, 0, 0), 2);
    EXPECT_EQ(LoadingPictureNumber(16 << 2, 0, 0), 18);
    EXPECT_EQ(LoadingPictureNumber(5, 8, 0), 4);
    EXPECT_EQ(LoadingPictureNumber(5, 8, 4), 17);
    EXPECT_EQ(TeamColour(2), 0xFF4FE400u);
}

TEST(GameplayPlayers, MissMilestones)
{
    // A milestone counts when the addition reaches or passes it, not only on an exact hit: 49 + 2
    // = 51 still reports 2, for 50. 8 + 15 = 23 passes both 10 and 20 and reports the lower, 0.
    // 0xFFFF means none was reported, as for 10 + 1, which starts on the milestone already.
    struct Case {
        uint32_t before, add;
        int32_t life;
        uint16_t result;
    } cases[] = {{9, 1, 1000, 0},  {19, 1, 1000, 1}, {10, 1, 1000, 0xFFFF}, {8, 15, 1000, 0},
                 {49, 2, 1000, 2}, {99, 1, 0, 3},    {9, 1, -150, 0xFFFF}};
    for (const Case& c : cases) {
        CDancer d(1, nullptr);
        d.m_nJudgeCount[3] = c.before;
        d.m_nLife = c.life;
        EXPECT_EQ(d.AddMissCount(c.add), c.result) << c.before << " + " << c.add;
        // The misses are added even when no milestone is reported, as in the row with life -150.
        EXPECT_EQ(d.m_nJudgeCount[3], c.before + c.add);
    }
    CDancer d(0, nullptr);
    d.m_nLevelThreshold[2] = 7;
    EXPECT_EQ(d.GetLevelThreshold(2), 7u);
    // Indexes outside the three thresholds read as 0.
    EXPECT_EQ(d.GetLevelThreshold(3), 0u);
    EXPECT_EQ(d.GetLevelThreshold(-1), 0u);
    // With nothing judged yet the ratio is 0 and not a division by zero.
    EXPECT_EQ(d.GetHitRatio(), 0.0f);
    // Four judgements in all: the first two kinds make 2 of 4, or 50 %, and the first kind alone 1
    // of 4, or 25 %.
    d.m_nJudgeCount[0] = 1, d.m_nJudgeCount[1] = 1, d.m_nJudgeCount[3] = 2;
    EXPECT_EQ(d.GetHitRatio(), 50.0f);
    EXPECT_EQ(d.GetTopRatio(), 25.0f);
}

TEST(GameplayReports, AccuracyAndBudget)
{
    const uint16_t none[4] = {};
    // A segment without notes counts as fully accurate, so it keeps its whole budget.
    EXPECT_EQ(SegmentAccuracy(none), 1.0f);
    EXPECT_EQ(SegmentBudget(4.0f, SegmentAccuracy(none)), 4.0f);
    const uint16_t ninety[4] = {5, 4, 1, 0};
    // (5 + 4) / 10 lands exactly on the 0.9 limit, which still pays: 0.9 x 4 = 3.6. Just below it
    // the budget drops to 0 instead of shrinking in proportion. The expected value is the same
    // float product, so the comparison can be exact.
    EXPECT_EQ(SegmentBudget(4.0f, SegmentAccuracy(ninety)), 0.9f * 4.0f);
    EXPECT_EQ(SegmentBudget(4.0f, 0.8999f), 0.0f);
    EXPECT_EQ(SegmentBudget(4.0f, 0.9f), 0.9f * 4.0f);
}

TEST(GameplayReports, SegmentReportBytes)
{
    SSegmentReport r;
    r.segment = 3;
    r.budget = 4.5f;
    r.counts[0] = 5, r.counts[1] = 4, r.counts[2] = 3, r.counts[3] = 2;
    r.maxCombo = 17;
    r.lifeOrLevel = 900;
    CMsg plain(4014);
    WriteSegmentReport(plain, r);
    // Numbers are little-endian: 4.5f is 0x40900000, 17 is 0x11 and 900 is 0x0384. The counts take
    // two bytes each.
    EXPECT_EQ(Body(plain), Hex("03000000 00009040 0500 0400 0300 0200 11000000 84030000 00000000"));

    // The log follows the plain report as a four-byte entry count and then two bits per entry, the
    // first entry lowest: 3 + (0 << 2) + (1 << 4) + (2 << 6) = 0x93. The fifth entry opens a new
    // byte, 01.
    std::vector<uint8_t> log = {3, 0, 1, 2, 1};
    r.showTime = true;
    r.showTimeLog = &log;
    CMsg show(4014);
    WriteSegmentReport(show, r);
    EXPECT_EQ(Body(show),
              Hex("03000000 00009040 0500 0400 0300 0200 11000000 84030000 00000000 05000000 93 01"));
    // Four entries fill one byte exactly, so no empty byte may follow.
    log.resize(4);
    CMsg four(4014);
    WriteSegmentReport(four, r);
    EXPECT_EQ(Body(four), Hex("03000000 00009040 0500 0400 0300 0200 11000000 84030000 00000000 04000000 93"));
}

TEST(GameplayReports, BubbleLanesBytes)
{
    // Lane values 1 to 4 are stored less one in two bits: 1, 2, 3, 4 become 0, 1, 2, 3 and pack to
    // 0xE4. An empty lane writes only its zero count, and five entries need a second byte.
    const std::vector<uint8_t> lists[4] = {{1, 2, 3, 4}, {}, {4}, {2, 2, 2, 2, 1}};
    CMsg m(4112);
    WriteBubbleLanes(m, lists);
    EXPECT_EQ(Body(m), Hex("04000000 E4 00000000 01000000 03 05000000 55 00"));
}

TEST(GameplayReports, EmptyStageEndBodies)
{
    // 30 of 50 judgements is 60 %, written as 0x3C. The share byte is left out when its flag is
    // off, and the pet body carries the given 9 instead. Without judgements the share is 0, unlike
    // SegmentAccuracy, which gives 1.
    const uint16_t marked[4] = {30, 10, 10, 0};
    CMsg plain(4016), other(4016), pet(4016), empty(4016);
    WriteEmptyStageEnd(plain, false, 0, true, marked);
    WriteEmptyStageEnd(other, false, 0, false, marked);
    WriteEmptyStageEnd(pet, true, 9, false, marked);
    const uint16_t none[4] = {};
    WriteEmptyStageEnd(empty, false, 0, true, none);
    EXPECT_EQ(Body(plain), Hex("01 00 3C"));
    EXPECT_EQ(Body(other), Hex("01 00"));
    EXPECT_EQ(Body(pet), Hex("01 00 09"));
    EXPECT_EQ(Body(empty), Hex("01 00 00"));
}

TEST(GameplayLoading, ReplayRoomBlockBytes)
{
    SRoomBlockInput in;
    in.random = 0x11223344;
    in.scene = 5;
    in.seated = 3;
    in.songId = 0x0102;
    in.localSeat = 2;
    in.playTime = 120;
    in.songValue = 200;
    in.level = 1;
    in.keyboard = 1;
    in.gameMode = 4;
    std::strcpy(in.roomName, "Room");
    in.scrollSpeed = 3;
    in.year = 26, in.month = 12, in.day = 14, in.hour = 3, in.minute = 55, in.second = 7;
    in.msPerBeat = 500;
    in.specialMode = 4;
    const uint8_t first[3] = {0, 1, 2}, second[3] = {3, 4, 5};
    std::memcpy(in.pairFirst, first, 3);
    std::memcpy(in.pairSecond, second, 3);
    int32_t words[kRoomBlockWords];
    BuildRoomBlock(in, words);

    // Bytes not set below must be zero, so gaps between the fields are checked too. The block is
    // 188 bytes, or 0xBC, the size it carries in its first word.
    std::vector<uint8_t> expected(188, 0);
    // Writes without a bounds check, so offset plus length must stay within 188.
    auto at = [&expected](size_t offset, const char* hex) {
        std::vector<uint8_t> b = Hex(hex);
        std::memcpy(expected.data() + offset, b.data(), b.size());
    };
    at(0, "BC000000");
    at(12, "44332211 05000000 03000000 02010000 02000000 78000000 C8000000 01010400 526F6F6D");
    at(108, "03000000 1A000000 0C000000 0E000000 03000000 37000000 07000000 00000000 F4010000 0004");
    at(180, "000102 030405");
    std::vector<uint8_t> got(188);
    std::memcpy(got.data(), words, 188);
    EXPECT_EQ(got, expected);

    CReplayRecorder recorder;
    recorder.SetRoomInfo(words);
    // Bytes 4 to 7 are zero as built and filled once the recorder has the block; everything else
    // must come through unchanged.
    at(4, "57595852");
    EXPECT_EQ(std::vector<uint8_t>(recorder.GetRoomBlock(), recorder.GetRoomBlock() + 188), expected);
}

TEST(GameplayLoading, RoomNameIsCutInsideTheBlock)
{
    SRoomBlockInput in;
    // Fills the name to its last byte, leaving no terminator for the builder to find.
    std::memset(in.roomName, 'a', sizeof in.roomName);
    int32_t words[kRoomBlockWords];
    BuildRoomBlock(in, words);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(words);
    // The name starts at byte 44 and has 64 bytes: 63 characters reach byte 106 and byte 107 stays
    // the terminator. Byte 108 begins the scroll speed, left at its default here, so a zero shows
    // that the name did not run over.
    EXPECT_EQ(b[106], 'a');
    EXPECT_EQ(b[107], 0);
    EXPECT_EQ(b[108], 0);
}

} // namespace gameplaytables
