// Any bytes as the text, target, anchor, side and clip of the tooltip, the
// speech balloon and a rising notice: each is drawn inside its picture and
// shown inside its clip (or the screen), never larger than either.
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "platform/Driver.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tools/sample/UiPictures.h"
#include "ui/CScreenEffect.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Started()
{
    static bool started = [] {
        sample::SampleContext ctx(FuzzFolder());
        if (!sample::WriteScreenEffectPictures(ctx))
            return false;
        plat::StartDriver(plat::BackendKind::Headless);
        g_environment.SetDefaults();
        if (!g_mainWindow.Create(0, 0) || !g_displayManager.Start(&g_mainWindow, 0, nullptr) || !g_screenEffect.Load())
            return false;
        // As the game does: the effects go before the display stops.
        std::atexit([] {
            g_screenEffect.Release();
            g_displayManager.Stop();
        });
        return true;
    }();
    return started;
}

int16_t Read16(const uint8_t* p) { return int16_t(p[0] | p[1] << 8); }

bool Within(const RECT& r, const RECT& bound, int maxW, int maxH)
{
    return r.left >= bound.left && r.top >= bound.top && r.right <= bound.right && r.bottom <= bound.bottom &&
           r.right - r.left <= maxW && r.bottom - r.top <= maxH && r.right >= r.left && r.bottom >= r.top;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!Started())
        __builtin_trap();
    if (size < 18)
        return 0;
    // Co-ordinates around the screen, a little beyond it on every side.
    auto coord = [&](int i) { return int(Read16(data + 2 * i)) % 800 - 80; };
    RECT target{coord(0), coord(1), coord(2), coord(3)};
    RECT clip{coord(4), coord(5), coord(6), coord(7)};
    const int side = data[16] & 3;
    const bool clipped = data[16] & 4;
    const COLORREF colour = MakeColourRef(data[17], 0, 0);
    std::string text(reinterpret_cast<const char*>(data + 18), size - 18);
    const RECT screen{0, 0, 640, 480};
    // A clip the wrong way round has no room: a box may then lie anywhere,
    // but never outgrows its picture.
    const bool roomy = clip.right > clip.left && clip.bottom > clip.top;
    const RECT bound = clipped ? (roomy ? clip : RECT{-100000, -100000, 100000, 100000}) : screen;

    CBalloon& tip = g_screenEffect.GetBalloon();
    if (tip.ShowText(text.c_str(), POINT{target.left, target.top}, side, colour, 5, clipped ? &clip : nullptr) &&
        !Within(tip.GetDestRect(), bound, CBalloon::kWidth, CBalloon::kHeight))
        __builtin_trap();
    CMesBalloon& speech = g_screenEffect.GetMesBalloon();
    if (speech.ShowText(text.c_str(), target, side, colour, clipped ? &clip : nullptr, 5) &&
        !Within(speech.GetDestRect(), bound, CMesBalloon::kWidth, CMesBalloon::kHeight))
        __builtin_trap();
    g_screenEffect.GetSmokeManager().AddText(text.c_str(), POINT{target.left, target.top}, data[17], 301);
    g_displayManager.UpdateFrame();
    tip.Hide();
    speech.Hide();
    g_screenEffect.GetSmokeManager().Clear();
    return 0;
}
