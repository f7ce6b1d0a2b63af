// The room actor's hand trails and pelvis sparkles: rings of effect instances made with the
// actor, reused at the ring counter and paced by one spawn stamp that both trails and the
// sparkles share.
#include <cstdlib>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "data/player/PlayerInfo.h"
#include "platform/math/Matrix.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"

using plat::math::Vector3;

namespace {

// With unfinishedOnly set, instances that already ran out are left untouched.
void StopRing(CEffectInstance* ring, int count, bool unfinishedOnly) {
    for (int i = 0; i < count; ++i)
        if (!unfinishedOnly || !ring[i].IsFinished())
            ring[i].Stop();
}

// Takes a point in the bone's own space to world space through the frame's current matrix, so an
// effect starts where the hand or pelvis is at that moment.
Vector3 FramePoint(const SHierarchyFrame* frame, const Vector3& point) {
    Vector3 at;
    plat::math::Vec3TransformCoord(&at, &point, &frame->world);
    return at;
}

} // namespace

void CRoomAvatar::StartTrail(int mark) {
    CHierarchy* skeleton = m_pModel ? m_pModel->GetSkeleton() : nullptr;
    // Without a skeleton or a matching bone the pointers are null; StepTrail then still counts its
    // steps but spawns nothing.
    m_pTrailBones[0] = m_pTrailBones[1] = skeleton ? skeleton->FindFrame("Bip01_R_Hand") : nullptr;
    m_pTrailBones[2] = m_pRightFinger = skeleton ? skeleton->FindFrame("Bip01_R_Finger0") : nullptr;
    // Set after the clip started: starting a clip clears both marks.
    if (m_pModel)
        m_pModel->m_bMotionTrail[mark] = 1;
}

void CRoomAvatar::StartTrailEffects() {
    StartTrail(0);
    m_bTrailA = 1;
    m_bTrailAFading = 0;
}

void CRoomAvatar::StartTrailEffects2() {
    StartTrail(1);
    m_bTrailB = 1;
    m_bTrailBFading = 0;
    // Trail B starts its ring from the beginning each time, so it first passes the low indices
    // that only count.
    m_nTrailBCounter = 0;
}

// The members of STrail that are assigned here refer to the actor's own fields, so one routine
// runs both trails and its changes last beyond the call.
void CRoomAvatar::StepTrail(const STrail& trail) {
    if (!m_pModel)
        return;
    // A new clip cleared the mark while the trail was on: the ring stops at once, without the fade
    // that follows a clip's normal end.
    if (!m_pModel->m_bMotionTrail[trail.mark] && trail.on && !trail.fading) {
        // Another clip started.
        StopRing(trail.ring, kTrailRing, trail.unfinishedOnly);
        trail.on = 0;
        trail.fading = 0;
    }
    const CAnimController* controller = m_pModel->GetAnimController();
    // The clip is over: no more instances are spawned, but those already shown stay until the fade
    // time has passed and the ring is stopped as a whole.
    if ((!controller || !controller->IsPlaying()) && trail.on) {
        trail.on = 0;
        trail.counter = 0;
        trail.fading = 1;
        trail.fadeStart = RoomAvatarNow();
    }
    if (trail.fading && RoomAvatarElapsed(&trail.fadeStart, trail.fadeMs)) {
        StopRing(trail.ring, kTrailRing, trail.unfinishedOnly);
        trail.fading = 0;
    }
    // The interval test comes last because it resets the shared stamp when it succeeds; a trail
    // that is off or fading must not use up the interval of the other trail or the sparkles.
    if (trail.on && !trail.fading && RoomAvatarElapsed(&m_dwTrailStamp, trail.spawnMs)) {
        // The ring's first instances are never used.
        if (trail.counter >= trail.firstSpawn && m_pTrailBones[0]) {
            CEffectInstance& e = trail.ring[trail.counter];
            // After a full lap this instance may still be showing its previous effect, so it is
            // stopped before it is reused.
            e.Stop();
            e.Play(trail.effect, 2, 1);
            e.SetTransform(FramePoint(m_pTrailBones[0], Vector3(5.187f, 10.011f, 1.312f)), Vector3(), Vector3(5, 5, 5));
        }
        ++trail.counter;
    }
    // Wrapping here keeps the counter a valid ring index for the next call.
    if (trail.counter > kTrailRing - 1)
        trail.counter = 0;
}

void CRoomAvatar::UpdateTrailEffects() {
    StepTrail({m_bTrailA, m_bTrailAFading, m_nTrailACounter, m_dwTrailAFade, m_trailA, 0, 1000, 70, 3, false, 91});
}

void CRoomAvatar::UpdateTrailEffects2() {
    // The shown player's hand prop chooses the effect.
    const int32_t hand = m_pRecord ? m_pRecord->m_wornItems[4] : 0;
    // The effect is chosen on each call, so a changed hand prop affects only instances spawned
    // later. Without a record the hand is 0 and effect 168 is used.
    StepTrail({m_bTrailB, m_bTrailBFading, m_nTrailBCounter, m_dwTrailBFade, m_trailB, 1, 600, 80, 10, true,
               hand == 28489 || hand == 28490 ? 585 : 168});
}

void CRoomAvatar::UpdatePelvisEffects(int32_t count) {
    if (!m_pModel || !m_byCostume[9])
        return;
    // This also guards the division below. At the upper limit of 20 the interval is 50 ms.
    if (count <= 0 || count > kMaxPelvisRate) {
        LogRoomAvatar("CRoomAvatar::UpdatePelvisEffects", "sparkles per second outside 1-20: refused");
        return;
    }
    CHierarchy* skeleton = m_pModel->GetSkeleton();
    m_pPelvis = skeleton ? skeleton->FindFrame("Bip01_Pelvis") : nullptr;
    if (RoomAvatarElapsed(&m_dwTrailStamp, static_cast<uint32_t>(1000 / count))) {
        if (m_nPelvisCounter > 2 && m_nPelvisCounter < kPelvisRing && m_pPelvis) {
            CEffectInstance& e = m_pelvis[m_nPelvisCounter];
            e.Stop();
            e.Play(195, 2, 1);
            // The draws in their order: k, j, the three angles, the scale.
            const int k = std::rand() % 10 + 1;
            // j depends on k, so the offset lies between -26 and -35 in x and between -9 and 0 in
            // y. With k 4 and j 1 the point is (-28, -6, 0) in the pelvis's space.
            const int j = std::rand() % k;
            const Vector3 at = FramePoint(m_pPelvis, Vector3(-static_cast<float>((k - j) + 25), -static_cast<float>(10 - k), 0));
            const float rx = static_cast<float>(std::rand() % 360);
            const float ry = static_cast<float>(std::rand() % 360);
            const float rz = static_cast<float>(std::rand() % 360);
            const float scale = static_cast<float>(std::rand() % 10 + 1);
            e.SetTransform(at, Vector3(rx, ry, rz), Vector3(scale, scale, scale));
        }
        ++m_nPelvisCounter;
    }
    // A lap has count steps and so lasts about a second. With a count of 10 a step takes 100 ms,
    // steps 0 to 2 only count, and sparkles can come from step 3 on.
    if (m_nPelvisCounter >= count)
        m_nPelvisCounter = 0;
}
