#pragma once
// A 3D notes package of small models for the 3D notes display's tests and benchmarks: every
// mesh two coloured quads at z 0 and 10 (XYZ | DIFFUSE | TEX1, 24 bytes a vertex), every
// skeleton one frame, every motion one track moving up one unit in 10 time units.
#include "support/files/ArchiveWriter.h"
#include "system/scene/MeshFile.h"

namespace testsupport {

SMeshFilePart ColouredQuads();
// The members of both display variants, under "3DNotes\" (the package "Datas\3DNotes.bin").
void AddNotesPackage(ArchiveWriter& archive);

} // namespace testsupport
