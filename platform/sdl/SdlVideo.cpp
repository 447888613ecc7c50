#include "platform/sdl/SdlVideo.h"

#include "platform/InstanceLock.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/text/Cp949.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>

namespace plat::sdl {
namespace {

// The game's texts are CP949; SDL wants UTF-8.
std::string Utf8FromCp949(const char* text) { return text ? Cp949ToUtf8(text) : std::string(); }

Uint32 SdlFormatOf(const PixelFormat& f)
{
    return f == Format555() ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
}

// How long a window manager may take to give a window the whole screen.
constexpr Uint32 kFullScreenSettleMs = 500;

// The size the window system really gave the window. SDL takes a window
// asked to fill the screen for that size at once, but an X server without a
// window manager leaves it as it was: then SDL scales the frame for a screen
// that the window does not cover. False where only SDL's own size is known.
bool GetRealWindowSize(SDL_Window* window, int* width, int* height)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    // From the library SDL itself loaded, so that the program needs no link
    // of its own to it.
    using SyncFn = int (*)(Display*, Bool);
    using GetGeometryFn = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                                     unsigned*);
    static void* x11 = SDL_LoadObject("libX11.so.6");
    static auto sync = x11 ? reinterpret_cast<SyncFn>(SDL_LoadFunction(x11, "XSync")) : nullptr;
    static auto getGeometry = x11 ? reinterpret_cast<GetGeometryFn>(SDL_LoadFunction(x11, "XGetGeometry")) : nullptr;
    if (!sync || !getGeometry)
        return false;
    sync(info.info.x11.display, False);
    Window root;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth))
        return false;
    *width = int(w);
    *height = int(h);
    return true;
#else
    (void)window;
    (void)width;
    (void)height;
    return false;
#endif
}

} // namespace

bool SdlVideo::InitVideo()
{
    if (!m_subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
        // With no display to reach SDL falls back to drivers that show
        // nothing: a game in such a window would run unseen for ever.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (!m_toldNoDisplay)
                std::fprintf(stderr, "no display to open a window on (SDL found only its %s video driver)\n", driver);
            m_toldNoDisplay = true;
            return false;
        }
        m_subsystem = true;
    }
    return true;
}

void SdlVideo::Stop()
{
    CloseWindow();
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_subsystem = false;
}

bool SdlVideo::IsAvailable() { return InitVideo(); }

bool SdlVideo::OpenWindow(const char* title, int width, int height, bool fullScreen)
{
    if (!InitVideo() || width < 1 || height < 1)
        return false;
    std::string utf8 = Utf8FromCp949(title);
    if (m_window) {
        SDL_SetWindowTitle(m_window, utf8.c_str());
        return true;
    }
    // Sharp pixels when the frame is scaled to a larger window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    m_window = SDL_CreateWindow(utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window)
        return false;
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer || SDL_RenderSetLogicalSize(m_renderer, width, height) != 0 || !MakeTexture(width, height)) {
        CloseWindow();
        return false;
    }
    if (fullScreen)
        SettleFullScreen();
    // The game draws its own pointer into every frame, and reads the keys
    // itself: no input method editor over the window.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
    return true;
}

void SdlVideo::CloseWindow()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window) {
        SDL_ShowCursor(SDL_ENABLE);
        SDL_DestroyWindow(m_window);
    }
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_frame = SIZE{0, 0};
    m_fullScreenRefused = false;
    m_events.clear();
}

bool SdlVideo::MakeTexture(int width, int height)
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    m_texture = SDL_CreateTexture(m_renderer, SdlFormatOf(GetFrameFormat()), SDL_TEXTUREACCESS_STREAMING, width, height);
    m_frame = m_texture ? SIZE{width, height} : SIZE{0, 0};
    return m_texture != nullptr;
}

bool SdlVideo::SetFullScreen(bool fullScreen)
{
    if (!m_window)
        return false;
    // A window that could not cover the screen stays a window.
    if (fullScreen && m_fullScreenRefused)
        return true;
    if (SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    if (fullScreen)
        SettleFullScreen();
    return true;
}

void SdlVideo::SettleFullScreen()
{
    // Until the window really has the size SDL scales for; one that never
    // grows is shown as a window instead.
    Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        int w = 0, h = 0, realW = 0, realH = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        if (!GetRealWindowSize(m_window, &realW, &realH) || (realW == w && realH == h))
            return;
        if (SDL_GetTicks() - start >= kFullScreenSettleMs)
            break;
        SDL_Delay(10);
    }
    // SDL still takes the window for the screen's size until it is told
    // the frame's again.
    SDL_SetWindowFullscreen(m_window, 0);
    SDL_SetWindowSize(m_window, m_frame.cx, m_frame.cy);
    m_fullScreenRefused = true;
}

void SdlVideo::SetClientSize(int width, int height)
{
    if (!m_window || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) || width < 1 || height < 1)
        return;
    SDL_SetWindowSize(m_window, width, height);
    // Keep the caption reachable: the frame's top-left inside the usable area.
    int x = 0, y = 0, top = 0, left = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr);
    SDL_Rect usable;
    int display = SDL_GetWindowDisplayIndex(m_window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        int nx = std::max(x, usable.x + left), ny = std::max(y, usable.y + top);
        if (nx != x || ny != y)
            SDL_SetWindowPosition(m_window, nx, ny);
    }
}

RECT SdlVideo::GetClientRect() const
{
    if (!m_window)
        return RECT{0, 0, 0, 0};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowSize(m_window, &w, &h);
    return RECT{x, y, x + w, y + h};
}

SIZE SdlVideo::GetDesktopSize() const
{
    SDL_DisplayMode mode;
    int display = m_window ? std::max(SDL_GetWindowDisplayIndex(m_window), 0) : 0;
    if (!m_subsystem || SDL_GetDesktopDisplayMode(display, &mode) != 0)
        return SIZE{0, 0};
    return SIZE{mode.w, mode.h};
}

bool SdlVideo::Present(const std::shared_ptr<PixelSurface>& frame)
{
    if (!m_window || !frame || frame->IsLost())
        return false;
    if ((frame->Width() != m_frame.cx || frame->Height() != m_frame.cy) &&
        (SDL_RenderSetLogicalSize(m_renderer, frame->Width(), frame->Height()) != 0 ||
         !MakeTexture(frame->Width(), frame->Height())))
        return false;
    if (SDL_UpdateTexture(m_texture, nullptr, frame->Row(0), frame->Pitch()) != 0)
        return false;
    return Render(m_capture.Active());
}

bool SdlVideo::Render(bool capture)
{
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr) != 0)
        return false;
    bool ok = true;
    if (capture) {
        // The picture as drawn, in output pixels: the logical viewport scaled.
        SDL_Rect view;
        float sx = 1, sy = 1;
        SDL_RenderGetViewport(m_renderer, &view);
        SDL_RenderGetScale(m_renderer, &sx, &sy);
        SDL_Rect real{int(std::floor(view.x * sx)), int(std::floor(view.y * sy)), int(std::floor(view.w * sx)),
                      int(std::floor(view.h * sy))};
        auto shot = PixelSurface::Create(real.w, real.h, GetFrameFormat());
        ok = shot &&
             SDL_RenderReadPixels(m_renderer, &real, SdlFormatOf(GetFrameFormat()), shot->Row(0), shot->Pitch()) == 0 &&
             m_capture.Write(*shot);
    }
    SDL_RenderPresent(m_renderer);
    return ok;
}

bool SdlVideo::StartCapture(const std::string& folder)
{
    m_capture.Start(folder);
    return true;
}

bool SdlVideo::Translate(const SDL_Event& e, WindowEvent* out)
{
    switch (e.type) {
    case SDL_QUIT:
        *out = WindowEvent{WindowEventKind::CloseRequest};
        return true;
    case SDL_RENDER_DEVICE_RESET:
        // The texture went with the device; the next frame fills a new one.
        if (m_renderer && MakeTexture(m_frame.cx, m_frame.cy)) {
            *out = WindowEvent{WindowEventKind::Exposed};
            return true;
        }
        return false;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            *out = WindowEvent{WindowEventKind::CloseRequest};
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            *out = WindowEvent{WindowEventKind::Minimised};
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            *out = WindowEvent{WindowEventKind::Restored};
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            *out = WindowEvent{WindowEventKind::FocusLost};
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            *out = WindowEvent{WindowEventKind::FocusGained};
            return true;
        case SDL_WINDOWEVENT_MOVED:
            *out = WindowEvent{WindowEventKind::Moved, e.window.data1, e.window.data2};
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            // The last frame again, as the window's own painting would.
            if (m_texture)
                Render(false);
            *out = WindowEvent{WindowEventKind::Exposed};
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

void SdlVideo::Take(const SDL_Event& e)
{
    WindowEvent w;
    if (Translate(e, &w))
        m_events.push_back(w);
}

bool SdlVideo::PollEvent(WindowEvent* out)
{
    if (!m_subsystem || !out)
        return false;
    // One pump per drain: the events queued then, and no more.
    if (m_events.empty() && !m_pumped && m_pump) {
        m_pump->Pump();
        m_pumped = true;
    }
    if (m_events.empty()) {
        m_pumped = false;
        // A second copy of the game asked for this window to come forward.
        if (m_window && InstanceLock::TakeRaiseRequest()) {
            SDL_RestoreWindow(m_window);
            SDL_RaiseWindow(m_window);
        }
        return false;
    }
    *out = m_events.front();
    m_events.pop_front();
    return true;
}

int SdlVideo::ShowMessage(const char* title, const char* text, MessageButtons buttons, MessageIcon icon)
{
    std::string t = Utf8FromCp949(title), m = Utf8FromCp949(text);
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerOk, "OK"},
    };
    const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "\xEC\x98\x88"},                             // 예
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "\xEC\x95\x84\xEB\x8B\x88\xEC\x9A\x94"}, // 아니요
    };
    bool isOk = buttons == MessageButtons::Ok;
    SDL_MessageBoxData data{};
    data.flags = icon == MessageIcon::Error     ? SDL_MESSAGEBOX_ERROR
                 : icon == MessageIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                : SDL_MESSAGEBOX_INFORMATION;
    data.window = m_window;
    data.title = t.c_str();
    data.message = m.c_str();
    data.numbuttons = isOk ? 1 : 2;
    data.buttons = isOk ? ok : yesNo;
    int answer = -1;
    if (!InitVideo() || SDL_ShowMessageBox(&data, &answer) != 0 || answer < 0) {
        // No box could be shown: the text at least reaches the terminal, and
        // a question counts as refused.
        std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
        return isOk ? kAnswerOk : kAnswerNo;
    }
    return answer;
}

void SdlVideo::ShowSystemPointer(bool shown)
{
    if (m_window)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace plat::sdl
