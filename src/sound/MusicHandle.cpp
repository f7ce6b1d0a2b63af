#include "sound/MusicHandle.h"

#include <cstring>
#include <vector>

#include "platform/TextCodec.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundChannel.h"
#include "sound/SoundMgr.h"

CMusicHandle::CMusicHandle()
{
    if (CSysMusic* music = CSysMusic::Get())
        m_pHandle = music->NewChannel();
}

CMusicHandle::~CMusicHandle()
{
    if (m_pHandle) {
        m_pHandle->Stop();
        if (CSysMusic* music = CSysMusic::Get())
            music->DeleteChannel(m_pHandle);
        else
            delete m_pHandle;
    }
    delete[] m_pMemory;
}

void CMusicHandle::Play()
{
    if (!m_bEnabled || !m_pHandle)
        return;
    if (CSysMusic* music = CSysMusic::Get())
        music->Replay(m_pHandle);
    CSoundMgr* sound = CSoundMgr::Get();
    m_pHandle->SetVolume(sound ? sound->GetEffectVolume() : 127);
}

void CMusicHandle::PlayStream(const char* path)
{
    CSysMusic* music = CSysMusic::Get();
    if (music && m_pHandle && path)
        music->PlayStream(path, m_pHandle, 1, false);
}

namespace {
uint32_t Volume(bool effect)
{
    CSoundMgr* sound = CSoundMgr::Get();
    if (!sound)
        return 127;
    return effect ? sound->GetEffectVolume() : sound->GetMusicVolume();
}
} // namespace

void CMusicHandle::PlayFile(const wchar_t* path, int loop, bool paused, bool sample)
{
    if (m_pHandle)
        m_pHandle->Release();
    CSysMusic* music = CSysMusic::Get();
    if (!music || !m_pHandle || !path)
        return;
    const std::string narrow = plat::WideToGbk(path);
    if (sample)
        music->PlaySample(narrow.c_str(), m_pHandle, loop, paused);
    else
        music->PlayStream(narrow.c_str(), m_pHandle, loop, paused);
    m_pHandle->SetVolume(Volume(sample));
}

void CMusicHandle::PlayFileFromMemory(const wchar_t* path, const uint8_t* key, const uint8_t* head, int loop,
                                      bool paused, bool sample)
{
    if (sample)
        return PlayFile(path, loop, paused, true);
    // The sound may still read the old image: it goes before the image does.
    if (m_pHandle)
        m_pHandle->Release();
    delete[] m_pMemory;
    m_pMemory = nullptr;
    m_nMemoryLength = 0;
    CSysMusic* music = CSysMusic::Get();
    if (!music || !path)
        return;
    const std::vector<uint8_t> image = music->Decrypt(plat::WideToGbk(path).c_str(), key, head);
    if (image.empty())
        return;
    m_pMemory = new uint8_t[image.size()];
    std::memcpy(m_pMemory, image.data(), image.size());
    m_nMemoryLength = uint32_t(image.size());
    if (!m_pHandle)
        return;
    music->SetMemoryLength(m_nMemoryLength);
    music->PlayStreamFromMemory(m_pMemory, m_pHandle, loop, paused);
    m_pHandle->SetVolume(Volume(false));
}

void CMusicHandle::Stop()
{
    if (m_pHandle)
        m_pHandle->Stop();
}

bool CMusicHandle::IsPlaying() const
{
    return m_pHandle && m_pHandle->IsPlaying();
}
