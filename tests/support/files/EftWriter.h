#pragma once
// Writes effect files (.eft, versions 2 and 3) and the mesh and texture lists of the effect
// package, for tests: images in memory, or members of an archive under "Datas\3DEft\".
#include <cstdint>
#include <string>
#include <vector>

#include "system/effect/EftTypes.h"

class ArchiveWriter;

struct EftFileSpec {
    int32_t version = 3;
    std::vector<std::string> textureNames;   // written as zero-padded 260-byte names
    plat::math::Vector3 previewPosition;
    plat::math::Vector3 previewRotation;
    plat::math::Vector3 previewScale{1.0f, 1.0f, 1.0f};
};

class EftWriter {
public:
    // The whole file image of `effect` (run-time pointers written as 0).
    static std::vector<uint8_t> Image(const EftTemplate& effect, const EftFileSpec& spec);
    // Adds `file` (for example "yuanpan.eft") to the effect package of `archive`.
    static void Add(ArchiveWriter& archive, const std::string& file, const std::vector<uint8_t>& image);
    // Adds xmesh\list.txt and generic\list.txt with one "<index> <name> 0" line per name.
    static void AddLists(ArchiveWriter& archive, const std::vector<std::string>& meshes,
                         const std::vector<std::string>& textures);
    // A list file's text from ready lines (joined with "\r\n").
    static std::string ListText(const std::vector<std::string>& lines);
};
