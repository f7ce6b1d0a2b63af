#pragma once
// What the avatar fuzz targets share: a reader of the input that hands out bytes, 32-bit values
// and item ids (half from a pool of ids the code treats specially, half raw), one-bone skeleton
// files, and a temporary working folder removed at exit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzavatar {

struct Reader {
    const uint8_t* p;
    size_t n;
    const int32_t* pool;
    size_t poolSize;
    uint8_t Byte()
    {
        if (!n)
            return 0;
        --n;
        return *p++;
    }
    int32_t Int()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(Byte()) << (8 * i);
        return int32_t(v);
    }
    int32_t Item()
    {
        const uint8_t b = Byte();
        return b & 1 ? pool[(b >> 1) % poolSize] : Int();
    }
};

inline void WriteSkeleton(const std::string& path)
{
    std::string bytes = "HRC000000001";
    const uint32_t count = 1;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bytes.append(reinterpret_cast<const char*>(identity), sizeof identity);
    bytes.append(8 + 12, '\0');
    std::string name = "Bip01";
    name.resize(28, '\0');
    bytes += name;
    std::ofstream(path, std::ios::binary) << bytes;
}

// The five shop skeletons the avatar show control loads (CreateHierarchy), in `folder`.
inline void WriteShopSkeletons(const std::string& folder)
{
    for (const char* name : {"wshop0001.hrc", "wshop0002.hrc", "mshop0001.hrc", "mshop0002.hrc", "mshop0003.hrc"})
        WriteSkeleton(folder + "/" + name);
}

// Makes a folder from the template ("/tmp/name-XXXXXX", kept by the caller for the whole run),
// changes into it and removes it at exit.
inline void EnterTempFolder(char* folderTemplate)
{
    static char* folder = nullptr;
    if (!mkdtemp(folderTemplate) || chdir(folderTemplate) != 0)
        abort();
    folder = folderTemplate;
    atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}

} // namespace fuzzavatar
