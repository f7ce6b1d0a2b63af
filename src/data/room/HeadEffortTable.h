#pragma once
// The head achievements: badge id -> the item code whose dress entry names the badge's picture
// (HeadEffort.txt in Datas.bin). One table for the process, loaded on first use by the room
// and the house states, never reloaded; looking up never adds an entry.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct SHeadEffortEntry {
    std::string name;         // always empty
    int32_t first = -1;       // kept, not read by the client
    uint8_t bytes[2] = {};
    int32_t pictureItem = -1; // an item code of the player dress table
    int32_t fourth = -1;      // kept, not read
    int32_t fifth = 1;        // kept, not read
};

class CHeadEffortTable {
public:
    // Reads lines of five decimals "first id picture fourth fifth" (a line that ends early keeps
    // the defaults of the fields it lacks); a later line with the same id overwrites the values.
    void Parse(const char* data, size_t size);
    // The entry of a badge id, or null (nothing is inserted).
    const SHeadEffortEntry* Find(int32_t badgeId) const;
    bool IsEmpty() const { return m_entries.empty(); }
    size_t GetSize() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }

private:
    std::map<int32_t, SHeadEffortEntry> m_entries;
};

// The process's table.
CHeadEffortTable& HeadEffortTable();
// Reads HeadEffort.txt of Datas.bin into the process's table; a missing file leaves it as it
// was (the next badge display tries again).
void LoadHeadEffortTable();
