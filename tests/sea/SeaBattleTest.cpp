// The sea battle in a new sample game: the figures of guns and wounds, the
// sectors a ship fires in, hits, criticals and sinking, rams and creatures,
// the end tests with victory, defeat and separation against a fleet and a
// fort, one ending a step, the terror at the start and a battle saved and
// resumed.
#include "engine/Random.h"
#include "sea/CSeaBattle.h"
#include "tests/sea/SampleSeaFixture.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/SCannonType.h"
#include "world/save/CSaveDataFile.h"
#include "ui/GameState.h"
#include "world/tables/PersonTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives the sea battle's rules one call at a time and checks what they leave in the world and
// what they ask of the scene. The battle scene draws nothing: it records calls and gives fixed
// answers for melee and duel, while the fixture adds one opposing fleet to the player's in a new
// sample game. A test writes ship, gun, shell, town or force state straight into the shared world
// elements, calls a battle step and reads the state back. Since that state lives in the world, a
// fresh battle object can serve each step. The recorder is not emptied by SetUp, so a test that
// loops must clear the lists it compares.
class CRecordingBattleScene : public CSeaBattleScene {
public:
    // The grid is kept by reference, so whoever owns it must outlive this scene.
    explicit CRecordingBattleScene(const COceanMapData& grid) : m_grid(grid) {}
    const COceanMapData& GetMapGrid() const override { return m_grid; }
    void PlaySound(int effect, int) override { sounds.push_back(effect); }
    int IsSoundPlaying(int) const override { return 0; }
    void StopSound(int) override {}
    void StopMusic() override {}
    void StopAllSounds() override {}
    void ShowShipInfo(CMobileShip*) override {}
    void DeselectShip(CMobileShip*) override {}
    void ClearShipInfo() override {}
    void ShowTownDamage(int damage) override { townDamage += damage; }
    void ShowSinking(int ship) override { sunk.push_back(ship); }
    void ShowBoardingMarker(const SWorldPos&) override { ++markers; }
    void HideShips(int) override {}
    SBoardingMelee RunMelee(int, int) override { return SBoardingMelee{}; }
    int RunDuel(int, int) override { return 1; }
    void RunCrewView(int sailors) override { crewViews.push_back(sailors); }
    void ShowDeckCelebration() override {}
    void TakeCapturedCargo(int fleet) override { cargoTaken.push_back(fleet); }
    void ShowItemPicture(int item) override { pictures.push_back(item); }
    void BrowseItem(int item) override { browsed.push_back(item); }
    // The outcome is only noted and nothing leaves the battle, so a test can go on calling the
    // rules after an ending to see that they do nothing more.
    void ReturnToSailing(int outcome) override { outcomes.push_back(outcome); }

    std::vector<int> sounds, sunk, crewViews, outcomes, cargoTaken, pictures, browsed;
    int townDamage = 0, markers = 0;

private:
    const COceanMapData& m_grid;
};

class SeaBattleTest : public sealifetest::SampleSeaTest {
protected:
    // Some tests also call this by hand to start a case in a new game, paired with TearDown. It
    // picks the enemy afresh each time but leaves what battleScene has recorded.
    void SetUp() override
    {
        SampleSeaTest::SetUp();
        Player()->SetFatigue(0);
        m_enemy = EnemyFleet();
        ASSERT_NE(m_enemy, kNoFleet);
        // Slot 0 already holds the player's fleet from the base SetUp. The opponent takes slot 2,
        // which the fort test clears again to fight without a fleet.
        ASSERT_TRUE(GetFleetElement()->SetEncounterSlot(2, m_enemy, SEncounterSlot::kOpponent));
        // The enemy's flagship 40 map units east of the player's, the
        // others close behind it.
        for (int k = 0; k < kFleetShipPlaces; ++k)
            if (CMobileShip* s = EnemyShip(k))
                Put(*s, 40 + 3 * k, 0);
        // This marks the battle as under way. An ending puts kNoFleet here, so a test that goes on
        // to another try after a possible ending must set it again.
        Mobiles()->battleFleet = uint8_t(GetHero());
    }

    // The fleet of the sample world with a force and the most ships, laid
    // up until now.
    int EnemyFleet()
    {
        const int player = CForceElement::GetPlayerForceIndex();
        int best = kNoFleet, most = 0;
        // Fleet 0 is the player's and the fleets from kEventFleet up are left out. The comparison
        // below is strict, so of two fleets with equally many ships the lower number wins, and the
        // choice is the same in each new game.
        for (int f = 1; f < CFleetElement::kEventFleet; ++f) {
            CFleet* fleet = Fleet(f);
            const int force = fleet->GetForceIndex();
            if (!fleet->HasShips() || fleet->GetCommanderIndex() == kNoPerson || force == kNoForce || force == player)
                continue;
            int ships = 0;
            for (int k = 0; k < kFleetShipPlaces; ++k)
                ships += !fleet->GetShipPlace(k)->IsEmpty();
            if (ships > most) {
                best = f;
                most = ships;
            }
        }
        if (CFleet* fleet = Fleet(best)) {
            // The complement is an int after promotion; the cast brings it back to a byte, so this
            // one flag is cleared and the others stay.
            fleet->m_flags &= uint8_t(~CFleet::kNotInUse);
            fleet->PutToSea();
            fleet->m_position = Player()->GetPosition();
        }
        return best;
    }
    CMobileShipElement* Mobiles() { return GetMobileShipElement(); }
    CMobileShip* Flagship() { return Mobiles()->GetShip(0); }
    // Gives null for a place without a mobile ship and for one whose mobile ship is not in use, so
    // loops over all places must test the result. Place 0 is the enemy's flagship, the others its
    // escorts.
    CMobileShip* EnemyShip(int k)
    {
        CMobileShip* s = Fleet(m_enemy)->GetShipPlace(k)->GetMobileShip();
        return s && s->IsInUse() ? s : nullptr;
    }
    CShip* Record(CMobileShip& s) { return s.GetShipRecord(); }
    // Map units from the player's flagship.
    void Put(CMobileShip& s, int dx, int dy)
    {
        // The offset is taken from where the player's flagship is now, so move the flagship first.
        // Positive dx is east and negative dy is north; an offset of 40 adds 40 * kFineScale to
        // the ship's fine coordinate.
        s.x = Flagship()->x + dx * kFineScale;
        s.y = Flagship()->y + dy * kFineScale;
    }
    int CountShells()
    {
        int n = 0;
        for (int i = 0; i < kShellCount; ++i)
            n += !Mobiles()->GetShell(i)->IsFree();
        return n;
    }
    // Starts the reload and then sets the counter to the whole reload time, so the gun can fire in
    // the very next UpdateGuns instead of after many steps.
    void ReadyGun(CMobileShip& s)
    {
        CBattleGun* g = s.GetGun();
        g->StartReload();
        g->reloadCounter = g->reloadTime;
    }
    // Gun i belongs to mobile ship i; the guns past the last ship, the fort's among them, are
    // cleared whatever is kept. The index test comes first so that no ship is looked up beyond the
    // table. Passing null silences every gun.
    void IdleGunsBut(const CMobileShip* keep)
    {
        for (int i = 0; i < kBattleGunCount; ++i)
            if (i >= kMobileShipCount || Mobiles()->GetShip(i) != keep)
                Mobiles()->GetGun(i)->Clear();
    }
    int EnemyForceIndex() { return Fleet(m_enemy)->GetForceIndex(); }

    // Bound to the grid of the base class's ocean scene, which is built before this member and
    // destroyed after it.
    CRecordingBattleScene battleScene{scene.grid};
    // Builds a new battle on each call, which works because the fight's state is in the world
    // elements. kNoFleet as the argument stands for the fixture's enemy; the fort test passes
    // kFortFleet instead.
    CSeaBattle Battle(int enemy = kNoFleet) { return CSeaBattle(battleScene, enemy == kNoFleet ? m_enemy : enemy); }
    int m_enemy = kNoFleet;
};

TEST(SeaBattleFigures, RangesAndWoundsFollowTheirTables)
{
    // Gun type 0 reaches 70 map units, the long gun 98.
    struct Range {
        int type, skill, range;
    } const ranges[] = {{0, 0, 58}, {0, 100, 58}, {0, 101, 71}, {0, 300, 74}, {0, 301, 80}, {1, 450, 113}, {7, 500, 16}};
    // Several rows stand on either side of a step in the table: with gun type 0, skill 100 still
    // gives 58 and 101 gives 71, then 300 gives 74 and 301 gives 80.
    for (const Range& r : ranges)
        EXPECT_EQ(GetShipGunRange(r.type, r.skill), r.range) << r.type << "/" << r.skill;
    struct Fort {
        int armament, range;
    } const forts[] = {{0, 86}, {1999, 86}, {2000, 99}, {6000, 102}, {6020, 108}, {9000, 113}};
    // The same check of steps for forts: armament 1999 reaches 86 and 2000 reaches 99, while a
    // fort with no armament still has the range of 86.
    for (const Fort& f : forts)
        EXPECT_EQ(GetFortGunRange(f.armament), f.range) << f.armament;
    struct Wound {
        int draw, kind;
    } const wounds[] = {{0, 12}, {4, 12}, {5, 13}, {44, 20}, {45, 5}, {59, 4}, {64, 3}, {69, 1},
                        {70, 0}, {79, 0}, {80, 7}, {85, 8}, {90, 2}, {99, 2}};
    // The draws tested span 0 to 99 and sit at the edges of the table's bands: 4 gives kind 12 and
    // 5 gives 13, 69 gives 1 and 70 gives 0.
    for (const Wound& w : wounds)
        EXPECT_EQ(GetWoundCabinKind(w.draw), w.kind) << w.draw;
}

TEST_F(SeaBattleTest, ShipsFireByRangeSectorAndFittings)
{
    CMobileShip& ship = *Flagship();
    CShip* record = Record(ship);
    ASSERT_NE(record, nullptr);
    record->SetGunType(0);
    record->SetFigurehead(kNoFigurehead);
    const int power = GetGunPower(0);
    // Each gun deck adds three times the gun's power to a base of one: two gun decks make 7 times
    // the power, none makes 1 times.
    const int broadside = power * (3 * ship.CountCabins(kCabinGunDeck) + 1);
    const int range = GetShipGunRange(0, ship.GetPersonSkill(kPostGunner, kSkillMarksmanship));
    // The rows that expect a shell put the target 40 map units away, so a shorter range would make
    // them fail for the wrong reason.
    ASSERT_GT(range, 40);
    // Heading 0 is north; the target sits at the offset.
    struct Row {
        // The shot is the full figure before the shell halves it. A figurehead of 0 in a row means
        // none and is turned into kNoFigurehead below.
        int dx, dy, bowGun, sternGun, figurehead, shot; // -1 no shell
    } const rows[] = {
        {0, -20, 1, 1, 0, -1},           // closer than 30 map units
        {0, -40, 0, 1, 0, -1},           // ahead without a bow gun
        {0, -40, 1, 0, 0, power},        // ahead with one
        {0, 40, 0, 0, 0, -1},            // astern without a stern gun
        {0, 40, 0, 1, 4, power + 2},     // astern, the strong guns' figurehead
        {40, 0, 0, 0, 0, broadside},     // on the beam
        {0, -(range + 2), 1, 1, 0, -1},  // out of range
    };
    CMobileShip& target = *EnemyShip(0);
    for (const Row& r : rows) {
        // Shells of the row before would be counted again, and the new one has to land in slot 0,
        // where it is read below.
        for (int i = 0; i < kShellCount; ++i)
            Mobiles()->GetShell(i)->Free();
        record->SetFitting(6, r.bowGun);
        record->SetFitting(7, r.sternGun);
        record->SetFigurehead(r.figurehead ? r.figurehead : kNoFigurehead);
        ship.heading = SAngle(0);
        // The escorts go far out of range, which leaves the enemy's flagship as the one target the
        // gun can choose.
        for (int k = 1; k < kFleetShipPlaces; ++k)
            if (CMobileShip* s = EnemyShip(k))
                Put(*s, 500, 500);
        Put(target, r.dx, r.dy);
        IdleGunsBut(&ship);
        ReadyGun(ship);
        // A result of 1 means the battle goes on; 0 would tell the caller to stop stepping.
        EXPECT_EQ(Battle().UpdateGuns(), 1);
        const CShell* shell = Mobiles()->GetShell(0);
        if (r.shot < 0) {
            EXPECT_EQ(CountShells(), 0) << r.dx << "," << r.dy;
            continue;
        }
        ASSERT_EQ(CountShells(), 1) << r.dx << "," << r.dy;
        // The shell carries half the shot, with room for one point more. By integer division a
        // shot of 8 allows 4 to 5, and a shot of 7 allows 3 to 4.
        EXPECT_GE(shell->value, r.shot / 2) << r.dx << "," << r.dy;
        EXPECT_LE(shell->value, (r.shot + 2) / 2) << r.dx << "," << r.dy;
        EXPECT_EQ(shell->gun, 0);
        // Having fired, the gun must be reloading again, or it would shoot on every step.
        EXPECT_FALSE(ship.GetGun()->IsReady());
    }
}

TEST_F(SeaBattleTest, HitsCriticalsAndSinking)
{
    CMobileShip& target = *EnemyShip(0);
    CMobileShip& shooter = *Flagship();
    // The gunner's luck 100: one hit in ten is a critical, half as much
    // again; without a shooter (the fort, a shell from a save) none is.
    int crits = 0;
    const int full = target.GetMaxDurability();
    // The largest hit below is 15, so with more than 20 points of hull no hit in the loop can sink
    // the target and cut the measured damage short.
    ASSERT_GT(full, 20);
    // Odd rounds have a shooter and even ones none, so 150 hits can be critical. At one in ten
    // about 15 are expected, and asking for more than 3 leaves wide room for chance.
    for (int i = 0; i < 300; ++i) {
        target.durability = uint16_t(full);
        target.crew = 50;
        target.state = CMobileShip::kStateSetUp;
        CMobileShip* from = i % 2 ? &shooter : nullptr;
        if (CPerson* gunner = GetFleetElement()->GetPlayerFleetData()->GetPostHolder(kPostGunner))
            while (gunner->ChangeAttribute(kLuck, 100)) {
            }
        const uint32_t before = GetPersonElement()->GetPerson(GetPlayerPersonIndex())->GetExperienceA();
        Battle().HitShip(target, 10, from);
        const int damage = full - target.durability;
        ASSERT_TRUE(damage == 10 || (from && damage == 15)) << damage;
        crits += damage == 15;
        EXPECT_GE(target.crew, 45);
        if (!from) {
            EXPECT_EQ(GetPersonElement()->GetPerson(GetPlayerPersonIndex())->GetExperienceA(), before);
        }
    }
    // Without a holder of the gunner's post the luck was never raised, so the number of criticals
    // is not checked.
    if (GetFleetElement()->GetPlayerFleetData()->GetPostHolder(kPostGunner)) {
        EXPECT_GT(crits, 3);
    }
    // A hit that takes the last of the hull sinks the ship: its gun falls
    // silent and the sinking is shown; figurehead 7 keeps it afloat.
    struct Row {
        // Hull 8 less 10 sinks the ship at 0; hull 11 less 10 leaves 1; with figurehead 7 the
        // first case stops at 1 instead.
        int figurehead, durability, value, state, left;
    } const rows[] = {{kNoFigurehead, 8, 10, CMobileShip::kStateSunk, 0},
                      {kNoFigurehead, 11, 10, CMobileShip::kStateSetUp, 1},
                      {7, 8, 10, CMobileShip::kStateSetUp, 1}};
    CMobileShip& escort = EnemyShip(1) ? *EnemyShip(1) : target;
    for (const Row& r : rows) {
        Record(escort)->SetFigurehead(r.figurehead);
        escort.state = CMobileShip::kStateSetUp;
        escort.durability = uint16_t(r.durability);
        escort.crew = 20;
        // The gun has to be busy before the hit, so that finding it idle afterwards shows the
        // sinking silenced it, and finding it busy shows a survivor keeps its gun.
        escort.GetGun()->StartReload();
        battleScene.sunk.clear();
        Battle().HitShip(escort, r.value, nullptr);
        EXPECT_EQ(escort.state, r.state) << r.figurehead << "/" << r.durability;
        EXPECT_EQ(escort.durability, r.left) << r.figurehead << "/" << r.durability;
        EXPECT_EQ(escort.GetGun()->IsIdle(), r.state == CMobileShip::kStateSunk);
        EXPECT_EQ(battleScene.sunk.size(), r.state == CMobileShip::kStateSunk ? 1u : 0u);
    }
}

TEST_F(SeaBattleTest, ShellsLandOnTheSmallestReachOrSplash)
{
    CMobileShip& target = *EnemyShip(0);
    const int full = target.GetMaxDurability();
    ASSERT_GT(full, 14);
    target.durability = uint16_t(full);
    target.crew = 30;
    IdleGunsBut(nullptr);
    for (int k = 1; k < kFleetShipPlaces; ++k)
        if (CMobileShip* s = EnemyShip(k))
            Put(*s, 600, 600);
    CShell* shell = Mobiles()->GetShell(0);
    // Launched at the target; the scatter stays within its reach at one
    // frame of flight only now and then, so the landing point is set.
    shell->Launch(CShell::kNoShooter, 7, {Flagship()->x, Flagship()->y}, {target.x, target.y});
    shell->targetX = target.x + 8 * kFineScale;
    shell->targetY = target.y;
    // One frame short of the flight's end, so the next UpdateGuns lands the shell at the point set
    // above. With no shooter there is no critical, and the hull loses exactly the shell's 7.
    shell->frame = uint16_t(shell->flightFrames - 1);
    Battle().UpdateGuns();
    EXPECT_EQ(target.durability, full - 7);
    // Ten map units off a small ship is out of its reach of 81: a splash.
    for (int i = 0; i < kShellCount; ++i)
        Mobiles()->GetShell(i)->Free();
    shell->Launch(CShell::kNoShooter, 7, {Flagship()->x, Flagship()->y}, {target.x, target.y});
    shell->targetX = target.x + 12 * kFineScale;
    shell->targetY = target.y;
    shell->frame = uint16_t(shell->flightFrames - 1);
    battleScene.sounds.clear();
    Battle().UpdateGuns();
    // The limit is a squared distance: the shell falls 12 map units off, and 12 * 12 is 144. A
    // larger ship could still be reached there, so the splash is checked just for targets with a
    // smaller reach. The hull then keeps the loss of the first shell alone.
    if (GetHitRadius(target) < 144) {
        EXPECT_EQ(target.durability, full - 7);
        EXPECT_EQ(battleScene.sounds, std::vector<int>{24});
    }
}

TEST_F(SeaBattleTest, ARamThatLeavesNoHullSinks)
{
    if (!EnemyShip(1))
        GTEST_SKIP() << "a fleet of one ship";
    CMobileShip& a = *Flagship();
    CMobileShip& b = *EnemyShip(1);
    Record(a)->SetFitting(8, 1);
    // Figurehead 7 would hold the hull at 1, so b must carry none for the ram to sink it.
    Record(b)->SetFigurehead(kNoFigurehead);
    a.heading = SAngle(64); // east, toward b
    b.heading = SAngle(64);
    for (int k = 0; k < kFleetShipPlaces; ++k)
        if (CMobileShip* s = EnemyShip(k))
            Put(*s, 600, 600);
    // Comes after the loop, which moved b away with the rest; b is now the one enemy near enough
    // for contact.
    Put(b, 5, 0);
    const int own = a.GetMaxDurability();
    // The ram deals four fifths of a's hull, so b gets no more than that. If a has 50, the blow is
    // 40 and b starts with at most 40, which leaves nothing.
    const int hull = std::min(b.GetMaxDurability(), own * 4 / 5);
    int rammed = 0;
    // Whether contact becomes a ram depends on chance, so seeds are tried until one does. Each try
    // restores both ships, since a failed one may have changed hull, crew, state or the battle
    // itself.
    for (uint32_t seed = 1; seed < 400 && !rammed; ++seed) {
        a.durability = uint16_t(own);
        a.crew = 40;
        b.durability = uint16_t(hull);
        b.crew = 40;
        b.state = a.state = CMobileShip::kStateSetUp;
        a.secondState = b.secondState = CMobileShip::kRamReady;
        Mobiles()->battleFleet = uint8_t(GetHero());
        battleScene.outcomes.clear();
        battleScene.sunk.clear();
        SeedRandom(seed);
        // The player's flagship is candidate: place 0, ship 0.
        GetWorld()->stepCount = 0;
        Battle().ResolveContact();
        // The readiness is used up by the attempt, whether or not it turned into a ram.
        EXPECT_EQ(a.secondState & CMobileShip::kRamReady, 0);
        // A ram is known by its cost to the rammer, one fifth of its own hull: 50 falls to 40.
        rammed = a.durability == own - own / 5;
    }
    ASSERT_TRUE(rammed);
    // Four fifths of a's hull against b's: b went down as if shot; the
    // battle goes on.
    EXPECT_EQ(b.durability, 0);
    EXPECT_EQ(b.state, CMobileShip::kStateSunk);
    EXPECT_EQ(battleScene.sunk, std::vector<int>{Mobiles()->IndexOf(&b)});
    EXPECT_TRUE(battleScene.outcomes.empty());
}

TEST_F(SeaBattleTest, ACreatureStrikesTheHullOnly)
{
    CMobileShip& a = *Flagship();
    CMobileShip& b = *EnemyShip(0);
    // Points the enemy's flagship at another ship record, so its type comes from there; the test
    // is skipped if that type is not one of 34 to 37.
    b.ship = uint8_t(202); // a built-in creature record
    if (b.GetType() < 34 || b.GetType() > 37)
        GTEST_SKIP() << "no creature record";
    Put(b, 2, 0);
    const int full = a.GetMaxDurability();
    for (int i = 0; i < 20; ++i) {
        a.durability = uint16_t(full);
        a.crew = 40;
        GetWorld()->stepCount = 0;
        Battle().ResolveContact();
        EXPECT_GE(full - a.durability, 1);
        EXPECT_LE(full - a.durability, 3);
        EXPECT_EQ(a.crew, 40);
    }
    // No marker was shown, so contact with a creature did not lead to boarding.
    EXPECT_EQ(battleScene.markers, 0);
}

TEST_F(SeaBattleTest, VictoryOverAFleetPaysItsLootOnce)
{
    CForce* loser = Fleet(m_enemy)->GetForce();
    CForce* winner = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    ASSERT_TRUE(loser && winner);
    // The purse is emptied first so that the loser has exactly 100000 and its percentage can be
    // worked out. The cast comes before the minus because the amount is unsigned.
    loser->AddGold(-int64_t(loser->GetGold()));
    loser->AddGold(100000);
    const uint32_t winnerGold = winner->GetGold();
    int missing = 0, ships = 0;
    for (int k = 0; k < kFleetShipPlaces; ++k)
        if (CMobileShip* s = EnemyShip(k)) {
            s->durability = uint16_t(s->GetMaxDurability() - 3);
            s->crew = 7;
            s->state = CMobileShip::kStateBeaten;
            missing += 3;
            ++ships;
        }
    ASSERT_GT(ships, 0);
    // Each lost hull point is worth 100, and the loser's gold adds 5 percent if the fleet is
    // number 0 in its force, else 2. Three ships of such a first fleet lack 9 points: 900 + 5000 =
    // 5900.
    const int gold = missing * 100 + 100000 * (Fleet(m_enemy)->GetNumberInForce() == 0 ? 5 : 2) / 100;
    // Kept in a variable, unlike elsewhere, because the second ending below must meet the same
    // battle object.
    CSeaBattle battle = Battle();
    EXPECT_EQ(battle.CheckBattleEnd(), 0);
    EXPECT_EQ(battleScene.outcomes, std::vector<int>{CSeaBattle::kVictory});
    // The loser pays (and may pay more to regroup what it lost).
    EXPECT_LE(loser->GetGold(), uint32_t(100000 - gold));
    EXPECT_EQ(winner->GetGold(), winnerGold + uint32_t(gold));
    EXPECT_NE(std::find(host.shown.begin(), host.shown.end(), "316:#" + std::to_string(gold)), host.shown.end());
    // The captured crews come aboard through the crew dialog.
    ASSERT_EQ(battleScene.crewViews.size(), 1u);
    EXPECT_EQ(battleScene.crewViews[0], 7 * ships);
    // Their cargo is offered once.
    EXPECT_EQ(battleScene.cargoTaken, std::vector<int>{m_enemy});
    // The taken ships are the enemy's loss; the battle is over.
    EXPECT_EQ(GetFleetElement()->FindEncounterSlot(m_enemy), CFleetElement::kNoEncounterSlot);
    EXPECT_EQ(Mobiles()->battleFleet, kNoFleet);
    // A second ending in the same step does nothing.
    battle.LoseBattle(CSeaBattle::kFleetLost);
    EXPECT_EQ(battle.CheckBattleEnd(), 0);
    EXPECT_EQ(battleScene.outcomes.size(), 1u);
    EXPECT_EQ(winner->GetGold(), winnerGold + uint32_t(gold));
}

TEST_F(SeaBattleTest, AVictoryOverTheHuntedPirateFulfilsTheHunt)
{
    const int commander = Fleet(m_enemy)->GetCommanderIndex();
    // The second case hunts somebody else: person 120, or 121 when 120 is the commander being
    // beaten.
    const struct {
        int hunted;
        bool done;
    } cases[] = {
        {commander, true},
        {commander == 120 ? 121 : 120, false},
    };
    // Each case runs in its own game. The SetUp after the loop leaves a game standing for the
    // TearDown that the test framework runs at the end.
    for (const auto& c : cases) {
        SetUp();
        // A pirate: a commander of no force.
        CPerson* pirate = Fleet(m_enemy)->GetCommander();
        const int force = pirate->GetForce();
        pirate->SetForce(kNoForce);
        CRequest* request = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
        request->SetPirateHunt(c.hunted);
        CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
        player->SetFlag(CPlayerPerson::kRequestAccomplished, 0);
        // Its flagship taken, its escorts would sail on; the hunted
        // pirate's fleet is no more.
        ASSERT_TRUE(EnemyShip(1));
        EnemyShip(0)->state = CMobileShip::kStateBeaten;
        Battle().WinBattle(CSeaBattle::kFlagshipTaken);
        // The cargo screen is asked for the beaten fleet's loads either way.
        EXPECT_EQ(battleScene.cargoTaken, std::vector<int>{m_enemy}) << c.done;
        EXPECT_EQ((player->GetFlags() & CPlayerPerson::kRequestAccomplished) != 0, c.done);
        EXPECT_EQ((Fleet(m_enemy)->GetFlags() & CFleet::kDestroyed) != 0, c.done);
        EXPECT_EQ(battleScene.outcomes, std::vector<int>{CSeaBattle::kVictory}) << c.done;
        request->Clear();
        pirate->SetForce(force);
        battleScene.cargoTaken.clear();
        battleScene.outcomes.clear();
        TearDown();
    }
    SetUp();
}

TEST_F(SeaBattleTest, TheCreaturesLeaveTheEggAndTheTreasureOnce)
{
    CItem* egg = GetItemElement()->GetItem(4);
    CPerson* keeper = GetPersonElement()->GetPerson(20);
    CPerson* tamer = GetPersonElement()->GetPerson(25);
    const int player = CForceElement::GetPlayerForceIndex();
    const int keeperForce = keeper->GetForce(), tamerForce = tamer->GetForce();
    // Without the two aboard nothing is said; kept, the egg is the player's
    // and found; killed, it is not.
    const struct {
        bool aboard;
        int choice;
        bool kept;
    } cases[] = {{false, 0, false}, {true, 1, false}, {true, 0, true}};
    // The case that keeps the egg must stay last, because the check after the loop needs the egg
    // already found. The flags are cleared for each case, so an earlier one cannot hide the offer.
    for (const auto& c : cases) {
        egg->m_flags = 0;
        keeper->SetForce(c.aboard ? player : keeperForce);
        tamer->SetForce(c.aboard ? player : tamerForce);
        host.said.clear();
        // The host answers the question from this list: 0 keeps the egg and 1 kills it.
        host.choices = {c.choice};
        battleScene.pictures.clear();
        battleScene.browsed.clear();
        Battle().RunKeeperScene();
        EXPECT_EQ(host.Said(2411), c.aboard) << c.aboard << c.choice;
        const std::vector<int> shown = c.aboard ? std::vector<int>{4, -1} : std::vector<int>{};
        EXPECT_EQ(battleScene.pictures, shown) << c.choice;
        EXPECT_EQ(host.Said(2451), c.aboard && !c.kept) << c.choice;
        EXPECT_EQ(battleScene.browsed.size(), c.kept ? 1u : 0u) << c.choice;
        EXPECT_EQ(egg->IsDiscovered(), c.kept) << c.choice;
        EXPECT_EQ(egg->GetOwner().kind == SItemOwner::kPlayer, c.kept) << c.choice;
    }
    // Found, it is not offered again.
    host.said.clear();
    Battle().RunKeeperScene();
    EXPECT_FALSE(host.Said(2411));
    keeper->SetForce(keeperForce);
    tamer->SetForce(tamerForce);

    // The treasure, while nobody has it: the lookout's words, the item
    // window, the item the player's, and the whole force gains.
    CItem* treasure = GetItemElement()->GetItem(117);
    treasure->SetOwner(SItemOwner(SItemOwner::kNobody), 0, 0);
    treasure->m_flags = 0;
    ASSERT_EQ(treasure->GetOwner().kind, SItemOwner::kNobody);
    const CPerson* hero = GetPersonElement()->GetPlayerPerson();
    const uint32_t before = hero->GetExperienceA();
    battleScene.browsed.clear();
    Battle().RunItemScene();
    EXPECT_EQ(battleScene.browsed, std::vector<int>{117});
    EXPECT_TRUE(treasure->IsDiscovered());
    EXPECT_EQ(treasure->GetOwner().kind, SItemOwner::kPlayer);
    EXPECT_GT(hero->GetExperienceA(), before);
    battleScene.browsed.clear();
    // The item now has an owner and is discovered, so a second run must not open its window again.
    Battle().RunItemScene();
    EXPECT_TRUE(battleScene.browsed.empty());
}

TEST_F(SeaBattleTest, TheLootIsNoMoreThanTheLoserHas)
{
    CForce* loser = Fleet(m_enemy)->GetForce();
    CForce* winner = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    loser->AddGold(-int64_t(loser->GetGold()));
    loser->AddGold(150);
    const uint32_t winnerGold = winner->GetGold();
    for (int k = 0; k < kFleetShipPlaces; ++k)
        if (CMobileShip* s = EnemyShip(k)) {
            // Five lost points are worth 500 for a single ship, already more than the 150 the
            // loser owns, so the payment must stop at 150.
            s->durability = uint16_t(s->GetMaxDurability() - 5);
            s->state = CMobileShip::kStateBeaten;
        }
    Battle().CheckBattleEnd();
    EXPECT_EQ(winner->GetGold(), winnerGold + 150);
}

TEST_F(SeaBattleTest, DefeatAndSeparation)
{
    struct Row {
        const char* what;
        int outcome;
    } const rows[] = {{"own flagship sunk", CSeaBattle::kDefeat},
                      {"enemy sails off", CSeaBattle::kSeparation},
                      {"enemy flees", CSeaBattle::kNoShareChange}};
    for (const Row& r : rows) {
        SetUp();
        const uint32_t gold = Fleet(m_enemy)->GetForce()->GetGold();
        const int ownShips = [&] {
            int n = 0;
            for (int k = 0; k < kFleetShipPlaces; ++k)
                n += !Player()->GetShipPlace(k)->IsEmpty();
            return n;
        }();
        if (r.outcome == CSeaBattle::kDefeat) {
            // Sinking the own flagship ends the battle inside HitShip, so this row does not call
            // CheckBattleEnd.
            Battle().HitShip(*Flagship(), Flagship()->durability + 5, nullptr);
        } else {
            // Out of the area: class 3 of the player's flagship.
            for (int k = 0; k < kFleetShipPlaces; ++k)
                if (CMobileShip* s = EnemyShip(k)) {
                    Put(*s, 0, 900);
                    // Distance alone gives a separation; the same distance with the ships breaking
                    // off gives the ending without a change of shares.
                    if (r.outcome == CSeaBattle::kNoShareChange)
                        s->secondState |= CMobileShip::kBreakingOff;
                }
            EXPECT_EQ(Battle().CheckBattleEnd(), 0);
        }
        // A player whose only ship went down has lost the game: nothing
        // after his fleet's aftermath runs.
        if (r.outcome == CSeaBattle::kDefeat && ownShips == 1) {
            EXPECT_TRUE(battleScene.outcomes.empty());
            EXPECT_EQ(g_gameState, kGameOver);
            TearDown();
            continue;
        }
        EXPECT_EQ(battleScene.outcomes, std::vector<int>{r.outcome}) << r.what;
        EXPECT_TRUE(battleScene.cargoTaken.empty()) << r.what;
        // Nobody pays on these endings.
        EXPECT_EQ(Fleet(m_enemy)->GetForce()->GetGold(), gold) << r.what;
        int left = 0;
        for (int k = 0; k < kFleetShipPlaces; ++k)
            left += !Player()->GetShipPlace(k)->IsEmpty();
        // The comparison counts as 1 on a defeat, when the sunk flagship leaves the fleet, and as
        // 0 otherwise.
        EXPECT_EQ(left, ownShips - (r.outcome == CSeaBattle::kDefeat)) << r.what;
        EXPECT_EQ(GetFleetElement()->FindEncounterSlot(m_enemy), CFleetElement::kNoEncounterSlot) << r.what;
        battleScene.outcomes.clear();
        TearDown();
    }
}

TEST_F(SeaBattleTest, AFortFallsWhenItsArmamentIsGone)
{
    GetFleetElement()->ClearEncounterSlot(2);
    int town = kNoTown;
    int holders0[kTownShareSlots];
    // Takes the first town in use that has both armament to shoot with and shareholders who can
    // lose something when it falls.
    for (int t = 0; t < kTownCount && town == kNoTown; ++t)
        if (CTown* c = GetTownElement()->GetTown(t); c && c->IsInUse() && c->GetLevel(1) > 0 && c->ListShareHolders(holders0) > 0)
            town = t;
    ASSERT_NE(town, kNoTown);
    CTown* fort = GetTownElement()->GetTown(town);
    Mobiles()->SetFort(town);
    // Its shells fly from its anchor at the player's ships within range.
    SailTo({fort->GetPosition().x + 24 + 50, fort->GetPosition().y + 24});
    IdleGunsBut(nullptr);
    // IdleGunsBut(nullptr) has just cleared the fort's gun with all the others, so the fort is set
    // up a second time before its gun is made ready.
    Mobiles()->SetFort(town);
    CBattleGun* gun = Mobiles()->GetFortGun();
    gun->reloadCounter = gun->reloadTime;
    Battle(CSeaBattle::kFortFleet).UpdateGuns();
    EXPECT_EQ(CountShells(), 50 <= GetFortGunRange(fort->GetLevel(1)) ? 1 : 0);
    EXPECT_EQ(Mobiles()->GetShell(0)->gun, CBattleGun::kFortGun);
    // Shot down to nothing, the town is taken: its holders lose shares.
    int holders[kTownShareSlots];
    ASSERT_GT(fort->ListShareHolders(holders), 0);
    const int holder = holders[0];
    const int holderShare = fort->GetShare(holder);
    // Adding the negative of the whole armament brings it to 0, the state in which CheckBattleEnd
    // counts the fort as beaten.
    fort->AddArmament(-fort->GetLevel(1));
    EXPECT_EQ(Battle(CSeaBattle::kFortFleet).CheckBattleEnd(), 0);
    EXPECT_EQ(battleScene.outcomes, std::vector<int>{CSeaBattle::kVictory});
    EXPECT_LT(fort->GetShare(holder), holderShare);
    EXPECT_EQ(Mobiles()->fortTown, kNoTown);
}

TEST_F(SeaBattleTest, TerrorStrikesAFleetNotYetInBattle)
{
    Record(*Flagship())->SetFigurehead(10);
    int fled[2] = {};
    for (int wasInBattle = 0; wasInBattle < 2; ++wasInBattle)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            CMobileShip& b = *EnemyShip(0);
            b.crew = 50;
            // Cleared for each seed, or a ship that broke off once would be counted again in later
            // rounds.
            b.secondState = 0;
            Battle().Start(GetHero(), nullptr, wasInBattle);
            EXPECT_EQ(b.crew, 45);
            EXPECT_EQ(Fleet(m_enemy)->GetCommander()->GetMood(), kMoodConfused);
            // Crew loss and the confused commander come in both cases, 50 falling to 45, but ships
            // break off just when the fleet was not yet in battle. That depends on chance, hence
            // 40 seeds and a low bound.
            fled[wasInBattle] += (b.secondState & CMobileShip::kBreakingOff) != 0;
        }
    EXPECT_GT(fled[0], 2);
    EXPECT_EQ(fled[1], 0);
}

TEST_F(SeaBattleTest, ABattleSavedResumesTheSameBattle)
{
    Battle().Start(GetHero(), nullptr, 0);
    auto save = [] {
        CSaveDataFile out;
        out.BeginFields(CSaveDataFile::kWriting, 0);
        EXPECT_EQ(g_world.SaveAll(out), 1);
        return out.GetBody();
    };
    auto fight = [&] {
        for (int step = 0; step < 300; ++step) {
            GetWorld()->stepCount = uint32_t(step);
            // A new battle object for each step shows that nothing needed later is held in it. The
            // step order is contact, guns, end test, and the first 0 skips the rest and ends the
            // fight.
            CSeaBattle b = Battle();
            if (!b.ResolveContact() || !b.UpdateGuns() || !b.CheckBattleEnd())
                break;
        }
        return save();
    };
    const auto saved = save();
    SeedRandom(77);
    const auto first = fight();
    CSaveDataFile in;
    in.BeginFields(saved.data(), saved.size(), 0);
    ASSERT_EQ(g_world.Load(in), 1);
    // Seeded after loading, so both fights draw the same numbers from their first step. Any state
    // that steers the fight but is not carried by the save would make the two results differ.
    SeedRandom(77);
    const auto second = fight();
    // Compared as a plain truth value, so a mismatch does not print two whole saves.
    EXPECT_TRUE(first == second);
}

} // namespace
