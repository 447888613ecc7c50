#include "tools/sample/MessageCatalogueGenerator.h"

#include "tests/support/TempFolder.h"
#include "ui/CMessageCache.h"
#include "ui/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using datakit::Bytes;
using testsupport::TempFolder;

namespace {

std::vector<std::string> SampleTexts()
{
    std::vector<std::string> texts;
    std::string error;
    EXPECT_TRUE(sample::ParseMessageSource(std::string(sample::kMesfileSource, sample::kMesfileSourceSize), texts,
                                           &error))
        << error;
    return texts;
}

// A whole source of numbered lines, with `text` for every message.
std::string SourceOf(const std::vector<std::string>& texts)
{
    std::string s = "# test\n";
    char number[24];
    for (size_t i = 0; i < texts.size(); ++i) {
        std::snprintf(number, sizeof number, "%04zu\t", i);
        s += number + texts[i] + "\n";
    }
    return s;
}

std::string ParseError(const std::string& source)
{
    std::vector<std::string> texts;
    std::string error;
    EXPECT_FALSE(sample::ParseMessageSource(source, texts, &error));
    return error;
}

} // namespace

TEST(MessageCatalogueGenerator, EveryMessageOfTheSampleConvertsAndEveryBlockFits)
{
    std::vector<std::string> texts = SampleTexts();
    ASSERT_EQ(texts.size(), size_t(kMessageCount));
    std::vector<Bytes> blocks;
    std::string error;
    ASSERT_TRUE(sample::BuildMessageBlocks(texts, blocks, &error)) << error;
    ASSERT_EQ(blocks.size(), size_t(kMessageBlockCount));
    for (int b = 0; b < kMessageBlockCount; ++b) {
        const Bytes& block = blocks[size_t(b)];
        EXPECT_LE(block.size(), kMessageBlockMaxSize) << "block " << b;
        EXPECT_EQ(block.size() % 4, 0u);
        // Walking the block message by message gives back its texts in order.
        size_t pos = 0;
        for (int m = g_messageBlockTable[b]; m < GetMessageBlockEnd(b); ++m) {
            ASSERT_LT(pos, block.size()) << "message " << m;
            std::string text(reinterpret_cast<const char*>(block.data() + pos));
            EXPECT_EQ(text, texts[size_t(m)]) << "message " << m;
            pos = (pos + text.size() + 4) & ~size_t(3);
        }
        EXPECT_EQ(pos, block.size()) << "block " << b;
    }
}

TEST(MessageCatalogueGenerator, SampleTextsUseFIAndPOnlyAsMacroCodes)
{
    std::string why;
    std::vector<std::string> texts = SampleTexts();
    for (size_t m = 0; m < texts.size(); ++m) {
        const std::string& text = texts[m];
        EXPECT_TRUE(sample::CheckMessageText(text, &why)) << "message " << m << ": " << why;
    }
}

TEST(MessageCatalogueGenerator, MacroAndConversionCheck)
{
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"FAPAA FIPIQ FUPUB FOPOC IC", true},
        {"%d %5s %-20s %04x %lu 100%%", true},
        {"\xB0\xA1\n\xB3\xAA", true},           // 가 LF 나
        {"\x81\x46\x81\x49\x81\x50", true},     // trail bytes that look like F, I, P
        {"F", false},
        {"FX", false},
        {"PA", false},
        {"PAR", false},
        {"I", false},
        {"ID", false},
        {"Pay", false},
        {"50%", false},
        {"%q", false},
        {"\xB0", false},                         // a lead byte cut short
        {"a\tb", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(sample::CheckMessageText(c.text, &why), c.ok) << c.text;
    }
}

TEST(MessageCatalogueGenerator, SourceFaultsNameTheMessage)
{
    std::vector<std::string> plain(kMessageCount, "메시지");
    std::vector<std::string> texts;
    std::string error;
    ASSERT_TRUE(sample::ParseMessageSource(SourceOf(plain), texts, &error)) << error;
    EXPECT_EQ(texts[0], "\xB8\xDE\xBD\xC3\xC1\xF6");

    struct Case {
        int message;
        std::string text;
        const char* expected;
    } cases[] = {
        {17, "🐋 고래", "message 17: a character that has no CP949 form"},
        {18, "\xFF\xFE", "message 18: a character that has no CP949 form"},
        {19, "Pay", "message 19: a lone 'P'"},
        {20, "끝\\t", "message 20: an unknown escape"},
        {21, std::string(1024, 'a'), "message 21: longer than 1023 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> bad = plain;
        bad[size_t(c.message)] = c.text;
        EXPECT_NE(ParseError(SourceOf(bad)).find(c.expected), std::string::npos) << c.expected;
    }
    std::vector<std::string> shorter(plain.begin(), plain.end() - 1);
    EXPECT_NE(ParseError(SourceOf(shorter)).find("end at 4052"), std::string::npos);
    std::string skipped = SourceOf(plain);
    size_t line100 = skipped.find("0100\t");
    skipped.erase(line100, skipped.find('\n', line100) + 1 - line100);
    EXPECT_NE(ParseError(skipped).find("message 101 where message 100 belongs"), std::string::npos);
    EXPECT_NE(ParseError("12\tshort\n").find("line 1"), std::string::npos);
}

TEST(MessageCatalogueGenerator, ABlockOver4096BytesFailsNamingTheBlock)
{
    std::vector<std::string> texts(kMessageCount, "abc"); // 4 bytes each
    std::vector<Bytes> blocks;
    std::string error;
    ASSERT_TRUE(sample::BuildMessageBlocks(texts, blocks, &error)) << error;
    // Block 1 holds messages 97-155: 59 messages of 72 bytes stored are 4248.
    for (int m = 97; m < 156; ++m)
        texts[size_t(m)] = std::string(68, 'a');
    EXPECT_FALSE(sample::BuildMessageBlocks(texts, blocks, &error));
    EXPECT_NE(error.find("block 1 (messages 97-155) is 4248 bytes"), std::string::npos) << error;
    // Exactly 4096 is allowed: 56 messages of 72 bytes stored, then 24, 20 and 20.
    texts[153] = std::string(23, 'a');
    texts[154] = texts[155] = std::string(19, 'a');
    EXPECT_TRUE(sample::BuildMessageBlocks(texts, blocks, &error)) << error;
    EXPECT_EQ(blocks[1].size(), 4096u);
}

TEST(MessageCatalogueGenerator, TheWrittenCatalogueReadsBackEveryText)
{
    TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteMessageCatalogue(ctx)) << ctx.Error();
    std::vector<std::string> texts = SampleTexts();
    auto cache = std::make_unique<CMessageCache>();
    for (int m = 0; m < kMessageCount; ++m)
        ASSERT_EQ(std::string(cache->GetText(m)), texts[size_t(m)]) << "message " << m;
}
