// The cohabit photo of a house room: the two residents built from the house block and posed in
// the photo shows `Avt_Host` and `Avt_Partner`, drawn once over the booth's background picture
// `PhotoSticker\PS_BG_<n>.png` into the 408 x 280 target "cohabitphoto1", which the house
// scene's photo frame then shows; the drawn pixels are kept and put back into the target after a
// device reset, which makes it anew and empty. The drawing needs the device inside its scene, so
// it runs in the room's render slot like the seat portraits.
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
#include "data/room/RoomSession.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "platform/math/Matrix.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/SeatModels.h"
#include "state/room/StateRoom.h"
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

namespace {

constexpr uint32_t kPoseCategory = 79;
constexpr uint8_t kPhotoViewMode = 10;
constexpr float kBackgroundDepth = 5000.0f;
constexpr const char* kFolder = "PhotoSticker\\";

void LogPhoto(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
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

void CStateRoom::BuildCohabitPhoto()
{
    SetCurrentPackage("Datas\\avatar.bin");
    m_photo.shows[0] = dynamic_cast<Ctl2D::CCtlAvtShow*>(lobbyui::Find("Avt_Host"));
    m_photo.shows[1] = dynamic_cast<Ctl2D::CCtlAvtShow*>(lobbyui::Find("Avt_Partner"));
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (!house || house->photo.present != 1)
        return;
    const SHousePhoto& photo = house->photo;
    CreateCohabitPhotoTarget();
    CMotionLib* motions = CMotionLib::Get();
    for (int who = 0; who < 2; ++who) {
        Ctl2D::CCtlAvtShow* show = m_photo.shows[who];
        if (!show) {
            LogPhoto("CStateRoom::BuildCohabitPhoto", who ? "the screen has no Avt_Partner" : "the screen has no Avt_Host");
            continue;
        }
        CPlayerInfo record;
        FillResident(record, photo, who);
        show->SetViewMode(kPhotoViewMode);
        const uint8_t male = record.m_gender == 1 ? 1 : 0;
        show->SetAvatar(CreatePlayerAvatar(record, false, true, false), male);
        show->SetCamera(photo.positions[who][0], photo.positions[who][1], photo.positions[who][2]);
        show->m_fTurn = photo.directions[who][0];
        show->m_fTilt = photo.directions[who][1];
        show->m_fZoom = photo.directions[who][2];
        // A pose index outside the category finds no clip: the resident stands as built.
        const int32_t pose = photo.poseMotion[who];
        CMotion* clip = motions && pose >= 0 ? motions->GetMotion(kPoseCategory, uint32_t(pose), male) : nullptr;
        if (clip && show->m_pMain)
            show->m_pMain->PlayMotion(clip, 0, true, 0, 0, -1, -1);
        show->SetAnimPlaying(photo.animate[who]);
        show->m_fFrameScale = 1.0f;
    }
    m_photo.label = lobbyui::Find("lbl_Avt_photo");
}

void CStateRoom::CreateCohabitPhotoTarget()
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    ReleaseCohabitPhoto();
    m_photo.texture = textures->CreateNamedTextureInfo(kCohabitPhotoTexture, kCohabitPhotoWidth, kCohabitPhotoHeight,
                                                       TEXKIND_RENDERTARGET, plat::gfx::FMT_A8R8G8B8);
    if (!textures->IsValid(m_photo.texture.handle)) {
        LogPhoto("CStateRoom::CreateCohabitPhotoTarget", "the photo's render target could not be made");
        return;
    }
    roomseats::TakePortraitSurface(m_photo.texture.handle, m_photo.surface);
}

void CStateRoom::ReleaseCohabitPhoto()
{
    if (m_photo.surface)
        m_photo.surface->Release();
    m_photo.surface = nullptr;
    if (m_photo.copy)
        m_photo.copy->Release();
    m_photo.copy = nullptr;
    if (m_photo.texture.handle)
        if (CTextureMgr* textures = CTextureMgr::Get())
            textures->ReleaseTexture(m_photo.texture.handle);
    m_photo.texture = STexRect{};
}

void CStateRoom::StepCohabitPhoto()
{
    if (m_photo.taken) {
        // After a device reset the target is made anew and empty: its surface is taken again
        // and the kept pixels go back into it (the photo is drawn once per room screen).
        if (m_portraitsDirty && !m_photo.surface && m_photo.texture.handle)
            if (CTextureMgr* textures = CTextureMgr::Get(); textures && textures->IsValid(m_photo.texture.handle)) {
                roomseats::TakePortraitSurface(m_photo.texture.handle, m_photo.surface);
                RestoreCohabitPhoto();
            }
        return;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (!house || house->photo.present != 1 || !room || room->houseRoom != 1 || !m_initialised)
        return;
    RenderCohabitPhoto();
    ClearPhotoAvatars();
    m_photo.taken = 1;
}

void CStateRoom::DrawPhotoBackground()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (!device || !house)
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
            LogPhoto("CStateRoom::RenderCohabitPhoto", e.GetMessage());
        }
    }
    // After the folder: the picture manager puts the start package back when it is done.
    SetCurrentPackage("Datas\\UI.bin");
    char name[64];
    std::snprintf(name, sizeof name, "PhotoSticker\\PS_BG_%d.png", int(house->photo.background));
    CTextureMgr* textures = CTextureMgr::Get();
    const STexRect picture = textures ? textures->LoadTextureInfo(name, 1, false, false) : STexRect{};
    if (!picture.handle) {
        // The photo keeps the cleared black behind the residents.
        LogPhoto("CStateRoom::RenderCohabitPhoto", std::string("no background picture ") + name);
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

void CStateRoom::RenderCohabitPhoto()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetDevice() || !m_photo.surface)
        return;
    {
        // The frame's target, viewport and matrices come back when the pass ends.
        roomseats::CPortraitPass pass(*rs);
        const plat::gfx::Viewport viewport{0, 0, kCohabitPhotoWidth, kCohabitPhotoHeight, 0.0f, 1.0f};
        rs->SetRenderTarget(0, m_photo.surface);
        rs->SetViewport(&viewport);
        rs->Clear(3, 0, 1.0f, 0);
        DrawPhotoBackground();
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
        for (Ctl2D::CCtlAvtShow* show : {m_photo.shows[1], m_photo.shows[0]}) {
            if (!show || !show->m_pMain)
                continue;
            show->FrameRoot();
            show->m_pMain->Render();
            if (show->m_pMain->m_pWingsChild)
                show->m_pMain->m_pWingsChild->Render();
        }
        if (m_stage)
            m_stage->SetHouseObjectTexture(m_photo.texture.handle);
        CaptureCohabitPhoto();
    }
}

void CStateRoom::CaptureCohabitPhoto()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device || !m_photo.surface)
        return;
    if (!MakePhotoCopy(*device, m_photo.copy, "CStateRoom::CaptureCohabitPhoto"))
        return;
    if (plat::gfx::Failed(device->GetRenderTargetData(m_photo.surface, m_photo.copy))) {
        LogPhoto("CStateRoom::CaptureCohabitPhoto", "the photo could not be read back");
        return;
    }
    plat::gfx::LockedRect locked{};
    if (plat::gfx::Failed(m_photo.copy->LockRect(&locked, nullptr, plat::gfx::LOCK_READONLY)) || !locked.pBits ||
        locked.Pitch <= 0)
        return;
    const size_t bytes = (size_t(locked.Pitch) * kCohabitPhotoHeight) & ~size_t(3);
    m_photo.pixels.assign(bytes / 4, 0);
    std::memcpy(m_photo.pixels.data(), locked.pBits, bytes);
    m_photo.pitch = uint32_t(locked.Pitch);
    m_photo.copy->UnlockRect();
}

void CStateRoom::RestoreCohabitPhoto()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    const uint32_t rowBytes = kCohabitPhotoWidth * 4;
    if (!device || !m_photo.surface || m_photo.pitch < rowBytes ||
        m_photo.pixels.size() < size_t(m_photo.pitch / 4) * kCohabitPhotoHeight)
        return;
    // Render targets cannot be locked: the pixels go into the system-memory copy, and from there
    // into the target.
    if (!MakePhotoCopy(*device, m_photo.copy, "CStateRoom::RestoreCohabitPhoto"))
        return;
    plat::gfx::LockedRect locked{};
    if (plat::gfx::Failed(m_photo.copy->LockRect(&locked, nullptr, 0))) {
        LogPhoto("CStateRoom::RestoreCohabitPhoto", "the photo's system-memory copy could not be locked");
        return;
    }
    if (!locked.pBits || locked.Pitch < int32_t(rowBytes)) {
        m_photo.copy->UnlockRect();
        return;
    }
    const uint32_t words = m_photo.pitch / 4;
    for (uint32_t y = 0; y < kCohabitPhotoHeight; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * uint32_t(locked.Pitch),
                    &m_photo.pixels[size_t(y) * words], rowBytes);
    m_photo.copy->UnlockRect();
    if (plat::gfx::Failed(device->UpdateSurface(m_photo.copy, nullptr, m_photo.surface, nullptr)))
        LogPhoto("CStateRoom::RestoreCohabitPhoto", "the photo could not be put back into its target");
}

void CStateRoom::ClearPhotoAvatars()
{
    for (Ctl2D::CCtlAvtShow* show : m_photo.shows) {
        if (!show)
            continue;
        if (show->m_pPicture)
            show->m_pPicture->SetVisible(false);
        show->SetPicture("");
        show->m_nFramePart = Ctl2D::CCtlAvtShow::kNoFramePart;
        show->SetViewMode(0);
    }
}
