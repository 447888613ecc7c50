#pragma once
// The view fixture with the shared pictures of the sample set ("infobox.tv4",
// "infobox2.tv4") in a fresh program folder and the buttons' frame pieces
// loaded and hooked into the view manager; a task that looks at the views
// once a frame (while a modal run goes on), and a part of the frame last
// shown, to compare with a reference picture.
#include "engine/CVivizad.h"
#include "platform/headless/Headless.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "tools/sample/UiPictures.h"
#include "ui/CButtonFramePieces.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace viewtest {

// The two archives, made once per test program.
inline const std::map<std::string, datakit::Bytes>& SharedPictures()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteInfobox(ctx) || !sample::WriteInfobox2(ctx))
            return out;
        for (const char* name : {"infobox.tv4", "infobox2.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

class WidgetTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The wheel is read only with the setting on (the display fixture
        // puts the settings back afterwards).
        g_environment.useWheel = 1;
        ASSERT_EQ(SharedPictures().size(), 2u) << "the sample pictures could not be made";
        for (const auto& [name, bytes] : SharedPictures())
            m_folder.Write(name, bytes);
        m_pieces.Load();
        SViewManagerHooks hooks = g_viewManager.GetHooks();
        hooks.framePieces = &m_pieces;
        g_viewManager.SetHooks(hooks);
    }
    void TearDown() override
    {
        ViewTest::TearDown();
        m_pieces.Release();
    }

    testsupport::TempFolder m_folder;
    CButtonFramePieces m_pieces;
};

// Calls `look` once a frame, before the frame is drawn.
class Watcher : public CVivizad {
public:
    explicit Watcher(std::function<void()> look) : m_look(std::move(look)) { Register(); }
    ~Watcher() override { Unregister(); }
    void Run() override { m_look(); }

private:
    std::function<void()> m_look;
};

// `area` of the frame the display presented last (null before the first).
inline std::shared_ptr<plat::PixelSurface> LastFrameArea(const RECT& area)
{
    const plat::PixelSurface* frame = plat::headless::GetVideo()->GetLastFrame();
    if (!frame)
        return nullptr;
    auto part = plat::PixelSurface::Create(area.right - area.left, area.bottom - area.top, frame->Format());
    plat::CopyRect(*part, POINT{0, 0}, *frame, &area, false);
    return part;
}

// Keeps `area` of the frame shown `frames` frames after it starts looking.
class FrameGrabber : public CVivizad {
public:
    FrameGrabber(int frames, RECT area) : m_left(frames), m_area(area) { Register(); }
    ~FrameGrabber() override { Unregister(); }
    void Run() override
    {
        if (m_left >= 0 && m_left-- == 0)
            picture = LastFrameArea(m_area);
    }
    std::shared_ptr<plat::PixelSurface> picture;

private:
    int m_left;
    RECT m_area;
};

// Ends every loop after `frames` more frames.
class QuitAfter : public CVivizad {
public:
    explicit QuitAfter(int frames) : m_left(frames) { Register(); }
    ~QuitAfter() override { Unregister(); }
    void Run() override
    {
        if (--m_left == 0)
            g_gameState = kGameQuit;
    }

private:
    int m_left;
};

} // namespace viewtest
