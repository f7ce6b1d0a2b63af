#pragma once
// What a test needs to run the whole client from its entry point without a screen: the null
// graphics back end, SDL's dummy video driver, the settings and the instance lock in the test's
// own folder (so that runs at the same time on this machine never see each other's client), a
// message-box sink instead of boxes that wait for a click, a fresh event pump, and the client's
// frames capped (kFrameRate a second, the setting "debug.maxFrameRate"), so that a test that waits
// on the game's clock sleeps between frames as the game on a screen does, instead of drawing as
// fast as a core allows and taking that core from the test programs beside it. Everything is put
// back when the object goes.
#include <string>

#include "platform/MessageBox.h"

class CHeadlessClientEnv {
public:
    // Frames a second of the running loop; QEL_TEST_FRAME_RATE overrides it (0: no cap), and a
    // test that set the setting itself keeps its own.
    static constexpr int kFrameRate = 100;

    // `folder` holds the settings and the lock (the test's working folder).
    CHeadlessClientEnv(const std::string& folder, plat::MessageBoxSink boxes);
    ~CHeadlessClientEnv();
    CHeadlessClientEnv(const CHeadlessClientEnv&) = delete;
    CHeadlessClientEnv& operator=(const CHeadlessClientEnv&) = delete;

private:
    std::string m_runtimeDir;
    bool m_hadRuntimeDir = false;
    bool m_setFrameRate = false;
};
