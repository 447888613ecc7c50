// What an officer says on the posts screen, for chosen officers in chosen
// cabins: by health, by mood, by post (the protagonists' tables with the
// gap of post 10, the cook's galley), resting, in a battle, while the
// restless step forward and after.
#include "screens/OfficerRemarks.h"
#include "tests/screens/DeckFixture.h"
#include "game/CEvent.h"

#include <string>

using namespace screenstest;

namespace {

constexpr int kCook = 27;
constexpr int kMarco = 18;
constexpr int kFluteKeeper = 30;

class OfficerRemarks : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        m_officer = FreePersons(1).at(0);
        Join(m_officer, 60);
        // A chapel on the small flagship for post 10.
        Ship(0)->SetCabinKind(13, 18);
        g_eventFlags.Set(2, true);
    }
    void TearDown() override
    {
        g_eventFlags.Set(2, false);
        g_game.SetCurrentDesc(SSceneDesc());
        DeckTest::TearDown();
    }
    int TypeOf(int p) const { return GetPersonElement()->GetPerson(p)->GetPersonType(); }

    int m_officer = kNoPerson;
};

} // namespace

TEST_F(OfficerRemarks, ChosenForChosenOfficers)
{
    const int o = m_officer, t = TypeOf(o);
    ASSERT_LE(o, 38) << "an officer with a work line of his own";
    constexpr int kUnplaced = -1;
    struct SCase {
        const char* what;
        int person, cabin, health, mood, mode;
        bool battle;
        int expected;
    };
    const SCase cases[] = {
        // Slot 5 is a deck cabin (post 15), 12 the private room, 13 the
        // chapel (post 10), 14 the captain's cabin, 8 the helm (post 6),
        // 9 a cargo hold (no post).
        {"post 15", o, 5, kHealthy, kMoodNormal, kRemarkNormal, false, 3093 + 9 * 14 + t},
        {"post 15 in battle", o, 5, kHealthy, kMoodNormal, kRemarkNormal, true, 3339 + 9 * 14 + t},
        {"post 6", o, 8, kHealthy, kMoodAtEase, kRemarkNormal, false, 3093 + 9 * 5 + t},
        {"tired", o, 5, kTired, kMoodNormal, kRemarkNormal, false, 1599 + t},
        {"seriously wounded", o, 5, kSeriouslyWounded, kMoodElated, kRemarkNormal, false, 1616 + t},
        {"ill", o, 5, kIll, kMoodNormal, kRemarkNormal, false, 1633 + t},
        {"dying", o, 5, kDying, kMoodNormal, kRemarkNormal, true, 1650 + t},
        {"dead", o, 5, kDead, kMoodNormal, kRemarkNormal, false, -1},
        {"elated", o, 5, kHealthy, kMoodElated, kRemarkNormal, false, 1667 + t},
        {"confused", o, 5, kHealthy, kMoodConfused, kRemarkNormal, false, 1701 + t},
        {"resting", o, 12, kHealthy, kMoodNormal, kRemarkNormal, false, 2902 + o},
        {"resting in battle", o, 12, kHealthy, kMoodNormal, kRemarkNormal, true, 2942 + o},
        {"in the hold", o, 9, kHealthy, kMoodNormal, kRemarkNormal, false, -1},
        {"without a cabin", o, kUnplaced, kHealthy, kMoodNormal, kRemarkNormal, false, -1},
        {"the protagonist, post 0", GetHero(), 14, kHealthy, kMoodNormal, kRemarkNormal, false, 2982},
        {"the protagonist in battle", GetHero(), 14, kHealthy, kMoodNormal, kRemarkNormal, true, 3228},
        {"the protagonist irritated", GetHero(), 14, kHealthy, kMoodIrritated, kRemarkNormal, false, 1693},
        // Post 10 has no line for protagonist 5: the first of its table.
        {"protagonist 5, post 10", 5, 13, kHealthy, kMoodNormal, kRemarkNormal, false, 3052},
        {"protagonist 6, post 10", 6, 13, kHealthy, kMoodNormal, kRemarkNormal, false, 3057},
        {"protagonist 6, post 10 in battle", 6, 13, kHealthy, kMoodNormal, kRemarkNormal, true, 3303},
        {"protagonist 4, post 6", 4, 8, kHealthy, kMoodNormal, kRemarkNormal, false, 2982 + 7 * 6 + 4},
        {"protagonist 3 tired", 3, 8, kTired, kMoodNormal, kRemarkNormal, false, 1608 + 3},
        {"the cook in the galley", kCook, 7, kHealthy, kMoodNormal, kRemarkNormal, false, 1597},
        {"the cook in the galley in battle", kCook, 7, kHealthy, kMoodNormal, kRemarkNormal, true, 1598},
        {"the cook elated", kCook, 7, kHealthy, kMoodElated, kRemarkNormal, false, 1683},
        {"the cook confused", kCook, 7, kHealthy, kMoodConfused, kRemarkNormal, false, 1717},
        {"the cook tired", kCook, 7, kTired, kMoodNormal, kRemarkNormal, false, 1615},
        // Stepping forward, everyone tells of his work; afterwards the
        // restless tell what troubles them, the others speak as ever.
        {"stepping forward", o, 5, kTired, kMoodNormal, kRemarkRestlessShown, false, 2902 + o},
        {"stepping forward in battle", o, 5, kHealthy, kMoodNormal, kRemarkRestlessShown, true, 2942 + o},
        {"a person without a work line", 40, 5, kHealthy, kMoodNormal, kRemarkRestlessShown, false, -1},
        {"restless Marco", kMarco, 5, kTired, kMoodNormal, kRemarkAfterRestless, false, 1718},
        {"after, not restless", o, 5, kHealthy, kMoodNormal, kRemarkAfterRestless, false, 3093 + 9 * 14 + t},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Data()->ClearCabins();
        if (c.person == kCook)
            Ship(0)->SetCabinKind(7, 15); // a galley
        else
            Ship(0)->SetCabinKind(7, 3);
        // The protagonist is in his own cabin already.
        if (c.cabin != kUnplaced && c.person != GetHero())
            Data()->SetCabinPerson(c.cabin, c.person);
        CPerson* p = GetPersonElement()->GetPerson(c.person);
        p->SetHealth(c.health);
        p->SetMood(c.mood);
        g_game.SetCurrentDesc(c.battle ? SSceneDesc::Battle(kNoFleet) : SSceneDesc::Sailing(0));
        EXPECT_EQ(GetOfficerRemarkNumber(c.person, c.mode), c.expected);
    }
}

TEST_F(OfficerRemarks, TheFluteKeeperWhileThePlayerHoldsTheFlute)
{
    Data()->SetCabinPerson(12, kFluteKeeper);
    EXPECT_EQ(GetOfficerRemarkNumber(kFluteKeeper, kRemarkRestlessShown), 2902 + kFluteKeeper);
    Give(20);
    ASSERT_TRUE(GetItemElement()->GetItem(20)->IsHeldByPlayer());
    EXPECT_EQ(GetOfficerRemarkNumber(kFluteKeeper, kRemarkRestlessShown), 2941);
    EXPECT_EQ(GetOfficerRemarkNumber(kFluteKeeper, kRemarkNormal), 2941) << "resting in the private room";
    g_game.SetCurrentDesc(SSceneDesc::Battle(kNoFleet));
    EXPECT_EQ(GetOfficerRemarkNumber(kFluteKeeper, kRemarkRestlessShown), 2981);
    EXPECT_NE(GetOfficerRemark(kFluteKeeper, kRemarkNormal), nullptr);
    EXPECT_EQ(GetOfficerRemark(244, kRemarkNormal), nullptr);
}
