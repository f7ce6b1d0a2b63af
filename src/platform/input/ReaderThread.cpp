/*
 * Runs a caller's body on a thread that sleeps in poll() on two descriptors, the device's and a
 * pipe's; Stop sets a flag, writes to the pipe, joins the thread, then closes the pipe.
 */
#include "platform/input/ReaderThread.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace plat::input {

bool ReaderThread::Start(std::function<void()> body)
{
    if (IsRunning() || pipe2(m_wake, O_CLOEXEC) != 0)
        return false;
    m_quit = false;
    m_thread = std::thread(std::move(body));
    return true;
}

void ReaderThread::Stop()
{
    if (m_thread.joinable()) {
        m_quit = true;
        const char quit = 1;
        (void)!write(m_wake[1], &quit, 1);
        // The join comes before the closes, so the thread never polls a closed or reused pipe
        // descriptor.
        m_thread.join();
    }
    for (int& fd : m_wake)
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
}

bool ReaderThread::WaitReadable(int fd)
{
    if (m_quit)
        return false;
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    int ready = 0;
    do
        ready = poll(fds, 2, -1);
    while (ready < 0 && errno == EINTR);
    // A stop wins even when the device has data too.
    if (ready < 0 || (fds[1].revents & POLLIN))
        return false;
    // Data first: a device closed at the other end may still hold its last events.
    return (fds[0].revents & POLLIN) || !(fds[0].revents & (POLLERR | POLLHUP | POLLNVAL));
}

} // namespace plat::input
