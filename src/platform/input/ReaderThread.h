#pragma once
// A thread that reads a device's descriptor as soon as it has data, and the pipe that wakes it
// when it is to stop (a thread blocked in poll() sees nothing else).
#include <atomic>
#include <functional>
#include <thread>

namespace plat::input {

class ReaderThread {
public:
    ReaderThread() = default;
    ~ReaderThread() { Stop(); }
    ReaderThread(const ReaderThread&) = delete;
    ReaderThread& operator=(const ReaderThread&) = delete;

    // Runs `body` on the thread; the body returns when WaitReadable says to stop.
    bool Start(std::function<void()> body);
    // Wakes the thread and waits for it to end.
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

    // On the thread: waits until `fd` has data. False when the thread is to stop, or the
    // descriptor failed or was closed at the other end.
    bool WaitReadable(int fd);

private:
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

} // namespace plat::input
