/*
 * Checks the conversion of UTF-8 literals to CP949, whose results stay at a fixed address, and the
 * rules that split such text into characters.
 */
#include "engine/Cp949.h"

#include <gtest/gtest.h>

#include <string>

TEST(Cp949, LiteralsAreConvertedOnceAndKept)
{
    const char* a = Cp949("결정");
    EXPECT_STREQ(a, "\xB0\xE1\xC1\xA4");
    std::string copy = "결정";
    // The copy lies at another address, so the match must be made by text, not by pointer.
    EXPECT_EQ(Cp949(copy.c_str()), a); // same text, same converted text
    for (int i = 0; i < 200; ++i)
        Cp949(std::to_string(i).c_str()); // others added later leave it in place
    EXPECT_STREQ(a, "\xB0\xE1\xC1\xA4");
    EXPECT_STREQ(Cp949("abc 123"), "abc 123");
    EXPECT_STREQ(Cp949("TalveranoⅣ"), "Talverano\xA5\xB3");
    EXPECT_EQ(Cp949(nullptr), nullptr);
}

TEST(Cp949, CharacterRules)
{
    EXPECT_TRUE(IsCp949LeadByte(0xA1));
    EXPECT_TRUE(IsCp949LeadByte(0xC8));
    EXPECT_FALSE(IsCp949LeadByte(0xC9));
    EXPECT_TRUE(IsCp949LeadByte(0xCA));
    EXPECT_TRUE(IsCp949LeadByte(0xFD));
    EXPECT_FALSE(IsCp949LeadByte(0xFE));
    EXPECT_FALSE(IsCp949LeadByte(0x81));
    EXPECT_FALSE(IsCp949LeadByte(0xA0));
    EXPECT_EQ(Cp949CharLength("\xB0\xA1"), 2);
    // A lead byte before the terminator counts as one, so stepping never skips the end.
    EXPECT_EQ(Cp949CharLength("\xB0"), 1);
    EXPECT_EQ(Cp949CharLength("a"), 1);
    EXPECT_EQ(Cp949CharLength(""), 0);
    EXPECT_EQ(Cp949Code("\xB0\xA1"), 0xB0A1);
}
