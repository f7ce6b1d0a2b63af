// The room actor's motion state each frame: ending actions, holds and freezes when the clip is
// over, the standing motion and its one-shot variations.
#include <cstdlib>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "system/motion/AnimController.h"
#include "ui/QelUIMgr.h"

bool ModelMotionEnded(CAvatarModel* model) {
    CAnimController* controller = model ? model->GetAnimController() : nullptr;
    return !controller || !controller->IsPlaying();
}

bool CRoomAvatar::MotionEnded() { return ModelMotionEnded(m_pModel); }

namespace {
// Every action plays its own clip once. An action that started none (a kind without a clip, a
// clip the data lacks, a companion's command) leaves the dancer's looping motion running, which
// never ends: such an action ends with that loop's pass, so the dancer is not held for good.
bool ActionLeftALoop(CAvatarModel* model) {
    const CAnimController* controller = model ? model->GetAnimController() : nullptr;
    return controller && controller->loop != 0 && controller->IsPlaying() && controller->IsAtEnd();
}
} // namespace

void CRoomAvatar::StopMotions() {
    for (CAvatarModel* model : {m_pModel, m_pPetModel})
        if (CAnimController* controller = model ? model->GetAnimController() : nullptr)
            controller->Stop();
    m_bActionRunning = 0;
    m_bItemLock = 0;
    m_nFrozen = 0;
}

void CRoomAvatar::UpdatePetMotion() {
    // Costume 7 worn with costume 0 turns costume 0 off for good.
    if (m_byCostume[7] && m_byCostume0Copy)
        m_byCostume[0] = 0;
    if (m_bModelHold) {
        if (MotionEnded())
            m_bModelHold = 0;
    } else if (m_bActionRunning) {
        if (MotionEnded() || ActionLeftALoop(m_pModel)) {
            m_bActionRunning = 0;
            if (m_bItemLock) {
                m_bItemLock = 0;
                if (CQelUIMgr* ui = CQelUIMgr::Get())
                    ui->EnableActiveWindow(true);
            }
        }
    } else if (m_nFrozen || m_nPaired) {
        if (MotionEnded()) {
            m_bCostume0Enabled = 1;
            m_nFrozen = 0;
        }
    } else if (!m_bWalking && m_bIdleVariation) {
        if (MotionEnded()) {
            PlayStanding(kMotionState, true);
            m_bIdleVariation = 0;
        }
    } else if (!m_bWalking) {
        CAnimController* controller = m_pModel ? m_pModel->GetAnimController() : nullptr;
        if (controller && controller->IsAtEnd() && rand() % 100 > 50) {
            m_bIdleVariation = 1;
            PlayStanding(kMotionState, false);
        }
    }
    UpdatePetIdle();
}

void CRoomAvatar::PlayIdleMotion() {
    if (MotionEnded()) {
        m_bCostume0Enabled = 1;
        PlayStanding(kIdleOrder, true);
    }
    UpdatePetIdle();
}
