// The couples' heart meters: over each couple a big heart (scaled to 0.3) with its front layer,
// on it the small hearts (hidden until the love meter lights them) and the middle heart under
// the tip heart; the meter's animation record in the big heart's user pointer. All freed when
// the couple game ends, children first.
#include "avatar/BillboardAnim.h"
#include "state/gameplay/StateGameplay.h"
#include "system/base/RandomMT.h"
#include "system/scene/BillboardSet.h"

namespace coupleheartsmeter {

constexpr float kBigSize = 256.0f;
constexpr float kBigScale = 0.3f;
constexpr float kSmallSize = 16.0f;
constexpr float kMiddleSize = 32.0f;

// A heart on `parent` (none: under the scene root). A parent whose picture did not load leaves
// the heart empty rather than hanging it loose in the scene.
std::unique_ptr<CBillboardAnim> Make(const char* picture, float size, const float (&at)[3], float scale,
                                     const CBillboardAnim* parent)
{
    auto anim = std::make_unique<CBillboardAnim>();
    if (parent && !parent->GetSet())
        return anim;
    anim->Load(picture, size, size, at[0], at[1], at[2], scale, parent ? parent->GetSet() : nullptr);
    return anim;
}

} // namespace coupleheartsmeter

void CStateGameplay::CreateHeartMeter(int c)
{
    namespace hm = coupleheartsmeter;
    if (c < 0 || c >= gameplay::kCouples)
        return;
    gameplay::SHeartMeter& m = m_couple.meter[c];
    m.Destroy();
    const plat::math::Vector3& spot = gameplay::CoupleSpot(c).heart;
    const float at[3] = {spot.x, spot.y, spot.z};
    m.big = hm::Make("Hearts\\big_heart.an", hm::kBigSize, at, hm::kBigScale, nullptr);
    m.big->SetRewind(true);
    const float onBig[3] = {0, 0, -1};
    m.front = hm::Make("Hearts\\big_heart_f.an", hm::kBigSize, onBig, 1.0f, m.big.get());
    m.front->SetRewind(true);
    m.record = std::make_unique<gameplay::SHeartMeterRecord>();
    const uint32_t now = Now();
    m.record->timer[0] = m.record->timer[1] = now;
    m.record->mode = int32_t((CRandomMT::Get().Next() >> 17) & 1);
    m.big->userData = m.record.get();
    for (int i = 0; i < gameplay::kMiddleHeart; ++i) {
        m.small[i] = hm::Make("Hearts\\small_heart.an", hm::kSmallSize, gameplay::HeartPlace(i), 1.0f, m.front.get());
        m.small[i]->SetVisible(false);
        m.small[i]->SetRewind(false);
    }
    m.small[gameplay::kMiddleHeart] = hm::Make("Hearts\\middle_heart.an", hm::kMiddleSize,
                                               gameplay::HeartPlace(gameplay::kMiddleHeart), 1.0f, m.small[0].get());
    m.small[gameplay::kMiddleHeart]->SetVisible(false);
    m.small[gameplay::kMiddleHeart]->SetRewind(false);
    m.shown[0] = m.shown[1] = 0;
    m.once[0] = m.once[1] = 0;
}

void CStateGameplay::DestroyHearts()
{
    for (gameplay::SHeartMeter& m : m_couple.meter)
        m.Destroy();
}
