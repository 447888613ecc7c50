/*
 * Composes and shows a frame: UpdateFrame runs the registered tasks, draws the top sprite layer
 * and the pointer into the back buffer and presents it. A layer is redrawn either whole or only
 * inside the dirty rectangles inherited from CUpdateRectList, and whatever alters which picture is
 * right marks everything dirty. That list is separate from the back buffer's changed areas: the
 * drawing methods note those through NoteBackBufferChange, and Present copies nothing else. Start
 * must succeed before frames are shown, and Stop takes layers, pointer and tasks away before the
 * base releases the surfaces.
 */
#include "engine/CDisplayManager.h"

#include "engine/CInputManager.h"
#include "engine/CSurfaceBase.h"
#include "engine/CTexture.h"
#include "engine/Rect.h"
#include "platform/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

CDisplayManager g_displayManager;

namespace {

constexpr int kFrameRateTextY = 456;
constexpr int kFrameRateTextRise = 256;
constexpr uint32_t kFrameRateTextOrder = 301;
constexpr int kFrameRateTextSpread = 500; // x from 0 to 499

} // namespace

CDisplayManager::~CDisplayManager() { CDisplayManager::Stop(); }

// A null state gives the first layer the default one. If the base fails to start, no pointer or
// layer is made.
int CDisplayManager::Start(CMainWindow* window, int fullScreen, const SSpriteScreenState* state)
{
    if (IsReady())
        Stop();
    if (!CD3DManager::Start(window, fullScreen))
        return 0;
    SetScreen(RECT{0, 0, GetScreenWidth(), GetScreenHeight()});
    m_mouse = std::make_unique<CTv4Mouse>();
    m_mouse->Create();
    // Tasks registered before this point are dropped, so they have to be registered after Start.
    EmptyTaskChain();
    PushScreen(state);
    m_framesCounted = 0;
    m_rateStart = plat::GetTicks();
    return 1;
}

int CDisplayManager::Stop()
{
    ClearTexture();
    // Back to the value SetTexture compares with, so the first keyed texture after a restart sends
    // the render state again.
    m_colourKeyState = 0;
    if (m_mouse)
        m_mouse->Release();
    m_mouse.reset();
    EmptyTaskChain();
    // Every layer goes, the first one too; their sprites are left in none.
    while (CSpriteScreen* top = m_screens.GetTop()) {
        m_screens.Remove(top);
        delete top;
    }
    CUpdateRectList::Clear();
    return CD3DManager::Stop();
}

// Returns 0 when not started and Present's answer otherwise. While minimised or inactive it
// returns 1 without running tasks, so they stand still until the display is back.
int CDisplayManager::UpdateFrame()
{
    if (!IsReady())
        return 0;
    if (IsMinimised() || IsInactive())
        return 1;
    if (m_mouse)
        m_mouse->SetPosition(g_inputManager.GetMousePosition());
    // Tasks run before the drawing, so what they change is seen in this same frame.
    RunTasks();
    ComposeFrame();
    return Present();
}

void CDisplayManager::ComposeFrame()
{
    plat::PixelSurface* back = GetBackBuffer();
    if (!back || !TestCooperativeLevel())
        return;
    CSpriteScreen* layer = GetTopScreen();

    if (IsFullScreenMode()) {
        if (IsFullRedrawMode()) {
            if (GetPrimarySurface()->IsLost())
                RestoreSurfaces(GetWindow());
        } else {
            // The back buffer starts from the frame on screen.
            CopyFrontToBack();
        }
    }
    // The pointer comes off first in both modes: a full redraw does not
    // always cover the place it was drawn.
    if (m_mouse && m_mouse->IsDrawn()) {
        // Taking the pointer off changes the back buffer too; without this note Present would
        // leave the old pointer in the window.
        NoteBackBufferChange(&m_mouse->GetDrawnRect());
        m_mouse->Erase(*back);
    }

    if (layer) {
        layer->UpdateAll();
        if (IsFullRedrawMode()) {
            if (layer->GetState().clear)
                FillRect(nullptr, layer->GetClearPixel());
        } else {
            // Two passes in opposite directions make the redrawn area closed
            // under overlap: a sprite partly in a dirty area has the bounding
            // rectangle of that overlap redrawn whole, by itself and by every
            // sprite under or over it.
            layer->InvalidateShownBackward(*this);
            if (layer->GetState().clear) {
                // With the whole screen as input, u becomes the bounding rectangle of all dirty
                // areas: {10,10,20,20} and {100,50,120,60} give {10,10,120,60}. The fill also
                // wipes sprites in the gap between them, so u is added to the list to have those
                // redrawn.
                RECT all = GetScreenRect(), u;
                if (GetClippedUpdateRect(all, &u)) {
                    FillRect(&u, layer->GetClearPixel());
                    AddRect(u);
                }
            }
            layer->InvalidateShownForward(*this);
        }
        layer->DrawAll(*this);
    }
    // Cleared after the layer is drawn but before the hook below, so an area invalidated from the
    // hook is kept for the next frame.
    CUpdateRectList::Clear();
    ShowFrameRateText();
    CountFrame();
    // The pointer goes on last, over every sprite, and its new place is noted as the old one was.
    if (m_mouse) {
        m_mouse->Draw(*back);
        if (m_mouse->IsDrawn())
            NoteBackBufferChange(&m_mouse->GetDrawnRect());
    }
}

void CDisplayManager::ShowFrameRateText()
{
    if (!m_hooks.isKeyDown)
        return;
    // F12 alone decides what a new press is: its state is stored even without the other keys, so
    // holding F12 first and adding Control and Shift later shows nothing.
    int f12 = m_hooks.isKeyDown(plat::kKeyF12) ? 1 : 0;
    // One text per press, however long the keys are held.
    if (f12 && !m_f12WasDown && m_hooks.isKeyDown(plat::kKeyControl) && m_hooks.isKeyDown(plat::kKeyShift) && m_hooks.addRisingText) {
        // Room for "FPS ", the longest int (11 characters with its sign) and the terminator:
        // exactly 16.
        char text[16];
        std::snprintf(text, sizeof text, "FPS %02d", m_frameRate);
        m_hooks.addRisingText(text, std::rand() % kFrameRateTextSpread, kFrameRateTextY, kFrameRateTextRise,
                              kFrameRateTextOrder);
    }
    m_f12WasDown = f12;
}

void CDisplayManager::CountFrame()
{
    ++m_framesCounted;
    uint32_t now = plat::GetTicks();
    // Unsigned subtraction stays right when the tick counter wraps around.
    uint32_t elapsed = now - m_rateStart;
    if (elapsed > 1000) {
        // Frames per second over the real interval, rounded down: 61 frames in 1016 ms give 60.
        // Time spent minimised counts in the interval though no frames do, so the first figure
        // afterwards is low.
        m_frameRate = int(uint64_t(m_framesCounted) * 1000 / elapsed);
        m_framesCounted = 0;
        m_rateStart = now;
    }
}

// The new layer becomes the top and hides those below, since only the top one is drawn; hence the
// whole screen is dirty. A null state means the default one.
int CDisplayManager::PushScreen(const SSpriteScreenState* state)
{
    auto* layer = new CSpriteScreen(state ? *state : SSpriteScreenState(0, 0, 0), GetDisplayPixelFormat());
    m_screens.AddHead(layer);
    SetAllDirty();
    return 1;
}

int CDisplayManager::PopScreen()
{
    CSpriteScreen* top = m_screens.GetTop();
    // The first layer stays: a display without a layer would show nothing
    // and lose every sprite shown from then on.
    if (!top || !CSpriteScreenManager::GetBelow(top))
        return 0;
    // The order matters: once this layer is unlinked, the one below is the top and can receive the
    // sprites, which must have left before the layer is deleted.
    m_screens.Remove(top);
    top->MoveAllToTopScreen();
    delete top;
    SetAllDirty();
    return 1;
}

void CDisplayManager::SetForceAllUpdate(int flag)
{
    int on = flag ? 1 : 0;
    if (on == m_forceAllUpdate)
        return;
    // Changing the mode in either direction starts with one complete repaint, so partial updates
    // never build on a stale picture.
    m_forceAllUpdate = on;
    SetAllDirty();
}

void CDisplayManager::SetMinimised(int flag)
{
    // Only a real return from the minimised state repaints everything; repeated calls leave the
    // dirty list alone. SetInactive follows the same rule.
    if (!flag && IsMinimised())
        SetAllDirty();
    CD3DManager::SetMinimised(flag);
}

void CDisplayManager::SetInactive(int flag)
{
    if (!flag && IsInactive())
        SetAllDirty();
    CD3DManager::SetInactive(flag);
}

// Stretches the area (null: the whole screen) over the whole destination, from the primary surface
// or the back buffer. Returns 0 if either surface is missing or the copy fails.
int CDisplayManager::CopyScreenTo(CSurfaceBase* destination, int front, const RECT* area)
{
    plat::PixelSurface* from = front ? GetPrimarySurface() : GetBackBuffer();
    if (!destination || !destination->GetSurface() || !from)
        return 0;
    RECT a = area ? *area : GetScreenRect();
    RECT whole{0, 0, destination->GetWidth(), destination->GetHeight()};
    if (!plat::StretchRect(*destination->GetSurface(), &whole, *from, &a, false))
        return 0;
    // What the pointer covers in the copy is the background saved under it.
    if (m_mouse && m_mouse->IsDrawn() && m_mouse->GetSaveUnder() && m_mouse->GetSaveUnder()->GetSurface()) {
        // The visible part of the pointer is mapped twice, into the destination and into the saved
        // background. With 640x480 copied to 320x240, a pointer at {100,100,132,132} is painted
        // over at {50,50,66,66}.
        RECT drawn = m_mouse->GetDrawnRect(), part, to, saved;
        if (IntersectRects(&drawn, &a, &part) && MapRect(&a, &part, &whole, &to) &&
            MapRect(&drawn, &part, &m_mouse->GetDrawnSource(), &saved))
            plat::StretchRect(*destination->GetSurface(), &to, *m_mouse->GetSaveUnder()->GetSurface(), &saved, false);
    }
    return 1;
}

int CDisplayManager::IsFullRedraw() const
{
    CSpriteScreen* top = GetTopScreen();
    return m_forceAllUpdate || !top || top->GetState().fullRedraw ? 1 : 0;
}

// The old texture is unbound first, so a failure leaves none bound. A null texture only unbinds
// and counts as success.
int CDisplayManager::SetTexture(CTexture* texture, int colourKeyed)
{
    if (m_texture)
        ClearTexture();
    if (!texture)
        return 1;
    // A lost device copy gets its pixels back before it is bound.
    if (texture->GetDeviceCopy() && texture->GetDeviceCopy()->IsLost())
        texture->Restore();
    plat::Device3D* device = GetDevice3D();
    if (!device || !device->SetTexture(0, texture->ShareDeviceCopy()))
        return 0;
    m_texture = texture;
    int keyed = colourKeyed ? 1 : 0;
    // The colour key state is sent only when it differs from the last one, and it outlives
    // ClearTexture.
    if (keyed != m_colourKeyState) {
        SetColourKeyEnable(keyed);
        m_colourKeyState = keyed;
    }
    return 1;
}

int CDisplayManager::ClearTexture()
{
    if (plat::Device3D* device = GetDevice3D())
        device->SetTexture(0, nullptr);
    m_texture = nullptr;
    return 1;
}

// Bounding rectangle of the vertices, cut to the viewport. Reads the first vertex unconditionally,
// so callers must pass a count of at least 1.
RECT CDisplayManager::DrawnArea(const void* vertices, int count) const
{
    // Everything drawn lies inside the viewport; most primitives cover far less.
    const RECT& viewport = GetViewportRect();
    const auto* v = static_cast<const plat::TLVertex*>(vertices);
    float left = v[0].sx, top = v[0].sy, right = v[0].sx, bottom = v[0].sy;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, v[i].sx);
        right = std::max(right, v[i].sx);
        top = std::min(top, v[i].sy);
        bottom = std::max(bottom, v[i].sy);
    }
    // Negated because comparisons with NaN are false: a NaN bound also ends in the viewport. The
    // test comes before the conversions below, which are undefined for floats beyond int's range.
    if (!(left >= float(viewport.left) - 1) || !(right <= float(viewport.right) + 1) ||
        !(top >= float(viewport.top) - 1) || !(bottom <= float(viewport.bottom) + 1))
        return viewport; // beyond it, or not numbers at all
    // Rounded outwards with a pixel to spare: x from 10.3 to 20.2 gives 9 to 23, the right edge
    // exclusive. Too large only costs copying; too small would leave pixels out of the window.
    RECT around{int(std::floor(left)) - 1, int(std::floor(top)) - 1, int(std::ceil(right)) + 2,
                int(std::ceil(bottom)) + 2}, r;
    return IntersectRects(&around, &viewport, &r) ? r : RECT{0, 0, 0, 0};
}

int CDisplayManager::DrawPrimitive(int type, uint32_t vertexType, const void* vertices, int count)
{
    plat::Device3D* device = GetDevice3D();
    // Other vertex types are turned down, since the data is cast to TLVertex.
    if (!device || vertexType != kVertexTypeTL || !vertices || count < 1)
        return 0;
    RECT area = DrawnArea(vertices, count);
    NoteBackBufferChange(&area);
    // The software device never answers that it is still drawing.
    return device->DrawPrimitive(plat::PrimitiveType(type), static_cast<const plat::TLVertex*>(vertices), count) ? 1
                                                                                                                 : 0;
}

int CDisplayManager::DrawIndexedPrimitive(int type, uint32_t vertexType, const void* vertices, int count,
                                          const uint16_t* indices, int indexCount)
{
    plat::Device3D* device = GetDevice3D();
    if (!device || vertexType != kVertexTypeTL || !vertices || count < 1)
        return 0;
    // Taken over all vertices, whether an index uses them or not, so the area can be larger than
    // what is drawn.
    RECT area = DrawnArea(vertices, count);
    NoteBackBufferChange(&area);
    return device->DrawIndexedPrimitive(plat::PrimitiveType(type), static_cast<const plat::TLVertex*>(vertices), count,
                                        indices, indexCount)
               ? 1
               : 0;
}

int CDisplayManager::SetColourKeyEnable(int on)
{
    plat::Device3D* device = GetDevice3D();
    return device && device->SetRenderState(plat::RenderState::ColourKeyEnable, on ? 1 : 0) ? 1 : 0;
}

int CDisplayManager::FillRect(const RECT* rect, uint32_t pixel)
{
    plat::PixelSurface* back = GetBackBuffer();
    if (!back)
        return 0;
    // A null rectangle means the whole back buffer to both calls.
    NoteBackBufferChange(rect);
    return plat::FillRect(*back, rect, pixel) ? 1 : 0;
}

int CDisplayManager::BltFrom(const RECT* dst, const CSurfaceBase* source, const RECT* src, uint32_t flags)
{
    plat::PixelSurface* back = GetBackBuffer();
    if (!back || !source || !source->GetSurface())
        return 0;
    // A mirrored dst, running backwards, is put in order by NoteBackBufferChange.
    NoteBackBufferChange(dst);
    return plat::StretchRect(*back, dst, *source->GetSurface(), src, (flags & kBltKeySource) != 0) ? 1 : 0;
}

// Grows the dirty list by the bounding rectangle of the overlap. With {0,0,10,10} and
// {20,20,30,30} dirty, a rect {5,5,25,25} meets both at its corners and is added whole; touching
// nothing dirty, it adds nothing and returns 0.
int CDisplayManager::InvalidateOverlap(const RECT& rect)
{
    RECT c;
    return GetClippedUpdateRect(rect, &c) ? AddRect(c) : 0;
}

// The part of rect to redraw: all of it on screen in full redraw mode, else the bounding rectangle
// of its overlaps with the dirty areas. Returns 0 with out empty when there is none. Out is zeroed
// before rect is read, so the two must not be the same object.
int CDisplayManager::GetClippedUpdateRect(const RECT& rect, RECT* out)
{
    const RECT& screen = GetScreenRect();
    *out = RECT{0, 0, 0, 0};
    RECT clipped{std::max(rect.left, screen.left), std::max(rect.top, screen.top), std::min(rect.right, screen.right),
                 std::min(rect.bottom, screen.bottom)};
    if (IsRectEmpty(clipped))
        return 0;
    if (IsFullRedrawMode()) {
        *out = clipped;
        return 1;
    }
    // Most sprites lie away from everything that changed.
    const RECT& bounds = GetBounds();
    if (IsEmpty() || clipped.left >= bounds.right || clipped.right <= bounds.left || clipped.top >= bounds.bottom ||
        clipped.bottom <= bounds.top)
        return 0;
    int any = 0;
    RECT bound{0, 0, 0, 0};
    for (CRectLink* link = GetFirstRect(); link; link = GetNextRect(link)) {
        const RECT& d = link->rect;
        RECT part{std::max(clipped.left, d.left), std::max(clipped.top, d.top), std::min(clipped.right, d.right),
                  std::min(clipped.bottom, d.bottom)};
        if (IsRectEmpty(part))
            continue;
        // The first part is copied, which keeps the zero rectangle out of the union.
        if (any)
            UnionRects(&bound, &bound, &part);
        else
            bound = part;
        any = 1;
        // Every part lies inside clipped, so the bound cannot grow beyond it and the remaining
        // links need no look.
        if (bound == clipped)
            break;
    }
    *out = bound;
    return any;
}

void CDisplayManager::RegisterTask(CVivizad* task)
{
    // Linked twice, a task would close the chain into a cycle.
    if (!task || IsTaskLinked(task))
        return;
    // Tasks go in at the head: the latest registered runs first, and one registered by a running
    // task waits for the next RunTasks.
    task->m_registered = 1;
    task->m_next = m_tasks;
    m_tasks = task;
}

void CDisplayManager::UnregisterTask(CVivizad* task)
{
    if (!task)
        return;
    // Walking the links rather than the tasks lets the head be removed like any other. A task not
    // in the chain only has its own fields cleared.
    CVivizad** link = &m_tasks;
    while (*link && *link != task)
        link = &(*link)->m_next;
    if (*link) {
        *link = task->m_next;
        // A walk about to run this task goes on with the one after it.
        for (TaskWalk* walk = m_walks; walk; walk = walk->outer)
            if (walk->next == task)
                walk->next = task->m_next;
    }
    task->m_next = nullptr;
    task->m_registered = 0;
}

// Looks through the chain itself because the registered flag stays set after EmptyTaskChain.
int CDisplayManager::IsTaskLinked(const CVivizad* task) const
{
    for (const CVivizad* t = m_tasks; t; t = t->m_next)
        if (t == task)
            return 1;
    return 0;
}

void CDisplayManager::RunTasks()
{
    // Each run keeps its position in a record on the stack, chained to the runs around it, so a
    // task may call RunTasks again and UnregisterTask can still correct every walk.
    TaskWalk walk{nullptr, m_walks};
    m_walks = &walk;
    for (CVivizad* task = m_tasks; task; task = walk.next) {
        // The successor is fetched before Run, and the task is not touched afterwards, so it may
        // unregister or delete itself. If it unregisters its successor, walk.next moves on to the
        // one behind.
        walk.next = task->m_next;
        task->Run();
    }
    m_walks = walk.outer;
}

void CDisplayManager::EmptyTaskChain()
{
    // The tasks keep their registered flags; none stays linked to another.
    while (CVivizad* task = m_tasks) {
        m_tasks = task->m_next;
        task->m_next = nullptr;
    }
    // Runs in progress end after their current task instead of following a link into the emptied
    // chain.
    for (TaskWalk* walk = m_walks; walk; walk = walk->outer)
        walk->next = nullptr;
}
