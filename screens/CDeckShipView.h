#pragma once
// The deck plan of one ship on the whole screen: the hull of its type, a
// button over each of its up to 31 cabins with the cabin's picture drawn
// under it, and by the mode the sails, the parts and the figurehead. The
// plan itself changes nothing: its owner (the parent) hears every button
// and decides. Owners put their own buttons on the plan as well, so that
// the direction keys move over all of them in straight lines.
#include "engine/CSurfaceSprite.h"
#include "screens/DeckPicture.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CDeckShipView;
class CShipObject;

enum DeckMode : int {
    kDeckPersonnel = 0,
    kDeckRemodel = 1,
    kDeckLook = 2,
    kDeckCelebration = 3,
    kDeckRatHunt = 4,
};

constexpr int kDeckCabinSlots = 31;
constexpr int kDeckMasts = 3;
constexpr int kDeckPartSlots = 4;
constexpr int kDeckCell = 56;
constexpr int kNoDeckPart = 10;
constexpr int kNoCabinSlot = 32;
constexpr int kNoFigureheadItem = 209;

// View keys.
constexpr int kDeckPlanKey = 54;
constexpr int kFirstCabinKey = 55; // + slot
constexpr int kFigureheadKey = 87;
constexpr int kFirstTopSailKey = 88;  // + mast
constexpr int kFirstStaySailKey = 92; // + mast
constexpr int kFirstPartKey = 96;     // + part slot

// The archives of the deck screens.
constexpr const char* kDeckShipArchive = "DeckShip.tv4";
// Entries of "deckscrn.tv4".
constexpr int kFirstPartPicture = 21;
constexpr int kExtraCabinPicture = 28;
constexpr int kLateenRigPicture = 29;
constexpr int kSquareRigPicture = 30;
constexpr int kTopSailPicture = 31;
constexpr int kStaySailPicture = 32;
constexpr int kCabinFramePicture = 44;
constexpr int kDeckButtonPanelPicture = 46;
constexpr int kDeckNamePlatePicture = 47;

// Where things lie on the plan (top-left corners of 56 × 56 cells).
POINT GetCabinButtonPosition(int slot);
POINT GetPartButtonPosition(int partSlot);
POINT GetTopSailButtonPosition(int mast);
POINT GetStaySailButtonPosition(int mast);
constexpr POINT kFigureheadButtonPosition{16, 160};
// The entry of "DeckShip.tv4" with the hull of a ship type of a size class.
int GetDeckShipPictureEntry(int type, int sizeClass);
// The name of fitting 0-8 as a part; null otherwise.
const char* GetPartName(int fitting);

// What the owner of a plan of the player's flagship tells its cabins'
// remarks (the posts screen answers).
class CDeckRemarkSource {
public:
    virtual ~CDeckRemarkSource() = default;
    virtual int GetRemarkMode() const = 0;
    virtual int IsRestlessOfficer(int person) const = 0;
    virtual int HasRat(int cabin) const = 0;
};

// A cabin: no picture of its own (the plan draws the cabin under it).
class CDeckCabinButton : public CPushButton {
public:
    explicit CDeckCabinButton(CDeckShipView& deck) : m_deck(deck) {}

    int Create(int slot, int kind, CView* parent);
    // A new kind, its picture drawn (unless 24).
    void SetKind(int kind);
    int GetSlot() const { return m_slot; }
    int GetKind() const { return m_kind; }

    void OnHover(int on) override;

private:
    CDeckShipView& m_deck;
    int m_slot = kNoCabinSlot;
    int m_kind = 24;
};

// A button with a 56 × 56 picture of its own, which may be hidden while
// the button stays where it is and can still be pressed.
class CDeckPictureButton : public CSurfaceSpriteView, public CPushButton {
public:
    explicit CDeckPictureButton(CDeckShipView& deck) : m_deck(deck) {}

    int Create(POINT at, int key, uint32_t layer, CView* parent);
    // The picture copied in and shown; null hides it.
    void SetPicture(CSurfaceBase* picture);
    int IsPictureShown() const { return m_pictureShown; }
    // The tooltip's text while hovered; null: none.
    virtual const char* GetTip() const = 0;

    void OnHover(int on) override;

protected:
    CDeckShipView& m_deck;

private:
    int m_pictureShown = 0;
};

// The top sail (1) or the stay sail (0) of a mast.
class CDeckAddSailButton : public CDeckPictureButton {
public:
    CDeckAddSailButton(CDeckShipView& deck, int top) : CDeckPictureButton(deck), m_top(top) {}
    int IsTopSail() const { return m_top; }
    // Its sail's picture shown or hidden.
    void ShowSail(int shown);
    const char* GetTip() const override;

private:
    int m_top;
    std::unique_ptr<CSurface> m_sail;
};

// A part slot: the bow (0), the stern (1), armour 1 (2) and armour 2 (3).
class CDeckAddPartsButton : public CDeckPictureButton {
public:
    CDeckAddPartsButton(CDeckShipView& deck, int partSlot) : CDeckPictureButton(deck), m_partSlot(partSlot) {}
    // Fitting 0-8 shown, 10 nothing.
    void SetPart(int fitting);
    int GetPart() const { return m_part; }
    int GetPartSlot() const { return m_partSlot; }
    const char* GetTip() const override;

private:
    int m_partSlot;
    int m_part = kNoDeckPart;
};

class CFigureHeadButton : public CDeckPictureButton {
public:
    explicit CFigureHeadButton(CDeckShipView& deck) : CDeckPictureButton(deck) {}
    // Item 0-207's icon shown, 209 nothing.
    void SetItem(int item);
    int GetItem() const { return m_item; }
    const char* GetTip() const override;

private:
    int m_item = kNoFigureheadItem;
};

// The frame that marks a cabin (the posts and remodel screens).
class CCabinBoxSprite : public CSurfaceSprite {
public:
    // The frame picture with its corner at the point, on the layer, hidden.
    int Create(POINT at, uint32_t layer);
    void Place(POINT at) { MoveTo(at); }
};

class CDeckShipView : public CSurfaceSpriteView {
public:
    CDeckShipView() = default;
    ~CDeckShipView() override;

    // The plan of the ship (not owned) in the mode on the layer; 0 when the
    // view cannot be made (nothing else is made then).
    int Create(const CShipObject* ship, int mode, uint32_t layer, CView* parent);
    // The pictures and the buttons freed, the view out of the tree.
    int Release() override;
    int Detach() override { return Release(); }

    // Redrawing after the owner changed the ship it works on.
    void DrawCabin(int slot, int kind);
    void DrawRig(int mast, int square);
    void ShowTopSail(int mast, int shown);
    void ShowStaySail(int mast, int shown);
    void ShowParts();

    CSurface* GetPartPicture(int fitting) const;
    CSurface* GetCabinPicture(int kind) const;
    CDeckAddSailButton* GetSailButton(int mast, int top) const;
    CDeckCabinButton* GetCabinButton(int slot) const;
    CDeckAddPartsButton* GetPartButton(int partSlot) const;
    CFigureHeadButton* GetFigureheadButton() const { return m_figurehead; }
    CDeckCabinButton* GetFocusedCabinButton() const;
    // For the four directions up, right, down, left the cabin slot the
    // focus would move to from the slot's cabin: -1 where that is no cabin.
    // Returns the last value written.
    int GetNeighbourCabins(int slot, int out[4]);

    // The ship whose rig the mast cabins' tooltips tell and whose parts
    // ShowParts shows (the remodel screen's working copy); the ship shown
    // unless set.
    void SetWorkingShip(const CShipObject* ship) { m_workingShip = ship; }

    const CShipObject* GetShip() const { return m_ship; }
    int GetMode() const { return m_mode; }
    uint32_t GetLayer() const { return m_layer; }

    // A cabin's tooltip and, on the posts screen, its occupant's remark.
    void ShowCabinTip(const CDeckCabinButton& button, int on);

    CView* SeekFocus(CView* from, int direction) override;
    CView* GetDefaultFocus() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    int LoadPictures();
    void HideUnstaffedCabins();
    void SetUpLookMode();
    void SetUpRemodelMode();
    void MakeSailButtons(int mast);
    void MakePartButtons();
    void MakeFigureheadButton(int item);
    // The picture into the plan at the cell's corner, its rectangle dirty.
    void DrawCell(POINT at, const CSurfaceBase* picture);
    void HideTips();

    const CShipObject* m_ship = nullptr;
    const CShipObject* m_workingShip = nullptr;
    int m_mode = kDeckPersonnel;
    uint32_t m_layer = 0;
    CDeckCabinButton* m_cabins[kDeckCabinSlots] = {};
    CDeckAddSailButton* m_topSails[kDeckMasts] = {};
    CDeckAddSailButton* m_staySails[kDeckMasts] = {};
    CDeckAddPartsButton* m_parts[kDeckPartSlots] = {};
    CFigureHeadButton* m_figurehead = nullptr;
    std::unique_ptr<CSurface> m_cabinPictures[kDeckCabinSlots];
    std::unique_ptr<CSurface> m_partPictures[7];
    int m_tipShown = 0;
    int m_remarkShown = 0;
};
