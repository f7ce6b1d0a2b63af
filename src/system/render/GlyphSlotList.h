#pragma once
// The cells of a font's glyph texture in most-recently-used order. Entry 0 is the head and
// entry cells + 1 the tail; entries 1..cells start free (code 0) with cell index entry - 1.
// A character code is its byte, or lead + 256 x trail for a double-byte character.
#include <cstdint>
#include <vector>

class CGlyphSlotList {
public:
    struct Entry {
        uint16_t code;
        uint16_t cell;
        uint16_t prev;
        uint16_t next;
    };
    struct Result {
        uint16_t cell;
        bool hit;
        uint16_t entry;   // the entry that now holds the code
        uint16_t evicted; // the code the cell held before (0 when free)
    };

    // At most 65534 cells (the links are 16-bit).
    explicit CGlyphSlotList(uint32_t cells = 0);
    void Reset(uint32_t cells);
    uint32_t CellCount() const { return uint32_t(m_entries.size()) - 2; }
    // Finds the code's cell (hit), or takes a free cell or else the least recently used one
    // (miss: the caller draws the glyph into it). Either way the entry moves to the front.
    Result Lookup(uint16_t code);
    // Gives a missed entry back its previous code (its cell was not redrawn).
    void Restore(const Result& result);
    // Codes from most to least recently used, free cells included as 0 (for tests).
    std::vector<uint16_t> Order() const;

private:
    void Unlink(uint16_t e);
    void LinkFront(uint16_t e);
    std::vector<Entry> m_entries;
};
