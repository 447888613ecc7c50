#pragma once
// The animated figures of the sample set are drawn as jointed figures: a
// head, a torso, two arms and two legs of two segments each, dressed by a
// look (clothes, hair, hat, what the figure carries) and posed frame by
// frame. Poses are given facing right on a frame canvas whose background is
// the colour key; the archive writer mirrors the frames, so the stored
// pictures face left as the game expects of an unmirrored figure.
#include "tools/datakit/Canvas.h"

#include <cstdint>
#include <vector>

namespace sample {

using datakit::Canvas;
using datakit::Rgb;

// The colour key of every figure picture (its top-left pixel).
constexpr Rgb kFigureKey{255, 0, 255};

enum class Build : uint8_t { Normal, Slim, Stout, Big, Old, Wiry };
enum class HairStyle : uint8_t { Short, Long, Ponytail, Bald, Topknot, Curly, Bob, Braid };
enum class HatStyle : uint8_t {
    None, Tricorn, Bicorne, Bandana, Turban, Cap, WideBrim, TopHat, Helmet, Headscarf,
    Beret, Circlet, CookCap, Shako, Hood, StrawHat, Headband, FeatherBeret, HornedHelmet,
};
enum class BeardStyle : uint8_t { None, Stubble, Moustache, Full, Goatee, Long };
enum class Weapon : uint8_t {
    None, Cutlass, Rapier, Sabre, Scimitar, Katana, Axe, Musket, Glaive, Club, Dagger,
    Broadsword, Cleaver, Dao, Staff,
};
// What a hand holds. Weapon stands for the look's own weapon.
enum class Held : uint8_t {
    None, Weapon, Musket, Telescope, Mop, Book, Quill, Hammer, Ladle, Pestle, Mortar, Bucket,
    Ramrod, Sextant, Bottle, Flute, Pipe, Pan, Abacus, Fan, Phial, Compass, Keg, Rag,
    Chart, Stick, Knife, Wood, Dice, Cane, Drumstick, Rosary, Feed,
};

// How a figure looks; colours of unused parts are ignored.
struct FigureLook {
    Build build = Build::Normal;
    Rgb skin{236, 196, 160};
    Rgb hair{70, 45, 25};
    Rgb beard{70, 45, 25};
    HairStyle hairStyle = HairStyle::Short;
    HatStyle hat = HatStyle::None;
    Rgb hatColour{40, 40, 40};
    Rgb hatTrim{220, 190, 80};
    BeardStyle beardStyle = BeardStyle::None;
    Rgb coat{60, 90, 150};   // torso
    Rgb sleeve{60, 90, 150}; // arms
    Rgb shirt{235, 230, 215}; // shown at the chest
    Rgb legs{60, 50, 40};
    Rgb boots{45, 30, 20};
    Rgb belt{90, 60, 30};
    bool longCoat = false;    // coat tails to the knee
    bool dress = false;       // a long skirt in the coat colour
    bool stripes = false;     // a striped shirt (stripe colour hatTrim)
    bool apron = false;       // a white apron
    bool armour = false;      // a breastplate (metal)
    bool cape = false;        // a cape in the trim colour
    bool sash = false;        // a sash at the waist in the trim colour
    bool eyepatch = false;
    bool glasses = false;
    bool earring = false;
    bool mask = false;        // a dark band over the eyes
    Weapon weapon = Weapon::Cutlass;
    bool twin = false;        // a second weapon of the same kind in the back hand
};

// The world angles of a limb's two segments, in degrees: 0 straight down,
// 90 forward (right), 180 straight up, -90 backward.
struct Limb {
    float upper = 0;
    float lower = 0;
};

// A point relative to the hip before the whole figure is turned.
struct Pt {
    float x = 0;
    float y = 0;
};

constexpr float kAlongArm = -1000; // a held thing follows the forearm

enum class Tint : uint8_t { None, Flash, Hurt, Dark, Pale, Frozen };

struct FigurePose {
    float x = 28;       // the hip across the frame
    float lift = 0;     // the lowest point above the ground line
    float ground = 46;  // the ground line (y of the soles)
    float lean = 0;     // the torso from upright, + forward
    float head = 0;     // the head's nod, + forward, on top of the lean
    float rot = 0;      // the whole figure about the hip, + clockwise (falls forward)
    Limb armF{6, 14};   // the near arm (drawn in front)
    Limb armB{-6, 4};   // the far arm (drawn behind)
    Limb legF{5, -1};
    Limb legB{-5, -3};
    // Hands placed at a point (relative to the hip) instead of by angles.
    bool reachF = false, reachB = false;
    Pt handF, handB;
    // The far hand grips what the near hand holds, this far behind it.
    float gripB = 0;
    Held heldF = Held::None, heldB = Held::None;
    float heldAngleF = kAlongArm, heldAngleB = kAlongArm;
    bool facingAway = false; // turned to face left
    bool mouthOpen = false;
    bool eyesShut = false;
    bool noHat = false;      // the hat is off (knocked off, or held)
    Tint tint = Tint::None;
};

// The hip's place on the frame after the figure stood on the ground, and the
// frame position of a point given relative to the hip (for scenery and
// effects that must meet a hand or the head).
struct FigurePlacement {
    float hipX = 0, hipY = 0;
    Pt handF, handB, head, chest;
};

// Paints the figure, outlined, onto the frame; returns where its parts are.
FigurePlacement PaintFigure(Canvas& frame, const FigureLook& look, const FigurePose& pose);
// Where the figure would stand, without painting it.
FigurePlacement PlaceFigure(const FigureLook& look, const FigurePose& pose);

// Things that stand about a working figure, outlined like the figures.
enum class Scenery : uint8_t {
    Rope, Wheel, Cannon, Desk, Plank, Pot, Chicken, Stool, Drum, Barrel, Lute, Cat,
};
// `x`, `y`: the thing's foot (its middle at the ground); `phase` turns a
// wheel, tilts a chicken and the like.
void PaintScenery(Canvas& frame, Scenery what, float x, float y, float phase);

// Effects, drawn without an outline.
void PaintArc(Canvas& frame, float cx, float cy, float radius, float fromDeg, float toDeg, float width, Rgb colour);
void PaintBurst(Canvas& frame, float x, float y, float size, Rgb colour);
void PaintSparkle(Canvas& frame, float x, float y, float size, Rgb colour);
void PaintSpeedLines(Canvas& frame, float x0, float x1, float y, int count, Rgb colour);
void PaintBolt(Canvas& frame, float x0, float y0, float x1, float y1, int seed, Rgb colour);
void PaintSplash(Canvas& frame, float x, float y, float size, Rgb colour);
void PaintPuff(Canvas& frame, float x, float y, float size, Rgb colour);
void PaintNote(Canvas& frame, float x, float y, Rgb colour);
void PaintDrop(Canvas& frame, float x, float y, Rgb colour);
void PaintStars(Canvas& frame, float x, float y, float turn, Rgb colour);
void PaintMark(Canvas& frame, float x, float y, char mark, Rgb colour); // '!' or '?'
void PaintCoin(Canvas& frame, float x, float y, float turn);
void PaintDisc(Canvas& frame, float x, float y, float radius, Rgb colour);
void PaintCapsule(Canvas& frame, float x0, float y0, float x1, float y1, float radius, Rgb colour);

// The colour a figure pixel may safely have: never one that the game's
// 16-bit surfaces would read as the colour key.
Rgb SafeFigureColour(Rgb c);

} // namespace sample
