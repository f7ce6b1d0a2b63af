// The files of the song list manager: serverconfig.dat (a 4-byte header, then the configuration
// enciphered with DES under the configuration key) and the Songlist.dat of each play mode.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "note/chart/SongListMgr.h"
#include "platform/DiskPath.h"
#include "platform/Settings.h"
#include "system/files/DataFile.h"
#include "system/files/DesCipher.h"
#include "system/files/DomTable.h"
#include "system/files/FileWin32.h"
#include "system/base/LogMgr.h"

namespace {
constexpr char kSongListFilesLog[] = ".\\note\\SongListMgr";
constexpr uint64_t kMaxConfigSize = uint64_t(CSongListMgr::kMaxServerConfigSize);
constexpr uint64_t kMaxSongListSize = 2 + 65535ull * SSongRecord::kSize;

// The logged line number is the one inside this helper, so only the function name and text tell
// the callers apart.
void WarnSongListFiles(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSongListFilesLog, __LINE__, function, text);
}

// The configuration key: 8 bytes, a setting shared with the server ("songlist.config_key").
void ConfigKey(uint8_t key[8])
{
    std::string text = plat::GetSettings().GetString("songlist.config_key", "QeLsCf73");
    // Cleared first so that a setting shorter than 8 characters is padded with zero bytes: 5
    // characters leave three zeros. Longer text is cut to 8.
    std::memset(key, 0, 8);
    std::memcpy(key, text.data(), text.size() < 8 ? text.size() : 8);
}

// Succeeds only if every byte was read; a size of 0 succeeds without a read. Callers must limit
// `size` first, because it is allocated at once and narrowed to 32 bits for the read.
bool ReadWhole(IFile& file, uint64_t size, std::vector<uint8_t>& out)
{
    out.resize(static_cast<size_t>(size));
    return size == 0 || file.Read(out.data(), static_cast<uint32_t>(size)) == size;
}
} // namespace

// Reads, deciphers and parses the configuration, and only then loads what builds on it. A failure
// at any earlier step returns with the song lists and match songs not loaded.
void CSongListMgr::LoadServerConfig()
{
    // Entries in the first or last id list mean a configuration is already held. To read a new
    // file, the lists must be cleared before this call.
    if (!m_idLists[0].empty() || !m_idLists[kIdListCount - 1].empty())
        return;
    CFileWin32 file;
    if (!file.OpenRead(m_configPath.c_str()))
        return;
    const uint64_t size = file.GetDiskSize();
    std::vector<uint8_t> bytes;
    // The test order matters: `size - 4` is unsigned and would wrap for a smaller file, and the
    // limit must hold before the buffer is allocated. DES works on 8-byte blocks, so 20 bytes pass
    // (16 after the header) and 21 do not.
    if (size < 4 || size > kMaxConfigSize || (size - 4) % 8 != 0 || !ReadWhole(file, size, bytes)) {
        WarnSongListFiles("CSongListMgr::LoadServerConfig", "serverconfig.dat has a bad size");
        return;
    }
    file.Close();
    std::vector<uint8_t> plain(bytes.size() - 4);
    uint8_t key[8];
    ConfigKey(key);
    // A file of just the 4-byte header has nothing to decipher and goes to the parser as an empty
    // configuration.
    if (!plain.empty() && !DesCrypt(plain.data(), bytes.data() + 4, static_cast<uint32_t>(plain.size()), key, 8, 1))
        return;
    if (!ParseServerConfig(plain.data(), plain.size()))
        return;
    LoadSongLists();
    CopyMatchSongs();
    BuildLists();
}

// Fills the match songs from `m_matchSource` if it has entries, otherwise from table 1; with
// neither, nothing is added. The records are allocated here and appended without clearing the
// list, so a repeated call adds them again unless the list was emptied.
void CSongListMgr::CopyMatchSongs()
{
    if (!m_matchSource.empty()) {
        for (const SMatchSongRecord& m : m_matchSource)
            m_matchSongs.push_back(new SMatchSongRecord(m));
        return;
    }
    const CDomTable* table = GetDomTable(1);
    if (!table)
        return;
    // The smaller of the two sizes keeps the copy inside both the table's record and the
    // destination: a longer table record is cut, a shorter one fills only the front.
    const size_t size = std::min<size_t>(table->GetRecordSize(), SMatchSongRecord::kSize);
    for (uint32_t row = 0; row < table->GetRowCount(); ++row) {
        auto* m = new SMatchSongRecord;
        std::memcpy(m->bytes, table->GetRecord(row), size);
        m_matchSongs.push_back(m);
    }
}

// Writes the buffer to a temporary file and renames it over the real one only when complete, so a
// failed write leaves the old configuration in place. The buffer and transfer are dropped on every
// path, so a second attempt needs the data again.
bool CSongListMgr::WriteServerConfig()
{
    // A transfer writes only when every announced byte arrived; a buffer filled without one
    // (AppendServerConfig alone) is whole as it stands.
    const bool whole = !m_configTransfer || GetServerConfigReceived() == m_configTotal;
    bool written = false;
    if (!whole) {
        WarnSongListFiles("CSongListMgr::WriteServerConfig", "the configuration arrived cut short: serverconfig.dat is kept");
    } else {
        // Adding a suffix keeps the temporary file in the target's directory, and so normally on
        // the same file system, which a rename needs.
        const std::string temporary = m_configPath + ".part";
        CFileWin32 file;
        if (file.OpenWrite(temporary.c_str(), 1)) {
            const bool full = file.Write(m_configBuffer.data(), static_cast<uint32_t>(m_configBuffer.size())) == m_configBuffer.size();
            file.Close();
            if (!full)
                WarnSongListFiles("CSongListMgr::WriteServerConfig", "serverconfig.dat was not written in full: the old copy is kept");
            else if (std::rename(plat::ToDiskPath(temporary.c_str()).c_str(), plat::ToDiskPath(m_configPath.c_str()).c_str()) != 0)
                WarnSongListFiles("CSongListMgr::WriteServerConfig", "cannot replace serverconfig.dat: the old copy is kept");
            else
                written = true;
            // Covers both a short write and a failed rename, so no partial file is left beside the
            // real one.
            if (!written)
                std::remove(plat::ToDiskPath(temporary.c_str()).c_str());
        } else {
            WarnSongListFiles("CSongListMgr::WriteServerConfig", "cannot create serverconfig.dat");
        }
    }
    DropServerConfig();
    return written;
}

// Loads each mode's list independently: a missing or damaged one is skipped and the remaining
// modes still load.
void CSongListMgr::LoadSongLists()
{
    for (int mode = 0; mode < MODE_COUNT; ++mode) {
        std::string path = m_musicRoot + kSongListFiles[mode];
        std::vector<uint8_t> bytes;
        bool read = false;
        CDataFile data;
        if (data.Open(path.c_str())) {
            // Once the data file opens, the disk copy is not tried, even if this one is too large
            // or reads short.
            read = data.GetSize() <= kMaxSongListSize && ReadWhole(data, data.GetSize(), bytes);
        } else {
            CFileWin32 disk;
            read = disk.OpenRead(path.c_str()) && disk.GetDiskSize() <= kMaxSongListSize && ReadWhole(disk, disk.GetDiskSize(), bytes);
        }
        if (!read) {
            // The plimo list is optional, so its absence is not logged.
            if (mode != MODE_PLIMO)
                WarnSongListFiles("CSongListMgr::LoadSongLists", "a song list is missing");
            continue;
        }
        if (!ParseSongList(static_cast<EMode>(mode), bytes.data(), bytes.size()))
            WarnSongListFiles("CSongListMgr::LoadSongLists", "a song list is cut short");
    }
}
