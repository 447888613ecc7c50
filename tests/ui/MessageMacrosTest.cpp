// The macro codes of message texts: names, particles fitted to them, the
// speaker's pronoun, codes cut short by the end of the text, and output that
// never outgrows its buffer.
#include "ui/MessageMacros.h"

#include "engine/Cp949.h"
#include "platform/text/Cp949.h"
#include "tests/ui/MessagePersonsStandIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using msgtest::CStandInPersons;
using msgtest::SPersonEntry;

std::string Expand(const std::string& in, const CPerson* speaker = nullptr)
{
    std::vector<char> out(4096);
    size_t n = ExpandMessageMacros(out.data(), out.size(), in.c_str(), speaker);
    EXPECT_EQ(n, std::strlen(out.data()));
    return out.data();
}

// Texts in UTF-8 both ways; the macros' letters are ASCII in either.
std::string ExpandUtf8(const char* in, const CPerson* speaker = nullptr)
{
    return plat::Cp949ToUtf8(Expand(Cp949(in), speaker));
}

void SetNames(CStandInPersons& p, const char* family, const char* first, const char* force)
{
    p.family = Cp949(family);
    p.first = Cp949(first);
    p.full = p.first + Cp949("　") + p.family;
    p.force = Cp949(force);
}

TEST(MessageMacros, NamesAndTheirParticlesFollowTheNamesEndings)
{
    CStandInPersons persons;
    struct Case {
        const char* family;
        const char* first;
        const char* force;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        // a family name ending in a vowel, then in a consonant
        {"이", "민수", "해룡상회", "FAPAA 왔다", "이가 왔다"},
        {"김", "민수", "해룡상회", "FAPAA 왔다", "김이 왔다"},
        // the first name with 는/은, the full name with 를/을
        {"김", "민수", "해룡상회", "FIPIB 선장이다", "민수는 선장이다"},
        {"김", "지헌", "해룡상회", "FIPIB 선장이다", "지헌은 선장이다"},
        {"정", "하나", "해룡상회", "FUPUC 찾는다", "하나　정을 찾는다"},
        {"최", "하나", "해룡상회", "FUPUC 찾는다", "하나　최를 찾는다"},
        // the force with 로/으로, a listed ㄹ keeping 로
        {"김", "민수", "해룡상회", "FOPOK 간다", "해룡상회로 간다"},
        {"김", "민수", "북해단", "FOPOK 간다", "북해단으로 간다"},
        {"김", "민수", "서울", "FOPOK 간다", "서울로 간다"},
        // the catalogue's uses: FI with 님, FO with a literal particle, FU
        {"김", "민수", "해룡상회", "FI 님，괜찮으십니까！", "민수 님，괜찮으십니까！"},
        {"김", "민수", "해룡상회", "FO의 명성이 올랐습니다．", "해룡상회의 명성이 올랐습니다．"},
        {"김", "민수", "북해단", "이 도시를 공격한 FOPOB 발붙일 곳이 없다！", "이 도시를 공격한 북해단은 발붙일 곳이 없다！"},
        // a kind letter past Q gives ERR
        {"김", "민수", "해룡상회", "FAPAR", "김ERR"},
    };
    for (const Case& c : cases) {
        SetNames(persons, c.family, c.first, c.force);
        EXPECT_EQ(ExpandUtf8(c.in), c.out) << c.in;
    }
}

TEST(MessageMacros, ThePronounFollowsTheSpeakersSex)
{
    CStandInPersons persons;
    SPersonEntry woman{Cp949("마리아"), 1};
    SPersonEntry man{Cp949("요한"), 0};
    EXPECT_EQ(ExpandUtf8("IC는 해적이오．", CStandInPersons::Of(woman)), "저는 해적이오．");
    EXPECT_EQ(ExpandUtf8("IC는 해적이오．", CStandInPersons::Of(man)), "나는 해적이오．");
    EXPECT_EQ(ExpandUtf8("IC는 해적이오．"), "나는 해적이오．") << "no speaker";
    EXPECT_EQ(ExpandUtf8("IX가", CStandInPersons::Of(woman)), "나가") << "I with any other letter";
}

TEST(MessageMacros, SingleByteFIAndPNeverSurviveAndDoubleByteCharactersNeverStartACode)
{
    CStandInPersons persons;
    SetNames(persons, "김", "민수", "해룡상회");
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"aFXb", "aXb"},    // F with another letter: the F is dropped
        {"aPXb", "aXb"},    // likewise P
        {"aPIZ", "aERR"},   // P, a name letter, a kind past Q
        {"FFI", Cp949("민수")}, // the dropped F's next byte starts the code
        {"Ok 100%", "Ok 100%"},
        // A trail byte that is an ASCII letter belongs to its character.
        {"\x81" "F" "\xB0\xA1", "\x81" "F" "\xB0\xA1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.in), c.out) << c.in;
}

TEST(MessageMacros, ReadingStopsAtTheNulInsideACodeOrACharacter)
{
    CStandInPersons persons;
    SetNames(persons, "김", "민수", "해룡상회");
    // Each text is copied into a buffer that ends right after its NUL, so a
    // read past it is caught by the address sanitizer.
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"abF", "ab"}, {"abP", "ab"}, {"abPA", "ab"}, {"abI", "ab"}, {"ab\xB0", "ab\xB0"}, {"", ""},
    };
    for (const Case& c : cases) {
        std::vector<char> exact(c.in.begin(), c.in.end());
        exact.push_back('\0');
        std::vector<char> out(64, 'z');
        ExpandMessageMacros(out.data(), out.size(), exact.data(), nullptr);
        EXPECT_EQ(std::string(out.data()), c.out) << c.in;
    }
}

TEST(MessageMacros, LongNamesNeverOverflowTheOutput)
{
    CStandInPersons persons;
    // Names far longer than the game allows.
    persons.first.clear();
    for (int i = 0; i < 300; ++i)
        persons.first += Cp949("가");
    persons.full = persons.first + persons.first;
    const std::string in = "FIPIA FU FUPUK";
    const std::string whole = Expand(in);
    ASSERT_EQ(whole.size(), 600u + 2 + 1 + 1200 + 1 + 1200 + 2);
    // Where the characters of the whole expansion end.
    std::vector<bool> boundary(whole.size() + 1, false);
    for (size_t at = 0; at <= whole.size(); at += static_cast<unsigned char>(whole[at]) >= 0x81 ? 2 : 1)
        boundary[at] = true;
    for (size_t size : {1u, 2u, 3u, 100u, 101u, 1024u, 2000u}) {
        std::vector<char> out(size + 8, 'z');
        size_t n = ExpandMessageMacros(out.data(), size, in.c_str(), nullptr);
        ASSERT_LT(n, size) << size;
        EXPECT_EQ(out[n], '\0');
        EXPECT_EQ(std::string(out.data()), whole.substr(0, n));
        EXPECT_TRUE(boundary[n]) << "cut through a character (size " << size << ")";
        EXPECT_GE(n + 1, size - 1) << "as much as fits";
        for (size_t i = size; i < out.size(); ++i)
            ASSERT_EQ(out[i], 'z') << "written past the buffer of " << size;
    }
    EXPECT_EQ(ExpandMessageMacros(nullptr, 0, in.c_str(), nullptr), 0u);
}

} // namespace
