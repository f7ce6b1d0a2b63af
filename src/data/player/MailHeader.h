#pragma once
// One mail as the client keeps it: the list answer fills the first fields, the reading answer
// the rest (the loaded flag says it did). A plain fixed-size record, copied by value; texts are
// NUL-terminated narrow (GBK) strings in buffers of the server's widths.
#include <climits>
#include <cstdint>

struct CMailHeader {
    // Attachment item id meaning "no gift" (also set once the gift has been saved).
    static constexpr int32_t kNoAttachment = INT_MAX;

    int32_t id = 0;
    char sender[17] = {};
    char title[41] = {};
    char listText[21] = {};
    char body[401] = {};
    uint8_t read = 0; // 0 unread
    int32_t attachItemId = 0;
    uint8_t loaded = 0; // 1 once the reading answer's fields are stored here
    uint16_t spareValue = 0;
    char spareText[21] = {};
    char attachName[51] = {};
    uint16_t levelLimit = 0;
    uint8_t spareFlag = 0;
    uint8_t kind = 0;
};

// What the kind byte says a mail is.
enum class EMailKind {
    Plain,           // 0, and 19 to 98: no stationery picture
    Stationery,      // 1 to 18: shown on the background of that index
    DissolveRequest, // 99
    LoversRequest,   // 100 to 119
    RingChange,      // 120 to 199, 203 to 255: kind - 20 is the ring code
    BillOpen,        // 200
    BillRefused,     // 201
    BillPaid,        // 202
};

EMailKind MailKindOf(uint8_t kind);
// Requests and bills carry Accept / Refuse instead of Reply / Save (kinds 99 and up).
inline bool MailKindIsRequest(uint8_t kind) { return kind >= 99; }
