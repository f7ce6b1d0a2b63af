// State 13, the second play style's song: its tables (loading pictures, camera lists, folders
// and layouts per mode, the song time, the start wait), the room block against bytes written
// out here, the expression bubbles, and the state itself on a fake network: loading to ready
// (4027), the screen's check of its layout, the short-cut keys (F2 through the free cameras,
// Ctrl+Q), NumLock, the start on 4028 with the logo and the wait, and 3013 on leaving.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZModeCrazy.h"
#include "state/vz/mode/VZModeFamily.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZModePet.h"
#include "state/vz/play/VZPlayTables.h"
#include "support/starter/VZGameplayLayouts.h"
#include "system/base/QelException.h"
#include "system/base/RandomMT.h"
#include "ui/QelUIMgr.h"
#include "VZPlayFixture.h"

namespace vzplaytest {

using vzplayfixture::CVZPlayFixture;
using namespace vzplay;

// The rows fit 2 + ((r >> 17) mod 16), so only four bits of the draw pick the picture and the
// range is 2 to 17. 16 << 17 wraps to 0 and gives 2 again. All bits set give 15 and so 17.
TEST(VZPlayTables, LoadingPictureNumbers)
{
    struct SCase {
        uint32_t r;
        int number;
    };
    // The last row fills the 17 low bits under a 7: they must not carry into the result, which
    // stays 7 + 2 = 9.
    for (const SCase c : {SCase{0, 2}, SCase{15u << 17, 17}, SCase{16u << 17, 2}, SCase{0xFFFFFFFFu, 17},
                          SCase{(7u << 17) | 0x1FFFFu, 9}})
        EXPECT_EQ(LoadingPictureNumber(c.r), c.number) << c.r;
    CRandomMT fixed; // the generator's fixed start
    // Both ends are inclusive. The ASSERT forms end the test at the first draw out of range, so a
    // broken formula does not print a thousand failures.
    for (int i = 0; i < 1000; ++i) {
        const int n = LoadingPictureNumber(fixed.Next());
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 17);
    }
}

// Each row expects two loads in this order: the list chosen by mode, scene and number seated, then
// 76 plus the variant. Variant 1 gives 77, 2 gives 78, and 9 falls back to 76. The flag is true
// only for the pet opening.
TEST(VZPlayTables, CameraLists)
{
    struct SCase {
        uint8_t mode;
        int32_t scene;
        uint32_t seated;
        uint32_t variant;
        std::vector<SCameraLoad> loads;
    };
    // Rows that differ in one input show which one decides. Scene 20 with four seated gives 3 in
    // mode 9 but 41 in mode 0, and scene 5 in mode 7 loses its opening when the seated go from 3
    // to 7.
    const SCase cases[] = {
        {7, 31, 3, 1, {{false, 62}, {false, 77}}}, // a pet game on scene 31: no opening
        {7, 5, 3, 0, {{true, 14}, {false, 76}}},    // the pet opening
        {0, 5, 5, 2, {{false, 15}, {false, 78}}},
        {8, 12, 2, 0, {{true, 26}, {false, 76}}},
        {7, 5, 7, 0, {{false, 0}, {false, 76}}},    // more than six seated: no opening, list 0
        {9, 20, 4, 0, {{false, 3}, {false, 76}}},   // the family mode's own list
        {0, 20, 4, 0, {{false, 41}, {false, 76}}},
        {0, 34, 2, 0, {{false, 68}, {false, 76}}},
        {0, 256, 6, 0, {{false, 71}, {false, 76}}},
        {0, 257, 1, 0, {{false, 72}, {false, 76}}},
        {0, 11, 1, 0, {{false, 6}, {false, 76}}},   // no row: 6 for one player
        {0, 11, 3, 0, {{false, 1}, {false, 76}}},
        {0, 11, 5, 0, {{false, 0}, {false, 76}}},
        {11, 5, 5, 0, {{false, 15}, {false, 76}}},  // above 9: as the normal mode
        {0, 5, 5, 9, {{false, 15}, {false, 76}}},   // a variant beyond 2 takes 0
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CameraLoads(c.mode, c.scene, c.seated, c.variant), c.loads)
            << int(c.mode) << " " << c.scene << " " << c.seated;
}

// Modes 3 and 4 share one set of names, and 11 gets the same set as 0. The window layouts are
// compared with their %d still in place, because the table returns the pattern and not a finished
// file name.
TEST(VZPlayTables, FoldersAndLayoutsPerMode)
{
    struct SCase {
        uint8_t mode;
        const char* folder;
        const char* statistics;
        const char* screen;
        const char* window;
        const char* logo;
    };
    const SCase cases[] = {
        {0, "GamePlay_VZ\\VZ_Normal\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Normal\\GamePlay_VZ_Normal.xml",
         "GamePlay_VZ\\VZ_Normal\\WinPlayer%d.xml", "WinLogoNormal"},
        {3, "GamePlay_VZ\\VZ_Sync8\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Sync8\\GamePlay_VZ_Sync8.xml",
         "GamePlay_VZ\\VZ_Sync8\\WinPlayer%d.xml", "WinLogoSync8"},
        {4, "GamePlay_VZ\\VZ_Sync8\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Sync8\\GamePlay_VZ_Sync8.xml",
         "GamePlay_VZ\\VZ_Sync8\\WinPlayer%d.xml", "WinLogoSync8"},
        {7, "GamePlay_VZ\\VZ_PET\\", "Statis\\Statistic_VZ_Pet\\", "GamePlay_VZ\\VZ_PET\\GamePlay_VZ_Pet.xml",
         "GamePlay_VZ\\VZ_PET\\WinPlayer%d.xml", "WinLogoPetNormal"},
        {8, "GamePlay_VZ\\VZ_PET_HARD\\", "Statis\\Statistic_VZ_Pet\\",
         "GamePlay_VZ\\VZ_PET_HARD\\GamePlay_VZ_PET_HARD.xml", "GamePlay_VZ\\VZ_PET_HARD\\WinPlayer%d.xml",
         "WinLogoPetHard"},
        {9, "GamePlay_VZ\\VZ_FAMILY\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_FAMILY\\GamePlay_VZ_Family.xml",
         "GamePlay_VZ\\VZ_FAMILY\\WinPlayer%d.xml", "WinLogoVZFMWAR"},
        {11, "GamePlay_VZ\\VZ_Normal\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Normal\\GamePlay_VZ_Normal.xml",
         "GamePlay_VZ\\VZ_Normal\\WinPlayer%d.xml", "WinLogoNormal"},
    };
    // The table functions are compared with STREQ because these are C strings: EXPECT_EQ would
    // compare the addresses of the texts, not their characters.
    for (const SCase& c : cases) {
        EXPECT_STREQ(ModeFolder(c.mode), c.folder) << int(c.mode);
        EXPECT_STREQ(StatisticsFolder(c.mode), c.statistics);
        EXPECT_STREQ(ScreenLayout(c.mode), c.screen);
        EXPECT_STREQ(PlayerWindowLayout(c.mode), c.window);
        EXPECT_STREQ(LogoName(c.mode), c.logo);
    }
    // The vector comparison checks the order of the folders as well as their names. An event kind
    // of 0 adds nothing between the statistics folder and the last one.
    EXPECT_EQ(PicFolders(5, 0), (std::vector<std::string>{"GamePlay_VZ\\VZ_Crazy4\\", "GamePlay_VZ\\ChatSysMgr\\",
                                                          "Statis\\Statistic_VZ\\", "PlayingExp\\"}));
    // Both festive kinds add the same folder, just before the last entry, which makes five. Kind 3
    // below must give the four without it.
    for (int kind : {1, 2})
        EXPECT_EQ(PicFolders(7, kind),
                  (std::vector<std::string>{"GamePlay_VZ\\VZ_PET\\", "GamePlay_VZ\\ChatSysMgr\\",
                                            "Statis\\Statistic_VZ_Pet\\", "GamePlay_VZ\\Hongbao\\", "PlayingExp\\"}));
    EXPECT_EQ(PicFolders(7, 3).size(), 4u) << "no festive folder for other kinds";
    // The pet modes 7 and 8 wait one second, the others tried here five.
    // StartsAfterTheServersStartAndTheWait measures the same two values on a running state.
    EXPECT_EQ(StartWaitMs(7), 1000u);
    EXPECT_EQ(StartWaitMs(8), 1000u);
    EXPECT_EQ(StartWaitMs(0), 5000u);
    EXPECT_EQ(StartWaitMs(9), 5000u);
}

// The class is tested by dynamic_cast, since CreateVZMode returns only the base pointer. Modes 5
// and 6 share a class, as do 7 and 8, and a mode above 9 gets the normal one. A null result would
// fail the check rather than crash, because casting null gives null.
TEST(VZPlayTables, ModeClasses)
{
    struct SCase {
        uint8_t mode;
        // The lambdas capture nothing, so they convert to this plain function pointer. A capture
        // would no longer compile here.
        bool (*is)(CVZMode*);
    };
    const SCase cases[] = {
        {5, [](CVZMode* m) { return dynamic_cast<CVZModeCrazy*>(m) != nullptr; }},
        {6, [](CVZMode* m) { return dynamic_cast<CVZModeCrazy*>(m) != nullptr; }},
        {7, [](CVZMode* m) { return dynamic_cast<CVZModePet*>(m) != nullptr; }},
        {8, [](CVZMode* m) { return dynamic_cast<CVZModePet*>(m) != nullptr; }},
        {9, [](CVZMode* m) { return dynamic_cast<CVZModeFamily*>(m) != nullptr; }},
        {11, [](CVZMode* m) { return dynamic_cast<CVZModeNormal*>(m) != nullptr; }},
    };
    for (const SCase& c : cases) {
        // The test owns the mode that the factory returns, and the unique_ptr deletes it at the
        // end of each pass.
        std::unique_ptr<CVZMode> m(CreateVZMode(c.mode));
        EXPECT_TRUE(c.is(m.get())) << int(c.mode);
    }
}

// Times are in milliseconds and cut down to whole seconds: 125400 is 125 s, so 2 : 05, and 181999
// is 181 s, so 3 : 01. Minutes are not padded, seconds have two digits, and a negative time shows
// as 0 : 00.
TEST(VZPlayTables, SongTimeTexts)
{
    // With the first argument false the dashes appear in place of both times.
    EXPECT_EQ(SongTimeText(false, 0, 0), "-- : --    -- : --");
    EXPECT_EQ(SongTimeText(true, 125400, 181999), "2 : 05    3 : 01");
    EXPECT_EQ(SongTimeText(true, 0, 60000), "0 : 00    1 : 00");
    EXPECT_EQ(SongTimeText(true, -300, 9000), "0 : 00    0 : 09") << "a song past its end";
}

// The bytes of the block: size, the random word, scene, seated, song, seat, mode byte, team
// layout, the date and time, 1 at 144, the word after the mode byte at 152 and the family's
// teams at 180.
TEST(VZPlayTables, RoomBlockBytes)
{
    SVZRoomBlockInput in;
    in.random = 0x11223344;
    in.scene = 31;
    in.seated = 3;
    in.songId = 77;
    in.localSeat = 2;
    // Mode 9 is the family mode, the one that makes the builder copy the two team arrays. With
    // another mode the bytes at 180 would be zero.
    in.modeByte = 9;
    in.teamLayout = 1;
    in.year = 26, in.month = 12, in.day = 15, in.hour = 5, in.minute = 9, in.second = 58;
    in.vzValue = 0xCAFEF00D;
    const uint8_t a[3] = {0, 2, 4}, b[3] = {1, 3, 255};
    std::memcpy(in.teamA, a, 3);
    std::memcpy(in.teamB, b, 3);
    // The array is left uninitialised on purpose of the check below: the comparison covers all 188
    // bytes, so the builder has to write the gaps between the fields too.
    int32_t words[gameplay::kRoomBlockWords];
    BuildVZRoomBlock(in, words);
    // 188 is 0xBC, the size stored in the first word. Multi-byte values lie low byte first, so
    // 0x11223344 becomes 44 33 22 11. Everything not listed in the fields is expected to be zero.
    uint8_t expected[188] = {};
    const std::vector<std::pair<int, std::vector<uint8_t>>> fields = {
        {0, {0xBC, 0, 0, 0}},       {12, {0x44, 0x33, 0x22, 0x11}}, {16, {31, 0, 0, 0}},   {20, {3, 0, 0, 0}},
        {24, {77, 0, 0, 0}},        {28, {2}},                      {42, {9, 1}},          {112, {26, 0, 0, 0}},
        {116, {12, 0, 0, 0}},       {120, {15, 0, 0, 0}},           {124, {5, 0, 0, 0}},   {128, {9, 0, 0, 0}},
        {132, {58, 0, 0, 0}},       {144, {1}},                     {152, {0x0D, 0xF0, 0xFE, 0xCA}},
        {180, {0, 2, 4, 1, 3, 255}},
    };
    for (const auto& [at, bytes] : fields)
        std::memcpy(expected + at, bytes.data(), bytes.size());
    EXPECT_EQ(std::memcmp(words, expected, 188), 0);
    // Outside the family mode the team bytes stay zero.
    in.modeByte = 2;
    // The same array is built a second time without clearing it. The team bytes of the first build
    // still lie at 180, so they read zero only if the builder resets them.
    BuildVZRoomBlock(in, words);
    const auto* bytes = reinterpret_cast<const uint8_t*>(words);
    EXPECT_EQ(bytes[42], 2);
    for (int i = 180; i < 186; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

// Handles are the frame index plus one, and 100 marks the empty frame, so the recorded pairs tell
// which dancer got which picture. The clock is passed in as a number and no real time goes by.
TEST(VZPlayBubbles, CycleAndEnd)
{
    CBubbles bubbles;
    STexRect empty, f[3];
    empty.handle = 100;
    for (int i = 0; i < 3; ++i)
        f[i].handle = uint32_t(i + 1);
    bubbles.SetEmptyFrame(empty);
    std::vector<std::pair<int, uint32_t>> shown;
    // The first callback says whether a dancer has a bubble board, the second receives each frame
    // to show. Only dancer 1 has a board here, so every recorded pair must carry a 1.
    auto tick = [&](uint32_t now) {
        return bubbles.Tick(now, [](int i) { return i == 1; },
                            [&](int i, const STexRect& frame) { shown.emplace_back(i, frame.handle); });
    };
    bubbles.Start(1, {f[0], f[1], f[2]}, 1000);
    bubbles.Start(2, {f[0]}, 1000); // dancer 2 has no bubble board: never shown
    // The first tick already moves on from frame 0, so the first handle recorded is 2. The next
    // call comes only 99 ms later and must do nothing.
    EXPECT_TRUE(tick(1000 + 201));
    EXPECT_FALSE(tick(1000 + 300)) << "200 ms between ticks";
    // The ticks fall at 1402, 1603 and so on up to 4015. At 3814 the bubble is on its last frame
    // but only 2814 ms old, so it goes on. At 4015 it is 3015 ms old, and the empty frame replaces
    // the step back to frame 0.
    for (uint32_t t = 1402; t <= 4200; t += 201)
        tick(t);
    // Frames 1, 2, 0, 1, ... every tick; the empty frame only once past 3000 ms on the last frame.
    ASSERT_GE(shown.size(), 10u);
    EXPECT_EQ(shown[0], (std::pair<int, uint32_t>{1, 2}));
    EXPECT_EQ(shown[1], (std::pair<int, uint32_t>{1, 3}));
    EXPECT_EQ(shown[2], (std::pair<int, uint32_t>{1, 1}));
    EXPECT_EQ(shown.back(), (std::pair<int, uint32_t>{1, 100}));
    // Writing i + 1 < size leaves out the last entry, the one place where the empty frame may
    // stand.
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_NE(shown[i].second, 100u);
    // A finished bubble drops its frames. Dancer 2 was refused by the board check, so its single
    // frame is still held.
    EXPECT_EQ(bubbles.FrameCount(1), 0u);
    EXPECT_EQ(bubbles.FrameCount(2), 1u);
}

// A state whose protected fields a test sets.
class CProbe : public CStateGamePlay_VZ {
public:
    void SetStageShow(bool on) { m_bStageShow = on ? 1 : 0; }
};

// Mode 5 is used because its class is easy to tell from the normal one. EnterReady runs the state
// through loading, and the exact vector shows that the ready message went out once and nothing
// else with it.
TEST(StateGamePlayVZ, LoadsAndReportsReady)
{
    CVZPlayFixture fx(5);
    auto* st = fx.EnterReady();
    EXPECT_EQ(fx.SentIds(), std::vector<uint16_t>{CStateGamePlay_VZ::kMsgReady});
    ASSERT_TRUE(st->GetMode());
    EXPECT_NE(dynamic_cast<CVZModeCrazy*>(st->GetMode()), nullptr);
    EXPECT_EQ(st->GetMode()->GetLevel(), 6) << "initialised by the loading thread";
    EXPECT_TRUE(st->GetStepTable());
    EXPECT_TRUE(st->GetStageScene());
    // Every list the state takes has its listener; the empty list 4 has none.
    for (int list : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_EQ(st->GetMode()->GetListeners(list).size(), 1u) << list;
    EXPECT_TRUE(st->GetMode()->GetListeners(4).empty());
    ASSERT_TRUE(st->GetRecorder());
    const auto* block = reinterpret_cast<const uint8_t*>(st->GetRoomBlock());
    EXPECT_EQ(block[42], 5);
    // This reads one byte of the song number's word at 24, so the comparison holds only while
    // kSongId is at most 255.
    EXPECT_EQ(block[24], vzplayfixture::kSongId);
    // The song's name is text, never a format.
    ASSERT_TRUE(st->Screen().songName);
    EXPECT_EQ(st->Screen().songName->GetText(), "Song %s%n");
    EXPECT_EQ(st->Screen().songBpm->GetText(), "120");
    // A seated player sees no onlooker sign.
    EXPECT_FALSE(st->Screen().audience->IsVisible());
}

// The fixture must exist first, since the path lies in its working folder. The layout file is then
// replaced, and Load2DInterface is called directly on a state that was never entered, so nothing
// but the layout check can end the load.
TEST(StateGamePlayVZ, AMissingControlStopsTheScreen)
{
    CVZPlayFixture fx(0);
    // Our layout of the normal screen without its song bar's time.
    const std::string layout = testsupport::VZGameplayScreenLayout(ScreenLayout(0), "musictime");
    const std::string path = fx.m_fx.cwd.Path() + "/Datas/UI/GamePlay_VZ/VZ_Normal/GamePlay_VZ_Normal.xml";
    // Mode "wb" empties a file that is already there and writes the bytes without changing line
    // ends.
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    std::fwrite(layout.data(), 1, layout.size(), f);
    std::fclose(f);
    CStateGamePlay_VZ st;
    // The exception is caught by hand because its text matters: it has to name the control that
    // was left out. Reaching FAIL means the screen accepted the incomplete layout.
    try {
        st.Load2DInterface();
        FAIL() << "no exception";
    } catch (const CQelException& e) {
        EXPECT_NE(std::string(e.GetMessage()).find("Can't find control: Name=musictime"), std::string::npos)
            << e.GetMessage();
    }
}

// Key 60 is F2. Presses 0 to 5 select free cameras 0 to 5, and the seventh gives -1, no free
// camera. The hold count must be 1 while one is selected and return to 0 afterwards, not grow with
// each press.
TEST(StateGamePlayVZ, F2CyclesTheFreeCameras)
{
    CVZPlayFixture fx(0);
    CStateGamePlay_VZ st;
    for (int press = 0; press < 7; ++press) {
        st.OnShortCutKey(60, 0, 0);
        const int expected = press < 6 ? press : -1;
        EXPECT_EQ(st.GetFreeCamera(), expected) << press;
        EXPECT_EQ(fx.cameras.hold, expected != -1 ? 1 : 0);
        if (expected != -1)
            EXPECT_EQ(fx.cameras.GetActiveCamera(), st.GetFreeCameraObject(expected));
    }
}

// Key 16 with flag 8 is Ctrl+Q. The second row is the one that leaves; each other row changes a
// single condition of it: a seated player, the stage show running, or no Ctrl.
TEST(StateGamePlayVZ, CtrlQLeavesOnlyForAnOnlooker)
{
    struct SCase {
        int localSeat;
        uint32_t flags;
        bool show;
        bool leaves;
    };
    for (const SCase c : {SCase{0, 8, false, false}, SCase{7, 8, false, true}, SCase{7, 8, true, false},
                          SCase{7, 0, false, false}}) {
        // Seats 0 and 1 are taken, so a local seat of 7 makes the player an onlooker and 0 makes
        // him a dancer.
        CVZPlayFixture fx(0, {0, 1}, c.localSeat);
        CProbe st;
        st.SetStageShow(c.show);
        st.OnShortCutKey(16, c.flags, 0);
        // Leaving sends exactly one 3005 and shows the notice that the player is returning to the
        // hall. In the refused cases nothing is sent and the notice stays empty.
        EXPECT_EQ(fx.SentIds(), c.leaves ? std::vector<uint16_t>{3005} : std::vector<uint16_t>{}) << c.localSeat;
        EXPECT_EQ(fx.m_fx.NoticeText(), c.leaves ? "退回大厅……" : "");
    }
}

// The constructor already switches NumLock off, before any loading. The inner block makes the
// destructor run before the checks, so they see the result of Unload and the destructor together.
TEST(StateGamePlayVZ, NumLockIsSwitchedOffAndBack)
{
    for (bool wasOn : {false, true}) {
        CVZPlayFixture fx(0);
        fx.numLock.on = wasOn;
        {
            CStateGamePlay_VZ st;
            EXPECT_FALSE(fx.numLock.on);
            EXPECT_EQ(st.WasNumLockOn(), wasOn);
            st.Unload();
        }
        EXPECT_EQ(fx.numLock.on, wasOn) << "given back as it was";
        // The list records each switch in order: off once and on once when the key was on. A
        // second restore by the destructor would add an entry and fail, just as a second 3013
        // would below.
        const std::vector<bool> sets = wasOn ? std::vector<bool>{false, true} : std::vector<bool>{};
        EXPECT_EQ(fx.numLock.sets, sets) << "nothing touched when it was off";
        EXPECT_EQ(fx.SentIds(), std::vector<uint16_t>{3013});
        EXPECT_EQ(GameplayRoomValues().endOfGame, 1);
    }
}

// The wait counts from the start value in the message, not from its arrival. With a start 500 ms
// ahead, mode 0 starts the engine about 5500 ms after the message and mode 7 about 1500 ms after
// it.
TEST(StateGamePlayVZ, StartsAfterTheServersStartAndTheWait)
{
    struct SCase {
        uint8_t mode;
        uint32_t wait;
    };
    for (const SCase c : {SCase{0, 5000}, SCase{7, 1000}}) {
        CVZPlayFixture fx(c.mode);
        auto* st = fx.EnterReady();
        const uint32_t start = fx.m_fx.clock->now + 500;
        CMsg msg(4028);
        msg.Write<uint32_t>(start);
        st->OnNetMsg(&msg);
        // The message alone moves the phase to PLAY_STARTED. The logo stays hidden until the clock
        // reaches the start value.
        EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_STARTED);
        EXPECT_EQ(st->GetStartValue(), start);
        ASSERT_TRUE(st->Screen().winLogo);
        EXPECT_FALSE(st->Screen().winLogo->IsVisible());
        // The logo at the start value, the engine after the wait.
        ASSERT_TRUE(fx.Frames(st, [&] { return st->Screen().winLogo->IsVisible(); }, 200, 10));
        EXPECT_GE(fx.m_fx.clock->now, start);
        EXPECT_EQ(st->GetMode()->GetMusicStart(), 0u);
        // 2000 frames of 10 ms allow 20 seconds, well over the longest wait. The upper bound below
        // leaves less than 30 ms for the frame step, so a start that is a few frames late fails.
        ASSERT_TRUE(fx.Frames(st, [&] { return st->GetPlayPhase() >= CStateGamePlay_VZ::PLAY_STARTING; }, 2000, 10));
        EXPECT_GE(fx.m_fx.clock->now - start, c.wait);
        EXPECT_LT(fx.m_fx.clock->now - start, c.wait + 30);
        EXPECT_NE(st->GetMode()->GetMusicStart(), 0u) << "the song is loaded";
        EXPECT_TRUE(st->Screen().songCard->IsVisible()) << "the song card shows";
        fx.Frames(st, [&] { return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_PLAYING; }, 10, 10);
        EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_PLAYING);
        st->Unload();
        EXPECT_EQ(fx.SentIds().back(), 3013);
    }
}

// The song is removed after loading is done, so the lack is met only when the start wait is over.
// The 400 frames of 50 ms give 20 seconds, enough for the five seconds of mode 0.
TEST(StateGamePlayVZ, ASongTheListLacksGoesBackToTheRoom)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady();
    fx.songs.m_matchAvailable.clear();
    CMsg msg(4028);
    msg.Write<uint32_t>(fx.m_fx.clock->now);
    st->OnNetMsg(&msg);
    fx.Frames(st, [&] { return st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_LEFT; }, 400, 50);
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_LEFT);
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateRoom);
    // The room it goes back to tells the player why, in the game's own notice box.
    EXPECT_EQ(fx.m_fx.room->songNotice,
              "曲目 " + std::to_string(fx.m_fx.room->vzSongId) + " 不在 music.dom 中，本曲无法进行，返回房间。");
}

} // namespace vzplaytest

namespace vzplaytest {

TEST(StateGamePlayVZ, TheSongCardsTwoBanners)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady();
    CMsg msg(4028);
    msg.Write<uint32_t>(fx.m_fx.clock->now + 100000); // far ahead: only the card runs
    st->OnNetMsg(&msg);
    const vzplay::SScreenRefs& r = st->Screen();
    ASSERT_TRUE(r.songCard && r.start[0] && r.start[1]);
    EXPECT_FALSE(r.songCard->IsVisible());
    // A condition that is never true makes Frames run its full limit, here exactly one frame of 10
    // ms.
    fx.Frames(st, [] { return false; }, 1, 10);
    EXPECT_TRUE(r.songCard->IsVisible());
    EXPECT_TRUE(r.start[0]->IsRunning());
    EXPECT_FALSE(r.start[1]->IsRunning());
    r.start[0]->Reset(); // its pass is over (no frame updates the screen's effects here)
    fx.Frames(st, [] { return false; }, 390, 10); // 3900 ms
    EXPECT_FALSE(r.start[1]->IsRunning()) << "the second banner waits 4000 ms";
    // Twenty more frames bring the total to 4110 ms, past the 4000 ms wait. The check before stood
    // at 3910 ms, so the two together bracket the moment.
    fx.Frames(st, [] { return false; }, 20, 10);
    EXPECT_TRUE(r.start[1]->IsRunning());
}

// The steps are called with times made up from t0, so no frames run in between and each limit is
// tried just before or just past its value.
TEST(StateGamePlayVZ, TheCrazyGaugesBlinkAndBonus)
{
    CVZPlayFixture fx(5);
    auto* st = fx.EnterReady();
    const vzplay::SScreenRefs& r = st->Screen();
    ASSERT_TRUE(r.gaugeLine && r.fontLevel && r.levelPicture[1] && r.bonusLarge);
    // A level change to 1: the level pictures go off after 650 ms, picture 1 shows; two 50 ms
    // steps later the gauge line is back at 0 and the level word shows.
    st->m_nSkillLevel = 1;
    st->m_nSkillGauge = 660;
    // The state knows the effect by its address, passed as an integer. The start of this one
    // begins the blink and stores its time; a stored time of 0 means no blink is running, which is
    // why t0 must not be 0.
    st->OnUIEffectStart(reinterpret_cast<uintptr_t>(r.crazyMoveMain));
    const uint32_t t0 = st->m_gaugeBlinkTime;
    ASSERT_NE(t0, 0u);
    st->StepCrazyGauge(t0 + 600);
    EXPECT_EQ(st->m_gaugeBlinkStep, 0) << "650 ms first";
    st->StepCrazyGauge(t0 + 651);
    EXPECT_EQ(st->m_gaugeBlinkStep, 1);
    EXPECT_TRUE(r.levelPicture[1]->IsVisible());
    EXPECT_FALSE(r.levelPicture[0]->IsVisible());
    st->StepCrazyGauge(t0 + 702);
    EXPECT_EQ(st->m_gaugeBlinkStep, 2);
    EXPECT_EQ(r.gaugeLine->GetPos(), 3) << "660 / 220";
    st->StepCrazyGauge(t0 + 753);
    EXPECT_EQ(st->m_gaugeBlinkTime, 0u);
    EXPECT_EQ(r.gaugeLine->GetPos(), 0);
    EXPECT_TRUE(r.fontLevel->IsVisible());
    // The released gauge: the large bonus with its value, then 30 ms later the bonus ends.
    st->m_nSkillGauge = 440;
    st->m_bSkillUsed = 1;
    // The step uses up the release flag, so the bonus starts once per release. The line shows 440
    // / 220 = 2 until the bonus ends 31 ms later and both the time and the line go back to 0.
    st->StepCrazyGauge(t0 + 1000);
    EXPECT_EQ(st->m_bSkillUsed, 0);
    EXPECT_TRUE(r.bonusLarge->IsVisible());
    EXPECT_EQ(r.gaugeLine->GetPos(), 2);
    EXPECT_EQ(st->m_gaugeBonusTime, t0 + 1000);
    st->StepCrazyGauge(t0 + 1031);
    EXPECT_EQ(st->m_gaugeBonusTime, 0u);
    EXPECT_EQ(r.gaugeLine->GetPos(), 0);
}

} // namespace vzplaytest

namespace vzplaytest {

// The anchors hang in the overlay layers; leaving takes them out before deleting them, and the
// festive overlays' anchors with them.
TEST(StateGamePlayVZ, UnloadUnlinksTheAnchors)
{
    // Kind 0 has no festive overlay, 1 and 2 have one. The kind is set before the state enters,
    // because the overlays are made while it loads.
    for (int eventKind : {0, 1, 2}) {
        CVZPlayFixture fx(0);
        GameplayRoomValues().eventValue = uint8_t(eventKind);
        auto* st = fx.EnterReady();
        // The search follows the layer's list of children and compares addresses only. It never
        // reads through c, so it can also be asked about an anchor that has been deleted.
        auto holds = [&](int layer, const Ctl2D::CCtlBase* c) {
            for (const Ctl2D::CCtlBase* k = fx.m_fx.ui->GetSubLayer(layer)->m_firstChild; k; k = k->m_nextSibling)
                if (k == c)
                    return true;
            return false;
        };
        for (int m = 0; m < 16; ++m)
            ASSERT_TRUE(holds(m, st->Screen().anchor[m])) << m;
        EXPECT_EQ(st->Screen().gifts.giftTheme, eventKind) << "festive overlays only for kinds 1 and 2";
        EXPECT_EQ(st->Screen().giftAnchor[3] != nullptr, eventKind != 0);
        // The addresses are copied before Unload, which clears the screen's own pointers;
        // afterwards there would be nothing left to search for.
        std::vector<const Ctl2D::CCtlBase*> made;
        for (int m = 0; m < 16; ++m)
            made.push_back(st->Screen().anchor[m]);
        st->Unload();
        for (int m = 0; m < 16; ++m)
            EXPECT_FALSE(holds(m, made[size_t(m)])) << m;
        EXPECT_EQ(st->Screen().anchor[0], nullptr);
    }
}

TEST(StateGamePlayVZ, AnOnlookerSeesTheSign)
{
    // Seat 9 is not among the seated 0 and 1, so the local player only watches.
    // LoadsAndReportsReady checks the opposite case.
    CVZPlayFixture fx(0, {0, 1}, 9);
    auto* st = fx.EnterReady();
    EXPECT_TRUE(st->Screen().audience->IsVisible());
}

// Nobody is seated and the room is a hall room, so loading ends in PLAY_LEFT with the hall as the
// next state. EnterReady cannot be used because ready is never reached; the state is entered by
// hand and run until it leaves PLAY_LOADING.
TEST(StateGamePlayVZ, AnEmptyHallRoomLeavesForTheHall)
{
    CVZPlayFixture fx(0, {}, 7);
    GameplayRoomValues().hallRoom = 1;
    auto* st = new CStateGamePlay_VZ;
    fx.m_fx.Enter(st);
    fx.Frames(st, [st] { return st->GetPlayPhase() != CStateGamePlay_VZ::PLAY_LOADING; });
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_LEFT);
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateHall);
    EXPECT_TRUE(fx.SentIds().empty()) << "no ready report";
}

} // namespace vzplaytest
