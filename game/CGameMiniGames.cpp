/*
 * Keeps the installed mini-games in one file-local slot, which InstallGameMiniGames fills and
 * GetGameMiniGames reads.
 */
#include "game/CGameMiniGames.h"

#include "platform/Service.h"

namespace {

plat::TService<const CGameMiniGames> s_answer("mini-games of the event scripts");

} // namespace

const CGameMiniGames& GetGameMiniGames() { return s_answer.Get(); }
const CGameMiniGames* InstallGameMiniGames(const CGameMiniGames* games) { return s_answer.Install(games); }
