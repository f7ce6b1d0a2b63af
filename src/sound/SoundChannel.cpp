/*
 * Wraps one mixer channel and its sound as a handle with volume, pan, position and pause. Calls
 * first check that the channel or sound exists, then pass to the mixer. CSysMusic is a friend and
 * can reach both members directly.
 */
#include "sound/SoundChannel.h"

#include <cmath>

#include "platform/audio/Mixer.h"

bool CSoundChannel::SetVolume(uint32_t volume)
{
    if (!m_channel)
        return false;
    return m_mixer->ChannelSetVolume(m_channel, float(volume) / 255.0f);
}

bool CSoundChannel::GetVolume(uint32_t& volume) const
{
    float v = 0.0f;
    if (!m_channel || !m_mixer->ChannelGetVolume(m_channel, v))
        return false;
    // Rounds because the trip through float can return slightly less than was set: a volume of 128
    // may come back as 127.99999, which truncation would turn into 127.
    volume = uint32_t(std::lround(v * 255.0f));
    return true;
}

bool CSoundChannel::SetPan(float pan)
{
    return m_channel && m_mixer->ChannelSetPan(m_channel, pan);
}

bool CSoundChannel::GetLengthMs(uint32_t& ms) const
{
    return m_pSound && m_mixer->GetSoundLengthMs(m_pSound, ms);
}

bool CSoundChannel::GetLength(uint32_t& seconds) const
{
    uint32_t ms = 0;
    if (!GetLengthMs(ms))
        return false;
    seconds = ms / 1000;
    return true;
}

bool CSoundChannel::GetPositionMs(uint32_t& ms) const
{
    return m_channel && m_mixer->ChannelGetPositionMs(m_channel, ms);
}

bool CSoundChannel::GetPosition(uint32_t& seconds) const
{
    uint32_t ms = 0;
    if (!GetPositionMs(ms))
        return false;
    seconds = ms / 1000;
    return true;
}

bool CSoundChannel::SetPositionMs(uint32_t ms)
{
    return m_channel && m_mixer->ChannelSetPositionMs(m_channel, ms);
}

bool CSoundChannel::IsPlaying() const
{
    return m_channel && m_mixer->ChannelIsPlaying(m_channel);
}

void CSoundChannel::Pause()
{
    if (!m_channel)
        return;
    m_mixer->ChannelSetPaused(m_channel, true);
    m_bPaused = 1;
    m_nState = STATE_PAUSED;
}

void CSoundChannel::Resume()
{
    if (!m_channel)
        return;
    m_mixer->ChannelSetPaused(m_channel, false);
    m_bPaused = 0;
}

void CSoundChannel::Stop()
{
    // A channel that has ended keeps its handle while a sound is held; only a playing one, or one
    // without a sound, is stopped and forgotten.
    if (m_channel && (IsPlaying() || !m_pSound)) {
        m_mixer->ChannelStop(m_channel);
        m_channel = 0;
    }
    m_nState = STATE_STOPPED;
}

void CSoundChannel::Release()
{
    if (!m_pSound)
        return;
    // The channel is stopped first, so that it no longer plays the sound being released.
    Stop();
    m_mixer->ReleaseSound(m_pSound);
    m_pSound = nullptr;
    m_channel = 0; // a finished channel of the released sound is gone with it
}
