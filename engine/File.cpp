/*
 * Forwards to one native file and reduces its answers to 1, 0 or a byte count.
 */
#include "engine/File.h"

int File::Open(const char* path) { return m_file.Open(path, plat::FileMode::Read) ? 1 : 0; }

int File::Close() { return m_file.Close() ? 1 : 0; }

// Landing anywhere but the requested offset counts as failure.
int File::Seek(uint32_t offset) { return m_file.Seek(offset) == int64_t(offset) ? 1 : 0; }

uint32_t File::Read(void* buffer, uint32_t count)
{
    size_t done = 0;
    if (!m_file.Read(buffer, count, &done))
        return 0;
    return uint32_t(done);
}
