#pragma once
// The base of the archive reader: a read-only file opened by a path that the
// caller has already resolved.
#include "platform/NativeFile.h"

#include <cstdint>

class File {
public:
    File() = default;
    virtual ~File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int Open(const char* path);
    int Close();
    int Seek(uint32_t offset);
    // The number of bytes read; 0 when the read fails.
    uint32_t Read(void* buffer, uint32_t count);
    int64_t GetSize() const { return m_file.GetSize(); }
    bool IsOpen() const { return m_file.IsOpen(); }

private:
    plat::NativeFile m_file;
};
