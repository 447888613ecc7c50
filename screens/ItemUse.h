#pragma once
// What the item pop-up's buttons do: using an item (the remedies against
// the sea incidents, and the maps that show where an item lies), equipping
// a person of the player's side with a weapon, armour or equipment, and
// fitting a figurehead on a ship of the fleet.
#include "platform/Types.h"
#include "ui/CMenuData.h"
#include "world/COceanMapData.h"
#include "world/tables/PersonTables.h"

#include <cstdint>

struct SWorldPos;

// Uses an item the player holds; 0 always (the pop-up shows the same item
// afterwards). `origin` is where the pop-up stands: the map window opens
// beside it.
int UseItem(int item, const POINT* origin);
// A weapon, armour or equipment onto a person the player chooses: 1 when
// it was equipped.
int EquipItemOnPerson(int item, const POINT* origin, uint32_t layer);
// A figurehead onto a ship of the fleet the player chooses: 1 when fitted;
// *lost is set when the figurehead the ship carried was lost on removal.
int FitFigurehead(int item, int* lost, const POINT* origin);
// The map window around a world position, until a click.
void ShowItemMap(const SWorldPos& pos, const POINT* origin);
// Every person of the player's side whose health is `state` becomes
// healthy; 1 when anybody changed.
int CureSickPersons(HealthState state);

// The menu of which of a person's three equipment slots to give up: the
// items in slots 2-4 ("취소" for an empty slot), then "취소".
class CMenuPersonEquipOther : public CMenuData {
public:
    explicit CMenuPersonEquipOther(int person) : m_person(person) {}
    int GetCount() const override { return 4; }
    const char* GetText(int index) const override;

private:
    int m_person;
};

// Where the item maps read the world grid: whether the map cell (column
// 0-2499, row 0-1249) is land. The screens' own reads "World.dat" for each
// map and frees it after, as a map must while no ocean scene holds the
// grid; tests put a grid of their own in its place.
class CItemMapGrid {
public:
    virtual ~CItemMapGrid() = default;
    // 0 when the grid cannot be read.
    virtual int Open() = 0;
    virtual int IsLandCell(int column, int row) const = 0;
    virtual void Close() = 0;
};

class CLoadedItemMapGrid : public CItemMapGrid {
public:
    int Open() override { return m_grid.Load(); }
    int IsLandCell(int column, int row) const override { return m_grid.IsLandCell(column, row); }
    void Close() override { m_grid.Free(); }

private:
    COceanMapData m_grid;
};

// At start-up (InstallScreenAnswers): the grid it replaces. A map asked for
// before one is installed stops the program, naming the service.
CItemMapGrid* InstallItemMapGrid(CItemMapGrid* grid);
CItemMapGrid& GetItemMapGrid();
