/*
 * Plays the discovery title as a modal view made of two sprites, the full-screen map and the area
 * picture above it. Create prepares all surfaces up front; after that Update alone drives the
 * animation, handing the area picture a new rectangle each frame, first for the spin and then for
 * the zoom, and ending the modal run after the last zoom step. ShowDiscoveryTitle wraps this with
 * the screen, music and sound state, and opens the item card while the view is still up.
 */
#include "sea/CDiscoverTitleView.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"
#include "engine/CSurface.h"
#include "game/CSoundManager.h"
#include "screens/CItemInformationView.h"
#include "world/CVillageElement.h"
#include "world/SeaArea.h"
#include "world/math/SAngle.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kRouteMapArchive = "RouteMap.tv4";
// Area pictures are loaded from the same archive by their area number, so this entry must stay
// outside the range of areas.
constexpr int kWorldMapEntry = 7;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kTitleSound = 51;
constexpr uint32_t kItemLayer = 401;
constexpr int kScaledZoomFrames = 4;

// a x b / c to the nearest integer.
int32_t MulDivRound(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return -1;
    const int64_t p = a * b;
    // Half the divisor is added away from zero before the truncating division: 5 x 1 / 2 gives (5
    // + 1) / 2 = 3, and -5 x 1 / 2 gives (-5 - 1) / 2 = -3. The product is 64-bit so that world
    // coordinates times a pixel size cannot overflow.
    return int32_t((p >= 0) == (c > 0) ? (p + c / 2) / c : (p - c / 2) / c);
}

// The surface stretched whole into the rectangle of the back buffer.
int StretchInto(CRenderTarget& target, const RECT& rect, const CSurface* picture)
{
    // An empty rectangle is normal here: the spinning picture has no width when seen edge-on, and
    // then nothing is drawn.
    if (!picture || rect.right <= rect.left || rect.bottom <= rect.top)
        return 0;
    const RECT src{0, 0, picture->GetWidth(), picture->GetHeight()};
    return target.BltFrom(&rect, picture, &src, 0);
}

// The picture stretched onto a new surface of the size.
std::unique_ptr<CSurface> Scaled(const CSurface& picture, int width, int height)
{
    auto out = std::make_unique<CSurface>();
    if (width < 1 || height < 1 || !out->Create(SIZE{width, height}))
        return nullptr;
    const RECT dst{0, 0, width, height};
    const RECT src{0, 0, picture.GetWidth(), picture.GetHeight()};
    if (!out->BltFrom(picture.GetSurface(), 0, &dst, &src))
        return nullptr;
    return out;
}

} // namespace

// ---- the area picture

CDiscoverTitleMiniMap::CDiscoverTitleMiniMap() = default;
CDiscoverTitleMiniMap::~CDiscoverTitleMiniMap() { Release(); }

int CDiscoverTitleMiniMap::Create(int area, const RECT& rect)
{
    Release();
    auto picture = std::make_unique<CSurface>();
    CSurface mirrored;
    if (!picture->LoadLinkEntry(kRouteMapArchive, area, 0) || !mirrored.LoadLinkEntry(kRouteMapArchive, area, 1))
        return 0;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // Both sides of the coin are scaled once here, so the spin stretches pictures already of map
    // size. A rectangle less than 1 px wide or high makes this fail.
    m_scaled = Scaled(*picture, w, h);
    m_scaledMirrored = Scaled(mirrored, w, h);
    if (!m_scaled || !m_scaledMirrored)
        return 0;
    m_picture = std::move(picture);
    m_rect = rect;
    m_mirrored = 0;
    m_spin = 1;
    m_frames = 0;
    return AddToScreen(kOrder);
}

void CDiscoverTitleMiniMap::Release()
{
    // The area must be marked for redrawing while the sprite is still on a layer, and the surfaces
    // go last, once nothing can draw them.
    if (GetLayer())
        Invalidate();
    RemoveFromScreen();
    m_scaled.reset();
    m_scaledMirrored.reset();
    m_picture.reset();
}

void CDiscoverTitleMiniMap::SetRect(const RECT& rect, int spin)
{
    // Invalidates the old rectangle here and the new one at the end; without the first, a
    // shrinking picture would leave its edges behind.
    Invalidate();
    m_rect = rect;
    m_spin = spin;
    if (spin) {
        // The caller signals the back by passing right less than left. Swapping the edges restores
        // a normal rectangle, which StretchInto needs, and equal edges count as the front.
        m_mirrored = rect.right < rect.left;
        if (m_mirrored)
            std::swap(m_rect.left, m_rect.right);
    }
    Invalidate();
}

int CDiscoverTitleMiniMap::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    if (m_spin)
        return StretchInto(target, m_rect, m_mirrored ? m_scaledMirrored.get() : m_scaled.get());
    // The first frames of the zoom still show the picture scaled to the
    // map; then its own size, which keeps its detail as it grows.
    if (m_frames < kScaledZoomFrames) {
        // Counts draws rather than updates, and starts again only in Create.
        ++m_frames;
        return StretchInto(target, m_rect, m_scaled.get());
    }
    return StretchInto(target, m_rect, m_picture.get());
}

// ---- the title

CDiscoverTitleView::CDiscoverTitleView() = default;
CDiscoverTitleView::~CDiscoverTitleView() { Detach(); }

// May return 0 with part of the work done; the destructor's Detach clears up what was made.
int CDiscoverTitleView::Create(int area)
{
    const SSeaArea* rect = GetSeaAreaOrWorld(area);
    if (!rect || !CView::Create(0, nullptr))
        return 0;
    m_rect = RECT{0, 0, kScreenWidth, kScreenHeight};
    m_map = std::make_unique<CSurface>();
    CSurface world;
    if (!m_map->Create(SIZE{kScreenWidth, kScreenHeight}) || !world.LoadLinkEntry(kRouteMapArchive, kWorldMapEntry, 0))
        return 0;
    // The villages not yet found are black on the map.
    const int w = world.GetWidth(), h = world.GetHeight();
    const uint32_t black = world.MakePixel(MakeColourRef(0, 0, 0));
    CVillageElement* villages = GetVillageElement();
    for (int v = 0; v < kVillageCount; ++v) {
        const CVillage* village = villages->GetVillage(v);
        if (!village || village->IsDiscovered())
            continue;
        for (int which = 0; which < 2; ++which) {
            SWorldPos corner, size;
            if (!village->GetMapArea(which, &corner, &size))
                continue;
            const RECT r{MulDivRound(corner.x, w, kWorldWidth), MulDivRound(corner.y, h, kWorldHeight),
                         MulDivRound(corner.x + size.x, w, kWorldWidth), MulDivRound(corner.y + size.y, h, kWorldHeight)};
            // Blackened on the full-size world picture, before it is shrunk to the screen, so the
            // map and its dark patches are scaled together.
            world.FillRect(&r, black);
        }
    }
    const RECT all{0, 0, kScreenWidth, kScreenHeight};
    const RECT src{0, 0, w, h};
    m_map->BltFrom(world.GetSurface(), 0, &all, &src);
    // The area in screen pixels: the full-width pose of the spin and the starting point of the
    // zoom.
    m_areaRect = RECT{MulDivRound(rect->left, kScreenWidth, kWorldWidth), MulDivRound(rect->top, kScreenHeight, kWorldHeight),
                      MulDivRound(rect->right, kScreenWidth, kWorldWidth),
                      MulDivRound(rect->bottom, kScreenHeight, kWorldHeight)};
    if (!m_miniMap.Create(area, m_areaRect) || !AddToScreen(kOrder))
        return 0;
    Show();
    CFlatSimpleSprite::Invalidate();
    return 1;
}

int CDiscoverTitleView::Detach()
{
    // Runs twice on the normal path, from ShowDiscoveryTitle and then from the destructor, so the
    // sprite steps must allow for being already off the screen.
    m_miniMap.Release();
    if (GetLayer())
        CFlatSimpleSprite::Invalidate();
    RemoveFromScreen();
    m_map.reset();
    return CView::Detach();
}

int CDiscoverTitleView::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!m_map || !target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    // The map is exactly screen-sized and placed at 0, 0, so the clip serves as both source and
    // destination.
    return target.BltFrom(&clip, m_map.get(), &clip, 0);
}

void CDiscoverTitleView::Update()
{
    if (!m_map)
        return;
    if (m_speed >= 8) {
        const int cx = (m_areaRect.left + m_areaRect.right) / 2;
        const int hw = (m_areaRect.right - m_areaRect.left) / 2;
        const int c = SAngle(m_angle).Cos();
        // Width follows the cosine, in 256ths, around a fixed centre: c = 256 gives the full
        // rectangle, 0 an empty one, and -256 swaps left and right, which SetRect takes as the
        // mirrored back.
        m_miniMap.SetRect(RECT{cx - hw * c / 256, m_areaRect.top, cx + hw * c / 256, m_areaRect.bottom}, 1);
        m_angle = uint8_t(m_angle + m_speed);
        // The 8-bit angle wraps at 256, and the speeds 64, 32, 16 and 8 divide that evenly, so
        // each turn lands exactly on 0. The turns take 4, 8, 16 and 32 updates; the speed then
        // drops to 4 and the zoom begins.
        if (m_angle == 0 && m_speed > 7)
            m_speed /= 2;
        return;
    }
    if (m_zoomStep <= kZoomSteps) {
        const int n = m_zoomStep, rest = kZoomSteps - n;
        // Each edge is a weighted mean of map place and screen edge. For left 200 and right 300,
        // step 10 gives 100 and (6400 + 3000) / 20 = 470; step 20 gives 0 and 640.
        m_miniMap.SetRect(RECT{(rest * m_areaRect.left) / kZoomSteps, (rest * m_areaRect.top) / kZoomSteps,
                               (n * kScreenWidth + rest * m_areaRect.right) / kZoomSteps,
                               (n * kScreenHeight + rest * m_areaRect.bottom) / kZoomSteps},
                          0);
        ++m_zoomStep;
    }
    // Reached in the same update as step 20. Outside a modal run the view just stays at full size.
    if (m_zoomStep > kZoomSteps && IsRunning())
        EndModal(1);
}

void ShowDiscoveryTitle(int area)
{
    g_displayManager.PushScreen(nullptr);
    g_soundManager.PauseMusic();
    g_soundManager.PauseLoopingSounds();
    g_soundManager.PlaySound(kTitleSound, 2, 1);
    {
        CDiscoverTitleView view;
        // If creation fails, title and card are both skipped, but the sound and screen state below
        // is still restored.
        if (view.Create(area)) {
            view.RunModal(1);
            const int token = area + GetFirstHeroTokenItem();
            // The card's layer is one above the area picture, which stays behind it because the
            // view is detached only afterwards.
            BrowseItems(&token, 1, 0, nullptr, kItemLayer);
            view.Detach();
        }
    }
    g_soundManager.StopSound(kTitleSound, 0);
    g_soundManager.ResumeMusic();
    g_soundManager.ResumeLoopingSounds();
    g_displayManager.PopScreen();
}
