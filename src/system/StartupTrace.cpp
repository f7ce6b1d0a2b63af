#include "system/StartupTrace.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Settings.h"

namespace startuptrace {

namespace {
constexpr int64_t kReportFromNs = 1000000; // steps under a millisecond are not named

int64_t NowNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The process's start on the boot clock, from /proc/self/stat's 22nd field (clock ticks); -1
// when it cannot be read, and the report then counts from the first traced moment instead.
int64_t ProcessStartNs()
{
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line))
        return -1;
    // The command name (field 2) is in parentheses and may hold blanks: count after its end.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int n = 3; n <= 22 && fields >> field; ++n)
        if (n == 22) {
            const long ticks = sysconf(_SC_CLK_TCK);
            if (ticks <= 0)
                return -1;
            const long long started = std::strtoll(field.c_str(), nullptr, 10);
            return started > 0 ? int64_t(started) * (1000000000 / ticks) : -1;
        }
    return -1;
}

struct STrace {
    bool enabled = false;
    int64_t originNs = -1; // boot clock
    int drawnState = 0;
    bool shown = false;
};

STrace& Trace()
{
    static STrace trace = [] {
        STrace t;
        t.enabled = plat::GetSettings().GetInt("debug.traceStartup", 0) != 0;
        if (t.enabled) {
            t.originNs = ProcessStartNs();
            if (t.originNs < 0)
                t.originNs = NowNs(CLOCK_BOOTTIME);
        }
        return t;
    }();
    return trace;
}
} // namespace

bool Enabled()
{
    return Trace().enabled;
}

CStep::CStep(const char* stage, const char* name) : m_stage(stage), m_name(name)
{
    if (Enabled()) {
        m_startNs = NowNs(CLOCK_MONOTONIC);
        m_startCpuNs = NowNs(CLOCK_THREAD_CPUTIME_ID);
    }
}

CStep::~CStep()
{
    if (m_startNs < 0)
        return;
    const int64_t took = NowNs(CLOCK_MONOTONIC) - m_startNs;
    if (took < kReportFromNs)
        return;
    // The main thread's own time tells the step's work from the waits of a loaded machine.
    const int64_t worked = NowNs(CLOCK_THREAD_CPUTIME_ID) - m_startCpuNs;
    std::fprintf(stderr, "qelclient: start-up %s %s took %.1f ms (main thread %.1f ms)\n", m_stage, m_name ? m_name : "?",
                 double(took) / 1e6, double(worked) / 1e6);
    std::fflush(stderr);
}

void Mark(const char* what)
{
    STrace& t = Trace();
    if (!t.enabled)
        return;
    std::fprintf(stderr, "qelclient: start-up reached %s %.1f ms after the process started\n", what,
                 double(NowNs(CLOCK_BOOTTIME) - t.originNs) / 1e6);
    std::fflush(stderr);
}

void NoteStateDrawn(int number)
{
    STrace& t = Trace();
    if (t.enabled && !t.shown && t.drawnState == 0)
        t.drawnState = number;
}

void NoteFrameShown()
{
    STrace& t = Trace();
    if (!t.enabled || t.shown || t.drawnState == 0)
        return;
    t.shown = true;
    std::fprintf(stderr, "qelclient: state %d drawn %.1f ms after the process started (process %.1f ms of processor time)\n",
                 t.drawnState, double(NowNs(CLOCK_BOOTTIME) - t.originNs) / 1e6,
                 double(NowNs(CLOCK_PROCESS_CPUTIME_ID)) / 1e6);
    std::fflush(stderr);
}

} // namespace startuptrace
