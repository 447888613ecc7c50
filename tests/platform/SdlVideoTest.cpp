// The SDL backend where there is no display: SDL's own fallbacks, the
// offscreen and dummy drivers, show nothing and count as no display, so
// that no window opens unseen and a message still reaches the terminal.
#include "platform/Driver.h"
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace plat;

namespace {

// Sets or clears one variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(SdlVideo, NoDisplayEvenWhereSdlFallsBackToAnInvisibleDriver)
{
    // No driver asked for: SDL falls back by itself.
    for (const char* driver : {static_cast<const char*>(nullptr), "offscreen", "dummy"}) {
        SCOPED_TRACE(driver ? driver : "SDL's own choice");
        ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
            videoDriver("SDL_VIDEODRIVER", driver), audioDriver("SDL_AUDIODRIVER", "dummy");
        sdl::InstallSdlBackend();
        ASSERT_TRUE(StartDriver(BackendKind::Sdl));
        VideoDriver* video = GetDriver().video;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(video->IsAvailable());
        EXPECT_FALSE(video->OpenWindow("Forvik", 640, 480, false));
        EXPECT_FALSE(video->IsWindowOpen());
        // No box can be shown: the text goes to the terminal and a question
        // counts as refused.
        EXPECT_EQ(video->ShowMessage("title", "the text", MessageButtons::YesNo, MessageIcon::Warning), kAnswerNo);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("no display"), std::string::npos) << told;
        EXPECT_NE(told.find("title: the text"), std::string::npos) << told;
        StopDriver();
    }
    InstallWindowBackend(nullptr);
    EXPECT_FALSE(StartDriver(BackendKind::Sdl)) << "no windowed backend installed";
    EXPECT_EQ(GetDriver().kind, BackendKind::Headless);
}
