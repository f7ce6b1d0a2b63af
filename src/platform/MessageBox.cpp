#include "platform/MessageBox.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Termination.h"
#include "platform/TextCodec.h"

namespace plat {

namespace {
std::atomic<MessageBoxSink> g_sink{nullptr};

// Shows the box in a process of its own, in a process group of its own (the box may start
// helpers of its own), and waits for it to be closed. A SIGTERM or SIGINT that arrives meanwhile
// ends the box with all its processes instead of being held back until someone clicks: the box
// itself would wait for ever. True when the box was shown (and closed or ended).
bool ShowBoxInChild(Uint32 flags, const std::string& caption, const std::string& text)
{
    const pid_t pid = fork();
    if (pid < 0)
        return SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) == 0;
    if (pid == 0) {
        setpgid(0, 0);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        _exit(SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) == 0 ? 0 : 1);
    }
    setpgid(pid, pid); // either side may come first
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        if (TakeTerminationRequest()) {
            kill(-pid, SIGTERM);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return true;
        }
        SDL_Delay(20);
    }
}
} // namespace

void SetMessageBoxSink(MessageBoxSink sink)
{
    g_sink = sink;
}

bool IsHeadless()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wl && *wl);
}

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon)
{
    if (MessageBoxSink sink = g_sink.load()) {
        sink(caption, text, icon);
        return;
    }
    const std::string utf8Caption = GbkToUtf8(caption);
    const std::string utf8Text = GbkToUtf8(text);
    // Test and benchmark runs (./dev.sh) set QEL_MESSAGE_BOXES=log: a box would wait for a click
    // that never comes, so its text goes to the standard error instead.
    const char* mode = std::getenv("QEL_MESSAGE_BOXES");
    const bool logOnly = mode && std::strcmp(mode, "log") == 0;
    if (!logOnly && !IsHeadless()) {
        Uint32 flags = icon == MessageBoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                       : icon == MessageBoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                         : SDL_MESSAGEBOX_INFORMATION;
        if (ShowBoxInChild(flags, utf8Caption, utf8Text))
            return;
    }
    std::fprintf(stderr, "[%s] %s\n", utf8Caption.c_str(), utf8Text.c_str());
}

} // namespace plat
