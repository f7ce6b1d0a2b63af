#include "data/TableLines.h"

#include <cstdint>
#include <vector>

#include "system/files/MemReader.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

bool ReadPackageTable(const char* name, std::string& text)
{
    text.clear();
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    if (!ReadDataFile(name, bytes))
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

void ForEachTableLine(const char* data, size_t size, const std::function<void(const char* line)>& each)
{
    if (!data)
        return;
    // The reader stops at a NUL; the copy ends in one so that it never reads past the text.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    CMemReader reader;
    reader.Attach(text.data(), static_cast<uint32_t>(text.size()));
    char line[CMemReader::kLineMax];
    while (reader.ReadLine(line))
        each(line);
}
