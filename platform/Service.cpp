/*
 * Records each service slot as it is constructed, and stops the program with a message on stderr
 * when a needed answer is absent.
 */
#include "platform/Service.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

std::vector<const CServiceSlot*>& Slots()
{
    // Built on first use, so slots constructed during any file's static set-up find it ready.
    static std::vector<const CServiceSlot*> slots;
    return slots;
}

} // namespace

CServiceSlot::CServiceSlot(const char* name) : m_name(name)
{
    Slots().push_back(this);
}

const std::vector<const CServiceSlot*>& CServiceSlot::All()
{
    return Slots();
}

void CServiceSlot::FaultUnanswered() const
{
    std::fprintf(stderr, "tv4: nothing answers the %s: its service was never installed\n", m_name);
    std::abort();
}

void FaultUnbuilt(const char* what)
{
    std::fprintf(stderr, "tv4: the %s is not built yet\n", what);
    std::abort();
}

} // namespace plat
