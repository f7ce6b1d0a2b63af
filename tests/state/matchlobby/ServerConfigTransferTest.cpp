// The server configuration arriving in chunks (2072), with bodies written out byte by byte:
// one chunk, three, the empty state, a second transfer, and the chunks that must not reach the
// file (a bad total, a negative length, a length past the body or past the total, a last chunk
// before the total is complete); a failed write keeps the old file; the lists after a transfer
// come from the new file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "net/Msg.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "support/TempFolder.h"
#include "support/files/SongListWriter.h"

namespace serverconfig_test {

using Bytes = std::vector<uint8_t>;

Bytes Le(int32_t v)
{
    const uint32_t u = uint32_t(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class ServerConfigTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::GetSettings().SetString("songlist.config_key", "k3yK3y!8");
        path = folder.String() + "/serverconfig.dat";
        songs.SetConfigPath(path);
        songs.SetMusicRoot(folder.String() + "/");
        testsupport::SServerConfigSpec a;
        a.value = 7;
        a.idLists[0] = {1, 2, 3};
        oldFile = testsupport::ServerConfigFile(a, "k3yK3y!8");
        testsupport::SServerConfigSpec b;
        b.value = 8;
        b.idLists[0] = {4};
        newFile = testsupport::ServerConfigFile(b, "k3yK3y!8");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(oldFile.data()), std::streamsize(oldFile.size()));
        songs.LoadServerConfig();
        ASSERT_EQ(songs.GetConfigVersion(), 7);
    }
    void TearDown() override { plat::GetSettings().Erase("songlist.config_key"); }
    void Chunk(const Bytes& body)
    {
        CMsg msg(2072, body.data(), body.size());
        OnServerConfigData(&msg);
    }
    Bytes Part(const Bytes& file, size_t from, size_t count) { return Bytes(file.begin() + long(from), file.begin() + long(from + count)); }
    Bytes OnDisk() const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // The old copy and the old lists are still there; no transfer waits.
    void ExpectOldKept()
    {
        EXPECT_EQ(OnDisk(), oldFile);
        EXPECT_EQ(songs.GetConfigVersion(), 7);
        EXPECT_FALSE(songs.IsServerConfigInProgress());
    }
    void ExpectNew()
    {
        EXPECT_EQ(OnDisk(), newFile);
        EXPECT_EQ(songs.GetConfigVersion(), 8);
        EXPECT_EQ(songs.m_idLists[0], (std::vector<int32_t>{4}));
        EXPECT_FALSE(songs.IsServerConfigInProgress());
    }

    TempFolder folder{"serverconfig_transfer"};
    std::string path;
    CSongListMgr songs;
    Bytes oldFile, newFile;
};

TEST_F(ServerConfigTransfer, OneChunkWritesTheFileAndTheListsComeFromIt)
{
    const int32_t total = int32_t(newFile.size());
    Chunk(Cat({Le(1), Le(total), Le(total), newFile}));
    ExpectNew();
}

TEST_F(ServerConfigTransfer, ThreeChunksOnlyTheFirstCarriesTheTotal)
{
    const int32_t total = int32_t(newFile.size());
    const size_t a = 5, b = newFile.size() / 2 - 5, c = newFile.size() - a - b;
    Chunk(Cat({Le(2), Le(total), Le(int32_t(a)), Part(newFile, 0, a)}));
    EXPECT_TRUE(songs.IsServerConfigInProgress());
    EXPECT_EQ(songs.GetServerConfigReceived(), int32_t(a));
    Chunk(Cat({Le(2), Le(int32_t(b)), Part(newFile, a, b)}));
    EXPECT_EQ(OnDisk(), oldFile);
    Chunk(Cat({Le(1), Le(int32_t(c)), Part(newFile, a + b, c)}));
    ExpectNew();
    // A second transfer announces its total again.
    Chunk(Cat({Le(1), Le(int32_t(oldFile.size())), Le(int32_t(oldFile.size())), oldFile}));
    ExpectOldKept();
}

TEST_F(ServerConfigTransfer, StateZeroCarriesNothing)
{
    Chunk(Le(0));
    ExpectOldKept();
    // Not even in the middle of a transfer.
    Chunk(Cat({Le(2), Le(int32_t(newFile.size())), Le(4), Part(newFile, 0, 4)}));
    Chunk(Le(0));
    EXPECT_TRUE(songs.IsServerConfigInProgress());
    EXPECT_EQ(songs.GetServerConfigReceived(), 4);
}

TEST_F(ServerConfigTransfer, BadChunksDropTheTransferAndKeepTheOldFile)
{
    const int32_t total = int32_t(newFile.size());
    struct SCase {
        const char* what;
        std::vector<Bytes> chunks;
    };
    const std::vector<SCase> cases = {
        {"total 0", {Cat({Le(1), Le(0), Le(0)})}},
        {"negative total", {Cat({Le(1), Le(-5), Le(4), Part(newFile, 0, 4)})}},
        {"total past 16 MiB", {Cat({Le(1), Le((16 << 20) + 1), Le(4), Part(newFile, 0, 4)})}},
        {"negative length", {Cat({Le(1), Le(total), Le(-1), newFile})}},
        {"length past the body", {Cat({Le(1), Le(total), Le(total + 1), newFile})}},
        {"overrun in one chunk", {Cat({Le(1), Le(8), Le(16), Part(newFile, 0, 16)})}},
        {"overrun in the second chunk", {Cat({Le(2), Le(total), Le(8), Part(newFile, 0, 8)}), Cat({Le(1), Le(total), newFile})}},
        {"last chunk short of the total", {Cat({Le(2), Le(total), Le(8), Part(newFile, 0, 8)}), Cat({Le(1), Le(8), Part(newFile, 8, 8)})}},
        {"cut first chunk", {Cat({Le(1), Le(total)})}},
    };
    for (const SCase& c : cases) {
        for (const Bytes& chunk : c.chunks)
            Chunk(chunk);
        SCOPED_TRACE(c.what);
        ExpectOldKept();
    }
    // A good transfer still goes through afterwards.
    Chunk(Cat({Le(1), Le(total), Le(total), newFile}));
    ExpectNew();
}

TEST_F(ServerConfigTransfer, AFailedWriteKeepsTheLastCopy)
{
    // The temporary file's place is taken by a folder: nothing can be written.
    std::filesystem::create_directory(path + ".part");
    const int32_t total = int32_t(newFile.size());
    Chunk(Cat({Le(1), Le(total), Le(total), newFile}));
    ExpectOldKept();
}

} // namespace serverconfig_test
