// Any bytes as the world's part of a save file: loading never reaches outside
// a table, every voyage read back names real routes, slots and towns, and the
// persons, forces, goods, towns, ships and fleets read back (sound or
// refused) answer every question and run their periodic rules. The costly
// questions go to a quarter of the records an input (which quarter follows
// the input's size), so that inputs stay cheap and every record is asked in
// turn.
#include "tests/fuzz/FuzzServices.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"
#include "world/ObjectHandle.h"
#include "world/SCabinKind.h"
#include "world/ShipReference.h"
#include "world/save/CSaveDataFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InstallFuzzServices();
    constexpr int kParts = 4;
    const int part = int(size % kParts);
    CSaveDataFile file;
    file.BeginFields(data, size, 0);
    g_world.Load(file);
    for (int i = 0; i < kFleetCount; ++i) {
        const CTownNavigator* nav = GetFleetElement()->GetFleet(i)->GetTownNavigator();
        if ((nav->route >= kRouteCount && nav->route != kNoRoute) || nav->legs.count > STownAccess::kCapacity ||
            (nav->toTown >= kTownCount && nav->toTown != kNoTown))
            std::abort();
        for (int k = 0; k < nav->legs.count; ++k)
            if (nav->legs.GetRoute(k) > kNoRoute)
                std::abort();
    }
    CMobileShipElement* ships = GetMobileShipElement();
    for (int g = 0; g < 4; ++g)
        ships->FindFreeShip(g);
    for (int i = 0; i < kMobileShipCount; ++i) {
        CMobileShip* s = ships->GetShip(i);
        GetLocatorById(s->GetLocatorId());
        GetObjectByHandle(MakeObjectHandle(s->GetClassId(), s->GetIndex()));
        GetObjectByHandle(int32_t(uint32_t(s->x)));
        GetLocatorById(int32_t(uint32_t(s->y)));
    }
    // Every figure of every ship, by record and through its reference.
    auto figures = [](CShipObject* s) {
        if (!s)
            return;
        s->GetSailingPower();
        s->GetRowingSpeed();
        s->GetMaxCrew();
        s->GetFirepower();
        s->GetGunCount();
        s->GetPrice();
        s->GetBowFitting();
        s->GetSternFitting();
        s->GetName();
        s->AddDurability(1);
        s->AddCrew(-1);
    };
    for (int i = part; i < kShipCount; i += kParts) {
        CShip* ship = GetShipElement()->GetShip(i);
        figures(ship);
        ship->GetCaptainPerson();
        ship->GetFigureheadItem();
        for (int slot = 0; slot < kShipCargoSlots; ++slot)
            ship->GetCargo(slot)->IsFashionTopGrade();
    }
    for (int i = 0; i < kMobileShipCount; ++i)
        figures(ResolveShipReference(MakeShipReference(kShipReferenceMobile, i)));
    int list[kShipTypeCount];
    for (int r = 0; r < 7; ++r)
        GetShipTypeElement()->ListTypesOfRegion(r, list);
    for (int p = part; p <= kPersonCount; p += kParts) {
        const CPerson* person = GetPersonElement()->GetPerson(p);
        for (int k = 0; k < kSkillCount; ++k)
            person->GetSkill(k);
        person->GetName();
        person->GetTitle(1);
        person->GetShortName();
        person->GetZodiacSign();
    }
    for (int f = 0; f < kForceCount; ++f) {
        CForce* force = GetForceElement()->GetForce(f);
        force->GetDisplayName();
        force->GetHomeRegion();
        force->GetRelationText(CForceElement::GetPlayerForceIndex());
        force->ChoosePlan();
    }
    for (int i = 0; i < kForceFailureCount; ++i)
        GetForceElement()->GetForceFailure(i)->GetName();
    for (int i = 0; i < kBattleResultCount; ++i)
        GetForceElement()->GetBattleResult(i)->GetName();
    for (int t = part; t < kTownCount; t += kParts) {
        CTown* town = GetTownElement()->GetTown(t);
        town->GetStatusName();
        town->GetRulerPerson();
        int types[kShipTypeCount];
        town->ListBuildableShipTypes(types, kAnySizeClass);
        for (int slot = 0; slot < kProductSlots; ++slot) {
            town->GetProductGrade(slot);
            town->GetBuyableAmount(slot, CForceElement::GetPlayerForceIndex());
            town->GetProductPrice(slot);
        }
        for (int g = 0; g < kTradingItemCount; g += 13)
            town->GetCulturePrice(g, 1);
        town->ChangeShare(t % kForceCount, 7, 1, 1);
        town->ConvertInvestments();
    }
    GetTownElement()->GetAdman()->Promote(5);
    // The fleets, the player's fleet data and the encounter as loaded.
    CFleetElement* fleets = GetFleetElement();
    for (int i = part; i < kFleetCount; i += kParts) {
        CFleet* fleet = fleets->GetFleet(i);
        SCargoEntry cargo[kMaxFleetLoads];
        int places[kFleetShipPlaces];
        SAngle heading;
        fleet->GetName();
        fleet->GetMissionName();
        fleet->GetRelationToPlayer();
        fleet->GetExactPosition();
        fleet->GetHeading(&heading);
        fleet->GetDefaultSpeakerPerson();
        fleet->ListCargo(cargo);
        fleet->GetCargoCapacity();
        fleet->ListShipIndexes(places, 0, 1);
        for (int p = 0; p < kFleetShipPlaces; ++p)
            figures(fleet->GetShipPlace(p)->GetShipObject());
    }
    CPlayerFleetData* own = fleets->GetPlayerFleetData();
    for (int post = 0; post <= kNoPost; ++post) {
        own->GetPostSpeaker(post);
        own->GetPostSkill(post, 0, 0);
    }
    int persons[kPlayerSideListMax], kinds[kPlayerSideListMax];
    // Each of these two walks every person and fleet: one of them an input.
    if (part % 2 == 0)
        own->ListPersons(31, persons, kinds);
    else
        own->RestoreLayout(int(size / kParts % kCabinLayouts));
    own->GetDaysAtSea();
    own->GetIncidentName("");
    for (int a = 0; a < kEncounterPlaces; ++a) {
        fleets->GetEncounterFleet(a);
        for (int b = 0; b < kEncounterPlaces; ++b)
            fleets->AreSlotsHostile(a, b);
    }
    for (int a = 0; a < kEncounterPlaces; ++a)
        fleets->ClearEncounterSlot(a);
    GetPersonElement()->OnCalendarStep(g_calendar);
    GetForceElement()->OnCalendarStep(g_calendar);
    GetTradingItemElement()->OnCalendarStep(g_calendar);
    return 0;
}

