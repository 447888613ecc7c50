#pragma once
// The 243 persons and the protagonist's own person, which stands in for the
// person record whose index is the protagonist's number.
#include "world/CPerson.h"
#include "world/CPlayerPerson.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CPersonElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_persons, m_player); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_persons, m_player); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_persons, m_player); }
    int GetKind() const override { return kElementPersons; }
    // The daily update: persons without force gain experience.
    void OnCalendarStep(const SCalendar& calendar) override;

    // The protagonist's number and 243 give the player's person, 0-242 the
    // person records; anything else null.
    CPerson* GetPerson(int index);
    CPlayerPerson* GetPlayerPerson() { return &m_player; }
    int IndexOf(const CPerson* person) const { return m_persons.IndexOf(person); }
    // The person (0-242) who has the item equipped, 244 when nobody.
    int FindItemHolder(int item);

protected:
    ~CPersonElement() = default;

private:
    TRecordArray<CPerson, kPersonCount> m_persons;
    CPlayerPerson m_player;
};

// The persons of the running game (g_world's).
CPersonElement* GetPersonElement();
