// "Search.tv4": each picture is a shore scene (sky, sea, beach or jungle
// floor) with a few figures laid out by its table: huts and villagers
// waving, warriors with spears, a tiger, bandits, a rock fall, a quiet beach
// with palms, fruit trees, a cliff with a falling sailor, a chest of gold,
// and barrels with fruit and a spring for the provisions.
#include "tools/sample/SearchPictures.h"

#include "tools/datakit/PictureWriter.h"

#include <string>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

// The scene table gives its places in pixels of this 320 by 200 frame, so a change of either size
// calls for new coordinates there too.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// DrawPiece picks its drawing by these names and has no default branch, so a figure added here
// without a case there leaves no mark on the picture.
enum Figure : int { kHut, kVillager, kWarrior, kTiger, kBandit, kRocks, kPalm, kFruitTree, kCliff, kFalling,
                    kChest, kBarrel, kSpring, kSailor, kMountain, kBoat };

// The foot and height are a guide rather than a bounding box. A warrior's spear rises to one and a
// half times the size, the falling sailor is centred on y, and for the spring the size is a
// radius.
struct SPiece {
    Figure figure;
    int x, y; // the foot of the figure
    int size; // its height
};

// Rows count downward, so the horizon must stay above the shoreline for any sea to show between
// them. Scene 7 puts the shoreline at 200, the picture's height, which leaves no ground: the sea
// runs to the bottom edge.
struct SSearchScene {
    Rgb sky;
    Rgb ground;
    int horizon;   // the sea's far edge
    int shoreline; // where the ground begins
    // Painted in list order, later pieces over earlier ones, so whatever stands behind has to come
    // first.
    std::vector<SPiece> pieces;
};

const Rgb kSea{40, 110, 170};
const Rgb kSkin{200, 150, 100};
const Rgb kDarkSkin{130, 85, 50};
const Rgb kCloth{230, 220, 190};
const Rgb kLeaf{40, 130, 50};
const Rgb kTrunk{110, 70, 30};
const Rgb kStone{130, 120, 110};

// In picture order.
const std::vector<SSearchScene>& Scenes()
{
    // Built once, on the first call, and handed out by reference from then on. DrawSearchPicture
    // checks its index against kSearchPictureCount and not against this list, so the two must
    // change together.
    static const std::vector<SSearchScene> scenes = {
        // 0 the villagers welcome the landing party
        {{150, 200, 240}, {200, 180, 120}, 80, 120,
         {{kHut, 60, 150, 60}, {kHut, 250, 145, 55}, {kPalm, 160, 130, 80}, {kVillager, 120, 180, 40},
          {kVillager, 200, 182, 42}, {kSailor, 40, 190, 40}, {kBoat, 290, 118, 14}}},
        // 1 the villagers attack
        {{220, 170, 130}, {190, 160, 100}, 80, 120,
         {{kHut, 270, 140, 50}, {kWarrior, 90, 180, 44}, {kWarrior, 150, 185, 46}, {kWarrior, 210, 178, 42},
          {kSailor, 40, 192, 40}}},
        // 2 a tiger leaps from the jungle
        {{130, 180, 150}, {70, 110, 50}, 60, 90,
         {{kFruitTree, 40, 150, 90}, {kFruitTree, 280, 150, 95}, {kTiger, 170, 175, 40}, {kSailor, 70, 190, 40}}},
        // 3 bandits in the jungle
        {{120, 170, 140}, {60, 100, 50}, 60, 90,
         {{kFruitTree, 290, 150, 90}, {kBandit, 130, 180, 44}, {kBandit, 190, 184, 46}, {kSailor, 60, 192, 40}}},
        // 4 a rock fall from the mountain
        {{150, 180, 210}, {140, 120, 90}, 70, 110,
         {{kMountain, 180, 130, 110}, {kRocks, 160, 150, 30}, {kRocks, 210, 170, 24}, {kSailor, 80, 190, 40}}},
        // 5 a quiet beach
        {{140, 200, 245}, {225, 205, 140}, 90, 130,
         {{kPalm, 70, 170, 100}, {kPalm, 250, 160, 90}, {kSailor, 160, 190, 36}, {kBoat, 200, 125, 16}}},
        // 6 a forest of fruit trees
        {{150, 200, 230}, {90, 150, 60}, 60, 95,
         {{kFruitTree, 60, 170, 110}, {kFruitTree, 160, 160, 100}, {kFruitTree, 260, 172, 112},
          {kSailor, 210, 194, 36}}},
        // 7 a sailor falls from the cliff
        {{160, 190, 220}, {120, 110, 90}, 90, 200,
         {{kCliff, 90, 200, 160}, {kFalling, 190, 120, 30}}},
        // 8 buried gold
        {{150, 200, 240}, {210, 190, 130}, 80, 120,
         {{kPalm, 270, 150, 80}, {kChest, 150, 175, 40}, {kSailor, 90, 190, 40}, {kSailor, 220, 190, 40}}},
        // 9 provisions: water from a spring and barrels of fruit
        {{150, 200, 240}, {100, 160, 70}, 70, 110,
         {{kSpring, 80, 170, 40}, {kBarrel, 170, 185, 36}, {kBarrel, 215, 185, 36}, {kFruitTree, 280, 160, 90},
          {kSailor, 130, 190, 38}}},
    };
    return scenes;
}

// Every part is a fraction of h in whole pixels, measured up from the feet at y. With h = 40 the
// legs take the lowest 13 rows, the body reaches 26 above the feet, and the head of radius 6 is
// centred at 32.
void Person(Canvas& c, int x, int y, int h, Rgb skin, Rgb cloth)
{
    const int head = h / 6;
    c.FillRect(x - h / 8, y - h * 2 / 3, x + h / 8, y - h / 3, cloth);                 // body
    c.FillRect(x - h / 8, y - h / 3, x - h / 24, y, skin);                              // legs
    c.FillRect(x + h / 24, y - h / 3, x + h / 8, y, skin);
    c.FillCircle(x, y - h * 2 / 3 - head, head, skin);                                  // head
}

// Each case scales its shape from the size and multiplies before it divides, so that whole-number
// rounding costs at most a pixel. Within a case later shapes cover earlier ones.
void DrawPiece(Canvas& c, const SPiece& p)
{
    const int x = p.x, y = p.y, h = p.size;
    switch (p.figure) {
    case kHut:
        c.FillRect(x - h / 2, y - h / 2, x + h / 2, y, Rgb{170, 120, 60});
        c.FillPolygon({{x - h * 2 / 3, y - h / 2}, {x + h * 2 / 3, y - h / 2}, {x, y - h}}, Rgb{200, 170, 80});
        c.FillRect(x - h / 10, y - h / 4, x + h / 10, y, Rgb{60, 40, 20});
        break;
    case kVillager:
        Person(c, x, y, h, kDarkSkin, Rgb{200, 60, 40});
        c.Line(x + h / 8, y - h * 2 / 3, x + h / 3, y - h, kDarkSkin); // a waving arm
        break;
    case kWarrior:
        Person(c, x, y, h, kDarkSkin, Rgb{150, 40, 30});
        c.Line(x + h / 4, y, x + h / 4, y - h * 5 / 4, kTrunk); // the spear
        c.FillPolygon({{x + h / 4 - 3, y - h * 5 / 4}, {x + h / 4 + 3, y - h * 5 / 4}, {x + h / 4, y - h * 3 / 2}},
                      kStone);
        break;
    case kTiger:
        c.FillRect(x - h, y - h / 2, x + h / 2, y - h / 6, Rgb{230, 140, 30});
        // Four stripes spread over the body: with h = 40 they start at x - 34, x - 21, x - 8 and x
        // + 6, inside a body from x - 40 to x + 20.
        for (int i = 0; i < 4; ++i)
            c.FillRect(x - h + 6 + i * h / 3, y - h / 2, x - h + 10 + i * h / 3, y - h / 6, Rgb{30, 20, 10});
        c.FillCircle(x + h / 2 + h / 6, y - h / 2, h / 4, Rgb{230, 140, 30});
        c.FillRect(x - h + 4, y - h / 6, x - h + 10, y, Rgb{230, 140, 30});
        c.FillRect(x + h / 3, y - h / 6, x + h / 3 + 6, y, Rgb{230, 140, 30});
        break;
    case kBandit:
        Person(c, x, y, h, kSkin, Rgb{50, 50, 60});
        // Person centres the head near five sixths of the height, so the band must follow if those
        // proportions change. For h = 44 both come to 36 above the feet.
        c.FillRect(x - h / 8, y - h * 5 / 6 - 2, x + h / 8, y - h * 5 / 6 + 3, Rgb{20, 20, 20}); // the mask
        c.Line(x + h / 6, y - h / 2, x + h / 2, y - h, Rgb{220, 220, 230});                   // a blade
        break;
    case kRocks:
        c.FillCircle(x, y - h / 2, h / 2, kStone);
        c.FillCircle(x + h / 2, y - h / 3, h / 3, Rgb{100, 92, 84});
        break;
    case kPalm:
        c.FillPolygon({{x - 4, y}, {x + 4, y}, {x + h / 6 + 3, y - h}, {x + h / 6 - 3, y - h}}, kTrunk);
        // The crown sits h / 6 right of the foot because the trunk leans. With h = 100 the outer
        // fronds end 25 and 50 columns to either side of it and 20 rows lower.
        for (int i = -2; i <= 2; ++i)
            c.FillPolygon({{x + h / 6, y - h}, {x + h / 6 + i * h / 4, y - h + h / 5 - (i == 0 ? h / 3 : 0)},
                           {x + h / 6 + i * h / 5, y - h + h / 10}},
                          kLeaf);
        break;
    case kFruitTree:
        c.FillRect(x - h / 16, y - h / 2, x + h / 16, y, kTrunk);
        c.FillCircle(x, y - h * 2 / 3, h / 3, kLeaf);
        // The remainder scatters the fruit without random numbers: i from 0 to 4 gives row steps
        // of -2, 0, 2, -1 and 1, while the columns run evenly from -h / 4 to h / 4.
        for (int i = 0; i < 5; ++i)
            c.FillCircle(x - h / 4 + i * h / 8, y - h * 2 / 3 + ((i * 7) % 5 - 2) * h / 12, h / 20 + 1,
                         Rgb{240, 170, 30});
        break;
    case kCliff:
        // The rock starts at the picture's left edge, so x is the brink at the top and not the
        // middle. In scene 7 the top is at row 40 and the face slopes from column 90 out to 116.
        c.FillPolygon({{0, y}, {0, y - h}, {x, y - h}, {x + h / 6, y}}, Rgb{110, 95, 80});
        c.FillRect(0, y - h, x, y - h + 8, Rgb{80, 140, 60});
        // This sailor keeps a fixed height of 30 whatever the cliff's size, and stands on its top
        // 30 columns back from the brink.
        Person(c, x - 30, y - h, 30, kSkin, kCloth);
        break;
    case kFalling:
        c.FillRect(x - h / 3, y - h / 8, x + h / 3, y + h / 8, kCloth);
        c.FillCircle(x - h / 2, y, h / 6, kSkin);
        c.Line(x + h / 3, y, x + h / 2, y - h / 3, kSkin);
        c.Line(x + h / 3, y, x + h / 2, y + h / 3, kSkin);
        break;
    case kChest:
        c.FillRect(x - h * 2 / 3, y - h / 2, x + h * 2 / 3, y, Rgb{120, 70, 30});
        c.FrameRect(x - h * 2 / 3, y - h / 2, x + h * 2 / 3, y, Rgb{60, 40, 20}, 2);
        // Drawn after the frame so that the coins cover the rim; every second one sits 4 rows
        // higher, which makes a heap of the row.
        for (int i = 0; i < 6; ++i)
            c.FillCircle(x - h / 2 + i * h / 5, y - h / 2 - (i % 2) * 4, h / 8, Rgb{250, 210, 50});
        break;
    case kBarrel:
        c.FillRect(x - h / 3, y - h, x + h / 3, y, Rgb{150, 100, 50});
        c.FillRect(x - h / 3, y - h * 3 / 4, x + h / 3, y - h * 3 / 4 + 3, Rgb{60, 60, 60});
        c.FillRect(x - h / 3, y - h / 4, x + h / 3, y - h / 4 + 3, Rgb{60, 60, 60});
        break;
    case kSpring:
        c.FillCircle(x, y - h / 4, h, kStone);
        // Three quarters of the stone's radius, so a rim of stone stays visible: 10 pixels wide
        // for a size of 40.
        c.FillCircle(x, y - h / 4, h * 3 / 4, Rgb{90, 170, 220});
        break;
    case kSailor:
        Person(c, x, y, h, kSkin, Rgb{240, 240, 240});
        c.FillRect(x - h / 8, y - h * 2 / 3, x + h / 8, y - h * 2 / 3 + h / 12, Rgb{30, 60, 150}); // stripes
        c.FillRect(x - h / 8, y - h / 2, x + h / 8, y - h / 2 + h / 12, Rgb{30, 60, 150});
        break;
    case kMountain:
        c.FillPolygon({{x - h * 3 / 2, y}, {x + h * 3 / 2, y}, {x, y - h}}, Rgb{120, 110, 100});
        // The cap must be narrower than the rock at its lower edge. With h = 110 it reaches 22
        // columns to each side, where the mountain reaches 33.
        c.FillPolygon({{x - h / 5, y - h * 4 / 5}, {x + h / 5, y - h * 4 / 5}, {x, y - h}}, Rgb{240, 240, 240});
        break;
    case kBoat:
        // The size is the hull's unit and not the boat's height: with 14 the hull is 56 wide at
        // the top and the mast ends 28 rows above y.
        c.FillPolygon({{x - h * 2, y - h / 2}, {x + h * 2, y - h / 2}, {x + h, y}, {x - h, y}}, Rgb{110, 70, 40});
        c.FillRect(x - 1, y - h * 2, x + 1, y - h / 2, kTrunk);
        c.FillPolygon({{x + 2, y - h * 2}, {x + 2, y - h * 3 / 4}, {x + h, y - h * 3 / 4}}, kCloth);
        break;
    }
}

} // namespace

// A number outside the table draws scene 0 instead of failing. The layers go from far to near,
// each covering part of the last: sky, sea, ground, figures, frame.
Canvas DrawSearchPicture(int picture)
{
    const std::vector<SSearchScene>& scenes = Scenes();
    const SSearchScene& s = scenes[size_t(picture >= 0 && picture < kSearchPictureCount ? picture : 0)];
    // The band edges multiply before dividing, so they meet without gaps and the last ends exactly
    // on the horizon: 90 gives 22, 45, 67 and 90. The mix weights 0, 48, 96 and 144 make the sky
    // paler downward.
    Canvas c(kWidth, kHeight, s.sky);
    // Bands, not a smooth blend: the picture keeps to an 8-bit palette.
    for (int i = 0; i < 4; ++i)
        c.FillRect(0, s.horizon * i / 4, kWidth, s.horizon * (i + 1) / 4,
                   datakit::Mix(s.sky, Rgb{240, 240, 235}, i * 48));
    c.FillRect(0, s.horizon, kWidth, s.shoreline, kSea);
    c.FillRect(0, s.shoreline, kWidth, kHeight, s.ground);
    // A lighter edge on the ground's first three rows; it has to follow the ground fill, which
    // would cover it.
    c.FillRect(0, s.shoreline, kWidth, s.shoreline + 3, datakit::Mix(s.ground, Rgb{255, 255, 255}, 96));
    for (const SPiece& p : s.pieces)
        DrawPiece(c, p);
    // Last, so that the border also covers figures that reach the picture's edge.
    c.FrameRect(0, 0, kWidth, kHeight, Rgb{70, 50, 30}, 3);
    return c;
}

// Builds all the entries before anything goes to the archive, so a picture that can't be converted
// is reported by number and ends the run with no archive written.
bool WriteSearchPictures(SampleContext& ctx)
{
    // Sized beforehand so that a picture's number is also its place in the archive.
    std::vector<datakit::Bytes> entries(kSearchPictureCount);
    std::string error;
    for (int i = 0; i < kSearchPictureCount; ++i) {
        if (!datakit::BuildBmp8(DrawSearchPicture(i), entries[size_t(i)], &error)) {
            ctx.Fail("Search.tv4: picture " + std::to_string(i) + ": " + error);
            return false;
        }
    }
    return ctx.WriteLw2("Search.tv4", entries);
}

} // namespace sample
