#pragma once
// Readers of the mail list (6001) and of a mail's content (6003). Every state that fills the
// mail box reads the list through ReadMailList, so that a damaged list loses no mail that
// arrived whole; the content is read into a scratch record that is stored only when whole.
#include <cstdint>

class CMsg;
class CMailBox;
struct CMailHeader;

struct SMailListRead {
    int32_t count = 0; // as the message says
    uint8_t listFlag = 0; // the mail dialog refills its list only at 0
    int stored = 0; // entries read whole (and added when there is a store)
    bool anyUnread = false;
};

// Reads a whole 6001 from its start and adds every entry read whole to `box` (when not null), in
// message order. A count past the body, or a negative one, keeps every whole entry and logs the
// cut one; texts over their field are cut on a character boundary and kept (one log line).
SMailListRead ReadMailList(CMsg& msg, CMailBox* box);

// Reads fields 3 to 10 of a 6003 (after mail id and result) into `out`, which is changed
// whatever happens. False (logged) when the body ends inside them: the record is then not whole
// and must not be stored. A body over 400 bytes or a name over 50 is cut and kept.
bool ReadMailContent(CMsg& msg, CMailHeader& out);
