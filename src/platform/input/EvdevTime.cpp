/*
 * Runs a thread that reads key events from a Linux event device and queues each button's changes
 * with their kernel times in milliseconds. Start opens and checks the device, then hands over to
 * StartOnFd, which sizes the queues before the thread runs. Run fills the queues and Take empties
 * them, both under m_lock.
 */
#include "platform/input/EvdevTime.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/clock/TimeSource.h"

namespace plat::input {

namespace {
bool TestBit(const unsigned long* bits, int bit)
{
    constexpr int kLongBits = static_cast<int>(sizeof(unsigned long) * 8);
    // With 64-bit longs, code 288 is bit 32 of word 4.
    return (bits[bit / kLongBits] >> (bit % kLongBits)) & 1UL;
}
} // namespace

EvdevTimeReader::~EvdevTimeReader() { Stop(); }

bool EvdevTimeReader::Start(const char* path, int buttons)
{
    if (IsRunning() || !path || std::strncmp(path, "/dev/input/event", 16) != 0)
        return false;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The kernel stamps this reader's copy of the events on the input clock.
    int clock = CLOCK_MONOTONIC;
    ioctl(fd, EVIOCSCLOCKID, &clock);
    constexpr int kLongBits = static_cast<int>(sizeof(unsigned long) * 8);
    // Rounded up so that bit KEY_MAX itself fits: with KEY_MAX 767 and 64-bit longs, 12 words hold
    // bits 0 to 767.
    unsigned long keys[(KEY_MAX + kLongBits) / kLongBits] = {};
    if (ioctl(fd, EVIOCGBIT(EV_KEY, sizeof keys), keys) < 0) {
        close(fd);
        return false;
    }
    std::vector<int> buttonOfCode(KEY_MAX + 1, -1);
    int n = 0;
    for (int code = BTN_JOYSTICK; code <= KEY_MAX; ++code)
        if (TestBit(keys, code))
            buttonOfCode[static_cast<size_t>(code)] = n++;
    for (int code = 0; code < BTN_JOYSTICK; ++code)
        if (TestBit(keys, code))
            buttonOfCode[static_cast<size_t>(code)] = n++;
    if (n != buttons) {
        close(fd);
        return false;
    }
    return StartOnFd(fd, std::move(buttonOfCode));
}

bool EvdevTimeReader::StartOnFd(int fd, std::vector<int> buttonOfCode)
{
    if (IsRunning() || fd < 0)
        return false;
    // Highest button number plus one, so {-1, 0, 1} gives 2 queues and a table with only -1 gives
    // none.
    const int buttons = buttonOfCode.empty() ? 0 : *std::max_element(buttonOfCode.begin(), buttonOfCode.end()) + 1;
    m_changes.assign(static_cast<size_t>(std::max(buttons, 0)), {});
    m_buttonOfCode = std::move(buttonOfCode);
    m_fd = fd;
    if (!m_thread.Start([this] { Run(); })) {
        close(fd);
        m_fd = -1;
        return false;
    }
    return true;
}

void EvdevTimeReader::Stop()
{
    // The thread must end before the descriptor closes, because Run waits on and reads m_fd.
    m_thread.Stop();
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

bool EvdevTimeReader::Take(int button, bool down, uint32_t& time)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (button < 0 || static_cast<size_t>(button) >= m_changes.size())
        return false;
    std::deque<Change>& q = m_changes[static_cast<size_t>(button)];
    // Entries that don't match are discarded for good: with down at 100 and up at 150 queued,
    // asking for up returns 150 and the press can no longer be taken. A call that returns false
    // has emptied the queue.
    while (!q.empty()) {
        const Change c = q.front();
        q.pop_front();
        if (c.down == down) {
            time = c.time;
            return true;
        }
    }
    return false;
}

void EvdevTimeReader::Run()
{
    input_event events[64];
    while (m_thread.WaitReadable(m_fd)) {
        const ssize_t got = read(m_fd, events, sizeof events);
        if (got <= 0)
            continue; // nothing after all (non-blocking), or a read to try again
        // Taken after the read: never earlier than any of these events reached us.
        const uint32_t arrival = m_time.NowMs();
        const size_t n = static_cast<size_t>(got) / sizeof(input_event);
        std::lock_guard<std::mutex> g(m_lock);
        for (size_t i = 0; i < n; ++i) {
            const input_event& e = events[i];
            if (e.type != EV_KEY || e.value > 1 || e.code >= m_buttonOfCode.size())
                continue; // value 2 is the kernel's auto-repeat, not a change
            const int button = m_buttonOfCode[e.code];
            if (button < 0)
                continue;
            // Multiplied in 64 bits, then cut to 32, where it wraps as EventTimeMap expects: 5 s
            // and 250000 us give 5250.
            const uint32_t time = static_cast<uint32_t>(static_cast<uint64_t>(e.input_event_sec) * 1000u +
                                                        static_cast<uint64_t>(e.input_event_usec) / 1000u);
            // Sampled before the change is queued and with m_lock still held, so whoever takes
            // this change finds a map that already has a sample.
            m_map.Observe(time, arrival);
            std::deque<Change>& q = m_changes[static_cast<size_t>(button)];
            // A full queue gives up its oldest change, so the latest ones survive when nobody
            // takes them.
            if (q.size() >= kKeptChanges)
                q.pop_front();
            q.push_back(Change{e.value == 1, time});
        }
    }
}

} // namespace plat::input
