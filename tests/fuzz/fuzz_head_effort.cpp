// The head-effort reader on arbitrary text: any line gives at most one entry, the look-ups of
// ids the text lacks add nothing.
#include <cstddef>
#include <cstdint>

#include "data/room/HeadEffortTable.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CHeadEffortTable table;
    table.Parse(reinterpret_cast<const char*>(data), size);
    const size_t entries = table.GetSize();
    if (entries > size / 2 + 1)
        __builtin_trap();
    for (int32_t id : {-1, 0, 1, 0x7FFFFFFF})
        (void)table.Find(id);
    if (table.GetSize() != entries)
        __builtin_trap();
    return 0;
}
