/*
 * Checks a string with a fixed buffer: Copy and Format cut text to fit, while Assign resizes the
 * buffer to the text.
 */
#include "engine/CString.h"

#include <gtest/gtest.h>

TEST(CString, CopyTruncatesToTheBuffer)
{
    // The capacity includes the terminator, leaving five characters.
    CString s(6, nullptr);
    EXPECT_EQ(s.Copy("0123456789"), 1);
    EXPECT_STREQ(s.GetText(), "01234");
    CString t(6, "abcdefgh");
    EXPECT_STREQ(t.GetText(), "abcde");
    CString none;
    EXPECT_EQ(none.Copy("x"), 0);
}

TEST(CString, AllocateAssignAndCopies)
{
    CString s;
    EXPECT_EQ(s.Allocate(0), 0);
    EXPECT_EQ(s.GetCapacity(), 0);
    EXPECT_EQ(s.Allocate(8), 1);
    EXPECT_STREQ(s.GetText(), "");
    EXPECT_EQ(s.Assign("hello"), 1);
    // Five characters plus the terminator replace the earlier eight.
    EXPECT_EQ(s.GetCapacity(), 6);
    CString c(s);
    EXPECT_STREQ(c.GetText(), "hello");
    s.Assign("bye");
    c = s;
    EXPECT_STREQ(c.GetText(), "bye");
    // Self-assignment must not free the text before copying it.
    c = c;
    EXPECT_STREQ(c.GetText(), "bye");
    EXPECT_EQ(s.Assign(nullptr), 0);
    EXPECT_EQ(s.GetCapacity(), 0);
    CString f(4, nullptr);
    f.Format("%d", 123456);
    EXPECT_STREQ(f.GetText(), "123");
}
