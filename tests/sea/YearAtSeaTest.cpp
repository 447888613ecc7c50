// A year at sea in a new sample game, the world's fleets sailing: the rules
// of life at sea run each step in the ocean scene's order around the
// world's own step, while the player's fleet sails from one hidden item to
// the next and searches on arrival. It meets fleets, suffers the incidents
// the days bring, and finds items.
#include "sea/COceanLife.h"
#include "tests/sea/SampleSeaFixture.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

class YearAtSeaTest : public sealifetest::SampleSeaTest {
protected:
    void SetUp() override
    {
        SampleSeaTest::SetUp();
        // The world's fleets sail too.
        sampletest::NewSampleGame(0);
        SailTo(geo::FromLatLong(30, -40));
        GetFleetElement()->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer);
        GetFleetElement()->GetPlayerFleetData()->SetDeparture(GetFleetElement()->GetFleet(0)->GetTownIndex());
        // At war with every other force: their fleets attack when met.
        const int player = CForceElement::GetPlayerForceIndex();
        for (int f = 0; f < kForceCount; ++f)
            if (CForce* force = GetForceElement()->GetForce(f); force && f != player && force->IsInUse())
                force->SetRelation(player, kRelationAtWar, kNoForce);
    }
    // What a battle leaves when it is over: no opponent, no fort, sailing.
    void EndBattle()
    {
        CFleetElement* fleets = GetFleetElement();
        for (int s = 1; s < kEncounterPlaces; ++s)
            if (!fleets->GetEncounterSlot(s)->IsEmpty() && !fleets->GetEncounterSlot(s)->IsPlayerSide())
                fleets->ClearEncounterSlot(s);
        GetMobileShipElement()->battleFleet = kNoFleet;
        GetMobileShipElement()->ClearFort();
        fleets->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagInBattle, 0);
        scene.battle = 0;
    }
    // The fleet keeps its hands, hull and stores: the battles and the
    // sailing rules are not at stake here.
    void KeepFleetFit()
    {
        CFleet* fleet = Player();
        fleet->FillProvisions();
        fleet->SetFatigue(0);
        for (int p = 0; p < kFleetShipPlaces; ++p)
            if (CShipObject* ship = fleet->GetShipPlace(p)->GetShipObject()) {
                ship->SetDurability(2000);
                ship->SetCrew(ship->GetCrew() < 20 ? 20 : ship->GetCrew());
            }
    }
};

TEST_F(YearAtSeaTest, AYearAtSeaMeetsFleetsSuffersIncidentsAndFindsItems)
{
    // The course: the hidden items, one after another.
    std::vector<int> course;
    for (int i = 0; i < kItemCount && course.size() < 12; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        if (item->IsPlaced() && !item->IsDiscovered() && item->GetPosition().x >= 0 && item->GetPosition().y >= 0)
            course.push_back(i);
    }
    ASSERT_FALSE(course.empty());
    COceanLife life(scene);
    std::set<int> incidentsSeen;
    int battles = 0, found = 0;
    size_t next = 0;
    const uint32_t start = GetWorld()->stepCount;
    const uint32_t year = 365 * kStepsPerDay;
    while (GetWorld()->stepCount - start < year && g_gameState == kGamePlaying) {
        // In the ocean scene's order: the incident, the clock, the fleets
        // met, the movement, the hazards.
        ASSERT_TRUE(life.RunSeaIncidents());
        ASSERT_TRUE(StepWorld());
        const int incident = GetFleetElement()->GetPlayerFleetData()->GetIncident();
        if (incident != kNoIncident)
            incidentsSeen.insert(incident);
        if (!scene.battle)
            ASSERT_TRUE(life.UpdateEncounter());
        if (scene.battle) {
            ++battles;
            EndBattle();
        }
        // Toward the next item, a map unit and a half a step; a search on
        // arrival.
        if (next < course.size()) {
            const SWorldPos to = GetItemElement()->GetItem(course[next])->GetPosition();
            const SWorldPos d = GetDelta(Player()->GetPosition(), to);
            if (GetAbsDelta(Player()->GetPosition(), to).x <= 8 && GetAbsDelta(Player()->GetPosition(), to).y <= 8) {
                host.yes.push_back(1);
                life.RunSearch();
                found += GetItemElement()->GetItem(course[next])->IsDiscovered();
                ++next;
            } else {
                const SWorldPos step = GetHeadingVector(GetVectorHeading(d), 3);
                SailTo(WrapWorldPos({Player()->GetPosition().x + step.x, Player()->GetPosition().y + step.y}));
            }
        }
        life.MoveOtherFleets();
        ASSERT_TRUE(life.RunHazards());
        if (GetWorld()->stepCount % kStepsPerDay == 0)
            KeepFleetFit();
    }
    EXPECT_EQ(g_gameState, kGamePlaying);
    EXPECT_EQ(GetWorld()->stepCount - start, year);
    const int meetings = int(std::count_if(scene.log.begin(), scene.log.end(),
                                           [](const std::string& s) { return s.rfind("meet ", 0) == 0; }));
    EXPECT_GT(meetings, 0);
    EXPECT_GT(battles, 0);
    EXPECT_FALSE(incidentsSeen.empty());
    EXPECT_GT(found, 0);
    std::printf("year at sea: %d meetings, %d battles, %zu incident kinds, %d of %zu items found\n", meetings,
                battles, incidentsSeen.size(), found, course.size());
}

} // namespace
