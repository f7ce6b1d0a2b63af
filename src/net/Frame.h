#pragma once
// The frame format below CMsg: a u32 little-endian length of what follows, the u16 message id,
// then the body.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "net/Msg.h"

// Bytes of the length and id fields in front of a body.
constexpr size_t kFrameHeaderSize = 6;
// Default largest frame (id + body) accepted or sent; plat::Settings "net.frameLimit".
constexpr uint32_t kDefaultFrameLimit = 1024u * 1024u;

// The frame limit of the process (settings value, at least the id's two bytes).
uint32_t GetFrameLimit();

// Appends the frame of `msg` to `out`.
void AppendFrame(const CMsg& msg, std::vector<uint8_t>& out);

// Splits a byte stream into messages. Bytes arrive in any pieces; complete frames come out.
class CFrameReader {
public:
    enum EResult { kOk, kTooLarge, kTooShort };

    explicit CFrameReader(uint32_t frameLimit = kDefaultFrameLimit) : m_limit(frameLimit) {}

    // Takes `size` more bytes and appends each completed message to `out`. After an error the
    // reader stays failed and takes nothing more.
    EResult Feed(const uint8_t* data, size_t size, std::deque<CMsg>& out);

    EResult GetResult() const { return m_result; }
    // Length the last refused frame announced.
    uint32_t GetRefusedLength() const { return m_refused; }
    size_t GetBufferedSize() const { return m_buffer.size() - m_start; }

private:
    uint32_t m_limit;
    std::vector<uint8_t> m_buffer;
    size_t m_start = 0;
    EResult m_result = kOk;
    uint32_t m_refused = 0;
};
