#include "sound/DSoundBuffer.h"

#include "sound/SoundResult.h"

CDSoundBuffer::~CDSoundBuffer() { Release(); }

void CDSoundBuffer::Release()
{
    if (m_nBuffer && m_pDevice)
        m_pDevice->ReleaseBuffer(m_nBuffer);
    m_nBuffer = 0;
    m_nVolume = m_nPan = -10001;
}

int32_t CDSoundBuffer::Create(plat::audio::Mixer* device, const void* data, uint32_t bytes, const plat::audio::WaveFormat& format)
{
    if (!device || !data)
        return E_INVALIDARG;
    if (format.formatTag != 1)
        return E_NOTIMPL;
    Release();
    m_pDevice = device;
    m_nBuffer = device->CreateBuffer(format, data, bytes);
    if (!m_nBuffer)
        return E_INVALIDARG;
    m_format = format;
    return DS_OK;
}

int32_t CDSoundBuffer::SetVolume(int32_t hundredthsDb)
{
    if (!m_nBuffer)
        return CO_E_NOTINITIALIZED;
    if (hundredthsDb == m_nVolume)
        return DS_OK;
    if (!m_pDevice->BufferSetVolume(m_nBuffer, hundredthsDb))
        return E_INVALIDARG;
    m_nVolume = hundredthsDb;
    return DS_OK;
}

int32_t CDSoundBuffer::SetPan(int32_t hundredthsDb)
{
    if (!m_nBuffer)
        return CO_E_NOTINITIALIZED;
    if (hundredthsDb == m_nPan)
        return DS_OK;
    if (!m_pDevice->BufferSetPan(m_nBuffer, hundredthsDb))
        return E_INVALIDARG;
    m_nPan = hundredthsDb;
    return DS_OK;
}

bool CDSoundBuffer::IsPlaying() const
{
    return m_nBuffer && (m_pDevice->BufferStatus(m_nBuffer) & plat::audio::kBufferPlaying);
}

void CDSoundBuffer::Stop()
{
    if (!IsPlaying())
        return;
    m_pDevice->BufferStop(m_nBuffer);
    m_pDevice->BufferSetPositionBytes(m_nBuffer, 0);
}

int32_t CDSoundBuffer::Play(uint32_t flags)
{
    if (!m_nBuffer)
        return CO_E_NOTINITIALIZED;
    Stop();
    if ((m_pDevice->BufferStatus(m_nBuffer) & plat::audio::kBufferLost) && !m_pDevice->BufferRestore(m_nBuffer))
        return DSERR_BUFFERLOST;
    m_pDevice->BufferSetPositionBytes(m_nBuffer, 0);
    return m_pDevice->BufferPlay(m_nBuffer, (flags & DSBPLAY_LOOPING) != 0) ? DS_OK : E_FAIL;
}
