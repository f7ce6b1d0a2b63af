// The trail bangles: instead of one effect at a bone they drop a fresh effect at each hand every
// eleventh pass, into the next place of a ring of nine per hand, so the last nine drops of a
// hand stay behind in the world while the hands move on.
#include "avatar/AvatarEffects.h"
#include "system/effect/EffectMgr.h"
#include "system/motion/Hierarchy.h"

using plat::math::Vector3;

namespace {
struct SHandTrail {
    int32_t itemId;
    int32_t effect;
    float scale;
};
constexpr SHandTrail kHandTrails[] = {{102027, 708, 0.5f}, {102035, 708, 0.5f}, {102046, 736, 5}, {102050, 736, 5}};

// Passes 0 to 9 after a drop count up; the pass that finds 10 drops.
constexpr int32_t kPassesBetweenDrops = 10;
constexpr int32_t kTrailCategory = 2;
constexpr uint8_t kScenePass = 4;
constexpr uint8_t kViewPass = 3;

const SHandTrail* FindHandTrail(int32_t itemId)
{
    for (const SHandTrail& t : kHandTrails)
        if (t.itemId == itemId)
            return &t;
    return nullptr;
}

void DropAt(CEffectInstance& drop, CHierarchy* skeleton, const char* bone, float scale)
{
    // A skeleton without the hand leaves the drop where its instance last stood.
    const SHierarchyFrame* hand = skeleton ? skeleton->FindFrame(bone) : nullptr;
    if (!hand)
        return;
    drop.SetTransform(Vector3(hand->world._41, hand->world._42, hand->world._43), Vector3(0, 0, 0),
                      Vector3(scale, scale, scale));
}
} // namespace

bool CAvatarModel::StepHandTrail(CHierarchy* skeleton, int32_t itemId)
{
    const SHandTrail* trail = FindHandTrail(itemId);
    if (!trail)
        return false;
    // The counter and the ring place are the model's, shared by the four bangles and kept over
    // re-dressing, so a new bangle carries on where the last one was.
    if (RingEffectCounter < kPassesBetweenDrops) {
        ++RingEffectCounter;
        return true;
    }
    const int k = RingEffectIndex >= 0 && RingEffectIndex < kRingEffectCount ? RingEffectIndex : 0;
    CEffectInstance& right = m_effects->ringA[k];
    CEffectInstance& left = m_effects->ringB[k];
    // A drop still playing at this place is ended so the new one starts; one that has played out
    // still holds the effect id, so Play starts nothing and the place stays dark.
    if (!right.IsFinished())
        right.Stop();
    if (!left.IsFinished())
        left.Stop();
    const bool view = RingEffectViewFlag != 0;
    const uint8_t pass = view ? kViewPass : kScenePass;
    const int32_t key = view ? CEffectMgr::KeyOf(static_cast<const IRenderable*>(this)) : 0;
    right.Play(trail->effect, kTrailCategory, pass, 0, nullptr, nullptr, key);
    left.Play(trail->effect, kTrailCategory, pass, 0, nullptr, nullptr, key);
    // Placed after the plays, before anything is drawn: a drop never shows where its instance
    // stood before.
    DropAt(right, skeleton, "Bip01_R_Hand", trail->scale);
    DropAt(left, skeleton, "Bip01_L_Hand", trail->scale);
    RingEffectCounter = 0;
    RingEffectIndex = k + 1 < kRingEffectCount ? k + 1 : 0;
    return true;
}

CEffectInstance& CAvatarModel::GetRingEffect(bool leftHand, int place)
{
    CEffectInstance* ring = leftHand ? m_effects->ringB : m_effects->ringA;
    return ring[place >= 0 && place < kRingEffectCount ? place : 0];
}
