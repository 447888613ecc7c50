/*
 * Caches one script entry of a hero's archive, so running the same script again needs no file
 * access; LoadEntry() fills the cache and GetScript() gives a view that lasts until the data is
 * replaced or freed.
 */
#include "game/CEventScriptBuffer.h"

#include "engine/LW2.h"

const char* CEventScriptBuffer::GetArchiveName(int hero)
{
    static const char* const kNames[7] = {"sc0.tv4", "sc1.tv4", "sc2.tv4", "sc3.tv4", "sc4.tv4", "sc5.tv4", "sc6.tv4"};
    return hero >= 0 && hero < 7 ? kNames[hero] : nullptr;
}

int CEventScriptBuffer::LoadEntry(int hero, int entry)
{
    if (entry == m_entry && hero == m_hero && !m_data.empty())
        return 1;
    Free();
    const char* name = GetArchiveName(hero);
    LW2 archive;
    if (!name || !archive.Open(name) || !archive.HasEntry(entry))
        return 0;
    const uint32_t size = archive.GetEntrySize(entry);
    if (size <= kEntryHeader)
        return 0;
    // Read into a local buffer and adopted only when complete, so a short read leaves the cache
    // empty, as Free() set it.
    std::vector<uint8_t> data(size);
    if (archive.ReadEntry(entry, data.data()) != size)
        return 0;
    m_data = std::move(data);
    m_entry = entry;
    m_hero = hero;
    return 1;
}

void CEventScriptBuffer::Free()
{
    m_data.clear();
    m_data.shrink_to_fit();
    m_entry = kNoEntry;
    m_hero = -1;
}

std::span<const uint8_t> CEventScriptBuffer::GetScript() const
{
    if (m_data.size() <= kEntryHeader)
        return {};
    return std::span<const uint8_t>(m_data).subspan(kEntryHeader);
}
