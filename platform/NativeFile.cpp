/*
 * Wraps one POSIX descriptor for reading and writing regular files. Open drops the file held
 * before and, when the system refuses the path or it is no regular file, leaves m_fd at -1 with
 * the reason in m_error. The other operations test m_fd first and fail when nothing is open. Reads
 * and writes repeat after short counts and interrupting signals, and report the bytes moved even
 * on failure.
 */
#include "platform/NativeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

bool NativeFile::Open(const char* path, FileMode mode)
{
    Close();
    if (!path)
        return false;
    // Non-blocking, so that a FIFO in a file's place cannot hold the open
    // for ever; only regular files are taken.
    int flags = O_CLOEXEC | O_NONBLOCK;
    // CreateAlways and ReadWriteCreate empty an existing file; ReadWriteAlways creates a missing
    // one but keeps what is there.
    switch (mode) {
    case FileMode::Read: flags |= O_RDONLY; break;
    case FileMode::ReadWrite: flags |= O_RDWR; break;
    case FileMode::CreateAlways: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case FileMode::ReadWriteCreate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case FileMode::ReadWriteAlways: flags |= O_RDWR | O_CREAT; break;
    }
    do {
        m_fd = ::open(path, flags, 0644);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        m_error = errno;
        return false;
    }
    struct stat st;
    if (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        m_error = kNotRegular;
        return false;
    }
    // The flag was needed for the open alone. The current flags are fetched first so that the
    // others stay set.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_error = 0;
    return true;
}

const char* NativeFile::DescribeError(int error)
{
    if (error == kNotRegular)
        return "not a regular file";
    return error ? std::strerror(error) : "no error";
}

bool NativeFile::Close()
{
    if (m_fd < 0)
        return false;
    int rc = ::close(m_fd);
    // Forgotten even when close reports an error: Linux has released the number by then, and a
    // second close could hit a file opened since.
    m_fd = -1;
    return rc == 0;
}

namespace {

// Reads until `count` bytes are there, the file ends or an error comes;
// `readSome` (position so far, where to, how many) is one read call.
template <class ReadSome>
bool ReadFully(bool ok, void* buffer, size_t count, size_t* done, ReadSome readSome)
{
    // The end of the file is not an error: asking for 16 bytes of a 10-byte file gives true with
    // *done = 10, so callers must compare the count.
    size_t total = 0;
    while (ok && total < count) {
        ssize_t n = readSome(total, static_cast<char*>(buffer) + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else
            total += size_t(n);
    }
    if (done)
        *done = total;
    return ok;
}

} // namespace

bool NativeFile::Read(void* buffer, size_t count, size_t* done)
{
    // The lambda ignores the position because read moves the file's own offset along.
    return ReadFully(m_fd >= 0, buffer, count, done,
                     [this](size_t, char* to, size_t n) { return ::read(m_fd, to, n); });
}

bool NativeFile::ReadAt(int64_t offset, void* buffer, size_t count, size_t* done) const
{
    return ReadFully(m_fd >= 0 && offset >= 0, buffer, count, done, [this, offset](size_t at, char* to, size_t n) {
        // pread leaves the file's offset alone, so the position is worked out anew: from offset
        // 100, after 40 bytes, the next call reads at 140.
        return ::pread(m_fd, to, n, off_t(offset + int64_t(at)));
    });
}

bool NativeFile::Write(const void* buffer, size_t count, size_t* done)
{
    size_t total = 0;
    bool ok = m_fd >= 0;
    while (ok && total < count) {
        ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false; // a write that moves nothing would loop for ever
        else
            total += size_t(n);
    }
    if (done)
        *done = total;
    return ok;
}

int64_t NativeFile::Seek(int64_t offset)
{
    if (m_fd < 0)
        return -1;
    return ::lseek(m_fd, off_t(offset), SEEK_SET);
}

int64_t NativeFile::GetSize() const
{
    struct stat st;
    if (m_fd < 0 || fstat(m_fd, &st) != 0)
        return -1;
    return st.st_size;
}

bool NativeFile::GetLastWriteTime(FILETIME* out) const
{
    struct stat st;
    if (m_fd < 0 || !out || fstat(m_fd, &st) != 0)
        return false;
    // Seconds from 1601 to 1970, the epoch of the 100 ns count.
    constexpr uint64_t kEpochDelta = 11644473600ull;
    // Units are 100 ns, ten million to the second: 250 ns after the start of 1970 gives
    // 116444736000000002.
    uint64_t t = (uint64_t(st.st_mtim.tv_sec) + kEpochDelta) * 10000000ull + uint64_t(st.st_mtim.tv_nsec) / 100;
    out->dwLowDateTime = uint32_t(t);
    out->dwHighDateTime = uint32_t(t >> 32);
    return true;
}

bool NativeFile::Sync() { return m_fd >= 0 && ::fsync(m_fd) == 0; }

} // namespace plat
