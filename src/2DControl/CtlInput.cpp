#include "2DControl/CtlInput.h"

namespace Ctl2D {

namespace {
ICtlInput* g_target = nullptr;
bool g_captured = false;
} // namespace

ICtlInput* GetFocusCtl() { return g_target; }

void SetFocusCtl(ICtlInput* input) {
    if (!g_captured)
        g_target = input;
}

bool IsCaptured() { return g_captured; }
void SetCaptured(bool captured) { g_captured = captured; }

void ICtlInput::ReleaseCaptureIfHeld() {
    if (g_captured && g_target == this)
        g_captured = false;
}

ICtlInput::~ICtlInput() {
    if (g_target == this) {
        g_target = nullptr;
        g_captured = false;
    }
}

} // namespace Ctl2D
