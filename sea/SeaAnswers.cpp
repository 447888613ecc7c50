#include "sea/SeaAnswers.h"

#include "platform/Service.h"
#include "sea/CSeaItemMapGrid.h"

void CSeaScreenAnswers::RunFleetOrderMenu(int, int) const { plat::FaultUnbuilt("fleet-order menu"); }

void InstallSeaAnswers()
{
    static CSeaItemMapGrid s_grid;
    static const CSeaScreenAnswers s_answers;
    InstallItemMapGrid(&s_grid);
    InstallScreenSea(&s_answers);
}
