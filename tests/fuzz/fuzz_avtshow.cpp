// The avatar show control's item preview on arbitrary ids, kinds, species and stages
// (ShowItem, ShowPetItem, ShowPetPart, then a motion update and a framing), and the avatar
// preview state's catalogue reader on arbitrary bytes. Skeletons are one-bone files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "state/AvatarViewDress.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

#include "FuzzAvatarFiles.h"

namespace fuzz_avtshow_target {

using namespace fuzzavatar;

namespace {
// 0x7FFFFFFF is the largest int32_t, so an id calculation that adds to it would overflow; 0 and -1
// cover the low edge. 1051001 and 1053001 have rows filled in Setup.
constexpr int32_t kPool[] = {0, 0x7FFFFFFF, 100986, 100998, 100400, 150000, 5001, 27693, 28383, 17697, 23268,
                             1000005, 1000120, 1000122, 1000308, 1100000, 1110000, 1030001, 1040001, 1051001,
                             1052000, 1053001, 1090001, 1120001, 1130001, 600001, 640001, 40001, -1, 1051500};

CResourceMgr* Setup()
{
    static char folder[] = "/tmp/qelfuzz-avtshow-XXXXXX";
    EnterTempFolder(folder);
    for (const char* dir : {"Datas/Avatar", "Datas/PetAvatar", "Datas/Baby/BabyAvatar", "Datas/daoju"})
        std::filesystem::create_directories(dir);
    WriteShopSkeletons("Datas/Avatar");
    for (const char* name : {"chongwu.hrc", "tianshixiong_bone_1.hrc", "1030000_all_headear.hrc", "chongwu_shop.hrc",
                             "maonv_bone_1.hrc", "girl_bone_3.hrc"})
        WriteSkeleton(std::string("Datas/PetAvatar/") + name);
    WriteSkeleton("Datas/Baby/BabyAvatar/1100000_baobaoman.hrc");
    WriteSkeleton("Datas/daoju/daoju.hrc");
    // These rows give two pool ids a pet kind, 21 and 22, so that lookups for them find more than
    // default values.
    GetPetDressTable().GetPetEntry(1051001).m_nPetKind = 21;
    GetPetDressTable().GetPetEntry(1053001).m_nPetKind = 22;
    GetPetDressTable().GetPetEntry(1053001).m_nPartCode = 1;
    auto* resources = new CResourceMgr;
    RegisterSceneResources(*resources);
    // Called after entering the temporary folder, so the start directory is taken there.
    SaveStartDirectory();
    // Done once, before the first control is constructed in the entry function.
    Ctl2D::CCtlAvtShow::CreateHierarchy();
    return resources;
}
} // namespace

} // namespace fuzz_avtshow_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_avtshow_target;
    // The static initialiser runs Setup on the first input only; later inputs share its files,
    // tables and resources.
    static CResourceMgr* resources = Setup();
    (void)resources;
    Reader r{data, size, kPool, sizeof kPool / sizeof kPool[0]};
    {
        // Each input gets a fresh control, and the inner block destroys it before the catalogue
        // reader runs.
        Ctl2D::CCtlAvtShow show;
        // Width and height are 0 to 255, so an empty rectangle is possible.
        const Ctl2D::SRectI rect{0, 0, int32_t(r.Byte()), int32_t(r.Byte())};
        show.Create("fuzz", &rect, nullptr);
        CPetInfo pet;
        // At most six steps, fewer when the bytes run out; the cap leaves the rest of a long input
        // for the catalogue reader.
        for (int step = 0; step < 6 && r.n; ++step) {
            const uint8_t op = r.Byte();
            // Read for every operation, even the last case that ignores it, so each step starts
            // with the same layout.
            const int32_t id = r.Item();
            switch (op % 4) {
            case 0:
                show.ShowItem(id, r.Byte());
                break;
            case 1:
                pet.m_kind = r.Item();
                pet.m_stage = r.Byte();
                show.ShowPetItem(int32_t(r.Byte() % 12), id, 0, r.Byte() & 1, &pet);
                break;
            case 2:
                show.ShowPetPart(int32_t(r.Byte() % 12), id, r.Byte() & 1, r.Byte() & 1);
                break;
            default:
                show.SetStyleIndex(r.Byte());
                // Set directly, in the range 0 to 12, before the motion calls so that they run
                // under the new mode.
                show.m_nViewMode = r.Byte() % 13;
                show.SetMotion(r.Int(), r.Byte() & 1);
                show.SetItemMotionEx(r.Int(), r.Item(), 1, 1, r.Byte());
                break;
            }
            // Runs after each step rather than once at the end, so every intermediate state is
            // updated and framed.
            show.UpdateMotion();
            show.FrameRoot();
        }
    }
    // Parses what the steps left over, which may be zero bytes. The list is not checked: only a
    // crash or a sanitizer report counts.
    const std::vector<CAvatarViewDress> list = ParseAvatarViewDress(r.p, r.n);
    (void)list;
    return 0;
}
