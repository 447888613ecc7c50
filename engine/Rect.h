#pragma once
// Rectangle, mapping and interpolation helpers. The output may be the same
// object as an input. Divisions truncate toward zero.
#include "platform/Types.h"

inline bool IsRectEmpty(const RECT& r) { return !(r.left < r.right && r.top < r.bottom); }

int IntersectRects(const RECT* a, const RECT* b, RECT* out);
int ClipRect(const RECT* a, const RECT* b, RECT* out);
RECT* IntersectRectsOrEmpty(RECT* out, const RECT* a, const RECT* b);
RECT* UnionRects(RECT* out, const RECT* a, const RECT* b);
RECT* InflateRectBy(RECT* rect, SIZE d);
RECT* InflateRectAll(RECT* rect, int n);
RECT* InflateRectHorz(RECT* rect, int n);
RECT* InflateRectVert(RECT* rect, int n);
POINT MapPoint(const RECT* from, POINT p, const RECT* to);
int MapRect(const RECT* from, const RECT* r, const RECT* to, RECT* out);
POINT InterpolatePoint(POINT p0, POINT p1, int step, int steps);
RECT* InterpolateRect(RECT* out, const RECT* r0, const RECT* r1, int step, int steps);
RECT* FitRectAspect(RECT* out, SIZE size, const RECT* rect, int precision);
