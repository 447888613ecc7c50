#pragma once
// One of the 25 powers of the world: its leader, home port, gold, share of
// influence in each of the seven regions, overlord, and its relation and
// friendship with every other force. A pair's relation and friendship live
// in the force with the lower index, at the entry of the higher one.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CPerson;
class CTown;
struct SFixedForce;
struct SForceFleetPool;

constexpr int kRegionCount = 7;
constexpr uint32_t kGoldMax = 99999999;
constexpr int kShareMax = 9999;

enum ForceKind : int { kForceMerchant = 0, kForcePirate = 1, kForceSoldier = 2, kForceConqueror = 3 };
enum ForceRelation : int { kRelationNormal = 0, kRelationAllied = 1, kRelationAtWar = 2, kRelationRuined = 4 };
enum ForcePlan : int { kPlanGrow = 0, kPlanHold = 1, kPlanAttack = 2, kPlanNone = 4 };

class CForce : public TWorldRecord<kClassForce, 18> {
public:
    int GetIndex() const override;
    // The player's force: the name the player typed; others the table's.
    const char* GetName() const override;
    int IsInUse() const override { return m_homePort != kNoTown; }
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    // Refuses (0) values outside their ranges.
    int Load(CSaveDataFile& file) override;

    void InitFromFixed(const SFixedForce& fixed);

    // The name when the force is the player's or its leader is known,
    // else "？".
    const char* GetDisplayName() const;
    const char* GetKindName() const;
    const char* GetRelationText(int force) const;

    int GetKind() const { return m_kind; }
    int GetLeaderIndex() const { return m_leader; }
    CPerson* GetLeader() const;
    int GetLeaderAcquaintance() const;
    // A skill of the leader; 0 without a leader.
    int GetLeaderSkill(int skill) const;
    int GetHomePort() const { return m_homePort; }
    CTown* GetHomePortTown() const;
    int GetHomeRegion() const;
    void SetHomePort(int town);
    uint32_t GetGold() const { return m_gold; }
    void AddGold(int64_t delta);
    // 0 for a region outside 0-6.
    int GetShare(int region) const;
    int GetTotalShare() const;
    void AddShare(int region, int delta);
    int GetOverlord() const { return m_overlord; }
    void SetOverlord(int force);
    // Independence from the overlord.
    void LeaveOverlord();
    int GetAllianceTarget() const { return m_allianceTarget; }
    int GetAiPlan() const { return m_plan; }
    int GetAiTarget() const { return m_planTarget; }
    // Set by events: plan 0-2, target 0-24 or 26 (other values are ignored).
    void SetAiPlan(int plan);
    void SetAiTarget(int force);

    int IsPlayerForce() const;
    int IsVassalOfPlayer() const;
    int IsOverlordOfPlayer() const;
    int IsProtagonistForce() const { return GetIndex() <= 3; }

    // Towards itself relation 0 and friendship 100; towards anything that
    // is not a force (26 included) relation 0 and friendship 0.
    int GetRelation(int force) const;
    int GetFriendship(int force) const;
    void SetRelation(int force, int relation, int allianceTarget);
    void AddFriendship(int force, int delta);
    int IsAlliedWithPlayer() const;
    int IsAtWarWith(int force) const { return GetRelation(force) == kRelationAtWar; }
    // 0 own, 4 vassal, 2 allied, 3 at war, 1 otherwise.
    int GetStandingToPlayer() const;
    int CanMakePeace(int force) const;
    // The force in use with the highest friendship towards this one; 26.
    int FindBestFriend() const;
    // The forces at war with this one, in index order, but one.
    int ListEnemiesExcept(int out[kForceCount], int except) const;

    void UpdatePlan();
    void ChoosePlan();
    // The monthly actions of a computer force: fleets sent out, schemes
    // ordered; then the wars it may end.
    void RunAiTurn();
    void ReviewWars();
    // Gold enough for a scheme that costs gold.
    int IsRich() const { return m_gold >= kRichGold; }
    // Fills a free scheme slot (14-23) with this force as actor and its
    // leader as agent; days < 0: 5 + GetRandom(5). A paid scheme takes
    // 1000 gold. 0 when no slot is free (nothing is paid).
    int StartScheme(int kind, int target, int paid, int days = -1, int town = kNoTown, int third = kNoForce);

    static constexpr uint32_t kRichGold = 11000;
    static constexpr int kSchemeCost = 1000;

    // A town's share slot of this force changed by `change`, leaving
    // `remaining` there, because of `other` (26 none).
    void OnTownShareChanged(int town, int change, int remaining, int other);
    void CheckAfterTownLoss(int town);
    // Sells a ship of one of its fleets its leader does not command, for
    // gold: the last ship of the first fleet with two or more, else the only
    // one of a fleet drawn at random, which is then wiped out. 0 when it has
    // no such fleet.
    int SellShipForGold();
    void Ruin();
    // Sends the force's fleets that are out raiding, escorting or hunting
    // back to port: to the home port, or without one to a route neighbour
    // of the fleet's town.
    void RecallFleets();

private:
    // The force with the lower index of the pair, which holds its entries,
    // and the entry's index; null for itself or anything that is not a force.
    const CForce* PairHolder(int force, int* entry) const;
    // The pair's entry in the force with the lower index; null for itself or
    // anything that is not a force.
    uint8_t* RelationEntry(int force);
    uint8_t* FriendshipEntry(int force);
    const uint8_t* RelationEntry(int force) const;
    const uint8_t* FriendshipEntry(int force) const;
    // The war target the plan attacks: a force at war with this one holding
    // a share in a town where this one holds one.
    int FindWarTargetInSharedTowns() const;
    // Whether the turn goes on after the fleets on hold.
    int SendFleetsOnHold(SForceFleetPool& pool);
    void SendFleetsToGrow(SForceFleetPool& pool);
    void OrderRivalSchemes();
    void SendFleetsAgainstEnemies(SForceFleetPool& pool);
    void OrderBribery();
    void SendRaidersAgainstPlayer(SForceFleetPool& pool);
    void OrderGoodwillInRegion1();
    void OrderRumours();
    void OrderAgreement();
    void OrderRivalOfProtagonist();
    // The other holder of the town this force likes least of the first
    // two; 26 when it holds alone or not at all.
    int PickDislikedHolder(const CTown* town) const;

    uint8_t m_leader = kNoPerson;
    uint8_t m_kind = 0;
    uint8_t m_homePort = kNoTown;
    uint32_t m_gold = 0;
    uint16_t m_shares[kRegionCount] = {};
    uint8_t m_overlord = kNoForce;
    uint8_t m_relations[kForceCount] = {};
    uint8_t m_friendships[kForceCount] = {};
    uint8_t m_allianceTarget = kNoForce;
    uint8_t m_plan = kPlanNone;
    uint8_t m_planTarget = kNoForce;
};

// The name of force 0-24 in the built-in table; an empty text outside.
const char* GetForceName(int force);
