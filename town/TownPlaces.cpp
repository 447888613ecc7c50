/*
 * Gives the places of a town their common lookups and checks. The current town is found afresh
 * from the player's fleet on each call, so the results follow the fleet and may be null. Name
 * lookups turn a missing record into an empty string that can go straight into a message. The two
 * request checks mark the request as accomplished in the player's flags, and that flag keeps them
 * from firing twice.
 */
#include "town/TownPlaces.h"

#include "engine/Cp949.h"
#include "town/CTownScene.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPlayerRequest = 69;
constexpr int kEscortThanks = 2893;
constexpr int kClosedTown = 141;
constexpr int kPersonFound = 2895;

SClientRecord RequestClient(const CRequest* request)
{
    SClientRecord client{};
    if (const SRequestTarget* target = request->GetTargetEntry()) {
        // The record starts zeroed and the last byte is never written, so a long name is cut but
        // still ends in a zero.
        std::strncpy(client.name, target->name, sizeof client.name - 1);
        client.bustUp = target->bustUp;
    }
    return client;
}

} // namespace

CTown* GetCurrentTown()
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (!fleet)
        return nullptr;
    return GetTownElement()->GetTown(fleet->GetTown());
}

int GetCurrentTownIndex()
{
    const CTown* town = GetCurrentTown();
    return town ? town->GetIndex() : kNoTown;
}

CFleet* GetPlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
CForce* GetPlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }

// A missing force reads as 0 gold, the same as an empty purse; ChangePlayerGold then does nothing.
int64_t GetPlayerGold()
{
    const CForce* force = GetPlayerForce();
    return force ? int64_t(force->GetGold()) : 0;
}

void ChangePlayerGold(int64_t delta)
{
    if (CForce* force = GetPlayerForce())
        force->AddGold(delta);
}

const char* GetPlaceName(int place)
{
    // The place number is the index, so the order here, the bound of 12 and the table in
    // GetPlaceSide must change together.
    static const char* const kNames[] = {
        Cp949("광장"), Cp949("교역소"), Cp949("조선소"), Cp949("항구"),
        Cp949("술집"), Cp949("조합"),   Cp949("왕궁"),   Cp949("총독부"),
        Cp949("여관"), Cp949("유적"),   Cp949("교회"),   Cp949("성문"),
    };
    return place >= 0 && place < 12 ? kNames[place] : nullptr;
}

int GetPlaceSide(int place)
{
    // Right: plaza, shipyard, port and the sites; left: market, bar, guild,
    // inn; the palace, the governor and anything else in the middle.
    static const int kSides[12] = {kScrollRight, kScrollLeft,  kScrollRight,  kScrollRight,
                                   kScrollLeft,  kScrollLeft,  kScrollMiddle, kScrollMiddle,
                                   kScrollLeft,  kScrollRight, kScrollRight,  kScrollRight};
    return place >= 0 && place < 12 ? kSides[place] : kScrollMiddle;
}

// This is more than a query: it shows the refusal itself, so calling it twice for one visit shows
// the message twice. At sea it returns 0.
int IsTownClosedToPlayer()
{
    const CTown* town = GetCurrentTown();
    if (!town || !town->WasAttackedByPlayer())
        return 0;
    ShowMessageById(kClosedTown);
    return 1;
}

int TownHasSpecialDemand(const CTown* town)
{
    if (!town)
        return 0;
    for (int i = 0; i < 2; ++i)
        if (town->GetDemandEntry(i)->goods != kNoGoods)
            return 1;
    return 0;
}

int CheckEscortArrival()
{
    CRequest* request = GetRequestElement()->GetRequest(kPlayerRequest);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    if (!request || !request->IsInUse() || request->GetKind() != kRequestEscort ||
        request->GetTarget() != GetCurrentTownIndex() || (player->GetFlags() & CPlayerPerson::kRequestAccomplished))
        return 0;
    // The flag is set before the message is shown, so a further check finds the request already
    // done.
    player->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
    ShowClientMessageById(RequestClient(request), kEscortThanks);
    return 1;
}

// Asks without changing anything, so a place can test it beforehand; CheckPersonSearch repeats the
// test and then marks the request.
int IsPersonSearchDue()
{
    const CRequest* request = GetRequestElement()->GetRequest(kPlayerRequest);
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    return request && request->IsInUse() && request->GetKind() == kRequestPersonSearch &&
           request->GetTarget() == GetCurrentTownIndex() && !(player->GetFlags() & CPlayerPerson::kRequestAccomplished);
}

int CheckPersonSearch()
{
    if (!IsPersonSearchDue())
        return 0;
    CRequest* request = GetRequestElement()->GetRequest(kPlayerRequest);
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
    // This is the town the request came from, not the one the person was found in.
    const CTown* client = GetTownElement()->GetTown(request->GetClientTown());
    ShowClientMessageById(RequestClient(request), kPersonFound, client ? client->GetName() : "");
    return 1;
}

// The particle depends on whether the spoken number ends in a vowel. The digits 2, 4, 5 and 9 do
// in Korean, so 1204 takes the first form. 1250 takes the second, because a final 0 is read as a
// unit such as ten or hundred.
const char* AmountParticle(int64_t amount)
{
    // The absolute value is needed because the remainder of a negative amount is negative: -14 %
    // 10 is -4 and would match no case.
    switch (std::llabs(amount) % 10) {
    case 2:
    case 4:
    case 5:
    case 9: return Cp949("를");
    default: return Cp949("을");
    }
}

CPerson* GetPlaceKeeper(int place)
{
    const CTown* town = GetCurrentTown();
    return town ? town->GetPlacePerson(place) : nullptr;
}

const char* GetTownNameOf(int town)
{
    const CTown* t = GetTownElement()->GetTown(town);
    return t ? t->GetName() : "";
}

const char* GetGoodsNameOf(int goods)
{
    const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods);
    return item ? item->GetName() : "";
}

int GetTownRegionOf(int town)
{
    const CTown* t = GetTownElement()->GetTown(town);
    return t ? t->GetRegion() : -1;
}

void PassTownDays(CTownScene* scene, int days)
{
    if (scene) {
        scene->PassDays(days);
        return;
    }
    // Without a scene the days are turned into single world steps; zero or fewer days do nothing.
    for (int step = 0; step < days * CTownScene::kDaySteps; ++step)
        StepWorld();
}
