#include "tools/sample/CharaSample.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/sample/FigureActions.h"
#include "ui/FigureTables.h"

#include <algorithm>
#include <cstdio>

// How the actions are drawn, frame by frame (figures face right here; the
// stored pictures are mirrored):
//   0 standing            one frame at rest, the weapon sheathed at the hip
//   1 at the mast         hauling a rope hand over hand, leaning back
//   2 on the lookout      a telescope at the eye, lowered, then raised to the sky
//   3 on deck             mopping, two strokes a step, stepping forward and back
//   4 surveying           a sextant at the eye, adjusted, then notes in a book
//   5 at the helm         the wheel turned by its spokes
//   6 at a desk           reading, taking up the quill, writing
//   7 drilling            salute, guard, thrust, cuts high and low, parry, turn
//   8 at the guns         a shot rolled into the muzzle, rammed home, ears covered
//   9 at the timber       kneeling, a hammer raised and driven onto a plank
//   10 in the sick bay    grinding in a mortar, round and round
//   11 in the galley      stirring a pot over the fire, steam rising
//   12 the own gesture    one of each person's own (see kGestures in the figure tables)
//   13 with the animals   grain thrown to a hen, then stroking it
//   14 praying            hands folded, kneeling, the head bowed
//   15 celebrating        arms up, a jump, clapping, a fist raised, waving
//   16 confused           a start, a jump, looking about, hands on the head
//   17 dying              lying on the back, pale
//   18 walking            legs and arms swinging (frame 2 feet together)
//   19 fighting           guard, wind-up, the cut (frame 8 the blow landing),
//                         recovery; then struck: red flash, stagger, knocked back
//   20 special move       by the kind's move: combinations of cuts and thrusts,
//                         leaps, dashes through the foe (128 wide) or a leap
//                         high into the air (128 x 88), with trails in the
//                         person's colour
//   21-23                 the fight strip (blow, struck); the generic figures
//                         with a blow of their own: double cuts, an axe, a
//                         broadsword, a musket; and 26 frames of being thrown,
//                         spun, dazed and beaten down for the special moves
//   24 thrown             knocked high into the air, a somersault, a bounce,
//                         lying still (128 x 88)
//   25-29 townsfolk       hungry and fed, sick and cured, applause
//   rat                   sniffing, running, nibbling, washing (56 x 32)

namespace sample {
namespace {

struct KindRange {
    int first, last, perKind;
};

KindRange KindsOf(int file)
{
    if (file <= 38) {
        int entries = 20 + (HasSpecialMove(file) ? 1 : 0) + (file == 30 ? 1 : 0);
        return {file, file, entries};
    }
    if (file == 39)
        return {39, 48, 6};
    if (file == 40)
        return {49, 50, 3};
    return {51, 54, 4};
}

// The first action shown by each entry slot of a kind.
int ActionOfSlot(int kind, int slot)
{
    if (kind <= 38)
        return slot == 21 ? 12 : slot;
    static const int kGeneric[6] = {0, 17, 18, 19, 21, 24};
    static const int kSailor[3] = {0, 18, 19};
    static const int kTown[4] = {0, 18, 25, 27};
    return kind <= 48 ? kGeneric[slot] : kind <= 50 ? kSailor[slot] : kTown[slot];
}

Strip StripOf(int kind, int slot)
{
    if (kind <= 38)
        return slot <= 19 ? Strip(slot) : slot == 20 ? Strip::SpecialMove : Strip::GestureItem;
    if (kind <= 48) {
        static const Strip kGeneric[6] = {Strip::Stand, Strip::Dying, Strip::Walk, Strip::Fight, Strip::DuelBlow, Strip::Thrown};
        return kGeneric[slot];
    }
    if (kind <= 50) {
        static const Strip kSailor[3] = {Strip::Stand, Strip::Walk, Strip::Fight};
        return kSailor[slot];
    }
    if (kind == kRatFigureKind) {
        static const Strip kRat[4] = {Strip::RatIdle, Strip::RatRun, Strip::RatNibble, Strip::RatWash};
        return kRat[slot];
    }
    static const Strip kTown[4] = {Strip::Stand, Strip::Walk, Strip::Famine, Strip::Plague};
    return kTown[slot];
}

} // namespace

int FigureEntryFrames(int kind, int entry)
{
    int most = -1;
    bool duel = false;
    for (int action = 0; action < 30; ++action)
        for (bool item : {false, true}) {
            SFigureAnimation a;
            if (GetFigureEntry(kind, action, item) != entry || !GetFigureAnimation(kind, action, item, &a))
                continue;
            for (int i = 0; i < a.length; ++i)
                most = std::max(most, int(a.frames[i]));
            duel = duel || action == 21 || action == 23;
        }
    if (duel) {
        // The duel also plays the double blow and the special moves on it.
        for (uint8_t f : g_duelAttackFrames)
            most = std::max(most, int(f));
        for (int m = 0; m <= 10; ++m) {
            uint32_t frames[kMaxFigureSequence];
            int n = GetSpecialMoveFrames(m, kind, frames);
            for (int i = 0; i < n; ++i)
                most = std::max(most, int(frames[i]));
        }
    }
    return most + 1;
}

std::string FigureArchiveName(int fileNumber)
{
    char name[16];
    std::snprintf(name, sizeof name, "CHARA%02d.tv4", fileNumber);
    return name;
}

std::vector<FigureStripInfo> FigureArchiveLayout(int fileNumber)
{
    std::vector<FigureStripInfo> layout;
    KindRange r = KindsOf(fileNumber);
    for (int kind = r.first; kind <= r.last; ++kind)
        for (int slot = 0; slot < r.perKind; ++slot) {
            FigureStripInfo s;
            s.kind = kind;
            s.action = ActionOfSlot(kind, slot);
            SIZE size = GetFigureFrameSize(kind, s.action);
            s.frameWidth = size.cx;
            s.frameHeight = size.cy;
            s.frames = FigureEntryFrames(kind, int(layout.size()));
            if (s.frames == 0) {
                // A slot no action of this kind uses keeps its place with a
                // copy of the entry before it.
                s = layout.back();
                s.copy = true;
            }
            layout.push_back(s);
        }
    return layout;
}

std::vector<datakit::Canvas> DrawFigureArchive(int fileNumber)
{
    std::vector<datakit::Canvas> pictures;
    std::vector<FigureStripInfo> layout = FigureArchiveLayout(fileNumber);
    int first = KindsOf(fileNumber).first, perKind = KindsOf(fileNumber).perKind;
    for (size_t e = 0; e < layout.size(); ++e) {
        const FigureStripInfo& s = layout[e];
        if (s.copy) {
            pictures.push_back(pictures.back());
            continue;
        }
        Strip strip = StripOf(s.kind, int(e) - (s.kind - first) * perKind);
        int w = s.frameWidth, h = s.frameHeight;
        datakit::Canvas picture(w, h * s.frames, kFigureKey);
        for (int i = 0; i < s.frames; ++i) {
            datakit::Canvas frame(w, h, kFigureKey);
            DrawStripFrame(s.kind, strip, i, frame);
            // Stored facing left: the game mirrors a figure to face right.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    picture.Plot(w - 1 - x, i * h + y, frame.At(x, y));
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

bool WriteFigureArchive(SampleContext& ctx, int fileNumber)
{
    std::string name = FigureArchiveName(fileNumber);
    std::vector<datakit::Bytes> entries;
    for (const datakit::Canvas& picture : DrawFigureArchive(fileNumber)) {
        if (!(picture.At(0, 0) == kFigureKey)) {
            ctx.Fail(name + ": a picture's top-left pixel is not the colour key");
            return false;
        }
        entries.emplace_back();
        std::string error;
        if (!datakit::BuildBmp8(picture, entries.back(), &error)) {
            ctx.Fail(name + ": " + error);
            return false;
        }
    }
    return ctx.WriteLw2(name, entries);
}

bool WriteFigures(SampleContext& ctx)
{
    for (int file = 0; file < kFigureArchiveCount; ++file)
        if (!WriteFigureArchive(ctx, file))
            return false;
    return true;
}

} // namespace sample
