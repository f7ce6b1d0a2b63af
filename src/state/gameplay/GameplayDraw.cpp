// What the song state draws beside the 3D scene: the stage's billboard overlay, the dancers'
// ribbon trails, its screen layer, the note panel and the game-over picture over all of them.
#include "2DControl/batch/2DBatch.h"
#include "2DControl/batch/2DElement.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/gfx/Types.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Texture.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

void CStateGameplay::Draw()
{
    if (m_pStageScene)
        m_pStageScene->RenderMapObjectOverlay();
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_NORMAL)
        DrawPlay();
    else if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_PK)
        RenderPk();
    else if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_COUPLE)
        RenderCouple();
}

void CStateGameplay::DrawPlay()
{
    if (m_nPlayPhase == PLAY_LOADING || m_nPlayPhase == PLAY_LEAVING)
        return;
    const bool replay = m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING;
    // The couples' song-end dance has no trails.
    for (int i = 0; i < kSlots && !m_couple.songEndStarted; ++i) {
        CDancer* d = replay ? m_pSeatDancer[i] : (i < m_nPlayerCount ? m_pDancer[i] : nullptr);
        if (!d || !d->GetAvatar() || !d->GetAvatar()->m_visible)
            continue;
        d->Trail(false).Render();
        d->Trail(true).Render();
    }
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (rs)
        rs->Clear(plat::gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RenderLayer2();
    if (m_pNoteTrack)
        m_pNoteTrack->Render();
    if (m_nGameOverState != 2 || m_nGameOverFrame < 0 || size_t(m_nGameOverFrame) >= m_vecGameOverTex.size())
        return;
    gameplay::DrawCentredPicture(m_vecGameOverTex[size_t(m_nGameOverFrame)]);
}

void gameplay::DrawCentredPicture(uint32_t texture)
{
    int w = 0, h = 0;
    if (CTextureMgr* textures = CTextureMgr::Get())
        if (ITexture* t = textures->GetTexture(texture)) {
            w = int(t->GetTextureWidth());
            h = int(t->GetTextureHeight());
        }
    // A fresh element each time: its matrix comes from the current batch's pool, which a kept
    // element would outlive when the batch is made again.
    Ctl2D::C2DElement element;
    element.DrawPic(float(400 - w / 2), float(300 - h / 2), texture, nullptr, 0xFFFFFFFF);
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch())
        batch->Flush();
}
