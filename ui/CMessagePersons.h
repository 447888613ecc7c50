#pragma once
// What the message functions need to know of persons: the speaker's name
// plate, portrait, sex and kind, who speaks for the protagonist and for a
// post of the player's fleet, and the names the macro codes stand for.
// Persons belong to the world above the toolkit, which answers
// (world/CWorldMessagePersons.h); the toolkit only passes the person along.
class CPerson;
class CSurface;

class CMessagePersons {
public:
    virtual ~CMessagePersons() = default;

    // CPerson::GetShortName: the name on the speaker's plate.
    virtual const char* GetShortName(const CPerson* person) const = 0;
    // CPerson::CreateBustUpSurface: the portrait, owned by the caller; null
    // when there is none.
    virtual CSurface* CreateBustUpSurface(const CPerson* person) const = 0;
    // CPerson::GetSex: 1 a woman.
    virtual int GetSex(const CPerson* person) const = 0;
    // CPerson::GetPersonType (0-8), which picks a line from a table of nine.
    virtual int GetPersonType(const CPerson* person) const = 0;

    // The protagonist's own person record (243).
    virtual const CPerson* GetHero() const = 0;
    // The protagonist 0-6 (GetPlayerPersonIndex).
    virtual int GetProtagonist() const = 0;
    // Who speaks for a post (CrewPost) of the player's fleet
    // (CPlayerFleetData::FindPostSpeaker), as a record.
    virtual const CPerson* GetPostSpeaker(int post) const = 0;

    // The protagonist's names and the player's force name, for the macros.
    virtual const char* GetHeroFamilyName() const = 0;
    virtual const char* GetHeroFirstName() const = 0;
    virtual const char* GetHeroFullName() const = 0;
    virtual const char* GetPlayerForceName() const = 0;
};

// The installed answers; a fault before they are installed.
const CMessagePersons& GetMessagePersons();
// At start-up: the answers they replace (a test that installs its own puts
// those back).
const CMessagePersons* InstallMessagePersons(const CMessagePersons* persons);
