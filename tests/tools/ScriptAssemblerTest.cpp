// The script assembler of the event-file compiler: each command's text form
// gives the bytes the interpreter reads, of the length its rule says, and
// mistakes are refused with their line.
#include "tests/tools/ScriptWalk.h"
#include "tools/datakit/EventFileCompiler.h"

#include <gtest/gtest.h>

namespace {

// Script 0 of a compiled file, to the end of the file (padded to 4).
std::vector<uint8_t> FirstScript(const datakit::Bytes& file)
{
    // Reads four bytes with the lowest first, as 10 02 00 00 for 0x210.
    auto u32 = [&](size_t at) { return uint32_t(file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24); };
    // The header takes 96 bytes, and the value at 92 is the script table's offset counted from the
    // header's end.
    const size_t table = 96 + u32(92);
    // The table's first value is script 0's offset, counted from the table itself. With a table at
    // 200 and a first value of 8, the script begins at byte 208.
    return std::vector<uint8_t>(file.begin() + std::ptrdiff_t(table + u32(table)), file.end());
}

// Compiles each text form as a script of its own and compares the opening bytes. The same bytes
// are then measured by the script walk, so the assembler and the walk's length rules are held to
// each other.
TEST(ScriptAssemblerTest, EveryCommandClassAssemblesToItsBytes)
{
    struct SCase {
        const char* text;
        std::vector<uint8_t> bytes; // the first command's
    };
    // The first word carries the class in its top three bits, the command in the next five and
    // small operands in the low byte: 0x43 is class 2, command 3. Later words are low byte first.
    // "end 5" stores 0x8005, whose top bit tells a given value from none, so "end 0" differs from
    // "end". An effect packs kind, variant and speed as 16, 4 and 1: 1 2 3 gives 16 + 8 + 3 =
    // 0x1B. A crew command has nine offsets, the last variant repeated to fill them, and a flag
    // from bit 15 down for each that is a message.
    const SCase cases[] = {
        // 0 flow
        {"end", {0x00, 0x00, 0x00, 0x00}},
        {"end 5", {0x00, 0x00, 0x05, 0x80}},
        {"end 0", {0x00, 0x00, 0x00, 0x80}},
        {"jump2 on\n wait 3\non:\n end", {0x00, 0x04, 0x02, 0x00}},
        {"wait 7", {0x07, 0x05}},
        // 1 choice: items are offsets of texts after the list, or messages
        {"click", {0x00, 0x20}},
        {"choose \"a\" \"bc\"", {0x00, 0x21, 0, 0, 2, 0, 'a', 0, 'b', 'c', 0, 0}},
        {"choose #4 \"x\" \"yz\"", {0x80, 0x22, 4, 0, 0, 0, 2, 0, 'x', 0, 'y', 'z', 0, 0}},
        {"choose \"\xEB\x84\xA4\" \"\xEC\x95\x84\xEB\x8B\x88\xEC\x98\xA4\"",
         {0x00, 0x21, 0, 0, 3, 0, 0xB3, 0xD7, 0, 0xBE, 0xC6, 0xB4, 0xCF, 0xBF, 0xC0, 0}},
        // 2 display
        {"msg 3", {0x00, 0x40, 3, 0}},
        {"say caption 9 2 \"hi\"", {0x00, 0x40, 0xFF, 0xFF, 0xA0, 0x09, 'h', 'i', 0, 0}},
        {"say box 0 1 \"ok\"", {0x00, 0x40, 0xFF, 0xFF, 0x90, 0xFE, 'o', 'k', 0, 0}},
        {"say post 1 3 \"go\"", {0x00, 0x40, 0xFF, 0xFF, 0x70, 0x01, 'g', 'o', 0, 0}},
        {"crew 3 1 \"a\" \"b\"", {0x00, 0x41, 0x00, 0x00, 0, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0,
                                  0x40, 0x03, 'a', 0, 'b', 0}},
        {"crew 17 0 #5 \"z\"", {0x00, 0x41, 0x00, 0x80, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0x00, 0x10, 'z', 0}},
        {"crew 2 2 #1 #2", {0x00, 0x41, 0x80, 0xFF, 1, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 0x80, 0x02}},
        {"fadeout black 2", {0x02, 0x43}},
        {"fadein white 5", {0x85, 0x44}},
        {"fill 10 20 30 clear effect 2 1 3", {0x0A, 0x45, 30, 20, 0x80, 0x27}},
        {"fill 255 0 0", {0xFF, 0x45, 0, 0, 0x00, 0x00}},
        {"background town 11 4 effect 1 2 3", {0x1B, 0x46, 0x0B, 0x10}},
        {"background event 310", {0x00, 0x46, 0x36, 0x41}},
        {"background site 7", {0x00, 0x46, 0x07, 0x80}},
        {"clearstills effect 2 0 1", {0x21, 0x47}},
        {"still portrait 5 at 3 effect 2 0 0", {0x20, 0x48, 0x05, 0x99}},
        {"still picture 12 100 200", {0x00, 0x48, 0x0C, 0x03, 100, 0, 200, 0}},
        {"still item 40 at 9", {0x00, 0x48, 40, 0xC8}},
        {"still blank 0 0 0 effect 3 0 3", {0x33, 0x48, 0x00, 0x02, 0, 0, 0, 0}},
        {"anim 2", {0x02, 0x49}},
        {"sweep 320 slant 1 100 2", {0xA8, 0x4A, 100, 0, 0x40, 0x01}},
        {"sweep 5 across 0 511 0", {0x00, 0x4A, 0xFF, 0x01, 5, 0}},
        {"infobox show", {0x00, 0x4B}},
        {"infobox hide", {0x02, 0x4B}},
        // 3 sound
        {"stopmusic 30", {0x1E, 0x60}},
        {"music 5", {0x05, 0x61}},
        {"scenemusic", {0xFF, 0x61}},
        {"stopsound 60", {0x3C, 0x62}},
        {"sound 23", {0x17, 0x63}},
        // 4 tests
        {"test 7", {0x00, 0x80, 7, 0}},
        {"testword flag 9", {0x00, 0x80, 0xFF, 0xFF, 9, 0, 0, 0x10}},
        {"occurred 3", {0x00, 0x81, 3, 0}},
        // 5 updates
        {"apply 4", {0x00, 0xA0, 4, 0}},
        {"applyword set 9", {0x00, 0xA0, 0xFF, 0xFF, 9, 0, 1, 0}},
        // 6 system
        {"minigame 2", {0x02, 0xC1}},
        {"gototown", {0x00, 0xC2}},
        {"gototown 4", {0x84, 0xC2}},
        {"movefleet 60 12", {0x3C, 0xC3, 12, 0}},
        {"movefleet 73 255", {0x49, 0xC3, 255, 0}},
        {"contact 73", {0x49, 0xC4}},
        {"endgame ending", {0x00, 0xC5}},
        {"endgame over", {0x01, 0xC5}},
        {"endgame title", {0x02, 0xC5}},
        {"eventfleet 3", {0x03, 0xC6}},
        // 7 nothing
        {"raw 0xE000", {0x00, 0xE0}},
    };
    for (const SCase& c : cases) {
        datakit::Bytes file;
        std::string error;
        // No end is added, so the file holds the command alone, apart from padding; the jump case
        // brings its own label and end.
        ASSERT_TRUE(datakit::CompileEventFile(std::string("script 0\n ") + c.text + "\n", file, &error))
            << c.text << ": " << error;
        const std::vector<uint8_t> script = FirstScript(file);
        // Stops the test before the range below could reach past the script's end. The script may
        // be longer than the expected bytes, because of padding or commands that follow.
        ASSERT_GE(script.size(), c.bytes.size()) << c.text;
        EXPECT_EQ(std::vector<uint8_t>(script.begin(), script.begin() + std::ptrdiff_t(c.bytes.size())), c.bytes)
            << c.text;
        // The walk over the length rules steps over exactly these bytes.
        EXPECT_EQ(scriptwalk::CommandLength(script, 0), c.bytes.size()) << c.text;
    }
}

TEST(ScriptAssemblerTest, AScriptWalksBackCommandByCommand)
{
    // Mixes commands of different lengths, with quoted texts, an anchorless still and a crew
    // message that refers to message 0. A wrong length for any of them would put the walk out of
    // step for those after it.
    const char* source = "message 0 person 1 0 \"a\"\n"
                         "script 0\n"
                         " say person 0 0 \"abc\"\n"
                         " choose \"yes\" \"no\"\n"
                         " jump1 no\n"
                         " crew 1 0 \"aye\" #0\n"
                         " still item 4 20 30\n"
                         " testword random 500\n"
                         " jump0 no\n"
                         " endgame ending\n"
                         "no:\n"
                         " end 9\n";
    datakit::Bytes file;
    std::string error;
    ASSERT_TRUE(datakit::CompileEventFile(source, file, &error)) << error;
    std::vector<scriptwalk::SCommand> commands;
    ASSERT_TRUE(scriptwalk::Walk(FirstScript(file), &commands, &error)) << error;
    // Class and command number of each step, in order: the jump1 line is class 0, command 3, and
    // the still is class 2, command 8. The label makes no command, so the eleven lines after the
    // message give nine steps.
    const std::vector<std::pair<int, int>> expected = {{2, 0}, {1, 1}, {0, 3}, {2, 1}, {2, 8},
                                                       {4, 0}, {0, 2}, {6, 5}, {0, 0}};
    ASSERT_EQ(commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::make_pair(commands[i].cls, commands[i].sub), expected[i]) << i;
    // The value 9 with the top bit that marks it as given.
    EXPECT_EQ(commands.back().word2, 0x8009);
    // Both jumps land on the last command.
    EXPECT_EQ(commands[2].at + 4 + commands[2].word2, commands.back().at);
    // A jump's distance counts from the end of its own four bytes. Only the two-byte endgame lies
    // between this jump and the label, so its distance is 2.
    EXPECT_EQ(commands[6].at + 4 + commands[6].word2, commands.back().at);
}

// Archive scripts become entries of the hero's script archive, which only
// a caller that writes one may ask for.
TEST(ScriptAssemblerTest, ArchiveScriptsAreEntriesAfterEightUnreadBytes)
{
    // Gives just script 2, leaving numbers 0 and 1 unused, and runs it from an execute element.
    const char* source = "exec 1 archive 2\narchive 2\n click\n end 4\n";
    datakit::Bytes file;
    std::vector<datakit::Bytes> archive;
    std::string error;
    ASSERT_TRUE(datakit::CompileEventFile(source, file, &archive, &error)) << error;
    // The archive reaches to the highest number given, so script 2 makes three entries.
    ASSERT_EQ(archive.size(), 3u);
    // What an unused number gets: the eight leading bytes, then a four-byte end without a value.
    const datakit::Bytes endOnly = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(archive[0], endOnly);
    EXPECT_EQ(archive[1], endOnly);
    // After the eight leading bytes come click, 0x2000, and end 4, a zero word followed by 0x8004.
    EXPECT_EQ(archive[2], (datakit::Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0x00, 0x00, 0x04, 0x80}));
    // The execute element names entry 2 of the archive (source 2).
    EXPECT_EQ(file[96 + (file[76] | file[77] << 8) + 2], 0x02);
    EXPECT_EQ(file[96 + (file[76] | file[77] << 8) + 3], 0x20);

    // This form of the call has nowhere to put the archive entries, so it must refuse the source
    // that compiled above.
    EXPECT_FALSE(datakit::CompileEventFile(source, file, &error));
    EXPECT_EQ(error, "archive scripts are written only together with the hero's script archive");
    // The second use of a number is refused at its own line, here the third, rather than replacing
    // the first.
    EXPECT_FALSE(datakit::CompileEventFile("archive 1\n end\narchive 1\n end\n", file, &archive, &error));
    EXPECT_EQ(error, "line 3: archive script 1 is given twice");
}

// The walk the sample's tests rely on finds a broken script.
TEST(ScriptAssemblerTest, TheWalkFindsBrokenScripts)
{
    struct SCase {
        std::vector<uint8_t> script;
        const char* why;
    };
    // In the first case the jump at 0 has distance 1 and lands on 0 + 4 + 1 = 5, inside the end at
    // 4. The next three run out of bytes: a text without its closing zero, a still placed by
    // coordinates that needs eight bytes and has six, and a fill that needs six and has four. The
    // last case has whole commands, but stops after a click.
    const SCase cases[] = {
        {{0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, "the jump at 0 lands between commands"},
        {{0x00, 0x40, 0xFF, 0xFF, 0x00, 0x00, 'a', 'b'}, "the command at 0 runs off the script"},
        {{0x00, 0x48, 0x00, 0x00, 0x00, 0x00}, "the command at 0 runs off the script"},
        {{0x00, 0x45, 0x00, 0x00}, "the command at 0 runs off the script"},
        {{0x07, 0x05, 0x00, 0x20}, "the script does not end with an end, a jump or the end of the game"},
    };
    for (const SCase& c : cases) {
        std::vector<scriptwalk::SCommand> commands;
        std::string why;
        EXPECT_FALSE(scriptwalk::Walk(c.script, &commands, &why)) << c.why;
        // The exact text is compared, so each script must fail for its own reason and not for
        // another one.
        EXPECT_EQ(why, c.why);
    }
}

TEST(ScriptAssemblerTest, BadCommandsAreRefusedWithTheirLine)
{
    struct SCase {
        const char* command;
        const char* error;
    };
    // The cases cover missing, surplus, unknown and out-of-range operands. Limits are tried just
    // beyond the edge where that is telling: an event picture's number has ten bits, so 1023 fits
    // and 1024 is refused. In the say case with two texts the surplus word is reported without its
    // quotes.
    const SCase cases[] = {
        {"still portrait 5 at 0", "line 3: an anchor is 1-9, laid out as a keypad"},
        {"still item 3 10 500", "line 3: 500 is outside 0-479"},
        {"still person 3 at 5", "line 3: unknown still \"person\""},
        {"still item 3 at", "line 3: \"still\" needs more operands"},
        {"crew 16 0 \"a\"", "line 3: a crew post is 0-15, or 17 for the crew at large"},
        {"crew 1 0", "line 3: a crew message is \"crew POST LAYOUT\" and one to nine texts or #messages"},
        {"crew 1 0 \"1\" \"2\" \"3\" \"4\" \"5\" \"6\" \"7\" \"8\" \"9\" \"10\"",
         "line 3: a crew message is \"crew POST LAYOUT\" and one to nine texts or #messages"},
        {"crew 1 0 aye", "line 3: a variant is a text or a #message"},
        {"crew 1 4 \"a\"", "line 3: 4 is outside 0-3"},
        {"fill 1 2", "line 3: \"fill\" needs more operands"},
        {"fill 1 2 300", "line 3: 300 is outside 0-255"},
        {"fill 1 2 3 effect 1 2", "line 3: an effect is \"effect KIND VARIANT SPEED\", last on its line"},
        {"background event 5 effect 1 0 0 extra",
         "line 3: an effect is \"effect KIND VARIANT SPEED\", last on its line"},
        {"background event 1024", "line 3: 1024 is outside 0-1023"},
        {"sweep 5 sideways 0 10 1", "line 3: unknown sweep \"sideways\""},
        {"sweep 5 down 0 10", "line 3: a sweep is \"sweep PICTURE KIND FLAG GAP SPEED\""},
        {"sweep 5 down 2 10 1", "line 3: 2 is outside 0-1"},
        {"fadein grey 1", "line 3: unknown fade colour \"grey\""},
        {"fadein black 8", "line 3: 8 is outside 0-7"},
        {"choose \"a\"", "line 3: a choice has two or three items"},
        {"say person 1 0 hello", "line 3: a quoted text was expected"},
        {"movefleet 60", "line 3: \"movefleet\" needs more operands"},
        {"endgame soon", "line 3: unknown end \"soon\""},
        {"occurred @nobody", "line 3: no trigger is named @nobody"},
        {"sing", "line 3: unknown script command \"sing\""},
        {"msg 3 4", "line 3: \"4\" is one word too many for \"msg\""},
        {"gototown 4 5", "line 3: \"5\" is one word too many for \"gototown\""},
        {"say box 0 0 \"a\" \"b\"", "line 3: \"b\" is one word too many for \"say\""},
    };
    for (const SCase& c : cases) {
        datakit::Bytes out;
        std::string error;
        EXPECT_FALSE(datakit::CompileEventFile(std::string("stamp 1\nscript 0\n ") + c.command + "\n end\n", out, &error))
            << c.command;
        EXPECT_EQ(error, c.error) << c.command;
    }
}

} // namespace
