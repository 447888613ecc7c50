#pragma once
// One fleet of the world: its commander, five ship places, position, port,
// mission, cargo and voyage. Fleets of the player's force keep their cargo in
// their ships' cargo slots; every other fleet keeps one summary load and a
// count of loads.
#include "world/CLocator.h"
#include "world/CPerson.h"
#include "world/CTownNavigator.h"
#include "world/SFixedRecords.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/math/SAngle.h"

class CForce;
class CMobileShip;
class CShip;
class CShipObject;
struct SProxyFleetReport;

// One load of cargo: goods (106 empty), quality grade 1 (best) to 5, the
// price paid for it (0 for loads that were given).
struct SCargoEntry {
    // The goods now in fashion at grade 1, bought: shown with a star.
    bool IsFashionTopGrade() const;

    uint8_t goods = kNoGoods;
    uint8_t grade = 1;
    uint16_t price = 0;
};

// One ship place of a fleet: a ship record (208 empty) and the mobile ship
// that stands for it in the current sea encounter (21 none).
class CFleetShip {
public:
    virtual ~CFleetShip() = default;
    // The ship record, null for an empty place.
    CShip* GetShip() const;
    // The mobile ship, null for 21.
    CMobileShip* GetMobileShip() const;
    // What durability and crew rules act on: the mobile ship while there is
    // one, else the ship record.
    CShipObject* GetShipObject() const;
    // Kind 1 with the mobile ship, else kind 0 with the ship record, -1 empty.
    int GetShipReference() const;
    // Sets the ship; the mobile ship becomes 21.
    void SetShip(int ship)
    {
        this->ship = uint8_t(ship);
        mobileShip = kNoMobileShip;
    }
    void SetMobileShip(int mobile) { mobileShip = uint8_t(mobile); }
    // Frees the ship record (records 0-99 become free, built-in ships stay)
    // and the mobile ship.
    void FreeShipObjects();
    int IsEmpty() const { return ship == kNoShip; }
    // Its mobile ship has been beaten or has left the battle.
    int IsOutOfBattle() const;

    uint8_t ship = kNoShip;
    uint8_t mobileShip = kNoMobileShip;
};

// How a fleet stands to the player.
enum FleetRelation : int {
    kFleetAtWar = 0,
    kFleetOwn = 1,
    kFleetOfPlayerForce = 2,
    kFleetAllied = 3,
    kFleetOverlord = 4,
    kFleetVassal = 5,
    kFleetNeutral = 6,
    kFleetWithoutForce = 7,
};

enum FleetMission : int {
    kMissionChase = 0,
    kMissionTrade = 1,
    kMissionBuyShares = 2,
    kMissionPortCall = 3,
    kMissionPatrol = 4,
    kMissionAttackPort = 5,
    kMissionRetreat = 6,
    kMissionFlee = 7,
    kMissionWander = 8,
    kMissionPiracy = 9,
    kMissionNewlyFormed = 11,
};

// The loads ChangeCargo moves at once.
constexpr int kMaxCargoChange = 25;
// The most loads a fleet carries (five ships of five cargo slots): what
// ListCargo writes at most.
constexpr int kMaxFleetLoads = 25;
// The mobile-ship state of a ship out of the battle.
constexpr int kMobileOutOfBattle1 = 4;
constexpr int kMobileOutOfBattle2 = 5;

class CFleet : public TWorldRecord<kClassFleet, 26>, public CLocator {
public:
    static constexpr int kSavedBytes = 29; // before the navigator's record

    int GetIndex() const override;
    // The player's force's fleet with a commander: "<first name>함대";
    // another force's: "<force> 제N함대"; a commander without force:
    // "해적 <family name>"; neither: "소속 불명함대". A text of the ring.
    const char* GetName() const override;
    int IsInUse() const override { return (m_flags & kNotInUse) == 0; }
    SWorldPos GetPosition() const override { return m_position; }
    // The flagship's mobile ship while there is one.
    SWorldPos GetExactPosition() const override;
    // Where the fleet is now (map units): x wrapped round the world, y kept
    // on the map, as a save expects.
    void SetPosition(const SWorldPos& pos);
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorFleet, GetIndex()); }
    // A new game: the fixed record of the fleet's number.
    int InitNewGame(const SGameSeed& seed) override;
    void InitFromFixed(const SFixedFleet& fixed);
    // The fleet's 29 bytes, then its voyage. A value no save writes marks
    // the file damaged.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    CTownNavigator* GetTownNavigator() { return &m_navigator; }
    CRouteNavigator* GetRouteNavigator() { return &m_navigator; }
    CFleetShip* GetShipPlace(int place) { return place >= 0 && place < kFleetShipPlaces ? &m_places[place] : nullptr; }
    const CFleetShip* GetShipPlace(int place) const
    {
        return place >= 0 && place < kFleetShipPlaces ? &m_places[place] : nullptr;
    }

    // ---- identity and standing
    int GetCommanderIndex() const { return m_commander; }
    // The hero's own record for the hero; null for 244.
    CPerson* GetCommander() const;
    // The force of the commander, 26 without commander.
    int GetForceIndex() const;
    CForce* GetForce() const;
    // The force's home port, 98 without either.
    int GetHomePort() const;
    int IsPlayerFleet() const;
    int IsPlayerForceFleet() const;
    int IsPlayerVassalFleet() const;
    int IsPlayerOverlordFleet() const;
    int GetRelationToPlayer() const;
    // The fleet's 0-based rank among the fleets in use of its force, -1
    // without force; "제N함대" with that rank + 1 in full-width digits.
    int GetNumberInForce() const;
    const char* GetNumberName() const;
    // Who speaks for the crew when no officer fits: the stock sailor of the
    // culture of the home port of the fleet's force (167 without force or
    // home port), and his record.
    int GetDefaultSpeaker() const;
    CPerson* GetDefaultSpeakerPerson() const;
    // Sets or clears "known"; setting it also lets the player know the
    // force's leader at least a little.
    void SetKnown(int on);
    int IsInEncounter() const;
    // The commander is one of persons 39-243.
    int HasHiredCommander() const;
    // Fleets 63-68 only.
    SProxyFleetReport* GetProxyReport() const;

    // ---- ship places
    // The ship records of the occupied places in order; their count.
    int ListShipIndexes(int* out, int skipFlagship, int skipBeaten) const;
    int ListShipPlaces(CFleetShip* out, int skipBeaten) const;
    // 6 when none.
    int FindFreePlace() const;
    int FindLastShipPlace() const;
    // Place 6: the first free one. 0 when no place is free or the place is
    // taken; the ship is then moored nowhere.
    int AddShip(int ship, int place);
    // Empties the place and moors its ship at the town (98 none); the ship,
    // null for an empty place.
    CShip* RemoveShip(int place, int dockTown);
    void LoseShip(int place);
    // The ship's price (0 empty); the ship is lost.
    int SellShip(int place);
    // The occupied places to the front in their order; the ship count.
    int PackShips();
    int HasFigurehead(int figurehead) const;
    int HasShips() const;
    // The ship record of a place, 208 when empty or outside.
    int GetPlaceShipIndex(int place) const
    {
        return place >= 0 && place < kFleetShipPlaces ? m_places[place].ship : kNoShip;
    }
    // The place whose ship (a ship record 0-99) the person captains, -1 when
    // none, and the name of the ship in a place ("" when empty).
    int FindPlaceCaptainedBy(int person) const;
    const char* GetPlaceShipName(int place) const;
    // The captain of a place's ship: 244 and null without one. Who speaks
    // for the ship: its captain, else the fleet's stock sailor.
    int GetPlaceCaptainIndex(int place) const;
    CPerson* GetPlaceCaptain(int place) const;
    const CPerson* GetPlaceSpeaker(int place) const;
    // Each ship takes a free mobile ship of group s (0-3); computer fleets'
    // ships are refitted for the battle.
    int SetupMobileShips(int group);
    // Each mobile ship writes its durability and crew back and is freed.
    void ReleaseMobileShips();

    // ---- cargo
    // Into kMaxFleetLoads entries at most.
    int ListCargo(SCargoEntry* out) const;
    int CountCargo(int goods) const;
    // The loads the fleet can carry: the cargo-hold cabins of its ships, at
    // most five per ship (a ship has five cargo slots).
    int GetCargoCapacity() const;
    void LoadCargo(int goods, int grade, int price, int count);
    void ClearCargo();
    void RemoveLoads(int count);
    // count within -25..25: positive adds given loads (never more than the
    // free cargo-hold slots hold), negative removes loads of the goods.
    void ChangeCargo(int goods, int grade, int count);
    const SCargoEntry& GetSummaryCargo() const { return m_cargo; }
    int GetLoadCount() const { return m_loadCount; }

    // ---- mission and port
    const char* GetMissionName() const;
    void SetMission(int mission, int target)
    {
        m_mission = uint8_t(mission);
        m_target = uint8_t(target);
    }
    int GetMission() const { return m_mission; }
    int GetMissionTarget() const { return m_target; }
    // The town byte: the port, or at sea the port last left.
    int GetTownIndex() const { return m_town; }
    // The port the fleet lies in, 98 at sea.
    int GetTown() const { return m_flags & kAtSea ? kNoTown : m_town; }
    int IsAtSea() const { return (m_flags & kAtSea) != 0; }
    // Leaves port; the player's own fleet records its departure.
    void PutToSea();
    // Towards the next point of the route; 0 without one.
    void GetHeading(SAngle* out) const;
    // Into the town's port; the player's own fleet marks the town visited
    // and makes its region the world's current one.
    void EnterTown(int town);
    int GetFatigue() const { return m_fatigue; }
    void SetFatigue(int fatigue) { m_fatigue = uint8_t(fatigue < 0 ? 0 : fatigue > 100 ? 100 : fatigue); }
    int GetFlags() const { return m_flags; }

    // ---- totals over the ships of the places (empty places skipped)
    // Over the ship objects.
    int GetCrew() const;
    int GetRequiredCrew() const;
    int GetMaxCrew() const;
    // Over the ship records.
    int CountCabins(int kind) const;
    // Water and food totals of the ship records into out[2]; 0 without
    // water, else 1 without food, else 3.
    int GetProvisions(int out[2]) const;
    // 100 per supply-store cabin.
    int GetProvisionCapacity() const;
    // Durability against the maximum in percent; 0 without maximum.
    int GetDurabilityPercent() const;
    int IsFullyManned() const;
    int IsFullyRepaired() const;
    // The first place whose ship has no crew; 6 when none, and always for
    // the sea creature's fleet.
    int FindCrewlessPlace() const;
    // Something for the loss check: no flagship, a ship sunk or without
    // crew.
    int HasLossToSettle() const;
    // The ship records with an oar cabin; *shipCount the ship records.
    int CountOarShips(int* shipCount) const;
    // The oars are worked: the crew is fresh enough (fatigue below 50), or
    // a sea battle is being fought.
    int IsRowing() const;

    // ---- supplies, crew and repairs
    // Fleets of the player's force only (0 otherwise): every ship full, the
    // player's provision share of it in water, the rest in food.
    int FillProvisions();
    // Shares water and food out over the ships in place order; with
    // addCurrent each ship's stores join the shares first. What is left
    // is lost.
    void StoreProvisions(int water, int food, int addCurrent);
    // Each crew + percent of its maximum, kept within 1..maximum; -100
    // leaves every ship without crew.
    void AddCrewPercent(int percent);
    void RepairPercent(int percent);
    // Full durability (10 a point) and at least halfway crew for a ship
    // short of its required crew (20 a sailor); the cost, for the caller to
    // book.
    int RefitInPort();
    void AddFatigue(int delta) { SetFatigue(m_fatigue + delta); }
    // The sturdiest ship to place 0; the player's own fleet hears of it from
    // the first mate, its flagship cabins are emptied but the hero's, and
    // the hero captains the new flagship. 0 when nothing moved.
    int PickFlagship();

    // ---- losses
    // Wipes the fleet out: it leaves the encounter and loses every ship. The
    // player's own fleet ends the game; another of the player's force leaves
    // its commander dying; a force leader's fleet is regrouped unless
    // noRegroup (0 returned: the fleet lives on), and when that fails his
    // force is ruined. 1 when the fleet is gone (not in use, destroyed).
    int Annihilate(int noRegroup);
    // Rebuilds a force leader's destroyed fleet under the commander at the
    // town (98: the force's home port) from its fixed ships the force can
    // pay for, else from the force's other fleets, then stock ships of the
    // home port's yard; it retreats home. 0 when it cannot.
    int Regroup(int commander, int town);
    // Mission 6 to the force's home port, else to a random route neighbour
    // of the town byte; nothing without either.
    void RetreatToBase();

    // ---- movement
    // One step: a fleet at sea sails on; one in port leaves for its target.
    void SailOrLeavePort();
    // Along the voyage; 0 when the fleet stopped or arrived.
    int SailOnRoute();
    // Map units a step, at least 4.
    int GetTravelSpeed() const;
    // The fleet's square-sail and lateen powers and bonuses, the flagship
    // counted twice; 0 without ships.
    int GetSailPowers(int* squarePower, int* squareBonus, int* lateenPower, int* lateenBonus) const;
    // At the from town's anchorage, the voyage planned: over the player's
    // force's routes for the player's own fleet, over any for the others.
    // The number of legs, 0 when none.
    int PlanRoute(int fromTown, int toTown);
    // A fleet arriving at the town attacks it when its rules say so;
    // whether the fleet is still in use.
    int CheckPortAttackOnArrival(int town);
    // Event commands: the fleet in the town's port; the fleet beside the
    // player's.
    void MoveToTown(int town);
    void PlaceNearPlayer();

    // ---- the day
    // The daily update at the first step of a day: the player's own fleet's
    // life at sea or in port, the computer fleets' rules for any other.
    void OnDayStart();
    void OnPlayerFleetDay();
    void OnComputerFleetDay();
    // At its target town, by mission.
    void OnArriveAtTarget();

    // ---- missions of the computer fleets
    void ChasePlayer();
    void TradeAtPort();
    void BuyShare();
    void LeaveWhenRested();
    void DecidePortAttack();
    void ResumeAfterRetreat();
    // The mission kept, a route neighbour of the town the target.
    void PickNeighbourTarget(int town);
    // The next town to trade at from town T, and in *goodsOut the goods to
    // buy for it (106 none); 98 when there is none.
    int ChooseTradeTarget(int town, int* goodsOut);
    // Mission 2 to a neighbour that can take the force into a share slot,
    // else home.
    void SeekShareTown(int town);
    // The unit last invested, 0 when nothing was.
    int InvestInTown(int town, int64_t amount, int raiseShare);
    int IsWarInvestor() const;
    // Mission 3 to the force's home port, else to a random route neighbour
    // of the town byte; nothing without either.
    void ReturnToBase();
    // A patrol near its target town without a route puts into its port.
    void EnterPatrolPort();
    void AfterSeaBattle(int won);
    void AfterPortAttack(int won, int town);
    void BuyShipsAfterRetreat();
    void BuyShipWithReport(SProxyFleetReport* report);
    // The fleets of a ruined force: as a pirate, or in another force.
    void TurnPirate(int wasLeader);
    void JoinForce(int force);

    // ---- money: a proxy fleet books it in its month's report, any other
    // fleet of a force takes it from (gives it to) the force's gold.
    void PayExpenses(int64_t gold);
    void EarnSales(int64_t gold);
    void PayInvestment(int64_t gold);

    // ---- set-up and tear-down
    // A new fleet of the commander lying in the town: no ships, at the
    // town's anchorage, known, mission 11 with the town as target, in use.
    void Form(int commander, int town);
    // The ships are moored (at its port, or at sea at the town given or the
    // force's home port), the places emptied; no commander, not in use.
    void Disband(int town);
    // Set up again from the fixed data unless a ship still fights; in use.
    void Revive();
    // Only the built-in ship 202 + n; in use. Whether it was in use before.
    int SetEventShip(int n);

    static constexpr uint8_t kNotInUse = 1 << 0;
    static constexpr uint8_t kKnown = 1 << 1;
    static constexpr uint8_t kMet = 1 << 2;
    static constexpr uint8_t kAtSea = 1 << 3;
    // Wiped out and waiting to be rebuilt from its fixed ships; the guild's
    // pirate hunts look only at fleets without it.
    static constexpr uint8_t kDestroyed = 1 << 4;
    SWorldPos m_position;
    uint8_t m_commander = kNoPerson;
    uint8_t m_town = kNoTown;
    uint8_t m_fatigue = 0;
    uint8_t m_mission = kMissionNewlyFormed;
    uint8_t m_target = kNoTown;
    SCargoEntry m_cargo;
    uint8_t m_loadCount = 0;
    uint8_t m_flags = kNotInUse;

private:
    int Transfer(CSaveDataFile& file);
    bool IsSound() const;
    // The ships of the fleet's places that are ship records in use, in place
    // order, with the number of their cargo-hold slots.
    int ListHoldShips(CShip** ships, int* holds) const;

    // What the travel speed takes from the ships: kept while the ships of
    // the places and every ship's rig stay as they were.
    struct SShipFactors {
        uint8_t ships[kFleetShipPlaces] = {};
        uint8_t standIns[kFleetShipPlaces] = {};
        uint32_t rigRevision = 0;
        int valid = 0;
        int sails[4] = {};
        int oarShips = 0;
        int shipCount = 0;
        int flagshipMasts = 0;
    };
    const SShipFactors& GetShipFactors() const;
    // The commander's seamanship outside any cabin, kept while what it is
    // figured from stays the same.
    struct SCommanderSkill {
        int valid = 0;
        SSkillInputs inputs;
        int seamanship = 0;
    };
    int GetCommanderSeamanship(const CPerson& commander) const;

    CFleetShip m_places[kFleetShipPlaces];
    CTownNavigator m_navigator;
    mutable SShipFactors m_factors;
    mutable SCommanderSkill m_commanderSkill;
};

// "공격", "위임", ... for missions 0-9, "불명" otherwise.
const char* GetFleetMissionName(int mission);
