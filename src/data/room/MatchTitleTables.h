#pragma once
// The match rooms' own title tables (both match rooms read them): eight rows of title numbers,
// each with its texts and two colours. They differ from the normal room's tables
// (RoomNameTables.h) in the love row, which lacks one title and writes another with two
// trailing blanks.
#include <cstddef>
#include <cstdint>

struct SMatchTitleRow {
    uint8_t first, last;      // the title numbers of the row
    uint32_t text, outline;   // colours
    const char* const* names; // entry k is title first + k
    size_t count;
};

struct SMatchTitle {
    const char* text = nullptr; // null: an empty title
    uint32_t textColour = 0, outlineColour = 0;
};

// The rows, in the order they are tried.
const SMatchTitleRow* MatchTitleRows(size_t* count);
// A title number's text and colours: 0 and 255 empty; 180 and above through the title icon
// table (`CIconTableLookup`, any table) in the fame row's colours; otherwise the last row that
// holds the number, a number past its row's texts (logged) or in no row giving no text.
SMatchTitle MatchTitleOf(uint8_t title);
