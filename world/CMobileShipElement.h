#pragma once
// The ships of a sea battle and of sailing in view: 20 mobile ships, their
// guns and the fort's, the shells in flight, the four position tracks that a
// fleet's ships follow, the drifting objects and the battle's state. It is
// saved with the world, so that a battle in progress survives a save.
#include "world/CLocator.h"
#include "world/CShipObject.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/math/SAngle.h"

class CBattleGun;
class CFleet;
class CItem;
class COceanMapData;
class CPerson;
struct SEncounterSlot;

class CMobileShip : public CShipObject, public CLocator, public TWorldRecord<kClassMobileShip, 18> {
public:
    // States: a ship set up from its fleet starts in 8; 0 is struck by a
    // shot that stopped it; 4 (taken or out of crew), 5 (sunk) and 6 (fled)
    // are out of the battle.
    static constexpr uint8_t kStateStruck = 0;
    static constexpr uint8_t kStateBeaten = 4;
    static constexpr uint8_t kStateSunk = 5;
    static constexpr uint8_t kStateFled = 6;
    static constexpr uint8_t kStateSetUp = 8;
    // Bits of the second state byte.
    static constexpr uint8_t kBreakingOff = 1 << 0; // too damaged or too few hands
    static constexpr uint8_t kRamReady = 1 << 1;
    static constexpr uint8_t kTakenByAlly = 1 << 2;

    int GetIndex() const override;
    int IsInUse() const override { return ship != kNoShip; }
    // The name of its ship record, "" without one.
    const char* GetName() const override;
    // Clear: no ship, its gun idle.
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override { return Transfer(file); }
    // A ship record outside the table marks the file damaged.
    int Load(CSaveDataFile& file) override;
    SWorldPos GetPosition() const override { return {x / kFineScale, y / kFineScale}; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorMobileShip, GetIndex()); }
    // In use and still in the battle (state not 4, 5 or 6).
    int IsInPlay() const { return IsInUse() && state != kStateBeaten && state != kStateSunk && state != kStateFled; }

    // The encounter place of its group of five (index / 5), the fleet there
    // and whether that place is on the player's side.
    SEncounterSlot* GetEncounterSlot() const;
    int GetFleetIndex() const;
    int IsPlayerSideShip() const;
    // It stands for place 0 of the player's own fleet.
    int IsPlayerFlagship() const;

    // As a ship: its own durability and crew, the rest from its ship record.
    int GetDurability() const override { return durability; }
    int GetCrew() const override { return crew; }
    int GetShipObjectKind() const override { return kShipObjectMobile; }
    int GetShipReference() const override;
    // A real ship (type below 34) falling below a quarter of its most
    // durability starts breaking off. A ship brought to 0 keeps 1 with
    // figurehead 7, or with figurehead 11 outside the player's own fleet.
    void SetDurability(int value) override;
    // Empties it (no ship) and idles its gun; nothing when already empty.
    void Clear() override;
    // A real ship below a quarter of its required crew starts breaking off;
    // 0 becomes 1 with figurehead 11 outside the player's own fleet.
    void SetCrew(int value) override;
    int GetShipIndex() const override { return ship; }
    void SetHeading(SAngle h) { heading = h; }

    // Stands for the ship of a fleet place: its number, the fleet's position
    // and heading, the record's durability and crew, state 8. 0 for an
    // empty place.
    int SetupFromFleet(CFleet* fleet, int place);
    // Durability and crew back into its ship record (records 0-99 only); 0
    // when it holds no ship.
    int StoreToShip();
    // A computer fleet's ship made ready for battle: crew between the
    // required and the most by the skills of the force's leader (or the
    // commander), full durability.
    void Replenish(CFleet* fleet);
    // State 8, second state 0.
    void ResetState()
    {
        state = kStateSetUp;
        secondState = 0;
    }

    // Who works a post (CrewPost) on this ship: outside the player's fleet
    // its commander; on the player's flagship the holder of the post, for
    // his other ships their captains. GetPersonSkill and GetPersonAttribute
    // are 0 without one.
    int GetPersonSkill(int post, int skill) const;
    int GetPersonAttribute(int post, int attribute) const;
    // Who speaks for a post: outside the player's own fleet its commander,
    // on his flagship the post's speaker, on his other ships their captains.
    CPerson* GetSpeaker(int post) const;
    // Gun number = ship number.
    CBattleGun* GetGun() const;
    // The figurehead is taken off for the player (never item 121), the
    // durability cut to the new most; the item, null when there is none.
    CItem* TakeFigurehead();

    uint8_t ship = kNoShip; // ship record, 208 empty
    int32_t x = 0;          // fine units
    int32_t y = 0;
    SAngle heading;
    uint16_t durability = 0;
    uint16_t crew = 0;
    uint8_t state = 0;
    uint8_t secondState = 0;

private:
    int Transfer(CSaveDataFile& file);
};

class CBattleGun {
public:
    // GetIndex of the fort's gun, which lies in slot 20.
    static constexpr int kFortGun = 21;

    // 0-19 the gun of that mobile ship, 21 the fort's.
    int GetIndex() const;
    // Its mobile ship, null for the fort's gun.
    CMobileShip* GetShip() const;
    // Counter 0 and the time to the next shot from the crew working it.
    void StartReload();
    // Counts up to the reload time; nothing while idle.
    void AdvanceReload()
    {
        if (reloadTime != 0 && reloadCounter < reloadTime)
            ++reloadCounter;
    }
    int IsIdle() const { return reloadTime == 0; }
    int IsReady() const { return reloadTime != 0 && reloadCounter >= reloadTime; }
    // Reloads and remembers the shot's heading.
    void Fire(SAngle heading);
    void Clear() { reloadTime = 0; }
    // The muzzle flash shows for the two frames after a shot.
    int ShowsMuzzleFlash() const { return reloadTime != 0 && fired && reloadCounter <= 1; }

    uint16_t reloadCounter = 0;
    uint16_t reloadTime = 0; // 0 = idle
    int32_t fired = 0;
    SAngle aim;
};

class CShell {
public:
    // The gun of a shell read back from a save, which does not keep it:
    // none of the 20 ships nor the fort, so that no ship is credited.
    static constexpr uint8_t kNoShooter = 22;

    // A shot of `value` from `from` to about `to` (fine units): the flight
    // lasts a frame for every 4 map units of distance (at least one), the
    // landing point scatters by up to 1.5 map units a frame each way, and
    // the gun fires toward it.
    void Launch(int gun, int value, const SWorldPos& from, const SWorldPos& to);
    // One frame: the shell flies, stands 3 frames where it fell, then is
    // free.
    void Step();
    int IsFree() const { return flightFrames == 0; }
    // The height it is drawn at: rising and falling over the flight, 0 in
    // the splash.
    int GetHeight() const;
    void Free();
    // The mobile ship that fired, null for the fort and for none.
    CMobileShip* GetShooter() const;

    uint8_t gun = kNoShooter; // 0-19, 21 the fort (not saved)
    int32_t targetX = 0, targetY = 0;
    int32_t posX = 0, posY = 0;
    int32_t stepX = 0, stepY = 0;
    uint16_t frame = 0;
    uint16_t flightFrames = 0; // 0 = free
    uint16_t value = 0;
};

struct STrackEntry {
    SAngle heading;
    int32_t x = 0; // fine units
    int32_t y = 0;
};

class CMobileShipElement : public CWorldElement {
public:
    static constexpr int kTrackCount = 4;
    static constexpr int kTrackLength = 65;
    static constexpr int kDriftingCount = 6;
    static constexpr int kFortGunSlot = 20;
    // The saved bytes: ships, guns, shells, fort, tracks, drifting objects,
    // battle fleet.
    static constexpr int kSavedBytes = 20 * 16 + 21 * 4 + 100 * 30 + 3 + 4 * 65 * 9 + 1 + 6 * 8 + 1;

    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override { return Transfer(file); }
    // A ship, fort town, battle fleet or drifting mask that no save writes
    // marks the file damaged; every shell comes back without its gun.
    int Load(CSaveDataFile& file) override;
    int GetKind() const override { return kElementMobileShips; }

    // Ship 0-19, null outside.
    CMobileShip* GetShip(int index) { return m_ships.Get(index); }
    int IndexOf(const CMobileShip* ship) const { return m_ships.IndexOf(ship); }
    // Gun slot 0-20 (20 the fort's), null outside.
    CBattleGun* GetGun(int slot) { return slot >= 0 && slot < kBattleGunCount ? &m_guns[slot] : nullptr; }
    CBattleGun* GetFortGun() { return &m_guns[kFortGunSlot]; }
    int IndexOf(const CBattleGun* gun) const { return int(gun - m_guns); }
    CShell* GetShell(int index) { return index >= 0 && index < kShellCount ? &m_shells[index] : nullptr; }
    // The first free shell, null while all 100 fly.
    CShell* FindFreeShell();
    // The first ship of the group's five (0-3) that holds none; 21 when all do.
    int FindFreeShip(int group);

    // ---- the position tracks, entry 0 the newest
    void FillTrack(int track, const STrackEntry& entry);
    // The entries grow one older (the oldest is dropped); entry 0 := entry.
    void PushTrack(int track, const STrackEntry& entry);
    const STrackEntry* GetTrack(int track) const
    {
        return track >= 0 && track < kTrackCount ? m_tracks[track] : nullptr;
    }
    STrackEntry* GetTrackRef(int track) { return track >= 0 && track < kTrackCount ? m_tracks[track] : nullptr; }
    // The point the ship of fleet place 1-4 follows: entry 8 x place.
    const STrackEntry* GetTrackEntry(int track, int place) const;

    // ---- drifting objects (fine units)
    // The lowest free object of the six; -1 when all six exist.
    int AddDriftingObject(const SWorldPos& finePos);
    // Each object drifts by 0 to 2 x spread toward larger x and, apart, y
    // (x wrapping); with a grid, not onto a blocked point.
    void MoveDriftingObjects(int spread, const COceanMapData* grid);

    // ---- the battle
    // The town's fort fights with the strength of its armament less a
    // tenth; its gun starts reloading unless it already runs.
    void SetFort(int town);
    void ClearFort();
    int IsBattleActive() const { return battleFleet != kNoFleet; }
    int GetBattleFleet() const { return battleFleet; }
    // What a ship's fleet aims at: from the opponents' side the battle
    // fleet, from the player's side the fleet of the first place with the
    // opponent (side 2); 70 when none.
    int GetTargetFleet(int fromPlayerSide);

    uint8_t fortTown = kNoTown;
    uint16_t fortStrength = 0;
    uint8_t driftMask = 0;
    SWorldPos drifting[kDriftingCount];
    // The player-side fleet that fights the battle under way (the player's
    // own, or an ally's when he only assists), which the opponents aim at;
    // 70 while there is no battle. The enemy fleet is the scene's.
    uint8_t battleFleet = kNoFleet;

protected:
    ~CMobileShipElement() = default;

private:
    int Transfer(CSaveDataFile& file);

    TRecordArray<CMobileShip, kMobileShipCount> m_ships;
    STrackEntry m_tracks[kTrackCount][kTrackLength];
    CBattleGun m_guns[kBattleGunCount];
    CShell m_shells[kShellCount];
};

// The ocean scene runs with a sea battle under way; the ocean scene runs and
// the fleet sails (no battle).
int IsOceanBattle();
int IsOceanSailing();
// The mobile ships of the running game (g_world's).
CMobileShipElement* GetMobileShipElement();
