#pragma once
// The last handler of a crash: appends the fault's code and address to the run-time log, hands
// the fault and the state numbers to the crash reporter library when it is present, and lets
// the process end as the system would.
#include <cstddef>
#include <cstdint>

// Installs the handler for the fatal signals (segmentation fault, bus error, arithmetic error,
// illegal instruction, abort) and loads the crash reporter from the program's folder.
void InstallCrashFilter();
// The two lines appended to the log ("<ExceptionCode>%08x</ExceptionCode>\n" and
// "<ExceptionAddr>%08x</ExceptionAddr>\n", lower-case hex) into `out`, without allocating
// (safe inside a signal handler). Returns the length written (0 when `size` is too small).
size_t FormatCrashLines(uint32_t code, uintptr_t address, char* out, size_t size);

// The crash reporter's interface, as its library hands it out (GetFP).
class IFaultpost {
public:
    virtual void Report(void* faultInfo, int version1, int version2, int currentState, int previousState, int phase,
                        const char* text, int flags) = 0;

protected:
    ~IFaultpost() = default;
};
