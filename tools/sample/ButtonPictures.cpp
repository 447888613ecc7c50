// "infobox.tv4": the common buttons of every dialog and the pieces of the
// default button frame; "combtn.tv4": the buttons of the scenes' command bar.
// All indexed images drawn with the colours of entry 0 (every entry carries
// the same list).
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

namespace sample {
namespace {

using namespace ui;

// A 48-pixel-wide frame of one style, cut into its left end, middle slice
// and right end (16 pixels each). The middle slice repeats seamlessly along
// a button of any width; the ends carry its corners.
void FramePiece(Canvas& c, Face face, int piece)
{
    Canvas whole(48, c.Height());
    WoodFace(whole, RECT{0, 0, 48, c.Height()}, face);
    MarkCorners(whole);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < 16; ++x)
            c.Plot(x, y, whole.At(16 * piece + x, y));
}

// Menu items are 24 pixels high; higher buttons stretch these pieces.
constexpr int kTallFrame = 24;

const std::vector<ui::Entry>& InfoboxEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 64, 16, Key::kOpaque, "\"취소\" (cancel, refuse) button", "CStandardGraphicalButton: pickers, pads, dialogs",
         [](Canvas& c) { Button(c, "취소"); }},
        {1, Form::kIndexed, 48, 16, Key::kOpaque, "\"닫기\" (close) button", "CStandardGraphicalButton: information cards",
         [](Canvas& c) { Button(c, "닫기"); }},
        // Screens use 2 and 3 as previous/next, left/right, minus/plus and
        // also scroll up/down; most of them are sideways, so they point left and right.
        {2, Form::kIndexed, 24, 16, Key::kOpaque, "arrow pointing left (previous, minus one)", "CStandardGraphicalButton, CDatePadView",
         [](Canvas& c) { ArrowButton(c, Dir::kLeft); }},
        {3, Form::kIndexed, 24, 16, Key::kOpaque, "arrow pointing right (next, plus one)", "CStandardGraphicalButton, CDatePadView",
         [](Canvas& c) { ArrowButton(c, Dir::kRight); }},
        {4, Form::kIndexed, 48, 16, Key::kOpaque, "\"확인\" (OK, accept) button", "new-game profile, request card",
         [](Canvas& c) { Button(c, "확인"); }},
        {5, Form::kIndexed, 64, 16, Key::kOpaque, "\"결정\" (decide, confirm, done) button", "CInvestmentPadView, CVolumePadView, CDatePadView, dialogs",
         [](Canvas& c) { Button(c, "결정"); }},
        {6, Form::kIndexed, 64, 16, Key::kOpaque, "\"되돌림\" (undo) button", "crew distribution",
         [](Canvas& c) { Button(c, "되돌림"); }},
        {7, Form::kIndexed, 16, 16, Key::kPiece, "default frame, style 0: left end", "CScreenEffect (button frames)",
         [](Canvas& c) { FramePiece(c, Face::kNormal, 0); }},
        {8, Form::kIndexed, 16, 16, Key::kPiece, "default frame, style 0: middle slice", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kNormal, 1); }},
        {9, Form::kIndexed, 16, 16, Key::kPiece, "default frame, style 0: right end", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kNormal, 2); }},
        {10, Form::kIndexed, 16, kTallFrame, Key::kPiece, "default frame, style 1 (higher than 16): left end", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kNormal, 0); }},
        {11, Form::kIndexed, 16, kTallFrame, Key::kPiece, "default frame, style 1: middle slice", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kNormal, 1); }},
        {12, Form::kIndexed, 16, kTallFrame, Key::kPiece, "default frame, style 1: right end", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kNormal, 2); }},
        {13, Form::kIndexed, 16, 16, Key::kPiece, "default frame, style 2 (dimmed): left end", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kDimmed, 0); }},
        {14, Form::kIndexed, 16, 16, Key::kPiece, "default frame, style 2: middle slice", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kDimmed, 1); }},
        {15, Form::kIndexed, 16, 16, Key::kPiece, "default frame, style 2: right end", "CScreenEffect",
         [](Canvas& c) { FramePiece(c, Face::kDimmed, 2); }},
    };
    return entries;
}

// The command bar, in its order: route map, deck, information, crew, system.
constexpr const char* kCommands[] = {"항로도", "갑판", "정보", "선원", "시스템"};

template <int Command, Face Look>
void CommandButton(Canvas& c)
{
    Button(c, kCommands[Command], Look);
}

const std::vector<ui::Entry>& ComButtonEntries()
{
    // Normal picture 2i, pressed picture 2i + 1.
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 80, 16, Key::kOpaque, "\"항로도\" (route map), normal", "ocean and town command bars", CommandButton<0, Face::kNormal>},
        {1, Form::kIndexed, 80, 16, Key::kOpaque, "\"항로도\", pressed", "ocean and town command bars", CommandButton<0, Face::kPressed>},
        {2, Form::kIndexed, 80, 16, Key::kOpaque, "\"갑판\" (deck), normal", "command bars, route map", CommandButton<1, Face::kNormal>},
        {3, Form::kIndexed, 80, 16, Key::kOpaque, "\"갑판\", pressed", "command bars, route map", CommandButton<1, Face::kPressed>},
        {4, Form::kIndexed, 80, 16, Key::kOpaque, "\"정보\" (information), normal", "command bars, route map", CommandButton<2, Face::kNormal>},
        {5, Form::kIndexed, 80, 16, Key::kOpaque, "\"정보\", pressed", "command bars, route map", CommandButton<2, Face::kPressed>},
        {6, Form::kIndexed, 80, 16, Key::kOpaque, "\"선원\" (crew), normal", "command bars, route map", CommandButton<3, Face::kNormal>},
        {7, Form::kIndexed, 80, 16, Key::kOpaque, "\"선원\", pressed", "command bars, route map", CommandButton<3, Face::kPressed>},
        {8, Form::kIndexed, 80, 16, Key::kOpaque, "\"시스템\" (system), normal", "command bars, route map", CommandButton<4, Face::kNormal>},
        {9, Form::kIndexed, 80, 16, Key::kOpaque, "\"시스템\", pressed", "command bars, route map", CommandButton<4, Face::kPressed>},
    };
    return entries;
}

} // namespace

bool WriteInfobox(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "infobox.tv4", InfoboxEntries()); }

bool WriteComButtons(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "combtn.tv4", ComButtonEntries()); }

} // namespace sample
