// The pet motion name table's line reader on arbitrary text: lines that do not hold an id and a
// clip name are skipped, never read outside the text.
#include <cstddef>
#include <cstdint>

#include "system/motion/PetMotionTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CPetMotionTable table;
    table.Parse(reinterpret_cast<const char*>(data), size);
    for (const auto& [id, slots] : table.GetEntries())
        for (const auto& keyword : slots.names)
            for (const auto& stage : keyword)
                for (const auto& name : stage)
                    if (name.empty())
                        __builtin_trap();
    return 0;
}
