#pragma once
// A node of the one tree of views that every screen is built of. A view is a
// link in its parent's list of children and the list of its own children;
// the child attached last comes first, so it is hit first by the mouse,
// offered the wheel first and is the default focus. The root is the view
// manager (g_viewManager), whose frame pump hands each frame's input to the
// tree: the keys along the chain of focused views, then the wheel, then the
// mouse.
#include "engine/CSimpleList.h"
#include "platform/Types.h"
#include "ui/STriggerState.h"

#include <cstdint>

class CViewSeeker;

// Directions of focus moves.
enum ViewDirection : int { kDirectionUp = 0, kDirectionRight = 1, kDirectionDown = 2, kDirectionLeft = 3 };

// The held-code value of a key repeat that holds nothing.
constexpr int kNoRepeatCode = 16;

class CView : public CSimpleLink, public CSimpleList {
public:
    CView() = default;
    // Detaches the view; its children are let go, not deleted.
    ~CView() override;

    // The sibling to move the focus to from `from` in a direction (0 up,
    // 1 right, 2 down, 3 left): the default seeker's choice.
    virtual CView* SeekFocus(CView* from, int direction);
    // Milliseconds until a held code acts again: 450 the first time, then 200.
    virtual uint32_t GetRepeatDelay(int repeat) const;
    // A direction of the input word moves the focus among the children, with
    // key repeat and sound 14; 1 when a direction was held.
    virtual int OnDirection(uint32_t input);
    virtual int CanFocus() const { return 1; }
    // The first child in list order that is shown and can focus.
    virtual CView* GetDefaultFocus();
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual POINT GetOrigin() const { return POINT{0, 0}; }
    // A rectangle of no size at the origin: focus moves compare corners.
    virtual RECT GetBounds() const;
    // The point is in the view's own co-ordinates.
    virtual int HitTest(POINT point) const { return 1; }
    // A modal view hides everything attached before it from the mouse.
    virtual int IsModal() const { return 0; }
    // A child was triggered: ends this view's modal run with the child's key.
    virtual void OnChildTrigger(CView* child, int key, const STriggerState& trigger);
    // The child that function key 0-4 (F1-F5) decides, or null.
    virtual CView* GetFunctionKeyChild(int functionKey);
    virtual void OnHover(int on) {}
    // Mouse handlers take points in the view's own co-ordinates; 1 ends the
    // frame's dispatch.
    virtual int OnMouseDown(POINT point) { return 0; }
    virtual int OnMouseUp(POINT point) { return 0; }
    virtual void OnMouseMove(POINT point) {}
    virtual int OnWheel(int steps) { return 0; }
    // The input word of a frame (InputButton bits): cancel, then a function
    // key, then a direction. 1 when taken.
    virtual int OnInput(uint32_t input);
    // What cancel decides: for a modal view its default focus, else null.
    virtual CView* GetCancelTarget();
    virtual int OnCancel();
    virtual int OnFunctionKey(int functionKey);
    // Passed on to the focused child; buttons show or hide the focus frame.
    virtual int SetFocusHighlight(int on);
    // The mouse capture was taken from the view.
    virtual void OnCaptureEnd() {}
    // Every frame while the view holds the capture.
    virtual void OnCapturedMove(POINT point, int left, int right) {}
    // Handed to the default focus child; without one the sound plays and the
    // parent's OnChildTrigger is told.
    virtual void Trigger(const STriggerState& trigger);
    // The view moved: its children follow.
    virtual void UpdatePosition();
    // Hides the view and takes it out of its parent; 0 without a parent.
    virtual int Detach();

    // Tree and visibility.
    // Sets the key and attaches the view to `parent` (the manager when
    // null), at the front of its children.
    int Create(int key, CView* parent);
    void Show();
    void Hide();
    // Detaches and deletes every child: for children made with new.
    void DeleteChildren();
    CView* FindChild(int key);
    void AddChild(CView* child);
    // 0 when `child` is not a child of this view.
    int RemoveChild(CView* child);
    // The sum of the origins of the view and all its ancestors.
    void GetScreenOrigin(POINT* out) const;
    POINT GetScreenOrigin() const;
    // Whether `view` is this view or lies below it.
    bool Contains(const CView* view) const;
    int IsHovered() const;
    int IsInnermostFocus() const;
    int IsOnFocusChain() const;

    // Focus among the children.
    // 0 when `child` has the focus already.
    int SetFocus(CView* child);
    void RefocusDefault();
    int FocusChildByKey(int key, int fallback);
    int MoveFocus(int direction);
    int MoveFocusNextPrevious(int next);
    CView* GetNextFocusableSibling(CView* view);
    CView* GetPreviousFocusableSibling(CView* view);
    // Next (bit 2) and previous (bit 3) for list-like views, with key repeat
    // and sound 14; 0 when neither bit is set.
    int OnNextPrevious(uint32_t input);

    // Key repeat. Whether a held code acts now; *repeat tells a repeat from a
    // first press.
    int CheckKeyRepeat(int code, int* repeat = nullptr);
    // The code acted now; it acts again after GetRepeatDelay(repeat).
    void StartKeyRepeat(int code, int repeat);
    void ClearKeyRepeat() { m_repeatCode = kNoRepeatCode; }

    // Runs frames until a child's trigger ends the run (or the game quits);
    // returns the result: the child's key, else `initial`. The caller shows
    // the view before and hides it after.
    int RunModal(int initial);
    // What OnChildTrigger does by default.
    void EndModal(int result);

    CView* GetParent() const { return m_parent; }
    CView* GetFocus() const { return m_focused; }
    // Children in list order: the newest first, each followed by the one
    // attached before it.
    CView* GetFirstChild() const { return static_cast<CView*>(GetFirst()); }
    CView* GetLastChild() const { return static_cast<CView*>(GetLast()); }
    CView* GetNextSibling() const { return static_cast<CView*>(GetNext()); }
    CView* GetPrevSibling() const { return static_cast<CView*>(GetPrev()); }
    int GetKey() const { return m_key; }
    void SetKey(int key) { m_key = key; }
    int IsShown() const { return m_shown; }
    int IsRunning() const { return m_running; }
    int GetResult() const { return m_result; }
    int GetRepeatCode() const { return m_repeatCode; }

protected:
    // The manager's shown flag means started.
    void SetShownFlag(int shown) { m_shown = shown; }

private:
    // A child left the list: the focus, the manager and the dispatch forget it.
    void NoteRemoved(CView* child);
    // The first sibling of `view` (a child) round the list towards older or
    // newer ones that is shown and can focus; never `view` itself.
    CView* WalkToFocusable(CView* view, bool older);

    CView* m_parent = nullptr;
    int m_key = -1;
    int m_running = 0;
    int m_result = 0;
    int m_shown = 0;
    CView* m_focused = nullptr;
    int m_repeatCode = kNoRepeatCode;
    uint32_t m_repeatTick = 0;
    uint32_t m_repeatDelay = 0;
};

// A view held across calls that may destroy it (or, with `untilRemoved`,
// take it out of the tree): Get() turns null then, so the caller touches it
// no more. Watches live on the stack.
class CViewWatch {
public:
    explicit CViewWatch(CView* view, int untilRemoved = 0);
    ~CViewWatch();
    CViewWatch(const CViewWatch&) = delete;
    CViewWatch& operator=(const CViewWatch&) = delete;

    CView* Get() const { return m_view; }
    explicit operator bool() const { return m_view != nullptr; }

    // The view is going away (destroyed) or, when `removed`, left the tree
    // with `root` at the top of what left.
    static void Forget(const CView* root, bool removed);

private:
    CView* m_view;
    int m_untilRemoved;
    CViewWatch* m_outer;
};
