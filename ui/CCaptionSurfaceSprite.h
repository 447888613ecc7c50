#pragma once
// The caption strip: a wide transparent strip at the bottom of the screen
// where event captions are written in large letters, three lines a page.
#include "engine/CSurfaceSprite.h"

#include <cstdint>

class CCaptionSurfaceSprite : public CSurfaceSprite {
public:
    static constexpr uint32_t kOrder = 701;

    // (screen width - 64) × 80, magenta, keyed by its top-left pixel.
    int Create();
    // At (32, screen height - 112) - (screen width - 32, screen height - 32).
    void Show();
    // Clears the strip and writes as much of the text as fits (cell 12 × 24,
    // 4 px between lines, the break rules on, white with its shadow);
    // returns the rest, for the next page.
    const char* WriteText(const char* text);
};
