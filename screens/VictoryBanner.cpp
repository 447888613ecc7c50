/*
 * Slides a picture down the screen in two straight runs with a hold between them, driving each
 * frame itself, so the caller gets control back only when the banner is gone or the game is
 * quitting.
 */
#include "screens/VictoryBanner.h"

#include "engine/CSurfaceSprite.h"
#include "engine/Rect.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

namespace {

constexpr int kScreenHeight = 480;
constexpr int kDivisions = 15; // 16 positions from start to end
constexpr int kHoldFrames = 16;

// The banner along a straight line, a frame at each of the 16 positions.
void Drop(CSurfaceSprite& banner, POINT from, POINT to)
{
    for (int step = 0; step <= kDivisions && g_gameState != kGameQuit; ++step) {
        banner.MoveTo(InterpolatePoint(from, to, step, kDivisions));
        g_viewManager.RunFrame();
    }
}

} // namespace

int ShowVictoryBanner(int areaWidth, uint32_t layer)
{
    CSurfaceSprite banner;
    if (!banner.LoadBitmapEntry(kCombatScreenArchive, kVictoryBannerPicture, 0))
        return 0;
    // The top-left pixel's colour becomes the transparent one, so that corner of the picture must
    // belong to its background.
    banner.SetColourKey(uint32_t(banner.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    const int w = banner.GetWidth(), h = banner.GetHeight();
    const int x = (areaWidth - w) / 2;
    // A picture 100 high has its top at -100, then 190, then 580.
    const POINT above{x, -h}, middle{x, (kScreenHeight - h) / 2}, below{x, kScreenHeight + h};
    // Restored at the end, so input already held by the caller stays held.
    const int wasSuspended = g_viewManager.IsInputSuspended();
    g_viewManager.SuspendInput(1);
    banner.CModelFlatSprite::Show(RECT{above.x, above.y, above.x + w, above.y + h}, layer, nullptr);
    Drop(banner, above, middle);
    for (int f = 0; f < kHoldFrames && g_gameState != kGameQuit; ++f)
        g_viewManager.RunFrame();
    Drop(banner, middle, below);
    banner.CModelFlatSprite::Hide();
    g_viewManager.SuspendInput(wasSuspended);
    return 1;
}
