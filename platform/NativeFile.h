#pragma once
// A thin owner of one operating-system file descriptor.
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>

namespace plat {

enum class FileMode {
    Read,              // existing file, read only
    ReadWrite,         // existing file, read and write
    CreateAlways,      // write only; created, or truncated when it exists
    ReadWriteCreate,   // read and write; truncated or created
    ReadWriteAlways,   // read and write; opened, or created when missing
};

class NativeFile {
public:
    NativeFile() = default;
    ~NativeFile() { Close(); }
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    // Regular files only: a directory, a FIFO or a device is refused (and a
    // FIFO never blocks the open).
    bool Open(const char* path, FileMode mode);
    bool Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Transfers up to `count` bytes, retrying interrupted and partial
    // transfers; `done` receives the bytes moved. False on an error.
    bool Read(void* buffer, size_t count, size_t* done);
    bool Write(const void* buffer, size_t count, size_t* done);
    // Reads at `offset` without moving the file position; fewer bytes at the end.
    bool ReadAt(int64_t offset, void* buffer, size_t count, size_t* done) const;
    // Moves to `offset` from the start; returns the new position or -1.
    int64_t Seek(int64_t offset);
    int64_t GetSize() const;
    bool GetLastWriteTime(FILETIME* out) const;
    // Forces the written bytes to the disk.
    bool Sync();
    int Descriptor() const { return m_fd; }
    // Why the last Open failed: an errno value, or kNotRegular.
    int GetOpenError() const { return m_error; }
    static constexpr int kNotRegular = -1;
    static const char* DescribeError(int error);

private:
    int m_fd = -1;
    int m_error = 0;
};

} // namespace plat
