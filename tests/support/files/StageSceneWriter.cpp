#include "support/files/StageSceneWriter.h"

#include <algorithm>
#include <cctype>

#include "support/files/ArchiveWriter.h"
#include "support/files/ByteWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "system/stage/PlantModel.h"
#include "system/stage/StageCatalogue.h"
#include "system/stage/StageScene.h"

namespace fixture {

namespace {

// A 10-frame motion moving frame 0 up by one.
std::vector<uint8_t> OneKeyMotion()
{
    MotTrack track;
    track.frame = 0;
    track.matrixKeys = {{Translation(0, 0, 0), 0.0f}, {Translation(0, 1, 0), 10.0f}};
    return WriteMot({track}, 10.0f);
}

} // namespace

std::vector<uint8_t> MaskBytes(uint32_t bits, uint32_t words, uint32_t inlineWord, const std::vector<uint32_t>& data)
{
    CByteWriter w;
    // The bit and word counts are written as given and not checked against data, so a mask can be
    // made whose header and contents disagree.
    w.U32(bits).U32(words).U32(inlineWord);
    for (uint32_t v : data)
        w.U32(v);
    return w.bytes;
}

std::string PackageMember(const std::string& package, const std::string& file)
{
    // Drops the extension and then a leading "Datas\", whose length is 6.
    // "Datas\Scene\scn0003.bin" with "scene.msh" becomes "Scene\scn0003\scene.msh". The prefix is
    // compared with its exact case, and a package without it keeps its whole path.
    std::string folder = package.substr(0, package.rfind('.'));
    if (folder.rfind("Datas\\", 0) == 0)
        folder = folder.substr(6);
    return folder + "\\" + file;
}

std::vector<uint8_t> ColourTexture(uint32_t argb)
{
    return testsupport::DdsArgb(1, 1, {argb});
}

uint32_t StageSceneWriter::NameColour(const std::string& name)
{
    // A 32-bit FNV-1a hash over the lower-case name, so spelling a name in another case gives the
    // same colour. The low 24 bits become the colour and alpha is forced to opaque. A test can
    // call this to learn which colour a texture was given.
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ uint8_t(std::tolower(uint8_t(c)))) * 16777619u;
    return 0xFF000000u | (h & 0xFFFFFFu);
}

void StageSceneWriter::Add(const std::string& member, const std::vector<uint8_t>& bytes)
{
    std::string key = member;
    // Names are compared in upper case, so two spellings of one member count as the same. The
    // archive still receives the spelling of the first call. The parameter is an unsigned char
    // because toupper is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // A repeated name is dropped without any sign to the caller. Scene rows that share a package
    // and mesh can therefore be added one by one.
    if (!m_written.insert(key).second)
        return;
    m_archive.Add(member, bytes);
}

void StageSceneWriter::AddStage(const std::string& package, const std::vector<SMeshFilePart>& parts)
{
    // An empty list stands for the default quad, so a model with no parts at all cannot be written
    // through this method.
    Add(PackageMember(package, "scene.msh"), WriteMsh(parts.empty() ? std::vector<SMeshFilePart>{RigidQuadPart(0)} : parts));
    // One default frame with an identity matrix and no links, enough for the frame 0 that the
    // quad's subsets refer to.
    Add(PackageMember(package, "scene.hrc"), WriteHrc({HrcFrame{}}));
}

void StageSceneWriter::AddMask(const std::string& package, const std::string& name, const std::vector<uint8_t>& bytes)
{
    Add(PackageMember(package, name), bytes);
}

void StageSceneWriter::AddMapObject(const std::string& path, const std::string& base, const char* motion,
                                    const std::vector<SMeshFilePart>& parts)
{
    const std::string package = stagecat::MapObjPackage(path.c_str());
    Add(PackageMember(package, base + ".msh"), WriteMsh(parts.empty() ? std::vector<SMeshFilePart>{RigidQuadPart(0)} : parts));
    std::vector<HrcFrame> frames(5);
    frames[0].name = "root";
    // The root points to its first child only; the planes then form a chain through their
    // siblings, 1 to 2 to 3 to 4, and the last one ends it with 0.
    frames[0].child = 1;
    const char* const planes[4] = {"Plane29", "Plane66", "Plane33", "Plane31"};
    for (uint32_t i = 1; i < 5; ++i) {
        frames[i].name = planes[i - 1];
        frames[i].local = Translation(float(10 * i), 20.0f, float(-i));
        frames[i].sibling = i < 4 ? i + 1 : 0;
    }
    Add(PackageMember(package, base + ".hrc"), WriteHrc(frames));
    // A null motion leaves the object without a .mot member.
    if (motion) {
        Add(PackageMember(package, std::string(motion) + ".mot"), OneKeyMotion());
    }
}

void StageSceneWriter::AddStageDancers()
{
    for (const char* skeleton : {"mdance0001_changjing.hrc", "wdance0001_changjing.hrc"})
        Add(PackageMember("Datas\\Avatar.bin", skeleton), WriteHrc({HrcFrame{}}));
    for (const char* mesh : {"changjingnan1.msh", "changjingnan2.msh", "changjingnv1.msh", "changjingnv2.msh", "changjingdj.msh"})
        Add(PackageMember("Datas\\Avatar.bin", mesh), WriteMsh({RigidQuadPart(0)}));
    for (const char* motion : {"mdance0001_changjing.mot", "mdance0002_changjing.mot", "wdance0001_changjing.mot"})
        Add(PackageMember("Datas\\motion.bin", motion), OneKeyMotion());
}

void StageSceneWriter::AddTextures(const std::string& package, const std::vector<std::string>& names, uint32_t argb)
{
    // 0 selects the colour made from the name, so fully transparent black cannot be asked for.
    for (const std::string& name : names)
        Add(PackageMember(package, name), ColourTexture(argb ? argb : NameColour(name)));
}

void StageSceneWriter::AddScene(int32_t number)
{
    const char* package = CStageScene::GetPackageName(number);
    // A number without a package adds nothing at all, not even the extras further down.
    if (!package)
        return;
    AddStage(package);
    if (CStageScene::LoadsWalkMask(number)) {
        // The two masks set different bits, so a test can tell which of them was loaded.
        AddMask(package, "mask.msk", MaskBytes(8, 1, 0, {0x01}));
        AddMask(package, "mask3.msk", MaskBytes(8, 1, 0, {0x02}));
    }
    // A scene missing from the catalogue still keeps its stage and masks, and the checks by number
    // below still apply.
    if (const SStageSceneDef* def = stagecat::FindScene(number)) {
        for (uint32_t i = 0; i < def->rowCount; ++i)
            AddMapObject(def->rows[i].package, def->rows[i].mesh, def->rows[i].motion);
        for (uint32_t l = 0; l < def->listCount; ++l) {
            std::vector<std::string> names;
            // Frame names are consecutive: first 5 and count 3 ask for frames 5, 6 and 7.
            for (uint32_t k = 0; k < def->lists[l].count; ++k)
                names.push_back(stagecat::FrameName(def->lists[l].first + k));
            AddTextures(stagecat::MapObjPackage(def->lists[l].package), names);
        }
    }
    if (number == 3)
        AddTextures(stagecat::MapObjPackage("box"), {"box_0.dds", "box_1.dds", "box_2.dds", "box_3.dds", "box_4.dds", "box_5.dds"});
    if (number == 6)
        AddTextures(stagecat::MapObjPackage("deng"), {"1.dds", "2_.dds"});
    if (number == 17 || number == 18)
        AddStageDancers();
    // Scenes 39 to 41 and scene 50 share the pot motions and wallpapers, but take their plant
    // models from different packages.
    if ((number >= 39 && number <= 41) || number == 50) {
        const bool house = number == 50;
        const std::string plant = house ? plantmodel::kMyHousePackage : plantmodel::kCohabitPackage;
        // The mesh names come from the same function as the scene code's choice, so they need no
        // list here. Should two styles give the same name, Add keeps one.
        for (int style = 0; style < 3; ++style)
            Add(PackageMember(plant, plantmodel::ChooseMesh(style, 0, 0, house)), WriteMsh({RigidQuadPart(0)}));
        Add(PackageMember(plant, plantmodel::kSkeleton), WriteHrc({HrcFrame{}}));
        for (const char* motion : {"zhiwudaiji1.mot", "zhiwudaiji2.mot", "zhiwudaiji3.mot", "zhiwudaiji4.mot"})
            Add(PackageMember(plant, motion), OneKeyMotion());
        // The names are spelled out because their numbering is uneven: only the ninth carries a
        // leading zero.
        AddTextures("Datas\\scene\\Mapobj\\CohabitSet\\wallpaper.bin",
                    {"wallpaper1.dds", "wallpaper2.dds", "wallpaper3.dds", "wallpaper4.dds", "wallpaper5.dds",
                     "wallpaper6.dds", "wallpaper7.dds", "wallpaper8.dds", "wallpaper09.dds", "wallpaper10.dds",
                     "wallpaper11.dds", "wallpaper12.dds"});
    }
}

} // namespace fixture
