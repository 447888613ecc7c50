#include "engine/CDDrawManager.h"

#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "engine/Rect.h"
#include "platform/Driver.h"

namespace {

const char kErrorTitle[] = "ERROR";
// "TalveranoⅣ Forvik를 실행하려면 DirectDraw4가 필요합니다．"
const char kNeedsDisplay[] = "Talverano\xA5\xB3 Forvik\xB8\xA6 \xBD\xC7\xC7\xE0\xC7\xCF\xB7\xC1\xB8\xE9 DirectDraw4\xB0\xA1 "
                             "\xC7\xCA\xBF\xE4\xC7\xD5\xB4\xCF\xB4\xD9\xA3\xAE";
// "기동하는데 실패했습니다！"
const char kStartFailedTitle[] = "\xB1\xE2\xB5\xBF\xC7\xCF\xB4\xC2\xB5\xA5 \xBD\xC7\xC6\xD0\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xA1";
// "색상이 256색인 화면에서는 윈도우 모드를 기동할 수 없습니다． 화면을 최대화하거나
// 화면을 하이 컬러(16비트 픽셀)로 변경한 후에 재시작해 주십시오． " (with its trailing blank)
const char kPaletteDesktop[] =
    "\xBB\xF6\xBB\xF3\xC0\xCC 256\xBB\xF6\xC0\xCE \xC8\xAD\xB8\xE9\xBF\xA1\xBC\xAD\xB4\xC2 \xC0\xA9\xB5\xB5\xBF\xEC "
    "\xB8\xF0\xB5\xE5\xB8\xA6 \xB1\xE2\xB5\xBF\xC7\xD2 \xBC\xF6 \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xC8\xAD\xB8\xE9"
    "\xC0\xBB \xC3\xD6\xB4\xEB\xC8\xAD\xC7\xCF\xB0\xC5\xB3\xAA \xC8\xAD\xB8\xE9\xC0\xBB \xC7\xCF\xC0\xCC \xC4\xC3\xB7\xAF"
    "(16\xBA\xF1\xC6\xAE \xC7\xC8\xBC\xBF)\xB7\xCE \xBA\xAF\xB0\xE6\xC7\xD1 \xC8\xC4\xBF\xA1 \xC0\xE7\xBD\xC3\xC0\xDB\xC7"
    "\xD8 \xC1\xD6\xBD\xCA\xBD\xC3\xBF\xC0\xA3\xAE ";
// "기동에 불안한 점이 있습니다！"
const char kUnsureTitle[] = "\xB1\xE2\xB5\xBF\xBF\xA1 \xBA\xD2\xBE\xC8\xC7\xD1 \xC1\xA1\xC0\xCC \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xA1";
// "하이 컬러 이상의 화면에서는 동작을 보장할 수 없습니다． 최대 화면으로 설정하거나
// 하이 컬러(16비트 픽셀)로 변경해 주십시오．"
const char kDeepDesktop[] =
    "\xC7\xCF\xC0\xCC \xC4\xC3\xB7\xAF \xC0\xCC\xBB\xF3\xC0\xC7 \xC8\xAD\xB8\xE9\xBF\xA1\xBC\xAD\xB4\xC2 \xB5\xBF\xC0\xDB"
    "\xC0\xBB \xBA\xB8\xC0\xE5\xC7\xD2 \xBC\xF6 \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xC3\xD6\xB4\xEB \xC8\xAD\xB8\xE9"
    "\xC0\xB8\xB7\xCE \xBC\xB3\xC1\xA4\xC7\xCF\xB0\xC5\xB3\xAA \xC7\xCF\xC0\xCC \xC4\xC3\xB7\xAF(16\xBA\xF1\xC6\xAE \xC7"
    "\xC8\xBC\xBF)\xB7\xCE \xBA\xAF\xB0\xE6\xC7\xD8 \xC1\xD6\xBD\xCA\xBD\xC3\xBF\xC0\xA3\xAE";

// A surface that stays lost after a restore is given up on for this frame
// after this many attempts to copy it.
constexpr int kCopyAttempts = 3;

// More changed areas than this are kept as their bounding rectangle.
constexpr size_t kMaxChangedAreas = 32;

bool Covers(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The areas of `from` copied into `to` (both the screen's size).
bool CopyAreas(plat::PixelSurface& to, const plat::PixelSurface& from, const std::vector<RECT>& areas, bool all)
{
    if (all)
        return plat::CopySurface(to, from);
    if (to.IsLost() || from.IsLost())
        return false;
    for (const RECT& r : areas)
        if (!plat::CopyRect(to, POINT{r.left, r.top}, from, &r, false))
            return false;
    return true;
}

} // namespace

CDDrawManager::~CDDrawManager() { CDDrawManager::Stop(); }

int CDDrawManager::Start(CMainWindow* window, int fullScreen)
{
    if (!window || !window->IsCreated())
        return 0;
    if (m_video)
        CDDrawManager::Stop();
    m_ready = 0;

    plat::VideoDriver* video = plat::GetDriver().video;
    if (!video->IsAvailable()) {
        video->ShowMessage(kErrorTitle, kNeedsDisplay, plat::MessageButtons::Ok, plat::MessageIcon::None);
        return 0;
    }
    m_video = video;
    m_window = window;
    m_cooperativeFlags =
        fullScreen ? kCoopFullScreen | kCoopAllowReboot | kCoopExclusive | kCoopFpuSetup : kCoopNormal | kCoopFpuSetup;

    if (fullScreen) {
        // The mode: the whole desktop, every frame scaled onto it.
        if (!video->SetFullScreen(true))
            return 0;
    } else {
        m_depth = video->GetFrameDepth();
        window->SetClientSize(kScreenWidth, kScreenHeight);
        if (m_depth <= 8) {
            video->ShowMessage(kStartFailedTitle, kPaletteDesktop, plat::MessageButtons::Ok, plat::MessageIcon::Warning);
            return 0;
        }
        // Yes: the player goes to change the desktop first.
        if (m_depth > 16 && video->ShowMessage(kUnsureTitle, kDeepDesktop, plat::MessageButtons::YesNo,
                                               plat::MessageIcon::None) == plat::kAnswerYes)
            return 0;
    }

    plat::PixelFormat format = video->GetFrameFormat();
    m_primary = plat::PixelSurface::Create(kScreenWidth, kScreenHeight, format, plat::MemoryKind::Video);
    m_backBuffer = plat::PixelSurface::Create(kScreenWidth, kScreenHeight, format, plat::MemoryKind::Video);
    if (!m_primary || !m_backBuffer)
        return 0;
    m_pixelFormat.SetFormat(format);
    NoteBackBufferChange(nullptr);
    m_ready = 1;
    // Surfaces made before the display started take part in back-up and
    // restore from now on.
    Install(this);
    return 1;
}

int CDDrawManager::Stop()
{
    m_backBuffer.reset();
    m_primary.reset();
    if (&Current() == this)
        Install(nullptr);
    m_video = nullptr;
    m_window = nullptr;
    m_ready = 0;
    m_minimised = 0;
    m_inactive = 0;
    m_cooperativeFlags = 0;
    m_width = kScreenWidth;
    m_height = kScreenHeight;
    m_depth = kScreenDepth;
    return 1;
}

void CDDrawManager::NoteBackBufferChange(const RECT* area)
{
    if (m_changedAll)
        return;
    RECT screen{0, 0, m_width, m_height}, r;
    if (!area) {
        m_changedAll = 1;
        m_changed.clear();
        return;
    }
    // A mirrored blit's rectangle runs backwards: from right + 1 up to left.
    RECT a = *area;
    if (a.right < a.left)
        a = RECT{a.right + 1, a.top, a.left + 1, a.bottom};
    if (a.bottom < a.top)
        a = RECT{a.left, a.bottom + 1, a.right, a.top + 1};
    if (!IntersectRects(&a, &screen, &r))
        return;
    for (const RECT& c : m_changed)
        if (Covers(c, r))
            return;
    if (m_changed.size() >= kMaxChangedAreas) {
        for (const RECT& c : m_changed)
            UnionRects(&r, &r, &c);
        m_changed.clear();
    }
    m_changed.push_back(r);
}

int CDDrawManager::Present()
{
    if (!m_ready || !m_primary || !m_backBuffer)
        return 0;
    // The window gets the whole back buffer; only what changed since the
    // last frame needs moving.
    if (!CopyAreas(*m_primary, *m_backBuffer, m_changed, m_changedAll))
        return 0;
    m_changed.clear();
    m_changedAll = 0;
    return m_video->Present(m_primary) ? 1 : 0;
}

int CDDrawManager::CopyFrontToBack()
{
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
        if (!m_ready || m_minimised || m_inactive)
            return 0;
        if (CopyAreas(*m_backBuffer, *m_primary, m_changed, m_changedAll)) {
            m_changed.clear();
            m_changedAll = 0;
            return 1;
        }
        if (!m_primary->IsLost() && !m_backBuffer->IsLost())
            return 0;
        RestoreSurfaces(m_window);
    }
    return 0;
}

void CDDrawManager::FlipToGDI(int redrawMenu)
{
    // Frames are copied to the window, never flipped: the desktop's own
    // drawing is always visible, and there is nothing to hand back.
}

int CDDrawManager::TestCooperativeLevel() const
{
    return m_video && m_window && m_window->IsCreated() && m_video->IsWindowOpen() ? 1 : 0;
}

std::shared_ptr<plat::PixelSurface> CDDrawManager::CreateOffscreenSurface(SIZE size, int* inVideoMemory,
                                                                          int forceSystemMemory)
{
    if (inVideoMemory)
        *inVideoMemory = 0;
    if (!m_video)
        return nullptr;
    const plat::PixelFormat& format = m_pixelFormat.GetFormat();
    if (g_environment.surfaceOnVideo && !forceSystemMemory) {
        auto surface = plat::PixelSurface::Create(size.cx, size.cy, format, plat::MemoryKind::Video);
        if (surface) {
            if (inVideoMemory)
                *inVideoMemory = 1;
            return surface;
        }
    }
    return plat::PixelSurface::Create(size.cx, size.cy, format, plat::MemoryKind::System);
}

int CDDrawManager::BackupSurfaces(CMainWindow* window)
{
    // Surfaces in system memory are never lost.
    if (!window || !window->IsAlive() || !g_environment.surfaceOnVideo || !m_ready)
        return 0;
    return BackupAll();
}

int CDDrawManager::RestoreSurfaces(CMainWindow* window)
{
    if (!window || !window->IsAlive() || !m_ready || m_minimised || m_inactive || !TestCooperativeLevel() ||
        m_restoring)
        return 0;
    // A surface met while restoring may call back into the restore.
    m_restoring = 1;
    if (m_primary->IsLost())
        m_primary->Restore();
    if (m_backBuffer->IsLost())
        m_backBuffer->Restore();
    NoteBackBufferChange(nullptr); // what either holds now is anybody's guess
    int ok = RestoreAll();
    m_restoring = 0;
    return ok;
}

void CDDrawManager::SetMinimised(int flag)
{
    int on = flag ? 1 : 0;
    if (!m_ready || on == m_minimised)
        return;
    m_minimised = on;
    if (m_inactive)
        return;
    if (on) {
        BackupSurfaces(m_window);
        FlipToGDI(1);
    } else {
        RestoreSurfaces(m_window);
    }
}

void CDDrawManager::SetInactive(int flag)
{
    int on = flag ? 1 : 0;
    if (!m_ready || on == m_inactive)
        return;
    m_inactive = on;
    if (on) {
        if (!m_minimised)
            BackupSurfaces(m_window);
        FlipToGDI(1);
    } else if (!m_minimised) {
        RestoreSurfaces(m_window);
    }
}
