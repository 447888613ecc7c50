#pragma once
// The one entry of the hero's script archive ("sc0.tv4" ... "sc6.tv4") kept
// between runs: its number and its data. A script of the archive begins at
// byte 8 of its entry.
#include <cstdint>
#include <span>
#include <vector>

class CEventScriptBuffer {
public:
    static constexpr int kNoEntry = 4095;
    static constexpr size_t kEntryHeader = 8;

    // The archive of a hero 0-6 ("sc0.tv4" ...); null outside.
    static const char* GetArchiveName(int hero);

    // Reads entry `entry` of the hero's archive unless it is the one kept.
    // 0 when the archive or the entry cannot be read, or the entry holds no
    // script (8 bytes or fewer); nothing is kept then.
    int LoadEntry(int hero, int entry);
    void Free();
    // The kept entry's script (empty when none).
    std::span<const uint8_t> GetScript() const;
    int GetEntry() const { return m_entry; }

private:
    int m_entry = kNoEntry;
    int m_hero = -1;
    std::vector<uint8_t> m_data;
};
