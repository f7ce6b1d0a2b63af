// The pet dialog's message entry and the own pet's status reader on arbitrary bodies, without a
// layout (the dialog then has no controls): the first byte picks one of the pet answers (11001 ..
// 11025) or the free status reader (11019). With bit 7 set the input changes a whole pet list
// (two pets, one on an adventure, one monster) byte by byte instead, so that the fuzzer reaches
// the applying steps.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"

namespace fuzz_pet_dialog_target {

namespace {

constexpr uint16_t kIds[] = {11001, 11003, 11007, 11011, 11013, 11019, 11021, 11023, 11025,
                             11015, 11005, 11027, 7011, 11009, 11017, 5007};

void WritePet(CMsg& m, int32_t id, int32_t species, uint8_t state)
{
    m.Write(id) << "pet";
    m.Write(species) << "2031年1月1日";
    m.Write(state).Write(uint8_t(25)).Write(int32_t(100)).Write(int16_t(50)).Write(int16_t(50)).Write(int16_t(50));
    m.Write(uint8_t(1));
    for (int i = 0; i < 13; ++i)
        m.Write(int32_t(INT_MAX));
    m.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(-1));
}

CMsg BaseList()
{
    CMsg m(11011);
    m.Write(uint8_t(2));
    WritePet(m, 1, 1000122, 3);
    WritePet(m, 2, 1000150, 1);
    m.Write(int32_t(7)).Write(int32_t(30));
    return m;
}

} // namespace

} // namespace fuzz_pet_dialog_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_pet_dialog_target;
    static CPlayerInfoMgr players;
    if (!players.GetOwnInfo()) {
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        players.AddOrUpdatePlayer(own, true, true);
    }
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    CPetInfoDlg dlg;
    CMsg base = BaseList();
    dlg.OnNetMsg(&base);
    if (kind & 0x80) {
        std::vector<uint8_t> body(base.GetBody(), base.GetBody() + base.GetBodySize());
        for (size_t i = 0; i + 1 < size; i += 2)
            body[data[i] % body.size()] = data[i + 1];
        CMsg msg(11011, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        return 0;
    }
    const size_t pick = kind % (sizeof kIds / sizeof kIds[0] + 1);
    CMsg msg(pick < sizeof kIds / sizeof kIds[0] ? kIds[pick] : 11019, data, size);
    if (pick < sizeof kIds / sizeof kIds[0])
        dlg.OnNetMsg(&msg);
    else
        UpdateOwnPetStatus(&msg);
    return 0;
}
