// The love meter of the couple game, every frame: each couple's hearts from its partners'
// perfect judgements (the tip at the first progress, the middle heart near a perfect couple,
// up to twenty hearts a side), the announcements to the replay (events 12), and the best
// couple brought to the front spot in a one-second glide with its meter (events 2); then the
// dancers' idles. A couple entry of 255 (a partner missing) counts nothing and moves nothing.
#include <utility>

#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "state/gameplay/StateGameplay.h"

namespace couplelove {

using plat::math::Vector3;

constexpr uint32_t kGlideMs = 1000;
constexpr float kKeep = 0.9f;
constexpr float kTowards = 0.1f;
constexpr float kNearlyPerfect = 1.9f; // the sum of the partners' ratios that shows the middle heart
constexpr int kEventMove = 2;
constexpr int kEventHeart = 12;
constexpr int kTipCode = 0xF0;    // + couple: the tip heart, and the heart's own moves
constexpr int kMiddleCode = 0xE0; // + couple: the middle heart

Vector3 Ease(const Vector3& at, const Vector3& target)
{
    return Vector3(kKeep * at.x + kTowards * target.x, kKeep * at.y + kTowards * target.y,
                   kKeep * at.z + kTowards * target.z);
}

void Show(std::unique_ptr<CBillboardAnim>& heart, bool on)
{
    if (heart)
        heart->SetVisible(on);
}

} // namespace couplelove

float CStateGameplay::MeterRatio(uint8_t slot) const
{
    const CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
    if (!d || d->m_bLifeLocked != 0)
        return 0.0f;
    return gameplay::PartnerRatio(d->m_nJudgeCount[0], m_couple.noteCount);
}

float CStateGameplay::GetCoupleRatio(uint8_t slotA, uint8_t slotB) const
{
    auto ratio = [this](uint8_t slot) {
        const CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
        if (!d || d->m_nLife <= CDancer::kLifeFloor)
            return 0.0f;
        return gameplay::PartnerRatio(d->m_nJudgeCount[0], m_couple.noteCount);
    };
    return 0.5f * (ratio(slotA) + ratio(slotB));
}

void CStateGameplay::ShowCoupleHearts(int c, float ratioA, float ratioB)
{
    namespace cl = couplelove;
    gameplay::SHeartMeter& m = m_couple.meter[c];
    uint32_t t = 0;
    GetPlayTime(&t);
    auto announce = [&](int code) {
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(code, cl::kEventHeart, t, 0, 0, 0, -1);
    };
    for (auto& heart : m.small)
        cl::Show(heart, false);
    const float sum = ratioA + ratioB;
    if (sum > 0.0f) {
        cl::Show(m.small[0], true);
        if (!m.once[0]) {
            m.once[0] = 1;
            announce(cl::kTipCode + c);
        }
    }
    if (sum >= cl::kNearlyPerfect) {
        cl::Show(m.small[gameplay::kMiddleHeart], true);
        if (!m.once[1]) {
            m.once[1] = 1;
            announce(cl::kMiddleCode + c);
        }
    }
    // Hearts done with their appearance rest on the wink's first frame (the animation lights
    // them again).
    if (!m_couple.winkFrames.empty())
        for (int i = 1; i < gameplay::kCoupleHearts; ++i)
            if (m.small[i] && m.small[i]->GetFrameCount() == 1)
                m.small[i]->SetFrames(m_couple.winkFrames[0]);
    for (int side = 0; side < 2; ++side) {
        const int lit = gameplay::HeartsLit(side == 0 ? ratioA : ratioB);
        for (; m.shown[side] < lit; ++m.shown[side])
            announce(2 * c + side);
        bool counted = false;
        for (int k = 1; k <= lit; ++k) {
            CBillboardAnim* heart = m.small[side * gameplay::kHeartsASide + k].get();
            if (!heart)
                continue;
            heart->SetVisible(true);
            // The first heart still playing its appearance bounds the wink's run on this side.
            if (!counted && heart->GetFrameCount() > 1 && uint32_t(heart->GetFrameIndex()) < heart->GetFrameCount()) {
                counted = true;
                if (m.record)
                    m.record->count[side] = uint32_t(k + 1);
            }
        }
    }
}

void CStateGameplay::StartCoupleSwap(int best)
{
    namespace cl = couplelove;
    const int front = m_couple.front;
    gameplay::SCoupleSwapSide& toBest = m_couple.swap[0];
    gameplay::SCoupleSwapSide& toFront = m_couple.swap[1];
    const gameplay::SCoupleSpot& bestSpot = gameplay::CoupleSpot(best);
    const gameplay::SCoupleSpot& frontSpot = gameplay::CoupleSpot(front);
    for (int p = 0; p < 2; ++p) {
        toBest.slots[p] = m_couple.list[front][p];
        toBest.partner[p] = bestSpot.partner[p];
        toFront.slots[p] = m_couple.list[best][p];
        toFront.partner[p] = frontSpot.partner[p];
        std::swap(m_couple.list[front][p], m_couple.list[best][p]);
    }
    toBest.couple = uint8_t(best);
    toBest.heart = bestSpot.heart;
    toFront.couple = uint8_t(front);
    toFront.heart = frontSpot.heart;
    std::swap(m_couple.meter[front], m_couple.meter[best]);
    m_couple.moving = 1;
    m_couple.moveStart = Now();
    if (!m_pReplayRecorder)
        return;
    uint32_t t = 0;
    GetPlayTime(&t);
    auto record = [&](int code, const plat::math::Vector3& v) {
        m_pReplayRecorder->AddEvent(code, cl::kEventMove, t, int32_t(v.x), int32_t(v.y), int32_t(v.z), -1);
    };
    for (int seat = 0; seat < kSlots; ++seat) {
        const uint8_t slot = m_nSeatToSlot[seat];
        if (slot == kNone)
            continue; // an empty couple entry names no seat
        for (const gameplay::SCoupleSwapSide* side : {&toBest, &toFront})
            for (int p = 0; p < 2; ++p)
                if (side->slots[p] == slot)
                    record(seat, side->partner[p]);
    }
    record(cl::kTipCode + best, toBest.heart);
    record(cl::kTipCode + front, toFront.heart);
}

void CStateGameplay::StepCoupleGlide()
{
    const bool arrived = Now() - m_couple.moveStart >= couplelove::kGlideMs;
    for (const gameplay::SCoupleSwapSide& side : m_couple.swap) {
        for (int p = 0; p < 2; ++p) {
            CDancer* d = side.slots[p] < kSlots ? m_pDancer[side.slots[p]] : nullptr;
            if (d)
                d->m_vBasePos = arrived ? side.partner[p] : couplelove::Ease(d->m_vBasePos, side.partner[p]);
        }
        CBillboardAnim* heart = side.couple < gameplay::kCouples ? m_couple.meter[side.couple].big.get() : nullptr;
        if (heart)
            heart->SetPosition(arrived ? side.heart : couplelove::Ease(heart->GetPosition(), side.heart));
    }
    if (arrived)
        m_couple.moving = 0;
}

void CStateGameplay::UpdateLoveMeter()
{
    if (m_couple.moving) {
        StepCoupleGlide(); // the meter holds still while the couples change places
    } else {
        float bestSum = 0.0f;
        int best = -1;
        for (int c = 0; c < m_couple.count && c < gameplay::kCouples; ++c) {
            const float ratioA = MeterRatio(m_couple.list[c][0]);
            const float ratioB = MeterRatio(m_couple.list[c][1]);
            if (!m_couple.meter[c].big)
                continue;
            ShowCoupleHearts(c, ratioA, ratioB);
            const float sum = ratioA + ratioB;
            if (sum > bestSum) {
                bestSum = sum;
                best = c;
            }
        }
        if (best >= 0 && best != m_couple.front)
            StartCoupleSwap(best);
    }
    if (m_bRedEnvelopeScene || m_bLoveScene)
        return;
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i)
        if (CDancer* d = m_pDancer[i]) {
            d->PlayIdleMotion(m_nGameMode);
            d->Update();
        }
}
