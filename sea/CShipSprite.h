#pragma once
// What stands on the sea of the sea view, placed in perspective from the
// ship drawing manager's pictures and far things first: ships and
// creatures, shells and their splashes, the objects of sea incidents, the
// battle's damage numbers and bars, the attacked town's damage and the
// target marker. The far sprite (order 200) draws what lies beyond the
// horizon row, under the sea picture, so that only what rises above the
// horizon shows, as masts over the curve of the sea; the near sprite
// (order 202) draws everything in front of it over the sea.
#include "engine/CFlatSprite.h"
#include "engine/CSurface.h"

#include <cstdint>
#include <memory>

class CDrawShipManager;

class CShipSprite : public CFlatSimpleSprite {
public:
    enum Kind : int { kFar = 0, kNear = 1 };
    static constexpr uint32_t kFarOrder = 200;
    static constexpr uint32_t kNearOrder = 202;
    // The far edge of the map square, in fine units from the flagship.
    static constexpr int32_t kFarEdge = -192 * 128;

    CShipSprite(int kind, CDrawShipManager* manager) : m_kind(kind), m_manager(manager) {}
    ~CShipSprite() override;

    // The view rectangle and the number picture; at order 200 or 202. 0,
    // released, on failure.
    int Create(const RECT& view);
    void Release();
    // The near sprite counts the damage displays down once a frame.
    void Update() override;
    int Draw(CRenderTarget& target) override;

    // The depths (fine units from the flagship, larger nearer) this sprite
    // draws: [first, last).
    int32_t GetFirstDepth() const;
    int32_t GetLastDepth() const;

private:
    struct SPlace {
        int x, y; // the point on the screen
        float s;  // the size in pixels
    };
    // A point `dx`, `dy` fine units from the flagship and a size in map
    // units on the screen; false when it does not map.
    bool Project(int32_t dx, int32_t dy, float size, SPlace* out) const;
    // A picture's part (null = all of it) into a screen rectangle, cut to
    // the clip with the source cut in proportion.
    int Put(CRenderTarget& target, const RECT& clip, const RECT& dst, CSurfaceBase* picture, const RECT* src,
            bool keyed);
    void DrawShips(CRenderTarget& target, const RECT& clip, int32_t depth, int32_t* next);
    void DrawShells(CRenderTarget& target, const RECT& clip, int32_t depth, int32_t* next);
    // The drifting objects of the sea incident in the depth layer (ground
    // false) or on the ground (ground true), at `depth` or, for the ground,
    // every depth of the sprite's range.
    void DrawIncidentObjects(CRenderTarget& target, const RECT& clip, bool ground, int32_t depth, int32_t* next);
    void DrawTownAndGround(CRenderTarget& target, RECT clip);
    void DrawShipFigures(CRenderTarget& target, const RECT& clip, int index, const SPlace& at, bool visible);
    void DrawBar(CRenderTarget& target, const RECT& clip, int which, int x, int top, int gap, int recent);
    void DrawNumber(CRenderTarget& target, const RECT& clip, const char* text, int font, const RECT& dst);
    void DrawMarker(CRenderTarget& target, const RECT& clip);

    int m_kind;
    CDrawShipManager* m_manager;
    std::unique_ptr<CSurface> m_numbers;
    uint32_t m_key = 0;
    uint32_t m_black = 0;
    uint32_t m_red = 0;
};
