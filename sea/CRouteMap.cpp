/*
 * Shows one sea area or the whole world on a full-screen modal view. A click travels up from a
 * child view as a key through OnChildTrigger to Dispatch, which calls the handler for its range; a
 * handler that returns 0 ends the modal loop with that key. BuildArea makes what belongs to one
 * area and ReleaseArea takes it down, while the command bar and button pictures last from Create
 * to Destroy. Refresh redraws the texts and follows the player's fleet into another area. The last
 * functions choose a fleet's or place's area and run the plain map.
 */
#include "sea/CRouteMap.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/InformationMenu.h"
#include "game/SystemMenu.h"
#include "screens/CDeckPersonnelView.h"
#include "screens/CFleetInformationView.h"
#include "screens/CForceInformationView.h"
#include "sea/CRouteMapTownPanel.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/PadParts.h"
#include "ui/Particle.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"
#include "world/SeaArea.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kFrameArchive = "RouteFrm.tv4";
constexpr int kFramePicture = 0;
constexpr RECT kScreen{0, 0, 640, 480};
// Begins below the 48-pixel command bar. The neighbour rectangles count from its corner, so y 416
// there is y 464 on the screen.
constexpr RECT kNextAreaRect{0, 48, 640, 480};
constexpr SIZE kTextSize{144, 16};
constexpr POINT kPlaceAt{16, 48};
constexpr POINT kLocationAt{480, 464};
constexpr POINT kDateAt{16, 464};
constexpr POINT kMoneyAt{304, 4};
constexpr RECT kMoneyField{64, 2, 160, 14};
constexpr int kMoneyPicture = 41;
constexpr int kSurveying = 3;
constexpr int kSurveyAnywhere = 201;
// Fills a text surface first and is its colour key, so whatever the letters leave uncovered stays
// see-through. No text may be painted in this colour.
constexpr COLORREF kKeyColour = MakeColourRef(255, 0, 255);

// The neighbour buttons by direction (north, clockwise), relative to the
// holder; the first and the fifth lie along the frame's top and bottom.
constexpr RECT kNeighbourRects[8] = {
    {256, 0, 384, 16},   {624, 16, 640, 144}, {624, 152, 640, 280}, {624, 288, 640, 416},
    {256, 416, 384, 432}, {0, 288, 16, 416},  {0, 152, 16, 280},    {0, 16, 16, 144},
};
// Shares the top strip with the north button, which ends at x 384, and stops at 624, where the
// side buttons begin.
constexpr RECT kWorldButton{496, 0, 624, 16};

// A text button whose label runs down the button, for the side buttons.
class CVerticalStringButton : public CSurfaceSpriteStringButton {
public:
    int Redraw() override
    {
        // Calls the model button's Redraw and skips the string button's, because the label is
        // written here, downwards.
        if (!CSurfaceSpriteModelButton::Redraw())
            return 0;
        const char* label = GetText();
        if (!*label)
            return 1;
        CSurfaceTextArea area(this);
        SIZE cell{6, 12};
        area.SetFontSize(&cell);
        area.SetTextColour(GetState() == kFaceHovered ? MakeColourRef(255, 255, 255) : MakeColourRef(240, 240, 240));
        area.SetVertical(1);
        area.WriteCentred(label);
        Invalidate();
        return 1;
    }
};

// The button's centre on the screen.
POINT CentreOf(const CRectView& v)
{
    RECT r = v.GetScreenRect();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Every shown button below `root` that can take the focus.
void CollectButtons(CView* root, std::vector<CRectView*>& out)
{
    for (CView* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
        // Passing over a hidden or unfocusable container passes over its whole subtree too, so
        // buttons inside a hidden strip are not collected.
        if (!c->IsShown() || !c->CanFocus())
            continue;
        if (auto* button = dynamic_cast<CButton*>(c))
            out.push_back(button);
        else
            CollectButtons(c, out);
    }
}

// The result of handlers that open another screen: if the game has left the playing state
// meanwhile, the 0 makes Dispatch close the map as well.
int PlayingResult() { return g_gameState == kGamePlaying; }

// The text in white on the see-through surface: centred, or from `at`.
void PaintText(CSurface& surface, const std::string& text, const POINT* at)
{
    // MakeText may have failed, and BuildArea goes on without that text, so a surface that was not
    // made is passed over here.
    if (!surface.GetSurface())
        return;
    // Wipes the previous text; without it the new letters would be drawn over the old ones.
    surface.FillRect(nullptr, surface.MakePixel(kKeyColour));
    CSurfaceTextArea area(&surface);
    SIZE cell{6, 12};
    area.SetFontSize(&cell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    if (at) {
        area.SetCursor(at->x, at->y);
        area.Write(text.c_str());
    } else {
        area.WriteCentred(text.c_str());
    }
}

} // namespace

CRouteMap::CRouteMap() = default;
CRouteMap::~CRouteMap() { Destroy(); }

// Builds in order: view, button pictures, area, command bar. It calls the virtual ShowsMoney and
// CreateCommandButtons, so it has to run on the finished object and not from a constructor, where
// a subclass's overrides would not be reached.
int CRouteMap::Create(int area, uint32_t layer, int key)
{
    if (!CView::Create(key, nullptr))
        return 0;
    m_layer = layer;
    // Picture 0 is the face of the side buttons, picture 1 that of the flat ones at top and
    // bottom. The top left pixel gives the transparent colour. If loading fails the surface stays
    // empty and BuildArea passes no face.
    for (int i = 0; i < 2; ++i) {
        if (m_buttonSurfaces[i].LoadIndexedEntry(kFrameArchive, i + 1, i + 1, 0))
            m_buttonSurfaces[i].SetColourKey(
                uint32_t(m_buttonSurfaces[i].ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    }
    BuildArea(area, layer);
    m_commandView = std::make_unique<CGeneralCommandView>();
    m_commandView->Create(-1, this);
    CreateCommandButtons();
    m_commandView->Show();
    RefocusDefault();
    return 1;
}

void CRouteMap::Destroy()
{
    // Goes first because the neighbour buttons were given pointers to m_buttonSurfaces, which are
    // released further down.
    ReleaseArea();
    for (auto& b : m_commandButtons)
        b->Detach();
    m_commandButtons.clear();
    if (m_commandView) {
        m_commandView->Detach();
        m_commandView.reset();
    }
    // Named with its class on purpose: the plain call would reach CRouteMap::Detach, which calls
    // Destroy again without end.
    CView::Detach();
    for (CSurface& s : m_buttonSurfaces)
        s.Release();
    m_frameSprite.Hide();
    m_frame.Release();
    m_area = 9;
}

int CRouteMap::Detach()
{
    Destroy();
    return 1;
}

void CRouteMap::AddCommandButton(int command, int kind)
{
    // A command without a table row, or a button that cannot be created, gives null and is left
    // out of the bar.
    if (auto button = CreateGeneralCommandButton(m_commandView.get(), command, m_layer, kind))
        m_commandButtons.push_back(std::move(button));
}

void CRouteMap::CreateCommandButtons() { AddCommandButton(kCommandLeave, kLeaveClose); }

// For use after Create, since it needs the command view. The focused button may be among those
// removed, so the focus is given to the bar and its default button again.
void CRouteMap::RebuildCommandButtons()
{
    for (auto& b : m_commandButtons)
        b->Detach();
    m_commandButtons.clear();
    CreateCommandButtons();
    SetFocus(m_commandView.get());
    m_commandView->RefocusDefault();
}

// Makes one 144 by 16 text strip with its sprite; at {16, 48} it covers x 16 to 160 and y 48 to
// 64. On failure it returns 0 and the sprite gets no surface.
int CRouteMap::MakeText(STextSprite& text, POINT at, uint32_t order)
{
    if (!text.surface.Create(kTextSize))
        return 0;
    text.surface.FillRect(nullptr, text.surface.MakePixel(kKeyColour));
    text.surface.SetColourKey(text.surface.MakePixel(kKeyColour));
    text.sprite.SetSurface(&text.surface);
    text.sprite.Show(RECT{at.x, at.y, at.x + kTextSize.cx, at.y + kTextSize.cy}, order, nullptr);
    return 1;
}

void CRouteMap::BuildArea(int area, uint32_t layer)
{
    // Finds nothing left to do when called through ChangeArea, but lets BuildArea replace an area
    // by itself.
    ReleaseArea();
    m_area = area;
    // The frame, with the area's picture drawn into it by the map view.
    m_frameSprite.Hide();
    // Loaded afresh for each area, which clears what was drawn into it for the last one. If the
    // archive entry fails, a blank surface of screen size takes its place.
    if (!m_frame.LoadIndexedEntry(kFrameArchive, kFramePicture, kFramePicture, 0))
        m_frame.Create(SIZE{kScreen.right, kScreen.bottom});
    m_frameSprite.SetSurface(&m_frame);
    m_frameSprite.Show(kScreen, 0, nullptr);

    const SSeaArea* row = GetSeaAreaOrWorld(area);
    m_placeText = row ? row->name : "";
    // The name changes only with the area, so it is painted here and DrawTexts does not repeat it.
    if (MakeText(m_place, kPlaceAt, layer + 8)) {
        PaintText(m_place.surface, m_placeText, nullptr);
        m_place.sprite.Invalidate();
    }
    MakeText(m_location, kLocationAt, layer + 8);
    MakeText(m_date, kDateAt, layer + 8);
    if (ShowsMoney()) {
        if (auto picture = LoadPadPicture("infobox2.tv4", kMoneyPicture)) {
            m_money.surface.Create(picture->GetSize());
            // The picture is copied into a surface of the map's own, because DrawMoney writes the
            // amount into it.
            m_money.surface.BltFrom(picture->GetSurface(), 0, nullptr, nullptr);
            m_money.surface.SetColourKey(
                uint32_t(m_money.surface.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
            m_money.sprite.SetSurface(&m_money.surface);
            m_money.sprite.Show(RECT{kMoneyAt.x, kMoneyAt.y, kMoneyAt.x + m_money.surface.GetWidth(),
                                     kMoneyAt.y + m_money.surface.GetHeight()},
                                layer + 8, nullptr);
        }
    }
    DrawTexts();

    // The whole world has no neighbours, so its map gets neither these buttons nor, further down,
    // the force selector.
    if (area >= 0 && area < kSeaAreaCount) {
        m_nextArea = std::make_unique<CNextAreaView>();
        m_nextArea->Create(kNextAreaRect, -1, this);
        for (int d = 0; d < 8; ++d) {
            // A neighbour entry that names no area leaves its direction without a button.
            const SSeaArea* next = GetSeaArea(row->neighbours[d]);
            if (!next)
                continue;
            // The Korean particle varies with the end of the word before it, so it is looked up
            // for the name and not fixed.
            std::string label = std::string(next->name) + GetParticle(next->name, kParticleTo);
            // North and south lie flat and take picture 1; the other six directions stand at the
            // sides, with vertical labels and picture 0.
            const bool across = d == 0 || d == 4;
            auto button = across ? std::make_unique<CSurfaceSpriteStringButton>()
                                 : std::unique_ptr<CSurfaceSpriteStringButton>(new CVerticalStringButton);
            CSurface* face = &m_buttonSurfaces[across ? 1 : 0];
            // The key carries the direction: d = 2 gives 6 + 2 = 8, and Dispatch subtracts 6 again
            // to find neighbours[2].
            button->CreateWithImages(layer + 8, kNeighbourRects[d], face->GetSurface() ? face : nullptr, nullptr,
                                     kCommandFirstNeighbour + d, m_nextArea.get(), label.c_str(), 1);
            button->Show();
            m_nextButtons.push_back(std::move(button));
        }
        const char* world = GetSeaAreaOrWorld(kWholeWorldArea)->name;
        std::string label = std::string(world) + GetParticle(world, kParticleTo);
        auto button = std::make_unique<CSurfaceSpriteStringButton>();
        CSurface* face = &m_buttonSurfaces[1];
        button->CreateWithImages(layer + 8, kWorldButton, face->GetSurface() ? face : nullptr, nullptr, kCommandWorld, m_nextArea.get(),
                                 label.c_str(), 1);
        button->Show();
        m_nextButtons.push_back(std::move(button));
        m_nextArea->Show();
    }

    // Comes after the frame is loaded, since the map view draws the area's picture into it.
    m_mapView = std::make_unique<CSeaAreaMapView>();
    m_mapView->Create(area, layer, -1, this);
    m_mapView->Show();

    if (area >= 0 && area < kSeaAreaCount) {
        m_forceSelect = std::make_unique<CForceSelectView>();
        // The selector's key is the base of the force commands: it adds the force number to it, so
        // the sum falls into the range Dispatch hands to OnForce.
        m_forceSelect->Create(area, layer + 7, kFirstForceKey, this);
        m_forceSelect->Show();
    }
}

void CRouteMap::ReleaseArea()
{
    if (m_forceSelect) {
        m_forceSelect->Detach();
        m_forceSelect.reset();
    }
    if (m_mapView) {
        m_mapView->Release();
        m_mapView.reset();
    }
    // The buttons are children of m_nextArea and so are detached before it.
    for (auto& b : m_nextButtons)
        b->Detach();
    m_nextButtons.clear();
    if (m_nextArea) {
        m_nextArea->Detach();
        m_nextArea.reset();
    }
    for (STextSprite* t : {&m_place, &m_location, &m_date, &m_money}) {
        // The sprite points at the surface, so it is hidden before the surface goes.
        t->sprite.Hide();
        t->surface.Release();
    }
}

void CRouteMap::ChangeArea(int area)
{
    ReleaseArea();
    BuildArea(area, m_layer);
    if (m_commandView) {
        // The focus may have been on a view that ReleaseArea removed, so it moves to the first
        // button of the command bar, which outlives the change.
        SetFocus(m_commandView.get());
        if (CView* first = m_commandView->GetFirstChild())
            m_commandView->SetFocus(first);
    }
}

void CRouteMap::DrawTexts()
{
    DrawLocation();
    DrawDate();
    DrawMoney();
}

// In port the town's name; at sea the coordinates, if the surveyor is able to give them; otherwise
// blank.
void CRouteMap::DrawLocation()
{
    m_locationText.clear();
    CFleetElement* fleets = GetFleetElement();
    const CFleet* fleet = fleets->GetFleet(GetHero());
    if (fleet) {
        if (const CTown* town = GetTownElement()->GetTown(fleet->GetTown())) {
            m_locationText = town->GetName();
        } else {
            const int skill = fleets->GetPlayerFleetData()->GetPostSkill(kPostSurveyor, kSurveying, 0);
            const SWorldPos pos = fleet->GetExactPosition();
            // Skill 1 is enough inside a known sea area, but outside them it takes 201: with 150
            // the field stays empty there, with 201 the position appears.
            if (skill >= 1 && (FindSeaArea(pos) != kNoSeaArea || skill >= kSurveyAnywhere))
                m_locationText = FormatLatLong(pos);
        }
    }
    PaintText(m_location.surface, m_locationText, nullptr);
    m_location.sprite.Invalidate();
}

void CRouteMap::DrawDate()
{
    // The calendar counts months and days from 0.
    const SDate date = GetWorld()->GetDateRecord();
    {
        char buffer[64];
        // The width counts bytes, and a full-width digit takes two in code page 949, so the field
        // holds two digits. Month 2 becomes 3, padded with two spaces.
        std::snprintf(buffer, sizeof buffer, Cp949(" %4s월"), FormatFullWidthNumber(date.month + 1));
        m_dateText = buffer;
        std::snprintf(buffer, sizeof buffer, Cp949("%4s일"), FormatFullWidthNumber(date.day + 1));
        m_dateText += buffer;
    }
    const POINT at{0, 2};
    PaintText(m_date.surface, m_dateText, &at);
    m_date.sprite.Invalidate();
}

void CRouteMap::DrawMoney()
{
    if (!m_money.surface.GetSurface())
        return;
    // Only the number field is wiped, in black, because the rest of the surface is the picture and
    // would be lost.
    m_money.surface.FillRect(&kMoneyField, m_money.surface.MakePixel(MakeColourRef(0, 0, 0)));
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    CSurfaceTextArea text(&m_money.surface);
    SIZE cell{6, 12};
    text.SetFontSize(&cell);
    text.SetTextColour(MakeColourRef(255, 255, 255));
    text.SetCursor(kMoneyField.left, kMoneyField.top);
    // Sixteen characters of 6 pixels fill the 96 pixels from x 64 to 160, and the padding keeps
    // the amount against the right edge.
    text.Printf("%16s", FormatFullWidthNumber(force ? force->GetGold() : 0));
    m_money.sprite.Invalidate();
}

void CRouteMap::Refresh()
{
    DrawTexts();
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    const SSeaArea* row = GetSeaAreaOrWorld(m_area);
    if (!fleet || !row || !m_mapView)
        return;
    const SWorldPos pos = fleet->GetExactPosition();
    // The left and top edges belong to the area, the right and bottom ones do not, so a position
    // on the border of two adjoining rectangles counts for one of them.
    if (pos.x < row->left || pos.x >= row->right || pos.y < row->top || pos.y >= row->bottom) {
        const int area = FindSeaArea(pos);
        // Outside every area the map falls back to the whole world. ChangeArea makes a new map
        // view, so UpdateFleets is needed only in the other branch.
        ChangeArea(area == kNoSeaArea ? kWholeWorldArea : area);
    } else {
        m_mapView->UpdateFleets();
    }
}

// ---- handlers

int CRouteMap::OpenDeck()
{
    RunDeckPersonnel();
    return PlayingResult();
}

int CRouteMap::OpenInformation()
{
    RunInformationMenu();
    return PlayingResult();
}

int CRouteMap::OpenCrew()
{
    GetWorldScreens().RunCrewView(0, 401);
    return PlayingResult();
}

int CRouteMap::OpenSystemMenu()
{
    RunSystemMenu(0);
    return PlayingResult();
}

int CRouteMap::SelectArea(int area)
{
    // Choosing the area already shown would rebuild everything for nothing.
    if (area != m_area)
        ChangeArea(area);
    return 1;
}

int CRouteMap::OnTown(int town)
{
    CRouteMapTownPanel panel;
    // Layer + 9 puts the panel above the texts and neighbour buttons, which use layer + 8.
    if (panel.Create(town, m_layer + 9, 0)) {
        panel.Run();
        panel.Close();
    }
    return 1;
}

int CRouteMap::OnFleet(int fleet)
{
    const POINT anchor{160, 208};
    ShowFleetInformation(fleet, 1, &anchor, m_layer + 9);
    return PlayingResult();
}

int CRouteMap::OnForce(int force)
{
    // The force's routes and towns are marked before its information opens and unmarked with
    // kNoForce once it returns.
    if (m_mapView) {
        m_mapView->SetRouteForce(force);
        m_mapView->HighlightForceTowns(force);
    }
    ShowForceInformation(force, POINT{160, 0}, m_layer + 9, m_area == kWholeWorldArea ? kNoSeaArea : m_area);
    if (m_mapView) {
        m_mapView->SetRouteForce(kNoForce);
        m_mapView->HighlightForceTowns(kNoForce);
    }
    return PlayingResult();
}

int CRouteMap::IsTownShown(int town, int area)
{
    const CTown* t = GetTownElement()->GetTown(town);
    // A city appears whether or not it was visited; another town appears after a visit. Both must
    // belong to the given area.
    return t && t->GetRegion() == area && (t->IsCity() || t->IsVisited());
}

std::string CRouteMap::GetTooltipText(const CSeaAreaMapObject* object, const CLocator* locator, int several)
{
    const CObject* record = object ? object->GetObject() : nullptr;
    if (!record)
        return "";
    char buffer[160];
    // A name too long for the buffer is cut off; the coordinates are added to the string
    // afterwards, so they are kept whole.
    std::snprintf(buffer, sizeof buffer, Cp949("%s　%s"), record->GetName(), several ? Cp949("등") : "");
    std::string text = buffer;
    const int cls = record->GetClassId();
    if (locator && (cls == kClassTown || cls == kClassVillage))
        text += std::string("\n") + FormatLatLong(locator->GetPosition());
    return text;
}

// ---- dispatch

void CRouteMap::Dispatch(int command, const STriggerState&)
{
    // A command that matches no branch leaves this at 1, so an unknown key does nothing and the
    // map stays open.
    int keep = 1;
    if (command == kCommandDeck)
        keep = OpenDeck();
    else if (command == kCommandInformation)
        keep = OpenInformation();
    else if (command == kCommandCrew)
        keep = OpenCrew();
    else if (command == kCommandSystem)
        keep = OpenSystemMenu();
    else if (command == kCommandLeave)
        keep = OnPortCommand();
    else if (command == kCommandSail)
        keep = OnSailCommand();
    else if (command >= kCommandFirstNeighbour && command < kCommandWorld) {
        // On the whole-world map, or where the neighbour entry is outside the area range, the
        // choice falls back to the whole world.
        const SSeaArea* row = GetSeaArea(m_area);
        int area = row ? row->neighbours[command - kCommandFirstNeighbour] : kWholeWorldArea;
        keep = SelectArea(area >= 0 && area < kSeaAreaCount ? area : kWholeWorldArea);
    } else if (command == kCommandWorld)
        keep = SelectArea(kWholeWorldArea);
    else if (command >= kFirstAreaKey && command < kFirstForceKey)
        keep = SelectArea(command - kFirstAreaKey);
    else if (command >= kFirstForceKey && command < kFirstTownKey)
        keep = OnForce(command - kFirstForceKey);
    else if (command >= kFirstTownKey && command < kFirstVillageKey)
        keep = OnTown(command - kFirstTownKey);
    else if (command >= kFirstVillageKey && command < kFirstFleetKey)
        keep = OnVillage(command - kFirstVillageKey);
    else if (command >= kFirstFleetKey && command <= kLastFleetKey)
        keep = OnFleet(command - kFirstFleetKey);
    if (!keep)
        EndModal(command);
}

void CRouteMap::OnChildTrigger(CView*, int key, const STriggerState& trigger) { Dispatch(key, trigger); }

CView* CRouteMap::GetDefaultFocus() { return m_commandView ? m_commandView.get() : CView::GetDefaultFocus(); }

int CRouteMap::OnDirection(uint32_t input)
{
    static constexpr struct {
        int bit;
        int dx, dy;
    } kKeys[] = {{kInputUp, 0, -1},    {kInputLeftArrow, -1, 0}, {kInputRightArrow, 1, 0},
                 {kInputRight, 1, 0},  {kInputDown, 0, 1},       {kInputLeft, -1, 0}};
    // The table order decides when several inputs are held: up is tested first, so up with right
    // moves up.
    const auto* chosen = std::find_if(std::begin(kKeys), std::end(kKeys),
                                      [input](const auto& k) { return (input & InputMask(k.bit)) != 0; });
    if (chosen == std::end(kKeys)) {
        ClearKeyRepeat();
        return 0;
    }
    int repeat = 0;
    // The input counts as handled even while the repeat delay holds the move back.
    if (!CheckKeyRepeat(chosen->bit, &repeat))
        return 1;
    // The button nearest in the direction over every strip and the map.
    CView* current = this;
    // Follows the focus down to the innermost view, which is the button the move starts from.
    while (current->GetFocus())
        current = current->GetFocus();
    auto* from = dynamic_cast<CRectView*>(current);
    std::vector<CRectView*> buttons;
    CollectButtons(this, buttons);
    // Without a focused rectangle view the search starts at the middle of the top edge.
    const POINT c = from ? CentreOf(*from) : POINT{320, 0};
    CRectView* best = nullptr;
    long bestScore = LONG_MAX;
    for (CRectView* b : buttons) {
        if (b == from)
            continue;
        const POINT p = CentreOf(*b);
        // The distance in the chosen direction, and next the offset to its side. For right, these
        // are the x difference and the size of the y difference. Buttons level with the start or
        // behind it are dropped.
        const long along = long(p.x - c.x) * chosen->dx + long(p.y - c.y) * chosen->dy;
        const long across = std::labs(long(p.x - c.x) * chosen->dy) + std::labs(long(p.y - c.y) * chosen->dx);
        if (along <= 0)
            continue;
        // Sideways offset counts double, so a button nearly straight ahead beats a closer one off
        // to the side: 100 right and 0 down scores 100, 40 right and 40 down scores 120. On a tie
        // the first one collected stays.
        const long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (!best)
        return 1;
    // Each parent up to the map must point at its child, or the walk down the focus chain would
    // end in another strip.
    for (CView* v = best; v != this && v->GetParent(); v = v->GetParent())
        v->GetParent()->SetFocus(v);
    StartKeyRepeat(chosen->bit, repeat);
    g_viewManager.PlaySound(kSoundFocusMove);
    return 1;
}

// ---- places and the look-only map

int GetSeaAreaOfPlace(int town, const SWorldPos& pos)
{
    int area = kNoSeaArea;
    if (const CTown* t = GetTownElement()->GetTown(town)) {
        // The town's own region wins if the position lies in it, without asking FindSeaArea. A
        // fleet far from the port it left fails this test and is placed by position.
        const SSeaArea* row = GetSeaArea(t->GetRegion());
        if (row && pos.x >= row->left && pos.x < row->right && pos.y >= row->top && pos.y < row->bottom)
            area = t->GetRegion();
    }
    if (area == kNoSeaArea)
        area = FindSeaArea(pos);
    return area >= 0 && area < kSeaAreaCount ? area : kWholeWorldArea;
}

int GetFleetSeaArea(int fleet)
{
    const CFleet* f = GetFleetElement()->GetFleet(fleet == kNoFleet ? GetHero() : fleet);
    // The town byte: the port, or at sea the port last left.
    return f ? GetSeaAreaOfPlace(f->GetTownIndex(), f->GetExactPosition()) : kWholeWorldArea;
}

void RunRouteMap()
{
    // The map lives in an inner block so that its sprites are gone before the screen they were
    // shown on is popped.
    g_displayManager.PushScreen(nullptr);
    {
        CRouteMap map;
        if (map.Create(GetFleetSeaArea(kNoFleet), 1, 0)) {
            map.Show();
            map.RunModal(-1);
            map.Hide();
        }
        map.Destroy();
    }
    g_displayManager.PopScreen();
}
