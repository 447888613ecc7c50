/*
 * Decides when the sailing fleet discovers a town, is asked to enter one, or goes on along its
 * route. CheckPortEntry works by nearness and CheckRouteArrival by the town navigator; both put
 * the question through AskToEnter and return 1 only when the town was entered. They share the
 * scene's asked town, which keeps the same question from coming up on every check.
 */
#include "sea/CPortEntry.h"

#include "game/CSceneManager.h"
#include "sea/CSailingScene.h"
#include "sea/SearchRadius.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "engine/Cp949.h"

#include <string>

namespace {

constexpr SpeakerKindTable kEnterQuestion = {70, -1, 71, -1, 72, 73, 74, 75, 76};
constexpr SpeakerKindTable kLandSighted = {1526, -1, 1527, 1528, 1529, 1530, 1531, 1532, -1};
constexpr SpeakerKindTable kSupplyLacking = {674, -1, -1, -1, 675, 676, 677, -1, 678};
constexpr int kDiscoveredMessage = 312;
constexpr int kDiscoverySound = 49;
constexpr int kLookoutCabin = 1;
constexpr int kEntryReach = 16;
constexpr int kBothProvisions = 3;

CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

uint32_t SquaredDistance(const SWorldPos& a, const SWorldPos& b)
{
    return GetSquaredLength(GetDelta(a, b));
}

} // namespace

void AnnounceDiscovery(const char* name, const SpeakerKindTable& lookoutLines, uint32_t a, uint32_t b)
{
    ShowWorldOfficerLine(kPostLookout, lookoutLines);
    GetWorldHost().PlaySound(kDiscoverySound, 2, 1);
    ShowWorldMessage(kDiscoveredMessage, {name, SMessageArg::Particle(kParticleObject)});
    int persons[kFlagshipCabins];
    // Only persons in a lookout cabin of the fleet are given the experience.
    const int n = GetFleetElement()->GetPlayerFleetData()->ListPersonsInCabinKind(kLookoutCabin, persons);
    for (int p = 0; p < n; ++p)
        if (CPerson* person = GetPersonElement()->GetPerson(persons[p]))
            person->AddExperience(a, b, 1);
}

// The offset serves twice: it shifts the point distances are measured from, and it is added to the
// reach. An unknown town counts as no city and gets 16.
int GetTownReachOffset(int town)
{
    const CTown* t = GetTownElement()->GetTown(town);
    return t && t->IsCity() ? 24 : 16;
}

// Looks through all towns on each call. Undiscovered ones within the search radius are announced
// on the way, several in one call if need be. Among known towns in entry reach the highest index
// wins. With entryTest 0 only discoveries are made.
int CPortEntry::FindPortInReach(int entryTest)
{
    CFleet* fleet = PlayerFleet();
    if (!fleet)
        return kNoTown;
    const SWorldPos at = fleet->GetPosition();
    const uint32_t r = uint32_t(GetSearchRadius());
    int found = kNoTown;
    for (int i = 0; i < kTownCount; ++i) {
        CTown* town = GetTownElement()->GetTown(i);
        if (!town || !town->IsInUse())
            continue;
        const int b = GetTownReachOffset(i);
        const uint32_t d = SquaredDistance(at, SWorldPos{town->GetPosition().x + b, town->GetPosition().y + b});
        if (!town->IsVisited()) {
            // For a city and a search radius of 20 the limit is (24 + 20) squared, 1936. Entry
            // below uses the fixed reach instead: (24 + 16) squared, 1600.
            if (d > (b + r) * (b + r))
                continue;
            // Marked before the announcement, so the town is announced once. It can be entered
            // from the next call on, as this pass takes only the discovery branch.
            town->SetVisited(1);
            m_scene.RedrawMap();
            AnnounceDiscovery(town->GetName(), kLandSighted, 30, 30);
        } else if (entryTest && d <= uint32_t((b + kEntryReach) * (b + kEntryReach))) {
            found = i;
        }
    }
    return found;
}

int CPortEntry::AskToEnter(int town)
{
    const CTown* t = GetTownElement()->GetTown(town);
    const CPerson* mate = GetOfficerSpeaker(kPostFirstMate);
    if (!AskWorldSpeakerYesNo(mate, PickMessageBySpeakerKind(mate, kEnterQuestion), {t ? t->GetName() : ""}))
        return kDeclined;
    if (ChangeScene(SSceneDesc(town, kPlaceTownMap)))
        return kEntered;
    // The arrival's events may have turned the entry into a battle.
    const SSceneDesc& now = GetCurrentSceneDesc();
    // Neither the town nor a battle: the caller treats this differently from a refusal.
    if (!now.IsBattle())
        return kStayed;
    m_scene.StartBattle(now.GetFleet());
    return kBattle;
}

int CPortEntry::CheckPortEntry()
{
    const int town = FindPortInReach(1);
    if (town == kNoTown) {
        // Out of reach of every known town the memory is cleared, so coming back brings the
        // question again.
        m_scene.SetAskedTown(kNoTown);
        return 0;
    }
    if (town == m_scene.GetAskedTown())
        return 0;
    m_scene.SetAskedTown(town);
    m_scene.RedrawMap();
    // Declined, the town stays asked: not again while it is in reach.
    const int answer = AskToEnter(town);
    // Here the player said yes but the scene did not change, so the town is forgotten and the next
    // check may ask again.
    if (answer == kStayed)
        m_scene.SetAskedTown(kNoTown);
    return answer == kEntered;
}

int CPortEntry::CheckRouteArrival()
{
    CFleet* fleet = PlayerFleet();
    if (!fleet)
        return 0;
    CTownNavigator* navigator = fleet->GetTownNavigator();
    if (navigator->HasArrived()) {
        const int town = navigator->GetDestination();
        m_scene.RedrawMap();
        const int answer = AskToEnter(town);
        if (answer == kEntered)
            return 1;
        // The battle has already been started by AskToEnter, so the return to sailing below must
        // not run.
        if (answer == kBattle)
            return 0;
        // The fleet still lies in front of the town. Marking it as asked keeps CheckPortEntry from
        // putting the same question again at once.
        m_scene.SetAskedTown(town);
        m_scene.ReturnToSailing();
        return 0;
    }
    // Nothing to do without a route, or while the current leg still has points to reach.
    if (navigator->route == kNoRoute || navigator->nextSlot != CRouteNavigator::kEndReached)
        return 0;
    int stores[2];
    const int provisions = fleet->GetProvisions(stores);
    // With both water and food aboard the next leg starts by itself. Otherwise the route is not
    // continued, and the mate says what is lacking.
    if (provisions == kBothProvisions) {
        navigator->StartNextLeg();
        return 0;
    }
    // 0: no water (and perhaps no food either), 1: no food.
    std::string lacking;
    if (provisions == 1) {
        lacking = GetSupplyName(1);
    } else if (stores[1] > 0) {
        lacking = GetSupplyName(0);
    } else {
        // The joining particle is chosen to fit the first name, which it follows.
        lacking = std::string(GetSupplyName(0)) + GetParticle(GetSupplyName(0), kParticleAnd) + Cp949("　") +
                  GetSupplyName(1);
    }
    const CPerson* mate = GetOfficerSpeaker(kPostFirstMate);
    ShowWorldSpeakerMessage(mate, PickMessageBySpeakerKind(mate, kSupplyLacking),
                            {lacking.c_str(), SMessageArg::Particle(kParticleSubject), Cp949("자동 이동"),
                             SMessageArg::Particle(kParticleObject)});
    // No town counts as asked now, so one in reach can offer entry at the next check, where the
    // stores may be filled.
    m_scene.SetAskedTown(kNoTown);
    m_scene.ReturnToSailing();
    return 0;
}
