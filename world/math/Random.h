#pragma once
// The world's random choices, over the game's one generator.
#include "engine/Random.h"

// A random element of a list, or `none` when the list is empty (no draw).
template <class T>
T PickRandom(const T* items, int count, T none)
{
    if (count <= 0 || !items)
        return none;
    return items[GetRandom(count)];
}
