#pragma once
// Decodes a player's title byte into an entry of a title table and counts the titles that the
// player's exchanged-puzzle count has earned. Made on the spot for one player and one table id.
#include <cstdint>
#include <map>
#include <vector>

// What a lookup reads of a player record: the chosen title byte and the puzzle count.
struct STitleHolder {
    uint8_t titleByte = 0;
    uint32_t puzzleCount = 0;
};

struct STitleEntry {
    int32_t threshold; // -1 ends a table
    const char* name;
    const char* description;
};

class CIconTableLookup {
public:
    static constexpr int32_t kPuzzleTitleTable = 100054;
    static constexpr int32_t kAnyTable = 0x7FFFFFFF;

    CIconTableLookup(const STitleHolder* const& player, const int32_t& tableId);

    // The entry the title byte stands for, or null: bytes 1 to 179 are no title, 180 and up row
    // (v - 180) / 20 and entry v mod 20; an entry at or past its table's end is none.
    const STitleEntry* GetEntry() const;
    // How many entries of the asked table the count reaches; 0 when the table is not registered.
    int GetLevel() const;
    // The asked table (terminated by threshold -1), or null.
    const STitleEntry* GetRows() const;

private:
    std::map<int32_t, const STitleEntry*> m_tables;
    std::vector<int32_t> m_order; // table ids in order of registration: the rows of title bytes
    const STitleHolder* m_player;
    int32_t m_tableId;
};
