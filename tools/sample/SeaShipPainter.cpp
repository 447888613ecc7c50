/*
 * Draws a ship at sea, or its wake, as a small solid model seen at a slant from the south. A ship
 * type picks a table row of pixel sizes and colours, and the oar, hull and rig functions turn that
 * row into faces and lines in the ship's own axes. A Painter rotates these by the pose, cuts them
 * at the water, tones them by one fixed light and queues them. Nothing reaches the canvas until
 * Finish sorts the queue and paints it far to near, so that call has to come last.
 */
#include "tools/sample/SeaShipPainter.h"

#include "world/CShipBase.h"
#include "world/tables/ShipTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgb;

constexpr double kPi = 3.14159265358979323846;

// Chooses the deck outline in Stations and, for Junk and Turtle, the battened sail in Rig; Turtle
// also gets a roof instead of castles. Galley, Dhow and Western differ only in their outline,
// since their sails follow the mast bits.
enum class Family : uint8_t { Western, Galley, Dhow, Junk, Turtle };

// One ship type's look at sea. Lengths in pixels of the 64-pixel frame.
struct HullLook {
    // Measured at deck level, as is the beam; Hull draws the waterline at 0.9 of this length and
    // 0.74 of the beam.
    uint8_t length;
    uint8_t beam;
    uint8_t freeboard;
    uint8_t sternCastle; // height above the deck, 0 none
    uint8_t foreCastle;
    uint8_t oars;        // on each side
    // The trim band along the deck edge is drawn even at 0; each strake adds one more below it.
    uint8_t strakes;     // bands along the side (gun decks)
    Family family;
    Rgb hull, trim, deck, sail;
};

constexpr Rgb kOak{122, 74, 38}, kDarkOak{84, 50, 28}, kTeak{168, 118, 68}, kRedWood{128, 56, 38};
constexpr Rgb kBlack{52, 46, 42}, kIron{72, 82, 74}, kGold{214, 172, 78}, kWhiteTrim{222, 214, 190};
constexpr Rgb kPlank{196, 156, 104}, kPaleDeck{214, 184, 132};
constexpr Rgb kCanvas{242, 238, 222}, kCream{236, 224, 196}, kOchre{204, 122, 62}, kRust{176, 84, 50};

// By ship type 0-33; the rig comes from the type's masts.
const HullLook kLooks[34] = {
    {30, 12, 5, 4, 3, 0, 0, Family::Western, kOak, kGold, kPlank, kCanvas},             // 0 hulk
    {28, 9, 3, 0, 0, 0, 0, Family::Western, kTeak, kWhiteTrim, kPaleDeck, kCream},      // 1 lateen caravel
    {30, 10, 4, 2, 0, 0, 0, Family::Western, kTeak, kWhiteTrim, kPaleDeck, kCanvas},    // 2 square caravel
    {38, 13, 5, 5, 4, 0, 0, Family::Western, kOak, kGold, kPlank, kCanvas},             // 3 nao
    {46, 15, 6, 7, 6, 0, 1, Family::Western, kDarkOak, kGold, kPlank, kCanvas},         // 4 carrack
    {40, 12, 5, 5, 2, 0, 1, Family::Western, kRedWood, kGold, kPlank, kCanvas},         // 5 light galleon
    {48, 14, 6, 7, 3, 0, 1, Family::Western, kRedWood, kGold, kPlank, kCanvas},         // 6 galleon
    {40, 13, 5, 3, 1, 0, 0, Family::Western, kOak, kWhiteTrim, kPlank, kCream},         // 7 fluyt
    {46, 13, 6, 4, 2, 0, 1, Family::Western, kDarkOak, kWhiteTrim, kPlank, kCanvas},    // 8 pinnace
    {30, 9, 3, 0, 0, 0, 0, Family::Western, kBlack, kWhiteTrim, kPaleDeck, kCanvas},    // 9 sloop
    {38, 11, 4, 1, 0, 0, 0, Family::Western, kBlack, kGold, kPaleDeck, kCream},         // 10 ketch
    {38, 11, 4, 1, 0, 0, 1, Family::Western, kDarkOak, kWhiteTrim, kPaleDeck, kCanvas}, // 11 brigantine
    {40, 11, 4, 1, 0, 0, 1, Family::Western, kBlack, kGold, kPaleDeck, kCanvas},        // 12 brig
    {32, 10, 4, 1, 0, 0, 1, Family::Western, kBlack, kWhiteTrim, kPaleDeck, kCanvas},   // 13 corvette
    {42, 12, 5, 2, 1, 0, 1, Family::Western, kBlack, kWhiteTrim, kPlank, kCanvas},      // 14 frigate
    {52, 16, 8, 4, 2, 0, 2, Family::Western, kBlack, kGold, kPlank, kCanvas},           // 15 ship of the line
    {48, 12, 4, 0, 0, 0, 0, Family::Western, kOak, kWhiteTrim, kPaleDeck, kCream},      // 16 schooner
    {50, 13, 5, 1, 0, 0, 1, Family::Western, kDarkOak, kGold, kPaleDeck, kCanvas},      // 17 barquentine
    {50, 14, 5, 2, 0, 0, 1, Family::Western, kOak, kGold, kPlank, kCanvas},             // 18 bark
    {52, 14, 6, 2, 1, 0, 2, Family::Western, kBlack, kWhiteTrim, kPlank, kCanvas},      // 19 full-rigged ship
    {34, 7, 2, 0, 0, 5, 0, Family::Galley, kRedWood, kGold, kPaleDeck, kCanvas},        // 20 small galley
    {42, 8, 3, 1, 0, 7, 0, Family::Galley, kRedWood, kGold, kPaleDeck, kCanvas},        // 21 galley
    {50, 10, 3, 2, 1, 9, 0, Family::Galley, kDarkOak, kGold, kPaleDeck, kCanvas},       // 22 great galley
    {52, 13, 5, 3, 2, 7, 1, Family::Galley, kDarkOak, kGold, kPlank, kCanvas},          // 23 galleass
    {30, 9, 3, 2, 0, 0, 0, Family::Dhow, kTeak, kWhiteTrim, kPaleDeck, kCream},         // 24 dhow
    {38, 11, 4, 3, 0, 0, 0, Family::Dhow, kTeak, kGold, kPaleDeck, kCream},             // 25 sambuk
    {46, 11, 4, 1, 1, 4, 0, Family::Dhow, kOak, kGold, kPaleDeck, kCanvas},             // 26 xebec
    {30, 11, 4, 4, 2, 0, 0, Family::Junk, kRedWood, kGold, kPlank, kOchre},             // 27 small junk
    {38, 13, 5, 5, 3, 0, 0, Family::Junk, kRedWood, kGold, kPlank, kOchre},             // 28 junk
    {48, 16, 6, 6, 3, 0, 1, Family::Junk, kRedWood, kGold, kPlank, kRust},              // 29 great junk
    {30, 11, 4, 4, 2, 2, 0, Family::Junk, kDarkOak, kWhiteTrim, kPlank, kCream},        // 30 government ship
    {36, 12, 4, 3, 2, 0, 0, Family::Junk, kOak, kWhiteTrim, kPlank, kCream},            // 31 eastern sailer
    {46, 14, 5, 4, 2, 0, 1, Family::Junk, kOak, kGold, kPlank, kCream},                 // 32 large eastern sailer
    {50, 15, 5, 0, 0, 6, 0, Family::Turtle, kIron, kGold, kIron, kOchre},               // 33 ironclad
};
// The ghost ship: a galleon gone grey-green, its sails pale as mist.
const HullLook kGhostLook{48, 14, 6, 7, 3, 0, 1, Family::Western, {70, 92, 82}, {126, 150, 132}, {92, 112, 100}, {178, 198, 184}};

constexpr Rgb kMast{78, 50, 26}, kRope{56, 40, 26}, kPennant{204, 40, 36}, kOarWood{156, 118, 66};
constexpr Rgb kFoam{232, 242, 246}, kFoamShade{186, 212, 228}, kSpike{160, 164, 156};

// A point or direction in the ship's own axes, before the pose is applied: f and s run from the
// middle of the hull, u from its undisturbed waterline.
struct V3 {
    double f, s, u; // forward, to starboard, up
};
// The same after Turn. Here u = 0 is the sea's surface, where AboveWater cuts, and n doubles as
// distance from the viewer, who looks north.
struct W3 {
    double e, n, u; // east, north, up
};

double Dot(W3 a, W3 b) { return a.e * b.e + a.n * b.n + a.u * b.u; }

// Something to draw, kept until all are known and then drawn far to near.
struct Item {
    // The mean over the points left after the cut at the water, so a large face sorts by its
    // middle and not by its nearest corner.
    double depth;  // north, larger farther
    double height; // up, at one depth the lower first
    std::vector<std::pair<double, double>> points;
    Rgb colour;
    // Finish tells faces from lines by this value alone, so a line needs a width of at least 1.
    int width; // 0 a filled polygon, else a line of that width
};

// Keeps a reference to the canvas, which must outlive it, and its own copy of the pose. Face and
// Stroke only add to m_items, and Finish does not empty that list, so one Painter serves one
// picture.
class Painter {
public:
    Painter(Canvas& c, int left, int top, const ShipPose& pose) : m_c(c), m_left(left), m_top(top), m_pose(pose) {}

    // Applies heel, then trim, then heading; the order matters, as each turn works on the result
    // of the one before. Positive heel leans the masts to port (at 10 degrees a point 30 up moves
    // 5.2 that way), positive trim lowers the bow, and heading runs clockwise from north. Pass
    // translate as false for directions, which sink must not shift.
    W3 Turn(V3 p, bool translate = true) const
    {
        double heel = m_pose.heel * kPi / 180, trim = m_pose.trim * kPi / 180, h = m_pose.heading * kPi / 180;
        double s = p.s * std::cos(heel) - p.u * std::sin(heel);
        double u = p.s * std::sin(heel) + p.u * std::cos(heel);
        double f = p.f * std::cos(trim) + u * std::sin(trim);
        u = -p.f * std::sin(trim) + u * std::cos(trim);
        if (translate)
            u -= m_pose.sink;
        return W3{f * std::sin(h) + s * std::cos(h), f * std::cos(h) - s * std::sin(h), u};
    }

    // A parallel projection: nothing shrinks with distance. East goes straight to x, while height
    // and northing both move a point up the frame, by the cosine and the sine of the camera's
    // elevation; y grows downward, hence the minus signs.
    std::pair<double, double> Screen(W3 w) const
    {
        return {m_left + kShipFrameCentreX + w.e,
                m_top + kShipFrameWaterline - w.u * std::cos(kSeaCameraElevation) - w.n * std::sin(kSeaCameraElevation)};
    }

    // A face; with an outward direction (in the ship's frame) it shows only
    // when that points to the viewer. Its tone follows the light.
    void Face(const std::vector<V3>& local, Rgb lit, Rgb shade, const V3* outward = nullptr)
    {
        std::vector<W3> world;
        for (const V3& p : local)
            world.push_back(Turn(p));
        // The cut comes after turning, because heel, trim and sink decide which part is under
        // water. A face wholly submerged comes back empty and is dropped by the size test that
        // follows.
        world = AboveWater(world);
        if (world.size() < 3)
            return;
        // Already of unit length, so the dot products below are plain cosines.
        const W3 toViewer{0, -std::cos(kSeaCameraElevation), std::sin(kSeaCameraElevation)};
        // Callers give directions of any length, such as (0, 1, 1), so they pass through Unit
        // here. Without one the normal comes from the polygon itself, and its sign depends only on
        // the order of the points.
        W3 n = outward ? Unit(Turn(*outward, false)) : Normal(world);
        // Faces that are edge-on or turned away are dropped here, which keeps the far side of the
        // hull out of the queue. Sails pass no direction and so are never dropped.
        if (outward && Dot(n, toViewer) <= 0.02)
            return;
        // A face seen from either side is lit on the side that is seen.
        if (Dot(n, toViewer) < 0)
            n = W3{-n.e, -n.n, -n.u};
        // The light stands in the west-south-west and above. A level deck scores 0.64 and is fully
        // lit; an upright side facing south-east scores 0.44 - 0.32 below zero, about -0.12, and
        // gets the middle tone.
        double light = Dot(n, W3{-0.62, -0.45, 0.64});
        Rgb tone = light > 0.3 ? lit : light > -0.15 ? Mix(lit, shade, 128) : shade;
        Add(world, tone, 0);
    }

    // Queues a line, cut at the water like a face; one that lies wholly under the surface adds
    // nothing.
    void Stroke(V3 a, V3 b, Rgb colour, int width = 1)
    {
        std::vector<W3> w = AboveWater({Turn(a), Turn(b)});
        if (w.size() == 2)
            Add(w, colour, width);
    }

    void Finish()
    {
        // Painter's order: nearer items cover farther ones. The sort is stable, so items equal in
        // both keys stay in the order they were added.
        std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
            return a.depth != b.depth ? a.depth > b.depth : a.height < b.height;
        });
        for (const Item& item : m_items) {
            if (item.width == 0) {
                m_c.FillPolygonExact(item.points, item.colour);
                continue;
            }
            // A line item holds exactly two points, as Stroke queues nothing else. Extra width is
            // made by repeating the line one pixel further right, so it thickens upright masts but
            // not level lines.
            auto [x0, y0] = item.points[0];
            auto [x1, y1] = item.points[1];
            for (int d = 0; d < item.width; ++d)
                m_c.Line(int(std::lround(x0)) + d, int(std::lround(y0)), int(std::lround(x1)) + d, int(std::lround(y1)),
                         item.colour);
        }
    }

private:
    static W3 Unit(W3 v)
    {
        double len = std::sqrt(Dot(v, v));
        // A zero vector is returned as it is, which avoids dividing by zero.
        return len > 0 ? W3{v.e / len, v.n / len, v.u / len} : v;
    }

    // Sums over all the edges (Newell's method) instead of crossing two of them, so it still gives
    // a sensible average for faces that are not quite flat, such as the bulging square sails.
    // Reversing the points reverses the result; Face corrects for that.
    static W3 Normal(const std::vector<W3>& p)
    {
        W3 n{0, 0, 0};
        for (size_t i = 0; i < p.size(); ++i) {
            const W3 &a = p[i], &b = p[(i + 1) % p.size()];
            n.e += (a.n - b.n) * (a.u + b.u);
            n.n += (a.u - b.u) * (a.e + b.e);
            n.u += (a.e - b.e) * (a.n + b.n);
        }
        return Unit(n);
    }

    // What lies under the water is not seen: the polygon (or line) cut at
    // the sea's surface.
    static std::vector<W3> AboveWater(const std::vector<W3>& in)
    {
        // Two points are an open line and need their own branch: the loop below would treat them
        // as a closed polygon and cross the surface twice.
        if (in.size() == 2) {
            W3 a = in[0], b = in[1];
            if (a.u < 0 && b.u < 0)
                return {};
            // Finds where the line from the submerged p to the dry q meets the surface. With p.u =
            // -1 and q.u = 3, t is -1 / -4 = 0.25, a quarter of the way. The ends lie on different
            // sides, so the divisor is not zero.
            auto cut = [](W3 p, W3 q) {
                double t = p.u / (p.u - q.u);
                return W3{p.e + (q.e - p.e) * t, p.n + (q.n - p.n) * t, 0};
            };
            if (a.u < 0)
                a = cut(a, b);
            else if (b.u < 0)
                b = cut(b, a);
            return {a, b};
        }
        std::vector<W3> out;
        for (size_t i = 0; i < in.size(); ++i) {
            const W3 &p = in[i], &q = in[(i + 1) % in.size()];
            if (p.u >= 0)
                out.push_back(p);
            // An edge that crosses the surface adds its crossing point, in sequence with the
            // corners kept. Corners at heights 2, 2, -2, -2 thus give two kept corners and two
            // crossings, again a four-sided face. A corner at exactly 0 counts as dry.
            if ((p.u >= 0) != (q.u >= 0)) {
                double t = p.u / (p.u - q.u);
                out.push_back(W3{p.e + (q.e - p.e) * t, p.n + (q.n - p.n) * t, 0});
            }
        }
        return out;
    }

    // Takes points already cut and not empty, averages them for the sort keys and stores them in
    // screen coordinates, since nothing after this needs the third dimension.
    void Add(const std::vector<W3>& world, Rgb colour, int width)
    {
        Item item{0, 0, {}, colour, width};
        for (const W3& w : world) {
            item.depth += w.n / double(world.size());
            item.height += w.u / double(world.size());
            item.points.push_back(Screen(w));
        }
        m_items.push_back(std::move(item));
    }

    Canvas& m_c;
    int m_left, m_top;
    ShipPose m_pose;
    std::vector<Item> m_items;
};

Rgb Darker(Rgb c, int by) { return Mix(c, Rgb{0, 0, 0}, by); }
Rgb Lighter(Rgb c, int by) { return Mix(c, Rgb{255, 255, 255}, by); }

// The half-width of the deck along the hull, stern to bow, by family.
struct Station {
    double f, half; // fractions of the length and of the beam
};
// Stations run from stern to bow with f rising, which HalfWidthAt relies on. A last half of 0
// means a pointed bow; Junk and Turtle end wider, and Hull closes them with a flat face.
std::vector<Station> Stations(Family family)
{
    switch (family) {
    case Family::Galley:
        return {{-0.5, 0.26}, {-0.3, 0.5}, {0.3, 0.5}, {0.44, 0.18}, {0.5, 0}};
    case Family::Dhow:
        return {{-0.5, 0.3}, {-0.25, 0.5}, {0.12, 0.5}, {0.36, 0.28}, {0.5, 0}};
    case Family::Junk:
        return {{-0.5, 0.44}, {-0.3, 0.5}, {0.22, 0.5}, {0.5, 0.32}};
    case Family::Turtle:
        return {{-0.5, 0.3}, {-0.3, 0.5}, {0.3, 0.5}, {0.5, 0.22}};
    default:
        return {{-0.5, 0.36}, {-0.32, 0.5}, {0.1, 0.5}, {0.32, 0.38}, {0.5, 0}};
    }
}

// The half-width of the deck at forward position f (pixels).
double HalfWidthAt(const std::vector<Station>& st, double f, double length, double beam)
{
    double x = f / length;
    // Takes the first segment whose forward end is not behind x and interpolates in it. For the
    // default outline, length 40 and beam 12, f = 8.4 gives x = 0.21, halfway from 0.5 to 0.38, so
    // 12 * 0.44 = 5.28.
    for (size_t i = 0; i + 1 < st.size(); ++i)
        if (x <= st[i + 1].f) {
            // The clamp serves positions behind the stern station, which get the stern's width;
            // those beyond the bow fall through to the last station.
            double t = (x - st[i].f) / (st[i + 1].f - st[i].f);
            return beam * (st[i].half + (st[i + 1].half - st[i].half) * std::clamp(t, 0.0, 1.0));
        }
    return beam * st.back().half;
}

// A box standing on the deck from f0 to f1 (pixels), up to `height`.
void Castle(Painter& p, const HullLook& look, const std::vector<Station>& st, double f0, double f1, double height,
            Rgb wall, Rgb top)
{
    const double L = look.length, B = look.beam, fb = look.freeboard;
    // Set in slightly from the deck's edge. Only the two ends follow the outline, and the sides
    // run straight between them.
    const double h0 = HalfWidthAt(st, f0, L, B) * 0.94, h1 = HalfWidthAt(st, f1, L, B) * 0.94;
    const double u0 = fb, u1 = fb + height;
    const V3 aft{-1, 0, 0}, fore{1, 0, 0}, port{0, -1, 0}, starboard{0, 1, 0}, up{0, 0, 1};
    p.Face({{f0, -h0, u0}, {f0, h0, u0}, {f0, h0, u1}, {f0, -h0, u1}}, wall, Darker(wall, 70), &aft);
    p.Face({{f1, -h1, u0}, {f1, h1, u0}, {f1, h1, u1}, {f1, -h1, u1}}, wall, Darker(wall, 70), &fore);
    p.Face({{f0, -h0, u0}, {f1, -h1, u0}, {f1, -h1, u1}, {f0, -h0, u1}}, wall, Darker(wall, 70), &port);
    p.Face({{f0, h0, u0}, {f1, h1, u0}, {f1, h1, u1}, {f0, h0, u1}}, wall, Darker(wall, 70), &starboard);
    p.Face({{f0, -h0, u1}, {f1, -h1, u1}, {f1, h1, u1}, {f0, h0, u1}}, top, top, &up);
}

// Builds the sides segment by segment, then the ends and the deck, then either the armoured roof
// or the castles. Each face carries an outward direction, so only those turned to the viewer are
// queued.
void Hull(Painter& p, const HullLook& look)
{
    const double L = look.length, B = look.beam, fb = look.freeboard;
    const std::vector<Station> st = Stations(look.family);
    const Rgb hullShade = Darker(look.hull, 80);
    // The waterline is a little shorter and narrower than the deck.
    auto deck = [&](const Station& s, int side) { return V3{s.f * L, side * s.half * B, fb}; };
    // Height 0 is the waterline at rest; when the pose sinks or leans the hull, these points go
    // under and AboveWater trims the side.
    auto water = [&](const Station& s, int side) { return V3{s.f * L * 0.9, side * s.half * B * 0.74, 0}; };
    for (int side : {-1, 1})
        for (size_t i = 0; i + 1 < st.size(); ++i) {
            // The direction below is this deck edge turned a quarter in plan, with side choosing
            // the outward one. For the starboard bow of a 40 by 12 western hull the edge runs from
            // (12.8, 4.56) to (20, 0), giving (4.56, 7.2): forward and to starboard.
            V3 a = deck(st[i], side), b = deck(st[i + 1], side);
            // Outward: to the side's own side of the centre line.
            const V3 out{side * -(b.s - a.s), side * (b.f - a.f), 0};
            p.Face({a, b, water(st[i + 1], side), water(st[i], side)}, look.hull, hullShade, &out);
            // The wale along the top, and the gun decks' bands below it.
            for (int k = 0; k <= look.strakes; ++k) {
                // Band 0 starts at the deck edge, band 1 at 0.62 of the freeboard and band 2 at
                // 0.40; each is 1.1 pixels deep.
                double top = k == 0 ? fb : fb * (0.62 - 0.22 * (k - 1));
                // Heights become fractions from waterline (0) to deck (1), so that the helper
                // below can follow the flare of the side. Its factors must match those of deck and
                // water, or the bands would leave the planking.
                double t0 = top / fb, t1 = (top - 1.1) / fb;
                auto at = [&](const Station& s, double t) {
                    return V3{s.f * L * (0.9 + 0.1 * t), side * s.half * B * (0.74 + 0.26 * t), t * fb};
                };
                p.Face({at(st[i], t0), at(st[i + 1], t0), at(st[i + 1], t1), at(st[i], t1)}, look.trim,
                       Darker(look.trim, 60), &out);
            }
        }
    // The stern, and a junk's flat bow.
    const V3 aft{-1, 0, 0}, fore{1, 0, 0};
    p.Face({deck(st.front(), -1), deck(st.front(), 1), water(st.front(), 1), water(st.front(), -1)}, Darker(look.hull, 30),
           hullShade, &aft);
    // With a pointed bow this face would have no width.
    if (st.back().half > 0)
        p.Face({deck(st.back(), -1), deck(st.back(), 1), water(st.back(), 1), water(st.back(), -1)},
               Darker(look.hull, 30), hullShade, &fore);
    std::vector<V3> top;
    for (const Station& s : st)
        top.push_back(deck(s, -1));
    // The outline goes forward along port and returns along starboard. A pointed bow was already
    // added on the way out, so it is skipped here to avoid a doubled corner.
    for (auto it = st.rbegin(); it != st.rend(); ++it)
        if (it->half > 0)
            top.push_back(deck(*it, 1));
    const V3 up{0, 0, 1};
    p.Face(top, look.deck, Darker(look.deck, 40), &up);

    // This branch returns early, so castle heights in a Turtle's row would have no effect.
    if (look.family == Family::Turtle) {
        // A roof of iron plates over the deck, spiked, and a dragon's head.
        const double r = fb + 4, f0 = -0.42 * L, f1 = 0.4 * L, w = 0.22 * B;
        const double h0 = HalfWidthAt(st, f0, L, B), h1 = HalfWidthAt(st, f1, L, B);
        const V3 port{0, -1, 1}, starboard{0, 1, 1}, roofUp{0, 0, 1};
        p.Face({{f0, -h0, fb}, {f1, -h1, fb}, {f1, -w, r}, {f0, -w, r}}, look.deck, Darker(look.deck, 60), &port);
        p.Face({{f0, h0, fb}, {f1, h1, fb}, {f1, w, r}, {f0, w, r}}, look.deck, Darker(look.deck, 60), &starboard);
        p.Face({{f0, -w, r}, {f1, -w, r}, {f1, w, r}, {f0, w, r}}, Lighter(look.deck, 40), look.deck, &roofUp);
        p.Face({{f0, -h0, fb}, {f0, h0, fb}, {f0, w, r}, {f0, -w, r}}, Darker(look.deck, 30), look.deck, &aft);
        for (double f = f0 + 3; f < f1 - 2; f += 4)
            for (int side : {-1, 1})
                p.Stroke(V3{f, side * w * 1.6, r - 1}, V3{f, side * w * 1.6, r + 1}, kSpike);
        // Given no outward direction, so the head shows from either side, and the same colour
        // twice keeps its tone flat.
        p.Face({{0.5 * L - 1, -1.5, fb + 1}, {0.5 * L + 4, 0, fb + 3}, {0.5 * L - 1, 1.5, fb + 1}}, look.trim, look.trim);
        return;
    }
    // A height of 0 means no castle. The after one covers roughly the last quarter of the length,
    // the forward one from 0.2 to 0.4 of it ahead of the middle.
    if (look.sternCastle)
        Castle(p, look, st, -0.5 * L + 0.5, -0.5 * L + 0.26 * L, look.sternCastle, look.hull, look.deck);
    if (look.foreCastle)
        Castle(p, look, st, 0.5 * L - 0.3 * L, 0.5 * L - 0.1 * L, look.foreCastle, look.hull, look.deck);
}

void Oars(Painter& p, const HullLook& look)
{
    const double L = look.length, B = look.beam, fb = look.freeboard;
    const std::vector<Station> st = Stations(look.family);
    for (int k = 0; k < look.oars; ++k) {
        // Centres the oars in equal shares of the middle 0.6 of the hull: five oars at length 34
        // stand 4.08 pixels apart, the first at -8.16.
        double f = -0.3 * L + 0.6 * L * (k + 0.5) / look.oars;
        double hw = HalfWidthAt(st, f, L, B);
        // The blade ends at -0.6, below the surface, so that Stroke cuts the oar where it enters
        // the water.
        for (int side : {-1, 1})
            p.Stroke(V3{f, side * hw, fb * 0.6}, V3{f - 2, side * (hw + 8), -0.6}, kOarWood);
    }
}

// A point of a sail turned about its mast at fm: `along` forward of the
// mast, `across` to starboard, turned by the sail's angle to the hull.
V3 Sheeted(double fm, double along, double across, double u, double angle)
{
    double a = angle * kPi / 180;
    return V3{fm + along * std::cos(a) - across * std::sin(a), along * std::sin(a) + across * std::cos(a), u};
}

// Square sails are braced round at an angle to the hull, the fore-and-aft
// ones sheeted out a little: either shows from any side.
constexpr double kBrace = 30;
// Without this turn a fore-and-aft sail would lie in the hull's own plane and shrink to a line
// when seen from dead ahead or astern.
constexpr double kSheet = 16;

// The middle of the sail stands 1.6 pixels further forward than its edges, as if filled from
// astern, and the foot is a tenth narrower than the head. Given no outward direction, it shows
// from both sides.
void SquareSail(Painter& p, double fm, double width, double u0, double u1, Rgb sail, bool ghost)
{
    const double bulge = 1.6, w = width / 2;
    // A torn sail shows ragged at its foot.
    const double foot = ghost ? u0 + (u1 - u0) * 0.25 : u0;
    auto at = [&](double along, double across, double u) { return Sheeted(fm, along, across, u, kBrace); };
    p.Face({at(0.8, -w, u1), at(0.8 + bulge, 0, u1), at(0.8, w, u1), at(0.8, w * 0.9, u0), at(0.8 + bulge, 0, foot),
            at(0.8, -w * 0.9, u0)},
           sail, Darker(sail, 60));
    p.Stroke(at(0.6, -w - 1, u1), at(0.6, w + 1, u1), kMast);
}

// A triangle whose forward corner sits low and whose peak is aft of the mast; the yard runs along
// that upper edge and a little past the forward corner.
void LateenSail(Painter& p, double fm, double length, double fb, double height, Rgb sail)
{
    auto at = [&](double along, double u) { return Sheeted(fm, along, 0, u, kSheet); };
    V3 tack = at(0.28 * length, fb + 0.22 * height), peak = at(-0.2 * length, fb + height),
       clew = at(-0.16 * length, fb + 2);
    p.Face({tack, peak, clew}, sail, Darker(sail, 60));
    p.Stroke(at(0.28 * length + 2, fb + 0.22 * height - 1), peak, kMast);
}

// A four-cornered sail, most of it aft of the mast. Its four battens join points at equal fifths
// of the after and forward edges, so they fan with the slope of the head.
void JunkSail(Painter& p, double fm, double length, double fb, double height, Rgb sail)
{
    const double lo = fb + 2, hi = fb + height;
    auto at = [&](double along, double u) { return Sheeted(fm, along, 0, u, kSheet); };
    V3 a = at(-0.18 * length, lo), b = at(0.08 * length, lo), c = at(0.1 * length, hi), d = at(-0.22 * length, hi - 2);
    p.Face({a, b, c, d}, sail, Darker(sail, 60));
    for (int k = 1; k < 5; ++k) {
        double t = k / 5.0;
        auto mix = [t](V3 x, V3 y) { return V3{x.f + (y.f - x.f) * t, x.s + (y.s - x.s) * t, x.u + (y.u - x.u) * t}; };
        p.Stroke(mix(a, d), mix(b, c), kRope);
    }
}

// Sets up the masts from bow to stern: index 0 forward, 1 near the middle, 2 aft. The family is
// tested before the rig bits, so Junk and Turtle ignore the square and topsail bits, yet still
// take a staysail.
void Rig(Painter& p, const HullLook& look, const uint8_t masts[kShipMasts], bool ghost)
{
    const double L = look.length, B = look.beam, fb = look.freeboard;
    // Grows with the hull but stops at 36 to stay in the frame: a length of 30 gives 28.6, and the
    // limit takes hold from about 48.
    const double mainHeight = std::min(16 + L * 0.42, 36.0);
    // The sum is a count only as long as kMastPresent has the value 1. It matters when the middle
    // mast stands alone and is moved from just aft of centre to just forward of it.
    const int present = (masts[0] & kMastPresent) + (masts[1] & kMastPresent) + (masts[2] & kMastPresent);
    const double place[kShipMasts] = {0.26 * L, present == 1 ? 0.02 * L : -0.02 * L, -0.3 * L};
    const double scale[kShipMasts] = {0.86, 1.0, 0.72};
    int tallest = -1;
    for (int m = 0; m < kShipMasts; ++m) {
        if (!(masts[m] & kMastPresent))
            continue;
        // Remembers the mast with the largest scale for the pennant: the middle one if present,
        // else the forward one, else the after one.
        if (tallest < 0 || scale[m] > scale[tallest])
            tallest = m;
        const double fm = place[m], h = mainHeight * scale[m];
        p.Stroke(V3{fm, 0, fb}, V3{fm, 0, fb + h}, kMast, L >= 44 ? 2 : 1);
        const double width = B * 1.5 + 4;
        if (look.family == Family::Junk || look.family == Family::Turtle) {
            JunkSail(p, fm, L, fb, h * 0.92, look.sail);
        } else if (masts[m] & kMastSquareRigged) {
            // Sail heights are shares of the mast, with the lower sail ending at 0.56 and the
            // topsail starting at 0.6, which leaves a gap between them. A beam of 12 gives a lower
            // sail 22 wide and a topsail of 16.7.
            SquareSail(p, fm, width, fb + 0.2 * h, fb + 0.56 * h, look.sail, ghost);
            if (masts[m] & kMastTopSail)
                SquareSail(p, fm, width * 0.76, fb + 0.6 * h, fb + 0.88 * h, look.sail, ghost);
        } else {
            LateenSail(p, fm, L, fb, h * 0.9, look.sail);
            if (masts[m] & kMastTopSail)
                SquareSail(p, fm, width * 0.5, fb + 0.76 * h, fb + 0.94 * h, look.sail, ghost);
        }
        // A triangle in the centre line, from near the masthead down to the deck ahead of the
        // mast; it is not sheeted out like the other sails.
        if (masts[m] & kMastStaySail)
            p.Face({{fm + 0.3, 0, fb + 0.9 * h}, {fm + 0.22 * L, 0, fb + 1.5}, {fm + 0.05 * L, 0, fb + 1.5}},
                   Lighter(look.sail, 30), Darker(look.sail, 40));
    }
    // The pennant streams 7 pixels aft from the masthead; a ship without masts gets none.
    if (tallest >= 0) {
        const double fm = place[tallest], top = fb + mainHeight * scale[tallest];
        p.Face({{fm, 0, top}, {fm, 0, top - 2.6}, {fm - 7, 0, top - 1.3}}, ghost ? Rgb{90, 120, 100} : kPennant,
               ghost ? Rgb{70, 96, 80} : Darker(kPennant, 60));
    }
}

} // namespace

// Paints one ship into the frame whose top left corner is given. Types 0-33 and the ghost ship,
// 38, are drawn; for other numbers the canvas is left untouched, which also keeps both table
// lookups in range.
void PaintSeaShip(Canvas& c, int left, int top, int type, const ShipPose& pose)
{
    const bool ghost = type == 38;
    if (!ghost && (type < 0 || type >= 34))
        return;
    const HullLook& look = ghost ? kGhostLook : kLooks[type];
    // The look gives the hull's size and colours, but the masts and their sails come from this
    // table, so a change there alters the picture too.
    const SShipTypeRow& row = g_shipTypeTable[ghost ? 38 : type];
    Painter p(c, left, top, pose);
    Oars(p, look);
    Hull(p, look);
    Rig(p, look, row.masts, ghost);
    p.Finish();
}

// Paints foam only, with no hull, so it can be laid down separately from the ship. Phase is the
// animation step, counted from 0.
void PaintWake(Canvas& c, int left, int top, double heading, int phase)
{
    // Drawn for a ship of middling size: 40 long, 12 wide.
    constexpr double L = 40, B = 12;
    // Heel, trim and sink are zero, so the foam keeps its tiny heights above the surface. Being
    // level, it scores 0.64 for light and shows the first of the two colours given.
    Painter p(c, left, top, ShipPose{heading, 0, 0, 0});
    const double shift = 1.7 * phase;
    for (int side : {-1, 1}) {
        // The bow wave, then the two arms of the wake, broken into dashes
        // that move on with the phase.
        p.Face({{L * 0.5 + 1, 0, 0.05}, {L * 0.3, side * (B * 0.5 + 2), 0.05}, {L * 0.3, side * (B * 0.5 + 0.5), 0.05}},
               kFoam, kFoam);
        // Dashes are 3 long with gaps of 2 and drift 0.28 outward for each pixel aft. Phase 0
        // gives eight on each side, the first four bright; each phase moves them 1.7 aft, so three
        // phases come to about one spacing of 5.
        for (double d = shift; d < 36; d += 5) {
            double f0 = L * 0.3 - d, f1 = f0 - 3;
            double s0 = B * 0.5 + 1 + d * 0.28, s1 = s0 + 3 * 0.28;
            p.Face({{f0, side * s0, 0.02}, {f1, side * s1, 0.02}, {f1, side * (s1 + 1.2), 0.02}, {f0, side * (s0 + 1.2), 0.02}},
                   d < 18 ? kFoam : kFoamShade, kFoamShade);
        }
    }
    // The churned water behind the stern.
    for (int k = 0; k < 4; ++k) {
        // The four diamonds step between -1.6, 0 and 1.6 across the track, and each phase shifts
        // the pattern on by one. The remainder needs a phase of 0 or more to stay within those
        // three places.
        double f = -L * 0.5 - 2 - k * 3.5 - shift * 0.5, s = ((k + phase) % 3 - 1) * 1.6;
        p.Face({{f, s - 1.6, 0.01}, {f - 2, s, 0.01}, {f, s + 1.6, 0.01}, {f + 2, s, 0.01}}, k < 2 ? kFoam : kFoamShade,
               kFoamShade);
    }
    p.Finish();
}

} // namespace sample
