/*
 * Keeps one shared record of the borrowed screen effects, with null pointers until it is set.
 */
#include "ui/MessageEffects.h"

namespace {

SMessageEffects s_effects;

} // namespace

const SMessageEffects& GetMessageEffects()
{
    return s_effects;
}

void SetMessageEffects(const SMessageEffects& effects)
{
    s_effects = effects;
}
