/*
 * Gives out and replaces the sea answer through a single file-local service slot.
 */
#include "world/CWorldSea.h"

#include "platform/Service.h"

namespace {

plat::TService<const CWorldSea> s_answer("sea of the world");

} // namespace

const CWorldSea& GetWorldSea() { return s_answer.Get(); }
const CWorldSea* InstallWorldSea(const CWorldSea* sea) { return s_answer.Install(sea); }
