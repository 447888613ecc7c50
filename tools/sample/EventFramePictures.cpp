// "EvFrame.tv4": the four strips of the frame round the event screen's
// background, a dark wooden border with a gold edge on its inner side.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

namespace sample {
namespace {

using namespace ui;

// The gold line runs along the side that faces the picture.
enum Inner { kRight, kLeft, kBottom, kTop };

template <Inner inner>
void Strip(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    const bool upright = inner == kRight || inner == kLeft;
    Bands(c, RECT{0, 0, w, h}, upright ? kWoodDark : kWood, upright ? kWood : kWoodDark, 4);
    // The corners where the strips meet are mitred darker.
    if (!upright) {
        c.FillRect(0, 0, 16, h, kWoodDark);
        c.FillRect(w - 16, 0, w, h, kWoodDark);
    }
    switch (inner) {
    case kRight: c.FillRect(w - 3, 13, w - 1, h - 13, kGoldDark); break;
    case kLeft: c.FillRect(1, 13, 3, h - 13, kGoldDark); break;
    case kBottom: c.FillRect(13, h - 3, w - 13, h - 1, kGoldDark); break;
    case kTop: c.FillRect(13, 1, w - 13, 3, kGoldDark); break;
    }
    c.Plot(0, 0, kCorner);
}

const std::vector<Entry>& EventFrameEntries()
{
    static const std::vector<Entry> entries = {
        {0, Form::kIndexed, 16, 480, Key::kOpaque, "left strip of the event frame", "CEventScreen", Strip<kRight>},
        {1, Form::kIndexed, 16, 480, Key::kOpaque, "right strip of the event frame", "CEventScreen", Strip<kLeft>},
        {2, Form::kIndexed, 640, 16, Key::kOpaque, "top strip of the event frame", "CEventScreen", Strip<kBottom>},
        {3, Form::kIndexed, 640, 16, Key::kOpaque, "bottom strip of the event frame", "CEventScreen", Strip<kTop>},
    };
    return entries;
}

} // namespace

bool WriteEventFrame(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "EvFrame.tv4", EventFrameEntries()); }

} // namespace sample
