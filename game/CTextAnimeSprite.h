#pragma once
// The caption layer of the animations: a 640 × 480 sprite over the screen
// and a work surface of the same size, both magenta where nothing is
// written and keyed on it. The text is written into the work surface, and
// each step of a caption's effect copies part of it into the sprite (or
// moves the sprite, for the slides).
#include "engine/CSurfaceSprite.h"

class CTextAnimeSprite : public CSurfaceSprite {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // Both surfaces made and cleared; the sprite shown over the whole screen
    // at that order, and hidden. 0 when the surfaces cannot be made.
    int Init(uint32_t order);
    int Release() override;

    // Both surfaces cleared; the text (CP949, already expanded) written into
    // the work surface in characters h high and h / 2 wide, from `at` to the
    // screen's bottom-right corner, wrapping at its right edge; then the work
    // surface is copied into the sprite. No text for h = 0 or a position
    // outside the screen.
    void SetText(const char* text, POINT at, int h);
    // The work surface cleared (the caption's out phase draws from it).
    void ClearWork();
    // Shown or hidden where it is (the layer keeps its place in the screen).
    void SetLayerVisible(int visible);
    // The sprite's offset from the screen's top-left corner.
    void SetOffset(int x, int y);

    // Step b of d of a caption's effect, in (1) or out (0) phase.
    // Slide, effects 1-4: the layer moves in from or out to the top, bottom,
    // left, right.
    void Slide(int effect, int b, int d, int in);
    // The first 16 b / d places of every 4 × 4 cell copied from the work
    // surface (the in phase clears the sprite first).
    void Dissolve(int b, int d, int in);
    // Wipe, effects 13-16: the part of the work surface uncovered from the
    // top, bottom, left, right.
    void Wipe(int effect, int b, int d, int in);

    CSurface& GetWork() { return m_work; }

private:
    void Clear(CSurfaceBase& surface);
    void CopyWork(const RECT& area);

    CSurface m_work;
};
