#include "platform/text/GlyphBlit.h"

#include <cstddef>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace plat {
namespace {

// Any glyph, any position: pixel by pixel with clipping.
void DrawClipped(const PixelTarget16& t, int x0, int y0, const GlyphMask& g, uint16_t ink, bool shadowed,
                 uint16_t shadow)
{
    auto bit = [&](int r, int c) {
        return r >= 0 && r < g.height && c >= 0 && c < g.width && (g.bits[r * g.words + c / 64] >> (63 - c % 64) & 1);
    };
    int extra = shadowed ? 1 : 0;
    for (int r = 0; r < g.height + extra; ++r) {
        int py = y0 + r;
        if (py < 0 || py >= t.height)
            continue;
        uint16_t* line = t.pixels + ptrdiff_t(py) * t.pitch;
        for (int c = 0; c < g.width + extra; ++c) {
            int px = x0 + c;
            if (px < 0 || px >= t.width)
                continue;
            if (bit(r, c))
                line[px] = ink;
            else if (shadowed && bit(r - 1, c - 1))
                line[px] = shadow;
        }
    }
}

// The usual case, a glyph of one mask word per row: whole groups of pixels
// per row, each taking the shadow where the row above, shifted one pixel
// right, is set, then the ink where this row is set. The groups start `delta`
// pixels left of the glyph and may reach past it, never past the target: those
// pixels are written back unchanged. `keep` masks off the columns beyond the
// target's right edge.
#if defined(__x86_64__)
__attribute__((target("avx2"))) void DrawGroups16(uint16_t* line, int pitch, const GlyphMask& g, int r0, int r1,
                                                  int groups, int delta, uint64_t keep, uint16_t ink,
                                                  bool shadowed, uint16_t shadow)
{
    const __m256i lanes = _mm256_setr_epi16(short(0x8000), 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
                                            0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001);
    const __m256i inkV = _mm256_set1_epi16(short(ink)), shadowV = _mm256_set1_epi16(short(shadow));
    uint64_t above = r0 > 0 ? g.bits[r0 - 1] : 0;
    const uint64_t shadowKeep = shadowed ? keep : 0;
    if (groups == 1) {
        // Characters up to 15 pixels wide: one group a row.
        for (int r = r0; r < r1; ++r, line += pitch) {
            uint64_t row = r < g.height ? g.bits[r] : 0;
            __m256i mi = _mm256_set1_epi16(short(((row & keep) >> delta) >> 48));
            __m256i ms = _mm256_set1_epi16(short((((above >> 1) & shadowKeep) >> delta) >> 48));
            above = row;
            mi = _mm256_cmpeq_epi16(_mm256_and_si256(mi, lanes), lanes);
            ms = _mm256_cmpeq_epi16(_mm256_and_si256(ms, lanes), lanes);
            __m256i* p = reinterpret_cast<__m256i*>(line);
            __m256i d = _mm256_loadu_si256(p);
            _mm256_storeu_si256(p, _mm256_blendv_epi8(_mm256_blendv_epi8(d, shadowV, ms), inkV, mi));
        }
        return;
    }
    for (int r = r0; r < r1; ++r, line += pitch) {
        uint64_t row = r < g.height ? g.bits[r] : 0;
        uint64_t inkRow = (row & keep) >> delta;
        uint64_t shadowRow = ((above >> 1) & shadowKeep) >> delta;
        above = row;
        for (int k = 0; k < groups; ++k, inkRow <<= 16, shadowRow <<= 16) {
            __m256i mi = _mm256_set1_epi16(short(inkRow >> 48));
            __m256i ms = _mm256_set1_epi16(short(shadowRow >> 48));
            mi = _mm256_cmpeq_epi16(_mm256_and_si256(mi, lanes), lanes);
            ms = _mm256_cmpeq_epi16(_mm256_and_si256(ms, lanes), lanes);
            __m256i* p = reinterpret_cast<__m256i*>(line + 16 * k);
            __m256i d = _mm256_loadu_si256(p);
            d = _mm256_blendv_epi8(_mm256_blendv_epi8(d, shadowV, ms), inkV, mi);
            _mm256_storeu_si256(p, d);
        }
    }
}

// The commonest case of all: a shadowed character of up to 15 pixels, wholly
// inside the target: one group a row and nothing to clip.
__attribute__((target("avx2"))) void DrawSmall16(uint16_t* line, int pitch, const uint64_t* bits, int height,
                                                 uint16_t ink, uint16_t shadow)
{
    const __m256i lanes = _mm256_setr_epi16(short(0x8000), 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100,
                                            0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004, 0x0002, 0x0001);
    const __m256i inkV = _mm256_set1_epi16(short(ink)), shadowV = _mm256_set1_epi16(short(shadow));
    uint64_t above = 0;
    for (int r = 0; r < height; ++r, line += pitch) {
        uint64_t row = bits[r];
        __m256i mi = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(short(row >> 48)), lanes), lanes);
        __m256i ms = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(short(above >> 49)), lanes), lanes);
        above = row;
        __m256i* p = reinterpret_cast<__m256i*>(line);
        __m256i d = _mm256_loadu_si256(p);
        _mm256_storeu_si256(p, _mm256_blendv_epi8(_mm256_blendv_epi8(d, shadowV, ms), inkV, mi));
    }
    // The shadow of the last row, one below it.
    __m256i ms = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(short(above >> 49)), lanes), lanes);
    __m256i* p = reinterpret_cast<__m256i*>(line);
    _mm256_storeu_si256(p, _mm256_blendv_epi8(_mm256_loadu_si256(p), shadowV, ms));
}

void DrawGroups8(uint16_t* line, int pitch, const GlyphMask& g, int r0, int r1, int groups, int delta,
                 uint64_t keep, uint16_t ink, bool shadowed, uint16_t shadow)
{
    const __m128i lanes = _mm_setr_epi16(0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01);
    const __m128i inkV = _mm_set1_epi16(short(ink)), shadowV = _mm_set1_epi16(short(shadow));
    uint64_t above = r0 > 0 ? g.bits[r0 - 1] : 0;
    for (int r = r0; r < r1; ++r, line += pitch) {
        uint64_t row = r < g.height ? g.bits[r] : 0;
        uint64_t inkRow = (row & keep) >> delta;
        uint64_t shadowRow = shadowed ? ((above >> 1) & keep) >> delta : 0;
        above = row;
        for (int k = 0; k < groups; ++k, inkRow <<= 8, shadowRow <<= 8) {
            __m128i mi = _mm_set1_epi16(short(inkRow >> 56));
            __m128i ms = _mm_set1_epi16(short(shadowRow >> 56));
            mi = _mm_cmpeq_epi16(_mm_and_si128(mi, lanes), lanes);
            ms = _mm_cmpeq_epi16(_mm_and_si128(ms, lanes), lanes);
            __m128i* p = reinterpret_cast<__m128i*>(line + 8 * k);
            __m128i d = _mm_loadu_si128(p);
            d = _mm_xor_si128(d, _mm_and_si128(_mm_xor_si128(d, shadowV), ms));
            d = _mm_xor_si128(d, _mm_and_si128(_mm_xor_si128(d, inkV), mi));
            _mm_storeu_si128(p, d);
        }
    }
}

const bool g_avx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

void DrawGlyph16(const PixelTarget16& t, int x, int y, const GlyphMask& g, uint16_t ink, bool shadowed,
                 uint16_t shadow)
{
    if (!g.bits)
        return;
    const int x0 = x + g.left, y0 = y + g.top;
    const int span = g.width + (shadowed ? 1 : 0);
    if (span > 64) {
        DrawClipped(t, x0, y0, g, ink, shadowed, shadow);
        return;
    }
    // Rows of the glyph (and its shadow) that lie in the target.
    const int r0 = y0 < 0 ? -y0 : 0;
    int r1 = g.height + (shadowed ? 1 : 0);
    if (y0 + r1 > t.height)
        r1 = t.height - y0;
    if (r0 >= r1)
        return;
    uint16_t* line = t.pixels + ptrdiff_t(y0 + r0) * t.pitch;
#if defined(__x86_64__)
    if (g_avx2 && span <= 16 && x0 >= 0 && x0 + 16 <= t.width) {
        // The usual case: a character of the small cells well inside the target.
        if (shadowed && r0 == 0 && r1 == g.height + 1)
            DrawSmall16(line + x0, t.pitch, g.bits, g.height, ink, shadow);
        else
            DrawGroups16(line + x0, t.pitch, g, r0, r1, 1, 0, ~uint64_t(0), ink, shadowed, shadow);
        return;
    }
    if (x0 >= 0 && x0 < t.width) {
        // Columns up to the right edge only; groups moved left to end there if need be.
        const int visible = span < t.width - x0 ? span : t.width - x0;
        const uint64_t keep = ~(~uint64_t(0) >> visible);
        auto place = [&](int size, int* start, int* groups) {
            *groups = (visible + size - 1) / size;
            for (int pass = 0; pass < 2; ++pass, ++*groups) {
                *start = x0 + size * *groups <= t.width ? x0 : t.width - size * *groups;
                int delta = x0 - *start;
                if (*start >= 0 && delta + visible <= size * *groups && delta + visible <= 64)
                    return true;
            }
            return false;
        };
        int start, groups;
        if (g_avx2 && place(16, &start, &groups)) {
            DrawGroups16(line + start, t.pitch, g, r0, r1, groups, x0 - start, keep, ink, shadowed, shadow);
            return;
        }
        if (place(8, &start, &groups)) {
            DrawGroups8(line + start, t.pitch, g, r0, r1, groups, x0 - start, keep, ink, shadowed, shadow);
            return;
        }
    }
#endif
    // Across an edge: the set pixels one by one.
    uint64_t above = r0 > 0 ? g.bits[r0 - 1] : 0;
    for (int r = r0; r < r1; ++r, line += t.pitch) {
        uint64_t inkRow = r < g.height ? g.bits[r] : 0;
        uint64_t shadowRow = shadowed ? (above >> 1) & ~inkRow : 0;
        above = inkRow;
        for (uint64_t all = inkRow | shadowRow; all; all &= all - 1) {
            int c = 63 - __builtin_ctzll(all);
            int px = x0 + c;
            if (px >= 0 && px < t.width)
                line[px] = (inkRow >> (63 - c) & 1) ? ink : shadow;
        }
    }
}

} // namespace plat
