/*
 * One file-local slot holds the installed screens; install them before the first GetGameScreens
 * call.
 */
#include "game/CGameScreens.h"

#include "platform/Service.h"

namespace {

plat::TService<const CGameScreens> s_answer("screens of the game");

} // namespace

const CGameScreens& GetGameScreens() { return s_answer.Get(); }
const CGameScreens* InstallGameScreens(const CGameScreens* screens) { return s_answer.Install(screens); }
