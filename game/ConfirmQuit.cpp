/*
 * Picks the question by the fair-play flag and the way of asking by the argument, and reduces
 * either kind of answer to 1 or 0.
 */
#include "game/ConfirmQuit.h"

#include "engine/CMainWindow.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "ui/GameState.h"
#include "ui/MessageCatalogue.h"
#include "world/CWorldHost.h"

#include <string>

namespace {

constexpr int kFairPlayQuestion = 340;
constexpr int kQuestion = 341;

} // namespace

int ConfirmQuit(int withOwner)
{
    if (g_gameState != kGamePlaying)
        return 1;
    int message = g_game.IsFairPlay() ? kFairPlayQuestion : kQuestion;
    if (!withOwner)
        return GetWorldHost().AskYesNoById(message) ? 1 : 0;
    std::string text = GetMessageText(message);
    // The warning icon goes with the fair-play question in the message box; the in-game question
    // takes only the message number.
    plat::MessageIcon icon = message == kFairPlayQuestion ? plat::MessageIcon::Warning : plat::MessageIcon::None;
    return plat::GetDriver().video->ShowMessage(kProgramTitle, text.c_str(), plat::MessageButtons::YesNo, icon) ==
                   plat::kAnswerYes
               ? 1
               : 0;
}
