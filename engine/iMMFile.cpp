/*
 * Maps a file under the program folder into memory, with the modes that the constructors chose.
 * Open does the work for both derived classes: it closes what was open, opens the file, settles
 * the size and maps it. The recorded size is set only after the mapping succeeds.
 */
#include "engine/iMMFile.h"

#include "engine/CFile.h"
#include "engine/ProgramPath.h"

iMMFile::iMMFile()
    : m_desiredAccess(kAccessRead | kAccessWrite), m_shareMode(kShareNone), m_creationDisposition(kOpenAlways),
      m_pageProtection(kPageReadWrite), m_viewAccess(kMapWrite)
{
}

iMMFile::~iMMFile() { Close(); }

// The base constructor has already chosen read-write settings, so all five are replaced here.
iReadFile::iReadFile()
{
    m_desiredAccess = kAccessRead;
    m_shareMode = kShareRead;
    m_creationDisposition = kOpenExisting;
    m_pageProtection = kPageReadOnly;
    m_viewAccess = kMapRead;
}

// The base's read-write settings stay; the disposition makes Open choose ReadWriteCreate.
iWriteFile::iWriteFile()
{
    m_creationDisposition = kCreateAlways;
}

int iMMFile::Open(const char* name, uint32_t sizeHigh, uint32_t sizeLow)
{
    Close();
    m_maxSizeHigh = sizeHigh;
    m_maxSizeLow = sizeLow;
    const char* path = GetProgramFilePath(name);
    if (!path)
        return 0;
    bool write = (m_desiredAccess & kAccessWrite) != 0;
    plat::FileMode mode = !write ? plat::FileMode::Read
                          : m_creationDisposition == kCreateAlways ? plat::FileMode::ReadWriteCreate
                          : m_creationDisposition == kOpenExisting ? plat::FileMode::ReadWrite
                                                                   : plat::FileMode::ReadWriteAlways;
    if (!m_file.Open(path, mode))
        return 0;
    // The halves form one 64-bit size: high 1 with low 0 is 4 GiB.
    uint64_t wanted = (uint64_t(sizeHigh) << 32) | sizeLow;
    int64_t fileSize = m_file.GetSize();
    uint64_t size = wanted ? wanted : uint64_t(fileSize < 0 ? 0 : fileSize);
    // A file of zero bytes opened without a size fails here. The SIZE_MAX test keeps the cast
    // below from cutting the size short where size_t has 32 bits.
    if (fileSize < 0 || size == 0 || size > SIZE_MAX ||
        !m_view.Map(m_file, size_t(size), m_pageProtection == kPageReadWrite)) {
        m_file.Close();
        return 0;
    }
    m_sizeLow = uint32_t(size);
    m_sizeHigh = uint32_t(size >> 32);
    return 1;
}

int iMMFile::Close()
{
    bool wasOpen = m_view.Data() != nullptr || m_file.IsOpen();
    m_view.Unmap();
    m_file.Close();
    m_sizeLow = m_sizeHigh = 0;
    return wasOpen ? 1 : 0;
}

int iMMFile::WriteTo(CFile& file)
{
    if (!IsOpen())
        return 0;
    const char* p = static_cast<const char*>(m_view.Data());
    size_t left = m_view.Size();
    while (left > 0) {
        // Write takes a 32-bit count, so a large view goes out in pieces of at most 1 GiB; after a
        // short write the loop goes on from where it stopped.
        uint32_t chunk = left > 0x40000000u ? 0x40000000u : uint32_t(left);
        uint32_t done = 0;
        // A write that moves nothing would repeat for ever: give up instead.
        if (!file.Write(p, chunk, &done) || done == 0)
            return 0;
        p += done;
        left -= done;
    }
    return 1;
}
