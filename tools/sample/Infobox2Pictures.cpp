// "infobox2.tv4": the panels, pads, tabs, scroll-bar pieces and small
// pictures of the toolkit and of the fleet, person, item and town screens.
// Indexed images that all carry one colour list, so that each decodes the
// same with the colours of entry 0 (what most readers use) or with its own
// (the person, cargo, ship and supply screens).
//
// Where the readers fix only where they draw, not the picture's size, the
// size is chosen to hold what they draw (noted at the entry). Texts that the
// code writes over a picture are not in the picture; captions beside them are.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

namespace sample {
namespace {

using namespace ui;

RECT Whole(const Canvas& c) { return RECT{0, 0, c.Width(), c.Height()}; }

void Panel(Canvas& c)
{
    NavyPanel(c, Whole(c));
    MarkCorners(c);
}

// A small panel without the corner diamonds.
void PlainPanel(Canvas& c)
{
    NavyPanel(c, Whole(c), false);
    MarkCorners(c);
}

// A wooden button drawn into a panel where the code puts an invisible button.
void ButtonAt(Canvas& c, const RECT& r, const char* label)
{
    WoodFace(c, r, Face::kNormal);
    TextCentred(c, RECT{r.left, r.top + 1, r.right, r.bottom}, label, kWhite);
}

// A sunken slot around the w × h area at (x, y), one pixel outside it.
void SlotAround(Canvas& c, int x, int y, int w, int h, Rgb fill = kSlot)
{
    Sunken(c, RECT{x - 1, y - 1, x + w + 1, y + h + 1}, fill);
}

// A gold ring of two pixels around the w × h area at (x, y).
void GoldRingAround(Canvas& c, int x, int y, int w, int h)
{
    c.FrameRect(x - 3, y - 3, x + w + 3, y + h + 3, kGoldDark);
    c.FrameRect(x - 2, y - 2, x + w + 2, y + h + 2, kGold);
}

// A dark window framed in gold, where a face or an icon goes.
void FramedWindow(Canvas& c, int x, int y, int w, int h)
{
    GoldRingAround(c, x, y, w, h);
    c.FillRect(x, y, x + w, y + h, kSlot);
}

void Divider(Canvas& c, int x0, int x1, int y)
{
    c.FillRect(x0, y, x1, y + 1, kGoldDark);
    c.FillRect(x0, y + 1, x1, y + 2, kInk);
}

template <const char* Label>
void LabelButton(Canvas& c)
{
    Button(c, Label);
}

// 0: the date pad (272 × 152, chosen to hold the 7 × 5 day cells and the
// buttons at y 120-136): a parchment calendar, black text written over it.
void DatePad(Canvas& c)
{
    PlainPanel(c);
    Parchment(c, RECT{8, 8, 264, 144});
    c.FillRect(16, 31, 240, 32, kParchmentEdge);
    for (int d = 0; d < 31; ++d) {
        int x = 16 + 32 * (d % 7), y = 32 + 18 * (d / 7);
        c.FrameRect(x, y, x + 33, y + 19, kParchmentDark);
    }
}

// 2: the person panel (640 × 272): face frame, captions, ten skill rows with
// their bar tracks, equipment slots and the attribute hexagon.
void PersonPanel(Canvas& c)
{
    Panel(c);
    FramedWindow(c, 24, 24, 80, 96);
    // The figure stands at (100, 28)-(156, 76), beside the face; the name
    // runs above it and the title to its right.
    Text(c, 162, 66, "생명력");
    Text(c, 246, 66, "/");
    Text(c, 140, 106, "레벨");
    Text(c, 326, 42, "상태");
    Text(c, 326, 66, "기분");
    Text(c, 410, 42, "별자리");
    SlotAround(c, 456, 40, 15, 15);
    Text(c, 422, 66, "성별");
    SlotAround(c, 456, 64, 15, 15);
    Text(c, 256, 82, "장비");
    for (int x : {256, 296, 344, 384, 424})
        SlotAround(c, x, 96, 32, 32);
    Divider(c, 12, 628, 136);
    static const char* const skills[] = {"생명력", "통솔력", "조선술", "측량술", "회계술",
                                         "검투술", "명중력", "설득력", "모략술", "관찰력"};
    for (int i = 0; i < 10; ++i) {
        int x = i < 5 ? 24 : 296, y = 144 + (i % 5) * 24;
        Text(c, x, y + 2, skills[i]);
        Sunken(c, RECT{x + 110, y + 2, x + 242, y + 14}, kSlot);
    }
    // The hexagon: centre (552, 88); corners stamina, spirit, intellect,
    // luck, charm, agility as the screen draws them.
    std::vector<std::pair<int, int>> hex = {{528, 48}, {575, 48}, {591, 88}, {575, 127}, {528, 127}, {512, 88}};
    c.FillPolygon(hex, kSlot);
    std::vector<std::pair<int, int>> half;
    for (auto [x, y] : hex)
        half.push_back({(x + 552) / 2, (y + 88) / 2});
    for (size_t i = 0; i < hex.size(); ++i) {
        auto [x0, y0] = hex[i];
        auto [x1, y1] = hex[(i + 1) % hex.size()];
        c.Line(x0, y0, x1, y1, kGold);
        c.Line(half[i].first, half[i].second, half[(i + 1) % 6].first, half[(i + 1) % 6].second, kNavyLine);
        c.Line(552, 88, x0, y0, kNavyLine);
    }
    Text(c, 510, 32, "체력");
    Text(c, 572, 32, "정신");
    Text(c, 596, 82, "지력");
    Text(c, 572, 131, "운수");
    Text(c, 510, 131, "매력");
    Text(c, 482, 82, "민첩");
}

// 3: the person list's panel and the request card (304 × 208, the list's
// rectangle); a divider above the row of command buttons.
void ListPanel(Canvas& c)
{
    Panel(c);
    Divider(c, 12, 292, 178);
}

// 4 and 5: the skill bars (128 × 16, the full bar of 500 points): a bar ten
// pixels high between magenta margins; 4 (the base) is drawn over 5 (the
// working skill), whose longer part stays visible beyond it.
template <bool Base>
void SkillBar(Canvas& c)
{
    Rgb top = Base ? kGoldLight : Rgb{150, 230, 140};
    Rgb bottom = Base ? kGoldDark : Rgb{40, 130, 60};
    Bands(c, RECT{0, 3, 128, 13}, top, bottom, 5);
    c.FillRect(127, 3, 128, 13, bottom);
}

// 6: a skill requirement marker (16 × 8, chosen: centred on the value, in the
// lower half of the row): a red arrowhead pointing up at the bar.
void RequirementMarker(Canvas& c) { Arrow(c, RECT{4, 1, 13, 8}, Dir::kUp, kRed, kWhite); }

// 7 and 8: the sex signs (15 × 15, the rectangle they are drawn into).
void MaleSign(Canvas& c)
{
    Rgb blue{80, 140, 240};
    for (int d = 0; d < 2; ++d) {
        c.Circle(6, 9, 4 - d, blue);
        c.Line(9 + d, 5, 13, 1 + d, blue);
    }
    c.FillRect(9, 1, 14, 2, blue);
    c.FillRect(13, 1, 14, 6, blue);
}

void FemaleSign(Canvas& c)
{
    Rgb rose{236, 90, 130};
    for (int d = 0; d < 2; ++d)
        c.Circle(7, 5, 4 - d, rose);
    c.FillRect(6, 9, 9, 15, rose);
    c.FillRect(4, 11, 11, 13, rose);
}

// 9: the item picker (480 × 384, chosen: six 80-pixel tabs across the top,
// 8 × 6 icon slots, the close area at (w - 64, h - 32)). The strip behind the
// tabs is see-through; the picker is keyed by its top-left pixel.
void ItemPicker(Canvas& c)
{
    NavyPanel(c, RECT{0, 16, 480, 384});
    Sunken(c, RECT{8, 32, 472, 48}, kSlot);
    for (int i = 0; i < 48; ++i)
        SlotAround(c, 56 + (i % 8) * 48, 64 + (i / 8) * 48, 32, 32, kNavyDeep);
    ButtonAt(c, RECT{416, 352, 464, 368}, "닫기");
}

// 10: the full-screen panel of the ship list and the dock screens, with the
// close button the ship list's invisible close area stands on.
void ScreenPanel(Canvas& c)
{
    Panel(c);
    ButtonAt(c, RECT{560, 440, 624, 456}, "닫기");
}

void CardBody(Canvas& c)
{
    c.FrameRect(0, 0, c.Width(), c.Height(), kInk);
    c.FrameRect(1, 1, c.Width() - 1, c.Height() - 1, kGoldDark);
    Bands(c, RECT{2, 2, c.Width() - 2, c.Height() - 2}, kNavyLight, kNavy, 4);
    MarkCorners(c);
}

// 11 and 12: a row of the ship list, tab 0 (the ship) and tab 1 (the
// fittings) (496 × 88: the list's row less its scroll bar).
void ShipRowShip(Canvas& c)
{
    CardBody(c);
    SlotAround(c, 8, 8, 48, 48);
    Text(c, 64, 11, "물");
    Text(c, 64, 43, "식량");
    Text(c, 196, 11, "창고");
    Text(c, 190, 42, "포실");
    Text(c, 190, 67, "병실");
    Text(c, 362, 11, "/");
    Text(c, 426, 11, "/");
    // The guns' picture stands at (252, 38), the holds from (304, 56).
    for (int k = 0; k < 5; ++k)
        SlotAround(c, 304 + 36 * k, 56, 24, 24);
}

void ShipRowFittings(Canvas& c)
{
    CardBody(c);
    SlotAround(c, 8, 8, 48, 48);
    SlotAround(c, 64, 24, 32, 32);
    SlotAround(c, 103, 24, 32, 32);
    for (int m = 0; m < 3; ++m)
        SlotAround(c, 142 + 55 * m, 8, 48, 48);
    SlotAround(c, 307, 24, 32, 32);
    SlotAround(c, 468, 56, 24, 24);
    Text(c, 386, 10, "횡범");
    Text(c, 386, 34, "종범");
    Text(c, 360, 67, "내구");
    Text(c, 422, 67, "/");
}

// 13: an empty cargo hold (24 × 24).
void EmptyHold(Canvas& c)
{
    Sunken(c, Whole(c), kSlot);
    c.FrameRect(6, 6, 18, 18, kNavyLine);
    c.Line(6, 6, 17, 17, kNavyLine);
    MarkCorners(c);
}

// 14: a ship card of the dock screens (256 × 64).
void ShipCard(Canvas& c)
{
    CardBody(c);
    SlotAround(c, 16, 8, 48, 48);
    c.FillRect(76, 34, 248, 35, kNavyLine);
}

// 15: the cargo screen's fleet panel (304 × 200, chosen: the five ship
// places, the ship's holds below them and the two unload buttons at
// (16, 168) and (224, 168)).
void CargoFleetPanel(Canvas& c)
{
    PlainPanel(c);
    for (int p = 0; p < 5; ++p)
        SlotAround(c, 16 + 56 * p, 16, 48, 48);
    Sunken(c, RECT{12, 70, 292, 158}, kNavyDeep);
    ButtonAt(c, RECT{16, 168, 80, 184}, "전부 내림");
    ButtonAt(c, RECT{224, 168, 288, 184}, "내림");
}

// 16: the cargo board (304 × 392, chosen: the title at (16, 16), 5 × 5 free
// places, the confirm and cancel buttons at (144, 368) and (224, 368)).
void CargoBoard(Canvas& c)
{
    PlainPanel(c);
    Sunken(c, RECT{8, 42, 296, 362}, kNavyDeep);
    ButtonAt(c, RECT{144, 368, 208, 384}, "결정");
    ButtonAt(c, RECT{224, 368, 288, 384}, "취소");
}

// 17 and 18: the frames around a hold and a free place (54 × 54 around a
// 48 × 48 load); the hold frame lies on a see-through sprite.
template <bool Hold>
void LoadFrame(Canvas& c)
{
    c.FrameRect(0, 0, 54, 54, Hold ? kGold : kGoldDark);
    c.FrameRect(1, 1, 53, 53, Hold ? kGoldLight : kGold);
    c.FrameRect(2, 2, 52, 52, kInk);
    c.FillRect(3, 3, 51, 51, kSlot);
    if (Hold)
        RoundCorners(c);
    else
        MarkCorners(c);
}

// 19-21: the cargo board's titles (272 × 24, chosen to fill the board's top).
template <const char* Label>
void Plaque(Canvas& c)
{
    WoodFace(c, Whole(c), Face::kNormal);
    TextCentred(c, RECT{0, 1, c.Width(), c.Height()}, Label, kWhite, SIZE{8, 16});
    MarkCorners(c);
}

// 22: the supply rate window (272 × 256, chosen: the buttons at y 88 and 224
// and the numbers up to x 248).
void SupplyWindow(Canvas& c)
{
    Panel(c);
    TextCentred(c, RECT{0, 16, 272, 40}, "물과 식량의 비율", kWhite, SIZE{8, 16});
    Divider(c, 16, 256, 44);
    Text(c, 90, 72, "물");
    Text(c, 170, 72, "식량");
    // Each button raises the share beside it.
    WoodFace(c, RECT{32, 88, 56, 104}, Face::kNormal);
    Arrow(c, RECT{39, 92, 49, 100}, Dir::kUp, kGoldLight);
    WoodFace(c, RECT{216, 88, 240, 104}, Face::kNormal);
    Arrow(c, RECT{223, 92, 233, 100}, Dir::kUp, kGoldLight);
    Text(c, 110, 90, "％");
    Text(c, 194, 90, "％");
    Divider(c, 16, 256, 116);
    Text(c, 24, 130, "물 적재량");
    Text(c, 24, 162, "식량 적재량");
    Text(c, 24, 194, "버틸 수 있는 날");
    Text(c, 204, 194, "일");
    ButtonAt(c, RECT{112, 224, 176, 240}, "결정");
    ButtonAt(c, RECT{192, 224, 256, 240}, "취소");
}

// 23-28: tabs. The label is written by the tab itself. A selected tab is
// lighter and open toward the panel below; an unselected one is dark and
// closed by a gold line. Their top corners are see-through (the tab's own
// surface is keyed by magenta).
template <bool Selected>
void Tab(Canvas& c)
{
    int w = c.Width();
    c.FillRect(0, 0, w, 16, Selected ? kNavyLight : kNavyDeep);
    c.FillRect(0, 0, w, 1, Selected ? kGoldLight : kGoldDark);
    c.FillRect(0, 0, 1, 16, Selected ? kGoldLight : kGoldDark);
    c.FillRect(w - 1, 0, w, 16, Selected ? kGold : kGoldDark);
    if (!Selected)
        c.FillRect(0, 15, w, 16, kGold);
    RoundCorners(c, true, false);
}

// 29: the item card (272 × 256): a parchment field for the description, the
// icon's slot and the fields of the related post and the effect value.
void ItemCard(Canvas& c)
{
    Panel(c);
    Parchment(c, RECT{14, 72, 176, 212});
    FramedWindow(c, 192, 48, 56, 56);
    Text(c, 196, 126, "관련 직위");
    Sunken(c, RECT{196, 142, 252, 160}, kSlot);
    Text(c, 202, 174, "효과치");
    Sunken(c, RECT{196, 190, 252, 208}, kSlot);
}

// 31: the proxy fleet's report (192 × 96, chosen to hold "%16s" at x 76).
void ReportPanel(Canvas& c)
{
    PlainPanel(c);
    Text(c, 12, 20, "이달 매상");
    Text(c, 12, 44, "이달 경비");
    Text(c, 12, 68, "이달 구입");
}

// 32: the investment pad (224 × 240, chosen: five 32-pixel steps a row from
// x 16, the buttons at y 208-224): unlit coin slots; the amount's field.
void InvestmentPad(Canvas& c)
{
    Panel(c);
    Text(c, 24, 18, "투자액");
    Sunken(c, RECT{112, 16, 192, 32}, kBlack);
    for (int j = 0; j < 20; ++j) {
        int x = 16 + 40 * (j % 5), y = 48 + 40 * (j / 5);
        Sunken(c, RECT{x, y, x + 32, y + 32}, kSlot);
        c.Circle(x + 16, y + 16, 11, kNavyLine);
    }
}

// 33: a row backdrop of the object picker (400 × 16).
void PickerRow(Canvas& c)
{
    Bands(c, Whole(c), kNavyLight, kNavy, 2);
    c.FillRect(0, 15, 400, 16, kNavyDeep);
}

// 34: the object picker's frame (448 × 240): the list's well and the groove
// its scroll bar runs in.
void PickerFrame(Canvas& c)
{
    Panel(c);
    Sunken(c, RECT{14, 14, 418, 210}, kNavyDeep);
    Sunken(c, RECT{416, 16, 432, 208}, kSlot);
}

// 35: the town information panel (144 × 480).
void TownPanel(Canvas& c)
{
    Panel(c);
    Divider(c, 10, 134, 72);
    Divider(c, 10, 134, 148);
    Divider(c, 10, 134, 292);
}

// 36: the Hangul text pad (224 × 240): the edited line's field and the
// twenty set keys, whose labels the pad writes over them.
void TextPad(Canvas& c)
{
    Panel(c);
    Sunken(c, RECT{14, 14, 210, 34}, kBlack);
    for (int i = 0; i < 19; ++i) {
        int x = 34 + 34 * (i % 5), y = 70 + 30 * (i / 5);
        WoodFace(c, RECT{x, y, x + 20, y + 20}, Face::kNormal);
    }
    WoodFace(c, RECT{168, 160, 202, 180}, Face::kNormal);
}

// 37: the character grid (240 × 160): the cells' well and the scroll groove.
void LetterGrid(Canvas& c)
{
    Panel(c);
    Sunken(c, RECT{14, 14, 194, 146}, kBlack);
    Sunken(c, RECT{208, 16, 224, 144}, kSlot);
}

// 38: a lit step of the investment pad (32 × 32): a gold coin in its slot.
void LitStep(Canvas& c)
{
    Sunken(c, Whole(c), kSlot);
    c.FillCircle(16, 16, 13, kGoldDark);
    c.FillCircle(16, 16, 11, kGold);
    c.Circle(16, 16, 8, kGoldDark);
    c.FillCircle(12, 11, 2, kGoldLight);
    MarkCorners(c);
}

// 39: the name window (240 × 128, chosen: the portrait at (16, 16)-(96, 112)
// and the three fields up to x 224).
void NameWindow(Canvas& c)
{
    PlainPanel(c);
    FramedWindow(c, 16, 16, 80, 96);
    Text(c, 112, 14, "이름");
    for (int i = 0; i < 3; ++i)
        Sunken(c, RECT{112, 32 * (i + 1), 224, 32 * i + 48}, kBlack);
}

// 40: a lit level of the volume pad (32 × 32): a glowing lamp in its slot.
void LitLevel(Canvas& c)
{
    Sunken(c, Whole(c), kSlot);
    c.FillRect(5, 5, 27, 27, kGoldDark);
    Bands(c, RECT{6, 6, 26, 26}, kGoldLight, kGold, 3);
    c.FillRect(8, 8, 14, 10, kWhite);
    MarkCorners(c);
}

// 41: the gold bar (176 × 16): the code fills (64, 2)-(160, 14) with colour 0
// (black, the first colour) and writes the gold there.
void GoldBar(Canvas& c)
{
    WoodFace(c, Whole(c), Face::kNormal);
    Text(c, 10, 2, "소지금", kWhite);
    c.FrameRect(63, 1, 161, 15, kGold);
    c.FillRect(64, 2, 160, 14, kBlack);
    Text(c, 162, 2, "닢", kWhite);
    RoundCorners(c);
}

// 42-44: the scroll thumb's pieces (16 × 8): the middle band stretched down
// the thumb, then its top and its bottom. Their corners take the groove's
// colour, so that the thumb looks rounded in it.
template <int Piece>
void ThumbPiece(Canvas& c)
{
    c.FillRect(0, 0, 16, 8, kWood);
    c.FillRect(0, 0, 1, 8, kInk);
    c.FillRect(15, 0, 16, 8, kInk);
    c.FillRect(1, 0, 2, 8, kWoodLight);
    c.FillRect(14, 0, 15, 8, kWoodDark);
    if (Piece == 0) { // middle: a grip line
        c.FillRect(4, 3, 12, 4, kWoodDark);
        c.FillRect(4, 4, 12, 5, kWoodLight);
    } else if (Piece == 1) { // top
        c.FillRect(0, 0, 16, 1, kInk);
        c.FillRect(1, 1, 15, 2, kWoodLight);
        c.Plot(0, 0, kSlot);
        c.Plot(15, 0, kSlot);
    } else { // bottom
        c.FillRect(0, 7, 16, 8, kInk);
        c.FillRect(1, 6, 15, 7, kWoodDark);
        c.Plot(0, 7, kSlot);
        c.Plot(15, 7, kSlot);
    }
}

// 45: the force card (336 × 192): the leader's face frame at (240, 16).
void ForceCard(Canvas& c)
{
    Panel(c);
    FramedWindow(c, 240, 16, 80, 96);
}

// 46: the force name window (176 × 80, chosen: the name written from (20, 42)).
void ForceNameWindow(Canvas& c)
{
    PlainPanel(c);
    Text(c, 16, 16, "세력 이름");
    Sunken(c, RECT{16, 38, 160, 58}, kBlack);
}

// 49: the volume pad (344 × 96, chosen: eight levels from x 16 to 328, the buttons
// at y 64-80 up to x 296): unlit level slots, taller marks for higher levels.
void VolumePad(Canvas& c)
{
    PlainPanel(c);
    for (int k = 0; k < 8; ++k) {
        int x = 16 + 40 * k;
        Sunken(c, RECT{x, 16, x + 32, 48}, kSlot);
        c.FillRect(x + 12, 44 - 3 * (k + 1), x + 20, 44, kNavyLine);
    }
}

// 50-52: the crew dialog, cut from one picture: the top edge (512 × 8), a
// ship row (512 × 64) repeated for each ship, the bottom (512 × 68). The
// dialog is keyed by its top-left pixel: the rounded corners are magenta.
template <int Piece>
void CrewPiece(Canvas& c)
{
    Canvas whole(512, 140);
    NavyPanel(whole, RECT{0, 0, 512, 140}, false);
    whole.FillRect(5, 5, 507, 135, kNavy);
    // The ship row: the ship's slot, the caption of the required crew, and
    // a line under the row.
    SlotAround(whole, 16, 16, 48, 48);
    Text(whole, 284, 18, "필요");
    Text(whole, 294, 42, "/");
    whole.FillRect(8, 71, 504, 72, kNavyLine);
    RoundCorners(whole);
    int top = Piece == 0 ? 0 : Piece == 1 ? 8 : 72;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < 512; ++x)
            c.Plot(x, y, whole.At(x, top + y));
}

constexpr char kNone[] = "없음";
constexpr char kEvenly[] = "균등 배분";
constexpr char kRequired[] = "필요수";
constexpr char kFlagshipFirst[] = "기함 우선";
constexpr char kFillRequired[] = "필요 충원";
constexpr char kOff[] = "끔";
constexpr char kOn[] = "켬";
constexpr char kMaximum[] = "최대";
constexpr char kCommander[] = "제독 정보";
constexpr char kCargoTitle[] = "화물 정리";
constexpr char kPrizeTitle[] = "전리품";
constexpr char kHandOverTitle[] = "화물 인도";

template <Dir D, Face F>
void ScrollArrow(Canvas& c)
{
    ArrowButton(c, D, F);
}

const std::vector<ui::Entry>& Infobox2Entries()
{
    // Numbers 1, 47, 48, 60, 61 and 67 are left empty: nothing reads them.
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 272, 152, Key::kOpaque, "date pad background (a parchment calendar)", "CDatePadView", DatePad},
        {2, Form::kIndexed, 640, 272, Key::kOpaque, "person panel", "CPersonInformationView", PersonPanel},
        {3, Form::kIndexed, 304, 208, Key::kOpaque, "person list panel, request card", "CSelectCharaSprite, CRequestInformationView", ListPanel},
        {4, Form::kIndexed, 128, 16, Key::kSeeThrough, "skill bar, base (gold)", "CPersonInformationView", SkillBar<true>},
        {5, Form::kIndexed, 128, 16, Key::kSeeThrough, "skill bar, working skill (green)", "CPersonInformationView", SkillBar<false>},
        {6, Form::kIndexed, 16, 8, Key::kSeeThrough, "requirement marker (red arrowhead up)", "CSkillValView", RequirementMarker},
        {7, Form::kIndexed, 15, 15, Key::kSeeThrough, "sex sign: male", "CPersonInformationView", MaleSign},
        {8, Form::kIndexed, 15, 15, Key::kSeeThrough, "sex sign: female", "CPersonInformationView", FemaleSign},
        {9, Form::kIndexed, 480, 384, Key::kSeeThrough, "item picker (see-through strip behind the tabs)", "CSelectItemView", ItemPicker},
        {10, Form::kIndexed, 640, 480, Key::kOpaque, "full-screen panel with a close button at (560, 440)", "ship list, ship arrangement screens", ScreenPanel},
        {11, Form::kIndexed, 496, 88, Key::kOpaque, "ship list row, tab 0 (the ship)", "ship list row drawer", ShipRowShip},
        {12, Form::kIndexed, 496, 88, Key::kOpaque, "ship list row, tab 1 (the fittings)", "ship list row drawer", ShipRowFittings},
        {13, Form::kIndexed, 24, 24, Key::kOpaque, "empty cargo hold", "ship list row drawer", EmptyHold},
        {14, Form::kIndexed, 256, 64, Key::kOpaque, "ship card", "CShipMoveButton", ShipCard},
        {15, Form::kIndexed, 304, 200, Key::kOpaque, "cargo screen: fleet panel", "COrganizeLoadView", CargoFleetPanel},
        {16, Form::kIndexed, 304, 392, Key::kOpaque, "cargo screen: board of free places", "COrganizeLoadView", CargoBoard},
        {17, Form::kIndexed, 54, 54, Key::kSeeThrough, "cargo screen: frame of a hold", "COrganizeLoadView", LoadFrame<true>},
        {18, Form::kIndexed, 54, 54, Key::kOpaque, "cargo screen: frame of a free place", "COrganizeLoadView", LoadFrame<false>},
        {19, Form::kIndexed, 272, 24, Key::kOpaque, "cargo title \"화물 정리\" (arranging cargo)", "COrganizeLoadView", Plaque<kCargoTitle>},
        {20, Form::kIndexed, 272, 24, Key::kOpaque, "cargo title \"전리품\" (captured loads)", "COrganizeLoadView", Plaque<kPrizeTitle>},
        {21, Form::kIndexed, 272, 24, Key::kOpaque, "cargo title \"화물 인도\" (handing over)", "COrganizeLoadView", Plaque<kHandOverTitle>},
        {22, Form::kIndexed, 272, 256, Key::kOpaque, "supply rate window", "CSupplyRateView", SupplyWindow},
        {23, Form::kIndexed, 80, 16, Key::kSeeThrough, "tab style 1, selected", "CTagButtonManager (item picker)", Tab<true>},
        {24, Form::kIndexed, 80, 16, Key::kSeeThrough, "tab style 1, unselected", "CTagButtonManager", Tab<false>},
        {25, Form::kIndexed, 240, 16, Key::kSeeThrough, "tab style 0, selected", "CTagButtonManager (ship list)", Tab<true>},
        {26, Form::kIndexed, 240, 16, Key::kSeeThrough, "tab style 0, unselected", "CTagButtonManager", Tab<false>},
        {27, Form::kIndexed, 48, 16, Key::kSeeThrough, "tab style 2, selected (cut in three slices)", "CTagButtonManager (MakeTabPicture)", Tab<true>},
        {28, Form::kIndexed, 48, 16, Key::kSeeThrough, "tab style 2, unselected", "CTagButtonManager", Tab<false>},
        {29, Form::kIndexed, 272, 256, Key::kOpaque, "item card", "DrawItemCard", ItemCard},
        {30, Form::kIndexed, 336, 192, Key::kOpaque, "fleet card", "CFleetInformationView", Panel},
        {31, Form::kIndexed, 192, 96, Key::kOpaque, "proxy fleet report panel", "CProxyFleetReportSurfaceSprite", ReportPanel},
        {32, Form::kIndexed, 224, 240, Key::kOpaque, "investment pad background", "CInvestmentPadView", InvestmentPad},
        {33, Form::kIndexed, 400, 16, Key::kPiece, "object picker row backdrop", "CSelectObjectView", PickerRow},
        {34, Form::kIndexed, 448, 240, Key::kOpaque, "object picker frame", "CSelectObjectView", PickerFrame},
        {35, Form::kIndexed, 144, 480, Key::kOpaque, "town information panel", "DrawTownInformation", TownPanel},
        {36, Form::kIndexed, 224, 240, Key::kOpaque, "Hangul text pad background", "CTextPadView", TextPad},
        {37, Form::kIndexed, 240, 160, Key::kOpaque, "character grid background", "CLetterSelectView", LetterGrid},
        {38, Form::kIndexed, 32, 32, Key::kOpaque, "lit investment step (gold coin)", "CInvestmentPadView", LitStep},
        {39, Form::kIndexed, 240, 128, Key::kOpaque, "protagonist name window", "CPlayerNameView", NameWindow},
        {40, Form::kIndexed, 32, 32, Key::kOpaque, "lit volume level (lamp)", "CVolumePadView", LitLevel},
        {41, Form::kIndexed, 176, 16, Key::kSeeThrough, "gold bar, black money field (64, 2)-(160, 14)", "town scene, route map, event info box", GoldBar},
        {42, Form::kIndexed, 16, 8, Key::kPiece, "scroll thumb: middle band", "CScrollBarView", ThumbPiece<0>},
        {43, Form::kIndexed, 16, 8, Key::kPiece, "scroll thumb: top", "CScrollBarView", ThumbPiece<1>},
        {44, Form::kIndexed, 16, 8, Key::kPiece, "scroll thumb: bottom", "CScrollBarView", ThumbPiece<2>},
        {45, Form::kIndexed, 336, 192, Key::kOpaque, "force card", "CForceInformationView", ForceCard},
        {46, Form::kIndexed, 176, 80, Key::kOpaque, "force name window", "CForceNameView", ForceNameWindow},
        {49, Form::kIndexed, 344, 96, Key::kOpaque, "volume pad background", "CVolumePadView", VolumePad},
        {50, Form::kIndexed, 512, 64, Key::kPiece, "crew dialog: ship row", "CCrewView", CrewPiece<1>},
        {51, Form::kIndexed, 512, 8, Key::kSeeThrough, "crew dialog: top edge", "CCrewView", CrewPiece<0>},
        {52, Form::kIndexed, 512, 68, Key::kPiece, "crew dialog: bottom", "CCrewView", CrewPiece<2>},
        {53, Form::kIndexed, 48, 16, Key::kOpaque, "\"없음\" (no crew) button", "CCrewView", LabelButton<kNone>},
        {54, Form::kIndexed, 16, 16, Key::kOpaque, "scroll arrow down, normal", "CScrollBarView", ScrollArrow<Dir::kDown, Face::kNormal>},
        {55, Form::kIndexed, 16, 16, Key::kOpaque, "scroll arrow down, pressed", "CScrollBarView", ScrollArrow<Dir::kDown, Face::kPressed>},
        {56, Form::kIndexed, 16, 16, Key::kOpaque, "scroll arrow up, normal", "CScrollBarView", ScrollArrow<Dir::kUp, Face::kNormal>},
        {57, Form::kIndexed, 16, 16, Key::kOpaque, "scroll arrow up, pressed", "CScrollBarView", ScrollArrow<Dir::kUp, Face::kPressed>},
        {58, Form::kIndexed, 64, 16, Key::kOpaque, "\"균등 배분\" (fill evenly) button", "CCrewView", LabelButton<kEvenly>},
        {59, Form::kIndexed, 48, 16, Key::kOpaque, "\"필요수\" (required crew) button", "CCrewView", LabelButton<kRequired>},
        {62, Form::kIndexed, 64, 16, Key::kOpaque, "\"기함 우선\" (flagship first) button", "CCrewView", LabelButton<kFlagshipFirst>},
        {63, Form::kIndexed, 64, 16, Key::kOpaque, "\"필요 충원\" (fill to required) button", "CCrewView", LabelButton<kFillRequired>},
        {64, Form::kIndexed, 48, 16, Key::kOpaque, "\"끔\" (off) button", "CVolumePadView", LabelButton<kOff>},
        {65, Form::kIndexed, 48, 16, Key::kOpaque, "\"켬\" (on) button", "CVolumePadView", LabelButton<kOn>},
        {66, Form::kIndexed, 48, 16, Key::kOpaque, "\"최대\" (maximum crew) button", "CCrewView", LabelButton<kMaximum>},
        {68, Form::kIndexed, 64, 16, Key::kOpaque, "\"제독 정보\" (commander) button", "CFleetInformationView", LabelButton<kCommander>},
    };
    return entries;
}

} // namespace

bool WriteInfobox2(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "infobox2.tv4", Infobox2Entries()); }

} // namespace sample
