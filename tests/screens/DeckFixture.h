#pragma once
// The deck screens over the sample world: the protagonist's small flagship
// and a galleon of the built-in ships (three square masts... made ready with
// a spritsail, a stern gun, armour 1 and a figurehead), a few persons of the
// player's force for the cabins, and a plan shown on its own for looking.
#include "screens/CDeckShipView.h"
#include "tests/screens/ScreensFixture.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"

#include <vector>

namespace screenstest {

constexpr int kGalleon = 106;

// The owner of a plan shown alone: it keeps the keys pressed.
class CDeckOwner : public CView {
public:
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView*, int key, const STriggerState&) override
    {
        pressed.push_back(key);
        EndModal(key);
    }
    std::vector<int> pressed;
};

class DeckTest : public ScreensTest {
protected:
    static CShip* Ship(int s) { return GetShipElement()->GetShip(s); }
    static CPlayerFleetData* Data() { return GetFleetElement()->GetPlayerFleetData(); }
    static int Flagship() { return GetFleetElement()->GetFleet(GetHero())->GetShipPlace(0)->ship; }

    // The galleon as the sample's stock ship is, with a figurehead and
    // armour 1 besides.
    static CShip* Galleon()
    {
        CShip* g = Ship(kGalleon);
        g->SetFitting(kFittingArmour1, 1);
        GetItemElement()->GetItem(GetFigureheadItem(1))->SetOwner(SItemOwner::ForShip(kGalleon), CItem::kAnySlot, 0);
        return g;
    }
    // The galleon becomes the player's flagship.
    static void SailTheGalleon()
    {
        Galleon();
        GetFleetElement()->GetFleet(GetHero())->GetShipPlace(0)->ship = uint8_t(kGalleon);
    }

    // Persons who may join the player's force: in use, commanding no fleet,
    // without a force of their own and without the cabin rules of a few.
    static std::vector<int> FreePersons(int count)
    {
        std::vector<int> out;
        for (int p = 7; p < 98 && int(out.size()) < count; ++p) {
            const CPerson* person = GetPersonElement()->GetPerson(p);
            bool special = p == 15 || p == 20 || p == 27 || p == 28 || p == 32 || p == 33 || p == 34 || p == 38;
            if (person && person->IsInUse() && !special && person->GetForce() == kNoForce &&
                GetFleetElement()->FindFleetInUseByCommander(p) == kNoFleet)
                out.push_back(p);
        }
        return out;
    }
    // The person joins the player's force with every attribute at `level`.
    static void Join(int person, int level)
    {
        CPerson* p = GetPersonElement()->GetPerson(person);
        p->SetForce(CForceElement::GetPlayerForceIndex());
        for (int a = 0; a < kAttributeCount; ++a)
            p->ChangeAttribute(a, level - p->GetAttribute(a));
        p->SetHealth(kHealthy);
        p->SetMood(kMoodNormal);
    }
    static std::vector<int> Cabins()
    {
        std::vector<int> out;
        for (int c = 0; c < kFlagshipCabins; ++c)
            out.push_back(Data()->GetCabinPerson(c));
        return out;
    }
};

} // namespace screenstest
