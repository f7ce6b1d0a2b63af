/*
 * Builds one mesh, one skeleton and one motion in memory and adds the same bytes to the archive
 * under many names, so the models differ in name only.
 */
#include "support/files/NotesPackage.h"

#include <string>
#include <vector>

#include "support/files/SceneFiles.h"

namespace testsupport {

// Widens each 20-byte vertex to 24 by putting four colour bytes between the 12 position bytes and
// the 8 texture coordinate bytes, the order in which Direct3D expects them.
SMeshFilePart ColouredQuads()
{
    SMeshFilePart p = fixture::RigidQuadPart(0);
    std::vector<uint8_t> out;
    const uint8_t white[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    for (size_t v = 0; v < p.vertexData.size() / 20; ++v) {
        const uint8_t* src = p.vertexData.data() + v * 20;
        out.insert(out.end(), src, src + 12);
        out.insert(out.end(), white, white + 4);
        out.insert(out.end(), src + 12, src + 20);
    }
    // Data, format and stride must change together: 0x142 is XYZ (0x002), DIFFUSE (0x040) and TEX1
    // (0x100).
    p.vertexData = out;
    p.fvf = 0x142;
    p.stride = 24;
    return p;
}

void AddNotesPackage(ArchiveWriter& archive)
{
    const std::vector<uint8_t> mesh = fixture::WriteMsh({ColouredQuads()});
    fixture::HrcFrame root;
    root.name = "Bip01";
    const std::vector<uint8_t> hrc = fixture::WriteHrc({root});
    fixture::MotTrack track;
    track.frame = 0;
    track.translationKeys = {{{0, 0, 0}, 0.0f}, {{0, 1, 0}, 10.0f}};
    const std::vector<uint8_t> mot = fixture::WriteMot({track}, 10.0f);
    for (const char* name : {"notes", "long", "judgeline", "fnotes", "snotes1", "snotes2", "slong1", "sjudgeline1",
                             "notes_board", "notes_board2", "snotes"}) {
        archive.Add(std::string("3DNotes\\") + name + ".msh", mesh);
        archive.Add(std::string("3DNotes\\") + name + ".hrc", hrc);
    }
    for (const char* name : {"judgeline", "fnotes", "sjudgeline1", "snotes2"})
        archive.Add(std::string("3DNotes\\") + name + ".mot", mot);
}

} // namespace testsupport
