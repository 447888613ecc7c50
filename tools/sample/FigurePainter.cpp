/*
 * Paints small side-view figures, scenery and effects by filling discs, capsules and polygons
 * pixel by pixel. For a figure, Pose turns a look and a pose into joints around the hip at (0, 0),
 * with y growing downwards, Stand then finds the Transform that puts its lowest point on the
 * ground, and PaintFigure draws the parts from back to front through that Transform. Shapes
 * collect in a Layer of their own, and Composite copies it to the frame with one outline around
 * the whole. Scenery and effects have no skeleton and draw straight in frame co-ordinates.
 */
#include "tools/sample/FigurePainter.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

constexpr float kPi = 3.14159265f;
// The outline for figures (except under the flash tint), scenery, notes and marks. The other
// effects hand Composite a colour of their own.
constexpr Rgb kOutline{28, 22, 34};
// Also the colour that Lighten and the flash tint mix towards, so a change here shifts highlights
// and the outlines of several effects too.
constexpr Rgb kWhite{250, 250, 245};
constexpr Rgb kSteel{205, 210, 222};
constexpr Rgb kSteelDark{120, 125, 140};
constexpr Rgb kBrass{214, 170, 60};
constexpr Rgb kWood{140, 90, 45};
constexpr Rgb kWoodDark{95, 60, 30};
constexpr Rgb kIron{70, 72, 80};
constexpr Rgb kEye{25, 20, 30};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, float k) { return {a.x * k, a.y * k}; }

float Rad(float deg) { return deg * kPi / 180; }
// The unit vector of a world angle: 0 down, 90 forward, 180 up.
Pt Dir(float deg) { return {std::sin(Rad(deg)), std::cos(Rad(deg))}; }
// The inverse of Dir, in degrees from -180 to 180. The vector need not have unit length, and a
// zero vector gives 0, which is straight down.
float AngleOf(Pt v) { return std::atan2(v.x, v.y) * 180 / kPi; }
float Length(Pt v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// Perpendicular to a direction, on its upper side for a direction forward.
Pt Normal(Pt d) { return {d.y, -d.x}; }

Rgb Darken(Rgb c, int t) { return datakit::Mix(c, Rgb{20, 14, 26}, t); }
Rgb Lighten(Rgb c, int t) { return datakit::Mix(c, kWhite, t); }

// Layer::Plot applies this to each pixel it paints, so the drawing functions choose plain colours
// and need not know about the tint. The outline does not pass through here.
Rgb ApplyTint(Rgb c, Tint t)
{
    switch (t) {
    case Tint::None:
        return c;
    case Tint::Flash:
        return datakit::Mix(c, kWhite, 170);
    case Tint::Hurt:
        return datakit::Mix(c, Rgb{235, 60, 40}, 110);
    case Tint::Dark:
        return datakit::Mix(c, Rgb{35, 25, 45}, 150);
    case Tint::Pale:
        return datakit::Mix(c, Rgb{170, 175, 200}, 110);
    case Tint::Frozen:
        return datakit::Mix(c, Rgb{150, 210, 255}, 130);
    }
    // Reached only by a value outside the listed tints, which leaves the colour as it was.
    return c;
}

// Where local points (relative to the hip, figure facing right) land on the
// frame: mirrored when facing away, turned, then moved.
struct Transform {
    // The mirror comes before the turn, so a turn keeps its sense on the frame: a positive angle
    // is clockwise whichever way the figure faces.
    bool flip = false;
    // Cosine and sine of the turn; the defaults stand for no turn.
    float c = 1, s = 0;
    // Where the local origin, the hip, lands on the frame.
    float tx = 0, ty = 0;
    // Turns clockwise on the frame for a positive angle. At 90 degrees (c = 0, s = 1) a head at
    // (0, -10) maps to (10, 0) before the move, so a figure facing right falls forward.
    Pt Map(Pt p) const
    {
        if (flip)
            p.x = -p.x;
        return {p.x * c - p.y * s + tx, p.x * s + p.y * c + ty};
    }
};

// A drawing surface for one figure or one piece of scenery: its pixels and
// which of them are painted, composited onto the frame with an outline.
class Layer {
public:
    // The layer must have the size of the frame it is composited onto, because Composite uses the
    // same x and y for both. Callers build it from the frame's width and height.
    Layer(int width, int height) : m_canvas(width, height, kFigureKey), m_mask(size_t(width) * size_t(height), 0) {}

    // Used by Disc, Capsule and Poly only. The variants ending in At ignore it, which is why
    // scenery and effects can leave it at its default.
    Transform xf;
    Tint tint = Tint::None;

    // The single way into the layer: it clips to the canvas, tints, keeps the colour off the key
    // and marks the mask. A later shape simply overwrites an earlier one, so the order of the
    // drawing calls decides what lies in front.
    void Plot(int x, int y, Rgb c)
    {
        if (x < 0 || y < 0 || x >= m_canvas.Width() || y >= m_canvas.Height())
            return;
        m_canvas.Plot(x, y, SafeFigureColour(ApplyTint(c, tint)));
        m_mask[size_t(y) * size_t(m_canvas.Width()) + size_t(x)] = 1;
    }

    // Shapes in local co-ordinates.
    void Disc(Pt centre, float r, Rgb c) { DiscAt(xf.Map(centre), r, c); }
    // Mapping the two ends is enough, and the radius stays as given, because Transform mirrors,
    // turns and moves but does not scale. Local lengths are therefore frame pixels.
    void Capsule(Pt a, Pt b, float r, Rgb c) { CapsuleAt(xf.Map(a), xf.Map(b), r, c); }
    // Mirroring reverses the direction in which the points run round the shape. That is harmless,
    // as PolyAt fills by counting crossings and does not care about direction.
    void Poly(const std::vector<Pt>& local, Rgb c)
    {
        std::vector<Pt> pts;
        pts.reserve(local.size());
        for (Pt p : local)
            pts.push_back(xf.Map(p));
        PolyAt(pts, c);
    }

    // Shapes in frame co-ordinates.
    void DiscAt(Pt p, float r, Rgb c)
    {
        r = std::max(r, 0.6f); // never thin enough to fall between pixel centres
        int x0 = int(std::floor(p.x - r)), x1 = int(std::ceil(p.x + r));
        int y0 = int(std::floor(p.y - r)), y1 = int(std::ceil(p.y + r));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // A pixel belongs to a shape when its centre, half a pixel in from its corner,
                // lies inside. The capsules and polygons use the same rule.
                float dx = x + 0.5f - p.x, dy = y + 0.5f - p.y;
                if (dx * dx + dy * dy <= r * r)
                    Plot(x, y, c);
            }
    }
    // Fills each pixel whose centre lies within r of the segment from a to b, which gives a thick
    // line with round ends. The two ends can be swapped without changing the shape.
    void CapsuleAt(Pt a, Pt b, float r, Rgb c)
    {
        // A line running exactly between two pixel rows is 0.5 away from the centres on both
        // sides, so a smaller radius could miss both rows. As a result, thinner radii such as 0.35
        // and 0.5 draw just like 0.55.
        r = std::max(r, 0.55f);
        int x0 = int(std::floor(std::min(a.x, b.x) - r)), x1 = int(std::ceil(std::max(a.x, b.x) + r));
        int y0 = int(std::floor(std::min(a.y, b.y) - r)), y1 = int(std::ceil(std::max(a.y, b.y) + r));
        Pt ab = b - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Pt q{x + 0.5f - a.x, y + 0.5f - a.y};
                // How far along the segment the nearest point lies, from 0 at a to 1 at b. The
                // clamp is what rounds the ends. When a and b coincide the division is skipped and
                // the capsule becomes a disc around a.
                float t = len2 > 0 ? std::clamp((q.x * ab.x + q.y * ab.y) / len2, 0.0f, 1.0f) : 0;
                float dx = q.x - ab.x * t, dy = q.y - ab.y * t;
                if (dx * dx + dy * dy <= r * r)
                    Plot(x, y, c);
            }
    }
    // Fills by the even-odd rule, one pixel row at a time. The last point joins back to the first,
    // so callers do not repeat it. Points may run either way round, but where an outline crosses
    // itself the doubly covered part stays empty. Fewer than three points draw nothing.
    void PolyAt(const std::vector<Pt>& pts, Rgb c)
    {
        if (pts.size() < 3)
            return;
        float top = pts[0].y, bottom = pts[0].y;
        for (Pt p : pts) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        std::vector<float> xs;
        for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
            float cy = y + 0.5f;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                Pt a = pts[i], b = pts[(i + 1) % pts.size()];
                // An end exactly on the row's centre line counts as above it, so a vertex shared
                // by two edges is not counted twice where the outline passes through. Horizontal
                // edges fail this test, which also keeps the division below from dividing by zero.
                if ((a.y <= cy) != (b.y <= cy))
                    xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            // After sorting, crossings pair up as entry and exit. For a square from x = 2 to 5 the
            // pair is 2 and 5; the loop starts at ceil(1.5) = 2 and ends with centre 4.5, filling
            // pixels 2, 3 and 4.
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = int(std::ceil(xs[i] - 0.5f)); x + 0.5f <= xs[i + 1]; ++x)
                    Plot(x, y, c);
        }
    }

    // Every unpainted pixel next to a painted one becomes the outline.
    void Composite(Canvas& frame, Rgb outline) const
    {
        // The outline is worked out only after all shapes are in, so it follows the joined
        // silhouette and does not run between parts of the same layer. Frame pixels that are
        // neither painted nor next to paint keep their contents.
        int w = m_canvas.Width(), h = m_canvas.Height();
        // Positions outside the layer count as unpainted, so the neighbour tests need no bounds of
        // their own. Paint touching the border simply has no outline on that side.
        auto painted = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && m_mask[size_t(y) * size_t(w) + size_t(x)];
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Only the four direct neighbours count. A pixel that touches paint just at a
                // corner stays clear, which keeps the outline one pixel thin on slopes.
                if (painted(x, y))
                    frame.Plot(x, y, m_canvas.At(x, y));
                else if (painted(x - 1, y) || painted(x + 1, y) || painted(x, y - 1) || painted(x, y + 1))
                    frame.Plot(x, y, outline);
            }
    }

private:
    Canvas m_canvas;
    // One byte for each pixel, row by row, set to 1 by Plot. Composite decides by this mask and
    // not by the canvas colour.
    std::vector<uint8_t> m_mask;
};

// Body measures in pixels, except stoop, which is in degrees. DimsOf fills them by position, so a
// change to the order of these fields must be made in each of its lists too. The chest and waist
// are full widths and are halved where they are used.
struct Dims {
    float thigh, shin, torso, upperArm, foreArm, headR, chest, waist, armR, legR, neck, stoop;
};

// Build::Normal leaves the switch and takes the measures at the end, as would a value that is not
// listed. The stoop of the old build is added to the pose's lean, so that figure bends 14 degrees
// forward even at lean 0.
Dims DimsOf(Build b)
{
    switch (b) {
    case Build::Normal:
        break;
    case Build::Slim:
        return {7.8f, 7.6f, 9.6f, 6.0f, 5.6f, 4.2f, 6.6f, 5.4f, 1.3f, 1.6f, 1.6f, 0};
    case Build::Stout:
        return {7.2f, 7.2f, 10.4f, 6.2f, 5.8f, 4.6f, 10, 11.5f, 1.8f, 2.2f, 1.0f, 0};
    case Build::Big:
        return {8.6f, 8.6f, 11.2f, 6.8f, 6.4f, 4.6f, 11, 9.6f, 2.1f, 2.4f, 1.0f, 0};
    case Build::Old:
        return {7.4f, 7.4f, 9.6f, 6.0f, 5.6f, 4.3f, 7.4f, 7.0f, 1.4f, 1.7f, 1.2f, 14};
    case Build::Wiry:
        return {8.4f, 8.4f, 10.2f, 6.6f, 6.2f, 4.1f, 6.8f, 5.8f, 1.3f, 1.7f, 1.6f, 0};
    }
    return {8.0f, 8.0f, 10, 6.4f, 6.0f, 4.3f, 8, 7, 1.5f, 1.9f, 1.5f, 0};
}

// The joints of a pose, relative to the hip, before the figure is turned.
struct Skeleton {
    // The measures travel with the joints, so the drawing functions and Stand use the same sizes
    // that Pose used.
    Dims d;
    // Degrees from upright, positive when leaning forward. The head's angle already includes the
    // torso's. These are not the angles that Dir takes: a lean of A points along Dir(180 - A).
    float torsoAngle = 0, headAngle = 0;
    Pt up, fwd;              // the torso's up and forward
    Pt shoulder, neck, head; // head: its centre
    // The head's own up and forward, which place hair, hat and face so that they tilt with it.
    Pt headUp, headFwd;
    Pt shoulderJoint;
    Pt elbowF, handF, elbowB, handB;
    Pt hipF, hipB, kneeF, ankleF, kneeB, ankleB;
};

// Two segments from s that end at `target` (or as near as they reach), the
// elbow or knee bent to the side given by `bend` (+1 or -1).
void Reach(Pt s, Pt target, float l1, float l2, float bend, Pt* joint, Pt* end)
{
    Pt v = target - s;
    // Keeps the two segments and the distance a real triangle. Too far a target leaves the limb
    // almost straight and pointing at it, and too near a one folds it. The margin of 0.01 also
    // keeps the division by dist below from being by zero when both segments are equally long.
    float dist = std::clamp(Length(v), std::fabs(l1 - l2) + 0.01f, l1 + l2 - 0.01f);
    float base = AngleOf(v);
    // The law of cosines gives the angle at s between the first segment and the line to the
    // target. With lengths 6.4 and 6.0 and a target 8 straight ahead, cosA is 68.96 / 102.4, so a
    // is about 47.7. Bend 1 then puts the upper arm at 90 - 47.7 = 42.3 degrees, with the elbow
    // below the line.
    float cosA = (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist);
    float a = std::acos(std::clamp(cosA, -1.0f, 1.0f)) * 180 / kPi;
    *joint = s + Dir(base - bend * a) * l1;
    *end = *joint + Dir(AngleOf(target - *joint)) * l2;
}

// Works out the joints in the order in which they depend on each other: torso, head, front arm,
// back arm, legs. The limb angles are Dir angles measured from straight down, so they do not
// follow the torso's lean, and a lower segment does not follow its upper one.
Skeleton Pose(const FigureLook& look, const FigurePose& p)
{
    Skeleton k;
    k.d = DimsOf(look.build);
    k.torsoAngle = p.lean + k.d.stoop;
    // At angle 0 this is (0, -1), straight up as y grows downwards, and at 90 it is (1, 0), lying
    // forward. The forward vector below stays square to it.
    k.up = {std::sin(Rad(k.torsoAngle)), -std::cos(Rad(k.torsoAngle))};
    k.fwd = {std::cos(Rad(k.torsoAngle)), std::sin(Rad(k.torsoAngle))};
    k.shoulder = k.up * k.d.torso;
    k.neck = k.shoulder + k.up * k.d.neck;
    k.headAngle = k.torsoAngle + p.head;
    k.headUp = {std::sin(Rad(k.headAngle)), -std::cos(Rad(k.headAngle))};
    k.headFwd = {std::cos(Rad(k.headAngle)), std::sin(Rad(k.headAngle))};
    // Slightly less than a radius above the neck, so the head overlaps it and leaves no gap.
    k.head = k.neck + k.headUp * (k.d.headR * 0.95f);
    k.shoulderJoint = k.shoulder - k.up * 1.1f;
    // With reachF the hand is given as a point relative to the hip and the elbow is solved for.
    // Otherwise the two arm angles place elbow and hand.
    if (p.reachF)
        Reach(k.shoulderJoint, p.handF, k.d.upperArm, k.d.foreArm, 1, &k.elbowF, &k.handF);
    else {
        k.elbowF = k.shoulderJoint + Dir(p.armF.upper) * k.d.upperArm;
        k.handF = k.elbowF + Dir(p.armF.lower) * k.d.foreArm;
    }
    // A grip wins over reachB and over the back arm's angles. The back hand goes gripB pixels
    // behind the front hand along the held thing, so the front hand must already be placed. If the
    // arm is too short, Reach stops it on the way to that point.
    if (p.gripB > 0) {
        // kAlongArm is a marker and not an angle, so it has to be replaced by the forearm's
        // direction before Dir sees it. PaintFigure makes the same choice when it draws the thing,
        // and the two must agree or the back hand leaves the shaft.
        float a = p.heldAngleF == kAlongArm ? AngleOf(k.handF - k.elbowF) : p.heldAngleF;
        Reach(k.shoulderJoint, k.handF - Dir(a) * p.gripB, k.d.upperArm, k.d.foreArm, 1, &k.elbowB, &k.handB);
    } else if (p.reachB)
        Reach(k.shoulderJoint, p.handB, k.d.upperArm, k.d.foreArm, 1, &k.elbowB, &k.handB);
    else {
        k.elbowB = k.shoulderJoint + Dir(p.armB.upper) * k.d.upperArm;
        k.handB = k.elbowB + Dir(p.armB.lower) * k.d.foreArm;
    }
    // The hips sit slightly apart so that the far leg still shows beside the near one when both
    // stand straight.
    k.hipF = {0.7f, 0};
    k.hipB = {-0.7f, 0};
    k.kneeF = k.hipF + Dir(p.legF.upper) * k.d.thigh;
    k.ankleF = k.kneeF + Dir(p.legF.lower) * k.d.shin;
    k.kneeB = k.hipB + Dir(p.legB.upper) * k.d.thigh;
    k.ankleB = k.kneeB + Dir(p.legB.lower) * k.d.shin;
    return k;
}

// The four corners in order round the torso, from the front of the waist by way of the shoulders
// to its back. DrawTorso fills this shape and Stand measures it, so what touches the ground is
// what is drawn.
std::vector<Pt> TorsoShape(const Skeleton& k)
{
    Pt f = k.fwd;
    return {f * (k.d.waist / 2), k.shoulder + f * (k.d.chest / 2), k.shoulder - f * (k.d.chest / 2),
            f * (-k.d.waist / 2)};
}

// Tells whether the weapon can hang in a scabbard. It works by exclusion, so a newly added weapon
// counts as a blade until it is named here.
bool IsBlade(Weapon w)
{
    return w != Weapon::None && w != Weapon::Axe && w != Weapon::Musket && w != Weapon::Glaive && w != Weapon::Club &&
           w != Weapon::Staff;
}

// A blade from the hand h along angle a: length, widths at base and tip, and
// how far its tip curves up (to the blade's back).
void Blade(Layer& L, Pt h, float a, float len, float w0, float w1, float curve, Rgb steel)
{
    // d runs along the blade and n across it, towards its back. The other drawing functions for
    // held things use the same pair.
    Pt d = Dir(a), n = Normal(d);
    std::vector<Pt> back, front;
    for (int i = 0; i <= 6; ++i) {
        float t = i / 6.0f;
        // The bend grows with the square of t, so the blade leaves the hilt straight and curves
        // mostly near its tip. For a curve of 1.6 it is 0.4 off at half length and 1.6 at the end.
        // The first point lies 1 pixel beyond the hand.
        Pt c = h + d * (1 + len * t) + n * (curve * t * t);
        back.push_back(c + n * 0.45f);
        front.push_back(c - n * (w0 + (w1 - w0) * t));
    }
    // Out along the back, round the point, and home along the front. The front is added in
    // reverse, since in its own order the outline would cross itself and PolyAt would leave holes.
    std::vector<Pt> poly = back;
    poly.push_back(h + d * (len + 2.2f) + n * (curve * 1.15f));
    poly.insert(poly.end(), front.rbegin(), front.rend());
    L.Poly(poly, steel);
    // The spine keeps a thin blade visible at any angle.
    Pt prev = h + d * 1;
    for (int i = 1; i <= 4; ++i) {
        float t = i / 4.0f;
        Pt c = h + d * (1 + len * t) + n * (curve * t * t);
        L.Capsule(prev, c, 0.5f, steel);
        prev = c;
    }
}

void Hilt(Layer& L, Pt h, float a, float guard, Rgb guardColour)
{
    // The grip reaches from behind the hand to just past it, and the guard crosses in front,
    // extending by `guard` to either side. Callers draw the blade afterwards so that it lies over
    // the guard.
    Pt d = Dir(a), n = Normal(d);
    L.Capsule(h - d * 1.8f, h + d * 0.2f, 0.75f, kWoodDark);
    L.Capsule(h + d * 0.8f + n * guard, h + d * 0.8f - n * guard, 0.6f, guardColour);
}

// Shapes are placed by their distance along d, with negative values behind the hand, and across it
// along n. Within a case, later calls cover earlier ones: the rapier's guard disc comes last to
// hide the start of its blade.
void DrawWeapon(Layer& L, Weapon w, Pt h, float a)
{
    Pt d = Dir(a), n = Normal(d);
    switch (w) {
    case Weapon::None:
        return;
    case Weapon::Cutlass:
        Hilt(L, h, a, 1.7f, kBrass);
        Blade(L, h, a, 9.5f, 0.9f, 1.5f, 1.6f, kSteel);
        return;
    case Weapon::Rapier:
        L.Capsule(h + d * 1, h + d * 14.5f, 0.45f, kSteel);
        L.Capsule(h - d * 1.8f, h + d * 0.2f, 0.7f, kWoodDark);
        L.Disc(h + d * 1.0f, 1.4f, kBrass);
        return;
    case Weapon::Sabre:
        Hilt(L, h, a, 1.5f, kBrass);
        Blade(L, h, a, 11.5f, 0.7f, 0.9f, 1.4f, kSteel);
        return;
    case Weapon::Scimitar:
        Hilt(L, h, a, 1.9f, kBrass);
        Blade(L, h, a, 10, 0.8f, 2.6f, 2.6f, kSteel);
        return;
    case Weapon::Katana:
        L.Capsule(h - d * 3.0f, h + d * 0.4f, 0.75f, Rgb{50, 40, 60});
        L.Disc(h + d * 0.9f, 1.2f, kIron);
        Blade(L, h, a, 12.5f, 0.7f, 0.7f, 1.0f, kSteel);
        return;
    case Weapon::Dao:
        Hilt(L, h, a, 1.4f, kBrass);
        Blade(L, h, a, 9.5f, 1.0f, 2.4f, 1.3f, kSteel);
        return;
    case Weapon::Broadsword:
        L.Capsule(h - d * 2.6f, h + d * 0.2f, 0.8f, kWoodDark);
        L.Disc(h - d * 2.8f, 1.0f, kBrass);
        L.Capsule(h + d * 0.9f + n * 2.6f, h + d * 0.9f - n * 2.6f, 0.7f, kBrass);
        Blade(L, h, a, 12.5f, 1.2f, 1.0f, 0, kSteel);
        return;
    case Weapon::Dagger:
        Hilt(L, h, a, 1.1f, kBrass);
        Blade(L, h, a, 4.5f, 0.8f, 0.6f, 0, kSteel);
        return;
    case Weapon::Cleaver:
        L.Capsule(h - d * 1.8f, h + d * 0.4f, 0.75f, kWoodDark);
        L.Poly({h + d * 0.8f + n * 0.6f, h + d * 6 + n * 0.6f, h + d * 6 - n * 3.2f, h + d * 0.8f - n * 3.2f}, kSteel);
        return;
    case Weapon::Axe:
        L.Capsule(h - d * 3.0f, h + d * 10.5f, 0.8f, kWood);
        // The upper side of this outline dips inwards between two corners that stand out by 5.4.
        // PolyAt copes with such hollows because it pairs crossings in each row.
        L.Poly({h + d * 6.6f + n * 0.6f, h + d * 12.0f + n * 0.6f, h + d * 14.0f + n * 5.4f, h + d * 9.3f + n * 3.6f,
                h + d * 4.6f + n * 5.4f},
               kSteel);
        L.Disc(h + d * 9.6f - n * 1.2f, 1.1f, kSteelDark);
        return;
    case Weapon::Musket:
        L.Poly({h - d * 6.0f + n * 0.9f, h + d * 5.0f + n * 0.9f, h + d * 5.0f - n * 0.6f, h - d * 3.0f - n * 0.8f,
                h - d * 6.5f - n * 2.4f},
               kWood);
        L.Capsule(h + d * 0.5f + n * 0.6f, h + d * 14, 0.65f, kIron);
        L.Disc(h - d * 1.5f + n * 1.3f, 0.8f, kBrass);
        return;
    case Weapon::Glaive:
        L.Capsule(h - d * 9, h + d * 11, 0.65f, kWood);
        // The blade starts from a point near the end of the shaft instead of from the hand, so
        // Blade can be used as it is. The band drawn next covers the joint.
        Blade(L, h + d * 10.5f, a, 6, 1.1f, 1.6f, 1.6f, kSteel);
        L.Capsule(h + d * 11 + n * 1.2f, h + d * 11 - n * 1.2f, 0.6f, kBrass);
        return;
    case Weapon::Club:
        L.Capsule(h - d * 1.2f, h + d * 6, 0.9f, kWood);
        L.Capsule(h + d * 5, h + d * 9, 1.7f, kWoodDark);
        return;
    case Weapon::Staff:
        L.Capsule(h - d * 9, h + d * 10, 0.7f, kWood);
        L.Disc(h + d * 10, 1.1f, kBrass);
        return;
    }
}

// A held thing other than a weapon, at the hand h along angle a.
void DrawHeld(Layer& L, Held what, Pt h, float a, const FigureLook& look)
{
    // Things drawn with d and n turn with the hand. Those placed with plain Pt offsets, such as
    // the bucket, the keg and the mortar, ignore the angle and stay level however the arm is held,
    // though they still turn with the whole figure.
    Pt d = Dir(a), n = Normal(d);
    switch (what) {
    case Held::None:
        return;
    case Held::Weapon:
        DrawWeapon(L, look.weapon, h, a);
        return;
    case Held::Musket:
        // Shows a musket whatever weapon the look names, while Held::Weapon above follows the
        // look.
        DrawWeapon(L, Weapon::Musket, h, a);
        return;
    case Held::Telescope:
        L.Capsule(h - d * 1.5f, h + d * 4, 0.9f, kBrass);
        L.Capsule(h + d * 4, h + d * 7.5f, 1.25f, Rgb{180, 140, 50});
        L.Disc(h + d * 7.6f, 0.8f, Rgb{120, 170, 210});
        return;
    case Held::Mop:
        L.Capsule(h - d * 4, h + d * 14, 0.6f, Rgb{190, 160, 110});
        for (int i = -2; i <= 2; ++i)
            L.Capsule(h + d * 14, h + d * 17.5f + n * (i * 1.1f), 0.7f, Rgb{200, 200, 190});
        return;
    case Held::Book:
        L.Poly({h + n * 2.5f - d * 0.5f, h + n * 2.5f + d * 4.5f, h - n * 1.0f + d * 4.5f, h - n * 1.0f - d * 0.5f},
               Rgb{120, 40, 40});
        L.Poly({h + n * 2.0f, h + n * 2.0f + d * 4.0f, h - n * 0.4f + d * 4.0f, h - n * 0.4f}, Rgb{240, 235, 215});
        return;
    case Held::Quill:
        L.Capsule(h, h + d * 3.5f, 0.4f, kEye);
        L.Poly({h + d * 2, h + d * 6.5f + n * 1.8f, h + d * 6.8f + n * 0.2f}, kWhite);
        return;
    case Held::Hammer:
        L.Capsule(h - d * 1.5f, h + d * 5.5f, 0.6f, kWood);
        L.Capsule(h + d * 5.5f + n * 2.0f, h + d * 5.5f - n * 1.6f, 1.1f, kIron);
        return;
    case Held::Ladle:
        L.Capsule(h - d * 1.5f, h + d * 7, 0.5f, kSteelDark);
        L.Disc(h + d * 7.6f, 1.5f, kSteelDark);
        return;
    case Held::Pestle:
        L.Capsule(h - d * 0.5f, h + d * 3.5f, 0.8f, Rgb{220, 215, 200});
        return;
    case Held::Mortar:
        L.Poly({h + Pt{-3, -0.5f}, h + Pt{3, -0.5f}, h + Pt{2, 2.5f}, h + Pt{-2, 2.5f}}, Rgb{150, 150, 160});
        return;
    case Held::Bucket:
        L.Capsule(h + Pt{-2.2f, 1}, h, 0.4f, kIron);
        L.Capsule(h + Pt{2.2f, 1}, h, 0.4f, kIron);
        L.Poly({h + Pt{-2.8f, 1}, h + Pt{2.8f, 1}, h + Pt{2.2f, 5.5f}, h + Pt{-2.2f, 5.5f}}, kWood);
        L.Capsule(h + Pt{-2.6f, 2.5f}, h + Pt{2.6f, 2.5f}, 0.4f, kIron);
        return;
    case Held::Ramrod:
        L.Capsule(h - d * 2, h + d * 13, 0.5f, Rgb{170, 130, 80});
        L.Disc(h + d * 13, 0.9f, Rgb{200, 200, 190});
        return;
    case Held::Sextant:
        L.Poly({h, h + Dir(a - 25) * 5, h + Dir(a + 25) * 5}, kBrass);
        L.Poly({h + Dir(a - 10) * 1.5f, h + Dir(a - 20) * 3.6f, h + Dir(a + 20) * 3.6f, h + Dir(a + 10) * 1.5f},
               kWoodDark);
        return;
    case Held::Bottle:
        L.Capsule(h - d * 1.2f, h + d * 2.6f, 1.3f, Rgb{40, 120, 60});
        L.Capsule(h + d * 2.6f, h + d * 5, 0.55f, Rgb{40, 120, 60});
        return;
    case Held::Flute:
        L.Capsule(h - d * 2.5f, h + d * 5, 0.5f, Rgb{180, 130, 70});
        return;
    case Held::Pipe:
        L.Capsule(h, h + d * 3, 0.45f, kWoodDark);
        L.Disc(h + d * 3.2f + n * 0.8f, 1.0f, kWoodDark);
        return;
    case Held::Pan:
        L.Capsule(h - d * 1, h + d * 3, 0.6f, kIron);
        L.Disc(h + d * 5.5f, 2.6f, Rgb{55, 55, 60});
        return;
    case Held::Abacus:
        L.Poly({h + n * 2.2f, h + n * 2.2f + d * 6, h - n * 1.8f + d * 6, h - n * 1.8f}, kWoodDark);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                L.Disc(h + n * (1.2f - i * 1.4f) + d * (1.2f + j * 1.6f + (i == 1 ? 0.5f : 0)), 0.55f,
                       j == 1 ? Rgb{210, 60, 50} : Rgb{230, 200, 120});
        return;
    case Held::Fan:
        L.Poly({h, h + Dir(a - 35) * 6.5f, h + Dir(a) * 7.2f, h + Dir(a + 35) * 6.5f}, Rgb{240, 230, 200});
        L.Capsule(h, h + Dir(a) * 6.5f, 0.35f, Rgb{170, 40, 40});
        return;
    case Held::Phial:
        L.Capsule(h + d * 0.5f, h + d * 3.2f, 1.1f, Rgb{140, 210, 230});
        L.Disc(h + d * 4, 0.6f, kWoodDark);
        return;
    case Held::Compass:
        L.Disc(h + d * 1.5f, 1.9f, kBrass);
        L.Capsule(h + d * 1.5f - n * 1.2f, h + d * 1.5f + n * 1.2f, 0.35f, Rgb{200, 40, 40});
        return;
    case Held::Keg:
        L.Poly({h + Pt{-4, -3}, h + Pt{4, -3}, h + Pt{4.8f, 0}, h + Pt{4, 3}, h + Pt{-4, 3}, h + Pt{-4.8f, 0}}, kWood);
        L.Capsule(h + Pt{-2, -3}, h + Pt{-2, 3}, 0.45f, kIron);
        L.Capsule(h + Pt{2, -3}, h + Pt{2, 3}, 0.45f, kIron);
        return;
    case Held::Rag:
        L.Poly({h + Pt{-1.5f, -1}, h + Pt{1.8f, -1.4f}, h + Pt{1.5f, 1.6f}, h + Pt{-1.2f, 1.8f}}, Rgb{235, 230, 200});
        return;
    case Held::Chart:
        L.Poly({h + n * 3 - d * 1, h + n * 3 + d * 6, h - n * 2 + d * 6, h - n * 2 - d * 1}, Rgb{235, 220, 170});
        L.Capsule(h + n * 1 + d * 1, h + n * 1 + d * 4, 0.35f, Rgb{90, 120, 170});
        L.Capsule(h - n * 0.5f + d * 2, h - n * 0.5f + d * 5, 0.35f, Rgb{170, 80, 60});
        return;
    case Held::Stick:
        L.Capsule(h - d * 1, h + d * 7, 0.5f, kWood);
        return;
    case Held::Knife:
        L.Capsule(h - d * 1, h + d * 0.5f, 0.6f, kWoodDark);
        L.Capsule(h + d * 0.5f, h + d * 3, 0.45f, kSteel);
        return;
    case Held::Wood:
        L.Capsule(h - d * 2.5f, h + d * 3.5f, 1.0f, Rgb{200, 160, 100});
        return;
    case Held::Dice:
        L.Poly({h + Pt{-1.2f, -1.2f}, h + Pt{1.2f, -1.2f}, h + Pt{1.2f, 1.2f}, h + Pt{-1.2f, 1.2f}}, kWhite);
        return;
    case Held::Cane:
        L.Capsule(h - d * 1, h + d * 14, 0.55f, kWoodDark);
        L.Capsule(h - d * 1, h - d * 1 + n * 2.2f, 0.6f, kWoodDark);
        return;
    case Held::Drumstick:
        L.Capsule(h - d * 0.5f, h + d * 5, 0.45f, Rgb{220, 190, 140});
        L.Disc(h + d * 5, 0.8f, Rgb{220, 190, 140});
        return;
    case Held::Rosary:
        for (int i = 0; i < 4; ++i)
            L.Disc(h + Pt{0, 1.0f + i * 1.1f}, 0.5f, Rgb{120, 70, 40});
        L.Capsule(h + Pt{-0.9f, 5.6f}, h + Pt{0.9f, 5.6f}, 0.4f, kBrass);
        L.Capsule(h + Pt{0, 4.8f}, h + Pt{0, 6.8f}, 0.4f, kBrass);
        return;
    case Held::Feed:
        L.Poly({h + Pt{-2, -0.5f}, h + Pt{2, -0.5f}, h + Pt{1.4f, 2.5f}, h + Pt{-1.4f, 2.5f}}, Rgb{170, 140, 90});
        L.Disc(h + Pt{0, -0.6f}, 1.4f, Rgb{220, 200, 90});
        return;
    }
}

// Called in two passes around the head. The pass with front false draws what hangs behind and must
// come before the skull; the one with front true draws the hair on the skull, over which DrawHead
// then paints the face.
void DrawHair(Layer& L, const FigureLook& look, const Skeleton& k, bool front)
{
    Pt c = k.head, u = k.headUp, f = k.headFwd;
    float r = k.d.headR;
    auto at = [&](float fu, float fv) { return c + f * fu - u * fv; }; // forward, down
    Rgb hair = look.hair;
    if (!front) {
        switch (look.hairStyle) {
        case HairStyle::Long:
            L.Poly({at(-1, -2), at(-r - 0.8f, -1), at(-r - 1.6f, r + 5.5f), at(-1.5f, r + 4.5f)}, hair);
            break;
        case HairStyle::Ponytail:
            L.Capsule(at(-r + 0.5f, -1.5f), at(-r - 3.6f, 3.5f), 1.3f, hair);
            break;
        case HairStyle::Braid:
            L.Capsule(at(-r + 0.8f, 0), at(-r - 1.2f, 8.5f), 1.1f, hair);
            L.Disc(at(-r - 1.2f, 9.2f), 1.0f, look.hatTrim);
            break;
        case HairStyle::Bob:
            L.Poly({at(-0.5f, -3), at(-r - 0.9f, -1), at(-r - 0.6f, 3.8f), at(0.5f, 3.8f)}, hair);
            break;
        // The other styles have nothing hanging behind the head.
        default:
            break;
        }
        return;
    }
    switch (look.hairStyle) {
    case HairStyle::Bald:
        L.Disc(at(-0.8f, -r + 1.4f), 0.7f, Lighten(look.skin, 90));
        return;
    case HairStyle::Curly:
        L.Disc(at(-0.8f, -1.2f), r + 1.0f, hair);
        for (int i = 0; i < 5; ++i)
            L.Disc(c + Dir(k.headAngle + 120 + i * 30) * (r + 0.6f), 1.3f, hair);
        break;
    default:
        // Set a little back and up from the head's centre and slightly larger, so that once the
        // face is painted over it a rim of hair remains at the top and back.
        L.Disc(at(-0.9f, -0.9f), r + 0.4f, hair);
        if (look.hairStyle == HairStyle::Topknot)
            L.Disc(at(-1.0f, -r - 1.4f), 1.7f, hair);
        break;
    }
}

// Drawn last on the head, over hair and face. The offsets are fixed pixels and do not follow the
// head's radius, so a build with a much larger or smaller head would need the hats checked.
void DrawHat(Layer& L, const FigureLook& look, const Skeleton& k)
{
    Pt c = k.head, u = k.headUp, f = k.headFwd;
    auto at = [&](float fu, float fv) { return c + f * fu - u * fv; }; // forward, down
    Rgb hat = look.hatColour, trim = look.hatTrim;
    switch (look.hat) {
    case HatStyle::None:
        return;
    case HatStyle::Tricorn:
        L.Poly({at(-6.2f, -3.0f), at(6.2f, -3.0f), at(4.3f, -5.3f), at(0, -8.6f), at(-4.3f, -5.3f)}, hat);
        L.Capsule(at(-6.0f, -3.1f), at(6.0f, -3.1f), 0.6f, trim);
        return;
    case HatStyle::Bicorne:
        L.Poly({at(-5.2f, -3.4f), at(5.2f, -3.4f), at(3.2f, -7.2f), at(0, -9.6f), at(-3.2f, -7.2f)}, hat);
        L.Capsule(at(-5.0f, -3.5f), at(5.0f, -3.5f), 0.55f, trim);
        L.Disc(at(0.6f, -6.0f), 1.1f, trim);
        return;
    case HatStyle::Bandana:
        L.Poly({at(4.6f, -1.6f), at(3.6f, -4.1f), at(0, -5.3f), at(-3.6f, -4.1f), at(-4.9f, -0.6f), at(-3.0f, 0.2f)},
               hat);
        L.Capsule(at(-4.2f, -1.0f), at(-7.0f, 1.6f), 0.8f, hat);
        L.Capsule(at(-4.2f, -1.0f), at(-6.4f, 3.2f), 0.8f, hat);
        L.Disc(at(1.0f, -3.6f), 0.6f, trim);
        L.Disc(at(-2.0f, -3.8f), 0.6f, trim);
        return;
    case HatStyle::Turban:
        L.Disc(at(-0.6f, -3.6f), 4.2f, hat);
        L.Capsule(at(-4.0f, -2.0f), at(4.0f, -3.4f), 0.7f, Darken(hat, 60));
        L.Disc(at(2.9f, -3.4f), 1.0f, trim);
        return;
    case HatStyle::Cap:
        L.Poly({at(-4.6f, -2.4f), at(-4.0f, -5.0f), at(0, -6.1f), at(3.6f, -5.0f), at(4.4f, -2.7f)}, hat);
        L.Capsule(at(2.2f, -2.6f), at(6.2f, -2.2f), 0.8f, Darken(hat, 70));
        return;
    case HatStyle::WideBrim:
        L.Capsule(at(-7.2f, -3.0f), at(7.2f, -3.0f), 0.9f, hat);
        L.Poly({at(-3.6f, -3.0f), at(-3.1f, -7.6f), at(3.1f, -7.6f), at(3.6f, -3.0f)}, hat);
        L.Capsule(at(-3.4f, -3.9f), at(3.4f, -3.9f), 0.6f, trim);
        L.Capsule(at(-2.4f, -6.0f), at(-7.6f, -10.0f), 0.9f, trim);
        return;
    case HatStyle::TopHat:
        L.Capsule(at(-5.2f, -3.4f), at(5.2f, -3.4f), 0.8f, hat);
        L.Poly({at(-3.3f, -3.4f), at(-3.3f, -10.6f), at(3.3f, -10.6f), at(3.3f, -3.4f)}, hat);
        L.Capsule(at(-3.2f, -4.6f), at(3.2f, -4.6f), 0.6f, trim);
        return;
    case HatStyle::Helmet:
    case HatStyle::HornedHelmet: {
        // A dome over the brow, leaving the face free.
        std::vector<Pt> dome;
        // Points from 100 degrees on one side of the head's up to 100 on the other, closed by a
        // straight edge below. Up for a head at angle A is Dir(180 - A): at 20 degrees that is
        // Dir(160), about (0.34, -0.94), which equals headUp.
        for (int a = -100; a <= 100; a += 20)
            dome.push_back(c + Dir(180 - k.headAngle + float(a)) * 4.9f - u * 0.6f);
        L.Poly(dome, kSteel);
        L.Capsule(at(-5.6f, -1.0f), at(5.6f, -1.0f), 0.9f, kSteel);
        if (look.hat == HatStyle::HornedHelmet) {
            L.Poly({at(-1.5f, -4.5f), at(-4.5f, -9.5f), at(-2.8f, -4.0f)}, trim);
            L.Poly({at(1.5f, -4.5f), at(4.5f, -9.5f), at(2.8f, -4.0f)}, trim);
        } else
            L.Capsule(at(-1.5f, -5.8f), at(2.5f, -5.6f), 0.8f, trim);
        return;
    }
    case HatStyle::Headscarf:
        L.Poly({at(3.8f, -3.2f), at(0.5f, -5.5f), at(-4.0f, -4.2f), at(-5.6f, 0), at(-4.6f, 5.2f), at(-1.8f, 5.0f),
                at(-1.6f, 1.0f), at(0.6f, -2.2f)},
               hat);
        L.Capsule(at(3.6f, -3.0f), at(-0.8f, -4.8f), 0.6f, trim);
        return;
    case HatStyle::Beret:
        L.Capsule(at(-5.0f, -4.0f), at(3.0f, -5.0f), 1.8f, hat);
        return;
    case HatStyle::FeatherBeret:
        L.Capsule(at(-5.0f, -4.0f), at(3.0f, -5.0f), 1.8f, hat);
        L.Capsule(at(-3.0f, -5.5f), at(-8.0f, -9.5f), 0.9f, trim);
        return;
    case HatStyle::Circlet:
        L.Capsule(at(-4.2f, -2.2f), at(4.2f, -2.6f), 0.6f, trim);
        L.Disc(at(4.0f, -2.8f), 0.9f, Rgb{200, 40, 60});
        return;
    case HatStyle::CookCap:
        L.Poly({at(-4.0f, -3.0f), at(-4.6f, -7.0f), at(-2.0f, -8.8f), at(1.2f, -8.8f), at(3.6f, -7.0f), at(3.8f, -3.0f)},
               kWhite);
        return;
    case HatStyle::Shako:
        L.Poly({at(-3.6f, -3.0f), at(-3.2f, -10.0f), at(3.2f, -10.0f), at(3.8f, -3.0f)}, hat);
        L.Capsule(at(2.4f, -3.0f), at(5.6f, -2.4f), 0.8f, Darken(hat, 70));
        L.Disc(at(0, -10.6f), 1.3f, trim);
        L.Capsule(at(-3.2f, -5.0f), at(3.4f, -5.0f), 0.5f, trim);
        return;
    case HatStyle::Hood:
        return; // drawn round the head, see DrawHead
    case HatStyle::StrawHat:
        L.Poly({at(-8.2f, -2.4f), at(8.2f, -2.4f), at(0.6f, -8.2f)}, hat);
        L.Capsule(at(-3.0f, -3.2f), at(3.4f, -3.2f), 0.5f, trim);
        return;
    case HatStyle::Headband:
        L.Capsule(at(-4.4f, -2.2f), at(4.4f, -2.6f), 0.8f, trim);
        L.Capsule(at(-4.2f, -2.2f), at(-6.8f, 0.4f), 0.6f, trim);
        return;
    }
}

// The order here is what makes the layers of the head work: back hair, hood, skull, front hair or
// hood edge, face, beard, eyes, then the hat. The head is a profile, so there is one eye and the
// nose sticks out forward.
void DrawHead(Layer& L, const FigureLook& look, const FigurePose& p, const Skeleton& k)
{
    Pt c = k.head, u = k.headUp, f = k.headFwd;
    float r = k.d.headR;
    auto at = [&](float fu, float fv) { return c + f * fu - u * fv; }; // forward, down
    Rgb skin = look.skin;
    DrawHair(L, look, k, false);
    if (look.hat == HatStyle::Hood && !p.noHat)
        L.Disc(at(-0.9f, -0.4f), r + 1.4f, look.hatColour);
    L.Disc(c, r, skin);
    // A worn hood replaces both the front hair and the separate face disc, and its edge covers the
    // back of the skull. With noHat set, the hood is left out and the hair appears again.
    if (look.hat == HatStyle::Hood && !p.noHat) {
        L.Poly({at(-1.2f, -r - 1.0f), at(-r - 1.3f, -1), at(-r - 0.5f, r + 1.2f), at(-1.0f, r + 0.6f), at(-2.2f, 0)},
               look.hatColour);
    } else if (look.hat != HatStyle::Headscarf || p.noHat) {
        DrawHair(L, look, k, true);
        // The face in front of the hair.
        L.Disc(at(0.9f, 0.7f), r - 0.5f, skin);
    }
    // A headscarf hides the front hair but still needs the face painted; DrawHat adds the cloth
    // later.
    if (look.hat == HatStyle::Headscarf && !p.noHat)
        L.Disc(at(0.9f, 0.7f), r - 0.5f, skin);
    L.Disc(at(r - 0.1f, 0.5f), 0.9f, skin); // the nose
    Rgb beard = look.beard;
    switch (look.beardStyle) {
    case BeardStyle::None:
        break;
    case BeardStyle::Stubble:
        L.Poly({at(-0.5f, 1.6f), at(3.8f, 1.9f), at(2.8f, 4.0f), at(0.2f, 4.0f)}, Darken(skin, 60));
        break;
    case BeardStyle::Moustache:
        L.Capsule(at(1.8f, 1.8f), at(4.1f, 1.5f), 0.75f, beard);
        break;
    case BeardStyle::Full:
        L.Poly({at(-1.2f, 0.6f), at(0.8f, 1.6f), at(4.4f, 1.4f), at(3.8f, 4.8f), at(0.6f, 5.3f), at(-1.6f, 3.2f)}, beard);
        break;
    case BeardStyle::Goatee:
        L.Disc(at(3.0f, 4.0f), 1.2f, beard);
        L.Capsule(at(2.2f, 1.8f), at(4.0f, 1.6f), 0.5f, beard);
        break;
    case BeardStyle::Long:
        L.Poly({at(-0.8f, 1.0f), at(4.4f, 1.4f), at(3.4f, 9.0f), at(1.2f, 9.6f), at(-0.4f, 4.0f)}, beard);
        break;
    }
    // Eyes, mouth and what sits on the face.
    Pt eye = at(1.9f, -0.5f);
    // The patch takes the eye's place, so a figure with one shows no change when the pose shuts
    // its eyes.
    if (look.eyepatch) {
        L.Disc(eye, 1.1f, kEye);
        L.Capsule(eye, at(-2.5f, -3.0f), 0.4f, kEye);
    } else if (p.eyesShut)
        L.Capsule(eye + f * -0.6f, eye + f * 0.8f, 0.45f, kEye);
    else
        L.Disc(eye, 0.75f, kEye);
    if (look.glasses) {
        L.Capsule(at(1.0f, -1.6f), at(3.2f, -1.6f), 0.35f, Rgb{210, 210, 220});
        L.Capsule(at(1.0f, 0.5f), at(3.2f, 0.5f), 0.35f, Rgb{210, 210, 220});
        L.Capsule(at(-1.5f, -0.6f), at(1.0f, -0.6f), 0.35f, Rgb{210, 210, 220});
    }
    if (look.mask)
        L.Capsule(at(-0.2f, -0.7f), at(4.4f, -0.7f), 1.0f, Rgb{30, 30, 40});
    if (p.mouthOpen)
        L.Disc(at(2.9f, 2.4f), 0.8f, Rgb{120, 30, 30});
    if (look.earring)
        L.Disc(at(-0.6f, 2.0f), 0.6f, kBrass);
    if (!p.noHat)
        DrawHat(L, look, k);
}

// The far leg is darkened for depth and gets no rim, because the near leg is drawn over it and
// brings its own.
void DrawLeg(Layer& L, const FigureLook& look, const Skeleton& k, Pt hip, Pt knee, Pt ankle, bool far)
{
    Rgb legs = far ? Darken(look.legs, 50) : look.legs;
    Rgb boots = far ? Darken(look.boots, 50) : look.boots;
    float r = k.d.legR;
    // The boot begins 45 percent of the way from knee to ankle.
    Pt mid = knee + (ankle - knee) * 0.45f;
    if (!far) {
        // A dark rim parts the near leg from the far one.
        L.Capsule(hip + Pt{0, 1.5f}, knee, r + 0.9f, Darken(look.legs, 150));
        L.Capsule(knee, ankle, r + 0.8f, Darken(look.boots, 150));
    }
    // Covers the middle of the rim and leaves about 0.7 pixels of it on either side, as its radius
    // is r + 0.2 against r + 0.9. The rim has to be drawn first.
    L.Capsule(hip, knee, r + 0.2f, legs);
    L.Capsule(knee, mid, r, legs);
    L.Capsule(mid, ankle, r * 0.95f, boots);
    // The foot points forward along the ground, whatever the shin does.
    Pt toe = ankle + Pt{3.0f, 0.6f};
    L.Capsule(ankle + Pt{-0.4f, 0.4f}, toe, 1.2f, boots);
}

void DrawArm(Layer& L, const FigureLook& look, const Skeleton& k, Pt elbow, Pt hand, bool far)
{
    Rgb sleeve = far ? Darken(look.sleeve, 50) : look.sleeve;
    Rgb skin = far ? Darken(look.skin, 40) : look.skin;
    float r = k.d.armR;
    if (!far) {
        // A dark rim parts the near arm from the body.
        Rgb rim = Darken(look.sleeve, 150);
        // Starts 35 percent down the upper arm, so that the shoulder runs into the coat without a
        // dark edge.
        L.Capsule(k.shoulderJoint + (elbow - k.shoulderJoint) * 0.35f, elbow, r + 1.0f, rim);
        L.Capsule(elbow, hand, r + 0.9f, rim);
    }
    L.Capsule(k.shoulderJoint, elbow, r + 0.25f, sleeve);
    L.Capsule(elbow, hand, r, sleeve);
    L.Disc(hand, r + 0.35f, skin);
}

void DrawTorso(Layer& L, const FigureLook& look, const Skeleton& k)
{
    const Dims& d = k.d;
    Pt f = k.fwd, u = k.up;
    std::vector<Pt> torso = TorsoShape(k);
    L.Poly(torso, look.coat);
    // This disc and the next round off the corners of the four-sided torso at the shoulders and
    // the hips.
    L.Disc(k.shoulder - u * 1.0f, d.chest / 2 - 0.3f, look.coat);
    L.Disc(u * 0.5f, d.waist / 2 - 0.2f, look.coat);
    // A belly for the stout build: a disc set forward of the spine, 5.75 pixels in radius for its
    // waist of 11.5.
    if (look.build == Build::Stout)
        L.Disc(u * 4.0f + f * 2.2f, d.waist / 2, look.coat);
    // The shirt at the chest, or a striped shirt over the whole torso.
    if (look.stripes) {
        // The stripes lie across the spine at heights 2.0, 4.6, 7.2 and 9.8 above the hip and take
        // the colour of the hat's trim, as does the sash.
        for (int i = 0; i < 4; ++i) {
            float t = 2.0f + i * 2.6f;
            L.Capsule(u * t - f * (d.waist / 2 - 0.2f), u * t + f * (d.waist / 2 + 0.4f), 0.55f, look.hatTrim);
        }
    } else
        L.Poly({k.shoulder + f * (d.chest / 2 - 0.2f), k.shoulder + f * (d.chest / 2 - 2.4f), u * 5.0f + f * (d.waist / 2 - 0.8f),
                u * 5.0f + f * (d.waist / 2 + 0.2f)},
               look.shirt);
    // Armour, apron and belt go on in this order, each over the last. The belt therefore stays
    // visible across an apron.
    if (look.armour) {
        L.Poly({u * 1.5f + f * (d.waist / 2 + 0.4f), k.shoulder + f * (d.chest / 2 + 0.3f) - u * 1.2f,
                k.shoulder - f * (d.chest / 2 - 0.5f) - u * 1.2f, u * 1.5f - f * (d.waist / 2 - 0.4f)},
               kSteel);
        L.Capsule(k.shoulder + f * 1.0f - u * 3.5f, u * 3.0f + f * 2.0f, 0.5f, Lighten(kSteel, 120));
    }
    // The lower edge lies below the hip along the torso's axis, so it swings with the lean. The
    // torso is drawn after both legs, which puts the apron in front of the thighs.
    if (look.apron)
        L.Poly({k.shoulder + f * (d.chest / 2 + 0.2f) - u * 1.5f, k.shoulder + f * (d.chest / 2 - 2.0f) - u * 1.5f,
                f * (d.waist / 2 - 2.0f) - u * 6.0f, f * (d.waist / 2 + 0.6f) - u * 7.5f},
               kWhite);
    L.Capsule(u * 1.2f - f * (d.waist / 2 - 0.4f), u * 1.2f + f * (d.waist / 2 - 0.2f), 0.9f,
              look.sash ? look.hatTrim : look.belt);
    if (look.sash)
        L.Capsule(u * 1.0f - f * (d.waist / 2), u * 1.0f - f * (d.waist / 2 + 2.5f) - u * 4.0f, 0.8f, look.hatTrim);
}

void DrawSkirt(Layer& L, const FigureLook& look, const Skeleton& k, bool coatTails)
{
    const Dims& d = k.d;
    Pt f = k.fwd;
    // The hem follows the legs: it reaches 2 pixels beyond the foremost of the knees and a point
    // 70 percent of the way down the front shin. The next line does the same behind.
    float front = std::max({k.kneeF.x, k.kneeB.x, k.ankleF.x * 0.7f + k.kneeF.x * 0.3f}) + 2.0f;
    float back = std::min({k.kneeF.x, k.kneeB.x, k.ankleB.x * 0.7f + k.kneeB.x * 0.3f}) - 2.0f;
    // As y grows downwards, max picks the lower leg. Standing straight in the normal build, with
    // knees at 8 and ankles at 16, the tails end at 9 and a dress at 13.5.
    float hem = coatTails ? std::max(k.kneeF.y, k.kneeB.y) + 1.0f : std::max(k.ankleF.y, k.ankleB.y) - 2.5f;
    if (coatTails) {
        // Tails hang behind from the waist to the knees.
        L.Poly({f * (d.waist / 2 - 1.5f) + Pt{0, -1}, Pt{std::max(k.kneeF.x, 0.0f) + 1.0f, hem},
                Pt{std::min(back, -3.0f), hem - 0.5f}, f * (-d.waist / 2) + Pt{0, -1}},
               look.coat);
        return;
    }
    // The limits of 4.5 keep a dress wide when the legs are together. In the straight stance
    // above, front would be 0.7 + 2 = 2.7 and is widened to 4.5.
    L.Poly({f * (d.waist / 2) + Pt{0, -1.5f}, Pt{std::max(front, 4.5f), hem}, Pt{std::min(back, -4.5f), hem},
            f * (-d.waist / 2) + Pt{0, -1.5f}},
           look.coat);
    L.Capsule(Pt{std::min(back, -4.5f) + 0.5f, hem - 0.6f}, Pt{std::max(front, 4.5f) - 0.5f, hem - 0.6f}, 0.6f,
              Darken(look.coat, 60));
}

void DrawScabbard(Layer& L, const FigureLook& look, const Skeleton& k)
{
    Pt f = k.fwd, u = k.up;
    Pt top = u * 1.6f - f * (k.d.waist / 2 - 0.6f);
    // Roughly matched to the blades that DrawWeapon draws: long for three of them, short for the
    // dagger and 9 for the rest.
    float len = look.weapon == Weapon::Rapier || look.weapon == Weapon::Katana || look.weapon == Weapon::Broadsword ? 11.5f
                : look.weapon == Weapon::Dagger                                                                  ? 4.5f
                                                                                                                 : 9.0f;
    // Points down and behind the figure. It is a fixed direction, so the scabbard's top moves with
    // the waist but its slant ignores the lean.
    Pt d = Dir(-35);
    L.Capsule(top, top + d * len, 0.8f, Rgb{60, 40, 30});
    // The grip of the sheathed weapon, sticking out on the side away from the scabbard.
    L.Capsule(top - d * 0.8f, top - d * 2.6f, 0.7f, kBrass);
}

// Stands the figure on the ground: its lowest point touches it.
Transform Stand(const Skeleton& k, const FigurePose& pose)
{
    Transform xf;
    xf.flip = pose.facingAway;
    xf.c = std::cos(Rad(pose.rot));
    xf.s = std::sin(Rad(pose.rot));
    float lowest = -1e9f;
    // Tracks the greatest frame y, which is the lowest point, with the shape's radius added. It
    // relies on tx and ty still being 0, so they may be set only after the last call.
    auto low = [&](Pt p, float r) { lowest = std::max(lowest, xf.Map(p).y + r); };
    // Feet, knees, torso and head are measured, so a kneeling or fallen figure rests on whichever
    // is lowest. Hands and held things are left out and can reach below the ground.
    low(k.ankleF + Pt{0, 1.6f}, 0);
    low(k.ankleB + Pt{0, 1.6f}, 0);
    low(k.ankleF + Pt{3.0f, 0.6f}, 1.2f);
    low(k.ankleB + Pt{3.0f, 0.6f}, 1.2f);
    low(k.kneeF, k.d.legR);
    low(k.kneeB, k.d.legR);
    for (Pt p : TorsoShape(k))
        low(p, 0.5f);
    low(k.head, k.d.headR);
    xf.tx = pose.x;
    // Standing straight in the normal build, the toe is lowest at 16 + 0.6 + 1.2 = 17.8, so with
    // ground 100 and no lift the hip goes to 82.2. A lift raises the figure by that many pixels.
    xf.ty = pose.ground - pose.lift - lowest;
    return xf;
}

FigurePlacement Placement(const Skeleton& k, const Transform& xf)
{
    // Everything is given in frame co-ordinates, already mirrored and turned, so callers can
    // attach effects to it directly. The chest is taken at 60 percent of the way from hip to
    // shoulder.
    FigurePlacement where;
    where.hipX = xf.tx;
    where.hipY = xf.ty;
    where.handF = xf.Map(k.handF);
    where.handB = xf.Map(k.handB);
    where.head = xf.Map(k.head);
    where.chest = xf.Map(k.shoulder * 0.6f);
    return where;
}

} // namespace

// Moves a colour off the transparent key, so that a painted pixel is not taken for an empty one.
// From 248 up, red and blue become 31 in five bits, and green below 4 becomes 0 in six; raising it
// to 8 gives step 2. So (255, 0, 255) turns into (255, 8, 255), and other colours pass unchanged.
Rgb SafeFigureColour(Rgb c)
{
    // The 16-bit key is 31, 0, 31: keep green out of its lowest step.
    if (c.r >= 248 && c.b >= 248 && c.g < 4)
        c.g = 8;
    return c;
}

// Gives the same placement as PaintFigure for the same look and pose, but draws nothing. Both must
// keep going through Pose and Stand for that to hold.
FigurePlacement PlaceFigure(const FigureLook& look, const FigurePose& pose)
{
    Skeleton k = Pose(look, pose);
    return Placement(k, Stand(k, pose));
}

FigurePlacement PaintFigure(Canvas& frame, const FigureLook& look, const FigurePose& pose)
{
    Skeleton k = Pose(look, pose);
    Layer L(frame.Width(), frame.Height());
    L.tint = pose.tint;
    // Stand needs the finished joints, and the layer needs the transform before the first local
    // shape is drawn.
    Transform xf = Stand(k, pose);
    L.xf = xf;

    bool holdsWeaponF = pose.heldF == Held::Weapon, holdsWeaponB = pose.heldB == Held::Weapon;
    bool twoHanded = look.weapon == Weapon::Musket || look.weapon == Weapon::Axe || look.weapon == Weapon::Glaive ||
                     look.weapon == Weapon::Staff;
    // Found from the local joints, as the held things are drawn in local co-ordinates and the
    // layer turns them together with the body.
    float angleF = pose.heldAngleF == kAlongArm ? AngleOf(k.handF - k.elbowF) : pose.heldAngleF;
    float angleB = pose.heldAngleB == kAlongArm ? AngleOf(k.handB - k.elbowB) : pose.heldAngleB;

    // Drawn first, so that everything else lies over it. Leaning back pushes the lower corner
    // further behind: a lean of -12 adds -2, which takes the normal build from -7.5 to -9.5.
    if (look.cape)
        L.Poly({k.shoulder + k.fwd * 1.5f, k.shoulder - k.fwd * (k.d.chest / 2 + 0.5f),
                Pt{-k.d.waist / 2 - 4.0f + (pose.lean < 0 ? pose.lean / 6 : 0), 9.0f}, Pt{-1.0f, 8.0f}},
               Darken(look.hatTrim, 40));
    // From here on the order is the depth order. The far arm with its held thing comes first, then
    // the far leg, the near leg and the torso, and the near arm with its thing ends up in front of
    // all of them.
    DrawArm(L, look, k, k.elbowB, k.handB, true);
    DrawHeld(L, pose.heldB, k.handB, angleB, look);
    DrawLeg(L, look, k, k.hipB, k.kneeB, k.ankleB, true);
    // Coat tails go between the two legs, so the near leg stays in front of them. A dress goes
    // over both legs and replaces the tails when both are set.
    if (look.longCoat && !look.dress)
        DrawSkirt(L, look, k, true);
    DrawLeg(L, look, k, k.hipF, k.kneeF, k.ankleF, false);
    if (look.dress)
        DrawSkirt(L, look, k, false);
    // The scabbard with its grip stands for a sheathed weapon, so it is left out while either hand
    // holds the weapon.
    if (IsBlade(look.weapon) && !holdsWeaponF && !holdsWeaponB && !twoHanded)
        DrawScabbard(L, look, k);
    DrawTorso(L, look, k);
    DrawHead(L, look, pose, k);
    DrawArm(L, look, k, k.elbowF, k.handF, false);
    DrawHeld(L, pose.heldF, k.handF, angleF, look);
    // Composite does not tint the outline, so the flash has to choose a lighter one here. The
    // other tints keep the dark one.
    L.Composite(frame, pose.tint == Tint::Flash ? Rgb{150, 140, 120} : kOutline);
    return Placement(k, xf);
}

// (x, y) is the anchor, mostly the point where the thing stands, and the parts are offsets from
// it. The meaning of phase depends on the kind, and several kinds ignore it.
void PaintScenery(Canvas& frame, Scenery what, float x, float y, float phase)
{
    Layer L(frame.Width(), frame.Height());
    Pt o{x, y};
    switch (what) {
    case Scenery::Rope:
        // The upper end stays 60 pixels above the anchor, while phase moves the lower end
        // sideways.
        L.CapsuleAt(o + Pt{0, -60}, o + Pt{phase, 0}, 0.6f, Rgb{200, 170, 110});
        break;
    case Scenery::Wheel: {
        // A ship's wheel on its post; phase turns it (degrees).
        L.CapsuleAt(o, o + Pt{0, -14}, 1.2f, kWoodDark);
        Pt c = o + Pt{0, -17};
        // Eight spokes, 45 degrees apart, so the picture repeats with each 45 degrees of phase.
        // They reach 8 pixels out, past the rim at 5.8, and so form the handles.
        for (int i = 0; i < 8; ++i) {
            Pt d = Dir(phase + i * 45.0f);
            L.CapsuleAt(c, c + d * 8.0f, 0.55f, kWood);
            L.DiscAt(c + d * 8.0f, 0.9f, kWood);
        }
        // The rim is a ring of 24 short capsules of 15 degrees each. It does not depend on phase,
        // since a turned circle looks the same.
        for (int i = 0; i < 24; ++i)
            L.CapsuleAt(c + Dir(i * 15.0f) * 5.8f, c + Dir((i + 1) * 15.0f) * 5.8f, 0.7f, kWoodDark);
        L.DiscAt(c, 1.6f, kBrass);
        break;
    }
    case Scenery::Cannon:
        L.PolyAt({o + Pt{-6, 0}, o + Pt{6, 0}, o + Pt{5, -4}, o + Pt{-5, -4}}, kWoodDark);
        L.DiscAt(o + Pt{-4, -0.5f}, 1.8f, kIron);
        L.DiscAt(o + Pt{4, -0.5f}, 1.8f, kIron);
        // The breech towards the gun crew, the muzzle out; phase: the recoil.
        L.CapsuleAt(o + Pt{-5 + phase, -6}, o + Pt{9 + phase, -7.5f}, 2.2f, kIron);
        L.DiscAt(o + Pt{-6 + phase, -6}, 2.6f, kIron);
        L.DiscAt(o + Pt{-8.5f + phase, -6}, 0.9f, kIron);
        L.DiscAt(o + Pt{10.5f + phase, -7.6f}, 1.4f, kIron);
        break;
    case Scenery::Desk:
        L.PolyAt({o + Pt{-6, -13}, o + Pt{6, -13}, o + Pt{6, -11.5f}, o + Pt{-6, -11.5f}}, kWood);
        L.CapsuleAt(o + Pt{-5, -11}, o + Pt{-5, 0}, 0.8f, kWoodDark);
        L.CapsuleAt(o + Pt{5, -11}, o + Pt{5, 0}, 0.8f, kWoodDark);
        L.PolyAt({o + Pt{-4, -14.5f}, o + Pt{2, -14.5f}, o + Pt{2.5f, -13}, o + Pt{-3.5f, -13}}, Rgb{240, 235, 210});
        L.CapsuleAt(o + Pt{4, -13.5f}, o + Pt{4, -16}, 0.8f, kEye);
        break;
    case Scenery::Plank:
        L.PolyAt({o + Pt{-9, -3}, o + Pt{9, -3}, o + Pt{9, 0}, o + Pt{-9, 0}}, Rgb{190, 150, 90});
        // Phase slides this along the plank, from its middle.
        L.DiscAt(o + Pt{phase, -3.4f}, 0.6f, kIron);
        break;
    case Scenery::Pot:
        L.CapsuleAt(o + Pt{-4, 0}, o + Pt{-3, -3}, 0.6f, kIron);
        L.CapsuleAt(o + Pt{4, 0}, o + Pt{3, -3}, 0.6f, kIron);
        L.PolyAt({o + Pt{-5, -9}, o + Pt{5, -9}, o + Pt{4.5f, -3}, o + Pt{-4.5f, -3}}, Rgb{60, 60, 66});
        L.CapsuleAt(o + Pt{-5.5f, -9}, o + Pt{5.5f, -9}, 0.7f, kIron);
        L.DiscAt(o + Pt{0, 1.0f}, 2.0f, Rgb{240, 140, 40});
        L.DiscAt(o + Pt{0, 0.8f}, 1.0f, Rgb{255, 220, 80});
        break;
    case Scenery::Chicken: {
        // A phase away from 0 lifts the body a little, and a positive one lowers the head. At
        // phase 5 the body's centre goes from 3 to 4.5 above the anchor while the head's drops
        // from 6.5 to 3.
        Pt b = o + Pt{0, -3 - std::fabs(phase) * 0.3f};
        Rgb feather{245, 240, 225};
        L.PolyAt({b + Pt{-3.5f, -2}, b + Pt{2, -2.5f}, b + Pt{2.5f, 1.5f}, b + Pt{-2.5f, 2}}, feather);
        Pt h = b + Pt{3.0f, -3.5f + phase};
        L.DiscAt(h, 1.5f, feather);
        L.PolyAt({h + Pt{1.2f, -0.4f}, h + Pt{3.0f, 0.3f}, h + Pt{1.2f, 0.8f}}, Rgb{240, 170, 40});
        L.DiscAt(h + Pt{0, -1.6f}, 0.7f, Rgb{220, 40, 40});
        L.CapsuleAt(b + Pt{-0.5f, 2}, b + Pt{-0.5f, 3.4f}, 0.4f, Rgb{240, 170, 40});
        L.CapsuleAt(b + Pt{1.0f, 2}, b + Pt{1.0f, 3.4f}, 0.4f, Rgb{240, 170, 40});
        L.PolyAt({b + Pt{-3.5f, -2}, b + Pt{-5.2f, -4.5f}, b + Pt{-4.2f, 0.2f}}, feather);
        break;
    }
    case Scenery::Stool:
        L.PolyAt({o + Pt{-3.5f, -9}, o + Pt{3.5f, -9}, o + Pt{3.5f, -7.5f}, o + Pt{-3.5f, -7.5f}}, kWood);
        L.CapsuleAt(o + Pt{-2.5f, -7.5f}, o + Pt{-3.2f, 0}, 0.6f, kWoodDark);
        L.CapsuleAt(o + Pt{2.5f, -7.5f}, o + Pt{3.2f, 0}, 0.6f, kWoodDark);
        break;
    case Scenery::Drum:
        L.PolyAt({o + Pt{-3.5f, -4}, o + Pt{3.5f, -4}, o + Pt{3.5f, 2}, o + Pt{-3.5f, 2}}, Rgb{190, 50, 40});
        L.CapsuleAt(o + Pt{-3.5f, -4}, o + Pt{3.5f, -4}, 0.8f, Rgb{235, 225, 200});
        L.CapsuleAt(o + Pt{-3, -3}, o + Pt{3, 1.5f}, 0.4f, kBrass);
        L.CapsuleAt(o + Pt{3, -3}, o + Pt{-3, 1.5f}, 0.4f, kBrass);
        break;
    case Scenery::Barrel:
        L.PolyAt({o + Pt{-4, 0}, o + Pt{4, 0}, o + Pt{4.8f, -5}, o + Pt{4, -10}, o + Pt{-4, -10}, o + Pt{-4.8f, -5}}, kWood);
        L.CapsuleAt(o + Pt{-4.5f, -2.5f}, o + Pt{4.5f, -2.5f}, 0.5f, kIron);
        L.CapsuleAt(o + Pt{-4.5f, -7.5f}, o + Pt{4.5f, -7.5f}, 0.5f, kIron);
        break;
    case Scenery::Cat: {
        // A ginger cat held in the arms, o its middle; phase 1 lifts its head, 2 stretches it.
        Rgb fur{230, 140, 50}, white{245, 240, 230};
        // These compare exactly, so phase has to be precisely 1 or 2; values in between give the
        // resting cat.
        float up = phase == 1 ? -1.5f : 0, stretch = phase == 2 ? 2.0f : 0;
        L.PolyAt({o + Pt{-4.5f - stretch, -1}, o + Pt{3, -2}, o + Pt{3.5f, 2.5f}, o + Pt{-4, 3}}, fur);
        Pt h = o + Pt{4.5f, -3.0f + up};
        L.DiscAt(h, 2.6f, fur);
        L.PolyAt({h + Pt{-1.6f, -1.4f}, h + Pt{-1.2f, -4.4f}, h + Pt{0.2f, -1.9f}}, fur);
        L.PolyAt({h + Pt{0.6f, -1.9f}, h + Pt{2.2f, -4.2f}, h + Pt{2.4f, -0.9f}}, fur);
        L.DiscAt(h + Pt{1.2f, 0.9f}, 1.1f, white);
        L.DiscAt(h + Pt{1.0f, -0.6f}, 0.5f, kEye);
        L.CapsuleAt(o + Pt{-4.0f - stretch, 1}, o + Pt{-7.0f - stretch, -3.0f + up}, 0.8f, fur);
        L.CapsuleAt(o + Pt{-1, -0.5f}, o + Pt{1, -0.5f}, 0.55f, Rgb{200, 110, 40});
        break;
    }
    case Scenery::Lute: {
        // Held across the body: o is the body of the lute, phase tilts the neck.
        Pt d = Dir(110 + phase);
        L.CapsuleAt(o, o + d * 9.0f, 0.7f, kWoodDark);
        L.CapsuleAt(o + d * 9.0f, o + d * 10.5f + Normal(d) * -1.0f, 0.7f, kWoodDark);
        L.DiscAt(o, 3.2f, Rgb{200, 130, 60});
        L.DiscAt(o + d * 1.0f, 0.9f, kWoodDark);
        break;
    }
    }
    L.Composite(frame, kOutline);
}

// The outline has the disc's own colour, so the result is a plain disc about one pixel larger all
// round. PaintCapsule does the same.
void PaintDisc(Canvas& frame, float x, float y, float radius, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    L.DiscAt({x, y}, radius, colour);
    L.Composite(frame, colour);
}

void PaintCapsule(Canvas& frame, float x0, float y0, float x1, float y1, float radius, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    L.CapsuleAt({x0, y0}, {x1, y1}, radius, colour);
    L.Composite(frame, colour);
}

void PaintArc(Canvas& frame, float cx, float cy, float radius, float fromDeg, float toDeg, float width, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    // About one piece for every 8 degrees and at least two, so 120 degrees gives 15 pieces. The
    // sweep may run either way, since only its size is used here and its sign is kept below.
    int steps = std::max(2, int(std::fabs(toDeg - fromDeg) / 8));
    for (int i = 0; i < steps; ++i) {
        float t0 = float(i) / steps, t1 = float(i + 1) / steps;
        float a0 = fromDeg + (toDeg - fromDeg) * t0, a1 = fromDeg + (toDeg - fromDeg) * t1;
        // Thinner towards the start: the trail fades behind the blade.
        float w = width * (0.35f + 0.65f * t1);
        L.CapsuleAt(Pt{cx, cy} + Dir(a0) * radius, Pt{cx, cy} + Dir(a1) * radius, w / 2, colour);
    }
    L.Composite(frame, Lighten(colour, 120));
}

void PaintBurst(Canvas& frame, float x, float y, float size, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    std::vector<Pt> star;
    // Sixteen corners, 22.5 degrees apart, alternate between the full size and 45 percent of it,
    // which makes eight spikes. The added 11 degrees tilts the star slightly.
    for (int i = 0; i < 16; ++i) {
        float r = (i % 2 == 0 ? size : size * 0.45f);
        star.push_back(Pt{x, y} + Dir(i * 22.5f + 11) * r);
    }
    L.PolyAt(star, colour);
    L.DiscAt({x, y}, size * 0.3f, kWhite);
    L.Composite(frame, Darken(colour, 90));
}

void PaintSparkle(Canvas& frame, float x, float y, float size, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    // Four points at full size with notches between them at 28 percent, listed in order round the
    // star so that the outline does not cross itself.
    L.PolyAt({{x, y - size}, {x + size * 0.28f, y - size * 0.28f}, {x + size, y}, {x + size * 0.28f, y + size * 0.28f},
              {x, y + size}, {x - size * 0.28f, y + size * 0.28f}, {x - size, y}, {x - size * 0.28f, y - size * 0.28f}},
             colour);
    L.Composite(frame, Lighten(colour, 150));
}

void PaintSpeedLines(Canvas& frame, float x0, float x1, float y, int count, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    for (int i = 0; i < count; ++i) {
        float yy = y + (i - count / 2.0f) * 4.0f;
        // Shortens both ends by 0, 2, 4, 1, 3 and then again from 0, so the lines look uneven yet
        // come out the same in each call. A count of 0 or less draws none.
        float shift = float((i * 7) % 5);
        L.CapsuleAt({x0 + shift, yy}, {x1 - shift, yy}, 0.45f, colour);
    }
    L.Composite(frame, Lighten(colour, 160));
}

void PaintBolt(Canvas& frame, float x0, float y0, float x1, float y1, int seed, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    // The shape depends on the seed and the end points alone, so the same arguments repeat the
    // same bolt and a new seed changes it. Unsigned arithmetic wraps round by definition, so large
    // products are fine.
    uint32_t s = uint32_t(seed) * 2654435761u + 12345;
    auto next = [&]() {
        s = s * 1103515245u + 12345u;
        // Gives -0.5 up to 0.49. The upper bits are used because the low bits of such a generator
        // repeat after short cycles.
        return float((s >> 16) % 100) / 100.0f - 0.5f;
    };
    Pt a{x0, y0};
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / steps;
        Pt b{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t};
        // Bends the inner joints by up to 3 pixels in x and y. The last one is left alone so that
        // the bolt ends exactly at (x1, y1). Inside braces the two calls run from left to right,
        // so x takes the first number on any compiler.
        if (i < steps)
            b = b + Pt{next() * 6, next() * 6};
        L.CapsuleAt(a, b, 0.8f, colour);
        a = b;
    }
    L.Composite(frame, Lighten(colour, 170));
}

void PaintSplash(Canvas& frame, float x, float y, float size, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    for (int i = 0; i < 7; ++i) {
        // Seven jets from 120 to 240 degrees, a fan around 180, which is straight up. Every other
        // jet is thicker, and a lighter drop sits just beyond the end of each.
        float a = 120 + i * 20.0f;
        Pt d = Dir(a);
        L.CapsuleAt({x, y}, Pt{x, y} + d * size, 0.9f + (i % 2) * 0.5f, colour);
        L.DiscAt(Pt{x, y} + d * (size + 1.6f), 1.0f, Lighten(colour, 100));
    }
    L.Composite(frame, Darken(colour, 70));
}

void PaintPuff(Canvas& frame, float x, float y, float size, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    // One large disc with a smaller one on either side; they share a layer, so the outline runs
    // round the whole cloud.
    L.DiscAt({x, y}, size, colour);
    L.DiscAt({x - size * 0.8f, y + size * 0.3f}, size * 0.7f, colour);
    L.DiscAt({x + size * 0.8f, y + size * 0.2f}, size * 0.65f, colour);
    L.Composite(frame, Darken(colour, 60));
}

void PaintNote(Canvas& frame, float x, float y, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    L.DiscAt({x, y}, 1.3f, colour);
    L.CapsuleAt({x + 1.0f, y}, {x + 1.0f, y - 5}, 0.45f, colour);
    L.CapsuleAt({x + 1.0f, y - 5}, {x + 3.0f, y - 3.5f}, 0.45f, colour);
    L.Composite(frame, kOutline);
}

void PaintDrop(Canvas& frame, float x, float y, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    L.PolyAt({{x, y - 2.2f}, {x + 1.2f, y}, {x, y + 1.3f}, {x - 1.2f, y}}, colour);
    L.Composite(frame, Darken(colour, 90));
}

void PaintStars(Canvas& frame, float x, float y, float turn, Rgb colour)
{
    for (int i = 0; i < 3; ++i) {
        // Three sparkles 120 degrees apart on a flat ellipse, 5 pixels wide and 1.6 high to each
        // side, which looks like a ring seen from the side. Each one is composited by itself, so a
        // later one can cover the outline of an earlier one.
        float a = turn + i * 120.0f;
        PaintSparkle(frame, x + std::cos(Rad(a)) * 5.0f, y + std::sin(Rad(a)) * 1.6f, 1.8f, colour);
    }
}

void PaintMark(Canvas& frame, float x, float y, char mark, Rgb colour)
{
    Layer L(frame.Width(), frame.Height());
    // The top of the question mark is y - 3 - 1.8 - 0.6, which is 1.1 at the limit. That leaves
    // the topmost row of the frame for the outline.
    y = std::max(y, 6.5f); // kept inside the frame
    if (mark == '!') {
        L.CapsuleAt({x, y - 4}, {x, y - 0.5f}, 0.7f, colour);
        L.DiscAt({x, y + 1.6f}, 0.7f, colour);
    } else {
        // Any character other than '!' draws a question mark. Its hook is seven pieces of 40
        // degrees around (x, y - 3), clockwise from the left over the top to just past the bottom.
        // Here 0 degrees is up, unlike in Dir.
        for (int i = 0; i < 7; ++i)
            L.CapsuleAt({x + std::sin(Rad(i * 40.0f - 90)) * 1.8f, y - 3 - std::cos(Rad(i * 40.0f - 90)) * 1.8f},
                        {x + std::sin(Rad(i * 40.0f - 50)) * 1.8f, y - 3 - std::cos(Rad(i * 40.0f - 50)) * 1.8f}, 0.6f,
                        colour);
        L.CapsuleAt({x, y - 1.2f}, {x, y - 0.2f}, 0.6f, colour);
        L.DiscAt({x, y + 1.7f}, 0.65f, colour);
    }
    L.Composite(frame, kOutline);
}

void PaintCoin(Canvas& frame, float x, float y, float turn)
{
    Layer L(frame.Width(), frame.Height());
    // Half the visible width of a coin turning about its upright axis: 1.6 face on, 0.8 at 60
    // degrees, and held at 0.4 when edge on. The height does not change.
    float w = std::max(0.4f, std::fabs(std::cos(Rad(turn))) * 1.6f);
    L.PolyAt({{x - w, y - 1.6f}, {x + w, y - 1.6f}, {x + w, y + 1.6f}, {x - w, y + 1.6f}}, Rgb{240, 200, 60});
    L.Composite(frame, Rgb{150, 110, 20});
}

} // namespace sample
