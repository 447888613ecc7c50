#pragma once
// The plain offset-table container (the route-map pictures): n entries, an
// entry running from its offset to the next one, no compression.
#include "engine/CFile.h"

#include <cstdint>
#include <vector>

class CLnkFile : public CFile {
public:
    ~CLnkFile() override;

    // Opens `name` in the program folder and reads its offset table. Fails on
    // a table that does not fit the file or offsets that decrease or run past its end.
    int Open(const char* name);
    int Close();

    int GetEntryCount() const { return m_count; }
    uint32_t GetEntryOffset(int index) const;
    uint32_t GetEntrySize(int index) const;
    // Reads entry `index` whole into `buffer`; 0 for an index outside the table or a short read.
    int ReadEntry(void* buffer, int index);

private:
    int m_count = 0;
    std::vector<uint32_t> m_offsets;
};
