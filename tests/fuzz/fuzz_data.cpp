// The data readers on arbitrary bytes: the archive index, the typed-table reader and the line
// reader. A damaged file may raise the program exception or report failure, never read outside
// its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/Settings.h"
#include "system/files/ArcFile.h"
#include "system/files/DomTable.h"
#include "system/files/MemReader.h"
#include "system/base/QelException.h"

namespace fuzz_data_target {

namespace {
const std::string& Folder()
{
    static const std::string folder = "/tmp/fuzz_data_" + std::to_string(::getpid()) + "/";
    static const int made = ::mkdir(folder.c_str(), 0700);
    (void)made;
    return folder;
}

void Index(const uint8_t* data, size_t size)
{
    // Seed 0 keeps the fuzzer's bytes as they are, so that it reaches the entries.
    plat::GetSettings().SetInt("data.arc_index_seed", 0);
    plat::GetSettings().SetInt("data.arc_max_archives", 0);
    const std::string path = Folder() + "Datas.sai";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    try {
        CArcFile::StartArc("Datas", Folder().c_str());
        uint32_t count = 0;
        const SArcEntry* all = CArcFile::GetEntries(&count);
        for (uint32_t i = 0; i < count && i < 64; ++i) {
            CArcFile::FindEntry(CArcFile::GetEntryName(&all[i]));
            std::vector<uint8_t> member;
            CArcFile::ReadMember(&all[i], member);
        }
    } catch (const CQelException&) {
    }
    CArcFile::StopArc();
}

void Lines(const uint8_t* data, size_t size)
{
    CMemReader r;
    r.Attach(data, uint32_t(size));
    char line[CMemReader::kLineMax];
    while (r.ReadLine(line)) {
    }
}
} // namespace

} // namespace fuzz_data_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_data_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0] % 3;
    ++data;
    --size;
    switch (kind) {
    case 0: Index(data, size); break;
    case 1: {
        CDomTable t;
        t.LoadFromMemory(data, size, (size & 1) != 0);
        break;
    }
    default: Lines(data, size); break;
    }
    return 0;
}
