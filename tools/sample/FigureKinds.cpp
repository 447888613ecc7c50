// The figure kinds of the sample set: who each picture set shows, and how.
#include "tools/sample/FigureActions.h"

#include <array>

namespace sample {
namespace {

// Builds a table of 55 figure looks on first use and hands out read-only references to its entries
// by kind number. MakeKinds fills a local array through two small lambdas: one writes an entry's
// description, trail colour and gesture shift and returns its look, the other sets the three main
// clothing colours. The statements after them add hair, hat, weapon and flags directly to that
// look. GetFigureKindLook keeps the finished array in a static, so the filling runs once and
// callers share one constant table. The kind number is the array index, so it ties each entry to
// whoever asks for it.
constexpr Rgb kFair{238, 200, 166};
// Skin colours. An entry that never assigns skin keeps whatever FigureLook starts with, so a
// change here reaches just the kinds that name the constant. kTan also serves as a sleeve colour,
// for the bare arms of kind 50.
constexpr Rgb kTan{214, 164, 122};
constexpr Rgb kOlive{222, 184, 134};
constexpr Rgb kBrown{164, 112, 76};
constexpr Rgb kDark{118, 78, 54};

// Hair and beard colour. Black clothes do not use it: their near-black shades are written out in
// each entry, so changing this value leaves coats and hats as they are.
constexpr Rgb kBlack{34, 30, 34};
constexpr Rgb kBrownHair{96, 58, 30};
constexpr Rgb kDarkHair{56, 36, 22};
constexpr Rgb kBlond{222, 186, 90};
constexpr Rgb kRed{176, 70, 30};
constexpr Rgb kGrey{150, 150, 150};
constexpr Rgb kWhiteHair{232, 230, 222};
// Shared by hat trims and belts of several kinds, among them 1, 3, 6 and 41, so a new value
// changes all of them together.
constexpr Rgb kGold{224, 184, 64};
constexpr Rgb kWhite{240, 236, 224};

// Returns the complete table by value. Entries are addressed by number, so the order of the blocks
// does not affect the result, but each number from 0 to 54 must appear exactly once. A skipped
// number would leave a null description, and a repeated one would overwrite the first entry's
// description, colour and shift while keeping any look fields the second block does not set.
std::array<FigureKindLook, 55> MakeKinds()
{
    // The empty braces matter: they give every entry a defined start, with a null description and
    // a shift of 0, before the blocks below assign their fields.
    std::array<FigureKindLook, 55> t{};
    // Starts entry n and returns its look for further changes. The explicit reference return type
    // is essential: with a deduced type the lambda would return a copy, and all later assignments
    // would be lost. n must lie in 0-54. Both trailing arguments have defaults, but a shift can
    // only be given after a colour, which is why kinds 7, 11, 21, 22 and 36 spell out the default
    // {250, 250, 235}.
    auto kind = [&](int n, const char* what, Rgb move = Rgb{250, 250, 235}, int shift = 0) -> FigureLook& {
        // Stores the pointer, not the text, so the argument must outlive the table. String
        // literals do.
        t[size_t(n)].what = what;
        t[size_t(n)].moveColour = move;
        // Positive moves the gesture right, negative left. The values used run from -16 to 16 in
        // steps of 4, and only companions have one other than 0.
        t[size_t(n)].gestureShift = shift;
        return t[size_t(n)].look;
    };
    // Sets the three clothing colours in the order coat, sleeve, legs. All three parameters have
    // the same type, so swapped arguments compile without complaint. Other fields, such as shirt,
    // belt and boots, are untouched and keep their defaults unless the entry assigns them.
    auto dressed = [](FigureLook& l, Rgb coat, Rgb sleeve, Rgb legs) {
        l.coat = coat;
        l.sleeve = sleeve;
        l.legs = legs;
    };

    // The seven protagonists.
    {
        // Each entry sits in its own block because a reference cannot be rebound: the braces let
        // every entry declare a fresh l. A line moved out of its block would fail to compile or
        // change a different figure.
        FigureLook& l = kind(0, "the young merchant: green coat, cap, satchel strap, short sword");
        dressed(l, {60, 130, 70}, {60, 130, 70}, {120, 90, 60});
        // The commas here are comma operators, not a declaration list. Assignment binds tighter,
        // so this is a chain of separate assignments run from left to right and ended by the
        // semicolon.
        l.hair = kBrownHair, l.hat = HatStyle::Cap, l.hatColour = {50, 90, 50};
        l.belt = {150, 110, 50}, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(1, "the privateer captain: red long coat, black tricorn, black beard, cutlass",
                             Rgb{255, 170, 60});
        dressed(l, {180, 30, 36}, {180, 30, 36}, {40, 36, 40});
        l.hair = kBlack, l.beard = kBlack, l.beardStyle = BeardStyle::Full, l.hat = HatStyle::Tricorn;
        l.hatColour = {30, 28, 34}, l.hatTrim = kGold, l.longCoat = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(2, "the heir of a fallen house: purple coat, white cuffs, fair tied-back hair, rapier");
        dressed(l, {110, 60, 140}, {110, 60, 140}, {230, 225, 210});
        // Hatless, yet hatTrim is set on the next line. The field is not limited to kinds with a
        // hat, so check the painter before removing it from such an entry.
        l.hair = kBlond, l.hairStyle = HairStyle::Ponytail, l.boots = {30, 24, 30}, l.longCoat = true;
        l.weapon = Weapon::Rapier, l.hatTrim = kGold;
    }
    {
        FigureLook& l = kind(3, "the adventurer once of the navy: navy-blue coat, gold trim, bicorne, sabre");
        dressed(l, {34, 50, 110}, {34, 50, 110}, {232, 228, 214});
        l.hair = kBrownHair, l.hat = HatStyle::Bicorne, l.hatColour = {24, 30, 60}, l.hatTrim = kGold;
        l.belt = kGold, l.longCoat = true, l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(4, "the noble pirate: red bandana, eyepatch, black vest, moustache, cutlass",
                             Rgb{120, 230, 200});
        // A vest over a shirt comes from giving coat and sleeve different colours: here a dark
        // body {40, 36, 44} with light arms {238, 232, 218}. Kinds 7, 27, 30 and 42 use the same
        // method.
        dressed(l, {40, 36, 44}, {238, 232, 218}, {110, 70, 40});
        l.skin = kTan, l.hair = kBlack, l.beard = kBlack, l.beardStyle = BeardStyle::Moustache;
        l.hat = HatStyle::Bandana, l.hatColour = {200, 30, 30}, l.hatTrim = kWhite, l.eyepatch = true;
        l.earring = true, l.weapon = Weapon::Cutlass, l.sash = true;
    }
    {
        FigureLook& l = kind(5, "the eastern merchant: teal robe, orange sash, black topknot, broad sword",
                             Rgb{255, 220, 110});
        dressed(l, {30, 130, 130}, {30, 130, 130}, {40, 60, 70});
        // The orange that the description gives to the sash is held in hatTrim, {240, 140, 40},
        // although this kind sets no hat. The sash flag on the next line carries no colour of its
        // own.
        l.skin = kOlive, l.hair = kBlack, l.hairStyle = HairStyle::Topknot, l.hatTrim = {240, 140, 40};
        l.sash = true, l.longCoat = true, l.weapon = Weapon::Dao;
    }
    {
        FigureLook& l = kind(6, "the young island lord: white and gold coat, long red hair, circlet, rapier",
                             Rgb{255, 200, 230});
        dressed(l, {236, 232, 220}, {236, 232, 220}, {150, 30, 50});
        l.build = Build::Slim, l.hair = kRed, l.hairStyle = HairStyle::Long, l.hat = HatStyle::Circlet;
        // The shirt repeats the crimson of the legs, {150, 30, 50}, set by dressed above. The two
        // are separate literals, so change both to keep them matching.
        l.hatTrim = kGold, l.shirt = {150, 30, 50}, l.belt = kGold, l.longCoat = true, l.weapon = Weapon::Rapier;
        l.cape = true;
    }

    // The companions.
    {
        // The first entry with a gesture shift: 8 places the gesture to the right of the usual
        // spot. The colour before it equals the default and is there only so that the shift can be
        // passed.
        FigureLook& l = kind(7, "a former pirate: black bandana, grey vest, stubble, cutlass", {250, 250, 235}, 8);
        dressed(l, {110, 110, 116}, {210, 200, 170}, {70, 60, 50});
        // Stubble is chosen without a beard colour, so beard keeps its default. Kinds 48 and 50 do
        // the same.
        l.skin = kBrown, l.beardStyle = BeardStyle::Stubble, l.hat = HatStyle::Bandana, l.hatColour = {30, 30, 36};
        l.hatTrim = {200, 200, 200}, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(8, "a scholar: brown long coat, round glasses, grey hair, dagger");
        dressed(l, {130, 90, 50}, {130, 90, 50}, {90, 70, 50});
        l.hair = kGrey, l.glasses = true, l.longCoat = true, l.weapon = Weapon::Dagger;
    }
    {
        FigureLook& l = kind(9, "a merchant who sings: orange coat, wide hat with a feather, moustache, sabre",
                             Rgb{120, 200, 255});
        dressed(l, {230, 130, 40}, {230, 130, 40}, {90, 60, 40});
        l.hair = kBrownHair, l.beard = kBrownHair, l.beardStyle = BeardStyle::Moustache;
        l.hat = HatStyle::WideBrim, l.hatColour = {90, 50, 30}, l.hatTrim = {250, 250, 240}, l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(10, "a strategist: dark green long coat, black tricorn, goatee, rapier", {200, 230, 255});
        dressed(l, {30, 80, 50}, {30, 80, 50}, {40, 40, 44});
        l.hair = kDarkHair, l.beard = kDarkHair, l.beardStyle = BeardStyle::Goatee, l.hat = HatStyle::Tricorn;
        l.hatColour = {24, 24, 28}, l.hatTrim = {200, 200, 210}, l.longCoat = true, l.weapon = Weapon::Rapier;
    }
    {
        FigureLook& l = kind(11, "a physician: slate coat, beret, short brown hair, slim, rapier", {250, 250, 235}, 4);
        dressed(l, {80, 96, 120}, {80, 96, 120}, {60, 60, 70});
        l.build = Build::Slim, l.hair = kBrownHair, l.hat = HatStyle::Beret, l.hatColour = {120, 30, 40};
        l.weapon = Weapon::Rapier;
    }
    {
        FigureLook& l = kind(12, "a veteran surveyor: tan coat, flat cap, grey beard, cutlass", {255, 240, 80}, 4);
        dressed(l, {190, 160, 110}, {190, 160, 110}, {90, 80, 70});
        l.hair = kGrey, l.beard = kGrey, l.beardStyle = BeardStyle::Full, l.hat = HatStyle::Cap;
        l.hatColour = {100, 80, 60}, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(13, "a young swordsman: blue shirt, fair hair, red sash, rapier", {255, 255, 150});
        dressed(l, {60, 110, 200}, {60, 110, 200}, {60, 50, 40});
        // As with kind 5, there is no hat and the red of the sash is in hatTrim.
        l.build = Build::Wiry, l.hair = kBlond, l.hatTrim = {200, 40, 40}, l.sash = true, l.weapon = Weapon::Rapier;
    }
    {
        // A shift of -8 puts the gesture to the left of its usual place.
        FigureLook& l = kind(14, "a marine: red uniform, white cross belts, shako, sabre", {170, 230, 255}, -8);
        dressed(l, {190, 36, 36}, {190, 36, 36}, {236, 232, 220});
        l.build = Build::Big, l.hair = kBrownHair, l.hat = HatStyle::Shako, l.hatColour = {30, 30, 36};
        // The white of the cross belts is given to belt and shirt alike, and to the hat trim, as
        // three equal literals that need changing together.
        l.hatTrim = {236, 236, 236}, l.belt = {236, 236, 236}, l.shirt = {236, 236, 236}, l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(15, "a warrior from afar: indigo robe and wide trousers, tied black hair, katana",
                             Rgb{230, 240, 255}, -8);
        dressed(l, {40, 50, 110}, {40, 50, 110}, {70, 70, 90});
        l.skin = kOlive, l.hair = kBlack, l.hairStyle = HairStyle::Topknot, l.belt = {200, 190, 170};
        l.boots = {200, 190, 170}, l.weapon = Weapon::Katana;
    }
    {
        FigureLook& l = kind(16, "a cheerful sailor: red and white striped shirt, red cap, curly hair, cutlass");
        dressed(l, {240, 236, 226}, {240, 236, 226}, {60, 80, 140});
        l.hair = kRed, l.hairStyle = HairStyle::Curly, l.hat = HatStyle::Cap, l.hatColour = {200, 40, 40};
        // The shirt itself is the off-white coat colour; the red of its stripes appears in this
        // entry only as the cap's colour and trim. The stripes flag carries no colour, so a change
        // to hatTrim may reach beyond the cap.
        l.hatTrim = {200, 40, 40}, l.stripes = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(17, "a sharp-eyed lookout: sky-blue shirt, green bandana, lean, rapier",
                             Rgb{200, 255, 200}, -8);
        dressed(l, {120, 180, 230}, {120, 180, 230}, {110, 90, 60});
        l.build = Build::Wiry, l.hair = kBrownHair, l.hat = HatStyle::Bandana, l.hatColour = {40, 140, 60};
        l.hatTrim = {240, 220, 90}, l.weapon = Weapon::Rapier;
    }
    {
        FigureLook& l = kind(18, "a veteran navigator: brown long coat, brown tricorn, white beard, sabre",
                             Rgb{255, 250, 190});
        dressed(l, {110, 70, 40}, {110, 70, 40}, {80, 70, 60});
        l.hair = kWhiteHair, l.beard = kWhiteHair, l.beardStyle = BeardStyle::Full, l.hat = HatStyle::Tricorn;
        l.hatColour = {80, 50, 30}, l.hatTrim = {200, 170, 90}, l.longCoat = true, l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(19, "a wandering musician: yellow and purple doublet, feathered beret, rapier",
                             Rgb{190, 255, 190}, -16);
        // Coat and sleeve differ to make the two-coloured doublet: yellow body, purple arms. The
        // legs and the beret repeat the same purple, {120, 60, 150}.
        dressed(l, {230, 200, 40}, {120, 60, 150}, {120, 60, 150});
        l.hair = kBrownHair, l.hat = HatStyle::FeatherBeret, l.hatColour = {120, 60, 150}, l.hatTrim = {240, 60, 60};
        l.weapon = Weapon::Rapier;
    }
    {
        FigureLook& l = kind(20, "a knight of noble birth: breastplate over blue, fair hair, cape, broadsword",
                             Rgb{130, 200, 255}, 4);
        dressed(l, {50, 80, 170}, {50, 80, 170}, {50, 60, 100});
        // The armour flag adds the breastplate, while coat stays the blue worn under it. Armour
        // does not replace the call to dressed.
        l.build = Build::Big, l.hair = kBlond, l.armour = true, l.cape = true, l.hatTrim = {60, 90, 200};
        l.weapon = Weapon::Broadsword;
    }
    {
        FigureLook& l = kind(21, "a taciturn gunner: charcoal coat, knit cap, black beard, cutlass", {250, 250, 235}, 8);
        dressed(l, {70, 70, 76}, {70, 70, 76}, {110, 100, 80});
        l.build = Build::Stout, l.hair = kBlack, l.beard = kBlack, l.beardStyle = BeardStyle::Full;
        // The description's knit cap uses the Beret style. The text in what is free wording, so
        // the enum values decide the shape.
        l.hat = HatStyle::Beret, l.hatColour = {130, 40, 30}, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(22, "a missionary: black cassock, white collar, bald crown, staff", {250, 250, 235}, -8);
        dressed(l, {34, 32, 40}, {34, 32, 40}, {34, 32, 40});
        // Bald is combined with a hair colour here, for a figure whose crown alone is described as
        // bald. Kind 25, bald outright, leaves hair unset. With dress on, coat, sleeve and legs
        // share one colour so that the cassock reads as a single garment.
        l.hair = kBrownHair, l.hairStyle = HairStyle::Bald, l.shirt = {240, 240, 240}, l.dress = true;
        l.belt = {200, 200, 200}, l.weapon = Weapon::Staff;
    }
    {
        FigureLook& l = kind(23, "a cook: white apron, white cap, stout, cleaver", {120, 190, 255}, 16);
        dressed(l, {200, 120, 80}, {236, 232, 220}, {80, 80, 90});
        l.build = Build::Stout, l.hair = kDarkHair, l.beard = kDarkHair, l.beardStyle = BeardStyle::Moustache;
        l.hat = HatStyle::CookCap, l.apron = true, l.weapon = Weapon::Cleaver;
    }
    {
        FigureLook& l = kind(24, "a carpenter: tan shirt, leather apron, headband, axe", {190, 140, 255}, -16);
        dressed(l, {200, 170, 120}, {200, 170, 120}, {100, 80, 60});
        l.skin = kTan, l.hair = kBrownHair, l.hat = HatStyle::Headband, l.hatTrim = {60, 100, 170};
        l.belt = {120, 80, 40}, l.weapon = Weapon::Axe;
    }
    {
        FigureLook& l = kind(25, "another former pirate: bald, big, black beard, gold earring, striped trousers",
                             Rgb{255, 120, 100});
        dressed(l, {140, 40, 40}, {140, 40, 40}, {220, 210, 190});
        l.build = Build::Big, l.skin = kBrown, l.hairStyle = HairStyle::Bald, l.beard = kBlack;
        l.beardStyle = BeardStyle::Full, l.earring = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(26, "a scholar of the sea: long blue robe, white hair and beard, staff");
        dressed(l, {40, 70, 140}, {40, 70, 140}, {40, 70, 140});
        l.build = Build::Old, l.hair = kWhiteHair, l.beard = kWhiteHair, l.beardStyle = BeardStyle::Long;
        l.dress = true, l.belt = kGold, l.weapon = Weapon::Staff;
    }
    {
        FigureLook& l = kind(27, "a merchant of the galley: plump, yellow vest, brown cap, dagger");
        dressed(l, {220, 190, 60}, {236, 230, 214}, {100, 80, 60});
        l.build = Build::Stout, l.hair = kBrownHair, l.hat = HatStyle::Cap, l.hatColour = {120, 80, 40};
        l.weapon = Weapon::Dagger;
    }
    {
        FigureLook& l = kind(28, "a strategist from the east: dark red robe, long black hair, fan, straight sword",
                             Rgb{255, 240, 200});
        dressed(l, {130, 30, 40}, {130, 30, 40}, {50, 40, 40});
        l.skin = kOlive, l.hair = kBlack, l.hairStyle = HairStyle::Long, l.longCoat = true, l.sash = true;
        l.hatTrim = kGold, l.weapon = Weapon::Rapier;
    }
    {
        FigureLook& l = kind(29, "a physician who sings: green coat, ginger hair, glasses, rapier");
        dressed(l, {80, 150, 80}, {80, 150, 80}, {90, 70, 50});
        l.hair = {210, 110, 40}, l.glasses = true, l.weapon = Weapon::Rapier;
    }
    {
        // The number 30 is also fixed by the GestureItem strip, which belongs to this kind, so the
        // entry cannot be renumbered on its own.
        FigureLook& l = kind(30, "a surveyor who misses his cat: brown waistcoat, spectacles, cutlass",
                             Rgb{250, 250, 255}, -8);
        dressed(l, {120, 80, 50}, {230, 222, 200}, {70, 70, 80});
        l.hair = kBrownHair, l.glasses = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(31, "a young swordsman in black: silver hair, black coat, rapier", {255, 150, 60});
        dressed(l, {34, 34, 40}, {34, 34, 40}, {34, 34, 40});
        l.build = Build::Wiry, l.hair = {200, 200, 210}, l.hatTrim = {200, 40, 40}, l.weapon = Weapon::Rapier;
        l.longCoat = true;
    }
    {
        FigureLook& l = kind(32, "a woman marine: red coat, fair ponytail, sabre");
        dressed(l, {200, 50, 50}, {200, 50, 50}, {236, 232, 220});
        l.build = Build::Slim, l.hair = kBlond, l.hairStyle = HairStyle::Ponytail, l.belt = {236, 236, 236};
        l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(33, "a woman warrior from afar: white top, red wide trousers, long black hair, glaive",
                             Rgb{220, 240, 255});
        // The coat slot holds the red of the wide trousers, equal to the legs, while the white top
        // is made from the sleeve here and the shirt below.
        dressed(l, {200, 40, 50}, {240, 236, 226}, {200, 40, 50});
        l.build = Build::Slim, l.skin = kOlive, l.hair = kBlack, l.hairStyle = HairStyle::Long;
        l.shirt = {240, 236, 226}, l.dress = true, l.weapon = Weapon::Glaive;
    }
    {
        FigureLook& l = kind(34, "a cheerful woman sailor: blue and white striped shirt, short red hair, cutlass");
        dressed(l, {240, 236, 226}, {240, 236, 226}, {60, 60, 70});
        l.build = Build::Slim, l.hair = kRed, l.hairStyle = HairStyle::Bob, l.hat = HatStyle::Headband;
        // The blue of the stripes is in hatTrim, {40, 90, 180}; coat and sleeve hold only the
        // off-white ground.
        l.hatTrim = {40, 90, 180}, l.stripes = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(35, "a young lookout: green cap, light shirt, dagger");
        dressed(l, {220, 210, 170}, {220, 210, 170}, {90, 110, 70});
        l.hair = kBrownHair, l.hat = HatStyle::Cap, l.hatColour = {60, 120, 50}, l.weapon = Weapon::Dagger;
    }
    {
        FigureLook& l = kind(36, "an old navigator: grey coat, black tricorn, white beard, sabre", {250, 250, 235}, -4);
        dressed(l, {120, 120, 126}, {120, 120, 126}, {60, 60, 64});
        l.build = Build::Old, l.hair = kWhiteHair, l.beard = kWhiteHair, l.beardStyle = BeardStyle::Full;
        l.hat = HatStyle::Tricorn, l.hatColour = {30, 30, 34}, l.hatTrim = {200, 200, 200}, l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(37, "a wandering drummer: red beret, green doublet, rapier", {255, 255, 120});
        dressed(l, {40, 130, 60}, {40, 130, 60}, {200, 180, 120});
        l.hair = kDarkHair, l.hat = HatStyle::Beret, l.hatColour = {200, 40, 40}, l.weapon = Weapon::Rapier;
    }
    {
        FigureLook& l = kind(38, "a noble knight: gold breastplate over red, brown hair, broadsword");
        dressed(l, {160, 30, 40}, {160, 30, 40}, {70, 40, 40});
        l.hair = kBrownHair, l.armour = true, l.hatTrim = {200, 40, 40}, l.weapon = Weapon::Broadsword;
    }

    // The generic figures.
    {
        // From this entry to the end, colour and shift are left out, so every one has the pale
        // default trail and a shift of 0.
        FigureLook& l = kind(39, "a pirate chief: black tricorn, black coat, red sash, grey beard, cutlass");
        dressed(l, {36, 34, 40}, {36, 34, 40}, {120, 30, 30});
        l.build = Build::Big, l.hair = kGrey, l.beard = kGrey, l.beardStyle = BeardStyle::Full;
        l.hat = HatStyle::Tricorn, l.hatColour = {24, 22, 26}, l.hatTrim = {200, 40, 40}, l.sash = true;
        l.longCoat = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(40, "a masked swordsman: broad straw hat, dark robe, black mask, two swords");
        dressed(l, {50, 40, 70}, {50, 40, 70}, {40, 34, 50});
        l.skin = kOlive, l.hair = kBlack, l.hat = HatStyle::StrawHat, l.hatColour = {200, 170, 100};
        // One weapon value serves for both swords, with twin marking it as a pair. Kinds 42 and 44
        // work the same way.
        l.hatTrim = {120, 40, 40}, l.mask = true, l.longCoat = true, l.weapon = Weapon::Dao, l.twin = true;
    }
    {
        FigureLook& l = kind(41, "an admiral: white and gold coat, white bicorne, white hair, sabre");
        dressed(l, {236, 236, 240}, {236, 236, 240}, {30, 40, 90});
        l.hair = kWhiteHair, l.hat = HatStyle::Bicorne, l.hatColour = {236, 236, 240}, l.hatTrim = kGold;
        l.belt = kGold, l.shirt = {30, 40, 90}, l.longCoat = true, l.weapon = Weapon::Sabre;
    }
    {
        FigureLook& l = kind(42, "a corsair: white turban, crimson vest, black beard, two scimitars");
        dressed(l, {170, 30, 50}, {230, 220, 190}, {230, 220, 190});
        l.skin = kBrown, l.hair = kBlack, l.beard = kBlack, l.beardStyle = BeardStyle::Full, l.hat = HatStyle::Turban;
        l.hatColour = {240, 236, 226}, l.hatTrim = {40, 160, 80}, l.sash = true, l.weapon = Weapon::Scimitar;
        l.twin = true;
    }
    {
        FigureLook& l = kind(43, "a giant raider: horned helmet, fur vest, red beard, great axe");
        dressed(l, {120, 90, 60}, {200, 150, 110}, {70, 60, 50});
        l.build = Build::Big, l.skin = kTan, l.hair = kRed, l.beard = kRed, l.beardStyle = BeardStyle::Long;
        l.hat = HatStyle::HornedHelmet, l.hatTrim = {230, 220, 190}, l.weapon = Weapon::Axe;
    }
    {
        FigureLook& l = kind(44, "a woman pirate captain: wide hat, green coat, long dark hair, two daggers");
        dressed(l, {40, 110, 80}, {40, 110, 80}, {60, 40, 30});
        l.build = Build::Slim, l.hair = kDarkHair, l.hairStyle = HairStyle::Long, l.hat = HatStyle::WideBrim;
        l.hatColour = {40, 30, 30}, l.hatTrim = {240, 60, 80}, l.longCoat = true, l.weapon = Weapon::Dagger;
        l.twin = true;
    }
    {
        FigureLook& l = kind(45, "a marksman commander: blue coat, black tricorn, moustache, musket");
        dressed(l, {40, 70, 150}, {40, 70, 150}, {200, 190, 160});
        l.hair = kDarkHair, l.beard = kDarkHair, l.beardStyle = BeardStyle::Moustache, l.hat = HatStyle::Tricorn;
        l.hatColour = {30, 30, 36}, l.hatTrim = {230, 230, 230}, l.longCoat = true, l.weapon = Weapon::Musket;
    }
    {
        FigureLook& l = kind(46, "an old sea wolf: patched brown coat, white beard, eyepatch, boarding pike");
        dressed(l, {110, 80, 50}, {110, 80, 50}, {90, 90, 90});
        l.build = Build::Old, l.skin = kTan, l.hair = kWhiteHair, l.beard = kWhiteHair;
        l.beardStyle = BeardStyle::Full, l.eyepatch = true, l.hat = HatStyle::Bandana, l.hatColour = {90, 40, 30};
        // The boarding pike of the description uses the Glaive weapon.
        l.hatTrim = {200, 190, 150}, l.weapon = Weapon::Glaive;
    }
    {
        FigureLook& l = kind(47, "a black knight: dark armour, helmet, purple cape, broadsword");
        dressed(l, {60, 60, 70}, {60, 60, 70}, {50, 50, 60});
        // The cape's purple is found only in hatTrim, {120, 40, 160}; the cape flag has no colour
        // beside it.
        l.build = Build::Big, l.hair = kBlack, l.hat = HatStyle::Helmet, l.hatTrim = {120, 40, 160};
        l.armour = true, l.cape = true, l.weapon = Weapon::Broadsword;
    }
    {
        FigureLook& l = kind(48, "a brawler: grey jacket, brown cap, stubble, cudgel");
        dressed(l, {120, 120, 110}, {120, 120, 110}, {80, 70, 60});
        l.skin = kTan, l.hair = kBrownHair, l.beardStyle = BeardStyle::Stubble, l.hat = HatStyle::Cap;
        l.hatColour = {110, 80, 50}, l.weapon = Weapon::Club;
    }

    // The sailors.
    {
        FigureLook& l = kind(49, "a sailor of the player's fleet: blue and white striped shirt, white cap, cutlass");
        dressed(l, {240, 240, 236}, {240, 240, 236}, {40, 60, 120});
        l.hair = kBrownHair, l.hat = HatStyle::Cap, l.hatColour = {240, 240, 236}, l.hatTrim = {40, 70, 160};
        l.stripes = true, l.weapon = Weapon::Cutlass;
    }
    {
        FigureLook& l = kind(50, "a foreign sailor: red bandana, brown vest, bare arms, cutlass");
        // Bare arms are made by giving the sleeve the skin colour. Both use kTan, so if the skin
        // on the next line changes, this argument must change with it or the arms will look
        // clothed.
        dressed(l, {120, 70, 40}, kTan, {160, 150, 120});
        l.skin = kTan, l.hair = kBlack, l.beardStyle = BeardStyle::Stubble, l.hat = HatStyle::Bandana;
        l.hatColour = {190, 40, 30}, l.hatTrim = {240, 220, 120}, l.weapon = Weapon::Cutlass;
    }

    // The townsfolk and the rat.
    {
        FigureLook& l = kind(51, "a townsman: brown jacket, flat cap, no weapon");
        dressed(l, {140, 100, 60}, {140, 100, 60}, {90, 90, 100});
        // None is assigned explicitly, as every entry in the table names its weapon rather than
        // relying on the default.
        l.hair = kBrownHair, l.hat = HatStyle::Cap, l.hatColour = {80, 80, 90}, l.weapon = Weapon::None;
    }
    {
        FigureLook& l = kind(52, "a townswoman: long blue dress, white headscarf, no weapon");
        // One blue for coat, sleeve and legs makes the long dress a single garment, as for kinds
        // 22 and 26.
        dressed(l, {70, 100, 170}, {70, 100, 170}, {70, 100, 170});
        l.build = Build::Slim, l.hair = kBrownHair, l.hat = HatStyle::Headscarf, l.hatColour = {240, 236, 226};
        l.hatTrim = {200, 190, 160}, l.dress = true, l.apron = true, l.weapon = Weapon::None;
    }
    {
        FigureLook& l = kind(53, "an old man: long violet coat, top hat, white beard, cane");
        dressed(l, {100, 60, 120}, {100, 60, 120}, {60, 50, 60});
        l.build = Build::Old, l.hair = kWhiteHair, l.beard = kWhiteHair, l.beardStyle = BeardStyle::Long;
        l.hat = HatStyle::TopHat, l.hatColour = {40, 36, 44}, l.hatTrim = {180, 40, 40}, l.longCoat = true;
        l.weapon = Weapon::None;
    }
    // The rat needs no clothes or hair, so the returned look is used directly without a named
    // reference, and everything but the weapon keeps its default. The call still matters: it fills
    // entry 54, the last one, with its description and default trail colour.
    kind(54, "a ship's rat: grey-brown, pink ears and tail").weapon = Weapon::None;
    return t;
}

} // namespace

// Returns a reference into the shared table, valid until the program ends, so callers may keep it.
// kind must be 0 to 54: it goes straight to an index that is not range-checked.
const FigureKindLook& GetFigureKindLook(int kind)
{
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even if several threads arrive together. It also avoids depending on the
    // initialisation order of globals in other source files.
    static const std::array<FigureKindLook, 55> kinds = MakeKinds();
    return kinds[size_t(kind)];
}

} // namespace sample
