// The 3D side of the room's entry: the room camera, the stage scene by the room's style (or the
// house's kind), the light, the seats' saved item bytes and interaction values, the six
// portrait render targets and the house's task marker billboard.
#include <cstdio>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "platform/gfx/Device.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/room/RoomHouseTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Texture.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr int kStateWeb = 17;
constexpr int kSoundEntry = 3;
constexpr uint32_t kPortraitWidth = 99;
constexpr uint32_t kPortraitHeight = 80;

// Null when there is no scene manager or no root, so callers test the result before adding a node.
CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

void LogStage(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text);
}

} // namespace

// Maps a room style to its stage scene number; any style not listed, including new ones, gets
// scene 52.
int32_t CStateRoom::StageSceneOf(int32_t roomStyle)
{
    switch (roomStyle) {
    case 9: return 46;
    case 10: return 47;
    case 11: return 48;
    case 12: return 44;
    case 13: return 45;
    case 101: return 16777215;
    default: return 52;
    }
}

// Kinds 1, 2 and 3 give scenes 39, 40 and 41. Any other kind gives -1, which CreateHouseStage
// takes as "no stage to build".
int32_t CStateRoom::HouseStageSceneOf(uint8_t houseKind)
{
    return houseKind >= 1 && houseKind <= 3 ? 38 + houseKind : -1;
}

// Clears the scene, so it has to run before CreateStage, PrepareSeats and CreateTaskMarker hang
// their nodes on the root.
void CStateRoom::CreateRoomCamera()
{
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    delete m_camera;
    m_camera = CCamera::CreateLookAt({0, 72, -600}, {0, 250, 200});
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ChangeCamera(m_camera);
}

void CStateRoom::CreateHouseStage(uint8_t kind)
{
    const int32_t scene = HouseStageSceneOf(kind);
    // Returns before the delete, so an unknown kind leaves m_stage as it was.
    if (scene < 0)
        return;
    delete m_stage;
    m_stage = new CStageScene(scene);
}

void CStateRoom::CreateStage()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // A house picks its stage by house kind, any other room by its style. Both paths only fill
    // m_stage; attaching it to the scene root is done once, below.
    if (room->houseRoom) {
        CreateHouseStage(room->houseByteB);
    } else {
        delete m_stage;
        m_stage = new CStageScene(StageSceneOf(room->roomStyle));
    }
    CSceneNode* root = SceneRoot();
    if (m_stage && root && m_stage->GetSceneRoot())
        root->AddChild(m_stage->GetSceneRoot());
}

void CStateRoom::PrepareSeats()
{
    // The light of the room.
    delete m_light;
    m_light = new CLightNode;
    m_light->SetDirection(-1, -1, 1);
    m_light->diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    if (CSceneNode* root = SceneRoot())
        root->AddChild(m_light);
    // The background music plays again, unless the way here was the web pages (which keep it).
    CStateMgr* states = CStateMgr::Get();
    CSoundMgr* sound = CSoundMgr::Get();
    // A missing state manager counts as not coming from the web pages, so the music is restarted
    // then too. The entry sound below plays in either case.
    if (sound && !(states && states->GetPreviousStateId() == kStateWeb)) {
        sound->SetRestartFlag(true);
        sound->SetMusicOff(false);
    }
    if (sound)
        sound->PlayEffect(kSoundEntry, 1, false);
    // The seats' shown props: an actor's ten item bytes are saved, a seat without actor saves
    // zeros; a furniture sitter's first byte moves to the saved copy (the sitter does not show
    // it until it stands up).
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; seat < kSeats; ++seat) {
        CRoomAvatar* actor = m_seatActors[seat];
        // The saved bytes are indexed by item byte first and seat second, the reverse of the
        // actor's own array.
        for (int b = 0; b < kItemBytes; ++b)
            m_savedItemBytes[b][seat] = actor ? actor->m_byCostume[b] : 0;
        const CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
        // Has to follow the copy above: clearing the byte first would save a zero and lose the
        // item. A furniturePlace below kFurniturePlaces means the player sits on furniture.
        if (actor && player && player->m_room.furniturePlace < roomhouse::kFurniturePlaces)
            actor->m_byCostume[0] = 0;
        m_savedHeading[seat] = 0;
        // -1 stands for no partner, because 0 is a valid seat.
        m_partnerSeat[seat] = -1;
        m_busyEntry[seat] = 0;
    }
    m_inviteQuestionShown = 0;
}

// Makes one small render target per playing seat and remembers the current target. A seat whose
// target fails is logged and left with a null surface while the others are still made, so users of
// a surface must test it.
void CStateRoom::CreatePortraitTargets()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CTextureMgr* textures = CTextureMgr::Get();
    if (!rs || !textures)
        return;
    // Drops targets from an earlier call first; otherwise their pointers would be overwritten and
    // the references lost.
    ReleasePortraitTargets();
    rs->GetRenderTarget(0, &m_savedRenderTarget);
    char name[16];
    for (int n = 0; n < kPlayingSeats; ++n) {
        std::snprintf(name, sizeof name, "Surface%d", n + 1);
        // Names run Surface1, Surface2 and so on for seats 0, 1 and up. A handle of 0 means no
        // texture was made.
        m_portraitTextures[n] =
            textures->CreateNamedTexture(name, kPortraitWidth, kPortraitHeight, TEXKIND_RENDERTARGET, plat::gfx::FMT_A8R8G8B8);
        plat::gfx::Texture* texture = m_portraitTextures[n] ? textures->GetD3DTexture(m_portraitTextures[n]) : nullptr;
        if (!texture || plat::gfx::Failed(texture->GetSurfaceLevel(0, &m_portraitSurfaces[n]))) {
            m_portraitSurfaces[n] = nullptr;
            LogStage("CStateRoom::Initialize", "a seat portrait's render target could not be made");
        }
    }
}

// Gives back the surfaces, then the remembered target, then the textures. Each pointer and handle
// is cleared afterwards, so a second call, or one before anything was created, does nothing.
void CStateRoom::ReleasePortraitTargets()
{
    for (plat::gfx::Surface*& surface : m_portraitSurfaces) {
        if (surface)
            surface->Release();
        surface = nullptr;
    }
    if (m_savedRenderTarget)
        m_savedRenderTarget->Release();
    m_savedRenderTarget = nullptr;
    CTextureMgr* textures = CTextureMgr::Get();
    for (uint32_t& handle : m_portraitTextures) {
        if (handle && textures)
            textures->ReleaseTexture(handle);
        handle = 0;
    }
}

// Builds the marker only in the player's own house. The three frame lists are loaded before the
// kind is checked, so they are set even when no marker follows.
void CStateRoom::CreateTaskMarker()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || !IsOwnHouseRoom())
        return;
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        // Marker state 255 shows the task picture, 0 the running task, 1 the finished one.
        std::vector<STexRect> frames;
        pics->GetPic("Room\\task.an", &frames);
        // The slot is the marker state plus one in eight bits: 255 goes to slot 0, 0 to slot 1 and
        // 1 to slot 2.
        SetTaskMarkerFrames(0, frames);
        pics->GetPic("Room\\tasking.an", &frames);
        SetTaskMarkerFrames(1, frames);
        pics->GetPic("Room\\tasked.an", &frames);
        SetTaskMarkerFrames(2, frames);
    }
    static const plat::math::Vector3 kPlaces[3] = {
        {-343.22f, 72.0f, -73.0f}, {-331.59f, 72.38f, -33.3f}, {-318.237f, 82.33f, -80.68f}};
    const uint8_t kind = room->houseByteB;
    // Guards the table index below: kinds 1..3 use places 0..2.
    if (kind < 1 || kind > 3)
        return;
    delete m_taskMarker;
    m_taskMarker = CBillboardSet::Create();
    m_taskMarker->CreateBillboard({0, 0, 0}, 13, 13);
    m_taskMarker->useRect = 1;
    m_taskMarker->localPosition = kPlaces[kind - 1];
    m_taskMarker->dirty = 1;
    if (CSceneNode* root = SceneRoot())
        root->AddChild(m_taskMarker);
}

void CStateRoom::ShowTaskMarkerFrame(const STexRect& frame)
{
    // The marker exists only after CreateTaskMarker has succeeded, so in other rooms the call has
    // no effect.
    if (m_taskMarker)
        m_taskMarker->ShowFrame(frame);
}
