#pragma once
// The 25 sites.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CRemains : public TWorldRecord<kClassRemains, 24> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    // Whether the player has found the site. (The flag comes with the site
    // records.)
    int IsFound() const { return 0; }
};

class CRemainsElement : public TRecordElement<CRemains, kRemainsCount, kElementSites> {
public:
    // Site 0-24, null outside.
    CRemains* GetRemains(int index) { return GetRecord(index); }

protected:
    ~CRemainsElement() = default;
};
