// The avatar builders on arbitrary records: a player's avatar built, then dressed again from a
// second record, a pet, a baby and an angel. Item ids come from a pool of the ids the builders
// treat specially or straight from the input; skeletons are one-bone files, so the dressing runs
// on real models.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

#include "FuzzAvatarFiles.h"

namespace fuzz_avatar_builders_target {

using namespace fuzzavatar;

namespace {
// Several ids match what Setup prepares: 7006 goes with 007006_man_tail_g.hrc, 1000224 with its
// elephant skeleton, and 25247 with the dress row filled there. Changing one side alone loses that
// match. kNoItem, 0 and -1 stand among them for slots without a usable item.
constexpr int32_t kPool[] = {kNoItem, 7002, 7006, 7007, 7355, 7288, 8448, 8449, 18197, 20003, 21089, 21090,
                             23548, 23877, 23954, 25247, 25917, 27910, 28196, 28197, 28355, 28198, 29973,
                             900001, 1449, 1010005, 1020005, 1040001, 1051307, 1051500, 1052001, 1053001,
                             1000005, 1000121, 1000145, 1000224, 1000310, 1110004, 100984, 40001, 0, -1};

CResourceMgr* Setup()
{
    static char folder[] = "/tmp/qelfuzz-avatar-XXXXXX";
    // Every path below is relative, so this has to come before the folders and skeletons are made.
    EnterTempFolder(folder);
    for (const char* dir : {"Datas/Avatar", "Datas/PetAvatar", "Datas/Baby/BabyAvatar", "Datas/Baby/ZodiacAngel/Avatar"})
        std::filesystem::create_directories(dir);
    for (const char* name : {"male.hrc", "female.hrc", "007006_man_tail_g.hrc", "007002_man_tail.hrc",
                             "021089_man_chibang_g.hrc", "007355_man_pate_g.hrc", "007288_man_uparm_g.hrc"})
        WriteSkeleton(std::string("Datas/Avatar/") + name);
    for (const char* name : {"chongwu.hrc", "xiongmao_bone_3.hrc", "1030000_all_headear.hrc",
                             "1000224_daxiang_one_1.hrc", "1000145_aijiaotuo_one_1.hrc"})
        WriteSkeleton(std::string("Datas/PetAvatar/") + name);
    WriteSkeleton("Datas/Baby/BabyAvatar/1100000_baobaoman.hrc");
    WriteSkeleton("Datas/Baby/ZodiacAngel/Avatar/1051102_jingling_one_1.hrc");
    // No dress table file is loaded here, so the rows are filled by hand and stay for all later
    // inputs.
    GetDressTable().Get(25247).m_nPartCode = 6;
    GetDressTable().Get(25247).m_bSkinTextured = 1;
    GetPetHeadEarTable().GetHeadEarEntry(1000105).m_nDressItemId = 1030050;
    // Setup runs once per process and nothing deletes this manager, so models of every input can
    // rely on it.
    auto* resources = new CResourceMgr;
    RegisterSceneResources(*resources);
    return resources;
}

// The read order is the input format: moving a line gives saved inputs another meaning.
void FillRecord(Reader& r, CPlayerInfo& p)
{
    p.m_gender = r.Byte() % 3;
    p.m_bodyShape = r.Byte();
    p.m_bodyVariant = r.Byte();
    p.m_effectItem = r.Item();
    p.m_itemFlags[0] = r.Byte() & 1;
    for (int32_t& id : p.m_wornItems)
        id = r.Item();
    // The literal 9 has to stay within m_baseParts.
    for (int i = 0; i < 9; ++i)
        p.m_baseParts[i] = r.Item();
}
} // namespace

} // namespace fuzz_avatar_builders_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_avatar_builders_target;
    static CResourceMgr* resources = Setup();
    (void)resources;
    Reader r{data, size, kPool, sizeof kPool / sizeof kPool[0]};
    // Bits 0 to 2 steer the first build, 3 to 5 the redressing and 6 the pet; 0x49 sets bits 0, 3
    // and 6, the first switch of each.
    const uint8_t flags = r.Byte();
    CPlayerInfo first, second;
    FillRecord(r, first);
    FillRecord(r, second);

    SetCurrentPackage("Datas\\Avatar.bin");
    // A null model ends the input, so the pet, baby and angel below run only after a successful
    // build.
    CAvatarModel* model = CreatePlayerAvatar(first, flags & 1, flags & 2, flags & 4);
    if (!model)
        return 0;
    // Works on the model just built, so parts of the first record are still on it.
    RedressPlayerAvatar(second, model, flags & 8, flags & 16, flags & 32);
    model->DressPreset(r.Byte() % 8, r.Byte() % 3);
    // Comes after the redressing, which therefore sees the ids as they were read.
    ReplaceSpecialWingItem(second);
    delete model;

    CPetInfo pet;
    pet.m_kind = r.Item();
    pet.m_stage = r.Byte() % 6;
    for (int32_t& id : pet.m_dress)
        id = r.Item();
    SetCurrentPackage("Datas\\PetAvatar.bin");
    // Deleting null does nothing, so a refused build needs no check here.
    delete CreatePetAvatar(pet, flags & 64, 1);

    CBabyInfo baby;
    // Gives 1100000 to 1100002; Setup writes a baby skeleton for the first alone.
    baby.m_value1 = uint32_t(1100000 + r.Byte() % 3);
    for (int32_t& id : baby.m_dress)
        id = r.Item();
    SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
    delete CreateBabyAvatar(baby);
    SetCurrentPackage("Datas\\Baby\\ZodiacAngel\\Avatar.bin");
    delete CreateSpiritAvatar(r.Byte() % 16, 0);
    // Keeps the angel package from carrying over into the next input.
    ResetCurrentPackage();
    return 0;
}
