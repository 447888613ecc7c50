#pragma once
// The 243 persons and the protagonist's own person, which stands in for the
// person record whose index is the protagonist's number.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CPerson : public TWorldRecord<kClassPerson, 52> {
public:
    int GetIndex() const override;
};

class CPlayerPerson : public CPerson {
public:
    int GetClassId() const override { return kClassPlayerPerson; }
    // The protagonist's number, so that a person index always names one person.
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
};

class CPersonElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_persons, m_player); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_persons, m_player); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_persons, m_player); }
    int GetKind() const override { return kElementPersons; }

    // The protagonist's number and 243 give the player's person, 0-242 the
    // person records; anything else null.
    CPerson* GetPerson(int index);
    CPlayerPerson* GetPlayerPerson() { return &m_player; }
    int IndexOf(const CPerson* person) const { return m_persons.IndexOf(person); }

protected:
    ~CPersonElement() = default;

private:
    TRecordArray<CPerson, kPersonCount> m_persons;
    CPlayerPerson m_player;
};
