#pragma once
// The player's fleet at sea in a new game of the sample world, with every
// other fleet laid up: the host records what is said and answers from its
// lists, the ocean scene records what the rules asked of it.
#include "tests/sea/SeaLifeFixture.h"
#include "tests/support/Installed.h"
#include "tests/world/SampleWorld.h"
#include "tests/world/SeaFixture.h"
#include "tools/geo/GeoSource.h"
#include "world/CWorldMessagePersons.h"

#include <gtest/gtest.h>

namespace sealifetest {

class SampleSeaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sampletest::NewQuietSampleGame(0);
        SeedRandom(20261228);
        host.scene = 0;
        // The open Atlantic, far from any coast.
        SailTo(geo::FromLatLong(30, -40));
        GetFleetElement()->SetEncounterSlot(0, 0, SEncounterSlot::kPlayer);
    }
    void TearDown() override
    {
        g_gameState = kGamePlaying;
        g_world.InitNewGame(SGameSeed{});
        ForgetMobileShips();
    }

    CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    CFleet* Player() { return Fleet(0); }
    void SailTo(const SWorldPos& at)
    {
        Player()->PutToSea();
        Player()->m_position = at;
        if (CMobileShip* flagship = GetMobileShipElement()->GetShip(0)) {
            flagship->x = at.x * kFineScale;
            flagship->y = at.y * kFineScale;
        }
    }

    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    seatest::CSeaHost host;
    CRecordingOceanScene scene;
};

} // namespace sealifetest
