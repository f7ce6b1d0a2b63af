// A message box on screen (the fatal error box of the entry point) does not hold the process
// past SIGTERM or SIGINT: the box ends with every process it started, and the call returns.
// Needs a display (the tests run under Xvfb); without one the box goes to the standard error
// and there is nothing to end.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/Termination.h"

namespace message_box_signal_test {

namespace {

std::atomic<bool> g_returned{false};

// The box, shown from a thread of its own (this file's literals are GBK, so no <thread>, whose
// clock header has a micro sign).
int ShowBox(void*)
{
    plat::ShowMessageBox("Exception", "fatal start-up error", plat::MessageBoxIcon::Error);
    g_returned = true;
    return 0;
}

// The live (not zombie) processes of a process group.
std::vector<pid_t> LiveMembers(pid_t group)
{
    std::vector<pid_t> out;
    DIR* proc = opendir("/proc");
    if (!proc)
        return out;
    while (dirent* e = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
        if (pid <= 0)
            continue;
        std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid pgrp ...; the name may hold blanks and brackets.
        const size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        int ppid = 0, pgrp = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d %d", &state, &ppid, &pgrp) == 3 && pgrp == group &&
            state != 'Z' && state != 'X')
            out.push_back(pid);
    }
    closedir(proc);
    return out;
}

// The first child process of ours, 0 when there is none.
pid_t FirstChild()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return 0;
    pid_t found = 0;
    while (dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream children("/proc/self/task/" + std::string(e->d_name) + "/children");
        int pid = 0;
        if (children >> pid && pid > 0) {
            found = pid;
            break;
        }
    }
    closedir(tasks);
    return found;
}

} // namespace

TEST(MessageBoxSignal, SigtermEndsTheBoxWithItsProcesses)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no display to show a box on";
    // Other tests of this program choose a headless video driver; the box needs the display.
    const char* mode = std::getenv("QEL_MESSAGE_BOXES");
    const std::string savedMode = mode ? mode : "";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = driver ? driver : "";
    unsetenv("QEL_MESSAGE_BOXES");
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_FALSE(plat::IsHeadless());
    plat::SetMessageBoxSink(nullptr);
    {
        plat::TerminationHandlers handlers;
        g_returned = false;
        SDL_Thread* shower = SDL_CreateThread(&ShowBox, "box", nullptr);
        ASSERT_NE(shower, nullptr);
        // A safety net, not a measurement: the box's process appears.
        pid_t box = 0;
        for (const uint64_t giveUp = SDL_GetTicks64() + 20000; !box && SDL_GetTicks64() < giveUp;) {
            SDL_Delay(20);
            box = FirstChild();
        }
        EXPECT_GT(box, 0);
        EXPECT_FALSE(g_returned.load());
        kill(getpid(), SIGTERM);
        SDL_WaitThread(shower, nullptr);
        EXPECT_TRUE(g_returned.load());
        // The box and whatever it started are gone (given time to die).
        std::vector<pid_t> left = LiveMembers(box);
        for (const uint64_t giveUp = SDL_GetTicks64() + 10000; !left.empty() && SDL_GetTicks64() < giveUp;) {
            SDL_Delay(20);
            left = LiveMembers(box);
        }
        EXPECT_TRUE(left.empty()) << left.size() << " processes of the box still run";
    }
    if (!savedMode.empty())
        setenv("QEL_MESSAGE_BOXES", savedMode.c_str(), 1);
    if (!savedDriver.empty())
        setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
}

} // namespace message_box_signal_test
