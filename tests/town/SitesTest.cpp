// The sites of a town over the sample world: the town's day, the discovery
// through the running site with the fame credited once and doubled for the
// first protagonist, its wave without input or pointer, no day scene on
// the discovering visit, the church's
// scene on the town's day with its day and mood, the gains by kind, and the
// demand spread that finds no other town of the player's.
#include "tests/town/TownFixture.h"
#include "engine/CDisplayManager.h"
#include "town/CMpRemains.h"
#include "ui/CViewManager.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"

using namespace towntest;

namespace {

class Sites : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        for (int t = 0; t < kTownCount && m_town == kNoTown; ++t)
            if (Town(t) && Town(t)->GetSiteIndex() != kNoRemains && Town(t)->HasPlace(kPlaceChurch))
                m_town = t;
        ASSERT_NE(m_town, kNoTown) << "a sample town with a church and a site";
        Town(m_town)->SetNormal();
        LieIn(m_town);
    }
    CRemains* Site() const { return GetRemainsElement()->GetRemains(Town(m_town)->GetSiteIndex()); }
    int RegionShare() const { return PlayerForce()->GetShare(Town(m_town)->GetRegion()); }
    static uint32_t Steps() { return GetWorld()->GetStepCount(); }
    static int Today()
    {
        int month = 0, day = 0, step = 0;
        GetWorld()->GetDate(&month, &day, &step);
        return day + 1;
    }
    // Days pass until the town's own day.
    void WaitForTheTownsDay() const
    {
        for (int i = 0; i < 40 && Today() != GetTownSiteDay(m_town); ++i)
            for (int s = 0; s < 48; ++s)
                StepWorld();
    }
    static void Visit(int place)
    {
        screenstest::CAutoReader reader;
        viewtest::QuitAfter guard(3000);
        CMpRemains().Run(nullptr, place);
    }

    int m_town = kNoTown;
};

} // namespace

TEST(SiteDays, EachTownHasItsDayOfTheMonth)
{
    struct Case {
        int town, day;
    } const cases[] = {{0, 2}, {26, 28}, {27, 1}, {28, 2}, {54, 28}, {96, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(GetTownSiteDay(c.town), c.day) << c.town;
}

TEST_F(Sites, TheFirstVisitFindsTheSiteOnceWithoutADayScene)
{
    ASSERT_EQ(GetHero(), 0);
    ASSERT_FALSE(Site()->IsFound());
    WaitForTheTownsDay();
    const int share = RegionShare();
    const uint32_t before = Steps();
    // The wave over the picture takes no input and hides the pointer.
    CTv4Mouse* mouse = g_displayManager.GetMouse();
    int waveFrames = 0;
    {
        Watcher wave([&] {
            waveFrames += g_viewManager.IsInputSuspended() && (!mouse || !mouse->IsShown());
        });
        Visit(kPlaceChurch);
    }
    EXPECT_GT(waveFrames, 30) << "the wave's frames";
    EXPECT_FALSE(g_viewManager.IsInputSuspended());
    if (mouse)
        EXPECT_TRUE(mouse->IsShown());
    EXPECT_TRUE(Site()->IsFound());
    EXPECT_EQ(RegionShare(), share + 2) << "the church's one point, doubled for the first protagonist";
    EXPECT_EQ(Steps(), before) << "the discovering visit runs no scene";
    // Found already: the next visit credits nothing, but on the town's day
    // the church's scene passes a day.
    Visit(kPlaceChurch);
    EXPECT_EQ(RegionShare(), share + 2);
    EXPECT_EQ(Steps(), before + 48);
}

TEST_F(Sites, TheChurchsSceneRestsThoseWhoseSpiritMatches)
{
    Site()->m_flags = 1;
    const int player = CForceElement::GetPlayerForceIndex();
    std::vector<CPerson*> crew;
    for (int p = 0; p < kPersonCount; ++p)
        if (CPerson* person = GetPersonElement()->GetPerson(p); person && person->GetForce() == player) {
            person->SetMood(kMoodIrritated);
            crew.push_back(person);
        }
    ASSERT_FALSE(crew.empty());
    WaitForTheTownsDay();
    Visit(kPlaceChurch);
    for (CPerson* person : crew) {
        const int match = person->GetAttribute(kSpirit) % 3 == m_town % 3;
        EXPECT_EQ(person->GetMood(), match ? kMoodAtEase : kMoodIrritated) << person->GetName();
    }
}

TEST_F(Sites, GainsByKind)
{
    CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    struct Case {
        int kind;
        uint32_t aHit, bHit, aMiss, bMiss;
    } const cases[] = {
        {0, 0, 400, 0, 50}, {1, 200, 0, 100, 0}, {3, 0, 300, 0, 100}, {4, 0, 20, 0, 20}, {5, 50, 100, 50, 100},
    };
    const int attribute[] = {kIntellect, kAgility, 7, kLuck, 7, kCharm};
    const int modulus[] = {5, 5, 3, 4, 1, 3};
    for (const Case& c : cases) {
        // A town index the hero's attribute matches, and one it misses (read
        // again each time: experience can raise it).
        for (int hit : {1, 0}) {
            if (!hit && modulus[c.kind] == 1)
                continue;
            const int value = attribute[c.kind] == 7 ? 0 : hero->GetAttribute(attribute[c.kind]);
            const int town = hit ? value % modulus[c.kind] : (value + 1) % modulus[c.kind];
            const uint32_t a = hero->GetExperienceA(), b = hero->GetExperienceB();
            ApplySiteGains(c.kind, town);
            EXPECT_EQ(hero->GetExperienceA() - a, hit ? c.aHit : c.aMiss) << c.kind << " " << hit;
            EXPECT_EQ(hero->GetExperienceB() - b, hit ? c.bHit : c.bMiss) << c.kind << " " << hit;
        }
    }
    // The long walks wear a tenth of the life away, never the last point.
    hero->SetLifePoints(1);
    ApplySiteGains(7, 0);
    EXPECT_EQ(hero->GetLifePoints(), 1);
    hero->SetLifePoints(100);
    ApplySiteGains(6, 0);
    EXPECT_EQ(hero->GetLifePoints(), 90);
}

TEST_F(Sites, DemandSpreadsOnlyToTheOtherTownsOfThePlayer)
{
    const int player = CForceElement::GetPlayerForceIndex();
    for (int t = 0; t < kTownCount; ++t)
        if (t != m_town && Town(t))
            Town(t)->LowerShare(player, 100000);
    // Seven tokens always pass the chance; with no other town of the
    // player's there is nowhere to send the demand.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SpreadSiteDemand(kPlaceCityGate, 7), kNoTown);
    // One town of the player's: it comes to demand goods made here.
    CTown* other = Town(m_town == 0 ? 1 : 0);
    ASSERT_TRUE(other->RaiseShare(player, 10, 1, 1));
    ASSERT_TRUE(Town(m_town)->IsProductAvailable(0));
    EXPECT_EQ(SpreadSiteDemand(kPlaceRuins, 7), other->GetIndex());
    const int goods = Town(m_town)->GetProductGoods(0, 0);
    EXPECT_NE(other->FindDemand(goods), 3) << "slot 0 is always reached";
    const int value = other->GetDemand(goods);
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 5);
}
