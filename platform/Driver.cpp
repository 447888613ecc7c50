#include "platform/Driver.h"

#include "platform/headless/Headless.h"
#include "platform/sdl/SdlSystem.h"

#include <memory>

namespace plat {
namespace {

struct Backend {
    virtual ~Backend() = default;
    Driver driver{};
};

struct HeadlessBackend final : Backend {
    headless::HeadlessSystem system;
    HeadlessBackend() { driver = {BackendKind::Headless, &system}; }
};

struct SdlBackend final : Backend {
    sdl::SdlSystem system;
    SdlBackend() { driver = {BackendKind::Sdl, &system}; }
    ~SdlBackend() override { system.Stop(); }
    bool Start() { return system.Start(); }
};

std::unique_ptr<Backend> g_backend;

} // namespace

bool StartDriver(BackendKind kind)
{
    g_backend.reset();
    if (kind == BackendKind::Sdl) {
        auto sdl = std::make_unique<SdlBackend>();
        if (sdl->Start()) {
            g_backend = std::move(sdl);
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
    return d.kind == BackendKind::Headless ? static_cast<HeadlessSystem*>(d.system) : nullptr;
}

} // namespace headless
} // namespace plat
