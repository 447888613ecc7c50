#pragma once
// The program's single-instance guard: an exclusive lock on a file in the
// user's runtime folder, held for the life of the process. The system lets
// the lock go when the process ends, however it ends, so a lock that is
// held always means that another copy of the program runs now. The holder
// also listens for a second copy's request to bring its window forward.
#include <string>

namespace plat {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum Result { kAcquired, kHeldElsewhere, kFailed };

    // Takes the lock named `name` (a plain file name). kFailed when the
    // lock file cannot be opened at all (the program then runs unguarded).
    Result Acquire(const char* name);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // Asks the holder of lock `name` to bring its window forward; false
    // when no holder listens.
    static bool RequestRaise(const char* name);
    // Whether a request came to the lock this process holds since the last
    // call (the window then comes forward).
    static bool TakeRaiseRequest();

    // $XDG_RUNTIME_DIR, else /tmp; the lock file of `name` in it (a name
    // with the user's id in /tmp, which all users share).
    static std::string PathOf(const char* name);
    // Points the lock files elsewhere (tests); an empty folder restores the default.
    static void SetFolder(const std::string& folder);

private:
    int m_fd = -1;
    bool m_listens = false;
};

} // namespace plat
