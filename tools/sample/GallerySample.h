#pragma once
// "Gallery.tv4": a small archive of pictures of our own in both entry forms,
// for the gallery program and the tests of the picture loaders.
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kGalleryArchive = "Gallery.tv4";

enum GalleryEntry {
    kGalleryHarbour = 0,    // 640 × 480 indexed image, own colours: a harbour at dusk
    kGalleryCompass = 1,    // 128 × 128 bitmap file, 24 bits: a compass rose
    kGalleryFlag = 2,       // 96 × 64 bitmap file, 8 bits: a signal flag
    kGalleryShip = 3,       // 64 × 48 indexed image on magenta (its top-left pixel): a ship under sail
    kGalleryMapPalette = 4, // a palette entry (no image): the colours of the island map
    kGalleryIsland = 5,     // 160 × 120 indexed image drawn with entry 4; its own colours are greys
    kGalleryEntryCount
};

bool WriteGallery(SampleContext& ctx);

} // namespace sample
