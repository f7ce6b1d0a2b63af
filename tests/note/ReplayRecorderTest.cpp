/*
 * Checks CReplayRecorder from both ends: the bytes it writes and the events it hands back during
 * playback. The writing tests fill a recorder through its setters and adders, build a file, and
 * compare it with bytes laid out by hand: a 12-byte tag, the 376-byte room block, stage data,
 * events, the shared pet, then the players. The playback tests follow one order: set the clock,
 * add or attach events, start playback, poll to mark events due, then take them. A fake clock
 * moves time by hand, so due times are tested to the millisecond without waiting.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"

namespace {
// Gives the room values that the layout and file name tests share. Value i lands at byte 4 * i of
// the room block in little-endian order, so the date starting at v[28] begins at byte 112.
void RoomValues(int32_t (&v)[CReplayRecorder::kRoomValues])
{
    for (int i = 0; i < CReplayRecorder::kRoomValues; ++i)
        v[i] = 0;
    v[0] = 0x11223344;
    v[1] = 0x55555555;        // overwritten by "WYXR"
    v[2] = 0x0A0B0C0D;        // its low byte is overwritten by 0
    v[3] = 7;                 // room value 4 at offset 12
    const int32_t date[6] = {2026, 3, 7, 8, 15, 2};
    for (int i = 0; i < 6; ++i)
        v[28 + i] = date[i];  // room values 29..34
}

// A file that cannot be opened gives an empty vector rather than an error, so callers can also use
// the result to see whether a file was written.
std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The returned path ends in a slash because callers append the file name directly. Removing old
// content matters: a recording left by an earlier run would make the recorder choose a "_2" name.
std::string ReplayTempFolder(const char* name)
{
    std::string dir = ::testing::TempDir() + name + "/";
    std::filesystem::remove_all(dir); // a clean folder for each run
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

// Two ranges of a new block start as 0xFF instead of 0: the six seat bytes 309..314, and bytes
// 192..211, which are five 32-bit stage values of -1.
TEST(ReplayRecorder, ResetLeavesSeatBytesAndStageValues)
{
    CReplayRecorder rec;
    const uint8_t* b = rec.GetRoomBlock();
    for (size_t i = 0; i < CReplayRecorder::kRoomBlockSize; ++i) {
        bool seatByte = i >= 309 && i < 315;
        bool stageValue = i >= 192 && i < 212;
        EXPECT_EQ(b[i], seatByte || stageValue ? 0xFF : 0) << i;
    }
    EXPECT_EQ(rec.GetCurrentStage(), -1);
    EXPECT_EQ(rec.GetState(), CReplayRecorder::STATE_IDLE);
}

TEST(ReplayRecorder, FileWithoutPlayersByteForByte)
{
    // Each setter below touches its own part of the block, so a value written at a wrong offset
    // shows up as a difference in the final comparison.
    CReplayRecorder rec;
    int32_t v[CReplayRecorder::kRoomValues];
    RoomValues(v);
    rec.SetRoomInfo(v);
    rec.SetSlotValue(0, 0x77);
    // Three floats per seat take 12 bytes from offset 236, so those of seat 1 start at 248.
    rec.SetSeatValues(1, 1, 2, 3);
    rec.SetSeatByte(2, 9);
    rec.SetSeatFlag(5, 1);
    // Zero counts as "not set yet", so this call does not stop the 300 that follows from being
    // stored.
    rec.SetStartOffset(0);
    rec.SetStartOffset(300);
    rec.SetStartOffset(400); // only the first non-zero value is kept
    rec.AddEvent(0, 4, 100);  // not recording yet: dropped
    rec.StartRecording();
    rec.AddEvent(1, 4, 1000, 1, 2, 3, 4);
    rec.AddEvent(6, 4, 1000);   // seat out of range: dropped
    // Seat -1 is accepted here and stored as the byte 255. Kind 7 also moves the recorder to
    // STATE_ENDED, which is why the next event is dropped.
    rec.AddEvent(-1, 7, 3000);  // song end
    rec.AddEvent(1, 4, 4000);   // after the end: dropped
    rec.SetPetMode(0, 0);
    std::vector<uint8_t> file = rec.BuildFile(nullptr, nullptr);

    std::vector<uint8_t> expect = {'R', 'E', 'P', 'L', 'A', 'Y', '0', '0', '0', '0', '1', '3'};
    uint8_t block[376] = {};
    const uint8_t head[] = {0x44, 0x33, 0x22, 0x11, 'W', 'Y', 'X', 'R', 0x00, 0x0C, 0x0B, 0x0A, 7, 0, 0, 0};
    std::memcpy(block, head, sizeof(head));
    const uint8_t date[] = {0xEA, 0x07, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 15, 0, 0, 0, 2, 0, 0, 0};
    std::memcpy(block + 112, date, sizeof(date));
    // Of the five AddEvent calls two survive. The count is kept here in the block and again in
    // front of the event records.
    block[188] = 2; // event count
    const uint8_t stages[] = {0x77, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(block + 192, stages, sizeof(stages));
    const uint8_t seatValues[] = {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}; // 1.0f, 2.0f, 3.0f
    std::memcpy(block + 236 + 12, seatValues, sizeof(seatValues));
    const uint8_t seatBytes[] = {0xFF, 0xFF, 9, 0xFF, 0xFF, 0xFF};
    std::memcpy(block + 309, seatBytes, sizeof(seatBytes));
    // Little-endian: 0x012C = 300.
    block[316] = 0x2C; // 300
    block[317] = 0x01;
    block[325] = 1;
    expect.insert(expect.end(), block, block + 376);
    // An event record is 44 bytes: seat, kind, time and status take 16, the payload 28. Time 1000
    // is 0x03E8, written as E8 03.
    const uint8_t tail[] = {
        1, 0, 0, 0, // stage count; no seat has a player, so no seat records
        2, 0, 0, 0, // event count
        // event: seat 1, kind 4, time 1000, status 1, x1..x4
        1, 0, 0, 0, 4, 0, 0, 0, 0xE8, 0x03, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // event: seat 255, kind 7, time 3000
        0xFF, 0, 0, 0, 7, 0, 0, 0, 0xB8, 0x0B, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, // pet id and pet byte
    };
    expect.insert(expect.end(), tail, tail + sizeof(tail));
    EXPECT_EQ(file, expect);
    EXPECT_EQ(rec.GetState(), CReplayRecorder::STATE_ENDED);
}

// Checks where each adder puts its arguments. The values in a row differ from one another wherever
// several are passed, so swapped arguments are noticed.
TEST(ReplayRecorder, EventPayloads)
{
    struct Case {
        const char* name;
        void (*add)(CReplayRecorder&);
        int kind;
        // Offsets count from the start of the 44-byte record, not of the payload, so the smallest
        // possible one is 16.
        std::vector<std::pair<int, uint8_t>> bytes; // record offset -> byte (others 0)
    };
    const Case cases[] = {
        {"SeatEvent2", [](CReplayRecorder& r) { r.AddSeatEvent2(6, 13, 5, 0x21, 0x22); }, 13,
         {{28, 0xFF}, {29, 0xFF}, {30, 0xFF}, {31, 0xFF}, {32, 0xFF}, {33, 0x21}, {34, 0x22}}},
        {"SeatEvent", [](CReplayRecorder& r) { r.AddSeatEvent(5, 8, 5, 0x31, 2, 3, 4); }, 8,
         {{16, 2}, {20, 3}, {24, 4}, {28, 0xFF}, {29, 0xFF}, {30, 0xFF}, {31, 0xFF}, {32, 0x31}, {33, 0xFF}}},
        {"GameEvent", [](CReplayRecorder& r) { r.AddGameEvent(0, 5, 1, 2, 3, 4, 5, 6); }, 22,
         {{32, 1}, {33, 2}, {28, 3}, {16, 4}, {20, 5}, {24, 6}}},
        {"GameEvent2", [](CReplayRecorder& r) { r.AddGameEvent2(0, 5, 1, 2, 3); }, 24, {{28, 1}, {16, 2}, {20, 3}}},
        {"ByteEvent", [](CReplayRecorder& r) { r.AddByteEvent(25, 5, 9); }, 25, {{32, 9}}},
        {"Kind28", [](CReplayRecorder& r) { r.AddEventKind28(0, 5, 1, 2); }, 28, {{32, 1}, {33, 2}}},
        {"Kind29", [](CReplayRecorder& r) { r.AddEventKind29(0, 5, 1, 2, 3, 4, 5, 6, 7); }, 29,
         {{28, 1}, {36, 2}, {32, 3}, {33, 4}, {40, 5}, {16, 6}, {34, 7}}},
        {"Kind30", [](CReplayRecorder& r) { r.AddEventKind30(0, 5, 1, 2, 3, 4); }, 30, {{28, 1}, {32, 2}, {33, 3}, {34, 4}}},
        {"Kind31", [](CReplayRecorder& r) { r.AddEventKind31(0, 5, 1, 2, 3, 4); }, 31, {{32, 1}, {33, 2}, {34, 3}, {16, 4}}},
        {"Kind32", [](CReplayRecorder& r) { r.AddEventKind32(0, 5, 1, 2); }, 32, {{32, 1}, {33, 2}}},
        {"VZEvent", [](CReplayRecorder& r) { r.AddVZEvent(0, 5, 1, 2, 3, 4, 5, 6); }, 33,
         {{28, 1}, {36, 2}, {32, 3}, {33, 4}, {40, 5}, {16, 6}}},
        {"VZEvent2", [](CReplayRecorder& r) { r.AddVZEvent2(0, 5, 1, 2, 3, 4); }, 34, {{28, 1}, {32, 2}, {33, 3}, {34, 4}}},
        {"Kind35", [](CReplayRecorder& r) { r.AddEventKind35(0, 5); }, 35, {}},
        {"VZEvent3", [](CReplayRecorder& r) { r.AddVZEvent3(0, 5); }, 36, {}},
    };
    for (const Case& c : cases) {
        // A new recorder for each row keeps the added event at index 0.
        CReplayRecorder rec;
        // Without this most rows would add nothing, since only the seat events are accepted while
        // idle.
        rec.StartRecording();
        c.add(rec);
        ASSERT_EQ(rec.GetEvents().size(), 1u) << c.name;
        const SReplayEvent& e = rec.GetEvents()[0];
        EXPECT_EQ(e.kind, c.kind) << c.name;
        EXPECT_EQ(e.time, 5u) << c.name;
        EXPECT_EQ(e.status, REPLAY_PENDING) << c.name;
        uint8_t expect[28] = {};
        // Turns a record offset into a payload index: offset 36 becomes 20. Bytes not listed stay
        // 0, so a stray write fails the comparison too.
        for (auto [offset, value] : c.bytes)
            expect[offset - 16] = value;
        EXPECT_EQ(std::memcmp(e.payload, expect, 28), 0) << c.name;
    }
    // Seat events are kept outside the recording state; the others are not.
    CReplayRecorder idle;
    idle.AddSeatEvent(0, 9, 1, 0, 0, 0, 0);
    // Seat 6 is valid for this adder, although AddEvent refuses it.
    idle.AddSeatEvent2(6, 5, 1, 0, 0);
    idle.AddSeatEvent2(7, 5, 1, 0, 0); // seat out of range
    idle.AddGameEvent(0, 1, 0, 0, 0, 0, 0, 0);
    idle.AddVZEvent3(0, 1);
    // The two seat events with valid seats remain; seat 7, the game event and the VZ event are
    // dropped.
    EXPECT_EQ(idle.GetEvents().size(), 2u);
}

TEST(ReplayRecorder, PlayersWithPetsAndBabies)
{
    CReplayRecorder rec;
    SReplayPlayer plain;
    std::strcpy(plain.name, "Alice");
    plain.level = 0x1234;
    // Copied before the pet and baby are set, so both players share name and level and differ only
    // in the optional parts.
    SReplayPlayer full = plain;
    full.petIndex = 0;
    full.petId = 0xABCDEF01;
    full.babyIndex = 2;
    std::memset(full.text3, 'x', sizeof(full.text3)); // no terminator given: one is put in
    SReplayPet pet{0x01020304, 0x42};
    // With game mode 6 each player record gains one byte, 0x5A here, between the pet data and the
    // baby index.
    rec.SetPetMode(6, 0x5A);
    rec.AddPlayer(full, 3, &pet);
    rec.AddPlayer(plain, 1, nullptr);
    rec.AddPlayer(plain, 7, nullptr); // no such seat
    EXPECT_EQ(rec.GetPlayerCount(), 2);
    std::vector<uint8_t> file = rec.BuildFile(nullptr, nullptr);
    // Tag, room block, stage count and event count. There are no stages or events, so the shared
    // pet follows at once, at 396.
    const size_t head = 12 + 376 + 4 + 4;
    const size_t plainSize = 1206 + 1;          // with the pet-mode byte of game mode 6
    const size_t fullSize = plainSize + 70 + 73; // pet part and baby part
    ASSERT_EQ(file.size(), head + 5 + plainSize + fullSize);
    // Seat order in the block: seat 3 first, then seat 1.
    EXPECT_EQ(file[12 + 212], 3);
    // The block lists seats in the order the players were added, four bytes per entry, while the
    // player records further on are sorted by seat.
    EXPECT_EQ(file[12 + 216], 1);
    // The shared pet: id then byte.
    const uint8_t petBytes[] = {0x04, 0x03, 0x02, 0x01, 0x42};
    EXPECT_EQ(std::memcmp(&file[head], petBytes, 5), 0);
    // Seat 1 comes first in the file (seat order 0..5): seat index, name, gender, ...
    const uint8_t* p1 = &file[head + 5];
    const uint8_t p1Head[] = {1, 0, 0, 0, 'A', 'l', 'i', 'c', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(p1, p1Head, sizeof(p1Head)), 0);
    // 4 + 17 + 1 + 2 + 8 = 32, with the seat index as the first 4.
    EXPECT_EQ(p1[32], 0x34); // level after name, gender, 2 + 8 bytes
    EXPECT_EQ(p1[33], 0x12);
    // The sum of all fields before the pet index, 715. A field added or resized earlier in the
    // record must be changed here as well.
    const size_t petIndexAt = 4 + 17 + 1 + 2 + 8 + 2 + 4 + 16 + 1 + 28 + 28 + 260 + 260 + 84;
    // Index -1 means no pet or no baby, and the matching part is left out: the mode byte directly
    // follows the pet index, and the baby index follows that.
    const uint8_t none[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x5A, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(p1 + petIndexAt, none, sizeof(none)), 0);
    const uint8_t* p3 = p1 + plainSize;
    EXPECT_EQ(p3[0], 3);
    const uint8_t petPart[] = {0, 0, 0, 0, 0x01, 0xEF, 0xCD, 0xAB};
    EXPECT_EQ(std::memcmp(p3 + petIndexAt, petPart, sizeof(petPart)), 0);
    // Here the 70-byte pet part sits between the pet index and the mode byte, pushing the latter
    // back by 70.
    EXPECT_EQ(p3[petIndexAt + 4 + 70], 0x5A);
    EXPECT_EQ(p3[petIndexAt + 4 + 70 + 1], 2); // baby index
    // Counted back from the end of the record, over the 33 bytes that follow the 401-byte text:
    // 1350 - 33 - 401 = 916.
    const size_t text3At = fullSize - 2 - 8 - 2 - 8 - 4 - 2 - 7 - 401;
    EXPECT_EQ(p3[text3At], 'x');
    EXPECT_EQ(p3[text3At + 400], 0);
}

TEST(ReplayRecorder, SeatRecordsAndSecondStyleLayout)
{
    CReplayRecorder rec;
    rec.AddPlayer(SReplayPlayer{}, 2, nullptr);
    rec.SetSlotValue(0, 1);
    // Setting two slots makes the stage count 2, so the file holds a list for stage 0 even though
    // it has no records.
    rec.SetSlotValue(1, 1);
    rec.StartRecording();
    SReplaySeatRecord r;
    r.bytes[0] = 2;
    r.bytes[24] = 1; // stage 1
    r.bytes[5] = 0xAA;
    rec.AddSeatRecord(r);
    // Changes only the stage byte of the same record. Had it been accepted, a list count or the
    // bytes after it would differ.
    r.bytes[24] = 5; // no such stage
    rec.AddSeatRecord(r);
    std::vector<uint8_t> file = rec.BuildFile(nullptr, nullptr);
    const size_t at = 12 + 376;
    const uint8_t expect[] = {2, 0, 0, 0,                      // stage count
                              2, 0, 0, 0, 0, 0, 0, 0,          // stage 0, seat 2: no records
                              2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0xAA};
    EXPECT_EQ(std::memcmp(&file[at], expect, sizeof(expect)), 0);

    CReplayRecorder vz;
    int32_t v[CReplayRecorder::kRoomValues] = {};
    // With this flag the step lists passed to BuildFile are written after the stage count: the
    // number of lists, then each list's own count and records.
    v[36] = 1; // layout flag: second play style
    vz.SetRoomInfo(v);
    std::vector<std::vector<SReplayStepRecord>> steps(2);
    steps[1].resize(1);
    steps[1][0].bytes[0] = 0x5C;
    std::vector<SReplayStepRecord> second(1);
    file = vz.BuildFile(&steps, &second);
    const uint8_t vzExpect[] = {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x5C};
    EXPECT_EQ(std::memcmp(&file[at], vzExpect, sizeof(vzExpect)), 0);
    // After the bytes checked above come the rest of the 136-byte step record, the second list
    // with its count and one record, the event count and the five pet bytes.
    EXPECT_EQ(file.size(), at + 4 + 4 + 4 + 4 + 136 + 4 + 136 + 4 + 5);
}

TEST(ReplayRecorder, FileNamesTruncationAndFailure)
{
    std::string dir = ReplayTempFolder("replay_names");
    int32_t v[CReplayRecorder::kRoomValues];
    RoomValues(v);
    CReplayRecorder first;
    first.SetBaseFolder(dir);
    first.SetRoomInfo(v);
    // Month, day and time are padded to two digits: 2026, 3, 7, 8, 15, 2 gives 20260307081502.
    EXPECT_EQ(first.MakeFileName(), "Record\\20260307081502.rec");
    first.StartRecording();
    for (int i = 0; i < 10; ++i)
        first.AddEvent(0, 4, static_cast<uint32_t>(i));
    ASSERT_TRUE(first.SaveToFile());
    // Ten events of 44 bytes make the 440. The name has a backslash and a capital R, yet the file
    // is found under "record/".
    EXPECT_EQ(ReadFile(dir + "record/20260307081502.rec").size(), 12u + 376 + 4 + 4 + 440 + 5);
    // The same recording saved again, now shorter: the file is rewritten from scratch.
    first.Clear();
    ASSERT_TRUE(first.SaveToFile());
    // Leftover bytes of the longer first save, or a save under another name, would make this
    // differ.
    EXPECT_EQ(ReadFile(dir + "record/20260307081502.rec"), first.BuildFile(nullptr, nullptr));

    // Another recording in the same second keeps the first file.
    CReplayRecorder second;
    second.SetBaseFolder(dir);
    second.SetRoomInfo(v);
    ASSERT_TRUE(second.SaveToFile());
    EXPECT_EQ(second.GetSavedPath(), dir + "Record\\20260307081502_2.rec");
    EXPECT_FALSE(ReadFile(dir + "record/20260307081502_2.rec").empty());

    v[29] = 12;
    v[33] = 59;
    CReplayRecorder late;
    late.SetRoomInfo(v);
    EXPECT_EQ(late.MakeFileName(), "Record\\20261207081559.rec");

    CReplayRecorder nowhere;
    // On Linux, folders cannot be created under /proc, so the save has to report failure.
    nowhere.SetBaseFolder("/proc/no_such_folder/");
    EXPECT_FALSE(nowhere.SaveToFile());
}

// An event falls due at its time minus the start offset, counted from the start of playback.
// Events before the offset are due immediately, except kind 6.
TEST(ReplayRecorder, PlaybackTiming)
{
    plat::clock::FakeTimeSource clock(1000);
    CReplayRecorder rec;
    rec.SetTimeSource(&clock);
    rec.SetStartOffset(500);
    rec.StartRecording();
    rec.AddEvent(0, 1, 400);   // before the offset: due at once
    rec.AddEvent(0, 6, 450);   // before the offset, kind 6: stays pending
    rec.AddEvent(1, 4, 800);   // due 300 ms after the start
    rec.AddEvent(0, 3, 1500);  // due 1000 ms after the start
    rec.StartPlayback();
    rec.RewindEvents(true);
    rec.PollDueEvents();
    SReplayEvent e;
    // Polling only marks events as due; this call hands one out and returns 1, or 0 when none is
    // waiting.
    ASSERT_EQ(rec.TakeDueEvent(&e), 1);
    EXPECT_EQ(e.kind, 1);
    // Taking an event also updates its seat: kind 1 sets the play state to 2, kind 3 below sets it
    // to 4.
    EXPECT_EQ(rec.GetSeatPlayState(0), 2);
    EXPECT_EQ(rec.TakeDueEvent(&e), 0);
    // One millisecond short of 800 - 500 = 300, to pin the exact moment.
    clock.Advance(299);
    rec.PollDueEvents();
    EXPECT_EQ(rec.TakeDueEvent(&e), 0);
    clock.Advance(1);
    rec.PollDueEvents();
    ASSERT_EQ(rec.TakeDueEvent(&e), 1);
    EXPECT_EQ(e.kind, 4);
    EXPECT_EQ(rec.GetKind4Count(), 1);
    clock.Advance(700);
    rec.PollDueEvents();
    ASSERT_EQ(rec.TakeDueEvent(&e), 1);
    EXPECT_EQ(e.kind, 3);
    EXPECT_EQ(rec.GetSeatPlayState(0), 4);
    // Still pending 1000 ms into playback, so the kind 6 event was skipped rather than delayed.
    EXPECT_EQ(rec.GetEvents()[1].status, REPLAY_PENDING);
    rec.FinishSeatEvents(0);
    EXPECT_EQ(rec.GetEvents()[0].status, REPLAY_DONE);
    // This event belongs to seat 1, so finishing seat 0 leaves it taken but not done.
    EXPECT_EQ(rec.GetEvents()[2].status, REPLAY_TAKEN);
    rec.RewindEvents(false);
    for (const SReplayEvent& ev : rec.GetEvents())
        EXPECT_EQ(ev.status, REPLAY_PENDING);
    EXPECT_EQ(rec.GetSeatPlayState(0), 1);
    EXPECT_EQ(rec.GetKind4Count(), 0);
}

// With the older tag, or with mode 5, the event is due at its plain time of 450. With the newer
// tag and mode 4 the start offset counts, and a kind 6 event before it stays pending.
TEST(ReplayRecorder, LoadedOldFilesUsePlainTimes)
{
    plat::clock::FakeTimeSource clock(0);
    std::vector<SReplayEvent> events(1);
    events[0].kind = 6;
    events[0].time = 450;
    uint8_t room[CReplayRecorder::kRoomBlockSize] = {};
    // Little-endian: 0x01F4 = 500, later than the event's time of 450.
    room[316] = 0xF4; // start offset 500
    room[317] = 0x01;
    struct Case {
        const char* tag;
        uint8_t mode;
        uint32_t dueAt; // 0: never within the test
    } cases[] = {{"REPLAY000001", 0, 450}, {"REPLAY000013", 5, 450}, {"REPLAY000013", 4, 0}};
    for (const Case& c : cases) {
        room[42] = c.mode;
        CReplayRecorder rec;
        rec.SetTimeSource(&clock);
        // The previous pass left the clock at 450; playback has to start from 0 for 449 and 450 to
        // mean the same in each pass.
        clock.Set(0);
        rec.AttachLoadedFile(c.tag, room, events);
        rec.StartPlayback();
        clock.Set(449);
        rec.PollDueEvents();
        EXPECT_EQ(rec.GetEvents()[0].status, REPLAY_PENDING) << c.tag << int(c.mode);
        clock.Set(450);
        rec.PollDueEvents();
        // dueAt serves only as a yes or no here; the moments tested are the fixed 449 and 450.
        EXPECT_EQ(rec.GetEvents()[0].status, c.dueAt ? REPLAY_DUE : REPLAY_PENDING) << c.tag << int(c.mode);
    }
}

TEST(ReplayRecorder, SecondStyleDueTest)
{
    plat::clock::FakeTimeSource clock(100);
    CReplayRecorder rec;
    rec.SetTimeSource(&clock);
    rec.StartRecording();
    rec.AddByteEvent(25, 50, 1);
    rec.AddEventKind28(0, 70, 1, 1);
    // Outside playback only kinds 25 and 26 fall due and can be taken.
    rec.PollDueEventsAt(40, 1000);
    SReplayEvent e;
    // The kind 25 event is already due, but this call gives nothing outside playback;
    // TakeDueEventAny does.
    EXPECT_EQ(rec.TakeDueEvent(&e), 0);
    ASSERT_EQ(rec.TakeDueEventAny(&e), 1);
    EXPECT_EQ(e.kind, 25);
    EXPECT_EQ(rec.GetEvents()[1].status, REPLAY_PENDING);
    rec.StartPlayback();
    // The kind 28 event at time 70 is measured against the second argument: 69 leaves it pending
    // and 70 makes it due, while the first argument and the clock stay the same.
    rec.PollDueEventsAt(40, 69);
    EXPECT_EQ(rec.GetEvents()[1].status, REPLAY_PENDING);
    rec.PollDueEventsAt(40, 70);
    EXPECT_EQ(rec.GetEvents()[1].status, REPLAY_DUE);
}
