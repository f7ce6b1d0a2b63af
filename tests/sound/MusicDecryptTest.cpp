/*
 * Checks that the music player deciphers a song container in memory and raises CQelException for
 * one it cannot use. The caller names the song as .ogg, and the player reads the .zqm file of the
 * same name. A container holds 1001 bytes besides its image, and the size of the image decides
 * which key and which length apply.
 */
#include <cstring>

#include "platform/Settings.h"
#include "support/files/MusicContainer.h"
#include "system/base/QelException.h"
#include "SoundTestEnv.h"

namespace {
const uint8_t kCallerKey[8] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint64_t kOwnKey = 0x1122334455667788ull;

} // namespace

TEST_F(SoundTest, MusicContainersOfTheirSizes)
{
    plat::GetSettings().SetInt("music.shortKey", int64_t(kOwnKey));
    plat::GetSettings().SetInt("music.byteConstant", 0x5A);
    // The settings hold the key as one integer, while the fixture takes its bytes lowest first, so
    // own[0] is 0x88.
    uint8_t own[8];
    for (int i = 0; i < 8; ++i)
        own[i] = uint8_t(kOwnKey >> (8 * i));
    // Sizes 2025 and 2026 straddle the limit. An image of up to 1024 bytes uses the key from the
    // settings and is rounded up to a multiple of 8, so 1514 - 1001 = 513 gives 520. From 1025
    // bytes on, the caller's key applies and the length is exact.
    struct Case {
        size_t size;
        size_t length; // of the playable image
        bool ownKey;
    } cases[] = {{1514, 520, true}, {1520, 520, true}, {2024, 1024, true}, {2025, 1024, true}, {2026, 1025, false}, {3000, 1999, false}};
    for (const Case& c : cases) {
        size_t plainSize = c.size - 1001;
        std::vector<uint8_t> plain((plainSize + 7) / 8 * 8);
        for (size_t i = 0; i < plain.size(); ++i)
            plain[i] = uint8_t(i * 7 + 3);
        std::vector<uint8_t> head;
        // Short containers: the whole (rounded) image is one cipher run with the player's key; the
        // padding of the last block is zero before deciphering, so only whole blocks are checked.
        std::vector<uint8_t> p(plain.begin(), plain.begin() + long(c.ownKey ? plain.size() : plainSize));
        auto file = fixture::MusicContainer(c.size, p, c.ownKey ? own : kCallerKey, 0x5A, head);
        std::string song = (m_folder / "song.ogg").string();
        fixture::WriteFile((m_folder / "song.zqm").string(), file);
        std::vector<uint8_t> out = m_music->Decrypt(song.c_str(), kCallerKey, head.data());
        ASSERT_EQ(out.size(), c.length) << c.size;
        EXPECT_EQ(m_music->GetMemoryLength(), c.length);
        size_t exact = c.ownKey ? plainSize / 8 * 8 : plainSize;
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + long(exact), p.begin())) << c.size;
        EXPECT_FALSE(std::filesystem::exists(m_folder / "song.ogg")) << "the image never goes to disk";
    }
    // The settings are shared by the whole process, so the keys are removed before another test
    // runs.
    plat::GetSettings().Erase("music.shortKey");
    plat::GetSettings().Erase("music.byteConstant");
}

TEST_F(SoundTest, MissingOrShortMusicContainerRaises)
{
    uint8_t head[512] = {};
    std::string song = (m_folder / "short.ogg").string();
    EXPECT_THROW(m_music->Decrypt(song.c_str(), kCallerKey, head), CQelException);
    // One byte below 1514, the smallest size accepted in the test above.
    fixture::WriteFile((m_folder / "short.zqm").string(), std::vector<uint8_t>(1513, 1));
    try {
        m_music->Decrypt(song.c_str(), kCallerKey, head);
        FAIL() << "a container of 1,513 bytes is refused";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "音乐文件错误");
    }
    EXPECT_THROW(m_music->Decrypt("abc", kCallerKey, head), CQelException);
}
