// The end of the match's last song: the results open at once, or, in the normal and item
// matches of several players, after a finale in which the winner (or the winning team) poses
// and the others bow, each dancer going back to its idle when its motion ends.
#include "2DControl/CtlByName.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "sound/SoundMgr.h"
#include "state/matchplay/MatchMotion.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"

namespace matchfinalecpp {

constexpr int kSoundSongEnd = 24;
constexpr int kSoundSecondScore = 84;
constexpr uint32_t kShowTimeWaitMs = 1000;
constexpr uint32_t kWinnerItemCategory = 35, kWinnerCategory = 5, kOtherCategory = 4;

using matchplay::MotionRunning;
using matchplay::PlaySound;

void PlayCategory(CDancer& d, uint32_t category, bool loop)
{
    CMotionLib* motions = CMotionLib::Get();
    if (CAvatarModel* model = d.GetAvatar(); motions && model)
        model->PlayMotion(motions->GetRandomMotion(category, d.m_bMale), loop ? 1 : 0, true, 0, 0, -1, -1);
}

// The item matches play the second camera list during the finale unless the view is fixed.
CCameraMgr* FinaleCameras(int gameMode)
{
    const CGameOption* options = CGameOption::Get();
    if (gameMode != 5 || (options && options->GetFixedView()))
        return nullptr;
    return CCameraMgr::Get();
}

} // namespace matchfinalecpp

void CStateGameplayMatch::HandleSongEnd()
{
    using namespace matchfinalecpp;
    if (m_songEndHandled)
        return;
    if (m_endState == 3) {
        m_songEndHandled = true;
        OpenResults();
        return;
    }
    if (m_endState != 0)
        return; // the game-over countdown runs
    PlaySound(kSoundSongEnd);
    m_songEndHandled = true;
    if ((m_gameMode == 0 || m_gameMode == 5) && m_playersAtStart > 1) {
        m_finaleState = FINALE_START;
        if (m_showTime) {
            if (auto* score = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("EnergyScore")))
                score->RollTo(m_ownScore + m_ownSecondScore);
            if (auto* second = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("EnergyBonus")))
                second->RollTo(0);
            if (m_ownSecondScore != 0)
                PlaySound(kSoundSecondScore);
        }
        return;
    }
    OpenResults();
}

void CStateGameplayMatch::StepFinale()
{
    using namespace matchfinalecpp;
    if (m_finaleState == FINALE_NONE || (m_gameMode == 0 && m_playersAtStart <= 1))
        return;
    switch (m_finaleState) {
    case FINALE_START:
        m_finaleState = FINALE_WAIT;
        if (m_gameMode == 5)
            ShowCtl("itemavtar", false);
        m_finaleStartSet = m_showTime != 0;
        m_finaleStart = Now();
        return;
    case FINALE_WAIT:
        if (m_finaleStartSet && uint32_t(Now() - m_finaleStart) < kShowTimeWaitMs)
            return;
        if (CCameraMgr* cameras = FinaleCameras(m_gameMode))
            cameras->PlayCameraList2();
        m_finaleState = FINALE_POSES;
        PoseFinale();
        return;
    case FINALE_POSES: {
        // Each dancer counts once, when its motion has ended (a dancer without a model at once).
        uint32_t present = 0;
        for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i) {
            CDancer* d = m_dancers[i];
            if (!d)
                continue;
            ++present;
            if (m_finaleDone[i] || MotionRunning(*d))
                continue;
            m_finaleDone[i] = true;
            ++m_finaleCount;
            PlayCategory(*d, d->m_bFlying ? 45 : d->m_bStyleB ? 48 : 21, true);
        }
        if (m_finaleCount >= present)
            m_finaleState = FINALE_DONE;
        return;
    }
    case FINALE_DONE:
        if (CCameraMgr* cameras = FinaleCameras(m_gameMode))
            cameras->StopCameraList2();
        m_finaleState = FINALE_NONE;
        OpenResults();
        return;
    default: m_finaleState = FINALE_NONE; return;
    }
}

void CStateGameplayMatch::PoseFinale()
{
    using namespace matchfinalecpp;
    // The winner: the overall leader; in team rooms the best of the team leaders (a later one
    // only with a strictly higher score).
    int winner = m_leaderSeat[0] < kSeats ? m_leaderSeat[0] : -1;
    if (m_stageKind != 0)
        for (int t = 1; t < 3; ++t) {
            const CDancer* best = DancerOfSeat(winner);
            const CDancer* other = DancerOfSeat(m_leaderSeat[t]);
            if (other && (!best || other->m_nScore > best->m_nScore))
                winner = m_leaderSeat[t];
        }
    const CDancer* winning = DancerOfSeat(winner);
    const uint32_t winCategory = m_gameMode == 5 ? kWinnerItemCategory : kWinnerCategory;
    for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i) {
        CDancer* d = m_dancers[i];
        m_finaleDone[i] = false;
        if (!d || !d->GetAvatar())
            continue;
        const bool wins = d == winning || (m_stageKind != 0 && winning && d->m_nTeam == winning->m_nTeam);
        PlayCategory(*d, wins ? winCategory : kOtherCategory, false);
        if (wins)
            d->ShowEffect20();
    }
}
