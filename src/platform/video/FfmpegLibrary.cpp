// FFmpeg's libraries loaded on first use (see FfmpegLibrary.h).
#include "platform/video/FfmpegLibrary.h"

#include <dlfcn.h>

#include <atomic>

namespace plat::video {

namespace {

// The outcome of the one load attempt. The table may be partly filled when ok is false, so it is
// handed out only after ok has been checked.
struct SLoaded {
    SFfmpeg table;
    bool ok = false;
    std::string error;
};

// Set only after a complete load, so a reader sees either null or a full table. The release store
// pairs with the acquire load in LoadedFfmpeg, which makes the filled pointers visible to other
// threads.
std::atomic<const SFfmpeg*> g_loaded{nullptr};

SLoaded& Load()
{
    // A function-local static is initialised once, even when threads race here. A failure is kept
    // too: later calls return the same error and do not try the libraries again.
    static SLoaded loaded = [] {
        SLoaded l;
        // Each library by its file name with the major version of the headers, in the order they
        // depend on each other; the handles stay open for the rest of the process.
        const std::string names[] = {"libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
                                     "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
                                     "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
                                     "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
                                     "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)};
        void* handles[5] = {};
        for (int i = 0; i < 5; ++i) {
            handles[i] = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handles[i]) {
                const char* why = dlerror();
                l.error = "cannot load " + names[i] + (why ? std::string(": ") + why : std::string());
                return l;
            }
        }
        // Asks the libraries in load order and takes the first match, so the function list need
        // not say which library holds a name.
        auto find = [&](const char* name) -> void* {
            for (void* h : handles)
                if (void* f = dlsym(h, name)) return f;
            return nullptr;
        };
        bool missing = false;
// Casts each address to the type the header declares, so calls through the table are type-checked.
// Only the first missing name goes into the error; the later ones are still looked up.
#define QEL_FFMPEG_FIND(name)                                                                      \
    l.table.name = reinterpret_cast<decltype(&::name)>(find(#name));                             \
    if (!l.table.name && !missing) {                                                             \
        missing = true;                                                                          \
        l.error = "FFmpeg has no " #name;                                                        \
    }
        QEL_FFMPEG_FUNCTIONS(QEL_FFMPEG_FIND)
#undef QEL_FFMPEG_FIND
        l.ok = !missing;
        return l;
    }();
    return loaded;
}

} // namespace

const SFfmpeg* LoadFfmpeg(std::string* error)
{
    SLoaded& l = Load();
    if (!l.ok) {
        if (error) *error = l.error;
        return nullptr;
    }
    g_loaded.store(&l.table, std::memory_order_release);
    return &l.table;
}

const SFfmpeg* LoadedFfmpeg() { return g_loaded.load(std::memory_order_acquire); }

} // namespace plat::video
