#pragma once
// What a test needs to run the whole client from its entry point without a screen: the null
// graphics back end, SDL's dummy video driver, the settings and the instance lock in the test's
// own folder (so that runs at the same time on this machine never see each other's client), a
// message-box sink instead of boxes that wait for a click, and a fresh event pump. Everything is
// put back when the object goes.
#include <string>

#include "platform/MessageBox.h"

class CHeadlessClientEnv {
public:
    // `folder` holds the settings and the lock (the test's working folder).
    CHeadlessClientEnv(const std::string& folder, plat::MessageBoxSink boxes);
    ~CHeadlessClientEnv();
    CHeadlessClientEnv(const CHeadlessClientEnv&) = delete;
    CHeadlessClientEnv& operator=(const CHeadlessClientEnv&) = delete;

private:
    std::string m_runtimeDir;
    bool m_hadRuntimeDir = false;
};
