/*
 * Owns the single running backend and hands out its drivers. A windowed backend comes from the
 * installed maker; the headless one is built here and also stands in when the maker is absent or
 * returns null. References from GetDriver end with the backend, at the next StartDriver or
 * StopDriver.
 */
#include "platform/Driver.h"

#include "platform/headless/Headless.h"

namespace plat {
namespace {

struct HeadlessBackend final : Backend {
    headless::HeadlessSystem system;
    // Built from `system`, which therefore has to be declared before it.
    headless::HeadlessAudio audio{system};
    headless::HeadlessVideo video;
    headless::HeadlessInput input;
    HeadlessBackend() { driver = {BackendKind::Headless, &system, &audio, &video, &input}; }
};

WindowBackendMaker g_windowMaker = nullptr;
std::unique_ptr<Backend> g_backend;

} // namespace

void InstallWindowBackend(WindowBackendMaker make) { g_windowMaker = make; }

bool StartDriver(BackendKind kind)
{
    // The old backend is destroyed before the new one is made, so the two do not overlap.
    g_backend.reset();
    if (kind == BackendKind::Sdl && g_windowMaker) {
        if (auto window = g_windowMaker()) {
            g_backend = std::move(window);
            return true;
        }
    }
    g_backend = std::make_unique<HeadlessBackend>();
    return kind == BackendKind::Headless;
}

void StopDriver() { g_backend.reset(); }

Driver& GetDriver()
{
    if (!g_backend)
        g_backend = std::make_unique<HeadlessBackend>();
    return g_backend->driver;
}

namespace headless {

HeadlessSystem* GetSystem()
{
    Driver& d = GetDriver();
    // The kind is what makes the downcast valid; another backend gives null.
    return d.kind == BackendKind::Headless ? static_cast<HeadlessSystem*>(d.system) : nullptr;
}

HeadlessAudio* GetAudio()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessAudio*>(d.audio) : nullptr;
}

HeadlessVideo* GetVideo()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessVideo*>(d.video) : nullptr;
}

HeadlessInput* GetInput()
{
    Driver& d = GetDriver();
    return d.kind == BackendKind::Headless ? static_cast<HeadlessInput*>(d.input) : nullptr;
}

} // namespace headless
} // namespace plat
