#pragma once
// What the world's rules ask of the sea scenes: whether the player's fleet
// sails far from any land (some happenings at sea need the open sea). The
// sea answers; until it does, the plain scenes stand in
// (game/CPlainScene.h).
class CWorldSea {
public:
    virtual ~CWorldSea() = default;
    // 1 when the ocean scene runs and no land cell lies in the square spiral
    // of 16 rings around the player's fleet.
    virtual int IsFarFromLand() const = 0;
};

// The installed answer; a fault before one is installed.
const CWorldSea& GetWorldSea();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CWorldSea* InstallWorldSea(const CWorldSea* sea);
