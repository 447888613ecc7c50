/*
 * Checks that a surface written as a PNG comes back with the same colours, and that a frame
 * capture stores the right image under each frame number. Pixels are read back through libpng, so
 * the colour check does not depend on the encoder's own idea of its output. The capture test then
 * takes EncodePng as its measure and compares whole files byte for byte.
 */
#include "platform/image/PngWriter.h"
#include "platform/FrameCapture.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

using namespace plat;

namespace {

// Decodes a PNG in memory to 8-bit RGB.
bool DecodeRgb(const std::vector<uint8_t>& png, int* w, int* h, std::vector<uint8_t>* rgb)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return false;
    // Set after the header is read, since that call fills in the file's own format, and before the
    // size is taken, which depends on it: 3 × 2 pixels in RGB need 18 bytes.
    image.format = PNG_FORMAT_RGB;
    rgb->resize(PNG_IMAGE_SIZE(image));
    *w = int(image.width);
    *h = int(image.height);
    // A row stride of 0 means rows packed without padding, so the caller finds pixel i at 3 * i.
    return png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr) != 0;
}

} // namespace

TEST(PngWriter, WritesEachPixelsColour)
{
    for (const PixelFormat& format : {Format565(), Format555()}) {
        auto s = PixelSurface::Create(3, 2, format);
        // The last colour is chosen to survive five-bit channels exactly: 239 is kept as 29 and
        // widens back to 29 * 8 + 7 = 239.
        const uint8_t colours[6][3] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {239, 16, 231}};
        for (int i = 0; i < 6; ++i)
            s->SetPixel(i % 3, i / 3, RgbToPixel(format, colours[i][0], colours[i][1], colours[i][2]));
        std::vector<uint8_t> png;
        ASSERT_TRUE(EncodePng(*s, png));
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(DecodeRgb(png, &w, &h, &rgb));
        ASSERT_EQ(w, 3);
        ASSERT_EQ(h, 2);
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(rgb[size_t(3 * i + c)], colours[i][c]) << "pixel " << i << " channel " << c;
    }
}

TEST(PngWriter, WritesAFileAndRefusesALostSurface)
{
    testsupport::TempFolder folder;
    auto s = PixelSurface::Create(4, 4, Format565(), MemoryKind::Video);
    ASSERT_TRUE(WritePng(*s, folder.PathOf("a.png")));
    datakit::Bytes data = folder.Read("a.png");
    ASSERT_GE(data.size(), 8u);
    EXPECT_EQ(png_sig_cmp(data.data(), 0, 8), 0);
    s->MarkLost();
    EXPECT_FALSE(WritePng(*s, folder.PathOf("b.png")));
}

// A run of equal frames shares one encoding; any change of a pixel or of the
// pixel format is encoded afresh.
TEST(FrameCapture, EncodesOnlyWhatChanged)
{
    testsupport::TempFolder folder;
    FrameCapture capture;
    EXPECT_FALSE(capture.Write(*PixelSurface::Create(2, 2, Format565())));
    capture.Start(folder.PathOf(""));
    auto a = PixelSurface::Create(4, 3, Format565());
    a->SetPixel(1, 1, RgbToPixel(Format565(), 255, 0, 0));
    auto b = PixelSurface::Create(4, 3, Format565());
    b->SetPixel(1, 1, RgbToPixel(Format565(), 255, 0, 0));
    b->SetPixel(3, 2, RgbToPixel(Format565(), 0, 0, 255));
    // c takes b's raw pixel values, not its colours, so the two differ in format alone.
    auto c = PixelSurface::Create(4, 3, Format555());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            uint32_t pixel = 0;
            b->GetPixel(x, y, &pixel);
            c->SetPixel(x, y, pixel);
        }
    for (auto* frame : {a.get(), a.get(), b.get(), c.get()})
        ASSERT_TRUE(capture.Write(*frame));
    EXPECT_EQ(capture.Written(), 4);
    std::vector<uint8_t> expected[4];
    // Frames 0 and 1 are both a: the repeated frame still counts as written and has a file of its
    // own.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(EncodePng(i < 2 ? *a : i == 2 ? *b : *c, expected[i]));
    for (int i = 0; i < 4; ++i) {
        datakit::Bytes file = folder.Read("frame000" + std::to_string(i) + ".png");
        EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.end()), expected[i]) << "frame " << i;
    }
    EXPECT_NE(expected[2], expected[3]);
}
