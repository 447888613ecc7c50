/*
 * Fills the new-game record with a hero's built-in names, force name and birthday, cutting each
 * text to its fixed field.
 */
#include "world/SGameSeed.h"

#include "world/CForce.h"
#include "engine/Cp949.h"
#include "world/CPerson.h"

#include <cstring>

namespace {

struct SHeroDefaults {
    uint8_t force, birthMonth, birthDay;
};
constexpr SHeroDefaults kHeroDefaults[kHeroCount] = {{0, 2, 4},   {2, 6, 11}, {1, 7, 19}, {3, 5, 6},
                                                     {20, 10, 16}, {13, 4, 24}, {21, 0, 7}};

// A text cut to what the field holds (never through a character).
void CopyText(char* field, size_t size, const char* text)
{
    // Zeroing the whole field first supplies the terminator and leaves a null text as an empty
    // string.
    std::memset(field, 0, size);
    if (!text)
        return;
    size_t n = 0;
    while (text[n]) {
        // A lead byte right before the terminator counts as one byte, so the loop cannot step over
        // the end of the text.
        size_t len = IsCp949LeadByte(static_cast<unsigned char>(text[n])) && text[n + 1] ? 2 : 1;
        // One byte stays free for the terminator: in a 17-byte field with 15 bytes taken, a
        // two-byte character no longer fits and the copy ends at 15.
        if (n + len >= size)
            break;
        n += len;
    }
    std::memcpy(field, text, n);
}

} // namespace

void SGameSeed::SetDefaults(int hero, int fairPlayFlag)
{
    if (hero < 0 || hero >= kHeroCount)
        hero = 0;
    fairPlay = fairPlayFlag;
    protagonist = hero;
    // The parts in the order the name is read: first, middle, family.
    SPersonNameParts names = GetPersonNameParts(hero);
    CopyText(firstName, sizeof firstName, names.first);
    CopyText(secondName, sizeof secondName, names.middle);
    CopyText(thirdName, sizeof thirdName, names.family);
    const SHeroDefaults& d = kHeroDefaults[hero];
    CopyText(forceName, sizeof forceName, GetForceName(d.force));
    birthMonth = d.birthMonth;
    birthDay = d.birthDay;
    for (int& s : goodSkills)
        s = kNoGoodSkill;
    // Cleared with the rest, so a data source has to be set after this call.
    worldData = nullptr;
}
