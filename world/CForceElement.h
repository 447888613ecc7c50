#pragma once
// The 25 forces, the failures of the seven protagonists' rivals and the five
// battle results.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CForce : public TWorldRecord<kClassForce, 18> {
public:
    int GetIndex() const override;
};

class CForceFailure : public TWorldRecord<kClassForceFailure, 18> {
public:
    int GetIndex() const override;
};

class CBattleResult : public TWorldRecord<kClassBattleResult, 18> {
public:
    int GetIndex() const override;
};

class CForceElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_forces, m_failures, m_results); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_forces, m_failures, m_results); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_forces, m_failures, m_results); }
    int GetKind() const override { return kElementForces; }

    // Each null outside its table.
    CForce* GetForce(int index) { return m_forces.Get(index); }
    CForceFailure* GetForceFailure(int index) { return m_failures.Get(index); }
    CBattleResult* GetBattleResult(int index) { return m_results.Get(index); }
    int IndexOf(const CForce* r) const { return m_forces.IndexOf(r); }
    int IndexOf(const CForceFailure* r) const { return m_failures.IndexOf(r); }
    int IndexOf(const CBattleResult* r) const { return m_results.IndexOf(r); }

protected:
    ~CForceElement() = default;

private:
    TRecordArray<CForce, kForceCount> m_forces;
    TRecordArray<CForceFailure, kForceFailureCount> m_failures;
    TRecordArray<CBattleResult, kBattleResultCount> m_results;
};
