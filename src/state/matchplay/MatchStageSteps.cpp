// The stage's parts of the match frame: the order of the dancers' overlay panels, the dancers'
// trails and effects, the replay dancers that take the stage once the results play the match
// back, and the camera's target.
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/OverlayOrder.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

bool CStateGameplayMatch::ReplayPlaying() const
{
    return m_replay && m_replay->GetState() == CReplayRecorder::STATE_PLAYING;
}

void CStateGameplayMatch::SortOverlays()
{
    gameplay::SortOverlayOrder(m_overlayOrder, m_dancers);
}

void CStateGameplayMatch::UpdateDancerEffects()
{
    // The first frame only starts the clock of the effects.
    if (!m_effectsStarted) {
        m_effectsStarted = true;
        return;
    }
    CDancer* const* dancers = ReplayPlaying() ? m_seatDancers : m_dancers;
    for (int i = 0; i < kSeats; ++i)
        if (CDancer* d = dancers[i]) {
            d->UpdateHandTrails();
            d->UpdateEffects();
        }
}

void CStateGameplayMatch::UpdateReplayDancers()
{
    // Every replay dancer goes back to its idle once its dance is over.
    for (CDancer* d : m_seatDancers)
        if (d) {
            d->PlayIdleMotion(m_gameMode);
            d->Update();
        }
}

void CStateGameplayMatch::ShowReplayDancers()
{
    // The stage dancers leave; each seat the recording holds dances again with its second dancer.
    for (int i = 0; i < kSeats; ++i) {
        if (CDancer* d = m_dancers[i]) {
            d->StopStageEffect();
            if (CAvatarModel* model = d->GetAvatar())
                model->m_visible = false;
        }
        delete m_dancers[i];
        m_dancers[i] = nullptr;
    }
    m_ownDancer = nullptr;
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    const uint8_t own = LocalSeat();
    for (int seat = 0; seat < kSeats; ++seat) {
        CDancer* d = m_seatDancers[seat];
        const uint8_t index = m_seatToDancer[seat];
        if (!d || !m_replay->GetPlayer(seat))
            continue;
        d->StartStageEffect();
        if (root && d->GetAvatar())
            root->AddChild(d->GetAvatar());
        if (index >= kSeats)
            continue;
        ShowDancerOverlay(index, d, seat == own);
    }
}

void CStateGameplayMatch::UpdateCameraTarget()
{
    // The own dancer, or the first leader for an onlooker and a player who is out.
    const CDancer* target = m_ownDancer;
    if (m_isOnlooker || !m_ownDancer || m_ownDancer->m_nLife <= kOutLife) {
        const int seat = m_cameraTargets[0];
        const uint8_t index = seat >= 0 && seat < kSeats ? m_seatToDancer[seat] : kNone;
        target = index < kSeats ? m_dancers[index] : nullptr;
    }
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!target || !cameras)
        return;
    cameras->offset = target->m_vBasePos;
    cameras->pendingOffset = 1;
}
