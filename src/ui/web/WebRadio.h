#pragma once
// The web radio: the browser program named by the setting `web.radioBrowser` plays the game's
// radio page (host `web.radioHost`, path "radio/") while the background music is turned down to
// 40; stopping ends that program and puts the player's volume back. The program is started with
// an argument vector (never a shell), and tests replace the spawner.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CWebRadio {
public:
    static constexpr uint8_t kRadioVolume = 40;
    static constexpr const char* kProgramKey = "web.radioBrowser";
    static constexpr const char* kHostKey = "web.radioHost";
    static constexpr const char* kDefaultProgram = "x-www-browser";
    static constexpr const char* kPath = "/radio/";

    // Starts a program (argv[0] looked up on PATH); the process id, or -1.
    using Spawner = std::function<pid_t(const std::vector<std::string>& argv)>;
    // Ends a process started by the spawner.
    using Ender = std::function<void(pid_t pid)>;

    CWebRadio();
    ~CWebRadio();
    CWebRadio(const CWebRadio&) = delete;
    CWebRadio& operator=(const CWebRadio&) = delete;

    // The one instance (null outside the game manager's start-up and shut-down).
    static CWebRadio* Get();

    // Reads the settings into the launch arguments; nothing is remembered yet.
    void Init();
    // Only while idle: starts the program on the radio page, remembers the background-music
    // volume and turns it to 40.
    void Start();
    // Ends the program and puts the remembered volume back (only after a Start).
    void Stop();
    bool IsRunning() const { return m_idle == 0; }

    void SetSpawner(Spawner spawn, Ender end)
    {
        m_spawn = std::move(spawn);
        m_end = std::move(end);
    }
    const std::vector<std::string>& GetArguments() const { return m_argv; }

private:
    std::vector<std::string> m_argv;
    uint8_t m_idle = 1;
    uint8_t m_started = 0;
    pid_t m_pid = -1;
    uint32_t m_savedVolume = 0;
    Spawner m_spawn;
    Ender m_end;
};

// Fills the channel lobby's radio buttons' entries with the instance (off: empties them).
void LinkWebRadio(bool on);
