/*
 * Both functions go through one file-local service object, so callers never name the answering
 * class.
 */
#include "sea/CSeaTown.h"

#include "platform/Service.h"

namespace {

plat::TService<const CSeaTown> s_townsAnswer("towns of the sea");

} // namespace

const CSeaTown& GetSeaTown() { return s_townsAnswer.Get(); }
const CSeaTown* InstallSeaTown(const CSeaTown* town) { return s_townsAnswer.Install(town); }
