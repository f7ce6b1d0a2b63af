#pragma once
// The cabinet on the pet dialog's fixture: pet bag lists (11015) written byte by byte.
#include "dialog/pet/PetInfoFixture.h"

namespace PetInfoTest {

struct SEntry {
    int32_t id;
    int16_t quantity = 1;
    uint8_t expired = 0;
    std::string expiry = "2027-01-01";
    uint8_t currency = 1;
    std::string name = "thing";
    int16_t level = 3;
    uint8_t equipped = 0;
};

inline Bytes Bag(const std::vector<SEntry>& entries)
{
    Bytes out;
    I32(out, int32_t(entries.size()));
    for (const SEntry& e : entries) {
        I32(out, e.id);
        I16(out, e.quantity);
        U8(out, e.expired);
        Str(out, e.expiry);
        U8(out, e.currency);
        Str(out, e.name);
        I16(out, e.level);
        U8(out, e.equipped);
    }
    return out;
}

class PetCabinet : public PetInfo {
protected:
    void Tab(const char* name) { Click(name); }
    void DoubleClick(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // As the button raises it: the sender, then the position.
        control->Raise(Ctl2D::kOnDoubleClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
    }
    // One pet of the species and level, shown.
    void OnePet(int32_t species, uint8_t level, int32_t id = 9, const std::string& name = "豆豆")
    {
        SPet pet;
        pet.id = id;
        pet.name = name;
        pet.species = species;
        pet.level = level;
        pet.state = 1;
        Answer(11011, List({pet}));
    }
    void Scroll(int32_t position) { m_dlg->OnScroll(position); }
    int ShownButtons()
    {
        int shown = 0;
        char name[32];
        for (int i = 1; i <= 8; ++i) {
            std::snprintf(name, sizeof name, "CabinetButton%d", i);
            shown += Visible(name) ? 1 : 0;
        }
        return shown;
    }
};

} // namespace PetInfoTest
