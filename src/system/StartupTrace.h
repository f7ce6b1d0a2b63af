#pragma once
// Where the client's start spends its time. With the setting "debug.traceStartup" = 1 every
// manager creation and start-up step that takes a millisecond or more is named on the standard
// error with its time (and the main thread's processor time in it), and the first frame swapped to the screen after a state has drawn itself
// is reported with the time since the process began ("qelclient: state 1 drawn 412.3 ms after
// the process started (process ...)"), which bench/startup_real.sh reads. Off, each call costs a flag test.
#include <cstdint>

namespace startuptrace {

bool Enabled();

// Times one step from its construction to its end when the trace is on.
class CStep {
public:
    CStep(const char* stage, const char* name);
    ~CStep();
    CStep(const CStep&) = delete;
    CStep& operator=(const CStep&) = delete;

private:
    const char* m_stage;
    const char* m_name;
    int64_t m_startNs = -1;
    int64_t m_startCpuNs = 0;
};

// Names a moment of the start with its time since the process began.
void Mark(const char* what);
// The state manager has drawn state `number` into the frame being built.
void NoteStateDrawn(int number);
// The frame has been swapped to the screen: the first one after a state drew is reported once.
void NoteFrameShown();

} // namespace startuptrace
