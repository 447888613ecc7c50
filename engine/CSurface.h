#pragma once
// The off-screen surface of the 2D screens: in video memory when the display
// allows it (then backed up before the display is lost and reloaded after),
// else in system memory.
#include "engine/CSurfaceBase.h"

#include <cstdint>
#include <memory>

class CSurface : public CSurfaceBase {
public:
    CSurface() = default;
    ~CSurface() override;

    // Records the size and asks the display for an off-screen surface; a
    // surface already made is released first.
    int Create(SIZE size) override;
    int Release() override;
    int Backup() override;
    int Restore() override;
    // A raw pixel of the display's format.
    uint32_t MakePixel(COLORREF colour) override;

    // Draws a source surface in with its colour key, if it has one: a plain
    // copy when nothing needs stretching and both lie in the same kind of
    // memory, else a stretching blit.
    int Blit(const CSurfaceBase* source, const RECT* dst, const RECT* src);

    int IsInVideoMemory() const { return m_inVideoMemory; }
    // An owner that locks the surface for direct pixel access keeps it in
    // system memory: set before Create.
    void SetForceSystemMemory(int force) { m_forceSystemMemory = force; }
    int GetForceSystemMemory() const { return m_forceSystemMemory; }
    int HasPixelCopy() const { return m_pixelCopy != nullptr; }

private:
    void FreeCopy();

    int m_inVideoMemory = 0;
    std::unique_ptr<uint8_t[]> m_pixelCopy; // pitch × height bytes of the last back-up
    int m_forceSystemMemory = 0;
};
