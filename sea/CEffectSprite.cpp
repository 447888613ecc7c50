/*
 * Create loads the pictures for the player's incident and the clouds, then joins the screen.
 * Update moves the clouds by the wind and advances either the pattern offsets or the lightning
 * counter, and Draw lays the weather over the clouds. Update and Draw ask for the incident anew,
 * while m_weather keeps the picture of the last load, so Reload has to follow a change of
 * incident. Rain, snow and storm are one tiled surface seen through a window that slides by 0 to
 * 31 pixels, which repeats without a seam because the tile is 32 wide and high.
 */
#include "sea/CEffectSprite.h"

#include "engine/CRenderTarget.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "game/CSoundManager.h"
#include "world/CFleetElement.h"
#include "world/CWorldData.h"
#include "world/math/SAngle.h"

#include <algorithm>

namespace {

constexpr const char* kWeatherArchive = "Weather.tv4";
enum WeatherEntry : int { kFogPicture = 0, kRainTile = 1, kStormTile = 2, kSnowTile = 3, kLightningPicture = 4 };
constexpr int kFirstCloud = 5;
// The falling weather's tile is laid over a surface this large, enough for
// the view moved by any pattern offset.
constexpr SIZE kPatternSize{512, 480};
constexpr int kTile = 32;
// The flash: three frames side by side, each copied to the middle of the
// blacked-out view.
constexpr int kFlashWidth = 144;
constexpr int kFlashHeight = 320;
// As wide and high as one frame, so the copy is not stretched; 168 pixels stay free on either side
// of a view 480 wide.
constexpr RECT kFlashPlace{168, 0, 312, 320};
constexpr int kFlashFrames = 3;
constexpr int kFlashChance = 30;

const COLORREF kMagenta = MakeColourRef(255, 0, 255);

// Weather kinds whose clouds are dark.
bool HasDarkClouds(int weather)
{
    static constexpr bool kDark[kWeatherKindCount] = {false, false, true, true, false, false, false,
                                                       true,  true,  true, true, false, true};
    // A kind outside the table counts as having light clouds.
    return weather >= 0 && weather < kWeatherKindCount && kDark[weather];
}

int CurrentIncident() { return GetFleetElement()->GetPlayerFleetData()->GetIncident(); }

// The clouds stand still and are not drawn in fog and while becalmed.
bool CloudsShow(int incident) { return incident != kIncidentFog && incident != kIncidentBecalmed; }

std::unique_ptr<CSurface> LoadWeatherEntry(int entry)
{
    auto picture = std::make_unique<CSurface>();
    if (!picture->LoadIndexedEntry(kWeatherArchive, entry, 0, 0))
        return nullptr;
    return picture;
}

} // namespace

// ---- the clouds ----

int CCloudData::RandomX(const RECT& area) const
{
    // The picture's width is taken off so that the whole cloud fits. It needs the light picture
    // loaded and an area wider than the cloud.
    return area.left + GetRandom(area.right - area.left - light->GetWidth());
}

int CCloudData::RandomY(const RECT& area) const
{
    return area.top + GetRandom(area.bottom - area.top - light->GetHeight());
}

int CCloudData::Load(const RECT& area, int index)
{
    // Light and dark pictures alternate in the archive: cloud 0 has entries 5 and 6, cloud 3 has
    // 11 and 12.
    light = LoadWeatherEntry(kFirstCloud + 2 * index);
    dark = LoadWeatherEntry(kFirstCloud + 2 * index + 1);
    // A cloud has both pictures or neither, so Move can test the light one alone.
    if (!light || !dark) {
        light.reset();
        dark.reset();
        return 0;
    }
    for (CSurface* picture : {light.get(), dark.get()})
        picture->SetColourKey(uint32_t(picture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    x = RandomX(area);
    y = RandomY(area);
    return 1;
}

void CCloudData::Move(const RECT& area, const POINT& step)
{
    if (!light)
        return;
    const int w = light->GetWidth(), h = light->GetHeight();
    x += step.x;
    y += step.y;
    // The cloud wraps once it is wholly outside and returns with one column showing. With an area
    // from 0 to 480 and a width of 100, x = -101 becomes 479 and x = 480 becomes -99, both inside
    // the limits again.
    if (x < area.left - w) {
        x = area.right - 1;
        y = RandomY(area);
    } else if (x >= area.right) {
        x = area.left - w + 1;
        y = RandomY(area);
    }
    // When a cloud crosses a side and the top or bottom in one step, this second test chooses x
    // anew and the cloud enters from the top or bottom.
    if (y < area.top - h) {
        y = area.bottom - 1;
        x = RandomX(area);
    } else if (y >= area.bottom) {
        y = area.top - h + 1;
        x = RandomX(area);
    }
}

int CCloudData::Draw(CRenderTarget& target, const RECT& clip, int darkPicture)
{
    CSurface* picture = darkPicture ? dark.get() : light.get();
    if (!picture)
        return 0;
    RECT place{x, y, x + picture->GetWidth(), y + picture->GetHeight()}, dst;
    if (!ClipRect(&place, &clip, &dst))
        return 0;
    // The clipped place is brought back to the picture's own coordinates, so a cloud at the edge
    // is cut and not squeezed.
    RECT src{dst.left - x, dst.top - y, dst.right - x, dst.bottom - y};
    return target.BltFrom(&dst, picture, &src, kBltWait | kBltKeySource);
}

// ---- the weather ----

CEffectSprite::~CEffectSprite() { Release(); }

int CEffectSprite::Create(const RECT& rect)
{
    Release();
    // Set before LoadWeather, which sizes the lightning surface by it.
    m_rect = rect;
    bool ok = LoadWeather();
    // After one failure the remaining clouds are not loaded, and Release below drops what was.
    for (CCloudData& cloud : m_clouds)
        ok = ok && cloud.Load(rect, int(&cloud - m_clouds));
    if (!ok || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    Invalidate();
    return 1;
}

void CEffectSprite::Release()
{
    RemoveFromScreen();
    m_weather.reset();
    m_lightning.reset();
    for (CCloudData& cloud : m_clouds) {
        cloud.light.reset();
        cloud.dark.reset();
    }
}

void CEffectSprite::Reload()
{
    // Dropped first because LoadWeather leaves m_weather untouched for an incident without a
    // picture; the old rain would otherwise stay on the view.
    m_weather.reset();
    m_lightning.reset();
    Invalidate();
    LoadWeather();
}

int CEffectSprite::LoadWeather()
{
    m_lightningFrame = -1;
    int tile = -1;
    switch (CurrentIncident()) {
    case kIncidentStorm:
        tile = kStormTile;
        break;
    case kIncidentBlizzard:
    case kIncidentSnow:
        tile = kSnowTile;
        break;
    case kIncidentRain:
        tile = kRainTile;
        break;
    case kIncidentLightning: {
        m_lightning = LoadWeatherEntry(kLightningPicture);
        m_weather = std::make_unique<CSurface>();
        if (!m_lightning || !m_weather->Create(SIZE{m_rect.right - m_rect.left, m_rect.bottom - m_rect.top}))
            return 0;
        // Black around the flash is what darkens the view, since Draw copies this surface without
        // a colour key.
        m_weather->FillRect(nullptr, 0);
        // The first flash starts at once; later ones wait for chance in Update.
        m_lightningFrame = 0;
        return 1;
    }
    case kIncidentFog:
        m_weather = LoadWeatherEntry(kFogPicture);
        if (!m_weather)
            return 0;
        m_weather->SetColourKey(m_weather->MakePixel(kMagenta));
        return 1;
    // No weather picture is a success here, and Draw then shows just the clouds.
    default:
        return 1;
    }
    std::unique_ptr<CSurface> small = LoadWeatherEntry(tile);
    m_weather = std::make_unique<CSurface>();
    if (!small || !m_weather->Create(kPatternSize)) {
        m_weather.reset();
        return 0;
    }
    // 16 columns by 15 rows of the tile fill the surface once, so a frame needs one copy and not
    // hundreds.
    for (int y = 0; y < kPatternSize.cy; y += kTile)
        for (int x = 0; x < kPatternSize.cx; x += kTile) {
            RECT cell{x, y, x + kTile, y + kTile};
            m_weather->Blit(small.get(), &cell, nullptr);
        }
    m_weather->SetColourKey(m_weather->MakePixel(kMagenta));
    return 1;
}

void CEffectSprite::Update()
{
    const int incident = CurrentIncident();
    if (CloudsShow(incident)) {
        SAngle direction;
        int strength = 0;
        GetWorld()->GetWind(&direction, &strength);
        SWorldPos step = GetHeadingVector(direction, strength);
        for (CCloudData& cloud : m_clouds)
            cloud.Move(m_rect, POINT{step.x, step.y});
    }
    switch (incident) {
    case kIncidentRain:
        // Moving the window up by 3 to 5 pixels makes the pattern fall; the sideways change of -1,
        // 0 or 1 lets it waver.
        m_offsetY -= GetRandom(3) + 3;
        m_offsetX += 1 - GetRandom(3);
        Invalidate();
        break;
    case kIncidentSnow:
        m_offsetY -= GetRandom(3);
        m_offsetX += 1 - GetRandom(3);
        Invalidate();
        break;
    case kIncidentStorm:
    case kIncidentBlizzard:
        m_offsetY -= GetRandom(3) + 3;
        // A steady shift of 3 to 5 to the right carries the pattern left as it falls, so it drives
        // slantwise.
        m_offsetX += GetRandom(3) + 3;
        Invalidate();
        break;
    case kIncidentLightning:
        if (m_lightningFrame < 0 && GetRandom(kFlashChance) == 0)
            m_lightningFrame = 0;
        // Three updates copy frames 0, 1 and 2 and leave the counter at 1, 2 and 3, so Draw shows
        // the flash after each. The fourth sets -1, which clears the view, and sounds the thunder.
        if (m_lightningFrame >= 0 && m_lightningFrame < kFlashFrames) {
            if (m_lightning && m_weather) {
                RECT src{kFlashWidth * m_lightningFrame, 0, kFlashWidth * (m_lightningFrame + 1), kFlashHeight};
                m_weather->Blit(m_lightning.get(), &kFlashPlace, &src);
            }
            ++m_lightningFrame;
        } else if (m_lightningFrame >= kFlashFrames) {
            m_lightningFrame = -1;
            g_soundManager.PlaySound(kThunderSound, 2, 1);
        }
        Invalidate();
        break;
    default:
        break;
    }
    // The mask also brings negative offsets into 0 to 31: -3 becomes 29, the same place in a tile
    // of 32.
    m_offsetX &= 31;
    m_offsetY &= 31;
}

int CEffectSprite::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    const int incident = CurrentIncident();
    int drawn = 0;
    if (CloudsShow(incident)) {
        int dark = HasDarkClouds(GetWorld()->GetWeather());
        for (CCloudData& cloud : m_clouds)
            drawn |= cloud.Draw(target, clip, dark);
    }
    if (!m_weather)
        return drawn;
    if (incident == kIncidentLightning) {
        if (m_lightningFrame < 0)
            return drawn;
        RECT src{clip.left - m_rect.left, clip.top - m_rect.top, clip.right - m_rect.left, clip.bottom - m_rect.top};
        return drawn | target.BltFrom(&clip, m_weather.get(), &src, kBltWait);
    }
    // The pattern moved by its offsets; a picture too small for the offset
    // view shows only where it reaches.
    RECT src{clip.left - m_rect.left + m_offsetX, clip.top - m_rect.top + m_offsetY,
             clip.right - m_rect.left + m_offsetX, clip.bottom - m_rect.top + m_offsetY};
    RECT inside{0, 0, m_weather->GetWidth(), m_weather->GetHeight()}, cut;
    if (!ClipRect(&src, &inside, &cut))
        return drawn;
    // The target loses on each side what the source lost, so the scale stays 1 to 1. A window from
    // 20 to 500 over a picture 480 wide is cut at 480, and the target ends 20 pixels earlier.
    RECT dst{clip.left + (cut.left - src.left), clip.top + (cut.top - src.top), clip.right - (src.right - cut.right),
             clip.bottom - (src.bottom - cut.bottom)};
    return drawn | target.BltFrom(&dst, m_weather.get(), &cut, kBltWait | kBltKeySource);
}
