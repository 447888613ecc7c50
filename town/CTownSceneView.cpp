/*
 * Runs the town map as a modal view with its own frame loop. Create makes the place pictures and
 * command buttons as children that report through one range of keys: 0-11 for places, 12-16 for
 * commands. RunMap pumps frames until OnChildTrigger stores a key and clears the running flag, and
 * function keys take the same path. Hovering over a place shows its name and starts a walker that
 * scrolls the scene after a delay. Detach undoes Create and is also called by the destructor.
 */
#include "town/CTownSceneView.h"

#include "engine/CSurface.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/STriggerState.h"
#include "world/CTown.h"

namespace {

constexpr uint32_t kPointOrder = 21;
constexpr const char* kPointArchive = "mappoint.tv4";
constexpr const char* kCommandArchive = "combtn.tv4";
constexpr int kJapanCulture = 18;
constexpr int kKoreaCulture = 17;
constexpr int kBalloonSide = 2;
constexpr uint32_t kBalloonOrder = uint32_t(-4);

// Rows follow GetTownLayout, columns the place number. Places 6 and 7 lie on nearly the same spot
// in each row, so what is seen there depends on which points ShowMap reveals.
constexpr RECT kPointRects[kTownLayoutCount][kTownPlaceCount] = {
    {{403, 40, 483, 104},
     {16, 130, 104, 202},
     {404, 116, 484, 212},
     {405, 213, 485, 293},
     {16, 28, 96, 100},
     {16, 216, 96, 312},
     {225, 1, 281, 81},
     {225, 0, 279, 88},
     {16, 313, 104, 401},
     {399, 304, 487, 400},
     {408, 306, 480, 402},
     {384, 309, 488, 397}},
    {{398, 28, 486, 100},
     {16, 130, 96, 194},
     {411, 116, 483, 188},
     {402, 213, 482, 277},
     {16, 28, 88, 92},
     {16, 216, 104, 288},
     {208, 0, 296, 56},
     {208, 0, 296, 56},
     {16, 313, 104, 417},
     {399, 304, 487, 400},
     {408, 306, 480, 402},
     {404, 309, 484, 397}},
    {{407, 38, 485, 100},
     {14, 130, 99, 210},
     {383, 110, 483, 200},
     {394, 203, 484, 293},
     {9, 28, 90, 100},
     {16, 226, 104, 316},
     {208, 15, 276, 100},
     {208, 15, 276, 100},
     {16, 338, 104, 423},
     {399, 304, 487, 400},
     {408, 306, 480, 402},
     {406, 329, 486, 410}},
};

} // namespace

const RECT& GetPlacePointRect(int layout, int place)
{
    static constexpr RECT kNone{0, 0, 0, 0};
    // Bad numbers get a static empty rectangle, so the returned reference outlives the call.
    if (layout < 0 || layout >= kTownLayoutCount || place < 0 || place >= kTownPlaceCount)
        return kNone;
    return kPointRects[layout][place];
}

int GetTownLayout(int culture) { return culture == kJapanCulture ? 1 : culture == kKoreaCulture ? 2 : 0; }

// Place 11 of culture 18 is entry 12 + 11 = 23 and place 0 of culture 17 is entry 25, so entry 24
// is not used by any place.
int GetPlacePointOffset(int culture)
{
    // The second culture's pictures start one entry after the first's end.
    return culture == kJapanCulture ? 12 : culture == kKoreaCulture ? 25 : 0;
}

// Buttons are 80 pixels wide with 16 between them: command 0 spans x 16-96, command 4 spans
// 400-480.
RECT GetTownCommandRect(int command) { return RECT{16 + 96 * command, 456, 96 + 96 * command, 472}; }

// ---- the walker

void CTownMoveVivizad::Start(int place)
{
    m_place = place;
    m_frames = 0;
    m_started = 0;
    m_finished = 0;
    Register();
}

// The 38th run only sets m_started; scrolling begins on the run after it and goes on until the
// scene reports that it can move no further.
void CTownMoveVivizad::Run()
{
    if (m_finished)
        return;
    if (!m_started) {
        if (++m_frames > kDelayFrames)
            m_started = 1;
        return;
    }
    if (!m_scene->ScrollTowardPlace(m_place))
        m_finished = 1;
}

// ---- the place points

int CMapPointView::Create(int place, uint32_t order, const RECT& rect, int key, CView* parent, int pictureOffset)
{
    m_place = place;
    if (!CSurfaceSpriteView::Create(order, rect, key, parent))
        return 0;
    // The view is first filled with its own transparent colour, so wherever the picture draws
    // nothing, or cannot be loaded, the map shows through.
    const uint32_t keyPixel = MakePixel(MakeColourRef(255, 0, 255));
    FillRect(nullptr, keyPixel);
    SetColourKey(keyPixel);
    CSurface picture;
    if (picture.LoadBitmapEntry(kPointArchive, place + pictureOffset, 0)) {
        // The picture's top left pixel names its background colour, so that pixel must belong to
        // the background.
        picture.SetColourKey(uint32_t(picture.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
        const RECT whole{0, 0, GetWidth(), GetHeight()};
        const RECT source{0, 0, picture.GetWidth(), picture.GetHeight()};
        BltClipped(picture.GetSurface(), 1, whole, source);
    }
    Invalidate();
    return 1;
}

void CMapPointView::OnHover(int on)
{
    auto* map = dynamic_cast<CTownSceneView*>(GetParent());
    CBalloon& balloon = g_screenEffect.GetBalloon();
    if (on) {
        const POINT origin = GetScreenOrigin();
        balloon.ShowText(g_ringStringBuffer.Format("%s", GetPlaceName(m_place)), POINT{origin.x, origin.y - 4},
                         kBalloonSide, MakeColourRef(0, 0, 0), kBalloonOrder, nullptr);
        // Start resets the frame count, so moving to another place begins the full delay again.
        if (map && map->GetWalker())
            map->GetWalker()->Start(m_place);
    } else {
        balloon.Hide();
        if (map && map->GetWalker())
            map->GetWalker()->Unregister();
    }
}

// ---- the map

CTownSceneView::CTownSceneView() = default;

CTownSceneView::~CTownSceneView() { Detach(); }

int CTownSceneView::Create(int layout, CTownScene* scene, int culture)
{
    if (!CView::Create(-1, nullptr))
        return 0;
    const int offset = GetPlacePointOffset(culture);
    for (int place = 0; place < kTownPlaceCount; ++place)
        m_points[place].Create(place, kPointOrder, GetPlacePointRect(layout, place), place, this, offset);
    // Each command owns two neighbouring archive entries: command 3 uses 6 and 7.
    for (int j = 0; j < kTownCommandCount; ++j)
        m_commands[j].Create(kPointOrder, GetTownCommandRect(j), kKeyRouteMap + j, this, kCommandArchive, 2 * j,
                             2 * j + 1, 0, 1);
    m_walker = std::make_unique<CTownMoveVivizad>(scene);
    // Pushed once here and popped once in Detach; m_built keeps the two paired when Detach runs
    // again or Create failed early.
    g_screenEffect.GetBalloon().HideAndPush();
    m_built = 1;
    return 1;
}

void CTownSceneView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key < 0 || key > kKeySystem)
        return;
    m_result = key;
    m_running = 0;
}

int CTownSceneView::OnFunctionKey(int functionKey)
{
    if (functionKey < 0 || functionKey >= kTownCommandCount)
        return 0;
    WaitForInputRelease();
    // Function key 0 becomes key 12, exactly as if the first button had been clicked.
    const int key = kKeyRouteMap + functionKey;
    OnChildTrigger(FindChild(key), key, g_decideTrigger);
    return 1;
}

int CTownSceneView::Detach()
{
    if (m_built) {
        m_built = 0;
        g_screenEffect.GetBalloon().HideAndPop();
        // The walker must leave the running list before it is destroyed.
        if (m_walker)
            m_walker->Unregister();
        m_walker.reset();
        for (CStandardGraphicalButton& command : m_commands)
            command.Release();
        for (CMapPointView& point : m_points)
            point.Release();
    }
    return CView::Detach();
}

void CTownSceneView::ShowMap()
{
    const CTown* town = GetCurrentTown();
    for (int place = 0; place < kTownPlaceCount; ++place)
        if (town && town->HasPlace(place))
            m_points[place].Show();
    for (CStandardGraphicalButton& command : m_commands)
        command.Show();
    Show();
}

void CTownSceneView::HideMap()
{
    for (CMapPointView& point : m_points)
        point.Hide();
    for (CStandardGraphicalButton& command : m_commands)
        command.Hide();
    Hide();
}

int CTownSceneView::RunMap()
{
    m_result = -1;
    m_running = 1;
    while (g_gameState == kGamePlaying && m_running)
        g_viewManager.RunFrame();
    // A command, or a game state change that leaves -1, gives kPlaceTownMap; GetResult tells the
    // two apart.
    return m_result >= 0 && m_result < kTownPlaceCount ? m_result : kPlaceTownMap;
}
