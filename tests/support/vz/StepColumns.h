#pragma once
// The columns of a Step_Info.dom fixture in the order the table service lays them out as a step
// record (row number = step id, key count, digits, two names, layout), and, for a whole 2,024-
// byte record, the further fields (2 texts, 2 numbers). Header-only: the fuzz targets use it too.
#include "support/files/DomWriter.h"

namespace testsupport {

inline void AddStepColumns(DomWriter& w, bool fullRecord)
{
    w.AddColumn("KeyCount", "int");
    w.AddColumn("Keys", "string");
    w.AddColumn("Motion", "string");
    w.AddColumn("Second", "string");
    w.AddColumn("Layout", "int");
    if (fullRecord) {
        w.AddColumn("Note", "string");
        w.AddColumn("Sound", "string");
        w.AddColumn("Level", "int");
        w.AddColumn("Score", "int");
    }
}

} // namespace testsupport
