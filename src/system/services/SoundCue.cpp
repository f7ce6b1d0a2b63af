/*
 * Plays one sound at a time on a channel obtained from the music player at construction. Starting
 * a sound releases the earlier one first, then sets the volume that suits its kind. Without a
 * music player nothing is heard, but the play calls still return true. A deciphered image belongs
 * to the cue and has to outlive the channel's use of it.
 */
#include "system/services/SoundCue.h"

#include "platform/TextCodec.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundChannel.h"
#include "sound/SoundMgr.h"

namespace {
// Volumes of the sound module; the middle of the range when there is none (tools, tests).
uint32_t EffectVolume()
{
    CSoundMgr* sound = CSoundMgr::Get();
    return sound ? sound->GetEffectVolume() : 127;
}
uint32_t MusicVolume()
{
    CSoundMgr* sound = CSoundMgr::Get();
    return sound ? sound->GetMusicVolume() : 127;
}
} // namespace

CSoundCue::CSoundCue()
{
    if (CSysMusic* music = CSysMusic::Get())
        m_pChannel = music->NewChannel();
}

CSoundCue::~CSoundCue()
{
    if (!m_pChannel)
        return;
    // The player takes back the channel it handed out; if the player is already gone, the cue
    // deletes the channel itself. Either way this happens before the image member is destroyed.
    if (CSysMusic* music = CSysMusic::Get())
        music->DeleteChannel(m_pChannel);
    else
        delete m_pChannel;
    m_pChannel = nullptr;
}

void CSoundCue::ReleaseSound()
{
    if (m_pChannel)
        m_pChannel->Release();
}

bool CSoundCue::Play(const wchar_t* name, int loop, bool paused, bool asSample)
{
    // A null name is passed on as an empty path.
    return PlayNarrow(plat::WideToGbk(name ? name : L""), loop, paused, asSample);
}

bool CSoundCue::PlayNarrow(const std::string& path, int loop, bool paused, bool asSample)
{
    ReleaseSound();
    CSysMusic* music = CSysMusic::Get();
    if (music && m_pChannel) {
        if (asSample)
            music->PlaySample(path.c_str(), m_pChannel, loop, paused);
        else
            music->PlayStream(path.c_str(), m_pChannel, loop, paused);
        m_pChannel->SetVolume(asSample ? EffectVolume() : MusicVolume());
    }
    m_nLastArg = paused ? 1 : 0;
    return true;
}

bool CSoundCue::PlayFromMemory(const wchar_t* name, const uint8_t* key, const uint8_t* head, int loop, bool paused,
                               bool asSample)
{
    const std::string path = plat::WideToGbk(name ? name : L"");
    if (asSample)
        return PlayNarrow(path, loop, paused, true);
    // The sound may still read the old image: it goes before the image does.
    ReleaseSound();
    m_image.clear();
    // Asks for the old buffer to be given back before the next image is deciphered, so that two
    // large images need not be held together.
    m_image.shrink_to_fit();
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return true;
    // If this throws, the old sound is already released and the image is empty.
    m_image = music->Decrypt(path.c_str(), key, head);
    if (m_pChannel) {
        // The play call below receives only a pointer, so the length has to be told to the player
        // beforehand.
        music->SetMemoryLength(uint32_t(m_image.size()));
        music->PlaySampleFromMemory(m_image.data(), m_pChannel, loop, paused);
        m_pChannel->SetVolume(MusicVolume());
    }
    return true;
}

void CSoundCue::Stop()
{
    if (m_pChannel)
        m_pChannel->Stop();
}

bool CSoundCue::IsPlaying() const
{
    return m_pChannel && m_pChannel->IsPlaying();
}
