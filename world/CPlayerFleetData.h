#pragma once
// What only the player's own fleet carries: who is placed in each of the
// flagship's 31 cabins (and so holds its post), four stored cabin layouts,
// the last departure, the sea incident that holds the fleet, the sailing
// flags and the angle of the flagship's sails.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/math/SAngle.h"

#include <cstdint>

class CPerson;
class CShip;

constexpr int kFlagshipCabins = 31;
constexpr int kHeroCabin = 14;
constexpr int kNoFlagshipCabin = 32;
constexpr int kCabinLayouts = 4;
constexpr int kLastPost = 15;
constexpr uint32_t kNoDepartureStep = 0xFFFFFFFF;

enum SeaIncident : int {
    kIncidentScurvy = 0,
    kIncidentRats = 1,
    kIncidentStorm = 2,
    kIncidentBlizzard = 3,
    kIncidentRain = 4,
    kIncidentSnow = 5,
    kIncidentLightning = 6,
    kIncidentFog = 7,
    kIncidentAurora = 8,
    kIncidentGiantSquid = 9,
    kIncidentMonsterFish = 10,
    kIncidentWhale = 11,
    kIncidentDolphins = 12,
    kIncidentSiren = 13,
    kIncidentMermaid = 14,
    kIncidentFoam = 15,
    kIncidentWhirlwind = 16,
    kIncidentMaelstrom = 17,
    kIncidentReef = 18,
    kIncidentIceberg = 19,
    kIncidentMutiny = 20,
    kIncidentConfusion = 21,
    kIncidentLeak = 22,
    kIncidentEpidemic = 23,
    kIncidentBecalmed = 24,
    kIncidentSharks = 25,
    kIncidentLast = 25,
    kNoIncident = 27,
};

// The posts of the player's fleet, each worked in one kind of the
// flagship's cabins.
enum CrewPost : int {
    kPostCaptain = 0,
    kPostFirstMate = 1,
    kPostStaffOfficer = 2,
    kPostAccountant = 3,
    kPostSurveyor = 4,
    kPostSailMaster = 5,
    kPostHelmsman = 6,
    kPostLookout = 7,
    kPostAssaultLeader = 8,
    kPostGunner = 9,
    kPostMissionary = 10,
    kPostDoctor = 11,
    kPostCook = 12,
    kPostShipwright = 13,
    kPostAnimalKeeper = 14,
    kPostDeckHand = 15,
};

// "괴혈병" ... "상어" for 0-25, `fallback` otherwise.
const char* GetSeaIncidentName(int incident, const char* fallback);

enum CabinLayout : int { kLayoutTrade = 0, kLayoutBattle = 1, kLayoutExploration = 2, kLayoutNormal = 3 };

// Bits of the person lists of the player's side.
enum PlayerSideList : int {
    kListHeroInCabin = 1 << 0,
    kListHeroWithoutCabin = 1 << 1,
    kListCabinPersons = 1 << 2,
    kListForceMembers = 1 << 3,
    kListShipCaptains = 1 << 4,
};
// The longest list: every person once.
constexpr int kPlayerSideListMax = kPersonCount + 1;

struct SPersonKind {
    int person;
    int kind;
};

class CPlayerFleetData : public TWorldRecord<kClassPlayerFleetData, 20> {
public:
    static constexpr int kSavedBytes = 295;

    // Sailing flags. Bit 0 set is full sail, clear half sail (a new game
    // starts under full sail): the sea's rules that speak of half sail test
    // IsHalfSail.
    static constexpr int kFlagFullSail = 0;
    static constexpr int kFlagAtAnchor = 1;
    static constexpr int kFlagVoyageCheck = 2;
    static constexpr int kFlagInBattle = 3;

    int GetIndex() const override { return 0; }
    int IsInUse() const override { return 1; }
    // "<hero's first name>함대".
    const char* GetName() const override;
    int InitNewGame(const SGameSeed&) override
    {
        ResetForNewGame();
        return 1;
    }
    void ResetForNewGame();
    // A value no save writes marks the file damaged and leaves the record as
    // a new game's.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    // ---- flags and sails
    int TestFlag(int bit) const { return bit >= 0 && bit < 8 && (m_flags >> bit & 1); }
    void SetFlag(int bit, int on);
    // Non-zero when the bit is now set.
    int ToggleFlag(int bit);
    int IsHalfSail() const { return !TestFlag(kFlagFullSail); }
    // The angle of the flagship's yards to its hull, relative to its
    // heading: a signed byte within 63 steps either side. The sailing rules
    // read it and the compass turns it in place.
    uint8_t& GetSailAngleRef() { return m_sailAngle; }
    // Stores the angle, kept within 63 steps either side of the hull.
    void SetSailAngle(SAngle angle);

    // ---- cabins
    int GetCabinPerson(int cabin) const;
    void SetCabinPerson(int cabin, int person);
    // The cabin becomes empty; returns the cabin.
    int ClearCabin(int cabin);
    // Every cabin empty, then the hero in cabin 14; returns the hero.
    int ClearCabins();
    // The person in the cabin and the flagship's cabin kind there; 0
    // without flagship or for a cabin outside 0-30.
    int GetCabinAndKind(int cabin, int* person, int* kind) const;
    // 0-30, 32 when not placed.
    int FindCabinOfPerson(int person) const;
    // The first empty cabin of the kind; 32 when none, for kind 24 or
    // without flagship.
    int FindFreeCabinOfKind(int kind) const;
    // 24 when not placed (or without flagship).
    int GetCabinKindOfPerson(int person) const;
    // 17 when not placed.
    int GetPostOfPerson(int person) const;
    // Cabin 14 only for the hero; the cabin must exist on the flagship and
    // the person be fit for its kind.
    int CanPlaceInCabin(int cabin, int person) const;

    // ---- posts, all in cabin order
    int ListPersonsInCabinKind(int kind, int* out) const;
    int FindPersonInCabinKind(int kind) const;
    int FindPostHolder(int post) const;
    CPerson* GetPostHolder(int post) const;
    int GetPostSkill(int post, int skill, int defaultValue) const;
    int GetPostAttribute(int post, int attribute) const;
    // Who speaks for a post: its first holder who is not the hero (the hero
    // himself only for post 0); for an empty post other than 0 the first
    // holder of posts post+1 ... 15, then 1 ... 15, who is neither the hero
    // nor person 27; otherwise the stock sailor of the player's fleet.
    int FindPostSpeaker(int post) const;
    CPerson* GetPostSpeaker(int post) const;
    // 0 when nobody holds the post.
    int GivePostExperience(int post, uint32_t a, uint32_t b);
    void GivePostGroupExperience(int post, uint32_t a, uint32_t b);
    // The persons in the mast cabins 0-2.
    int SumMastSkill(int skill) const;
    void GiveMastExperience(uint32_t a, uint32_t b);

    // ---- persons of the player's side, by PlayerSideList bits; each once,
    // in this order: the hero, the cabins in cabin order, the captains of
    // places 1-4, the other members of the force.
    // `kinds` may be null. Returns the count.
    int ListPersons(int flags, int* persons, int* kinds) const;
    int ListPersonIndexes(int flags, int* persons) const { return ListPersons(flags, persons, nullptr); }
    int ListPersonPairs(int flags, SPersonKind* pairs) const;

    // ---- departure and incident
    int GetDeparturePort() const { return m_departurePort; }
    uint32_t GetDepartureTime() const { return m_departureStep; }
    // The port and the current step count.
    void SetDeparture(int town);
    void RestartDepartureTime();
    void ClearDepartureTime() { m_departureStep = kNoDepartureStep; }
    // Whole days since the departure; 0 when none is recorded.
    int GetDaysAtSea() const;
    int GetIncident() const { return m_incident; }
    uint32_t GetIncidentTime() const { return m_incidentStep; }
    const char* GetIncidentName(const char* fallback) const { return GetSeaIncidentName(m_incident, fallback); }
    void SetIncident(int incident);
    // 27 and the current step count; returns 27.
    int ClearIncident();
    int IsStormIncident() const { return m_incident >= kIncidentStorm && m_incident <= kIncidentSnow; }

    // ---- the voyage
    // A day's water and food for the crews of the player's fleet, each
    // ship's from its own stores and what they lack from the others';
    // shortfall[0] water, [1] food, positive when some ship's stores fell
    // short. The first mate tells of a provision the fleet has run out of.
    void ConsumeProvisions(int shortfall[2]);

    // ---- layouts
    void StoreLayout(int layout);
    // The stored persons still available go back into the first free cabin
    // of their stored kind that they may take; the hero stays in cabin 14.
    void RestoreLayout(int layout);
    int IsLayoutStored(int layout) const;
    // The step count the personnel screen keeps: the officers' last remark.
    void StampLayoutTime();
    uint32_t GetLayoutTime() const { return m_layoutStamp; }
    // Entry i of a layout: person and cabin kind; (244, 24) outside.
    SPersonKind GetLayoutEntry(int layout, int i) const;

private:
    struct SLayoutEntry {
        uint8_t person = kNoPerson;
        uint8_t kind = 24;
    };

    int Transfer(CSaveDataFile& file);
    bool IsSound() const;
    int HolderOfPost(int post, int skipHero, int skipPerson) const;

    uint8_t m_flags = 0;
    uint8_t m_sailAngle = 0;
    uint8_t m_cabins[kFlagshipCabins] = {};
    uint8_t m_departurePort = kNoTown;
    uint32_t m_departureStep = kNoDepartureStep;
    uint8_t m_incident = kNoIncident;
    uint32_t m_incidentStep = 0;
    SLayoutEntry m_layouts[kCabinLayouts][kFlagshipCabins];
    uint32_t m_layoutStamp = 0;
};

// The ship in place 0 of the player's fleet, null when none.
CShip* GetPlayerFlagship();
