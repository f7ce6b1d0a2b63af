#pragma once
// A named lock that tells whether another client of the same name already runs, in place of a
// named mutex: a lock file held with flock() for the life of the holder.
#include <string>

namespace plat {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock(); // Release()
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock "<folder>/<name>.lock" (folder: $XDG_RUNTIME_DIR, else the temporary
    // folder). Returns false when it cannot be made at all. AlreadyExists() tells whether another
    // process holds it; then this process does not own it and never releases it.
    bool Create(const std::string& name);
    bool AlreadyExists() const { return m_alreadyExists; }
    // Lets go of the lock when this process owns it.
    void Release();
    static std::string PathFor(const std::string& name);

private:
    int m_fd = -1;
    bool m_alreadyExists = false;
};

} // namespace plat
