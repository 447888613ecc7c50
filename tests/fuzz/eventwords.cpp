// Any bytes as condition and update words of an event file, on a new game of
// the sample world: each word is asked as a condition and carried out as an
// update. Answers are 0, 1 or 2; no word leaves a record holding a value of
// no meaning, and the world saved afterwards reads back as it was written.
// Days that pass are held to a few, so that inputs stay cheap.
#include "game/CEvent.h"
#include "game/SEventReferenceData.h"
#include "game/SEventUpdateData.h"
#include "tests/fuzz/FuzzServices.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CFixedDataSource.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/CSaveDataFile.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kDaysPass = 5;

std::vector<uint8_t> SavedWorld()
{
    CSaveDataFile file;
    file.BeginFields(CSaveDataFile::kWriting, 0);
    g_world.SaveAll(file);
    return file.GetBody();
}

bool IsForceOrNone(int force)
{
    return (force >= 0 && force < kForceCount) || force == kNoForce;
}

void CheckRecords()
{
    for (int p = 0; p < kPersonCount; ++p) {
        const CPerson* person = GetPersonElement()->GetPerson(p);
        if (person->GetHealth() > kDead || person->GetMood() > kMoodConfused || !IsForceOrNone(person->GetForce()))
            std::abort();
        for (int a = 0; a < kAttributeCount; ++a)
            if (person->GetAttribute(a) > 100)
                std::abort();
    }
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        for (int place = 0; place < kFleetShipPlaces; ++place) {
            const int ship = fleet->GetPlaceShipIndex(place);
            if (ship != kNoShip && (ship < 0 || ship >= kShipCount))
                std::abort();
        }
    }
    for (int t = 0; t < kTownCount; ++t)
        if (GetTownElement()->GetTown(t)->GetStatus() > kStatusNormal)
            std::abort();
    for (int f = 0; f < kForceCount; ++f) {
        const CForce* force = GetForceElement()->GetForce(f);
        if (!IsForceOrNone(force->GetOverlord()) || !IsForceOrNone(force->GetAllianceTarget()) ||
            (force->GetAiPlan() > kPlanAttack && force->GetAiPlan() != kPlanNone) || !IsForceOrNone(force->GetAiTarget()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InstallFuzzServices();
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    g_hero = int(size % 4);
    if (!g_world.InitNewGame(SGameSeed(g_hero)))
        std::abort();
    g_gameState = kGamePlaying;
    g_event.ResetFlagsAndCounters();
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint32_t word;
        std::memcpy(&word, data + i, 4);
        const int result = SEventReferenceData{word}.Evaluate();
        if (result < 0 || result > 2)
            std::abort();
        (void)IsComparisonTrue(result, int(word & 7));
        if (word >> SEventUpdateData::kKindShift == kDaysPass)
            word &= ~0xFFFCu;
        SEventUpdateData{word}.Apply();
    }
    CheckRecords();
    // A world that holds only values of meaning reads back whole.
    const std::vector<uint8_t> saved = SavedWorld();
    CSaveDataFile in;
    in.BeginFields(saved.data(), saved.size(), 0);
    if (!g_world.Load(in) || SavedWorld() != saved)
        std::abort();
    g_gameState = kGameTitle;
    return 0;
}
