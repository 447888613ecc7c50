/*
 * Paints one frame of an animation strip at a time: people walking, fighting, working, praying or
 * falling, and a rat. DrawStripFrame builds a Scene for the frame and passes it to the function
 * for the strip. Such a function usually takes a fresh pose, bends it for the frame number, asks
 * Place where the body will be, paints scenery and trails that belong behind, paints the figure,
 * and adds sparks, smoke or sweat on top. No state survives between frames, so they can be drawn
 * in any order. Many frame numbers index fixed tables directly and must stay within their length.
 */
#include "tools/sample/FigureActions.h"

#include "ui/FigureTables.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

constexpr Rgb kHitBurst{255, 230, 90};
constexpr Rgb kSlashTrail{250, 250, 240};
constexpr Rgb kDust{200, 190, 170};
constexpr Rgb kSteam{230, 232, 236};
constexpr Rgb kSweat{140, 200, 250};
constexpr Rgb kMarkRed{230, 50, 40};
constexpr Rgb kNoteInk{40, 40, 120};
constexpr Rgb kSmoke{180, 180, 186};
constexpr Rgb kGrain{230, 200, 90};

// A Limb holds the angles of its upper and lower part in degrees. Zero hangs straight down,
// positive swings to the front and negative to the back: kKneelF at 85, 5 has the thigh level and
// the shin upright, kBothKneesF at 0, -95 has the thigh upright and the shin laid back along the
// ground. Held things use the same scale, with 90 level to the front and 180 straight up.
constexpr Limb kStandF{5, -1}, kStandB{-5, -3};
constexpr Limb kApartF{20, -4}, kApartB{-18, -24};
constexpr Limb kLungeF{40, -2}, kLungeB{-32, -52};
constexpr Limb kKneelF{85, 5}, kKneelB{-5, -95};
constexpr Limb kBothKneesF{0, -95}, kBothKneesB{-6, -97};
constexpr Limb kCrouchF{75, -20}, kCrouchB{20, -95};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
// Counts in whole turns: Wave(0.25) is 1, Wave(0.5) about 0 and Wave(0.75) is -1. Dividing the
// frame number by the frames of a cycle thus gives a movement that loops without a jump.
float Wave(float turns) { return std::sin(turns * 2 * 3.14159265f); }

// Everything a frame function needs.
struct Scene {
    // DrawStripFrame fills these members by position, so their order matters there. who refers to
    // the entry it got from the figure tables, look is the scene's own copy, and frame is the
    // caller's canvas.
    int kind;
    const FigureKindLook& who;
    FigureLook look;
    Canvas& frame;
    float ground;
    float x; // the hip's usual place across the frame

    FigurePose Pose() const
    {
        // Sets the place alone; joints, props and flags keep the defaults of FigurePose, so an
        // action names just what differs. Scene::x is read here, which is why a shift of the scene
        // has to come before this call.
        FigurePose p;
        p.x = x;
        p.ground = ground;
        return p;
    }
    FigurePlacement Paint(const FigurePose& p) { return PaintFigure(frame, look, p); }
    // Gives the same kind of placement as Paint but gets no canvas, so it can be asked before
    // anything is drawn. What belongs behind the figure needs this: it must be painted first and
    // still has to know where the hip or hand will be. Ask again after changing the pose if the
    // new position matters.
    FigurePlacement Place(const FigurePose& p) const { return PlaceFigure(look, p); }
};

void Hands(FigurePose& p, Pt f, Pt b)
{
    // The points are measured from the hip, with negative y upwards. While a reach flag is set the
    // arm goes to its point; a frame that wants to use arm angles after this call has to clear the
    // flag, as some gestures do.
    p.reachF = p.reachB = true;
    p.handF = f;
    p.handB = b;
}

void Legs(FigurePose& p, Limb f, Limb b)
{
    p.legF = f;
    p.legB = b;
}

// Asked before the twin flag in Wield, so a figure with one of these weapons gets a second hand on
// it and no second weapon there.
bool TwoHanded(Weapon w) { return w == Weapon::Musket || w == Weapon::Axe || w == Weapon::Glaive || w == Weapon::Staff; }

// Holds the own weapon in the near hand at a world angle; a two-handed one
// is gripped by the far hand too, a second weapon rides in the far hand.
void Wield(Scene& s, FigurePose& p, float angle, float backAngle = kAlongArm)
{
    // Only sets what it needs and clears nothing. Callers that want the far hand free therefore
    // reset gripB after this call, and those that want empty hands reset heldF and heldB too;
    // doing so before it would be undone.
    p.heldF = Held::Weapon;
    p.heldAngleF = angle;
    if (TwoHanded(s.look.weapon))
        p.gripB = s.look.weapon == Weapon::Musket ? 5.0f : 4.0f;
    else if (s.look.twin) {
        p.heldB = Held::Weapon;
        p.heldAngleB = backAngle;
    }
}

// ---------------------------------------------------------------- walking

void Walk(Scene& s, int i)
{
    float t = (2 - i) / 2.0f; // 1 .. -1: the near leg forward .. back
    FigurePose p = s.Pose();
    p.lean = 4;
    // The leg in front is almost straight, the one behind is bent at the knee. At t = 1 the near
    // leg is 24, 18 and the far one -24, -58; at t = -1 they have changed places. The arms swing
    // against the legs, with the lower arm always 14 degrees further forward.
    p.legF = {24 * t, t >= 0 ? 24 * t - 6 : 24 * t + 34 * t};
    p.legB = {-24 * t, -t >= 0 ? -24 * t - 6 : -24 * t - 34 * t};
    p.armF = {-22 * t, -22 * t + 14};
    p.armB = {22 * t, 22 * t + 14};
    // An armed old man keeps the plain swing, since the cane needs the same hand. With the cane
    // the near arm goes along with the near leg instead of against it, from 30 degrees at t = 1 to
    // 10 at t = -1.
    if (s.look.weapon == Weapon::None && s.kind == kOldManFigureKind) {
        p.heldF = Held::Cane;
        p.armF = {20 + 10 * t, 20 + 10 * t};
        p.heldAngleF = 10 + 12 * t;
    }
    s.Paint(p);
}

// ---------------------------------------------------------------- fighting

struct Key {
    // The order of the columns in the key tables: lean of the body, shift along the deck, upper
    // and lower near arm, weapon angle, upper and lower near leg, upper and lower far leg, upper
    // and lower far arm. All but the shift are degrees.
    float lean, dx, fu, fl, w, lfu, lfl, lbu, lbl, bu, bl;
};

FigurePose FromKey(const Scene& s, const Key& k)
{
    // Copies the stance but not the weapon angle w, because how a weapon is held depends on the
    // caller. A pose made here shows no weapon until Wield or the caller sets one. The shift is
    // added to the scene's x.
    FigurePose p = s.Pose();
    p.lean = k.lean;
    p.x += k.dx;
    p.armF = {k.fu, k.fl};
    p.legF = {k.lfu, k.lfl};
    p.legB = {k.lbu, k.lbl};
    p.armB = {k.bu, k.bl};
    return p;
}

// The cut every figure fights with (action 19, and the duel blow of most):
// guard, wind-up, the cut landing at frame 8, recovery.
constexpr Key kCut[11] = {
    {4, 0, 40, 100, 120, 20, -6, -20, -26, -30, 10},    {2, 0, 60, 130, 145, 20, -6, -20, -26, -40, 0},
    {0, -1, 90, 160, 175, 18, -4, -22, -28, -50, -10},  {-6, -2, 130, 185, 205, 16, -2, -24, -30, -60, -20},
    {-10, -3, 150, 200, 225, 14, 0, -26, -32, -70, -30}, {-2, -1, 140, 160, 170, 22, -4, -22, -30, -40, 0},
    {6, 1, 115, 120, 125, 28, -8, -22, -34, -20, 20},   {12, 3, 100, 95, 100, 34, -10, -24, -40, -10, 30},
    {18, 5, 85, 78, 75, 40, -6, -28, -50, 0, 40},       {14, 4, 60, 45, 40, 36, -8, -26, -46, -10, 30},
    {8, 2, 45, 85, 100, 26, -6, -22, -32, -25, 15},
};

void PaintCutTrail(Scene& s, const FigurePlacement& at, float from, float to)
{
    // The centre is tied to the hip, not the hand, so trails of neighbouring frames share nearly
    // the same circle although the arm moves. Callers draw it before the figure to keep it behind
    // the body.
    PaintArc(s.frame, at.hipX + 1, at.hipY - 10, 15, from, to, 2.4f, kSlashTrail);
}

void Cut(Scene& s, int i)
{
    const Key& k = kCut[i];
    FigurePose p = FromKey(s, k);
    float back = k.bu + 40;
    // The swing is squeezed into a thrust: a change of 100 degrees in the key moves the musket by
    // 35. The wind-up at 225 becomes 133.75, the landing frame's 75 becomes 81.25 and the lowest,
    // 40, becomes 69, so the barrel stays roughly level.
    if (s.look.weapon == Weapon::Musket) {
        // A musket fights with its bayonet end: levelled and thrust.
        p.armF = {k.fu * 0.6f + 10, k.fl * 0.5f + 40};
        Wield(s, p, 90 + (k.w - 100) * 0.35f);
    } else
        Wield(s, p, k.w, back);
    // The trail needs the placement before the figure is painted, the sparkle needs it afterwards
    // to lie on top. Frames 7 and 8 sweep 200 to 110 and 170 to 70, overlapping so that the two
    // read as one stroke.
    FigurePlacement at = s.Place(p);
    if (i == 7 || i == 8)
        PaintCutTrail(s, at, i == 7 ? 200 : 170, i == 7 ? 110 : 70);
    at = s.Paint(p);
    if (i == 8)
        PaintSparkle(s.frame, at.handF.x + 12, at.handF.y + 4, 2.5f, kHitBurst);
}

// Struck: a red flash, a stagger, knocked back (frames 0-2 of the three).
void Struck(Scene& s, int i)
{
    // Three keys, so i runs from 0 to 2. Each leans further back than the last, -12, -20 and -30,
    // and the head follows with -10, -15 and -20. The red tint and the burst belong to the first
    // alone, the moment of the hit, and the drop of sweat to the last.
    static constexpr Key kStruck[3] = {
        {-12, -1, 50, 60, 70, 20, -6, -20, -26, -60, -40},
        {-20, -3, 70, 110, 140, 30, 10, -12, -14, -80, -50},
        {-30, -5, 100, 150, 165, 50, 25, -6, -10, -100, -70},
    };
    FigurePose p = FromKey(s, kStruck[i]);
    Wield(s, p, kStruck[i].w, kStruck[i].w + 30);
    p.head = -10 - 5.0f * i;
    p.mouthOpen = true;
    p.eyesShut = i > 0;
    if (i == 0)
        p.tint = Tint::Hurt;
    FigurePlacement at = s.Paint(p);
    if (i == 0)
        PaintBurst(s.frame, at.chest.x + 4, at.chest.y, 4.5f, kHitBurst);
    if (i == 2)
        PaintDrop(s.frame, at.head.x - 5, at.head.y - 5, kSweat);
}

// The 26 ways of suffering a special move (see the figure tables).
void Reaction(Scene& s, int r)
{
    // The weapon along the arm and a loose pair of arms are set up first, so a case below has to
    // state only what it changes. A number without a case would paint this plain pose.
    FigurePose p = s.Pose();
    Wield(s, p, kAlongArm, kAlongArm);
    p.armF = {40, 80};
    p.armB = {-30, 0};
    // The effects are only noted in the switch and painted after the figure, because their places
    // come from the finished pose and they have to lie over it.
    bool stars = false, smoke = false, burst = false, sweat = false;
    switch (r) {
    case 0: // leans back from a blow to the chest
        p.lean = -18, p.head = -10, Legs(p, kApartF, kApartB), p.armF = {60, 100}, p.armB = {-70, -40};
        p.mouthOpen = true, burst = true;
        break;
    case 1: // stumbles back, a foot off the ground
        p.lean = -22, p.x -= 3, Legs(p, {45, 20}, {-8, -14}), p.armF = {100, 140}, p.armB = {-100, -80};
        p.eyesShut = true;
        break;
    case 2: // falling backwards
        p.rot = -35, p.x -= 5, Legs(p, {35, 10}, {5, -10}), p.armF = {130, 170}, p.armB = {-120, -100};
        p.eyesShut = true, p.mouthOpen = true;
        break;
    case 3: // sitting on the ground
        Legs(p, {80, 20}, {75, 10}), p.lean = -10, p.armF = {-20, -40}, p.armB = {-40, -60}, p.heldF = Held::None;
        p.x -= 6, stars = true;
        break;
    case 4: // spun round, arms flung
        p.facingAway = true, p.lean = 10, Legs(p, {10, -20}, {-25, -30}), p.armF = {120, 150}, p.armB = {-90, -60};
        p.mouthOpen = true;
        break;
    case 5: // the back turned, reeling
        p.facingAway = true, p.lean = -6, Legs(p, kApartF, kApartB), p.armF = {20, 50}, p.armB = {-20, 10};
        p.head = 15;
        break;
    case 6: // dizzy, hands to the head
        // Both hands go to the head, so everything Wield put into them has to be taken out again,
        // the far hand's grip included.
        Hands(p, {3, -17}, {-2, -18}), p.lean = -4, p.head = 12, Legs(p, {12, -8}, {-2, -6}), p.eyesShut = true;
        p.heldF = Held::None, p.heldB = Held::None, p.gripB = 0, stars = true;
        break;
    case 7: // lifted off the feet
        p.lift = 4, p.lean = -14, Legs(p, {30, -10}, {-20, -40}), p.armF = {110, 150}, p.armB = {-110, -90};
        p.mouthOpen = true, burst = true;
        break;
    case 8: // thrown high
        p.lift = 7, p.rot = -25, Legs(p, {40, 0}, {-30, -60}), p.armF = {150, 170}, p.armB = {-150, -130};
        p.eyesShut = true;
        break;
    case 9: // falling flat through the air
        p.lift = 4, p.rot = -70, Legs(p, {20, 0}, {-10, -20}), p.armF = {160, 190}, p.armB = {-160, -140};
        p.eyesShut = true;
        break;
    case 10: // lying on the back
        p.rot = -90, p.x -= 2, Legs(p, {10, 0}, {-5, -10}), p.armF = {120, 150}, p.armB = {-90, -90};
        p.eyesShut = true, stars = true;
        break;
    case 11: // cowering, arms over the head
        Legs(p, kCrouchF, kCrouchB), p.lean = 30, Hands(p, {6, -20}, {4, -21}), p.head = 20, p.eyesShut = true;
        p.heldF = Held::None, p.heldB = Held::None, p.gripB = 0, sweat = true;
        break;
    case 12: // down on one knee, clutching the side
        Legs(p, kKneelF, kKneelB), p.lean = 20, p.head = 15, Hands(p, {4, -5}, {2, -6}), p.heldB = Held::None;
        p.gripB = 0, p.mouthOpen = true;
        break;
    case 13: // kneeling, head hung
        Legs(p, kKneelF, kKneelB), p.lean = 35, p.head = 30, p.armF = {20, 10}, p.armB = {10, 0}, p.eyesShut = true;
        break;
    case 14: // sprawled and smoking
        p.rot = -90, p.x -= 2, Legs(p, {25, 5}, {-10, -20}), p.armF = {170, 200}, p.armB = {-60, -40};
        p.tint = Tint::Dark, p.eyesShut = true, smoke = true;
        break;
    case 15: // struck by lightning: stiff and white
        p.tint = Tint::Flash, Legs(p, {15, 15}, {-15, -15}), p.armF = {130, 130}, p.armB = {-130, -130};
        p.mouthOpen = true, p.head = -10;
        break;
    case 16: // blown back, the weapon knocked aside
        p.lean = -26, p.x -= 4, Legs(p, {40, 10}, {-20, -30}), p.armF = {150, 190}, p.armB = {-140, -110};
        p.heldAngleF = 230, p.mouthOpen = true;
        break;
    case 17: // parrying overhead
        // Here each hand has its own point. The grip is released because the far hand would
        // otherwise be drawn to the near hand's weapon; a second weapon gets its own angle beside
        // the first.
        p.lean = -4, Legs(p, kApartF, kApartB), Hands(p, {5, -22}, {-3, -21}), p.heldAngleF = 90;
        p.gripB = 0, p.heldAngleB = 80;
        break;
    case 18: // the parry beaten down
        p.lean = -14, Legs(p, {45, -20}, {-30, -60}), Hands(p, {6, -16}, {-1, -15}), p.heldAngleF = 75;
        p.gripB = 0, p.heldAngleB = 70, p.eyesShut = true;
        break;
    case 19: // staggering, the weapon low
        p.lean = 12, p.x += 1, Legs(p, {30, 0}, {-10, -30}), p.armF = {10, 30}, p.heldAngleF = 20, p.head = 10;
        break;
    case 20: // dazed, swaying back
        p.lean = -10, p.rot = -6, Legs(p, {10, -5}, {-12, -8}), p.armF = {30, 40}, p.armB = {-40, -20}, stars = true;
        p.eyesShut = true;
        break;
    case 21: // dazed, swaying forward
        p.lean = 8, p.rot = 6, Legs(p, {14, -4}, {-6, -10}), p.armF = {50, 30}, p.armB = {-10, 10}, stars = true;
        p.mouthOpen = true;
        break;
    case 22: // the great blow: doubled up in a flash
        p.tint = Tint::Flash, p.lean = 40, p.head = 20, Legs(p, {30, -10}, {-20, -30}), p.armF = {-20, -40};
        p.armB = {-40, -60}, p.mouthOpen = true, burst = true;
        break;
    case 23: // shaken one way
        p.tint = Tint::Hurt, p.lean = -16, p.rot = -8, Legs(p, kApartF, kApartB), p.armF = {90, 130};
        p.armB = {-100, -70}, p.mouthOpen = true;
        break;
    case 24: // shaken the other way
        p.lean = 14, p.rot = 8, Legs(p, {10, -20}, {-26, -30}), p.armF = {20, -10}, p.armB = {-70, -40};
        p.eyesShut = true;
        break;
    case 25: // on the knees, the weapon dropped
        Legs(p, kBothKneesF, kBothKneesB), p.lean = 25, p.head = 25, p.armF = {10, 0}, p.armB = {0, -10};
        p.heldF = Held::None, p.heldB = Held::None, p.gripB = 0, p.eyesShut = true, sweat = true;
        break;
    }
    FigurePlacement at = s.Paint(p);
    // The hands are empty by now, so the dropped weapon is a plain bar on the deck from 7 to 19 in
    // front of the hip. It looks the same for every weapon, and an unarmed figure drops nothing.
    if (r == 25 && s.look.weapon != Weapon::None)
        PaintCapsule(s.frame, at.hipX + 7, s.ground - 1, at.hipX + 19, s.ground - 2, 0.7f, Rgb{205, 210, 222});
    if (burst)
        PaintBurst(s.frame, at.chest.x + 5, at.chest.y - 2, 4.5f, kHitBurst);
    if (stars)
        PaintStars(s.frame, at.head.x, at.head.y - 7, r * 47.0f, kHitBurst);
    if (smoke) {
        PaintPuff(s.frame, at.chest.x, at.chest.y - 7, 2.5f, kSmoke);
        PaintPuff(s.frame, at.chest.x + 6, at.chest.y - 11, 1.8f, kSmoke);
    }
    if (sweat)
        PaintDrop(s.frame, at.head.x + 5, at.head.y - 4, kSweat);
    // Both bolts start at the top of the frame and end on the body, one at the head and one at the
    // chest. The different numbers, 15 and 16, are passed so that they need not share one shape.
    if (r == 15) {
        PaintBolt(s.frame, at.head.x - 6, 0, at.head.x, at.head.y - 4, r, Rgb{255, 250, 150});
        PaintBolt(s.frame, at.head.x + 8, 2, at.chest.x + 3, at.chest.y, r + 1, Rgb{255, 250, 150});
    }
}

void Blow(Scene& s, int i);

// The fight strip: the blow, the three struck frames, the reactions.
void Fight(Scene& s, int i, int blowFrames, bool ownBlow)
{
    // A fight strip is the blow, then 3 struck frames, then the reactions numbered from 0. With 11
    // blow frames, frame 12 is Struck 1 and frame 20 is Reaction 6; the 26 reactions end at frame
    // 39. With a blow of 14 frames everything after it moves up by 3.
    if (i < blowFrames)
        ownBlow ? Blow(s, i) : Cut(s, i);
    else if (i < blowFrames + 3)
        Struck(s, i - blowFrames);
    else
        Reaction(s, i - blowFrames - 3);
}

// ---------------------------------------------------------------- the blows of the generic figures

// Two blades: a cut with the near one (landing at frame 6), one with the far
// one (frame 10), both thrust home (frame 12, where the duel holds it).
void DoubleCut(Scene& s, int i)
{
    // The near arm strikes first while the far one waits; from frame 7 the far arm rises to 120,
    // 170 and comes down to 85, 75 in frame 10. In frame 12 both are level, and the near blade at
    // 92 lies beside the far one at 95. The table has 14 rows, so the strip's blow must be 14
    // frames long.
    static constexpr Key kKeys[14] = {
        {4, 0, 40, 100, 120, 20, -6, -20, -26, 20, 80},     {2, 0, 70, 140, 150, 20, -6, -20, -26, 30, 90},
        {-4, -1, 130, 180, 200, 18, -4, -22, -28, 30, 80},  {-8, -2, 150, 200, 225, 16, -2, -24, -30, 20, 70},
        {0, 0, 130, 150, 160, 24, -6, -22, -30, 10, 60},    {8, 2, 105, 105, 110, 30, -8, -22, -34, 0, 40},
        {16, 4, 80, 70, 65, 38, -6, -26, -46, -10, 20},     {10, 3, 50, 60, 70, 30, -6, -24, -40, 60, 120},
        {0, 1, 40, 80, 90, 24, -6, -22, -32, 120, 170},     {8, 2, 30, 60, 70, 30, -8, -22, -36, 120, 110},
        {16, 5, 20, 40, 60, 40, -6, -28, -50, 85, 75},      {10, 4, 70, 120, 140, 34, -8, -26, -44, 60, 100},
        {20, 6, 90, 90, 92, 44, -4, -30, -54, 85, 88},      {8, 2, 50, 90, 110, 26, -6, -22, -32, 30, 90},
    };
    const Key& k = kKeys[i];
    FigurePose p = FromKey(s, k);
    // Both hands are armed here whatever the look's twin flag says, since this blow makes no sense
    // with one blade. That is also why Wield is not used.
    p.heldF = p.heldB = Held::Weapon;
    p.heldAngleF = k.w;
    p.heldAngleB = i == 12 ? 95.0f : kAlongArm;
    FigurePlacement at = s.Place(p);
    if (i == 5 || i == 6)
        PaintCutTrail(s, at, i == 5 ? 210 : 170, i == 5 ? 130 : 70);
    // The far blade's trail turns about nearly the same point as the near one's but is a little
    // smaller, 14 against 15, so the two cuts can be told apart.
    if (i == 9 || i == 10)
        PaintArc(s.frame, at.hipX, at.hipY - 9, 14, i == 9 ? 190 : 150, i == 9 ? 120 : 70, 2.4f, kSlashTrail);
    at = s.Paint(p);
    if (i == 6 || i == 10 || i == 12)
        PaintSparkle(s.frame, at.hipX + 22, at.hipY - 6, 2.5f, kHitBurst);
}

// A great axe: raised high, brought down at frame 8, freed from the deck.
void AxeChop(Scene& s, int i)
{
    // The far arm's two columns are 0 because Wield puts the far hand on a two-handed weapon. The
    // weapon goes from 60 up to 220 in frame 4 and down to 45 in frame 8; the slow climb and the
    // four-frame fall give the axe its weight.
    static constexpr Key kKeys[12] = {
        {4, 0, 30, 70, 60, 20, -6, -20, -26, 0, 0},          {0, -1, 60, 110, 110, 18, -4, -22, -28, 0, 0},
        {-6, -2, 110, 150, 160, 16, -2, -24, -30, 0, 0},     {-12, -3, 150, 190, 200, 14, 0, -26, -32, 0, 0},
        {-16, -4, 165, 200, 220, 12, 2, -28, -34, 0, 0},     {-4, -1, 150, 170, 175, 24, -4, -22, -30, 0, 0},
        {10, 2, 120, 120, 130, 32, -8, -24, -40, 0, 0},      {20, 4, 95, 85, 90, 40, -8, -28, -50, 0, 0},
        {28, 6, 70, 50, 45, 46, -4, -30, -56, 0, 0},         {26, 6, 55, 35, 35, 44, -4, -30, -54, 0, 0},
        {10, 3, 50, 80, 80, 32, -6, -24, -40, 0, 0},         {4, 1, 40, 80, 75, 22, -6, -20, -28, 0, 0},
    };
    const Key& k = kKeys[i];
    FigurePose p = FromKey(s, k);
    Wield(s, p, k.w);
    p.mouthOpen = i >= 6 && i <= 8;
    FigurePlacement at = s.Place(p);
    if (i == 7 || i == 8)
        PaintArc(s.frame, at.hipX, at.hipY - 8, 17, i == 7 ? 200 : 160, i == 7 ? 110 : 60, 3.0f, kSlashTrail);
    at = s.Paint(p);
    // The blow ends in the deck, so the burst and the dust are measured from the ground line and
    // only their distance from the hip.
    if (i == 8) {
        PaintBurst(s.frame, at.hipX + 24, s.ground - 3, 5, kHitBurst);
        PaintPuff(s.frame, at.hipX + 18, s.ground - 2, 2.2f, kDust);
    }
}

// A musket: brought up, aimed, fired at frame 8, the recoil.
void MusketShot(Scene& s, int i)
{
    // The near hand is put on a given point instead of being swung by arm angles, so the musket
    // keeps its line while the body leans behind it. The four tables hold 10 frames each: the
    // barrel sinks from 140 to about 90 by frame 3 and jumps to 100 in the recoil.
    FigurePose p = s.Pose();
    Legs(p, kApartF, kApartB);
    float aim[10] = {140, 120, 105, 92, 90, 90, 91, 90, 90, 100};
    float lean[10] = {0, 2, 4, 8, 10, 10, 10, 12, 8, -6};
    float handX[10] = {3, 4, 5, 6, 6.5f, 6.5f, 6.5f, 6.5f, 6, 4};
    float handY[10] = {-4, -7, -9, -11, -11.5f, -11.2f, -11.5f, -11.5f, -11.5f, -13};
    p.lean = lean[i];
    p.reachF = true;
    p.handF = {handX[i], handY[i]};
    Wield(s, p, aim[i]);
    // The head bends to the stock from frame 3 to 8; the comparison adds 1, so it is 9 instead of
    // 8 in frame 5, a small twitch before the shot.
    p.head = i >= 3 && i <= 8 ? 8.0f + (i == 5) : 0.0f;
    p.eyesShut = i >= 5 && i <= 7;
    if (i == 9)
        p.x -= 2;
    FigurePlacement at = s.Paint(p);
    // The muzzle is taken as 14 in front of the near hand, which holds while the barrel is level
    // as in this frame. The smoke of frame 9 is placed higher and further out, as if it had
    // drifted from here.
    if (i == 8) {
        float mx = at.handF.x + 14, my = at.handF.y - 0.5f;
        PaintBurst(s.frame, mx + 2, my, 4.0f, Rgb{255, 200, 60});
        PaintPuff(s.frame, mx + 6, my - 2, 2.4f, kSmoke);
    }
    if (i == 9)
        PaintPuff(s.frame, at.handF.x + 16, at.handF.y - 8, 3.0f, kSmoke);
    if (i == 6 || i == 7)
        PaintSparkle(s.frame, at.handF.x - 2, at.handF.y + 1, 1.2f, Rgb{255, 160, 60}); // the match
}

// A broadsword in both hands: lifted over the head, the heavy cut at 8.
void HeavyCut(Scene& s, int i)
{
    // The highest point is frame 4 with the blade at 220 and the landing is frame 8 at 60. The
    // blade goes on down to 30 in frame 10 before it is lifted again, so the stroke seems to carry
    // the body along. The table has 14 rows.
    static constexpr Key kKeys[14] = {
        {2, 0, 40, 100, 150, 20, -6, -20, -26, 0, 0},        {0, -1, 80, 140, 170, 18, -4, -22, -28, 0, 0},
        {-4, -2, 120, 170, 190, 16, -2, -24, -30, 0, 0},     {-10, -3, 150, 190, 205, 14, 0, -26, -32, 0, 0},
        {-14, -4, 165, 200, 220, 12, 2, -28, -34, 0, 0},     {-4, -1, 150, 165, 175, 24, -4, -22, -30, 0, 0},
        {8, 2, 125, 120, 130, 32, -8, -24, -40, 0, 0},       {16, 4, 100, 90, 95, 40, -8, -28, -50, 0, 0},
        {24, 6, 80, 60, 60, 46, -4, -30, -56, 0, 0},         {22, 6, 60, 35, 35, 44, -4, -30, -54, 0, 0},
        {16, 5, 50, 30, 30, 40, -6, -28, -50, 0, 0},         {10, 3, 45, 50, 70, 32, -6, -24, -40, 0, 0},
        {6, 2, 45, 80, 110, 26, -6, -22, -32, 0, 0},         {3, 1, 40, 95, 135, 22, -6, -20, -28, 0, 0},
    };
    const Key& k = kKeys[i];
    FigurePose p = FromKey(s, k);
    p.heldF = Held::Weapon;
    p.heldAngleF = k.w;
    // The grip is set directly, so the far hand is on the hilt even though TwoHanded may not count
    // this weapon.
    p.gripB = 2.8f;
    FigurePlacement at = s.Place(p);
    if (i == 7 || i == 8)
        PaintArc(s.frame, at.hipX, at.hipY - 9, 17, i == 7 ? 210 : 170, i == 7 ? 120 : 70, 3.0f, kSlashTrail);
    at = s.Paint(p);
    if (i == 8)
        PaintBurst(s.frame, at.hipX + 24, at.hipY + 4, 4.5f, kHitBurst);
}

void Blow(Scene& s, int i)
{
    // Each of these blows reads a table by frame number, and the tables differ in length: 14 rows
    // for DoubleCut and HeavyCut, 12 for AxeChop, 10 for MusketShot and 11 for Cut. The length
    // given by the figure tables for a kind has to agree with its case here.
    switch (s.kind) {
    case 40:
    case 42:
    case 44:
        DoubleCut(s, i);
        return;
    case 43:
        AxeChop(s, i);
        return;
    case 45:
        MusketShot(s, i);
        return;
    case 47:
        HeavyCut(s, i);
        return;
    default:
        Cut(s, i);
    }
}

// ---------------------------------------------------------------- at rest

void Stand(Scene& s)
{
    FigurePose p = s.Pose();
    // The cane stands still at 15 degrees; the walk moves it about a similar angle, so the change
    // from one to the other is small.
    if (s.kind == kOldManFigureKind) {
        p.heldF = Held::Cane;
        p.armF = {25, 25};
        p.heldAngleF = 15;
    }
    if (s.kind == 52) // hands folded over the apron
        Hands(p, {5, -3}, {4, -2.5f});
    s.Paint(p);
}

void Dying(Scene& s)
{
    FigurePose p = s.Pose();
    p.rot = -90;
    p.x -= 2;
    Legs(p, {8, 0}, {-4, -6});
    p.armF = {40, 10};
    p.armB = {-150, -170};
    p.eyesShut = true;
    p.noHat = true;
    p.tint = Tint::Pale;
    FigurePlacement at = s.Paint(p);
    PaintDrop(s.frame, at.head.x + 2, at.head.y - 7, kSweat);
}

// ---------------------------------------------------------------- work on board

void Mast(Scene& s, int i)
{
    // c runs a quarter turn ahead of w. Over four frames w is 0, 1, 0, -1, which puts the near
    // hand at -16, -12, -16, -20 and the far one at -11, -15, -11, -7: they pass each other as in
    // hauling hand over hand. The body leans furthest back, -13, in frame 2.
    float w = Wave(i / 4.0f), c = Wave(i / 4.0f + 0.25f);
    FigurePose p = s.Pose();
    p.lean = -10 + 3 * c;
    Legs(p, {30, 12}, {-6, -10});
    Hands(p, {8, -16 + 4 * w}, {7.5f, -11 - 4 * w});
    FigurePlacement at = s.Place(p);
    // Painted before the figure so that the hands close over the rope. It hangs 8 in front of the
    // hip, where the near hand is, and sways with the same wave.
    PaintScenery(s.frame, Scenery::Rope, at.hipX + 8, s.ground, 1.5f * w);
    s.Paint(p);
}

void Lookout(Scene& s, int i)
{
    FigurePose p = s.Pose();
    p.heldF = Held::Telescope;
    // Three separate looks rather than a movement: level at 90, lowered to 55 with the far hand
    // off the tube, and raised to 132 with the body and head bent back to match.
    if (i == 0) {
        Hands(p, {3.5f, -16}, {4, -14});
        p.heldAngleF = 90;
    } else if (i == 1) {
        p.reachF = true;
        p.handF = {6, -7};
        p.heldAngleF = 55;
        p.armB = {-8, 10};
        p.head = 8;
    } else {
        p.lean = -12;
        p.head = -18;
        Hands(p, {0, -18}, {2, -15});
        p.heldAngleF = 132;
    }
    s.Paint(p);
}

void Deck(Scene& s, int i)
{
    // The scrubbing stroke takes 8 frames and the slow step to and fro takes 16, so the whole only
    // repeats after 16. The half frame added to b keeps the step from standing exactly at its
    // middle or its end in any frame.
    float a = Wave(i / 8.0f), b = Wave((i + 0.5f) / 16.0f);
    FigurePose p = s.Pose();
    p.x += 3 * b;
    p.lean = 26 + 2 * a;
    Legs(p, {22 + 6 * b, -4}, {-16 + 6 * b, -26});
    p.reachF = true;
    p.handF = {7 + 3 * a, 0};
    p.heldF = Held::Mop;
    FigurePlacement at = s.Place(p);
    // The mop reaches the deck: its head ends on the ground line.
    float drop = s.ground - 1 - at.handF.y, len = 17.5f;
    // The angle follows from how high the hand is above the deck: with a drop of 15 and a length
    // of 17.5 it is about 31 degrees. If the hand is higher than the mop is long, the mop hangs
    // straight down, which also keeps acos within its range. Place has to run after handF is set,
    // as the drop is taken from it.
    p.heldAngleF = drop < len ? std::acos(drop / len) * 180 / 3.14159265f : 0;
    p.gripB = 6;
    s.Paint(p);
}

void Survey(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // The first three frames take the sun's height, the later ones write it down. In the second
    // part i - 3 counts from 0, so the quill moves from 6.5 to the right by 1 a frame, tips over
    // by 10 degrees and the head sinks by 3. The tilt table covers the first part alone.
    if (i < 3) {
        float tilt[3] = {95, 108, 84};
        Hands(p, {3.8f, -16.2f + 0.3f * i}, {2.2f, -14});
        p.heldF = Held::Sextant;
        p.heldAngleF = tilt[i];
        p.head = -4.0f - 2 * i;
        p.lean = -2.0f * i;
    } else {
        Hands(p, {6.5f + i - 3, -7.5f}, {5, -6.5f});
        p.heldB = Held::Book;
        p.heldAngleB = 90;
        p.heldF = Held::Quill;
        p.heldAngleF = 150 - 10.0f * (i - 3);
        p.head = 25.0f + 3 * (i - 3);
        p.lean = 6;
    }
    s.Paint(p);
}

void Helm(Scene& s, int i)
{
    // The same turn is given to the wheel and to both hands, so the hands travel with the spokes
    // instead of sliding along the rim. The grips start at 200 and 245 degrees, on the upper side
    // towards the helmsman.
    float turn = 22.0f * i;
    FigurePose p = s.Pose();
    p.lean = 6;
    Legs(p, {14, -4}, {-14, -18});
    FigurePlacement at = s.Place(p);
    Pt centre{11, s.ground - 17 - at.hipY};
    // Gives a point on the rim relative to the hip, as Hands expects. In frame 0 rim(200) is about
    // 2.6 nearer than the hub and 7 above it. The hub's height comes from the ground, so the hands
    // stay on the wheel even if the stance changes the height of the hip.
    auto rim = [&](float a) {
        float r = 3.14159265f * (a + turn) / 180;
        return Pt{centre.x + std::sin(r) * 7.5f, centre.y + std::cos(r) * 7.5f};
    };
    Hands(p, rim(200), rim(245));
    PaintScenery(s.frame, Scenery::Wheel, at.hipX + 11, s.ground, turn);
    s.Paint(p);
}

void Desk(Scene& s, int i)
{
    FigurePose p = s.Pose();
    p.lean = 18;
    p.head = 18;
    // Only the hip is wanted here, so the hands may still be unset. The desk top is 13 above the
    // ground, and turning that into a height from the hip lets the hands rest on it whatever the
    // figure's size.
    FigurePlacement at = s.Place(p);
    float top = s.ground - 13 - at.hipY;
    Pt hands[4] = {{10, top - 0.5f}, {10.5f, top - 3}, {12, top - 1}, {13.5f, top - 0.8f}};
    Hands(p, hands[i], {7, top - 0.3f});
    if (i > 0) {
        p.heldF = Held::Quill;
        p.heldAngleF = i == 1 ? 150.0f : i == 2 ? 160.0f : 145.0f;
    }
    p.head = i == 1 ? 12.0f : 20.0f + 2 * i;
    s.Paint(p);
    // The desk comes after the figure, unlike most scenery, because he sits behind it and it has
    // to cover his legs.
    PaintScenery(s.frame, Scenery::Desk, at.hipX + 12, s.ground, 0);
}

void Drill(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // A trailTo of 0 stands for no trail. Only the downward cut sets the pair.
    float trailFrom = 0, trailTo = 0;
    switch (i) {
    case 0: // salute: the blade upright before the face
        p.reachF = true, p.handF = {5, -8}, Wield(s, p, 178);
        break;
    case 1: // on guard
        // FromKey returns a whole new pose, so it must come first in such a case; anything set
        // before it would be lost. Keys 0, 10, 3 and 9 of the common cut are reused here, each
        // with its own blade angle.
        p = FromKey(s, kCut[0]), Wield(s, p, 115);
        break;
    case 2: // the lunge
        p.lean = 20, p.x += 4, p.armF = {88, 90}, Legs(p, kLungeF, kLungeB), Wield(s, p, 90), p.armB = {-80, -60};
        break;
    case 3: // back on guard
        p = FromKey(s, kCut[10]), Wield(s, p, 105);
        break;
    case 4: // a high cut, raised
        p = FromKey(s, kCut[3]), Wield(s, p, 200);
        break;
    case 5: // and brought down
        p = FromKey(s, kCut[9]), Wield(s, p, 45), trailFrom = 190, trailTo = 60;
        break;
    case 6: // a high parry
        p.lean = -4, Legs(p, kApartF, kApartB), p.reachF = true, p.handF = {5, -18}, Wield(s, p, 95);
        break;
    case 7: // turning about
        p.facingAway = true, Legs(p, kApartF, kApartB), p.armF = {50, 90}, Wield(s, p, 110);
        break;
    case 8: // a low thrust
        p.lean = 24, p.x += 3, p.armF = {70, 72}, Legs(p, kLungeF, kLungeB), Wield(s, p, 78);
        break;
    default: // the blade on the shoulder
        p.reachF = true, p.handF = {3, -7}, Wield(s, p, 160);
        break;
    }
    FigurePlacement at = s.Place(p);
    if (trailTo != 0)
        PaintCutTrail(s, at, trailFrom, trailTo);
    s.Paint(p);
}

void Guns(Scene& s, int i)
{
    FigurePose p = s.Pose();
    FigurePlacement at = s.Place(p);
    // The gun is placed from the hip before the pose is changed, so it keeps its place when the
    // gunner steps back in the last frame. Only the recoil moves it there, by 2.5 towards the
    // crew.
    float gunX = at.hipX + 18, recoil = i == 6 ? -2.5f : 0;
    float barrelY = s.ground - 7 - at.hipY; // the top of the barrel, relative to the hip
    switch (i) {
    case 0: // the rammer upright
        p.reachF = true, p.handF = {4, -6}, p.heldF = Held::Ramrod, p.heldAngleF = 172;
        break;
    case 1:
    case 2:
    case 3: // along the barrel into the muzzle, pushed and drawn
        Legs(p, kApartF, kApartB);
        // One pose serves three frames; the hand alone moves along the barrel, at 5, then 8 with
        // the charge pushed home, then back to 2.5. The far hand follows on the rammer through
        // gripB.
        p.reachF = true, p.handF = {i == 1 ? 5.0f : i == 2 ? 8.0f : 2.5f, barrelY - 4}, p.heldF = Held::Ramrod;
        p.heldAngleF = 94, p.lean = i == 3 ? 8.0f : 14.0f;
        p.gripB = 6;
        break;
    case 4: // the slow match taken up
        p.reachF = true, p.handF = {6, -9}, p.heldF = Held::Stick, p.heldAngleF = 150;
        break;
    case 5: // fire!
        p.lean = 22, Legs(p, kApartF, kApartB), p.reachF = true, p.handF = {9, barrelY - 1};
        p.heldF = Held::Stick, p.heldAngleF = 100, p.mouthOpen = true;
        break;
    default: // ears covered as the gun fires
        Hands(p, {1.5f, -15}, {-1.5f, -15.5f}), p.x -= 3, p.lean = -8, p.eyesShut = true;
        break;
    }
    // Behind the figure, so that the rammer and the match stay in view over the barrel. The flash
    // and the smoke come after both.
    PaintScenery(s.frame, Scenery::Cannon, gunX, s.ground, recoil);
    at = s.Paint(p);
    if (i == 5)
        PaintSparkle(s.frame, at.handF.x + 6, at.handF.y - 2, 1.8f, Rgb{255, 160, 60});
    if (i == 6) {
        PaintBurst(s.frame, gunX + 13, s.ground - 8, 4.0f, Rgb{255, 200, 60});
        PaintPuff(s.frame, gunX + 8, s.ground - 15, 3.5f, kSmoke);
    }
}

void Timber(Scene& s, int i)
{
    FigurePose p = s.Pose();
    Legs(p, kKneelF, kKneelB);
    p.lean = 24;
    p.head = 10;
    // The hammer is raised at 200, falls through 130 to the blow at 62 in frame 2 and rebounds to
    // 95. The plank's last value changes its sign in that same frame, and the sparkle appears
    // then, so all three must stay on one frame number.
    Limb arm[4] = {{150, 185}, {110, 120}, {60, 50}, {85, 85}};
    float angle[4] = {200, 130, 62, 95};
    p.armF = arm[i];
    p.heldF = Held::Hammer;
    p.heldAngleF = angle[i];
    FigurePlacement at = s.Place(p);
    // The far hand steadies the plank, 4 above the ground. Kneeling lowers the hip, so the height
    // is worked out from a placement taken after Legs.
    p.reachB = true;
    p.handB = {10, s.ground - 4 - at.hipY};
    PaintScenery(s.frame, Scenery::Plank, at.hipX + 13, s.ground, i == 2 ? -1.0f : 1.0f);
    at = s.Paint(p);
    if (i == 2)
        PaintSparkle(s.frame, at.hipX + 16, s.ground - 5, 2.0f, kHitBurst);
}

void SickBay(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // Five frames make one round, 72 degrees apart. The hand follows a flat ellipse, 2.2 to each
    // side and only 0.8 up and down, which looks like a circle seen from the side; the pestle
    // leans with it between 5 and 35 degrees.
    float a = 3.14159265f * 2 * i / 5;
    Pt mortar{5, -4};
    Hands(p, {mortar.x + 2.2f * std::cos(a), mortar.y - 2.5f + 0.8f * std::sin(a)}, mortar);
    p.heldB = Held::Mortar;
    p.heldF = Held::Pestle;
    p.heldAngleF = 20 + 15 * std::cos(a);
    p.head = 22;
    p.lean = 6;
    s.Paint(p);
}

void Galley(Scene& s, int i)
{
    FigurePose p = s.Pose();
    p.lean = 14;
    p.head = 12;
    FigurePlacement at = s.Place(p);
    // One round of the ladle takes six frames. Its centre is 6 above the rim of the pot, and the
    // rim is measured from the ground so that ladle and pot fit together.
    float a = 3.14159265f * 2 * i / 6;
    float potTop = s.ground - 9 - at.hipY;
    p.reachF = true;
    p.handF = {10 + 2.5f * std::cos(a), potTop - 6 + std::sin(a)};
    p.heldF = Held::Ladle;
    p.heldAngleF = 15 + 10 * std::cos(a);
    p.armB = {-30, 40};
    PaintScenery(s.frame, Scenery::Pot, at.hipX + 14, s.ground, 0);
    s.Paint(p);
    // The steam repeats every three frames, so it fits twice into one round of the ladle. The
    // first puff rises by 0, 5 and 10, the second by 10, 0 and 5, so they never stand at the same
    // height. They are painted last and drift in front of the cook.
    for (int k = 0; k < 2; ++k)
        PaintPuff(s.frame, at.hipX + 12 + 4 * k + (i % 3), s.ground - 14 - 5 * ((i + 2 * k) % 3), 1.4f + 0.3f * k,
                  kSteam);
}

void Animals(Scene& s, int i)
{
    FigurePose p = s.Pose();
    float hen[8] = {0, -1, 0, 3, 0, 1, 2, -2};
    p.reachB = true;
    p.handB = {4, -3};
    p.heldB = Held::Feed;
    // A first placement for the upright frames. The crouching ones take it again below, because
    // the bent legs bring the hip down and the hand has to be measured from its new height to
    // reach the hen.
    FigurePlacement at = s.Place(p);
    switch (i) {
    case 0:
        p.reachF = true, p.handF = {5, -4};
        break;
    case 1:
        p.reachF = true, p.handF = {7, -9};
        break;
    case 2:
        p.armF = {110, 100}, p.lean = 6;
        break;
    case 3:
        p.armF = {40, 60};
        break;
    case 4:
    case 5:
    case 6:
        Legs(p, kCrouchF, kCrouchB), p.lean = 24, p.head = 10;
        at = s.Place(p);
        p.reachF = true, p.handF = {11.0f + i - 4, s.ground - 8 - at.hipY + 0.6f * (i - 4)};
        break;
    default:
        p.armF = {70, 110}, p.mouthOpen = true;
        break;
    }
    PaintScenery(s.frame, Scenery::Chicken, at.hipX + 17, s.ground, hen[i]);
    at = s.Paint(p);
    // The thrown grain follows a curve: the steps to the side are even at 2.2, the drop grows with
    // the square as 0, 0.4, 1.6, 3.6 and 6.4. In the next frame the grains lie on the ground, 2.5
    // apart.
    if (i == 2)
        for (int k = 0; k < 5; ++k)
            PaintDisc(s.frame, at.handF.x + 3 + 2.2f * k, at.handF.y + 1 + 0.8f * k * k / 2, 0.5f, kGrain);
    if (i == 3)
        for (int k = 0; k < 4; ++k)
            PaintDisc(s.frame, at.hipX + 13 + 2.5f * k, s.ground - 0.5f, 0.5f, kGrain);
}

void Prayer(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // The usual place of the folded hands; the kneeling cases may move it. It is applied after the
    // switch so that each case needs only the point.
    Pt hands{5, -7};
    switch (i) {
    case 0:
        p.head = 5;
        break;
    case 1:
        p.head = 25, p.eyesShut = true;
        break;
    case 2:
        Legs(p, {40, -30}, {-10, -40}), p.lean = 6, p.head = 15, p.eyesShut = true;
        break;
    case 3:
        Legs(p, kKneelF, kKneelB), p.head = 15, p.eyesShut = true;
        break;
    case 4:
        Legs(p, kBothKneesF, kBothKneesB), hands = {5, -11}, p.head = 5;
        break;
    case 5:
        Legs(p, kBothKneesF, kBothKneesB), hands = {5, -9}, p.head = 35, p.lean = 10, p.eyesShut = true;
        break;
    case 6:
        Legs(p, kBothKneesF, kBothKneesB), p.head = -20, p.armF = {150, 165}, p.armB = {140, 155};
        break;
    default:
        Legs(p, kBothKneesF, kBothKneesB), p.head = 20, p.heldF = Held::Rosary, p.eyesShut = true;
        break;
    }
    // Frame 6 raises both arms by angle, and setting reach points would override that. In the
    // other frames the far hand is shifted by just 0.6 and 0.3, so both palms seem pressed
    // together.
    if (i != 6)
        Hands(p, hands, hands + Pt{-0.6f, -0.3f});
    FigurePlacement at = s.Paint(p);
    if (i == 6)
        PaintSparkle(s.frame, at.head.x + 4, at.head.y - 12, 2.0f, kHitBurst);
}

void Celebrate(Scene& s, int i)
{
    FigurePose p = s.Pose();
    p.mouthOpen = i != 1 && i != 4;
    switch (i) {
    case 0:
        p.armF = {25, 35}, p.armB = {-25, -15};
        break;
    case 1:
        p.armF = {90, 110}, p.armB = {70, 100};
        break;
    case 2:
        p.armF = {150, 168}, p.armB = {140, 160};
        break;
    case 3:
        p.lift = 4, Legs(p, {30, -40}, {-20, -60}), p.armF = {160, 175}, p.armB = {150, 170};
        break;
    case 4: // clapping
        Hands(p, {7, -9}, {6.2f, -9.4f});
        break;
    case 5: // a fist raised
        p.lean = -5, p.armF = {172, 185}, p.armB = {-30, 40};
        break;
    default: // the weapon waved high
        p.armF = {160, 175}, p.reachB = true, p.handB = {-3, -2};
        // An unarmed figure keeps the same raised arm without anything in it. A two-handed weapon
        // also draws the far hand up from the hip through the grip.
        if (s.look.weapon != Weapon::None)
            Wield(s, p, 160);
        break;
    }
    FigurePlacement at = s.Paint(p);
    if (i == 2 || i == 3 || i == 5)
        PaintSparkle(s.frame, at.head.x + (i == 3 ? -9 : 9), at.head.y - 8, 1.8f, kHitBurst);
}

void Confused(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // Zero means that nothing is written over the head. The sign is painted after the figure,
    // where its head has come to lie.
    char mark = 0;
    switch (i) {
    case 0: // startled
        p.lift = 1, p.armF = {70, 120}, p.armB = {50, 110}, p.mouthOpen = true, mark = '!';
        break;
    case 1: // a jump back
        p.lift = 5, p.x -= 3, Legs(p, {40, -60}, {10, -80}), p.armF = {140, 170}, p.armB = {120, 150}, p.mouthOpen = true;
        break;
    case 2: // looking down
        p.head = 35, p.lean = 15, p.armF = {60, 60}, p.armB = {-40, -20};
        break;
    case 3: // looking behind
        p.facingAway = true, p.head = 10, p.armF = {30, 50}, p.armB = {-30, -10};
        break;
    case 4: // and ahead again
        p.head = -8, p.lean = -5, p.armF = {85, 110}, p.armB = {-20, 0};
        break;
    case 5: // hands on the head
        Hands(p, {3, -18}, {-1.5f, -18.5f}), mark = '?';
        break;
    default: // trembling
        p.lean = -6, Legs(p, {10, -20}, {-10, -30}), p.eyesShut = true, Hands(p, {5, -6}, {4, -7});
        break;
    }
    FigurePlacement at = s.Paint(p);
    if (mark)
        PaintMark(s.frame, at.head.x + 2, at.head.y - 9, mark, kMarkRed);
    if (i == 6 || i == 2)
        PaintDrop(s.frame, at.head.x - 5, at.head.y - 4, kSweat);
}

// ---------------------------------------------------------------- the persons' own gestures

// Gesture row `row` (the kind, or 39 for kind 30 with its cat), frame i.
void Gesture(Scene& s, int row, int i)
{
    FigurePose p = s.Pose();
    // The lambda holds the pose by reference, so a case can go on changing p until the moment it
    // calls this. Cases that need the placement first use s.Place and call this later.
    auto paint = [&]() { return s.Paint(p); };
    FigurePlacement at;
    switch (row) {
    case 0: { // tosses a coin and catches it
        // The coin's heights above the hip, with its peak of -22 in frame 2. The head looks up
        // with it, -14 in frames 1 and 2 and -10 in frame 3, where the comparison adds 4. In frame
        // 4 the coin is no longer painted, since the hand has closed on it.
        float coinY[5] = {-7, -13, -22, -15, -8};
        p.reachF = true, p.handF = {7, i == 4 ? -8.0f : -6.0f};
        p.head = i >= 1 && i <= 3 ? -14.0f + 4 * (i == 3) : 4.0f;
        p.mouthOpen = i == 4;
        at = paint();
        if (i < 4)
            PaintCoin(s.frame, at.hipX + 7.5f, at.hipY + coinY[i] - 2, i * 70.0f);
        else
            PaintSparkle(s.frame, at.handF.x + 2, at.handF.y - 4, 1.5f, kHitBurst);
        return;
    }
    case 1: { // drinks from a bottle
        Pt hand[4] = {{5, -3}, {6, -10}, {4, -14.5f}, {7, -7}};
        float angle[4] = {170, 140, 230, 100};
        // The bottle turns with the hand's way to the mouth: in frame 2 it is tipped over to 230
        // while the head goes back by 25 degrees, so neck and mouth meet.
        p.reachF = true, p.handF = hand[i], p.heldF = Held::Bottle, p.heldAngleF = angle[i];
        p.head = i == 2 ? -25.0f : 0.0f, p.lean = i == 2 ? -8.0f : 0.0f, p.mouthOpen = i == 3;
        p.armB = {-20, 30};
        at = paint();
        if (i == 3)
            PaintPuff(s.frame, at.head.x + 7, at.head.y, 1.2f, kSteam);
        return;
    }
    case 2: // bows with a flourish
    case 38: { // bows deeply, a knight
        // Both bows share this table, deepest at 38 in frame 3, and the head adds half of the lean
        // again. The knight's row only adds a step of the legs and another ending.
        float lean[6] = {0, 2, 18, 38, 16, 0};
        p.lean = lean[i];
        p.head = lean[i] / 2;
        if (i >= 1 && i <= 4)
            p.reachF = true, p.handF = {4, -7};
        if (i == 3 || i == 4)
            p.armB = {-100, -90};
        if (i == 5)
            p.armF = {120, 150}, p.mouthOpen = true;
        if (row == 38 && i >= 2)
            Legs(p, {30, -6}, {-14, -30});
        // Comes after the general ending of frame 5 and replaces its arm: the knight finishes on
        // one knee with the weapon pointing to the ground at angle 0.
        if (row == 38 && i == 5)
            Legs(p, kKneelF, kKneelB), p.armF = {60, 80}, Wield(s, p, 0);
        paint();
        return;
    }
    case 3: { // studies a chart, points the way
        Hands(p, {6, -7}, {4, -8});
        p.heldB = Held::Chart, p.heldAngleB = 100, p.head = 15;
        if (i == 1)
            p.head = 25;
        if (i == 2)
            p.reachF = true, p.handF = {8, -9}, p.head = 20;
        // Hands has already set the near hand to the chart. Without clearing reachF the
        // outstretched arm would not show.
        if (i == 3)
            p.armF = {100, 100}, p.reachF = false, p.head = -5, p.mouthOpen = true;
        paint();
        return;
    }
    case 4: { // twirls a dagger, then laughs
        // Three frames of 120 degrees make one full turn, with the knife at 30, 150 and 270 and an
        // arc painted over each step. Frames 3 to 6 are the laugh, which is why sway is read at i
        // - 3.
        if (i < 3) {
            p.reachF = true, p.handF = {7, -8}, p.heldF = Held::Knife, p.heldAngleF = 120.0f * i + 30;
        } else {
            float sway[4] = {-15, -8, -18, -10};
            p.lean = sway[i - 3], p.head = -15, p.mouthOpen = true, p.eyesShut = i != 3;
            Hands(p, {3, -3}, {1, -2});
        }
        at = paint();
        if (i < 3)
            PaintArc(s.frame, at.handF.x, at.handF.y, 3.5f, 120.0f * i, 120.0f * i + 100, 1.0f, kSlashTrail);
        return;
    }
    case 5: { // reckons on an abacus
        Hands(p, {7 + (i == 1 ? 1.5f : 0), -7}, {5, -6});
        p.heldB = Held::Abacus, p.heldAngleB = 90, p.head = i < 2 ? 22.0f : i == 2 ? -10.0f : 18.0f;
        p.mouthOpen = i == 3;
        paint();
        return;
    }
    case 6: { // draws and salutes with her sword
        // The first frame leaves the switch and is painted at the end of the function as a plain
        // stance, with the sword not yet drawn. The tables therefore begin with frame 1 and hold
        // four entries.
        if (i == 0)
            break;
        Limb arm[4] = {{40, 70}, {60, 100}, {110, 110}, {90, 90}};
        float blade[4] = {60, 178, 130, 92};
        p.armF = arm[i - 1], Wield(s, p, blade[i - 1]);
        if (i == 2)
            p.reachF = true, p.handF = {5, -9};
        if (i == 4)
            p.lean = 12, Legs(p, kApartF, kApartB);
        paint();
        return;
    }
    case 7: // nods, arms folded
        Hands(p, {3, -7}, {2.5f, -7.5f});
        p.head = i == 1 ? 15.0f : i == 2 ? -8.0f : 0.0f;
        p.eyesShut = i == 2;
        paint();
        return;
    case 8: { // reads, turns a page, smiles
        Hands(p, {6 + (i == 2 ? 1.5f : 0), -8 - (i == 2 ? 2.0f : 0)}, {5, -7});
        p.heldB = Held::Book, p.heldAngleB = 100, p.head = i == 3 ? -4.0f : 20.0f + 5 * (i == 1);
        p.mouthOpen = i == 3;
        paint();
        return;
    }
    case 9: // sings
    case 29: { // plays the flute
        // The song has a table of five poses and no more frames than that. The flute is driven by
        // sines of different speeds, 0.8, 0.9 and 1.3, so head, lean and step do not sway in time,
        // and the number of frames is free.
        if (row == 9) {
            Limb arm[5] = {{60, 150}, {90, 95}, {120, 125}, {130, 160}, {50, 80}};
            p.armF = arm[i], p.mouthOpen = true, p.head = i == 3 ? -18.0f : i == 4 ? 12.0f : -5.0f;
            if (i == 0)
                p.reachF = true, p.handF = {4, -8};
            if (i == 2)
                p.armB = {-120, -100};
        } else {
            Hands(p, {7, -13.5f}, {4, -13});
            p.heldF = Held::Flute, p.heldAngleF = 100, p.head = 4 * std::sin(i * 0.8f);
            p.lean = 3 * std::sin(i * 0.9f), p.x += 0.8f * std::sin(i * 1.3f);
            p.eyesShut = i % 3 == 1;
        }
        at = paint();
        // The note shifts sideways in a cycle of three and up in a cycle of two, so its place
        // repeats only after six frames.
        PaintNote(s.frame, at.head.x + 8 + (i % 3) * 2, at.head.y - 4 - (i % 2) * 4, kNoteInk);
        return;
    }
    case 10: // ponders, a hand to the chin
        p.reachF = true, p.handF = {4, -11.5f}, p.armB = {30, 80};
        p.head = i == 0 ? 5.0f : i == 1 ? -12.0f : 15.0f;
        p.eyesShut = i == 2;
        at = paint();
        if (i == 2)
            PaintMark(s.frame, at.head.x + 3, at.head.y - 10, '?', kNoteInk);
        return;
    case 11: { // holds a phial to the light
        Pt hand[4] = {{6, -4}, {5, -15}, {6, -16}, {5.5f, -15}};
        float angle[4] = {180, 180, 150, 200};
        p.reachF = true, p.handF = hand[i], p.heldF = Held::Phial, p.heldAngleF = angle[i];
        p.head = i == 0 ? 20.0f : i == 3 ? 10.0f : -6.0f, p.lean = i == 3 ? 8.0f : 0.0f;
        paint();
        return;
    }
    case 12: { // mends a sextant, kneeling
        Legs(p, kKneelF, kKneelB), p.lean = 15, p.head = 20;
        Hands(p, {7 + 0.8f * i, -6 - (i == 1 ? 2.0f : 0)}, {6, -4});
        p.heldB = Held::Sextant, p.heldAngleB = 140, p.heldF = Held::Knife, p.heldAngleF = 140 + 20.0f * i;
        at = paint();
        if (i == 2)
            PaintSparkle(s.frame, at.handB.x + 3, at.handB.y - 2, 1.2f, kHitBurst);
        return;
    }
    case 13: { // counts coins, bites one, pockets them
        Pt hand[6] = {{6, -5}, {6, -8}, {7, -7}, {4, -13}, {6, -7}, {1, 0}};
        p.reachF = true, p.handF = hand[i], p.reachB = true, p.handB = {5, -5};
        p.heldB = i < 5 ? Held::Bucket : Held::None; // the purse
        p.head = i == 3 ? 0.0f : 15.0f, p.mouthOpen = i == 4, p.eyesShut = i == 3;
        at = paint();
        if (i >= 1 && i <= 3)
            PaintCoin(s.frame, at.handF.x + 1, at.handF.y - 1, i * 50.0f);
        return;
    }
    case 14: { // shadow-boxes
        // Near and far fists for eight frames. The near one strikes in 0 and 6, the far one in 1,
        // each reaching 12 to the front; speed lines are painted in just these frames. Frame 4
        // ducks and frame 5 leans back.
        Pt hf[8] = {{12, -11}, {5, -10}, {9, -13}, {8, -15}, {4, -9}, {5, -11}, {12, -12}, {5, -11}};
        Pt hb[8] = {{3, -11}, {12, -12}, {4, -11}, {3, -10}, {2, -9}, {3, -12}, {3, -11}, {4, -12}};
        Hands(p, hf[i], hb[i]);
        Legs(p, kApartF, kApartB);
        p.lean = i == 4 ? 22.0f : i == 5 ? -8.0f : 8.0f, p.x += i == 1 || i == 6 ? 2.0f : 0.0f;
        at = paint();
        if (i == 0 || i == 1 || i == 6)
            PaintSpeedLines(s.frame, at.hipX - 2, at.hipX + 6, at.hipY - 11, 2, kSlashTrail);
        return;
    }
    case 15: // a sword form
    case 31: { // practises cuts
        int n = row == 15 ? 10 : 8;
        float t = float(i) / n;
        // The first form turns the blade steadily, from 180 in frame 0 to 15 in frame 5 and on to
        // -117. The other cuts twice in its eight frames: the blade is at 200 in frames 0 and 4
        // and at 40 in frames 2 and 6.
        float blade = row == 15 ? 180 - 330 * t : 200 - 160 * std::fabs(std::sin(t * 6.2832f));
        p.armF = {60 + 90 * std::sin(t * 6.2832f), 80 + 100 * std::sin(t * 6.2832f)};
        Wield(s, p, blade);
        Legs(p, kApartF, kApartB);
        p.lean = 10 * std::sin(t * 12.566f);
        p.facingAway = row == 15 && (i == 5 || i == 6);
        if (row == 15 && i == 9)
            p.heldF = Held::None, p.reachF = true, p.handF = {-1, 1}; // sheathed again
        at = s.Place(p);
        // A trail in each third frame, beginning with frame 1. It runs from 60 degrees behind the
        // blade to 30 ahead of it and is painted before the figure.
        if (i % 3 == 1)
            PaintCutTrail(s, at, blade + 60, blade - 30);
        paint();
        return;
    }
    case 16: { // dances a jig
        // The kick changes side each frame, full in the first two and 0.7 as high afterwards.
        // Frame 0 has the near leg at 40, 10, frame 1 at -40, -70. The hop belongs to the odd
        // frames and grows: 4, 6 and 8.
        float kick = (i % 2 == 0 ? 1.0f : -1.0f) * (i < 2 ? 1.0f : 0.7f);
        Hands(p, {2, -3.0f - (i >= 2)}, {-2, -3});
        p.lift = i % 2 == 1 ? 3.0f + i : 0.0f;
        p.legF = i < 4 ? Limb{40 * kick, 40 * kick - 30} : Limb{5, -1};
        p.legB = i < 4 ? Limb{-30 * kick, -30 * kick - 30} : Limb{-5, -3};
        p.mouthOpen = true, p.facingAway = i == 4 || i == 2;
        // The closing bow. The reach set above has to be cleared, or the raised arm would stay at
        // the hip.
        if (i == 5)
            p.lean = 25, p.armF = {120, 140}, p.reachF = false;
        paint();
        return;
    }
    case 17: { // keeps watch, fidgets, yawns
        switch (i) {
        case 0:
            p.reachF = true, p.handF = {5, -17}, p.lean = 6;
            break;
        case 1:
            p.reachF = true, p.handF = {5, -17}, p.facingAway = true;
            break;
        case 2:
            Legs(p, {20, 30}, {-5, -3}), Hands(p, {3, -7}, {2.5f, -7.5f});
            break;
        case 3:
            Hands(p, {3, -7}, {2.5f, -7.5f}), p.head = 20, p.eyesShut = true;
            break;
        case 4:
            p.armF = {170, 180}, p.armB = {165, 175}, p.lean = -6;
            break;
        default:
            p.reachF = true, p.handF = {4, -13}, p.mouthOpen = true, p.eyesShut = true, p.head = -10;
            break;
        }
        at = paint();
        if (i == 3)
            PaintPuff(s.frame, at.head.x + 7, at.head.y + 2, 1.0f, kSteam);
        return;
    }
    case 18: { // smokes a pipe
        Pt hand[4] = {{4, -13}, {4.2f, -13.2f}, {7, -10}, {6, -6}};
        p.reachF = true, p.handF = hand[i], p.heldF = Held::Pipe, p.heldAngleF = i < 2 ? 80.0f : 110.0f;
        p.armB = {20, 70}, p.eyesShut = i == 1;
        at = paint();
        // The puff rises by 3 and grows by 0.4 each frame: from radius 1.0 near the pipe to 2.2 in
        // frame 3, nine higher.
        PaintPuff(s.frame, at.head.x + 8, at.head.y - 4 - 3 * i, 1.0f + 0.4f * i, kSmoke);
        return;
    }
    case 19: { // plays the lute
        float strum = std::sin(i * 1.2f);
        Pt lute{7, -5};
        // The strumming hand swings by up to 1 across and 1.2 down around a point on the lute, the
        // far hand stays on the neck. All of them are given from the lute's own place, so moving
        // that moves the whole group.
        Hands(p, {lute.x + 1 + strum, lute.y + 1.2f * strum}, {lute.x + 9, lute.y - 6});
        p.head = 8 + 6 * std::sin(i * 0.6f), p.mouthOpen = i % 4 == 2, p.lean = 2 * std::sin(i * 0.7f);
        at = s.Place(p);
        paint();
        PaintScenery(s.frame, Scenery::Lute, at.hipX + lute.x - 1, at.hipY + lute.y + 1, 0);
        s.Paint(p); // the strumming hand over the strings
        if (i % 3 == 0)
            PaintNote(s.frame, at.head.x + 10, at.head.y - 6 - (i % 2) * 3, kNoteInk);
        return;
    }
    case 20: { // polishes his sword
        // The comparisons act as 0 or 1: the rag goes through 6.5, 8.5, 6.5 and 4.5 along the
        // blade, which the far hand holds still.
        Hands(p, {6.5f + 2.0f * (i == 1) - 2.0f * (i == 3), -8}, {3, -9});
        p.heldB = Held::Weapon, p.heldAngleB = 92, p.heldF = Held::Rag, p.head = 20;
        at = paint();
        if (i == 2)
            PaintSparkle(s.frame, at.handB.x + 13, at.handB.y - 1, 1.8f, kHitBurst);
        return;
    }
    case 21: { // cleans a musket
        Hands(p, {4, -8}, {6, -12 + 1.5f * (i % 3)});
        p.heldF = Held::Musket, p.heldAngleF = 175, p.head = 12;
        p.heldB = i < 3 ? Held::Ramrod : Held::Rag, p.heldAngleB = 175;
        // After three frames the ramrod gives way to a rag, and the far hand starts again from its
        // own height. This replaces the point set by Hands above.
        if (i >= 3)
            p.handB = {6, -14 + 3.0f * (i - 3)};
        paint();
        return;
    }
    case 22: { // blesses: hands folded, the sign made, opened
        if (i == 0)
            Hands(p, {5, -8}, {4.5f, -8.3f}), p.head = 15, p.eyesShut = true;
        else if (i <= 3) {
            Pt cross[3] = {{6, -14}, {6, -6}, {8, -10}};
            p.reachF = true, p.handF = cross[i - 1];
        } else
            p.armF = {120, 140}, p.armB = {-110, -100}, p.mouthOpen = true;
        paint();
        return;
    }
    case 23: { // tosses a pancake in a pan
        // The pan's lift and the cake's height above it over nine frames. The pan jerks up by 3 in
        // frame 2, the cake is highest at 18 in frame 4, and the pan rises by 2 in frame 6 to meet
        // it. The head looks up while the cake is more than 5 high, in frames 2 to 5.
        float panUp[9] = {0, 1, 3, 1, 0, 0, 2, 1, 0};
        float cake[9] = {0, 3, 9, 15, 18, 12, 5, 1, 0};
        p.reachF = true, p.handF = {6, -6 - panUp[i]}, p.heldF = Held::Pan, p.heldAngleF = 95;
        p.head = -10 * (cake[i] > 5), p.mouthOpen = i == 8, p.lean = 4;
        at = paint();
        // In odd frames one end of the cake is a step higher, so it seems to flutter while it
        // flies.
        PaintCapsule(s.frame, at.handF.x + 3.5f, at.handF.y - 2 - cake[i], at.handF.x + 7.5f, at.handF.y - 2 - cake[i] - (i % 2),
                     1.1f, Rgb{230, 190, 110});
        return;
    }
    case 24: { // whittles a stick, blows the dust off
        // The knife's stroke repeats every four frames. The shaving falls further away from the
        // wood in each of the first four, and in frame 5 the head comes up to blow.
        Hands(p, {6 + 0.8f * (i % 4), -6}, {5, -7});
        p.heldB = Held::Wood, p.heldAngleB = 100, p.heldF = Held::Knife, p.heldAngleF = 60 + 20.0f * (i % 4);
        p.head = i == 5 ? 5.0f : 22.0f, p.mouthOpen = i == 5;
        at = paint();
        if (i < 4)
            PaintDisc(s.frame, at.handB.x + 5 + i, at.handB.y + 2 + i * 1.5f, 0.6f, Rgb{220, 190, 130});
        if (i == 5)
            PaintPuff(s.frame, at.handB.x + 4, at.handB.y - 3, 1.4f, kDust);
        return;
    }
    case 25: { // throws dice and cheers
        Pt hand[7] = {{6, -7}, {6.5f, -9}, {10, -8}, {9, -6}, {5, -4}, {4, -5}, {3, -3}};
        p.reachF = true, p.handF = hand[i], p.heldF = i < 2 ? Held::Dice : Held::None;
        p.head = i >= 3 && i <= 5 ? 22.0f : 0.0f, p.lean = i >= 3 ? 8.0f : 0.0f;
        if (i == 6)
            p.armF = {165, 180}, p.reachF = false, p.mouthOpen = true;
        // The die leaves the hand after frame 1. It is painted in the air in frame 3 and on the
        // ground from frame 4, where one more step to the side in the later frames lets it roll to
        // rest.
        at = paint();
        if (i == 3)
            PaintDisc(s.frame, at.hipX + 15, at.hipY + 6, 1.2f, Rgb{245, 245, 240});
        if (i >= 4)
            PaintDisc(s.frame, at.hipX + 16 + (i > 4), s.ground - 1.5f, 1.2f, Rgb{245, 245, 240});
        return;
    }
    case 26: { // writes, dips the quill
        Hands(p, {6 + 0.9f * i, -7 - (i == 3 ? 4.0f : 0)}, {5, -6});
        p.heldB = Held::Book, p.heldAngleB = 90, p.heldF = Held::Quill, p.heldAngleF = 150 - 8.0f * i;
        p.head = 24;
        paint();
        return;
    }
    case 27: { // tastes the soup
        Pt hand[6] = {{9, -2}, {8, -6}, {4, -13}, {5, -8}, {9, -6}, {5, -6}};
        p.reachF = true, p.handF = hand[i], p.heldF = i == 4 ? Held::Phial : Held::Ladle;
        p.heldAngleF = i == 2 ? 100.0f : i == 4 ? 160.0f : 30.0f;
        p.head = i == 5 ? 14.0f : i == 3 ? -10.0f : 8.0f, p.mouthOpen = i == 3, p.eyesShut = i == 3;
        at = s.Place(p);
        // The pot stands behind the cook, so his hand and ladle are seen over it. Place is asked
        // first because the pot is put 13 in front of the hip.
        PaintScenery(s.frame, Scenery::Pot, at.hipX + 13, s.ground, 0);
        paint();
        return;
    }
    case 28: // fans himself
        p.reachF = true, p.handF = {6, -11 - 1.5f * i}, p.heldF = Held::Fan, p.heldAngleF = 140 + 25.0f * i;
        p.armB = {-20, 30}, p.eyesShut = i == 1;
        paint();
        return;
    case 30: { // looks about for something he misses
        switch (i) {
        case 0:
            p.head = -5, p.facingAway = true;
            break;
        case 1:
            p.lean = 30, p.head = 20, p.armF = {40, 40};
            break;
        case 2:
            Legs(p, kCrouchF, kCrouchB), p.lean = 35, p.head = 25, p.armF = {50, 30};
            break;
        case 3:
            p.reachF = true, p.handF = {4, -13}, p.mouthOpen = true, p.head = -8;
            break;
        default:
            p.reachF = true, p.handF = {1, -19}, p.head = 10;
            break;
        }
        at = paint();
        if (i == 4)
            PaintMark(s.frame, at.head.x + 4, at.head.y - 10, '?', kNoteInk);
        return;
    }
    case 32: { // lifts a keg over his head
        // The keg's way from 10 below the hip to 23.5 above it. The hands are derived from it, 1.5
        // to either side, so keg and hands cannot drift apart when the table is changed.
        Pt keg[5] = {{9, 10}, {6, 0}, {5, -8}, {2, -22}, {2, -23.5f}};
        if (i == 0)
            Legs(p, kCrouchF, kCrouchB), p.lean = 30;
        Hands(p, keg[i] + Pt{1.5f, 1}, keg[i] + Pt{-1.5f, 1.5f});
        p.heldF = Held::Keg, p.heldAngleF = 0, p.mouthOpen = i == 4, p.lean = i == 0 ? 30.0f : i == 3 ? -6.0f : 0.0f;
        if (i == 4)
            p.lift = 2;
        paint();
        return;
    }
    case 33: { // spins her glaive
        float a = 30.0f * i;
        // Wield would put the far hand on the glaive, and spinning it takes one hand, so the grip
        // is released after the call. At 30 degrees a frame, twelve frames are a full turn.
        p.reachF = true, p.handF = {6, -9}, Wield(s, p, a), p.gripB = 0, p.armB = {-40, 0};
        p.facingAway = i >= 6 && i <= 8;
        at = s.Place(p);
        // The arc runs from 80 to 10 degrees behind the blade, so it trails the turning and does
        // not cover the weapon. It is centred on the hand, not on the hip as for a cut.
        PaintArc(s.frame, at.handF.x, at.handF.y, 10, a - 80, a - 10, 1.6f, kSlashTrail);
        paint();
        return;
    }
    case 34: { // waves and hops
        Limb wave[6] = {{150, 120}, {150, 200}, {160, 175}, {150, 130}, {150, 190}, {30, 40}};
        p.armF = wave[i], p.mouthOpen = true;
        p.lift = i == 2 || i == 4 ? 3.0f : 0.0f;
        if (i == 3)
            p.armB = {140, 120};
        if (i == 2 || i == 4)
            Legs(p, {30, -40}, {-10, -50});
        paint();
        return;
    }
    case 35: { // peers into the distance, points
        Pt hand[5] = {{5, -17}, {5.5f, -17.5f}, {5, -17}, {13, -11}, {12, -13}};
        p.reachF = true, p.handF = hand[i];
        p.lean = i == 1 ? 12.0f : i == 2 ? -4.0f : 6.0f, p.head = i == 2 ? -12.0f : 0.0f;
        p.mouthOpen = i >= 3;
        paint();
        return;
    }
    case 36: { // reads the compass
        Pt hand[4] = {{6, -6}, {6.5f, -7}, {6, -6}, {13, -10}};
        p.reachF = true, p.handF = hand[i], p.heldF = i < 3 ? Held::Compass : Held::None, p.heldAngleF = 90;
        p.head = i < 3 ? 22.0f + 3 * i : -5.0f, p.facingAway = i == 2;
        paint();
        return;
    }
    case 37: { // beats a drum
        // The sticks take turns: l is 1 in even frames and lifts the near one, 1 - l lifts the far
        // one. The lift is 4 + i, so the beats grow: the near stick is at 4 above its rest in
        // frame 0, the far one at 7 in frame 3. Frames 4 to 6 throw the arms up and frame 7 brings
        // both down together.
        float l = i % 2 == 0 ? 1.0f : 0.0f;
        FigurePlacement where = s.Place(p);
        Pt drum{6, 2};
        if (i < 4)
            Hands(p, drum + Pt{1.0f + (i >= 2), -4.0f - (4 + i) * l}, drum + Pt{-1, -4.0f - (4 + i) * (1 - l)});
        else if (i < 7)
            p.armF = {120.0f + 20 * (i - 4), 150.0f + 20 * (i - 4)}, p.armB = {110, 140}, p.mouthOpen = i == 6;
        else
            Hands(p, drum + Pt{1.5f, -4}, drum + Pt{-1.5f, -4});
        p.heldF = p.heldB = Held::Drumstick, p.heldAngleF = 60 + 30 * l, p.heldAngleB = 90 - 30 * l;
        // The drum is painted before the figure so that hands and sticks lie over it. The
        // placement was taken before the hands were set, as only the hip is needed.
        PaintScenery(s.frame, Scenery::Drum, where.hipX + drum.x, where.hipY + drum.y + 2, 0);
        at = paint();
        if (i == 7)
            PaintBurst(s.frame, where.hipX + drum.x, where.hipY + drum.y - 3, 3.0f, kHitBurst);
        return;
    }
    case 39: { // holds the cat, strokes it, lifts it, hugs it
        // Both hands are given from the cat's place, the far one carrying it and the near one
        // stroking or holding. When the cat is lifted to -9 and -12 in frames 4 and 5, or hugged
        // from frame 6, they move with it.
        Pt cat{7, -5};
        if (i == 4 || i == 5)
            cat = {6, -9.0f - 3 * (i - 4)};
        if (i >= 6)
            cat = {5, -8};
        Pt stroke[8] = {{-2, 3}, {-3, -3}, {1, -3}, {0, 2}, {-4, 2}, {-4, 2}, {0, 0}, {-1, -1}};
        Hands(p, cat + stroke[i], cat + Pt{-4, 1.5f});
        p.head = i == 3 ? 20.0f : i >= 6 ? 14.0f : 8.0f;
        p.eyesShut = i >= 6;
        p.mouthOpen = i == 3 || i == 5;
        at = s.Place(p);
        paint();
        // The cat goes over the figure because it is held in front of the chest. The last value
        // changes its look in frames 3, 5 and 6.
        PaintScenery(s.frame, Scenery::Cat, at.hipX + cat.x, at.hipY + cat.y, i == 3 || i == 6 ? 1.0f : i == 5 ? 2.0f : 0.0f);
        if (i == 7)
            PaintSparkle(s.frame, at.head.x + 6, at.head.y - 7, 1.6f, Rgb{250, 120, 150});
        return;
    }
    default:
        break;
    }
    // Reached by rows without a case of their own and by a case that breaks off early; both show
    // the standing pose.
    paint();
}

// ---------------------------------------------------------------- special moves

// One frame of a special move: a pose made from a cut key, moved and lifted,
// with the move's trail and the place where it lands.
struct MoveFrame {
    // The tables below give these nine values in order for each frame, one row a frame. dx is
    // measured from the scene's usual place, not from the frame before, and lift counts upwards
    // from the ground.
    int key;      // the frame of kCut the arms and legs follow (-1: the crouch)
    float dx, lift, rot;
    float blade;  // the weapon's angle
    float trailFrom, trailTo; // a trail when they differ
    bool hit;     // where the blow lands, a burst
    bool away;    // turned about
};

void PaintMoveFrame(Scene& s, const MoveFrame& m, int i)
{
    // A negative key stands for the crouch, which has no row in the cut's table and is put
    // together here. Using the common keys keeps a move's stance in line with the ordinary cut.
    FigurePose p = m.key >= 0 ? FromKey(s, kCut[m.key]) : s.Pose();
    if (m.key < 0) {
        Legs(p, kCrouchF, kCrouchB);
        p.lean = 24;
        p.armF = {30, 80};
        p.armB = {-60, -30};
    }
    // Set, not added: the shift that FromKey took from the key is dropped, so the move's own table
    // alone says where the figure is.
    p.x = s.x + m.dx;
    p.lift = m.lift;
    p.rot = m.rot;
    p.facingAway = m.away;
    Wield(s, p, m.blade, m.blade + 25);
    p.mouthOpen = m.hit;
    // In the air the legs of a cut, made for standing, are replaced by drawn-up ones. The crouch
    // is left alone, since its legs are already bent under the body.
    if (m.lift > 0 && m.key >= 0)
        Legs(p, {40, -50}, {-10, -70});
    FigurePlacement at = s.Place(p);
    Rgb trail = s.who.moveColour;
    if (m.trailFrom != m.trailTo)
        PaintArc(s.frame, at.hipX + 1, at.hipY - 10, 16, m.trailFrom, m.trailTo, 3.0f, trail);
    at = s.Paint(p);
    // The nearer of two places is taken for the burst. In a wide strip with the hip moved to 84
    // the foe's place at 60 wins, so the burst does not run ahead with the attacker; in a narrow
    // one it is the point 10 along the blade. It is also kept 6 away from the right edge.
    if (m.hit) {
        // Where the blow lands: the foe stands 32 to the front; in a narrow
        // frame, at the blade's point.
        float fx = std::min(s.x + 32, at.handF.x + 10 * std::sin(3.14159265f * m.blade / 180) * (m.away ? -1 : 1));
        // The height steps through -6, -3 and 0 from the hip with the frame number, so that quick
        // blows do not all land on one spot. A lower blade does not pull it further down.
        float fy = std::min(at.hipY - 6 + (i % 3) * 3, at.handF.y + 10 * std::cos(3.14159265f * m.blade / 180));
        PaintBurst(s.frame, std::min(fx, float(s.frame.Width() - 6)), fy, 4.5f, kHitBurst);
    }
}

void SpecialMove(Scene& s, int i)
{
    // The kind chooses the move through the figure tables, and several kinds may share one. The
    // table in each case has one row for each frame, so its length is the strip's length; a move
    // without a case paints nothing.
    int m = GetSpecialMoveKind(s.kind);
    Rgb trail = s.who.moveColour;
    switch (m) {
    case 0: { // three quick blows (landing at 4, 5 and 7)
        // The rows marked true are the landings and get a burst from PaintMoveFrame. The last row
        // holds the blade upright at 178 as a closing salute.
        static constexpr MoveFrame kFrames[12] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {4, -2, 0, 0, 220, 0, 0, false, false},
            {-1, 0, 0, 0, 200, 0, 0, false, false},   {7, 4, 0, 0, 95, 0, 0, false, false},
            {8, 7, 0, 0, 88, 0, 0, true, false},      {8, 8, 0, 0, 100, 120, 90, true, false},
            {6, 6, 0, 0, 150, 0, 0, false, false},    {8, 8, 0, 0, 55, 200, 60, true, false},
            {9, 7, 0, 0, 30, 0, 0, false, false},     {10, 4, 0, 0, 100, 0, 0, false, false},
            {0, 1, 0, 0, 115, 0, 0, false, false},    {0, 0, 0, 0, 178, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 3)
            PaintSpeedLines(s.frame, 2, 20, 30, 3, trail);
        return;
    }
    case 1: { // spinning cuts (landing at 5, 9 and 15)
        // The spins are suggested by single frames turned about, 3 and 7, between raised and
        // lowered blades. Key -1 in frames 1 and 16 is the crouch before a leap and after a
        // landing.
        static constexpr MoveFrame kFrames[20] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {-1, 0, 0, 0, 200, 0, 0, false, false},
            {3, 2, 3, 0, 205, 0, 0, false, false},    {5, 4, 4, 0, 170, 0, 0, false, true},
            {4, 5, 3, 0, 210, 0, 0, false, false},    {8, 7, 0, 0, 70, 220, 80, true, false},
            {9, 6, 0, 0, 40, 0, 0, false, false},     {5, 5, 0, 0, 160, 0, 0, false, true},
            {3, 5, 0, 0, 205, 0, 0, false, false},    {8, 8, 0, 0, 75, 210, 70, true, false},
            {10, 4, 0, 0, 100, 0, 0, false, false},   {0, 2, 0, 0, 178, 0, 0, false, false},
            {0, 2, 0, 0, 182, 0, 0, false, false},    {3, 4, 6, 0, 200, 0, 0, false, false},
            {4, 6, 5, 0, 225, 0, 0, false, false},    {8, 8, 0, 0, 50, 230, 40, true, false},
            {-1, 8, 0, 0, 40, 0, 0, false, false},    {10, 5, 0, 0, 90, 0, 0, false, false},
            {2, 2, 0, 0, 170, 0, 0, false, false},    {10, 1, 0, 0, 105, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        // Sparks gather before the third cut. Their heights alternate between 12 and 21 and change
        // over from one frame to the next, while all of them shift by 2, which makes them glitter.
        if (i == 11 || i == 12)
            for (int k = 0; k < 3; ++k)
                PaintSparkle(s.frame, s.x - 8 + 8 * k + 2 * (i - 11), 12 + 9 * ((k + i) % 2), 1.8f, trail);
        return;
    }
    case 2: { // the eagle's dive: up, down on the foe twice (landing at 4, 5, 7)
        // Both dives strike while the body is tipped forward, by 15 and 20 degrees. The rise to 7
        // in frame 3 is the highest, and the second leap in frame 6 reaches 6.
        static constexpr MoveFrame kFrames[12] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {-1, 0, 0, 0, 200, 0, 0, false, false},
            {3, 2, 5, 0, 200, 0, 0, false, false},    {4, 4, 7, 0, 220, 0, 0, false, false},
            {8, 7, 4, 15, 60, 200, 60, true, false},  {8, 8, 0, 0, 100, 140, 80, true, false},
            {3, 6, 6, 0, 210, 0, 0, false, false},    {8, 9, 0, 20, 40, 220, 40, true, false},
            {-1, 8, 0, 0, 40, 0, 0, false, false},    {10, 6, 0, 0, 90, 0, 0, false, false},
            {5, 3, 0, 0, 160, 0, 0, false, true},     {10, 1, 0, 0, 105, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 4 || i == 7)
            PaintSpeedLines(s.frame, s.x - 6, s.x + 2, 16, 3, trail);
        return;
    }
    case 3: { // gathering strength (frame 2 held), then a storm of cuts, the last at 10
        // Frames 5 to 9 carry the storm by trails alone; only frame 10 is marked as a hit, so the
        // burst is kept for the final blow. The sparks are tied to frame 2, the one that is held.
        static constexpr MoveFrame kFrames[13] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {4, -2, 0, 0, 225, 0, 0, false, false},
            {-1, -2, 0, 0, 215, 0, 0, false, false},  {7, 3, 0, 0, 100, 0, 0, false, false},
            {8, 7, 0, 0, 80, 0, 0, false, false},     {8, 8, 0, 0, 60, 200, 70, false, false},
            {6, 8, 0, 0, 140, 40, 150, false, false}, {8, 8, 0, 0, 70, 210, 60, false, false},
            {5, 7, 0, 0, 160, 0, 0, false, true},     {6, 8, 0, 0, 150, 30, 160, false, false},
            {8, 9, 0, 0, 50, 230, 40, true, false},   {9, 8, 0, 0, 30, 0, 0, false, false},
            {0, 3, 0, 0, 178, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 2)
            for (int k = 0; k < 4; ++k)
                PaintSparkle(s.frame, s.x - 10 + 7 * k, 10 + 6 * (k % 2), 1.6f, trail);
        if (i == 4)
            PaintSpeedLines(s.frame, 2, 22, 28, 3, trail);
        return;
    }
    case 4: { // a lightning dash through the foe and back (128 wide; lands at 8 and 11)
        // dx climbs to 66, well past the foe at 32, and comes back. Frames 10 to 12 are turned
        // about to strike from behind. No row is marked as a hit, because the bursts of this move
        // are painted separately below.
        static constexpr MoveFrame kFrames[17] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {4, -2, 0, 0, 220, 0, 0, false, false},
            {-1, 0, 0, 0, 200, 0, 0, false, false},   {-1, 0, 0, 0, 205, 0, 0, false, false},
            {7, 8, 0, 0, 95, 0, 0, false, false},     {8, 24, 0, 0, 88, 0, 0, false, false},
            {8, 44, 0, 0, 85, 0, 0, false, false},    {9, 64, 0, 0, 40, 200, 60, false, false},
            {-1, 66, 0, 0, 30, 0, 0, false, false},   {-1, 66, 0, 0, 35, 0, 0, false, false},
            {0, 66, 0, 0, 120, 0, 0, false, true},    {8, 62, 0, 0, 85, 0, 0, false, true},
            {0, 62, 0, 0, 115, 0, 0, false, true},    {3, 44, 5, 0, 200, 0, 0, false, false},
            {3, 22, 5, 0, 200, 0, 0, false, false},   {-1, 4, 0, 0, 180, 0, 0, false, false},
            {10, 1, 0, 0, 105, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 3)
            for (int k = 0; k < 3; ++k)
                PaintBolt(s.frame, s.x - 10 + 8 * k, 6, s.x - 6 + 8 * k, 40, i * 3 + k, trail);
        if (i >= 4 && i <= 7)
            PaintSpeedLines(s.frame, s.x + kFrames[i].dx - 30, s.x + kFrames[i].dx - 8, 30, 4, trail);
        // The figure is beyond the foe in these two frames, so the burst is put at the foe's place
        // directly, with a bolt coming down on it from the top of the frame.
        if (i == 8 || i == 11) {
            PaintBurst(s.frame, s.x + 32, 22, 6.0f, kHitBurst);
            PaintBolt(s.frame, s.x + 28, 0, s.x + 33, 26, i, trail);
        }
        return;
    }
    case 5: { // a barrage of five blows (landing at 6, 9, 12, 15 and 18)
        // Upward and downward blows alternate. A trail with the smaller angle first, such as 20 to
        // 140 in frame 9, is a blade coming up; 210 to 70 in frame 6 is one coming down.
        static constexpr MoveFrame kFrames[21] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {-1, 0, 0, 0, 200, 0, 0, false, false},
            {0, 3, 0, 0, 130, 0, 0, false, false},    {3, 3, 0, 0, 205, 0, 0, false, false},
            {5, 4, 0, 0, 170, 0, 0, false, false},    {7, 5, 0, 0, 110, 0, 0, false, false},
            {8, 7, 0, 0, 70, 210, 70, true, false},   {9, 6, 0, 0, 30, 0, 0, false, false},
            {1, 6, 0, 0, 40, 0, 0, false, false},     {6, 7, 0, 0, 120, 20, 140, true, false},
            {2, 6, 0, 0, 170, 0, 0, false, false},    {3, 6, 0, 0, 215, 0, 0, false, false},
            {8, 8, 0, 0, 60, 220, 60, true, false},   {9, 7, 0, 0, 35, 0, 0, false, false},
            {10, 7, 0, 0, 100, 0, 0, false, false},   {6, 8, 0, 0, 140, 40, 160, true, false},
            {4, 7, 0, 0, 220, 0, 0, false, false},    {7, 8, 0, 0, 95, 0, 0, false, false},
            {8, 10, 0, 0, 88, 0, 0, true, false},     {10, 5, 0, 0, 100, 0, 0, false, false},
            {10, 1, 0, 0, 105, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 18)
            PaintSpeedLines(s.frame, 2, 24, 30, 3, trail);
        return;
    }
    case 6: { // a charge across the deck, a cut down and up (128 wide; lands at 9 and 11)
        // The run covers 8 to 32 in steps of 12, then a leap from 44 to 54 carries the figure down
        // to the cut at 56. The wide frame is needed for this: the hip starts at 28 and reaches
        // 86.
        static constexpr MoveFrame kFrames[16] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {3, -2, 0, 0, 200, 0, 0, false, false},
            {-1, 0, 0, 0, 200, 0, 0, false, false},   {7, 8, 0, 0, 110, 0, 0, false, false},
            {10, 20, 0, 0, 110, 0, 0, false, false},  {7, 32, 0, 0, 110, 0, 0, false, false},
            {3, 44, 4, 0, 205, 0, 0, false, false},   {4, 50, 5, 0, 225, 0, 0, false, false},
            {6, 54, 2, 0, 140, 0, 0, false, false},   {8, 56, 0, 0, 55, 230, 50, true, false},
            {9, 58, 0, 0, 30, 0, 0, false, false},    {6, 58, 0, 0, 150, 30, 160, true, false},
            {3, 40, 4, 0, 190, 0, 0, false, false},   {3, 20, 3, 0, 190, 0, 0, false, false},
            {-1, 2, 0, 0, 170, 0, 0, false, false},   {0, 0, 0, 0, 178, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i >= 3 && i <= 6)
            PaintSpeedLines(s.frame, s.x + kFrames[i].dx - 28, s.x + kFrames[i].dx - 8, 30, 4, trail);
        if (i == 1)
            PaintBurst(s.frame, s.x + 10, 10, 3.0f, trail);
        return;
    }
    case 7: { // the sea god's blow: a wave raised and brought down (landing at 4 and 7)
        static constexpr MoveFrame kFrames[12] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {3, 0, 0, 0, 200, 0, 0, false, false},
            {4, -1, 0, 0, 215, 0, 0, false, false},   {4, -1, 0, 0, 225, 0, 0, false, false},
            {8, 5, 0, 0, 85, 0, 0, true, false},      {7, 4, 0, 0, 100, 0, 0, false, false},
            {3, 5, 4, 0, 210, 0, 0, false, false},    {8, 8, 0, 0, 45, 220, 40, true, false},
            {-1, 7, 0, 0, 40, 0, 0, false, false},    {10, 4, 0, 0, 100, 0, 0, false, false},
            {0, 2, 0, 0, 120, 0, 0, false, false},    {0, 0, 0, 0, 178, 0, 0, false, false},
        };
        // The wave rises behind the fighter, so it is painted before him, growing from 6 to 9 and
        // 12 while it moves forward. The later splash at the foe's place comes after him and
        // shrinks from 10 to 7.
        if (i >= 2 && i <= 4)
            PaintSplash(s.frame, s.x - 6 + 6 * (i - 2), s.ground, 6.0f + 3 * (i - 2), trail);
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 7 || i == 8)
            PaintSplash(s.frame, s.x + 32, s.ground, 10.0f - 3 * (i - 7), trail);
        if (i == 10)
            PaintDrop(s.frame, s.x + 30, 20, trail);
        return;
    }
    case 8: { // a gale of thrusts that hurls the foe up, then the back turned (128 wide)
        // Frames 4, 5, 6, 8 and 9 land. Frame 7 leaves the deck without a hit and lets the last
        // two thrusts strike from the air. Of the rows for frames 13 and 14 only dx is used.
        static constexpr MoveFrame kFrames[16] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {-1, 0, 0, 0, 190, 0, 0, false, false},
            {7, 6, 0, 0, 95, 0, 0, false, false},     {7, 10, 0, 0, 92, 0, 0, false, false},
            {8, 12, 0, 0, 88, 0, 0, true, false},     {8, 13, 0, 0, 102, 0, 0, true, false},
            {8, 14, 0, 0, 140, 60, 160, true, false}, {7, 18, 4, 0, 150, 0, 0, false, false},
            {8, 20, 3, 0, 125, 0, 0, true, false},    {8, 21, 2, 0, 135, 0, 0, true, false},
            {10, 22, 0, 0, 110, 0, 0, false, false},  {0, 16, 0, 0, 120, 0, 0, false, false},
            {0, 14, 0, 0, 20, 0, 0, false, false},    {0, 13, 0, 0, 10, 0, 0, false, true},
            {0, 12, 0, 0, 5, 0, 0, false, true},      {0, 10, 0, 0, 120, 0, 0, false, false},
        };
        // PaintMoveFrame would put the weapon in the hand, so these two frames build their own
        // pose with folded arms and leave the table's path.
        if (i >= 13 && i <= 14) {
            // Sheathed, the back to the foe.
            FigurePose p = s.Pose();
            p.x = s.x + kFrames[i].dx;
            p.facingAway = true;
            Hands(p, {3, -7}, {2.5f, -7.5f});
            p.head = i == 14 ? -10.0f : 0.0f;
            p.eyesShut = i == 14;
            s.Paint(p);
            return;
        }
        PaintMoveFrame(s, kFrames[i], i);
        if (i >= 2 && i <= 3)
            PaintSpeedLines(s.frame, s.x + kFrames[i].dx - 24, s.x + kFrames[i].dx - 6, 30, 4, trail);
        // The lines climb by 1 each frame, from height 20 in frame 4 to 15 in frame 9, following
        // the foe as he is thrown up.
        if (i >= 4 && i <= 9)
            PaintSpeedLines(s.frame, s.x + kFrames[i].dx + 14, s.x + kFrames[i].dx + 26, 24 - i, 2, trail);
        return;
    }
    case 9: { // a leap high with a somersault, the blade down (128 x 88; lands at 12)
        // Frames 5 to 7 turn the body by 90, 180 and 270 degrees at the top of the leap, and the
        // turn is complete with 0 in frame 8. The crouch key keeps the legs tucked meanwhile. With
        // a lift of up to 34 the move needs the tall frame.
        static constexpr MoveFrame kFrames[17] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},     {2, 0, 0, 0, 160, 0, 0, false, false},
            {-1, 0, 0, 0, 200, 0, 0, false, false},    {3, 6, 12, 0, 200, 0, 0, false, false},
            {3, 14, 24, 0, 210, 0, 0, false, false},   {-1, 22, 32, 90, 200, 0, 0, false, false},
            {-1, 28, 34, 180, 200, 0, 0, false, false}, {-1, 32, 32, 270, 200, 0, 0, false, false},
            {4, 36, 26, 0, 220, 0, 0, false, false},   {5, 38, 18, 0, 180, 0, 0, false, false},
            {7, 40, 10, 0, 110, 0, 0, false, false},   {8, 42, 4, 0, 70, 220, 60, false, false},
            {8, 44, 0, 0, 45, 200, 40, true, false},   {9, 44, 0, 0, 30, 0, 0, false, false},
            {10, 40, 0, 0, 100, 0, 0, false, false},   {0, 34, 0, 0, 120, 0, 0, false, false},
            {0, 30, 0, 0, 178, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 12 || i == 13)
            for (int k = 0; k < 3; ++k)
                PaintArc(s.frame, s.x + 30 + 6 * k, s.ground - 16, 10 + 3 * k, 200, 120, 1.6f, trail);
        if (i >= 3 && i <= 7)
            PaintSpeedLines(s.frame, s.x + kFrames[i].dx - 4, s.x + kFrames[i].dx + 4, s.ground - kFrames[i].lift + 8, 2, trail);
        return;
    }
    case 10: { // two feints, a charge of strength, the great cut of heaven and earth
        // The feints and the charge bring the blade up to 225 in frame 6; the great cut then
        // sweeps 235 to 20 in frame 7. Frames 7 to 9 are all marked as hits, and the last of them
        // is an upward stroke.
        static constexpr MoveFrame kFrames[11] = {
            {0, 0, 0, 0, 120, 0, 0, false, false},    {2, 0, 0, 0, 165, 0, 0, false, false},
            {4, -1, 0, 0, 220, 0, 0, false, false},   {8, 6, 0, 0, 60, 210, 60, true, false},
            {0, -2, 0, 0, 180, 0, 0, false, false},   {3, 3, 5, 0, 215, 0, 0, false, false},
            {4, 5, 7, 0, 225, 0, 0, false, false},    {8, 8, 2, 0, 40, 235, 20, true, false},
            {9, 8, 0, 0, 20, 0, 0, true, false},      {6, 7, 0, 0, 165, 20, 175, true, false},
            {0, 3, 0, 0, 180, 0, 0, false, false},
        };
        PaintMoveFrame(s, kFrames[i], i);
        if (i == 4 || i == 10)
            for (int k = 0; k < 3; ++k)
                PaintSparkle(s.frame, s.x - 6 + 7 * k, 8 + 5 * (k % 2), 1.8f, trail);
        if (i == 8)
            PaintSpeedLines(s.frame, s.x + 20, s.x + 44, s.ground - 1, 2, trail);
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------- thrown through the air (128 x 88)

void Thrown(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // The figure starts near the right edge and flies to the left, so its place is counted from
    // there: 100 in a frame 128 wide.
    p.x = s.frame.Width() - 28.0f;
    Wield(s, p, kAlongArm, kAlongArm);
    if (i == 0) {
        // The guard is a pose of its own because FromKey starts from the scene's usual place. Its
        // x has to be moved over to the right edge before it is painted.
        FigurePose g = FromKey(s, kCut[0]);
        g.x = p.x, g.ground = p.ground;
        Wield(s, g, 115);
        s.Paint(g);
        return;
    }
    if (i <= 17) {
        // Struck up and back in an arc, turning over backwards.
        float t = (i - 1) / 17.0f;
        // The path is a parabola over seventeen frames. In frame 9, t is about 0.47, the figure
        // has moved 29 to the left and is 41 above the ground, close to the top; in frame 17 it
        // has moved 58.
        p.x -= 62 * t;
        p.lift = 4 + 150 * t * (1 - t) * (i == 1 ? 0 : 1);
        // Each frame turns it 40 degrees further back, so it comes round once by frame 10 and is
        // well into a second turn when it lands.
        p.rot = i == 1 ? -10.0f : -40.0f * (i - 1);
        p.armF = {150, 170}, p.armB = {-140, -120};
        Legs(p, {40, -10}, {-20, -50});
        p.mouthOpen = true;
        p.eyesShut = i > 2;
        p.tint = i == 1 ? Tint::Flash : Tint::None;
        FigurePlacement at = s.Paint(p);
        if (i == 1)
            PaintBurst(s.frame, at.chest.x + 4, at.chest.y, 6.0f, kHitBurst);
        if (i >= 3 && i <= 12)
            PaintSpeedLines(s.frame, at.hipX + 6, at.hipX + 16, at.hipY, 2, kSlashTrail);
        return;
    }
    // Down: the impact, a bounce, lying, trying to rise, lying still.
    p.x = s.frame.Width() - 86.0f;
    // From here on the figure lies at 42 in a frame 128 wide, close to 41.6 where the flight
    // ended, so there is no jump. The switch only changes what differs from lying flat on the
    // back.
    p.rot = -90;
    p.eyesShut = true;
    Legs(p, {10, 0}, {-5, -10});
    p.armF = {120, 150}, p.armB = {-90, -90};
    switch (i) {
    case 18:
        p.tint = Tint::Hurt, p.mouthOpen = true;
        break;
    case 19:
        p.lift = 4, p.rot = -75, p.x += 3;
        break;
    case 20:
        break;
    case 21:
        p.rot = -65, p.head = 20, p.eyesShut = false, p.armB = {-10, -30};
        break;
    case 22:
        p.rot = -88, p.head = -10, p.armF = {160, 190};
        break;
    default:
        p.armF = {170, 200};
        break;
    }
    FigurePlacement at = s.Paint(p);
    if (i == 18 || i == 19)
        PaintPuff(s.frame, at.hipX, s.ground - 2, 3.0f, kDust);
    if (i == 23)
        PaintStars(s.frame, at.head.x, at.head.y - 7, 30, kHitBurst);
}

// ---------------------------------------------------------------- the townsfolk

void Famine(Scene& s, int i)
{
    FigurePose p = s.Pose();
    FigurePlacement at;
    // The frames tell a story in order: hunger, the gift of bread, eating, then strength and joy.
    // The sweat belongs to the first two and the sparkle to the moment the hands meet in frame 8.
    switch (i) {
    case 0: // hungry, hands on the belly
        p.lean = 16, p.head = 20, Hands(p, {4, -3}, {3, -2}), p.eyesShut = true;
        break;
    case 1: // weak at the knees
        p.lean = 24, p.head = 28, Legs(p, {30, -20}, {0, -30}), Hands(p, {4, -2}, {3, -1.5f}), p.eyesShut = true;
        break;
    case 2: // looks up at the food
        p.lean = 6, p.head = -12, p.armF = {80, 100};
        break;
    case 3: // holds the bread
        Hands(p, {6, -7}, {5, -7.5f}), p.heldF = Held::Wood, p.heldAngleF = 90;
        break;
    case 4: // eats
    case 5:
        Hands(p, {4, -12.5f - (i - 4)}, {3.5f, -12}), p.heldF = Held::Wood, p.heldAngleF = 110 + 20.0f * (i - 4);
        p.eyesShut = i == 5;
        break;
    case 6: // stands up straight, smiling
        p.lean = -4, p.mouthOpen = true, Hands(p, {3, -3}, {1, -2});
        break;
    case 7: // claps: apart
        Hands(p, {9, -10}, {5, -11}), p.mouthOpen = true;
        break;
    case 8: // claps: together
        Hands(p, {7, -10}, {6.3f, -10.3f}), p.mouthOpen = true, p.eyesShut = true;
        break;
    default: // cheers
        p.armF = {160, 175}, p.armB = {150, 165}, p.mouthOpen = true, p.lift = 2;
        break;
    }
    at = s.Paint(p);
    if (i == 0 || i == 1)
        PaintDrop(s.frame, at.head.x - 5, at.head.y - 3, kSweat);
    if (i == 8)
        PaintSparkle(s.frame, at.handF.x + 3, at.handF.y - 4, 1.4f, kHitBurst);
}

void Plague(Scene& s, int i)
{
    FigurePose p = s.Pose();
    // The pale tint is set in frames 0 to 2 and missing from frame 3 on, when the medicine is
    // drunk. The cough's puff grows from 1.0 to 1.4 over the first two frames.
    switch (i) {
    case 0: // sick, coughing into the hand
        p.lean = 18, p.head = 10, p.reachF = true, p.handF = {5, -12}, p.tint = Tint::Pale, p.eyesShut = true;
        p.armB = {10, 40};
        break;
    case 1: // bent double with the cough
        p.lean = 32, p.head = 20, p.reachF = true, p.handF = {7, -9}, p.tint = Tint::Pale, p.mouthOpen = true;
        Legs(p, {20, -20}, {-5, -25}), p.armB = {20, 50};
        break;
    case 2: // given the medicine
        p.lean = 10, p.reachF = true, p.handF = {7, -8}, p.heldF = Held::Phial, p.heldAngleF = 180, p.tint = Tint::Pale;
        break;
    case 3: // drinks it
        p.head = -18, p.reachF = true, p.handF = {4, -14}, p.heldF = Held::Phial, p.heldAngleF = 230;
        break;
    case 4: // straightens up
        p.lean = -3, p.head = -4, Hands(p, {3, -2}, {1, -1});
        break;
    case 5: // stretches
        p.armF = {170, 185}, p.armB = {165, 180}, p.lean = -6, p.eyesShut = true;
        break;
    case 6: // arms up, well again
        p.armF = {145, 160}, p.armB = {135, 150}, p.mouthOpen = true;
        break;
    default: // a jump for joy
        p.lift = 4, Legs(p, {35, -40}, {-15, -55}), p.armF = {160, 175}, p.armB = {150, 170}, p.mouthOpen = true;
        break;
    }
    FigurePlacement at = s.Paint(p);
    if (i <= 1)
        PaintPuff(s.frame, at.head.x + 7, at.head.y + 2, 1.0f + 0.4f * i, Rgb{200, 210, 170});
    if (i == 7)
        PaintSparkle(s.frame, at.head.x + 8, at.head.y - 6, 1.8f, kHitBurst);
}

// ---------------------------------------------------------------- the rat (56 x 32)

void Rat(Scene& s, Strip strip, int i)
{
    // The rat has no joints or pose, so it is put together from discs and thick lines. Of the
    // scene only the canvas and the ground line are used.
    Canvas& f = s.frame;
    const Rgb fur{120, 110, 100}, belly{175, 165, 150}, pink{235, 160, 160}, eye{20, 20, 20};
    float ground = s.ground;
    float t = i / 5.0f;
    // The common values of all four strips; the switch changes what a strip needs and the drawing
    // below reads them. legPhase 0 means standing. The run also passes it in frame 0, where both
    // waves are about 0 anyway, so the feet agree.
    float bob = 0, lean = 0, tail = Wave(t), legPhase = 0, headDip = 0, x = 22;
    bool paws = false, sniff = false, crumb = false;
    switch (strip) {
    case Strip::RatIdle:
        sniff = true, bob = i % 2 ? 0.5f : 0, headDip = -1.0f * (i % 3 == 1);
        break;
    case Strip::RatRun:
        legPhase = t, x = 20 + 2.0f * i, bob = i % 2 ? 1.2f : 0, tail = 0.4f * Wave(t * 2);
        break;
    case Strip::RatNibble:
        crumb = true, headDip = i % 2 ? 2.0f : 0.8f, lean = 1;
        break;
    default: // RatWash: sitting up, paws over the face
        paws = true, lean = -6, headDip = -2 + (i % 2);
        break;
    }
    float by = ground - 7 - bob;
    // The tail behind, curling.
    for (int k = 0; k < 6; ++k) {
        // Six short pieces from 7 to 21 behind the middle of the body. The rise goes with the
        // square of the distance, so the root stays still and the tip moves by up to 6.
        float a0 = k / 6.0f, a1 = (k + 1) / 6.0f;
        PaintCapsule(f, x - 7 - 14 * a0, by + 1 - 6 * a0 * a0 * tail, x - 7 - 14 * a1, by + 1 - 6 * a1 * a1 * tail, 0.7f, pink);
    }
    // The body, the head with ear, eye, nose and whiskers.
    float hx = x + 11, hy = by - 1 + headDip + lean;
    // Sitting up, the head is above the body instead of before it. This replaces the place worked
    // out above, dip and lean included.
    if (paws)
        hx = x + 6, hy = by - 8;
    PaintDisc(f, x - 2, by - 1 + lean * 0.3f, 5.0f, fur);
    PaintDisc(f, x + 3, by - 1.5f, 5.5f, fur);
    PaintDisc(f, x + 3, by + 1.5f, 3.5f, belly);
    // Four small feet, running or standing.
    for (int k = 0; k < 2; ++k) {
        // The second pair runs half a turn behind the first, and front and hind feet swing against
        // each other through the opposite sign. The feet always end on the ground, so a bob of the
        // body stretches the legs.
        float off = legPhase != 0 ? 2.5f * Wave(legPhase + k * 0.5f) : 0;
        PaintCapsule(f, x - 3 + off, by + 3, x - 4 + off * 1.4f, ground - 0.5f, 0.9f, pink);
        PaintCapsule(f, x + 6 - off, by + 3, x + 7 - off * 1.4f, ground - 0.5f, 0.9f, pink);
    }
    PaintDisc(f, hx - 2, hy, 3.6f, fur);
    PaintDisc(f, hx + 1.5f, hy + 0.8f, 2.2f, fur);
    PaintDisc(f, hx - 3, hy - 3.8f, 2.0f, pink);
    PaintDisc(f, hx + 3.8f, hy + 1.0f, 0.9f, pink);
    PaintDisc(f, hx, hy - 1.0f, 0.8f, eye);
    // The two whiskers move against each other while sniffing, opening and closing like a fan.
    // Otherwise they stay still.
    float w = sniff ? 0.8f * Wave(t * 2) : 0;
    PaintCapsule(f, hx + 3.5f, hy + 1.5f, hx + 8, hy + 0.5f + w, 0.3f, Rgb{230, 230, 230});
    PaintCapsule(f, hx + 3.5f, hy + 1.5f, hx + 8, hy + 3.0f - w, 0.3f, Rgb{230, 230, 230});
    if (paws) {
        PaintCapsule(f, x + 5, by - 4, hx + 2.5f + (i % 2), hy + 2.0f - (i % 3), 0.9f, pink);
        if (i % 2)
            PaintSparkle(f, hx + 6, hy - 4, 1.2f, kSweat);
    }
    if (crumb) {
        PaintDisc(f, hx + 5, ground - 1.5f, 1.6f, Rgb{240, 200, 80});
        if (i % 2)
            PaintDisc(f, hx + 7 + i * 0.5f, ground - 3.5f, 0.5f, Rgb{240, 200, 80});
    }
    if (strip == Strip::RatRun)
        PaintSpeedLines(f, x - 20, x - 12, by - 2, 2, Rgb{200, 200, 200});
}
} // namespace

void DrawStripFrame(int kind, Strip strip, int i, Canvas& frame)
{
    // The ground line is 2 above the lower edge, so a frame 88 high has it at 86, and the hip's
    // usual place is 28 from the left in every strip. The frame is drawn on as it is and not
    // cleared here.
    const FigureKindLook& who = GetFigureKindLook(kind);
    Scene s{kind, who, who.look, frame, float(frame.Height() - 2), 28};
    // Checked before the switch, since the rat's strips are handled in its own function and the
    // functions for people cannot draw it.
    if (kind == kRatFigureKind) {
        Rat(s, strip, i);
        return;
    }
    switch (strip) {
    case Strip::Stand:
        Stand(s);
        return;
    case Strip::Mast:
        Mast(s, i);
        return;
    case Strip::Lookout:
        Lookout(s, i);
        return;
    case Strip::Deck:
        Deck(s, i);
        return;
    case Strip::Survey:
        Survey(s, i);
        return;
    case Strip::Helm:
        Helm(s, i);
        return;
    case Strip::Desk:
        Desk(s, i);
        return;
    case Strip::Drill:
        Drill(s, i);
        return;
    case Strip::Guns:
        Guns(s, i);
        return;
    case Strip::Timber:
        Timber(s, i);
        return;
    case Strip::SickBay:
        SickBay(s, i);
        return;
    case Strip::Galley:
        Galley(s, i);
        return;
    case Strip::Gesture:
        // Has to come before Gesture, which takes its pose from the scene's x at the start. It
        // gives a gesture that needs room behind the figure a different place in the frame.
        s.x += float(who.gestureShift);
        Gesture(s, kind, i);
        return;
    case Strip::GestureItem:
        // Row 39 is not a figure's kind but the second gesture, so it is passed instead of kind.
        // The shift for the first gesture is not applied.
        Gesture(s, 39, i);
        return;
    case Strip::Animals:
        Animals(s, i);
        return;
    case Strip::Prayer:
        Prayer(s, i);
        return;
    case Strip::Celebrate:
        Celebrate(s, i);
        return;
    case Strip::Confused:
        Confused(s, i);
        return;
    case Strip::Dying:
        Dying(s);
        return;
    case Strip::Walk:
        Walk(s, i);
        return;
    case Strip::Fight:
        // Eleven is the number of rows in kCut, and false makes the strip use that common cut for
        // each kind.
        Fight(s, i, 11, false);
        return;
    case Strip::SpecialMove:
        SpecialMove(s, i);
        return;
    case Strip::DuelBlow: {
        // The blow's length differs from kind to kind and is asked from the figure tables. It
        // decides where the struck frames begin and must match the key table of the blow chosen
        // for this kind: with 14 the first struck frame is 14 and the first reaction 17.
        SFigureAnimation blow;
        GetFigureAnimation(kind, 21, false, &blow);
        Fight(s, i, blow.length, true);
        return;
    }
    case Strip::Thrown:
        Thrown(s, i);
        return;
    case Strip::Famine:
        Famine(s, i);
        return;
    case Strip::Plague:
        Plague(s, i);
        return;
    default:
        return;
    }
}

} // namespace sample
