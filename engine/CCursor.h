#pragma once
// The picture of the software mouse pointer, taken from the program's own
// cursor resources and drawn into a surface.
#include "engine/ProgramResources.h"
#include "platform/image/PixelSurface.h"

class CCursor {
public:
    CCursor() = default;
    virtual ~CCursor() = default;
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;

    int LoadResource(int id);
    int Release();
    bool IsEmpty() const { return !m_cursor; }
    // Restores a lost surface, then draws the cursor at (0, 0) in its own
    // size; its transparent pixels leave the surface as it was.
    int DrawToSurface(plat::PixelSurface* surface) const;

private:
    const ResourcePicture* m_cursor = nullptr;
};
