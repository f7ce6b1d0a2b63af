// The state's per-player bookkeeping: seats and slots, life deltas of the song level, report
// counts, play time, the ready report, overlay order and the dancers' effect pass.
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/OverlayOrder.h"
#include "state/gameplay/StateGameplay.h"
#include "ui/QelUIMgr.h"
#include <utility>

// Holds the lookups and small upkeep for the players on the stage. Seats and slots are joined by
// m_nSeatToSlot, and kNone stands for a seat out of range or a dancer not found. The overlay order
// is filled once in a fixed pattern and then sorted by dancer depth, which relies on that pattern.
// The effect pass picks the dancers to update by game mode and by whether a replay is playing.
uint8_t CStateGameplay::GetSlotOfSeat(uint8_t seat) const
{
    return seat < kSlots ? m_nSeatToSlot[seat] : kNone;
}

uint8_t CStateGameplay::FindSeatOfDancer(const CDancer* dancer) const
{
    // Without this test a null would match the first seat whose slot has no dancer.
    if (!dancer)
        return kNone;
    for (uint8_t s = 0; s < kSlots; ++s) {
        uint8_t slot = m_nSeatToSlot[s];
        if (slot < kSlots && m_pDancer[slot] == dancer)
            return s;
    }
    return kNone;
}

void CStateGameplay::SetLifeDeltas(int songLevel)
{
    gameplay::LifeDeltasOfLevel(songLevel, m_nLifeDelta);
}

void CStateGameplay::ApplyLevelLifeDeltas(int songLevel)
{
    // In any mode not listed here the life deltas keep the values they had.
    static constexpr int kModes[] = {0, 1, 2, 5, 6, 7, 8, 9, 11};
    for (int m : kModes)
        if (m == m_nGameMode)
            SetLifeDeltas(songLevel);
}

void CStateGameplay::ClearReportCounts()
{
    for (uint16_t& c : m_nReportCount)
        c = 0;
}

// The pointer is written without a test, so it must not be null.
void CStateGameplay::GetPlayTime(uint32_t* out) const
{
    *out = Now() - m_dwInitTime;
}

void CStateGameplay::SendLoaded()
{
    StateNetSend(CMsg(kMsgReady), 0);
}

// Gives 15 down to 0, which puts the dancer slots 5 to 0 at positions 10 to 15, the part that
// SortOverlayOrder sorts.
void gameplay::InitOverlayOrder(int32_t (&order)[16])
{
    for (int i = 0; i < 16; ++i)
        order[i] = 15 - i;
}

void gameplay::SortOverlayOrder(int32_t (&order)[16], CDancer* const (&dancers)[6])
{
    auto depth = [&dancers](int32_t slot) -> const CDancer* { return slot >= 0 && slot < 6 ? dancers[slot] : nullptr; };
    // Insertion sort of positions 10 to 15, largest depth first; positions 0 to 9 are not touched.
    // If slot 5 has depth 1 and slot 4 depth 3, slot 4 moves in front.
    for (int i = 11; i < 16; ++i) {
        for (int j = i; j > 10; --j) {
            const CDancer* prev = depth(order[j - 1]);
            const CDancer* cur = depth(order[j]);
            // Slots without a dancer move to the front of the range and stay there. Equal depths
            // do not swap, so their order is stable between calls.
            if (!prev || !(cur == nullptr || cur->m_fScreenDepth > prev->m_fScreenDepth))
                break;
            std::swap(order[j - 1], order[j]);
        }
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetSubLayerOrder(order);
}

void CStateGameplay::SortOverlayOrder()
{
    gameplay::SortOverlayOrder(m_nOverlayOrder, m_pDancer);
}

void CStateGameplay::UpdatePlayerEffects()
{
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_NORMAL || m_nGameMode == 2)
        UpdateDancerEffects();
    else if (m_nGameMode == 1 || m_nGameMode == 7)
        UpdatePkEffects();
}

void CStateGameplay::UpdateDancerEffects()
{
    // The first call only sets the flag, so effects begin with the second.
    if (!m_bEffectsStarted) {
        m_bEffectsStarted = 1;
        return;
    }
    if (m_nSpecialMode == 2 && GetHuntDancer())
        GetHuntDancer()->UpdateEffects();
    // During playback the seat dancers are updated instead of the slot dancers; the return keeps
    // both sets from running in one pass.
    if (m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING) {
        for (CDancer* d : m_pSeatDancer)
            if (d) {
                d->UpdateHandTrails();
                d->UpdateEffects();
            }
        return;
    }
    for (CDancer* d : m_pDancer)
        if (d) {
            d->UpdateHandTrails();
            d->UpdateEffects();
        }
}
