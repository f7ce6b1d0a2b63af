// The room actor's spirit: an effect (angel kinds 0..11) or a small model (12, 13) that follows
// its owner while walking and, while the owner stands, hovers, wanders round the owner or poses
// in modes drawn at random intervals.
#include <cmath>
#include <cstdlib>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "data/player/PlayerInfo.h"
#include "platform/math/Math.h"
#include "platform/math/Quaternion.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"

using plat::math::Vector3;

namespace {

// Indices into m_slots: the first holds the effect that is the spirit itself (kinds 0 to 11), the
// second the effect played beside the model of kinds 12 and 13.
constexpr int kSlotSpirit = 10, kSlotSpiritAura = 11;
constexpr float kEffectScale = 3.5f;

void Turn(CAvatarModel* model, float radians) {
    const Vector3 up(0, 1, 0);
    plat::math::Quaternion q;
    plat::math::QuaternionRotationAxis(&q, &up, radians);
    model->SetOrientation(q);
}

// Moves `value` back by `step` while it lies outside lo..hi, at most 11 times; `fallback` after.
float PullBack(float value, float step, float lo, float hi, float fallback) {
    // The sign of the step is dropped because the bound that was crossed decides the direction.
    // With bounds 5 to 25, a value of 28 and a step of 2 go 28, 26, 24, and 24 is returned.
    const float magnitude = std::fabs(step);
    for (int i = 0; i < 11; ++i) {
        const float v = std::fabs(value);
        if (v >= lo && v <= hi)
            return value;
        value += v > hi ? -magnitude : magnitude;
    }
    // The value after the eleventh move has not been tested yet. A zero step never moves the
    // value, so one that starts outside the bounds ends at the fallback.
    const float v = std::fabs(value);
    return v >= lo && v <= hi ? value : fallback;
}

} // namespace

bool CRoomAvatar::SpiritEffectRuns() const {
    return !m_slots[kSlotSpirit].IsStopped() && m_slots[kSlotSpirit].GetEffectId() >= 0;
}

// Does nothing for a spirit that is an effect, since only kinds 12 and 13 have a model. The
// situations in use here are 0 for standing, 1 for walking and 2 for mode 4.
void CRoomAvatar::PlayAngelClip(uint32_t situation, uint32_t loopMode, bool blend) {
    CMotionLib* motions = CMotionLib::Get();
    if (!m_pSpiritModel || !motions || !m_pRecord)
        return;
    // The angel package is current only around the clip lookup and start, and is reset even when
    // no clip was found.
    SetCurrentPackage("Datas\\Baby\\ZodiacAngel\\mot.bin");
    if (const CMotion* clip = motions->GetRandomAngelMotion(situation, m_pRecord->m_angelKind))
        m_pSpiritModel->PlayMotion(clip, loopMode, blend, 0.0f, 0.0f, -1, -1);
    ResetCurrentPackage();
}

// Rebuilds the spirit from the record's kind. The old model and both effects go first, so changing
// between an effect kind and a model kind leaves nothing of the former spirit.
void CRoomAvatar::SetSpirit() {
    delete m_pSpiritModel;
    m_pSpiritModel = nullptr;
    m_slots[kSlotSpiritAura].Stop();
    if (SpiritEffectRuns())
        m_slots[kSlotSpirit].Stop();
    m_spirit.pos = m_vPos + Vector3(6.0f, 10.0f, 6.0f);
    // Without a record the kind is 255, which matches neither branch, so the actor ends up with no
    // spirit.
    const uint8_t kind = m_pRecord ? m_pRecord->m_angelKind : 255;
    if (kind <= 11) {
        m_slots[kSlotSpirit].SetTransform(m_spirit.pos, Vector3(), Vector3(kEffectScale, kEffectScale, kEffectScale));
        // Effect ids run from 210 to 221 by kind; kind 5 plays 215.
        m_slots[kSlotSpirit].Play(210 + kind, 2, 1);
    } else if (kind == 12 || kind == 13) {
        SetCurrentPackage("Datas\\Baby\\ZodiacAngel\\Avatar.bin");
        m_pSpiritModel = CreateSpiritAvatar(kind, 0);
        ResetCurrentPackage();
        if (m_pSpiritModel)
            m_pSpiritModel->SetPosition(m_spirit.pos.x, m_spirit.pos.y, m_spirit.pos.z);
        m_slots[kSlotSpiritAura].Play(kind == 12 ? 224 : 225, 2, 0);
    }
    m_bSpiritModeChanged = 0;
}

void CRoomAvatar::PlaceSpirit() {
    if (m_bWalking)
        return;
    if (m_pSpiritModel) {
        m_pSpiritModel->SetPosition(m_spirit.pos.x, m_spirit.pos.y, m_spirit.pos.z);
        if (ModelMotionEnded(m_pSpiritModel))
            PlayAngelClip(0, 0, false);
    } else if (SpiritEffectRuns()) {
        m_slots[kSlotSpirit].SetTransform(m_spirit.pos, Vector3(), Vector3(kEffectScale, kEffectScale, kEffectScale));
    }
}

// Draws 0, 2, 4, 6, 8 or 10 units per second, more likely inward the farther out the spirit is. At
// radius 5 it never turns inward, at 15 it does in 9 of 20 draws, at 25 in 19 of 20.
float CRoomAvatar::RandomSpiritRadialSpeed(float radius) const {
    const float g = static_cast<float>((std::rand() % 6) * 2);
    return static_cast<float>(std::rand() % 20) > 25.0f - radius ? -g : g;
}

// The same idea for height, with 0 to 15 units per second in steps of 3: never downward at height
// 30, downward in 39 of 40 draws at height 70.
float CRoomAvatar::RandomSpiritLiftSpeed(float height) const {
    const float g = static_cast<float>((std::rand() % 6) * 3);
    return static_cast<float>(std::rand() % 40) > 70.0f - height ? -g : g;
}

float CRoomAvatar::StepSpiritWander(int32_t sign) {
    const uint32_t now = RoomAvatarNow();
    // The later stamp counts. After a mode without wandering the wander stamp is old, and
    // measuring from it would make the first step cover the whole pause.
    const uint32_t since = (m_dwWanderStamp > m_dwModeTime) ? m_dwWanderStamp : m_dwModeTime;
    const float m = static_cast<float>(now - since) * 0.001f;
    const Vector3& o = m_vPos;
    Vector3& s = m_spirit.pos;
    const float w = std::sqrt((s.x - o.x) * (s.x - o.x) + (s.z - o.z) * (s.z - o.z));
    // A spirit on its owner has no angle; a ratio past 1 by rounding is 1.
    float a = 0.0f;
    if (w > 0.0f && std::isfinite(w)) {
        const float ratio = std::fmax(-1.0f, std::fmin(1.0f, (s.z - o.z) / w));
        // The arcsine covers only the half circle with x at or above the owner's, so the other
        // half is mirrored. An offset of x -3, z 4 gives 0.927, then 2.214, whose cosine is -0.6
        // as needed.
        a = std::asin(ratio);
        if (s.x < o.x)
            a = plat::math::kPi - a;
    }
    // Zero to five times 18 degrees per second, drawn anew for each step; the sign argument sets
    // the direction round the owner.
    const float speed = static_cast<float>(std::rand() % 6) * 0.31415927f;
    const float angle = a + static_cast<float>(sign) * speed * m;
    const float v = RandomSpiritRadialSpeed(w);
    const float radius = PullBack(w + v * m, v * m, 5.0f, 25.0f, 25.0f);
    const float u = RandomSpiritLiftSpeed(s.y);
    // The bounds 30 and 70 apply to the world height, not to the height above the owner. A new
    // spirit at height 10 is too low for eleven small steps to help, so it jumps to 30.
    const float height = PullBack(s.y + u * m, u * m, 30.0f, 70.0f, 30.0f);
    s = Vector3(o.x + std::cos(angle) * radius, height, o.z + std::sin(angle) * radius);
    m_vSpiritOffset = s - o;
    m_dwWanderStamp = now;
    return angle;
}

void CRoomAvatar::UpdateSpirit() {
    if (!m_pSpiritModel && !SpiritEffectRuns())
        return;
    // Walking leaves the mode timer alone, so after a walk longer than the interval the first
    // standing update draws a new mode.
    if (m_bWalking) {
        PlayAngelClip(1, 1, true);
        return;
    }
    const uint32_t now = RoomAvatarNow();
    if (now - m_dwModeTime >= m_dwModeInterval) {
        m_dwModeTime = now;
        const int r = std::rand() % 100;
        // The interval is 0 to 9 whole seconds; 0 means that the next update draws again.
        m_dwModeInterval = static_cast<uint32_t>((std::rand() % 10) * 1000);
        // Of 100 draws, 0 to 19 give mode 0, 20 to 49 mode 2, 50 to 79 mode 3 and the rest mode 4.
        // Modes 2 and 3 wander in opposite directions, while 0 and 4 stay in place and differ in
        // the model's clip.
        m_nSpiritMode = r < 20 ? 0 : (r < 50 ? 2 : (r < 80 ? 3 : 4));
        m_bSpiritModeChanged = 1;
    }
    const Vector3 scale(kEffectScale, kEffectScale, kEffectScale);
    if (m_nSpiritMode == 2 || m_nSpiritMode == 3) {
        const float angle = StepSpiritWander(m_nSpiritMode == 2 ? 1 : -1);
        if (m_pSpiritModel) {
            m_pSpiritModel->SetPosition(m_spirit.pos.x, m_spirit.pos.y, m_spirit.pos.z);
            Turn(m_pSpiritModel, m_nSpiritMode == 2 ? plat::math::kPi - angle : angle);
        } else {
            m_slots[kSlotSpirit].SetTransform(m_spirit.pos, Vector3(0, angle, 0), scale);
        }
    } else if (m_pSpiritModel) {
        m_pSpiritModel->SetPosition(m_spirit.pos.x, m_spirit.pos.y, m_spirit.pos.z);
        Turn(m_pSpiritModel, 0.0f);
    } else {
        m_slots[kSlotSpirit].SetTransform(m_spirit.pos, Vector3(), scale);
    }
    // The changed mark stays set while the spirit walks, so a mode's clip starts on the next
    // standing update; otherwise a new clip waits for the old one to end.
    if (m_pSpiritModel && (m_bSpiritModeChanged || ModelMotionEnded(m_pSpiritModel))) {
        PlayAngelClip(m_nSpiritMode == 4 ? 2 : 0, 1, true);
        m_bSpiritModeChanged = 0;
    }
}
