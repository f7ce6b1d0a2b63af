#pragma once
// The activity prize table: the client's copy of the server's activity catalogue
// (`ActAddPrizeFile.dat`, data/ActivityPrizeImage.h) with its view for the activities dialog, the
// four prize flags of 2121, and the status list, the {kind, value, byte, byte} records of the
// server's activity notice 2097 that the song states keep while a song runs. The room session
// empties the status list when a song begins; the results dialog reads the value of its room kind
// from it. One process-wide instance (the game manager makes it at start-up and loads the file).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ActivityPrizeImage.h"
#include "dialog/lobby/ActDlgLinks.h"

class CMsg;

struct SActivityStatus {
    int32_t kind = 0;
    int32_t value = 0;
    uint8_t a = 0;
    uint8_t b = 0;
};

class CActivityPrizeTable {
public:
    // The most records a song keeps (a server that sends more loses the later ones).
    static constexpr size_t kMaxRecords = 256;

    CActivityPrizeTable();
    ~CActivityPrizeTable();
    CActivityPrizeTable(const CActivityPrizeTable&) = delete;
    CActivityPrizeTable& operator=(const CActivityPrizeTable&) = delete;

    static CActivityPrizeTable* Get();

    // The catalogue in the working folder (an absent file leaves the table empty).
    void LoadDefault();
    // Replaces the catalogue with the file's. A file that does not open keeps the current one; a
    // file that ends before its counts are read out keeps the activities read completely and
    // loses its version text, so that the next 2088 asks the server for the whole file again.
    void LoadActAddPrizeFile(const std::string& path);
    // Writes the downloaded bytes (ActPrizeBuffer) to the catalogue file, replacing the old one,
    // and frees the download. False (logged) when the file could not be written whole: the loaded
    // catalogue then stays as it is.
    static bool SaveFile();

    // The router's and the lobby's entry: 2121 goes to OnPrizeFlags; 2091 and 2093 belong to the
    // activities dialog; everything else is ignored.
    void OnNetMsg(CMsg* msg);
    // 2121: u8 flag; when it is not 0, four u8 prize flags follow and replace the stored ones in
    // order. A body cut short changes nothing.
    void OnPrizeFlags(CMsg* msg);

    // The loaded file's version text (at most 10 characters, "" when none was loaded): 2088.
    const std::string& GetVersion() const { return m_image.version; }
    const std::vector<ActivityPrizeEntry>& GetEntries() const { return m_image.entries; }
    // The activities as the activities dialog reads them (ActDlgLinks().activities).
    const ActivityList& GetActivities() const { return m_activities; }
    const std::array<uint8_t, 4>& GetPrizeFlags() const { return m_prizeFlags; }
    // The two counters the activities dialog reads by activity; the table never changes them.
    int32_t GetCounter(int index) const { return index >= 0 && index < 2 ? m_counters[size_t(index)] : 0; }

    // 2097's body: i32 kind; then i32 value when the kind is below 2, else two bytes. False (and
    // `out` untouched) when the body is cut short.
    static bool ReadStatus(CMsg& msg, SActivityStatus& out);

    // The normal song's rule: every notice is appended (up to kMaxRecords).
    void Append(const SActivityStatus& status);
    // The second play style's rule: an even kind (negative ones too) replaces the list; a positive
    // odd kind follows an even-kind record, replaces an odd one or the second of two; a list of
    // more than two records and negative odd kinds are left alone. False when ignored.
    bool ApplyStatus(const SActivityStatus& status);
    void Clear() { m_status.clear(); }
    // The value of the first record of `kind`; false when none.
    bool FindValue(int32_t kind, int32_t* value) const;
    const std::vector<SActivityStatus>& GetStatusList() const { return m_status; }

private:
    ActivityPrizeImage m_image;
    ActivityList m_activities;
    std::array<int32_t, 2> m_counters = {};
    std::array<uint8_t, 4> m_prizeFlags = {};
    std::vector<SActivityStatus> m_status;
};

// Connects the table to the room session (emptied when a song begins), the results dialog's
// deferred event (the value of the room's kind), the download's loader, the router's and the
// lobby's 2121, the lobby's and the hall's 2088 text and the activities dialog, or disconnects
// them all.
void LinkActivityPrizeTable(bool on);
