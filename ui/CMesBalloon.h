#pragma once
// The speech balloon: a box with curved corners and a pointer toward a
// rectangle (the one who speaks), drawn from an atlas of 8 × 8 pieces.
#include "engine/CModelFlatSprite.h"
#include "engine/CSurface.h"

#include <memory>

class CMesBalloon : public CModelFlatSprite {
public:
    static constexpr int kWidth = 336;
    static constexpr int kHeight = 76;
    static constexpr int kPiece = 8;

    CMesBalloon() = default;
    ~CMesBalloon() override;

    CSurface* GetSurface() override { return m_picture.get(); }

    // The picture and the atlas ("ScEffect.tv4" entry 2); 0 when the picture
    // cannot be made (a missing atlas leaves only the pieces undrawn).
    int Create();
    void Release();

    // The text in a balloon on a side of the target (0 left of it, 1 above,
    // 2 right of it, 3 below), kept inside the clip (null: the screen); a
    // balloon that would cover the target goes to the opposite side once.
    // A text too big for the picture or the clip is wrapped and cut to fit.
    // 0 when nothing was shown.
    int ShowText(const char* text, const RECT& target, int side, COLORREF colour, const RECT* clip, uint32_t layer);

    // Where the last ShowText put the balloon and its pointer, and on which
    // side it ended up.
    int GetShownSide() const { return m_side; }
    // The character cell of the text (6 × 12 unless a screen asks for
    // another while it shows its balloon).
    void SetCell(SIZE cell) { m_cell = cell; }
    SIZE GetCell() const { return m_cell; }
    POINT GetPointerAt() const { return m_pointer; }
    RECT GetBoxRect() const { return m_box; }

private:
    void DrawBox(const RECT& box);

    std::unique_ptr<CSurface> m_picture;
    std::unique_ptr<CSurface> m_atlas;
    SIZE m_cell{6, 12};
    int m_side = 0;
    POINT m_pointer{0, 0};
    RECT m_box{0, 0, 0, 0};
};
