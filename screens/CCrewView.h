#pragma once
// The crew dialog: a row for each ship of the player's fleet with its
// picture, name, captain, required, most and planned crew, five buttons a
// row (one fewer, one more, none, the required crew, the most), the three
// automatic fills, OK and undo. The ships change only on OK.
#include "screens/CCrewData.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CCrewView : public CSurfaceSpriteView, public CCrewData {
public:
    // Keys of the buttons.
    static constexpr int kFlagshipFirstKey = 0;
    static constexpr int kEvenlyKey = 1;
    static constexpr int kToRequiredKey = 2;
    static constexpr int kOkKey = 3;
    static constexpr int kUndoKey = 4;
    // Row i's buttons: kFirstRowKey + 5i + one of these.
    static constexpr int kFirstRowKey = 5;
    static constexpr int kRowMinus = 0, kRowPlus = 1, kRowNone = 2, kRowRequired = 3, kRowMaximum = 4;
    static constexpr int kWidth = 512;

    CCrewView() = default;
    ~CCrewView() override;

    // The dialog for the player's fleet with `sailors` new hands on the
    // layer; 0 when it cannot be made.
    int Create(int sailors, uint32_t layer);
    int Release() override;

    // The dialog's rectangle on the screen for n ships.
    static RECT GetDialogRect(int ships);
    // Ship row i's rectangle inside the dialog.
    static RECT GetCrewRowRect(int i);
    static int RowKey(int ship, int button) { return kFirstRowKey + 5 * ship + button; }

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    // Whether OK may end the dialog: nobody assigned while sailors are
    // there is refused, sailors left unassigned are asked about.
    int CanConfirm();
    void DrawNumbers();

private:
    void DrawRow(int i);
    void AddButtons(uint32_t layer);
    // The background back over the rectangle.
    void Clear(const RECT& r);

    CSurface m_background;
};

// Runs the dialog modally: 1 confirmed with a crew changed, 0 confirmed
// without a change (also when the dialog cannot be made), -1 when the game
// quit while it was open.
int RunCrewView(int sailors, uint32_t layer);
