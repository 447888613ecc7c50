#pragma once
// The message window over a headless display and the frame pump, with a
// small "mainbox.tv4" of plain colours, a cursor picture of four coloured
// frames, stand-in persons, and a per-frame watch that sees every frame the
// window presents while it runs.
#include "tests/support/TempFolder.h"
#include "tests/ui/MessagePersonsStandIn.h"
#include "tests/ui/ViewFixture.h"
#include "tools/datakit/Canvas.h"
#include "tools/datakit/PictureWriter.h"
#include "ui/MessageEffects.h"

#include "engine/CVivizad.h"

#include <functional>
#include <memory>

namespace msgtest {

using datakit::Canvas;
using datakit::Rgb;

inline constexpr Rgb kNavy{20, 30, 80};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kPlate{230, 210, 160};
inline constexpr COLORREF kCursorColours[4] = {MakeColourRef(255, 0, 0), MakeColourRef(0, 160, 0),
                                               MakeColourRef(0, 0, 255), MakeColourRef(255, 200, 0)};

inline datakit::Bytes Indexed(const Canvas& c)
{
    datakit::Bytes out;
    EXPECT_TRUE(datakit::BuildIndexedEntry(c, out));
    return out;
}

// The pictures the window reads, laid out as the game's are.
inline datakit::Bytes MainboxFixture()
{
    Canvas frame(176, 224, kNavy);
    frame.FillRect(8, 8, 168, 216, kMagenta);
    frame.Plot(0, 0, kMagenta);
    Canvas plate(464, 128, kNavy);
    plate.FillRect(40, 28, 440, 104, kWhite);
    plate.FillRect(52, 6, 236, 30, kPlate);
    Canvas plain(464, 128, kNavy);
    plain.FillRect(40, 20, 440, 100, kWhite);
    std::vector<datakit::Bytes> entries = {Indexed(frame), Indexed(plate), Indexed(plain)};
    for (int i = 3; i <= 8; ++i)
        entries.push_back(Indexed(Canvas(32, 32, kMagenta)));
    datakit::Bytes archive;
    EXPECT_TRUE(datakit::BuildLw2(entries, {}, archive));
    return archive;
}

// Runs a function at every frame, before the frame is composed: it sees the
// frame presented last.
class CFrameWatch : public CVivizad {
public:
    explicit CFrameWatch(std::function<void(const plat::PixelSurface&)> f) : m_f(std::move(f)) { Register(); }
    void Run() override
    {
        if (const plat::PixelSurface* last = plat::headless::GetVideo()->GetLastFrame())
            m_f(*last);
    }

private:
    std::function<void(const plat::PixelSurface&)> m_f;
};

inline uint32_t PixelAt(const plat::PixelSurface& s, int x, int y)
{
    uint32_t v = 0;
    s.GetPixel(x, y, &v);
    return v;
}

class MessageWindowTest : public viewtest::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_folder = std::make_unique<testsupport::TempFolder>();
        m_folder->Write("mainbox.tv4", MainboxFixture());
        m_cursor.Create(SIZE{32, 128});
        for (int f = 0; f < 4; ++f) {
            RECT r{0, 32 * f, 32, 32 * f + 32};
            m_cursor.FillRect(&r, m_cursor.MakePixel(kCursorColours[f]));
        }
        SetMessageEffects(SMessageEffects{&m_cursor, nullptr});
    }
    void TearDown() override
    {
        SetMessageEffects(SMessageEffects{});
        m_cursor.Release();
        // What a test's clicks left unused does not reach the next test.
        Script("");
        ViewTest::TearDown();
        m_folder.reset();
    }

    // A click (down and up) at each of the frames, over the middle of the screen.
    void Clicks(std::initializer_list<int> frames)
    {
        std::string s = "0 move 320 200\n";
        for (int f : frames)
            s += std::to_string(f) + " button down left\n" + std::to_string(f + 1) + " button up left\n";
        Script(s);
    }
    size_t PendingEvents() const { return plat::headless::GetInput()->GetPendingCount(); }

    std::unique_ptr<testsupport::TempFolder> m_folder;
    CSurface m_cursor;
    CStandInPersons m_persons;
};

} // namespace msgtest
