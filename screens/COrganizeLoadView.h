#pragma once
// The cargo screen: the five places of the player's fleet, the holds of the
// chosen ship and a free area of 25 load places below; a click moves a load
// between the chosen ship's holds and the free area. It rearranges cargo in
// port, takes the loads of a ship sold at the shipyard, picks loads to hand
// over, and takes the loads of beaten ships after a sea battle. The ships'
// cargo changes only when the player confirms.
#include "engine/CSurfaceSprite.h"
#include "ui/CSelectSurfaceSprite.h"
#include "ui/CSurfaceSpriteButton.h"
#include "world/CFleet.h"

#include <cstdint>

// One load as a 48 × 48 button: the goods' icon at the top left and the
// grade (or a star for the fashion's top grade) at the top right; an empty
// load shows nothing.
class CShipLoadButton : public CSurfaceSpritePushButton {
public:
    void SetLoad(const SCargoEntry& load);
    const SCargoEntry& GetLoad() const { return m_load; }
    int IsEmpty() const { return m_load.goods == kNoGoods; }
    int Redraw() override;
    // The goods' name in a balloon while the pointer is over a load.
    void OnHover(int on) override;
    // The balloon again when the load under the pointer changed.
    void RefreshTip();

private:
    SCargoEntry m_load;
    int m_hovered = 0;
};

// A captured load's picture falling from above the screen into its place in
// 7 display frames.
class CCapturedLoadSprite : public CSurfaceSprite {
public:
    static constexpr int kSteps = 7;

    // The goods' 48 × 48 picture shown at `from` on the layer; 0 when it
    // cannot be read.
    int Create(int goods, POINT from, POINT to, uint32_t layer);
    void Update() override;
    int IsLanded() const { return m_step >= kSteps; }

private:
    POINT m_from{0, 0};
    POINT m_to{0, 0};
    int m_step = 0;
};

class COrganizeLoadView : public CView {
public:
    enum Mode : int { kInPort = 0, kSoldShip = 1, kHandOver = 2, kCaptured = 3, kCapturedWithPrizes = 4 };
    static constexpr int kPlaces = 5;
    static constexpr int kFreePlaces = 25;
    static constexpr int kConfirmKey = 1;
    static constexpr int kCancelKey = 2;
    static constexpr int kUnloadAllKey = 3;
    static constexpr int kUnloadShipKey = 4;
    static constexpr int kFirstHoldKey = 5;
    static constexpr int kFirstFreeKey = 11;
    static constexpr int kFirstShipKey = 37;

    explicit COrganizeLoadView(int mode) : m_mode(mode) {}
    ~COrganizeLoadView() override;

    // Every part on layer 401, the working copy read from the fleet's
    // ships, the given loads in the free area (sorted). 0 when a picture
    // cannot be read.
    int Create(const SCargoEntry* loads, int count);
    // The loads of the beaten fleet's taken ships (at most `holds` of them,
    // or random loot), dropped into the free area one by one.
    void ShowCapturedLoads(CFleet* enemy, int holds);
    // Runs until confirmed or cancelled: 1 or 2 (or the game quit).
    int Run();
    // The working copy into the ships.
    void Commit();
    void Close();

    int GetMode() const { return m_mode; }
    int GetPlace() const { return m_place; }
    const SCargoEntry& GetWorkingLoad(int place, int hold) const { return m_loads[place * kPlaces + hold]; }
    const SCargoEntry& GetFreeLoad(int j) const { return m_free[j]; }
    // The free loads, in order, into out[25]; their count.
    int ListFreeLoads(SCargoEntry* out) const;

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int IsModal() const override { return 1; }

private:
    CShip* PlaceShip(int place) const;
    int HoldCount(int place) const;
    void PutFreeLoads(const SCargoEntry* loads, int count);
    void SortFree();
    int FirstEmptyFree() const;
    void UnloadPlace(int place);
    void ChoosePlace(int place);
    void ShowHolds();
    void DrawShipInformation();
    void RefreshButtons();

    int m_mode;
    int m_place = 0;
    int m_created = 0;
    SCargoEntry m_loads[kPlaces * kPlaces];
    SCargoEntry m_free[kFreePlaces];
    CSurfaceSprite m_fleetPanel;
    CSurfaceSprite m_board;
    CSurfaceSprite m_shipInformation;
    CSurface m_holdFrame;
    CSelectSurfaceSprite m_selection;
};

// Sorted by goods, then grade; empty loads last.
void SortLoads(SCargoEntry* loads, int count);
// Random loot of `count` loads (at most 25) into out, in batches of a
// goods found on some market; fewer when no goods is on any market.
int MakeRandomLoot(SCargoEntry* out, int count);

// The cargo screen over the player's fleet: in port (fromPort non-zero), or
// with the loads of a ship being sold in the free area; what is left there
// on closing is lost.
void RunCargoArrangement(const SCargoEntry* loads, int count, int fromPort);
// The loads the player picks to hand over, appended to out[25] in the free
// area's order; *count their number (0 on cancel).
void RunCargoHandOver(SCargoEntry* out, int* count);
// After a sea battle won: the loads of the beaten fleet's taken ships
// offered on the cargo screen, the prize ships (for the protagonists who
// keep them) made and loaded with what the player left.
void TakeCapturedCargo(CFleet* enemy);
