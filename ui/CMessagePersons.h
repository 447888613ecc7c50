#pragma once
// What the message functions need to know of persons: the speaker's name
// plate, portrait, sex and kind, who speaks for the protagonist and for a
// post of the player's fleet, and the names the macro codes stand for.
// Persons belong to the world above the toolkit, which installs its own
// answers; the toolkit only passes the person along. This base answers for a
// program without a world: no names, no portraits, no speakers.
class CPerson;
class CSurface;

class CMessagePersons {
public:
    virtual ~CMessagePersons() = default;

    // CPerson::GetShortName: the name on the speaker's plate.
    virtual const char* GetShortName(const CPerson* person) const { return ""; }
    // CPerson::CreateBustUpSurface: the portrait, owned by the caller; null
    // when there is none.
    virtual CSurface* CreateBustUpSurface(const CPerson* person) const { return nullptr; }
    // CPerson::GetSex: 1 a woman.
    virtual int GetSex(const CPerson* person) const { return 0; }
    // CPerson::GetPersonType (0-8), which picks a line from a table of nine.
    virtual int GetPersonType(const CPerson* person) const { return 0; }

    // The protagonist's own person record (243).
    virtual const CPerson* GetHero() const { return nullptr; }
    // The protagonist 0-6 (GetPlayerPersonIndex).
    virtual int GetProtagonist() const { return 0; }
    // Who speaks for a post (CrewPost) of the player's fleet
    // (CPlayerFleetData::FindPostSpeaker), as a record.
    virtual const CPerson* GetPostSpeaker(int post) const { return nullptr; }

    // The protagonist's names and the player's force name, for the macros.
    virtual const char* GetHeroFamilyName() const { return ""; }
    virtual const char* GetHeroFirstName() const { return ""; }
    virtual const char* GetHeroFullName() const { return ""; }
    virtual const char* GetPlayerForceName() const { return ""; }
};

// The installed answers (the base above until the world installs its own);
// null restores the base.
const CMessagePersons& GetMessagePersons();
void SetMessagePersons(const CMessagePersons* persons);
