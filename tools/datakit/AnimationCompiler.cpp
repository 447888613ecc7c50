/*
 * Compiles animation statements into a binary entry: a 32-byte header, then four tracks of
 * records. CompileAnimation hands CompileLines one callback for the statements and one for the
 * end. Statement picks a handler by the first word; the handler checks the words, packs the fields
 * and passes the record to Add, which fills in its length and appends it to its track. Finish runs
 * last, because the header needs the final counts and sizes. The handlers rely on Fail not
 * returning.
 */
#include "tools/datakit/AnimationCompiler.h"

#include "tools/datakit/SourceText.h"

#include <array>
#include <cctype>

namespace datakit {

namespace {

// Counts of 2 bytes sit at 8 to 15 and offsets of 4 bytes at 16 to 31, which fills the header
// exactly. A fifth track would need a new layout.
constexpr size_t kHeaderSize = 32;
constexpr int kTracks = 4;
// These index the track arrays and also give the order of the tracks in the output.
enum { kPictures, kTexts, kMusic, kSounds };

// A name's position is the number stored, copy 0 up to dissolve2 21, so names may not be reordered
// or inserted in the middle.
const std::initializer_list<const char*> kEffectNames = {
    "copy",         "push-top",   "push-bottom", "push-left", "push-right", "dissolve",   "blinds-rows",
    "blinds-columns", "staircase", "grid-borders", "grid-centres", "implode", "explode", "wipe-top",
    "wipe-bottom",  "wipe-left",  "wipe-right",  "spiral-in", "spiral-out", "iris-close", "iris-open",
    "dissolve2"};
// Caption effects by name; the numbers the player knows them by.
const std::initializer_list<const char*> kTextEffectNames = {"none",       "slide-top", "slide-bottom", "slide-left",
                                                             "slide-right", "dissolve",  "wipe-top",     "wipe-bottom",
                                                             "wipe-left",  "wipe-right"};
// Runs parallel to the names above: wipe-top is at position 6 and is stored as 13, the number it
// also has among the picture effects.
constexpr int kTextEffectNumbers[] = {0, 1, 2, 3, 4, 5, 13, 14, 15, 16};
const std::initializer_list<const char*> kSides = {"top", "bottom", "left", "right"};
const std::initializer_list<const char*> kSweepKinds = {"across", "down", "slant", "rising"};

struct SFrames {
    int start;
    int end;
};

// "7" gives 7 to 7 and "10..25" gives 10 to 25. The limits are those of a signed 16-bit field,
// which is how frames are stored.
SFrames Frames(const SToken& t)
{
    const size_t dots = t.text.find("..");
    if (dots == std::string::npos) {
        const int f = int(Number(t, -32768, 32767));
        return SFrames{f, f};
    }
    SToken a{t.text.substr(0, dots)}, b{t.text.substr(dots + 2)};
    SFrames f{int(Number(a, -32768, 32767)), int(Number(b, -32768, 32767))};
    if (f.end < f.start)
        Fail("a span that ends before it starts");
    return f;
}

// A name of the list or its number.
int NamedOrNumber(const SToken& t, std::initializer_list<const char*> names, long long hi, const char* what)
{
    // A leading minus counts as a number too, so "-1" is refused for its range and not as an
    // unknown name.
    if (!t.text.empty() && (std::isdigit(uint8_t(t.text[0])) || t.text[0] == '-'))
        return int(Number(t, 0, hi));
    return Named(t.text, names, what);
}

int TextEffect(const SToken& t)
{
    // A number skips the table and is stored as written: 13 means the same as wipe-top, while 6
    // stays 6.
    if (!t.text.empty() && std::isdigit(uint8_t(t.text[0])))
        return int(Number(t, 0, 0xFFFF));
    return kTextEffectNumbers[Named(t.text, kTextEffectNames, "caption effect")];
}

class CCompiler {
public:
    void Statement(const std::vector<SToken>& w)
    {
        // Whatever is not one of the three words is taken as a picture command starting with its
        // frames, so a misspelt "txt" is reported from there.
        const std::string& head = w[0].text;
        if (head == "text")
            Caption(w);
        else if (head == "music")
            Music(w);
        else if (head == "sound")
            Sound(w);
        else
            Group(w);
    }

    Bytes Finish()
    {
        Bytes out(kHeaderSize, 0);
        out[0] = 0x45;
        out[1] = 0x41;
        out[2] = 0x00;
        out[3] = 0x01;
        for (int t = 0; t < kTracks; ++t) {
            SetU16(out, 8 + 2 * size_t(t), m_counts[size_t(t)]);
            // Taken before the track is appended, so it is where the track begins: 32 for the
            // first, and 72 for the second if the first holds 40 bytes. An empty track has count 0
            // and the same offset as the next one.
            SetU32(out, 16 + 4 * size_t(t), uint32_t(out.size()));
            out.insert(out.end(), m_tracks[size_t(t)].begin(), m_tracks[size_t(t)].end());
        }
        return out;
    }

private:
    // An exact count, which lets the handlers index the words afterwards without further checks.
    void Need(const std::vector<SToken>& w, size_t n, const char* form)
    {
        if (w.size() != n)
            Fail(std::string("expected: ") + form);
    }

    // One record: its length in words first.
    void Add(int track, Bytes record)
    {
        // Padding comes before the length is taken, or the division would lose the tail: 27 bytes
        // become 28, stored as 7. The length goes over the zero that each record starts with.
        PadTo(record, 4);
        if (record.size() / 4 > 0xFFFF)
            Fail("a record too long");
        SetU16(record, 0, uint32_t(record.size() / 4));
        if (++m_counts[size_t(track)] > 0x7FFF)
            Fail("too many records in one track");
        m_tracks[size_t(track)].insert(m_tracks[size_t(track)].end(), record.begin(), record.end());
    }

    // The 8 bytes every picture record begins with: room for the length, the opcode, and both
    // frames. Negative frames are kept in two's complement, so -1 is stored as 0xFFFF.
    static Bytes Head(int opcode, int start, int end)
    {
        Bytes g;
        PutU16(g, 0);
        PutU16(g, uint32_t(opcode));
        PutU16(g, uint32_t(uint16_t(start)));
        PutU16(g, uint32_t(uint16_t(end)));
        return g;
    }

    static void PutRect(Bytes& g, const std::vector<SToken>& w, size_t at)
    {
        for (size_t i = 0; i < 4; ++i)
            PutU32(g, uint32_t(int32_t(Number(w[at + i], -0x7FFFFFFF, 0x7FFFFFFF))));
    }

    // Added to a base opcode by the callers, so each such command owns two neighbouring opcodes:
    // picture is 5 for slot 0 and 6 for slot 1.
    static int Slot(const SToken& t) { return int(Number(t, 0, 1)); }

    // A music or sound record: its command, frame and values.
    static Bytes SideRecord(int code, int frame, std::initializer_list<int> values)
    {
        Bytes r;
        PutU16(r, 0);
        PutU16(r, uint32_t(code));
        PutU16(r, uint32_t(uint16_t(frame)));
        for (int v : values)
            PutU16(r, uint32_t(uint16_t(v)));
        return r;
    }

    void Group(const std::vector<SToken>& w)
    {
        if (w.size() < 2)
            Fail("a picture command needs its frames and a command");
        const SFrames f = Frames(w[0]);
        const std::string& cmd = w[1].text;
        Bytes g;
        if (cmd == "colour") {
            Need(w, 5, "FRAMES colour R G B");
            g = Head(1, f.start, f.end);
            // Red is in the lowest byte: 255 128 0 packs to 0x000080FF.
            PutU32(g, uint32_t(Number(w[2], 0, 255) | Number(w[3], 0, 255) << 8 | Number(w[4], 0, 255) << 16));
        } else if (cmd == "load") {
            Need(w, 4, "FRAMES load SLOT PICTURE");
            // The picture number takes the place of the end frame, so the end of a span written
            // here is not kept.
            g = Head(2 + Slot(w[2]), f.start, int(Number(w[3], 0, 0xFFFF)));
        } else if (cmd == "fill") {
            Need(w, 7, "FRAMES fill EFFECT RECT");
            g = Head(4, f.start, f.end);
            PutU32(g, uint32_t(NamedOrNumber(w[2], kEffectNames, 0x7FFFFFFF, "effect")));
            PutRect(g, w, 3);
        } else if (cmd == "picture") {
            Need(w, 12, "FRAMES picture SLOT EFFECT SRC DEST");
            g = Head(5 + Slot(w[2]), f.start, f.end);
            PutU32(g, uint32_t(NamedOrNumber(w[3], kEffectNames, 0x7FFFFFFF, "effect")));
            PutRect(g, w, 4);
            PutRect(g, w, 8);
        } else if (cmd == "panzoom") {
            Need(w, 19, "FRAMES panzoom SLOT SRC DEST SRC2 DEST2");
            g = Head(7 + Slot(w[2]), f.start, f.end);
            // The rectangles start at words 3, 7, 11 and 15, which accounts for the 19 words
            // required.
            for (size_t r = 0; r < 4; ++r)
                PutRect(g, w, 3 + 4 * r);
        } else if (cmd == "wave") {
            Need(w, 13, "FRAMES wave SLOT AMPLITUDE PERIOD SRC DEST");
            g = Head(9 + Slot(w[2]), f.start, f.end);
            // Four zero bytes come before the amplitude, which therefore sits at byte 12 of the
            // record.
            PutU32(g, 0);
            PutU16(g, uint32_t(uint16_t(Number(w[3], -32768, 32767))));
            PutU16(g, uint32_t(uint16_t(Number(w[4], -32768, 32767))));
            PutRect(g, w, 5);
            PutRect(g, w, 9);
        } else if (cmd == "scroll") {
            Need(w, 13, "FRAMES scroll SLOT FROM STRIP SRC DEST");
            g = Head(11 + Slot(w[2]), f.start, f.end);
            PutU16(g, uint32_t(Named(w[3].text, kSides, "side")));
            PutU16(g, uint32_t(Number(w[4], 0, 0xFFFF)));
            PutRect(g, w, 5);
            PutRect(g, w, 9);
        } else if (cmd == "sweep") {
            Need(w, 6, "FRAMES sweep PICTURE KIND FLAG GAP");
            g = Head(13, f.start, f.end);
            PutU16(g, uint32_t(NamedOrNumber(w[3], kSweepKinds, 0xFFFF, "sweep")));
            PutU16(g, uint32_t(Number(w[4], 0, 1)));
            PutU16(g, uint32_t(Number(w[5], 0, 0xFFFF)));
            // The picture is written first in the statement but stored last, after kind, flag and
            // gap.
            PutU16(g, uint32_t(Number(w[2], 0, 0xFFFF)));
        } else if (cmd == "wait") {
            Need(w, 2, "FRAMES wait");
            g = Head(14, f.start, f.end);
        } else if (cmd == "raw") {
            if (w.size() < 3)
                Fail("expected: FRAMES raw OPCODE U16...");
            g = Head(int(Number(w[2], 0, 0xFFFF)), f.start, f.end);
            // Operands are 16 bits each, so a 32-bit field takes two of them. Add pads an odd
            // count.
            for (size_t i = 3; i < w.size(); ++i)
                PutU16(g, uint32_t(Number(w[i], 0, 0xFFFF)));
        } else {
            Fail("unknown command \"" + cmd + "\"");
        }
        Add(kPictures, g);
    }

    void Caption(const std::vector<SToken>& w)
    {
        Need(w, 10, "text FRAMES X Y H IN D OUT D2 \"text\"");
        const SFrames f = Frames(w[1]);
        Bytes t;
        PutU16(t, 0);
        PutU16(t, 0);
        PutU16(t, uint32_t(uint16_t(f.start)));
        PutU16(t, uint32_t(uint16_t(f.end)));
        for (size_t i = 2; i <= 4; ++i)
            PutU16(t, uint32_t(Number(w[i], 0, 0xFFFF)));
        PutU16(t, uint32_t(TextEffect(w[5])));
        PutU16(t, uint32_t(Number(w[6], 0, 0xFFFF)));
        PutU16(t, uint32_t(TextEffect(w[7])));
        PutU16(t, uint32_t(Number(w[8], 0, 0xFFFF)));
        PutU16(t, 0);
        const std::string text = Text(w[9]);
        // The text follows 24 bytes of fixed fields and ends with a zero byte, which goes in
        // before Add pads the record.
        t.insert(t.end(), text.begin(), text.end());
        t.push_back(0);
        Add(kTexts, t);
    }

    void Music(const std::vector<SToken>& w)
    {
        if (w.size() < 3)
            Fail("expected: music F COMMAND ...");
        const int frame = int(Number(w[1], -32768, 32767));
        const std::string& cmd = w[2].text;
        int code = 0, value = 0;
        // The word count is part of each condition, so a command with a missing or extra value
        // falls through to the error. Pause and resume store a value of 0.
        if (cmd == "play" && w.size() == 4)
            code = 49, value = int(Number(w[3], -32768, 32767));
        else if (cmd == "stop" && w.size() == 4)
            code = 48, value = int(Number(w[3], -32768, 32767));
        else if (cmd == "pause" && w.size() == 3)
            code = 50;
        else if (cmd == "resume" && w.size() == 3)
            code = 51;
        else if (cmd == "raw" && w.size() == 5)
            code = int(Number(w[3], 0, 0xFFFF)), value = int(Number(w[4], -32768, 32767));
        else
            Fail("expected: music F play TRACK | stop FADE | pause | resume | raw CMD VALUE");
        Add(kMusic, SideRecord(code, frame, {value}));
    }

    void Sound(const std::vector<SToken>& w)
    {
        if (w.size() < 3)
            Fail("expected: sound F COMMAND ...");
        const int frame = int(Number(w[1], -32768, 32767));
        const std::string& cmd = w[2].text;
        int code = 0, a = 0, b = 0;
        if (cmd == "play" && w.size() == 4)
            code = 66, a = int(Number(w[3], -32768, 32767));
        else if (cmd == "stop" && w.size() == 5)
            code = 65, b = int(Number(w[3], -32768, 32767)), a = int(Number(w[4], -32768, 32767));
        else if (cmd == "stopall" && w.size() == 3)
            code = 64;
        else if (cmd == "raw" && w.size() == 6)
            code = int(Number(w[3], 0, 0xFFFF)), a = int(Number(w[4], -32768, 32767)),
            b = int(Number(w[5], -32768, 32767));
        else
            Fail("expected: sound F play EFFECT | stop EFFECT FADE | stopall | raw CMD A B");
        Add(kSounds, SideRecord(code, frame, {a, b}));
    }

    // Finished records end to end, each a multiple of 4 bytes, so every track offset after the
    // 32-byte header is one too.
    std::array<Bytes, kTracks> m_tracks;
    std::array<uint32_t, kTracks> m_counts{};
};

} // namespace

bool CompileAnimation(const std::string& source, Bytes& out, std::string* error)
{
    CCompiler compiler;
    // The compiler lives for one call, so nothing carries over between animations. The output is
    // assigned only in the second callback.
    return CompileLines(
        source, [&](const std::vector<SToken>& tokens, int) { compiler.Statement(tokens); },
        [&] { out = compiler.Finish(); }, error);
}

} // namespace datakit
