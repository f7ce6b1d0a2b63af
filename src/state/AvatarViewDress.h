#pragma once
// The mesh catalogue of the avatar preview state: "datas\dress.txt", one line per mesh with its
// file name, sex word, part word and a number that is not kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CAvatarViewDress {
    static constexpr int32_t kNoSlot = 0x7FFF;
    std::string m_strMesh;
    int32_t m_nFemale = 0; // 0 for "boy", 1 otherwise
    int32_t m_nSlot = kNoSlot;
};

// The part slot of a part word ("hair" 1, "head" 0, "body" 2, "hand" 4, "leg" 3, "foot" 5,
// any other word kNoSlot).
int32_t AvatarViewPartSlot(const std::string& word);

// Reads lines until the first one that does not give four fields; a field longer than a
// line buffer (259 characters) skips its line with a warning in the run-time log.
std::vector<CAvatarViewDress> ParseAvatarViewDress(const uint8_t* data, size_t size);
