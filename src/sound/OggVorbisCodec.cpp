/*
 * Decodes an Ogg Vorbis stream held in memory to interleaved 16-bit PCM. Decode feeds the input in
 * pieces to one Ogg page reader, and each pass of its outer loop takes one logical stream from
 * there: header packets first, then audio packets until that stream ends. The samples go through
 * FloatToS16 into a PcmSink, which hides whether the output size was known beforehand. A chained
 * stream continues the same PCM, so the page reader and the sink live across passes while the
 * Vorbis state is rebuilt for each.
 */
#include "sound/OggVorbisCodec.h"

#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>

#include "sound/ChunkBuffer.h"

int16_t COggVorbisCodec::FloatToS16(float sample)
{
    // The range is tested while the value is still a float, because converting an out-of-range
    // float to an integer is undefined. So 0.5 gives 16383.5 and then 16383, -2.0 gives -32768,
    // and NaN becomes 0.
    float v = sample * 32767.0f;
    if (!(v > -32768.0f)) // NaN and below the range
        return v != v ? 0 : int16_t(-32768);
    if (v > 32767.0f)
        return 32767;
    return int16_t(int32_t(v));
}

namespace {

// Where decoded samples go: the caller's fixed block, or a growing chunk buffer.
class PcmSink {
public:
    // An expected size above 0 selects the fixed block, zero-filled so that a short stream leaves
    // silence at the end; 0 selects the growing buffer.
    PcmSink(std::vector<uint8_t>& out, uint32_t expected) : m_out(out), m_fixed(expected)
    {
        if (m_fixed)
            m_out.assign(m_fixed, 0);
    }
    void Put(int16_t s)
    {
        uint8_t b[2] = {uint8_t(uint16_t(s)), uint8_t(uint16_t(s) >> 8)};
        if (m_fixed) {
            if (m_written + 2 <= m_fixed)
                std::memcpy(m_out.data() + m_written, b, 2);
            else
                m_overrun = true;
            // The count goes on past the block's end, so each later sample fails the fit test too.
            // With 6 expected bytes, samples one to three fill the block, the fourth sets
            // m_overrun, and Finish returns 6.
            m_written += 2;
            return;
        }
        uint8_t* p = m_chunks.WritePtr();
        if (!p)
            return;
        std::memcpy(p, b, 2); // chunks are even-sized: a sample never straddles two of them
        m_chunks.Advance(2);
        m_written += 2;
    }
    uint32_t Finish()
    {
        if (m_fixed)
            return m_overrun ? m_fixed : uint32_t(m_written);
        return m_chunks.CopyOut(m_out);
    }

private:
    std::vector<uint8_t>& m_out;
    uint32_t m_fixed;
    uint64_t m_written = 0;
    bool m_overrun = false;
    CChunkBuffer m_chunks;
};

} // namespace

uint32_t COggVorbisCodec::Decode(const uint8_t* data, uint32_t length, std::vector<uint8_t>& out, uint32_t expected,
                                 plat::audio::WaveFormat& format)
{
    if (!data || length == 0)
        return 0;
    ogg_sync_state oy;
    ogg_sync_init(&oy);
    uint32_t pos = 0;
    auto feed = [&]() -> uint32_t {
        uint32_t n = std::min(FEED_SIZE, length - pos);
        if (n == 0)
            return 0;
        char* buf = ogg_sync_buffer(&oy, long(n));
        std::memcpy(buf, data + pos, n);
        ogg_sync_wrote(&oy, long(n));
        pos += n;
        return n;
    };
    PcmSink sink(out, expected);
    bool first = true;
    int channels = 0;
    bool failed = false;

    for (;;) {
        ogg_page og;
        uint32_t bytes = feed();
        if (ogg_sync_pageout(&oy, &og) != 1) {
            if (bytes < FEED_SIZE)
                break; // input used up: decoding is complete
            failed = true; // a whole piece without a page: not Ogg
            break;
        }
        ogg_stream_state os;
        vorbis_info vi;
        vorbis_comment vc;
        ogg_packet op;
        ogg_stream_init(&os, ogg_page_serialno(&og));
        vorbis_info_init(&vi);
        vorbis_comment_init(&vc);
        bool ok = ogg_stream_pagein(&os, &og) >= 0 && ogg_stream_packetout(&os, &op) == 1 &&
                  vorbis_synthesis_headerin(&vi, &vc, &op) >= 0 && vi.channels >= 1 && vi.channels <= 8;
        if (ok && first) {
            channels = vi.channels;
            format = plat::audio::WaveFormat{};
            format.formatTag = 1;
            format.channels = uint16_t(vi.channels);
            format.samplesPerSec = uint32_t(vi.rate);
            format.bitsPerSample = 16;
            format.blockAlign = uint16_t(vi.channels * 2);
            format.avgBytesPerSec = format.blockAlign * uint32_t(vi.rate);
            format.extraSize = 0;
        }
        // A chained stream with another channel count cannot continue the same PCM block.
        ok = ok && vi.channels == channels;
        int headers = 0;
        // Two more header packets must follow the first before audio can be decoded. They may
        // spread over several pages, so buffered pages are used up before more input is fed.
        while (ok && headers < 2) {
            while (ok && headers < 2) {
                int r = ogg_sync_pageout(&oy, &og);
                if (r == 0)
                    break;
                if (r == 1) {
                    ogg_stream_pagein(&os, &og);
                    while (headers < 2) {
                        r = ogg_stream_packetout(&os, &op);
                        if (r == 0)
                            break;
                        if (r < 0 || vorbis_synthesis_headerin(&vi, &vc, &op) < 0) {
                            ok = false;
                            break;
                        }
                        ++headers;
                    }
                }
            }
            if (ok && headers < 2 && feed() == 0)
                ok = false; // input ended inside the headers
        }
        if (ok) {
            vorbis_dsp_state vd;
            vorbis_block vb;
            if (vorbis_synthesis_init(&vd, &vi) == 0) {
                vorbis_block_init(&vd, &vb);
                bool eos = false;
                while (!eos) {
                    while (!eos) {
                        int r = ogg_sync_pageout(&oy, &og);
                        if (r == 0)
                            break;
                        if (r < 0)
                            continue; // a gap in the data: keep going
                        ogg_stream_pagein(&os, &og);
                        for (;;) {
                            r = ogg_stream_packetout(&os, &op);
                            if (r == 0)
                                break;
                            if (r < 0)
                                continue;
                            if (vorbis_synthesis(&vb, &op) == 0)
                                vorbis_synthesis_blockin(&vd, &vb);
                            float** pcm;
                            int samples;
                            // The decoder hands out one float array per channel, and the loops
                            // interleave them. vorbis_synthesis_read marks the samples as taken;
                            // without it the same ones would come back and the loop would not end.
                            while ((samples = vorbis_synthesis_pcmout(&vd, &pcm)) > 0) {
                                for (int i = 0; i < samples; ++i)
                                    for (int c = 0; c < channels; ++c)
                                        sink.Put(FloatToS16(pcm[c][i]));
                                vorbis_synthesis_read(&vd, samples);
                            }
                        }
                        if (ogg_page_eos(&og))
                            eos = true;
                    }
                    // Input that stops without an end-of-stream page also ends the stream, so what
                    // was decoded up to there is kept.
                    if (!eos && feed() == 0)
                        eos = true;
                }
                vorbis_block_clear(&vb);
                vorbis_dsp_clear(&vd);
            }
        }
        // A rejected stream is cleared too, hence the test of ok comes afterwards. The vorbis_info
        // goes last because the decoder state built on it must be gone first.
        ogg_stream_clear(&os);
        vorbis_comment_clear(&vc);
        vorbis_info_clear(&vi);
        if (!ok) {
            failed = true;
            break;
        }
        first = false;
    }
    ogg_sync_clear(&oy);
    if (failed || first) {
        out.clear();
        return 0;
    }
    return sink.Finish();
}
