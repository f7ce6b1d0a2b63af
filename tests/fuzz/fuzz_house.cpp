// The house scenes' pot, reaction, wallpaper, floor and photo operations driven by arbitrary
// bytes: pot numbers, kinds, stages, styles and items come from the input, as they come from the
// server. A scene number is loaded without its files (empty meshes, no icons), so every check of
// a pot, a list or an object reaches its bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "platform/gfx/Direct3D.h"
#include "system/effect/EffectMgr.h"
#include "system/files/ResourceMgr.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneResources.h"
#include "system/stage/StageScene.h"

namespace fuzz_house_target {

namespace {

// One world serves every input: its pointer is static and it is never deleted, so pot kinds and
// stages written during one run are still there when the next begins, unless a step overwrites
// them.
struct SHouseWorld {
    SHouseWorld()
    {
        // The null backend has to be chosen before the render system initializes, so that no real
        // graphics device is needed.
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        rs.Initialize();
        RegisterSceneResources(resources);
        effects.BuildFreeList();
        options.SetSceneEffect(true);
    }
    CRenderSysD3D rs;
    CResourceMgr resources;
    CEffectMgr effects;
    CGameOption options;
    CRoomSession room;
    CCohabitRoomSession house;
    CGardenData garden;
};

// Reads the input front to back without copying it, so the buffer must outlive the reader. Past
// the end it yields zeros and stays put, which lets a step begun on the last byte still finish.
class CReader {
public:
    CReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Each byte is widened to unsigned before its shift, since a byte of 128 or more shifted by 24
    // would overflow a signed int.
    int32_t Int() { return int32_t(uint32_t(Byte()) | uint32_t(Byte()) << 8 | uint32_t(Byte()) << 16 | uint32_t(Byte()) << 24); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace

} // namespace fuzz_house_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_house_target;
    static SHouseWorld* world = new SHouseWorld;
    CReader in(data, size);
    static const int32_t kScenes[4] = {39, 40, 41, 50};
    world->house.potStyle = in.Byte();
    world->garden.potStyle = in.Byte();
    world->house.ownerId = int8_t(in.Byte());
    world->room.localPlayerId = int8_t(in.Byte());
    // The scene is built anew for each input, after the styles and ids are set, and all steps of
    // that input act on it in turn.
    CStageScene scene(kScenes[in.Byte() & 3]);
    // The cap of 256 steps bounds the time one long input can take.
    for (int step = 0; step < 256 && in.More(); ++step) {
        const uint8_t op = in.Byte();
        // The signed cast makes negative pot numbers reachable: byte 255 gives -1 and byte 200
        // gives -56.
        const int32_t pot = int8_t(in.Byte());
        switch (op % 20) {
        case 0:
            // The range is tested here because this code indexes the array itself; the scene's
            // methods get the raw number. A refused pot leaves its kind and stage bytes unread, so
            // they start the next step.
            if (pot >= 0 && pot < CCohabitRoomSession::kPots) {
                world->house.pots[pot]->kind = in.Byte();
                world->house.pots[pot]->stage = in.Byte();
            }
            break;
        case 1:
            world->garden.pot->kind = in.Byte();
            world->garden.pot->stage = in.Byte();
            break;
        case 2:
            scene.PlantFlower(pot);
            break;
        case 3:
            scene.SetPlantStage(pot, int8_t(in.Byte()), int8_t(in.Byte()));
            break;
        case 4:
            scene.SetPotModel(pot);
            break;
        case 5:
            scene.ResetAllPots(int8_t(in.Byte()));
            break;
        case 6:
            scene.PlantFlowerMyHouse(pot);
            break;
        case 7:
            scene.SetPlantStageMyHouse(pot, int8_t(in.Byte()), int8_t(in.Byte()));
            break;
        case 8:
            scene.SetPotModelMyHouse(pot);
            break;
        case 9:
            scene.SetPotIndicator(int8_t(in.Byte()), pot);
            break;
        case 10:
            scene.SetPotIndicatorMyHouse(int8_t(in.Byte()), pot);
            break;
        case 11:
            // The cast back to unsigned turns -1 into 255, so here bad numbers lie above the range
            // instead of below zero.
            scene.ClearPotState(uint8_t(pot));
            break;
        case 12:
            scene.StopPotAnimation(uint8_t(pot));
            break;
        case 13:
            scene.StopPotAnimationMyHouse(uint8_t(pot));
            break;
        case 14:
            // Stored unchecked, so later steps run with whatever selection the input gave.
            scene.selectedPot = pot;
            break;
        case 15:
            scene.SetWallpaper(uint32_t(in.Int()));
            break;
        case 16:
            scene.SetFloor(in.Int());
            break;
        case 17:
            scene.SetHouseObjectTexture(uint32_t(in.Int()));
            break;
        case 18: {
            int32_t index = 0;
            // The coordinates are multiples of 8 from -1024 to 1016, so negative points are tried
            // too; the lowest bit of the pot byte serves as the flag.
            scene.PickMapObject(int8_t(in.Byte()) * 8, int8_t(in.Byte()) * 8, &index, pot & 1);
            break;
        }
        // Only remainder 19 lands here, for example op 39.
        default:
            scene.Update();
            break;
        }
    }
    return 0;
}
