// The two award scenes that follow a song with gifts: the red-envelope scene (after 2111 or
// 2116) and the love scene (after 57018). Each walks its phases on the local clock: the senders
// throw, the gifts fly, the local player's gifts open row by row while the other dancers show
// their totals, everybody poses, and the screen fades out into the next state.
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "platform/clock/LocalTime.h"
#include "state/StateServices.h"
#include "state/gameplay/songend/GameplayAwardTables.h"
#include "state/gameplay/songend/GiftSceneControls.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace {

// Drives both award scenes as phase machines on m_nAwardPhase, advanced by StepRedEnvelopeScene
// and StepLoveScene. StartPhase stamps the times and clears the once-only flags that the phases
// test. The gift methods read m_nAwardRow and the sent or received lists, then fill the overlay of
// a slot. Dancers and overlays are indexed by slot but gift lists by seat, so FindSeatOfDancer has
// to translate between them. Both scenes end through StartLeavingFade and LeaveAfterScene.
constexpr int kGiftThemeAllAtOnce = 2;
constexpr int kGiftThemeLove = 3;
constexpr int32_t kLoveHandPropMale = 20455;
constexpr int32_t kLoveHandPropFemale = 20457;
constexpr uint32_t kLoveMotion = 103;

Ctl2D::CEftBase* SceneEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}


// A scene effect is finished once it stopped or ran all its passes (an effect never stops by
// itself); one the layout does not hold counts as finished, so that a scene never waits for it.
bool SceneEffectFinished(const char* name)
{
    Ctl2D::CEftBase* e = SceneEffect(name);
    if (!e || !e->IsRunning())
        return true;
    // A repeat count of -1 means endless, so such an effect is finished only when it is no longer
    // running.
    return e->GetRepeatTimes() != -1 && int64_t(e->GetRepeatCount()) >= int64_t(e->GetRepeatTimes());
}

void PlaySceneSound(int effect)
{
    CStateServices& services = GetStateServices();
    if (services.playEffect)
        services.playEffect(effect, 1, 0);
}

using gameplay::ShowGiftPicture;
using gameplay::StartGiftEffect;
constexpr size_t kCountCap = 99;

void ShowSceneCtl(Ctl2D::CCtlBase* control, bool show = true) { gameplay::ShowGiftControl(control, show); }
void ShowSceneRestarted(Ctl2D::CCtlStatic* picture) { ShowGiftPicture(picture); }
void ShowSceneCount(Ctl2D::CCtlNumLabel* counter, size_t count) { gameplay::ShowGiftCount(counter, count, kCountCap); }
void StartSceneEffect(Ctl2D::CEftBase* effect) { StartGiftEffect(effect); }

int SceneGiftTheme()
{
    return GameplayRoomValues().eventValue;
}

// The picture a love-scene gift shows: kind A as itself, everything else (the love entries) as
// the flower.
int LoveGiftKindIndex(uint32_t kind)
{
    // An unknown kind, which GiftKindIndex reports as negative, also lands on 1, so the result can
    // index the picture arrays without a test.
    return gameplay::GiftKindIndex(kind) == 0 ? 0 : 1;
}

} // namespace

void CStateGameplay::StartRedEnvelopeScene()
{
    m_bRedEnvelopeScene = 1;
    // Kept apart from the phase start because OpeningTransitionDone counts its 3000 ms from here.
    m_dwSceneStart = Now();
    StartPhase(0);
    m_nAwardRow = 0;
}

void CStateGameplay::StartLoveScene()
{
    m_bLoveScene = 1;
    m_dwSceneStart = Now();
    StartPhase(0);
    m_nAwardRow = 0;
}

// Clears the flags that let a phase do something once. m_bFadePending is left alone on purpose of
// the flow: a fade-out begun in one love phase is answered by the fade-in of a later one.
void CStateGameplay::StartPhase(int phase)
{
    m_nAwardPhase = phase;
    m_dwPhaseStart = Now();
    m_dwIntervalMark = m_dwPhaseStart;
    m_bSceneEffectStarted = 0;
    m_bSceneEffect2Started = 0;
    m_bSceneFadeStarted = 0;
}

bool CStateGameplay::PhaseAfter(uint32_t ms) const
{
    // Strictly greater, so at exactly `ms` the phase still waits.
    return Now() - m_dwPhaseStart > ms;
}

// Null for a slot out of range, an empty slot, a dancer without a seat or no room. Callers then
// use kNone as the play side.
const CPlayerInfo* CStateGameplay::SlotPlayer(int slot) const
{
    CDancer* d = slot >= 0 && slot < kSlots ? m_pDancer[slot] : nullptr;
    const uint8_t seat = d ? FindSeatOfDancer(d) : kNone;
    return seat < kSlots && m_room ? m_room->SeatPlayer(seat) : nullptr;
}

// Taken over all seats, so the row phase lasts as long as the fullest list, even when the local
// player has fewer gifts.
int CStateGameplay::MaxReceived() const
{
    size_t most = 0;
    for (int seat = 0; seat < kSlots; ++seat)
        most = std::max(most, ReceivedGifts(seat).size());
    return int(most);
}

void CStateGameplay::PlayAwardMotion(int slot, uint32_t category, bool byPosition)
{
    CDancer* d = m_pDancer[slot];
    CMotionLib* motions = CMotionLib::Get();
    // The category is recorded even when there is no dancer, avatar or motion library to play it.
    // `slot` is not range-checked, so the caller must pass a valid one.
    m_nAwardMotion[slot] = int(category);
    if (!d || !d->GetAvatar() || !motions)
        return;
    // By position takes clip 0 of the category, so the result is fixed; otherwise a random clip of
    // the category is chosen.
    CMotion* clip = byPosition ? motions->GetMotion(category, 0, d->m_bMale) : motions->GetRandomMotion(category, d->m_bMale);
    d->GetAvatar()->PlayMotion(clip, 0, true, 0, 0, -1, -1);
}

// ---- the red-envelope scene ----------------------------------------------------------------

void CStateGameplay::StepRedEnvelopeScene()
{
    ILocalTime* clock = Clock();
    switch (m_nAwardPhase) {
    case 0:
        if (OpeningTransitionDone()) {
            ThrowGifts(false);
            m_nAwardRow = 0;
            StartPhase(1);
        }
        break;
    case 1:
        if (PhaseAfter(1300)) {
            ShowFlights();
            m_nAwardRowCount = MaxReceived();
            m_nAwardRow = 0;
            StartPhase(2);
        }
        break;
    case 2: {
        // StartPhase set the interval mark, so the first row opens 1500 ms into the phase. Without
        // a clock the phase stays where it is.
        if (!clock || !clock->IsElapsed(&m_dwIntervalMark, 1500, true))
            break;
        const bool allAtOnce = SceneGiftTheme() == kGiftThemeAllAtOnce;
        ShowLocalRow(false);
        // Every theme but "all at once" opens one row a tick (the love theme included).
        if (!allAtOnce)
            ++m_nAwardRow;
        // The row was shown before the increment, so with a row count of 3 the ticks show rows 0,
        // 1 and 2. The third tick makes the row equal to the count, which brings up the other
        // dancers' totals once and ends the phase.
        if (allAtOnce || m_nAwardRow == m_nAwardRowCount)
            ShowOtherTotals(false);
        if (allAtOnce || m_nAwardRow >= m_nAwardRowCount) {
            m_nAwardPhase = 3;
            m_dwPhaseStart = Now();
        }
        break;
    }
    case 3:
        if (PhaseAfter(5000)) {
            PlayFinalPoses();
            StartPhase(4);
        }
        break;
    case 4:
        if (PhaseAfter(5000))
            StartLeavingFade();
        break;
    case 5: LeaveAfterScene(); break;
    default: break;
    }
}

void CStateGameplay::ThrowGifts(bool love)
{
    const int row = m_nAwardRow;
    for (int k = 0; k < kSlots; ++k) {
        CDancer* d = m_pDancer[k];
        const uint8_t seat = d ? FindSeatOfDancer(d) : kNone;
        if (seat >= kSlots)
            continue;
        const auto& sent = SentGifts(seat);
        // A seat that sent nothing for this row has no part in the throw.
        if (int(sent.size()) <= row)
            continue;
        const CPlayerInfo* p = SlotPlayer(k);
        const uint8_t plate = p ? p->m_playSide : kNone;
        if (!love) {
            PlayAwardMotion(k, gameplay::AwardThrowMotion(plate), false);
            const int kind = gameplay::GiftKindIndex(sent[size_t(row)].kind);
            // A gift of unknown kind still gets the throwing motion, but no picture, counter or
            // sound.
            if (kind < 0)
                continue;
            gameplay::SGiftScene& o = m_giftOverlay[k];
            ShowSceneCtl(o.sentPicture[kind]);
            PlaySceneSound(258);
            ShowSceneCount(o.sentCounter[kind], sent.size());
            continue;
        }
        // Play sides below 5 throw as in the other scene. For the rest, kNone included, men offer
        // their gift now and women wait for PairFemaleSenders in phase 2. The sound below plays
        // for each sender, also for a woman who has not moved yet.
        if (plate < 5) {
            PlayAwardMotion(k, gameplay::AwardThrowMotion(plate), false);
        } else if (d->m_bMale == 1) {
            OfferLoveGift(k, seat, true);
        }
        PlaySceneSound(258);
    }
}

void CStateGameplay::ShowFlights()
{
    const int row = m_nAwardRow;
    for (int k = 0; k < kSlots; ++k) {
        CDancer* d = m_pDancer[k];
        const uint8_t seat = d ? FindSeatOfDancer(d) : kNone;
        if (seat >= kSlots)
            continue;
        const auto& sent = SentGifts(seat);
        if (int(sent.size()) <= row)
            continue;
        gameplay::SGiftScene& o = m_giftOverlay[k];
        ShowSceneRestarted(o.flight);
        PlaySceneSound(262);
        const int kind = gameplay::GiftKindIndex(sent[size_t(row)].kind);
        // Picture and sound are given for any sent gift; only this effect depends on a known kind,
        // because it is indexed by it.
        if (kind >= 0)
            StartSceneEffect(o.flightEffect[kind]);
    }
}

void CStateGameplay::ShowLocalRow(bool love)
{
    const uint8_t slot = m_nMySlot;
    const uint8_t seat = slot < kSlots && m_pDancer[slot] ? FindSeatOfDancer(m_pDancer[slot]) : kNone;
    if (seat >= kSlots)
        return;
    gameplay::SGiftScene& o = m_giftOverlay[slot];
    const auto& received = ReceivedGifts(seat);
    if (received.empty()) {
        ShowSceneCtl(o.noGift);
        StartSceneEffect(o.noGiftEffect);
        PlaySceneSound(263);
        return;
    }
    // Rows past the overlay's five are counted (every row's counter shows the whole count) but
    // not shown.
    const int first = m_nAwardRow;
    // Normally a single row. The all-at-once theme takes the whole list in one call, but not in
    // the love scene, whose phase 4 advances row by row under every theme.
    const int last = !love && SceneGiftTheme() == kGiftThemeAllAtOnce ? int(received.size()) - 1 : first;
    bool shown = false;
    for (int row = first; row <= last && row < int(received.size()) && row < gameplay::SGiftScene::kRows; ++row) {
        const gameplay::SGiftRecord& gift = received[size_t(row)];
        const int kind = love ? LoveGiftKindIndex(gift.kind) : gameplay::GiftKindIndex(gift.kind);
        if (kind < 0)
            continue;
        ShowSceneRestarted(o.rowPicture[row][kind]);
        ShowSceneRestarted(o.packet[row]);
        shown = true;
        if (!love) {
            ShowSceneCount(o.rowCounter[row][kind], received.size());
            continue;
        }
        // A love row shows the gift's text in place of a number, so both counters of the row are
        // hidden first.
        ShowSceneCtl(o.rowCounter[row][0], false);
        ShowSceneCtl(o.rowCounter[row][1], false);
        if (o.rowText[row]) {
            o.rowText[row]->SetText(gift.first);
            o.rowText[row]->SetVisible(true);
        }
        if (SceneGiftTheme() == kGiftThemeLove)
            ShowSceneCount(o.totalCounter[1][kind], received.size());
    }
    // One sound per call however many rows opened, and none once the row lies past the end of the
    // player's own list.
    if (shown)
        PlaySceneSound(260);
}

void CStateGameplay::ShowOtherTotals(bool love)
{
    for (int k = 0; k < kSlots; ++k) {
        CDancer* d = m_pDancer[k];
        // The local slot is left out because ShowLocalRow has already opened its gifts.
        const uint8_t seat = d && k != m_nMySlot ? FindSeatOfDancer(d) : kNone;
        if (seat >= kSlots)
            continue;
        gameplay::SGiftScene& o = m_giftOverlay[k];
        const auto& received = ReceivedGifts(seat);
        if (love) {
            if (received.empty()) {
                ShowSceneCtl(o.noGift);
                StartSceneEffect(o.noGiftEffect);
                continue;
            }
            // The first gift's kind picks the picture for the whole list, while the counter shows
            // all gifts received.
            const int kind = LoveGiftKindIndex(received.front().kind);
            ShowSceneRestarted(o.totalPicture[1][kind]);
            ShowSceneRestarted(o.flight);
            ShowSceneCount(o.totalCounter[1][kind], received.size());
            continue;
        }
        // Counts the two known kinds separately; a gift of any other kind enters neither total.
        size_t a = 0, b = 0;
        for (const gameplay::SGiftRecord& gift : received) {
            const int kind = gameplay::GiftKindIndex(gift.kind);
            a += kind == 0;
            b += kind == 1;
        }
        gameplay::ShowGiftTotals(o, a, b, kCountCap);
    }
}

void CStateGameplay::PlayFinalPoses()
{
    for (int k = 0; k < kSlots && k < m_nPlayerCount; ++k) {
        CDancer* d = m_pDancer[k];
        const uint8_t seat = d ? FindSeatOfDancer(d) : kNone;
        if (seat >= kSlots)
            continue;
        const CPlayerInfo* p = SlotPlayer(k);
        // The pose depends on the play side and on whether the dancer received anything.
        PlayAwardMotion(k, gameplay::AwardFinalMotion(p ? p->m_playSide : kNone, !ReceivedGifts(seat).empty()), false);
    }
}

void CStateGameplay::StartLeavingFade()
{
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->StartFadeOut(1000);
        ui->EnableScreen(false);
        ui->EnableDialogScreen(false);
    }
    m_nNextState = kStateRoom;
    // The two scenes number their leaving phase differently: 7 calls LeaveAfterScene in the love
    // scene, 5 in the red-envelope scene. The room set above is only the default, which
    // LeaveAfterScene may replace with the hall.
    m_nAwardPhase = m_bLoveScene ? 7 : 5;
}

void CStateGameplay::LeaveAfterScene()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Called each frame until the fade is both active and done. Without a UI manager there is no
    // fade to wait for and leaving goes on.
    if (ui && !(ui->IsFading() && ui->IsFadeDone()))
        return;
    if (m_nSpecialMode == 3) {
        m_nNextState = kStateHall;
        MarkAngelReturn();
    }
    // The first result leads to the hall and sets the flag, so later ones keep the room. If mode 3
    // has to wait below, the next frame finds the flag set but still picks the hall through its
    // own branch.
    if (!GameplayRoomValues().firstResultFlag) {
        GameplayRoomValues().firstResultFlag = 1;
        m_nNextState = kStateHall;
    }
    // The angel pass waits for the server's back-to-hall answer before it leaves.
    if (m_nSpecialMode == 3 && !m_bLeavePending)
        return;
    m_bSongEndDone = 0;
    // No phase has the number -1, so further steps do nothing and the state change is requested
    // once.
    m_nAwardPhase = -1;
    RequestSceneAndState(m_nNextState);
}

// ---- the love scene ----------------------------------------------------------------------

// Both scenes open alike: 3000 ms after the scene starts the transition runs, and the scene
// goes on once it has finished.
bool CStateGameplay::OpeningTransitionDone()
{
    if (!m_bSceneEffectStarted && Now() - m_dwSceneStart > 3000) {
        StartSceneEffect(SceneEffect("TransHongbao2"));
        m_bSceneEffectStarted = 1;
    }
    return m_bSceneEffectStarted && SceneEffectFinished("TransHongbao2");
}

// The love scene's fade to black, once per fade, `ms` into the phase.
void CStateGameplay::FadeOutOnceAfter(uint32_t ms)
{
    if (m_bSceneFadeStarted || !PhaseAfter(ms))
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(1000);
    // Tells a later phase that a fade-in is owed, while m_bSceneFadeStarted only stops this phase
    // from fading twice.
    m_bFadePending = 1;
    m_bSceneFadeStarted = 1;
}

void CStateGameplay::StepLoveScene()
{
    ILocalTime* clock = Clock();
    CQelUIMgr* ui = CQelUIMgr::Get();
    switch (m_nAwardPhase) {
    case 0: {
        // The women take their row as the transition starts; the men join them as they throw.
        const bool started = m_bSceneEffectStarted;
        // OpeningTransitionDone may set the flag, so its old value is read first. The difference
        // marks the one frame in which the transition starts, and the women are placed in that
        // frame.
        const bool done = OpeningTransitionDone();
        if (!started && m_bSceneEffectStarted)
            PlaceDancersForLove(0);
        if (done) {
            ThrowGifts(true);
            m_nAwardRow = 0;
            StartPhase(1);
        }
        break;
    }
    case 1:
        // The fade starts after 2300 ms and takes 1000, so the phase ends at 3300 with the screen
        // dark and the dancers are moved back unseen. Phase 3 leaves the same 1000 ms between 1300
        // and 2300.
        FadeOutOnceAfter(2300);
        if (PhaseAfter(3300)) {
            m_nAwardRow = 0;
            StartPhase(2);
            ResetStagePositions();
        }
        break;
    case 2:
        if (m_bFadePending && ui && ui->IsFadeDone()) {
            ui->StartFadeIn(1000);
            m_bFadePending = 0;
            StartSceneEffect(SceneEffect("TransLove1"));
        }
        // The flag keeps the effect and the placing to one frame; without it both would repeat
        // until the phase ends at 2900 ms.
        if (!m_bSceneEffect2Started && PhaseAfter(2300)) {
            StartSceneEffect(SceneEffect("TransLove2"));
            PlaceDancersForLove(1);
            m_bSceneEffect2Started = 1;
        }
        if (PhaseAfter(2900)) {
            // Reads m_nAwardRow, which must still be 0 here so that each woman's first gift
            // decides whether she takes part.
            PairFemaleSenders();
            m_nAwardRowCount = MaxReceived();
            m_nAwardRow = 0;
            StartPhase(3);
        }
        break;
    case 3:
        FadeOutOnceAfter(1300);
        if (PhaseAfter(2300)) {
            m_nAwardRow = 0;
            StartPhase(4);
        }
        break;
    case 4:
        if (!clock || !clock->IsElapsed(&m_dwIntervalMark, 1500, true))
            break;
        ResetStagePositions();
        ShowLocalRow(true);
        ++m_nAwardRow;
        if (m_nAwardRow == m_nAwardRowCount)
            ShowOtherTotals(true);
        if (m_nAwardRow >= m_nAwardRowCount) {
            // Set by hand instead of through StartPhase; phase 5 needs only the new start time and
            // the pending fade.
            m_nAwardPhase = 5;
            m_dwPhaseStart = Now();
        }
        break;
    case 5:
        // Answers the fade-out begun in phase 3, which stayed pending throughout the rows of phase
        // 4.
        if (m_bFadePending && ui && ui->IsFadeDone()) {
            ui->StartFadeIn(1000);
            m_bFadePending = 0;
        }
        if (PhaseAfter(1000)) {
            FaceDancersFront();
            PlayFinalPoses();
            ShowLoveResults();
            PlayLoveEndMotions();
            StartPhase(6);
        }
        break;
    case 6:
        if (PhaseAfter(5000))
            StartLeavingFade();
        break;
    case 7: LeaveAfterScene(); break;
    default: break;
    }
}

void CStateGameplay::PairFemaleSenders()
{
    const int row = m_nAwardRow;
    for (int k = 0; k < kSlots; ++k) {
        CDancer* d = m_pDancer[k];
        const uint8_t seat = d ? FindSeatOfDancer(d) : kNone;
        if (seat >= kSlots || int(SentGifts(seat).size()) <= row)
            continue;
        const CPlayerInfo* p = SlotPlayer(k);
        // The counterpart of the men's branch in ThrowGifts: a woman with no player record or a
        // play side of 5 and up. The sound below is played for every sender, whatever the sex or
        // side.
        if ((!p || p->m_playSide >= 5) && d->m_bMale == 0)
            OfferLoveGift(k, seat, false);
        PlaySceneSound(262);
    }
}

// A sender of the love scene holds its gift (the chocolate or the flower by its row), stands
// beside the receiver of its first gift and plays the offering motion.
void CStateGameplay::OfferLoveGift(int slot, uint8_t seat, bool male)
{
    // Not tested for null: both callers have already found a seat for this slot's dancer. Keep
    // that order when adding a caller.
    CDancer* d = m_pDancer[slot];
    if (CAvatarModel* avatar = d->GetAvatar())
        avatar->ResetPart(4, male ? kLoveHandPropMale : kLoveHandPropFemale, false);
    // The last argument tells the pairing whether the man or the woman is the sender, and the
    // receiver comes from the seat's sent gifts.
    PlaceGiftPair(slot, FindGiftReceiverSlot(seat), male ? 1 : 0);
    d->Update();
    PlayAwardMotion(slot, kLoveMotion, true);
}

void CStateGameplay::ResetStagePositions()
{
    // Six positions are saved and indexed by slot, so kSlots must not grow beyond six without
    // enlarging that table.
    const plat::math::Vector3(&saved)[6] = gameplay::SavedAwardPositions();
    for (int k = 0; k < kSlots; ++k) {
        CDancer* d = m_pDancer[k];
        if (!d)
            continue;
        d->m_vBasePos = saved[k];
        // Undoes the hand prop that OfferLoveGift put on part 4, using the one saved for this
        // slot.
        if (CAvatarModel* avatar = d->GetAvatar())
            avatar->ResetPart(4, m_nSavedProp[k], false);
        d->Update();
    }
}

// Runs before PlayFinalPoses in love phase 5, so the pairs no longer face each other's way when
// the poses begin.
void CStateGameplay::FaceDancersFront()
{
    for (CDancer* d : m_pDancer) {
        if (!d)
            continue;
        d->SetFacing(2);
        d->Update();
    }
}
