/*
 * Routes lookup and installation of the mini-games answer through one file-local slot that holds a
 * pointer.
 */
#include "world/CWorldMiniGames.h"

#include "platform/Service.h"

namespace {

plat::TService<const CWorldMiniGames> s_answer("mini-games of the world");

} // namespace

const CWorldMiniGames& GetWorldMiniGames() { return s_answer.Get(); }
const CWorldMiniGames* InstallWorldMiniGames(const CWorldMiniGames* games) { return s_answer.Install(games); }
