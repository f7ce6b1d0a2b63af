#pragma once
// Walks the sample container of the other game's music files sample by sample and decodes each
// sample to PCM (raw PCM, PCM with a wave header, or Ogg Vorbis), for the note engine's key
// samples. Containers of four generations are read: the newest ("M30") and the older ones with
// a wave section and an Ogg section ("PLM", "WYX", "REZ").
#include <cstdint>
#include <vector>

#include "platform/audio/Mixer.h"
#include "sound/SimpleFile.h"

class PlmSampleReader : public CSimpleFile {
public:
    struct SSampleDesc {
        char szName[32];
        uint32_t nDataSize;
        uint32_t nCodec;
        uint32_t nFlags;
        uint32_t nNumber;
        uint32_t nDecodedSize;
    };
    enum ESection { SECTION_NONE = 0, SECTION_NEWEST = 1, SECTION_WAVE = 2, SECTION_OGG = 3 };

    PlmSampleReader();
    ~PlmSampleReader() override;

    // Reads from a block (not owned) from position 0; Open then opens no file.
    void AttachMemory(const uint8_t* block, uint32_t size);
    bool Open(const char* path, float formatVersion);
    const SSampleDesc* BeginOldLayout();
    const SSampleDesc* NextSample();
    bool DecodeSample(std::vector<uint8_t>& pcm, plat::audio::WaveFormat& format);
    void Reset();

    uint32_t GetVersion() const { return m_nVersion; }
    uint32_t GetScrambleFlags() const { return m_nScramble; }
    uint32_t GetSampleCount() const { return m_nSampleCount; }
    int GetSection() const { return int(m_nSection); }
    // Largest sample (coded or decoded) that is read; larger sizes in a container are refused.
    static uint32_t MaxSampleBytes();

private:
    void ResetState();
    bool ReadHeader();
    bool ReadScrambled(std::vector<uint8_t>& data);
    bool ReadU32(uint32_t& v);

    char m_aTag[4] = {};
    uint32_t m_nVersion = 0;
    uint32_t m_nScramble = 0;
    uint32_t m_nSampleCount = 0;
    uint32_t m_nFirstHeader = 0;
    uint32_t m_aNewestExtra[2] = {};
    SSampleDesc m_desc{};
    uint32_t m_nSection = SECTION_NONE;
    int32_t m_nIndex = -1;
    uint8_t m_bConsumed = 1;
    uint8_t m_aScrambleState[2] = {};
    // Older generations' header.
    uint16_t m_nWaveCount = 0;
    uint16_t m_nOggCount = 0;
    uint32_t m_nWaveOffset = 0;
    uint32_t m_nOggOffset = 0;
    uint32_t m_nFileSize = 0;
    plat::audio::WaveFormat m_lastWave{};
    uint8_t m_bMemorySource = 0;
};
