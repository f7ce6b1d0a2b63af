/*
 * Builds audio files in memory for tests: a sine as 16-bit samples, and samples wrapped as WAV or
 * encoded as Ogg Vorbis. Samples are interleaved, one value per channel in turn, so the image
 * functions need the channel count the samples were made with. WriteFile puts finished bytes on
 * disk.
 */
#include "support/files/AudioFixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fixture {

std::vector<int16_t> Sine16(int frames, int rate, int channels, double hz, double amplitude)
{
    std::vector<int16_t> out(size_t(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // At a rate of 8000, a 2000 Hz tone of amplitude 1000 gives 0, 1000, 0, -1000 and repeats.
        // The amplitude must not exceed 32767, or the peaks do not fit the sample.
        auto v = int16_t(std::lrint(amplitude * std::sin(2.0 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c)
            out[size_t(i) * channels + c] = v;
    }
    return out;
}

namespace {
void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
std::vector<uint8_t> Riff(const uint8_t* data, uint32_t bytes, int rate, int channels, int bits)
{
    std::vector<uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the fmt chunk and
    // 8 for the data chunk's header make 36 before the samples.
    Put32(b, 36 + bytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    // For 16-bit stereo at 44100 Hz this is 176400 bytes a second, and the frame size after it is
    // 4.
    Put32(b, uint32_t(rate * channels * bits / 8));
    Put16(b, uint16_t(channels * bits / 8));
    Put16(b, uint16_t(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, bytes);
    b.insert(b.end(), data, data + bytes);
    return b;
}
} // namespace

std::vector<uint8_t> WaveImage(const std::vector<int16_t>& samples, int rate, int channels)
{
    // Split into bytes by hand, since WAV samples are little-endian whatever the machine.
    std::vector<uint8_t> le;
    for (int16_t s : samples)
        Put16(le, uint16_t(s));
    return Riff(le.data(), uint32_t(le.size()), rate, channels, 16);
}

std::vector<uint8_t> WaveImage8(const std::vector<uint8_t>& samples, int rate, int channels)
{
    return Riff(samples.data(), uint32_t(samples.size()), rate, channels, 8);
}

std::vector<uint8_t> OggImage(const std::vector<int16_t>& samples, int rate, int channels, float quality)
{
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Settings the encoder refuses give an empty result.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);
    ogg_page og;
    ogg_packet op;
    auto flushPages = [&](bool force) {
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.insert(out.end(), og.header, og.header + og.header_len);
            out.insert(out.end(), og.body, og.body + og.body_len);
        }
    };
    {
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        // Forced out so that the first audio packet begins a new page, as Ogg Vorbis requires
        // after its three headers.
        flushPages(true);
    }
    size_t frames = samples.size() / size_t(channels);
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // Frames go in by blocks of at most 4096, then a write of 0 tells the encoder that the
        // input has ended: 10000 frames go as 4096, 4096, 1808 and 0. Empty input gets to the 0 at
        // once.
        size_t n = std::min<size_t>(4096, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = samples[(done + i) * channels + c] / 32768.0f;
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flushPages(false);
                if (ogg_page_eos(&og))
                    eos = true;
            }
        }
        if (n == 0)
            eos = true;
    }
    flushPages(true);
    ogg_stream_clear(&os);
    // The block and the encoder state are cleared before vi, which the encoder state refers to.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its own failure
    // counts too, as buffered bytes may reach the disk no earlier than here.
    return std::fclose(f) == 0 && ok;
}

} // namespace fixture
