// The photo of a shared house's residents (see CohabitPhoto.h): the two residents of the house
// block posed in `Avt_Host` and `Avt_Partner`, drawn once over the booth's background into the
// place's 408 x 280 target, which the house scene's photo frame shows; the drawn pixels are kept
// and put back into the target after a device reset, which makes it anew and empty.
#include "state/CohabitPhoto.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "platform/math/Matrix.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/SeatModels.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Texture.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/LightNode.h"
#include "system/stage/StageScene.h"

namespace cohabitphoto {

namespace {

constexpr const char* kSource = ".\\state\\CohabitPhoto";
constexpr uint32_t kPoseCategory = 79;
constexpr uint8_t kPhotoViewMode = 10;
constexpr float kBackgroundDepth = 5000.0f;
constexpr const char* kFolder = "PhotoSticker\\";

void LogPhoto(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, function, text.c_str());
}

struct SBackgroundVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

// A resident of the house block as a player record: the look bytes and the ten worn items of
// part slots 0..9; the other slots stay empty.
void FillResident(CPlayerInfo& record, const SHousePhoto& photo, int who)
{
    record.Reset();
    record.m_gender = photo.sex[who];
    record.m_bodyShape = photo.bodySize[who];
    record.m_bodyVariant = photo.skinTone[who];
    for (int slot = 0; slot < 10; ++slot)
        record.m_wornItems[slot] = photo.dress[who][slot];
}

// The system-memory surface the photo's pixels pass through on their way out of the target and
// back into it (render targets cannot be locked); made once, kept across device resets.
bool MakePhotoCopy(plat::gfx::Device& device, plat::gfx::Surface*& copy, const char* function)
{
    if (copy)
        return true;
    if (plat::gfx::Succeeded(device.CreateOffscreenPlainSurface(kCohabitPhotoWidth, kCohabitPhotoHeight,
                                                                plat::gfx::FMT_A8R8G8B8, plat::gfx::POOL_SYSTEMMEM,
                                                                &copy)))
        return true;
    copy = nullptr;
    LogPhoto(function, "no system-memory surface for the photo");
    return false;
}

} // namespace

bool Build(SCohabitPhoto& photo)
{
    SetCurrentPackage("Datas\\avatar.bin");
    photo.shows[0] = dynamic_cast<Ctl2D::CCtlAvtShow*>(lobbyui::Find("Avt_Host"));
    photo.shows[1] = dynamic_cast<Ctl2D::CCtlAvtShow*>(lobbyui::Find("Avt_Partner"));
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (!house || house->photo.present != 1)
        return false;
    const SHousePhoto& block = house->photo;
    CreateTarget(photo);
    CMotionLib* motions = CMotionLib::Get();
    for (int who = 0; who < 2; ++who) {
        Ctl2D::CCtlAvtShow* show = photo.shows[who];
        if (!show) {
            LogPhoto("cohabitphoto::Build", who ? "the screen has no Avt_Partner" : "the screen has no Avt_Host");
            continue;
        }
        CPlayerInfo record;
        FillResident(record, block, who);
        show->SetViewMode(kPhotoViewMode);
        const uint8_t male = record.m_gender == 1 ? 1 : 0;
        show->SetAvatar(CreatePlayerAvatar(record, false, true, false), male);
        show->SetCamera(block.positions[who][0], block.positions[who][1], block.positions[who][2]);
        show->m_fTurn = block.directions[who][0];
        show->m_fTilt = block.directions[who][1];
        show->m_fZoom = block.directions[who][2];
        // A pose index outside the category finds no clip: the resident stands as built.
        const int32_t pose = block.poseMotion[who];
        CMotion* clip = motions && pose >= 0 ? motions->GetMotion(kPoseCategory, uint32_t(pose), male) : nullptr;
        if (clip && show->m_pMain)
            show->m_pMain->PlayMotion(clip, 0, true, 0, 0, -1, -1);
        show->SetAnimPlaying(block.animate[who]);
        show->m_fFrameScale = 1.0f;
    }
    photo.label = lobbyui::Find("lbl_Avt_photo");
    return true;
}

void CreateTarget(SCohabitPhoto& photo)
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    Release(photo);
    photo.texture = textures->CreateNamedTextureInfo(photo.textureName, kCohabitPhotoWidth, kCohabitPhotoHeight,
                                                     TEXKIND_RENDERTARGET, plat::gfx::FMT_A8R8G8B8);
    if (!textures->IsValid(photo.texture.handle)) {
        LogPhoto("cohabitphoto::CreateTarget", "the photo's render target could not be made");
        return;
    }
    roomseats::TakePortraitSurface(photo.texture.handle, photo.surface);
}

void ReleaseSurfaces(SCohabitPhoto& photo)
{
    if (photo.surface)
        photo.surface->Release();
    photo.surface = nullptr;
    if (photo.copy)
        photo.copy->Release();
    photo.copy = nullptr;
}

void Release(SCohabitPhoto& photo)
{
    ReleaseSurfaces(photo);
    if (photo.texture.handle)
        if (CTextureMgr* textures = CTextureMgr::Get())
            textures->ReleaseTexture(photo.texture.handle);
    photo.texture = STexRect{};
}

void DrawBackground(int32_t background)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device)
        return;
    plat::math::Matrix identity, projection;
    plat::math::MatrixIdentity(&identity);
    plat::math::MatrixOrthoOffCenterLH(&projection, 0.0f, float(kCohabitPhotoWidth), float(kCohabitPhotoHeight), 0.0f,
                                       5.0f, 70000.0f);
    rs->SetWorldTransform(&identity);
    rs->SetViewTransform(&identity);
    rs->SetProjectionTransform(&projection);
    rs->SetLighting(false);
    rs->SetDepthState(false, false);
    rs->SetAlphaTest(1, 0);
    rs->SetBlendMode(4, 5);
    rs->SetTextureAddress(0, 2);
    // The quad faces away once its rows run downwards: no culling for this plain quad.
    rs->SetCullMode(0);
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        try {
            pics->LoadPics(kFolder, 0);
        } catch (const CQelException& e) {
            LogPhoto("cohabitphoto::DrawBackground", e.GetMessage());
        }
    }
    // After the folder: the picture manager puts the start package back when it is done.
    SetCurrentPackage("Datas\\UI.bin");
    char name[64];
    std::snprintf(name, sizeof name, "PhotoSticker\\PS_BG_%d.png", int(background));
    CTextureMgr* textures = CTextureMgr::Get();
    const STexRect picture = textures ? textures->LoadTextureInfo(name, 1, false, false) : STexRect{};
    if (!picture.handle) {
        // The photo keeps the cleared black behind the residents.
        LogPhoto("cohabitphoto::DrawBackground", std::string("no background picture ") + name);
        return;
    }
    // The picture's own part of its texture, drawn over the whole target.
    const uint32_t texW = textures->GetSurfaceWidth(picture.handle), texH = textures->GetSurfaceHeight(picture.handle);
    const float u = texW ? float(textures->GetWidth(picture.handle)) / float(texW) : 1.0f;
    const float v = texH ? float(textures->GetHeight(picture.handle)) / float(texH) : 1.0f;
    const float w = float(kCohabitPhotoWidth), h = float(kCohabitPhotoHeight);
    const SBackgroundVertex quad[4] = {
        {0.0f, 0.0f, kBackgroundDepth, 0xFFFFFFFFu, 0.0f, 0.0f},
        {w, 0.0f, kBackgroundDepth, 0xFFFFFFFFu, u, 0.0f},
        {0.0f, h, kBackgroundDepth, 0xFFFFFFFFu, 0.0f, v},
        {w, h, kBackgroundDepth, 0xFFFFFFFFu, u, v},
    };
    rs->SetTexture(0, picture.handle);
    device->SetFVF(plat::gfx::FVF_XYZ | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
    device->DrawPrimitiveUP(plat::gfx::PT_TRIANGLESTRIP, 2, quad, sizeof(SBackgroundVertex));
    rs->SetTexture(0, 0);
    textures->ReleaseTexture(picture.handle);
}

void Render(SCohabitPhoto& photo, CStageScene* stage)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (!rs || !rs->GetDevice() || !photo.surface)
        return;
    // The frame's target, viewport and matrices come back when the pass ends.
    roomseats::CPortraitPass pass(*rs);
    const plat::gfx::Viewport viewport{0, 0, kCohabitPhotoWidth, kCohabitPhotoHeight, 0.0f, 1.0f};
    rs->SetRenderTarget(0, photo.surface);
    rs->SetViewport(&viewport);
    rs->Clear(3, 0, 1.0f, 0);
    DrawBackground(house ? house->photo.background : 0);
    plat::math::Matrix view, projection;
    const plat::math::Vector3 eye(0, 0, -120), at(0, 3, 0), up(0, 1, 0);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    plat::math::MatrixOrthoLH(&projection, 128.0f, 87.0f, 5.0f, 75000.0f);
    rs->SetViewTransform(&view);
    rs->SetProjectionTransform(&projection);
    rs->SetLighting(true);
    // The residents hide their own far sides: depth on again after the flat background.
    rs->SetDepthState(true, true);
    CLightNode light;
    light.SetDirection(-1, -1, 1);
    light.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    light.Update();
    light.SetToDevice(0);
    // The partner first, then the host.
    for (Ctl2D::CCtlAvtShow* show : {photo.shows[1], photo.shows[0]}) {
        if (!show || !show->m_pMain)
            continue;
        show->FrameRoot();
        show->m_pMain->Render();
        if (show->m_pMain->m_pWingsChild)
            show->m_pMain->m_pWingsChild->Render();
    }
    if (stage)
        stage->SetHouseObjectTexture(photo.texture.handle);
    Capture(photo);
}

void Capture(SCohabitPhoto& photo)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device || !photo.surface)
        return;
    if (!MakePhotoCopy(*device, photo.copy, "cohabitphoto::Capture"))
        return;
    if (plat::gfx::Failed(device->GetRenderTargetData(photo.surface, photo.copy))) {
        LogPhoto("cohabitphoto::Capture", "the photo could not be read back");
        return;
    }
    plat::gfx::LockedRect locked{};
    if (plat::gfx::Failed(photo.copy->LockRect(&locked, nullptr, plat::gfx::LOCK_READONLY)) || !locked.pBits ||
        locked.Pitch <= 0)
        return;
    const size_t bytes = (size_t(locked.Pitch) * kCohabitPhotoHeight) & ~size_t(3);
    photo.pixels.assign(bytes / 4, 0);
    std::memcpy(photo.pixels.data(), locked.pBits, bytes);
    photo.pitch = uint32_t(locked.Pitch);
    photo.copy->UnlockRect();
}

void Restore(SCohabitPhoto& photo)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!photo.surface && photo.texture.handle)
        if (CTextureMgr* textures = CTextureMgr::Get(); textures && textures->IsValid(photo.texture.handle))
            roomseats::TakePortraitSurface(photo.texture.handle, photo.surface);
    const uint32_t rowBytes = kCohabitPhotoWidth * 4;
    if (!device || !photo.surface || photo.pitch < rowBytes ||
        photo.pixels.size() < size_t(photo.pitch / 4) * kCohabitPhotoHeight)
        return;
    // Render targets cannot be locked: the pixels go into the system-memory copy, and from there
    // into the target. The kept size is never trusted as the copy's: each row is copied within
    // both.
    if (!MakePhotoCopy(*device, photo.copy, "cohabitphoto::Restore"))
        return;
    plat::gfx::LockedRect locked{};
    if (plat::gfx::Failed(photo.copy->LockRect(&locked, nullptr, 0))) {
        LogPhoto("cohabitphoto::Restore", "the photo's system-memory copy could not be locked");
        return;
    }
    if (!locked.pBits || locked.Pitch < int32_t(rowBytes)) {
        photo.copy->UnlockRect();
        return;
    }
    const uint32_t words = photo.pitch / 4;
    for (uint32_t y = 0; y < kCohabitPhotoHeight; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * uint32_t(locked.Pitch),
                    &photo.pixels[size_t(y) * words], rowBytes);
    photo.copy->UnlockRect();
    if (plat::gfx::Failed(device->UpdateSurface(photo.copy, nullptr, photo.surface, nullptr)))
        LogPhoto("cohabitphoto::Restore", "the photo could not be put back into its target");
}

void ClearAvatars(SCohabitPhoto& photo)
{
    for (Ctl2D::CCtlAvtShow* show : photo.shows) {
        if (!show)
            continue;
        if (show->m_pPicture)
            show->m_pPicture->SetVisible(false);
        show->SetPicture("");
        show->m_nFramePart = Ctl2D::CCtlAvtShow::kNoFramePart;
        show->SetViewMode(0);
    }
}

} // namespace cohabitphoto
