#pragma once
// The in-game information menu: the player's officers, the ships of his
// fleet, at the docks and in tow, his force's fleets, the items held and
// the current request, each opening its screen. And the ship lists it
// gathers, which the dock uses too.

void RunInformationMenu();

// Town 98: every visited town's dock ships in town order.
constexpr int kEveryVisitedTown = 98;
// The ship records 0-99 moored at the town's dock, in record order, into
// `out` (room for 100); their count.
int CollectDockShips(int* out, int town);
// The ship records 0-99 towed as prizes; their count.
int CollectPrizeShips(int* out);

// The rows of the menu, in order.
enum InformationRow : int {
    kInfoNavigators,
    kInfoShips,
    kInfoDockShips,
    kInfoPrizeShips,
    kInfoFleets,
    kInfoItems,
    kInfoRequest,
    kInfoBack,
    kInfoRows,
};
