#pragma once
// The ships of a sea battle and of sailing in view: 20 mobile ships, their
// guns and the fort's, the shells in flight, the four position tracks that a
// fleet's ships follow, the drifting objects and the battle's state.
#include "world/CLocator.h"
#include "world/CShipObject.h"
#include "world/math/SAngle.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CFleet;

class CMobileShip : public CShipObject, public CLocator, public TWorldRecord<kClassMobileShip, 18> {
public:
    // The state a ship set up from its fleet starts in; 4 and 5 are out of
    // the battle.
    static constexpr uint8_t kStateSetUp = 8;
    static constexpr uint8_t kStateBeaten = 4;
    static constexpr uint8_t kStateLeft = 5;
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
    int IsInPlay() const { return IsInUse() && state != 4 && state != 5 && state != 6; }

    // As a ship: its own durability and crew, the rest from its ship record.
    int GetDurability() const override { return durability; }
    int GetCrew() const override { return crew; }
    int GetShipObjectKind() const override { return kShipObjectMobile; }
    int GetShipReference() const override;
    void SetDurability(int value) override { durability = uint16_t(value); }
    // Empties it (no ship) and idles its gun; nothing when already empty.
    void Clear() override;
    void SetCrew(int value) override { crew = uint16_t(value); }
    int GetShipIndex() const override { return ship; }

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

    uint8_t ship = 0; // ship record, 208 empty
    int32_t x = 0;    // fine units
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
    void Clear() { reloadTime = 0; }

    uint16_t reloadCounter = 0; // built at 0
    uint16_t reloadTime = 0;    // 0 = idle
    int32_t fired = 0;
    SAngle aim;
};

class CShell {
public:
    void Free();

    uint8_t gun = 0; // firing gun, 21 for the fort (not saved)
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

    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override { return Transfer(file); }
    // A ship, fort town, battle fleet or drifting mask that no save writes
    // marks the file damaged.
    int Load(CSaveDataFile& file) override;
    int GetKind() const override { return kElementMobileShips; }

    // Ship 0-19, null outside.
    CMobileShip* GetShip(int index) { return m_ships.Get(index); }
    int IndexOf(const CMobileShip* ship) const { return m_ships.IndexOf(ship); }
    CBattleGun* GetGun(int index) { return index >= 0 && index < kBattleGunCount ? &m_guns[index] : nullptr; }
    CShell* GetShell(int index) { return index >= 0 && index < kShellCount ? &m_shells[index] : nullptr; }
    // The first ship of the group's five (0-3) that holds none; 21 when all do.
    int FindFreeShip(int group);
    void FillTrack(int track, const STrackEntry& entry);
    const STrackEntry* GetTrack(int track) const
    {
        return track >= 0 && track < kTrackCount ? m_tracks[track] : nullptr;
    }
    int IsBattleActive() const { return battleFleet != kNoFleet; }
    int GetBattleFleet() const { return battleFleet; }

    uint8_t fortTown = kNoTown;
    uint16_t fortStrength = 0;
    uint8_t driftMask = 0;
    SWorldPos drifting[kDriftingCount];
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
