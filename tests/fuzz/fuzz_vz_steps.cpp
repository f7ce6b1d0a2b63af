// The second play style's step data on arbitrary rows and seeds: the input's records become
// Step_Info.dom rows (key count, digits, names of any length, layout; full or short records)
// written as a real table; the room's mode byte and seed fill the step list, and two indexes of
// one seed are built, linked and drawn from, which must agree. A prime walk of a size from the
// input runs to its end. Nothing hangs, crashes or reads outside a record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzRecords.h"
#include "data/room/RoomSession.h"
#include "state/vz/mode/PrimeWalk.h"
#include "state/vz/mode/VZStepIndex.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/files/DomWriter.h"
#include "support/vz/StepColumns.h"
#include "system/files/DomTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    // A room session of this input's own: other targets of the process make and end theirs.
    CRoomSession room;
    static const uint8_t kModes[] = {0, 1, 2, 3, 5, 6, 7, 9, 100, 104, 108, 200};
    room.vzMode = kModes[data[0] % sizeof kModes];
    room.vzValue = int32_t(uint32_t(data[1]) | uint32_t(data[2]) << 8 | uint32_t(data[3]) << 24);
    const bool full = data[4] & 1;
    const int walkSize = int(data[5] | data[6] << 8) - 16; // -16 .. 65519

    DomWriter w;
    testsupport::AddStepColumns(w, full);
    size_t at = 7;
    SFuzzRecord r;
    int rows = 0;
    while (rows < 400 && NextFuzzRecord(data, size, at, r)) {
        const std::string body(reinterpret_cast<const char*>(r.body), r.size);
        const int keyCount = int(r.selector % 16) - 2; // -2 .. 13
        const size_t cut = r.size ? r.selector % (r.size + 1) : 0;
        std::vector<std::string> values = {std::to_string(keyCount), body.substr(0, cut % 24),
                                           std::string(size_t(r.selector) & 0x7F, 'm') + body.substr(cut),
                                           body, (r.selector & 0x80) ? "4" : "8"};
        if (full)
            values.insert(values.end(), {body, "", std::to_string(r.selector), "-1"});
        w.AddRow(values);
        ++rows;
    }
    const std::vector<uint8_t> bytes = w.Bytes();
    auto table = std::make_unique<CDomTable>();
    table->LoadFromMemory(bytes.data(), bytes.size(), true);
    SetDomTable(2, std::move(table));
    {
        CVZStepTable steps;
        const uint32_t seed = uint32_t(room.vzValue);
        CVZStepIndex a(seed), b(seed);
        a.LinkLayout(4) && a.LinkLayout(8);
        b.LinkLayout(-1);
        for (int len = 0; len <= 12; ++len)
            for (int layout : {4, 8, -1})
                if (a.PickFree(layout, len) != b.PickFree(layout, len))
                    std::abort(); // one seed, one index
        for (const VZStepInfo* info : g_VZStepList) {
            VZStep s;
            s.Clear();
            s.SetFromInfo(*info);
            if (s.count > 22 || s.motionName[79] || s.secondName[79])
                std::abort();
        }
    }
    if (!g_VZStepList.empty())
        std::abort(); // the table empties the list when it goes
    SetDomTable(2, nullptr);

    CPrimeWalk walk(walkSize, data[4] >> 1, data[5] % 200, data[6]);
    int given = 0;
    while (walk.Next(false) != -1)
        ++given;
    if (given != (walkSize >= 1 && walkSize <= kPrimeWalkMax ? walkSize : 0))
        std::abort();
    return 0;
}
