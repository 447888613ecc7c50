#pragma once
// The modal object picker: a 448 × 240 frame with a list of world records
// (up to 12 rows of 16 px visible, a scroll bar when there are more) and,
// optionally, a close button. A row chosen in the list ends the run with
// that row; the button, cancel on the button, or quitting gives -1; cancel
// without a button keeps the current selection. The town, force, fleet and
// ship pickers build on it with their own row drawers.
#include "ui/CSurfaceSpriteView.h"
#include "world/widgets/CObjectListBox.h"

class CSelectObjectView : public CSurfaceSpriteView {
public:
    static constexpr int kWidth = 448;
    static constexpr int kHeight = 240;
    static constexpr int kMaxVisibleRows = 12;
    static constexpr int kRowHeight = 16;
    // The children's keys.
    static constexpr int kListKey = 0;
    static constexpr int kButtonKey = 1;

    CSelectObjectView() = default;
    ~CSelectObjectView() override;

    // The picker over `count` rows (held, not owned) drawn by `drawer` (null:
    // the names), `selected` chosen, its top-left at `topLeft` or centred on
    // the screen, on `layer`; `withButton` adds the close button ("취소").
    // 0 when the picker cannot be made.
    int Create(const ObjectHandle* rows, int count, COLBDrawLine* drawer, int selected, const POINT* topLeft,
               uint32_t layer, int withButton);
    // Shown, run modally, hidden: the chosen row, or -1.
    int Run();
    // The rows drawn again; the list, or null.
    CObjectListBox* RedrawList();
    // The children deleted, the view released, then every key let go.
    void Close();

    CObjectListBox* GetList() const;
    // -1 when there is no list or no selection.
    int GetSelectedRow() const;

    int IsModal() const override { return 1; }
    // Tab and the previous key move between the list and the button.
    int OnDirection(uint32_t input) override { return OnNextPrevious(input); }
};

// A picker with its button, built on the stack: Create, Run, Close. The
// chosen row, or -1.
int RunSelectObject(const ObjectHandle* rows, int count, COLBDrawLine* drawer, int selected, const POINT* topLeft,
                    uint32_t layer);
