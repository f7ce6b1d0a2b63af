// The couple finale, one step a frame after the song-end dance: the couples presented one at a
// time in the middle of the stage with a pose chosen by their ratio (or by the item their team
// brought), a big heart bursting over the best, a photo for a ratio of 0.8 or more (the camera
// flies in, the frame shows, the local couple's screen is saved), and the results after the
// last couple.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "2DControl/CtlBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "state/StateDialog.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/couple/CoupleFinaleRules.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/GameMgr.h"
#include "system/base/QelException.h"
#include "system/base/RandomMT.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace couplefinalesteps {

// These numbers go to the replay recorder as they stand. Only kEventCouple is recorded with a
// couple index as first argument; the others pass -1.
enum EEvent { kEventSongEnd = 7, kEventStart = 14, kEventCouple = 15, kEventPhotoTrack = 16, kEventPhotoFrame = 17 };
constexpr int32_t kHeartEffect = 19;
constexpr int kHeartSound = 19;
constexpr int kShutterSound = 18;
// Counted from the frame's appearance to the shutter; the hold below starts at the shutter, so a
// photo takes about six seconds after the camera flight.
constexpr uint32_t kShutterMs = 1000;
constexpr uint32_t kPhotoHoldMs = 5000;
constexpr float kPhotoRatio = 0.8f;
constexpr float kPoseRate = 0.03f;

void PhotoTrackEnded(void* state, CCamera*)
{
    static_cast<CStateGameplay*>(state)->OnPhotoCameraEnd(0);
}

// Adding and removing the listener both build the delegate here, so the two calls name the same
// state and function.
SCameraDelegate PhotoDelegate(CStateGameplay* state)
{
    return {state, &PhotoTrackEnded};
}

void ShowTag(Ctl2D::CCtlBase* tag, bool show)
{
    if (tag)
        tag->SetVisible(show);
}

// The dancer must have an avatar, which the caller checks first; a missing skeleton or controller
// just leaves the speed alone.
void SetAnimationRate(CDancer* d, float rate)
{
    CHierarchy* skeleton = d->GetAvatar()->GetSkeleton();
    if (CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr)
        c->speed = rate;
}

} // namespace couplefinalesteps

// Phases run 1, 2, 3 and back to 2 for each couple, with 4 to 8 put in between when there is a
// photo. Phase 9 opens the results and returns to 0, where a step does nothing. One call handles
// one phase, so a phase set here takes effect on the next step.
void CStateGameplay::StepCoupleFinale()
{
    using namespace couplefinalesteps;
    gameplay::SCoupleFinale& f = m_couple.finale;
    uint32_t time = 0;
    GetPlayTime(&time);
    ILocalTime* clock = Clock();
    switch (m_couple.endingPhase) {
    case 1:
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowScreen(false);
        SetKeysEnabled(false);
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->ResetTracks();
        for (const gameplay::SHeartMeter& meter : m_couple.meter)
            if (meter.big)
                meter.big->SetVisible(false);
        m_couple.endingPhase = 2;
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kEventStart, time, 0, 0, 0, 0);
        break;
    case 2:
        PresentCouple();
        break;
    case 3:
        KeepBigHeart();
        if (CouplePoseDone()) {
            // The bound is inclusive: 0.8 is photographed, while 0.79 goes straight to the next
            // couple. On the photo path the index moves on only after the photo, because phase 7
            // still looks the couple up by it.
            if (f.ratio >= kPhotoRatio) {
                m_couple.endingPhase = 4;
            } else {
                ++f.presented;
                m_couple.endingPhase = 2;
            }
        }
        break;
    case 4:
        KeepBigHeart();
        // The phase must be set before the track starts: with no track, StartPhotoTrack calls
        // OnPhotoCameraEnd at once, which sets phase 6. Setting 5 afterwards would overwrite that
        // and wait for a flight that never began.
        m_couple.endingPhase = 5;
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kEventPhotoTrack, time, 0, 0, 0, 0);
        StartPhotoTrack();
        break;
    // Nothing here ends the wait; OnPhotoCameraEnd does, when the track reports its end.
    case 5:
        KeepBigHeart();
        break;
    case 6:
        KeepBigHeart();
        // The listener is taken off a step later, not inside the camera's own callback. It is null
        // when no track was flown.
        if (f.listened) {
            f.listened->RemoveDelegate(PhotoDelegate(this));
            f.listened = nullptr;
        }
        m_couple.endingPhase = 7;
        f.photoStamp = Now();
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kEventPhotoFrame, time, 0, 0, 0, f.frameIndex);
        break;
    case 7: {
        if (!clock || !clock->IsElapsed(&f.photoStamp, kShutterMs, true))
            break;
        KeepBigHeart();
        const int k = f.presented;
        const uint8_t* slots = k < gameplay::kCouples ? m_couple.list[k] : nullptr;
        // Index, slots and dancers are checked again because a second has passed since the frame
        // appeared; with neither partner left, the photo is dropped and the next couple follows.
        const bool noSlot = !slots || (slots[0] == kNone && slots[1] == kNone);
        if (noSlot || (!GetDancer(slots[0]) && !GetDancer(slots[1]))) {
            ++f.presented;
            m_couple.endingPhase = 2;
            break;
        }
        m_couple.endingPhase = 8;
        gameplay::PlaySoundEffect(kShutterSound);
        // Only a client whose own dancer is in this couple saves the picture. The null test
        // matters: without it, a missing partner would compare equal to a missing local dancer.
        if (m_pMyDancer && (GetDancer(slots[0]) == m_pMyDancer || GetDancer(slots[1]) == m_pMyDancer))
            SavePhotoScreenshot();
        f.photoStamp = Now();
        break;
    }
    case 8:
        if (!clock || !clock->IsElapsed(&f.photoStamp, kPhotoHoldMs, true))
            break;
        KeepBigHeart();
        ++f.presented;
        m_couple.endingPhase = 2;
        break;
    case 9:
        OpenCoupleResults();
        break;
    default:
        break;
    }
}

// Runs once per couple and once more after the last, when the index equals the count. The camera,
// frame and heart are reset before that test, so the final call also clears the last couple's
// photo.
void CStateGameplay::PresentCouple()
{
    using namespace couplefinalesteps;
    gameplay::SCoupleFinale& f = m_couple.finale;
    const int k = f.presented;
    CCameraMgr* cameras = CCameraMgr::Get();
    if (f.lookAt) {
        f.lookAt->Restart();
        if (cameras)
            cameras->ChangeCamera(f.lookAt.get());
    }
    f.photoFrame.reset();
    f.bigHeart.reset();
    // Cleared here so that a couple that gets no pose below is not waited for on account of the
    // previous one.
    f.posing[0] = f.posing[1] = 0;
    uint32_t time = 0;
    GetPlayTime(&time);
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(k, kEventCouple, time, 0, 0, 0, 0);
    if (k >= m_couple.count) {
        m_couple.endingPhase = 9;
        return;
    }
    // Set ahead of the loop because the pass-over branch below replaces it with 2.
    m_couple.endingPhase = 3;
    for (int c = 0; c < m_couple.count && c < gameplay::kCouples; ++c) {
        const uint8_t a = m_couple.list[c][0], b = m_couple.list[c][1];
        if (c != k) {
            for (uint8_t slot : {a, b})
                if (slot != kNone) {
                    PlaceDancerOffstage(slot);
                    ShowTag(PlayerTag(slot), false);
                }
            continue;
        }
        for (uint8_t slot : {a, b})
            if (slot != kNone)
                ShowTag(PlayerTag(slot), true);
        // A couple without both partners is shown without a pose and is not photographed.
        f.ratio = 0.0f;
        // With ratio 0 and no pose playing, phase 3 finds the pose done at once and moves on
        // without a photo.
        if (a == kNone || b == kNone)
            continue;
        // Centring has to precede the pose, since some pose places are offsets: a partner at x 20
        // with a step of -15 ends at 5.
        PlaceCoupleCentre(a, b);
        f.ratio = GetCoupleRatio(a, b);
        f.itemFlag = 0;
        const CDancer* da = GetDancer(a);
        // The team indexes the item table, so anything from 4 up counts as no item. A missing
        // partner A reads team 0.
        const uint8_t team = da ? da->m_nTeam : 0;
        const int32_t item = team < 4 ? GameplayRoomValues().coupleItems[team] : 0;
        const int itemPose = gameplay::ItemPoseCategory(item);
        if (itemPose >= 0) {
            // Pose 39 alone raises the flag, which makes StartPhotoTrack take the second photo
            // track instead of the first.
            f.itemFlag = itemPose == 39 ? 1 : 0;
            const CDancer* db = GetDancer(b);
            // If either present partner is life-locked, neither plays the item pose; the ratio
            // still decides about the photo.
            if ((!da || da->m_bLifeLocked == 0) && (!db || db->m_bLifeLocked == 0))
                PlayCouplePoses(c, itemPose, true);
        } else {
            // No item, or one the item poses do not know: the score decides.
            const gameplay::SCouplePose pose = gameplay::ScorePose(f.ratio, m_couple.noteClass);
            // Reached below 0.7. Returning leaves the later couples unplaced for now; the next
            // step calls this again with the next index and places everyone anew.
            if (pose.category < 0) {
                ++f.presented;
                m_couple.endingPhase = 2;
                return;
            }
            if (pose.burst)
                StartBigHeart();
            PlayCouplePoses(c, pose.category, pose.byRule);
        }
        f.finaleStamp = Now();
    }
}

// Starts the pose for both partners and notes in `posing` which of them CouplePoseDone must wait
// for. A missing dancer is skipped without holding up the other.
void CStateGameplay::PlayCouplePoses(int couple, int category, bool byRule)
{
    using namespace couplefinalesteps;
    uint32_t time = 0;
    GetPlayTime(&time);
    CMotionLib* motions = CMotionLib::Get();
    uint32_t position = 0; // partner B keeps partner A's draw
    gameplay::SCoupleFinale& f = m_couple.finale;
    for (int side = 0; side < 2; ++side) {
        f.posing[side] = 0;
        const uint8_t slot = m_couple.list[couple][side];
        CDancer* d = GetDancer(slot);
        if (!d)
            continue;
        // Side 0 draws the position and side 1 receives the same variable, so both halves of the
        // pose match. Without the rule the position stays 0 and the partners stay centred.
        if (byRule)
            PickCouplePose(d, category, &position, side == 0, uint8_t(couple));
        if (CAvatarModel* model = d->GetAvatar()) {
            SetAnimationRate(d, kPoseRate);
            const CMotion* clip = motions ? motions->GetMotion(uint32_t(category), position, d->m_bMale) : nullptr;
            if (clip) {
                model->PlayMotion(clip, 0, true, 0, 0, -1, -1);
                f.posing[side] = 1;
            } else {
                // The dancer goes on with the clip it had (an idle that loops): waiting for it
                // to end would hold the finale for good.
                GameplayLogWarning("CStateGameplay::StepCoupleFinale",
                                   "no clip for pose " + std::to_string(category) + "/" + std::to_string(position) +
                                       ": the partner is not waited for");
            }
            RecordSeatMotion(time, slot, category, int(position));
        }
        d->m_bIdleLocked = 1;
        // CouplePoseDone reads this flag as the end of the pose; one left set from an earlier clip
        // would end the new pose immediately.
        d->ClearIdleFlag();
    }
}

void CStateGameplay::StartBigHeart()
{
    gameplay::SCoupleFinale& f = m_couple.finale;
    f.bigHeart = std::make_unique<CEffectInstance>();
    f.bigHeart->PlayAt(couplefinalesteps::kHeartEffect, {0.0f, 45.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 30.0f},
                       2, 1);
    gameplay::PlaySoundEffect(couplefinalesteps::kHeartSound);
}

// Replays the heart whenever it has finished, so it lasts through the pose and the photo. The
// arguments must equal those in StartBigHeart, or the heart would jump or change size on its first
// repeat. Couples without a heart return at once, so the phases call this unconditionally.
void CStateGameplay::KeepBigHeart()
{
    CEffectInstance* heart = m_couple.finale.bigHeart.get();
    if (!heart || !heart->IsFinished())
        return;
    heart->Stop(); // the same effect again starts only from a stopped handle
    heart->PlayAt(couplefinalesteps::kHeartEffect, {0.0f, 45.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 30.0f}, 2, 1);
}

bool CStateGameplay::CouplePoseDone() const
{
    const gameplay::SCoupleFinale& f = m_couple.finale;
    const int k = f.presented;
    if (k >= gameplay::kCouples)
        return true;
    // A partner without a dancer, a model or a pose clip plays nothing: only one that plays its
    // pose is waited for, until the frame's idle step finds it ended.
    for (int side = 0; side < 2; ++side) {
        const CDancer* d = GetDancer(m_couple.list[k][side]);
        if (d && f.posing[side] && !d->GetIdleFlag())
            return false;
    }
    return true;
}

void CStateGameplay::StartPhotoTrack()
{
    using namespace couplefinalesteps;
    gameplay::SCoupleFinale& f = m_couple.finale;
    CCamera* track = f.photoTrack[f.itemFlag ? 1 : 0].get();
    if (!track) {
        OnPhotoCameraEnd(0); // no flight to wait for: the frame shows at once
        return;
    }
    track->Restart();
    track->AddDelegate(PhotoDelegate(this));
    // Remembers which of the two tracks holds the delegate, so that phase 6 removes it from the
    // right one.
    f.listened = track;
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ChangeCamera(track);
}

// Entered from the camera's callback or directly from StartPhotoTrack. It sets phase 6 before
// anything can return early, so a photo without a frame still goes through the timed phases.
void CStateGameplay::OnPhotoCameraEnd(int)
{
    gameplay::SCoupleFinale& f = m_couple.finale;
    m_couple.endingPhase = 6;
    // Drawn once and then kept, so later couples get the same frame. A shifted draw of 20000 gives
    // 20000 % 3 = 2.
    if (f.frameIndex == -1)
        f.frameIndex = int32_t((CRandomMT::Get().Next() >> 17) % 3);
    f.photoFrame.reset();
    if (!GameplayLinks().photoFrame) {
        if (!f.noMakerLogged)
            GameplayLogWarning("CStateGameplay::OnPhotoCameraEnd", "no photo frame dialog is linked: the photo has no frame");
        f.noMakerLogged = 1;
        return;
    }
    f.photoFrame = GameplayLinks().photoFrame(f.frameIndex);
    if (f.photoFrame)
        f.photoFrame->Run(); // the first run builds it; the couple update runs it every frame
}

void CStateGameplay::SavePhotoScreenshot()
{
    IGameMgr* game = IGameMgr::Get();
    if (!game)
        return;
    std::error_code ec;
    // With the error code this overload reports failure without throwing a filesystem error, and
    // an existing folder is fine. The result is not read; saving is still attempted.
    std::filesystem::create_directories("screensave", ec);
    try {
        game->SaveScreenshot("screensave/", ".bmp");
    } catch (const CQelException& e) {
        GameplayLogWarning("CStateGameplay::StepCoupleFinale", std::string("the photo was not saved: ") + e.GetMessage());
    }
}

void CStateGameplay::OpenCoupleResults()
{
    // The dialog below takes this result, so it is worked out first.
    m_nChallengeResult = CheckChallenge();
    SendSongEndTokens(); // the marked notes, unless the room is outside a song (kind 3)
    OpenStatisticDlg(m_nChallengeResult, 0, 0, CouplePetCookies());
    gameplay::Hide("win2");
    // Phase 0 makes later steps idle, so the results open once.
    m_couple.endingPhase = 0;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowScreen(true);
    if (m_room)
        m_room->roomMessagesOn = 0;
    uint32_t time = 0;
    GetPlayTime(&time);
    if (m_pReplayRecorder)
        m_pReplayRecorder->AddEvent(-1, couplefinalesteps::kEventSongEnd, time, 0, 0, 0, -1);
}
