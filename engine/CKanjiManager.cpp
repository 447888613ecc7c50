/*
 * Serves Hangul characters from sets, each made of explicit characters followed by a code range.
 * Counting is done by arithmetic on the range ends, while GetCharacters and GetCharacter both go
 * through Walk, which visits the codes in order. Set data is reached through the virtual GetSet
 * and GetSetCount, so a derived class can supply its own sets and keep the rest.
 */
#include "engine/CKanjiManager.h"

#include "engine/Cp949.h"

#include <cstring>

namespace {

struct BaseSets {
    SKanjiSet sets[20];

    BaseSets()
    {
        // The KS X 1001 Hangul syllables by initial consonant; the last set is empty.
        static const struct {
            uint16_t start, end;
            const char* name;
        } table[19] = {
            {0xB0A1, 0xB1EE, "ㄱ"}, {0xB1EE, 0xB3AA, "ㄲ"}, {0xB3AA, 0xB4D9, "ㄴ"}, {0xB4D9, 0xB5FB, "ㄷ"},
            {0xB5FB, 0xB6F3, "ㄸ"}, {0xB6F3, 0xB8B6, "ㄹ"}, {0xB8B6, 0xB9D9, "ㅁ"}, {0xB9D9, 0xBAFC, "ㅂ"},
            {0xBAFC, 0xBBE7, "ㅃ"}, {0xBBE7, 0xBDCE, "ㅅ"}, {0xBDCE, 0xBEC6, "ㅆ"}, {0xBEC6, 0xC0DA, "ㅇ"},
            {0xC0DA, 0xC2A5, "ㅈ"}, {0xC2A5, 0xC2F7, "ㅉ"}, {0xC2F7, 0xC4AB, "ㅊ"}, {0xC4AB, 0xC5B8, "ㅋ"},
            {0xC5B8, 0xC6C4, "ㅌ"}, {0xC6C4, 0xC7CF, "ㅍ"}, {0xC7CF, 0xC8FF, "ㅎ"},
        };
        for (int i = 0; i < 19; ++i)
            sets[i] = SKanjiSet{table[i].start, table[i].end, Cp949(table[i].name), ""};
        sets[19] = SKanjiSet{0, 0, "", ""};
    }
};

// Trail bytes 0xA1 to 0xFE are characters, 94 to a row; this must agree with the 94 in
// GetRangeCount, or counts and walks would differ.
bool IsRangeCode(uint16_t code)
{
    unsigned trail = code & 0xFF;
    return trail > 0xA0 && trail != 0xFF;
}

} // namespace

const SKanjiSet* CKanjiManager::GetSet(int index)
{
    // Built on the first call and shared by all managers.
    static const BaseSets base;
    return index >= 0 && index < 20 ? &base.sets[index] : nullptr;
}

int CKanjiManager::GetSetCount() { return 20; }

int CKanjiManager::FindSet(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0, n = GetSetCount(); i < n; ++i) {
        const SKanjiSet* s = GetSet(i);
        if (s && s->name && std::strcmp(s->name, name) == 0)
            return i;
    }
    return -1;
}

const char* CKanjiManager::GetSetName(int set)
{
    const SKanjiSet* s = GetSet(set);
    return s ? s->name : nullptr;
}

int CKanjiManager::GetExplicitCount(int set)
{
    const SKanjiSet* s = GetSet(set);
    return s && s->explicitChars ? int(std::strlen(s->explicitChars) / 2) : 0;
}

int CKanjiManager::GetRangeCount(int set)
{
    const SKanjiSet* s = GetSet(set);
    if (!s)
        return 0;
    // For 0xB0A1 to 0xB1EE this is 1 × 94 + 0xEE - 0xA1 = 94 + 77 = 171. The column difference may
    // be negative: 0xB1EE to 0xB3AA gives 188 - 68 = 120.
    return ((s->end >> 8) - (s->start >> 8)) * 94 + (s->end & 0xFF) - (s->start & 0xFF);
}

int CKanjiManager::GetCharacterCount(int set) { return GetExplicitCount(set) + GetRangeCount(set); }

int CKanjiManager::GetMaxCharacterCount()
{
    int most = 0;
    for (int i = 0, n = GetSetCount(); i < n; ++i) {
        int c = GetCharacterCount(i);
        if (c > most)
            most = c;
    }
    return most;
}

template <class F>
int CKanjiManager::Walk(int set, int first, int max, F put)
{
    const SKanjiSet* s = GetSet(set);
    if (!s)
        return 0;
    if (first < 0)
        first = 0;
    int index = 0, taken = 0;
    // Counts each code passed and puts those from `first` on; a false result ends the walk once
    // `max` are taken. With first 2 and max 1, two codes are skipped, the third is put and the
    // walk stops.
    auto offer = [&](uint16_t code) {
        if (index++ >= first && (max < 0 || taken < max)) {
            put(code);
            ++taken;
        }
        return max < 0 || taken < max;
    };
    int explicitCount = GetExplicitCount(set);
    for (int i = 0; i < explicitCount; ++i) {
        if (!offer(Cp949Code(s->explicitChars + 2 * i)))
            return taken;
    }
    // Stepping through plain numbers also meets trail bytes that are no characters; these are
    // skipped without using up an index, so 0xB0FE is followed by 0xB1A1.
    for (unsigned code = s->start; code < s->end; ++code) {
        if (IsRangeCode(uint16_t(code)) && !offer(uint16_t(code)))
            return taken;
    }
    return taken;
}

int CKanjiManager::GetCharacters(int set, char* out, int first, int max)
{
    char* p = out;
    int n = Walk(set, first, max, [&](uint16_t code) {
        if (p) {
            *p++ = char(code >> 8);
            *p++ = char(code & 0xFF);
        }
    });
    if (p)
        *p = 0;
    return n;
}

uint16_t CKanjiManager::GetCharacter(int set, int index)
{
    uint16_t found = 0xFFFF;
    // Walk raises a negative start to 0, so without this test index -1 would give the first
    // character.
    if (index >= 0)
        Walk(set, index, 1, [&](uint16_t code) { found = code; });
    return found;
}

int CKanjiManager::GetSetIndex(int row, int column)
{
    // Row 2, column 3 gives 11; the last key, row 4, column 3, gives 19.
    return row >= 0 && row <= 4 && column >= 0 && column <= 3 ? row * 4 + column : -1;
}
