/*
 * Holds the installed event pictures behind two functions, one to read and one to replace.
 */
#include "game/CEventArt.h"

#include "platform/Service.h"

namespace {

plat::TService<const CEventArt> s_art("pictures of the event screen");

} // namespace

const CEventArt& GetEventArt() { return s_art.Get(); }
const CEventArt* InstallEventArt(const CEventArt* art) { return s_art.Install(art); }
