#pragma once
// One item as the server lists it (the item bag's record): the fields of one entry and the readers
// of the two wire forms (the bag lists 7001 and 7018, and the baby item list without a slot).
#include <cstdint>

class CBodyReader;

class CBagItem {
public:
    CBagItem();

    uint16_t slot = 0;    // 0xFFFF: clothes of the wardrobe
    uint32_t itemId = 0;  // INT_MAX: an empty entry
    uint16_t count = 0;   // 0xFFFF: not counted
    char timeText[21];    // the term as the server words it
    char name[51];
    uint16_t levelLimit = 1;
    uint8_t currency = 0; // 0 G coins, 1 M coins, 4 points
    uint8_t expired = 0;  // non-zero: the term has run out
    uint8_t inUse = 0;    // 1: worn or in use

    // True when the term text says the item never runs out ("永久" in a text of 4 bytes or more).
    bool IsPermanent() const;
};

// One record of the bag lists (7001, 7018): slot, item id, count, expired, term text, currency,
// name, level limit, in use. Texts are cut to their fields on a character boundary (logged).
// False when the body ended inside the record.
bool ReadBagItemRecord(CBodyReader& reader, CBagItem& item);

// One entry without its slot, as the baby item list (11513) carries it: item id, count, expired,
// term text, currency, name, level limit, in use. Texts are cut to their fields (logged).
void ReadBagItemEntry(CBodyReader& reader, CBagItem& item);

// The short record of an item use's answer (7003): slot, item id, count, term text, name, level
// limit, in use (no expired byte, no currency). False when the body ended inside the record.
bool ReadBagItemShortRecord(CBodyReader& reader, CBagItem& item);
