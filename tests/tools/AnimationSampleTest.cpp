// The animation compiler and the sample animations: each statement lands
// in its record's fields, a wrong statement is named by its line, and the
// opening and the seven endings load, last as long as their music and
// between them use every command, caption effect, music and sound command.
#include "engine/LW2.h"
#include "game/CEventAnimData.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/AnimationCompiler.h"
#include "tools/sample/SampleContext.h"

#include <gtest/gtest.h>

#include <set>

namespace sample {
bool WriteEventAnimations(SampleContext& ctx);
}

namespace {

// Both steps use EXPECT because the function returns a value; a compile error is reported with its
// text and the parse still runs.
CEventAnimData Compiled(const std::string& source)
{
    datakit::Bytes bytes;
    std::string error;
    EXPECT_TRUE(datakit::CompileAnimation(source, bytes, &error)) << error;
    CEventAnimData data;
    EXPECT_TRUE(data.Parse(bytes));
    return data;
}

TEST(AnimationCompiler, EachStatementLandsInItsRecordsFields)
{
    // The order of the statements fixes the record numbers below: the first six go to the picture
    // track as records 0 to 5, while text, music and sound each start a track of their own at
    // record 0.
    const CEventAnimData d = Compiled("-1 colour 1 2 3\n"
                                      "-1 load 1 399\n"
                                      "5..9 picture 1 iris-open 1 2 3 4 -5 6 7 8\n"
                                      "10..20 scroll 0 left 96 0 0 8 8 0 0 640 480\n"
                                      "21..30 sweep 7 rising 1 40\n"
                                      "31..40 wave 0 -12 30 0 0 1 1 2 2 3 3\n"
                                      "text 0..50 10 20 24 slide-top 5 wipe-right 6 \"닻\"\n"
                                      "music 4 stop 15\n"
                                      "sound 6 stop 12 3\n");
    ASSERT_EQ(d.GetCount(CEventAnimData::kPictureTrack), 6);
    const CEventAnimRecord colour = d.GetRecord(0, 0), load = d.GetRecord(0, 1), picture = d.GetRecord(0, 2);
    // The colour bytes are packed with the first one lowest: 1 | 2 << 8 | 3 << 16 = 0x030201.
    EXPECT_EQ(colour.U32(8), 0x030201u);
    EXPECT_EQ(colour.S16(4), -1);
    EXPECT_EQ(load.U16(2), 3);
    EXPECT_EQ(load.U16(6), 399) << "a load's picture stands in the end frame's place";
    EXPECT_EQ(picture.U16(2), 6);
    EXPECT_EQ(picture.S16(4), 5);
    EXPECT_EQ(picture.S16(6), 9);
    EXPECT_EQ(picture.U32(8), 20u);
    // The eight numbers after the effect are 32-bit values from byte 12 on, so the fifth, -5, is
    // at 12 + 4 * 4 = 28 and the record ends at 12 + 8 * 4 = 44.
    EXPECT_EQ(picture.S32(28), -5);
    EXPECT_EQ(picture.Size(), 44u);
    const CEventAnimRecord scroll = d.GetRecord(0, 3), sweep = d.GetRecord(0, 4), wave = d.GetRecord(0, 5);
    EXPECT_EQ(scroll.U16(8), 2);
    EXPECT_EQ(scroll.U16(10), 96);
    // The sweep's first operand, 7, is stored last, after the values for rising, 1 and 40.
    EXPECT_EQ(sweep.U16(8), 3);
    EXPECT_EQ(sweep.U16(10), 1);
    EXPECT_EQ(sweep.U16(12), 40);
    EXPECT_EQ(sweep.U16(14), 7);
    EXPECT_EQ(wave.S16(12), -12);
    EXPECT_EQ(wave.S16(14), 30);
    // The eight numbers after -12 and 30 start at byte 16, so byte 32 holds the fifth, the first
    // of the two 2s.
    EXPECT_EQ(wave.S32(32), 2);
    const CEventAnimRecord text = d.GetRecord(CEventAnimData::kTextTrack, 0);
    EXPECT_EQ(text.U16(8), 10);
    EXPECT_EQ(text.U16(12), 24);
    // Each effect number is followed by its own operand: slide-top is 1 with 5, wipe-right is 16
    // with 6.
    EXPECT_EQ(text.U16(14), 1);
    EXPECT_EQ(text.U16(16), 5);
    EXPECT_EQ(text.U16(18), 16);
    EXPECT_EQ(text.U16(20), 6);
    // The text is compared as a zero-terminated string from byte 24 on; the one syllable takes two
    // bytes here, where UTF-8 needs three.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.Data() + 24)), "\xB4\xE9");
    const CEventAnimRecord music = d.GetRecord(CEventAnimData::kMusicTrack, 0);
    EXPECT_EQ(music.U16(2), 48);
    EXPECT_EQ(music.S16(6), 15);
    const CEventAnimRecord sound = d.GetRecord(CEventAnimData::kSoundTrack, 0);
    EXPECT_EQ(sound.U16(2), 65);
    // The operands of "stop 12 3" are stored in swapped order: the 3 at byte 6, the 12 at byte 8.
    EXPECT_EQ(sound.S16(6), 3);
    EXPECT_EQ(sound.S16(8), 12);
}

// Each source must fail with exactly the expected text. The first case puts a valid line before
// the wrong one, so the reported number has to be counted and cannot be a fixed 1.
TEST(AnimationCompiler, AWrongStatementIsNamedByItsLine)
{
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"0 wait\n1..2 fly 0\n", "line 2: unknown command \"fly\""},
        {"9..2 wait\n", "line 1: a span that ends before it starts"},
        {"0 picture 2 copy 0 0 1 1 0 0 1 1\n", "line 1: 2 is outside 0-1"},
        {"0 fill sideways 0 0 1 1\n", "line 1: unknown effect \"sideways\""},
        {"text 0..1 0 0 16 none 0 none 0 unquoted\n", "line 1: a quoted text was expected"},
        {"music 3 louder\n", "line 1: expected: music F play TRACK | stop FADE | pause | resume | raw CMD VALUE"},
    };
    for (const auto& c : cases) {
        datakit::Bytes out;
        std::string error;
        EXPECT_FALSE(datakit::CompileAnimation(c.source, out, &error)) << c.source;
        EXPECT_EQ(error, c.error);
    }
}

// Parses entries 9 to 16 and gathers their command and effect numbers in shared sets, which are
// compared only after the loop: one animation need not use everything, but together they must.
TEST(AnimationSample, TheOpeningAndTheEndingsUseEveryCommandBetweenThem)
{
    // Must exist before the archive is opened: the bare name EVA.TV4 is found through the program
    // folder it sets.
    testsupport::TempFolder folder;
    sample::SampleContext ctx(folder.Path());
    ASSERT_TRUE(sample::WriteEventAnimations(ctx)) << ctx.Error();
    LW2 archive;
    ASSERT_TRUE(archive.Open("EVA.TV4"));
    std::set<int> opcodes, textEffects, music, sounds;
    for (int n = 9; n <= 16; ++n) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> bytes(archive.GetEntrySize(n));
        ASSERT_EQ(archive.ReadEntry(n, bytes.data()), bytes.size());
        CEventAnimData d;
        ASSERT_TRUE(d.Parse(bytes));
        // -1 is the earliest start the check accepts, for records placed at -1 as in the test
        // above; equal starts are allowed.
        int lastStart = -1, lastPicture = 0, lastMusic = 0;
        for (int i = 0; i < d.GetCount(CEventAnimData::kPictureTrack); ++i) {
            const CEventAnimRecord g = d.GetRecord(CEventAnimData::kPictureTrack, i);
            opcodes.insert(g.U16(2));
            // In the order of their start frames, as the player runs them.
            EXPECT_GE(g.S16(4), lastStart);
            lastStart = g.S16(4);
            // In a load, command 3, byte 6 holds a picture number, so 399 would pass for an end
            // frame; commands 2 and 3 are both kept out of the maximum.
            if (g.U16(2) != 2 && g.U16(2) != 3)
                lastPicture = std::max<int>(lastPicture, g.S16(6));
        }
        for (int i = 0; i < d.GetCount(CEventAnimData::kTextTrack); ++i) {
            const CEventAnimRecord t = d.GetRecord(CEventAnimData::kTextTrack, i);
            textEffects.insert(t.U16(14));
            textEffects.insert(t.U16(18));
        }
        for (int i = 0; i < d.GetCount(CEventAnimData::kMusicTrack); ++i) {
            music.insert(d.GetRecord(CEventAnimData::kMusicTrack, i).U16(2));
            // Only the start frame counts. The check after the loops allows 20 frames of slack:
            // with the last picture ending at 300, a last music record at 280 passes and one at
            // 279 fails.
            lastMusic = std::max<int>(lastMusic, d.GetRecord(CEventAnimData::kMusicTrack, i).S16(4));
        }
        for (int i = 0; i < d.GetCount(CEventAnimData::kSoundTrack); ++i)
            sounds.insert(d.GetRecord(CEventAnimData::kSoundTrack, i).U16(2));
        // The music's last record ends the animation, after its pictures.
        EXPECT_GE(lastMusic, lastPicture - 20);
    }
    // The sets are compared whole, so an unexpected number fails the test just as a missing one
    // does.
    EXPECT_EQ(opcodes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(textEffects, (std::set<int>{0, 1, 2, 3, 4, 5, 13, 14, 15, 16}));
    EXPECT_EQ(music, (std::set<int>{48, 49, 50, 51}));
    EXPECT_EQ(sounds, (std::set<int>{64, 65, 66}));
    // Entries 0 and 1 are the story events' scenes, 2-8 are left empty.
    EXPECT_EQ(archive.GetEntryCount(), 17);
    for (int n = 0; n <= 1; ++n) {
        std::vector<uint8_t> bytes(archive.GetEntrySize(n));
        ASSERT_EQ(archive.ReadEntry(n, bytes.data()), bytes.size());
        CEventAnimData d;
        EXPECT_TRUE(d.Parse(bytes)) << n;
        EXPECT_GT(d.GetCount(CEventAnimData::kPictureTrack), 2) << n;
    }
    // An empty entry still takes up its number, which keeps the animations at 9 to 16.
    EXPECT_EQ(archive.GetEntrySize(2), 0u);
}

} // namespace
