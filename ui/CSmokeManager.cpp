#include "ui/CSmokeManager.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "engine/TextMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr SIZE kCell{6, 12};
constexpr SIZE kSpacing{0, 2};
constexpr int kMargin = 4;

SIZE BoxSize(const char* text)
{
    SIZE t = GetTextExtent(text, &kCell, &kSpacing);
    return SIZE{t.cx + 2 * kMargin, t.cy + 2 * kMargin};
}

} // namespace

void CSmokeSprite::Start(const SSmokeText& entry)
{
    if (!GetPixels())
        return;
    CModelFlatSprite::Hide();
    // A box taller than the surface (a text of several lines) is cut.
    SIZE box = BoxSize(entry.text);
    box.cx = std::min(int(box.cx), kWidth);
    box.cy = std::min(int(box.cy), kHeight);
    RECT inside{0, 0, box.cx, box.cy};
    FillRect(&inside, MakePixel(MakeColourRef(255, 255, 255)));
    FrameRect(&inside, MakePixel(MakeColourRef(0, 0, 0)), 1);
    CSurfaceTextArea area(this);
    RECT textRect{kMargin, kMargin, box.cx - kMargin, box.cy - kMargin};
    area.SetRect(&textRect);
    area.SetSpacing(&kSpacing);
    area.SetTextColour(MakeColourRef(0, 0, 0));
    area.Write(entry.text);

    const int sw = g_displayManager.GetScreenWidth(), sh = g_displayManager.GetScreenHeight();
    int x = std::clamp(int(entry.x), 0, std::max(sw - int(box.cx), 0));
    int y = std::clamp(int(entry.y), 0, std::max(sh - int(box.cy), 0));
    Show(RECT{x, y, x + box.cx, y + box.cy}, uint32_t(entry.layer), &inside);
    SetVisible(1);
    m_risen = 0;
    m_rise = entry.rise;
}

void CSmokeSprite::Update()
{
    if (!IsShown())
        return;
    m_risen += kStep;
    if (m_risen > m_rise) {
        CModelFlatSprite::Hide();
    } else {
        // The drift is for the eye only: the C library's generator will do.
        const RECT& r = GetDestRect();
        MoveTo(POINT{r.left + GetRandom(3) - 1, r.top - kStep});
    }
    if (m_manager)
        m_manager->TryStart();
}

CSmokeManager::~CSmokeManager() { Release(); }

int CSmokeManager::Create()
{
    Release();
    for (auto& s : m_sprites) {
        s = std::make_unique<CSmokeSprite>(this);
        s->CSurface::Create(SIZE{CSmokeSprite::kWidth, CSmokeSprite::kHeight});
    }
    return 1;
}

void CSmokeManager::Release()
{
    Clear();
    for (auto& s : m_sprites) {
        if (!s)
            continue;
        s->CModelFlatSprite::Hide();
        s->CSurface::Release();
        s.reset();
    }
}

void CSmokeManager::Clear()
{
    for (auto& s : m_sprites)
        if (s)
            s->CModelFlatSprite::Hide();
    m_write = m_read = 0;
}

void CSmokeManager::AddText(const char* text, POINT start, int rise, uint32_t layer)
{
    if (!text || std::strlen(text) > size_t(SSmokeText::kMaxBytes))
        return;
    if ((m_write + 1) % kRingSize == m_read)
        StartNext();
    SSmokeText& e = m_ring[m_write];
    std::memset(e.text, 0, sizeof e.text);
    std::memcpy(e.text, text, std::strlen(text));
    e.x = start.x;
    e.y = start.y;
    e.rise = rise;
    e.layer = int32_t(layer);
    m_write = (m_write + 1) % kRingSize;
    TryStart();
}

RECT CSmokeManager::BoxOf(const SSmokeText& entry)
{
    SIZE box = BoxSize(entry.text);
    return RECT{entry.x, entry.y, entry.x + box.cx, entry.y + box.cy};
}

void CSmokeManager::TryStart()
{
    if (m_write == m_read)
        return;
    RECT wanted = BoxOf(m_ring[m_read]), overlap;
    for (auto& s : m_sprites)
        if (s && s->IsShown() && IntersectRects(&wanted, &s->GetDestRect(), &overlap))
            return;
    StartNext();
}

void CSmokeManager::StartNext()
{
    if (m_write == m_read)
        return;
    CSmokeSprite* free = nullptr;
    for (auto& s : m_sprites)
        if (s && !s->IsShown()) {
            free = s.get();
            break;
        }
    if (!free) {
        for (auto& s : m_sprites)
            if (s && (!free || s->GetRiseLeft() < free->GetRiseLeft()))
                free = s.get();
        if (free)
            free->CModelFlatSprite::Hide();
    }
    if (free)
        free->Start(m_ring[m_read]);
    m_read = (m_read + 1) % kRingSize;
}
