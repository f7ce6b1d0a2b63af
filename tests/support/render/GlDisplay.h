#pragma once
// What a test needs to draw with OpenGL on the test display from a suite whose other tests use
// SDL's dummy video driver (PinDriverLibraries of GfxTestDevice.h is the other half).
#include <string>

namespace testsupport {

// Lets SDL pick the display's video driver (the dummy one has no OpenGL) for the lifetime of the
// object, and gives the previous choice back afterwards.
class CDisplayDriverChoice {
public:
    CDisplayDriverChoice() = default;
    ~CDisplayDriverChoice() { Restore(); }
    CDisplayDriverChoice(const CDisplayDriverChoice&) = delete;
    CDisplayDriverChoice& operator=(const CDisplayDriverChoice&) = delete;

    void UseDisplay();
    void Restore();

private:
    std::string m_savedDriver;
    bool m_active = false;
    bool m_videoHeld = false;
};

} // namespace testsupport
