// Particles fitted to the word before them, and the ring of formatted texts.
#include "ui/CRingStringBuffer.h"
#include "ui/Particle.h"

#include "engine/Cp949.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Utf8(const char* cp949) { return plat::Cp949ToUtf8(cp949); }

TEST(Particle, FitsTheWordBeforeIt)
{
    struct Case {
        const char* word; // UTF-8
        int kind;
        const char* particle;
    };
    const Case cases[] = {
        // 가/이 after a vowel or a final consonant
        {"바다", kParticleSubject, "가"},
        {"선장", kParticleSubject, "이"},
        {"가", kParticleSubject, "가"},
        {"각", kParticleSubject, "이"},
        // 는/은, 를/을, 와/과
        {"리스보아", kParticleTopic, "는"},
        {"항구", kParticleObject, "를"},
        {"함선", kParticleObject, "을"},
        {"후추", kParticleAnd, "와"},
        {"비단", kParticleAnd, "과"},
        {"세비야", kParticleAndOf, "와의"},
        {"베네치아", kParticleQuote, "라고"},
        {"제노바공국", kParticleCalled, "이라는"},
        // 로/으로: after a vowel 로; after a listed final ㄹ still 로; after
        // any other final consonant, an unlisted ㄹ too, 으로
        {"마르세유", kParticleTo, "로"},
        {"갈", kParticleTo, "로"},
        {"서울", kParticleFrom, "로부터"},
        {"이스탄불", kParticleToOf, "로의"},
        {"걸", kParticleTo, "으로"},
        {"런던", kParticleTo, "으로"},
        {"암스테르담", kParticleFromToo, "으로부터도"},
        // ㄹ keeps 이 and 을 in the other kinds
        {"서울", kParticleSubject, "이"},
        {"이스탄불", kParticleObject, "을"},
        // the vocative: nothing after a vowel
        {"마리아", kParticleVocative, ""},
        {"요한", kParticleVocative, "이"},
        // single-byte endings and short words take the consonant forms
        {"ABC", kParticleTopic, "은"},
        {"함대7", kParticleTo, "으로"},
        {"A", kParticleSubject, "이"},
        {"", kParticleTo, "으로"},
        // a full-width digit is no syllable
        {"１２", kParticleSubject, "이"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(GetParticle(Cp949(c.word), c.kind)), c.particle) << c.word << " kind " << c.kind;
}

TEST(Particle, KindsOutsideTheTableGiveErr)
{
    for (int kind : {-1, int(kParticleKindCount), 100})
        EXPECT_STREQ(GetParticle(Cp949("바다"), kind), "ERR") << kind;
    EXPECT_STREQ(GetParticle(nullptr, kParticleTopic), Cp949("은"));
}

// Every Hangul syllable of KS X 1001: the vowel forms exactly when it has no
// final consonant, so both tables of the program are checked whole.
TEST(Particle, EverySyllableIsJudgedByItsFinalConsonant)
{
    int vowels = 0, listedRieul = 0;
    for (int lead = 0xB0; lead <= 0xC8; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            char32_t u = plat::Cp949ToUnicode(uint16_t(lead << 8 | trail));
            if (u < 0xAC00 || u > 0xD7A3)
                continue;
            const char word[] = {char(lead), char(trail), 0};
            int final = int(u - 0xAC00) % 28;
            bool vowel = final == 0;
            EXPECT_EQ(std::string(GetParticle(word, kParticleSubject)), vowel ? Cp949("가") : Cp949("이"))
                << Utf8(word);
            bool ro = std::string(GetParticle(word, kParticleTo)) == Cp949("로");
            if (!vowel && ro) {
                EXPECT_EQ(final, 8) << Utf8(word) << " takes 로 but has no final ㄹ";
                ++listedRieul;
            }
            vowels += vowel;
        }
    EXPECT_EQ(vowels, 349);
    EXPECT_EQ(listedRieul, 58);
}

TEST(RingStringBuffer, HandsOutEachBufferAgainAfter128)
{
    char* first = g_ringStringBuffer.Format("%d", 1);
    std::string kept = first;
    for (int i = 0; i < CRingStringBuffer::kBufferCount - 1; ++i)
        EXPECT_NE(g_ringStringBuffer.Format("%d", i + 2), first);
    EXPECT_EQ(kept, first) << "still valid while 127 more were taken";
    EXPECT_EQ(g_ringStringBuffer.Format("%s", "again"), first) << "the 129th call";
    EXPECT_STREQ(first, "again");
}

TEST(RingStringBuffer, CutsALongTextBeforeADoubleByteCharacter)
{
    // 1 byte then 200 syllables: 401 bytes, cut to at most 255 on a
    // character boundary, so the last byte kept is a trail byte.
    std::string text = "x";
    for (int i = 0; i < 200; ++i)
        text += Cp949("바");
    const char* out = g_ringStringBuffer.Format("%s", text.c_str());
    size_t n = std::strlen(out);
    EXPECT_EQ(n, 255u);
    EXPECT_EQ(std::string(out), text.substr(0, 255));
    // A text with more conversions than arguments reads none that is missing.
    EXPECT_STREQ(g_ringStringBuffer.Format("%s-%d-%s", "a"), "a--");
}

TEST(FormatFullWidthNumber, WritesFullWidthDigits)
{
    struct Case {
        int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {0, "０"}, {7, "７"}, {1200, "１２００"}, {2147483647, "２１４７４８３６４７"}, {-35, "－３５"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(FormatFullWidthNumber(c.n)), c.text) << c.n;
    EXPECT_EQ(std::strlen(FormatFullWidthNumber(1200)), 8u);
    // Each in a buffer of its own, for use side by side.
    const char* a = FormatFullWidthNumber(1);
    const char* b = FormatFullWidthNumber(2);
    EXPECT_EQ(Utf8(g_ringStringBuffer.Format("%4s|%s", a, b)), "  １|２");
}

} // namespace
