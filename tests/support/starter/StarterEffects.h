#pragma once
// The effect package `Datas\3DEft.bin` of the starter set: its mesh and texture lists (empty: the
// starter set has no effect meshes or textures) and one .eft file for every named row of the
// built-in effect table, each an empty effect. The client loads them all at start-up; without
// them every start would log the missing lists as an error.
#include <cstdint>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// The image of an empty effect file: version 2, the rest left out (read as zero).
std::vector<uint8_t> StarterEmptyEffectImage();
void AddStarterEffectPackage(ArchiveWriter& archive);

} // namespace testsupport
