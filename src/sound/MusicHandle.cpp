#include "sound/MusicHandle.h"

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

void CMusicHandle::Stop()
{
    if (m_pHandle)
        m_pHandle->Stop();
}

bool CMusicHandle::IsPlaying() const
{
    return m_pHandle && m_pHandle->IsPlaying();
}
