#pragma once
// The 25 forces and the two small tables of tavern rumours beside them: the
// last failed purchase of a force in each region, and the five most recent
// battles between forces.
#include "world/CForce.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

// A force that failed to buy goods somewhere, one per region 0-6.
class CForceFailure : public TWorldRecord<kClassForceFailure, 18> {
public:
    int GetIndex() const override;
    // Its force's name, empty for none.
    const char* GetName() const override;
    int IsInUse() const override { return m_force != kNoForce; }
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    void Set(int force, int flag, int port, int goods);
    void Clear() { Set(kNoForce, 0, kNoTown, kNoGoods); }
    int GetForce() const { return m_force; }
    int GetFlag() const { return m_flag; }
    int GetPort() const { return m_port; }
    int GetGoods() const { return m_goods; }

private:
    uint8_t m_force = kNoForce;
    uint8_t m_flag = 0;
    uint8_t m_port = kNoTown;
    uint8_t m_goods = kNoGoods;
};

enum BattleResultKind : int { kBattleAtSea = 0, kBattlePortAttack = 1, kBattleAtPort = 2, kBattleNone = 4 };

class CBattleResult : public TWorldRecord<kClassBattleResult, 18> {
public:
    static constexpr uint8_t kFirstWon = 1 << 0;

    int GetIndex() const override;
    // The first force's name, empty for none.
    const char* GetName() const override;
    int IsInUse() const override { return m_first != kNoForce; }
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    int GetKind() const;
    int GetFirstForce() const { return m_first; }
    int GetSecondForce() const { return m_second; }
    int GetPort() const { return m_port; }
    int FirstForceWon() const { return (m_flags & kFirstWon) != 0; }
    int GetMonth() const { return m_month; }
    void Clear();

    // Each fills the record and stamps the month; nothing for a force of 26
    // or a port of 98 where a port is needed.
    void RecordSeaBattle(int first, int second, int won);
    void RecordPortAttack(int force, int port, int won);
    void RecordPortBattle(int first, int port, int second, int won);
    void StampMonth();

private:
    uint8_t m_first = kNoForce;
    uint8_t m_second = kNoForce;
    uint8_t m_port = kNoTown;
    uint8_t m_flags = 0;
    uint8_t m_month = 0;
};

class CForceElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_forces, m_failures, m_results); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_forces, m_failures, m_results); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_forces, m_failures, m_results); }
    int GetKind() const override { return kElementForces; }
    // The month-start turn: the computer forces act and end wars, battle
    // rumours grow old, protagonist 6 pays his overlord its tribute, and in
    // months 0 and 6 computer fleets buy ships.
    void OnCalendarStep(const SCalendar& calendar) override;

    // Each null outside its table.
    CForce* GetForce(int index) { return m_forces.Get(index); }
    CForceFailure* GetForceFailure(int index) { return m_failures.Get(index); }
    CBattleResult* GetBattleResult(int index) { return m_results.Get(index); }
    int IndexOf(const CForce* r) const { return m_forces.IndexOf(r); }
    int IndexOf(const CForceFailure* r) const { return m_failures.IndexOf(r); }
    int IndexOf(const CBattleResult* r) const { return m_results.IndexOf(r); }

    // Protagonists 0-6 lead forces 0, 2, 1, 3, 20, 13, 21.
    static int GetPlayerForceIndex();
    // The force in use with the largest share in the region (the lowest
    // index on ties), 26 when nobody holds any.
    int FindLeadingForce(int region);
    // The forces in use, but two, whose home port lies in the region.
    int ListForcesWithHomeRegion(int out[kForceCount], int region, int except1, int except2);
    void GainShareFromVictory(int winner, int loser);
    // The first empty battle record, null when all five are taken.
    CBattleResult* FindFreeBattleResult();
    // Battle records of a month (0-11) become empty.
    void ClearBattleResultsOf(int month);
    // Protagonist 6 pays a hundredth of his gold to his overlord.
    void PayTribute();
    // Twice a year each computer fleet with room may buy a ship in the
    // region of its force's home port.
    void BuyFleetShips();

protected:
    ~CForceElement() = default;

private:
    TRecordArray<CForce, kForceCount> m_forces;
    TRecordArray<CForceFailure, kForceFailureCount> m_failures;
    TRecordArray<CBattleResult, kBattleResultCount> m_results;
};

// Every force holding a share slot of a town in use of the region, in
// ascending order; returns the count.
int CollectForcesInRegion(int out[kForceCount], int region);

// The forces of the running game (g_world's).
CForceElement* GetForceElement();
