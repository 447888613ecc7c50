/*
 * Checks the rectangle arithmetic on whole numbers: clipping, growing, mapping between rectangles,
 * interpolating and fitting to an aspect. Most helpers write through an output pointer, and
 * several hand that pointer back so the result can be compared directly.
 */
#include "engine/Rect.h"

#include <gtest/gtest.h>

TEST(Rect, IntersectionOfTouchingRectanglesIsEmpty)
{
    RECT a{0, 0, 10, 10}, b{10, 0, 20, 10}, out;
    // The left edge is max(0, 10) and the right edge min(10, 20), so the width is 0. The result is
    // 0, yet the output is still written.
    EXPECT_EQ(IntersectRects(&a, &b, &out), 0);
    EXPECT_EQ(out, (RECT{10, 0, 10, 10}));
    RECT c{5, 5, 15, 15};
    EXPECT_EQ(ClipRect(&a, &c, &out), 1);
    EXPECT_EQ(out, (RECT{5, 5, 10, 10}));
    EXPECT_EQ(*IntersectRectsOrEmpty(&out, &a, &b), (RECT{0, 0, 0, 0}));
    EXPECT_EQ(*UnionRects(&out, &a, &b), (RECT{0, 0, 20, 10}));
    // The output may be an input.
    RECT d = a;
    IntersectRects(&d, &c, &d);
    EXPECT_EQ(d, (RECT{5, 5, 10, 10}));
}

TEST(Rect, Inflation)
{
    // Each call changes r in place, so every expected value builds on the one before.
    RECT r{10, 10, 20, 20};
    EXPECT_EQ(*InflateRectBy(&r, SIZE{2, 3}), (RECT{8, 7, 22, 23}));
    EXPECT_EQ(*InflateRectAll(&r, -1), (RECT{9, 8, 21, 22}));
    EXPECT_EQ(*InflateRectHorz(&r, 1), (RECT{8, 8, 22, 22}));
    EXPECT_EQ(*InflateRectVert(&r, 2), (RECT{8, 6, 22, 24}));
}

TEST(Rect, Mapping)
{
    RECT from{0, 0, 100, 100}, to{0, 0, 50, 50}, r{10, 10, 100, 100}, out;
    EXPECT_EQ(MapRect(&from, &r, &to, &out), 1);
    EXPECT_EQ(out, (RECT{5, 5, 50, 50}));
    // A rectangle equal to `from` maps exactly, even with sizes that do not divide.
    RECT from3{0, 0, 3, 7}, to3{11, 13, 29, 31};
    EXPECT_EQ(MapRect(&from3, &from3, &to3, &out), 1);
    EXPECT_EQ(out, to3);
    // A mirrored destination maps the clipped part from the mirrored place.
    RECT mirror{99, 0, -1, 100}, left{0, 0, 10, 100};
    // The width is -100, so x 0 maps to 99 and x 10 to 89.
    EXPECT_EQ(MapRect(&from, &left, &mirror, &out), 0); // empty: right < left
    EXPECT_EQ(out, (RECT{99, 0, 89, 100}));
    RECT empty{5, 5, 5, 20};
    out = {1, 2, 3, 4};
    // A source without width cannot be scaled from; the output keeps its old values.
    EXPECT_EQ(MapRect(&empty, &r, &to, &out), 0);
    EXPECT_EQ(out, (RECT{1, 2, 3, 4}));

    EXPECT_EQ(MapPoint(&from, POINT{50, 20}, &to), (POINT{25, 10}));
    EXPECT_EQ(MapPoint(&empty, POINT{50, 20}, &to), (POINT{5, 5}));
}

TEST(Rect, Interpolation)
{
    POINT p0{0, 100}, p1{10, 0};
    EXPECT_EQ(InterpolatePoint(p0, p1, 0, 4), p0);
    EXPECT_EQ(InterpolatePoint(p0, p1, 4, 4), p1);
    // 10 * 1 / 4 is 2.5, cut to 2.
    EXPECT_EQ(InterpolatePoint(p0, p1, 1, 4), (POINT{2, 75}));
    // With no steps to divide by, the end point is the answer.
    EXPECT_EQ(InterpolatePoint(p0, p1, 3, 0), p1);
    RECT r0{0, 0, 10, 10}, r1{10, 20, 30, 40}, out;
    EXPECT_EQ(*InterpolateRect(&out, &r0, &r1, 1, 2), (RECT{5, 10, 20, 25}));
    EXPECT_EQ(*InterpolateRect(&out, &r0, &r1, 1, -1), r1);
}

TEST(Rect, FitAspect)
{
    RECT box{0, 0, 100, 100}, out;
    // The height is 100 * 3 / 4 = 75; half of the 25 left over, cut to 12, goes above.
    EXPECT_EQ(*FitRectAspect(&out, SIZE{4, 3}, &box, 100), (RECT{0, 12, 100, 87}));
    EXPECT_EQ(*FitRectAspect(&out, SIZE{3, 4}, &box, 100), (RECT{12, 0, 87, 100}));
    EXPECT_EQ(*FitRectAspect(&out, SIZE{0, 4}, &box, 100), box);
}
