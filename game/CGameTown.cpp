/*
 * The installed towns sit in one file-local slot, reached through these two functions.
 */
#include "game/CGameTown.h"

#include "platform/Service.h"

namespace {

plat::TService<const CGameTown> s_answer("towns of the game");

} // namespace

const CGameTown& GetGameTown() { return s_answer.Get(); }
const CGameTown* InstallGameTown(const CGameTown* town) { return s_answer.Install(town); }
