/*
 * Watches for villages while the fleet sails by hand and carries out the visit to one.
 * CheckVillageLanding scans the villages through FindVillageInReach, which both discovers new ones
 * and picks a known one close enough to land at. The sailing scene remembers the village last
 * asked about, so the question is not repeated at every step. A yes runs the landing events and
 * then the menu, whose rows each lead to one private method. Supply, lodging and repair work
 * directly on the player's fleet, its ships and the persons on board.
 */
#include "sea/CVillageLanding.h"

#include "engine/Cp949.h"
#include "game/CEvent.h"
#include "game/SEventRequest.h"
#include "sea/CPortEntry.h"
#include "sea/CSailingScene.h"
#include "sea/SearchRadius.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CVillageElement.h"
#include "world/CWorldHost.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"
#include "world/PlayerFleetAtSea.h"
#include "world/math/Random.h"

#include <algorithm>
#include <cstdint>
#include "world/tables/PersonTables.h"

namespace {

constexpr SpeakerKindTable kLandQuestion = {70, -1, 71, -1, 72, 73, 74, 75, 76};
constexpr SpeakerKindTable kVillageSighted = {1549, 1550, 1551, 1552, 1553, 1554, 1555, 1556, -1};
constexpr SpeakerKindTable kSupplied = {1557, 1558, 1559, 1560, 1561, 1562, 1563, 1564, -1};
constexpr SpeakerKindTable kLodged = {1565, -1, 1566, 1567, 1568, 1569, 1570, 1571, -1};
constexpr SpeakerKindTable kRepaired = {1572, -1, 1573, 1574, 1575, 1576, 1577, 1578, -1};
constexpr SpeakerKindTable kRecruited = {1579, -1, 1580, 1581, 1582, 1583, 1584, 1585, -1};
constexpr SpeakerKindTable kGift = {1586, -1, 1587, 1588, 1589, 1590, 1591, 1592, -1};
constexpr int kSupplyStoreCabin = 9;
// Serves twice: as the offset on both axes from a village's position to the point distances are
// measured to, and as an addition to the lookout's radius.
constexpr int kLandingReach = 16;
// A squared distance, compared without taking a root: 32 * 32 = 1024, so landing is offered within
// 32 map units.
constexpr uint32_t kLandingDistance = 1024;
constexpr int kRequestSlot = 69;
constexpr int kCrewLayer = 401;

CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

const CPerson* FirstMate()
{
    return GetOfficerSpeaker(kPostFirstMate);
}

void MateSays(const SpeakerKindTable& table, std::initializer_list<SMessageArg> args = {})
{
    const CPerson* mate = FirstMate();
    ShowWorldSpeakerMessage(mate, PickMessageBySpeakerKind(mate, table), args);
}

} // namespace

// Village 6 has lodging and repairs but no hands, village 7 none of the three, and village 0 has
// them all because 0 divides evenly by each number. Supplies and setting sail fall to the default.
int CVillageLanding::HasRow(int village, int row)
{
    switch (row) {
    case kLodging:
        return village % 2 == 0;
    case kRepair:
        return village % 3 == 0;
    case kRecruit:
        return village % 5 == 0;
    default:
        return 1;
    }
}

// The scan runs to the end even after a hit, so that no village in sight is missed. A village
// discovered in this pass is not returned, since the landing test sits in the other branch; it can
// be returned from the next call on.
int CVillageLanding::FindVillageInReach(int entryTest)
{
    CFleet* fleet = PlayerFleet();
    if (!fleet)
        return kNoVillage;
    const SWorldPos at = fleet->GetPosition();
    // With a search radius of 40 the sight is 56, and a village is discovered up to a squared
    // distance of 3136.
    const uint32_t sight = uint32_t(GetSearchRadius() + kLandingReach);
    int found = kNoVillage;
    for (int i = 0; i < kVillageCount; ++i) {
        CVillage* village = GetVillageElement()->GetVillage(i);
        if (!village || !village->IsInUse())
            continue;
        const SWorldPos anchor{village->GetPosition().x + kLandingReach, village->GetPosition().y + kLandingReach};
        const uint32_t d = GetSquaredLength(GetDelta(at, anchor));
        if (!village->IsDiscovered()) {
            if (d > sight * sight)
                continue;
            // Once set, later passes take the landing branch, so the request check and the
            // announcement are not repeated for this village.
            village->SetDiscovered(1);
            // Finding the village a request asks for carries the request out.
            CPlayerPerson* hero = GetPersonElement()->GetPlayerPerson();
            const CRequest* request = GetRequestElement()->GetRequest(kRequestSlot);
            if (hero && request && request->GetKind() == kRequestVillageSearch && request->GetVillage() == i &&
                !(hero->GetFlags() & CPlayerPerson::kRequestAccomplished))
                hero->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
            AnnounceDiscovery(village->GetName(), kVillageSighted, 0, 50);
        } else if (entryTest && d <= kLandingDistance) {
            found = i;
        }
    }
    return found;
}

void CVillageLanding::CheckVillageLanding()
{
    const int village = FindVillageInReach(1);
    if (village == kNoVillage) {
        // Forgetting the village when none is in reach lets the question come again on the next
        // approach.
        m_scene.SetAskedVillage(kNoVillage);
        return;
    }
    if (village == m_scene.GetAskedVillage())
        return;
    // Stored before the question is put, so a refusal is remembered as well and the next step
    // stays silent.
    m_scene.SetAskedVillage(village);
    const CVillage* v = GetVillageElement()->GetVillage(village);
    const CPerson* mate = FirstMate();
    if (!AskWorldSpeakerYesNo(mate, PickMessageBySpeakerKind(mate, kLandQuestion), {v ? v->GetName() : ""}))
        return;
    SEventRequest request;
    request.SetLanding(village);
    // The events come before the menu. If they take the game out of playing, the menu loop ends
    // before it shows a row.
    g_event.RunEvents(request);
    GetFleetElement()->GetPlayerFleetData()->RestartDepartureTime();
    RunLandingMenu(village);
}

void CVillageLanding::RunLandingMenu(int village)
{
    // The order must follow Row, because the row number indexes these texts and the used marks and
    // selects the case below.
    static const char* const kTexts[kRowCount] = {Cp949("보급"), Cp949("숙박"), Cp949("선박 수리"),
                                                  Cp949("선원 모집"), Cp949("출항")};
    // Local to the visit: each service can be chosen once per landing, and a new landing offers
    // them afresh.
    int used[kRowCount] = {};
    while (g_gameState == kGamePlaying) {
        const char* rows[kRowCount];
        for (int r = 0; r < kRowCount; ++r)
            rows[r] = HasRow(village, r) && !used[r] ? kTexts[r] : nullptr;
        const int row = GetWorldHost().RunStringMenu(rows, kRowCount);
        // A null row is one the village lacks or one already used, and it is refused like a
        // cancel.
        if (row < 0 || row >= kRowCount || !rows[row])
            continue; // cancelled: the menu again
        used[row] = 1;
        switch (row) {
        case kSupply:
            Supply();
            break;
        case kLodging:
            Lodge();
            break;
        case kRepair:
            Repair();
            break;
        case kRecruit:
            Recruit();
            break;
        default:
            SetSail();
            return;
        }
    }
}

void CVillageLanding::Supply()
{
    MateSays(kSupplied);
    CFleet* fleet = PlayerFleet();
    for (int p = 0; fleet && p < kFleetShipPlaces; ++p)
        if (CShip* ship = fleet->GetShipPlace(p)->GetShip()) {
            // The stores are set, not added to: a ship with 3 such cabins ends with 150 water and
            // 150 food, whatever it carried before.
            const int stores = 50 * ship->CountCabins(kSupplyStoreCabin);
            ship->SetWater(stores);
            ship->SetFood(stores);
        }
}

void CVillageLanding::Lodge()
{
    MateSays(kLodged);
    if (CFleet* fleet = PlayerFleet())
        fleet->SetFatigue(0);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    // Only these two incidents end with a night ashore; a different one stays in force.
    if (data->GetIncident() == kIncidentScurvy || data->GetIncident() == kIncidentRats)
        data->ClearIncident();
    SPersonKind persons[kPlayerSideListMax];
    const int n = ListPersonsOnBoard(persons);
    // Each person listed on board gets life points equal to the base vitality skill, so the rest
    // undoes earlier losses.
    for (int i = 0; i < n; ++i)
        if (CPerson* person = GetPersonElement()->GetPerson(persons[i].person))
            person->SetLifePoints(person->GetSkillBase(kSkillVitality, 0));
}

void CVillageLanding::Repair()
{
    MateSays(kRepaired);
    CFleet* fleet = PlayerFleet();
    for (int p = 0; fleet && p < kFleetShipPlaces; ++p)
        if (CShipObject* ship = fleet->GetShipPlace(p)->GetShipObject())
            ship->SetDurability(ship->GetMaxDurability());
}

void CVillageLanding::Recruit()
{
    CFleet* fleet = PlayerFleet();
    int missing = 0;
    // The free berths of all ships are added up, so the offer depends on the fleet as a whole and
    // not on a single ship.
    for (int p = 0; fleet && p < kFleetShipPlaces; ++p)
        if (const CShipObject* ship = fleet->GetShipPlace(p)->GetShipObject())
            missing += ship->GetMaxCrew() - ship->GetCrew();
    // Even a full crew is offered one hand.
    const int hands = GetRandom(missing) + 1;
    MateSays(kRecruited, {SMessageArg::FullWidth(hands)});
    GetWorldScreens().RunCrewView(hands, kCrewLayer);
}

void CVillageLanding::SetSail()
{
    CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    if (!force || force->GetGold() == 0)
        return;
    const int gift = std::min<int64_t>(GetRandom(5) + 1, force->GetGold());
    MateSays(kGift, {SMessageArg::FullWidth(gift)});
    force->AddGold(gift);
}
