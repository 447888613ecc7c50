/*
 * One file-local slot links whoever installs the sea scenes with their callers.
 */
#include "game/CGameSea.h"

#include "platform/Service.h"

namespace {

plat::TService<const CGameSea> s_answer("sea scenes of the game");

} // namespace

const CGameSea& GetGameSea() { return s_answer.Get(); }
const CGameSea* InstallGameSea(const CGameSea* sea) { return s_answer.Install(sea); }
