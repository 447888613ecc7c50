#pragma once
// The world's own part: clock, weather, wind drift, gust and current region
// (the climate).
#include "world/TWorldRecord.h"

class CClimate {
};

class CWorldData : public CSaveObject, public CWorldElement, public CClimate {
public:
    int GetClassId() const override { return kClassWorldData; }
    int GetIndex() const override { return 0; }
    const char* GetName() const override;
    int GetMaxNameLength() const override { return 4; }
    int IsInUse() const override { return 1; }

    int InitNewGame(const SGameSeed& seed) override { return 1; }
    int Save(CSaveDataFile& file) override { return 1; }
    int Load(CSaveDataFile& file) override { return 1; }
    int GetKind() const override { return kElementWorldData; }
};
