#pragma once
// The persons who stay in one town each and are tied to one item: the bar
// and the plaza of that town ask for them.
#include <cstdint>

struct SItemHolder {
    uint8_t person;
    uint8_t town;
    uint8_t item;
};

constexpr int kTownItemHolderCount = 21;

// The table, in its fixed order.
const SItemHolder* GetTownItemHolders();
// The holder staying in the town, null when it has none.
const SItemHolder* FindTownItemHolder(int town);
