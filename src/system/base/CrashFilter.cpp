/*
 * Records a fatal signal, passes it to an optional reporter and then lets the process die of it.
 * InstallCrashFilter looks up the reporter first and registers the handler last, so g_reporter is
 * settled before a signal can reach CrashFilter. The handler formats into a stack buffer and
 * appends the text with raw file calls, so the log entry is attempted before the reporter runs.
 */
#include "system/base/CrashFilter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/OptionalLibrary.h"
#include "system/StateMgrAccess.h"

namespace {
const char* const kLogFile = "DefaultLog.xml";
IFaultpost* g_reporter = nullptr;
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Returns `size` as the failure mark; any later append then fails the same test, so one overflow
// carries through to the end.
size_t AppendText(char* out, size_t size, size_t at, const char* text)
{
    size_t n = std::strlen(text);
    if (at + n >= size)
        return size;
    std::memcpy(out + at, text, n);
    return at + n;
}

// At least eight lower-case hex digits, more when the value needs them.
size_t AppendHex(char* out, size_t size, size_t at, uint64_t value)
{
    // Digits are collected lowest first: 0x1f0 gives 0, f, 1, is padded with five zeros and comes
    // out as 000001f0.
    char digits[17];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value != 0);
    while (n < 8)
        digits[n++] = '0';
    if (at + static_cast<size_t>(n) >= size)
        return size;
    for (int i = n - 1; i >= 0; --i)
        out[at++] = digits[i];
    return at;
}

void CrashFilter(int sig, siginfo_t* info, void*)
{
    // The longest text, with a 16-digit address, is 88 characters, so it fits.
    char buf[160];
    size_t n = FormatCrashLines(static_cast<uint32_t>(sig), reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr),
                                buf, sizeof(buf));
    int fd = open(kLogFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ssize_t ignored = write(fd, buf, n);
        (void)ignored;
        close(fd);
    }
    int current = -1, previous = -1, phase = -1;
    GetStateNumbers(current, previous, phase);
    if (g_reporter)
        g_reporter->Report(info, 10, 215, current, previous, phase, "", 0);
    // The handler was installed to run once: the signal now ends the process as usual.
    raise(sig);
}
} // namespace

size_t FormatCrashLines(uint32_t code, uintptr_t address, char* out, size_t size)
{
    size_t at = 0;
    at = AppendText(out, size, at, "<ExceptionCode>");
    at = AppendHex(out, size, at, code);
    at = AppendText(out, size, at, "</ExceptionCode>\n<ExceptionAddr>");
    at = AppendHex(out, size, at, address);
    at = AppendText(out, size, at, "</ExceptionAddr>\n");
    if (at >= size)
        return 0;
    out[at] = '\0';
    return at;
}

void InstallCrashFilter()
{
    static plat::OptionalLibrary reporterLibrary;
    if (reporterLibrary.Load("Faultpost.dll")) {
        using GetFPFn = IFaultpost* (*)();
        if (auto getFP = reinterpret_cast<GetFPFn>(reporterLibrary.GetSymbol("GetFP")))
            g_reporter = getFP();
        reporterLibrary.Keep();
    }
    struct sigaction sa {};
    sa.sa_sigaction = &CrashFilter;
    // SA_RESETHAND restores the default action on entry, and the signal stays blocked until the
    // handler returns, so the raise at its end takes effect then.
    sa.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        sigaction(sig, &sa, nullptr);
}
