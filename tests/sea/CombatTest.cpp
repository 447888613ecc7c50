// The boarding melee and the commander duel: their rules at worked values,
// and both played through the game's own screens, figures and messages.
#include "screens/CItemInformationView.h"
#include "sea/CCombatCrew.h"
#include "ui/CViewManager.h"
#include "sea/CCombatSingle.h"
#include "sea/CombatRules.h"
#include "sea/COceanScene.h"
#include "sea/COceanSceneBattle.h"
#include "sea/CSeaBattle.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/world/SampleWorld.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <cstdlib>
#include <vector>

namespace {

// ---- the rules

TEST(CombatRulesTest, CommanderBonusByPerson)
{
    const struct {
        int person, percent;
    } cases[] = {{39, 50}, {45, 50}, {1, 40}, {52, 40}, {3, 30}, {55, 30}, {46, 20}, {53, 20}, {0, 10}, {100, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(GetCommanderMeleePercent(c.person), c.percent) << c.person;
}

TEST(CombatRulesTest, OneFightOfTheMelee)
{
    const struct {
        int a, b, r, result;
    } cases[] = {
        {100, 100, 0, kMeleeDrawn},  // as strong as the sailor: always a draw
        {150, 100, 50, kMeleeDrawn}, // a difference that does not exceed the margin
        {151, 100, 50, kMeleeWon},   {100, 151, 50, kMeleeLost}, {80, 10, 69, kMeleeWon},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveMeleeFight(c.a, c.b, c.r), c.result) << c.a << " " << c.b << " " << c.r;
    EXPECT_EQ(GetFighterStrength(123, 150), 184);
    EXPECT_EQ(GetSailorStrength(100, 120, true), 120);
    EXPECT_EQ(GetSailorStrength(100, 120, false), 96); // a fifth less than the champion
    for (int m : {-40, 49, 50, 120, 200, 260})
        EXPECT_EQ(ClampMorale(m), std::clamp(m, 50, 200));
}

TEST(CombatRulesTest, WhereBoxesCellsAndMarkersStand)
{
    EXPECT_EQ(GetMeleeCellOrigin(0), (POINT{28, 168}));
    EXPECT_EQ(GetMeleeCellOrigin(7), (POINT{204, 240}));
    EXPECT_EQ(GetMeleeCellOrigin(19), (POINT{380, 384}));
    EXPECT_EQ(GetWinMarkerEnd(kPlayerSide, 0), (POINT{304, 88}));
    EXPECT_EQ(GetWinMarkerEnd(kPlayerSide, 8), (POINT{328, 116}));
    EXPECT_EQ(GetWinMarkerEnd(kEnemySide, 6), (POINT{168, 88}));
    EXPECT_EQ(GetWinMarkerStart(POINT{52, 180}, POINT{36, 180}), (POINT{60, 180}));
    EXPECT_EQ(GetDeckPlayerPlace(5), (POINT{344, 264}));
    EXPECT_EQ(GetDeckEnemyPlace(19), (POINT{120, 360}));
    EXPECT_EQ(GetDeckMeetingX(0), 112);
    EXPECT_EQ(GetDeckMeetingX(19), 384);
}

TEST(CombatRulesTest, DuelDangerRalliesAndInjuries)
{
    EXPECT_TRUE(IsInDanger(3, 40)); // 3 - 5 <= 0
    EXPECT_TRUE(IsInDanger(5, 40));
    EXPECT_FALSE(IsInDanger(6, 40));
    const int chances[] = {75, 40, 10, 5, 0};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(GetRallyChance(n), chances[n]);
    const int after[][2] = {{kHealthy, kLightlyWounded}, {kTired, kLightlyWounded},
                            {kLightlyWounded, kSeriouslyWounded}, {kSeriouslyWounded, kSeriouslyWounded}, {kIll, kIll}};
    for (const auto& h : after)
        EXPECT_EQ(GetInjuredHealth(h[0]), h[1]);
    EXPECT_EQ(GetInjuryOdds(kFirstBlow), 20);
    EXPECT_EQ(GetInjuryOdds(kSecondStrongBlow), 10);
    EXPECT_EQ(GetInjuryOdds(kFirstSpecialMove), 10);
    EXPECT_EQ(GetInjuryOdds(kSecondRally), 0);
    const int variants[][2] = {{41, 0}, {43, 2}, {45, 3}, {40, 1}, {42, 1}, {44, 1}, {0, 0}, {50, 0}};
    for (const auto& v : variants)
        EXPECT_EQ(GetDuelAttackVariant(v[0]), v[1]);
    EXPECT_EQ(GetSpecialMoveMessage(9), 2065);
    EXPECT_EQ(GetSpecialMoveMessage(25), 1879);
    EXPECT_EQ(GetSpecialMoveMessage(2), -1);
}

TEST(CombatRulesTest, EachFigureFollowsTheMotionOfItsKind)
{
    auto same = [](const SDuelMotion* a, const SDuelMotion* b) {
        for (;; ++a, ++b) {
            if (a->tick != b->tick || a->dx != b->dx || a->dy != b->dy)
                return false;
            if (a->tick < 0)
                return true;
        }
    };
    auto moves = [](const SDuelMotion* m) { return m && m->tick >= 0; };
    // The second figure by its kind: 5, 42, 45 and the others apart in most
    // moves; some tell only 42 from the rest; the dragging move has one.
    const struct {
        int move;
        bool fiveApart, fortyTwoApart, fortyFiveApart;
    } cases[] = {{0, true, true, true},    {1, true, true, true},  {2, false, true, false}, {6, false, true, false},
                 {8, false, false, false}, {9, false, true, false}, {10, true, true, true}};
    for (const auto& c : cases) {
        const SDuelMotion* other = GetSecondFigureMotion(c.move, 1);
        ASSERT_TRUE(moves(other)) << c.move;
        EXPECT_EQ(!same(GetSecondFigureMotion(c.move, 5), other), c.fiveApart) << c.move;
        EXPECT_EQ(!same(GetSecondFigureMotion(c.move, 42), other), c.fortyTwoApart) << c.move;
        EXPECT_EQ(!same(GetSecondFigureMotion(c.move, 45), other), c.fortyFiveApart) << c.move;
    }
    // The first figure moves in the leap and the shot only.
    for (int move = 0; move < 11; ++move) {
        EXPECT_EQ(moves(GetFirstFigureMotion(move)), move == 3 || move == 7) << move;
        // Every step falls within the move's script, in order of ticks.
        for (const SDuelMotion* m : {GetFirstFigureMotion(move), GetSecondFigureMotion(move, 45)})
            for (int last = -1; m->tick >= 0; last = m->tick, ++m) {
                EXPECT_GT(m->tick, last) << move;
                EXPECT_LE(m->tick, 19) << move;
            }
    }
    EXPECT_FALSE(GetSecondFigureMotion(11, 1));
    EXPECT_FALSE(GetFirstFigureMotion(-1));
}

TEST(CombatRulesTest, DuelDamageStaysWithinTheVictimsLife)
{
    SeedRandom(7);
    for (int exchange = kFirstBlow; exchange <= kSecondSpecialMove; ++exchange)
        for (int n = 0; n < 50; ++n) {
            const int damage = ComputeDuelDamage(exchange, 160, 30);
            EXPECT_GE(damage, 1);
            EXPECT_LE(damage, 30);
        }
    // Normal blows of swordsmanship 160: 1-5 + 20.
    for (int n = 0; n < 50; ++n) {
        const int damage = ComputeDuelDamage(kFirstBlow, 160, 1000);
        EXPECT_GE(damage, 21);
        EXPECT_LE(damage, 25);
        const int strong = ComputeDuelDamage(kSecondStrongBlow, 160, 1000);
        EXPECT_GE(strong, 31);
        EXPECT_LE(strong, 37);
    }
    EXPECT_EQ(ComputeDuelDamage(kFirstBlow, 160, 3), 3);
    EXPECT_EQ(ComputeDuelDamage(kFirstRally, 0, 1000), 1); // base 1-5, a third: at least 1
    EXPECT_EQ(ComputeDuelDamage(kFirstBlow, 160, 0), 0);  // a victim without life takes nothing
}

// ---- played through the game

class CombatTest : public screenstest::PlayingScreensTest {
protected:
    void SetUp() override
    {
        PlayingScreensTest::SetUp();
        m_data = GetFleetElement()->GetPlayerFleetData();
        m_data->ClearCabins();
    }
    static CPerson* Person(int n) { return GetPersonElement()->GetPerson(n); }
    // Persons made as strong or as weak as a person gets.
    static void Make(int n, int attribute)
    {
        for (int a = 0; a < kAttributeCount; ++a)
            Person(n)->ChangeAttribute(a, attribute - Person(n)->GetAttribute(a));
        Person(n)->SetLifePoints(100);
    }
    void Post(const std::vector<int>& persons)
    {
        int cabin = 4;
        for (int p : persons) {
            Make(p, 100);
            m_data->SetCabinPerson(cabin++, p);
        }
    }
    CPlayerFleetData* m_data = nullptr;
};

constexpr int kWeakCommander = 120;
// The cabin kinds whose persons the flagship's duel takes its champion from.
constexpr int kMarines = 7, kDeckHands = 2;
const std::vector<int> kStrongOfficers = {60, 61, 62, 63, 64};

TEST_F(CombatTest, TooFewFightersStageNoMelee)
{
    Post({60, 61}); // with the hero in cabin 14: three fighters
    for (auto run : {&RunCrewMeleeBox, &RunCrewMeleeDeck}) {
        SMeleeResult result{7, 7, 7};
        run(result, kWeakCommander);
        EXPECT_EQ(result.wins, 0);
        EXPECT_EQ(result.losses, 0);
        EXPECT_EQ(result.officer, kNoMeleeOfficer);
    }
    SMeleeResult result{7, 7, 7};
    Post({60, 61, 62, 63});
    RunCrewMeleeBox(result, 250); // no such commander
    EXPECT_EQ(result.wins + result.losses, 0);
}

TEST_F(CombatTest, StrongOfficersSweepTheBoxesAndTheChampionIsChallenged)
{
    Post(kStrongOfficers);
    Make(kWeakCommander, 0);
    Person(kWeakCommander)->SetLifePoints(100);
    const int a = GetFighterStrength(Person(60)->GetSkill(kSkillSwordsmanship), kMoraleMin);
    const int b = GetSailorStrength(Person(kWeakCommander)->GetSkill(kSkillSwordsmanship) +
                                        GetCommanderMeleeBonus(*Person(kWeakCommander)),
                                    kMoraleMax, true);
    ASSERT_GT(a - b, 69) << "the officers are not strong enough to win every fight";
    int fighters[kMaxMeleeFighters];
    ASSERT_EQ(CollectMeleeFighters(fighters), 6); // the hero's cabin 14 is among them
    viewtest::StepDriver clicks({{[](CView* top) { return viewtest::Is<CWaitTriggerView>(top); },
                                  [](CView*) { return viewtest::ClickAt(POINT{320, 240}); }}});
    SMeleeResult result;
    RunCrewMeleeBox(result, kWeakCommander);
    EXPECT_EQ(result.wins, 6);
    EXPECT_EQ(result.losses, 0);
    EXPECT_NE(std::find(fighters, fighters + 6, result.officer), fighters + 6);
    EXPECT_EQ(clicks.played, 1u) << "the challenge waits for a click";
}

TEST_F(CombatTest, AWoundedChampionIsNotReturned)
{
    Post(kStrongOfficers);
    Make(kWeakCommander, 0);
    Person(kWeakCommander)->SetLifePoints(30); // too weak to be challenged
    SMeleeResult result;
    RunCrewMeleeBox(result, kWeakCommander);
    EXPECT_EQ(result.wins, 6);
    EXPECT_EQ(result.officer, kNoMeleeOfficer);
}

TEST_F(CombatTest, TheDeckFormNeverNamesAnOfficer)
{
    Post(kStrongOfficers);
    Make(kWeakCommander, 0);
    SMeleeResult result;
    RunCrewMeleeDeck(result, kWeakCommander);
    EXPECT_EQ(result.wins, 6);
    EXPECT_EQ(result.losses, 0);
    EXPECT_EQ(result.officer, kNoMeleeOfficer);
    // Against a commander as strong as they are, every count stays within the fighters.
    Make(kWeakCommander, 100);
    RunCrewMeleeDeck(result, kWeakCommander);
    EXPECT_LE(result.wins + result.losses, 6);
}

TEST_F(CombatTest, ADuelIsFoughtUntilOneFalls)
{
    Make(60, 100);
    Make(kWeakCommander, 0);
    Person(kWeakCommander)->SetLifePoints(40);
    EXPECT_EQ(RunDuel(60, kWeakCommander), 1);
    EXPECT_EQ(Person(kWeakCommander)->GetLifePoints(), 0) << "the life the duel took stays taken";
    EXPECT_GT(Person(60)->GetLifePoints(), 0);
    // The loser fights on from where he stood: a person without life ends it at once.
    const int before = Person(60)->GetLifePoints();
    EXPECT_EQ(RunDuel(kWeakCommander, 60), 0);
    EXPECT_EQ(Person(60)->GetLifePoints(), before);
}

TEST_F(CombatTest, AWeakFirstPersonFalls)
{
    Make(61, 0);
    Person(61)->SetLifePoints(20);
    Make(62, 100);
    EXPECT_EQ(RunDuel(61, 62), 0);
    EXPECT_EQ(Person(61)->GetLifePoints(), 0);
    EXPECT_EQ(RunDuel(244, 62), 1); // a missing first person counts as standing
}

TEST_F(CombatTest, RalliesOfADuellistInDanger)
{
    Make(61, 100);
    Make(62, 100);
    {
        CCombatSingle duel;
        ASSERT_TRUE(duel.Setup(61, 62));
        duel.GetPerson(1)->SetLifePoints(3); // in danger against a swordsman
        ASSERT_TRUE(IsInDanger(3, duel.GetPerson(0)->GetSkill(kSkillSwordsmanship)));
        int rallies = 0;
        for (int n = 0; n < 200; ++n)
            rallies += duel.TryRally() == kFirstRally;
        EXPECT_EQ(rallies, kMaxRallies) << "at most four rallies, and the chances make all four likely in 200 tries";
        EXPECT_EQ(duel.GetRallies(1), kMaxRallies);
        EXPECT_EQ(duel.GetRallies(0), 0);
        // Both in danger: nobody rallies.
        duel.GetPerson(0)->SetLifePoints(3);
        for (int n = 0; n < 50; ++n)
            EXPECT_EQ(duel.TryRally(), -1);
        duel.Detach();
    }
}

TEST_F(CombatTest, TheDuelScreensPieces)
{
    CCombatSingle duel;
    ASSERT_TRUE(duel.Setup(61, 62));
    CCombatSingleScreen& screen = duel.GetScreen();
    EXPECT_EQ(screen.GetBackdropOffset(), 128);
    const int offsets[][3] = {{100, 1, 100}, {-4, 0, 0}, {0, 0, 0}, {255, 1, 255}, {260, 0, 256}};
    for (const auto& o : offsets) {
        EXPECT_EQ(screen.SetBackdropOffset(o[0]), o[1]) << o[0];
        EXPECT_EQ(screen.GetBackdropOffset(), o[2]) << o[0];
    }
    // A message shown again before its time restarts its count.
    screen.ShowMessage(1, "A", 10);
    for (int f = 0; f < 8; ++f)
        g_viewManager.RunFrame();
    screen.ShowMessage(1, "B", 10);
    for (int f = 0; f < 8; ++f)
        g_viewManager.RunFrame();
    EXPECT_TRUE(screen.IsMessageShowing(1));
    for (int f = 0; f < 4; ++f)
        g_viewManager.RunFrame();
    EXPECT_FALSE(screen.IsMessageShowing(1));
    duel.Detach();

    // The damage number lasts 16 frames and ends 30 px above where it came.
    CDamageAnimeSprite damage;
    ASSERT_TRUE(damage.Create());
    damage.Show(1, 17);
    EXPECT_EQ(damage.GetDestRect().top, 216);
    for (int f = 1; f < CDamageAnimeSprite::kFrames; ++f) {
        damage.Update();
        EXPECT_TRUE(damage.IsShown()) << f;
    }
    EXPECT_EQ(damage.GetDestRect().top, 186);
    EXPECT_LE(std::abs(damage.GetDestRect().left - 216), 30);
    damage.Update();
    EXPECT_FALSE(damage.IsShown());
}

TEST_F(CombatTest, WhoMayUseSpecialMoves)
{
    const struct {
        int hero, first, second, firstMay, secondMay;
    } cases[] = {
        {0, 60, 5, -1, 0}, {4, 60, 5, -1, 1}, // person 5 keeps his move from protagonists 0-3
        {0, 25, 1, 1, 1}, {0, 9, 1, 0, 1},    // by the first person's move kind
    };
    for (const auto& c : cases) {
        g_hero = c.hero;
        CCombatSingle duel;
        ASSERT_TRUE(duel.Setup(c.first, c.second));
        EXPECT_EQ(duel.MayUseSpecialMoves(0), c.secondMay) << c.first << " " << c.second;
        if (c.firstMay >= 0)
            EXPECT_EQ(duel.MayUseSpecialMoves(1), c.firstMay) << c.first << " " << c.second;
        duel.Detach();
    }
    g_hero = 0;
}

TEST_F(CombatTest, FlagshipsThatTouchFightAMeleeAndADuelOnTheirScreens)
{
    // The player's flagship against a laid-up fleet's, side by side, the
    // battle under way and the crews large enough to fight on.
    CFleetElement* fleets = GetFleetElement();
    CMobileShipElement* mobiles = GetMobileShipElement();
    CFleet* player = fleets->GetFleet(GetHero());
    player->PutToSea();
    ASSERT_TRUE(fleets->SetEncounterSlot(0, GetHero(), SEncounterSlot::kPlayer));
    int enemy = kNoFleet;
    for (int f = 0; f < CFleetElement::kEventFleet && enemy == kNoFleet; ++f)
        if (CFleet* fleet = fleets->GetFleet(f); f != GetHero() && fleet->HasShips() && fleet->GetCommander())
            enemy = f;
    ASSERT_NE(enemy, kNoFleet);
    CFleet* other = fleets->GetFleet(enemy);
    other->m_flags &= uint8_t(~CFleet::kNotInUse);
    other->PutToSea();
    other->m_position = player->GetPosition();
    ASSERT_TRUE(fleets->SetEncounterSlot(2, enemy, SEncounterSlot::kOpponent));
    CMobileShip* ours = player->GetShipPlace(0)->GetMobileShip();
    CMobileShip* theirs = other->GetShipPlace(0)->GetMobileShip();
    ASSERT_TRUE(ours && theirs);
    theirs->x = ours->x + 4 * kFineScale;
    theirs->y = ours->y;
    ours->crew = theirs->crew = 2000;
    mobiles->battleFleet = uint8_t(GetHero());
    // The strong officers against a weak commander; the marines, the deck
    // hands and the protagonist, who would stand for the flagship in a duel
    // of their own, too hurt for one, so that the melee's winner is the one
    // who duels.
    Post(kStrongOfficers);
    const int commander = other->GetCommanderIndex();
    Make(commander, 0);
    Person(GetPlayerPersonIndex())->SetLifePoints(30);
    for (int kind : {kMarines, kDeckHands}) {
        int persons[kFlagshipCabins];
        for (int i = 0, n = m_data->ListPersonsInCabinKind(kind, persons); i < n; ++i)
            Person(persons[i])->SetLifePoints(30);
    }
    // Every wait for a click answered (the champion's challenge, then the
    // words of the victory); the screens of their own noted as they open.
    viewtest::StepDriver clicks(std::vector<viewtest::ScriptStep>(
        12, {[](CView* top) { return viewtest::Is<CWaitTriggerView>(top); },
             [](CView*) { return viewtest::ClickAt(POINT{320, 240}); }}));
    std::string screens;
    viewtest::Watcher watcher([&] {
        char shown = 0;
        for (CView* v = g_viewManager.GetFirstChild(); v; v = v->GetNextSibling())
            shown = dynamic_cast<CCombatCrewBox*>(v) ? 'M' : dynamic_cast<CCombatSingle*>(v) ? 'D' : shown;
        if (shown && (screens.empty() || screens.back() != shown))
            screens += shown;
    });
    // The game's own answers: the melee and the duel on their screens.
    COceanScene scene;
    COceanSceneBattle answers(scene);
    CSeaBattle battle(answers, enemy);
    SeedRandom(3);
    int contacts = 0;
    while (contacts < 100 && !battle.IsOver()) {
        GetWorld()->stepCount = 0; // the player's flagship's turn
        ++contacts;
        battle.ResolveContact();
    }
    ASSERT_TRUE(battle.IsOver()) << contacts << " contacts";
    EXPECT_EQ(screens, "MD");
    // The melee's winner fought the commander, who fell; his crew, without
    // a leader, gave up the flagship, and the battle was won.
    EXPECT_EQ(Person(commander)->GetLifePoints(), 0);
    EXPECT_EQ(mobiles->battleFleet, kNoFleet);
    EXPECT_EQ(fleets->FindEncounterSlot(enemy), CFleetElement::kNoEncounterSlot);
    EXPECT_GT(ours->crew, 0);
}

TEST_F(CombatTest, TheCreaturesEggAndTreasureComeThroughTheItemWindow)
{
    // The keeper and the tamer aboard; the egg kept by the menu's first
    // answer, the treasure nobody has: each the player's once the item
    // window over the sea has shown it.
    CPerson* keeper = Person(20);
    CPerson* tamer = Person(25);
    keeper->SetForce(Person(GetPlayerPersonIndex())->GetForce());
    tamer->SetForce(keeper->GetForce());
    CItem* egg = GetItemElement()->GetItem(4);
    CItem* treasure = GetItemElement()->GetItem(117);
    egg->m_flags = 0;
    treasure->SetOwner(SItemOwner(SItemOwner::kNobody), 0, 0);
    treasure->m_flags = 0;
    std::vector<int> shown;
    viewtest::Watcher watcher([&] {
        if (auto* w = dynamic_cast<CItemInformationView*>(g_viewManager.GetFirstChild()); w && (shown.empty() || shown.back() != w->GetItem()))
            shown.push_back(w->GetItem());
    });
    // Each word read, the menu's first answer, each item window closed.
    screenstest::Driver driver(std::vector<screenstest::Step>(
        40, {[](CView* top) { return screenstest::IsClickWait(top) || screenstest::IsMenu(top) || viewtest::Is<CItemInformationView>(top); },
             [](CView* top) {
                 if (viewtest::Is<CItemInformationView>(top))
                     return viewtest::ClickChild(top, CItemInformationView::kCloseKey);
                 return screenstest::IsMenu(top) ? viewtest::KeyPress("return") : viewtest::ClickAt(POINT{320, 300});
             }}));
    viewtest::QuitAfter guard(6000);
    COceanScene scene;
    COceanSceneBattle answers(scene);
    CSeaBattle battle(answers, CSeaBattle::kEventFleet);
    battle.RunKeeperScene();
    battle.RunItemScene();
    EXPECT_EQ(g_gameState, kGamePlaying);
    EXPECT_EQ(shown, (std::vector<int>{4, 117}));
    for (const CItem* item : {egg, treasure}) {
        EXPECT_EQ(item->GetOwner().kind, SItemOwner::kPlayer) << item->GetIndex();
        EXPECT_TRUE(item->IsDiscovered()) << item->GetIndex();
    }
}

} // namespace
