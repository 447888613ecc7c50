#pragma once
// The view fixture with the screen effects loaded over the sample set's
// pictures of the effects, the message window and the buttons.
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "tools/sample/UiPictures.h"
#include "ui/CScreenEffect.h"

#include <map>
#include <string>

namespace viewtest {

inline const std::map<std::string, datakit::Bytes>& EffectPictures()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteScreenEffectPictures(ctx) || !sample::WriteMainbox(ctx) || !sample::WriteInfobox(ctx))
            return out;
        for (const char* name : {"ScEffect.tv4", "mainbox.tv4", "infobox.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

class EffectTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_EQ(EffectPictures().size(), 3u) << "the sample pictures could not be made";
        for (const auto& [name, bytes] : EffectPictures())
            m_folder.Write(name, bytes);
        ASSERT_EQ(g_screenEffect.Load(), 1);
    }
    void TearDown() override
    {
        g_screenEffect.Release();
        ViewTest::TearDown();
    }

    // The colour of a pixel of the last frame shown.
    static COLORREF Shown(int x, int y)
    {
        uint32_t v = 0;
        plat::headless::GetVideo()->GetLastFrame()->GetPixel(x, y, &v);
        uint8_t r, g, b;
        plat::PixelToRgb(plat::headless::GetVideo()->GetLastFrame()->Format(), v, &r, &g, &b);
        return MakeColourRef(r, g, b);
    }

    testsupport::TempFolder m_folder;
};

} // namespace viewtest
