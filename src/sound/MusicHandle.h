#pragma once
// A small owner of one sound handle, for states and avatars that keep a sound of their own.
#include <cstdint>

class CSoundChannel;

class CMusicHandle {
public:
    CMusicHandle();
    ~CMusicHandle();
    CMusicHandle(const CMusicHandle&) = delete;
    CMusicHandle& operator=(const CMusicHandle&) = delete;

    // Plays the handle's sound again at the effect volume, when enabled.
    void Play();
    // Streams a music file on the handle, looping (a preview of a song).
    void PlayStream(const char* path);
    void Stop();
    bool IsPlaying() const;

    uint8_t m_bEnabled = 0;
    uint8_t* m_pMemory = nullptr; // owned block (freed with delete[]), e.g. an image the sound reads
    CSoundChannel* m_pHandle = nullptr;
};
