/*
 * Opens an offset-table file and reads its entries whole by index. Eight bytes come first, the
 * entry count in the last four, then count + 1 offsets, so that entry i ends where offset i + 1
 * begins. Open stores the table and count only after every check has passed, which lets the entry
 * methods rely on a range test of the index.
 */
#include "engine/CLnkFile.h"

namespace {

uint32_t LoadLE32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

} // namespace

CLnkFile::~CLnkFile() { Close(); }

int CLnkFile::Open(const char* name)
{
    Close();
    if (!CFile::Open(name))
        return 0;
    uint8_t head[8];
    uint32_t done = 0;
    uint32_t fileSize = GetSize();
    if (!Read(head, 8, &done) || done != 8) {
        CFile::Close();
        return 0;
    }
    // With n = 3, header and table need 8 + 4 × 4 = 24 bytes. The sum is made in 64 bits so that a
    // large n cannot wrap.
    int32_t n = int32_t(LoadLE32(head + 4));
    // The table of n + 1 offsets must itself fit in the file.
    if (n < 0 || uint64_t(8) + 4 * (uint64_t(n) + 1) > fileSize) {
        CFile::Close();
        return 0;
    }
    std::vector<uint8_t> raw(4 * (size_t(n) + 1));
    if (!Read(raw.data(), uint32_t(raw.size()), &done) || done != raw.size()) {
        CFile::Close();
        return 0;
    }
    std::vector<uint32_t> offsets(size_t(n) + 1);
    for (size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = LoadLE32(raw.data() + 4 * i);
        // Equal neighbours are allowed and make an empty entry; a decreasing pair would make the
        // size subtraction wrap.
        if (offsets[i] > fileSize || (i > 0 && offsets[i] < offsets[i - 1])) {
            CFile::Close();
            return 0;
        }
    }
    m_offsets = std::move(offsets);
    m_count = n;
    return 1;
}

int CLnkFile::Close()
{
    m_offsets.clear();
    m_count = 0;
    return IsOpen() ? CFile::Close() : 0;
}

uint32_t CLnkFile::GetEntryOffset(int index) const
{
    return index >= 0 && index < m_count ? m_offsets[size_t(index)] : 0;
}

uint32_t CLnkFile::GetEntrySize(int index) const
{
    return index >= 0 && index < m_count ? m_offsets[size_t(index) + 1] - m_offsets[size_t(index)] : 0;
}

int CLnkFile::ReadEntry(void* buffer, int index)
{
    if (!buffer || index < 0 || index >= m_count)
        return 0;
    uint32_t size = GetEntrySize(index);
    if (Seek(m_offsets[size_t(index)]) != m_offsets[size_t(index)])
        return 0;
    uint32_t done = 0;
    return Read(buffer, size, &done) && done == size ? 1 : 0;
}
