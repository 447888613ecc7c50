#pragma once
// The 24 villages, fixed coastal settlements outside the world object, and
// the world's element that remembers which of them the player discovered.
#include "world/CLocator.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

// A village's map rectangle: left, top, width, height.
struct SMapArea {
    int32_t left = 0, top = 0, width = 0, height = 0;
};

// One row of the built-in table: rectangles in map cells.
struct SVillageRow {
    const char* name;
    int32_t x, y;
    SMapArea cells[2];
    uint8_t region;
    uint8_t worth;
};

extern const SVillageRow g_villageTable[kVillageCount];

class CVillage : public CObject, public CLocator {
public:
    int GetClassId() const override { return kClassVillage; }
    int GetIndex() const override;
    const char* GetName() const override;
    int GetMaxNameLength() const override { return 16; }
    int IsInUse() const override { return 1; }
    SWorldPos GetPosition() const override { return m_position; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorVillage, GetIndex()); }

    int IsDiscovered() const;
    void SetDiscovered(int on);
    // Rectangle 0 or 1 in map units and 1; 0 when the village has no such one.
    int GetMapArea(int which, SWorldPos* corner, SWorldPos* size) const;
    int GetRegion() const { return m_region; }
    int GetWorth() const { return m_worth; }

    // Filled by InitVillages from the built-in table; the name is the row's.
    SWorldPos m_position;
    SMapArea m_areas[2];
    uint8_t m_region = 0;
    uint8_t m_worth = 0;
};

extern CVillage g_villages[kVillageCount];

void InitVillages();

class CVillageElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    int GetKind() const override { return kElementVillages; }

    // Village 0-23, null outside.
    CVillage* GetVillage(int index);
    // The discovered mask by village number; nothing outside 0-23.
    int IsDiscoveredBit(int n) const;
    void SetDiscoveredBit(int n, int on);

    uint32_t discovered = 0;

protected:
    ~CVillageElement() = default;
};

// The villages the running game knows of (g_world's).
CVillageElement* GetVillageElement();
