/*
 * Keeps the view tree and carries input, focus and triggers through it. The manager calls OnInput
 * on a focused view, which tries cancel, then a function key, then a direction; a direction ends
 * in SetFocus on a sibling. A trigger runs down the default focuses, and the last view reports to
 * its parent, whose default answer ends the loop in RunModal. Handlers may destroy views on the
 * way, so code that goes on afterwards holds its view in a CViewWatch, and removal and destruction
 * clear the watches through one shared chain.
 */
#include "ui/CView.h"

#include "engine/CDInputManager.h"
#include "platform/Driver.h"
#include "ui/CViewManager.h"
#include "ui/CViewSeeker.h"
#include "ui/GameState.h"

namespace {

CViewWatch* g_watches = nullptr; // the innermost watch; each holds the next outer one

// The directions of the input word by priority: up first, then the Left
// and Right arrow keys, then right, down and left. The bit is also the
// input code of the key repeat.
struct DirectionBit {
    int bit;
    int direction;
};
constexpr DirectionBit kDirectionBits[] = {
    {kInputUp, kDirectionUp},           {kInputLeftArrow, kDirectionLeft}, {kInputRightArrow, kDirectionRight},
    {kInputRight, kDirectionRight},     {kInputDown, kDirectionDown},      {kInputLeft, kDirectionLeft},
};

constexpr uint32_t kFirstRepeatDelay = 450;
constexpr uint32_t kRepeatDelay = 200;

constexpr int kFunctionKeyCount = kInputF5 - kInputF1 + 1;

} // namespace

// ---- watches ----

CViewWatch::CViewWatch(CView* view, int untilRemoved) : m_view(view), m_untilRemoved(untilRemoved), m_outer(g_watches)
{
    // The chain works as a stack, so watches must be destroyed in the reverse order of their
    // making, as block scope ensures.
    g_watches = this;
}

CViewWatch::~CViewWatch() { g_watches = m_outer; }

void CViewWatch::Forget(const CView* root, bool removed)
{
    for (CViewWatch* w = g_watches; w; w = w->m_outer) {
        if (!w->m_view)
            continue;
        // Removal clears the watches on anything below root, but just those that asked for it; a
        // plain watch survives a detach. Destruction clears both kinds, for the one view alone,
        // since its children live on as orphans.
        if (removed ? w->m_untilRemoved && root->Contains(w->m_view) : w->m_view == root)
            w->m_view = nullptr;
    }
}

// ---- life and tree ----

CView::~CView()
{
    // Inside the destructor the derived part is already gone, so Hide reaches the empty
    // CView::OnHide here. A view that needs its own OnHide must be detached or hidden before it is
    // deleted.
    CView::Detach();
    // Children outlive their parent only as orphans: none may keep a pointer
    // to it.
    while (CView* child = GetFirstChild())
        RemoveChild(child);
    CViewWatch::Forget(this, false);
    // A view with static lifetime can be destroyed after the manager, so the flag is asked before
    // the manager is touched.
    if (CViewManager::IsAlive())
        g_viewManager.ForgetView(this);
}

int CView::Create(int key, CView* parent)
{
    // Detach also hides the view, so an attached view that is created again starts out hidden.
    // AddChild alone moves a view without hiding it.
    if (m_parent)
        Detach();
    m_key = key;
    (parent ? parent : &g_viewManager)->AddChild(this);
    return 1;
}

void CView::AddChild(CView* child)
{
    if (!child || child == this)
        return;
    if (child->m_parent)
        child->m_parent->RemoveChild(child);
    child->m_parent = this;
    // Since the child has left its old list first, adding it again to the same parent brings it to
    // the front.
    AddHead(child);
}

int CView::RemoveChild(CView* child)
{
    if (!child || child->m_parent != this)
        return 0;
    // The focus is just dropped here: no highlight call is made and no other child is chosen. Hide
    // does the choosing, which is why Detach calls it first.
    if (m_focused == child)
        m_focused = nullptr;
    Remove(child);
    child->m_parent = nullptr;
    // This comes after the child's own link is cut, but the links below it are intact, so Contains
    // still finds each watched, captured or hovered view in the removed branch.
    NoteRemoved(child);
    return 1;
}

void CView::NoteRemoved(CView* child)
{
    CViewWatch::Forget(child, true);
    if (CViewManager::IsAlive())
        g_viewManager.OnViewRemoved(child);
}

int CView::Detach()
{
    // Hiding must come before the removal, because Hide needs the parent link to tell whether the
    // view is on the focus chain and to let the parent choose another focus.
    Hide();
    if (!m_parent)
        return 0;
    m_parent->RemoveChild(this);
    return 1;
}

void CView::DeleteChildren()
{
    while (CView* child = GetFirstChild()) {
        // Detaching while the object is still whole lets overrides of Detach and OnHide run, which
        // the destructor could no longer reach.
        child->Detach();
        delete child;
    }
}

CView* CView::FindChild(int key)
{
    // If several children share the key, the one attached last is found.
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (c->m_key == key)
            return c;
    return nullptr;
}

void CView::Show()
{
    if (m_shown)
        return;
    m_shown = 1;
    OnShow();
    // This follows OnShow, so children shown there can be chosen. It precedes OnViewShown, which
    // may focus this view and so send the highlight on to m_focused.
    m_focused = GetDefaultFocus();
    m_repeatCode = kNoRepeatCode;
    if (CViewManager::IsAlive())
        g_viewManager.OnViewShown(this);
}

void CView::Hide()
{
    if (!m_shown)
        return;
    // This has to be read while m_shown is still set, since the chain walk stops at a hidden view.
    int onChain = IsOnFocusChain();
    m_shown = 0;
    OnHide();
    // With m_shown already 0 the default search passes over this view. A view off the chain leaves
    // its parent's focus as it is.
    if (m_parent && m_parent->m_focused == this && onChain)
        m_parent->RefocusDefault();
    // Cleared only after the parent has refocused, because switching this view's highlight off is
    // passed on through m_focused.
    m_focused = nullptr;
    if (CViewManager::IsAlive())
        g_viewManager.OnViewHidden(this);
}

void CView::GetScreenOrigin(POINT* out) const
{
    POINT sum{0, 0};
    // A view at (10, 5) in a parent at (100, 50), itself in the manager at (0, 0), gives (110,
    // 55).
    for (const CView* v = this; v; v = v->m_parent) {
        POINT o = v->GetOrigin();
        sum.x += o.x;
        sum.y += o.y;
    }
    *out = sum;
}

POINT CView::GetScreenOrigin() const
{
    POINT p;
    GetScreenOrigin(&p);
    return p;
}

bool CView::Contains(const CView* view) const
{
    for (const CView* v = view; v; v = v->m_parent)
        if (v == this)
            return true;
    return false;
}

int CView::IsHovered() const { return g_viewManager.GetHovered() == this; }

int CView::IsInnermostFocus() const { return g_viewManager.GetInnermostFocus() == this; }

int CView::IsOnFocusChain() const
{
    if (!CViewManager::IsAlive())
        return 0;
    // The walk starts at the manager's focused child, so the manager itself does not count as part
    // of the chain.
    for (const CView* v = g_viewManager.GetFocus(); v && v->m_shown; v = v->m_focused)
        if (v == this)
            return 1;
    return 0;
}

RECT CView::GetBounds() const
{
    POINT o = GetOrigin();
    return RECT{o.x, o.y, o.x, o.y};
}

CView* CView::GetDefaultFocus()
{
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (c->m_shown && c->CanFocus())
            return c;
    return nullptr;
}

// ---- focus ----

int CView::SetFocus(CView* child)
{
    // Only a child can hold the focus, so that taking it out of the list
    // also takes it out of the focus.
    if (child && child->m_parent != this)
        return 0;
    if (child == m_focused)
        return 0;
    CView* old = m_focused;
    // The new focus is stored before either highlight call, so both handlers already see it. A
    // null child takes the focus away.
    m_focused = child;
    if (old)
        old->SetFocusHighlight(0);
    if (child)
        child->SetFocusHighlight(1);
    return 1;
}

void CView::RefocusDefault() { SetFocus(GetDefaultFocus()); }

int CView::FocusChildByKey(int key, int fallback)
{
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (c->m_shown && c->m_key == key && c->CanFocus())
            return SetFocus(c);
    if (fallback && GetFirstChild()) {
        // With no other focusable child the focus stays where it is.
        if (CView* next = GetNextFocusableSibling(GetFirstChild()))
            return SetFocus(next);
    }
    return 0;
}

int CView::MoveFocus(int direction)
{
    CView* from = m_focused ? m_focused : GetFirstChild();
    if (!from)
        return 0;
    // If the seeker answers with the view that already has the focus, SetFocus returns 0, and
    // OnDirection then neither plays the sound nor restarts the repeat.
    return SetFocus(SeekFocus(from, direction));
}

int CView::MoveFocusNextPrevious(int next)
{
    CView* from = m_focused ? m_focused : GetFirstChild();
    if (!from)
        return 0;
    CView* to = next ? GetNextFocusableSibling(from) : GetPreviousFocusableSibling(from);
    // No other sibling can take it: the focus stays (rather than being lost).
    return to ? SetFocus(to) : 0;
}

CView* CView::WalkToFocusable(CView* view, bool older)
{
    // The loop below stops only when it comes round to the start, so the start must be in this
    // list.
    if (!view || view->m_parent != this)
        return nullptr;
    // Round the list from the view's neighbour, wrapping at its end.
    auto step = [this, older](CView* v) {
        // With children A, B, C in list order, the older way from C wraps to A and the newer way
        // from A wraps to C. A lone child steps to itself, which ends the search with null.
        CView* n = older ? v->GetNextSibling() : v->GetPrevSibling();
        return n ? n : older ? GetFirstChild() : GetLastChild();
    };
    for (CView* v = step(view); v != view; v = step(v))
        if (v->m_shown && v->CanFocus())
            return v;
    return nullptr;
}

CView* CView::GetNextFocusableSibling(CView* view) { return WalkToFocusable(view, true); }

CView* CView::GetPreviousFocusableSibling(CView* view) { return WalkToFocusable(view, false); }

CView* CView::SeekFocus(CView* from, int direction)
{
    CViewSeeker seeker;
    return SeekView(seeker, from, direction);
}

int CView::OnNextPrevious(uint32_t input)
{
    int code;
    // Next wins when both bits are set.
    if (input & InputMask(kInputNext))
        code = kInputNext;
    else if (input & InputMask(kInputPrevious))
        code = kInputPrevious;
    else
        return 0;
    int repeat = 0;
    if (CheckKeyRepeat(code, &repeat) && MoveFocusNextPrevious(code == kInputNext)) {
        StartKeyRepeat(code, repeat);
        g_viewManager.PlaySound(kSoundFocusMove);
    }
    // The key counts as taken even when it is still waiting to repeat or no sibling could take the
    // focus.
    return 1;
}

int CView::SetFocusHighlight(int on) { return m_focused ? m_focused->SetFocusHighlight(on) : 0; }

// ---- key repeat ----

uint32_t CView::GetRepeatDelay(int repeat) const { return repeat ? kRepeatDelay : kFirstRepeatDelay; }

int CView::CheckKeyRepeat(int code, int* repeat)
{
    int again = 0, act = 1;
    if (m_repeatCode == code) {
        again = 1;
        // A press at tick 1000 acts at once and sets a delay of 450. The check fails at 1300 and
        // passes at 1450 with *repeat 1, after which the delay is 200 and the next action comes at
        // 1650. The unsigned difference stays right when the tick counter wraps.
        act = plat::GetTicks() - m_repeatTick >= m_repeatDelay;
    } else {
        // Another code ends the old hold, so it acts at once as a first press.
        m_repeatCode = kNoRepeatCode;
    }
    if (repeat)
        *repeat = again;
    return act;
}

void CView::StartKeyRepeat(int code, int repeat)
{
    m_repeatCode = code;
    m_repeatTick = plat::GetTicks();
    m_repeatDelay = GetRepeatDelay(repeat);
}

// ---- input ----

int CView::OnInput(uint32_t input)
{
    if ((input & InputMask(kInputCancel)) && OnCancel())
        return 1;
    for (int i = 0; i < kFunctionKeyCount; ++i) {
        if (input & InputMask(kInputF1 + i)) {
            if (OnFunctionKey(i))
                return 1;
            // Only the lowest function key held is offered; if it is refused, the word still goes
            // on to the directions.
            break;
        }
    }
    return OnDirection(input);
}

int CView::OnDirection(uint32_t input)
{
    const DirectionBit* chosen = nullptr;
    for (const DirectionBit& d : kDirectionBits) {
        if (input & InputMask(d.bit)) {
            chosen = &d;
            break;
        }
    }
    if (!chosen) {
        // The word of 0 that the manager sends after a release ends up here, so pressing the same
        // direction again acts without waiting for the old delay.
        m_repeatCode = kNoRepeatCode;
        return 0;
    }
    int repeat = 0;
    if (CheckKeyRepeat(chosen->bit, &repeat) && MoveFocus(chosen->direction)) {
        // The timer starts only after a real move. A blocked direction is therefore tried again on
        // each frame it is held.
        StartKeyRepeat(chosen->bit, repeat);
        g_viewManager.PlaySound(kSoundFocusMove);
    }
    return 1;
}

CView* CView::GetCancelTarget()
{
    if (!IsModal())
        return nullptr;
    CView* d = GetDefaultFocus();
    // GetDefaultFocus can be overridden and may answer with a hidden view or one that cannot
    // focus, so both are tested again.
    return d && d->m_shown && d->CanFocus() ? d : nullptr;
}

namespace {

// Once every key and mouse button is up, the view is triggered (unless it
// went away meanwhile); 1.
int TriggerWhenReleased(CView* view, const STriggerState& trigger)
{
    // Waiting runs frames, in which the view may be destroyed. The watch is a plain one, so a view
    // that was merely detached is still triggered.
    CViewWatch watch(view);
    WaitForInputRelease();
    if (watch)
        view->Trigger(trigger);
    return 1;
}

} // namespace

int CView::OnCancel()
{
    CView* target = GetCancelTarget();
    return target ? TriggerWhenReleased(target, g_cancelTrigger) : 0;
}

CView* CView::GetFunctionKeyChild(int functionKey) { return nullptr; }

int CView::OnFunctionKey(int functionKey)
{
    if (!IsModal())
        return 0;
    CView* child = GetFunctionKeyChild(functionKey);
    if (!child || !child->m_shown || !child->CanFocus())
        return 0;
    return TriggerWhenReleased(child, g_decideTrigger);
}

// ---- triggers and modal runs ----

void CView::Trigger(const STriggerState& trigger)
{
    // The trigger sinks until a view has no default focus. Only that view's direct parent is told,
    // with that view's key.
    if (CView* d = GetDefaultFocus()) {
        d->Trigger(trigger);
        return;
    }
    g_viewManager.PlaySound(trigger.code);
    if (m_parent)
        m_parent->OnChildTrigger(this, m_key, trigger);
}

void CView::OnChildTrigger(CView* child, int key, const STriggerState& trigger) { EndModal(key); }

void CView::EndModal(int result)
{
    // This just clears the flag; RunModal notices once the current frame has returned.
    m_running = 0;
    m_result = result;
}

int CView::RunModal(int initial)
{
    m_result = initial;
    m_running = 1;
    // A handler may destroy the view that runs: the run then ends.
    CViewWatch self(this);
    // The watch is tested first because m_running belongs to a view that may be gone. A handler
    // can start another modal run inside RunFrame, and this loop then waits until that one ends.
    while (self && m_running && g_gameState != kGameQuit)
        g_viewManager.RunFrame();
    return self ? m_result : initial;
}

void CView::UpdatePosition()
{
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        c->UpdatePosition();
}
