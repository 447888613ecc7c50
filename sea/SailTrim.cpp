#include "sea/SailTrim.h"

#include "world/CFleetElement.h"

void SetSailAngleHalfway(SAngle heading, SAngle wind)
{
    int d = (wind.value - heading.value) & 0xFF;
    int half = d <= 128 ? d / 2 : -((256 - d) / 2);
    // Wind from dead astern (d = 128) would give 64; the setter keeps the
    // sail at 63.
    GetFleetElement()->GetPlayerFleetData()->SetSailAngle(SAngle(half));
}
