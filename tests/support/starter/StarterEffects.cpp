#include "support/starter/StarterEffects.h"

#include "support/files/EftWriter.h"
#include "system/effect/EffectFileTable.h"

namespace testsupport {

std::vector<uint8_t> StarterEmptyEffectImage()
{
    return {2, 0, 0, 0};
}

void AddStarterEffectPackage(ArchiveWriter& archive)
{
    EftWriter::AddLists(archive, {}, {});
    const std::vector<uint8_t> empty = StarterEmptyEffectImage();
    for (const EftFileRow& row : kEffectFileTable)
        if (row.name[0] != '\0')
            EftWriter::Add(archive, row.name, empty);
}

} // namespace testsupport
