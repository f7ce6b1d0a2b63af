// The heart meters' animation, every frame: the big heart and its front layer play their frames
// (the front pausing at random while the big heart rests), then the lit hearts wink at 200 ms
// steps, one heart running along each side (mode 0) or every second heart blinking (mode 1),
// and every small heart plays its own frames at 100 ms a frame.
#include "avatar/BillboardAnim.h"
#include "platform/clock/LocalTime.h"
#include "state/gameplay/StateGameplay.h"

namespace coupleanim {

constexpr uint32_t kFrameMs = 100;
constexpr uint32_t kWinkMs = 200;

} // namespace coupleanim

void CStateGameplay::AnimateHeartMeters()
{
    namespace ca = coupleanim;
    ILocalTime* clock = Clock();
    const STexRect* wink = m_couple.winkFrames.size() > 1 ? &m_couple.winkFrames[1] : nullptr;
    auto winkOn = [&](gameplay::SHeartMeter& m, uint32_t index) {
        if (wink && index < uint32_t(gameplay::kCoupleHearts) && m.small[index])
            m.small[index]->SetFrames(*wink);
    };
    auto tick = [&](uint32_t& timer) { return clock && clock->IsElapsed(&timer, ca::kWinkMs, true); };
    for (gameplay::SHeartMeter& m : m_couple.meter) {
        if (!m.big || !m.front)
            continue;
        m.big->Update(ca::kFrameMs, true, false);
        m.front->SetRandomPause(m.big->GetFrameIndex() == 0);
        m.front->Update(ca::kFrameMs, false, true);
        if (auto* rec = static_cast<gameplay::SHeartMeterRecord*>(m.big->userData)) {
            if (rec->mode == 0) {
                // Wink chase: one heart a side, back to the start after the side's last.
                if (rec->index[0] != 0 && rec->index[0] != uint32_t(gameplay::kMiddleHeart))
                    winkOn(m, rec->index[0]);
                if (tick(rec->timer[0]) && ++rec->index[0] > rec->count[0])
                    rec->index[0] = 0;
                if (rec->index[1] != 0 && rec->index[1] + gameplay::kHeartsASide != uint32_t(gameplay::kMiddleHeart))
                    winkOn(m, rec->index[1] + gameplay::kHeartsASide);
                if (tick(rec->timer[1]) && ++rec->index[1] > rec->count[1])
                    rec->index[1] = 0;
            } else {
                // Alternate blink: the odd hearts, then the even ones.
                const uint32_t parity = rec->index[0] & 1u;
                for (uint32_t k = 1; k <= rec->count[0]; ++k)
                    if ((k & 1u) == parity)
                        winkOn(m, k);
                for (uint32_t k = 1; k <= rec->count[1]; ++k)
                    if ((k & 1u) == parity)
                        winkOn(m, k + gameplay::kHeartsASide);
                if (tick(rec->timer[0]))
                    ++rec->index[0];
            }
        }
        for (auto& heart : m.small)
            if (heart)
                heart->Update(ca::kFrameMs, true, false);
    }
}
