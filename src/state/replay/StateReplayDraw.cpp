// Drawing the replay: the hand-trail ribbons of the dancers that dance, and the order of the name
// labels so that a nearer dancer's label covers a farther one's.
#include <algorithm>

#include "avatar/Dancer.h"
#include "state/replay/StateReplay.h"
#include "system/scene/RibbonTrail.h"
#include "ui/QelUIMgr.h"

namespace statereplaydraw {

constexpr int kFirstSeatEntry = 10;

void DrawRibbons(CDancer* dancer)
{
    if (!dancer)
        return;
    dancer->Trail(false).Render();
    dancer->Trail(true).Render();
}

} // namespace statereplaydraw

void CStateReplay::Draw()
{
    if (m_nLoadingStage == LOADING_NOTHING || !m_bTrailsEnabled)
        return;
    const uint8_t mode = m_data.GameMode();
    if (mode == 6)
        return;
    if (mode == 1 || mode == 7) {
        for (int side = 0; side < 2; ++side)
            if (m_nPkSeat[side] >= 0 && m_nPkSeat[side] < kSeats)
                statereplaydraw::DrawRibbons(m_pDancer[m_nPkSeat[side]].get());
        return;
    }
    // A dancer still waiting for its first step has no trail worth drawing.
    for (auto& dancer : m_pDancer)
        if (dancer && !dancer->m_bWaitingFirstStep)
            statereplaydraw::DrawRibbons(dancer.get());
}

void CStateReplay::SortPlayerLabels()
{
    // Entries 10..15 name the seats' layers. The first entry is drawn first: seats without a
    // dancer go first, then the dancers from far to near; equal depths keep their order.
    auto dancerOf = [this](int layer) -> const CDancer* {
        return layer >= 0 && layer < kSeats ? m_pDancer[layer].get() : nullptr;
    };
    std::stable_sort(m_nLayerOrder + statereplaydraw::kFirstSeatEntry, m_nLayerOrder + kHeadFrames,
                     [&](int a, int b) {
                         const CDancer* da = dancerOf(a);
                         const CDancer* db = dancerOf(b);
                         if (!da || !db)
                             return !da && db;
                         return da->m_fScreenDepth > db->m_fScreenDepth;
                     });
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetSubLayerOrder(m_nLayerOrder);
}
