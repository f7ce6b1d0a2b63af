// The second style's replay's motion tables from any Step_Info.dom (ids, levels, names of any
// length, short records) written as a real table, then recorded moves of any seat, index, step
// id, start and companion flag on dancers with and without pets. Nothing crashes or reads
// outside a record; every step name ends in ".mot".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzRecords.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "support/files/DomWriter.h"
#include "system/files/DomTable.h"

namespace fuzz_replay_vz_motions_target {

class CFuzzMotions : public CStateReplay_VZ {
public:
    void Seat(int s, bool pet, int32_t species, uint8_t stage)
    {
        m_pDancers[s] = new CDancerVZ(0, CAvatarModel::Create(nullptr), CAvatarModel::Create(nullptr));
        auto record = std::make_unique<CPlayerInfo>();
        if (pet) {
            record->m_pets[0] = new CPetInfo;
            record->m_pets[0]->m_kind = species;
            record->m_pets[0]->m_stage = stage;
            record->m_pCurrentPet = record->m_pets[0];
        }
        m_seatRecords[s] = std::move(record);
    }
    void SetMode(uint8_t mode)
    {
        m_replayRoom[42] = mode;
        m_nModeByte = mode;
    }
};

} // namespace fuzz_replay_vz_motions_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_replay_vz_motions_target;
    if (size < 8)
        return 0;
    const bool full = data[0] & 1;
    DomWriter w;
    // The step table's columns: the row number is the step id, then the level and the names.
    w.AddColumn("Level", "int");
    w.AddColumn("Keys", "string");
    w.AddColumn("Motion", "string");
    w.AddColumn("Second", "string");
    if (full)
        w.AddColumn("Layout", "int");
    size_t at = 8;
    SFuzzRecord r;
    int rows = 0;
    while (rows < 300 && NextFuzzRecord(data, size, at, r) && !(r.selector == 0xFF)) {
        const std::string body(reinterpret_cast<const char*>(r.body), r.size);
        const size_t cut = r.size ? r.selector % (r.size + 1) : 0;
        std::vector<std::string> values = {std::to_string(int(r.selector) - 64), body.substr(0, cut),
                                           body.substr(cut), std::string(size_t(r.selector) * 2, 'w') + body};
        if (full)
            values.push_back(std::to_string(r.selector % 9));
        w.AddRow(values);
        ++rows;
    }
    const std::vector<uint8_t> bytes = w.Bytes();
    auto table = std::make_unique<CDomTable>();
    table->LoadFromMemory(bytes.data(), bytes.size(), true);
    SetDomTable(2, std::move(table));
    {
        CFuzzMotions st;
        st.SetMode(data[1] % 11);
        st.LoadMotions();
        for (const auto& [id, name] : st.StepMaps().step)
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mot") != 0)
                std::abort();
        for (int s = 0; s < 6; ++s)
            if (data[2] >> s & 1)
                st.Seat(s, data[3] >> s & 1, 1000118 + data[4] % 60, uint8_t(data[5] % 5));
        while (NextFuzzRecord(data, size, at, r)) {
            if (r.size < 4)
                continue;
            const int16_t motion = int16_t(r.body[0] | r.body[1] << 8);
            st.PlaySeatMotion(uint8_t(r.selector % 8 == 7 ? 255 : r.selector % 8), motion, r.body[2] & 1,
                              int32_t(r.body[3]) * 97 - 1000, r.body[2] >> 1);
        }
        st.Leave();
    }
    SetDomTable(2, nullptr);
    return 0;
}
