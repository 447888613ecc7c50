#pragma once
// The 25 sites.
#include "platform/Types.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/tables/PlaceNames.h"

#include <cstdint>

class CSurfaceBase;

// Draws picture `picture` of the site pictures onto `target`: over the whole
// 640 x 480 screen, or framed into (16,16)-(624,464). 0, with the target
// untouched, when the picture cannot be read.
int DrawRemainsPicture(CSurfaceBase* target, int picture, int framed);
// A part of the picture (in its 640 x 480) over the whole target: the
// event background, which lies inside the screen's frame, shows the framed
// picture's inside.
int DrawRemainsPicturePart(CSurfaceBase* target, int picture, const RECT& part);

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
    // Load refuses flag bits no save writes.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    // Whether the player has found the site.
    int IsFound() const { return m_flags & 1; }
    // The first visit, from `place` (9 ruins, 10 church, 11 city gate) of
    // `town`: the site is found and the player's force gains share in the
    // town's region. Returns the points credited; 0 when found already, or
    // for an unknown town or place (nothing changes then).
    int Discover(int town, int place);

    uint8_t m_flags = 0;
};

class CRemainsElement : public TRecordElement<CRemains, kRemainsCount, kElementSites> {
public:
    // Site 0-24, null outside.
    CRemains* GetRemains(int index) { return GetRecord(index); }

protected:
    ~CRemainsElement() = default;
};

// The sites of the running game (g_world's).
CRemainsElement* GetRemainsElement();
