// What the award scenes need of the rest of the song state: the screen's gift controls handed
// over to the scenes' per-slot view, the love scene's placement of the dancers (the award rows
// and pairs of the ceremony), the couples at its end, the results dialog's part in the award
// stage, the angel pass's return mark, and the hunted monster's life bars that the step keeps.
#include <algorithm>
#include <cmath>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/Dancer.h"
#include "data/player/AngelBadgeMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/songend/GiftSceneControls.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr uint32_t kCouplePoseMotion = 86;
constexpr uint32_t kCheerMotion = 36;
constexpr int kHuntSecondBarPercent = 30;

} // namespace

// The scenes see the screen's gift controls by their part in the show (shared with the second
// play style's gift show).
void CStateGameplay::HandOverGiftControls()
{
    for (int k = 0; k < kSlots; ++k)
        m_giftOverlay[k] = gameplay::GiftSceneOf(m_ui.overlays.gift[k]);
}

// ---- the love scene's placement -------------------------------------------------------------

void CStateGameplay::PlaceDancersForLove(int male)
{
    // Clearing the stage also clears who stands beside whom; the links of the first placement
    // are kept, so that the end of the scene still finds the couples who gave each other gifts.
    int32_t links[kSlots];
    std::copy(std::begin(m_nAwardPairOf), std::end(m_nAwardPairOf), links);
    HideDancersForAward();
    std::copy(std::begin(links), std::end(links), m_nAwardPairOf);
    PlaceAwardRow(male != 0);
}

// The pair layouts of a group are sized by the other group's row, which its senders join: men
// (1) stand beside the women's row, women (0) beside the men's.
void CStateGameplay::PlaceGiftPair(int slot, int receiverSlot, int male)
{
    if (receiverSlot < 0 || receiverSlot >= kSlots)
        return;
    PlaceAwardPair(slot, receiverSlot, male != 0);
}

void CStateGameplay::ShowLoveResults()
{
    PairAwardDancers();
}

void CStateGameplay::PlayLoveEndMotions()
{
    if (m_vecPairs.empty())
        return;
    PlacePairs();
    bool paired[kSlots] = {};
    for (int32_t slot : m_vecPairs)
        if (slot >= 0 && slot < kSlots)
            paired[slot] = true;
    for (int k = 0; k < kSlots; ++k)
        if (m_pDancer[k])
            m_nAwardMotion[k] = int(paired[k] ? kCouplePoseMotion : kCheerMotion);
}

// ---- the results dialog in the award stage ------------------------------------------------

void CStateGameplay::SaveReplayForAward()
{
    if (m_pStatisticDlg && m_pStatisticDlg->WantsReplaySave() && !m_bOnlooker && m_pReplayRecorder)
        m_pReplayRecorder->SaveToFile();
}

void CStateGameplay::CloseResultsForAward()
{
    m_pStatisticDlg.reset();
}

// An empty gift list lets the open results dialog go on; true when there was one.
bool CStateGameplay::EnableResultsContinue()
{
    if (!m_pStatisticDlg)
        return false;
    EnableCtl(m_pStatisticDlg->GetOkButton(), true);
    return true;
}

void CStateGameplay::MarkAngelReturn()
{
    if (CAngelBadgeMgr* badges = CAngelBadgeMgr::Get())
        badges->hallReturnMark = 1;
}

// ---- per frame ------------------------------------------------------------------------------

void CStateGameplay::StepHuntLifeBars()
{
    if (m_nSpecialMode != 2 || !m_pHuntDancer)
        return;
    const int32_t life = m_pHuntDancer->m_nLife;
    Ctl2D::CCtlProgressBar* const(&bars)[2] = m_ui.panels.monsterBar;
    // The second bar (the monster's last stretch) takes over from 30 % of its full life down.
    if (life <= m_nHuntLife * kHuntSecondBarPercent / 100) {
        if (bars[0])
            bars[0]->SetVisible(false);
        if (bars[1])
            bars[1]->SetVisible(true);
    }
    for (Ctl2D::CCtlProgressBar* bar : bars)
        if (bar)
            bar->SetPos(life);
}
