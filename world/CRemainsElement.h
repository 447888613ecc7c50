#pragma once
// The 25 sites.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CRemains : public TWorldRecord<kClassRemains, 24> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
};

class CRemainsElement : public TRecordElement<CRemains, kRemainsCount, kElementSites> {
public:
    // Site 0-24, null outside.
    CRemains* GetRemains(int index) { return GetRecord(index); }

protected:
    ~CRemainsElement() = default;
};
