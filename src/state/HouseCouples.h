#pragma once
// The couple bonds as both houses answer them: an application addressed to the player (6501,
// answered by 6504), the result of the own application (6505), the partner's wish to change the
// ring (6507, answered by 6510) and the result of a ring change (6511). Each house keeps its own
// rule of which ring a question names (the ring-name function) and sends the own-record refresh
// (2000) itself.
#include <cstddef>
#include <cstdint>
#include <functional>

class CMsg;

// The application in progress and the ring change share the kind byte, as the server's
// exchanges do.
struct SHouseCouple {
    static constexpr size_t kText = 100;
    uint8_t kind = 0;
    uint8_t ring = 0;
    char name[kText] = {};
    char vow[kText] = {};
    uint8_t changeRing = 0;
};

namespace housecouples {

using RingName = const char* (*)(bool lovers, uint8_t ring);
using Answer = std::function<void(int code)>;

// 6501: dropped while a plant or worm game is open; only step 1 asks (style 6), its answer going
// to `answer`. A cut message leaves the record as it was.
void AskApplication(CMsg& msg, SHouseCouple& couple, const char* source, const char* function, Answer answer);
// 6504: yes (3) or no (4) with the stored request, any other code without fields.
void SendApplicationAnswer(const SHouseCouple& couple, int code);
// 6505: the result shown by kind (the kind stored).
void ShowApplicationResult(CMsg& msg, SHouseCouple& couple, const char* source, const char* function);
// 6507: result 1 asks (style 6) with the ring the house names.
void AskRingChange(CMsg& msg, SHouseCouple& couple, RingName ringName, Answer answer);
// 6510: yes (3) or no (4) with the ring and the kind, any other code without fields.
void SendRingAnswer(const SHouseCouple& couple, int code);
// 6511: the result shown; close friends' accepted change becomes the own record's ring.
void ShowRingChangeResult(CMsg& msg, RingName ringName);

} // namespace housecouples
