// The sample event files: every hero's file loads sound and holds the story
// (the opening on the home port's town map, the bar's lead, the departure,
// the trial, the ending); every script walks command by command and names
// messages, words, pictures, animations and games that exist; between them
// the scripts use every command; the files are written the same way every
// time.
#include "engine/LW2.h"
#include "game/CEventData.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ScriptWalk.h"
#include "tools/sample/EventFiles.h"
#include "world/CWorldHost.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

const int kHomeTowns[7] = {11, 7, 2, 57, 60, 41, 67};

class EventSampleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sample::WriteEventFiles(ctx)) << ctx.Error(); }

    // The scripts of the loaded file: the table's offsets come first, so
    // the first offset counts them; script f ends where script f + 1 starts.
    static std::vector<std::span<const uint8_t>> Scripts(const CEventData& data)
    {
        std::span<const uint8_t> table = data.GetTable(4);
        const size_t count = table.size() >= 4 ? scriptwalk::U16(table, 0) / 4 : 0;
        std::vector<std::span<const uint8_t>> scripts;
        for (size_t f = 0; f < count; ++f) {
            std::span<const uint8_t> s = data.GetScript(int(f));
            scripts.push_back(f + 1 < count ? s.first(s.size() - data.GetScript(int(f) + 1).size()) : s);
        }
        return scripts;
    }

    // The scripts of the hero's script archive: each entry from byte 8 on.
    static std::vector<std::vector<uint8_t>> ArchiveScripts(int hero)
    {
        LW2 archive;
        std::vector<std::vector<uint8_t>> scripts;
        if (!archive.Open(("sc" + std::to_string(hero) + ".tv4").c_str()))
            return scripts;
        for (int n = 0; n < archive.GetEntryCount(); ++n) {
            std::vector<uint8_t> entry(archive.GetEntrySize(n));
            if (archive.ReadEntry(n, entry.data()) != entry.size() || entry.size() < 8)
                return {};
            scripts.emplace_back(entry.begin() + 8, entry.end());
        }
        return scripts;
    }

    testsupport::TempFolder folder;
    sample::SampleContext ctx{folder.Path()};
};

TEST_F(EventSampleTest, EveryHeroHasTheStory)
{
    for (int hero = 0; hero < 7; ++hero) {
        SCOPED_TRACE(hero);
        const datakit::Bytes first = folder.Read("ev" + std::to_string(hero) + ".tv4");
        CEventData data;
        ASSERT_EQ(data.LoadEventFile(hero), 1);
        // The stamp a save expects of a game without its own host.
        EXPECT_EQ(data.GetLoadedVersion(), CWorldHost::kDefaultEventStamp);
        const int counts[9] = {0, 1, 1, 1, 3, 1, 4, 1, 0};
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(data.GetTriggerCount(k), counts[k]) << "kind " << k;

        // The opening on the home port's town map, once: the new game's
        // first scene; or, for a game that starts at sea, at its first
        // departure from any town. Each runs two scripts, the second with a
        // redraw, and neither once the other was seen (flag 0).
        uint16_t element = 0, second = 0;
        for (SEventTrigger opening : {data.GetTriggerInList(kTriggerTownMap, 0), data.GetTriggerInList(kTriggerLeave, 3)}) {
            EXPECT_EQ(opening.GetPlaceValue(), opening.GetHighScript() == 1 ? kHomeTowns[hero] : 255);
            EXPECT_EQ(opening.GetPlaceMode(), 0);
            EXPECT_NE(opening.GetDescription() & TriggerDesc::kOneShot, 0u);
            EXPECT_NE(opening.GetDescription() & TriggerDesc::kNoneOf, 0u);
            ASSERT_EQ(data.GetExecuteElement(opening.GetHighScript(), &element), 1);
            ASSERT_EQ(data.GetExecuteElement(opening.GetHighScript() + 1, &second), 1);
            EXPECT_EQ(element, 0x9000) << "script 0, then the next element";
            EXPECT_EQ(second >> 12 & 3, 1);
            EXPECT_NE(second & 0x4000, 0);
        }

        // The lead in the home port's bar, once the opening was seen.
        SEventTrigger lead = data.GetTriggerInList(kTriggerFacility, 0);
        EXPECT_EQ(lead.GetPlaceValue(), kHomeTowns[hero]);
        EXPECT_EQ(lead.GetFacility(), 4);
        // The departure from the home port waits for the opening's flag.
        SEventTrigger departure = data.GetTriggerInList(kTriggerLeave, 0);
        EXPECT_EQ(departure.GetPlaceValue(), kHomeTowns[hero]);
        EXPECT_NE(departure.GetDescription() & TriggerDesc::kAllOf, 0u);

        // Every script a trigger names runs a script of the file or of the
        // hero's script archive (the rumour and the ending).
        const size_t archived = ArchiveScripts(hero).size();
        EXPECT_EQ(archived, 2u);
        int fromArchive = 0;
        for (int g = 0; g < data.GetTotalTriggerCount(); ++g) {
            SEventTrigger t = data.FindTrigger(g);
            ASSERT_EQ(data.GetExecuteElement(t.GetHighScript(), &element), 1) << "trigger " << g;
            const int source = element >> 12 & 3, f = element & 0xFFF;
            ASSERT_TRUE(source == 1 || source == 2) << "trigger " << g;
            if (source == 1)
                EXPECT_FALSE(data.GetScript(f).empty()) << "trigger " << g;
            else
                EXPECT_LT(size_t(f), archived) << "trigger " << g;
            fromArchive += source == 2;
        }
        EXPECT_EQ(fromArchive, 2);
        SEventMessage m;
        ASSERT_EQ(data.GetMessage(0, &m), 1);
        EXPECT_EQ(m.GetSpeaker(), hero);
        EXPECT_GT(std::string(m.text).size(), 20u);
        EXPECT_EQ(data.GetMessage(2, &m), 1);
        EXPECT_EQ(m.GetSpeakerKind(), 1); // the first mate's post
        uint32_t chance = 0;
        ASSERT_EQ(data.GetConditionWord(0, &chance), 1);
        EXPECT_EQ(chance, 250u);

        ASSERT_TRUE(sample::WriteEventFiles(ctx));
        EXPECT_EQ(folder.Read("ev" + std::to_string(hero) + ".tv4"), first);
    }
}

TEST_F(EventSampleTest, EveryScriptWalksAndNamesWhatExists)
{
    std::set<std::pair<int, int>> used;
    std::set<std::string> forms;
    std::set<int> games;
    for (int hero = 0; hero < 7; ++hero) {
        SCOPED_TRACE(hero);
        CEventData data;
        ASSERT_EQ(data.LoadEventFile(hero), 1);
        std::vector<std::span<const uint8_t>> scripts = Scripts(data);
        EXPECT_EQ(scripts.size(), 11u);
        const std::vector<std::vector<uint8_t>> archived = ArchiveScripts(hero);
        ASSERT_EQ(archived.size(), 2u);
        scripts.insert(scripts.end(), archived.begin(), archived.end());
        for (size_t f = 0; f < scripts.size(); ++f) {
            SCOPED_TRACE(f);
            const std::span<const uint8_t> script = scripts[f];
            std::vector<scriptwalk::SCommand> commands;
            std::string why;
            ASSERT_TRUE(scriptwalk::Walk(script, &commands, &why)) << why;
            SEventMessage m;
            uint32_t word = 0;
            for (const scriptwalk::SCommand& c : commands) {
                used.insert({c.cls, c.sub});
                const uint16_t w2 = c.word2;
                const uint16_t w4 = scriptwalk::U16(script, c.at + 4);
                if (c.cls == 2 && c.sub == 0) {
                    forms.insert(w2 == 0xFFFF ? "inline message" : "table message");
                    if (w2 == 0xFFFF)
                        EXPECT_GT(scriptwalk::TextLength(script, c.at + 6), 8u) << "at " << c.at;
                    else
                        EXPECT_EQ(data.GetMessage(w2, &m), 1) << "message " << w2;
                } else if (c.cls == 1 && (c.sub == 1 || c.sub == 2)) {
                    forms.insert("choice of " + std::to_string(c.sub + 1));
                    for (int i = 0; i <= c.sub; ++i)
                        if (c.operand & 0x80 >> i)
                            EXPECT_EQ(data.GetMessage(scriptwalk::U16(script, c.at + 2 + 2 * size_t(i)), &m), 1);
                } else if ((c.cls == 4 || c.cls == 5) && c.sub == 0) {
                    forms.insert(std::string(c.cls == 4 ? "test" : "update") + (w2 == 0xFFFF ? " inline" : " table"));
                    if (w2 != 0xFFFF)
                        EXPECT_EQ(c.cls == 4 ? data.GetConditionWord(w2, &word) : data.GetUpdateWord(w2, &word), 1);
                } else if (c.cls == 4 && c.sub == 1) {
                    EXPECT_LT(w2, data.GetTotalTriggerCount());
                } else if (c.cls == 2 && c.sub == 6) {
                    const int kind = w2 >> 14, value = w2 & 0x3FF;
                    forms.insert("background " + std::to_string(kind));
                    EXPECT_LT(value, kind == 0 ? 97 : kind == 1 ? 400 : 25) << "background " << kind;
                    if (kind == 0)
                        EXPECT_LE(w2 >> 10 & 15, 13);
                } else if (c.cls == 2 && c.sub == 8) {
                    forms.insert(w2 & 0x8000 ? "still anchored" : "still placed");
                    const int kind = w2 >> 8 & 3, value = w2 & 0xFF;
                    forms.insert("still " + std::to_string(kind));
                    EXPECT_LT(value, kind == 0 ? 208 : kind == 1 ? 243 : 11) << "still " << kind;
                } else if (c.cls == 2 && c.sub == 9) {
                    EXPECT_LE(c.operand, 1) << "the story's animations are entries 0 and 1";
                } else if (c.cls == 2 && c.sub == 10) {
                    EXPECT_LT(w4 & 0x3FF, 400);
                } else if (c.cls == 2 && (c.sub == 3 || c.sub == 4)) {
                    forms.insert(std::string(c.operand & 0x80 ? "fade in " : "fade out ") + std::to_string(c.sub));
                } else if (c.cls == 3 && (c.sub == 2 || c.sub == 3)) {
                    EXPECT_LT(c.operand & 0x7F, 78) << "sound effect";
                } else if (c.cls == 3 && c.sub == 1) {
                    EXPECT_TRUE(c.operand == 255 || c.operand + 2 <= 25) << "music";
                } else if (c.cls == 6 && c.sub == 1) {
                    games.insert(c.operand);
                } else if (c.cls == 6 && c.sub == 2) {
                    forms.insert(c.operand & 0x80 ? "to a facility" : "to the town map");
                } else if (c.cls == 6 && c.sub == 3) {
                    EXPECT_LT(w2 & 0xFF, 97);
                } else if (c.cls == 6 && c.sub == 5) {
                    forms.insert("end " + std::to_string(c.operand));
                } else if (c.cls == 6 && c.sub == 6) {
                    EXPECT_LE(c.operand, 4) << "the built-in ships end at the fifth ghost ship";
                } else if (c.cls == 0 && c.sub == 0) {
                    forms.insert(w2 & 0x8000 ? "end with a next script" : "end");
                }
            }
        }
    }
    const std::set<std::pair<int, int>> every = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1},
        {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}, {2, 11}, {3, 0}, {3, 1},
        {3, 2}, {3, 3}, {4, 0}, {4, 1}, {5, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}};
    for (const auto& c : every)
        EXPECT_TRUE(used.count(c)) << "class " << c.first << " sub " << c.second << " is not in the story";
    const std::set<std::string> everyForm = {
        "inline message", "table message", "choice of 2",      "choice of 3",     "test inline",
        "test table",     "update inline", "update table",     "background 0",    "background 1",
        "background 2",   "still anchored", "still placed",    "still 0",         "still 1",
        "still 3",        "fade in 3",     "fade out 3",       "fade in 4",       "fade out 4",
        "to a facility",  "to the town map", "end 0",          "end 1",           "end",
        "end with a next script"};
    for (const std::string& f : everyForm)
        EXPECT_TRUE(forms.count(f)) << f << " is not in the story";
    // Each of the puzzles and the river crossing is started by an event.
    EXPECT_EQ(games, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(EventSampleSourceTest, EveryHeroHasAWordForEveryGap)
{
    for (int hero = 0; hero < 7; ++hero) {
        std::string source, error;
        ASSERT_TRUE(sample::StorySource(hero, &source, &error)) << error;
        std::istringstream lines(source);
        for (std::string line; std::getline(lines, line);)
            if (line.find('#') == std::string::npos)
                EXPECT_EQ(line.find('{'), std::string::npos) << hero << ": " << line;
        EXPECT_NE(source.find("place " + std::to_string(kHomeTowns[hero]) + " town"), std::string::npos) << hero;
        // The texts are shown through the message macros: no letter that
        // starts a macro, no conversion.
        for (size_t open = source.find('"'); open != std::string::npos; open = source.find('"', open + 1)) {
            const size_t close = source.find('"', open + 1);
            ASSERT_NE(close, std::string::npos);
            const std::string text = source.substr(open + 1, close - open - 1);
            EXPECT_EQ(text.find_first_of("FIP%"), std::string::npos) << hero << ": " << text;
            open = close;
        }
    }
}

} // namespace
