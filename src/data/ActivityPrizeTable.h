#pragma once
// The activity prize table: here only its status list, the {kind, value, byte, byte} records of
// the server's activity notice 2097 that the song states keep while a song runs. The room session
// empties it when a song begins; the results dialog reads the value of its room kind from it.
// One process-wide instance (the game manager makes it at start-up).
#include <cstddef>
#include <cstdint>
#include <vector>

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
    std::vector<SActivityStatus> m_status;
};

// Connects the table to the room session (emptied when a song begins) and to the results
// dialog's deferred event (the value of the room's kind), or disconnects both.
void LinkActivityPrizeTable(bool on);
