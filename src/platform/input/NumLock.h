#pragma once
// The keyboard's NumLock state, which the second play style's song switches off while it runs
// (its keys are the keypad's arrows) and gives back when it leaves. On X11 the lock is the
// server's (XKB); without an X display the switch reads off and sets nothing.
namespace plat::input {

class INumLockSwitch {
public:
    virtual ~INumLockSwitch() = default;
    virtual bool IsOn() const = 0;
    virtual void Set(bool on) = 0;
};

// The switch in use: the X server's keyboard, or one a test installed.
INumLockSwitch& NumLockSwitch();
// Installs a switch (null: the X server's again); the caller keeps it alive while installed.
void SetNumLockSwitch(INumLockSwitch* sw);

} // namespace plat::input
