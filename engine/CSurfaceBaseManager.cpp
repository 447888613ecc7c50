/*
 * Keeps the registered surfaces in one list and passes that list on when the display takes over.
 * Surfaces join and leave through Current, so Install has to move them whenever the manager in
 * charge changes. The virtual methods give the default manager's answers, which a derived display
 * replaces.
 */
#include "engine/CSurfaceBaseManager.h"

#include "engine/CSurfaceBase.h"

namespace {

// Never destroyed, so that surfaces that outlive every other static object
// still have a list to leave.
CSurfaceBaseManager& DefaultManager()
{
    static CSurfaceBaseManager* manager = new CSurfaceBaseManager;
    return *manager;
}

// Null stands for the default manager.
CSurfaceBaseManager* g_installed = nullptr;

// Keeps the order: the newest surface stays first.
void MoveSurfaces(CSurfaceBaseManager& from, CSurfaceBaseManager& to)
{
    if (&from == &to)
        return;
    // AddSurface puts each at the head, so the move starts with the oldest: C, B, A goes over as
    // A, then B, then C and reads C, B, A again.
    CSurfaceBase* s = from.GetFirstSurface();
    while (s && CSurfaceBaseManager::GetNextSurface(s))
        s = CSurfaceBaseManager::GetNextSurface(s);
    while (s) {
        CSurfaceBase* prev = static_cast<CSurfaceBase*>(static_cast<CSimpleLink*>(s)->GetPrev());
        from.RemoveSurface(s);
        to.AddSurface(s);
        s = prev;
    }
}

} // namespace

CSurfaceBaseManager::CSurfaceBaseManager() { m_defaultFormat.SetFormat(plat::Format565()); }

CSurfaceBaseManager::~CSurfaceBaseManager()
{
    // Done in the destructor body, while m_surfaces still exists to be emptied.
    if (g_installed == this)
        Install(nullptr);
}

CSurfaceBaseManager& CSurfaceBaseManager::Current() { return g_installed ? *g_installed : DefaultManager(); }

void CSurfaceBaseManager::Install(CSurfaceBaseManager* manager)
{
    // Taken before g_installed changes; afterwards Current would name the new manager and nothing
    // would move.
    CSurfaceBaseManager& from = Current();
    g_installed = manager == &DefaultManager() ? nullptr : manager;
    MoveSurfaces(from, Current());
}

void CSurfaceBaseManager::AddSurface(CSurfaceBase* surface) { m_surfaces.AddHead(surface); }

void CSurfaceBaseManager::RemoveSurface(CSurfaceBase* surface) { m_surfaces.Remove(surface); }

CSurfaceBase* CSurfaceBaseManager::GetFirstSurface() const
{
    return static_cast<CSurfaceBase*>(m_surfaces.GetFirst());
}

CSurfaceBase* CSurfaceBaseManager::GetNextSurface(const CSurfaceBase* surface)
{
    return static_cast<CSurfaceBase*>(static_cast<const CSimpleLink*>(surface)->GetNext());
}

int CSurfaceBaseManager::BackupAll()
{
    // A failure clears ok but the walk goes on, so one surface cannot keep the rest from their
    // turn.
    int ok = 1;
    for (CSurfaceBase* s = GetFirstSurface(); s; s = GetNextSurface(s))
        ok &= s->Backup() ? 1 : 0;
    return ok;
}

int CSurfaceBaseManager::RestoreAll()
{
    int ok = 1;
    for (CSurfaceBase* s = GetFirstSurface(); s; s = GetNextSurface(s))
        ok &= s->Restore() ? 1 : 0;
    return ok;
}

const CPixelInformation& CSurfaceBaseManager::GetDisplayPixelFormat() const { return m_defaultFormat; }

std::shared_ptr<plat::PixelSurface> CSurfaceBaseManager::CreateOffscreenSurface(SIZE size, int* inVideoMemory,
                                                                                int forceSystemMemory)
{
    // Reported as system memory, so a CSurface made here never keeps a pixel copy.
    if (inVideoMemory)
        *inVideoMemory = 0;
    return plat::PixelSurface::Create(size.cx, size.cy, GetDisplayPixelFormat().GetFormat());
}

const CPixelInformation& CSurfaceBaseManager::GetTexturePixelFormat() const { return m_defaultFormat; }

std::shared_ptr<plat::PixelSurface> CSurfaceBaseManager::CreateTextureSurface(SIZE size, int videoMemory)
{
    // IsHardwareDevice is virtual; with the answer 0 given below, even a request for video memory
    // gets system memory.
    auto memory = videoMemory && IsHardwareDevice() ? plat::MemoryKind::Video : plat::MemoryKind::System;
    return plat::PixelSurface::Create(size.cx, size.cy, GetTexturePixelFormat().GetFormat(), memory);
}

int CSurfaceBaseManager::IsHardwareDevice() const { return 0; }
