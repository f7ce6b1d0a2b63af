#pragma once
// A small handle that states and dialogs keep to play one named sound at a time: a sample at
// the effect volume, or a streamed piece at the music volume, optionally deciphered from the
// enciphered music container first. Used on the main thread.
#include <cstdint>
#include <string>
#include <vector>

class CSoundChannel;

class CSoundCue {
public:
    CSoundCue();
    ~CSoundCue();
    CSoundCue(const CSoundCue&) = delete;
    CSoundCue& operator=(const CSoundCue&) = delete;

    // Stops and releases the previous sound, then plays `name` (a file path) as a sample at the
    // effect volume or as a stream at the music volume. loop 0 once, 1 looped.
    bool Play(const wchar_t* name, int loop, bool paused, bool asSample);
    // As a sample: the same as Play. Otherwise the enciphered container beside `name` is
    // deciphered with the 8-byte key and the 512-byte head block, and the image is played from
    // memory at the music volume and kept until the next call. A missing or short container
    // raises the music player's exception.
    bool PlayFromMemory(const wchar_t* name, const uint8_t* key, const uint8_t* head, int loop, bool paused,
                        bool asSample);
    void Stop();
    bool IsPlaying() const;

    uint32_t GetLastPlayArg() const { return m_nLastArg; }
    const std::vector<uint8_t>& GetMemoryImage() const { return m_image; }
    CSoundChannel* GetChannel() const { return m_pChannel; }

private:
    bool PlayNarrow(const std::string& path, int loop, bool paused, bool asSample);
    void ReleaseSound();

    uint32_t m_nLastArg = 0;     // the paused flag of the last play
    std::vector<uint8_t> m_image; // the last deciphered sound, empty when none
    CSoundChannel* m_pChannel = nullptr;
};
