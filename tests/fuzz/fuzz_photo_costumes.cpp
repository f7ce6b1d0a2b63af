// The photo booth's costume picker on server messages of any body: the own wear answer (13108)
// and the partner's wear (13109), several per input, dressing two avatar show controls whose
// models stand on one-bone skeletons. The dress table holds one-pieces, skin-textured items and
// expressions, so every dressing rule runs; slots and ids come from the input (half of the ids
// from that pool). Nothing may read outside a message, dress outside the slots, leak or crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "dialog/photo/PhotoCostumePicker.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

#include "FuzzAvatarFiles.h"

namespace fuzz_photo_costumes_target {

using namespace fuzzavatar;

namespace {
constexpr int32_t kPool[] = {0x7FFFFFFF, 0, -1, 10001, 20001, 30050, 30150, 40003, 60001, 60002, 90000, 90002};

void Entry(int32_t id, const char* mesh, int32_t code, bool skin)
{
    CDressEntry& e = GetDressTable().Get(id);
    e.m_strMeshFile = mesh;
    e.m_nPartCode = code;
    e.m_bSkinTextured = skin ? 1 : 0;
    for (std::string& texture : e.m_strSkinTex)
        texture = std::to_string(id) + "_skin.dds";
}

CResourceMgr* Setup()
{
    static char folder[] = "/tmp/qelfuzz-photocostumes-XXXXXX";
    EnterTempFolder(folder);
    std::filesystem::create_directories("Datas/Avatar");
    WriteShopSkeletons("Datas/Avatar");
    Entry(10001, "coat.msh", 2, false);
    Entry(20001, "trousers.msh", 3, false);
    Entry(30050, "dress_m.msh", 50, false);
    Entry(30150, "dress_w.msh", 150, true);
    Entry(40003, "body_trousers.msh", 3, false);
    Entry(60001, "smile.msh", 6, true);
    Entry(60002, "wink.msh", 106, false);
    auto* resources = new CResourceMgr;
    RegisterSceneResources(*resources);
    SaveStartDirectory();
    Ctl2D::CCtlAvtShow::CreateHierarchy();
    return resources;
}
} // namespace

} // namespace fuzz_photo_costumes_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_photo_costumes_target;
    static CResourceMgr* resources = Setup();
    (void)resources;
    Reader r{data, size, kPool, sizeof kPool / sizeof kPool[0]};
    CPlayerInfo own{}, partner{};
    own.m_gender = r.Byte() & 1;
    partner.m_gender = r.Byte() & 1;
    own.m_bodyVariant = r.Byte();
    partner.m_bodyVariant = r.Byte();
    for (int slot = 0; slot < 22; ++slot) {
        own.m_wornItems[slot] = slot < 4 ? r.Item() : 0x7FFFFFFF;
        partner.m_wornItems[slot] = slot < 4 ? r.Item() : 0x7FFFFFFF;
    }
    Ctl2D::CCtlAvtShow ownShow, partnerShow;
    const Ctl2D::SRectI rect{0, 0, 100, 100};
    ownShow.Create("own", &rect, nullptr);
    partnerShow.Create("partner", &rect, nullptr);
    SetCurrentPackage("Datas\\Avatar.bin");
    ownShow.SetAvatarFromSkeleton(Ctl2D::CCtlAvtShow::SharedSkeleton(Ctl2D::CCtlAvtShow::kMaleBase), own.m_gender);
    partnerShow.SetAvatarFromSkeleton(Ctl2D::CCtlAvtShow::SharedSkeleton(Ctl2D::CCtlAvtShow::kFemaleBase), partner.m_gender);
    {
        CPhotoCostumePicker picker(&ownShow, &own, &partnerShow, &partner);
        picker.Create();
        for (int step = 0; step < 8 && r.n; ++step) {
            const uint16_t id = r.Byte() & 1 ? CPhotoCostumePicker::kMsgWearAck : CPhotoCostumePicker::kMsgPartnerWear;
            // A body of 0..15 bytes: whole, cut short or with bytes left over.
            const size_t length = std::min<size_t>(r.Byte() % 16, r.n);
            CMsg msg(id, r.p, length);
            r.p += length;
            r.n -= length;
            picker.OnNetMsg(msg);
            if (msg.GetReadPos() > length)
                __builtin_trap();
        }
    }
    ResetCurrentPackage();
    return 0;
}
