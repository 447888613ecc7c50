#pragma once
// The 25 sites.
#include "world/PlaceNames.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CRemains : public TWorldRecord<kClassRemains, 24> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    const char* GetName() const override { return GetSiteNameEntry(GetIndex()); }
    // A new game: not found.
    int InitNewGame(const SGameSeed&) override
    {
        m_flags = 0;
        return 1;
    }
    // Whether the player has found the site.
    int IsFound() const { return m_flags & 1; }

    uint8_t m_flags = 0;
};

class CRemainsElement : public TRecordElement<CRemains, kRemainsCount, kElementSites> {
public:
    // Site 0-24, null outside.
    CRemains* GetRemains(int index) { return GetRecord(index); }

protected:
    ~CRemainsElement() = default;
};
