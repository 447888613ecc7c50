// "CmScreen.tv4": the pictures of the combat screens, bitmap files keyed by
// their top-left pixel (magenta around what they show). So far the victory
// banner that the deck celebration drops through the screen.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

namespace sample {
namespace {

using namespace ui;

constexpr Rgb kRibbon{176, 28, 32};
constexpr Rgb kRibbonShade{120, 16, 20};

// A red ribbon with swallow-tailed ends under a gold-trimmed plate that
// reads "승리".
void VictoryBanner(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    c.FillPolygon({{0, 34}, {44, 34}, {44, 78}, {0, 78}, {16, 56}}, kRibbonShade);
    c.FillPolygon({{w, 34}, {w - 44, 34}, {w - 44, 78}, {w, 78}, {w - 16, 56}}, kRibbonShade);
    c.FillRect(28, 26, w - 28, 70, kRibbon);
    NavyPanel(c, RECT{52, 8, w - 52, h - 8});
    c.FrameRect(56, 12, w - 56, h - 12, kGoldLight);
    TextCentred(c, RECT{52, 8, w - 52, h - 8}, "승리", kGoldLight, SIZE{24, 48});
}

const std::vector<ui::Entry>& CombatEntries()
{
    static const std::vector<ui::Entry> entries = {
        {10, Form::kBitmapFile, 320, 96, Key::kSeeThrough, "the victory banner: a ribbon under a plate, \"승리\"",
         "the victory banner (deck celebration, boarding melee)", VictoryBanner},
    };
    return entries;
}

} // namespace

bool WriteCombatScreenPictures(SampleContext& ctx)
{
    return ui::WritePictureArchive(ctx, "CmScreen.tv4", CombatEntries());
}

} // namespace sample
