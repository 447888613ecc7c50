/*
 * Compiles a line-based event source into the binary event file, and on request into the entries
 * of a separate script archive. CompileEventFile feeds each tokenised line to
 * CCompiler::Statement, which collects triggers, tables and scripts in memory. Finish then patches
 * the jumps and lays everything out behind a fixed header, and ArchiveEntries must follow it
 * because it copies the patched code. Errors are thrown through Fail, so the methods here return
 * no status.
 */
#include "tools/datakit/EventFileCompiler.h"

#include "tools/datakit/Cp949Text.h"
#include "tools/datakit/EventWordCompiler.h"
#include "tools/datakit/SourceText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

namespace datakit {

namespace {

// Must match the length of kKindNames and the upper limit of 8 for a kind given as a digit.
constexpr int kKindCount = 9;
// The header holds nine u16 record counts from byte 10, nine u32 section offsets from byte 40 and
// five table offsets from byte 76, which end exactly at 96. The offsets count from the end of the
// header.
constexpr int kHeaderSize = 96;

uint16_t Command(int cls, int sub, int operand)
{
    // The class takes the top three bits, the sub-command the next five and the operand the low
    // byte, so Command(2, 1, 0) is 0x4100. Only the operand is masked: a sub-command above 31
    // would spill into the class.
    return uint16_t(cls << 13 | sub << 8 | (operand & 0xFF));
}

// The position of a name is the number used in the file, here and in the two lists below, so
// reordering a list changes the output.
const std::initializer_list<const char*> kKindNames = {"found",   "contact", "battle", "encounter", "arrive",
                                                       "townmap", "leave",   "facility", "landing"};
// The position also picks the list in STrigger::require. In a "oneof" group it is stored plus one.
const std::initializer_list<const char*> kCompareNames = {"lt", "eq", "gt", "le", "ne", "ge"};
// Five names share four speaker kinds in the file: box and caption both become 2, and silent
// becomes 3.
const std::initializer_list<const char*> kSpeakerNames = {"person", "post", "box", "caption", "silent"};

// One trigger as collected from its source lines. BuildTrigger turns it into a record once the
// whole source is read.
struct STrigger {
    int kind = 0;
    // Kept for error messages from Finish, which runs when no source line is current.
    int line = 0;
    uint32_t state = 0;
    // Filled bit by bit by the attributes: place in bits 8-15, its mode in 16-17, facility in
    // 18-21, date mode in 22-23, and from bit 24 up the marks for optional parts and for repeat
    // and once. Bits 0-7 stay zero for the record length.
    uint32_t desc = 0;
    uint32_t date = 0;
    uint32_t outcome = 0;
    // One bit for each of 128 towns, highest towns first: town 0 is bit 0 of towns[3].
    std::array<uint32_t, 4> towns = {};
    // Held as tokens, because an @name may refer to a trigger that comes later in the source.
    std::vector<SToken> after, notAfter;
    std::array<std::vector<int>, 4> flags; // all-of, any-of, none-of, not-all-of
    std::array<std::vector<int>, 6> require;
    std::vector<std::vector<std::pair<int, int>>> groups; // (kind, condition)
};

// A jump whose distance is unknown until its label has been read. Positions are offsets, since the
// code vector may move as it grows.
struct SFixup {
    size_t at;    // the u16 to fill
    size_t base;  // the jump counts from here
    std::string label;
    int line;
};

// One script under construction. Labels are offsets into this script's code, so a jump cannot
// reach another script.
struct SScript {
    Bytes code;
    std::map<std::string, size_t> labels;
    std::vector<SFixup> fixups;
};

// A crew message: the words of whoever holds the post, one variant for each
// of the nine person types. Fewer variants than nine repeat the last one;
// texts given twice are stored once.
void CrewMessage(Bytes& c, const std::vector<SToken>& t)
{
    constexpr size_t kVariants = 9;
    if (t.size() < 4 || t.size() > 3 + kVariants)
        Fail("a crew message is \"crew POST LAYOUT\" and one to nine texts or #messages");
    // Number allows the whole range 0 to 17, so the gap at 16 needs its own test.
    const long long post = Number(t[1], 0, 17);
    if (post == 16)
        Fail("a crew post is 0-15, or 17 for the crew at large");
    // Bit 15 stands for the first variant and bit 7 for the ninth. A set bit means the variant is
    // a message number, a clear one that it is a text offset.
    uint32_t mask = 0;
    std::vector<uint32_t> variants;
    std::vector<std::pair<std::string, uint32_t>> stored; // text -> offset from byte 24
    std::string texts;
    for (size_t i = 0; i < kVariants; ++i) {
        // With two variants given, the first goes to slot 0 and the second to slots 1 to 8.
        const SToken& item = t[std::min(3 + i, t.size() - 1)];
        if (!item.quoted && item.text.size() > 1 && item.text[0] == '#') {
            mask |= 0x8000u >> i;
            variants.push_back(uint32_t(Number(SToken{item.text.substr(1)}, 0, 0xFFFE)));
            continue;
        }
        if (!item.quoted)
            Fail("a variant is a text or a #message");
        const std::string text = Text(item);
        // Texts are compared after conversion, and a repeat takes the offset of the first copy.
        // That also keeps a repeated last variant from being stored up to nine times.
        auto it = std::find_if(stored.begin(), stored.end(), [&](const auto& s) { return s.first == text; });
        if (it == stored.end()) {
            stored.emplace_back(text, uint32_t(texts.size()));
            texts += text;
            texts += '\0';
            it = stored.end() - 1;
        }
        variants.push_back(it->second);
    }
    PutU16(c, Command(2, 1, 0));
    PutU16(c, mask);
    for (uint32_t v : variants)
        PutU16(c, v);
    // Post 5 with layout 2 gives 0x0580. The crew at large gets bit 12 instead of a post number.
    PutU16(c, uint32_t(post == 17 ? 0x1000 : post << 8) | uint32_t(Number(t[2], 0, 3)) << 6);
    c.insert(c.end(), texts.begin(), texts.end());
    // Texts may end on an odd byte, and the next command has to start on an even one.
    PadTo(c, 2);
}

// Collects the whole source before writing, because trigger numbers and jump distances depend on
// lines still to come. The numbered maps allow any source order; Finish fills the gaps between
// their keys.
class CCompiler {
public:
    void Statement(const std::vector<SToken>& t, int line);
    Bytes Finish();

private:
    void TriggerAttribute(STrigger& tr, const std::vector<SToken>& t);
    void ScriptCommand(SScript& s, const std::vector<SToken>& t, int line);
    Bytes BuildTrigger(const STrigger& tr);
    int TriggerNumber(const SToken& t);
    void Need(const std::vector<SToken>& t, size_t n)
    {
        // n counts the command word too, so Need(t, 3) asks for two operands. Surplus words are
        // not its concern.
        if (t.size() < n)
            Fail("\"" + t[0].text + "\" needs more operands");
    }

    uint16_t m_stamp = 0;
    std::vector<STrigger> m_triggers;
    std::map<std::string, size_t> m_triggerLabels; // label -> index in m_triggers
    // A later "exec" with the same number replaces the earlier one; the same holds for messages,
    // conditions and updates.
    std::map<int, uint16_t> m_exec;
    std::map<int, Bytes> m_messages;
    std::map<int, uint32_t> m_conditions, m_updates;
    std::map<int, SScript> m_scripts;
    std::map<int, SScript> m_archive; // entries of the hero's script archive
    // Tells which block an indented-style line belongs to: the last trigger, or the script
    // m_current in m_currentMap.
    enum { kNone, kInTrigger, kInScript } m_block = kNone;
    // Points into this very object, so a copied compiler would go on writing to the maps of the
    // first.
    std::map<int, SScript>* m_currentMap = &m_scripts;
    int m_current = 0;

public:
    // The script archive's entries: 8 bytes nobody reads, then the script.
    std::vector<Bytes> ArchiveEntries() const;
    bool HasArchive() const { return !m_archive.empty(); }
};

// The words that open a statement are tested before the current block is looked at, so they end a
// block without a closing word. A new trigger attribute or script command must therefore not share
// its name with one of them.
void CCompiler::Statement(const std::vector<SToken>& t, int line)
{
    const std::string& w = t[0].text;
    if (t[0].quoted)
        Fail("a statement starts with a word");
    if (w == "stamp") {
        Need(t, 2);
        m_stamp = uint16_t(Number(t[1], 0, 0xFFFF));
        m_block = kNone;
    } else if (w == "trigger") {
        Need(t, 2);
        STrigger tr;
        tr.kind = std::isdigit(uint8_t(t[1].text[0])) ? int(Number(t[1], 0, 8)) : Named(t[1].text, kKindNames, "kind");
        tr.line = line;
        if (t.size() > 2) {
            if (t[2].text.size() < 2 || t[2].text[0] != '@' || m_triggerLabels.count(t[2].text))
                Fail("a trigger's name is a new @name");
            // Taken before the push_back below, so the size is the index the new trigger is about
            // to get.
            m_triggerLabels[t[2].text] = m_triggers.size();
        }
        m_triggers.push_back(tr);
        m_block = kInTrigger;
    } else if (w == "exec") {
        Need(t, 3);
        int s = int(Number(t[1], 0, 0x3FFE));
        int source = Named(t[2].text, {"none", "script", "archive"}, "script source");
        size_t flags = 3;
        uint16_t e = 0;
        if (source) {
            Need(t, 4);
            // The source goes in bits 12-13 above a 12-bit number: script 37 gives 0x1025, archive
            // 37 gives 0x2025.
            e = uint16_t(source << 12 | Number(t[3], 0, 4095));
            flags = 4;
        }
        // Flags start one word earlier after "none", which has no number. "refresh" adds 0x4000
        // and "chain" 0x8000.
        for (size_t i = flags; i < t.size(); ++i)
            e |= uint16_t(1u << (14 + Named(t[i].text, {"refresh", "chain"}, "execute flag")));
        m_exec[s] = e;
        m_block = kNone;
    } else if (w == "message") {
        Need(t, 6);
        int n = int(Number(t[1], 0, 65534));
        int kind = Named(t[2].text, kSpeakerNames, "speaker");
        int speakerKind = kind <= 1 ? kind : kind == 4 ? 3 : 2;
        // A box has the fixed value 254. Its fourth word must still be present, but is not read.
        int value = kind == 2 ? 254 : int(Number(t[3], 0, 255));
        // Person 7 with a layout operand of 1 gives 0x07100004. "say" packs the same three fields
        // into a u16, 16 bits lower.
        uint32_t header = uint32_t(value) << 24 | uint32_t(speakerKind) << 22 | uint32_t(Number(t[4], 0, 3)) << 20 | 4;
        Bytes m;
        PutU32(m, header);
        std::string text = Text(t[5]);
        m.insert(m.end(), text.begin(), text.end());
        m.push_back(0);
        m_messages[n] = m;
        m_block = kNone;
    } else if (w == "condition" || w == "update") {
        Need(t, 3);
        int n = int(Number(t[1], 0, 65534));
        (w == "condition" ? m_conditions : m_updates)[n] = w == "condition" ? ConditionWord(t, 2) : UpdateWord(t, 2);
        m_block = kNone;
    } else if (w == "script" || w == "archive") {
        Need(t, 2);
        m_currentMap = w == "script" ? &m_scripts : &m_archive;
        m_current = int(Number(t[1], 0, 4095));
        // The entry is created right after this test, so a second statement is refused even if the
        // first script holds no commands.
        if (m_currentMap->count(m_current))
            Fail(std::string(w == "script" ? "" : "archive ") + "script " + std::to_string(m_current) +
                 " is given twice");
        (*m_currentMap)[m_current];
        m_block = kInScript;
    } else if (m_block == kInTrigger) {
        TriggerAttribute(m_triggers.back(), t);
    } else if (m_block == kInScript) {
        ScriptCommand((*m_currentMap)[m_current], t, line);
    } else {
        Fail("unknown statement \"" + w + "\"");
    }
}

void CCompiler::TriggerAttribute(STrigger& tr, const std::vector<SToken>& t)
{
    const std::string& w = t[0].text;
    // Reads the operands from position `from` to the end of the line; none at all gives an empty
    // list.
    auto list = [&](size_t from, long long hi) {
        std::vector<int> v;
        for (size_t i = from; i < t.size(); ++i)
            v.push_back(int(Number(t[i], 0, hi)));
        return v;
    };
    if (w == "high" || w == "low") {
        Need(t, 2);
        uint32_t s = uint32_t(Number(t[1], 0, 0x3FFF));
        // The two halves of the state word are set separately: "high 5" and "low 3" give
        // 0x00050003. The old half is cleared first, so a repeated line replaces it and leaves the
        // state bits alone.
        tr.state = w == "high" ? (tr.state & ~(0x3FFFu << 16)) | s << 16 : (tr.state & ~0x3FFFu) | s;
    } else if (w == "state") {
        for (size_t i = 1; i < t.size(); ++i)
            tr.state |= std::array<uint32_t, 3>{1u << 30, 1u << 31, 1u << 15}[size_t(
                Named(t[i].text, {"occurred", "disabled", "repeat"}, "state bit"))];
    } else if (w == "place") {
        Need(t, 2);
        tr.desc = (tr.desc & ~(0xFFu << 8)) | uint32_t(Number(t[1], 0, 255)) << 8;
        if (t.size() > 2) {
            // The words for the mode depend on the kind, which is known because the trigger line
            // comes first. Mode 3 is "any" for kinds 1 to 3 and "towns" for the others.
            int mode = tr.kind >= 1 && tr.kind <= 3
                           ? Named(t[2].text, {"commander", "force", "creature", "any"}, "place mode")
                           : Named(t[2].text, {"town", "culture", "region", "towns"}, "place mode");
            tr.desc = (tr.desc & ~(3u << 16)) | uint32_t(mode) << 16;
        }
    } else if (w == "facility") {
        Need(t, 2);
        tr.desc = (tr.desc & ~(15u << 18)) | uint32_t(Number(t[1], 0, 15)) << 18;
    } else if (w == "date") {
        Need(t, 6);
        // Starts at 1, since mode 0 means that no date is stored in the record.
        int mode = 1 + Named(t[1].text, {"on", "until", "from"}, "date mode");
        tr.desc = (tr.desc & ~(3u << 22)) | uint32_t(mode) << 22;
        tr.date = uint32_t(Number(t[2], 0, 255)) << 24 | uint32_t(Number(t[3], 0, 255)) << 16 |
                  uint32_t(Number(t[4], 0, 255)) << 8 | uint32_t(Number(t[5], 0, 255));
    } else if (w == "after" || w == "notafter") {
        auto& v = w == "after" ? tr.after : tr.notAfter;
        // Several lines add up to one list, and the two groups share one presence bit.
        v.insert(v.end(), t.begin() + 1, t.end());
        tr.desc |= 1u << 24;
    } else if (w == "outcome") {
        // Outcome 1 sets bit 30, 2 sets bit 29 and 3 sets bit 28.
        for (int o : list(1, 3))
            tr.outcome |= 1u << (31 - o);
    } else if (w == "towns") {
        // Town 40 sets bit 8 of towns[2].
        for (int town : list(1, 127))
            tr.towns[size_t(3 - town / 32)] |= 1u << (town % 32);
    } else if (w == "allof" || w == "anyof" || w == "noneof" || w == "notallof") {
        int k = Named(w, {"allof", "anyof", "noneof", "notallof"}, "flag test");
        // 255 is refused because it fills the unused slots of the packed word.
        std::vector<int> flags = list(1, 254);
        if (flags.size() > 4)
            Fail("a flag test holds at most four flags");
        // A second line of the same test replaces the first, unlike "require", which adds to its
        // list.
        tr.flags[size_t(k)] = flags;
        tr.desc |= 1u << (29 - k);
    } else if (w == "require") {
        Need(t, 3);
        int k = Named(t[1].text, kCompareNames, "comparison");
        for (int c : list(2, 0xFFFF))
            tr.require[size_t(k)].push_back(c);
        tr.desc |= 1u << 25;
    } else if (w == "oneof") {
        Need(t, 2);
        if (t.size() > 5)
            Fail("an any-of group has four slots");
        // "oneof lt:12 ge:40" gives the pairs (0, 12) and (5, 40).
        std::vector<std::pair<int, int>> group;
        for (size_t i = 1; i < t.size(); ++i) {
            size_t colon = t[i].text.find(':');
            if (colon == std::string::npos)
                Fail("a slot is CMP:CONDITION");
            int k = Named(t[i].text.substr(0, colon), kCompareNames, "comparison");
            group.emplace_back(k, int(Number(SToken{t[i].text.substr(colon + 1)}, 0, 0xFFFF)));
        }
        tr.groups.push_back(group);
        tr.desc |= 1u << 25;
    } else if (w == "once") {
        tr.desc |= 1u << 31;
    } else if (w == "repeat") {
        // This bit lies in the description word; "state repeat" sets bit 15 of the state word
        // instead.
        tr.desc |= 1u << 30;
    } else {
        Fail("unknown trigger attribute \"" + w + "\"");
    }
}

// Turns an @name or a plain number into the number of a trigger. Names are counted the way Finish
// writes records, by kind and then by source order: after a battle @a, a found and a battle @b, @a
// is 1 and @b is 2.
int CCompiler::TriggerNumber(const SToken& t)
{
    if (!t.quoted && !t.text.empty() && t.text[0] == '@') {
        auto it = m_triggerLabels.find(t.text);
        if (it == m_triggerLabels.end())
            Fail("no trigger is named " + t.text);
        // Global numbers: every record of a lower kind first, then by order.
        const STrigger& target = m_triggers[it->second];
        int n = 0;
        for (size_t i = 0; i < m_triggers.size(); ++i)
            if (m_triggers[i].kind < target.kind || (m_triggers[i].kind == target.kind && i < it->second))
                ++n;
        return n;
    }
    return int(Number(t, 0, 0xFFFF));
}

// Writes the record in a fixed order: state, description, outcome list, date, battle outcome,
// towns, flag tests, conditions. Optional parts leave no gap, so a reader finds its way by the
// kind and the description bits alone.
Bytes CCompiler::BuildTrigger(const STrigger& tr)
{
    Bytes r;
    PutU32(r, tr.state);
    PutU32(r, 0); // the description word, with the length, at the end
    if (tr.desc & 1u << 24) {
        if (tr.after.size() > 255 || tr.notAfter.size() > 255)
            Fail("an outcome list holds at most 255 triggers a group");
        size_t start = r.size();
        PutU16(r, uint32_t(tr.after.size() << 8 | tr.notAfter.size()));
        for (const SToken& t : tr.after)
            PutU16(r, uint32_t(TriggerNumber(t)));
        for (const SToken& t : tr.notAfter)
            PutU16(r, uint32_t(TriggerNumber(t)));
        // One trigger in each group makes 2 + 2 + 2 = 6 bytes, padded to 8. The record length is
        // counted in whole words.
        while ((r.size() - start) % 4)
            r.push_back(0);
    }
    if (tr.desc >> 22 & 3)
        PutU32(r, tr.date);
    // A battle record has this word even when no outcome was given.
    if (tr.kind == 2)
        PutU32(r, tr.outcome);
    // Mode 3 alone is not enough to add the town words, as for kinds 1 to 3 it means "any".
    if (tr.kind >= 4 && tr.kind <= 7 && (tr.desc >> 16 & 3) == 3)
        for (uint32_t w : tr.towns)
            PutU32(r, w);
    for (int k = 0; k < 4; ++k) {
        if (!(tr.desc & 1u << (29 - k)))
            continue;
        // Unused slots stay 0xFF: flags 3 and 7 give 0xFFFF0703.
        uint32_t packed = 0xFFFFFFFFu;
        for (size_t i = 0; i < tr.flags[size_t(k)].size(); ++i)
            packed = (packed & ~(0xFFu << (8 * i))) | uint32_t(tr.flags[size_t(k)][i]) << (8 * i);
        PutU32(r, packed);
    }
    if (tr.desc & 1u << 25) {
        uint32_t c[7];
        for (int j = 0; j < 6; ++j)
            c[j] = uint32_t(tr.require[size_t(j)].size());
        c[6] = uint32_t(tr.groups.size());
        for (uint32_t n : c)
            if (n > 255)
                Fail("a reference block holds at most 255 conditions of a kind");
        // Seven byte-sized counts fill two words, with the last byte left zero. The six comparison
        // lists follow in kCompareNames order, then the groups.
        PutU32(r, c[0] << 24 | c[1] << 16 | c[2] << 8 | c[3]);
        PutU32(r, c[4] << 24 | c[5] << 16 | c[6] << 8);
        for (const auto& kind : tr.require)
            for (int n : kind)
                PutU16(r, uint32_t(n));
        for (const auto& group : tr.groups) {
            uint32_t header = 0;
            // Each slot has four bits from the top down, holding the comparison plus one so that
            // zero marks an empty slot. The pairs lt:12 and ge:40 give 0x1600, followed by 12 and
            // 40.
            for (size_t slot = 0; slot < group.size(); ++slot)
                header |= uint32_t(group[slot].first + 1) << (12 - 4 * slot);
            PutU16(r, header);
            for (const auto& s : group)
                PutU16(r, uint32_t(s.second));
        }
        PadTo(r, 4);
    }
    // The length has eight bits in the description word; a larger one would run into the place
    // number.
    if (r.size() / 4 > 255)
        Fail("a trigger record is longer than 255 words");
    SetU32(r, 4, tr.desc | uint32_t(r.size() / 4));
    return r;
}

// Appends one command to the script's code. Commands are kept to an even number of bytes, and
// values too large for the operand byte follow as further u16 words.
void CCompiler::ScriptCommand(SScript& s, const std::vector<SToken>& t, int line)
{
    Bytes& c = s.code;
    const std::string& w = t[0].text;
    auto op = [&](size_t i, long long hi) { return int(Number(t[i], 0, hi)); };
    // Reads the optional effect from word i. Without one it returns 0; otherwise exactly four
    // words must remain. "effect 3 2 1" gives 0x39.
    auto effect = [&](size_t i) {
        if (t.size() <= i)
            return 0;
        if (t[i].text != "effect" || t.size() != i + 4)
            Fail("an effect is \"effect KIND VARIANT SPEED\", last on its line");
        return op(i + 1, 15) << 4 | op(i + 2, 3) << 2 | op(i + 3, 3);
    };
    auto text = [&](const std::string& cp949) {
        c.insert(c.end(), cp949.begin(), cp949.end());
        c.push_back(0);
        PadTo(c, 2);
    };
    // The commands of a fixed number of operands refuse more.
    static const std::map<std::string, size_t> kMostWords = {
        {"end", 2},     {"jump", 2},       {"jump0", 2},      {"jump1", 2},     {"jump2", 2},   {"wait", 2},
        {"click", 1},   {"msg", 2},        {"say", 5},        {"fadeout", 3},   {"fadein", 3},  {"anim", 2},
        {"infobox", 2}, {"stopmusic", 2},  {"music", 2},      {"scenemusic", 1}, {"sound", 2},  {"stopsound", 2},
        {"test", 2},    {"apply", 2},      {"occurred", 2},   {"minigame", 2},  {"gototown", 2}, {"movefleet", 3},
        {"contact", 2}, {"endgame", 2},    {"eventfleet", 2}};
    // The limits include the command word. Commands missing from the table check their own length,
    // pass the rest to `effect` or another compiler, or take a list.
    if (auto most = kMostWords.find(w); most != kMostWords.end() && t.size() > most->second)
        Fail("\"" + t[most->second].text + "\" is one word too many for \"" + w + "\"");
    if (!w.empty() && w.back() == ':' && t.size() == 1) {
        std::string label = w.substr(0, w.size() - 1);
        if (s.labels.count(label))
            Fail("label " + label + " is given twice");
        // A label adds no code; it marks where the next command will start.
        s.labels[label] = c.size();
    } else if (w == "end") {
        PutU16(c, Command(0, 0, 0));
        // "end 12" writes 0x800C, so bit 15 tells a given 0 from no number. A plain "end" is four
        // zero bytes, the same as the endOnly filler below.
        PutU16(c, t.size() > 1 ? 0x8000u | uint32_t(op(1, 0x3FFF)) : 0);
    } else if (w == "jump" || w == "jump0" || w == "jump1" || w == "jump2") {
        Need(t, 2);
        // jump is sub-command 1, and jump0 to jump2 are 2 to 4, taken from the digit at the end of
        // the word.
        int sub = w == "jump" ? 1 : 2 + (w[4] - '0');
        size_t start = c.size();
        PutU16(c, Command(0, sub, 0));
        PutU16(c, 0);
        // The distance is a zero until Finish fills it in. It counts from start + 4, just past
        // this command.
        s.fixups.push_back({start + 2, start + 4, t[1].text, line});
    } else if (w == "wait") {
        Need(t, 2);
        PutU16(c, Command(0, 5, op(1, 255)));
    } else if (w == "click") {
        PutU16(c, Command(1, 0, 0));
    } else if (w == "choose") {
        if (t.size() != 3 && t.size() != 4)
            Fail("a choice has two or three items");
        const size_t count = t.size() - 1;
        if (t.back().quoted == false)
            Fail("a choice's last item is a text");
        int operand = 0;
        std::vector<uint32_t> items;
        std::string texts;
        for (size_t i = 0; i < count; ++i) {
            const SToken& item = t[1 + i];
            if (!item.quoted && item.text.size() > 1 && item.text[0] == '#') {
                // Bit 7 marks the first item as a message number, bit 6 the second and bit 5 the
                // third. Unmarked items are offsets into the texts behind the item words.
                operand |= 1 << (7 - i);
                items.push_back(uint32_t(Number(SToken{item.text.substr(1)}, 0, 0xFFFF)));
            } else {
                items.push_back(uint32_t(texts.size()));
                texts += Text(item);
                texts += '\0';
            }
        }
        // The sub-command is 1 for two items and 2 for three, as 0 is "click". The choice "Yes"
        // "No" gives 0x2100, the offsets 0 and 4, then seven bytes of text padded to eight.
        PutU16(c, Command(1, int(count) - 1, operand));
        for (uint32_t v : items)
            PutU16(c, v);
        c.insert(c.end(), texts.begin(), texts.end());
        PadTo(c, 2);
    } else if (w == "msg") {
        Need(t, 2);
        PutU16(c, Command(2, 0, 0));
        // 0xFFFF is kept out of the range because "say" writes it to announce a text that follows
        // in the script.
        PutU16(c, uint32_t(op(1, 0xFFFE)));
    } else if (w == "say") {
        Need(t, 5);
        int kind = Named(t[1].text, kSpeakerNames, "speaker");
        int speakerKind = kind <= 1 ? kind : kind == 4 ? 3 : 2;
        int value = kind == 2 ? 254 : op(2, 255);
        PutU16(c, Command(2, 0, 0));
        PutU16(c, 0xFFFF);
        PutU16(c, uint32_t(value << 8 | speakerKind << 6 | op(3, 3) << 4));
        text(Text(t[4]));
    } else if (w == "fadeout" || w == "fadein") {
        Need(t, 3);
        int sub = 3 + Named(t[1].text, {"black", "white"}, "fade colour");
        // Bit 7 separates fading in from fading out; the colour is in the sub-command, 3 for black
        // and 4 for white.
        PutU16(c, Command(2, sub, (w == "fadein" ? 0x80 : 0) | op(2, 7)));
    } else if (w == "background") {
        Need(t, 3);
        int kind = Named(t[1].text, {"town", "event", "site"}, "background");
        uint32_t b = 0;
        size_t next = 3;
        if (kind == 0) {
            Need(t, 4);
            // A town needs a second number in bits 10-13, which moves the effect one word along.
            // Its kind is 0, so bits 14-15 stay clear.
            b = uint32_t(op(2, 1023)) | uint32_t(op(3, 15)) << 10;
            next = 4;
        } else {
            b = uint32_t(kind) << 14 | uint32_t(op(2, 1023));
        }
        PutU16(c, Command(2, 6, effect(next)));
        PutU16(c, b);
    } else if (w == "crew") {
        CrewMessage(c, t);
    } else if (w == "fill") {
        Need(t, 4);
        const int red = op(1, 255), green = op(2, 255), blue = op(3, 255);
        const bool clear = t.size() > 4 && t[4].text == "clear";
        const int e = effect(clear ? 5 : 4);
        // Red travels in the command's operand, and the other two follow as bytes, blue before
        // green.
        PutU16(c, Command(2, 5, red));
        c.push_back(uint8_t(blue));
        c.push_back(uint8_t(green));
        // The effect moves to the high byte, since the operand is taken by red: 0x39 becomes
        // 0x3900. Bit 7 carries "clear".
        PutU16(c, uint32_t((e >> 4) << 12 | (e >> 2 & 3) << 10 | (e & 3) << 8 | (clear ? 0x80 : 0)));
    } else if (w == "still") {
        Need(t, 5);
        const int kind = Named(t[1].text, {"item", "portrait", "blank", "picture"}, "still");
        const uint32_t value = uint32_t(op(2, 255)) | uint32_t(kind) << 8;
        if (t[3].text == "at") {
            const int anchor = op(4, 9);
            if (anchor < 1)
                Fail("an anchor is 1-9, laid out as a keypad");
            PutU16(c, Command(2, 8, effect(5)));
            // Bit 15 marks the one-word form with an anchor: portrait 12 at anchor 5 gives 0xA90C.
            // The form below leaves that bit clear and adds x and y as two words.
            PutU16(c, 0x8000u | uint32_t(anchor) << 11 | value);
        } else {
            PutU16(c, Command(2, 8, effect(5)));
            PutU16(c, value);
            PutU16(c, uint32_t(op(3, 639)));
            PutU16(c, uint32_t(op(4, 479)));
        }
    } else if (w == "sweep") {
        if (t.size() != 6)
            Fail("a sweep is \"sweep PICTURE KIND FLAG GAP SPEED\"");
        const int kind = Named(t[2].text, {"across", "down", "slant", "rising"}, "sweep");
        // The operand holds the kind in bits 6-7, the speed in 4-5 and the flag in bit 3. The
        // picture number is written last although it comes first in the source.
        PutU16(c, Command(2, 10, kind << 6 | op(5, 3) << 4 | op(3, 1) << 3));
        PutU16(c, uint32_t(op(4, 511)));
        PutU16(c, uint32_t(op(1, 1023)));
    } else if (w == "clearstills") {
        PutU16(c, Command(2, 7, effect(1)));
    } else if (w == "anim") {
        Need(t, 2);
        PutU16(c, Command(2, 9, op(1, 255)));
    } else if (w == "infobox") {
        Need(t, 2);
        PutU16(c, Command(2, 11, Named(t[1].text, {"show", "draw", "hide"}, "info box action")));
    } else if (w == "stopmusic") {
        PutU16(c, Command(3, 0, t.size() > 1 ? op(1, 255) : 0));
    } else if (w == "music") {
        Need(t, 2);
        // Stops at 254 because "scenemusic" is this same command with operand 255.
        PutU16(c, Command(3, 1, op(1, 254)));
    } else if (w == "scenemusic") {
        PutU16(c, Command(3, 1, 255));
    } else if (w == "stopsound" || w == "sound") {
        Need(t, 2);
        PutU16(c, Command(3, w == "sound" ? 3 : 2, op(1, 127)));
    } else if (w == "test" || w == "apply") {
        Need(t, 2);
        PutU16(c, Command(w == "test" ? 4 : 5, 0, 0));
        PutU16(c, uint32_t(op(1, 0xFFFE)));
    } else if (w == "testword" || w == "applyword") {
        Need(t, 2);
        PutU16(c, Command(w == "testword" ? 4 : 5, 0, 0));
        // 0xFFFF in place of a number says that the condition or update word itself follows. Plain
        // "test" and "apply" refuse that number.
        PutU16(c, 0xFFFF);
        PutU32(c, w == "testword" ? ConditionWord(t, 1) : UpdateWord(t, 1));
    } else if (w == "occurred") {
        Need(t, 2);
        PutU16(c, Command(4, 1, 0));
        PutU16(c, uint32_t(TriggerNumber(t[1])));
    } else if (w == "minigame") {
        Need(t, 2);
        PutU16(c, Command(6, 1, op(1, 255)));
    } else if (w == "gototown") {
        // Bit 7 tells town 0 from no town at all, which is written as operand 0.
        PutU16(c, Command(6, 2, t.size() > 1 ? 0x80 | op(1, 13) : 0));
    } else if (w == "movefleet") {
        Need(t, 3);
        PutU16(c, Command(6, 3, op(1, 255)));
        PutU16(c, uint32_t(op(2, 255)));
    } else if (w == "contact") {
        Need(t, 2);
        PutU16(c, Command(6, 4, op(1, 255)));
    } else if (w == "endgame") {
        Need(t, 2);
        PutU16(c, Command(6, 5, Named(t[1].text, {"ending", "over", "title"}, "end")));
    } else if (w == "eventfleet") {
        Need(t, 2);
        PutU16(c, Command(6, 6, op(1, 127)));
    } else if (w == "raw") {
        // Writes the words as given, so their meaning and any jump distance in them are not
        // checked.
        for (size_t i = 1; i < t.size(); ++i)
            PutU16(c, uint32_t(op(i, 0xFFFF)));
    } else {
        Fail("unknown script command \"" + w + "\"");
    }
}

// Patches the jumps, then writes the header, the triggers by kind and the five tables. Each
// section's offset is stored just before its bytes are added, so the order of these steps is the
// file layout.
Bytes CCompiler::Finish()
{
    // Jumps run forward only, by the bytes after the jump command.
    for (auto* scripts : {&m_scripts, &m_archive})
        for (auto& [number, s] : *scripts)
            for (const SFixup& f : s.fixups) {
                auto it = s.labels.find(f.label);
                // A label right behind the jump gives distance 0, which is allowed. The order test
                // comes first because the subtraction is unsigned and would wrap for an earlier
                // label.
                if (it == s.labels.end() || it->second < f.base || it->second - f.base > 0xFFFF)
                    Fail("line " + std::to_string(f.line) + ": label " + f.label +
                         " is not a later line of its script");
                SetU16(s.code, f.at, uint32_t(it->second - f.base));
            }

    Bytes out(kHeaderSize, 0);
    SetU16(out, 0, 0x4557);
    SetU16(out, 2, m_stamp);
    auto here = [&] { return uint32_t(out.size() - kHeaderSize); };
    // This order, by kind and then by source, is the one TriggerNumber counts in; change both
    // together.
    for (int k = 0; k < kKindCount; ++k) {
        SetU32(out, 40 + 4 * size_t(k), here());
        int count = 0;
        for (const STrigger& tr : m_triggers) {
            if (tr.kind != k)
                continue;
            try {
                Bytes r = BuildTrigger(tr);
                out.insert(out.end(), r.begin(), r.end());
            } catch (const SFail& e) {
                // The line number is added here, as this error surfaces long after the trigger's
                // own lines were read.
                Fail("line " + std::to_string(tr.line) + ": " + e.what());
            }
            ++count;
        }
        if (count > 0xFFFF)
            Fail("more than 65535 triggers of one kind");
        SetU16(out, 10 + 2 * size_t(k), uint32_t(count));
    }
    // The table length is the highest number plus one, which the sorted map has at its end. A
    // single message 9 thus makes ten slots.
    auto slots = [](const auto& map) { return map.empty() ? 0 : map.rbegin()->first + 1; };

    // 0 execute elements
    SetU32(out, 76, here());
    for (int s = 0; s < slots(m_exec); ++s)
        PutU16(out, m_exec.count(s) ? m_exec.at(s) : 0);
    // Elements are two bytes each, so an odd count would leave the next table off a four-byte
    // boundary.
    PadTo(out, 4);

    // 1 messages: the offsets, then each message, from the table's start
    SetU32(out, 80, here());
    {
        Bytes table;
        int n = slots(m_messages);
        const Bytes silent = {4, 0, 0xC0, 0, 0, 0, 0, 0}; // speaker kind 3, an empty text
        Bytes body;
        for (int m = 0; m < n; ++m) {
            // Offsets count from the start of the table: with two messages the first is 8, and if
            // it takes eight bytes the second is 16.
            PutU32(table, uint32_t(4 * n + body.size()));
            const Bytes& msg = m_messages.count(m) ? m_messages.at(m) : silent;
            body.insert(body.end(), msg.begin(), msg.end());
            PadTo(body, 4);
        }
        out.insert(out.end(), table.begin(), table.end());
        out.insert(out.end(), body.begin(), body.end());
    }

    // 2 condition words, 3 update words
    SetU32(out, 84, here());
    // Numbers not given in the source still need a word, or later ones would move; the gaps in the
    // update table get the same filler.
    for (int n = 0; n < slots(m_conditions); ++n)
        PutU32(out, m_conditions.count(n) ? m_conditions.at(n) : 0xF0000000u);
    SetU32(out, 88, here());
    for (int n = 0; n < slots(m_updates); ++n)
        PutU32(out, m_updates.count(n) ? m_updates.at(n) : 0xF0000000u);

    // 4 scripts: the offsets, then each script
    SetU32(out, 92, here());
    {
        int n = slots(m_scripts);
        Bytes table, body;
        // A missing script number becomes a script that ends at once.
        const Bytes endOnly = {0, 0, 0, 0};
        for (int f = 0; f < n; ++f) {
            PutU32(table, uint32_t(4 * n + body.size()));
            const Bytes& code = m_scripts.count(f) ? m_scripts.at(f).code : endOnly;
            body.insert(body.end(), code.begin(), code.end());
            PadTo(body, 4);
        }
        out.insert(out.end(), table.begin(), table.end());
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

// Builds an entry for each number up to the highest, with gaps as end-only scripts so that an
// entry's index stays its script number. Unlike the scripts in the event file, these are not
// padded to four bytes.
std::vector<Bytes> CCompiler::ArchiveEntries() const
{
    std::vector<Bytes> entries;
    const int n = m_archive.empty() ? 0 : m_archive.rbegin()->first + 1;
    for (int f = 0; f < n; ++f) {
        Bytes entry(8, 0);
        const Bytes endOnly = {0, 0, 0, 0};
        const Bytes& code = m_archive.count(f) ? m_archive.at(f).code : endOnly;
        entry.insert(entry.end(), code.begin(), code.end());
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

// Runs Statement for the lines and then the closing step. The archive is built after Finish, since
// the jumps in it are patched there. If Finish throws, `out` has not been assigned.
bool CompileEventFile(const std::string& source, Bytes& out, std::vector<Bytes>* archive, std::string* error)
{
    CCompiler compiler;
    return CompileLines(
        source, [&](const std::vector<SToken>& tokens, int line) { compiler.Statement(tokens, line); },
        [&] {
            // A source with archive scripts is refused when the caller has nowhere to put them,
            // rather than dropping them silently.
            if (compiler.HasArchive() && !archive)
                Fail("archive scripts are written only together with the hero's script archive");
            out = compiler.Finish();
            if (archive)
                *archive = compiler.ArchiveEntries();
        },
        error);
}

bool CompileEventFile(const std::string& source, Bytes& out, std::string* error)
{
    // Passing no archive means that a source with "archive" blocks fails here.
    return CompileEventFile(source, out, nullptr, error);
}

} // namespace datakit
