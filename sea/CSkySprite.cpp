#include "sea/CSkySprite.h"

#include "engine/CRenderTarget.h"
#include "engine/Rect.h"
#include "sea/C3DMapData.h"
#include "world/CFleetElement.h"
#include "world/CWorldData.h"
#include "world/save/SSystemData.h"

#include <algorithm>

namespace {

constexpr const char* kSkyArchive = "Sky.tv4";
constexpr int kSpeedFirst = 2;
constexpr int kAuroraPanStep = 16; // an eighth of a pixel a frame

// The haze of the sea under each sky (0 light, 1 dark, 2 red), by picture.
constexpr int kHaze[CSkySprite::kAuroraPicture + 1] = {0, 0, 1, 1, 0, 0, 0, 2, 2, 1, 1, 0, 0, 1};

// The cells of the 4 x 4 pattern that each step of the fade copies: row and
// column modulo 4. The first sixteen cover every cell once; the last
// repeats one.
constexpr int kFadeRow[CSkySprite::kFadeSteps] = {1, 3, 0, 3, 0, 0, 2, 2, 1, 3, 0, 2, 1, 3, 1, 2, 0};
constexpr int kFadeColumn[CSkySprite::kFadeSteps] = {1, 3, 2, 1, 3, 0, 2, 0, 3, 0, 1, 3, 0, 2, 2, 1, 1};

int FloorMod(int64_t v, int64_t n) { return int(((v % n) + n) % n); }

} // namespace

CSkySprite::~CSkySprite() { Release(); }

int CSkySprite::Create(const RECT& rect)
{
    Release();
    m_rect = rect;
    m_aurora = GetFleetElement()->GetPlayerFleetData()->GetIncident() == kIncidentAurora;
    m_kind = kNoPicture;
    m_scroll = 64;
    m_column = 0;
    if (!AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    return 1;
}

void CSkySprite::Release()
{
    RemoveFromScreen();
    m_picture.reset();
    m_incoming.reset();
}

std::unique_ptr<CSurface> CSkySprite::LoadPicture(int kind)
{
    auto picture = std::make_unique<CSurface>();
    // The fade writes into the pictures directly.
    picture->SetForceSystemMemory(1);
    if (!picture->LoadIndexedEntry(kSkyArchive, kind, kind, 0))
        return nullptr;
    return picture;
}

int CSkySprite::Update(C3DMapData* projection)
{
    int kind = m_aurora ? kAuroraPicture : GetWorld()->GetWeather();
    kind = std::clamp(kind, 0, kAuroraPicture);
    if (kind != m_kind) {
        int previous = m_kind;
        m_scroll = 64;
        m_column = 0;
        m_kind = kind;
        if (projection)
            projection->SetShading(kHaze[kind]);
        // Into and out of the aurora, and when speed comes first, the new
        // picture shows at once.
        if (g_systemData.GetGraphicsMode() == kSpeedFirst || previous == kAuroraPicture || m_aurora) {
            m_picture.reset();
            m_incoming.reset();
        }
        if (m_picture) {
            m_incoming = LoadPicture(kind);
            m_fadeStep = 0;
        } else {
            m_picture = LoadPicture(kind);
        }
    }
    if (m_incoming)
        FadeStep();

    if (m_kind == kAuroraPicture && m_picture) {
        int64_t end = int64_t(m_rect.left + m_picture->GetWidth() - m_rect.right) * 128;
        if (m_scroll + kAuroraPanStep <= end)
            m_scroll += kAuroraPanStep;
        m_column = m_scroll / 128;
    }
    if (projection) {
        Invalidate();
        m_rect.bottom = projection->GetHorizonY();
    }
    Invalidate();
    return 1;
}

void CSkySprite::FadeStep()
{
    // Pictures of two sizes cannot be mixed cell by cell: the new one takes
    // over at once.
    if (!m_picture || m_picture->GetSize().cx != m_incoming->GetSize().cx ||
        m_picture->GetSize().cy != m_incoming->GetSize().cy) {
        FinishFade();
        return;
    }
    plat::LockedPixels to, from;
    if (m_picture->Lock(nullptr, &to) != 0) {
        FinishFade();
        return;
    }
    if (m_incoming->Lock(nullptr, &from) != 0) {
        m_picture->Unlock(nullptr);
        FinishFade();
        return;
    }
    int bytes = int(to.format.bitCount / 8);
    if (bytes >= 2 && bytes <= 4 && m_fadeStep < kFadeSteps) {
        const int row = kFadeRow[m_fadeStep], column = kFadeColumn[m_fadeStep];
        for (int y = row; y < to.height; y += 4) {
            uint8_t* d = to.bits + int64_t(y) * to.pitch;
            const uint8_t* s = from.bits + int64_t(y) * from.pitch;
            for (int x = column; x < to.width; x += 4)
                std::copy_n(s + x * bytes, bytes, d + x * bytes);
        }
        ++m_fadeStep;
    } else {
        m_fadeStep = kFadeSteps;
    }
    m_incoming->Unlock(nullptr);
    m_picture->Unlock(nullptr);
    if (m_fadeStep >= kFadeSteps)
        FinishFade();
}

void CSkySprite::FinishFade()
{
    m_picture = std::move(m_incoming);
    m_fadeStep = kFadeSteps;
}

int CSkySprite::Scroll(int a)
{
    if (m_kind != kAuroraPicture) {
        m_scroll += a / -32;
        // However far the fleet went, the column stays on the picture.
        if (m_picture)
            m_scroll = FloorMod(m_scroll, int64_t(m_picture->GetWidth()) * 128);
        m_column = m_scroll / 128;
    }
    return m_column;
}

int CSkySprite::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!m_picture || !target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    const int width = m_picture->GetWidth(), height = m_picture->GetHeight();
    // The picture's bottom row lies on the sprite's bottom. A band taller
    // than the picture repeats its top row above it.
    int firstRow = height - (m_rect.bottom - clip.top);
    RECT rows{clip.left, clip.top, clip.right, clip.bottom};
    int drawn = 0;
    if (firstRow < 0) {
        rows.top = std::min<int32_t>(clip.top - firstRow, clip.bottom);
        RECT above{clip.left, clip.top, clip.right, rows.top};
        RECT top{0, 0, width, 1};
        drawn |= target.BltFrom(&above, m_picture.get(), &top, kBltWait);
        firstRow = 0;
    }
    if (rows.top >= rows.bottom)
        return drawn;
    const int lastRow = firstRow + (rows.bottom - rows.top);
    // East-west the picture repeats: as many pieces as the clip needs.
    int column = FloorMod(int64_t(m_column) + clip.left - m_rect.left, width);
    for (int x = rows.left; x < rows.right;) {
        int n = std::min(width - column, rows.right - x);
        RECT dst{x, rows.top, x + n, rows.bottom};
        RECT src{column, firstRow, column + n, lastRow};
        drawn |= target.BltFrom(&dst, m_picture.get(), &src, kBltWait);
        x += n;
        column = 0;
    }
    return drawn;
}
