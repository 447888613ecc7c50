/*
 * Reduces the colours of several canvases to one shared list. ReduceToSharedPalette sets the exact
 * colours aside, gathers the other pixels, and either keeps their colours or has MedianCutPalette
 * condense them. It then redraws each canvas through NearestColour, searching only the colours
 * that are not exact. Ordered containers and a stable sort keep the results repeatable.
 */
#include "tools/datakit/Quantize.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace datakit {
namespace {

// A group of distinct colours that will become one palette entry. Span is the distance between the
// lowest and highest value of a channel, and tells how much a split would gain.
struct SBox {
    std::vector<std::pair<Rgb, int>> colours; // colour and how many pixels have it
    int Span(int channel) const
    {
        int lo = 255, hi = 0;
        for (const auto& [c, n] : colours) {
            int v = channel == 0 ? c.r : channel == 1 ? c.g : c.b;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
};

uint8_t Channel(const Rgb& c, int channel)
{
    return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
}

} // namespace

std::vector<Rgb> MedianCutPalette(const std::vector<Rgb>& pixels, int count)
{
    // Merges equal pixels and orders the colours by their packed key, so the order of the pixels
    // does not affect the palette.
    std::map<uint32_t, int> histogram;
    for (const Rgb& p : pixels)
        ++histogram[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
    std::vector<SBox> boxes(1);
    for (const auto& [key, n] : histogram)
        boxes[0].colours.push_back({Rgb{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)}, n});
    while (int(boxes.size()) < count) {
        // Split the box with the widest channel, at its pixels' median.
        int best = -1, bestSpan = 0, channel = 0;
        // A box with one colour cannot be split. One with more differs in some channel, so best
        // stays -1 only when no box can be divided. On a tie the first box and channel win.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (int ch = 0; ch < 3; ++ch)
                if (boxes[i].colours.size() > 1 && boxes[i].Span(ch) > bestSpan) {
                    best = int(i);
                    bestSpan = boxes[i].Span(ch);
                    channel = ch;
                }
        if (best < 0)
            break;
        auto& colours = boxes[size_t(best)].colours;
        std::stable_sort(colours.begin(), colours.end(),
                         [&](const auto& a, const auto& b) { return Channel(a.first, channel) < Channel(b.first, channel); });
        long total = 0, half = 0;
        for (const auto& [c, n] : colours)
            total += n;
        size_t cut = 1;
        // Counts pixels, not colours, until half of them are in the lower part. Pixel counts of 1,
        // 5 and 2 total 8: after two colours half is 6, so cut is 2.
        for (; cut < colours.size(); ++cut) {
            half += colours[cut - 1].second;
            if (2 * half >= total)
                break;
        }
        // When the last colour holds over half the pixels, the loop runs to the end. This leaves
        // that colour for the upper box, so neither box is empty.
        cut = std::min(cut, colours.size() - 1);
        SBox upper;
        upper.colours.assign(colours.begin() + long(cut), colours.end());
        colours.resize(cut);
        // Must come after the last use of colours, since growing the vector may move the boxes and
        // leave that reference dangling.
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> palette;
    for (const SBox& box : boxes) {
        long r = 0, g = 0, b = 0, n = 0;
        for (const auto& [c, k] : box.colours) {
            r += long(c.r) * k;
            g += long(c.g) * k;
            b += long(c.b) * k;
            n += k;
        }
        // Without pixels the single starting box is empty, and the palette comes out empty instead
        // of dividing by zero.
        if (n)
            palette.push_back(Rgb{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)});
    }
    return palette;
}

Rgb NearestColour(const std::vector<Rgb>& palette, Rgb c)
{
    // An empty palette gives the colour back unchanged.
    Rgb best = c;
    long bestDistance = -1;
    for (const Rgb& p : palette) {
        long dr = long(p.r) - c.r, dg = long(p.g) - c.g, db = long(p.b) - c.b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

std::vector<Rgb> ReduceToSharedPalette(const std::vector<Canvas*>& canvases, const std::vector<Rgb>& exact, int count)
{
    auto isExact = [&](const Rgb& c) { return std::find(exact.begin(), exact.end(), c) != exact.end(); };
    std::vector<Rgb> pixels, distinct;
    for (const Canvas* c : canvases)
        for (const Rgb& p : c->Pixels())
            if (!isExact(p)) {
                pixels.push_back(p);
                // Stops at count + 1 colours, enough to know there are too many, which keeps the
                // linear search short.
                if (distinct.size() <= size_t(count) && std::find(distinct.begin(), distinct.end(), p) == distinct.end())
                    distinct.push_back(p);
            }
    int room = std::max(count - int(exact.size()), 1);
    // pixels keeps its repeats, so frequent colours weigh more in the median cut.
    std::vector<Rgb> others = int(distinct.size()) <= room ? distinct : MedianCutPalette(pixels, room);
    // A colour so near a kept one that a 16-bit pixel could not tell them
    // apart moves away from it.
    for (Rgb& c : others)
        for (const Rgb& e : exact)
            if (std::abs(c.r - e.r) < 8 && std::abs(c.g - e.g) < 8 && std::abs(c.b - e.b) < 8)
                c.g = uint8_t(e.g < 128 ? e.g + 8 : e.g - 8);
    std::vector<Rgb> palette = exact;
    palette.insert(palette.end(), others.begin(), others.end());
    std::unordered_map<uint32_t, Rgb> nearest;
    for (Canvas* c : canvases)
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x) {
                Rgb p = c->At(x, y);
                if (isExact(p))
                    continue;
                uint32_t key = uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
                auto found = nearest.find(key);
                // Each distinct colour is searched once and then remembered. Searching others, not
                // palette, keeps an ordinary pixel from taking the entry of an exact colour such
                // as a transparent one.
                if (found == nearest.end())
                    found = nearest.emplace(key, NearestColour(others, p)).first;
                c->Plot(x, y, found->second);
            }
    return palette;
}

} // namespace datakit
