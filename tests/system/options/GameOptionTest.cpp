/*
 * Exercises CGameOption through the ten-byte local config file, the 44-byte settings record
 * carried by messages 2039 and 2042, and the callbacks in CGameOption::Links(). The fixture puts
 * recorders in the key-binding callbacks, so tests compare the sequence of calls rather than a
 * real key map. The window mode ties file and record together: it is kept locally, and a server
 * record that disagrees with it is answered at once with one holding the local value.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "support/FakeNetHandler.h"
#include "system/options/GameOption.h"
#include "system/InstanceMgr.h"

namespace {

// Deletes any file left by an earlier run, so a test starts without a config unless it writes one
// itself.
std::string TempConfig(const char* name)
{
    std::string path = ::testing::TempDir() + name;
    std::remove(path.c_str());
    return path;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Body(const CMsg& msg)
{
    return std::vector<uint8_t>(msg.GetBody(), msg.GetBody() + msg.GetBodySize());
}

class GameOptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Links are shared state, so each test starts from an empty set. Clearing and resetting
        // are logged as (-1, -1) and (-2, -2), which cannot be mistaken for the key numbers used
        // here and keep their place in the order of calls.
        CGameOption::Links() = COptionLinks{};
        CGameOption::Links().bind = [this](uint32_t s, uint32_t t) { m_binds.emplace_back(s, t); };
        CGameOption::Links().clearBindings = [this] { m_binds.emplace_back(-1, -1); };
        CGameOption::Links().resetBindings = [this] { m_binds.emplace_back(-2, -2); };
    }
    // The callbacks hold this fixture's address, so they must be gone before it is destroyed.
    void TearDown() override { CGameOption::Links() = COptionLinks{}; }

    std::vector<std::pair<int, int>> m_binds;
};

} // namespace

TEST_F(GameOptionTest, ConfigFileMissingShortAndFull)
{
    struct Case {
        const char* name;
        bool write;
        std::vector<uint8_t> bytes;
        bool loadedWhole;
        uint8_t fullScreen;
        uint8_t display;
        std::vector<uint8_t> help;
    };
    // Byte 0 is full screen, byte 1 the display byte and bytes 2 to 9 the eight help flags. A
    // short file still counts for the bytes it has: {1, 7, 0, 0} sets full screen, display 7 and
    // two help flags to 0, leaves the other six at 1, and LoadLocal returns false. Bytes after the
    // tenth are ignored.
    const Case cases[] = {
        {"cfg_missing.dat", false, {}, false, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"cfg_empty.dat", true, {}, false, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"cfg_short.dat", true, {1, 7, 0, 0}, false, 1, 7, {0, 0, 1, 1, 1, 1, 1, 1}},
        {"cfg_full.dat", true, {1, 2, 0, 1, 0, 1, 0, 1, 0, 1}, true, 1, 2, {0, 1, 0, 1, 0, 1, 0, 1}},
        {"cfg_long.dat", true, {0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 9, 9}, true, 0, 0, {1, 0, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        std::string path = TempConfig(c.name);
        if (c.write)
            WriteFile(path, c.bytes);
        CGameOption option(path.c_str());
        EXPECT_EQ(option.LoadLocal(), c.loadedWhole) << c.name;
        EXPECT_EQ(option.GetFullScreen(), c.fullScreen != 0) << c.name;
        EXPECT_EQ(option.GetDisplayByte(), c.display) << c.name;
        for (int i = 0; i < CGameOption::HELP_COUNT; ++i)
            EXPECT_EQ(option.GetHelpFlag(static_cast<CGameOption::EHelpFlag>(i)), c.help[i] != 0) << c.name << " " << i;
        EXPECT_EQ(option.GetWindowCursor(), 1);
        EXPECT_EQ(option.GetWindowWidth(), 800);
        EXPECT_EQ(option.GetWindowHeight(), 600);
        std::remove(path.c_str());
    }
}

TEST_F(GameOptionTest, SavingWritesTheTenBytesInOrder)
{
    std::string path = TempConfig("cfg_save.dat");
    {
        CGameOption option(path.c_str());
        ASSERT_TRUE(option.SaveLocal());
        EXPECT_EQ(ReadFile(path), (std::vector<uint8_t>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1})) << "a fresh installation";
        // The drum help page's check box clears byte 3 only.
        option.SetHelpFlag(CGameOption::HELP_DRUM, false);
        ASSERT_TRUE(option.SaveLocal());
        EXPECT_EQ(ReadFile(path), (std::vector<uint8_t>{0, 0, 1, 0, 1, 1, 1, 1, 1, 1}));
        // Help flag i sits at byte i + 2. This one clears byte 7 and full screen sets byte 0,
        // while the 0 already in byte 3 has to survive.
        option.SetHelpFlag(CGameOption::HELP_COHABIT, false);
        option.SetFullScreen(true);
        ASSERT_TRUE(option.SaveLocal());
        EXPECT_EQ(ReadFile(path), (std::vector<uint8_t>{1, 0, 1, 0, 1, 1, 1, 0, 1, 1}));
    }
    // No LoadLocal call follows, so the constructor itself has to read the saved values.
    CGameOption again(path.c_str());
    EXPECT_FALSE(again.GetHelpFlag(CGameOption::HELP_COHABIT)) << "stays hidden after the next start";
    EXPECT_TRUE(again.GetFullScreen());
    std::remove(path.c_str());

    CGameOption nowhere("/nonexistent-folder/config.dat");
    EXPECT_FALSE(nowhere.SaveLocal());
}

TEST_F(GameOptionTest, LaunchSettingsAreBounded)
{
    CGameOption option(TempConfig("cfg_launch.dat").c_str());
    // Text that is too long is cut, not refused: 40 characters become 32, and 2000 become 1023. A
    // null address becomes an empty string.
    option.SetAccount(std::string(40, 'a').c_str());
    EXPECT_EQ(std::string(option.GetAccount()), std::string(32, 'a'));
    option.SetServerAddress(std::string(2000, 'h').c_str());
    EXPECT_EQ(std::string(option.GetServerAddress()).size(), 1023u);
    option.SetServerAddress(nullptr);
    EXPECT_STREQ(option.GetServerAddress(), "");
}

TEST_F(GameOptionTest, DefaultsAndTheRecordSentWith2039)
{
    CGameOption option(TempConfig("cfg_2039.dat").c_str());
    option.ResetToDefaults();
    CMsg msg;
    option.WriteRecord(msg);
    const std::vector<uint8_t> expected = {
        31, 32, 33, 36, 37, 38,                // six keys
        30, 31, 17, 32, 203, 208, 200, 205,    // four-key layout, first then second keys
        127, 127, 127, 127,                    // volumes
        0,                                     // opening seen
        0,                                     // note panel position
        255,                                   // transparency
        1, 1, 1,                               // glow, scene, player effects
        0,                                     // fixed view
        0,                                     // full screen
        0, 0, 0, 0, 0, 0,                      // reserved
        203, 205, 42, 54,                      // drum keys
        31, 32, 33, 57, 36, 37, 38,            // seven keys
        0,                                     // call cards
    };
    // One byte per value: 6 + 8 + 4 + 1 + 1 + 1 + 3 + 1 + 1 + 6 + 4 + 7 + 1 = 44. The 2042 record
    // uses the same layout, so a change to the field order affects both directions.
    ASSERT_EQ(expected.size(), 44u);
    EXPECT_EQ(Body(msg), expected);

    // ResetToDefaults binds the four-, six- and seven-key layouts to their game keys.
    std::vector<std::pair<int, int>> binds(m_binds.end() - 21, m_binds.end());
    // The last 21 calls are 8 + 6 + 7 bindings, each a pair of pressed key and game key. Indexes 0
    // to 7 are the four-key layout, 8 to 13 the six-key one and 14 to 20 the seven-key one.
    // Entries 0 and 4 are the first and second key of one lane, so 30 and 203 both give 31.
    EXPECT_EQ(binds[0], std::make_pair(30, 31));
    EXPECT_EQ(binds[4], std::make_pair(203, 31)) << "both A and Left play the first lane";
    EXPECT_EQ(binds[8], std::make_pair(31, 31));
    EXPECT_EQ(binds[11], std::make_pair(36, 57)) << "six-key: J plays the fourth lane";
    EXPECT_EQ(binds[20], std::make_pair(38, 38));
}

TEST_F(GameOptionTest, RecordFrom2042AndTheImmediateAnswer)
{
    // The answer goes out through the handler given to the instance manager, so both must exist
    // before a record is read. The raw pointer is kept to look at what was sent.
    auto* net = new CFakeNetHandler;
    CInstanceMgr instance(CreateNormalTimer(), CreateLocalTime(), net);
    std::vector<std::pair<const char*, int>> sound;
    // Volume and apply flag are packed into one number: music volume 20 with apply 1 is logged as
    // 201.
    CGameOption::Links().setMusicVolume = [&](int v, int apply) { sound.emplace_back("music", v * 10 + apply); };
    CGameOption::Links().setEffectVolume = [&](int v, int apply) { sound.emplace_back("effect", v * 10 + apply); };
    CGameOption::Links().setGameMusicVolume = [&](int v) { sound.emplace_back("game", v); };
    CGameOption::Links().setGlow = [&](bool on) { sound.emplace_back("glow", on); };

    // The key and volume values all differ, so a field read from the wrong offset shows up. Byte
    // 25, full screen, is 1 and so disagrees with the local 0.
    const uint8_t record[44] = {2, 3, 4, 5, 6, 7,  10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 1, 1, 200, 0,
                                1, 0, 1, 1,        0, 0, 0, 0, 0, 0,  50, 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 1};
    struct Case {
        int32_t result;
        int recordBytes;
        bool applied;
    };
    // A record is applied only when the result is 0 and all 44 bytes are there. A nonzero result,
    // or one byte too few, must keep the default volume and trigger no sound callback.
    const Case cases[] = {{1, 44, false}, {0, 43, false}, {0, 44, true}};
    for (const Case& c : cases) {
        CGameOption option(TempConfig("cfg_2042.dat").c_str());
        option.ResetToDefaults();
        // Emptied after ResetToDefaults, so that only calls made while reading the message are
        // compared.
        sound.clear();
        net->m_sent.clear();
        CMsg msg(2042);
        msg.Write(c.result);
        msg.WriteData(record, c.recordBytes);
        EXPECT_EQ(option.ReadFromMsg(&msg), c.applied);
        if (!c.applied) {
            EXPECT_EQ(option.GetBgVolume(), 127);
            EXPECT_TRUE(sound.empty());
            continue;
        }
        EXPECT_EQ(std::vector<uint8_t>(option.GetKeys6(), option.GetKeys6() + 6), (std::vector<uint8_t>{2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(std::vector<uint8_t>(option.GetKeys8(), option.GetKeys8() + 8),
                  (std::vector<uint8_t>{10, 11, 12, 13, 14, 15, 16, 17}));
        EXPECT_EQ(option.GetBgVolume(), 20);
        EXPECT_EQ(option.GetSeVolume(), 21);
        EXPECT_EQ(option.GetGameMusicVolume(), 22);
        EXPECT_EQ(option.GetFourthVolume(), 23);
        EXPECT_TRUE(option.GetOpeningSeen());
        EXPECT_EQ(option.GetNotePadPos(), 1);
        EXPECT_EQ(option.GetTransparence(), 200);
        EXPECT_FALSE(option.GetGlow());
        EXPECT_TRUE(option.GetSceneEffect());
        EXPECT_FALSE(option.GetPlayerEffect());
        EXPECT_TRUE(option.GetFixedView());
        EXPECT_FALSE(option.GetFullScreen()) << "the server's full-screen byte is not stored";
        EXPECT_EQ(std::vector<uint8_t>(option.GetDrumKeys(), option.GetDrumKeys() + 4), (std::vector<uint8_t>{50, 51, 52, 53}));
        EXPECT_EQ(std::vector<uint8_t>(option.GetKeys7(), option.GetKeys7() + 7),
                  (std::vector<uint8_t>{60, 61, 62, 63, 64, 65, 66}));
        EXPECT_TRUE(option.GetCallOpen());
        EXPECT_EQ(sound, (std::vector<std::pair<const char*, int>>{{"music", 201}, {"effect", 211}, {"game", 22}, {"glow", 0}}));
        // The server holds full screen 1, the local config 0: the record goes back at once.
        ASSERT_EQ(net->m_sent.size(), 1u);
        EXPECT_EQ(net->m_sent[0].GetID(), 2039);
        std::vector<uint8_t> echoed = Body(net->m_sent[0]);
        ASSERT_EQ(echoed.size(), 44u);
        EXPECT_EQ(echoed[25], 0) << "the local window mode";
    }
}

TEST_F(GameOptionTest, FixedLayoutsClearTheMapFirst)
{
    CGameOption option(TempConfig("cfg_keys.dat").c_str());
    struct Case {
        void (CGameOption::*bind)();
        std::vector<std::pair<int, int>> expected;
    };
    // Order counts in these comparisons: both seven-key rows hold the same pairs, but 57 comes
    // last in one and fourth in the other.
    const Case cases[] = {
        {&CGameOption::BindDrumKeys, {{-1, -1}, {203, 42}, {205, 54}, {42, 42}, {54, 54}}},
        {&CGameOption::BindNumPadKeys, {{-1, -1}, {71, 71}, {75, 75}, {79, 79}, {73, 73}, {77, 77}, {81, 81}}},
        {&CGameOption::BindLocalKeys7, {{-1, -1}, {31, 31}, {32, 32}, {33, 33}, {36, 36}, {37, 37}, {38, 38}, {57, 57}}},
        {&CGameOption::BindKeys7, {{-1, -1}, {31, 31}, {32, 32}, {33, 33}, {57, 57}, {36, 36}, {37, 37}, {38, 38}}},
    };
    for (const Case& c : cases) {
        m_binds.clear();
        (option.*c.bind)();
        EXPECT_EQ(m_binds, c.expected);
    }
    m_binds.clear();
    option.SetDefaultKeys();
    // One clear marker at index 0 and 22 bindings after it.
    ASSERT_EQ(m_binds.size(), 23u);
    EXPECT_EQ(m_binds[0], std::make_pair(-1, -1));
    EXPECT_EQ(m_binds[11], std::make_pair(208, 0x50)) << "Down plays pad 2";
    EXPECT_EQ(m_binds[16], std::make_pair(0x52, 210)) << "pad 0 is Insert";

    // Setting a layout unbinds the old keys, resets the mat, binds and stores the new ones.
    option.ResetToDefaults();
    m_binds.clear();
    const uint8_t six[6] = {16, 17, 18, 22, 23, 24};
    // Unbinding is logged as game key 0 and has to precede binding, or a key in both the old and
    // the new layout would end up unbound. Position decides the game key: the fourth key, now 22,
    // gives 57 just as 36 did by default.
    option.SetKeys6(six);
    EXPECT_EQ(m_binds, (std::vector<std::pair<int, int>>{{31, 0}, {32, 0}, {33, 0}, {36, 0}, {37, 0}, {38, 0}, {-2, -2},
                                                          {16, 31}, {17, 32}, {18, 33}, {22, 57}, {23, 36}, {24, 37}}));
    EXPECT_EQ(option.GetKeys6()[3], 22);
}
