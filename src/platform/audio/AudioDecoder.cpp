/*
 * Puts WAVE and Ogg Vorbis data behind one Decoder interface. Memory images and files both end in
 * OpenOwned, which picks the format: a WAVE is converted to 16-bit PCM at once, while an Ogg stays
 * compressed and is decoded as it is read. DecodeAll drains a decoder into a PcmBuffer, and
 * OpenPcmDecoder puts further decoders over such a buffer, each with its own read position.
 * Decoders take no lock, so whoever shares one between threads has to serialise the calls.
 */
#include "platform/audio/AudioDecoder.h"

#include "platform/DiskPath.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace plat::audio {

namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 44 AC 00 00
// gives 0xAC44, which is 44100.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// PCM held in memory: either decoded (16-bit) or the data chunk of a WAVE file (8 or 16 bit).
class PcmDecoder final : public Decoder {
public:
    // The buffer must not be null, as the methods use it unchecked. Shared ownership keeps the
    // samples alive for as long as a decoder reads them.
    explicit PcmDecoder(std::shared_ptr<const PcmBuffer> pcm) : m_pcm(std::move(pcm)) {}
    int Channels() const override { return m_pcm->channels; }
    int Rate() const override { return m_pcm->rate; }
    int64_t LengthFrames() const override { return m_pcm->Frames(); }
    int Read(int16_t* out, int frames) override
    {
        int64_t n = std::min<int64_t>(frames, LengthFrames() - m_pos);
        if (n <= 0)
            return 0;
        // The offset counts 16-bit values, hence frame times channels; the size counts bytes,
        // hence the extra factor 2.
        std::memcpy(out, m_pcm->samples.data() + m_pos * m_pcm->channels, size_t(n) * m_pcm->channels * 2);
        m_pos += n;
        return int(n);
    }
    bool Seek(int64_t frame) override
    {
        m_pos = std::clamp<int64_t>(frame, 0, LengthFrames());
        return true;
    }
    int64_t Tell() const override { return m_pos; }
    // Points at frame 0 whatever the read position is, and holds only while the buffer lives.
    const int16_t* Direct() const override { return m_pcm->samples.data(); }

private:
    std::shared_ptr<const PcmBuffer> m_pcm;
    int64_t m_pos = 0;
};

// Parses a RIFF WAVE image with PCM data of 8 or 16 bits, 1 or 2 channels.
std::shared_ptr<PcmBuffer> ParseWave(const uint8_t* d, size_t size)
{
    // The total size stored in the header is not used; the walk below goes by the real size of the
    // image.
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return nullptr;
    int channels = 0, rate = 0, bits = 0;
    bool haveFmt = false;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* c = d + pos;
        // Held in 64 bits so that adding the pad byte below cannot wrap a length of 0xFFFFFFFF.
        uint64_t len = Le32(c + 4);
        size_t body = pos + 8;
        uint64_t avail = size - body;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            if (len < 16 || len > avail)
                return nullptr;
            uint16_t tag = Le16(d + body);
            channels = Le16(d + body + 2);
            rate = int(Le32(d + body + 4));
            bits = Le16(d + body + 14);
            if (tag != 1 || channels < 1 || channels > 2 || rate < 1000 || rate > 192000 || (bits != 8 && bits != 16))
                return nullptr;
            haveFmt = true;
        } else if (std::memcmp(c, "data", 4) == 0) {
            // Without the format the size of a frame is unknown, so a data chunk that comes first
            // is refused.
            if (!haveFmt)
                return nullptr;
            uint64_t n = std::min<uint64_t>(len, avail); // a truncated file plays what it has
            int frameBytes = channels * bits / 8;
            // An incomplete last frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame,
            // give 2 frames.
            uint64_t frames = n / uint64_t(frameBytes);
            if (int64_t(frames) > kMaxFrames)
                return nullptr;
            auto pcm = std::make_shared<PcmBuffer>();
            pcm->channels = channels;
            pcm->rate = rate;
            pcm->samples.resize(size_t(frames) * channels);
            const uint8_t* s = d + body;
            // 8-bit samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes -32768
            // and 255 becomes 32512. 16-bit samples keep their value.
            for (size_t i = 0; i < pcm->samples.size(); ++i)
                pcm->samples[i] = bits == 16 ? int16_t(Le16(s + 2 * i)) : int16_t((int(s[i]) - 128) << 8);
            return pcm;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes 6. The limit of avail keeps
        // pos from passing the end of the image.
        pos = body + size_t(std::min<uint64_t>(len + (len & 1), avail));
        if (len > avail)
            break;
    }
    return nullptr;
}

// Ogg Vorbis through vorbisfile, reading from a memory image it owns.
class OggDecoder final : public Decoder {
public:
    ~OggDecoder() override
    {
        if (m_open)
            ov_clear(&m_vf);
    }

    bool Open(std::vector<uint8_t> data)
    {
        // The callbacks read from m_data while ov_open_callbacks runs, so it has to be in place
        // first. The library also keeps the pointer to this object, which therefore must stay at
        // its address.
        m_data = std::move(data);
        ov_callbacks cb{};
        cb.read_func = &OggDecoder::ReadCb;
        cb.seek_func = &OggDecoder::SeekCb;
        cb.tell_func = &OggDecoder::TellCb;
        // There is nothing to close: the bytes belong to m_data and go with it.
        cb.close_func = nullptr;
        if (ov_open_callbacks(this, &m_vf, nullptr, 0, cb) != 0)
            return false;
        // Set before the checks that follow, so that the destructor still frees vorbisfile's state
        // when one of them refuses the stream.
        m_open = true;
        vorbis_info* vi = ov_info(&m_vf, -1);
        ogg_int64_t total = ov_pcm_total(&m_vf, -1);
        if (!vi || vi->channels < 1 || vi->channels > 2 || vi->rate < 1000 || vi->rate > 192000 || total < 0 || total > kMaxFrames)
            return false;
        // Chained streams with other formats are not supported by the mixer.
        for (int i = 0; i < ov_streams(&m_vf); ++i) {
            vorbis_info* v = ov_info(&m_vf, i);
            if (!v || v->channels != vi->channels || v->rate != vi->rate)
                return false;
        }
        m_channels = vi->channels;
        m_rate = int(vi->rate);
        m_length = total;
        return true;
    }

    int Channels() const override { return m_channels; }
    int Rate() const override { return m_rate; }
    int64_t LengthFrames() const override { return m_length; }
    int Read(int16_t* out, int frames) override
    {
        int done = 0;
        // ov_read may deliver far less than it is asked for, so it is called until the request is
        // filled or the data ends.
        while (done < frames) {
            int bitstream = 0;
            long want = long(frames - done) * m_channels * 2;
            // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. The result is
            // in bytes: 4096 bytes of stereo are 1024 frames.
            long got = ov_read(&m_vf, reinterpret_cast<char*>(out + done * m_channels), int(want), 0, 2, 1, &bitstream);
            // A hole is a gap in the data, not its end, and decoding goes on behind it.
            if (got == OV_HOLE)
                continue;
            if (got <= 0)
                break;
            done += int(got / (2 * m_channels));
        }
        m_pos += done;
        return done;
    }
    bool Seek(int64_t frame) override
    {
        frame = std::clamp<int64_t>(frame, 0, m_length);
        // m_pos moves only when the seek worked, so Tell keeps the old position after a failure.
        if (ov_pcm_seek(&m_vf, frame) != 0)
            return false;
        m_pos = frame;
        return true;
    }
    int64_t Tell() const override { return m_pos; }

private:
    static size_t ReadCb(void* ptr, size_t size, size_t n, void* src)
    {
        auto* self = static_cast<OggDecoder*>(src);
        if (size == 0)
            return 0;
        size_t left = self->m_data.size() - self->m_read;
        // Whole items only, as with fread: 10 bytes left at an item size of 4 give 2 items.
        size_t items = std::min(n, left / size);
        std::memcpy(ptr, self->m_data.data() + self->m_read, items * size);
        self->m_read += items * size;
        return items;
    }
    static int SeekCb(void* src, ogg_int64_t off, int whence)
    {
        auto* self = static_cast<OggDecoder*>(src);
        int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(self->m_read) : int64_t(self->m_data.size());
        int64_t p = base + off;
        // The position just behind the last byte is allowed; a read there returns 0 items, which
        // means the end.
        if (p < 0 || p > int64_t(self->m_data.size()))
            return -1;
        self->m_read = size_t(p);
        return 0;
    }
    static long TellCb(void* src) { return long(static_cast<OggDecoder*>(src)->m_read); }

    std::vector<uint8_t> m_data;
    size_t m_read = 0;
    OggVorbis_File m_vf{};
    bool m_open = false;
    int m_channels = 0;
    int m_rate = 0;
    int64_t m_length = 0;
    int64_t m_pos = 0;
};

// Takes the bytes over. Only the Ogg branch keeps them; a WAVE image is freed on return, when its
// samples have been converted. Data too short for either signature gives null.
std::unique_ptr<Decoder> OpenOwned(std::vector<uint8_t> data)
{
    if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) {
        auto ogg = std::make_unique<OggDecoder>();
        if (!ogg->Open(std::move(data)))
            return nullptr;
        return ogg;
    }
    if (auto pcm = ParseWave(data.data(), data.size()))
        return std::make_unique<PcmDecoder>(std::move(pcm));
    return nullptr;
}

} // namespace

std::unique_ptr<Decoder> OpenDecoderMemory(const void* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    const auto* p = static_cast<const uint8_t*>(data);
    return OpenOwned(std::vector<uint8_t>(p, p + size));
}

std::unique_ptr<Decoder> OpenDecoderFile(const std::string& path)
{
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data))
        return nullptr;
    return OpenOwned(std::move(data));
}

std::unique_ptr<Decoder> OpenPcmDecoder(std::shared_ptr<const PcmBuffer> pcm)
{
    // A PcmBuffer can be filled in by hand, so the values the other decoders check while parsing
    // are checked here.
    if (!pcm || pcm->channels < 1 || pcm->channels > 2 || pcm->rate <= 0)
        return nullptr;
    return std::make_unique<PcmDecoder>(std::move(pcm));
}

// Rewinds first, so the decoder's position on entry does not matter; afterwards it stands where
// decoding stopped.
bool DecodeAll(Decoder& decoder, PcmBuffer& out)
{
    out.channels = decoder.Channels();
    out.rate = decoder.Rate();
    int64_t frames = decoder.LengthFrames();
    if (frames < 0 || frames > kMaxFrames || !decoder.Seek(0))
        return false;
    out.samples.assign(size_t(frames) * out.channels, 0);
    int64_t done = 0;
    while (done < frames) {
        // Asking for at most 65536 frames at a time keeps the count well within int.
        int n = decoder.Read(out.samples.data() + done * out.channels, int(std::min<int64_t>(frames - done, 1 << 16)));
        if (n <= 0)
            break;
        done += n;
    }
    // Decoding that stops early still counts as success with the frames it gave, so the real
    // length is out.Frames() and not the decoder's LengthFrames().
    out.samples.resize(size_t(done) * out.channels);
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t limit)
{
    std::FILE* f = std::fopen(NativePath(path).c_str(), "rb");
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    // The limit is checked before memory is taken for the file.
    ok = ok && size >= 0 && size_t(size) <= limit && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(size_t(size));
        // An empty file succeeds with an empty vector; a read that comes up short fails.
        ok = size == 0 || std::fread(out.data(), 1, size_t(size), f) == size_t(size);
    }
    std::fclose(f);
    if (!ok)
        out.clear();
    return ok;
}

std::string NativePath(const std::string& path) { return ToDiskPath(path.c_str()); }

} // namespace plat::audio
