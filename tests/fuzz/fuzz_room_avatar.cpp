// The room actor on arbitrary record bytes and chat text: the record's sex, form, costume flags
// and name come from the input, then the actor reacts to the text (ChatEmote), picks its clip
// categories and lifts, walks and stops, and its pet hears the text as a command
// (PetChatCommand). Nothing may read past a table or the name field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "system/base/BitArray.h"
#include "ui/chat/ChatWords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHead = 2 + CPlayerInfo::kItemFlags + sizeof(SPlayerFields::m_name) + 1;
    if (size < kHead)
        return 0;
    static CPlayerInfo record;
    record.m_gender = data[0];
    record.m_form = data[1];
    std::memcpy(record.m_itemFlags, data + 2, CPlayerInfo::kItemFlags);
    std::memcpy(record.m_name, data + 2 + CPlayerInfo::kItemFlags, sizeof record.m_name);
    const uint8_t scene = data[kHead - 1];
    // Chat texts reach the actor zero-terminated.
    const std::string text = std::string(reinterpret_cast<const char*>(data + kHead), size - kHead).c_str();

    static CBitArray map(724 * 485);
    CRoomAvatar actor(&record, nullptr, &map, scene);
    if (std::strlen(actor.m_szName) >= CRoomAvatar::kNameSize)
        __builtin_trap();
    actor.ChatEmote(text.c_str());
    const int position = FindEmoteWord(text, record.m_gender == 1);
    if (position < -1 || position > 7 || (position >= 0) != (actor.m_bActionRunning != 0))
        __builtin_trap();
    for (int order = CRoomAvatar::kStopAlongZ; order <= CRoomAvatar::kIdleOrder; ++order)
        if (actor.StandingCategory(static_cast<CRoomAvatar::EStandingOrder>(order)) > 146)
            __builtin_trap();
    if (actor.WalkingCategory() > 146 || actor.StandingLift() < 0 || actor.WalkingLift() < 0)
        __builtin_trap();
    actor.StartWalk(static_cast<int32_t>(scene) - 128);
    actor.UpdateWalk();
    actor.UpdatePetMotion();
    float stop[3];
    std::memcpy(stop, data + 2, sizeof stop); // any bits, NaN and infinities included
    actor.CheckWalkArrival(plat::math::Vector3(stop[0], stop[1], stop[2]));
    actor.UpdateWalk();
    actor.IsWalkable(stop[0], stop[1], stop[2]);
    actor.ShowActionEffect(static_cast<int8_t>(data[1]), data[0] & 1);
    actor.UpdatePelvisEffects(static_cast<int8_t>(data[0]));
    static CPetInfo pet;
    pet.m_kind = 1000100 + static_cast<int32_t>(data[1]) % 50;
    record.m_pCurrentPet = &pet;
    actor.PetChatCommand(text.c_str());
    int code = -2;
    if (FindPetCommand(text, &code) && (code < -1 || code > 16))
        __builtin_trap();
    record.m_pCurrentPet = nullptr;
    return 0;
}
