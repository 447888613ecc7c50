#pragma once
// A decoded picture on its way into a surface: loaded from an archive entry
// (a whole bitmap file, or an 8-bit indexed image with its colour list), a
// bitmap file or a program resource, then stretched into a surface. Objects
// are locals of one load.
#include "engine/CPalette.h"
#include "platform/Types.h"
#include "platform/image/DibImage.h"
#include "platform/image/PixelSurface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CBitmap {
public:
    CBitmap() = default;
    virtual ~CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // Every load gives 1, or 0 and an empty bitmap: the archive, entry, file
    // or resource is missing, or the picture's header does not fit its bytes.
    // A failed load of a file or an entry is named on stderr with GetError.
    int LoadResource(int id);
    // A bitmap file in the program folder.
    int LoadFile(const char* name);
    // A bitmap-file entry of an LW2 archive, or of the offset-table container.
    int LoadBitmapEntry(const char* archive, int entry);
    int LoadLinkEntry(const char* archive, int entry);
    // An indexed-image entry drawn with `palette`: an 8-bit top-down image
    // whose colour table is the palette; the entry's own colours are skipped.
    int LoadIndexedEntryWithPalette(const char* archive, int entry, const CPalette& palette);
    // The same with the palette of another indexed-image entry (often the
    // image entry itself); fails when the palette fails.
    int LoadIndexedEntry(const char* archive, int imageEntry, int paletteEntry);

    // The decoders behind the loads, for an entry already in memory. Bitmap
    // files: bytes 10-13 give the offset of the rows, the bitmap information
    // starts at byte 14; every size is checked against `size`.
    int DecodeBitmapEntry(const uint8_t* data, size_t size);
    int DecodeIndexedEntry(const uint8_t* data, size_t size, const CPalette& palette);

    int Release();
    bool IsEmpty() const { return !m_image; }
    // Why the last load or decode failed: what is missing or refused.
    const std::string& GetError() const { return m_error; }
    const plat::DibImage* GetImage() const { return m_image.get(); }
    int GetSize(SIZE* out) const;

    // Stretches the source area of the bitmap over the destination area of
    // the surface, first restoring a lost surface. A null rectangle counts as
    // (0, 0, 0, 0); a right equal to the left becomes left + the width (of the
    // bitmap for the source, of the surface for the destination), a bottom
    // equal to the top likewise. A source (w - 1, 0, -1, h) mirrors the
    // picture left-right.
    int StretchToSurface(plat::PixelSurface* surface, const RECT* dst, const RECT* src) const;
    // The whole bitmap, unstretched, at the surface's top-left corner.
    int BltToSurface(plat::PixelSurface* surface) const;
    // The bitmap's colour table (at most 256) as palette entries from entry
    // 0; 0 when the bitmap has none. `out` holds 256 entries.
    int SetPaletteEntries(PALETTEENTRY* out) const;

private:
    int Fail(const std::string& why);
    // Names the picture that did not load; 0.
    int Tell(const char* archive, int entry) const;

    std::unique_ptr<plat::DibImage> m_image;
    std::string m_error;
};

// Loads the bitmap file `name` and stretches it over the whole surface.
int DrawBitmapFile(plat::PixelSurface* surface, const char* name);
