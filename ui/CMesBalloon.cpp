/*
 * Paints a speech balloon into an off-screen picture and shows the used part of that picture as a
 * sprite beside a target rectangle. Create has to succeed first, since ShowText gives up without a
 * picture. ShowText fixes the size from the measured text, then the place on the screen, and
 * paints box, pointer and text in the picture's own coordinates. The sprite is hidden while the
 * picture is repainted and shown again as the last step. One picture serves every balloon, so a
 * new text replaces the one before.
 */
#include "ui/CMesBalloon.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Rect.h"
#include "ui/BalloonGeometry.h"

#include <algorithm>

namespace {

constexpr const char* kAtlasArchive = "ScEffect.tv4";
constexpr int kAtlasEntry = 2;
constexpr SIZE kSpacing{0, 2};
constexpr int kRoom = 8;     // between the box's edge and its text
constexpr int kPointer = 8;  // how far the pointer reaches out of the box
const COLORREF kMagenta = MakeColourRef(255, 0, 255);

// The atlas cell of the pointer by the side the balloon sits on.
constexpr POINT kPointerCell[4] = {{16, 24}, {8, 8}, {0, 24}, {8, 24}};

} // namespace

CMesBalloon::~CMesBalloon() { Release(); }

int CMesBalloon::Create()
{
    Release();
    m_picture = std::make_unique<CSurface>();
    if (!m_picture->Create(SIZE{kWidth, kHeight})) {
        m_picture.reset();
        return 0;
    }
    m_atlas = std::make_unique<CSurface>();
    // The atlas's top-left pixel gives its transparent colour. When loading fails the object stays
    // without a surface, which is why the drawing code tests GetSurface as well as the pointer.
    if (m_atlas->LoadBitmapEntry(kAtlasArchive, kAtlasEntry, 0))
        m_atlas->SetColourKey(uint32_t(m_atlas->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return 1;
}

void CMesBalloon::Release()
{
    Hide();
    m_picture.reset();
    m_atlas.reset();
}

void CMesBalloon::DrawBox(const RECT& b)
{
    const int p = kPiece;
    m_picture->FillRect(&b, m_picture->MakePixel(MakeColourRef(255, 255, 255)));
    if (!m_atlas || !m_atlas->GetSurface())
        return;
    const plat::PixelSurface* a = m_atlas->GetSurface();
    // Copies one 8 × 8 atlas piece to dst, stretched when dst is larger. Edges of zero length, as
    // in a box exactly 16 px wide or high, are skipped.
    auto put = [&](int cx, int cy, RECT dst) {
        if (dst.right > dst.left && dst.bottom > dst.top)
            m_picture->BltClipped(a, 1, dst, RECT{cx, cy, cx + p, cy + p});
    };
    // Edges stop 8 px short of each end to leave room for the corners: a box 116 wide gets a top
    // edge of 100.
    put(8, 0, RECT{b.left + p, b.top, b.right - p, b.top + p});        // top edge
    put(8, 16, RECT{b.left + p, b.bottom - p, b.right - p, b.bottom}); // bottom edge
    put(0, 8, RECT{b.left, b.top + p, b.left + p, b.bottom - p});      // left edge
    put(16, 8, RECT{b.right - p, b.top + p, b.right, b.bottom - p});   // right edge
    put(0, 0, RECT{b.left, b.top, b.left + p, b.top + p});
    put(16, 0, RECT{b.right - p, b.top, b.right, b.top + p});
    put(0, 16, RECT{b.left, b.bottom - p, b.left + p, b.bottom});
    put(16, 16, RECT{b.right - p, b.bottom - p, b.right, b.bottom});
}

int CMesBalloon::ShowText(const char* text, const RECT& target, int side, COLORREF colour, const RECT* clip,
                          uint32_t layer)
{
    if (!text || !m_picture || !m_picture->GetSurface())
        return 0;
    Hide();
    const uint32_t key = m_picture->MakePixel(kMagenta);
    m_picture->FillRect(nullptr, key);
    // The key is read back from a filled pixel, so it is the value the surface really stores for
    // magenta.
    m_picture->SetColourKey(uint32_t(m_picture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    const RECT c = clip ? *clip : RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    // Keeps the side within the four-entry tables below: 5 becomes 1.
    side &= 3;

    // The whole balloon never outgrows the picture or the clip; the pointer
    // takes its 8 px across or down whichever side it ends on.
    const bool across = side == 0 || side == 2;
    // Without a clip on a screen 640 wide, a balloon left or right of its target gets min(336,
    // 640) - 8 = 328 px for the box, and the text 328 - 16 = 312.
    const int roomW = std::min(kWidth, int(c.right - c.left)) - (across ? kPointer : 0);
    const int roomH = std::min(kHeight, int(c.bottom - c.top)) - (across ? 0 : kPointer);
    int wrapped = 0;
    SIZE t = MeasureBalloonText(text, m_cell, kSpacing, roomW - 2 * kRoom, &wrapped);
    SIZE box{std::min(int(t.cx + 2 * kRoom), roomW), std::min(int(t.cy + 2 * kRoom), roomH)};
    // Below 16 px the corner pieces would overlap. The previous balloon is already hidden by now.
    if (box.cx < 2 * kPiece || box.cy < 2 * kPiece)
        return 0;
    const SIZE full{box.cx + (across ? kPointer : 0), box.cy + (across ? 0 : kPointer)};

    // p0 receives the wanted position and the result is the rectangle after clamping; their
    // difference later corrects the pointer. The clamp limits are those of the top-left corner,
    // hence the clip reduced by the balloon's size.
    auto place = [&](int s, POINT* p0) {
        *p0 = PlaceBesideRect(s, target, full);
        POINT at = ClampPointToRect(*p0, RECT{c.left, c.top, c.right - full.cx, c.bottom - full.cy});
        RECT r;
        return *MakeRect(&r, at, full);
    };
    POINT p0;
    RECT r = place(side, &p0), overlap;
    // Opposite sides share an axis, so `full` stays valid after the flip. The second place is
    // accepted even if it overlaps too.
    if (IntersectRects(&r, &target, &overlap)) {
        side = GetOppositeSide(side);
        r = place(side, &p0);
    }

    // On sides 2 and 3 the pointer sticks out to the left or the top, so the box moves 8 px to
    // make room for it within the picture.
    const POINT boxAt = side == 2 ? POINT{kPointer, 0} : side == 3 ? POINT{0, kPointer} : POINT{0, 0};
    RECT b;
    MakeRect(&b, boxAt, box);
    DrawBox(b);

    // The clamping's shift moves the pointer back toward the target.
    const int dx = p0.x - r.left, dy = p0.y - r.top;
    const POINT pointer[4] = {{box.cx, box.cy / 2 + dy - 4},
                              {box.cx / 2 + dx - 4, box.cy},
                              {0, box.cy / 2 + dy - 4},
                              {box.cx / 2 + dx - 4, 0}};
    m_pointer = pointer[side];
    if (m_atlas && m_atlas->GetSurface()) {
        POINT cell = kPointerCell[side];
        RECT dst{m_pointer.x, m_pointer.y, m_pointer.x + kPiece, m_pointer.y + kPiece};
        m_picture->BltClipped(m_atlas->GetSurface(), 1, dst, RECT{cell.x, cell.y, cell.x + kPiece, cell.y + kPiece});
    }

    CSurfaceTextArea area(m_picture.get());
    RECT textRect{b.left + kRoom, b.top + kRoom, b.right - kRoom, b.bottom - kRoom};
    area.SetRect(&textRect);
    area.SetSpacing(&kSpacing);
    area.SetBreakRules(wrapped);
    area.SetTextColour(colour);
    area.SetFontSize(&m_cell);
    area.Write(text);

    m_side = side;
    m_box = b;
    // The picture keeps its full size; the sprite takes just the part this balloon fills.
    RECT source{0, 0, full.cx, full.cy};
    Show(r, layer, &source);
    SetVisible(1);
    return 1;
}
