/*
 * Paints one portrait for each picture number and packs them into a single archive. A number is
 * traced back to the first person using it, that person's record and a hash of his index become an
 * SLook, and the drawing functions read that look without changing it. The parts are painted back
 * to front on one canvas, so the order of the calls decides what covers what. They are placed
 * relative to the face centre held in the look, so a shifted face takes its hair, body and hat
 * along. Creatures skip the look and get a fixed picture.
 */
#include "tools/sample/PortraitSample.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/records/RecordSource.h"

#include <cmath>
#include <vector>

namespace sample {
namespace {

using datakit::Canvas;
using datakit::Rgb;
using records::PersonRole;

enum Hat { kNoHat, kTricorn, kTurban, kCrown, kGat, kOfficialCap, kBandana, kHood, kFeathers, kHelmet, kCap, kFez };
enum Hair { kShort, kLong, kBald, kTopknot, kBun, kSangtu, kCurly };

// The decisions about one person, made once in LookOf so that the drawing functions need no access
// to the records. The colours have no initialisers here; LookOf sets all five.
struct SLook {
    Rgb background, skin, hair, cloth, trim;
    Hat hat = kNoHat;
    Hair hair_ = kShort;
    bool female = false, old = false, child = false, beard = false, moustache = false;
    // LookOf replaces these defaults with a centre derived from the face crop.
    int cx = 80, cy = 48; // the centre of the face
    // The person's whole hash; DrawFace takes eye spacing, iris, brow height and smile from its
    // low bits.
    uint32_t seed = 0;
};

// The second argument separates independent draws for the same person: LookOf uses 1 for the
// traits and 2 for the background tint.
uint32_t Hash(uint32_t a, uint32_t b)
{
    return records::MixHash(a + 2000, b);
}

// The list must not be empty, as the remainder would divide by zero. Adding or removing a colour
// shifts the choice for most hashes: h = 14 gives index 2 of 12 colours, but index 1 of 13.
Rgb Pick(const std::vector<Rgb>& choices, uint32_t h)
{
    return choices[h % choices.size()];
}

// Skin tones by culture (a few to choose from in each).
std::vector<Rgb> SkinsOf(int culture)
{
    if (culture <= 3)
        return {{245, 215, 195}, {240, 205, 180}, {235, 200, 175}};
    if (culture <= 7)
        return {{230, 190, 155}, {225, 185, 150}, {215, 175, 140}};
    // Culture 12 has to be caught here, before the <= 15 test below would claim it. That leaves 10
    // and 11 for the next test and 13 to 15 for the one after.
    if (culture <= 9 || culture == 12)
        return {{200, 155, 115}, {190, 145, 105}, {210, 165, 125}};
    if (culture <= 11)
        return {{120, 80, 55}, {100, 65, 45}, {135, 90, 60}};
    if (culture <= 15)
        return {{175, 125, 85}, {160, 115, 80}, {185, 135, 95}};
    if (culture <= 18)
        return {{240, 210, 170}, {235, 200, 160}, {230, 195, 155}};
    return {{190, 135, 95}, {175, 125, 90}, {205, 150, 110}};
}

std::vector<Rgb> HairsOf(int culture)
{
    if (culture <= 3)
        return {{200, 160, 80}, {120, 80, 40}, {70, 45, 25}, {170, 90, 40}, {215, 190, 120}};
    if (culture <= 7)
        return {{60, 40, 25}, {40, 30, 20}, {90, 60, 35}};
    // The cultures from 8 upwards share these dark tones; greying with age is applied by LookOf,
    // not here.
    return {{25, 20, 20}, {40, 30, 25}, {15, 15, 20}};
}

// The background: the region's sea or sky, in bands.
Rgb BackgroundOf(int culture, uint32_t h)
{
    static const Rgb regions[7] = {{90, 110, 140}, {80, 140, 180}, {170, 130, 70}, {180, 120, 80},
                                   {60, 140, 110}, {150, 90, 90},  {70, 150, 160}};
    // Maps each culture to a row of regions. If kCultureCount grows without new entries here, the
    // added cultures read as 0 and take the first region's colour.
    static const uint8_t regionOf[kCultureCount] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2,
                                                    2, 3, 3, 4, 4, 5, 5, 5, 6, 6};
    // A culture outside the table falls back to region 0 instead of reading past the array.
    Rgb base = regions[culture >= 0 && culture < kCultureCount ? regionOf[culture] : 0];
    // The three low bytes of the hash form a tint that is mixed in with the small weight 40, so
    // persons of one region differ slightly while the region's colour stays recognisable.
    return datakit::Mix(base, Rgb{uint8_t(h & 0xFF), uint8_t(h >> 8 & 0xFF), uint8_t(h >> 16 & 0xFF)}, 40);
}

// The first matching rule wins: roles with a fixed headgear, then cultures with their own, then
// the seafaring and trading roles. A culture 17 man of the navy thus gets a kGat and never reaches
// the kTricorn line. The caller passes the hash already shifted by 16.
Hat HatOf(const records::SPersonSource& p, uint32_t h)
{
    int c = p.culture;
    bool islamic = c == 8 || c == 9 || c == 12;
    switch (p.role) {
    // The culture tests are chained, so kCrown is what remains for a ruler whom none of them
    // matched.
    case records::kRoleRuler: return c == 17 ? kGat : c == 16 ? kOfficialCap : islamic || c == 13 ? kTurban : kCrown;
    case records::kRolePriest:
    case records::kRoleMissionary: return kHood;
    case records::kRoleNative: return h % 2 ? kFeathers : kNoHat;
    case records::kRoleSoldier:
    case records::kRoleKnight:
    case records::kRoleMarine: return c == 17 || c == 16 ? kOfficialCap : kHelmet;
    case records::kRoleCreature: return kNoHat;
    }
    if (c == 17)
        return p.sex ? kNoHat : kGat;
    if (c == 16 && (p.role == records::kRoleOfficial || p.role == records::kRoleStrategist || p.role == records::kRoleMerchant))
        return kOfficialCap;
    // Only culture 8 can get a kFez, when h divides by 3; the others caught here always get a
    // kTurban.
    if (islamic || c == 13)
        return c == 8 && h % 3 == 0 ? kFez : kTurban;
    switch (p.role) {
    case records::kRoleNavy:
    case records::kRolePrivateer:
    case records::kRoleNavigator: return c == 18 ? kNoHat : kTricorn;
    case records::kRolePirate: return c == 18 ? kBandana : h % 2 ? kTricorn : kBandana;
    case records::kRoleSailor:
    case records::kRoleLookout:
    case records::kRoleGunner:
    case records::kRoleCook:
    // The remainder picks one of three: 0 a kBandana, 1 a kCap, 2 bare head.
    case records::kRoleCarpenter: return h % 3 == 0 ? kBandana : h % 3 == 1 ? kCap : kNoHat;
    case records::kRoleMerchant:
    case records::kRoleKeeper: return h % 4 == 0 ? kCap : kNoHat;
    }
    return kNoHat;
}

// Turns a record into a look. Each trait reads the hash from a different shift (0, 4, 8, 12, 16,
// 20, 22), so that skin, hair, clothes and the rest do not follow one another in step; changing a
// shift or a palette size alters existing portraits. The index is not checked here, so the caller
// must pass a valid person.
SLook LookOf(int person)
{
    const records::SPersonSource& p = records::g_persons[person];
    SLook look;
    uint32_t h = Hash(uint32_t(person), 1);
    look.seed = h;
    look.female = p.sex == 1;
    look.old = p.personType == 4 || p.role == records::kRoleElder;
    look.child = p.role == records::kRoleChild;
    look.skin = Pick(SkinsOf(p.culture), h);
    // The grey also reaches brows and beard, because DrawFace derives both from this colour.
    look.hair = look.old ? Rgb{200, 200, 205} : Pick(HairsOf(p.culture), h >> 4);
    look.background = BackgroundOf(p.culture, Hash(uint32_t(person), 2));
    static const std::vector<Rgb> cloths = {{150, 30, 40},  {30, 60, 130}, {40, 100, 50},  {110, 70, 30},
                                            {90, 40, 110},  {160, 120, 40}, {60, 60, 70},  {200, 200, 190},
                                            {20, 30, 60},   {140, 80, 100}, {70, 110, 120}, {180, 90, 40}};
    look.cloth = Pick(cloths, h >> 8);
    look.trim = Pick({{230, 200, 90}, {240, 240, 235}, {40, 30, 30}, {200, 60, 50}}, h >> 12);
    // Roles with a set dress overwrite the cloth picked above, so these tests must stay after the
    // Pick.
    if (p.role == records::kRoleNavy)
        look.cloth = Rgb{25, 40, 90};
    if (p.role == records::kRolePriest || p.role == records::kRoleMissionary)
        look.cloth = p.culture == 16 || p.culture == 14 ? Rgb{210, 130, 40} : Rgb{35, 30, 35};
    look.hat = HatOf(p, h >> 16);
    int c = p.culture;
    // The order of the tests settles overlaps. Women are handled first, so a female ruler of
    // culture 18 gets kBun and not kTopknot, and an old man of culture 17 keeps kSangtu because
    // the kBald test comes later.
    if (look.female)
        look.hair_ = c == 16 || c == 17 || c == 18 ? kBun : kLong;
    else if (c == 18 && (p.role == records::kRoleSamurai || p.role == records::kRoleNavy || p.role == records::kRoleRuler ||
                         p.role == records::kRoleHero || p.role == records::kRoleOfficial))
        look.hair_ = kTopknot;
    else if (c == 17)
        look.hair_ = kSangtu;
    else if (look.old && h % 3 == 0)
        look.hair_ = kBald;
    else if (c >= 10 && c <= 11)
        look.hair_ = kCurly;
    else
        look.hair_ = h % 5 == 0 ? kLong : kShort;
    bool adultMan = !look.female && !look.child;
    // Old men and pirates always have a beard, other grown men when the shifted hash divides by 3.
    // The moustache flag is set only without a beard, since DrawFace adds a moustache to a beard
    // by itself.
    look.beard = adultMan && (look.old || (h >> 20) % 3 == 0 || p.role == records::kRolePirate);
    look.moustache = adultMan && !look.beard && (h >> 22) % 2 == 0;
    int x, y;
    // The top left corner of the 80 x 96 face cut within the portrait, indexed by the person's
    // crop number.
    static const int offsets[7][2] = {{24, 0}, {40, 0}, {56, 0}, {40, 16}, {40, 8}, {36, 0}, {52, 8}};
    // A crop number of 7 or more has no entry and uses entry 1, the cut at (40, 0).
    int crop = p.faceCrop < 7 ? p.faceCrop : 1;
    x = offsets[crop][0];
    y = offsets[crop][1];
    // Half the cut's width puts the face in its middle, and 52 puts it 4 pixels below the middle
    // of the 96 rows. Crop 3 starts at (40, 16), so the face centre is (80, 68).
    look.cx = x + 40;
    look.cy = y + 52;
    return look;
}

// Approximates the ellipse by a polygon with 40 edges. Angles are in radians and y grows
// downwards, so the range from pi to 2 pi is the upper half, which is what hair, helmet and caps
// ask for.
void FillEllipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb colour, double from = 0, double to = 2 * M_PI)
{
    std::vector<std::pair<int, int>> points;
    // A part of an ellipse also gets the centre as a corner, which makes it a wedge. The small
    // tolerance keeps a full turn from being taken for a part through rounding, which would pull
    // the outline into the centre.
    bool partial = to - from < 2 * M_PI - 1e-6;
    if (partial)
        points.push_back({cx, cy});
    for (int i = 0; i <= 40; ++i) {
        double a = from + (to - from) * i / 40;
        points.push_back({cx + int(std::lround(rx * std::cos(a))), cy + int(std::lround(ry * std::sin(a)))});
    }
    c.FillPolygon(points, colour);
}

// A larger t gives a darker colour, since it is the weight of black in the mix.
Rgb Darker(Rgb c, int t = 80)
{
    return datakit::Mix(c, Rgb{0, 0, 0}, t);
}

void DrawBody(Canvas& c, const SLook& l)
{
    // The child test comes first, so a girl gets the child's 50 and not the woman's 56.
    int shoulders = l.child ? 50 : l.female ? 56 : 66;
    int top = l.cy + (l.child ? 44 : 50);
    // The body runs down to 208, the picture's height. With the face centre at 96 a man's lower
    // corner lies at 96 + 66 + 10 = 172, beyond the 160 columns, so shapes may have points outside
    // the canvas.
    c.FillPolygon({{l.cx - 14, top - 6}, {l.cx + 14, top - 6}, {l.cx + shoulders, top + 26}, {l.cx + shoulders + 10, 208},
                   {l.cx - shoulders - 10, 208}, {l.cx - shoulders, top + 26}},
                  l.cloth);
    // The collar or the neckline, and a trim down the front.
    c.FillRect(l.cx - 9, top - 14, l.cx + 9, top + 2, Darker(l.skin, 30));
    // In skin colour the triangle reads as a neckline, in trim colour as a collar. It must follow
    // the cloth and the neck, which it partly covers.
    c.FillPolygon({{l.cx - 14, top - 4}, {l.cx, top + 18}, {l.cx + 14, top - 4}}, l.female ? l.skin : l.trim);
    c.FillRect(l.cx - 2, top + 18, l.cx + 2, 208, l.trim);
    // Buttons, 18 pixels apart. A grown person with the face centre at y = 52 has top = 102, which
    // gives buttons at 136, 154, 172 and 190.
    for (int y = top + 34; y < 208; y += 18)
        c.FillCircle(l.cx + 8, y, 2, l.trim);
}

// Paints only the hair hanging behind the head; the part on top comes from DrawHead. It has to run
// before body and head, which cover its middle and leave strips at the sides.
void DrawBackHair(Canvas& c, const SLook& l)
{
    if (l.hair_ == kLong)
        c.FillPolygon({{l.cx - 30, l.cy - 20}, {l.cx + 30, l.cy - 20}, {l.cx + 34, l.cy + 52}, {l.cx - 34, l.cy + 52}},
                      l.hair);
}

void DrawHead(Canvas& c, const SLook& l)
{
    int rx = l.child ? 24 : 27, ry = l.child ? 30 : 35;
    // The ears are centred on the edge of the head, so the face ellipse painted next hides their
    // inner halves.
    FillEllipse(c, l.cx - rx, l.cy + 2, 5, 8, Darker(l.skin, 20)); // ears
    FillEllipse(c, l.cx + rx, l.cy + 2, 5, 8, Darker(l.skin, 20));
    FillEllipse(c, l.cx, l.cy, rx, ry, l.skin);
    // Hair on top.
    switch (l.hair_) {
    case kBald:
        // Only two patches at the temples; the top of the head stays skin.
        FillEllipse(c, l.cx - rx + 2, l.cy - 4, 6, 10, l.hair);
        FillEllipse(c, l.cx + rx - 2, l.cy - 4, 6, 10, l.hair);
        break;
    case kTopknot:
        // The two wedges stop half a radian short of the top on either side, which leaves a strip
        // of bare skin for the knot to stand on.
        FillEllipse(c, l.cx, l.cy - 4, rx + 1, ry - 2, l.hair, M_PI, 1.5 * M_PI - 0.5);
        FillEllipse(c, l.cx, l.cy - 4, rx + 1, ry - 2, l.hair, 1.5 * M_PI + 0.5, 2 * M_PI);
        c.FillRect(l.cx - 4, l.cy - ry - 10, l.cx + 4, l.cy - ry + 4, l.hair);
        break;
    case kSangtu:
    case kBun:
        FillEllipse(c, l.cx, l.cy - 6, rx + 1, ry - 4, l.hair, M_PI, 2 * M_PI);
        c.FillCircle(l.cx, l.cy - ry - 4, l.hair_ == kBun ? 10 : 7, l.hair);
        break;
    case kCurly:
        // Spreads nine curls evenly over the head, with each odd one 3 pixels lower. For an adult
        // the offsets run from -27 + 4 = -23 to -23 + 8 * 46 / 8 = 23.
        for (int i = 0; i < 9; ++i)
            c.FillCircle(l.cx - rx + 4 + i * (2 * rx - 8) / 8, l.cy - ry + 8 + (i % 2) * 3, 7, l.hair);
        break;
    default:
        // Serves kShort and kLong alike: a cap over the upper half and a strip before each ear.
        FillEllipse(c, l.cx, l.cy - 6, rx + 2, ry - 4, l.hair, M_PI, 2 * M_PI);
        c.FillRect(l.cx - rx - 1, l.cy - 8, l.cx - rx + 5, l.cy + 8, l.hair);
        c.FillRect(l.cx + rx - 5, l.cy - 8, l.cx + rx + 1, l.cy + 8, l.hair);
    }
}

// Must follow DrawHead, whose skin and hair would otherwise cover the features. Heights are
// counted from the eye line ey, 2 pixels below the face centre.
void DrawFace(Canvas& c, const SLook& l)
{
    int spread = 10 + int(l.seed % 3);
    int ey = l.cy + 2;
    Rgb white{250, 250, 245}, dark{30, 25, 25};
    static const Rgb irises[] = {{60, 90, 150}, {80, 60, 40}, {50, 110, 70}, {40, 30, 25}};
    Rgb iris = irises[(l.seed >> 3) % 4];
    for (int side : {-1, 1}) {
        int ex = l.cx + side * spread;
        FillEllipse(c, ex, ey, 6, 3, white);
        c.FillCircle(ex, ey, 2, iris);
        c.Plot(ex, ey, dark);
        int brow = ey - 8 - int(l.seed >> 5 & 1);
        // The offsets swap with the side, so both brows drop by one pixel towards the nose.
        c.Line(ex - 6, brow + (side > 0 ? 1 : 0), ex + 6, brow + (side > 0 ? 0 : 1), Darker(l.hair, 60));
        c.Line(ex - 6, brow + 1, ex + 6, brow + 1, Darker(l.hair, 60));
        if (l.female)
            c.Line(ex - 7, ey - 3, ex - 9, ey - 5, dark);
    }
    Rgb shade = Darker(l.skin, 50);
    c.Line(l.cx, ey + 3, l.cx - 3, ey + 13, shade);
    c.Line(l.cx - 3, ey + 13, l.cx + 2, ey + 14, shade);
    int my = ey + 21;
    Rgb lips = l.female ? Rgb{200, 70, 80} : Darker(l.skin, 90);
    c.FillRect(l.cx - 7, my, l.cx + 7, my + 2, lips);
    if (l.seed >> 7 & 1) { // a smile
        c.Line(l.cx - 8, my - 1, l.cx - 7, my, lips);
        c.Line(l.cx + 7, my, l.cx + 8, my - 1, lips);
    }
    if (l.old) {
        c.Line(l.cx - 20, ey + 10, l.cx - 15, ey + 18, shade);
        c.Line(l.cx + 20, ey + 10, l.cx + 15, ey + 18, shade);
        c.Line(l.cx - 8, ey - 16, l.cx + 8, ey - 16, shade);
    }
    if (l.female || l.child) {
        c.FillCircle(l.cx - 16, ey + 12, 4, datakit::Mix(l.skin, Rgb{230, 110, 110}, 70));
        c.FillCircle(l.cx + 16, ey + 12, 4, datakit::Mix(l.skin, Rgb{230, 110, 110}, 70));
    }
    Rgb beard = Darker(l.hair, 20);
    // The upper edge dips from the cheeks to just below the top of the mouth, and the tip at ey +
    // 40 hangs 7 pixels below an adult's chin.
    if (l.beard)
        c.FillPolygon({{l.cx - 24, ey + 6}, {l.cx - 18, ey + 30}, {l.cx, ey + 40}, {l.cx + 18, ey + 30}, {l.cx + 24, ey + 6},
                       {l.cx + 12, ey + 22}, {l.cx - 12, ey + 22}},
                      beard);
    if (l.beard || l.moustache)
        c.FillPolygon({{l.cx - 12, my - 1}, {l.cx, my - 5}, {l.cx + 12, my - 1}, {l.cx, my - 2}}, beard);
}

// Runs last of the parts, so a hat covers hair and forehead. The 30 and 35 repeat the head's
// vertical radii in DrawHead and must change together with them, or hats float or sink.
void DrawHat(Canvas& c, const SLook& l)
{
    int top = l.cy - (l.child ? 30 : 35);
    Rgb black{25, 25, 30};
    switch (l.hat) {
    case kTricorn:
        c.FillPolygon({{l.cx - 46, top + 8}, {l.cx, top - 16}, {l.cx + 46, top + 8}, {l.cx, top + 2}}, black);
        c.Line(l.cx - 44, top + 7, l.cx, top + 1, l.trim);
        c.Line(l.cx, top + 1, l.cx + 44, top + 7, l.trim);
        break;
    case kTurban:
        // The dark trim is swapped for off-white here, as kBandana swaps the near-white one for
        // red. These comparisons need the exact values of the trim list in LookOf; editing a
        // colour there silently ends the swap.
        FillEllipse(c, l.cx, top + 4, 32, 16, l.trim == Rgb{40, 30, 30} ? Rgb{240, 235, 220} : l.trim);
        c.Line(l.cx - 28, top + 8, l.cx + 26, top - 4, Darker(l.trim, 60));
        c.FillCircle(l.cx, top + 2, 4, Rgb{200, 30, 40});
        break;
    case kCrown:
        c.FillPolygon({{l.cx - 24, top + 4}, {l.cx - 26, top - 16}, {l.cx - 12, top - 4}, {l.cx, top - 20},
                       {l.cx + 12, top - 4}, {l.cx + 26, top - 16}, {l.cx + 24, top + 4}},
                      Rgb{230, 190, 50});
        c.FillCircle(l.cx, top - 4, 3, Rgb{200, 30, 40});
        break;
    case kGat:
        FillEllipse(c, l.cx, top + 6, 48, 7, black);
        c.FillRect(l.cx - 16, top - 18, l.cx + 16, top + 6, black);
        c.Line(l.cx - 20, top + 10, l.cx - 16, l.cy + 40, black);
        c.Line(l.cx + 20, top + 10, l.cx + 16, l.cy + 40, black);
        break;
    case kOfficialCap:
        c.FillRect(l.cx - 26, top - 12, l.cx + 26, top + 8, black);
        c.FillRect(l.cx - 40, top - 4, l.cx - 26, top, black);
        c.FillRect(l.cx + 26, top - 4, l.cx + 40, top, black);
        break;
    case kBandana:
        FillEllipse(c, l.cx, top + 6, 30, 14, l.trim == Rgb{240, 240, 235} ? Rgb{190, 40, 40} : l.trim, M_PI, 2 * M_PI);
        c.FillPolygon({{l.cx + 24, top + 6}, {l.cx + 38, top + 18}, {l.cx + 30, top + 22}}, Rgb{190, 40, 40});
        break;
    case kHood:
        // The outline goes up the outside and back down the inside, leaving an opening 56 pixels
        // wide for the face.
        c.FillPolygon({{l.cx - 36, l.cy + 40}, {l.cx - 34, top}, {l.cx, top - 14}, {l.cx + 34, top}, {l.cx + 36, l.cy + 40},
                       {l.cx + 28, l.cy + 40}, {l.cx + 28, top + 12}, {l.cx, top + 2}, {l.cx - 28, top + 12}, {l.cx - 28, l.cy + 40}},
                      l.cloth);
        break;
    case kFeathers:
        // The feet are 10 pixels apart and the tips 14, so the feathers fan out. The remainder is
        // -1 for i = -1, which still counts as true, so the colours alternate on both sides.
        for (int i = -2; i <= 2; ++i)
            c.FillPolygon({{l.cx + i * 10 - 4, top + 6}, {l.cx + i * 14, top - 24}, {l.cx + i * 10 + 4, top + 6}},
                          i % 2 ? Rgb{200, 40, 40} : Rgb{40, 140, 60});
        // Painted after the feathers to hide their feet.
        c.FillRect(l.cx - 28, top + 4, l.cx + 28, top + 9, l.trim);
        break;
    case kHelmet:
        FillEllipse(c, l.cx, top + 10, 31, 22, Rgb{160, 165, 175}, M_PI, 2 * M_PI);
        c.FillRect(l.cx - 34, top + 8, l.cx + 34, top + 12, Rgb{120, 125, 135});
        c.FillRect(l.cx - 2, top - 14, l.cx + 2, top + 8, Rgb{120, 125, 135});
        break;
    case kCap:
        FillEllipse(c, l.cx, top + 6, 28, 12, l.cloth == Rgb{200, 200, 190} ? Rgb{90, 60, 40} : Darker(l.cloth, 40), M_PI,
                    2 * M_PI);
        c.FillRect(l.cx - 30, top + 4, l.cx + 34, top + 8, Darker(l.cloth, 80));
        break;
    case kFez:
        c.FillPolygon({{l.cx - 18, top + 6}, {l.cx - 14, top - 16}, {l.cx + 14, top - 16}, {l.cx + 18, top + 6}},
                      Rgb{180, 30, 35});
        c.Line(l.cx, top - 16, l.cx + 10, top - 4, black);
        break;
    default: break;
    }
}

// The sea creature: eyes and tentacles in the deep.
Canvas DrawCreature()
{
    // Uses no record, so each picture owned by a creature comes out the same.
    Canvas c(kBustUpWidth, kBustUpHeight, Rgb{10, 30, 50});
    for (int band = 0; band < 8; ++band)
        c.FillRect(0, band * 26, kBustUpWidth, band * 26 + 26, datakit::Mix(Rgb{20, 60, 90}, Rgb{5, 15, 30}, band * 32));
    Rgb body{120, 40, 70}, light{170, 70, 100};
    FillEllipse(c, 80, 70, 50, 56, body);
    for (int i = 0; i < 6; ++i) {
        int x = 30 + i * 20;
        // Odd tentacles swing right and even ones left: the first starts around x = 30 and ends
        // between 16 and 26.
        c.FillPolygon({{x - 8, 110}, {x + 8, 110}, {x + (i % 2 ? 14 : -14), 208}, {x + (i % 2 ? 4 : -4), 208}}, i % 2 ? body : light);
    }
    for (int side : {-1, 1}) {
        FillEllipse(c, 80 + side * 20, 60, 12, 9, Rgb{240, 220, 80});
        FillEllipse(c, 80 + side * 20, 60, 3, 8, Rgb{10, 10, 10});
    }
    return c;
}

// The person a picture number belongs to: the first who uses it.
int OwnerOf(int picture)
{
    // When several persons share a picture, the lowest index decides its look and its face
    // position.
    for (int p = 0; p < kPersonCount; ++p)
        if (records::GetPortraitOf(p) == picture)
            return p;
    return -1;
}

} // namespace

Canvas DrawPortrait(int picture)
{
    int person = OwnerOf(picture);
    // Has to come before the table is read, as -1 is no index.
    if (person < 0)
        person = 180; // an unused number gets the traveller's look
    if (records::g_persons[person].role == records::kRoleCreature)
        return DrawCreature();
    SLook l = LookOf(person);
    Canvas c(kBustUpWidth, kBustUpHeight);
    // Thirteen bands of 16 rows fill the 208 exactly, and the weight of the darker colour climbs
    // from 0 to 240.
    for (int band = 0; band < 13; ++band)
        c.FillRect(0, band * 16, kBustUpWidth, band * 16 + 16, datakit::Mix(datakit::Mix(l.background, Rgb{255, 255, 255}, 70),
                                                                            Darker(l.background, 60), band * 20));
    DrawBackHair(c, l);
    DrawBody(c, l);
    DrawHead(c, l);
    DrawFace(c, l);
    DrawHat(c, l);
    // Drawn last so that shoulders or hats reaching the edge do not break the frame.
    c.FrameRect(0, 0, kBustUpWidth, kBustUpHeight, Darker(l.background, 120));
    return c;
}

bool WriteBustUps(SampleContext& ctx)
{
    // The position in this list is the picture number, so entries must not be skipped or
    // reordered.
    std::vector<datakit::Bytes> entries(kBustUpCount);
    std::string error;
    for (int n = 0; n < kBustUpCount; ++n) {
        // The first portrait that cannot be converted ends the run before the archive is written,
        // and the message names its number.
        if (!datakit::BuildBmp8(DrawPortrait(n), entries[n], &error)) {
            ctx.Fail(std::string(kBustUpArchive) + ": portrait " + std::to_string(n) + ": " + error);
            return false;
        }
    }
    return ctx.WriteLw2(kBustUpArchive, entries);
}

} // namespace sample
