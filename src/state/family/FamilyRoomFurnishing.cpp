/*
 * Translates between goods codes and the room's kind and variant pairs through one table of bases.
 */
#include "state/family/FamilyRoomFurnishing.h"

namespace familyroom {

// Rows are indexed by EObjectKind and must keep its order.
const SObjectKind kObjectKinds[KIND_COUNT] = {
    {0, 1, "BnFamCheckIn%d", 5, "FamilyRoom\\check%d.an"},
    {200, 2, "BnFamBBS%d", 5, "FamilyRoom\\message%d.an"},
    {300, 3, "affiche%d", 3, "FamilyRoom\\afficheshop%d.an"},
    {400, 4, "clockshow%d", 3, "FamilyRoom\\clock%d.an"},
    {500, 5, "BnFamFortune%d", 3, "FamilyRoom\\bank%d.an"},
};

bool KindOfCode(int32_t code, int* kind, int32_t* variant)
{
    if (code < 1)
        return false;
    int k = KIND_CHECK_IN;
    // Tested from the highest range down, so the first hit is the kind: 402 is the clock, variant
    // 2.
    if (code >= 501)
        k = KIND_BANK;
    else if (code >= 401)
        k = KIND_CLOCK;
    else if (code >= 301)
        k = KIND_NOTICE;
    else if (code >= 201)
        k = KIND_BOARD;
    *kind = k;
    *variant = code - kObjectKinds[k].base;
    return true;
}

void SaveOrder(const int32_t (&shown)[KIND_COUNT], int32_t (&out)[KIND_COUNT])
{
    constexpr EObjectKind kOrder[KIND_COUNT] = {KIND_NOTICE, KIND_BANK, KIND_CLOCK, KIND_BOARD, KIND_CHECK_IN};
    // Shown variants {1, 0, 2, 0, 3} give {302, 503, 400, 200, 1}.
    for (int i = 0; i < KIND_COUNT; ++i)
        out[i] = kObjectKinds[kOrder[i]].base + shown[kOrder[i]];
}

} // namespace familyroom
