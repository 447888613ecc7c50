/*
 * Shows one request as a modal card and reports whether it was accepted. ShowRequestInformation
 * builds the card on the stack, and Setup copies a picture into the card's own surface, lets
 * DrawText write the texts over it and then adds one or two buttons as child views. GetTitle and
 * GetDescription are static and turn the request's state and kind into wording. RunModal's result
 * is the key that decides the answer. Setup must succeed before the card is shown, because it
 * makes the surface and stores the request number that DrawText looks up.
 */
#include "screens/CRequestInformationView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "ui/MessageCatalogue.h"
#include "ui/Particle.h"
#include "world/CCultureElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CVillageElement.h"
#include "world/RequestReward.h"
#include "world/SeaArea.h"

namespace {

constexpr const char* kPictureArchive = "infobox2.tv4";
constexpr int kPicture = 3;
constexpr int kPicturePalette = 3;
constexpr const char* kButtonArchive = "infobox.tv4";

constexpr SIZE kTitleCell{8, 16};
constexpr SIZE kFactCell{6, 12};
constexpr SIZE kDescriptionCell{8, 16};
constexpr SIZE kDescriptionSpacing{0, 2};
constexpr int kFactsX = 72;

constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr COLORREF kYellow = MakeColourRef(255, 255, 0);
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);

// The first sentence, by request kind (kinds 0-13 in order; the item
// purchase takes the next one when the player holds the item).
constexpr int kFirstDescription = 282;
constexpr int kHeldItemPurchase = 291;
constexpr int kItemPurchase = 290;

// A missing record becomes an empty string, so a lookup's result can go straight into a %s.
const char* Name(const CObject* record) { return record ? record->GetName() : ""; }
// The Korean object particle depends on the word before it, so the formats take it as a separate
// argument right after the name.
const char* Object(const char* name) { return GetParticle(name, kParticleObject); }
const char* FullWidth(int64_t n) { return FormatFullWidthNumber(n); }

const CTown* Town(int town) { return GetTownElement()->GetTown(town); }

// The sea area of a town's region; "？" for a town that is not one.
const char* AreaOf(int town)
{
    // Either step may come up empty, the town or the name of its region's area; both end in the
    // same question mark.
    const CTown* t = Town(town);
    const char* area = t ? GetSeaAreaName(t->GetRegion()) : nullptr;
    return area ? area : Cp949("？");
}

const char* TargetName(const CRequest& r)
{
    const SRequestTarget* t = r.GetTargetEntry();
    return t ? t->name : "";
}

} // namespace

CRequestInformationView::~CRequestInformationView() { DeleteChildren(); }

const char* CRequestInformationView::GetTitle(int request, int* achieved)
{
    // Only the player's own request is ever carried out; an offer shown
    // meanwhile keeps its own title.
    const int own = request == CRequestElement::kPlayerRequest;
    const int done = own && (GetPersonElement()->GetPlayerPerson()->GetFlags() & CPlayerPerson::kRequestAccomplished);
    if (achieved)
        *achieved = done ? 1 : 0;
    return Cp949(done ? "달성" : own ? "의뢰중" : "의뢰 내용");
}

// The names are looked up before the kind is known, so those that don't apply may be empty. The
// arguments of each Format call must keep the order of the placeholders in the catalogue's
// message.
std::string CRequestInformationView::GetDescription(const CRequest& r)
{
    const int kind = r.GetKind();
    const char* town = Name(Town(r.GetTarget()));
    const char* goods = Name(GetTradingItemElement()->GetTradingItem(r.GetGoods()));
    const CItem* item = GetItemElement()->GetItem(r.GetItem());
    const char* itemName = Name(item);
    const char* target = TargetName(r);
    switch (kind) {
    case kRequestDocumentDelivery: return g_ringStringBuffer.Format(GetMessageText(282), town);
    case kRequestGoodsPurchase:
        return g_ringStringBuffer.Format(GetMessageText(283), FullWidth(r.GetAmount()), goods, Object(goods));
    case kRequestGoodsTransport:
        return g_ringStringBuffer.Format(GetMessageText(284), FullWidth(r.GetAmount()), goods, Object(goods), town);
    case kRequestPersonSearch: {
        // The town serves here to find a culture; its own name is not passed to the sentence.
        const CTown* t = Town(r.GetTarget());
        const char* culture = t ? Name(GetCultureElement()->GetCulture(t->GetCultureIndex())) : "";
        return g_ringStringBuffer.Format(GetMessageText(285), culture, target, Object(target));
    }
    case kRequestEscort: return g_ringStringBuffer.Format(GetMessageText(286), target, Object(target), town);
    case kRequestDebtCollection: {
        // This sum comes from the target's entry, with 0 when there is none. It is separate from
        // GetRequestReward, which fills the reward line of the card.
        const SRequestTarget* t = r.GetTargetEntry();
        return g_ringStringBuffer.Format(GetMessageText(287), AreaOf(r.GetTarget()), target, FullWidth(t ? t->GetReward() : 0));
    }
    case kRequestCriminalChase:
        return g_ringStringBuffer.Format(GetMessageText(288), AreaOf(r.GetTarget()), target, Object(target));
    case kRequestItemTransport: return g_ringStringBuffer.Format(GetMessageText(289), itemName, Object(itemName), town);
    case kRequestItemPurchase: {
        if (item && item->IsHeldByPlayer())
            return g_ringStringBuffer.Format(GetMessageText(kHeldItemPurchase), itemName, Object(itemName));
        // The town that keeps the item gives the area; an item nobody keeps
        // in a town leaves it unknown.
        SItemOwner owner = item ? item->GetOwner() : SItemOwner();
        const char* area = owner.kind == SItemOwner::kTown ? AreaOf(owner.index) : Cp949("？");
        return g_ringStringBuffer.Format(GetMessageText(kItemPurchase), area, itemName, Object(itemName));
    }
    case kRequestTreasureHunt: return g_ringStringBuffer.Format(GetMessageText(292), itemName, Object(itemName));
    case kRequestPirateHunt: {
        // The pirate is found in the person table by the target's row, not through the target
        // entry that TargetName reads.
        const CPerson* pirate = GetPersonElement()->GetPerson(r.GetTargetRow());
        const char* name = pirate ? pirate->GetFirstName() : "";
        return g_ringStringBuffer.Format(GetMessageText(293), name, Object(name));
    }
    case kRequestVillageSearch: {
        const char* village = Name(GetVillageElement()->GetVillage(r.GetVillage()));
        return g_ringStringBuffer.Format(GetMessageText(294), village, Object(village));
    }
    // Item purchase uses two messages, 290 and 291, so the kinds after it sit one further on: kind
    // 12 gives 282 + 12 + 1 = 295.
    case kRequestIntroductionLetter:
    case kRequestRecommendationLetter: return GetMessageText(kFirstDescription + kind + 1);
    default: return "";
    }
}

int CRequestInformationView::Setup(int request, const POINT* topLeft, uint32_t layer)
{
    if (!GetRequestElement()->GetRequest(request))
        return 0;
    // Must be set before DrawText below, which finds the request through it.
    m_request = request;
    CSurface picture;
    // Loaded into a local surface first, because the picture's size decides the card's rectangle.
    if (!picture.LoadIndexedEntry(kPictureArchive, kPicture, kPicturePalette, 0))
        return 0;
    const int w = picture.GetWidth(), h = picture.GetHeight();
    POINT at = topLeft ? *topLeft
                       : POINT{(g_displayManager.GetScreenWidth() - w) / 2, (g_displayManager.GetScreenHeight() - h) / 2};
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + w, at.y + h}, 0, nullptr))
        return 0;
    FillRect(nullptr, MakePixel(kMagenta));
    // The key is read back from the surface, so it is the value the pixel format really stored for
    // magenta. This has to happen before the picture is copied over pixel 0,0.
    SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, COLORREF(-1))));
    RECT whole{0, 0, w, h};
    POINT origin{0, 0};
    BltFastFrom(picture.GetSurface(), 0, &origin, &whole);
    // The text goes onto the same surface as the picture, so it must follow the copy or be covered
    // by it.
    DrawText();
    struct SButton {
        int key;
        int picture;
        RECT rect;
    };
    // Placed from the lower right corner. On a 400 × 200 picture, accept spans x 272 to 320 and
    // refuse 328 to 392, both from y 176 to 192.
    const SButton offer[] = {{kAcceptKey, 4, {w - 128, h - 24, w - 80, h - 8}},
                             {kRefuseKey, 0, {w - 72, h - 24, w - 8, h - 8}}};
    const SButton close[] = {{kCloseKey, 1, {w - 56, h - 24, w - 8, h - 8}}};
    const SButton* buttons = m_offer ? offer : close;
    const int count = m_offer ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        auto* button = new CStandardGraphicalButton;
        if (!button->Create(layer, buttons[i].rect, buttons[i].key, this, kButtonArchive, buttons[i].picture, -1, 0,
                            1)) {
            // A button that could not be created is deleted here; those made earlier remain the
            // card's children until DeleteChildren.
            delete button;
            return 0;
        }
        button->Show();
    }
    Invalidate();
    return 1;
}

void CRequestInformationView::DrawText()
{
    const CRequest* r = GetRequestElement()->GetRequest(m_request);
    if (!r)
        return;
    const int w = GetWidth();
    CSurfaceTextArea area(this);
    area.BeginDraw();

    int achieved = 0;
    const char* title = GetTitle(m_request, &achieved);
    area.SetFontSize(&kTitleCell);
    const RECT titleRect{0, 8, w, 24};
    area.SetRect(&titleRect);
    area.SetTextColour(achieved ? kYellow : kWhite);
    area.Home();
    area.WriteCentredLine(title);
    // The title's rectangle ends at y 24, so it is dropped before the facts are placed at 40, 60
    // and 80.
    area.ResetArea();

    area.SetFontSize(&kFactCell);
    area.SetTextColour(kWhite);
    area.SetCursor(kFactsX, 40);
    // The spaces pad the three labels to 11 cells, counting a Hangul syllable as two. The values
    // therefore line up at x 72 + 11 × 6 = 138.
    area.Printf(Cp949("내용       %s"), r->GetName() ? r->GetName() : "");
    area.SetCursor(kFactsX, 60);
    area.Printf(Cp949("의뢰 도시  %s"), Name(Town(r->GetClientTown())));
    area.SetCursor(kFactsX, 80);
    area.Printf(Cp949("보수       %s"), FullWidth(GetRequestReward(*r)));

    area.SetFontSize(&kDescriptionCell);
    // The box is 48 pixels high: two lines of 16 with 2 between them take 34, while a third would
    // need 52.
    const RECT text{32, 112, w - 32, 160};
    area.SetRect(&text);
    area.SetSpacing(&kDescriptionSpacing);
    area.SetBreakRules(1);
    area.Home();
    area.Write(GetDescription(*r).c_str());
    area.EndDraw();
    Invalidate();
}

int ShowRequestInformation(int offer, int request, const POINT* topLeft, uint32_t layer)
{
    CRequestInformationView card(offer);
    int result = 0;
    if (card.Setup(request, topLeft, layer)) {
        card.Show();
        result = card.RunModal(-1);
        card.Hide();
    }
    // Reached after a failed Setup too, so buttons made before the failure are removed as well.
    card.DeleteChildren();
    card.Release();
    // Waits for the input that ended the card to be let go, so the screen beneath doesn't take it
    // as its own.
    WaitForInputRelease();
    // Refuse and close share key 2, so both give 0, as does the initial result when Setup fails.
    return result == CRequestInformationView::kAcceptKey ? 1 : 0;
}
