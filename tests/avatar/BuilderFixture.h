#pragma once
// The avatar builders' world: the avatar fixture's render system and resource manager, run in a
// temporary folder holding the packages "Datas\Avatar", "Datas\motion", "Datas\PetAvatar",
// "Datas\Baby\BabyAvatar" and "Datas\Baby\ZodiacAngel\Avatar" as disk folders. Skeletons are the
// biped of the avatar fixture (the woman's has a left hand where the man's has a right one);
// every mesh is one quad whose first material is named after the mesh file, so a test can see
// which file a part shows; motions differ by length.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "AvatarFixture.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "support/TempCwd.h"
#include "system/motion/AnimController.h"

namespace avatar_test {

constexpr const char* kAvatarDir = "Datas/Avatar";
constexpr const char* kMotionDir = "Datas/motion";
constexpr const char* kPetDir = "Datas/PetAvatar";
constexpr const char* kBabyDir = "Datas/Baby/BabyAvatar";
constexpr const char* kAngelDir = "Datas/Baby/ZodiacAngel/Avatar";
constexpr const char* kStarDir = "Datas/SuperStarAvatar";
constexpr const char* kCustomerDir = "Datas/customeravatar";

class BuilderFixture : public AvatarFixture {
protected:
    void SetUp() override
    {
        Start(Backend());
        cwd = std::make_unique<CTempCwd>();
        for (const char* dir : {kAvatarDir, kMotionDir, kPetDir, kBabyDir, kAngelDir, kStarDir, kCustomerDir})
            std::filesystem::create_directories(dir);
        AddSkeleton(kAvatarDir, "male.hrc", true);
        AddSkeleton(kAvatarDir, "female.hrc", false);
        SetCurrentPackage("Datas\\Avatar.bin");
    }
    void TearDown() override
    {
        scene.ClearScene();
        for (CDressTable* t : {&GetDressTable(), &GetPetDressTable(), &GetBabyDressTable(), &GetAngelDressTable(),
                               &GetStarDressTable(), &GetPetHeadEarTable()})
            t->Clear();
        AvatarFixture::TearDown();
        cwd.reset();
    }

    virtual plat::gfx::BackendKind Backend() const { return plat::gfx::BackendKind::Null; }

    static void AddSkeleton(const std::string& dir, const std::string& name, bool male = true)
    {
        std::vector<fixture::HrcFrame> frames = BipedFrames();
        if (!male)
            frames[7].name = "Bip01_L_Hand";
        testsupport::WriteBytes(dir + "/" + name, fixture::WriteHrc(frames));
    }
    static void AddMesh(const std::string& dir, const std::string& name)
    {
        SMeshFilePart p = fixture::RigidQuadPart(0x01, "");
        p.materials[0].name = name;
        AddMeshPart(dir, name, p);
    }
    static void AddMeshPart(const std::string& dir, const std::string& name, const SMeshFilePart& part)
    {
        testsupport::WriteBytes(dir + "/" + name, fixture::WriteMsh({part}));
    }
    static void AddMotion(const std::string& name, float length)
    {
        fixture::MotTrack t;
        t.frame = 0;
        t.matrixKeys = {{fixture::Translation(0, 0, 0), 0.0f}, {fixture::Translation(0, 1, 0), length}};
        testsupport::WriteBytes(std::string(kMotionDir) + "/" + name, fixture::WriteMot({t}, length));
    }
    // A child model's three files (skeleton and mesh in the avatar package).
    static void AddChildFiles(const std::string& hrc, const std::string& msh, const std::string& mot, float length)
    {
        AddSkeleton(kAvatarDir, hrc);
        AddMesh(kAvatarDir, msh);
        if (!mot.empty())
            AddMotion(mot, length);
    }
    // A dress.txt item: "<id>.msh" in the avatar package, with a part code.
    static void AddItem(int32_t id, int32_t partCode = 2)
    {
        CDressEntry& e = GetDressTable().Get(id);
        e.m_strMeshFile = std::to_string(id) + ".msh";
        e.m_nPartCode = partCode;
        AddMesh(kAvatarDir, e.m_strMeshFile);
    }

    // A record wearing nothing but what `worn` gives (slot -> item).
    static CPlayerInfo Record(uint8_t sex, const std::map<int, int32_t>& worn = {})
    {
        CPlayerInfo r;
        r.m_gender = sex;
        for (int32_t& id : r.m_wornItems)
            id = kNoItem;
        for (int32_t& id : r.m_baseParts)
            id = kNoItem;
        for (const auto& [slot, id] : worn)
            r.m_wornItems[slot] = id;
        r.m_bodyShape = 1;
        r.m_bodyVariant = 0;
        r.m_effectItem = kNoItem;
        return r;
    }

    CAvatarModel* Own(CAvatarModel* m)
    {
        if (m)
            scene.GetRoot()->AddChild(m);
        return m;
    }

    // The file a part shows (its first material's name); "" for an empty slot.
    static std::string PartFile(const CAvatarModel* m, int slot)
    {
        const CMeshInstance* part = m ? m->GetPart(slot) : nullptr;
        return part ? part->GetMesh()->GetMaterial(0)->name : std::string();
    }
    static float MotionLength(CAvatarModel* m)
    {
        CAnimController* c = m->GetAnimController();
        return c ? c->GetEndTime() : -1.0f;
    }
    static int CountNodes(const CSceneNode* node)
    {
        int n = 1;
        for (const CSceneNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
            n += CountNodes(c);
        return n;
    }

    std::unique_ptr<CTempCwd> cwd;
};

} // namespace avatar_test
