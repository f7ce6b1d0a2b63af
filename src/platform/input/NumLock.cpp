#include "platform/input/NumLock.h"

#include <SDL.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace plat::input {

namespace {

// The X server's lock of the core keyboard; each call opens the display for itself (the song
// state asks twice: when it starts and when it leaves).
class CXNumLock final : public INumLockSwitch {
public:
    bool IsOn() const override
    {
        bool on = false;
        WithDisplay([&on](Display* d, unsigned mask) {
            XkbStateRec state{};
            if (XkbGetState(d, XkbUseCoreKbd, &state) == Success)
                on = (state.locked_mods & mask) != 0;
        });
        return on;
    }
    void Set(bool on) override
    {
        WithDisplay([on](Display* d, unsigned mask) {
            XkbLockModifiers(d, XkbUseCoreKbd, mask, on ? mask : 0);
            XFlush(d);
        });
        // SDL's own idea of the modifiers follows, so that its key events carry the new state.
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            const SDL_Keymod mod = SDL_GetModState();
            SDL_SetModState(SDL_Keymod(on ? (mod | KMOD_NUM) : (mod & ~KMOD_NUM)));
        }
    }

private:
    template <class F>
    static void WithDisplay(F&& f)
    {
        Display* d = XOpenDisplay(nullptr);
        if (!d)
            return;
        const unsigned mask = XkbKeysymToModifiers(d, XK_Num_Lock);
        if (mask)
            f(d, mask);
        XCloseDisplay(d);
    }
};

CXNumLock g_xNumLock;
INumLockSwitch* g_switch = nullptr;

} // namespace

INumLockSwitch& NumLockSwitch() { return g_switch ? *g_switch : g_xNumLock; }

void SetNumLockSwitch(INumLockSwitch* sw) { g_switch = sw; }

} // namespace plat::input
