/*
 * Ownership is the open descriptor: m_fd is 0 or more only while this object holds the lock, and
 * Release() does nothing otherwise.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace plat {

InstanceLock::~InstanceLock()
{
    Release();
}

std::string InstanceLock::PathFor(const std::string& name)
{
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || !*dir)
        dir = std::getenv("TMPDIR");
    if (!dir || !*dir)
        dir = "/tmp";
    // The name is the program's own constant; keep any separator out of it anyway.
    std::string safe;
    for (char c : name)
        safe += (c == '/' || c == '\\') ? '_' : c;
    // With neither variable set, the name "a/b" and user id 1000 give "/tmp/a_b-1000.lock", so
    // each user has a separate lock.
    return std::string(dir) + "/" + safe + "-" + std::to_string(getuid()) + ".lock";
}

bool InstanceLock::Create(const std::string& name)
{
    Release();
    m_alreadyExists = false;
    m_fd = open(PathFor(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return false;
    // LOCK_NB makes a held lock fail at once instead of waiting for its holder.
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_alreadyExists = true;
        close(m_fd);
        m_fd = -1;
    }
    return true;
}

void InstanceLock::Release()
{
    if (m_fd < 0)
        return;
    flock(m_fd, LOCK_UN);
    close(m_fd);
    m_fd = -1;
}

} // namespace plat
