#include "platform/MessageBox.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/TextCodec.h"

namespace plat {

namespace {
std::atomic<MessageBoxSink> g_sink{nullptr};
}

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
        if (SDL_ShowSimpleMessageBox(flags, utf8Caption.c_str(), utf8Text.c_str(), nullptr) == 0)
            return;
    }
    std::fprintf(stderr, "[%s] %s\n", utf8Caption.c_str(), utf8Text.c_str());
}

} // namespace plat
