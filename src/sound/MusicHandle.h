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
    // Releases the previous sound, then plays `path`: as a stream at the music volume (loop 1
    // looped, 0 once; `paused` starts it paused), or with `sample` loaded whole at the effect
    // volume.
    void PlayFile(const wchar_t* path, int loop, bool paused, bool sample);
    // As a stream: the enciphered container beside `path` is deciphered with the 8-byte key and
    // the 512-byte head block, kept in m_pMemory and played from there at the music volume. As a
    // sample: PlayFile. A missing or short container raises the music player's exception after
    // the previous sound has been released.
    void PlayFileFromMemory(const wchar_t* path, const uint8_t* key, const uint8_t* head, int loop, bool paused,
                            bool sample);
    void Stop();
    bool IsPlaying() const;

    uint8_t m_bEnabled = 0;
    uint8_t* m_pMemory = nullptr; // owned block (freed with delete[]), e.g. an image the sound reads
    uint32_t m_nMemoryLength = 0;  // bytes of m_pMemory
    CSoundChannel* m_pHandle = nullptr;
};
