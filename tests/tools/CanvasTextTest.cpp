/*
 * Draws Korean text on small canvases and scans them pixel by pixel, once with coloured text
 * inside an area and once with centred black text. The colours must match exactly, while the pixel
 * counts only have to pass a minimum. Both parts share one style object, so the second changes
 * just the colour and the centring.
 */
#include "tools/datakit/CanvasText.h"
#include "tools/datakit/PictureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using datakit::Rgb;

TEST(CanvasText, WritesTheGamesTextInExactColours)
{
    const Rgb paper{30, 60, 90};
    datakit::Canvas c(200, 60, paper);
    RECT area{10, 10, 190, 50};
    datakit::TextStyle style;
    style.colour = Rgb{250, 240, 10};
    std::string error;
    ASSERT_TRUE(datakit::WriteText(c, area, "항구에 도착했다. 「무역」", style, &error)) << error;
    int ink = 0, shadow = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Rgb p = c.At(x, y);
            // The right and bottom edges count as inside, so x = 190 and y = 50 may still carry
            // ink or shadow.
            bool inside = x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
            if (p == style.colour) {
                ++ink;
            } else if (p == Rgb{0, 0, 0}) {
                ++shadow;
            } else {
                // A blended edge pixel would be neither ink, shadow nor paper and stops the test
                // here.
                ASSERT_EQ(p, paper) << x << "," << y;
            }
            if (!(p == paper)) {
                ASSERT_TRUE(inside) << x << "," << y;
            }
        }
    EXPECT_GT(ink, 150);
    EXPECT_GT(shadow, 100);
    // Three colours: the picture can be an indexed entry.
    datakit::Bytes entry;
    EXPECT_TRUE(datakit::BuildIndexedEntry(c, entry, &error)) << error;

    // Black text gets the light grey shadow; centred text sits in the middle.
    datakit::Canvas w(100, 40, Rgb{255, 255, 255});
    style.colour = Rgb{0, 0, 0};
    style.centred = true;
    ASSERT_TRUE(datakit::WriteText(w, RECT{0, 0, 100, 40}, "시작", style, &error)) << error;
    // left and right start at the opposite ends, so the first black pixel sets both.
    int grey = 0, left = 100, right = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            if (w.At(x, y) == Rgb{0xD0, 0xD0, 0xD0})
                ++grey;
            if (w.At(x, y) == Rgb{0, 0, 0}) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(grey, 10);
    EXPECT_GE(left, 38);  // the two syllables take (100 - 24) / 2 = 38 .. 62
    // 62 is one past the text's last column.
    EXPECT_LT(right, 62);
}

} // namespace
