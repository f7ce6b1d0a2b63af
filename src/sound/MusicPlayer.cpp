#include "sound/MusicPlayer.h"

#include "platform/audio/Mixer.h"
#include "sound/SoundChannel.h"

namespace {
CSysMusic* g_pSysMusic = nullptr;
} // namespace

CSysMusic::CSysMusic(std::shared_ptr<plat::audio::Mixer> mixer)
    : m_mixer(mixer ? std::move(mixer) : plat::audio::Mixer::Shared())
{
    g_pSysMusic = this;
}

CSysMusic::~CSysMusic()
{
    if (m_bOutputOpen)
        m_mixer->CloseOutput();
    if (g_pSysMusic == this)
        g_pSysMusic = nullptr;
}

CSysMusic* CSysMusic::Get() { return g_pSysMusic; }

bool CSysMusic::Init()
{
    if (m_mixer->GetVersion() < MIN_VERSION)
        return false;
    if (!m_bOutputOpen)
        m_bOutputOpen = m_mixer->OpenOutput();
    return true;
}

void CSysMusic::Update()
{
    // The mixer runs on the audio callback; nothing has to be pumped per frame.
}

CSoundChannel* CSysMusic::NewChannel()
{
    ++m_nHandles;
    return new CSoundChannel(m_mixer.get(), m_nNextId++);
}

void CSysMusic::DeleteChannel(CSoundChannel* handle)
{
    if (!handle)
        return;
    --m_nHandles;
    handle->Release();
    delete handle;
}

void CSysMusic::Play(const void* source, size_t memLength, CSoundChannel* handle, int loop, bool paused, bool stream)
{
    if (!handle)
        return;
    if (loop == 0 || loop == 1) {
        // A handle holds one sound: the one it had is released rather than lost.
        handle->Release();
        uint32_t mode = loop == 0 ? MODE_ONCE : MODE_LOOP;
        if (memLength)
            mode |= MODE_OPENMEMORY;
        handle->m_pSound = m_mixer->CreateSound(source, mode, memLength, stream);
    }
    handle->m_channel = handle->m_pSound ? m_mixer->PlaySound(handle->m_pSound, paused) : 0;
    m_bPaused = paused ? 1 : 0;
}

void CSysMusic::PlaySample(const char* path, CSoundChannel* handle, int loop, bool paused)
{
    if (path)
        Play(path, 0, handle, loop, paused, false);
}

void CSysMusic::PlayStream(const char* path, CSoundChannel* handle, int loop, bool paused)
{
    if (path)
        Play(path, 0, handle, loop, paused, true);
}

void CSysMusic::PlaySampleFromMemory(const void* image, CSoundChannel* handle, int loop, bool paused)
{
    if (image && m_nMemoryLength)
        Play(image, m_nMemoryLength, handle, loop, paused, false);
}

void CSysMusic::PlayStreamFromMemory(const void* image, CSoundChannel* handle, int loop, bool paused)
{
    if (image && m_nMemoryLength)
        Play(image, m_nMemoryLength, handle, loop, paused, true);
}

void CSysMusic::Replay(CSoundChannel* handle)
{
    if (!handle || !handle->m_pSound)
        return;
    handle->m_channel = m_mixer->PlaySound(handle->m_pSound, false);
}

