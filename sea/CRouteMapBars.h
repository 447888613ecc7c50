#pragma once
// The three strips of buttons the route map lays over its frame: the
// general command bar across the top, the holder of the neighbour-area
// buttons and the force selector, which pages three at a time through the
// forces holding shares in the area, largest share first. All of them pass
// every press up to the route map as a command id.
#include "ui/CRectView.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "world/WorldTables.h"

#include <memory>

// The kinds of the leave command's button: the close button of a look-only
// map, the port button of the sea-area scene.
enum RouteMapLeaveKind : int { kLeaveClose = 0, kLeavePort = 3 };

class CGeneralCommandView : public CRectView {
public:
    // Over (0, 0)-(640, 48) of the parent.
    int Create(int key, CView* parent);
    // The whole bar but the band left to the force selector underneath.
    int HitTest(POINT point) const override;
    // The system menu's button, else the usual.
    CView* GetDefaultFocus() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
};

// A button of the command bar for the command (0-5), on layer + 7, its
// command its key, shown; owned by the caller. `kind` tells the two faces of
// command 4.
std::unique_ptr<CStandardGraphicalButton> CreateGeneralCommandButton(CView* parent, int command, uint32_t layer,
                                                                     int kind);

class CNextAreaView : public CRectView {
public:
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
};

// The forces in `count` sorted by their share in the area, largest first;
// forces with equal shares keep their order.
void SortForcesByShare(int* forces, int count, int area);

class CForceSelectView : public CRectView {
public:
    ~CForceSelectView() override;
    // Over (16, 31)-(496, 48) of the parent; its three force buttons and two
    // arrows on the layer, then the forces sorted and the first page shown.
    int Create(int area, uint32_t layer, int key, CView* parent);
    // The forces again from the world, the first page shown.
    void SortForces();
    // The page starting at `first` (clamped so that a whole page shows);
    // unless forced, nothing when it did not change.
    void ShowFrom(int first, int forced);
    // The current page again (a force's name changed).
    void Redraw() { ShowFrom(m_first, 1); }
    int Detach() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetCount() const { return m_count; }
    int GetFirst() const { return m_first; }
    int GetForce(int i) const { return i >= 0 && i < m_count ? m_forces[i] : kNoForce; }

private:
    void DeleteButtons();

    int m_area = 8;
    int m_forces[kForceCount] = {};
    int m_count = 0;
    int m_first = 0;
    std::unique_ptr<CSurfaceSpriteStringButton> m_buttons[3];
    std::unique_ptr<CStandardGraphicalButton> m_left, m_right;
};
