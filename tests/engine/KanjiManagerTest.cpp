/*
 * Checks the manager that offers Hangul for input in sets, one for each leading consonant and a
 * last one without characters. A set is found by name or index, and its characters are read singly
 * or as a page of two-byte codes. The base class's sets are compared with the full KS X 1001
 * order, and a derived manager then adds sets with characters listed one by one, which the same
 * reading methods must handle.
 */
#include "engine/CKanjiManager.h"
#include "engine/Cp949.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(KanjiManager, ConsonantSetsHoldTheHangulOfKsX1001)
{
    CKanjiManager m;
    ASSERT_EQ(m.GetSetCount(), 20);
    const int counts[19] = {171, 120, 141, 128, 86, 127, 129, 129, 73, 163, 86, 208, 135, 82, 112, 107, 106, 105, 142};
    const char* names[19] = {"ㄱ", "ㄲ", "ㄴ", "ㄷ", "ㄸ", "ㄹ", "ㅁ", "ㅂ", "ㅃ", "ㅅ",
                             "ㅆ", "ㅇ", "ㅈ", "ㅉ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"};
    std::vector<uint16_t> all;
    for (int i = 0; i < 19; ++i) {
        EXPECT_STREQ(m.GetSetName(i), Cp949(names[i]));
        EXPECT_EQ(m.FindSet(Cp949(names[i])), i);
        EXPECT_EQ(m.GetRangeCount(i), counts[i]) << i;
        EXPECT_EQ(m.GetExplicitCount(i), 0);
        // Two bytes for each character and one for the closing zero.
        std::vector<char> text(2 * size_t(counts[i]) + 1);
        // A count of -1 means up to the end of the set.
        ASSERT_EQ(m.GetCharacters(i, text.data(), 0, -1), counts[i]) << i;
        // With no output buffer the characters are only counted, so a caller can size its buffer
        // first.
        ASSERT_EQ(m.GetCharacters(i, nullptr, 0, -1), counts[i]);
        for (int k = 0; k < counts[i]; ++k) {
            uint16_t code = Cp949Code(&text[2 * size_t(k)]);
            EXPECT_EQ(m.GetCharacter(i, k), code);
            // Every syllable of the set starts with the set's consonant.
            char32_t u = plat::Cp949ToUnicode(code);
            ASSERT_GE(u, 0xAC00u);
            // Unicode gives each leading consonant 21 vowels times 28 endings, or 588 syllables.
            // For 나, U+B098, the distance is 1176, and 1176 / 588 = 2, the index of ㄴ.
            EXPECT_EQ(int(u - 0xAC00) / 588, i) << std::hex << code;
            all.push_back(code);
        }
        EXPECT_EQ(text[2 * size_t(counts[i])], 0);
    }
    // Together they are the 2,350 syllables, 94 for each lead byte B0-C8, in code order.
    ASSERT_EQ(all.size(), 2350u);
    // Walking the joined sets in code order also proves that no syllable is missing, doubled or
    // placed in a neighbouring set.
    size_t k = 0;
    for (int lead = 0xB0; lead <= 0xC8; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            EXPECT_EQ(all[k++], lead << 8 | trail);
    EXPECT_EQ(m.GetMaxCharacterCount(), 208);
}

TEST(KanjiManager, EmptySetAndBounds)
{
    CKanjiManager m;
    EXPECT_EQ(m.FindSet(""), 19);
    // Set 19 exists but is empty, unlike index 20, for which GetSet returns nullptr.
    EXPECT_EQ(m.GetCharacterCount(19), 0);
    EXPECT_EQ(m.FindSet(nullptr), -1);
    EXPECT_EQ(m.FindSet("x"), -1);
    EXPECT_EQ(m.GetSet(20), nullptr);
    EXPECT_EQ(m.GetSet(-1), nullptr);
    EXPECT_EQ(m.GetSetName(20), nullptr);
    // 0xFFFF is the answer for a position outside the set. Set 0 has 171 characters, so 170 is the
    // last valid one.
    EXPECT_EQ(m.GetCharacter(0, -1), 0xFFFF);
    EXPECT_EQ(m.GetCharacter(0, 171), 0xFFFF);
    EXPECT_EQ(m.GetCharacter(0, 0), 0xB0A1);
    // A row holds 94 codes, so position 170 is 76 places into the second row: 0xA1 + 76 = 0xED.
    EXPECT_EQ(m.GetCharacter(0, 170), 0xB1ED);
}

TEST(KanjiManager, GetCharactersPagesThroughASet)
{
    CKanjiManager m;
    char out[2 * 66 + 1];
    // The ㅇ set, from its third row of eleven on: 66 at most.
    EXPECT_EQ(m.GetCharacters(11, out, 22, 66), 66);
    EXPECT_EQ(Cp949Code(out), m.GetCharacter(11, 22));
    // Only 208 - 198 = 10 characters remain. They fill 20 bytes, and the closing zero follows in
    // out[20].
    EXPECT_EQ(m.GetCharacters(11, out, 198, 66), 10);
    EXPECT_EQ(out[20], 0);
    // A start past the end gives an empty text, so an old page does not stay in the buffer.
    EXPECT_EQ(m.GetCharacters(11, out, 300, 66), 0);
    EXPECT_EQ(out[0], 0);
}

// A manager with a set of explicit characters, as the name pad has.
class SymbolManager : public CKanjiManager {
public:
    const SKanjiSet* GetSet(int index) override
    {
        // Equal range ends mean no range at all, so the three listed characters are the whole set.
        // The sets are static because GetSet hands out their address.
        static const SKanjiSet symbols{0, 0, Cp949("기호"), Cp949("ＡＢ！")};
        // The upper end is not included: 0xB0A1 to 0xB0A4 gives three codes, and with the star the
        // set counts four.
        static const SKanjiSet mixed{0xB0A1, 0xB0A4, "mix", Cp949("★")};
        if (index == 20)
            return &symbols;
        if (index == 21)
            return &mixed;
        return CKanjiManager::GetSet(index);
    }
    int GetSetCount() override { return 22; }
};

TEST(KanjiManager, ExplicitCharactersComeFirst)
{
    SymbolManager m;
    EXPECT_EQ(m.FindSet(Cp949("기호")), 20);
    EXPECT_EQ(m.GetCharacterCount(20), 3);
    EXPECT_EQ(m.GetCharacterCount(21), 4);
    char out[16];
    EXPECT_EQ(m.GetCharacters(21, out, 0, -1), 4);
    EXPECT_STREQ(out, Cp949("★가각간"));
    // Positions run on across both parts, so starting at 1 skips the star and begins with the
    // range.
    EXPECT_EQ(m.GetCharacters(21, out, 1, 2), 2);
    EXPECT_STREQ(out, Cp949("가각"));
    EXPECT_EQ(m.GetCharacter(20, 2), Cp949Code(Cp949("！")));
}

TEST(KanjiManager, SetKeyGrid)
{
    // The index is four times the first argument plus the second: (2, 1) gives 9 and (4, 3) gives
    // 19. The first runs from 0 to 4 and the second from 0 to 3.
    EXPECT_EQ(CKanjiManager::GetSetIndex(0, 0), 0);
    EXPECT_EQ(CKanjiManager::GetSetIndex(4, 3), 19);
    EXPECT_EQ(CKanjiManager::GetSetIndex(2, 1), 9);
    EXPECT_EQ(CKanjiManager::GetSetIndex(5, 0), -1);
    EXPECT_EQ(CKanjiManager::GetSetIndex(0, 4), -1);
    EXPECT_EQ(CKanjiManager::GetSetIndex(-1, 0), -1);
}

} // namespace
