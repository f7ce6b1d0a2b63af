// The manager's loading side: the mesh and texture lists, the effect files and their tear-down.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "system/effect/EffectFileTable.h"
#include "system/effect/EffectLog.h"
#include "system/effect/EffectMgr.h"
#include "system/effect/EftFile.h"
#include "system/motion/Hierarchy.h"
#include "system/base/LogMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/render/TextureMgr.h"
#include "system/StartupTrace.h"

namespace {
// Fills the mesh and texture tables from two list files, then reads the effect files named in
// kEffectFileTable into templates. A name's position in its list is its index in the table, and
// emitter nodes refer to meshes and textures by that index, so positions must hold even where a
// name fails to load. Initialize drives the order: live nodes go first, then the package is
// chosen, the lists are read, the effect files follow and the slots are refilled last. Without
// both lists no effect file is loaded.
const char kPackage[] = "Datas\\3DEft.bin";
const char kMeshList[] = "xmesh\\list.txt";
const char kTextureList[] = "generic\\list.txt";
const char kMeshFolder[] = "Datas\\3DEft\\";
const char* const kTextureExtensions[] = {".dds", ".tga", ".bmp", ".png"};
// Longest name a list line may give (the tables keep names of 260 bytes with the terminator).
constexpr size_t kMaxListName = 255;

bool ReadListText(const char* path, std::string& text)
{
    std::vector<uint8_t> bytes;
    if (!ReadDataFile(path, bytes)) {
        EffectLog(LOG_ERROR, __LINE__, "CEffectMgr::LoadMeshLists", std::string("cannot open ") + path);
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// The names of a list, cut to the table's size and with over-long names emptied, each with a log.
std::vector<std::string> ListNames(const std::string& text, size_t capacity, const char* list)
{
    std::vector<std::string> names = ScanEftList(text);
    if (names.size() > capacity) {
        EffectLog(LOG_WARNING, __LINE__, "CEffectMgr::LoadMeshLists",
                  std::string(list) + ": " + std::to_string(names.size() - capacity) +
                      " lines beyond the table's " + std::to_string(capacity) + " entries ignored");
        names.resize(capacity);
    }
    // A bad name is emptied, not erased, because erasing would shift the names behind it. If name
    // 4 has 300 bytes, entry 4 stays empty and name 5 is still entry 5.
    for (std::string& n : names)
        if (n.size() > kMaxListName) {
            EffectLog(LOG_WARNING, __LINE__, "CEffectMgr::LoadMeshLists",
                      std::string(list) + ": a name of " + std::to_string(n.size()) + " bytes loads nothing");
            n.clear();
        }
    return names;
}
} // namespace

void CEffectMgr::Initialize()
{
    // A second run (the scene viewer) starts from no live node and all slots free.
    while (m_liveHead)
        RemoveNode(m_liveHead);
    SetCurrentPackage(kPackage);
    bool listed = false;
    {
        const startuptrace::CStep timed("CEffectMgr::Initialize", "LoadMeshLists");
        // The device argument is not used by LoadMeshLists, so null is enough here.
        listed = LoadMeshLists(nullptr) == kOk;
    }
    if (listed) {
        BuildFreeList();
        const startuptrace::CStep timed("CEffectMgr::Initialize", "LoadEft");
        for (const EftFileRow& row : kEffectFileTable)
            if (row.name[0] != '\0')
                LoadEft(row.name, row.id);
    }
    // Reset after the loop, so a count set by one of the effect files does not outlast start-up.
    m_textureNameCount = 0;
    // Taken after the loading, or the first Update would play the loading time as a burst of
    // ticks.
    m_lastUpdate = Now();
    RefillFreeSlots();
}

int32_t CEffectMgr::LoadMeshLists(plat::gfx::Device*)
{
    if (!m_ready)
        return kFail;
    // The mesh list comes first, so a missing texture list returns kFail with the new meshes
    // already in place.
    if (!ReadMeshList())
        return kFail;
    if (!ReadTextureList())
        return kFail;
    return kOk;
}

bool CEffectMgr::ReadMeshList()
{
    std::string text;
    if (!ReadListText(kMeshList, text))
        return false;
    // Cleared only once the list has been read: if the file cannot be opened, the old table stays
    // usable.
    ClearMeshTable();
    CResourceMgr* resources = CResourceMgr::Get();
    const std::vector<std::string> names = ListNames(text, kMeshCount, kMeshList);
    for (size_t i = 0; i < names.size(); ++i) {
        // The entry keeps its cleared state, and the index still moves on.
        if (names[i].empty() || !resources)
            continue;
        MeshEntry& entry = m_meshes[i];
        const std::string path = kMeshFolder + names[i];
        entry.mesh = resources->LoadMesh((path + ".msh").c_str());
        entry.hierarchy = resources->LoadHierarchy((path + ".hrc").c_str());
        entry.motion = resources->LoadMotion((path + ".mot").c_str());
        auto* mesh = dynamic_cast<CMesh*>(entry.mesh);
        auto* skeleton = dynamic_cast<CHierarchy*>(entry.hierarchy);
        // A model needs both mesh and skeleton. The motion is optional, as DrawMesh plays one only
        // if the entry has it. Without a model the entry draws nothing.
        if (mesh && skeleton) {
            entry.model = CModelNode::Create(mesh, skeleton);
            // Turns off the depth write of the mesh instance, in line with the transparent states
            // that quads and rings use.
            if (entry.model)
                entry.model->GetMeshInstance()->m_zWrite = 0;
        }
    }
    return true;
}

bool CEffectMgr::ReadTextureList()
{
    std::string text;
    if (!ReadListText(kTextureList, text))
        return false;
    CTextureMgr* textures = CTextureMgr::Get();
    // The whole table is emptied, not just the part the new list covers, so a shorter list leaves
    // no handles of the previous one behind.
    for (int i = 0; i < kTextureCount; ++i) {
        if (m_textures[i] && textures)
            textures->ReleaseTexture(m_textures[i]);
        m_textures[i] = 0;
        m_textureNames[i][0] = '\0';
    }
    const std::vector<std::string> names = ListNames(text, kTextureCount, kTextureList);
    for (size_t i = 0; i < names.size(); ++i) {
        uint32_t handle = 0;
        if (!names[i].empty() && textures)
            for (const char* ext : kTextureExtensions) {
                handle = textures->LoadTexture((names[i] + ext).c_str(), 1, true, false);
                if (handle)
                    break;
            }
        m_textures[i] = handle;
        // An entry without a texture is named "empty" and has handle 0, for which FrameTexture
        // returns no texture. Entries past the end of the list keep an empty string instead.
        const std::string stored = handle ? names[i] : std::string("empty");
        std::snprintf(m_textureNames[i], kTextureNameSize, "%s", stored.c_str());
    }
    return true;
}

bool CEffectMgr::LoadEft(const char* name, int effectId)
{
    std::vector<uint8_t> bytes;
    // A null name takes the same path as a file that cannot be read: a message box, then false,
    // with templates and preview left as they were.
    if (!name || !ReadDataFile(name, bytes)) {
        plat::ShowMessageBox("error", "Load Eft File Failed!", plat::MessageBoxIcon::Error);
        return false;
    }
    // Checked before FindTemplate and GetTemplate see the id. Valid ids run from 0 to kEffectCount
    // - 1.
    if (effectId < 0 || effectId >= kEffectCount) {
        EffectLog(LOG_ERROR, __LINE__, "CEffectMgr::LoadEft", std::string(name) + ": effect id out of range");
        return false;
    }
    // A file without fields leaves an id that has no template without one: it would read as zeros.
    EftFileExtras extras;
    // An id that already has a template is read again even from a file without fields; a new id
    // gets one only if the image holds it. Otherwise just the extras are taken.
    if (FindTemplate(effectId) || EftImageHoldsTemplate(bytes.data(), bytes.size()))
        ReadEftImage(bytes.data(), bytes.size(), name, *GetTemplate(effectId), extras);
    else
        extras = ReadEftExtras(bytes.data(), bytes.size(), name);
    // A file without a name count leaves the count of an earlier file in place.
    if (extras.hasNameCount)
        m_textureNameCount = extras.textureNameCount;
    // Every file decides the preview transform; files before version 3 reset it.
    SetPreviewTransform(extras.previewPosition, extras.previewRotation, extras.previewScale);
    return true;
}

void CEffectMgr::Shutdown()
{
    m_ready = true;
    ClearMeshTable();
}
