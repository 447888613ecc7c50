#pragma once
// Persons for the message functions' tests, in place of the world's: each a
// name, a sex, a person type and an optional portrait, identified by the
// address of its entry; the protagonist's names and the force name are set
// by the test. Installed for its lifetime; the persons it replaced come
// back afterwards.
#include "ui/CMessagePersons.h"

#include "engine/CSurface.h"
#include "engine/Cp949.h"

#include <string>
#include <vector>

namespace msgtest {

struct SPersonEntry {
    std::string name; // CP949
    int sex = 0;
    int type = 0;
    COLORREF portrait = 0xFFFFFFFF; // none
    int bustUp = -1;                // a picture of "bustup.tv4" in place of the colour
};

class CStandInPersons : public CMessagePersons {
public:
    CStandInPersons() : m_previous(InstallMessagePersons(this)) {}
    ~CStandInPersons() override { InstallMessagePersons(m_previous); }

    // The person of an entry, as the message functions pass it along.
    static const CPerson* Of(const SPersonEntry& e) { return reinterpret_cast<const CPerson*>(&e); }
    static const SPersonEntry& Entry(const CPerson* p) { return *reinterpret_cast<const SPersonEntry*>(p); }

    const char* GetShortName(const CPerson* p) const override { return p ? Entry(p).name.c_str() : ""; }
    CSurface* CreateBustUpSurface(const CPerson* p) const override
    {
        if (p && Entry(p).bustUp >= 0) {
            auto* s = new CSurface;
            s->LoadBitmapEntry("bustup.tv4", Entry(p).bustUp, 0);
            return s;
        }
        if (!p || Entry(p).portrait == 0xFFFFFFFF)
            return nullptr;
        auto* s = new CSurface;
        s->Create(SIZE{160, 208});
        s->FillRect(nullptr, s->MakePixel(Entry(p).portrait));
        return s;
    }
    int GetSex(const CPerson* p) const override { return p ? Entry(p).sex : 0; }
    int GetPersonType(const CPerson* p) const override { return p ? Entry(p).type : 0; }
    const CPerson* GetHero() const override { return Of(hero); }
    int GetProtagonist() const override { return protagonist; }
    const CPerson* GetPostSpeaker(int post) const override
    {
        posts.push_back(post);
        return postSpeaker ? Of(*postSpeaker) : nullptr;
    }
    const char* GetHeroFamilyName() const override { return family.c_str(); }
    const char* GetHeroFirstName() const override { return first.c_str(); }
    const char* GetHeroFullName() const override { return full.c_str(); }
    const char* GetPlayerForceName() const override { return force.c_str(); }

    SPersonEntry hero;
    const SPersonEntry* postSpeaker = nullptr;
    int protagonist = 0;
    std::string family, first, full, force;
    mutable std::vector<int> posts;

private:
    const CMessagePersons* m_previous;
};

} // namespace msgtest
