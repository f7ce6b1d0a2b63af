// The local player's chat line on arbitrary record bytes, seats and text: the state, the own
// record's sex, worn items, costume flags, emote values and pet, the own seat and the occupied
// seats come from the input, the rest is the typed line (NUL bytes included). Every frame sent
// must have its exact size, a prop request a mask within the six seats, and the seat draw must
// end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "FuzzQuietNet.h"
#include "system/InstanceMgr.h"

namespace fuzz_room_avatar_chat_target {

namespace {

// The instance this target makes may stay the process's current one after it, while other
// targets of the same fuzzing process send their own messages: only this target's are checked.
bool g_checking = false;

class CCheckingNet final : public CFuzzQuietNet {
public:
    bool Send(const CMsg& msg, int flag, int) override {
        if (!g_checking)
            return true;
        const size_t n = msg.GetBodySize();
        const uint8_t* b = msg.GetBody();
        switch (msg.GetID()) {
        case 11028:
            if (n != 5 || flag != 1 || b[4] > 12)
                __builtin_trap();
            break;
        case 3034:
            if (n != 1 || b[0] > 16)
                __builtin_trap();
            break;
        case 3040: {
            uint32_t mask = 0;
            std::memcpy(&mask, b + 1, 4);
            if (n != 5 || mask == 0 || mask > 0x3F)
                __builtin_trap();
            break;
        }
        case 3053:
            if (n != 1 || b[0] > 5)
                __builtin_trap();
            break;
        case 3038:
            if (n != 2 || b[0] < 1 || b[0] > 4 || b[1] > 5)
                __builtin_trap();
            break;
        case 3011:
        case 13066:
            if (n < 2 || n > 2 + 255)
                __builtin_trap();
            break;
        default:
            __builtin_trap();
        }
        return true;
    }
};

} // namespace

} // namespace fuzz_room_avatar_chat_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_room_avatar_chat_target;
    constexpr size_t kHead = 12;
    if (size < kHead)
        return 0;
    static CInstanceMgr* inst = new CInstanceMgr(nullptr, nullptr, new CCheckingNet);
    static CRoomSession session;
    static CPlayerInfo own, other;
    (void)inst;
    own.m_gender = data[0] & 1;
    own.m_wornItems[1] = data[1] & 1 ? 20641 : 20643;
    static constexpr int32_t kHands[8] = {11104, 11105, 18060, 18064, 4226, 5132, 22958, 0};
    own.m_wornItems[4] = kHands[data[1] >> 5];
    own.m_wornItems[5] = data[1] & 2 ? 18058 : 18062;
    own.m_wornItems[7] = data[1] & 4 ? 18059 : 18063;
    std::memset(own.m_itemFlags, 0, sizeof own.m_itemFlags);
    own.m_itemFlags[data[2] % 30] = data[2] >> 7;
    for (int i = 0; i < 17; ++i)
        own.m_emoteValues[i] = (data[3] >> (i % 8)) & 1 ? CPlayerInfo::kEmoteMissing : 0;
    static CPetInfo pet;
    pet.m_id = static_cast<int32_t>(data[4]);
    pet.m_kind = 1000110 + data[4] % 30;
    own.m_pCurrentPet = data[5] & 1 ? &pet : nullptr;
    session.localSeat = data[6] % 8 == 7 ? 255 : data[6] % 8; // 6 and 255: outside the seats
    for (int s = 0; s < 6; ++s)
        session.seatPlayers[s] = (data[7] >> s) & 1 ? &other : nullptr;

    CRoomAvatar actor(nullptr, nullptr, nullptr, 38);
    actor.m_bActionRunning = data[8] & 1;
    actor.m_dwLastActionTime = data[9];
    CRoomAvatar::SChatInput in;
    static constexpr int kStates[4] = {6, 26, 5, 7};
    in.state = kStates[data[10] & 3];
    in.own = data[11] & 1 ? nullptr : &own;
    in.gameTime = static_cast<uint32_t>(data[11]) * 100;
    const std::string_view text(reinterpret_cast<const char*>(data + kHead), size - kHead);
    g_checking = true;
    actor.HandleChatLine(nullptr, text.substr(0, 255), in);
    g_checking = false;
    own.m_pCurrentPet = nullptr;
    return 0;
}
