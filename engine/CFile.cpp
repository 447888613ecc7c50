/*
 * Opens files by plain name in the program folder and passes reads, writes and seeks to the
 * platform's native file, turning its results into 1 or 0. The open calls share OpenResolved,
 * which closes the previous file first, so one object can serve several files in turn, and a
 * failed open leaves none open.
 */
#include "engine/CFile.h"

#include "engine/ProgramPath.h"

int CFile::OpenResolved(const char* name, plat::FileMode mode)
{
    m_file.Close();
    const char* path = GetProgramFilePath(name);
    return path && m_file.Open(path, mode) ? 1 : 0;
}

int CFile::Create(const char* name) { return OpenResolved(name, plat::FileMode::CreateAlways); }
int CFile::Open(const char* name) { return OpenResolved(name, plat::FileMode::Read); }
int CFile::OpenReadWrite(const char* name) { return OpenResolved(name, plat::FileMode::ReadWrite); }

int CFile::Close() { return m_file.Close() ? 1 : 0; }

int CFile::Read(void* buffer, uint32_t count, uint32_t* done)
{
    // Returning here leaves `done` untouched.
    if (!m_file.IsOpen())
        return 0;
    size_t n = 0;
    bool ok = m_file.Read(buffer, count, &n);
    if (done)
        *done = uint32_t(n);
    return ok ? 1 : 0;
}

int CFile::Write(const void* buffer, uint32_t count, uint32_t* done)
{
    if (!m_file.IsOpen())
        return 0;
    size_t n = 0;
    bool ok = m_file.Write(buffer, count, &n);
    if (done)
        *done = uint32_t(n);
    return ok ? 1 : 0;
}

uint32_t CFile::Seek(uint32_t offset) { return uint32_t(m_file.Seek(offset)); }

uint32_t CFile::GetSize() const
{
    // A negative size means failure and becomes 0, the same as an empty file.
    int64_t size = m_file.GetSize();
    return size < 0 ? 0 : uint32_t(size);
}

FILETIME* CFile::GetLastWriteTime(FILETIME* out) const
{
    if (out && !m_file.GetLastWriteTime(out))
        *out = {0, 0};
    return out;
}
