/*
 * Keeps the game's options in memory and stores a few of them in a small binary file. The
 * constructor loads that file over the defaults, while SaveLocal writes back only the full-screen
 * byte, the display byte and the help flags. The sound and glow setters store the value and then
 * pass it on through the hooks in Links, which are shared by the whole process.
 */
#include "system/options/GameOption.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "system/base/TextCopy.h"

namespace {
CGameOption* g_gameOption = nullptr;
} // namespace

CGameOption::CGameOption(const char* configPath) : m_configPath(configPath ? configPath : "config.dat")
{
    g_gameOption = this;
    if (!getcwd(m_startDir, sizeof(m_startDir)))
        m_startDir[0] = 0;
    // The result is ignored: without a file the defaults of the members simply stay.
    LoadLocal();
    static const uint8_t keys7[7] = {31, 32, 33, 57, 36, 37, 38};
    std::memcpy(m_keys7, keys7, sizeof(m_keys7));
}

CGameOption::~CGameOption()
{
    if (g_gameOption == this)
        g_gameOption = nullptr;
}

CGameOption* CGameOption::Get()
{
    return g_gameOption;
}

COptionLinks& CGameOption::Links()
{
    static COptionLinks links;
    return links;
}

bool CGameOption::LoadLocal()
{
    FILE* file = std::fopen(m_configPath.c_str(), "rb");
    if (!file)
        return false;
    uint8_t bytes[kConfigSize];
    size_t n = std::fread(bytes, 1, sizeof(bytes), file);
    std::fclose(file);
    // A short file keeps the defaults of the bytes it does not hold.
    uint8_t* fields[kConfigSize] = {&m_fullScreen, &m_displayByte};
    for (int i = 0; i < HELP_COUNT; ++i)
        fields[2 + i] = &m_help[i];
    // The byte order must match SaveLocal: full screen, display, then the help flags. A one-byte
    // file changes only m_fullScreen and makes the call return false.
    for (size_t i = 0; i < n; ++i)
        *fields[i] = bytes[i];
    return n == sizeof(bytes);
}

bool CGameOption::SaveLocal() const
{
    uint8_t bytes[kConfigSize] = {m_fullScreen, m_displayByte};
    std::memcpy(bytes + 2, m_help, HELP_COUNT);
    FILE* file = std::fopen(m_configPath.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes, 1, sizeof(bytes), file) == sizeof(bytes);
    // fclose comes first in the expression so that the file is closed even after a failed write;
    // it also reports errors from flushing buffered bytes.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

void CGameOption::SetServerAddress(const char* address)
{
    CopyTextCut(m_serverAddr, sizeof(m_serverAddr), address);
}

void CGameOption::SetAccount(const char* account)
{
    CopyTextCut(m_account, sizeof(m_account), account);
}

void CGameOption::SetHelpFlag(EHelpFlag which, bool show)
{
    if (which < HELP_COUNT)
        m_help[which] = show ? 1 : 0;
}

void CGameOption::SetDrumKeys(const uint8_t keys[4])
{
    if (keys)
        std::memcpy(m_drumKeys, keys, sizeof(m_drumKeys));
}

void CGameOption::SetBgVolume(uint8_t volume)
{
    m_bgVolume = volume;
    // Hooks are optional; with none set, the volume is only remembered.
    if (Links().setMusicVolume)
        Links().setMusicVolume(volume, 1);
}

void CGameOption::SetSeVolume(uint8_t volume)
{
    m_seVolume = volume;
    if (Links().setEffectVolume)
        Links().setEffectVolume(volume, 1);
}

void CGameOption::SetGlow(bool on)
{
    m_glow = on ? 1 : 0;
    if (Links().setGlow)
        Links().setGlow(on);
}

void CGameOption::SetGameMusicVolume(uint8_t volume)
{
    m_gameVolume = volume;
    if (Links().setGameMusicVolume)
        Links().setGameMusicVolume(volume);
}
