#pragma once
// Writes the three picture tables of a UI folder (pid.dat, ani.dat, ann.dat) as the UI
// picture manager reads them.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct UIPicFrame {
    uint32_t texture = 0; // index into the pid.dat names
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    uint8_t rectFlag = 1;
};

struct UIPicEntry {
    std::string name;
    std::vector<UIPicFrame> frames;
};

// 260-byte NUL-padded records.
std::vector<uint8_t> UIPidBytes(const std::vector<std::string>& textures);
// 268-byte records: name, offset of the first frame in ann.dat, frame count; frames are laid
// out one picture after the other.
std::vector<uint8_t> UIAniBytes(const std::vector<UIPicEntry>& pictures);
// 21-byte frame records.
std::vector<uint8_t> UIAnnBytes(const std::vector<UIPicEntry>& pictures);
// Writes <folder>/pid.dat, ani.dat and ann.dat (the folder is created); false on failure.
bool WriteUIPicFolder(const std::string& folder, const std::vector<std::string>& textures,
                      const std::vector<UIPicEntry>& pictures);

} // namespace testsupport
