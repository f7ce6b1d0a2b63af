#include "data/items/PetBlocks.h"

namespace {
// Dress entries of the pet block in the order they come.
constexpr int kPetDressOrder[13] = {0, 1, 9, 2, 4, 5, 8, 11, 3, 10, 7, 6, 12};
} // namespace

void ReadPetBlock(CBodyReader& r, CPetInfo& pet)
{
    r.Text(pet.m_name);
    r >> pet.m_kind;
    r.Text(pet.m_text2);
    r >> pet.m_isOut >> pet.m_level >> pet.m_exp >> pet.m_hunger >> pet.m_mood >> pet.m_value2 >> pet.m_stage;
    for (int slot : kPetDressOrder)
        r >> pet.m_dress[slot];
}

void ReadBabyBlock(CBodyReader& r, CBabyInfo& baby)
{
    r.Text(baby.m_name);
    r >> baby.m_value1 >> baby.m_byte2 >> baby.m_value2 >> baby.m_bytes[0] >> baby.m_bytes[1];
}
