/*
 * Plays a web radio by starting a browser program on the radio page and turning the game's music
 * down meanwhile. Init reads the settings into an argument list, Start launches it and saves the
 * music volume, and Stop ends the program and restores that volume. The lobby reaches the one
 * registered radio through the hooks that LinkWebRadio sets.
 */
#include "ui/web/WebRadio.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/Settings.h"
#include "state/lobby/LobbyHooks.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "ui/web/SitePage.h"

extern char** environ;

namespace {

CWebRadio* g_radio = nullptr;

void LogRadio(int line, const char* why)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, "ui/web/WebRadio", line, "CWebRadio", why);
}

pid_t SpawnProgram(const std::vector<std::string>& argv)
{
    if (argv.empty())
        return -1;
    // posix_spawnp wants writable char pointers and a null at the end. They point into `copy`,
    // which must stay unchanged until the call is done.
    std::vector<std::string> copy = argv;
    std::vector<char*> args;
    for (std::string& a : copy)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    return pid;
}

// A pid of 0 or -1 would make kill signal a whole group of processes, hence the check. Without
// waitpid the ended child would remain as a zombie.
void EndProgram(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // Collected on a thread of its own: a browser may take its time to go.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

} // namespace

CWebRadio::CWebRadio() : m_spawn(&SpawnProgram), m_end(&EndProgram)
{
    // The first radio made stays the registered one; a second neither replaces it nor unregisters
    // it when destroyed.
    if (!g_radio)
        g_radio = this;
}

CWebRadio::~CWebRadio()
{
    if (g_radio == this)
        g_radio = nullptr;
}

CWebRadio* CWebRadio::Get() { return g_radio; }

void CWebRadio::Init()
{
    m_savedVolume = 0;
    m_started = 0;
    m_argv.clear();
    const std::string program = plat::GetSettings().GetString(kProgramKey, kDefaultProgram);
    const std::string page = SitePageAddress(kHostKey, kPath);
    // Without a host there is no page to play: the radio then only turns the music down.
    if (!program.empty() && !page.empty())
        m_argv = {program, page};
}

void CWebRadio::Start()
{
    // A second Start must not get through: it would save the lowered volume as the player's own
    // and lose the first pid.
    if (!m_idle)
        return;
    if (!m_argv.empty() && m_spawn) {
        m_pid = m_spawn(m_argv);
        if (m_pid < 0)
            LogRadio(__LINE__, "the radio's browser could not be started");
    } else {
        LogRadio(__LINE__, "no radio page: web.radioHost names no host");
    }
    // Reached also when no program was started, so Stop is still needed to bring the music back.
    m_idle = 0;
    m_started = 1;
    if (CGameOption* options = CGameOption::Get()) {
        m_savedVolume = options->GetBgVolume();
        options->SetBgVolume(kRadioVolume);
    }
}

void CWebRadio::Stop()
{
    if (m_pid > 0 && m_end)
        m_end(m_pid);
    // Forgetting the pid keeps a second Stop from signalling a process that has already been
    // collected.
    m_pid = -1;
    m_idle = 1;
    // Without a start there is nothing to put back: the player's volume stays (and so does the
    // one config.dat keeps).
    if (!m_started)
        return;
    // Init leaves the saved volume at 0, so restoring without a start would mute the music.
    m_started = 0;
    if (CGameOption* options = CGameOption::Get())
        options->SetBgVolume(uint8_t(m_savedVolume & 0xFF));
}

void LinkWebRadio(bool on)
{
    SLobbyLinks& links = LobbyLinks();
    // Cleared first in both cases, so switching off leaves no hook set.
    links.radioStart = nullptr;
    links.radioStop = nullptr;
    links.radioRunning = nullptr;
    if (!on)
        return;
    // The hooks look the radio up on each call instead of keeping a pointer, so they may be linked
    // before it exists and do nothing once it is gone.
    links.radioStart = [] {
        if (CWebRadio* radio = CWebRadio::Get())
            radio->Start();
    };
    links.radioStop = [] {
        if (CWebRadio* radio = CWebRadio::Get())
            radio->Stop();
    };
    links.radioRunning = [] {
        const CWebRadio* radio = CWebRadio::Get();
        return radio && radio->IsRunning();
    };
}
