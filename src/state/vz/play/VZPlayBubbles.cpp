/*
 * Steps the dancers' expression frames on one shared clock: Start stores a dancer's frames, and
 * Tick picks the next one and hands it to the caller's callback.
 */
#include "state/vz/play/VZPlayBubbles.h"

namespace vzplay {

void CBubbles::Start(int dancer, std::vector<STexRect> frames, uint32_t now)
{
    if (dancer < 0 || dancer >= kDancers)
        return;
    m_frames[dancer] = std::move(frames);
    m_index[dancer] = 0;
    // One start time serves all dancers, so a new expression also prolongs bubbles still running
    // on the others.
    m_startTime = now;
}

bool CBubbles::Tick(uint32_t now, const std::function<bool(int)>& hasBubble,
                    const std::function<void(int, const STexRect&)>& show)
{
    // Unsigned subtraction stays right when the clock wraps.
    if (now - m_tickTime <= kTickMs)
        return false;
    for (int i = 0; i < kDancers; ++i) {
        if (!hasBubble(i))
            continue;
        std::vector<STexRect>& frames = m_frames[i];
        const int n = int(frames.size());
        if (n == 0)
            continue;
        if (now - m_startTime >= kShowMs && m_index[i] == n - 1) {
            show(i, m_empty);
            frames.clear();
            m_index[i] = 0;
            continue;
        }
        m_index[i] = m_index[i] + 1 >= n ? 0 : m_index[i] + 1;
        show(i, frames[size_t(m_index[i])]);
    }
    m_tickTime = now;
    return true;
}

} // namespace vzplay
