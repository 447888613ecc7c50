/*
 * Composes a button picture from an archive frame and a hero's portrait, and raises a speech
 * balloon while the pointer is over it. The hero index chosen at creation serves as button key,
 * portrait entry and story message alike. The balloon belongs to the shared screen effect object,
 * so the button remembers having shown it and hides it only in that case.
 */
#include "game/CScenarioButton.h"

#include "ui/CScreenEffect.h"
#include "ui/MessageCatalogue.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "FirstGrp.tv4";
constexpr int kFrameEntry = 0;
constexpr int kFirstPortrait = 6;
constexpr RECT kPortraitRect{8, 16, 120, 160};
constexpr int kFirstStory = 118;
constexpr uint32_t kBalloonOrder = uint32_t(-4);
constexpr SIZE kBalloonCell{8, 16};
constexpr SIZE kPlainCell{6, 12};

} // namespace

CScenarioButton::~CScenarioButton() { Release(); }

int CScenarioButton::Create(int hero, int balloon, POINT at, CView* parent, int enabled)
{
    // With the hero held in 0 to 6, portrait entries run from 6 to 12 and story messages from 118
    // to 124.
    m_hero = std::clamp(hero, 0, 6);
    m_balloon = balloon ? 1 : 0;
    RECT rect{at.x, at.y, at.x + kWidth, at.y + kHeight};
    // Loaded after the button: creating the button's surface releases what
    // it held.
    if (!CSurfaceSpriteModelButton::Create(kOrder, rect, m_hero, parent, enabled))
        return 0;
    if (m_picture.LoadIndexedEntry(kArchive, kFrameEntry, kFrameEntry, 0)) {
        CSurface portrait;
        int entry = kFirstPortrait + m_hero;
        if (portrait.LoadIndexedEntry(kArchive, entry, entry, 0))
            m_picture.BltFrom(portrait.GetSurface(), 0, &kPortraitRect, nullptr);
        // A negative result means no pixel could be read, and the colour key is then left unset.
        int32_t key = m_picture.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
        SetImages(&m_picture, nullptr);
        if (key >= 0)
            SetColourKey(uint32_t(key));
    }
    return 1;
}

int CScenarioButton::Release()
{
    if (m_balloonShown)
        g_screenEffect.GetMesBalloon().Hide();
    m_balloonShown = 0;
    int r = CSurfaceSpritePushButton::Release();
    // The button was handed a pointer to m_picture, so it must let go before the picture is
    // released.
    StoreImages(nullptr, nullptr);
    m_picture.Release();
    return r;
}

void CScenarioButton::OnHover(int on)
{
    CSurfaceSpriteButton::OnHover(on);
    if (!m_balloon)
        return;
    CMesBalloon& balloon = g_screenEffect.GetMesBalloon();
    if (on) {
        balloon.SetCell(kBalloonCell);
        m_balloonShown = balloon.ShowText(GetMessageText(kFirstStory + m_hero), GetScreenRect(), 0,
                                          MakeColourRef(0, 0, 0), nullptr, kBalloonOrder);
        // The cell size is a setting of the shared balloon, so it is put back for later users.
        balloon.SetCell(kPlainCell);
    } else if (m_balloonShown) {
        balloon.Hide();
        m_balloonShown = 0;
    }
}
