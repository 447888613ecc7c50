/*
 * Runs the search command: the lookout asks, then an item within the radius is tried, then the
 * coast, and the first success ends the search. Outcomes are written straight into the world's
 * data (items, stores, fatigue, crew, gold, experience), while the scene only shows circle,
 * pictures, titles and sounds. The adventures share the helpers for fatigue and crew, which change
 * the value and also tell the player. Nothing is kept here between two searches.
 */
#include "sea/COceanSearch.h"

#include "engine/Random.h"
#include "sea/CSeaLifeScene.h"
#include "sea/SearchZones.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/COceanMapData.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SeaArea.h"
#include "world/tables/PersonTables.h"
#include "ui/Particle.h"

namespace {

constexpr int kNone = -1;

// Message numbers by speaker kind, nine to a table, with kNone where a kind has no line. The
// position in the table is the kind, so entries must not be moved or left out.
constexpr SpeakerKindTable kAskSearch = {2283, 2284, 2285, 2286, 2287, 2288, 2289, 2290, kNone};
constexpr SpeakerKindTable kTokenFound = {2274, 2275, 2276, 2277, 2278, 2279, 2280, 2281, 2282};
constexpr SpeakerKindTable kItemFound = {2162, 2163, 2164, kNone, 2165, 2166, 2167, 2168, 2169};
constexpr SpeakerKindTable kProvisionsFound = {2170, kNone, 2171, kNone, 2172, 2173, 2174, kNone, kNone};
constexpr SpeakerKindTable kNothingFound = {2156, kNone, 2157, kNone, kNone, 2158, 2159, 2160, 2161};
constexpr SpeakerKindTable kEpidemicAshore = {2208, kNone, 2209, kNone, kNone, 2210, 2211, 2212, 2213};

constexpr int kFatigueUp = 327, kFatigueDown = 328, kLuckyFind = 329, kGoldFound = 330, kHandsLost = 331;
constexpr int kFoundSound = 49, kBeastSound = 29;
constexpr int kOnce = 2;
constexpr int kProvisionPicture = 9;
constexpr int kSupplyStoreCabin = 9, kLookoutCabin = 1;
constexpr int kTreasureMapItem = 191;
constexpr int kNoRememberedItem = 209;

constexpr int kWithFleet = kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListShipCaptains;
// Finds reward the whole force, members away from the fleet included; the other outcomes reward
// only those who sail along.
constexpr int kWholeForce = kWithFleet | kListForceMembers;

// The adventures ashore by letter, two to each outcome zone.
enum Adventure : int { kA, kB, kC, kE, kF, kG, kH, kI };
// Read in pairs at 2 * zone plus 0 or 1, so the zone must be 0 to 5: zone 3 gives kF or kC. The
// letters skip D, so kE is 3 and kI, the last, is 7.
constexpr int kAdventureByZone[12] = {kA, kH, kA, kC, kA, kF, kF, kC, kG, kE, kI, kB};

CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }
CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
const CPerson* Hero() { return GetPersonElement()->GetPerson(GetPlayerPersonIndex()); }

// Gives each listed person the same two amounts. Indices without a person are skipped.
void GiveExperience(int flags, uint32_t a, uint32_t b)
{
    int persons[kPlayerSideListMax];
    const int n = FleetData()->ListPersons(flags, persons, nullptr);
    for (int i = 0; i < n; ++i)
        if (CPerson* p = GetPersonElement()->GetPerson(persons[i]))
            p->AddExperience(a, b, 1);
}

void FirstMate(const SpeakerKindTable& lines, std::initializer_list<SMessageArg> args = {})
{
    ShowWorldOfficerLine(kPostFirstMate, lines, args);
}

// Without a player person the attribute counts as 0, which gives the worst odds in the charm and
// luck rolls.
int HeroAttribute(int attribute)
{
    const CPerson* hero = Hero();
    return hero ? hero->GetEffectiveAttribute(attribute) : 0;
}

int HeroSkill(int skill)
{
    const CPerson* hero = Hero();
    return hero ? hero->GetSkill(skill) : 0;
}

// One adventure's lines over its picture.
struct SShownPicture {
    // The picture stays up exactly as long as the object lives, on every way out of the block. It
    // must be a named local: an unnamed temporary would take the picture down again at once.
    SShownPicture(CSeaLifeScene& scene, int picture) : scene(scene) { scene.ShowSearchPicture(picture); }
    ~SShownPicture() { scene.ShowSearchPicture(-1); }
    CSeaLifeScene& scene;
};

} // namespace

void COceanSearch::Search(CSeaLifeScene& scene)
{
    const int radius = GetSearchRadius();
    scene.ShowSearchCircle(radius, 1);
    // The circle is drawn before the question, so the player sees the range while deciding.
    scene.Redraw();
    const CPerson* lookout = FleetData()->GetPostSpeaker(kPostLookout);
    const int asked = AskWorldSpeakerYesNo(lookout, PickMessageBySpeakerKind(lookout, kAskSearch));
    // The order of the tests is the order of the search: the coast is tried only when no item was
    // found. A refusal skips everything, costs no fatigue and gives no experience.
    if (asked && !FindItem(scene, radius) && !SearchCoast(scene)) {
        FirstMate(kNothingFound);
        ChangeSearchFatigue(3);
        GiveExperience(kWithFleet, 15, 10);
    }
    // Reached after a refusal, a find and a failure alike, so the circle never outlasts the
    // command.
    scene.ShowSearchCircle(radius, 0);
}

// Takes the first fitting item by index, not the nearest one, and only one per search. A second
// item in the same spot needs another search.
int COceanSearch::FindItem(CSeaLifeScene& scene, int radius)
{
    const CFleet* fleet = PlayerFleet();
    if (!fleet)
        return 0;
    const SWorldPos here = fleet->GetPosition();
    CItemElement* items = GetItemElement();
    CItem* found = nullptr;
    for (int i = 0; i < kItemCount && !found; ++i) {
        CItem* item = items->GetItem(i);
        if (!item || !item->IsPlaced() || item->IsDiscovered())
            continue;
        const SWorldPos at = item->GetPosition();
        // Items with a negative coordinate are passed over before any distance is measured.
        if (at.x < 0 || at.y < 0)
            continue;
        // Squares are compared, so no root is needed, and the rim counts: with radius 20 an item
        // 12 across and 16 down gives 144 + 256 = 400 and is found.
        if (GetSquaredLength(GetDelta(here, at)) <= uint32_t(radius * radius))
            found = item;
    }
    if (!found)
        return 0;
    const int index = found->GetIndex();
    // Only the seven tokens of the running protagonist's set name a sea
    // area; a token of the other set is found like any item.
    const int area = index - GetFirstHeroTokenItem();
    if (found->GetKind() == kItemConquerorToken && area >= 0 && area < kSeaAreaCount) {
        ShowWorldOfficerLine(kPostLookout, kTokenFound,
                             {GetSeaAreaName(area), found->GetName(), SMessageArg::Particle(0)});
        scene.ShowDiscoveryTitle(area);
        GiveExperience(kWholeForce, 200, 200);
    } else {
        ShowWorldOfficerLine(kPostLookout, kItemFound, {found->GetName(), SMessageArg::Particle(0)});
        scene.PlaySound(kFoundSound, kOnce);
        scene.ShowItem(index);
        GiveExperience(kWholeForce, 10, 5);
        int persons[kPlayerSideListMax];
        const int n = FleetData()->ListPersonsInCabinKind(kLookoutCabin, persons);
        // This comes on top of the whole force's 10 and 5. A lookout who is in both lists is given
        // 100 and 100 in all.
        for (int i = 0; i < n; ++i)
            if (CPerson* p = GetPersonElement()->GetPerson(persons[i]))
                p->AddExperience(90, 95, 1);
    }
    // From here on the loop above skips the item. The mark is set before the found events run, so
    // they already meet a discovered item.
    found->Discover();
    found->SetLocationRevealed(0);
    scene.RunFoundEvents(index);
    // The discovery and its events come first; only then does the scene take up its own sound and
    // music again.
    scene.RestartIncidentSoundAndMusic();
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    // When the find is the item the player had in mind, the memory is cleared and the treasure map
    // goes back to nobody, as it has served its purpose.
    if (player->GetRememberedItem() == index) {
        player->SetRememberedItem(kNoRememberedItem);
        if (CItem* map = items->GetItem(kTreasureMapItem))
            map->SetOwner(SItemOwner(SItemOwner::kNobody), 0, 0);
    }
    return 1;
}

// One time in four there is an adventure, otherwise a roll for provisions. An adventure counts as
// a find even when it ends badly, so the first mate's "nothing found" and its fatigue do not
// follow. Failed provisions return 0 and do lead there.
int COceanSearch::SearchCoast(CSeaLifeScene& scene)
{
    const CFleet* fleet = PlayerFleet();
    if (!fleet || !scene.GetMapGrid().IsNearCoast(fleet->GetPosition()))
        return 0;
    const SLatLong at = GetLatLong(fleet->GetPosition());
    if (GetRandom(4) == 0) {
        const int zone = GetSearchOutcomeZone(at.latitude, at.longitude);
        RunAdventure(scene, kAdventureByZone[2 * zone + GetRandom(2)]);
        return 1;
    }
    return FindProvisions(scene, GetProvisionZone(at.latitude, at.longitude));
}

int COceanSearch::FindProvisions(CSeaLifeScene& scene, int zone)
{
    // The roll succeeds up to and including the limit. Skill 1000 in zone 2 gives 1000 / 50 + 20 =
    // 40, so a roll of 40 still finds something. The division drops fractions: skill below 50 adds
    // nothing.
    if (GetRandom(100) > HeroSkill(kSkillObservation) / 50 + 10 * zone)
        return 0;
    // The player's fleet must exist here; SearchCoast has tested it before calling.
    CFleet* fleet = PlayerFleet();
    SShownPicture picture(scene, kProvisionPicture);
    const int stores = fleet->CountCabins(kSupplyStoreCabin);
    // Both amounts grow with the supply cabins, and water rolls over a range one step wider than
    // food. In zone 2 with 3 cabins, a roll of 1 gives (1 + 1) * 3 * 5 = 30.
    const int water = (GetRandom(zone + 2) + 1) * stores * 5;
    const int food = (GetRandom(zone + 1) + 1) * stores * 5;
    ShowWorldOfficerLine(kPostLookout, kProvisionsFound, {SMessageArg::FullWidth(water), SMessageArg::FullWidth(food)});
    fleet->StoreProvisions(water, food, 1);
    GiveExperience(kWithFleet, 10, 5);
    return 1;
}

// Each case shows its picture, lets the mate speak and applies its outcome. The flag experience
// decides on the common reward at the end; branches that bring rest, gold or a reward of their own
// may clear it. An unknown adventure returns without any effect.
void COceanSearch::RunAdventure(CSeaLifeScene& scene, int adventure)
{
    static constexpr SpeakerKindTable kACaught = {2185, 2186, 2187, kNone, 2188, 2189, 2190, 2191, 2192};
    static constexpr SpeakerKindTable kAWelcome = {2175, kNone, 2176, kNone, 2177, 2178, 2179, kNone, 2180};
    static constexpr SpeakerKindTable kAFeast = {2181, kNone, 2182, kNone, kNone, 2183, 2184, kNone, kNone};
    static constexpr SpeakerKindTable kBLines = {2193, 2194, 2195, 2196, 2197, 2198, 2199, 2200, 2201};
    static constexpr SpeakerKindTable kCLines = {2202, kNone, 2203, kNone, 2204, 2205, 2206, 2207, kNone};
    static constexpr SpeakerKindTable kELines = {2214, 2215, 2216, kNone, 2217, 2218, 2219, kNone, 2220};
    static constexpr SpeakerKindTable kFLines = {2221, 2222, 2223, 2224, 2225, 2226, 2227, kNone, 2228};
    static constexpr SpeakerKindTable kFLucky = {2229, 2230, 2231, 2232, kNone, 2233, 2234, kNone, 2235};
    static constexpr SpeakerKindTable kGLines = {2236, 2237, 2238, kNone, 2239, 2240, 2241, kNone, kNone};
    static constexpr SpeakerKindTable kGUnlucky = {2250, 2251, 2252, 2253, 2254, 2255, 2256, kNone, kNone};
    static constexpr SpeakerKindTable kGLucky = {2242, 2243, 2244, 2245, 2246, 2247, 2248, kNone, 2249};
    static constexpr SpeakerKindTable kHLines = {2257, 2258, 2259, 2260, 2261, 2262, 2263, kNone, 2264};
    static constexpr SpeakerKindTable kILines = {2265, 2266, 2267, 2268, 2269, 2270, 2271, 2272, 2273};

    const int charm = HeroAttribute(kCharm);
    const int luck = HeroAttribute(kLuck);
    bool experience = true;
    switch (adventure) {
    case kA:
        // High charm protects: with charm 60 a roll of 61 or more gets the party caught, and 60 or
        // less is a welcome.
        if (charm < GetRandom(101)) {
            SShownPicture picture(scene, 1);
            FirstMate(kACaught);
            LoseSearchCrew(10 + GetRandom(3));
        } else {
            SShownPicture picture(scene, 0);
            FirstMate(kAWelcome);
            ChangeSearchFatigue(-10);
            experience = false;
            // The feast needs a second, harder roll against half the charm: with charm 60 it takes
            // a roll of 30 or less.
            if (charm / 2 >= GetRandom(100)) {
                FirstMate(kAFeast);
                PlayerFleet()->StoreProvisions(20, 20, 1);
            }
        }
        break;
    case kB: {
        SShownPicture picture(scene, 2);
        FirstMate(kBLines);
        // Leadership saves hands, one for every full 50 points. Skill 500 and a roll of 2 lose 2 -
        // 10 + 11 = 3; skill 600 and a roll of 1 give 0, which LoseSearchCrew ignores.
        LoseSearchCrew(GetRandom(3) - HeroSkill(kSkillLeadership) / 50 + 11);
        break;
    }
    case kC: {
        SShownPicture picture(scene, 3);
        scene.PlaySound(kBeastSound, kOnce);
        FirstMate(kCLines);
        // Swordsmanship counts one hand for every full 25 points: skill 500 and a roll of 1 lose 1
        // - 20 + 21 = 2.
        LoseSearchCrew(GetRandom(3) - HeroSkill(kSkillSwordsmanship) / 25 + 21);
        // An epidemic starts only when no other incident is running, since SetIncident would
        // otherwise replace it. Its 15 and 15 experience stands in place of the common reward.
        if (luck / 2 < GetRandom(100) && FleetData()->GetIncident() == kNoIncident) {
            ShowWorldOfficerLine(kPostLookout, kEpidemicAshore);
            FleetData()->SetIncident(kIncidentEpidemic);
            GiveExperience(kWithFleet, 15, 15);
            experience = false;
        }
        break;
    }
    case kE: {
        SShownPicture picture(scene, 4);
        FirstMate(kELines);
        LoseSearchCrew(5);
        break;
    }
    case kF: {
        SShownPicture picture(scene, 5);
        FirstMate(kFLines);
        ChangeSearchFatigue(-15);
        experience = false;
        if (luck / 2 >= GetRandom(100)) {
            FirstMate(kFLucky);
            GiveExperience(kWithFleet, 10, 10);
            ShowWorldMessage(kLuckyFind);
        }
        break;
    }
    case kG: {
        SShownPicture picture(scene, 6);
        FirstMate(kGLines);
        // Luck only turns the fatigue up or down here; both branches keep the common reward.
        if (luck / 2 < GetRandom(100)) {
            FirstMate(kGUnlucky);
            ChangeSearchFatigue(5);
        } else {
            FirstMate(kGLucky);
            ChangeSearchFatigue(-5);
        }
        break;
    }
    case kH: {
        SShownPicture picture(scene, 7);
        FirstMate(kHLines);
        LoseSearchCrew(3 + GetRandom(3));
        break;
    }
    case kI: {
        SShownPicture picture(scene, 8);
        FirstMate(kILines);
        experience = false;
        // At least 100, plus 10 for each point rolled: a roll of 30 gives 400. Higher luck widens
        // the roll.
        const int gold = GetRandom(luck) * 10 + 100;
        if (CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()))
            force->AddGold(gold);
        ShowWorldMessage(kGoldFound, {SMessageArg::FullWidth(gold), SMessageArg::Particle(kParticleObject)});
        break;
    }
    default:
        return;
    }
    if (experience)
        GiveExperience(kWithFleet, 15, 10);
}

void COceanSearch::ChangeSearchFatigue(int d)
{
    if (d == 0)
        return;
    if (CFleet* fleet = PlayerFleet())
        fleet->AddFatigue(d);
    // The sign picks the message and the amount is said without it: -10 is told as 10 less.
    ShowWorldMessage(d > 0 ? kFatigueUp : kFatigueDown, {SMessageArg::FullWidth(d > 0 ? d : -d)});
}

void COceanSearch::LoseSearchCrew(int n)
{
    CFleet* fleet = PlayerFleet();
    CShipObject* flagship = fleet ? fleet->GetShipPlace(0)->GetShipObject() : nullptr;
    if (!flagship || n < 1)
        return;
    // Never the last hand, and never a gain from a crew of none.
    const int crew = flagship->GetCrew();
    // A loss of 10 from a crew of 6 is cut to 5, leaving one. A crew of 1 or 0 gives 0, and then
    // no message is shown.
    const int lost = n < crew - 1 ? n : crew - 1 > 0 ? crew - 1 : 0;
    if (lost == 0)
        return;
    flagship->SetCrew(crew - lost);
    ShowWorldMessage(kHandsLost, {SMessageArg::FullWidth(lost)});
}
