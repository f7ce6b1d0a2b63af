/*
 * Empties the output before opening, so a failed open or short read leaves no bytes behind, while
 * an empty file succeeds without a read.
 */
#include "system/files/ReadDataFile.h"

#include "system/files/DataFile.h"

bool ReadDataFile(const char* path, std::vector<uint8_t>& out)
{
    out.clear();
    if (!path)
        return false;
    CDataFile file;
    if (!file.Open(path))
        return false;
    const uint32_t size = file.GetSize();
    out.resize(size);
    const bool complete = size == 0 || file.Read(out.data(), size) == size;
    file.Close();
    if (!complete)
        out.clear();
    return complete;
}
