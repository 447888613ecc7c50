#pragma once
// Headings in one byte: 256 steps a turn, 0 north (towards smaller y),
// 64 east, 128 south, 192 west.
#include "world/math/SWorldPos.h"

#include <cstdint>

// 256 x sin(k x pi / 128) to the nearest whole number, k = 0..64.
extern const uint16_t g_sineTable[65];

struct SAngle {
    uint8_t value = 0;

    constexpr SAngle() = default;
    constexpr SAngle(int v) : value(uint8_t(v)) {}

    int Sin() const;
    int Cos() const { return SAngle(value + 64).Sin(); }
    bool operator==(const SAngle&) const = default;
};

// (length x sin / 256, -(length x cos) / 256), truncated toward zero.
SWorldPos GetHeadingVector(SAngle angle, int length);
SWorldPos GetFineHeadingVector(SAngle angle, int length);
// The heading of an offset, searched on the sine table.
SAngle GetVectorHeading(const SWorldPos& offset);
// The same for fine offsets: large components are first brought to map units.
SAngle GetFineVectorHeading(const SWorldPos& fineOffset);
// `point` turned by `angle` about `centre`.
SWorldPos RotatePoint(const SWorldPos& point, const SWorldPos& centre, SAngle angle);
