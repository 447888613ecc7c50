#pragma once
// The screen behind a showcase program's views: a dark sea with a darker
// band along the bottom and the program's title.
#include "engine/CSurfaceSprite.h"

#include <cstdint>

class ShowcaseBackground : public CSurfaceSprite {
public:
    // The picture with the title (CP949) at `titleAt`, shown over the whole
    // screen with that draw order; false when the surface cannot be made.
    bool Make(const char* title, POINT titleAt, uint32_t order);
};
