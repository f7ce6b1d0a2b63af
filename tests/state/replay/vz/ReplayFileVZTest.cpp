// The second style's replay file: each layout against bytes written out by hand, files of the
// replay writer (tags 5..12) and of the recorder (tag 13), the version and date rules, the
// events back into the recorder by kind and version, hostile files refused whole, and files cut
// short read as far as they go.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/vz/ReplayEventFeedVZ.h"
#include "state/replay/vz/ReplayFileVZ.h"
#include "support/files/ReplayWriter.h"

namespace replayfilevztest {

using testsupport::CReplayWriter;

// Bytes as a person writes them down.
struct SBytes {
    std::vector<uint8_t> b;
    SBytes& Text(const char* t, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            b.push_back(i < std::strlen(t) ? uint8_t(t[i]) : 0);
        return *this;
    }
    SBytes& U8(uint8_t v)
    {
        b.push_back(v);
        return *this;
    }
    SBytes& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    SBytes& Fill(uint8_t v, size_t n)
    {
        b.insert(b.end(), n, v);
        return *this;
    }
    // A room block: mode, player count and play style; everything else zero.
    SBytes& Room(uint8_t mode, uint32_t players, uint8_t style, uint32_t parameter = 0)
    {
        const size_t at = b.size();
        Fill(0, 376);
        b[at + 42] = mode;
        b[at + 43] = 2;
        std::memcpy(&b[at + 20], &players, 4);
        b[at + 144] = style;
        std::memcpy(&b[at + 152], &parameter, 4);
        const uint32_t offset = 1500;
        std::memcpy(&b[at + 316], &offset, 4);
        return *this;
    }
    // An event: seat, kind, time, status, then the payload bytes 16..43 with value at 16 and
    // byte 32.
    SBytes& Event(uint8_t seat, uint32_t kind, uint32_t time, uint32_t v16, uint8_t b32)
    {
        U8(seat).Fill(0, 3).U32(kind).U32(time).U8(1).Fill(0, 3).U32(v16).Fill(0, 12).U8(b32).Fill(0, 11);
        return *this;
    }
};

// A recorder recording a room block of this mode and player count, in play style 1.
void StartStyleOne(CReplayRecorder& rec, uint8_t mode, int32_t players)
{
    rec.Reset(nullptr);
    int32_t room[CReplayRecorder::kRoomValues] = {};
    room[5] = players; // the player count at 20
    reinterpret_cast<uint8_t*>(room)[42] = mode;
    reinterpret_cast<uint8_t*>(room)[144] = 1;
    rec.SetRoomInfo(room);
    rec.StartRecording();
}

int Read(const std::vector<uint8_t>& bytes, SVZReplayFileData& out, int date = 0)
{
    return vzreplayfile::ReadBytes(bytes.data(), bytes.size(), date, out);
}

TEST(ReplayFileVZ, AStyleOneFileOfVersionThirteenReadsItsListsAndEventsByHand)
{
    SBytes f;
    f.Text("REPLAY000013", 12).Room(5, 0, 1, 777).U32(3);
    f.U32(2);                          // two lists
    f.U32(1).Fill(0xA1, 136);          // list 0: one record
    f.U32(0);                          // list 1: none
    f.U32(2).Fill(0xB1, 136).Fill(0xB2, 136); // the single list
    f.U32(2).Event(1, 33, 500, 9, 4).Event(2, 4, 600, 8, 0);
    f.U32(16569).U8(3);                // the monster record, dropped
    SVZReplayFileData d;
    ASSERT_EQ(Read(f.b, d), vzreplayfile::READ_OK);
    EXPECT_STREQ(d.tag, "REPLAY000013");
    EXPECT_EQ(d.Mode(), 5);
    EXPECT_EQ(d.CameraStyle(), 2);
    EXPECT_EQ(d.ModeParameter(), 777u);
    EXPECT_EQ(d.StartOffset(), 1500u);
    EXPECT_EQ(d.roundCount, 3u);
    ASSERT_TRUE(d.hasStepLists);
    ASSERT_EQ(d.stepLists.size(), 2u);
    ASSERT_EQ(d.stepLists[0].size(), 1u);
    EXPECT_EQ(d.stepLists[0][0].bytes[135], 0xA1);
    EXPECT_TRUE(d.stepLists[1].empty());
    ASSERT_EQ(d.stepList.size(), 2u);
    EXPECT_EQ(d.stepList[1].bytes[0], 0xB2);
    ASSERT_EQ(d.events.size(), 2u);
    EXPECT_EQ(d.events[0].kind, 33);
    EXPECT_EQ(d.events[0].seat, 1);
    EXPECT_EQ(d.events[0].time, 500u);
    EXPECT_EQ(d.events[0].Word(16), 9);
    EXPECT_EQ(d.events[0].Byte(32), 4);
}

TEST(ReplayFileVZ, AStyleZeroFileSkipsRoundTimesPlayerSeatGroupsByHand)
{
    SReplayPlayer ann;
    std::strcpy(ann.name, "Ann");
    CReplayWriter w;
    w.FilePlayer(3, ann);
    std::vector<uint8_t> block = w.VZFileBytes(7, 0);
    SBytes f;
    f.Text("REPLAY000007", 12).Room(0, 1, 0).U32(2);
    f.U32(3).U32(1).Fill(0x11, 56); // round 0, the player: one seat record
    f.U32(3).U32(0);                // round 1: none
    f.U32(0);                       // no events
    // The player block as the writer lays it (its first word is the seat).
    const size_t blockAt = 12 + 376 + 4 + 4; // in the writer's file: tag, block, rounds, no events
    ASSERT_GT(block.size(), blockAt);
    f.b.insert(f.b.end(), block.begin() + long(blockAt), block.end());
    SVZReplayFileData d;
    ASSERT_EQ(Read(f.b, d), vzreplayfile::READ_OK);
    EXPECT_FALSE(d.hasStepLists);
    ASSERT_TRUE(d.players[3]);
    EXPECT_STREQ(d.players[3]->m_name, "Ann");
}

// The recorder's own file (tag 13): players with pets and babies are read whole, up to the
// file's last byte (a file one byte shorter loses only the last player's last byte).
TEST(ReplayFileVZ, TheRecordersFileWithPetsAndBabiesEndsAtTheFilesEnd)
{
    CReplayRecorder rec;
    StartStyleOne(rec, 7, 2);
    for (int seat : {0, 4}) {
        SReplayPlayer p;
        std::snprintf(p.name, sizeof p.name, "S%d", seat);
        p.petIndex = 0;
        p.petId = 321;
        std::strcpy(p.petName, "Pet");
        p.petValues[12] = 55;
        p.babyIndex = 1;
        p.babyValue = 2;
        std::strcpy(p.babyName, "Baby");
        p.items[20] = 9000 + uint32_t(seat);
        p.bytes13[1] = 1; // the dancer flag, the block's last byte
        rec.AddPlayer(p, seat, nullptr);
    }
    rec.AddEvent(0, 4, 100, 1, 2, 3, 4);
    std::vector<std::vector<SReplayStepRecord>> lists(3, std::vector<SReplayStepRecord>(2));
    std::vector<SReplayStepRecord> single(4);
    std::vector<uint8_t> bytes = rec.BuildFile(&lists, &single);
    SVZReplayFileData d;
    ASSERT_EQ(Read(bytes, d), vzreplayfile::READ_OK);
    EXPECT_EQ(d.stepLists.size(), 3u);
    EXPECT_EQ(d.stepList.size(), 4u);
    for (int seat : {0, 4}) {
        ASSERT_TRUE(d.players[seat]) << seat;
        EXPECT_EQ(d.players[seat]->m_wornItems[20], 9000 + seat);
        ASSERT_TRUE(d.players[seat]->m_pCurrentPet);
        EXPECT_EQ(d.players[seat]->m_pCurrentPet, d.players[seat]->m_pets[0]);
        EXPECT_STREQ(d.players[seat]->m_pCurrentPet->m_name, "Pet");
        EXPECT_TRUE(d.players[seat]->m_pBaby);
        EXPECT_EQ(d.players[seat]->m_dancerFlag, 1);
    }
    bytes.pop_back();
    ASSERT_EQ(Read(bytes, d), vzreplayfile::READ_OK);
    ASSERT_TRUE(d.players[0] && d.players[4]);
    EXPECT_EQ(d.players[0]->m_dancerFlag, 1);
    EXPECT_EQ(d.players[4]->m_wornItems[20], 9004);
    EXPECT_EQ(d.players[4]->m_dancerFlag, 0);
}

// Version 12 grew its body items by date; a player's 21st item exists only from 130425 on.
TEST(ReplayFileVZ, VersionTwelveReadsTheBodyItemsOfItsDate)
{
    struct SCase {
        int date;
        int items;
    };
    for (const SCase c : {SCase{130425, 21}, SCase{121201, 15}, SCase{130129, 16}, SCase{130424, 20}}) {
        SReplayPlayer p;
        for (uint32_t i = 0; i < 21; ++i)
            p.items[i] = 100 + i;
        CReplayWriter w;
        w.Seated(1).FilePlayer(0, p);
        w.block[144] = 1;
        SVZReplayFileData d;
        ASSERT_EQ(Read(w.VZFileBytes(12, c.date), d, c.date), vzreplayfile::READ_OK) << c.date;
        ASSERT_TRUE(d.players[0]);
        EXPECT_EQ(d.players[0]->m_wornItems[c.items - 1], 100 + c.items - 1) << c.date;
        if (c.items < 21)
            EXPECT_NE(d.players[0]->m_wornItems[c.items], 100 + c.items) << c.date;
    }
}

// Every version the writer knows, in both styles, with a pet of 13 items and a baby where the
// version has one; pet and baby -1 make none.
TEST(ReplayFileVZ, EveryVersionOfTheWriterReadsItsPlayers)
{
    for (int tag = 5; tag <= 12; ++tag)
        for (uint8_t style : {uint8_t(0), uint8_t(1)})
            for (bool pet : {true, false}) {
                SReplayPlayer p;
                std::strcpy(p.name, "Ann");
                p.petIndex = pet ? 0 : -1;
                p.petId = 5;
                p.petValues[12] = 77;
                p.babyIndex = pet ? 0 : -1;
                p.babyValue = 3;
                CReplayWriter w;
                w.Seated(1).FilePlayer(2, p);
                w.block[144] = style;
                w.stepList.resize(2);
                w.fileRounds = 3;
                SVZReplayFileData d;
                const std::vector<uint8_t> bytes = w.VZFileBytes(tag, 130425);
                ASSERT_EQ(Read(bytes, d, 130425), vzreplayfile::READ_OK) << tag << " " << int(style);
                ASSERT_TRUE(d.players[2]) << tag;
                EXPECT_STREQ(d.players[2]->m_name, "Ann");
                EXPECT_EQ(d.players[2]->m_pCurrentPet != nullptr, pet) << tag;
                EXPECT_EQ(d.players[2]->m_pBaby != nullptr, pet && tag >= 10) << tag;
                EXPECT_EQ(d.stepList.size(), style == 1 ? 2u : 0u);
            }
}

// The events of a file back into the recorder: kind 33 by its own call from version 6 on (its
// value at 36 kept), kind 27 never, kind 36 by its own call in version 6 only; after the song's
// end only kind 13 stays.
TEST(ReplayFileVZ, EventsGoBackByKindAndVersion)
{
    auto event = [](int kind, uint32_t time) {
        SReplayEvent e;
        e.seat = 1;
        e.kind = kind;
        e.time = time;
        e.SetWord(36, 4242);
        e.SetWord(16, 7);
        return e;
    };
    struct SCase {
        int tag;
        int kind;
        bool kept;
        int32_t word36;
    };
    for (const SCase c : {SCase{5, 33, true, 0}, SCase{6, 33, true, 4242}, SCase{13, 33, true, 4242},
                          SCase{13, 27, false, 0}, SCase{6, 36, true, 0}, SCase{13, 36, true, 0},
                          SCase{13, 5, true, 0}, SCase{13, 22, true, 0}}) {
        CReplayRecorder rec;
        vzreplayevents::Feed(rec, c.tag, {event(c.kind, 10)});
        ASSERT_EQ(rec.GetEvents().size(), c.kept ? 1u : 0u) << c.tag << " " << c.kind;
        if (c.kept) {
            EXPECT_EQ(rec.GetEvents()[0].Word(36), c.word36) << c.tag << " " << c.kind;
            EXPECT_EQ(rec.GetEvents()[0].kind, c.kind);
        }
    }
    CReplayRecorder rec;
    vzreplayevents::Feed(rec, 13, {event(7, 10), event(33, 20), event(13, 30), event(4, 40)});
    ASSERT_EQ(rec.GetEvents().size(), 2u);
    EXPECT_EQ(rec.GetEvents()[1].kind, 13);
}

// Files that would hurt the screen are refused whole: the replay opens empty.
TEST(ReplayFileVZ, HostileFilesAreRefusedWhole)
{
    auto file = [](uint8_t mode, uint32_t players, uint32_t lists) {
        SBytes f;
        f.Text("REPLAY000013", 12).Room(mode, players, 1).U32(1).U32(lists).U32(0).U32(0).U32(0).U8(0);
        return f.b;
    };
    struct SCase {
        const char* what;
        std::vector<uint8_t> bytes;
        int result;
    };
    SBytes unknown;
    unknown.Text("REPLAY000004", 12).Room(0, 0, 1);
    const SCase cases[] = {
        {"fine", file(0, 0, 0), vzreplayfile::READ_OK},
        {"mode 12", file(12, 0, 0), vzreplayfile::READ_REFUSED},
        {"seven players", file(0, 7, 0), vzreplayfile::READ_REFUSED},
        {"version 4", unknown.b, vzreplayfile::READ_UNKNOWN_TAG},
        {"nothing", {}, vzreplayfile::READ_UNKNOWN_TAG},
    };
    for (const SCase& c : cases) {
        SVZReplayFileData d;
        EXPECT_EQ(Read(c.bytes, d), c.result) << c.what;
        if (c.result != vzreplayfile::READ_OK) {
            EXPECT_EQ(d.Mode(), 0) << c.what;
            EXPECT_TRUE(d.events.empty() && d.stepLists.empty());
            EXPECT_EQ(d.tag[0], 0);
        }
    }
}

// Counts past the file's end are cut to the bytes left and end with the file: a list count of
// 0xFFFFFFFF makes the lists the words left hold; a huge round count of a style-0 file skips
// groups until the file ends, and nothing after them is invented.
TEST(ReplayFileVZ, CountsPastTheFilesEndEndWithTheFile)
{
    SBytes lists;
    lists.Text("REPLAY000013", 12).Room(0, 0, 1).U32(1).U32(0xFFFFFFFFu).U32(0).U32(0).U32(0).U8(0);
    SVZReplayFileData d;
    ASSERT_EQ(Read(lists.b, d), vzreplayfile::READ_OK);
    EXPECT_EQ(d.stepLists.size(), 3u);
    EXPECT_TRUE(d.stepList.empty() && d.events.empty());
    SBytes rounds;
    rounds.Text("REPLAY000013", 12).Room(3, 2, 0).U32(0xFFFFFFFFu).U32(0).U32(0);
    ASSERT_EQ(Read(rounds.b, d), vzreplayfile::READ_OK);
    EXPECT_EQ(d.Mode(), 3);
    EXPECT_TRUE(d.events.empty());
    for (const auto& player : d.players)
        EXPECT_FALSE(player);
}

// A file cut short is read as far as it goes. Cut 300 bytes before its end (inside the second
// player's profile text): the lists, the events, the first player whole and the second player's
// fields before the cut are kept.
TEST(ReplayFileVZ, AFileCutBeforeItsEndKeepsWhatWasReadBeforeTheCut)
{
    CReplayRecorder rec;
    StartStyleOne(rec, 5, 2);
    for (int seat : {1, 3}) {
        SReplayPlayer p;
        std::snprintf(p.name, sizeof p.name, "S%d", seat);
        p.babyIndex = 4;
        p.babyValue = 1100001;
        std::strcpy(p.babyName, "Tot");
        p.items[20] = 9000 + uint32_t(seat);
        p.bytes13[0] = 1; // the costume flag, past the cut in the second block
        rec.AddPlayer(p, seat, nullptr);
    }
    for (uint32_t i = 0; i < 5; ++i)
        rec.AddEvent(1, 4, 100 * i, int32_t(i));
    std::vector<std::vector<SReplayStepRecord>> lists(2, std::vector<SReplayStepRecord>(1));
    std::vector<SReplayStepRecord> single(3);
    std::vector<uint8_t> bytes = rec.BuildFile(&lists, &single);
    ASSERT_GT(bytes.size(), 300u);
    bytes.resize(bytes.size() - 300);
    SVZReplayFileData d;
    ASSERT_EQ(Read(bytes, d), vzreplayfile::READ_OK);
    EXPECT_EQ(d.Mode(), 5);
    EXPECT_EQ(d.stepLists.size(), 2u);
    EXPECT_EQ(d.stepList.size(), 3u);
    ASSERT_EQ(d.events.size(), 5u);
    EXPECT_EQ(d.events[4].Word(16), 4);
    ASSERT_TRUE(d.players[1]);
    EXPECT_STREQ(d.players[1]->m_name, "S1");
    EXPECT_EQ(d.players[1]->m_wornItems[20], 9001);
    EXPECT_EQ(d.players[1]->m_costumeFlag, 1);
    ASSERT_TRUE(d.players[1]->m_pBaby);
    EXPECT_STREQ(d.players[1]->m_pBaby->m_name, "Tot");
    ASSERT_TRUE(d.players[3]);
    EXPECT_STREQ(d.players[3]->m_name, "S3");
    EXPECT_EQ(d.players[3]->m_wornItems[20], 9003);
    ASSERT_TRUE(d.players[3]->m_pBaby);
    EXPECT_EQ(d.players[3]->m_costumeFlag, 0);
}

// Cut inside the fourth event: the three whole events and the lists are kept; the fourth
// event's bytes are not read as the monster or a player (seat word 0 among them), so the
// replay has no player.
TEST(ReplayFileVZ, AFileCutInsideTheFourthEventKeepsTheThreeBeforeIt)
{
    SBytes f;
    f.Text("REPLAY000013", 12).Room(2, 1, 1).U32(1);
    f.U32(1).U32(1).Fill(0xA1, 136); // one list of one record
    f.U32(0);                        // the single list
    f.U32(6).Event(1, 33, 500, 9, 4).Event(2, 29, 600, 8, 1).Event(0, 28, 700, 7, 2);
    // The fourth event's first 20 bytes: seat 0, kind 33, time 0x200, state 1, then 4 bytes
    // of value16: read on, bytes 5..8 would be seat word 0 of a player block.
    f.U8(0).Fill(0, 3).U32(33).U32(0x200).U8(1).Fill(0, 3).U32(6);
    SVZReplayFileData d;
    ASSERT_EQ(Read(f.b, d), vzreplayfile::READ_OK);
    EXPECT_EQ(d.Mode(), 2);
    ASSERT_EQ(d.stepLists.size(), 1u);
    ASSERT_EQ(d.stepLists[0].size(), 1u);
    EXPECT_EQ(d.stepLists[0][0].bytes[0], 0xA1);
    ASSERT_EQ(d.events.size(), 3u);
    EXPECT_EQ(d.events[1].kind, 29);
    EXPECT_EQ(d.events[1].time, 600u);
    EXPECT_EQ(d.events[2].seat, 0);
    EXPECT_EQ(d.events[2].Word(16), 7);
    EXPECT_EQ(d.events[2].Byte(32), 2);
    for (const auto& player : d.players)
        EXPECT_FALSE(player);
}

// A player block of seat 7 is dropped; the others stay.
TEST(ReplayFileVZ, ABlockOfASeatPastFiveIsDropped)
{
    SReplayPlayer p;
    std::strcpy(p.name, "Ann");
    CReplayWriter w;
    w.Seated(2).FilePlayer(7, p).FilePlayer(1, p);
    w.block[144] = 1;
    SVZReplayFileData d;
    ASSERT_EQ(Read(w.VZFileBytes(11, 0), d), vzreplayfile::READ_OK);
    int seated = 0;
    for (const auto& player : d.players)
        seated += player != nullptr;
    EXPECT_EQ(seated, 1);
    EXPECT_TRUE(d.players[1]);
}

} // namespace replayfilevztest
