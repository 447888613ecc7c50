/*
 * Forwards lookup and installation of the screens' answer to one file-local service slot.
 */
#include "world/CWorldScreens.h"

#include "platform/Service.h"

namespace {

plat::TService<const CWorldScreens> s_answer("screens of the world");

} // namespace

const CWorldScreens& GetWorldScreens() { return s_answer.Get(); }
const CWorldScreens* InstallWorldScreens(const CWorldScreens* screens) { return s_answer.Install(screens); }
