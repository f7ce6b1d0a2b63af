// The after-results gift show of the festive events: the server's gift records are sorted to the
// seats that gave and received them, then the givers hand out their gifts, the packets fly, the
// local player's gifts open one row every 1500 ms, the others' totals (or crows) appear, everybody
// reacts and the state fades back to the room. The seat's own gift overlays are addressed by the
// dancer's seat (the screen made them by seat), through the controls the song screen's award
// scenes share (GiftSceneControls.h).
#include <algorithm>
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/songend/GiftSceneControls.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

// Moves the show along by `m_nShowStep`, from 0 to 5, with -1 once the next state has been
// requested. `MatchGifts` has to run first: it fills the per-seat lists that the later steps read,
// and sets the step to 0. `StepGiftShow` then compares the clock with `m_giftStepTime`, the start
// of the current step, or with `m_giftTickTime`, the last opened row. Each handler sets the next
// step and restarts the clock that step waits on.
constexpr uint32_t kSecondEffectMs = 3000, kFlyMs = 1300, kRowMs = 1500, kReactMs = 5001, kFadeMs = 5001;
constexpr int kSoundGive = 258, kSoundFly = 262, kSoundOpen = 260, kSoundCrow = 263;
constexpr uint32_t kGiveMotion = 64, kThankMotion = 65, kSulkMotion = 63;
constexpr size_t kCountCap = 999;
constexpr int kLoversEvent = 2;
constexpr int kBig = 0, kSmall = 1;

} // namespace

// The result 0 or 1 also serves as the index into the scene's pictures, counters and flight
// effects; -1 is no valid index, so display code goes through `ShownGiftKind`.
int vzplay::GiftKind(uint32_t item)
{
    switch (item) {
    case 100966:
    case 100972: return 0; // the big red packet, the chocolate
    case 100965:
    case 100971: return 1; // the small red packet, the flower
    default: return -1;
    }
}

// An unknown item shows as the small gift (logged).
static int ShownGiftKind(uint32_t item)
{
    const int kind = vzplay::GiftKind(item);
    if (kind >= 0)
        return kind;
    VZLogWarning("CStateGamePlay_VZ::GiftShow", ("unknown gift item " + std::to_string(item) + " shown as the small one").c_str());
    return kSmall;
}

// Callers pass seats from 0 to `kSeats` - 1. The reference points into the member itself, so
// nothing is copied.
const std::vector<gameplay::SGiftRecord>& CStateGamePlay_VZ::GivenGifts(int seat)
{
    return m_mGiven[seat];
}

const std::vector<gameplay::SGiftRecord>& CStateGamePlay_VZ::ReceivedGifts(int seat)
{
    return m_mReceived[seat];
}

// Matches by player name: a gift whose `first` is A and `second` is B goes into A's given list and
// B's received list. A name that belongs to no seat leaves that half of the gift out of the show.
void CStateGamePlay_VZ::MatchGifts()
{
    for (const gameplay::SGiftRecord& gift : m_vGifts)
        for (uint8_t s = 0; s < kSeats; ++s) {
            const CPlayerInfo* p = SeatRecord(s);
            if (!p)
                continue;
            if (std::strcmp(p->m_name, gift.first) == 0)
                m_mGiven[s].push_back(gift);
            if (std::strcmp(p->m_name, gift.second) == 0)
                m_mReceived[s].push_back(gift);
        }
    // Holds the longest given list for now; `GiftShowFlights` replaces it with the longest
    // received list before the rows use it.
    m_nGiftLongest = 0;
    for (int s = 0; s < kSeats; ++s)
        m_nGiftLongest = std::max(m_nGiftLongest, uint32_t(GivenGifts(s).size()));
    m_vGifts.clear();
    // The dialog holds the player's choice to save the replay, so it has to be asked before the
    // reset at the end destroys it.
    if (m_pResultDlg && m_pResultDlg->WantsReplaySave() && !m_bWatchOnly && m_pRecorder && m_pMode)
        m_pRecorder->SaveToFile(&m_pMode->GetSequenceHistory(), &m_pMode->GetInputHistory());
    StartStageShow();
    m_nShowStep = 0;
    m_bShowEffect2Started = 0;
    m_pResultDlg.reset();
}

bool CStateGamePlay_VZ::GiftEventIsLovers() const { return GameplayRoomValues().eventValue == kLoversEvent; }

// A seat out of range gives an empty scene instead of an access past the overlay array.
gameplay::SGiftScene CStateGamePlay_VZ::SeatGiftScene(int seat) const
{
    return seat >= 0 && seat < kSeats ? gameplay::GiftSceneOf(m_ui.gifts.gift[seat]) : gameplay::SGiftScene{};
}

void CStateGamePlay_VZ::StepGiftShow()
{
    const uint32_t now = Now();
    switch (m_nShowStep) {
    case 0: GiftShowGivers(now); break;
    case 1:
        // The packets fly once more than 1300 ms have passed since the givers' step: a step begun
        // at 10000 goes on at 11301 at the earliest.
        if (now - m_giftStepTime > kFlyMs)
            GiftShowFlights(now);
        break;
    case 2:
        if (now - m_giftTickTime >= kRowMs) {
            // The clock restarts from the current frame, not from the planned time, so a late
            // frame delays the next row rather than making two open quickly after each other.
            m_giftTickTime = now;
            GiftShowRow(now);
        }
        break;
    case 3:
        if (now - m_giftStepTime >= kReactMs) {
            // Seats with at least one received gift play the thanks, the others the sulking
            // motion.
            for (uint8_t s = 0; s < kSeats; ++s)
                if (CDancerVZ* d = SeatDancer(s))
                    PlayCategory(*d, ReceivedGifts(s).empty() ? kSulkMotion : kThankMotion, 0);
            m_nShowStep = 4;
            m_giftStepTime = now;
        }
        break;
    case 4:
        if (now - m_giftStepTime >= kFadeMs) {
            if (CCameraMgr* cameras = CCameraMgr::Get())
                cameras->ClearActiveCamera();
            if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                ui->StartFadeOut(1000);
                ui->EnableScreen(false);
                ui->EnableDialogScreen(false);
            }
            // The room is noted as the next state here but requested in step 5, after the fade has
            // finished.
            m_nShowStep = 5;
            m_nNextState = kStateRoom;
        }
        break;
    case 5: {
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (!ui || !ui->IsFading() || !ui->IsFadeDone())
            break;
        // Leaving the numbered steps before the request means that it is made once, even if this
        // is called again before the state changes.
        m_nShowStep = -1;
        RequestNextState(m_nNextState);
        break;
    }
    default: break;
    }
}

// Has two stages: it first starts the second effect, 3000 ms after the show began, and returns; on
// later frames it waits for that effect and then lets the givers act.
void CStateGamePlay_VZ::GiftShowGivers(uint32_t now)
{
    Ctl2D::CEftBase* second = gameplay::screen::Effect(GiftEventIsLovers() ? "TransLover2" : "TransHongbao2");
    if (!m_bShowEffect2Started) {
        if (now - m_nShowTime > kSecondEffectMs) {
            gameplay::StartGiftEffect(second);
            m_bShowEffect2Started = 1;
        }
        return;
    }
    // An effect the layout lacks counts as finished, so the show never waits for it.
    if (second && second->IsRunning() &&
        !(second->GetRepeatTimes() != -1 && int64_t(second->GetRepeatCount()) >= int64_t(second->GetRepeatTimes())))
        return;
    for (uint8_t s = 0; s < kSeats; ++s) {
        CDancerVZ* d = SeatDancer(s);
        const auto& given = GivenGifts(s);
        if (!d || given.empty())
            continue;
        PlayCategory(*d, kGiveMotion, 0);
        gameplay::SGiftScene o = SeatGiftScene(s);
        // The first gift decides the picture, while the counter shows the number of all records
        // given: three gifts led by a big one show the big picture with 3.
        const int kind = ShownGiftKind(given.front().kind);
        gameplay::ShowGiftControl(o.sentPicture[kind]);
        EndSound(kSoundGive);
        gameplay::ShowGiftCount(o.sentCounter[kind], given.size(), kCountCap);
    }
    m_nShowStep = 1;
    m_nGiftRow = 0;
    m_giftStepTime = m_giftTickTime = now;
}

void CStateGamePlay_VZ::GiftShowFlights(uint32_t now)
{
    for (uint8_t s = 0; s < kSeats; ++s) {
        const auto& given = GivenGifts(s);
        if (!SeatDancer(s) || given.empty())
            continue;
        gameplay::SGiftScene o = SeatGiftScene(s);
        gameplay::ShowGiftPicture(o.flight);
        EndSound(kSoundFly);
        gameplay::StartGiftEffect(o.flightEffect[ShownGiftKind(given.front().kind)]);
    }
    // From here on the length means received gifts, as the rows that open next belong to the
    // receivers.
    m_nGiftLongest = 0;
    for (int s = 0; s < kSeats; ++s)
        m_nGiftLongest = std::max(m_nGiftLongest, uint32_t(ReceivedGifts(s).size()));
    m_nShowStep = 2;
    m_nGiftRow = 0;
    m_giftStepTime = m_giftTickTime = now;
}

// Called once per 1500 ms tick. The local player's gifts open one per call, while the others get
// their totals together on the last row.
void CStateGamePlay_VZ::GiftShowRow(uint32_t now)
{
    // Without a local dancer the seat is `kNoDancer`, which skips the own rows and matches no seat
    // in the loop for the others.
    const uint8_t local = m_pLocalDancer ? LocalSeat() : kNoDancer;
    if (local < kSeats) {
        gameplay::SGiftScene o = SeatGiftScene(local);
        const auto& received = ReceivedGifts(local);
        // Gifts past the five own rows are counted in the totals but have no row to open in.
        if (m_nGiftRow < received.size() && m_nGiftRow < uint32_t(gameplay::SGiftScene::kRows)) {
            const gameplay::SGiftRecord& r = received[m_nGiftRow];
            const int kind = ShownGiftKind(r.kind);
            const int row = int(m_nGiftRow);
            gameplay::ShowGiftPicture(o.rowPicture[row][kind]);
            gameplay::ShowGiftPicture(o.packet[row]);
            EndSound(kSoundOpen);
            if (o.rowText[row]) {
                o.rowText[row]->SetText(r.first);
                o.rowText[row]->SetVisible(true);
            }
            if (!GiftEventIsLovers())
                gameplay::ShowGiftCount(o.rowCounter[row][kind], r.count, kCountCap);
        }
        if (received.empty()) {
            gameplay::ShowNoGift(o);
            EndSound(kSoundCrow);
        }
    }
    ++m_nGiftRow;
    // Equality makes the totals appear on a single tick. With a longest list of 3, the calls open
    // rows 0, 1 and 2, and the third also brings the totals.
    if (m_nGiftRow == m_nGiftLongest)
        for (uint8_t s = 0; s < kSeats; ++s) {
            if (s == local || !SeatDancer(s))
                continue;
            size_t big = 0, small = 0;
            // Counts records by shown kind: one big and two small gifts give 1 and 2. Unknown
            // items fall under small.
            for (const gameplay::SGiftRecord& gift : ReceivedGifts(s))
                (ShownGiftKind(gift.kind) == kBig ? big : small) += 1;
            gameplay::SGiftScene o = SeatGiftScene(s);
            gameplay::ShowGiftTotals(o, big, small, kCountCap);
        }
    // With no gifts at all the row is already 1 against 0 after the first tick, so this comparison
    // still ends the step.
    if (m_nGiftRow >= m_nGiftLongest) {
        m_nShowStep = 3;
        m_giftStepTime = now;
    }
}
