// The wallpaper of the house scenes: a texture of the house style's table set on the style's
// wall object.
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "system/stage/StageClock.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/stage/StageScene.h"

namespace {

constexpr int kWallpaperRoomState = 6;
constexpr int kWallpaperCohabitState = 26;
constexpr uint32_t kFirstWallpaper = 400101;

const char* const kWallpapers[3][4] = {
    {"wallpaper1.dds", "wallpaper2.dds", "wallpaper4.dds", "wallpaper3.dds"},
    {"wallpaper8.dds", "wallpaper5.dds", "wallpaper7.dds", "wallpaper6.dds"},
    {"wallpaper09.dds", "wallpaper11.dds", "wallpaper10.dds", "wallpaper12.dds"},
};
const uint32_t kWallObjects[3] = {9, 12, 15};
// The house scene whose wall object each style names.
const int32_t kStyleScenes[3] = {39, 40, 41};

// The house style of the session of the current state; false in other states.
bool SessionStyle(int32_t* style)
{
    const int state = StageCurrentState();
    if (state == kWallpaperRoomState) {
        const CRoomSession* room = CRoomSession::Get();
        if (room)
            *style = room->houseByteB;
        return room != nullptr;
    }
    if (state == kWallpaperCohabitState) {
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        if (house)
            *style = house->houseStyle;
        return house != nullptr;
    }
    return false;
}

bool SessionWallpaper(uint32_t* item)
{
    const int state = StageCurrentState();
    if (state == kWallpaperRoomState && CRoomSession::Get()) {
        *item = uint32_t(CRoomSession::Get()->houseValueB);
        return true;
    }
    if (state == kWallpaperCohabitState && CCohabitRoomSession::Get()) {
        *item = uint32_t(CCohabitRoomSession::Get()->wallpaperItem);
        return true;
    }
    return false;
}

} // namespace

void CStageScene::ApplyWallpaper()
{
    uint32_t item = 0;
    if (SessionWallpaper(&item))
        SetWallpaper(item);
}

void CStageScene::SetWallpaper(uint32_t itemId)
{
    int32_t style = 0;
    if (itemId == 0 || !SessionStyle(&style))
        return;
    const uint32_t index = itemId - kFirstWallpaper;
    if (index > 3 || style < 1 || style > 3)
        return;
    // The style's wall must be a wall of this scene: another house's style would name an object
    // this scene does not have (or one that is not its wall).
    if (kStyleScenes[style - 1] != sceneNumber) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, "system\\StageScene", 0, "CStageScene::SetWallpaper",
                       "house style does not fit the scene: no wallpaper");
        return;
    }
    const uint32_t wall = kWallObjects[style - 1];
    if (wall >= objectCount)
        return;
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    SetCurrentPackage("Datas\\scene\\Mapobj\\CohabitSet\\wallpaper.bin");
    const uint32_t handle = textures->LoadTexture(kWallpapers[style - 1][index], 1, true, false);
    ResetCurrentPackage();
    if (wallpaper)
        textures->ReleaseTexture(wallpaper);
    wallpaper = handle;
    if (handle)
        SetObjectTexture(wall, handle);
}
