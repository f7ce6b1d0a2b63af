// The six dress-table readers on arbitrary text: the first byte picks the file format, the rest
// is the file. Lines that do not scan are skipped; names stay within the 259-character line.
#include <cstddef>
#include <cstdint>

#include "avatar/DressTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = static_cast<EDressFile>(data[0] % 6);
    CDressTable table;
    ParseDressFile(kind, reinterpret_cast<const char*>(data + 1), size - 1, table);
    for (const auto& [id, e] : table.PlayerEntries()) {
        if (e.m_strMeshFile.empty() || e.m_strMeshFile.size() > 258 || e.m_strShowFile.size() > 260)
            __builtin_trap();
        if (e.m_bSkinTextured && e.SkinTex(4).empty())
            __builtin_trap();
    }
    for (const auto& [id, e] : table.PetEntries())
        if (e.m_strShowFile.empty() || e.m_strShowFile.size() > 259)
            __builtin_trap();
    for (const auto& [id, e] : table.HeadEarEntries())
        if (e.m_nItemId != id)
            __builtin_trap();
    (void)table.Get(0x7FFFFFFF);
    return 0;
}
