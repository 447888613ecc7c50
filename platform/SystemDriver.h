#pragma once
// The clock and the other process-wide services of a backend.
#include <cstdint>

namespace plat {

class SystemDriver {
public:
    virtual ~SystemDriver() = default;

    // Milliseconds since the backend started; wraps like a 32-bit tick count.
    virtual uint32_t GetTicks() = 0;
    // Waits at least `ms` milliseconds. The headless backend advances its
    // virtual clock instead of sleeping, so paced loops run at full speed.
    virtual void Sleep(uint32_t ms) = 0;
};

} // namespace plat
