#include "sea/SeaAnswers.h"

#include "platform/Service.h"

void CSeaScreenAnswers::RunFleetOrderMenu(int, int) const { plat::FaultUnbuilt("fleet-order menu"); }

void InstallSeaAnswers()
{
    static const CSeaScreenAnswers s_answers;
    InstallScreenSea(&s_answers);
}
