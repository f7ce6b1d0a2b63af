#pragma once
// One entry of the gift lists that the server sends after a song (2111, 2116, 57018): what was
// given, by whom, to whom and how many. All three lists enter the same record, so the award
// stage and the award scenes read one kind of list: {kind, first name, second name, count} is
// {item id, sender, receiver, flag} of a 2111 record.
#include <cstdint>
#include <string>

namespace gameplay {

struct SGiftRecord {
    uint32_t kind = 0;
    char first[17] = {};  // the sender's name, zero-terminated
    char second[17] = {}; // the receiver's name, zero-terminated
    uint8_t count = 0;
};

// Names are cut to the field's 16 bytes without splitting a double-byte character.
SGiftRecord MakeGiftRecord(uint32_t kind, const std::string& first, const std::string& second, uint8_t count);

// The two kinds the scenes show: 0 kind A (100965, 202102), 1 kind B (100966, 202103), -1 any
// other item, which counts for the rows but shows nothing.
int GiftKindIndex(uint32_t kind);

} // namespace gameplay
