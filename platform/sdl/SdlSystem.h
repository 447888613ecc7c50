/*
 * Keeps one flag so that SDL is started once and quit only if started.
 */
#pragma once
#include "platform/SystemDriver.h"

namespace plat::sdl {

class SdlSystem final : public SystemDriver {
public:
    bool Start();
    void Stop();
    uint32_t GetTicks() override;
    void Sleep(uint32_t ms) override;

private:
    bool m_started = false;
};

} // namespace plat::sdl
