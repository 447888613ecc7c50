/*
 * Owns what the event screen puts up: a modal view, a background sprite with a kept copy of its
 * picture, four frame strips and an info box. Create() makes the parts without showing the
 * sprites, ShowSprites() and ShowInfoBox() place them, and RefreshBackground() copies the kept
 * picture over whatever was drawn since. Release() undoes it all and may be called repeatedly.
 */
#include "game/CEventScreen.h"

#include "game/CEventBackView.h"

namespace {

constexpr const char* kFrameArchive = "EvFrame.tv4";
constexpr const char* kInfoArchive = "infobox2.tv4";
constexpr int kInfoPicture = 41;
// Left, right, top, bottom.
constexpr RECT kFrameRects[4] = {{0, 0, 16, 480}, {624, 0, 640, 480}, {0, 0, 640, 16}, {0, 464, 640, 480}};

} // namespace

CEventScreen::CEventScreen() = default;

CEventScreen::~CEventScreen() { Release(); }

// Copies no member, so two screens never hold the same m_view, which each destructor would delete.
CEventScreen::CEventScreen(const CEventScreen&) {}

CEventScreen& CEventScreen::operator=(const CEventScreen&) { return *this; }

int CEventScreen::Create()
{
    Release();
    m_view = new CEventBackView;
    m_view->Create(-1, nullptr);
    m_view->Show();
    if (!m_kept.Create(kBackgroundSize) || !m_background.Create(kBackgroundSize))
        return 0;
    m_kept.FillRect(nullptr, m_kept.MakePixel(0));
    // A strip whose picture does not load is made as a plain fill of colour 0 in the same size,
    // for example 16 x 480 for strip 1, so the frame has no gap.
    for (int i = 0; i < 4; ++i)
        if (!m_frames[i].LoadIndexedEntry(kFrameArchive, i, i, 0)) {
            const RECT& r = kFrameRects[i];
            if (m_frames[i].Create(SIZE{r.right - r.left, r.bottom - r.top}))
                m_frames[i].FillRect(nullptr, m_frames[i].MakePixel(0));
        }
    if (m_infoBox.LoadIndexedEntry(kInfoArchive, kInfoPicture, kInfoPicture, 0)) {
        const int32_t key = m_infoBox.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
        if (key >= 0)
            m_infoBox.SetColourKey(uint32_t(key));
    }
    return 1;
}

void CEventScreen::ShowSprites()
{
    m_background.CModelFlatSprite::Show(kBackgroundRect, kBackgroundOrder, nullptr);
    for (int i = 0; i < 4; ++i)
        if (m_frames[i].IsCreated())
            m_frames[i].CModelFlatSprite::Show(kFrameRects[i], kFrameOrder, nullptr);
    m_infoBox.Hide();
}

void CEventScreen::ShowInfoBox()
{
    if (!m_infoBox.IsCreated() || m_infoBox.IsShown())
        return;
    // Aligned to the background's right and bottom edges: a 200 x 100 box gets left 424 and top
    // 364.
    const SIZE s = m_infoBox.GetSize();
    const RECT r{kBackgroundRect.right - s.cx, kBackgroundRect.bottom - s.cy, kBackgroundRect.right,
                 kBackgroundRect.bottom};
    m_infoBox.CModelFlatSprite::Show(r, kFrameOrder, nullptr);
}

void CEventScreen::HideSprites()
{
    m_infoBox.Hide();
    for (CSurfaceSprite& strip : m_frames)
        strip.Hide();
    m_background.Hide();
}

void CEventScreen::Release()
{
    HideSprites();
    m_infoBox.Release();
    for (CSurfaceSprite& strip : m_frames)
        strip.Release();
    m_background.Release();
    m_kept.Release();
    // Detached before it is deleted, and set to null so that a second Release() skips it.
    if (m_view) {
        m_view->Hide();
        m_view->Detach();
        delete m_view;
        m_view = nullptr;
    }
}

void CEventScreen::RefreshBackground()
{
    if (!m_background.IsCreated() || !m_kept.IsCreated())
        return;
    const POINT origin{0, 0};
    m_background.BltFastFrom(m_kept.GetSurface(), 0, &origin, nullptr);
    m_background.Invalidate();
}
