/*
 * Provides the strips around the route map: the command bar, the holder of the neighbour buttons
 * and the selector that pages through an area's forces three at a time. Their buttons do no work
 * themselves; a press goes to the strip's OnChildTrigger and from there to the parent as a command
 * key. The selector handles its arrows itself and turns a slot into a force before passing it on.
 */
#include "sea/CRouteMapBars.h"

#include "world/CForce.h"
#include "world/CForceElement.h"

#include <algorithm>

namespace {

constexpr RECT kCommandBar{0, 0, 640, 48};
// Left to the force selector under the bar.
constexpr RECT kForceBand{0, 24, 496, 48};
// Has to equal the system command in the table below, since a button's command is also its child
// key.
constexpr int kSystemKey = 3;

// One row per button picture. The first row that fits command and kind is used.
struct SCommandButton {
    int command;
    int kind; // the leave command's kind; -1 any
    RECT rect;
    const char* archive;
    int normal;
    int pressed;
};

// Command 4 has two rows and the caller's kind picks one; the others ignore it. Command 5 sits in
// the lower row, to the right of the force band that ends at x 496.
const SCommandButton kCommandButtons[] = {
    {0, -1, {112, 4, 192, 20}, "combtn.tv4", 2, 3},
    {1, -1, {208, 4, 288, 20}, "combtn.tv4", 4, 5},
    {2, -1, {304, 4, 384, 20}, "combtn.tv4", 6, 7},
    {3, -1, {400, 4, 480, 20}, "combtn.tv4", 8, 9},
    {4, kLeaveClose, {546, 4, 610, 20}, "infobox.tv4", 0, -1},
    {4, kLeavePort, {546, 4, 626, 20}, "RouteFrm.tv4", 3, -1},
    {5, -1, {546, 24, 626, 40}, "RouteFrm.tv4", 4, -1},
};

constexpr RECT kForceSelector{16, 31, 496, 48};
constexpr RECT kForceButtons[3] = {{32, 0, 160, 16}, {176, 0, 304, 16}, {320, 0, 448, 16}};
constexpr RECT kLeftArrow{0, 0, 24, 16};
constexpr RECT kRightArrow{456, 0, 480, 16};
// The arrows' keys follow the slot keys 0 to 2, so one number tells OnChildTrigger what was
// pressed.
constexpr int kLeftKey = 3;
constexpr int kRightKey = 4;

bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

} // namespace

// ---- command bar

int CGeneralCommandView::Create(int key, CView* parent) { return CRectView::Create(kCommandBar, key, parent); }

int CGeneralCommandView::HitTest(POINT point) const
{
    // The bar's rectangle also covers the force selector. The point (100, 35) is refused here so
    // that the selector can have it, while (550, 30) still hits the bar.
    return CRectView::HitTest(point) && !Inside(kForceBand, point);
}

CView* CGeneralCommandView::GetDefaultFocus()
{
    CView* system = FindChild(kSystemKey);
    return system && system->IsShown() ? system : CRectView::GetDefaultFocus();
}

void CGeneralCommandView::OnChildTrigger(CView*, int key, const STriggerState& trigger)
{
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, key, trigger);
}

std::unique_ptr<CStandardGraphicalButton> CreateGeneralCommandButton(CView* parent, int command, uint32_t layer,
                                                                     int kind)
{
    for (const SCommandButton& b : kCommandButtons) {
        // A negative kind in the row fits whatever kind the caller asks for.
        if (b.command != command || (b.kind >= 0 && b.kind != kind))
            continue;
        auto button = std::make_unique<CStandardGraphicalButton>();
        if (!button->Create(layer + 7, b.rect, command, parent, b.archive, b.normal, b.pressed, 0, 1))
            return nullptr;
        button->Show();
        return button;
    }
    return nullptr;
}

// ---- neighbour buttons

void CNextAreaView::OnChildTrigger(CView*, int key, const STriggerState& trigger)
{
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, key, trigger);
}

// ---- force selector

void SortForcesByShare(int* forces, int count, int area)
{
    // Largest share first. Equal shares keep their order, so 10, 30, 30 puts the second force
    // before the third; a force that is not found counts as 0.
    std::stable_sort(forces, forces + count, [area](int a, int b) {
        const CForce* fa = GetForceElement()->GetForce(a);
        const CForce* fb = GetForceElement()->GetForce(b);
        return (fa ? fa->GetShare(area) : 0) > (fb ? fb->GetShare(area) : 0);
    });
}

CForceSelectView::~CForceSelectView() { DeleteButtons(); }

int CForceSelectView::Create(int area, uint32_t layer, int key, CView* parent)
{
    m_area = area;
    if (!CRectView::Create(kForceSelector, key, parent))
        return 0;
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = std::make_unique<CSurfaceSpriteStringButton>();
        m_buttons[i]->Create(layer, kForceButtons[i], i, this, "", 1);
    }
    m_left = std::make_unique<CStandardGraphicalButton>();
    m_left->Create(layer, kLeftArrow, kLeftKey, this, "infobox.tv4", 2, -1, 0, 1);
    m_right = std::make_unique<CStandardGraphicalButton>();
    m_right->Create(layer, kRightArrow, kRightKey, this, "infobox.tv4", 3, -1, 0, 1);
    // Comes after the buttons are made, because it fills in their labels and shows or hides them.
    SortForces();
    return 1;
}

void CForceSelectView::SortForces()
{
    m_count = CollectForcesInRegion(m_forces, m_area);
    SortForcesByShare(m_forces, m_count, m_area);
    // Marks that no page is shown yet; the forced call then fills the slots even if the first
    // index is unchanged.
    m_first = -1;
    ShowFrom(0, 1);
}

void CForceSelectView::ShowFrom(int first, int forced)
{
    // Keeps the last page full: with five forces, going right from 0 asks for 3 but gets 2, which
    // shows entries 2, 3 and 4. With three or fewer it stays at 0.
    first = std::clamp(first, 0, std::max(m_count - 3, 0));
    if (!forced && first == m_first)
        return;
    m_first = first;
    if (m_right) {
        if (first + 3 < m_count)
            m_right->Show();
        else
            m_right->Hide();
    }
    if (m_left) {
        if (first > 0)
            m_left->Show();
        else
            m_left->Hide();
    }
    for (int i = 0; i < 3; ++i) {
        if (!m_buttons[i])
            continue;
        // Slots past the end of the list have no force and are hidden.
        const CForce* force = first + i < m_count ? GetForceElement()->GetForce(m_forces[first + i]) : nullptr;
        if (!force) {
            m_buttons[i]->Hide();
            continue;
        }
        m_buttons[i]->SetText(m_forces[first + i] == kNoForce ? "" : force->GetDisplayName());
        m_buttons[i]->Show();
    }
}

void CForceSelectView::OnChildTrigger(CView*, int key, const STriggerState& trigger)
{
    if (key == kLeftKey) {
        // The focus leaves the arrow first, since ShowFrom hides the arrow on reaching that end of
        // the list.
        FocusChildByKey(0, 1);
        ShowFrom(m_first - 3, 0);
    } else if (key == kRightKey) {
        FocusChildByKey(2, 1);
        ShowFrom(m_first + 3, 0);
    } else if (key >= 0 && key < 3 && m_first + key < m_count) {
        // Slot 1 with m_first at 2 means m_forces[3]; adding the selector's own key makes it a
        // force command for the parent.
        if (CView* parent = GetParent())
            parent->OnChildTrigger(this, GetKey() + m_forces[m_first + key], trigger);
    }
}

// Resets the pointers as it goes, so the destructor finds nothing left after Detach.
void CForceSelectView::DeleteButtons()
{
    for (auto& b : m_buttons)
        if (b) {
            b->Release();
            b.reset();
        }
    for (auto* a : {&m_left, &m_right})
        if (*a) {
            (*a)->Release();
            a->reset();
        }
}

int CForceSelectView::Detach()
{
    DeleteButtons();
    return CRectView::Detach();
}
