/*
 * Maps the start of an open file into memory and holds that one mapping until the next Map or
 * Unmap.
 */
#include "platform/MappedView.h"

#include "platform/NativeFile.h"

#include <sys/mman.h>
#include <unistd.h>

namespace plat {

bool MappedView::Map(NativeFile& file, size_t size, bool writable)
{
    Unmap();
    if (!file.IsOpen() || size == 0)
        return false;
    // Touching a mapped page wholly past the file's end raises SIGBUS, hence the growth before
    // mapping.
    if (writable && file.GetSize() < int64_t(size) && ftruncate(file.Descriptor(), off_t(size)) != 0)
        return false;
    int prot = PROT_READ | (writable ? PROT_WRITE : 0);
    void* p = mmap(nullptr, size, prot, writable ? MAP_SHARED : MAP_PRIVATE, file.Descriptor(), 0);
    if (p == MAP_FAILED)
        return false;
    m_data = p;
    m_size = size;
    return true;
}

void MappedView::Unmap()
{
    if (m_data)
        munmap(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
}

} // namespace plat
