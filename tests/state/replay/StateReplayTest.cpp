// The replay state reading files from the record folder and building the replay from them:
// the names it opens, the versions and dates, the plimo chart request, hostile files that load
// what they can, and what LoadReplayScene builds (chart header, dances, recorder, cameras).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ReplayStateFixture.h"
#include "data/player/PlayerInfo.h"
#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/ReplayCameraLists.h"
#include "state/replay/StateReplay.h"
#include "support/files/ReplayWriter.h"
#include "support/files/SceneFiles.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace statereplaytest {

using replaystatefixture::CReplayWriter;
using replaystatefixture::kMsPerBeat;
using replaystatefixture::kSongId;
using replaystatefixture::Named;
using StateReplay = replaystatefixture::CReplayStateTest;

// Builds replay files in memory, saves them under the record folder and checks both what
// CStateReplay reads from them and what it builds. Song gives a CReplayWriter, FileBytes lays it
// out for a tag and a date, and ReadReplayFile turns the bytes into the SReplayFileData that
// LoadReplayScene then feeds to the recorder, dances and cameras, so the read has to come first.
// Many cases take the fixture's warning count before a step and compare it afterwards, since bad
// input is expected to be logged. The cut-file test and part of the chart test call
// replayfile::ReadBytes directly, and the camera list test needs no file.
TEST_F(StateReplay, OpensOnlyBareNamesInTheRecordFolder)
{
    // The same good file is placed in the record folder, in a subfolder and one level above, so
    // "sub/x.rec" and "../x.rec" name files that exist. Their result of 1 therefore comes from the
    // form of the name and not from a missing file.
    Save("x.rec", Song({0}).FileBytes(12, 0));
    std::filesystem::create_directories(Root() + "/record/sub");
    Save("sub/x.rec", Song({0}).FileBytes(12, 0));
    gameplayfixture::WriteFile(Root() + "/x.rec", Song({0}).FileBytes(12, 0));
    struct Case {
        const char* name;
        // 0 is a file read whole; 1 covers both a refused name and a bare name with no file behind
        // it.
        int result;
    };
    const Case cases[] = {
        {"x.rec", 0},       {"../x.rec", 1}, {"sub/x.rec", 1}, {"sub\\x.rec", 1}, {"..", 1},
        {"/x.rec", 1},      {"c:x.rec", 1},  {"", 1},          {"missing.rec", 1},
    };
    // Each name gets a new state, so a tag number left by an earlier success can't hide a failed
    // read. A failure must leave the tag number at zero and log a warning; a success must log
    // nothing.
    for (const Case& c : cases) {
        CStateReplay st;
        const unsigned before = Warnings();
        EXPECT_EQ(st.ReadReplayFile(c.name), c.result) << c.name;
        EXPECT_EQ(st.GetData().tagNumber != 0, c.result == 0) << c.name;
        EXPECT_EQ(Warnings() > before, c.result != 0) << c.name;
    }
    // The name is acceptable here but the tag says version 14, so the result is 3 and not the 1 of
    // a name that can't be opened. The room block must stay zero, checked through the player count
    // word at 20.
    Save("bad.rec", std::vector<uint8_t>{'R', 'E', 'P', 'L', 'A', 'Y', '0', '0', '0', '0', '1', '4', 1, 2, 3});
    CStateReplay st;
    EXPECT_EQ(st.ReadReplayFile("bad.rec"), 3);
    EXPECT_EQ(st.GetData().RoomWord(20), 0u);
}

// FileBytes writes the layout of the date it is given, while the reader gets that date only from
// the file name. If the two disagreed, the fields after the moved bytes would be read from the
// wrong offsets.
TEST_F(StateReplay, TheFileNameDateChoosesTheLayout)
{
    // Seats 1 and 3 differ from the players' places in the list, 0 and 1, so a mix-up of seat and
    // list index shows in the checks below.
    CReplayWriter w = Song({1, 3});
    // Positions start at 236 with 12 bytes for each seat, so seat 1 begins at 248. The four bytes
    // are 1.0f in little-endian order.
    std::memcpy(w.block + 236 + 12, "\x00\x00\x80\x3F", 4); // seat 1 stands at x = 1.0
    struct Case {
        const char* name;
        // The first six digits of the name as a number, so "081218120000.rec" gives 81218 with its
        // leading zero lost. A name that doesn't start with digits gives 0, even "rec7.rec".
        int tag, date;
    };
    // Neighbouring days are paired, such as 81218 with 81219 and 130129 with 130130, to read a
    // file on both sides of a possible layout change under the same tag.
    const Case cases[] = {{"081218120000.rec", 7, 81218}, {"081219120000.rec", 7, 81219},
                          {"081229.rec", 8, 81229},       {"081230.rec", 8, 81230},
                          {"130129.rec", 12, 130129},     {"130130.rec", 12, 130130},
                          {"130425.rec", 12, 130425},     {"rec.rec", 12, 0},
                          {"rec7.rec", 7, 0}};
    for (const Case& c : cases) {
        Save(c.name, w.FileBytes(c.tag, c.date));
        CStateReplay st;
        ASSERT_EQ(st.ReadReplayFile(c.name), 0) << c.name;
        const SReplayFileData& d = st.GetData();
        EXPECT_EQ(d.RoomWord(212), 1u) << c.name; // seat order after the moved bytes
        EXPECT_EQ(d.RoomWord(216), 3u) << c.name;
        float x = 0;
        std::memcpy(&x, d.room + 236 + 12, 4);
        EXPECT_EQ(x, 1.0f) << c.name;
        // Players are stored by seat but named by their order in the file: the second one, "P1",
        // sits in seat 3.
        ASSERT_NE(d.players[3], nullptr) << c.name;
        EXPECT_STREQ(d.players[3]->m_name, "P1") << c.name;
    }
}

// One writer supplies both files, so the tag is the only difference. Version 1 must come out with
// a zero start offset and with 255 in room byte 322 and event byte 34, whatever the file holds
// there; version 2 keeps the written 1200, 7 and 9.
TEST_F(StateReplay, VersionOneTimesFromTheSongStart)
{
    CReplayWriter w = Song({0});
    w.StartOffset(1200);
    w.block[320] = w.block[321] = w.block[322] = 7;
    w.Judge(0, 100, 2).events.back().SetByte(34, 9);
    for (int tag : {1, 2}) {
        Save("t.rec", w.FileBytes(tag, 0));
        CStateReplay st;
        ASSERT_EQ(st.ReadReplayFile("t.rec"), 0);
        const SReplayFileData& d = st.GetData();
        EXPECT_EQ(d.RoomWord(316), tag == 1 ? 0u : 1200u) << tag;
        EXPECT_EQ(d.room[322], tag == 1 ? 255 : 7) << tag;
        ASSERT_EQ(d.events.size(), 1u);
        EXPECT_EQ(d.events[0].Byte(34), tag == 1 ? 255 : 9) << tag;
        st.LoadReplayScene();
        // The recorder's room block is looked at as bytes: 1200 is 0x4B0, so its low byte at 316
        // is 0xB0. This shows that the corrected block, and not the raw one, reaches the recorder.
        EXPECT_EQ(st.GetRecorder()->GetRoomBlock()[316], tag == 1 ? 0 : 0xB0) << tag;
    }
}

// The request depends on both the style byte at 144 and the version: style 2 asks from tag 8 in
// these cases, but not in tag 7, and style 0 doesn't ask even in tag 8.
TEST_F(StateReplay, PlimoReplaysAskForTheirChartsBeforeTheSeatRecords)
{
    struct Case {
        int tag;
        uint8_t style;
        bool asks;
    };
    const Case cases[] = {{8, 2, true}, {13, 2, true}, {7, 2, false}, {8, 0, false}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1});
        w.block[144] = c.style;
        w.RoundSong(0, 5).RoundSong(1, 9);
        w.fileRounds = 2;
        w.Segment(0, 0, 1, 0.5f);
        Save("p.rec", w.FileBytes(c.tag == 13 ? 12 : c.tag, 0));
        // The writer's file for this case is only a placeholder in tag 12 layout; the recorder's
        // file saved under the same name replaces it before the read.
        if (c.tag == 13) {
            // The recorder's own file of the current version.
            CReplayRecorder rec;
            int32_t values[CReplayRecorder::kRoomValues];
            std::memcpy(values, w.block, sizeof values);
            rec.SetRoomInfo(values);
            rec.SetSlotValue(0, 5);
            rec.SetSlotValue(1, 9);
            rec.AddPlayer(Named("A"), 0, nullptr);
            rec.AddPlayer(Named("B"), 1, nullptr);
            Save("p.rec", rec.BuildFile(nullptr, nullptr));
        }
        // Messages of earlier cases would otherwise be counted in this one, and the single-message
        // check would fail.
        ClearSent();
        CStateReplay st;
        ASSERT_EQ(st.ReadReplayFile("p.rec"), 0);
        const auto sent = Sent(CStateReplay::kMsgPlimoCharts);
        if (!c.asks) {
            EXPECT_TRUE(sent.empty()) << c.tag;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.tag;
        EXPECT_EQ(m_net->m_flags.back(), 0);
        // A count byte of 2, then one little-endian word for each round: 5 + 0xFFFFFF is
        // 0x01000004, sent as 4, 0, 0, 1, and 9 gives 0x01000008 in the same way.
        const std::vector<uint8_t> body = {2, 4, 0, 0, 1, 8, 0, 0, 1}; // 5 + 0xFFFFFF, 9 + 0xFFFFFF
        EXPECT_EQ(sent[0], body) << c.tag;
    }
    // The request goes out once the rounds are known, before a seat record is read.
    CReplayWriter w = Song({0});
    w.block[144] = 2;
    w.Segment(0, 0, 1, 0.5f);
    const std::vector<uint8_t> file = w.FileBytes(9, 0);
    SReplayFileData data;
    // 99 is a size the callback can't report for this file, so the check for 0 also fails if the
    // callback is never run.
    size_t recordsThen = 99;
    replayfile::ReadBytes(file.data(), file.size(), 0, data,
                          [&](const SReplayFileData& d) { recordsThen = d.seatLists[0][0].size(); });
    EXPECT_EQ(recordsThen, 0u);
    EXPECT_EQ(data.seatLists[0][0].size(), 1u);
}

// Each block damages one count or seat and then checks data stored after the damage. Dropped data
// must still be consumed at its full size, or the events and players behind it would be read from
// the wrong place.
TEST_F(StateReplay, HostileFilesLoadWhatTheyCan)
{
    // Seat 9: its seat records and player block are read and dropped; seat 1 stays.
    {
        CReplayWriter w = Song({9, 1});
        // The segment and event of seat 1 come after the segment of seat 9, so they arrive intact
        // only if the dropped record was skipped by its exact length.
        w.Segment(0, 9, 1, 0.5f).Segment(0, 1, 2, 0.5f).Judge(1, 10, 1);
        Save("h.rec", w.FileBytes(12, 0));
        CStateReplay st;
        const unsigned before = Warnings();
        ASSERT_EQ(st.ReadReplayFile("h.rec"), 0);
        EXPECT_GT(Warnings(), before);
        EXPECT_EQ(st.GetData().seatLists[0][1].size(), 1u);
        EXPECT_EQ(st.GetData().events.size(), 1u);
        EXPECT_NE(st.GetData().players[1], nullptr);
        st.LoadReplayScene();
        EXPECT_EQ(st.GetRecorder()->GetPlayerCount(), 1);
    }
    // Seven rounds: five kept, the other two read past, the events after them read right.
    {
        CReplayWriter w = Song({2});
        w.fileRounds = 7;
        for (int r = 0; r < 7; ++r)
            w.Segment(r, 2, r, 0.5f);
        // This event lies behind all seven rounds in the file. Reading it back as kind 6 proves
        // that rounds 5 and 6 were passed over and not taken for events.
        w.Judge(2, 10, 1);
        Save("r.rec", w.FileBytes(11, 0));
        CStateReplay st;
        const unsigned before = Warnings();
        ASSERT_EQ(st.ReadReplayFile("r.rec"), 0);
        EXPECT_GT(Warnings(), before);
        EXPECT_EQ(st.GetData().roundCount, 5u);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(st.GetData().seatLists[r][2].size(), 1u) << r;
        ASSERT_EQ(st.GetData().events.size(), 1u);
        EXPECT_EQ(st.GetData().events[0].kind, 6);
        EXPECT_NE(st.GetData().players[2], nullptr);
    }
    // Eight players: six seats kept, the seventh and eighth read and dropped.
    {
        CReplayWriter w = Song({0, 1, 2, 3, 4, 5, 6, 7});
        Save("e.rec", w.FileBytes(12, 0));
        CStateReplay st;
        const unsigned before = Warnings();
        ASSERT_EQ(st.ReadReplayFile("e.rec"), 0);
        EXPECT_GT(Warnings(), before);
        for (int s = 0; s < 6; ++s)
            EXPECT_NE(st.GetData().players[s], nullptr) << s;
        st.LoadReplayScene(); // more than six players: the general camera list
        EXPECT_EQ(st.GetRecorder()->GetPlayerCount(), 6);
    }
    // An event count of 0xFFFFFFFF: as many as the file holds.
    {
        CReplayWriter w = Song({0});
        w.Judge(0, 10, 1).Judge(0, 20, 1);
        std::vector<uint8_t> file = w.FileBytes(12, 0);
        // The event count follows the 12-byte tag, the 376-byte room block, the 4-byte round count
        // and one 8-byte group for the single seat, which has no records. That puts it at byte
        // 400.
        const size_t countAt = 12 + 376 + 4 + 8;
        // Guards the offset: if the layout changed, the overwrite below would damage some other
        // field and the test would no longer be about the event count.
        ASSERT_EQ(file[countAt], 2);
        std::memset(&file[countAt], 0xFF, 4);
        Save("v.rec", file);
        CStateReplay st;
        const unsigned before = Warnings();
        ASSERT_EQ(st.ReadReplayFile("v.rec"), 0);
        EXPECT_GT(Warnings(), before);
        // An event takes 44 bytes, so the bytes left bound the number that can be read. Only an
        // upper limit is checked, because the player block behind the two real events may be read
        // as events too.
        EXPECT_LE(st.GetData().events.size(), (file.size() - countAt) / 44);
        // The scene must also build from whatever events such a read produced.
        st.LoadReplayScene();
    }
}

// A short file is not an error once its tag is complete: the reader keeps what it got and still
// returns READ_OK. Only a file shorter than the 12 tag bytes is turned down.
TEST_F(StateReplay, AFileCutAtEveryLengthReadsWithoutHarm)
{
    CReplayWriter w = Song({0, 4}, 6);
    // Records, events, a pet and a baby are all put in, so the cuts fall inside each of these
    // kinds of data as well as between them.
    w.Segment(0, 0, 1, 0.5f).Judge(4, 10, 1).SongEnd(20);
    SReplayPlayer p = Named("Pet");
    p.petIndex = 1;
    p.petByte = 0;
    p.babyIndex = 2;
    w.filePlayers[0].player = p;
    w.petDanceIndex = 7; // no pet dance has this index
    const std::vector<uint8_t> file = w.FileBytes(12, 0);
    // The loop includes the full size, so the uncut file is checked with the same rules. Each pass
    // has its own data, so nothing read at one length is carried to the next.
    for (size_t n = 0; n <= file.size(); ++n) {
        SReplayFileData data;
        const int result = replayfile::ReadBytes(file.data(), n, 0, data);
        EXPECT_EQ(result, n < 12 ? replayfile::READ_UNKNOWN_TAG : replayfile::READ_OK) << n;
        EXPECT_LE(data.roundCount, 5u);
    }
    // The whole file builds; the pet of an unknown dance index gets no dance.
    Save("c.rec", file);
    CStateReplay st;
    ASSERT_EQ(st.ReadReplayFile("c.rec"), 0);
    const unsigned before = Warnings();
    st.LoadReplayScene();
    EXPECT_GT(Warnings(), before);
    // The sequence object is still made for the pet, only without segments, so an unknown index
    // gives an empty dance and a warning and not a null pointer.
    ASSERT_NE(st.GetPetSeq(0), nullptr);
    EXPECT_EQ(st.GetPetSeq(0)->GetSegmentCount(), 0u);
    EXPECT_EQ(st.GetLoadingStage(), 1);
}

// LoadReplayScene passes the file's events through the recorder's own calls, so the recorder's
// rules on seats and on the end of a recording apply again. Ten events go in and eight come out.
TEST_F(StateReplay, EventsGoBackThroughTheRecordingCalls)
{
    CReplayWriter w = Song({0, 1});
    w.Judge(1, 100, 2);                      // kept
    w.Event(100, 6, 150);                    // no seat of an event: dropped
    w.Walk(1, 200, 1, 2, 3, 4);              // kept with its direction
    w.Break(0, 250, 1, 2, 3000);             // 22
    w.BreakEnd(0, 260);                      // 23 keeps its kind
    w.events.back().SetByte(32, 5);
    w.MoveUpSegment(0, 270, 3, 40, 50);      // 24
    w.Pose(1, 280, 9, 1);                    // 13
    w.SongEnd(300);                          // 7 ends the recording
    w.Judge(1, 400, 2);                      // after the end: dropped
    w.Motion(1, 500, 3);                     // seat motions are taken in any state
    Save("e.rec", w.FileBytes(12, 0));
    CStateReplay st;
    ASSERT_EQ(st.ReadReplayFile("e.rec"), 0);
    st.LoadReplayScene();
    // This reference is used again after the second LoadReplayScene, so the state must refill the
    // same recorder and not replace it with a new one.
    const CReplayRecorder& rec = *st.GetRecorder();
    std::vector<int> kinds;
    for (const SReplayEvent& e : rec.GetEvents())
        kinds.push_back(e.kind);
    // The gaps are the kind 6 events at 150, for seat 100, and at 400, after the end. The motion
    // at 500, kind 5, still gets in behind the end event 7.
    EXPECT_EQ(kinds, (std::vector<int>{6, 8, 22, 23, 24, 13, 7, 5}));
    const auto& e = rec.GetEvents();
    // The indexes follow the kept events, so e[1] is the walk and e[7] the motion. For the walk,
    // the arguments 1, 2, 3, 4 leave 3 in the word at 24 and the direction 4 in byte 32.
    EXPECT_EQ(e[1].Byte(32), 4);
    EXPECT_EQ(e[1].Word(24), 3);
    EXPECT_EQ(e[2].Word(28), 3000);
    EXPECT_EQ(e[3].Byte(32), 5);
    EXPECT_EQ(e[4].Word(16), 40);
    EXPECT_EQ(e[5].Byte(34), 1);
    EXPECT_EQ(e[7].Byte(33), 3);
    EXPECT_TRUE(rec.IsFileLoaded());
    EXPECT_EQ(rec.GetPlayerCount(), 2);
    EXPECT_STREQ(rec.GetPlayer(1)->name, "P1");
    // Built again (a repeated chart answer), the recorder holds each event once.
    st.LoadReplayScene();
    // A second build must clear the recorder first; appending would give sixteen events and four
    // players.
    EXPECT_EQ(rec.GetEvents().size(), kinds.size());
    EXPECT_EQ(rec.GetPlayerCount(), 2);
}

TEST_F(StateReplay, SceneBuildsChartDanceStepTimingAndPkSeats)
{
    CReplayWriter w = Song({0, 1, 2, 3});
    Save("s.rec", w.FileBytes(12, 0));
    CStateReplay st;
    ASSERT_EQ(st.ReadReplayFile("s.rec"), 0);
    st.LoadReplayScene();
    ASSERT_TRUE(st.HasChartHeader());
    EXPECT_EQ(st.GetChartHeader().Id(), kSongId);
    ASSERT_NE(st.GetDanceSeq(), nullptr);
    EXPECT_EQ(st.GetDanceSeq()->GetSegmentCount(), 4u);
    EXPECT_EQ(st.GetStepUnitMs(), uint32_t(kMsPerBeat));
    // The first segment of the dance is a wait counted in beats; multiplied by the milliseconds of
    // a beat it gives the delay before the first step.
    EXPECT_EQ(st.GetFirstStepDelayMs(), st.GetDanceSeq()->GetSegmentLength(0) * uint32_t(kMsPerBeat));
    EXPECT_GT(st.GetFirstStepDelayMs(), 0u);
    EXPECT_NE(st.GetStageScene(), nullptr);
    EXPECT_TRUE(st.TrailsEnabled());
    EXPECT_EQ(st.GetRoundPairs(), 1);
    // Outside PK rounds there is one pair and no PK seat, which is reported as -1.
    EXPECT_EQ(st.GetPkSeat(0), -1);
    for (int i = 0; i < CStateReplay::kFixedCameras; ++i)
        ASSERT_NE(st.GetFixedCamera(i), nullptr);
    EXPECT_EQ(st.GetFixedCamera(4)->GetEyePosition(), plat::math::Vector3(-1, 476, -60));

    // PK rounds: a dance per round song, the first pair; a song the lists lack is logged and
    // builds without dancing.
    for (int players : {4, 6}) {
        CReplayWriter pk = players == 4 ? Song({0, 1, 2, 3}, 1) : Song({0, 1, 2, 3, 4, 5}, 1);
        // Round 0 has a song the lists know and round 1 one they lack, so one file covers both:
        // the first round gets a dance, while the second stays null and logs a warning.
        pk.RoundSong(0, kSongId).RoundSong(1, 4242);
        Save("k.rec", pk.FileBytes(12, 0));
        CStateReplay k;
        ASSERT_EQ(k.ReadReplayFile("k.rec"), 0);
        const unsigned before = Warnings();
        k.LoadReplayScene();
        EXPECT_GT(Warnings(), before);
        EXPECT_EQ(k.GetRoundPairs(), players == 4 ? 2 : 3);
        ASSERT_NE(k.GetRoundSeq(0), nullptr);
        EXPECT_EQ(k.GetRoundSeq(1), nullptr);
        EXPECT_EQ(k.GetPkSeat(0), 0);
        // The players are split into halves that face each other, so the first pair is seat 0
        // against seat players / 2: 2 with four players, 3 with six.
        EXPECT_EQ(k.GetPkSeat(1), players == 4 ? 2 : 3);
        EXPECT_GT(k.GetFirstStepDelayMs(), 0u);
    }

    // A song the lists lack: no chart header, no dance, the rest builds.
    CReplayWriter lost = Song({0});
    const int32_t unknown = 999;
    // The song id is the word at 24 of the room block. Overwriting it leaves the rest of the file
    // valid, so only the song lookup can fail.
    std::memcpy(lost.block + 24, &unknown, 4);
    Save("l.rec", lost.FileBytes(12, 0));
    CStateReplay l;
    ASSERT_EQ(l.ReadReplayFile("l.rec"), 0);
    l.LoadReplayScene();
    EXPECT_FALSE(l.HasChartHeader());
    EXPECT_EQ(l.GetDanceSeq(), nullptr);
    EXPECT_EQ(l.GetFirstStepDelayMs(), 0u);
    EXPECT_EQ(l.GetLoadingStage(), 1);
}

// A costume name in either seat makes the whole replay a costume replay, but the reported name is
// taken from seat 0 alone. The second case shows the difference: the flag is true while the name
// stays empty.
TEST_F(StateReplay, CostumePlayersMakeACostumeReplay)
{
    struct Case {
        const char* seat0;
        const char* seat1;
        bool costume;
        const char* name;
    };
    const Case cases[] = {
        {"天线宝宝—拉拉", "B", true, "天线宝宝—拉拉"},
        {"A", "天线宝宝—丁丁", true, ""},
        {"A", "B", false, ""},
    };
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1});
        w.filePlayers[0].player = Named(c.seat0);
        w.filePlayers[1].player = Named(c.seat1);
        Save("c.rec", w.FileBytes(12, 0));
        CStateReplay st;
        ASSERT_EQ(st.ReadReplayFile("c.rec"), 0);
        st.LoadReplayScene();
        EXPECT_EQ(st.IsCostumeReplay(), c.costume) << c.seat0;
        EXPECT_EQ(st.GetCostumeName(), c.name) << c.seat0;
    }
}

// Checks the choice of lists as plain functions of their input. The expected order matters, since
// the vectors are compared element by element.
TEST(ReplayCameraLists, ByModeStyleSceneAndPlayers)
{
    using V = std::vector<uint32_t>;
    struct Case {
        int tag;
        uint8_t mode, style;
        uint32_t players;
        int32_t scene;
        V lists;
        // Whether the main list plays depends on tag and mode only. Tag 1 in mode 2 with two
        // players gets just list 9 and still plays it as main, while tag 13 in mode 2 gets the
        // same list and does not.
        bool playsMain;
    };
    // Each row ends with list 9. For scenes 19, 20, 33 and 256 a scene list comes first, one
    // number higher with four players, and then a list by player count: 6 for one, 1 for three, 0
    // for four. Scene 19 thus goes from {38, 6, 9} to {38, 1, 9} to {39, 0, 9}. Scene 11 has no
    // list of its own and keeps only the last two.
    const Case cases[] = {
        {13, 0, 0, 1, 5, {14, 9}, true},        {13, 0, 0, 3, 5, {14, 9}, true},
        {13, 0, 0, 4, 5, {15, 9}, true},        {13, 0, 3, 1, 19, {38, 6, 9}, true},
        {13, 0, 0, 3, 19, {38, 1, 9}, true},    {13, 0, 0, 4, 19, {39, 0, 9}, true},
        {13, 0, 0, 1, 20, {40, 6, 9}, true},    {13, 0, 0, 3, 20, {40, 1, 9}, true},
        {13, 0, 0, 4, 20, {41, 0, 9}, true},    {13, 0, 0, 1, 33, {64, 6, 9}, true},
        {13, 0, 0, 3, 33, {64, 1, 9}, true},    {13, 0, 0, 4, 33, {65, 0, 9}, true},
        {13, 0, 0, 1, 256, {70, 6, 9}, true},   {13, 0, 0, 3, 256, {70, 1, 9}, true},
        {13, 0, 0, 4, 256, {71, 0, 9}, true},
        {13, 0, 0, 1, 11, {6, 9}, true},        {13, 0, 0, 3, 11, {1, 9}, true},
        {13, 0, 0, 4, 11, {0, 9}, true},        {13, 0, 0, 1, 12, {26, 9}, true},
        {13, 0, 1, 1, 5, {0, 9}, true},         {13, 0, 0, 8, 5, {0, 9}, true},
        {1, 1, 0, 4, 5, {3, 9}, true},          {13, 7, 0, 4, 5, {9}, false},
        {1, 2, 0, 4, 5, {5, 9}, true},          {1, 2, 0, 6, 5, {4, 9}, true},
        {1, 2, 0, 2, 5, {9}, true},             {13, 2, 0, 4, 5, {9}, false},
    };
    for (const Case& c : cases) {
        replaycameras::SCameraInput in;
        in.tag = c.tag;
        in.gameMode = c.mode;
        in.cameraStyle = c.style;
        in.players = c.players;
        in.scene = c.scene;
        EXPECT_EQ(replaycameras::ListsFor(in), c.lists)
            << "tag " << c.tag << " mode " << int(c.mode) << " players " << c.players << " scene " << c.scene;
        EXPECT_EQ(replaycameras::PlaysMainList(c.tag, c.mode), c.playsMain) << c.tag << " " << int(c.mode);
    }
}

} // namespace statereplaytest
