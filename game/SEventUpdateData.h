#pragma once
// An update word of the event files: one u32 that changes the world in one
// way. Bits 28-31 are the kind (13-15 do nothing); each kind has its own
// fields. Words come from event files: a word whose index fields name no
// record, or whose values the record cannot hold, does nothing.
#include <cstdint>

struct SEventUpdateData {
    static constexpr int kKindShift = 28;
    // The name ship record 3 takes when it is rebuilt.
    static const char* GetRebuiltShipName();

    uint32_t word = 0;

    // Carries the word out on the running game's world and event state.
    void Apply() const;
    // Bits 3-15 as a signed 13-bit number times 10 for each unit of bits 0-2.
    int64_t GetSignedScaledNumber() const;

private:
    int Field(int shift, int bits) const { return int(word >> shift & ((1u << bits) - 1)); }
    // The field read as a two's complement number of its width.
    int SignedField(int shift, int bits) const;

    void ApplyFlag() const;
    void ApplyItemPlaced() const;
    void ApplyJoinOrLeave() const;
    void ApplyItemOwner() const;
    void ApplyRebuildShip() const;
    void ApplyDaysPass() const;
    void ApplyPerson() const;
    void ApplyPlayerFleet() const;
    void ApplyFleet() const;
    void ApplyFleetShip(int fleet) const;
    void ApplyForce() const;
    void ApplyTown() const;
    void ApplyTownStatus() const;
    void ApplyScheme() const;
    void ApplyCounter() const;
    void ApplyNothing() const {}

    using Kind = void (SEventUpdateData::*)() const;
    static const Kind kKinds[16];
};

// A person 0-242 joins the player's force (taking the first free flagship
// cabin of the kind, 24 none, and telling the player) or leaves it (giving
// up a cabin, else the captaincy of a ship of the player's fleet, else the
// fleets he commands).
void JoinOrLeavePlayerForce(int person, int join, int cabinKind);
