#pragma once
// The dirty rectangles of the next frame: what changed and must be drawn
// again. Every listed rectangle lies inside the screen and is not empty, and
// none contains another; a rectangle that covers the whole screen turns the
// list into one full redraw (the all-dirty flag).
#include "engine/CSimpleList.h"
#include "platform/Types.h"

#include <vector>

class CRectLink : public CSimpleLink {
public:
    explicit CRectLink(const RECT& r) : rect(r) {}
    RECT rect;
};

class CUpdateRectList : public CSimpleList {
public:
    CUpdateRectList() = default;
    ~CUpdateRectList() override;

    // True when the whole screen is drawn every frame anyway.
    virtual int IsFullRedraw() const { return 0; }

    // Lists the rectangle, clipped to the screen; 1 when the dirty state
    // changed (0 in full-redraw mode, for nothing on screen, or for a
    // rectangle already covered).
    int AddRect(const RECT& rect);
    // Deletes every rectangle and clears the all-dirty flag.
    void Clear();
    // A new screen rectangle; also clears.
    void SetScreen(const RECT& screen);

    // The frame is drawn whole: by the list's own rule or because everything
    // is dirty.
    int IsFullRedrawMode() const { return IsFullRedraw() || m_allDirty; }
    void SetAllDirty() { m_allDirty = 1; }
    int IsAllDirty() const { return m_allDirty; }
    const RECT& GetScreenRect() const { return m_screen; }
    // The bounding rectangle of every listed rectangle (empty when none).
    const RECT& GetBounds() const { return m_bounds; }
    CRectLink* GetFirstRect() const { return static_cast<CRectLink*>(GetFirst()); }
    static CRectLink* GetNextRect(const CRectLink* link) { return static_cast<CRectLink*>(link->GetNext()); }

private:
    CRectLink* NewLink(const RECT& r);
    void DeleteLink(CRectLink* link);

    RECT m_screen{0, 0, 0, 0};
    RECT m_bounds{0, 0, 0, 0};
    int m_allDirty = 0;
    // Links of rectangles gone, kept for the next frame's rectangles.
    std::vector<CRectLink*> m_spare;
};
