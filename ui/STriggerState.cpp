/*
 * Defines the shared trigger values for a key's decision, a key's cancel and a silent report; all
 * three carry flag 1 and the point 0, 0, and differ only in their sound.
 */
#include "ui/STriggerState.h"

const STriggerState g_decideTrigger(1, kSoundDecide, POINT{0, 0});
const STriggerState g_cancelTrigger(1, kSoundCancel, POINT{0, 0});

const STriggerState& NoTriggerState()
{
    // Built on the first call, so it is ready even for code that runs while the globals of other
    // files are still being set up. Later calls return the same object.
    static const STriggerState s_none(1, kSoundNone, POINT{0, 0});
    return s_none;
}
