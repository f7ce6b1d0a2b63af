#pragma once
// The plimo loader's music side on the real services: the other game's sample container is
// walked with the PLM sample reader and every sample the chart keeps is decoded and handed to
// the sound manager as a key sample.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "note/engine/NewNote.h"

class CSoundMgr;
class PlmSampleReader;

class CPlimoSampleLoader : public IPlimoSampleLoader {
public:
    // `sound` is not owned; the loader does nothing without one.
    explicit CPlimoSampleLoader(CSoundMgr* sound);
    ~CPlimoSampleLoader() override;
    CPlimoSampleLoader(const CPlimoSampleLoader&) = delete;
    CPlimoSampleLoader& operator=(const CPlimoSampleLoader&) = delete;

    void ReleaseKeySamples() override;
    // `data` stays the caller's and must outlive the walk (until Close).
    bool Open(const uint8_t* data, size_t size, uint32_t headerValueBits) override;
    bool NextSample(SSample& sample) override;
    void SkipSample() override;
    bool LoadCurrentAs(int id) override;
    void Close() override;

private:
    CSoundMgr* m_sound;
    std::unique_ptr<PlmSampleReader> m_reader;
    bool m_open = false;
    bool m_started = false;
};
