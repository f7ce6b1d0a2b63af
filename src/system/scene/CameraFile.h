#pragma once
// The keys of a `.cdt` camera file (versions 2 to 4) and the scene camera list files, read into
// plain data. Counts are checked against the file: a damaged file raises the program exception.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CCameraFile {
public:
    // Reads a whole camera file image. Another tag gives no keys (version 0).
    void Parse(const void* data, size_t size);

    int version = 0;          // 2, 3 or 4; 0 for an unknown tag
    uint32_t duration = 0;    // ms as stored in the file
    bool fixedEye = false;
    bool fixedTarget = false;
    bool isStatic = false;    // fixed eye and fixed target in versions 3 and 4: one up key
    uint32_t keyCount = 0;
    std::vector<std::array<float, 4>> eye;    // 1 when fixed eye, else keyCount
    std::vector<std::array<float, 3>> up;     // 1 when static, else keyCount
    std::vector<std::array<float, 4>> target; // 1 when fixed target, else keyCount
};

class CCameraListFile {
public:
    // A u32 count followed by that many zero-terminated camera entries.
    void Parse(const void* data, size_t size);

    std::vector<std::string> specs;
};
