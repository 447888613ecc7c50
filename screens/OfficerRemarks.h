#pragma once
// What an officer says of himself when the pointer rests on his cabin on the
// posts screen: a numbered message chosen by the screen's remark mode, his
// health, his mood, his post and whether a sea battle is under way.

// The posts screen's remark modes.
enum CabinRemarkMode : int {
    kRemarkNormal = 0,
    kRemarkRestlessShown = 1, // the restless officers step forward
    kRemarkAfterRestless = 2, // the screen after it
};

// The message number, or -1 when the person has nothing to say.
int GetOfficerRemarkNumber(int person, int remarkMode);
// Its text, still to be expanded with the person as the speaker; null when
// he has nothing to say.
const char* GetOfficerRemark(int person, int remarkMode);
// The restless remark of persons 18, 17, 25, 14, 23, 9, 37 and 34; -1 for
// everyone else.
int GetRestlessRemark(int person);
