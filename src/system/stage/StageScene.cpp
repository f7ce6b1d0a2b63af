/*
 * Maps scene numbers to package files and walk masks, and wraps a scene's life around Load and
 * Unload. RemapSceneNumber depends on the current room session, while GetPackageName and
 * LoadsWalkMask look at the number alone. The frame list and texture calls accept an index past
 * the end, which the per-frame programs rely on.
 */
#include "system/stage/StageScene.h"

#include <cstdio>
#include <string>

#include "data/room/RoomSession.h"
#include "system/effect/EffectMgr.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/MapObject.h"

namespace {

// Packages 31..62 of the table; 0..30 are "scn%04d.bin".
const char* const kNamedPackages[] = {
    "Scn_MJ.bin",           "ScnXinZuo.bin",         "ScnWanShengJie.bin",    "SCN0034.bin",
    "SCN0036.bin",          "SCN0037.bin",           "Scn_XuHuan.bin",        "MonsterRoom.bin",
    "ScnCohabitHouse1.bin", "ScnCohabitHouse2.bin",  "ScnCohabitHouse3.bin",  "Scn_xingwu.bin",
    "Scn_heibai.bin",       "ScnRm_CandyNormal.bin", "ScnRm_CandyNight.bin",  "MerryRoomA.bin",
    "MerryRoomB.bin",       "MerryRoomC.bin",        "ScnCommunityHall.bin",  "ScnMyHouse.bin",
    "ScnCommunity.bin",     "ScnRoom.bin",           "ScnMerryRoom.bin",      "ScnRoom_Night.bin",
    "ScnSuperStar_1.bin",   "ScnSuperStar_2.bin",    "ScnSuperStar_3.bin",    "ScnSuperStar_4.bin",
    "ScnSuperStar_5.bin",   "ScnChristmasRoom.bin",  "ScnNewYearRoom.bin",    "SCN0036.bin",
};
// A name's slot is its index plus 31, so index 11 is slot 42. Inserting or dropping one would
// shift the packages of all later numbers.
static_assert(sizeof kNamedPackages / sizeof kNamedPackages[0] == 32);

const std::vector<uint32_t> kNoList;

} // namespace

const char* CStageScene::GetPackageName(int32_t number)
{
    // Built once (thread-safe static initialisation): loading threads build scenes too.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> names;
        char text[32];
        for (int i = 0; i <= 30; ++i) {
            std::snprintf(text, sizeof text, "scn%04d.bin", i);
            names.push_back(std::string("Datas\\Scene\\") + text);
        }
        for (const char* name : kNamedPackages)
            names.push_back(std::string("Datas\\Scene\\") + name);
        return names;
    }();
    int32_t slot = number;
    // 256 and 257 reuse the packages of 42 and 43. They are tested before the range check, which
    // would turn them away.
    if (number == 256)
        slot = 42;
    else if (number == 257)
        slot = 43;
    else if (number < 0 || number > 62)
        return nullptr;
    // The table is never changed after it is built, so the returned pointer stays valid for
    // callers that keep it.
    return table[size_t(slot)].c_str();
}

bool CStageScene::LoadsWalkMask(int32_t n)
{
    return (n >= 37 && n <= 41) || (n >= 44 && n <= 48) || n == 50 || n == 52 || n == 53 || n == 60 || n == 61 ||
           n == kNoPackageScene;
}

int32_t CStageScene::RemapSceneNumber(int32_t number)
{
    const CRoomSession* room = CRoomSession::Get();
    // Scene 12 needs a room session whose sceneByte is 1; without a session it becomes 13. Scene
    // 52 is the reverse and stays 52 without one.
    if (number == 12 && !(room && room->sceneByte == 1))
        return 13;
    if (number == 52 && room && room->roomKind == 1)
        return 53;
    return number;
}

CStageScene::CStageScene(int32_t number)
{
    for (SPot& pot : pots)
        pot.idle = 1;
    // SPot starts as idle, so the own house's pot has to be cleared explicitly. This and the
    // effect reset come before Load, which could otherwise have its own work undone.
    myHousePot.idle = 0;
    if (CEffectMgr* effects = CEffectMgr::Get())
        effects->ResetAll();
    Load(number);
}

CStageScene::~CStageScene()
{
    Unload();
    for (auto& list : plantIcons)
        list.clear();
}

const std::vector<uint32_t>& CStageScene::GetFrameList(uint32_t i) const
{
    // The result is a reference, so the empty list must be a lasting object. FrameStep ignores an
    // empty list, so a missing one leaves the texture alone.
    return i < frameLists.size() ? frameLists[i] : kNoList;
}

void CStageScene::SetObjectTexture(uint32_t index, uint32_t handle)
{
    CModelNode* node = GetObjectNode(index);
    if (node && node->GetMeshInstance())
        node->GetMeshInstance()->SetTexture(handle);
}

void CStageScene::RenderMapObjectOverlay()
{
    if (controller)
        controller->RenderOverlay();
}
