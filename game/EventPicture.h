#pragma once
// The event pictures: numbers 0-399 in eight archives of 50 bitmaps each,
// "EVENTBG1.TV4" to "EVENTBG8.TV4".
#include "engine/CSurfaceBase.h"

#include <string>

constexpr int kEventPictureCount = 400;
constexpr int kEventPicturesPerArchive = 50;

struct SEventPictureRef {
    std::string archive; // empty for a number outside 0-399
    int entry = -1;
};

SEventPictureRef GetEventPictureRef(int picture);
// Draws the picture onto the surface: unchanged when the sizes are equal;
// scaled into the largest rectangle of its proportions centred on black when
// it is narrower or shorter; its top-left part of the surface's size when it
// is larger both ways. A number outside 0-399 or a picture that cannot be
// loaded leaves the surface black and gives 0.
int DrawEventPicture(CSurfaceBase* surface, int picture);
