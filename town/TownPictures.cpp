/*
 * Chooses and draws town pictures, and writes the town's facts panel. The picture choice runs from
 * the town's own number through its development to its culture, then is shifted for a city's inner
 * view. The panel goes from top to bottom at fixed positions and stops early for a town not yet
 * visited. CTownInformationView wraps the same panel drawing in a sprite, painted once at
 * creation, so later changes to the town do not appear in it.
 */
#include "town/TownPictures.h"

#include "engine/CBitmap.h"
#include "engine/CSurface.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "world/CCultureElement.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

#include <cstring>

namespace {

constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr COLORREF kAtWar = MakeColourRef(255, 0, 0);
constexpr COLORREF kWholeTown = MakeColourRef(255, 255, 0);
constexpr COLORREF kOverlord = MakeColourRef(255, 192, 0);
constexpr COLORREF kFashion = MakeColourRef(0, 255, 255);
constexpr int kPanelPicture = 35;
constexpr const char* kPanelArchive = "infobox2.tv4";
constexpr int kNoCultureIndex = 22;
constexpr int kShareRows[kTownShareSlots] = {178, 226, 274};
constexpr int kFatigueAlarm = 99;
constexpr int kDevelopedLevel = 2500;

// Null text is skipped, which lets callers pass a missing name straight through.
void WriteAt(CSurfaceTextArea& area, int x, int y, const char* text)
{
    if (!text)
        return;
    area.SetCursor(x, y);
    area.Write(text);
}

int ByteLength(const char* text) { return text ? int(std::strlen(text)) : 0; }

// The tests run by rank: a force at war with the player is red even if it holds the whole town,
// and a full share is yellow even for the player's overlord.
COLORREF ShareColour(const STownShare& entry)
{
    const int player = CForceElement::GetPlayerForceIndex();
    const CForce* force = GetForceElement()->GetForce(entry.force);
    const CForce* mine = GetForceElement()->GetForce(player);
    if (entry.force != player && force && force->GetRelation(player) == kRelationAtWar)
        return kAtWar;
    if (entry.share >= 100)
        return kWholeTown;
    if (mine && mine->GetOverlord() == entry.force)
        return kOverlord;
    return kWhite;
}

// Towns with a picture of their own, and the pictures of each culture.
struct SOwnPicture {
    int town;
    int picture;
};
// The pictures step by two because GetTownPictureIndex adds one for a city's inner view: town 0
// has 3 outside and 4 inside.
constexpr SOwnPicture kOwnPictures[] = {
    {0, 3},   {2, 5},   {5, 7},   {7, 9},   {11, 11}, {13, 13}, {15, 15}, {19, 17}, {22, 19}, {25, 21}, {29, 23},
    {34, 25}, {38, 27}, {42, 29}, {47, 31}, {50, 33}, {54, 35}, {57, 37}, {58, 39}, {61, 41}, {65, 43},
};
// A plain and a developed picture.
struct SGrowingPicture {
    int town;
    int plain;
    int developed;
};
constexpr SGrowingPicture kGrowingPictures[] = {
    {86, 52, 53}, {96, 52, 53}, {87, 54, 55}, {92, 54, 55}, {88, 56, 57},
    {90, 56, 57}, {89, 58, 59}, {94, 58, 59}, {95, 50, 39},
};
// Indexed by culture number, so the order of the rows must follow the culture table.
constexpr int kCulturePictures[kCultureCount] = {
    45, 45, 45, 45, 45, 45, 45, 45, // Europe
    47, 47,                         // Turkey, Egypt
    46, 46,                         // Africa
    47,                             // Arabia
    48, 48, 48,                     // India, Indochina, Indonesia
    49,                             // China
    45,                             // Korea
    50,                             // Japan
    51, 51,                         // the New World
};
constexpr int kOtherCulturePicture = 45;

int IsTownDeveloped(const CTown* town)
{
    // Both levels must pass the mark; exactly 2500 in either still counts as plain.
    return town->GetLevel(0) > kDevelopedLevel && town->GetLevel(1) > kDevelopedLevel;
}

} // namespace

int IsFashionShownInTown(const CTown* town)
{
    const int fashion = GetTradingItemElement()->GetGoodsInFashion();
    if (!town || fashion == kNoGoods || town->GetPlayerShare() <= 0)
        return 0;
    const int slot = town->FindProduct(fashion);
    // The slot must be tested before the grade is asked for, since the fashionable goods may not
    // be sold here.
    return slot != kNoProductSlot && town->GetProductGrade(slot) == 1;
}

void DrawHomePortMarks(const CTown* town, CSurfaceBase* target, int x)
{
    if (!town || !target)
        return;
    CSurface mark;
    if (!mark.LoadBitmapEntry(kTownPictureArchive, kHomePortMarkPicture, 0))
        return;
    // The top left pixel gives the transparent colour, so that corner of the mark must belong to
    // its background.
    mark.SetColourKey(uint32_t(mark.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    CSurfaceTextArea area(target);
    area.SetTextColour(kWhite);
    for (int n = 0; n < kTownShareSlots; ++n) {
        const STownShare* entry = town->GetShareEntry(n);
        if (!entry)
            continue;
        const int fleets = town->CountHomeFleets(entry->force);
        if (fleets <= 0)
            continue;
        // The rows fall at 168, 216 and 264, ten above the share figures in kShareRows. The two
        // must move together.
        const POINT at{x, 168 + 48 * n};
        target->BltFastFrom(mark.GetSurface(), 1, &at, nullptr);
        WriteAt(area, x + mark.GetWidth() - 8, 184 + 48 * n, FormatFullWidthNumber(fleets));
    }
}

void DrawTownInformation(CSurfaceBase* target, const CTown* town, int withBackground, int fleetMode)
{
    if (!target || !town)
        return;
    if (withBackground) {
        CBitmap background;
        if (background.LoadIndexedEntry(kPanelArchive, kPanelPicture, 0))
            target->DrawBitmap(background, nullptr, nullptr);
        // The marks go on before the texts, so the texts lie over them. A caller that keeps its
        // own background gets no marks from here and has to call DrawHomePortMarks itself.
        if (town->IsVisited())
            DrawHomePortMarks(town, target, 4);
    }
    CSurfaceTextArea area(target);
    area.SetTextColour(kWhite);
    WriteAt(area, 12, 18, town->GetName());
    const char* kind = town->IsCity() ? Cp949("도시") : Cp949("항구");
    // Taking off 3 for each byte centres the text on x = 24, at 6 pixels a byte. The four bytes of
    // either word start it at 24 - 12 = 12.
    WriteAt(area, 24 - 3 * ByteLength(kind), 50, kind);
    if (town->GetCultureIndex() != kNoCultureIndex)
        if (const CCulture* culture = town->GetCulture())
            WriteAt(area, 60, 50, culture->GetName());
    // An unvisited town shows its name, kind and culture but none of its figures.
    if (!town->IsVisited())
        return;

    for (int which = 0; which < 2; ++which) {
        const int y = 82 + 24 * which;
        WriteAt(area, 12, y, GetTownLevelLabel(which));
        WriteAt(area, 67, y, g_ringStringBuffer.Format("%10s", FormatFullWidthNumber(town->GetLevel(which))));
    }
    const char* status = town->GetStatusName();
    // Centred in the same way on 72, the middle of the 144 wide panel.
    WriteAt(area, 72 - 3 * ByteLength(status), 130, status);

    for (int n = 0; n < kTownShareSlots; ++n) {
        const STownShare* entry = town->GetShareEntry(n);
        if (!entry)
            continue;
        const CForce* force = GetForceElement()->GetForce(entry->force);
        area.SetTextColour(ShareColour(*entry));
        // If the force is missing its name is left out, but the share below it is still written.
        WriteAt(area, 12, kShareRows[n] - 24, force ? force->GetDisplayName() : nullptr);
        // The full-width percent sign is plain text to the formatter; an ASCII one would have to
        // be doubled.
        WriteAt(area, 68, kShareRows[n], g_ringStringBuffer.Format(Cp949("%6s％"), FormatFullWidthNumber(entry->share)));
    }
    // The share colours would otherwise carry over into the texts below.
    area.SetTextColour(kWhite);

    if (fleetMode) {
        CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
        if (!fleet)
            return;
        WriteAt(area, 20, 300, Cp949("피로"));
        // Fatigue turns red from 100 upwards.
        area.SetTextColour(fleet->GetFatigue() > kFatigueAlarm ? kAtWar : kWhite);
        WriteAt(area, 84, 300, FormatFullWidthNumber(fleet->GetFatigue()));
        area.SetTextColour(kWhite);
        int y = 322;
        for (int place = 0; place < kFleetShipPlaces; ++place) {
            const CShip* ship = fleet->GetShipPlace(place)->GetShip();
            if (!ship)
                continue;
            WriteAt(area, 12, y, g_ringStringBuffer.Format("%20s", ship->GetName()));
            // The row moves down only after a ship is written, so empty places leave no gaps.
            y += 24;
        }
        return;
    }
    WriteAt(area, 20, 300, Cp949("특산품"));
    const int fashion = GetTradingItemElement()->GetGoodsInFashion();
    // This answers for the town as a whole; the loop still has to match the goods to find the row
    // that gets the star.
    const int showFashion = IsFashionShownInTown(town);
    int y = 322;
    for (int slot = 0; slot < kProductSlots; ++slot) {
        const int goods = town->GetProductGoods(slot, 1);
        if (goods == kNoGoods)
            continue;
        const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods);
        const char* name = item ? item->GetName() : "";
        if (goods == fashion && showFashion) {
            area.SetTextColour(kFashion);
            WriteAt(area, 12, y, g_ringStringBuffer.Format("%s%s", Cp949("★"), name));
            area.SetTextColour(kWhite);
        } else {
            WriteAt(area, 12, y, name);
        }
        y += 24;
    }
}

// The first match wins: a town with its own picture ignores development, and the culture decides
// only for towns in neither table. A culture outside the table falls back to 45.
int GetTownBasePicture(const CTown* town)
{
    if (!town)
        return kOtherCulturePicture;
    const int index = town->GetIndex();
    for (const SOwnPicture& own : kOwnPictures)
        if (own.town == index)
            return own.picture;
    for (const SGrowingPicture& growing : kGrowingPictures)
        if (growing.town == index)
            return IsTownDeveloped(town) ? growing.developed : growing.plain;
    const int culture = town->GetCultureIndex();
    return culture >= 0 && culture < kCultureCount ? kCulturePictures[culture] : kOtherCulturePicture;
}

int GetTownPictureIndex(const CTown* town, int place)
{
    const int base = GetTownBasePicture(town);
    // These three places keep the outside view even in a city. A null town also stays at the base
    // picture.
    const bool outside = place == kPlaceMarket || place == kPlaceShipyard || place == kPlacePort;
    return town && town->IsCity() && !outside ? base + 1 : base;
}

int DrawTownPicture(CSurfaceBase* target, const CTown* town, int place, const RECT* dst, const RECT* src)
{
    if (!target || !town)
        return 0;
    CBitmap picture;
    if (!picture.LoadBitmapEntry(kTownPictureArchive, GetTownPictureIndex(town, place)))
        return 0;
    return target->DrawBitmap(picture, dst, src);
}

CTownInformationView::~CTownInformationView() = default;

int CTownInformationView::Create(const CTown* town, uint32_t layer, POINT topLeft, int key, CView* parent)
{
    const RECT rect{topLeft.x, topLeft.y, topLeft.x + kTownPanelWidth, topLeft.y + kTownPanelHeight};
    // The base class must come first, as the fill and the texts below need the surface it creates.
    if (!CSurfaceSpriteView::Create(layer, rect, key, parent))
        return 0;
    const uint32_t keyPixel = MakePixel(MakeColourRef(255, 0, 255));
    // Filling with the key colour first makes whatever the panel leaves unpainted transparent,
    // such as when the background fails to load.
    FillRect(nullptr, keyPixel);
    SetColourKey(keyPixel);
    // A null town still gives a view, with kNoTown as its index and nothing drawn on it.
    m_town = town ? town->GetIndex() : kNoTown;
    DrawTownInformation(this, town, 1, 0);
    Invalidate();
    return 1;
}

int CTownInformationView::Release()
{
    m_town = kNoTown;
    return CSurfaceSpriteView::Release();
}
