#pragma once
// The game's own files (save slots, the collection file, event files, the
// map grid, the offset-table archive), opened by plain name in the program folder.
#include "platform/NativeFile.h"
#include "platform/Types.h"

#include <cstdint>

class CFile {
public:
    CFile() = default;
    virtual ~CFile() = default; // the native file closes itself
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    int Create(const char* name);        // write only; an existing file is truncated
    int Open(const char* name);          // read only, existing
    int OpenReadWrite(const char* name); // read and write, existing
    int Close();
    bool IsOpen() const { return m_file.IsOpen(); }

    // One transfer of `count` bytes at the current position. A short read at
    // the end of the file succeeds with a smaller `done`. 0 when not open.
    int Read(void* buffer, uint32_t count, uint32_t* done);
    int Write(const void* buffer, uint32_t count, uint32_t* done);
    uint32_t Seek(uint32_t offset);
    uint32_t GetSize() const;
    FILETIME* GetLastWriteTime(FILETIME* out) const;

    plat::NativeFile& Native() { return m_file; }

private:
    int OpenResolved(const char* name, plat::FileMode mode);

    plat::NativeFile m_file;
};
