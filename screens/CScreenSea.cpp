/*
 * Holds the installed CScreenSea in one file-local service that both free functions go through.
 */
#include "screens/CScreenSea.h"

#include "platform/Service.h"

namespace {

plat::TService<const CScreenSea> s_answer("sea of the screens");

} // namespace

const CScreenSea& GetScreenSea() { return s_answer.Get(); }
const CScreenSea* InstallScreenSea(const CScreenSea* sea) { return s_answer.Install(sea); }
