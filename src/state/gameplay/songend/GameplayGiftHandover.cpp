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
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr uint32_t kCouplePoseMotion = 86;
constexpr uint32_t kCheerMotion = 36;
constexpr int kHuntSecondBarPercent = 30;

} // namespace

// The screen builds its gift controls the way its layout reads (rows as placed, the window's
// controls by name); the scenes address them by role and kind. Both are kept: the hand-over is
// the one place that says which control plays which part.
void CStateGameplay::HandOverGiftControls()
{
    for (int k = 0; k < kSlots; ++k) {
        const gameplay::SGiftOverlay& g = m_ui.overlays.gift[k];
        gameplay::SGiftScene& o = m_giftOverlay[k];
        o = gameplay::SGiftScene{};
        // The thrower's envelope (or present) over its head with how many it gave; the window's
        // start effects carry it off.
        o.sentPicture[0] = g.winBigUp;
        o.sentPicture[1] = g.winSmallUp;
        o.sentCounter[0] = dynamic_cast<Ctl2D::CCtlNumLabel*>(g.bigCount);
        o.sentCounter[1] = dynamic_cast<Ctl2D::CCtlNumLabel*>(g.smallCount);
        o.flightEffect[0] = g.bigStart;
        o.flightEffect[1] = g.smallStart;
        o.flight = g.burst;
        for (int i = 0; i < gameplay::SGiftScene::kRows + 2; ++i)
            o.packet[i] = g.picture[i];
        // The local player's own rows ("my" counters, the opened envelopes).
        for (int r = 0; r < gameplay::SGiftScene::kRows; ++r) {
            o.rowText[r] = g.arrivalText[r];
            for (int i = 0; i < 2; ++i) {
                o.rowCounter[r][i] = g.arrivalCount[r][i];
                o.rowPicture[r][i] = g.arrivalPicture[r][i];
            }
        }
        // What the other dancers received ("other" pictures and counters), two rows.
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 2; ++i) {
                o.totalPicture[r][i] = g.senderPicture[r][i];
                o.totalCounter[r][i] = g.senderCount[r][i];
            }
        o.noGift = g.winCrow;
        o.noGiftEffect = g.crowStart;
    }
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
