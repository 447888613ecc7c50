#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plat {
namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

// The listening socket of the lock this process holds; one per process.
int g_listener = -1;

// A socket of the abstract namespace named after the lock file's path,
// which holds the user's id or runtime folder; false for a path too long.
bool AddressOf(const std::string& path, sockaddr_un* address, socklen_t* length)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::string name = path + ".raise";
    if (name.size() + 1 > sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path + 1, name.data(), name.size());
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

void Listen(const std::string& path)
{
    sockaddr_un address;
    socklen_t length;
    if (!AddressOf(path, &address, &length))
        return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    g_listener = fd;
}

} // namespace

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::FolderOf()
{
    if (!Folder().empty())
        return Folder().back() == '/' ? Folder().substr(0, Folder().size() - 1) : Folder();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return std::string(runtime) + "/tv4fv";
    return "/tmp/tv4fv-" + std::to_string(geteuid());
}

std::string InstanceLock::PathOf(const char* name) { return FolderOf() + "/" + name; }

void InstanceLock::SetFolder(const std::string& folder) { Folder() = folder; }

InstanceLock::Result InstanceLock::Fail(const std::string& error)
{
    m_error = error;
    return kFailed;
}

InstanceLock::Result InstanceLock::Acquire(const char* name)
{
    Release();
    m_error.clear();
    const std::string folder = FolderOf();
    // The folder is the user's own: made private, and taken only when it is
    // a real folder of this user that no one else may enter; the file is
    // then opened inside that very folder, never through a link.
    mkdir(folder.c_str(), 0700);
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return Fail("the lock folder " + folder + " cannot be opened: " + std::strerror(errno));
    struct stat st {};
    if (fstat(dir, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        close(dir);
        char mode[16];
        std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
        return Fail("the lock folder " + folder + " belongs to another user or is open to others (mode " + mode + ")");
    }
    int fd = openat(dir, name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    int openError = errno;
    close(dir);
    const std::string path = folder + "/" + name;
    if (fd < 0)
        return Fail("the lock file " + path + " cannot be made: " + std::strerror(openError));
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return Fail("the lock file " + path + " is not a regular file");
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        int lockError = errno;
        close(fd);
        return held ? kHeldElsewhere : Fail("the lock file " + path + " cannot be locked: " + std::strerror(lockError));
    }
    m_fd = fd;
    if (g_listener < 0) {
        Listen(path);
        m_listens = g_listener >= 0;
    }
    return kAcquired;
}

bool InstanceLock::RequestRaise(const char* name)
{
    sockaddr_un address;
    socklen_t length;
    if (!AddressOf(PathOf(name), &address, &length))
        return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return sent;
}

bool InstanceLock::TakeRaiseRequest()
{
    bool asked = false;
    if (g_listener < 0)
        return false;
    // Every waiting connection is one request; nothing is read from it.
    for (int fd; (fd = accept4(g_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(fd);
        asked = true;
    }
    return asked;
}

void InstanceLock::Release()
{
    if (m_fd >= 0) {
        flock(m_fd, LOCK_UN);
        close(m_fd);
        if (m_listens) {
            close(g_listener);
            g_listener = -1;
        }
    }
    m_listens = false;
    m_fd = -1;
}

} // namespace plat
