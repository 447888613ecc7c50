#include "game/CEventBackEffect.h"

#include "engine/CDisplayManager.h"
#include "engine/CMainWindow.h"
#include "engine/Random.h"
#include "game/CSlantSprite.h"
#include "game/EventPicture.h"
#include "platform/Driver.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct SKindInfo {
    int base;      // frames at speed 0
    int variants;  // variants 0 .. variants - 1
    int keepsCopy; // draws the old picture from a copy kept before the start
};

// By kind, 1-9.
constexpr SKindInfo kKinds[10] = {
    {0, 0, 0},  // the plain copy
    {16, 4, 1}, // push
    {16, 1, 0}, // dissolve
    {2, 2, 0},  // blinds
    {8, 1, 0},  // staircase
    {4, 2, 0},  // grid
    {8, 2, 1},  // blocks
    {32, 4, 1}, // soft wipe
    {20, 2, 0}, // spiral of tiles
    {8, 2, 0},  // iris
};

// The order in which the dissolve fills the 16 pixels of every 4 × 4 cell.
constexpr int kDissolveOrder[16][2] = {{1, 1}, {3, 3}, {2, 0}, {1, 3}, {3, 0}, {0, 0}, {2, 2}, {0, 2},
                                       {3, 1}, {0, 3}, {1, 0}, {3, 2}, {0, 1}, {2, 3}, {2, 1}, {1, 2}};

// The transitions by number, 1-21: kind and variant.
constexpr SBackEffectParams kNumbered[22] = {
    {0, 0, 0},
    {kEffectPush, 0, 0},     {kEffectPush, 1, 0},     {kEffectPush, 2, 0},     {kEffectPush, 3, 0},
    {kEffectDissolve, 0, 0}, {kEffectBlinds, 0, 0},   {kEffectBlinds, 1, 0},   {kEffectStaircase, 0, 0},
    {kEffectGrid, 0, 0},     {kEffectGrid, 1, 0},     {kEffectBlocks, 1, 0},   {kEffectBlocks, 0, 0},
    {kEffectSoftWipe, 0, 0}, {kEffectSoftWipe, 1, 0}, {kEffectSoftWipe, 2, 0}, {kEffectSoftWipe, 3, 0},
    {kEffectSpiral, 0, 0},   {kEffectSpiral, 1, 0},   {kEffectIris, 0, 0},     {kEffectIris, 1, 0},
    {kEffectDissolve, 0, 0},
};

// The soft wipe's edge behind its front: old and new strips, old first.
constexpr int kSoftEdge[] = {4, 4, 2, 2, 1, 1, 1, 1};
constexpr int kSoftEdgeRows = 16;

constexpr int kBlock = 16;
constexpr int kSpiralPace = 40; // tiles drawn by the last frame
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr int kSlantSpan = kScreenW + kScreenH; // x + y across the screen

// A step per frame over an extent: extent / n, but 1 when that is below 2.
int StepOf(int extent, int n)
{
    int step = n > 0 ? extent / n : extent;
    return step < 2 ? 1 : step;
}

// The tiles of a spiral as (column, row): inwards clockwise from the top-left
// of a 4 × 4 grid, or outwards from (8, 8) of a 16 × 16 grid, the positions
// the outward spiral passes outside the grid skipped until all are drawn.
const std::vector<POINT>& SpiralTiles(int variant)
{
    static const std::array<std::vector<POINT>, 2> tiles = [] {
        std::array<std::vector<POINT>, 2> out;
        // Inwards: along the edges of ever smaller rings.
        int left = 0, top = 0, right = 3, bottom = 3;
        while (left <= right && top <= bottom) {
            for (int x = left; x <= right; ++x)
                out[0].push_back(POINT{x, top});
            for (int y = top + 1; y <= bottom; ++y)
                out[0].push_back(POINT{right, y});
            if (top < bottom)
                for (int x = right - 1; x >= left; --x)
                    out[0].push_back(POINT{x, bottom});
            if (left < right)
                for (int y = bottom - 1; y > top; --y)
                    out[0].push_back(POINT{left, y});
            ++left, ++top, --right, --bottom;
        }
        // Outwards: right 1, down 1, left 2, up 2, right 3, ...
        constexpr int dirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        int x = 8, y = 8;
        out[1].push_back(POINT{x, y});
        for (int run = 1, d = 0; out[1].size() < 256; ++d) {
            for (int i = 0; i < run; ++i) {
                x += dirs[d & 3][0];
                y += dirs[d & 3][1];
                if (x >= 0 && x < 16 && y >= 0 && y < 16)
                    out[1].push_back(POINT{x, y});
            }
            if (d & 1)
                ++run;
        }
        return out;
    }();
    return tiles[variant ? 1 : 0];
}

} // namespace

struct CEventBackEffect::SBlock {
    int x = 0; // the block's place in the rectangle
    int y = 0;
    double vx = 0; // pixels a frame
    double vy = 0;
    int steps = 0; // implode: steps out at the start
};

CEventBackEffect::CEventBackEffect() = default;

CEventBackEffect::~CEventBackEffect() = default;

void CEventBackEffect::SetTarget(CSurfaceSprite* sprite)
{
    m_sprite = sprite;
    m_surface = sprite;
}

void CEventBackEffect::SetTarget(CSurfaceBase* surface)
{
    m_sprite = nullptr;
    m_surface = surface;
}

void CEventBackEffect::SetSource(CSurfaceBase* source)
{
    m_source = source;
    m_rect = source ? RECT{0, 0, source->GetWidth(), source->GetHeight()} : RECT{0, 0, 0, 0};
}

int CEventBackEffect::FrameCount(int kind, int speed)
{
    if (kind < 1 || kind > 9)
        return 0;
    return kKinds[kind].base << std::clamp(speed, 0, kMaxSpeed);
}

POINT CEventBackEffect::DissolveCell(int index)
{
    index = std::clamp(index, 0, 15);
    return POINT{kDissolveOrder[index][0], kDissolveOrder[index][1]};
}

int CEventBackEffect::IsVariantValid(int kind, int variant)
{
    if (kind < 1 || kind > 9)
        return 1;
    return variant >= 0 && variant < kKinds[kind].variants;
}

int CEventBackEffect::Begin()
{
    m_startTick = plat::GetTicks();
    m_pauseTick = 0;
    return 1;
}

int CEventBackEffect::IsRunning() { return g_gameState != kGameQuit; }

int CEventBackEffect::IsDisplayActive()
{
    return g_displayManager.IsReady() && !g_displayManager.IsMinimised() && !g_displayManager.IsInactive();
}

int CEventBackEffect::PumpEvents()
{
    if (g_mainWindow.PumpEvents())
        return 1;
    g_gameState = kGameQuit;
    g_mainWindow.MarkClosed();
    return 0;
}

int CEventBackEffect::WaitFrames(int n)
{
    const uint32_t wanted = uint32_t(std::max(n, 0)) * kFrameTime;
    while (IsRunning()) {
        if (!PumpEvents())
            break;
        uint32_t away = 0;
        if (WaitWhileAway(&away))
            continue;
        m_startTick += away;
        const uint32_t now = plat::GetTicks();
        uint32_t elapsed = now - m_startTick;
        if (elapsed >= wanted) {
            g_displayManager.UpdateFrame();
            g_viewManager.DispatchInput();
            return 1;
        }
        plat::Sleep(wanted - elapsed);
    }
    return 0;
}

int CEventBackEffect::WaitWhileAway(uint32_t* away)
{
    const uint32_t now = plat::GetTicks();
    *away = 0;
    if (!IsDisplayActive()) {
        // 0 means "not paused": a pause that starts at tick 0 is noted at 1.
        if (!m_pauseTick)
            m_pauseTick = now ? now : 1;
        plat::Sleep(kFrameTime);
        return 1;
    }
    if (m_pauseTick) {
        // Unsigned differences: a wrap of the tick count changes nothing.
        *away = now - m_pauseTick;
        m_pauseTick = 0;
    }
    return 0;
}

int CEventBackEffect::NextFrame(int f, int n) const
{
    int next = f + 1;
    int byClock = int(std::min<uint32_t>((plat::GetTicks() - m_startTick) / kFrameTime, 0x7FFFFFFF));
    if (byClock > next)
        next = byClock;
    return std::min(next, n);
}

void CEventBackEffect::InvalidateTarget()
{
    if (m_sprite)
        m_sprite->Invalidate();
}

plat::PixelSurface* CEventBackEffect::TargetPixels() const
{
    plat::PixelSurface* p = m_surface ? m_surface->GetSurface() : nullptr;
    return p && !p->IsLost() ? p : nullptr;
}

plat::PixelSurface* CEventBackEffect::SourcePixels() const
{
    plat::PixelSurface* p = m_source ? m_source->GetSurface() : nullptr;
    return p && !p->IsLost() ? p : nullptr;
}

namespace {

// Part of `from` onto the target with its top-left at (x, y) of the effect
// rectangle, kept inside the rectangle and both surfaces.
void Put(plat::PixelSurface& target, const RECT& rect, const plat::PixelSurface* from, RECT area, int x, int y)
{
    if (!from || from->IsLost() || target.IsLost() || !(from->Format() == target.Format()))
        return;
    // Where the area lands on the target, clipped to the rectangle and the
    // target, then the source clipped and the destination moved with it.
    int64_t dl = int64_t(rect.left) + x, dt = int64_t(rect.top) + y;
    int64_t l = std::max<int64_t>({dl, rect.left, 0}), t = std::max<int64_t>({dt, rect.top, 0});
    int64_t r = std::min<int64_t>({dl + (area.right - area.left), rect.right, target.Width()});
    int64_t b = std::min<int64_t>({dt + (area.bottom - area.top), rect.bottom, target.Height()});
    int64_t sl = area.left + (l - dl), st = area.top + (t - dt);
    if (sl < 0) {
        l -= sl;
        sl = 0;
    }
    if (st < 0) {
        t -= st;
        st = 0;
    }
    r = std::min<int64_t>(r, l + (from->Width() - sl));
    b = std::min<int64_t>(b, t + (from->Height() - st));
    if (l >= r || t >= b)
        return;
    const size_t bytes = size_t(r - l) * 2;
    if (from != &target && bytes == kBlock * 2) {
        // A whole block's row: a copy of known size, done in place.
        for (int64_t row = 0; row < b - t; ++row)
            std::memcpy(target.Row(int(t + row)) + l, from->Row(int(st + row)) + sl, kBlock * 2);
        return;
    }
    for (int64_t row = 0; row < b - t; ++row)
        std::memmove(target.Row(int(t + row)) + l, from->Row(int(st + row)) + sl, bytes);
}

// A mask entry of a column: all ones copies the source's pixel.
constexpr uint16_t kTake = 0xFFFF;
const uint16_t* const kWholeRow = reinterpret_cast<const uint16_t*>(&kTake);

// out := in where the mask is all ones, eight pixels at a time.
void BlendRow(uint16_t* out, const uint16_t* in, const uint16_t* mask, int n)
{
    using Lanes = uint16_t __attribute__((vector_size(16)));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        Lanes o, i, m;
        std::memcpy(&o, out + x, sizeof o);
        std::memcpy(&i, in + x, sizeof i);
        std::memcpy(&m, mask + x, sizeof m);
        o = (i & m) | (o & ~m);
        std::memcpy(out + x, &o, sizeof o);
    }
    for (; x < n; ++x)
        out[x] = uint16_t((in[x] & mask[x]) | (out[x] & ~mask[x]));
}

// Over the part of the rectangle that lies on both surfaces, row by row:
// maskOf(y) gives the row's column mask (rectangle coordinates, one entry a
// column), null to leave the row, kWholeRow to copy it whole.
template <class MaskOf>
void CopyMasked(plat::PixelSurface& t, const plat::PixelSurface& s, const RECT& rect, MaskOf maskOf)
{
    const int x0 = std::max<int>(0, -rect.left), y0 = std::max<int>(0, -rect.top);
    const int x1 = std::min<int>({int(rect.right - rect.left), t.Width() - int(rect.left), s.Width()});
    const int y1 = std::min<int>({int(rect.bottom - rect.top), t.Height() - int(rect.top), s.Height()});
    for (int y = y0; y < y1; ++y) {
        const uint16_t* mask = maskOf(y);
        if (!mask)
            continue;
        uint16_t* out = t.Row(int(rect.top) + y) + rect.left;
        const uint16_t* in = s.Row(y);
        if (mask == kWholeRow) {
            std::memcpy(out + x0, in + x0, size_t(x1 - x0) * 2);
            continue;
        }
        BlendRow(out + x0, in + x0, mask + x0, x1 - x0);
    }
}

// A column mask of the rectangle's width: take(x) says which columns copy.
template <class Take>
std::vector<uint16_t> ColumnMask(int width, Take take)
{
    std::vector<uint16_t> mask(size_t(std::max(width, 0)));
    for (int x = 0; x < width; ++x)
        mask[size_t(x)] = take(x) ? kTake : 0;
    return mask;
}

} // namespace

void CEventBackEffect::CopyWhole()
{
    if (plat::PixelSurface* t = TargetPixels())
        Put(*t, m_rect, SourcePixels(), RECT{0, 0, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top}, 0, 0);
}

void CEventBackEffect::CopySpan(int y, int x0, int x1)
{
    if (plat::PixelSurface* t = TargetPixels())
        Put(*t, m_rect, SourcePixels(), RECT{x0, y, x1, y + 1}, x0, y);
}

int CEventBackEffect::SaveTargetCopy()
{
    plat::PixelSurface* t = TargetPixels();
    int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    if (!t || w <= 0 || h <= 0)
        return 0;
    m_copy = std::make_unique<CSurface>();
    m_copy->SetForceSystemMemory(1);
    if (!m_copy->Create(SIZE{w, h}) || !m_copy->GetSurface()) {
        m_copy.reset();
        return 0;
    }
    RECT area = m_rect;
    plat::CopyRect(*m_copy->GetSurface(), POINT{0, 0}, *t, &area, false);
    return 1;
}

void CEventBackEffect::FreeTargetCopy() { m_copy.reset(); }

void CEventBackEffect::Play(const SBackEffectParams& params)
{
    if (!IsVariantValid(params.kind, params.variant))
        return;
    PlayFor(params.kind, params.variant, FrameCount(params.kind, params.speed));
}

SBackEffectParams CEventBackEffect::NumberedTransition(int number)
{
    if (number < 1 || number >= int(std::size(kNumbered)))
        return SBackEffectParams{};
    return kNumbered[number];
}

void CEventBackEffect::PlayNumbered(int number, int frames)
{
    const SBackEffectParams t = NumberedTransition(number);
    PlayFor(t.kind, t.variant, std::max(frames, 1));
}

void CEventBackEffect::PlayFor(int kind, int variant, int n)
{
    if (!m_surface || !m_source)
        return;
    if (kind < 1 || kind > 9) {
        CopyWhole();
        InvalidateTarget();
        return;
    }
    // Without the old picture those kinds can only show the new one at once.
    if (kKinds[kind].keepsCopy && !SaveTargetCopy()) {
        CopyWhole();
        InvalidateTarget();
        return;
    }
    int completed = Begin();
    if (completed && kind == kEffectSpiral) {
        PlaySpiral(variant, n);
        completed = IsRunning();
    } else if (completed) {
        if (kind == kEffectBlocks)
            MakeBlocks(n);
        for (int f = 0;;) {
            f = NextFrame(f, n);
            DrawFrame(kind, variant, f, n);
            InvalidateTarget();
            if (!WaitFrames(f)) {
                completed = 0;
                break;
            }
            if (f >= n)
                break;
        }
    }
    // A quit ends the effect where it is; otherwise the new picture stands
    // whole (a push stands where its last frame put it: a strip of another
    // size than the rectangle ends where it has been pushed to).
    if (completed) {
        if (kind == kEffectPush && m_copy)
            DrawPush(variant, n, n);
        else
            CopyWhole();
        InvalidateTarget();
    }
    FreeTargetCopy();
    m_blocks.reset();
    m_blockCount = 0;
}

void CEventBackEffect::DrawFrame(int kind, int variant, int f, int n)
{
    if (!TargetPixels() || !SourcePixels() || n <= 0)
        return;
    f = std::clamp(f, 0, n);
    switch (kind) {
    case kEffectPush: DrawPush(variant, f, n); break;
    case kEffectDissolve: DrawDissolve(f, n); break;
    case kEffectBlinds: DrawBlinds(variant, f, n); break;
    case kEffectStaircase: DrawStaircase(f, n); break;
    case kEffectGrid: DrawGrid(variant, f, n); break;
    case kEffectBlocks:
        if (!m_blocks)
            MakeBlocks(n);
        DrawBlocks(variant, f, n);
        break;
    case kEffectSoftWipe: DrawSoftWipe(variant, f, n); break;
    case kEffectSpiral:
        DrawSpiralTiles(variant, std::min<int>(kSpiralPace * f / n, int(SpiralTiles(variant).size())));
        break;
    case kEffectIris: DrawIris(variant, f, n); break;
    default: CopyWhole(); break;
    }
}

void CEventBackEffect::DrawPush(int variant, int f, int n)
{
    plat::PixelSurface& t = *TargetPixels();
    const plat::PixelSurface* src = SourcePixels();
    const plat::PixelSurface* old = m_copy ? m_copy->GetSurface() : nullptr;
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    // The new picture comes in by its own extent: a source of the
    // rectangle's size replaces the old picture, a narrower strip pushes
    // the old one on by its width, a longer one scrolls through.
    const int extent = variant < 2 ? src->Height() : src->Width();
    const int sw = src->Width(), sh = src->Height();
    const int g = std::min(StepOf(extent, n) * f, extent);
    switch (variant) {
    case 0: // from the top: the new picture's bottom comes in first
        Put(t, m_rect, src, RECT{0, sh - g, sw, sh}, 0, 0);
        if (g < h)
            Put(t, m_rect, old, RECT{0, 0, w, h - g}, 0, g);
        break;
    case 1:
        Put(t, m_rect, src, RECT{0, 0, sw, g}, 0, h - g);
        if (g < h)
            Put(t, m_rect, old, RECT{0, g, w, h}, 0, 0);
        break;
    case 2:
        Put(t, m_rect, src, RECT{sw - g, 0, sw, sh}, 0, 0);
        if (g < w)
            Put(t, m_rect, old, RECT{0, 0, w - g, h}, g, 0);
        break;
    default:
        Put(t, m_rect, src, RECT{0, 0, g, sh}, w - g, 0);
        if (g < w)
            Put(t, m_rect, old, RECT{g, 0, w, h}, 0, 0);
        break;
    }
}

void CEventBackEffect::DrawDissolve(int f, int n)
{
    const int count = 16 * f / n;
    const int w = m_rect.right - m_rect.left;
    if (count <= 0)
        return;
    // Per row of a cell, the columns of the cell copied by now.
    uint8_t columns[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i)
        columns[kDissolveOrder[i][1]] |= uint8_t(1u << kDissolveOrder[i][0]);
    std::vector<uint16_t> masks[4];
    for (int r = 0; r < 4; ++r)
        masks[r] = ColumnMask(w, [&](int x) { return (columns[r] >> (x & 3)) & 1; });
    CopyMasked(*TargetPixels(), *SourcePixels(), m_rect, [&](int y) -> const uint16_t* {
        const uint8_t c = columns[y & 3];
        return c == 0xF ? kWholeRow : c ? masks[y & 3].data() : nullptr;
    });
}

void CEventBackEffect::DrawBlinds(int variant, int f, int n)
{
    const int w = m_rect.right - m_rect.left;
    const int b = 8 * f / n;
    if (b <= 0)
        return;
    if (variant == 0) {
        CopyMasked(*TargetPixels(), *SourcePixels(), m_rect,
                   [&](int y) { return y % 8 < b ? kWholeRow : nullptr; });
        return;
    }
    const std::vector<uint16_t> mask = ColumnMask(w, [&](int x) { return x % 8 < b; });
    CopyMasked(*TargetPixels(), *SourcePixels(), m_rect, [&](int) { return mask.data(); });
}

void CEventBackEffect::DrawStaircase(int f, int n)
{
    plat::PixelSurface& t = *TargetPixels();
    const plat::PixelSurface* src = SourcePixels();
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    const int diagonals = h / kBlock + w / kBlock - 1;
    const int64_t front = int64_t(f) * diagonals / n * kBlock;
    for (int r = 0; r * kBlock < h; ++r) {
        int64_t right = std::clamp<int64_t>(front - int64_t(kBlock) * r, 0, w);
        if (right > 0)
            Put(t, m_rect, src, RECT{0, r * kBlock, int(right), r * kBlock + kBlock}, 0, r * kBlock);
    }
}

void CEventBackEffect::DrawGrid(int variant, int f, int n)
{
    const int w = m_rect.right - m_rect.left;
    const int c = 8 * f / n;
    if (c <= 0)
        return;
    // Variant 0: bands of 2c on the cell borders (c at the rectangle's left
    // and top); variant 1: squares of side 2c on the cell centres.
    auto onBorder = [c](int v) { return v % kBlock < c || v % kBlock >= kBlock - c; };
    auto inCentre = [c](int v) { return v % kBlock >= 8 - c && v % kBlock < 8 + c; };
    if (variant == 0) {
        const std::vector<uint16_t> mask = ColumnMask(w, onBorder);
        CopyMasked(*TargetPixels(), *SourcePixels(), m_rect,
                   [&](int y) { return onBorder(y) ? kWholeRow : mask.data(); });
    } else {
        const std::vector<uint16_t> mask = ColumnMask(w, inCentre);
        CopyMasked(*TargetPixels(), *SourcePixels(), m_rect,
                   [&](int y) { return inCentre(y) ? mask.data() : nullptr; });
    }
}

void CEventBackEffect::MakeBlocks(int n)
{
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    const int cols = (w + kBlock - 1) / kBlock, rows = (h + kBlock - 1) / kBlock;
    m_blockCount = std::max(cols, 0) * std::max(rows, 0);
    m_blocks = std::make_unique<SBlock[]>(size_t(m_blockCount));
    const int reach = int(std::hypot(double(w + kBlock), double(h + kBlock)) / 2);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int i = 0; i < m_blockCount; ++i) {
        SBlock& b = m_blocks[size_t(i)];
        b.x = (i % cols) * kBlock;
        b.y = (i / cols) * kBlock;
        const double dx = b.x + kBlock / 2.0 - cx, dy = b.y + kBlock / 2.0 - cy;
        const double d = std::hypot(dx, dy);
        const int random = GetRandom(reach);
        // The block on the centre has no way out and stays where it is.
        const double k = d > 0 ? (random + reach - d) / (double(n) * d) : 0.0;
        b.vx = dx * k;
        b.vy = dy * k;
        b.steps = GetRandom(n / 2) + n / 2 + 1;
    }
}

void CEventBackEffect::DrawBlocks(int variant, int f, int n)
{
    plat::PixelSurface& t = *TargetPixels();
    const plat::PixelSurface* src = SourcePixels();
    const plat::PixelSurface* old = m_copy ? m_copy->GetSurface() : nullptr;
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    if (variant == 0) {
        // Explode: the old picture's blocks fly out over the new one.
        CopyWhole();
        for (int i = 0; i < m_blockCount; ++i) {
            const SBlock& b = m_blocks[size_t(i)];
            Put(t, m_rect, old, RECT{b.x, b.y, b.x + kBlock, b.y + kBlock}, b.x + int(std::lround(b.vx * f)),
                b.y + int(std::lround(b.vy * f)));
        }
        return;
    }
    // Implode: the new picture's blocks fly in over the old one.
    Put(t, m_rect, old, RECT{0, 0, w, h}, 0, 0);
    if (f >= n) {
        CopyWhole();
        return;
    }
    for (int i = 0; i < m_blockCount; ++i) {
        const SBlock& b = m_blocks[size_t(i)];
        const int out = std::max(b.steps - f, 0);
        Put(t, m_rect, src, RECT{b.x, b.y, b.x + kBlock, b.y + kBlock}, b.x + int(std::lround(b.vx * out)),
            b.y + int(std::lround(b.vy * out)));
    }
}

void CEventBackEffect::DrawSoftWipe(int variant, int f, int n)
{
    plat::PixelSurface& t = *TargetPixels();
    const plat::PixelSurface* src = SourcePixels();
    const plat::PixelSurface* old = m_copy ? m_copy->GetSurface() : nullptr;
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    const bool rows = variant < 2;
    const int extent = rows ? h : w;
    const int front = int(int64_t(extent) * f / n);
    // A strip [a, b) counted from the side the wipe starts at.
    auto strip = [&](int a, int b, bool fresh) {
        a = std::clamp(a, 0, extent), b = std::clamp(b, 0, extent);
        if (a >= b)
            return;
        if (variant & 1) { // from the bottom or the right
            int na = extent - b, nb = extent - a;
            a = na, b = nb;
        }
        const plat::PixelSurface* from = fresh ? src : old;
        if (rows)
            Put(t, m_rect, from, RECT{0, a, w, b}, 0, a);
        else
            Put(t, m_rect, from, RECT{a, 0, b, h}, a, 0);
    };
    strip(0, front, true);
    int at = front;
    for (size_t i = 0; i < std::size(kSoftEdge); ++i) {
        strip(at, at + kSoftEdge[i], i % 2 == 1);
        at += kSoftEdge[i];
    }
    strip(front + kSoftEdgeRows, extent, false);
}

void CEventBackEffect::DrawSpiralTiles(int variant, int count)
{
    plat::PixelSurface& t = *TargetPixels();
    const plat::PixelSurface* src = SourcePixels();
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    const int grid = variant ? 16 : 4;
    const int tw = w / grid, th = h / grid;
    const std::vector<POINT>& tiles = SpiralTiles(variant);
    count = std::min<int>(count, int(tiles.size()));
    for (int i = 0; i < count; ++i) {
        int x = int(tiles[size_t(i)].x) * tw, y = int(tiles[size_t(i)].y) * th;
        Put(t, m_rect, src, RECT{x, y, x + tw, y + th}, x, y);
    }
}

void CEventBackEffect::PlaySpiral(int variant, int n)
{
    const int total = int(SpiralTiles(variant).size());
    int f = 0;
    for (;;) {
        f = NextFrame(f, n);
        int count = std::min(kSpiralPace * f / n, total);
        DrawSpiralTiles(variant, count);
        InvalidateTarget();
        if (!WaitFrames(f))
            return;
        if (f >= n) {
            // The tiles beyond the pace come one a frame.
            for (int frame = n; count < total;) {
                DrawSpiralTiles(variant, ++count);
                InvalidateTarget();
                if (!WaitFrames(++frame))
                    return;
            }
            return;
        }
    }
}

void CEventBackEffect::DrawIris(int variant, int f, int n)
{
    plat::PixelSurface& t = *TargetPixels();
    const plat::PixelSurface* src = SourcePixels();
    const int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    const double half = std::hypot(double(w), double(h)) / 2;
    const double r = variant == 0 ? half * (n - f) / n : half * f / n;
    const double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; ++y) {
        // The circle's span on this row, by the pixels' centres.
        const double py = y + 0.5 - cy;
        int x0 = 0, x1 = 0;
        if (r * r > py * py) {
            const double reach = std::sqrt(r * r - py * py);
            x0 = std::clamp(int(std::floor(cx - reach - 0.5)) + 1, 0, w);
            x1 = std::clamp(int(std::ceil(cx + reach - 0.5)), 0, w);
            x1 = std::max(x1, x0);
        }
        if (variant == 0) {
            Put(t, m_rect, src, RECT{0, y, x0, y + 1}, 0, y);
            Put(t, m_rect, src, RECT{x1, y, w, y + 1}, x1, y);
        } else {
            Put(t, m_rect, src, RECT{x0, y, x1, y + 1}, x0, y);
        }
    }
}

void CEventBackEffect::PlaySweep(const SSweepParams& params, int frames)
{
    if (!m_surface || params.kind < 0 || params.kind > 3)
        return;
    DrawEventPicture(m_surface, params.picture);
    InvalidateTarget();
    if (params.kind < 2)
        PlayStraightSweep(params, std::max(frames, 1));
    else
        PlaySlantSweep(params, std::max(frames, 1));
    g_displayManager.AddRect(RECT{0, 0, kScreenW, kScreenH});
}

void CEventBackEffect::PlayStraightSweep(const SSweepParams& params, int n)
{
    const bool across = params.kind == 0;
    const int gap = std::max(params.gap, 0);
    const int run = (across ? kScreenW : kScreenH) + gap;
    const int step = std::max(run / n, 1);
    CSurfaceSprite covers[2];
    for (CSurfaceSprite& c : covers) {
        if (!c.Create(SIZE{kScreenW, kScreenH}))
            return;
        c.FillRect(nullptr, c.MakePixel(0));
    }
    // The second cover waits beyond the first, on the side the run comes from.
    const int second = params.flag ? run : -run;
    auto place = [&](int e) {
        const int move = params.flag ? -e : e;
        for (int i = 0; i < 2; ++i) {
            int at = (i ? second : 0) + move;
            RECT r = across ? RECT{at, 0, at + kScreenW, kScreenH} : RECT{0, at, kScreenW, at + kScreenH};
            if (covers[i].IsShown())
                covers[i].SetRect(r);
            else
                covers[i].Show(r, 1, nullptr);
        }
    };
    place(0);
    Begin();
    for (int f = 0;;) {
        f = NextFrame(f, n);
        place(std::min(step * f, run));
        if (!WaitFrames(f) || f >= n)
            break;
    }
    for (CSurfaceSprite& c : covers)
        c.Hide();
}

void CEventBackEffect::PlaySlantSweep(const SSweepParams& params, int n)
{
    const int gap = std::max(params.gap, 0);
    const int run = gap + kSlantSpan;
    const int step = std::max(run / n, 1);
    // Placements 1-4: kind 2 flag clear and set, kind 3 flag clear and set.
    const int placement = (params.kind - 2) * 2 + (params.flag ? 2 : 1);
    CSlantSprite cover;
    cover.Setup(gap, 1);
    cover.Place(placement, 0);
    Begin();
    for (int f = 0;;) {
        f = NextFrame(f, n);
        cover.Place(placement, std::min(step * f, run));
        if (!WaitFrames(f) || f >= n)
            break;
    }
    cover.Remove();
}

void CEventBackEffect::PlayWave(uint16_t amplitude, uint16_t period, uint16_t fullFrames, uint16_t fadeFrames,
                                uint16_t mode)
{
    plat::PixelSurface* t = TargetPixels();
    if (!t)
        return;
    const int w = std::min(t->Width(), kScreenW), h = std::min(t->Height(), kScreenH);
    CSurface copy;
    copy.SetForceSystemMemory(1);
    if (w <= 0 || h <= 0 || !copy.Create(SIZE{w, h}) || !copy.GetSurface())
        return;
    plat::PixelSurface& c = *copy.GetSurface();
    plat::CopyRect(c, POINT{0, 0}, *t, nullptr, false);

    const int64_t a = amplitude % kScreenW;
    const int full = fullFrames, fade = fadeFrames, last = full + fade;
    auto amplitudeAt = [&](int f) -> int64_t {
        if (f < full || fade == 0)
            return f <= full ? a : 0;
        const int64_t i = f - full, g2 = int64_t(fade) * fade;
        switch (mode) {
        case 1: return a - i * i * a / g2;
        case 2: return (int64_t(last) - f) * (int64_t(last) - f) * a / g2;
        default: return a - i * a / fade;
        }
    };
    const double twoPi = 6.283185307179586;
    Begin();
    for (int f = 0;;) {
        const int64_t amp = amplitudeAt(f);
        for (int y = 0; y < h; ++y) {
            int shift = 0;
            // Without a period the lines stay where they are.
            if (period)
                shift = int(std::lround(double(amp) * std::cos(twoPi * double((f % period + y) % period) / period)));
            shift %= w;
            if (shift < 0)
                shift += w;
            uint16_t* out = t->Row(y);
            const uint16_t* in = c.Row(y);
            std::memcpy(out + shift, in, size_t(w - shift) * 2);
            std::memcpy(out, in + (w - shift), size_t(shift) * 2);
        }
        InvalidateTarget();
        if (!WaitFrames(f + 1) || f >= last)
            break;
        f = NextFrame(f, last);
    }
    plat::CopyRect(*t, POINT{0, 0}, c, nullptr, false);
    InvalidateTarget();
}
