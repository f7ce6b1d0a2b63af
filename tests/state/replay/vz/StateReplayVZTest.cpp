// State 19 on the song state's fake client: the camera lists and picture folders of a recorded
// mode and stage, the engine of the mode, the loading thread over files of the writer, empty and
// hostile files, F2, the glide of a recorded move and the way back after the exit fade.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../gameplay/GameplayFixture.h"
#include "../../vz/VZPlayFixture.h"
#include "VZReplayFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateFactory.h"
#include "state/replay/vz/ReplayStageVZ.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZModePet.h"
#include "state/vz/mode/VZModeSync.h"
#include "state/vz/stage/VZStageTables.h"
#include "support/files/ReplayWriter.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplayvztest {

using testsupport::CReplayWriter;
using vzplay::SCameraLoad;

// CameraLoads is called with plain values, so no client or fixture is needed. The vectors are
// compared whole: a load that is missing, extra or out of order fails the row.
TEST(ReplayStageVZ, CameraListsOfAStageAndAPlayerCount)
{
    struct SCase {
        uint8_t mode;
        int32_t scene;
        uint32_t players;
        std::vector<SCameraLoad> loads;
    };
    // The player count picks the list within a scene: in mode 0, scene 11 gives 6 for one player,
    // 1 for two and 0 for four. Scene 32 with two players names 64 twice before 68, and the repeat
    // is part of the expected result. The flag is true only in rows of modes 7 and 8, and not in
    // all of those: mode 7 in scene 11 has it for one and four players but not for three.
    const SCase cases[] = {
        {0, 33, 5, {{false, 65}, {false, 69}}},
        {0, 32, 2, {{false, 64}, {false, 64}, {false, 68}}},
        {0, 34, 6, {{false, 69}}},
        {0, 11, 1, {{false, 6}}},
        {0, 11, 2, {{false, 1}}},
        {0, 11, 4, {{false, 0}}},
        {0, 3, 1, {{false, 10}}},
        {0, 10, 4, {{false, 25}}},
        {0, 13, 3, {{false, 26}}},
        {0, 31, 6, {{false, 63}}},
        {0, 256, 1, {{false, 70}}},
        {0, 257, 6, {{false, 73}}},
        {0, 20, 7, {{false, 0}}},
        {7, 28, 3, {{true, 56}}},
        {7, 29, 3, {{false, 58}}},
        {8, 30, 4, {{true, 61}}},
        {8, 31, 4, {{false, 63}}},
        {8, 257, 5, {{true, 73}}},
        {8, 256, 2, {{false, 70}}},
        {7, 11, 1, {{true, 6}}},
        {7, 11, 3, {{false, 1}}},
        {7, 11, 4, {{true, 0}}},
        {7, 33, 2, {{false, 64}, {false, 68}}},
    };
    // The mode is cast to int for the message because a uint8_t would be streamed as a character.
    for (const SCase& c : cases)
        EXPECT_EQ(vzreplay::CameraLoads(c.mode, c.scene, c.players), c.loads)
            << int(c.mode) << " " << c.scene << " " << c.players;
}

TEST(ReplayStageVZ, FoldersAndEnginesOfTheModes)
{
    // The index is the mode number. Modes 3 and 4 share one folder, so a folder name does not lead
    // back to a single mode.
    const char* folders[] = {"VZ_Normal", "VZ_Free", "VZ_Sync4", "VZ_Sync8",  "VZ_Sync8",
                             "VZ_Crazy4", "VZ_Crazy8", "VZ_PET", "VZ_PET_HARD", "VZ_FAMILY"};
    for (uint8_t m = 0; m < 10; ++m)
        EXPECT_EQ(std::string(vzreplay::ModeFolder(m)), std::string("GamePlay_VZ\\") + folders[m] + "\\");
    // Past the last mode there is no folder but a null pointer, so a caller has to check before
    // building a string from it.
    EXPECT_EQ(vzreplay::ModeFolder(10), nullptr);
    using vzreplay::ModeClass;
    // Eleven entries, one more than the folders: mode 9 has a folder of its own yet runs on the
    // normal engine, and mode 10, which has no folder, still gets the normal engine.
    const vzreplay::EModeClass classes[] = {vzreplay::MODE_NORMAL, vzreplay::MODE_FREE,  vzreplay::MODE_SYNC,
                                            vzreplay::MODE_SYNC,   vzreplay::MODE_SYNC,  vzreplay::MODE_CRAZY,
                                            vzreplay::MODE_CRAZY,  vzreplay::MODE_PET,   vzreplay::MODE_PET,
                                            vzreplay::MODE_NORMAL, vzreplay::MODE_NORMAL};
    for (uint8_t m = 0; m <= 10; ++m)
        EXPECT_EQ(ModeClass(m), classes[m]) << int(m);
}

using vzreplayfixture::CReplay;
using StateReplayVZ = vzreplayfixture::CReplayFixture;

TEST_F(StateReplayVZ, TheStateTableMakesTheReplayForStateNineteen)
{
    std::unique_ptr<IState> st(CStateFactory::Create(19));
    // The cast gives null both for a state of another type and for no state at all, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<CStateReplay_VZ*>(st.get()), nullptr);
}

TEST_F(StateReplayVZ, ModeFourAndEightLoadAndUnloadTheirFolders)
{
    struct SCase {
        uint8_t mode;
        const char* folder;
    };
    for (const SCase c : {SCase{4, "GamePlay_VZ\\VZ_Sync8\\"}, SCase{8, "GamePlay_VZ\\VZ_PET_HARD\\"}}) {
        Save("m.rec", Song(c.mode).VZFileBytes(12, 0));
        CReplay* st = Load();
        ASSERT_EQ(st->GetReadResult(), vzreplayfile::READ_OK);
        EXPECT_EQ(st->LoadedPicFolders(), std::vector<std::string>{c.folder});
        st->Leave();
        // Leaving unloads the mode's folder first and then PlayingExp, which the list of loaded
        // folders above does not contain.
        EXPECT_EQ(st->UnloadedPicFolders(), (std::vector<std::string>{c.folder, "PlayingExp\\"}));
    }
}

// A version-13 file (the recorder's) sets the mode before the engine is chosen as a version-5
// file does.
TEST_F(StateReplayVZ, VersionThirteenAndFiveChooseTheEngineAlike)
{
    CReplayRecorder rec;
    rec.Reset(nullptr);
    int32_t room[CReplayRecorder::kRoomValues] = {};
    // The room block is filled as 32-bit values but the mode is a single byte in it: byte 42 lies
    // in value 10, at offset 2. GetReplayRoom()[42] reads the same byte back below.
    reinterpret_cast<uint8_t*>(room)[42] = 7;
    reinterpret_cast<uint8_t*>(room)[144] = 1;
    rec.SetRoomInfo(room);
    const std::vector<std::vector<SReplayStepRecord>> lists;
    const std::vector<SReplayStepRecord> single;
    Save("a.rec", rec.BuildFile(&lists, &single));
    CReplay* thirteen = Load();
    Save("b.rec", Song(7).VZFileBytes(5, 0));
    CReplay* five = Load();
    // Both replays are alive at the same time here, so the second Load must leave the first state
    // usable.
    for (CReplay* st : {thirteen, five}) {
        EXPECT_EQ(st->GetReadResult(), vzreplayfile::READ_OK);
        EXPECT_NE(dynamic_cast<CVZModePet*>(st->GetMode()), nullptr);
        EXPECT_TRUE(st->GetMode()->watchOnly);
        EXPECT_EQ(st->GetReplayRoom()[42], 7);
    }
    EXPECT_EQ(thirteen->GetRecorder()->GetState(), CReplayRecorder::STATE_RECORDING);
}

// A missing file and a hostile one open an empty replay in the normal mode.
TEST_F(StateReplayVZ, MissingAndHostileFilesOpenEmptyInTheNormalMode)
{
    m_vz.m_fx.options->SetReplayFileName("nothing.rec");
    CReplay* missing = Load();
    EXPECT_EQ(missing->GetReadResult(), vzreplayfile::READ_NOT_OPENED);
    CReplayWriter hostile = Song(12, 7);
    // The file is spoilt twice: one step list is left, and the last ten bytes are cut off after
    // writing.
    hostile.stepLists.resize(1);
    std::vector<uint8_t> bytes = hostile.VZFileBytes(12, 0);
    bytes.resize(bytes.size() - 10);
    Save("h.rec", bytes);
    CReplay* refused = Load();
    EXPECT_EQ(refused->GetReadResult(), vzreplayfile::READ_REFUSED);
    m_vz.m_fx.options->SetReplayFileName("../record/h.rec");
    CReplay* outside = Load();
    for (CReplay* st : {missing, refused, outside}) {
        EXPECT_NE(dynamic_cast<CVZModeNormal*>(st->GetMode()), nullptr);
        // Nothing of a refused file may stay behind. The hostile song was built with mode 12, yet
        // the mode byte reads 0, matching the normal engine and folder.
        EXPECT_EQ(st->GetReplayRoom()[42], 0);
        EXPECT_TRUE(st->GetEvents().empty());
        for (int s = 0; s < CStateReplay_VZ::kSeats; ++s)
            EXPECT_EQ(st->GetSeatRecord(s), nullptr);
        EXPECT_TRUE(st->LoadedPicFolders() == std::vector<std::string>{"GamePlay_VZ\\VZ_Normal\\"});
    }
}

TEST_F(StateReplayVZ, FTwoSevenTimesWalksTheFixedCamerasAndBack)
{
    Save("m.rec", Song(0).VZFileBytes(12, 0));
    CReplay* st = Load();
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        st->OnShortcutKey(CStateReplay_VZ::kFixedCameraKey);
        seen.push_back(st->GetFixedCameraIndex());
    }
    // Six cameras, 0 to 5, then -1 for none. The seventh press has to return to -1 and not wrap
    // straight to 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, -1}));
    // Other key codes must leave the index alone; had one of these two counted as the camera key,
    // it would now be 0.
    st->OnShortcutKey(16);
    st->OnShortcutKey(59);
    EXPECT_EQ(st->GetFixedCameraIndex(), -1);
    // Server messages change nothing.
    CMsg msg(CStateGamePlay_VZ::kMsgGameResult);
    msg.Write<int32_t>(0);
    st->OnNetMsg(&msg);
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_LOADING);
    EXPECT_EQ(st->GetResultDialog(), nullptr);
}

// A recorded move covers a tenth of the way each frame and is on target after 1000 ms,
// whatever the frame rate.
TEST_F(StateReplayVZ, AMoveIsOnTargetAfterOneSecond)
{
    Save("m.rec", Song(1).VZFileBytes(12, 0));
    CReplay* st = Load();
    st->PutDancer(3);
    CDancerVZ* d = st->Dancer(3);
    // Starting from the origin makes each coordinate equal to the distance covered so far.
    d->m_vBasePos = {0, 0, 0};
    auto& clock = *m_vz.m_fx.clock;
    // The entry holds the active flag, the seat, the target x, y and z, and the time the move
    // began, from which the 1000 ms are counted.
    st->MoveTarget(3) = {true, 3, 100, 0, 50, clock.now};
    clock.now += 16;
    st->UpdateDancers();
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, 10);
    EXPECT_FLOAT_EQ(d->m_vBasePos.z, 5);
    clock.now += 16;
    st->UpdateDancers();
    // The tenth is taken of what is left, not of the whole way: 10 + (100 - 10) / 10 = 19.
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, 19);
    // This brings the time since the start to exactly 1000 ms (16 + 16 + 968). Another tenth would
    // only reach 27.1, so 100 shows that the deadline puts the dancer on the target.
    clock.now += 1000 - 32;
    st->UpdateDancers();
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, 100);
    EXPECT_FALSE(st->MoveTarget(3).active);
    EXPECT_EQ(st->MoveTarget(3).seat, -1);
}

// The family mode's dancers face in the replay as in the game it recorded: the live game turns
// the team seats by its table values read as unsigned degrees (65451, 65456, 65461 for the first
// team, 65261, 65256, 65251 for the second), and so does the replay.
TEST_F(StateReplayVZ, FamilyDancersFaceAsInTheLiveGame)
{
    testsupport::CReplayWriter w = vzreplayfixture::Song(9, {0, 1, 3, 4}, 0);
    // Three places for each team, holding seat numbers, with 255 for an empty place. Seat 4 is at
    // index 4, so it is side 1, place 1. The bytes must be in the block before VZFileBytes writes
    // it out.
    const uint8_t teams[6] = {0, 1, 255, 3, 4, 255};
    std::memcpy(w.block + 180, teams, 6);
    Save("f.rec", w.VZFileBytes(12, 0));
    auto* st = new CReplay;
    m_states.emplace_back(st);
    st->SetBaseFolder(Root() + "/");
    st->Initialize();
    ASSERT_TRUE(m_vz.Frames(st, [st] { return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_READY; }));
    ASSERT_EQ(st->GetReadResult(), vzreplayfile::READ_OK);
    // The values must not be taken as signed 16-bit numbers: 65451 would become -85, and since
    // 65536 is not a multiple of 360 that is another direction (275 degrees instead of 291).
    const struct {
        int seat, side, place;
        float heading;
    } cases[] = {{0, 0, 0, 65451}, {1, 0, 1, 65456}, {3, 1, 0, 65261}, {4, 1, 1, 65256}};
    for (const auto& c : cases) {
        ASSERT_NE(st->Dancer(c.seat), nullptr) << c.seat;
        // The live table and the replayed dancer are checked against the same number, so a change
        // on one side alone fails the test.
        EXPECT_EQ(vzstage::FamilyWaitHeading(c.side, c.place), c.heading) << "the live game's turn";
        EXPECT_EQ(st->Dancer(c.seat)->m_fHeading, c.heading) << "seat " << c.seat;
    }
}

// The replay's own thread loads the file; the first frame after it makes the recorded dancers
// only, sends nothing, and the exit fade leads back.
TEST_F(StateReplayVZ, TheThreadLoadsAndTheExitFadeLeadsBack)
{
    Save("m.rec", Song(9, 4).VZFileBytes(12, 0));
    auto* st = new CReplay;
    m_states.emplace_back(st);
    st->SetBaseFolder(Root() + "/");
    st->Initialize();
    EXPECT_TRUE(st->IsLoading());
    ASSERT_TRUE(m_vz.Frames(st, [st] { return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_READY; }));
    EXPECT_FALSE(st->IsLoading());
    EXPECT_EQ(st->GetReadResult(), vzreplayfile::READ_OK);
    // Only seat 4 was recorded, so a dancer is expected there and null at every other seat.
    for (int s = 0; s < CStateReplay_VZ::kSeats; ++s)
        EXPECT_EQ(st->Dancer(s) != nullptr, s == 4) << s;
    EXPECT_TRUE(m_vz.SentIds().empty());
    // Taken before the exit is requested, so that the difference below spans the whole fade.
    const uint32_t exitAt = m_vz.m_fx.clock->now;
    st->OnReplayExit();
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The condition also draws the fade, so the fade advances together with the frames until the
    // state asks to return.
    ASSERT_TRUE(m_vz.Frames(st, [&] {
        ui->RenderFade();
        return st->IsReturnRequested();
    }));
    // Returning earlier than kFadeMs on the fixture's clock would mean that the state did not wait
    // for the fade.
    EXPECT_GE(m_vz.m_fx.clock->now - exitAt, CStateReplay_VZ::kFadeMs);
    EXPECT_TRUE(m_vz.SentIds().empty());
}

} // namespace statereplayvztest
