#pragma once
// The parts of the event screen while it is open: its modal view, the
// 608 x 448 background inside a 16-pixel frame (the picture taken when the
// screen opened, kept to go back to, and the sprite scripts draw on), the
// four frame strips of "EvFrame.tv4" and the gold box (picture 41 of
// "infobox2.tv4"). A copy starts with no parts of its own.
#include "engine/CSurface.h"
#include "engine/CSurfaceSprite.h"

#include <memory>

class CEventBackView;

class CEventScreen {
public:
    static constexpr RECT kBackgroundRect{16, 16, 624, 464};
    static constexpr SIZE kBackgroundSize{608, 448};
    static constexpr uint32_t kBackgroundOrder = 1;
    static constexpr uint32_t kFrameOrder = 2;

    CEventScreen();
    ~CEventScreen();
    CEventScreen(const CEventScreen&);
    CEventScreen& operator=(const CEventScreen&);

    // The view shown and the sprites made (a missing picture leaves its
    // strip empty); 0 when the background cannot be made.
    int Create();
    // At their places on the top layer; the gold box hidden.
    void ShowSprites();
    void HideSprites();
    // In the bottom-right corner of the background.
    void ShowInfoBox();
    // The sprites released, the view hidden, detached and deleted.
    void Release();
    int IsCreated() const { return m_view != nullptr; }

    // The background back to the picture taken at the opening.
    void RefreshBackground();

    CSurface& GetKeptBackground() { return m_kept; }
    CSurfaceSprite& GetBackground() { return m_background; }
    CSurfaceSprite& GetInfoBox() { return m_infoBox; }
    CSurfaceSprite& GetFrameStrip(int i) { return m_frames[i]; }

private:
    CEventBackView* m_view = nullptr;
    CSurface m_kept;
    CSurfaceSprite m_background;
    CSurfaceSprite m_frames[4];
    CSurfaceSprite m_infoBox;
};
