#pragma once
#include "platform/SystemDriver.h"

namespace plat::headless {

// A clock that moves only when the program waits: runs are exact and repeatable.
class HeadlessSystem final : public SystemDriver {
public:
    uint32_t GetTicks() override { return m_now; }
    void Sleep(uint32_t ms) override { m_now += ms; }

    void SetTicks(uint32_t now) { m_now = now; }

private:
    uint32_t m_now = 0;
};

} // namespace plat::headless
