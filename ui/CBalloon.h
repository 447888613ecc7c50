#pragma once
// The tooltip: one framed line of text beside a point, for the names of
// things under the pointer.
#include "engine/CModelFlatSprite.h"
#include "engine/CSurface.h"

#include <memory>

class CBalloon : public CModelFlatSprite {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 34;

    CBalloon() = default;
    ~CBalloon() override;

    CSurface* GetSurface() override { return m_picture.get(); }

    int Create();
    void Release();

    // The text (cell 6 × 12, 2 px between lines) in a white box with a
    // black frame, 4 px of room around it, placed by side with its corner at
    // the anchor: 0 bottom-left (above and right of it), 1 bottom-right,
    // 2 top-left (below and right), 3 top-right; then kept inside the clip
    // (null: the screen). A text too big for the picture or the clip is
    // wrapped and cut to fit. 0 when nothing was shown.
    int ShowText(const char* text, POINT anchor, int side, COLORREF colour, uint32_t layer, const RECT* clip);
    // ShowText with a world record's name (anything with GetName).
    template <class Record>
    int ShowObjectName(const Record& record, POINT anchor, int side, COLORREF colour, uint32_t layer, const RECT* clip)
    {
        return ShowText(record.GetName(), anchor, side, colour, layer, clip);
    }

    // Hide, and the nesting count up (returns the previous count) or down
    // (returns the new count); screens call them as they show and hide.
    int HideAndPush();
    int HideAndPop();

    POINT GetAnchor() const { return m_anchor; }
    int GetNesting() const { return m_nesting; }

private:
    std::unique_ptr<CSurface> m_picture;
    int m_nesting = 0;
    POINT m_anchor{0, 0};
};
