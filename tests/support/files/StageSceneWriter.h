#pragma once
// Scene packages for the stage-scene tests: the stage model of a scene number, walk masks, map
// objects with hierarchies and motions, and the frame textures of the scene's lists, written as
// archive members under the packages the loader opens.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "system/scene/MeshFile.h"

class ArchiveWriter;

namespace fixture {

// A walk-mask file: bit count, word count, the inline word, then the words.
std::vector<uint8_t> MaskBytes(uint32_t bits, uint32_t words, uint32_t inlineWord, const std::vector<uint32_t>& data);
// The archive member of `file` inside a package such as "Datas\Scene\scn0003.bin".
std::string PackageMember(const std::string& package, const std::string& file);
// A 1 x 1 A8R8G8B8 DDS of one colour.
std::vector<uint8_t> ColourTexture(uint32_t argb);

class StageSceneWriter {
public:
    explicit StageSceneWriter(ArchiveWriter& archive) : m_archive(archive) {}

    // scene.msh (one rigid quad part unless given) and scene.hrc in the package.
    void AddStage(const std::string& package, const std::vector<SMeshFilePart>& parts = {});
    void AddMask(const std::string& package, const std::string& name, const std::vector<uint8_t>& bytes);
    // <base>.msh, <base>.hrc (a root and the frames "Plane29", "Plane66", "Plane33", "Plane31")
    // and, when named, <motion>.mot in the map-object package (path below Datas\scene\Mapobj).
    void AddMapObject(const std::string& path, const std::string& base, const char* motion,
                      const std::vector<SMeshFilePart>& parts = {});
    // One 1 x 1 texture per name; the colour is `argb`, or one made from the name when 0.
    void AddTextures(const std::string& package, const std::vector<std::string>& names, uint32_t argb = 0);
    // The stage dancers' skeletons and meshes (Datas\Avatar.bin) and dance motions (Datas\motion.bin).
    void AddStageDancers();
    // Everything the scene number loads: stage, masks (mask.msk with bit 0, mask3.msk with bit 1),
    // map objects, frame lists, the tile and lamp textures, pot models and the wallpapers.
    void AddScene(int32_t number);

    // Any member of a package; a later file of the same member (AddScene's own) is not written.
    void AddFile(const std::string& member, const std::vector<uint8_t>& bytes) { Add(member, bytes); }

    // The colour AddTextures gives a name.
    static uint32_t NameColour(const std::string& name);

private:
    void Add(const std::string& member, const std::vector<uint8_t>& bytes);
    ArchiveWriter& m_archive;
    std::set<std::string> m_written;
};

} // namespace fixture
