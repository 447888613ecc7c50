// The sample world's persons, forces, cultures and goods: the built-in
// tables agree with their source, the fixed records fit the rules and the
// geography, a new game of every protagonist saves and loads whole and runs
// its periodic rules, and the portraits.
#include "engine/CSurface.h"
#include "engine/Cp949.h"
#include "game/CTv4Game.h"
#include "game/SSceneDesc.h"
#include "tests/support/TempFolder.h"
#include "tests/world/TestWorldHost.h"
#include "tools/geo/GeoSource.h"
#include "tools/records/RecordSource.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/UiPictures.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/BuiltInTables.h"

#include <gtest/gtest.h>
#include <cstring>
#include <set>

namespace {

const char* Cp(const char* utf8)
{
    return utf8 ? Cp949(utf8) : nullptr;
}

bool SameText(const char* a, const char* b)
{
    return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
}

// The sample world's records as the libraries hold them.
const CFixedDataSource* Sample(int protagonist)
{
    static const std::unique_ptr<CDllManager> libraries[2] = {worlddata::LoadBuiltInWorldData(0),
                                                              worlddata::LoadBuiltInWorldData(1)};
    return libraries[CDllManager::LibraryOf(protagonist)].get();
}

std::vector<uint8_t> SaveBody()
{
    CSaveDataFile file;
    file.BeginFields(CSaveDataFile::kWriting, CSaveDataFile::kFormatVersion);
    g_world.SaveAll(file);
    return file.GetBody();
}

TEST(SampleRecordsTest, BuiltInTablesAgreeWithTheirSource)
{
    // On a difference: tv4data recordtables world/tables/BuiltInTables.cpp
    for (int p = 0; p < kPersonCount; ++p) {
        const records::SPersonSource& s = records::g_persons[p];
        EXPECT_TRUE(SameText(g_personNameTable[p].first, Cp(s.first))) << p;
        EXPECT_TRUE(SameText(g_personNameTable[p].family, Cp(s.family))) << p;
        EXPECT_TRUE(SameText(g_personNameTable[p].middle, Cp(s.middle))) << p;
    }
    for (int f = 0; f < kForceCount; ++f)
        EXPECT_STREQ(g_forceNameTable[f], Cp949(records::g_forces[f].name)) << f;
    for (int c = 0; c < kCultureCount; ++c) {
        EXPECT_STREQ(g_cultureTable[c].name, Cp949(records::g_cultures[c].name)) << c;
        EXPECT_EQ(g_cultureTable[c].region, records::g_cultures[c].region) << c;
        for (int g = 0; g < kTradingItemCount; ++g)
            EXPECT_EQ(g_cultureTable[c].prices[g], records::GetCulturePrice(c, g)) << c << " " << g;
    }
    for (int g = 0; g < kTradingItemCount; ++g) {
        const records::SGoodsSource& s = records::g_goods[g];
        EXPECT_STREQ(g_goodsTable[g].name, Cp949(s.name)) << g;
        EXPECT_EQ(g_goodsTable[g].basePrice, s.basePrice) << g;
        EXPECT_EQ(g_goodsTable[g].kind, s.kind) << g;
        EXPECT_EQ(g_goodsTable[g].keyItem, s.keyItem) << g;
        EXPECT_EQ(g_goodsTable[g].developmentPerGrade, records::GetDevelopmentPerGrade(g)) << g;
        EXPECT_EQ(g_goodsTable[g].flags, s.onMarket) << g;
    }
    // The geography's regions of the cultures are the table's.
    for (int c = 0; c < kCultureCount; ++c)
        EXPECT_EQ(geo::GetCultureRegion(c), g_cultureTable[c].region) << c;
}

TEST(SampleRecordsTest, RecordsFitTheRulesAndTheWorld)
{
    const CFixedDataSource& data = *Sample(0);
    // The protagonists' names fit the profile's fields; each leads the
    // force the game gives him, from a town of that force's culture.
    const int heroForces[kHeroCount] = {0, 2, 1, 3, 20, 13, 21};
    for (int h = 0; h < kHeroCount; ++h) {
        SGameSeed seed(h);
        SPersonNameParts names = GetPersonNameParts(h);
        EXPECT_STREQ(seed.firstName, names.first) << h;
        EXPECT_STREQ(seed.thirdName, names.family ? names.family : "") << h;
        EXPECT_STREQ(seed.forceName, g_forceNameTable[heroForces[h]]) << h;
        EXPECT_EQ(data.GetFixPerson(h)->force, heroForces[h]) << h;
        EXPECT_EQ(data.GetFixForce(heroForces[h])->leader, h) << h;
        EXPECT_EQ(GetZodiacSignOf(seed.birthMonth, seed.birthDay), data.GetFixPerson(h)->zodiac) << h;
    }
    std::set<int> homePorts;
    for (int f = 0; f < kForceCount; ++f) {
        const SFixedForce* r = data.GetFixForce(f);
        EXPECT_LT(std::strlen(g_forceNameTable[f]), 19u) << f;
        ASSERT_LT(r->leader, kPersonCount) << f;
        EXPECT_EQ(data.GetFixPerson(r->leader)->force, f) << f;
        ASSERT_LT(r->homePort, kTownCount) << f;
        EXPECT_TRUE(homePorts.insert(r->homePort).second) << "home port " << int(r->homePort) << " twice";
        int region = g_cultureTable[geo::g_townSites[r->homePort].culture].region;
        EXPECT_GT(r->shares[region], 0) << f;
        for (int other = 0; other < kForceCount; ++other) {
            EXPECT_EQ(r->relations[other], data.GetFixForce(other)->relations[f]) << f << " " << other;
            EXPECT_LE(r->friendships[other], 100);
        }
        EXPECT_EQ(r->friendships[f], 100);
        EXPECT_LE(r->kind, 3);
    }
    // Where the computer turn expects them: forces 0 and 6 at home in the
    // Mediterranean, 15 and 16 in the East Indies, protagonist 6 a vassal.
    auto homeRegion = [&](int f) { return g_cultureTable[geo::g_townSites[data.GetFixForce(f)->homePort].culture].region; };
    EXPECT_EQ(homeRegion(0), 1);
    EXPECT_EQ(homeRegion(6), 1);
    EXPECT_EQ(homeRegion(15), 4);
    EXPECT_EQ(homeRegion(16), 4);
    EXPECT_EQ(data.GetFixForce(21)->overlord, 19);
    for (int p = 0; p < kPersonCount; ++p) {
        const SFixedPerson* r = data.GetFixPerson(p);
        EXPECT_TRUE(r->force < kForceCount || r->force == kNoForce) << p;
        EXPECT_LE(r->personType, 8) << p;
        EXPECT_LE(r->faceCrop, 6) << p;
        EXPECT_TRUE(r->zodiac < 12 || r->zodiac == 13) << p;
        EXPECT_LE(r->experienceA, 300000u) << p;
        for (uint8_t a : r->attributes) {
            EXPECT_GE(a, 5) << p;
            EXPECT_LE(a, 100) << p;
        }
        EXPECT_TRUE(r->portrait < sample::kBustUpCount || r->portrait >= 220) << p;
        ASSERT_NE(g_personNameTable[p].first, nullptr) << p;
    }
    // The stock sailors and the town staff are people of their culture.
    for (int c = 0; c < kCultureCount; ++c)
        for (int place = 0; place <= 12; ++place)
            EXPECT_LT(GetTownStaffEntry(c, place), kPersonCount);
    // A strong leader can plan to grow: some leader's leadership is above 200.
    int strong = 0;
    g_hero = 0;
    SGameSeed seed(0);
    seed.worldData = &data;
    g_world.InitNewGame(seed);
    for (int f = 0; f < kForceCount; ++f)
        strong += GetForceElement()->GetForce(f)->GetLeaderSkill(kSkillLeadership) > 200;
    EXPECT_GE(strong, 2);
    // The event scripts' fleet waits out of use under the sea creature.
    const CFleet* event = GetFleetElement()->GetFleet(CFleetElement::kEventFleet);
    EXPECT_EQ(event->GetCommanderIndex(), kSeaCreaturePerson);
    EXPECT_FALSE(event->IsInUse());
}

TEST(SampleRecordsTest, EveryProtagonistsWorldSavesLoadsAndRuns)
{
    testsupport::TempFolder folder;
    const CQuietWorldHost host; // messages go nowhere, every question is answered no
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    int savedState = g_gameState;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        g_game.StartNewGame(SGameSeed(hero, 0));
        const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
        EXPECT_STREQ(player->GetFirstName(), GetPersonNameParts(hero).first) << hero;
        const CForce* own = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
        EXPECT_EQ(own->GetLeader(), player) << hero;
        EXPECT_TRUE(own->IsInUse()) << hero;
        EXPECT_STREQ(own->GetName(), player->GetForceName()) << hero;
        // Forces chose their plans at the new game.
        EXPECT_NE(GetForceElement()->GetForce(6)->GetAiPlan(), kPlanNone) << hero;

        // Two months of steps: persons, forces and goods run their rules.
        g_gameState = kGamePlaying;
        SeedRandom(uint64_t(hero) + 1);
        g_world.RunFirstStep();
        for (int s = 0; s < 61 * kStepsPerDay; ++s)
            ASSERT_TRUE(StepWorld()) << hero << " step " << s;
        EXPECT_GT(GetPersonElement()->GetPerson(74)->GetTotalExperience(),
                  Sample(hero)->GetFixPerson(74)->experienceA + Sample(hero)->GetFixPerson(74)->experienceB);

        // Saved, set up anew and loaded, the world saves the same bytes.
        std::vector<uint8_t> saved = SaveBody();
        int quit = 0;
        ASSERT_TRUE(g_game.SaveGameToSlot(3, &quit)) << hero;
        g_game.StartNewGame(SGameSeed((hero + 1) % kHeroCount, 0));
        ASSERT_TRUE(g_game.LoadGameFromSlot(3)) << hero;
        EXPECT_EQ(GetHero(), hero);
        EXPECT_EQ(SaveBody(), saved) << hero;
        EXPECT_STREQ(GetPersonElement()->GetPlayerPerson()->GetFirstName(), GetPersonNameParts(hero).first);
    }
    g_gameState = savedState;
    SetFixedDataOpener(nullptr);
    g_hero = 0;
}

TEST(SampleRecordsTest, PortraitsAreDistinctAndShowThePersonsFace)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteBustUps(ctx)) << ctx.Error();
    std::set<std::vector<uint8_t>> pictures;
    for (int n = 0; n < sample::kBustUpCount; ++n) {
        datakit::Canvas c = sample::DrawPortrait(n);
        std::vector<uint8_t> bytes;
        for (const datakit::Rgb& p : c.Pixels())
            bytes.insert(bytes.end(), {p.r, p.g, p.b});
        EXPECT_TRUE(pictures.insert(bytes).second) << "portrait " << n << " repeats another";
    }
    // Through the person: the whole portrait and its 80 × 96 face.
    g_hero = 0;
    SGameSeed seed(0);
    seed.worldData = Sample(0);
    g_world.InitNewGame(seed);
    for (int p : {0, 4, 27, 197, 230, 240}) {
        const CPerson* person = GetPersonElement()->GetPerson(p);
        std::unique_ptr<CSurface> bust(person->CreateBustUpSurface());
        ASSERT_NE(bust, nullptr) << p;
        EXPECT_EQ(bust->GetSize(), (SIZE{sample::kBustUpWidth, sample::kBustUpHeight})) << p;
        std::unique_ptr<CSurface> face(person->CreateFaceSurface());
        ASSERT_NE(face, nullptr) << p;
        EXPECT_EQ(face->GetSize(), (SIZE{80, 96})) << p;
    }
}

// The new-game screens' portraits of the protagonists (FirstGrp entries 6-12
// and the pictures 13-19) are each protagonist's own portrait: nearer to it
// than to any other protagonist's.
TEST(SampleRecordsTest, NewGamePortraitsShowTheProtagonists)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteFirstGrp(ctx)) << ctx.Error();
    std::vector<datakit::Canvas> own;
    for (int h = 0; h < kHeroCount; ++h)
        own.push_back(sample::DrawPortrait(records::GetPortraitOf(h)));
    struct SPlace {
        int first;
        RECT inside; // where the portrait fills the entry
    };
    for (SPlace place : {SPlace{6, {0, 0, 112, 144}}, SPlace{13, {4, 4, 204, 252}}}) {
        for (int h = 0; h < kHeroCount; ++h) {
            CSurface s;
            ASSERT_TRUE(s.LoadIndexedEntry("FirstGrp.tv4", place.first + h, place.first + h, 0));
            const plat::PixelSurface& px = *s.GetSurface();
            int w = place.inside.right - place.inside.left, ht = place.inside.bottom - place.inside.top;
            long distance[kHeroCount] = {};
            for (int y = 2; y < ht - 2; y += 3)
                for (int x = 2; x < w - 2; x += 3) {
                    uint32_t p = 0;
                    px.GetPixel(place.inside.left + x, place.inside.top + y, &p);
                    uint8_t r, g, b;
                    plat::PixelToRgb(px.Format(), p, &r, &g, &b);
                    for (int other = 0; other < kHeroCount; ++other) {
                        datakit::Rgb c = own[size_t(other)].At(x * 160 / w, y * 208 / ht);
                        distance[other] += std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b);
                    }
                }
            for (int other = 0; other < kHeroCount; ++other)
                EXPECT_TRUE(other == h || distance[h] < distance[other])
                    << "entry " << place.first + h << " is more like hero " << other;
        }
    }
}

} // namespace
