// The world's persons in the message functions: the macro names of the
// player's own person and force, speakers' plates, sexes and kinds, who
// speaks for a post, and the world's messages as the player reads them.
#include "tests/support/Installed.h"
#include "tests/support/TempFolder.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "ui/CCharacter.h"
#include "ui/MessageFunctions.h"
#include "ui/MessageMacros.h"
#include "ui/Particle.h"
#include "world/CWorldMessagePersons.h"
#include "world/WorldAnswers.h"

#include "engine/Cp949.h"
#include "platform/text/Cp949.h"
#include "tools/datakit/Lw2Writer.h"
#include "ui/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using peopletest::CTestFixedData;

// Checks the texts a player reads once the world supplies the names, sexes and kinds behind the
// message functions. The fixture installs the world's persons, starts a game with protagonist 2
// and gives the player Korean names. Texts are written here in UTF-8, turned into CP949 for the
// code under test and turned back by this helper for comparison. The last test goes through a
// message catalogue built in memory and written to a temporary folder.
std::string Utf8(const std::string& cp949) { return plat::Cp949ToUtf8(cp949); }

// Leaving out the speaker passes null, which is enough for macros that name only the player or the
// player's force.
std::string Expand(const char* utf8, const CPerson* speaker = nullptr)
{
    char out[512];
    ExpandMessageMacros(out, sizeof out, Cp949(utf8), speaker);
    return Utf8(out);
}

// A catalogue whose messages are empty but for the given ones (UTF-8).
datakit::Bytes Catalogue(const std::map<int, const char*>& texts)
{
    std::vector<datakit::Bytes> blocks;
    for (int b = 0; b < kMessageBlockCount; ++b) {
        datakit::Bytes block;
        // Messages are numbered across blocks, so the block table's start and end decide which
        // block a text lands in.
        for (int m = g_messageBlockTable[b]; m < GetMessageBlockEnd(b); ++m) {
            auto it = texts.find(m);
            std::string text = it == texts.end() ? "" : Cp949(it->second);
            block.insert(block.end(), text.begin(), text.end());
            // Adding 4 before rounding down leaves at least one zero byte after each text and
            // starts the next on a multiple of 4: 3 bytes grow to 4, 4 bytes to 8, and an empty
            // text takes 4.
            block.resize((block.size() + 4) & ~size_t(3), 0);
        }
        blocks.push_back(block);
    }
    datakit::Bytes archive;
    EXPECT_TRUE(datakit::BuildLw2(blocks, {}, archive));
    return archive;
}

class MessagePersonsTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    void SetUp() override
    {
        // Person 120 gets her sex and kind before NewGame is given the data; the speaker test
        // depends on both.
        data.persons[120].sex = 1;
        data.persons[120].personType = 6;
        peopletest::NewGame(data, 2);
        CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
        player->SetFamilyName(Cp949("김"));
        player->SetFirstName(Cp949("민수"));
        player->SetMiddleName("");
        player->SetForceName(Cp949("해룡상회"));
    }
    void TearDown() override { g_hero = 0; }

    CTestFixedData data;
};

TEST_F(MessagePersonsTest, TheWorldAnswersTheMessageFunctionsAndTheFigures)
{
    // Installing returns what was there before. Passing null takes the fixture's persons out, so
    // the checks below can succeed only through InstallWorldAnswers.
    const CMessagePersons* persons = InstallMessagePersons(nullptr);
    const CFigureFacts* facts = InstallFigureFacts(nullptr);
    InstallWorldAnswers();
    EXPECT_EQ(&GetMessagePersons(), &GetWorldMessagePersons());
    EXPECT_EQ(GetFigureFacts().GetProtagonist(), 2);
    // The earlier answers are put back so that this test leaves the installed state as it found
    // it.
    InstallMessagePersons(persons);
    InstallFigureFacts(facts);
}

TEST_F(MessagePersonsTest, MacrosNameTheProtagonistAndThePlayersForce)
{
    // The particles follow the final sound of the name before them: a closing consonant takes one
    // form, a vowel the other. The full name puts the first name ahead of the family name, with a
    // full-width space between.
    EXPECT_EQ(Expand("FAPAA FIPIB FUPUC FOPOK"), "김이 민수는 민수　김을 해룡상회로");
    EXPECT_EQ(Expand("FI 님，수고하셨소．"), "민수 님，수고하셨소．");
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    player->SetFirstName(Cp949("하나"));
    player->SetForceName(Cp949("북해단"));
    // The new force name ends in a consonant, so its particle changes along with the name.
    EXPECT_EQ(Expand("FIPIB FOPOK"), "하나는 북해단으로") << "names are read when the text is expanded";
}

TEST_F(MessagePersonsTest, SpeakersAreTheWorldsPersons)
{
    const CMessagePersons& persons = GetMessagePersons();
    const CPerson* woman = GetPersonElement()->GetPerson(120);
    // The same macro gives the humble form of "I" for a speaker of sex 1 and the plain form for
    // person 121.
    EXPECT_EQ(Expand("IC는 가겠소．", woman), "저는 가겠소．");
    EXPECT_EQ(Expand("IC는 가겠소．", GetPersonElement()->GetPerson(121)), "나는 가겠소．");
    EXPECT_EQ(persons.GetPersonType(woman), 6);
    EXPECT_EQ(Utf8(persons.GetShortName(GetPersonElement()->GetPerson(170))), "선원");
    EXPECT_EQ(Utf8(persons.GetShortName(GetHeroSpeaker())), "민수　김");
    EXPECT_EQ(GetHeroSpeaker(), GetPersonElement()->GetPlayerPerson());
    EXPECT_EQ(persons.GetProtagonist(), 2);
    // A nine-entry table goes by the speaker's kind.
    const SpeakerKindTable table = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    // Kind 6 selects the entry at index 6, which is 16; the hero table below is indexed by
    // protagonist 2 and gives 22.
    EXPECT_EQ(PickMessageBySpeakerKind(woman, table), 16);
    const ProtagonistTable heroes = {20, 21, 22, 23, 24, 25, 26};
    EXPECT_EQ(PickMessageForHero(heroes), 22);
}

TEST_F(MessagePersonsTest, AnEmptyPostIsSpokenForByTheStockSailor)
{
    // No officer holds a post, and the player's fleet has no force: the
    // stock sailor 167 speaks.
    for (int post : {0, 1, 12})
        EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->FindPostSpeaker(post), 167) << post;
    // The post's speaker number is resolved to the person record itself, so the pointers must be
    // equal.
    EXPECT_EQ(GetOfficerSpeaker(1), GetPersonElement()->GetPerson(167));
    EXPECT_EQ(Utf8(GetMessagePersons().GetShortName(GetOfficerSpeaker(3))), "선원");
}

TEST_F(MessagePersonsTest, TheWorldsMessagesReadAsTheyAreShown)
{
    testsupport::TempFolder folder;
    folder.Write("mesfile.tv4", Catalogue({{298, "FO의 명성이 %s 올랐습니다．"},
                                           {362, "%s%s %s 올랐다．"},
                                           {363, "%s%s 본거지를 잃었습니다．"}}));
    const CWorldHost& host = GetWorldHost(); // the world's own formatting
    // The force macro and the number are both filled in by one call, the digits in full width.
    EXPECT_EQ(Utf8(host.FormatMessage(298, {SMessageArg::FullWidth(1200)})), "해룡상회의 명성이 １２００ 올랐습니다．");
    // The particle argument carries only its role; its form comes from the last syllable of the
    // name placed before it.
    EXPECT_EQ(Utf8(host.FormatMessage(363, {Cp949("북해단"), SMessageArg::Particle(kParticleTopic)})),
              "북해단은 본거지를 잃었습니다．");
    EXPECT_EQ(Utf8(host.FormatMessage(362, {Cp949("지력"), SMessageArg::Particle(kParticleSubject),
                                            SMessageArg::FullWidth(3)})),
              "지력이 ３ 올랐다．");
    // Fewer arguments than the text has conversions: nothing missing is read.
    EXPECT_EQ(Utf8(host.FormatMessage(362, {Cp949("운")})), "운  올랐다．");
}

} // namespace
