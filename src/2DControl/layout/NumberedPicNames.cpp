#include "2DControl/layout/NumberedPicNames.h"

namespace Ctl2D {
namespace {
// Lists 2 and 3 hold the same names but are lists of their own.
const char* const kNames[kNumberedPicLists][kNumberedPicNames] = {
#include "2DControl/layout/NumberedPicNames.inc"
};
} // namespace

const char* const* GetNumberedPicList(int list)
{
    if (list < 1 || list > kNumberedPicLists)
        return nullptr;
    return kNames[list - 1];
}

const char* GetNumberedPicName(int list, int entry)
{
    const char* const* names = GetNumberedPicList(list);
    if (!names || entry < 1 || entry > kNumberedPicNames)
        return nullptr;
    return names[entry - 1];
}

} // namespace Ctl2D
