#pragma once
// The world's answers to the message functions: the persons' names,
// portraits, sexes and kinds, the protagonist, who speaks for a post of the
// player's fleet, and the names of the macro codes (installed by
// InstallWorldAnswers).
#include "ui/CMessagePersons.h"

class CWorldMessagePersons : public CMessagePersons {
public:
    const char* GetShortName(const CPerson* person) const override;
    CSurface* CreateBustUpSurface(const CPerson* person) const override;
    int GetSex(const CPerson* person) const override;
    int GetPersonType(const CPerson* person) const override;
    const CPerson* GetHero() const override;
    int GetProtagonist() const override;
    const CPerson* GetPostSpeaker(int post) const override;
    const char* GetHeroFamilyName() const override;
    const char* GetHeroFirstName() const override;
    const char* GetHeroFullName() const override;
    const char* GetPlayerForceName() const override;
};

const CWorldMessagePersons& GetWorldMessagePersons();
