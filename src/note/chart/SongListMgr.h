#pragma once
// The song list manager: the local song records of each play mode (Songlist.dat), the match
// songs, the server's song configuration (serverconfig.dat) that says which songs are offered
// and in which categories, and the two buffers that server messages fill: the received
// configuration and the rules script text. Single instance, created by the system root.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "note/chart/SongRecord.h"

class CSongListMgr {
public:
    // Play modes of the local song lists, in loading order.
    enum EMode { MODE_NORMAL, MODE_MOVEUP, MODE_DRUM, MODE_SIXKEY, MODE_PLIMO, MODE_NEWLEAN, MODE_COUNT };
    // Entry lists of the configuration, in file order.
    enum EEntryList { ENTRY_NORMAL, ENTRY_MATCH, ENTRY_MOVEUP, ENTRY_DRUM, ENTRY_SIXKEY, ENTRY_PLIMO, ENTRY_NEWLEAN, ENTRY_COUNT };
    static constexpr int kIdListCount = 8;
    static constexpr int kSwitchCount = 20;
    static constexpr char kConfigTag[] = "ServerConfig0073";
    // The largest serverconfig.dat the loader reads, and so the largest transfer taken.
    static constexpr int32_t kMaxServerConfigSize = 16 << 20;
    static const char* const kSongListFiles[MODE_COUNT];

    CSongListMgr();
    virtual ~CSongListMgr();
    CSongListMgr(const CSongListMgr&) = delete;
    CSongListMgr& operator=(const CSongListMgr&) = delete;

    static CSongListMgr* Get();

    // ---- server configuration -------------------------------------------------------------
    void LoadServerConfig();
    void ReloadServerConfig() { LoadServerConfig(); }
    // Writes the received configuration buffer as the whole file and frees the buffer. Only a
    // whole buffer is written (every announced byte received), into a temporary file renamed
    // over the old one, so that a cut transfer or a failed write keeps the last good copy.
    // False when nothing was written.
    bool WriteServerConfig();
    // Forgets the loaded configuration (tag, version, lists, entries), so that the next
    // LoadServerConfig reads the file again instead of keeping what it holds.
    void ClearServerConfig();
    // Reads a deciphered configuration; false (and the tag cleared) when it is not one.
    bool ParseServerConfig(const uint8_t* data, size_t size);
    void LoadSongLists();
    // Reads one Songlist.dat image into a mode's list; false when it is not whole.
    bool ParseSongList(EMode mode, const uint8_t* data, size_t size);
    void FreeAllSongs();
    // Matching of the server entries and the category lists (after lists and entries are in).
    void BuildLists();

    // Received configuration (message 2072), filled in chunks by its handler.
    void AppendServerConfig(const void* data, size_t size);
    // A transfer in parts (OnServerConfigData): it starts with the announced total (refused
    // when not 1..kMaxServerConfigSize), takes chunks that fit what is still missing, and is
    // in progress until it is written or dropped.
    bool BeginServerConfig(int32_t total);
    bool AddServerConfigChunk(const uint8_t* data, int32_t length);
    void DropServerConfig();
    bool IsServerConfigInProgress() const { return m_configTransfer; }
    int32_t GetServerConfigTotal() const { return m_configTotal; }
    int32_t GetServerConfigReceived() const { return int32_t(m_configBuffer.size()); }
    // Rules script (message 2103), appended in chunks; ready after the last chunk.
    void AppendScript(const char* data, size_t size);
    void SetScriptReady(bool ready) { m_scriptReady = ready; }
    void ClearScript();
    // The rules script text when one was received in full; null otherwise.
    const char* GetScriptText() const;

    // Where serverconfig.dat lives (the program folder by default; tests choose their own).
    void SetConfigPath(const std::string& path) { m_configPath = path; }
    const std::string& GetConfigPath() const { return m_configPath; }
    // The scenes a host's room may draw at random (empty: none is drawn).
    const std::vector<int32_t>& GetSceneIds() const { return m_sceneIds; }
    void SetSceneIds(std::vector<int32_t> ids) { m_sceneIds = std::move(ids); }
    // The special scenes a random scene of the song selection may become (empty: none).
    const std::vector<int32_t>& GetSpecialSceneIds() const { return m_specialSceneIds; }
    void SetSpecialSceneIds(std::vector<int32_t> ids) { m_specialSceneIds = std::move(ids); }
    // The loaded configuration's tag ("" when none was loaded) and version, as the lobby asks
    // the server for a newer one (2071).
    const char* GetConfigTag() const { return m_tag; }
    int32_t GetConfigVersion() const { return m_value; }
    // Folder in front of the song list paths ("" = as the data paths stand).
    void SetMusicRoot(const std::string& root) { m_musicRoot = root; }
    // Match song records to use in place of the typed song table (tools and tests).
    void SetMatchSongs(const std::vector<SMatchSongRecord>& songs) { m_matchSource = songs; }

    // ---- look-ups -------------------------------------------------------------------------
    static SSongRecord* FindSongById(int id, const std::vector<SSongRecord*>& list);
    static SSongRecord* FindSongByIdAndKind(int id, const std::vector<SSongRecord*>& list, int catalogue);
    static SMatchSongRecord* FindEntryById(int id, const std::vector<SMatchSongRecord*>& list);
    template <class T>
    static int IndexOfSong(const T* record, const std::vector<T*>& list)
    {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == record)
                return static_cast<int>(i);
        return -1;
    }
    int IndexInBpmList(const SMatchSongRecord* record) const;

    // ---- lists ----------------------------------------------------------------------------
    struct SCategoryLists {
        std::vector<SSongRecord*> flag[4];           // A, B, C, D
        std::vector<SSongRecord*> flagByKind[4][2]; // [flag][catalogue 1 / other]
    };
    std::vector<SSongRecord*> m_songs[MODE_COUNT]; // local records, owned
    std::vector<SSongRecord*> m_available[MODE_COUNT];
    std::vector<SSongRecord*> m_availableByKind[2];  // normal, by catalogue 1 / other
    std::vector<SSongRecord*> m_hidden;              // normal
    std::vector<SSongRecord*> m_hiddenByKind[2];
    std::vector<SSongRecord*> m_moveUpHidden;
    std::vector<SSongRecord*> m_sixKeyByKind[2];
    SCategoryLists m_categories[MODE_COUNT];         // the mark lists of every mode
    std::vector<SMatchSongRecord*> m_matchSongs;     // owned copies
    std::vector<SMatchSongRecord*> m_matchAvailable;
    std::vector<SMatchSongRecord*> m_matchByTempo[3];      // below 110, 110..140, above 140
    std::vector<SMatchSongRecord*> m_matchTempoFlag[3][3]; // [tempo list][flag A, B, C]
    std::vector<SMatchSongRecord*> m_matchBands[5];        // <=100, <=120, <=140, <=160, above
    std::vector<std::pair<int32_t, int32_t>> m_pairsZero, m_pairsNonZero;

    // ---- configuration values ---------------------------------------------------------------
    char m_tag[17] = {};
    int32_t m_value = -1;
    std::vector<int32_t> m_idLists[kIdListCount];
    std::vector<int32_t> m_sceneIds;
    std::vector<int32_t> m_specialSceneIds;
    bool m_switches[kSwitchCount] = {};
    std::vector<SServerSongEntry> m_entries[ENTRY_COUNT];
    std::vector<std::pair<int32_t, int32_t>> m_pairs;

private:
    // Copies the match song records: the given ones, else every row of the typed song table.
    void CopyMatchSongs();

    std::vector<uint8_t> m_configBuffer;
    int32_t m_configTotal = 0;     // announced size of the transfer in progress
    bool m_configTransfer = false; // a transfer began and was neither written nor dropped
    std::string m_script;
    bool m_scriptReady = false;
    std::string m_configPath = "serverconfig.dat";
    std::string m_musicRoot;
    std::vector<SMatchSongRecord> m_matchSource;
};
