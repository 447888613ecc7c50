#pragma once
// The 21 cultures.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CCulture : public TWorldRecord<kClassCulture, 16> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
};

class CCultureElement : public TRecordElement<CCulture, kCultureCount, kElementCultures> {
public:
    // Culture 0-20, null outside.
    CCulture* GetCulture(int index) { return GetRecord(index); }

protected:
    ~CCultureElement() = default;
};
