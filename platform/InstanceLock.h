#pragma once
// The program's single-instance guard: an exclusive lock on a file in a
// folder of the user's own (made with mode 0700, and refused when another
// user owns it or may enter it), held for the life of the process. The system lets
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

    // Takes the lock named `name` (a plain file name). kFailed, with the
    // reason in GetError, when the folder or the file cannot be trusted or
    // opened: the caller says so (the program then runs unguarded).
    Result Acquire(const char* name);
    const std::string& GetError() const { return m_error; }
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // Asks the holder of lock `name` to bring its window forward; false
    // when no holder listens.
    static bool RequestRaise(const char* name);
    // Whether a request came to the lock this process holds since the last
    // call (the window then comes forward).
    static bool TakeRaiseRequest();

    // The folder: "tv4fv" in $XDG_RUNTIME_DIR, else "tv4fv-<user id>" in
    // /tmp; the lock file of `name` in it.
    static std::string FolderOf();
    static std::string PathOf(const char* name);
    // Points the lock files elsewhere (tests); an empty folder restores the default.
    static void SetFolder(const std::string& folder);

private:
    Result Fail(const std::string& error);

    int m_fd = -1;
    bool m_listens = false;
    std::string m_error;
};

} // namespace plat
