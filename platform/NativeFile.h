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

    bool Open(const char* path, FileMode mode);
    bool Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Transfers up to `count` bytes, retrying interrupted and partial
    // transfers; `done` receives the bytes moved. False on an error.
    bool Read(void* buffer, size_t count, size_t* done);
    bool Write(const void* buffer, size_t count, size_t* done);
    // Moves to `offset` from the start; returns the new position or -1.
    int64_t Seek(int64_t offset);
    int64_t GetSize() const;
    bool GetLastWriteTime(FILETIME* out) const;
    // Forces the written bytes to the disk.
    bool Sync();
    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};

} // namespace plat
