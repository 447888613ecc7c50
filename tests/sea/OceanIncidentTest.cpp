// The sea incidents played out in the ocean scene: the timetable of each
// incident's moments, acted once each however often the step repeats a
// moment, the creatures that come to fight, and the harm of the drifting
// objects by what the ship is fitted with.
#include "sea/COceanIncidents.h"
#include "tests/sea/SeaLifeFixture.h"
#include "tests/world/SeaFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace seatest;

// The tests share one way of working: an incident is set in the fleet data, the world's step count
// is put at a chosen moment, and `incidents` acts on `scene`. The recording scene logs what is
// asked of it and `host` keeps the lines said, so a check reads those two along with the world's
// own state.
class OceanIncidentTest : public TSeaFleetTest<2> {
protected:
    // The persons' luck is changed in `data` before the base set-up runs, while the placing, the
    // encounter slot and the drift mask need the world that it leaves behind.
    void SetUp() override
    {
        // The cabin persons have no luck against the cold.
        for (int p : {kMembers[2], kMembers[3], kMembers[4]})
            data.persons[p].attributes[kLuck] = 0;
        TSeaFleetTest<2>::SetUp();
        Place(kMembers[2], 2, 2); // a deck hand
        Place(kMembers[3], 3, 1); // the lookout
        Place(kMembers[4], 4, 6); // the first mate
        // Fleet 0 takes slot 0, and the tests read mobile ship 0 as its flagship. The empty mask
        // means that objects counted later came from the test itself.
        GetFleetElement()->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer);
        GetMobileShipElement()->driftMask = 0;
    }
    void TearDown() override
    {
        TSeaFleetTest<2>::TearDown();
        sealifetest::ForgetMobileShips();
    }
    // The incident began `n` steps ago; each step applies it.
    void Begin(int incident) { Data()->SetIncident(incident); }
    // The count is worked out from the incident's start, not advanced, so StepTo(240) after
    // StepTo(0) applies moment 240 and none between. With `times` above 1 the same moment is
    // applied again while the clock stands.
    void StepTo(uint32_t n, int times = 1)
    {
        GetWorld()->stepCount = Data()->GetIncidentTime() + n;
        for (int i = 0; i < times; ++i)
            incidents.ApplyIncident(scene);
    }
    // Each set bit of the mask is one drifting object, so a mask of binary 1011 counts as 3.
    int Objects() const { return __builtin_popcount(GetMobileShipElement()->driftMask); }

    COceanIncidents incidents;
    sealifetest::CRecordingOceanScene scene;
};

TEST_F(OceanIncidentTest, EachMomentOfTheTimetableActsOnce)
{
    // The pairs 47 and 48 for the whale and 95 and 96 for the calm stand on either side of a
    // moment: one step early, nothing may be said or ended.
    struct Row {
        int incident;
        uint32_t n;
        const char* did;  // asked of the scene ("" none)
        int said;         // a line said (0 none)
        int ends;         // the incident is over afterwards
    } const rows[] = {
        {kIncidentStorm, 0, "sound 36/1", 0, 0},
        {kIncidentBlizzard, 0, "sound 34/1", 2376, 0}, // then as snow
        {kIncidentRain, 0, "sound 33/1", 0, 0},
        {kIncidentAurora, 0, "aurora", 0, 0},
        {kIncidentAurora, 1, "", 0, 0},
        {kIncidentSiren, 0, "music off", 2353, 0},
        {kIncidentWhirlwind, 0, "sound 21/1", 0, 0},
        {kIncidentWhale, 0, "sound 30/1", 2297, 0},
        {kIncidentWhale, 48, "", 2306, 0},
        {kIncidentWhale, 47, "", 0, 0},
        {kIncidentDolphins, 3, "", 2329, 0},
        {kIncidentDolphins, 120, "stop 31", 2344, 1},
        {kIncidentBecalmed, 95, "", 0, 0},
        {kIncidentBecalmed, 96, "", 2452, 1},
        {kIncidentFog, 0, "", 0, 0},
    };
    for (const Row& r : rows) {
        scene.log.clear();
        host.said.clear();
        Begin(r.incident);
        // In a battle the clock stands for two steps of three.
        StepTo(r.n, 3);
        // A named request must be logged exactly once, though other requests may stand beside it.
        // An empty string is stricter: the log must hold nothing.
        if (*r.did) {
            EXPECT_EQ(scene.Count(r.did), 1) << r.incident << " at " << r.n;
        } else {
            // The streamed message is evaluated only when the check fails, and then the log has an
            // entry, so front() is never called on an empty one.
            EXPECT_TRUE(scene.log.empty()) << r.incident << " at " << r.n << ": " << scene.log.front();
        }
        if (r.said) {
            EXPECT_TRUE(host.Said(r.said)) << r.incident << " at " << r.n;
            int times = 0;
            // Said() tells only whether a line was spoken, so the repeats are counted here. The
            // ">" and ":" around the number keep 2376 from matching inside a longer number.
            for (const std::string& line : host.said)
                times += line.find(">" + std::to_string(r.said) + ":") != std::string::npos;
            EXPECT_EQ(times, 1) << r.incident << " at " << r.n;
        } else {
            EXPECT_TRUE(host.said.empty()) << r.incident << " at " << r.n << ": " << host.said.front();
        }
        EXPECT_EQ(Data()->GetIncident() == kNoIncident, r.ends != 0) << r.incident << " at " << r.n;
    }
}

TEST_F(OceanIncidentTest, SnowChillsOnlyOnceWhileTheClockStands)
{
    const int persons[] = {kMembers[2], kMembers[3], kMembers[4]};
    uint32_t before[3];
    for (int i = 0; i < 3; ++i) {
        Person(persons[i])->SetHealth(kHealthy);
        before[i] = Person(persons[i])->GetExperienceA();
    }
    // Three applications at moment 0 would show a repeated chill as health worse than tired or as
    // experience grown by more than 100.
    Begin(kIncidentSnow);
    StepTo(0, 3);
    int chilled = 0;
    for (int i = 0; i < 3; ++i) {
        if (Person(persons[i])->GetHealth() == kHealthy)
            continue;
        ++chilled;
        // Once: tired, not wounded, and one share of experience.
        EXPECT_EQ(Person(persons[i])->GetHealth(), kTired) << persons[i];
        EXPECT_EQ(Person(persons[i])->GetExperienceA(), before[i] + 100) << persons[i];
    }
    // The loop skips whoever stayed healthy, so without this count it would pass even if the snow
    // had chilled nobody.
    EXPECT_EQ(chilled, 1); // the deck hand; the lookout and the mate sit in other cabins
    EXPECT_EQ(host.said.size(), 1u);
    EXPECT_EQ(scene.Count("redraw"), 1);
}

TEST_F(OceanIncidentTest, CreaturesComeToFightAndTheWhaleStaysAfar)
{
    struct Row {
        int incident, ship, side, battle;
    } const rows[] = {
        {kIncidentGiantSquid, 203, SEncounterSlot::kOpponent, 1},
        {kIncidentMonsterFish, 202, SEncounterSlot::kOpponent, 1},
        {kIncidentSharks, 204, SEncounterSlot::kOpponent, 1},
        {kIncidentWhale, 205, SEncounterSlot::kAbsent, 0},
    };
    for (const Row& r : rows) {
        scene.log.clear();
        Begin(r.incident);
        StepTo(0);
        const CFleet* creature = Fleet(COceanIncidents::kCreatureFleet);
        EXPECT_TRUE(creature->IsInUse()) << r.incident;
        EXPECT_EQ(creature->GetPlaceShipIndex(0), r.ship) << r.incident;
        const SWorldPos d = GetAbsDelta(creature->GetPosition(), Fleet(0)->GetPosition());
        // At most two cells away, at a cell's centre: 2 x 16 + 8 map units.
        EXPECT_LE(d.x, 40) << r.incident;
        EXPECT_LE(d.y, 40) << r.incident;
        const int place = GetFleetElement()->FindEncounterSlot(COceanIncidents::kCreatureFleet);
        // The place indexes the slot on the next line, so a creature without a slot has to end the
        // test here.
        ASSERT_NE(place, CFleetElement::kNoEncounterSlot) << r.incident;
        EXPECT_EQ(GetFleetElement()->GetEncounterSlot(place)->side, r.side) << r.incident;
        EXPECT_EQ(scene.Did("battle 62 by 0"), r.battle != 0) << r.incident;
        // The rows share one creature fleet. Its slot is emptied so that the next row can't find
        // the place left by this one.
        GetFleetElement()->ClearEncounterSlot(place);
    }
}

TEST_F(OceanIncidentTest, TheWhaleLeavesItsGiftAndGoes)
{
    Begin(kIncidentWhale);
    // Moment 0 brings the whale into its slot. Without it the last two checks, that slot and fleet
    // are free again, would hold with no whale having come.
    StepTo(0);
    StepTo(240);
    EXPECT_TRUE(scene.Did("item 117"));
    EXPECT_TRUE(GetItemElement()->GetItem(117)->IsDiscovered());
    EXPECT_TRUE(host.Said(2322));
    EXPECT_EQ(Data()->GetIncident(), kNoIncident);
    EXPECT_EQ(GetFleetElement()->FindEncounterSlot(COceanIncidents::kCreatureFleet), CFleetElement::kNoEncounterSlot);
    EXPECT_FALSE(Fleet(COceanIncidents::kCreatureFleet)->IsInUse());
}

TEST_F(OceanIncidentTest, HazardsArePlacedNearTheFleet)
{
    struct Row {
        int incident, least, most;
    } const rows[] = {
        {kIncidentMermaid, 1, 1}, {kIncidentFoam, 1, 4}, {kIncidentMaelstrom, 2, 3},
        {kIncidentReef, 3, 6},    {kIncidentIceberg, 3, 6}, {kIncidentDolphins, 3, 3},
    };
    for (const Row& r : rows) {
        GetMobileShipElement()->driftMask = 0;
        Begin(r.incident);
        // The upper bounds also catch repeated placing: a mermaid placed at each of the three
        // applications would give 3 objects where 1 is allowed.
        StepTo(0, 3);
        EXPECT_GE(Objects(), r.least) << r.incident;
        EXPECT_LE(Objects(), r.most) << r.incident;
        const CMobileShipElement* m = GetMobileShipElement();
        for (int o = 0; o < CMobileShipElement::kDriftingCount; ++o) {
            // Only entries whose bit is set hold an object of this row; the others are passed
            // over.
            if (!(m->driftMask & (1 << o)))
                continue;
            // Drifting objects are kept in fine units and fleets in map units, so the position is
            // scaled down before the two are compared.
            const SWorldPos at{m->drifting[o].x / kFineScale, m->drifting[o].y / kFineScale};
            const SWorldPos d = GetAbsDelta(at, Fleet(0)->GetPosition());
            // The larger of the two axis distances counts, in cells of 16 map units with half a
            // cell to spare: at most 72 and, by the next check, at least 24.
            EXPECT_LE(d.x > d.y ? d.x : d.y, 4 * 16 + 8) << r.incident;
            EXPECT_GE(d.x > d.y ? d.x : d.y, 2 * 16 - 8) << r.incident;
        }
    }
    // The mermaid swims up from the north.
    GetMobileShipElement()->driftMask = 0;
    Begin(kIncidentMermaid);
    StepTo(0);
    EXPECT_LT(GetMobileShipElement()->drifting[0].y / kFineScale, Fleet(0)->GetPosition().y);
}

TEST_F(OceanIncidentTest, ObjectsStrikeTheShipsThatTouchThem)
{
    // A fitting of -1 means none, and a line of 0 means the object does not strike. A negative
    // loss is a mark for a quarter of the ship's greatest durability, not a number of points.
    struct Row {
        int incident, fitting, line, minLoss, maxLoss;
    } const rows[] = {
        {kIncidentFoam, -1, 2369, 5, 7},
        {kIncidentWhirlwind, -1, 2386, 10, 12},
        {kIncidentMaelstrom, -1, 2392, 0, 0},
        {kIncidentIceberg, -1, 2397, -4, -4}, // a quarter of the most
        {kIncidentIceberg, kFittingRam, 2507, 0, 0},
        {kIncidentReef, -1, 2404, -4, -4},
        {kIncidentReef, kFittingArmour1, 2515, 0, 0},
        {kIncidentDolphins, -1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        host.said.clear();
        CMobileShip* flagship = GetMobileShipElement()->GetShip(0);
        // Ship and flagship carry over from row to row, so both fittings are taken off and the
        // durability is filled up before each strike.
        Ship(0)->SetFitting(kFittingRam, 0);
        Ship(0)->SetFitting(kFittingArmour1, 0);
        if (r.fitting >= 0)
            Ship(0)->SetFitting(r.fitting, 1);
        flagship->SetDurability(Ship(0)->GetMaxDurability());
        const int before = flagship->GetDurability();
        Data()->SetIncident(r.incident);
        GetMobileShipElement()->driftMask = 0;
        // The object is laid 3 map units from the flagship by hand, and ApplyHazards is called
        // directly, so no moment of the timetable adds others.
        GetMobileShipElement()->AddDriftingObject({flagship->x + 3 * kFineScale, flagship->y});
        incidents.ApplyHazards(scene);
        const int loss = before - flagship->GetDurability();
        // The division drops the remainder: a greatest durability of 50 would give a quarter of
        // 12.
        const int quarter = Ship(0)->GetMaxDurability() / 4;
        EXPECT_GE(loss, r.minLoss < 0 ? quarter : r.minLoss) << r.incident;
        EXPECT_LE(loss, r.maxLoss < 0 ? quarter : r.maxLoss) << r.incident;
        // An object that strikes is gone afterwards even when it costs nothing, as with the ram
        // against the iceberg. The dolphins' object says nothing and drifts on.
        if (r.line != 0) {
            EXPECT_TRUE(host.Said(r.line)) << r.incident;
            EXPECT_EQ(Objects(), 0) << r.incident;
        } else {
            EXPECT_TRUE(host.said.empty()) << r.incident;
            EXPECT_EQ(Objects(), 1) << r.incident;
        }
    }
}

// The foam costs 5 to 7 points at 3 map units in the test above; at 15 it costs none, and the
// object stays in the mask.
TEST_F(OceanIncidentTest, AnObjectOutOfReachDoesNoHarm)
{
    CMobileShip* flagship = GetMobileShipElement()->GetShip(0);
    Data()->SetIncident(kIncidentFoam);
    // Squared distance 121 + 1 over a hull reach of at most 121 + 100.
    GetMobileShipElement()->AddDriftingObject({flagship->x + 15 * kFineScale, flagship->y});
    const int before = flagship->GetDurability();
    incidents.ApplyHazards(scene);
    EXPECT_EQ(flagship->GetDurability(), before);
    EXPECT_EQ(Objects(), 1);
}

} // namespace
