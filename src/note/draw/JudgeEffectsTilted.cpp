// The camera of the tilted note view: the panel's pictures keep their screen coordinates and a
// perspective camera shows that rectangle leaning back, its top far away.
#include "2DControl/batch/2DBatch.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NoteContext.h"
#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"
#include "system/render/RenderSysD3D.h"

namespace {

constexpr float kScreenWidth = 800, kScreenHeight = 600;

bool NewLeanTilted()
{
    INoteContext& room = INoteContext::Get();
    return room.SpecialMode() == 4 && room.NoteView() == 1;
}

void SetViewport(uint32_t x, uint32_t width)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs)
        return;
    plat::gfx::Viewport v;
    v.X = x;
    v.Y = 0;
    v.Width = width;
    v.Height = 600;
    v.MinZ = 0;
    v.MaxZ = 1;
    rs->SetViewport(&v);
}

} // namespace

void CJudgeEffects::BeginTiltedView()
{
    // Pictures queued before (the screen's own, the item slots) are drawn with the camera they
    // were queued under, before the batch is emptied for the tilted panel.
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch())
        batch->Flush();
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    const bool newLean = NewLeanTilted();
    const float eyeX = 155 + (newLean ? m_eyeOffset : 0);
    const float atX = 155 + (newLean ? m_targetOffset : 0);
    const plat::math::Vector3 eye(eyeX, 564.5f, -450), at(atX, -217, 0), up(0, 1, 0);
    plat::math::Matrix view, projection;
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    plat::math::MatrixPerspectiveFovLH(&projection, 2.0943952f, newLean ? 0.74f : 0.5f, 1.0f, 20240.0f);
    projection._22 = -projection._22; // the panel's rows run down the screen
    if (rs) {
        rs->SetViewTransform(&view);
        rs->SetProjectionTransform(&projection);
        rs->SetTextureAddress(0, 2);
    }
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch()) {
        batch->SetDeferred(false);
        batch->Clear();
    }
}

void CJudgeEffects::SetPanelViewport()
{
    if (NewLeanTilted())
        SetViewport(0, 800);
    else
        SetViewport(135, 550);
}

void CJudgeEffects::SetScreenViewport() { SetViewport(0, 800); }

void CJudgeEffects::EndTiltedView()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    const plat::math::Matrix identity = plat::math::Matrix::Identity();
    plat::math::Matrix ortho;
    plat::math::MatrixOrthoOffCenterLH(&ortho, 0, kScreenWidth, kScreenHeight, 0, -1024, 1024);
    if (rs) {
        rs->SetViewTransform(&identity);
        rs->SetProjectionTransform(&ortho);
    }
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch())
        batch->Flush();
    if (rs)
        rs->SetTextureAddress(0, 0);
}
