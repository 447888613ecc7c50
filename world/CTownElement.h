#pragma once
// The 97 towns and the travelling promoter.
#include "world/CLocator.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CTown : public TWorldRecord<kClassTown, 16>, public CLocator {
public:
    int GetIndex() const override;
    SWorldPos GetPosition() const override { return m_position; }
    SWorldPos GetAnchorPosition() const override { return m_anchorage; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorTown, GetIndex()); }

    SWorldPos m_position;
    SWorldPos m_anchorage;
};

class CAdman : public TWorldRecord<kClassAdman, 6> {
public:
    int GetIndex() const override { return 0; }
    const char* GetName() const override { return "\xC0\xFC\xB5\xB5\xBB\xE7"; } // 전도사
};

class CTownElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_towns, m_adman); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_towns, m_adman); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_towns, m_adman); }
    int GetKind() const override { return kElementTowns; }

    // Town 0-96, null outside.
    CTown* GetTown(int index) { return m_towns.Get(index); }
    CAdman* GetAdman() { return &m_adman; }
    int IndexOf(const CTown* town) const { return m_towns.IndexOf(town); }

protected:
    ~CTownElement() = default;

private:
    TRecordArray<CTown, kTownCount> m_towns;
    CAdman m_adman;
};
