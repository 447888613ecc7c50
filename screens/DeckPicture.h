#pragma once
// The pictures of "deckscrn.tv4", which the deck screens and the ship list
// share, each keyed by its own top-left pixel.
class CSurface;
class CSurfaceBase;

constexpr const char* kDeckScreenArchive = "deckscrn.tv4";

// Into the surface (created at the picture's size); 0 when the entry cannot
// be read.
int LoadDeckPicture(CSurfaceBase& surface, int entry);
// A new surface the caller owns; null when the entry cannot be read.
CSurface* LoadDeckPicture(int entry);
