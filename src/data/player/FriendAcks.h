#pragma once
// The answers to the player's own friend and blacklist requests (2034, 2036, 2062, 2064) as the
// screens tell them: one reading of each body and one text for each result, shared by the
// lobby and the room. The player information manager reads the same answers for its lists.
#include <cstdint>
#include <string>

class CMsg;

struct SFriendAck {
    uint16_t id = 0;
    int32_t result = 0;
    // Cut to a record's name field on a whole character; empty where the body carries none
    // (2062 with result -1).
    std::string name;
};

// Reads one of the four answers from the start of its body; false for another id or a body
// that ends before its fields.
bool ReadFriendAck(CMsg& msg, SFriendAck& ack);
// The text the player reads for an answer read above.
std::string FriendAckText(const SFriendAck& ack);
// Whether the answer asks for the room's intimacy values again (every answer but 2062 -1).
bool FriendAckAsksIntimacy(const SFriendAck& ack);
