/*
 * Walks a sample container held in the caller's memory and turns chosen samples into key samples.
 * Open must succeed first, then NextSample selects a sample and LoadCurrentAs decodes the selected
 * one. Two flags carry the walk's state: one gates these calls, the other tells the first step
 * from the later ones.
 */
#include "note/engine/PlimoSampleLoader.h"

#include <cstring>
#include <limits>
#include <vector>

#include "platform/audio/Mixer.h"
#include "sound/PlmSampleReader.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"

namespace {
constexpr char kPlimoSampleLog[] = ".\\note\\NewNote";

void LogRefusal(int line, const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kPlimoSampleLog, line, function, text);
}
} // namespace

CPlimoSampleLoader::CPlimoSampleLoader(CSoundMgr* sound) : m_sound(sound), m_reader(std::make_unique<PlmSampleReader>()) {}

CPlimoSampleLoader::~CPlimoSampleLoader() { Close(); }

void CPlimoSampleLoader::ReleaseKeySamples()
{
    if (m_sound)
        m_sound->ClearSamples();
}

bool CPlimoSampleLoader::Open(const uint8_t* data, size_t size, uint32_t headerValueBits)
{
    // Closing first means a refused Open leaves the loader closed, not on the previous container.
    Close();
    if (!m_sound || !data || size == 0 || size > std::numeric_limits<uint32_t>::max()) {
        LogRefusal(__LINE__, "CPlimoSampleLoader::Open", "music container refused");
        return false;
    }
    // The chart header keeps the container's format version as the bits of a float.
    float version = 0.0f;
    static_assert(sizeof version == sizeof headerValueBits);
    // Copies the bits without converting the number: 0x3F800000 becomes 1.0.
    std::memcpy(&version, &headerValueBits, sizeof version);
    m_reader->AttachMemory(data, uint32_t(size));
    if (!m_reader->Open(nullptr, version)) {
        LogRefusal(__LINE__, "CPlimoSampleLoader::Open", "music container could not be opened");
        m_reader->Reset();
        return false;
    }
    m_open = true;
    m_started = false;
    return true;
}

bool CPlimoSampleLoader::NextSample(SSample& sample)
{
    if (!m_open)
        return false;
    // The first step starts the walk and later ones continue it. The flag is set even when the
    // first step finds nothing, so the walk is not begun again.
    const PlmSampleReader::SSampleDesc* desc = m_started ? m_reader->NextSample() : m_reader->BeginOldLayout();
    m_started = true;
    if (!desc)
        return false;
    // An empty sample is still reported, with hasData false; only a null description ends the
    // walk.
    sample.hasData = desc->nDataSize != 0;
    // The flag word's top bit marks the second bank (the Ogg section of older containers).
    sample.bank = int32_t(desc->nFlags);
    // Keeps the low 16 bits, so 65537 would become 1.
    sample.number = uint16_t(desc->nNumber);
    return true;
}

// The reader passes over the data of a sample that was not decoded when it moves on.
void CPlimoSampleLoader::SkipSample() {}

// A sample that fails to decode is logged and refused, but the container stays open and the walk
// can go on.
bool CPlimoSampleLoader::LoadCurrentAs(int id)
{
    if (!m_open || !m_sound)
        return false;
    std::vector<uint8_t> pcm;
    plat::audio::WaveFormat format{};
    if (!m_reader->DecodeSample(pcm, format) || pcm.empty() || pcm.size() > std::numeric_limits<uint32_t>::max()) {
        LogRefusal(__LINE__, "CPlimoSampleLoader::LoadCurrentAs", "a music sample could not be decoded");
        return false;
    }
    return m_sound->LoadKeySample(id, pcm.data(), uint32_t(pcm.size()), format);
}

// The reader object is kept for the next Open; repeated calls just reset it again.
void CPlimoSampleLoader::Close()
{
    if (m_reader)
        m_reader->Reset();
    m_open = false;
    m_started = false;
}
