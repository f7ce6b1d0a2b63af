/*
 * Packs messages into length-prefixed frames and cuts a received byte stream back into messages.
 * The reader keeps an unfinished frame in m_buffer between Feed calls, with m_start marking the
 * first byte not yet consumed. A bad length ends the stream for good, since nothing after it shows
 * where the next frame begins.
 */
#include "net/Frame.h"

#include <algorithm>
#include <cstring>

#include "platform/Settings.h"

uint32_t GetFrameLimit() {
    const int64_t v = plat::GetSettings().GetInt("net.frameLimit", kDefaultFrameLimit);
    // A frame must at least hold the id, and a body never grows past what CMsg holds.
    return static_cast<uint32_t>(std::clamp<int64_t>(v, 2, static_cast<int64_t>(CMsg::kMaxBodySize) + 2));
}

void AppendFrame(const CMsg& msg, std::vector<uint8_t>& out) {
    // The length counts the id but not itself: a 5-byte body gives 7, and the frame takes 11
    // bytes.
    const uint32_t len = static_cast<uint32_t>(2 + msg.GetBodySize());
    const uint16_t id = msg.GetID();
    const size_t at = out.size();
    out.resize(at + kFrameHeaderSize + msg.GetBodySize());
    std::memcpy(out.data() + at, &len, 4);
    std::memcpy(out.data() + at + 4, &id, 2);
    if (msg.GetBodySize())
        std::memcpy(out.data() + at + kFrameHeaderSize, msg.GetBody(), msg.GetBodySize());
}

CFrameReader::EResult CFrameReader::Feed(const uint8_t* data, size_t size, std::deque<CMsg>& out) {
    if (m_result != kOk)
        return m_result;
    if (data && size)
        m_buffer.insert(m_buffer.end(), data, data + size);
    while (m_buffer.size() - m_start >= 4) {
        uint32_t len = 0;
        std::memcpy(&len, m_buffer.data() + m_start, 4);
        // Checked before the body has arrived, so an oversized frame is refused on its first four
        // bytes instead of being buffered.
        if (len > m_limit) {
            m_refused = len;
            m_result = kTooLarge;
            break;
        }
        // Below 2 there is no room for the id, and len - 2 further down would wrap around.
        if (len < 2) {
            m_refused = len;
            m_result = kTooShort;
            break;
        }
        if (m_buffer.size() - m_start - 4 < len)
            break;
        const uint8_t* frame = m_buffer.data() + m_start + 4;
        uint16_t id = 0;
        std::memcpy(&id, frame, 2);
        out.emplace_back(id, frame + 2, len - 2);
        m_start += 4 + len;
    }
    // Messages completed earlier in this call stay in out; only the undecoded bytes go.
    if (m_result != kOk) {
        m_buffer.clear();
        m_start = 0;
    } else if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    } else if (m_start > 65536 && m_start * 2 > m_buffer.size()) {
        // Drop consumed bytes now and then, not after every frame.
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_start));
        m_start = 0;
    }
    return m_result;
}
