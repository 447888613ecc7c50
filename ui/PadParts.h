#pragma once
// The parts the pads are built of: their pictures (from the shared archives,
// with the colours of entry 0), a background painted over a pad, a row of
// picture buttons and a row of lamp buttons.
#include "engine/CSurface.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>

class CSurface;
class CSurfaceBase;
class CView;

// Image `image` of the archive drawn with the colours of its entry 0; null
// when either cannot be read.
std::unique_ptr<CSurface> LoadPadPicture(const char* archive, int image);
// The picture over the whole surface, black without one.
void PaintPadBackground(CSurfaceBase& surface, const CSurface* picture);

// A button whose face is a picture of an archive (CStandardGraphicalButton).
struct SPadButton {
    RECT rect;
    int key;
    const char* archive;
    int image;
};
// Each made, enabled and shown in `parent`; those that cannot be made are left out.
void AddPadButtons(CView* parent, uint32_t layer, const SPadButton* buttons, int count);
// Lamp buttons (ui/CLampButton.h) with keys firstKey .. firstKey + count - 1,
// the first in the list of children being the first key; each over
// rectOf(i), showing `lit` when lit.
void AddLampButtons(CView* parent, uint32_t layer, int count, int firstKey, RECT (*rectOf)(int), CSurface* lit);
