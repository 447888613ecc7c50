/*
 * Writes the new content to a temporary neighbour, syncs it, then renames it over the real name,
 * so that name leads to either the old bytes or the new ones. The temporary's name ends in the
 * writer's process number, by which a later call tells a leftover from a file that another running
 * process is still writing.
 */
#include "platform/AtomicFile.h"

#include "platform/NativeFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr const char kTempMark[] = ".tmp";

// The folder and the name of a path.
void SplitPath(const std::string& path, std::string* dir, std::string* name)
{
    size_t slash = path.rfind('/');
    *dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
    *name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process number after "<name>.tmp", or 0 when `entry` is not such a name.
pid_t TempOwner(const std::string& entry, const std::string& name)
{
    std::string prefix = name + kTempMark;
    // One to nine digits are accepted, so the number built below stays under 1,000,000,000 and
    // fits a 32-bit pid_t.
    if (entry.size() <= prefix.size() || entry.size() > prefix.size() + 9 || entry.compare(0, prefix.size(), prefix) != 0)
        return 0;
    pid_t pid = 0;
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        if (entry[i] < '0' || entry[i] > '9')
            return 0;
        pid = pid * 10 + (entry[i] - '0');
    }
    return pid;
}

} // namespace

void RemoveStaleTemporaries(const char* path)
{
    if (!path || !*path)
        return;
    std::string dir, name;
    SplitPath(path, &dir, &name);
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        pid_t owner = TempOwner(e->d_name, name);
        // Signal 0 delivers nothing and just tests the process. Another user's process fails with
        // EPERM, not ESRCH, so it counts as running and its file stays.
        if (owner > 0 && (owner == getpid() || (kill(owner, 0) != 0 && errno == ESRCH)))
            unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

bool WriteFileAtomically(const char* path, const void* data, size_t size)
{
    if (!path || !*path)
        return false;
    RemoveStaleTemporaries(path);
    std::string temp = std::string(path) + kTempMark + std::to_string(getpid());
    NativeFile file;
    if (!file.Open(temp.c_str(), FileMode::CreateAlways))
        return false;
    size_t done = 0;
    bool ok = file.Write(data, size, &done) && done == size && file.Sync();
    // Close runs even after a failed write, and its own failure also stops the rename.
    ok = file.Close() && ok;
    if (ok)
        ok = std::rename(temp.c_str(), path) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir, name;
    SplitPath(path, &dir, &name);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace plat
