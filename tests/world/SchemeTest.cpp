// Schemes: the slots and their order, due days and the sea-battle hold,
// the ten rules' effects, the wildcards of HasScheme, a ruined force's
// schemes, save and load.
#include "engine/Cp949.h"
#include "tests/support/Installed.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "ui/GameState.h"
#include "world/CWorldMessagePersons.h"
#include "world/math/Random.h"
#include "world/tables/PersonTables.h"

#include <string>
#include <vector>

namespace {

using peopletest::CTestFixedData;

// A force index, not a person index. Force 0 is led by person 0, while forces 3 to 8 are led here
// by persons 43 to 48, so an agent of 43 acts for force 3.
constexpr int kPlayer = 0;
constexpr int kAgent = 20;    // a forceless person of high skills
constexpr int kTownIndex = 10;

// These hand out the live objects of the global world, so whatever a test changes through them
// stays until TearDown or the next new game resets it.
CForce* Force(int f) { return GetForceElement()->GetForce(f); }
CScheme* Slot(int i) { return GetSchemeElement()->GetScheme(i); }
CPerson* Person(int p) { return GetPersonElement()->GetPerson(p); }

// Records messages, speakers and questions; answers questions as told.
class CSchemeHost : public peopletest::CRecordingHost {
public:
    void ShowSpeakerMessage(const CPerson* speaker, const char* text) const override
    {
        // A line is kept as "S43>2759:...", with -1 for a null speaker. The "S" keeps spoken lines
        // apart from plain messages, which begin with their number.
        shown.push_back("S" + std::to_string(speaker ? speaker->GetIndex() : -1) + ">" + text);
    }
    int AskYesNo(const char* text) const override
    {
        shown.push_back(std::string("Q>") + text);
        return answer;
    }
    // Matches only at the start of a line, so "374:" finds a plain message but not the same number
    // said by a speaker. It searches everything since the last clear, so a test that reuses the
    // host must empty shown first.
    bool Shows(const std::string& prefix) const
    {
        for (const std::string& s : shown)
            if (s.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    }
    // Matches anywhere in a line, for spoken messages whose speaker the test leaves open.
    bool Contains(const std::string& part) const
    {
        for (const std::string& s : shown)
            if (s.find(part) != std::string::npos)
                return true;
        return false;
    }
    int answer = 1;
};

class SchemeTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    void SetUp() override
    {
        savedState = g_gameState;
        // Forces 0-9 in use; the player is protagonist 0 (force 0).
        peopletest::LeadForces(data, 10);
        // The attributes are edited in the fixed data before NewGame is called with it, because
        // the new game is built from that data.
        for (uint8_t& a : data.persons[kAgent].attributes)
            a = 100;
        // Force 5's leader is no schemer.
        for (uint8_t& a : data.persons[45].attributes)
            a = 0;
        peopletest::NewGame(data, 0);
        // Only towns 0 to 10 are opened here. A test that needs another town, as the bribery test
        // does with 86, has to set it up itself.
        for (int t = 0; t <= kTownIndex; ++t) {
            CTown* town = GetTownElement()->GetTown(t);
            town->m_flags = CTown::kInUse;
            town->m_culture = 0;
            town->m_levels[0] = 1000;
        }
        // A day has 48 steps, so the clock stands at exactly day 10. A scheme set with a delay of
        // d days falls due at 480 + 48 * d.
        GetWorld()->stepCount = 480;
        g_gameState = kGamePlaying;
    }
    void TearDown() override
    {
        // Towns, fleet 10, the battle marker and the clock belong to the global world, so they are
        // put back here or they would leak into the next test.
        for (int t = 0; t < kTownCount; ++t)
            *GetTownElement()->GetTown(t) = CTown{};
        *Fleet() = CFleet{};
        GetMobileShipElement()->battleFleet = kNoFleet;
        GetWorld()->stepCount = 0;
        g_gameState = savedState;
    }
    // Fleet 10 of force 4, out raiding.
    static CFleet* Fleet() { return GetFleetElement()->GetFleet(10); }
    // Mission 0 without a town is the starting state that the ceasefire and lure tests compare
    // against. Calling this again also undoes a mission given by an earlier pass.
    static void PutFleetOut()
    {
        Fleet()->m_flags = CFleet::kAtSea;
        Fleet()->m_commander = 44;
        Fleet()->SetMission(0, kNoTown);
    }
    // Sets slot 14 and carries it out at once.
    void Run(int kind, int a, int t, int town = kNoTown, int x = kNoForce, int agent = kAgent)
    {
        // Set takes the third force last and the agent before the target, unlike Run. The delay is
        // 0 and Execute is called directly, so no calendar step is involved, and each call
        // overwrites slot 14.
        Slot(14)->Set(kind, a, agent, t, 0, town, x);
        Slot(14)->Execute();
    }
    // The friendship of t with a.
    static int F(int t, int a) { return Force(t)->GetFriendship(a); }
    // A running total: tests that carry out several schemes compare the difference from an earlier
    // reading.
    static uint32_t Exp(int p) { return Person(p)->GetExperienceB(); }

    CTestFixedData data;
    int savedState = 0;
};

TEST_F(SchemeTest, SetFindAndDueDaysInSlotOrder)
{
    for (int i = 0; i < kSchemeCount; ++i)
        EXPECT_FALSE(Slot(i)->IsInUse());
    EXPECT_EQ(Slot(3)->GetClassId(), 13);
    EXPECT_EQ(Slot(3)->GetSchemeIndex(), 3);
    EXPECT_TRUE(Slot(4)->Set(kSchemeBribery, 0, kAgent, 1, 2, 5, kNoForce));
    // Two days of delay: 480 + 2 * 48 = 576.
    EXPECT_EQ(Slot(4)->GetDueStep(), 480u + 96u);
    EXPECT_STREQ(Slot(4)->GetName(), Cp949("매수"));
    // Kinds run from 0 to 9, so 10 is the first bad one. Set reports false yet still fills the
    // slot, and the caller has to clear it.
    EXPECT_FALSE(Slot(5)->Set(10, 0, kAgent, 1, 0, 5, kNoForce)); // stored all the same
    EXPECT_TRUE(Slot(5)->IsInUse());
    EXPECT_EQ(GetSchemeKindName(10), nullptr);
    // The range is half open: slots 4 and 5 are taken, so the first free one in 4 to 13 is 6. With
    // 14 to 23 filled below, the second range has none left and gives null.
    EXPECT_EQ(GetSchemeElement()->FindFreeScheme(4, 14), Slot(6));
    for (int i = 14; i < 24; ++i)
        Slot(i)->Set(kSchemeGoodwill, 1, kAgent, 2, 5, kNoTown, kNoForce);
    EXPECT_EQ(GetSchemeElement()->FindFreeScheme(14, 24), nullptr);
    for (int i = 4; i < 24; ++i)
        Slot(i)->Clear();

    // Two declarations between one pair: the lower slot goes first, the
    // higher one finds them at war already and does nothing.
    CSchemeHost host;
    // Slot 16 is filled before slot 15 on purpose, so that the result shows the slot number
    // deciding the order and not the order of the Set calls.
    Slot(16)->Set(kSchemeDeclarationOfWar, 3, 43, 4, 0, kNoTown, kNoForce);
    Slot(15)->Set(kSchemeDeclarationOfWar, 4, 44, 3, 0, kNoTown, kNoForce);
    Slot(17)->Set(kSchemeDeclarationOfWar, 5, 45, 6, 1, kNoTown, kNoForce);
    GetSchemeElement()->OnCalendarStep(SCalendar(480));
    EXPECT_TRUE(Force(3)->IsAtWarWith(4));
    // Slot 15 declares the war and its agent 44 earns 50. Slot 16 then finds the pair at war, so
    // agent 43 earns nothing, yet its slot is freed as well.
    EXPECT_EQ(Exp(44), 50u);
    EXPECT_EQ(Exp(43), 0u);
    EXPECT_FALSE(Slot(15)->IsInUse());
    EXPECT_FALSE(Slot(16)->IsInUse());
    // One day later, not before.
    GetSchemeElement()->OnCalendarStep(SCalendar(527));
    // Slot 17 was set with one day of delay, so it is due at 480 + 48 = 528; step 527 is the last
    // one that must leave it alone.
    EXPECT_TRUE(Slot(17)->IsInUse());
    GetSchemeElement()->OnCalendarStep(SCalendar(528));
    EXPECT_FALSE(Slot(17)->IsInUse());
    EXPECT_TRUE(Force(5)->IsAtWarWith(6));
}

TEST_F(SchemeTest, ASeaBattleHoldsTheDiplomacyOfThePlayerOnly)
{
    CSchemeHost host;
    host.answer = 0;
    // A ceasefire does nothing between forces that are not at war, so without this the question
    // expected at the end would not be asked.
    Force(3)->SetRelation(kPlayer, kRelationAtWar, kNoForce);
    GetTownElement()->GetTown(5)->m_shares[0] = {kPlayer, 10};
    // Any scheme step taken while battleFleet names a fleet counts as falling within a sea battle;
    // kNoFleet ends it.
    GetMobileShipElement()->battleFleet = 0;
    Slot(4)->Set(kSchemeCeasefire, 3, 43, kPlayer, 0, kNoTown, kNoForce);           // waits
    Slot(5)->Set(kSchemeBribery, 3, 43, kPlayer, 0, 5, kNoForce);                   // carried out
    Slot(6)->Set(kSchemeDeclarationOfWar, 5, 45, 6, 0, kNoTown, kNoForce);          // carried out
    Slot(7)->Set(kSchemeIntimidation, kPlayer, kAgent, 7, 0, kNoTown, kNoForce);    // waits
    // All four are due now. The hold needs both a diplomatic kind and the player as one side: the
    // bribery aimed at him and the war between forces 5 and 6 go ahead.
    GetSchemeElement()->OnCalendarStep(SCalendar(480));
    EXPECT_TRUE(Slot(4)->IsInUse());
    EXPECT_FALSE(Slot(5)->IsInUse());
    EXPECT_FALSE(Slot(6)->IsInUse());
    EXPECT_TRUE(Slot(7)->IsInUse());
    EXPECT_FALSE(host.Shows("Q>"));
    GetMobileShipElement()->battleFleet = kNoFleet;
    // The held schemes were due at 480 and are carried out at 528, so a scheme that has passed its
    // due step is still picked up later. An exact match on the due step would lose them.
    GetSchemeElement()->OnCalendarStep(SCalendar(528));
    EXPECT_FALSE(Slot(4)->IsInUse());
    EXPECT_FALSE(Slot(7)->IsInUse());
    EXPECT_TRUE(host.Shows("Q>382:"));
}

TEST_F(SchemeTest, HasSchemeMatchesWildcardsAndRuinCancels)
{
    Slot(0)->Set(kSchemeRumour, 3, 43, 4, 3, 7, kNoForce);
    Slot(14)->Set(kSchemeForgery, 5, 45, 6, 3, kNoTown, 3);
    Slot(15)->Set(kSchemeGoodwill, 8, 48, 3, 3, kNoTown, kNoForce);
    Slot(16)->Set(kSchemeGoodwill, 8, 48, 9, 3, kNoTown, kNoForce);
    // In a query kNoForce and kNoTown match anything: the rumour in town 7 is found with no town
    // or with 7, but not with 8. Acting and target force are not interchangeable, as the row with
    // 4 and 3 swapped shows.
    struct Case {
        int kind, a, t, x, town, expected;
    } cases[] = {
        {kSchemeRumour, 3, 4, kNoForce, kNoTown, 1}, {kSchemeRumour, 3, 4, kNoForce, 7, 1},
        {kSchemeRumour, 3, 4, kNoForce, 8, 0},       {kSchemeRumour, 4, 3, kNoForce, 7, 0},
        {kSchemeForgery, 5, 6, 3, kNoTown, 1},       {kSchemeForgery, 5, 6, 2, kNoTown, 0},
        {kSchemeForgery, 5, 6, kNoForce, kNoTown, 1}, {kSchemeBribery, 3, 4, kNoForce, kNoTown, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSchemeElement()->HasScheme(c.kind, c.a, c.t, c.x, c.town), c.expected)
            << c.kind << " " << c.a << " " << c.t << " " << c.x << " " << c.town;
    CSchemeHost host;
    // Force 3 appears once as acting force, once as third and once as target, and each of those
    // slots must be emptied. Slot 16, between 8 and 9, shows that other schemes of force 8
    // survive.
    Force(3)->Ruin();
    EXPECT_FALSE(Slot(0)->IsInUse());  // acting
    EXPECT_FALSE(Slot(14)->IsInUse()); // third
    EXPECT_FALSE(Slot(15)->IsInUse()); // target
    EXPECT_TRUE(Slot(16)->IsInUse());
    EXPECT_EQ(Exp(43), 0u); // cancelled, not carried out
}

TEST_F(SchemeTest, SaveAndLoadKeepTenBytesASlotAndRefuseDamage)
{
    Slot(2)->Set(kSchemeForgery, 5, 243, 6, 2, kNoTown, 7);
    Slot(20)->Set(kSchemeBribery, 1, 41, 2, 1, 96, kNoForce);
    datakit::Bytes bytes = peopletest::RoundTrip([](CSaveDataFile& f) { return GetSchemeElement()->Save(f); },
                                                 [](CSaveDataFile& f) {
                                                     // The slots are emptied before loading, so the
                                                     // values checked afterwards can only come from the
                                                     // file and not from what was left in memory.
                                                     GetSchemeElement()->CSchemeElement::InitNewGame(SGameSeed(0));
                                                     return GetSchemeElement()->CSchemeElement::Load(f);
                                                 });
    // 24 slots of 10 bytes. The check is an ASSERT because the code below indexes into the bytes.
    ASSERT_EQ(bytes.size(), 240u);
    EXPECT_EQ(Slot(2)->GetKind(), kSchemeForgery);
    EXPECT_EQ(Slot(2)->GetAgent(), 243);
    EXPECT_EQ(Slot(2)->GetThird(), 7);
    EXPECT_EQ(Slot(2)->GetDueStep(), 480u + 96u);
    EXPECT_EQ(Slot(20)->GetTown(), 96);
    EXPECT_FALSE(Slot(3)->IsInUse());
    // Slot 2 starts at byte 20: kind, acting force, agent, target, town, third force, then the due
    // step in four bytes, lowest first. Here 0x0240 is 576, and 98 is what is stored for no town.
    const uint8_t slot2[10] = {7, 5, 243, 6, 98, 7, 0x40, 0x02, 0, 0};
    EXPECT_TRUE(std::equal(slot2, slot2 + 10, bytes.begin() + 20));
    auto load = [](CSaveDataFile& f) { return GetSchemeElement()->CSchemeElement::Load(f); };
    // Offsets 20 to 25 are the six one-byte fields of slot 2, each given a value out of its range.
    // Town 97 is refused although 96, held by slot 20, and 98 for none are accepted.
    struct Damage {
        int offset, value;
    } damages[] = {{20, 10}, {20, 12}, {21, 25}, {22, 245}, {23, 26}, {24, 97}, {25, 25}};
    for (const Damage& d : damages) {
        // Each case starts from a fresh copy, so exactly one byte is wrong when the load is
        // refused.
        datakit::Bytes bad = bytes;
        bad[d.offset] = uint8_t(d.value);
        EXPECT_FALSE(peopletest::LoadsSound(bad, load)) << d.offset << "=" << d.value;
    }
    // A free slot's leftovers are not checked.
    datakit::Bytes freeSlot = bytes;
    // Byte 31 is the acting force of slot 3, which is free; in the used slot 2 even 25 is refused
    // there.
    freeSlot[30 + 1] = 200;
    EXPECT_TRUE(peopletest::LoadsSound(freeSlot, load));
}

TEST_F(SchemeTest, GoodwillGainsRefusalsAndMessages)
{
    CSchemeHost host;
    // At friendship 100 the gain is 0: no message 374, the agent gains 10.
    Force(3)->AddFriendship(kPlayer, 100);
    Run(kSchemeGoodwill, kPlayer, 3);
    EXPECT_EQ(F(3, kPlayer), 100);
    EXPECT_EQ(Exp(kAgent), 10u);
    EXPECT_FALSE(host.Shows("374:"));
    EXPECT_TRUE(host.Shows("373:"));
    EXPECT_TRUE(host.Shows("S43>2759:"));
    // At war, friendship 20 is never refused; 19 is, now and then.
    int refusals = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        for (int f : {19, 20}) {
            // Seeding again for each friendship gives 19 and 20 the same random numbers, so only
            // the threshold can make their outcomes differ.
            SeedRandom(uint64_t(seed));
            Force(5)->SetRelation(4, kRelationAtWar, kNoForce);
            // Adding the difference sets the friendship to exactly f, whatever the previous pass
            // left.
            Force(5)->AddFriendship(4, f - F(5, 4));
            Run(kSchemeGoodwill, 4, 5, kNoTown, kNoForce, 44);
            // A refusal costs one point, so 19 falling to 18 marks one; an accepted goodwill must
            // raise the value. The count checked after the loop proves that the refusal branch was
            // reached at all.
            if (F(5, 4) == f - 1) {
                EXPECT_EQ(f, 19);
                ++refusals;
            } else {
                EXPECT_GT(F(5, 4), f);
            }
        }
    }
    EXPECT_GT(refusals, 0);
    // Towards the player: his messages, and the leader of A becomes known.
    host.shown.clear();
    Run(kSchemeGoodwill, 6, kPlayer, kNoTown, kNoForce, 46);
    EXPECT_TRUE(host.Shows("375:"));
    EXPECT_TRUE(host.Shows("394:"));
    EXPECT_GT(Force(6)->GetLeaderAcquaintance(), 0);
}

TEST_F(SchemeTest, AgreementsAnnulmentsAndWars)
{
    CSchemeHost host;
    // The player is asked; yes allies him with A against X.
    host.answer = 1;
    Run(kSchemeAgreement, 3, kPlayer, kNoTown, 5, 43);
    EXPECT_TRUE(host.Shows("Q>376:"));
    EXPECT_EQ(Force(kPlayer)->GetRelation(3), kRelationAllied);
    EXPECT_EQ(Force(3)->GetAllianceTarget(), 5);
    EXPECT_EQ(Exp(43), 100u);
    EXPECT_EQ(Exp(0), 150u);
    // The same third force again changes nothing and gives no experience.
    host.shown.clear();
    // Force 3's alliance is already aimed at 5, so not even the question is asked.
    Run(kSchemeAgreement, 3, kPlayer, kNoTown, 5, 43);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(Exp(43), 100u);
    // Refused by the player: message 378.
    host.answer = 0;
    Run(kSchemeAgreement, 4, kPlayer, kNoTown, 5, 44);
    EXPECT_TRUE(host.Shows("378:"));
    EXPECT_EQ(Force(kPlayer)->GetRelation(4), kRelationNormal);

    // The friendship bounds are inclusive because the change is partly random. Rows where the
    // relation does not fit the scheme expect no change at all, in friendship or in experience.
    struct Case {
        int kind, before, after, expMin, expMax, fMin, fMax;
    } cases[] = {
        {kSchemeAnnulment, kRelationAllied, kRelationNormal, 50, 50, -6, 3},
        {kSchemeAnnulment, kRelationNormal, kRelationNormal, 0, 0, 0, 0},
        {kSchemeDeclarationOfWar, kRelationAllied, kRelationAtWar, 50, 50, -25, -16},
        {kSchemeDeclarationOfWar, kRelationAtWar, kRelationAtWar, 0, 0, 0, 0},
        {kSchemeCeasefire, kRelationNormal, kRelationNormal, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Force(7)->SetRelation(8, c.before, kNoForce);
        // Read after SetRelation, so only what the scheme itself changes is measured.
        int f0 = F(7, 8);
        uint32_t e0 = Exp(48);
        Run(c.kind, 8, 7, kNoTown, kNoForce, 48);
        EXPECT_EQ(Force(7)->GetRelation(8), c.after) << c.kind;
        EXPECT_GE(Exp(48) - e0, uint32_t(c.expMin)) << c.kind;
        EXPECT_LE(Exp(48) - e0, uint32_t(c.expMax)) << c.kind;
        EXPECT_GE(F(7, 8) - f0, c.fMin) << c.kind;
        EXPECT_LE(F(7, 8) - f0, c.fMax) << c.kind;
    }
}

TEST_F(SchemeTest, ACeasefireOfferedToThePlayerFollowsHisAnswer)
{
    CSchemeHost host;
    for (int answer : {0, 1}) {
        host.answer = answer;
        host.shown.clear();
        // The second pass needs the same start as the first: the fleet on mission 0 and the two
        // forces at war, whatever the first answer led to.
        PutFleetOut();
        Force(4)->SetRelation(kPlayer, kRelationAtWar, kNoForce);
        int f0 = F(4, kPlayer);
        uint32_t e0 = Exp(0);
        Run(kSchemeCeasefire, 4, kPlayer, kNoTown, kNoForce, 44);
        EXPECT_EQ(Force(4)->GetRelation(kPlayer), answer ? kRelationNormal : kRelationAtWar);
        // Accepted, A calls its fleets home.
        EXPECT_EQ(Fleet()->GetMission(), answer ? 3 : 0);
        EXPECT_EQ(Fleet()->GetMissionTarget(), answer ? 4 : kNoTown);
        EXPECT_EQ(host.Shows("383:"), answer == 1);
        EXPECT_EQ(host.Shows("378:"), answer == 0);
        if (answer)
            EXPECT_GE(F(4, kPlayer) - f0, 16);
        else
            EXPECT_LT(F(4, kPlayer), f0);
        // The player's leader gains 150 whether he accepts or refuses.
        EXPECT_EQ(Exp(0) - e0, 150u);
    }
}

TEST_F(SchemeTest, IntimidationOfAShareLessForceAndForgery)
{
    CSchemeHost host;
    // T has no share: the division takes 1; the outcome is either vassalage
    // with more friendship or resistance with less.
    for (int r = 0; r < kRegionCount; ++r)
        Force(3)->AddShare(r, -Force(3)->GetShare(r));
    Force(4)->AddShare(0, 1000);
    int submitted = 0;
    // The outcome is random, so seeds are tried until force 3 submits once. Passes before that
    // check resistance, where friendship falls from 100 to 84 or less.
    for (int seed = 1; seed <= 30 && !submitted; ++seed) {
        SeedRandom(uint64_t(seed));
        Force(3)->AddFriendship(4, 100);
        Run(kSchemeIntimidation, 4, 3, kNoTown, kNoForce, 44);
        if (Force(3)->GetOverlord() == 4) {
            ++submitted;
            EXPECT_EQ(F(3, 4), 100);
        } else {
            EXPECT_LE(F(3, 4), 84);
        }
    }
    EXPECT_EQ(submitted, 1);

    // A forgery against a friendship of 5 brings it to 0 and always to war;
    // the agent and T's leader gain 75 each.
    int done = 0;
    for (int seed = 1; seed <= 30 && !done; ++seed) {
        SeedRandom(uint64_t(seed));
        // Friendship and relation are set anew for each seed, so every try starts from 5 points
        // and peace.
        Force(5)->AddFriendship(6, 5 - F(5, 6));
        Force(5)->SetRelation(6, kRelationNormal, kNoForce);
        uint32_t e0 = Exp(kAgent), l0 = Exp(45);
        Run(kSchemeForgery, kPlayer, 5, kNoTown, 6);
        if (host.Shows("397:")) { // failed
            EXPECT_EQ(Exp(kAgent) - e0, 50u);
            // Without this the old 397 would still be found on the next seed, and a success would
            // be taken for a failure.
            host.shown.clear();
            continue;
        }
        done = 1;
        EXPECT_EQ(F(5, 6), 0);
        EXPECT_TRUE(Force(5)->IsAtWarWith(6));
        EXPECT_TRUE(host.Shows("396:"));
        EXPECT_EQ(Exp(kAgent) - e0, 75u);
        EXPECT_EQ(Exp(45) - l0, 75u);
    }
    EXPECT_TRUE(done);
    // Never against the player.
    host.shown.clear();
    Run(kSchemeForgery, 5, kPlayer, kNoTown, 6, 45);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(SchemeTest, ALuredFleetCallsAtTheTown)
{
    CSchemeHost host;
    PutFleetOut();
    // Only the player lures fleets.
    Run(kSchemeFleetLure, 3, 4, kTownIndex, kNoForce, 43);
    EXPECT_EQ(Fleet()->GetMission(), 0);
    EXPECT_EQ(Exp(43), 0u);
    int lured = 0;
    for (int seed = 1; seed <= 30 && !lured; ++seed) {
        SeedRandom(uint64_t(seed));
        host.shown.clear();
        Run(kSchemeFleetLure, kPlayer, 4, kTownIndex);
        lured = host.Shows("391:");
        // A lure that fails must leave the fleet on its raid, so the mission is checked on each
        // try and not only on the successful one.
        EXPECT_EQ(Fleet()->GetMission(), lured ? 3 : 0);
    }
    ASSERT_TRUE(lured);
    EXPECT_EQ(Fleet()->GetMissionTarget(), kTownIndex);
    EXPECT_EQ(host.sounds.back(), 1);
}

TEST_F(SchemeTest, RumoursLowerTheTargetsShare)
{
    CSchemeHost host;
    CTown* town = GetTownElement()->GetTown(kTownIndex);
    town->m_shares[0] = {3, 40};
    town->m_shares[1] = {4, 40};
    int lowered = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRandom(uint64_t(seed));
        // The share is restored for each seed, so every fall is measured from the same start and
        // falls do not add up.
        town->m_shares[0] = {3, 40};
        int before = town->GetShare(3);
        Run(kSchemeRumour, 4, 3, kTownIndex, kNoForce);
        int fall = before - town->GetShare(3);
        // A rumour either fails or takes 2 to 6 points; a fall of 1 would be wrong.
        EXPECT_TRUE(fall == 0 || (fall >= 2 && fall <= 6)) << fall;
        lowered += fall > 0;
    }
    EXPECT_GT(lowered, 0);
    // Between computer forces nothing is told.
    EXPECT_FALSE(host.Shows("398:") || host.Shows("399:") || host.Shows("400:"));
    // No share, no rumour and no experience.
    uint32_t e0 = Exp(kAgent);
    Run(kSchemeRumour, 4, 5, kTownIndex, kNoForce);
    EXPECT_EQ(Exp(kAgent), e0);
}

TEST_F(SchemeTest, BriberyPricesParticlesAndTheHalvedDeal)
{
    CSchemeHost host;
    host.answer = 1;
    CTown* town = GetTownElement()->GetTown(kTownIndex);
    // Three holders without A and more points than k: the price is halved
    // and A's share does not grow.
    struct Case {
        int levels;
        const char* particle;
    } cases[] = {{24, "를"}, {26, "을"}, {18, "를"}, {22, "을"}, {8, "를"}, {10, "를"}};
    for (const Case& c : cases) {
        int done = 0;
        for (int seed = 1; seed <= 60 && !done; ++seed) {
            // A deal lowers the shares and a bribe can fail with message 406, so the three holders
            // are put back before each try.
            town->m_shares[0] = {3, 30};
            town->m_shares[1] = {4, 20};
            town->m_shares[2] = {5, 20};
            town->m_levels[0] = uint16_t(c.levels);
            town->m_levels[1] = 0;
            host.shown.clear();
            SeedRandom(uint64_t(seed));
            uint32_t gold = Force(kPlayer)->GetGold();
            Run(kSchemeBribery, kPlayer, 3, kTownIndex);
            if (host.Shows("406:"))
                continue;
            done = 1;
            int price = c.levels / 2;
            // For level 24 this is ">2849:#12|를|" in code page 949. It begins at the ">" because
            // the speaker is not checked.
            std::string expected = ">2849:#" + std::to_string(price) + "|" + Cp949(c.particle) + "|";
            EXPECT_TRUE(host.Contains(expected)) << c.levels;
            EXPECT_EQ(Force(kPlayer)->GetGold(), gold - uint32_t(price));
            // Force 3 loses points while the player stays at 0, so in the halved deal the points
            // are not handed over to him.
            EXPECT_LT(town->GetShare(3), 30);
            EXPECT_EQ(town->GetShare(kPlayer), 0);
            EXPECT_TRUE(host.Shows("404:"));
        }
        EXPECT_TRUE(done) << c.levels;
    }
    // A computer force never bribes in the protagonist's own town (86).
    CTown* own = GetTownElement()->GetTown(86);
    own->m_flags = CTown::kInUse;
    own->m_culture = 0;
    own->m_shares[0] = {3, 30};
    // Checked first, since otherwise the unchanged share below could have a cause other than the
    // hero's town.
    ASSERT_TRUE(own->IsHeroTown());
    uint32_t e0 = Exp(44);
    Run(kSchemeBribery, 4, 3, 86, kNoForce, 44);
    EXPECT_EQ(own->GetShare(3), 30);
    EXPECT_EQ(Exp(44), e0);
}

} // namespace
