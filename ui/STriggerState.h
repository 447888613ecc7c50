#pragma once
// What set a view off: a key (no position) or the mouse (at a point in the
// triggered view's own co-ordinates), and the sound effect to play for it.
#include "platform/Types.h"

// Sound effects of the toolkit.
enum ToolkitSound : int {
    kSoundDisabled = 2,  // a click on a disabled tab
    kSoundFocusMove = 14,
    kSoundDecide = 15,
    kSoundCancel = 16,
    kSoundNone = 79,
};

struct STriggerState {
    STriggerState() = default;
    STriggerState(int byKey, int sound, POINT at) : flag(byKey), code(sound), position(at) {}
    virtual ~STriggerState() = default;

    int flag = 1;             // 1: by a key, no position; 0: by the mouse
    int code = kSoundDecide;  // the sound effect; kSoundNone is silent
    POINT position{0, 0};
};

// A key's decision and a key's cancel.
extern const STriggerState g_decideTrigger;
extern const STriggerState g_cancelTrigger;

// What a report that no trigger set off carries (a scroll bar that moved, a
// list's choice): by a key, silent, no point.
const STriggerState& NoTriggerState();
