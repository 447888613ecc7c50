/*
 * Turns the words of a condition or an update into the packed 32-bit word that stands for it. The
 * top four bits name the subject and the rest are fields that the subject's own parser lays out. A
 * cursor walks the tokens strictly left to right, so the order of the reads is the grammar.
 * Conditions and updates number their subjects and fields separately: a person is subject 7 in a
 * condition but 6 in an update. Errors travel as exceptions; the two text entry points turn them
 * into false and a message, while the two token entry points let them pass to the caller.
 */
#include "tools/datakit/EventWordCompiler.h"

#include <cctype>

namespace datakit {

namespace {

// The tokens of one word, read left to right.
class CCursor {
public:
    // Only a reference to the tokens is kept, so the vector must outlive the cursor.
    CCursor(const std::vector<SToken>& t, size_t i) : m_t(t), m_i(i) {}

    bool AtEnd() const { return m_i >= m_t.size(); }
    const SToken& Next(const char* what)
    {
        // The check comes before the index, so a word that breaks off early gives an error naming
        // the missing part and not a read past the end.
        if (AtEnd())
            Fail(std::string("a word needs ") + what);
        return m_t[m_i++];
    }
    const std::string& Name(const char* what)
    {
        const SToken& t = Next(what);
        // A quoted text is refused even when its content spells a keyword; Take and NextIsNumber
        // pass over quoted tokens in the same way.
        if (t.quoted)
            Fail(std::string("a word needs ") + what + ", not a text");
        return t.text;
    }
    long long Num(long long lo, long long hi, const char* what = "a number") { return Number(Next(what), lo, hi); }
    // The next token when it is `word` (taken), else nothing taken.
    bool Take(const char* word)
    {
        // Nothing is consumed on a mismatch, so callers can try several keywords in turn and then
        // read the same token as a number.
        if (AtEnd() || m_t[m_i].quoted || m_t[m_i].text != word)
            return false;
        ++m_i;
        return true;
    }
    // Looks at the first character only, which is enough to tell a raw number from a keyword; 0x1F
    // passes through its leading 0.
    bool NextIsNumber() const
    {
        if (AtEnd() || m_t[m_i].quoted || m_t[m_i].text.empty())
            return false;
        const char c = m_t[m_i].text[0];
        // The cast matters: isdigit is undefined for negative values, and a byte of UTF-8 text can
        // be negative where char is signed.
        return std::isdigit(uint8_t(c)) || c == '-' || c == '+';
    }
    // A number, or one of the names standing for fixed values.
    long long NumOr(std::initializer_list<std::pair<const char*, long long>> names, long long lo, long long hi)
    {
        // Names are tried before the range applies, so a name may stand for a value outside lo to
        // hi. A date's year takes 0-98 as a number, while 99 is reached only by writing '*'.
        for (const auto& [name, value] : names)
            if (Take(name))
                return value;
        return Num(lo, hi);
    }
    // Must run after the last field of a word, otherwise surplus tokens would be dropped silently.
    void End()
    {
        if (!AtEnd())
            Fail("\"" + m_t[m_i].text + "\" is one word too many");
    }

private:
    const std::vector<SToken>& m_t;
    size_t m_i;
};

uint32_t Subject(int s)
{
    // Converted to unsigned before the shift because subjects from 8 up reach bit 31; Subject(15)
    // is 0xF0000000.
    return uint32_t(s) << 28;
}

// A multiple of `unit` read as the count of units.
uint32_t Units(CCursor& c, long long lo, long long hi, long long unit)
{
    // Callers choose hi as the field's maximum times the unit, so the quotient fits: a skill of up
    // to 1275 in fives gives at most 255.
    long long v = c.Num(lo, hi);
    if (v % unit)
        Fail(std::to_string(v) + " is not a multiple of " + std::to_string(unit));
    return uint32_t(v / unit);
}

// An amount as a 13-bit number (signed or not) in bits 3-15 and a power of
// ten in bits 0-2; the amount must be exact.
uint32_t Scaled(long long amount, bool isSigned)
{
    const long long lo = isSigned ? -4096 : 0, hi = isSigned ? 4095 : 8191;
    long long m = amount;
    // Takes the smallest exponent that makes the amount fit. 81910 is too big as it stands, so it
    // becomes 8191 with exponent 1, or 0xFFF9. Signed, -50000 becomes -500 with exponent 2, or
    // 0xF062.
    for (uint32_t e = 0; e <= 7; ++e) {
        if (m >= lo && m <= hi)
            return (uint32_t(m) & 0x1FFF) << 3 | e;
        // Dividing further would lose a digit, so an amount such as 81911 ends in the error below.
        if (m % 10)
            break;
        m /= 10;
    }
    // There is no return after this, so the function relies on Fail never coming back.
    Fail(std::to_string(amount) + " is no " + std::to_string(hi) + " x 10^0-7" + (isSigned ? " (signed)" : ""));
}

// Keeps the low bits of the two's complement form: -3 in 8 bits is 0xFD. A value outside the field
// would be cut without an error, so callers check the range first. `bits` must stay below 32.
uint32_t Signed(long long v, int bits)
{
    return uint32_t(v) & ((1u << bits) - 1);
}

// The position in each of these lists is part of the encoding, so names must not be reordered or
// inserted. Attributes are 0-5 in conditions and updates alike; skills are counted from 19 in
// conditions.
const std::initializer_list<const char*> kAttributeNames = {"stamina", "agility", "charm",
                                                             "intellect", "spirit", "luck"};
const std::initializer_list<const char*> kSkillNames = {"vitality",      "leadership",   "seamanship", "surveying",
                                                         "accounting",    "swordsmanship", "marksmanship",
                                                         "persuasion",    "intrigue",     "observation"};
// The position is the scheme kind in bits 24-27. The ten names use 0-9, and 10 is the code for
// "free" in a condition, so an eleventh name would collide with it.
const std::initializer_list<const char*> kSchemeNames = {"goodwill", "agreement",   "annulment", "ceasefire",
                                                          "war",      "intimidation", "lure",      "forgery",
                                                          "rumour",   "bribery"};
// Values are given explicitly because 3 has no name; it can still be written as a number, since
// the field takes 0-7.
const std::initializer_list<std::pair<const char*, long long>> kRelationNames = {
    {"normal", 0}, {"allied", 1}, {"war", 2}, {"ruined", 4}};

// An unknown word gives -1 and no error, which lets the person parsers try one list after another.
int IndexOf(const std::string& word, std::initializer_list<const char*> names)
{
    int i = 0;
    for (const char* n : names) {
        if (word == n)
            return i;
        ++i;
    }
    return -1;
}

int SchemeKind(CCursor& c)
{
    if (c.NextIsNumber())
        return int(c.Num(0, 15));
    return Named(c.Name("a scheme kind"), kSchemeNames, "scheme kind");
}

// ---- conditions

uint32_t PersonCondition(CCursor& c)
{
    const uint32_t person = uint32_t(c.Num(0, 511)) << 16;
    const std::string what = c.Name("what to ask of the person");
    // Both lookups may miss; the word is then sought in the third list, where a miss is an error.
    int attribute = IndexOf(what, kAttributeNames), skill = IndexOf(what, kSkillNames);
    uint32_t w = 0, b = 0;
    if (attribute >= 0) {
        w = uint32_t(attribute);
        b = uint32_t(c.Num(0, 255));
    } else if (skill >= 0) {
        w = uint32_t(19 + skill);
        b = Units(c, 0, 1275, 5);
    } else {
        static const std::initializer_list<const char*> kOther = {
            "life",       "equips",      "health",      "mood", "acquaintance", "level", "levela",
            "levelb",     "experience",  "experiencea", "experienceb", "force"};
        // Runs parallel to kOther: entry n is the code of name n, so the two must be changed
        // together. The codes are not consecutive because the skills hold 19-28, which puts force
        // at 29.
        static const int kWhat[] = {6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 29};
        w = uint32_t(kWhat[Named(what, kOther, "person question")]);
        b = uint32_t(c.Num(0, 255));
    }
    return Subject(7) | person | w << 8 | b;
}

uint32_t FleetCondition(CCursor& c)
{
    // Bit 24 tells how the value after it finds the fleet. For example, "fleet leader 3 fatigue
    // 50" gives 0x95030032: subject 9, question 2 in bits 25-27, the leader bit, value 3, and 50
    // at the bottom.
    const uint32_t mode = uint32_t(Named(c.Name("commander or leader"), {"commander", "leader"}, "fleet's finder"));
    const uint32_t value = uint32_t(c.Num(0, 255));
    const std::string what = c.Name("what to ask of the fleet");
    uint32_t w = 0, low = 0;
    if (what == "inuse") {
        w = 0;
    } else if (what == "intown" || what == "inculture" || what == "inregion" || what == "inport") {
        w = 1;
        const uint32_t place = uint32_t(Named(what, {"intown", "inculture", "inregion", "inport"}, "place"));
        // The four place questions share code 1 and differ in bits 8-9. "inport" reads no number,
        // so one written after it is reported as a word too many.
        low = place << 8 | (place == 3 ? 0 : uint32_t(c.Num(0, 255)));
    } else if (what == "fatigue") {
        w = 2;
        low = uint32_t(c.Num(0, 127));
    } else if (what == "mission") {
        w = 3;
        low = uint32_t(c.Num(0, 255)) << 8;
    } else if (what == "flag") {
        w = 4;
        low = uint32_t(c.Num(0, 7));
    } else {
        Fail("unknown fleet question \"" + what + "\"");
    }
    return Subject(9) | w << 25 | mode << 24 | value << 16 | low;
}

uint32_t ForceCondition(CCursor& c)
{
    const uint32_t force = uint32_t(c.Num(0, 31)) << 16;
    const std::string what = c.Name("what to ask of the force");
    uint32_t w = 0, low = 0;
    auto other = [&] { return uint32_t(c.Num(0, 31)) << 8; };
    if (what == "exists") {
        w = 0;
    } else if (what == "gold") {
        w = 1;
        // The limit is the largest mantissa times the largest power of ten. It needs the ll
        // suffix, as the product does not fit in 32 bits.
        low = Scaled(c.Num(0, 8191ll * 10000000), false);
    } else if (what == "overlord") {
        w = 2;
        low = other();
    } else if (what == "relation") {
        w = 3;
        low = other();
        low |= uint32_t(c.NumOr(kRelationNames, 0, 7)) << 5;
        // An omitted third force is stored as 31. So "force 2 relation 5 war" becomes 0xA302055F:
        // force 5 in bits 8-12, war (2) in bits 5-7 and 31 below.
        low |= c.AtEnd() ? 31 : uint32_t(c.Num(0, 31));
    } else if (what == "friendship") {
        w = 4;
        low = other() | uint32_t(c.Num(0, 127));
    } else if (what == "leadsculture") {
        // Four questions share code 5 and are told apart by bits 22-23: culture 0, region 1, share
        // 2, total share 3. The force number stops at bit 20, so these bits are free.
        w = 5;
        low = uint32_t(c.Num(0, 31)) << 8;
    } else if (what == "leadsregion") {
        w = 5;
        low = 1u << 22 | uint32_t(c.Num(0, 7)) << 13;
    } else if (what == "share") {
        w = 5;
        low = 2u << 22 | uint32_t(c.Num(0, 7)) << 13;
        // The share in tens fills bits 0-12, just below the region at bit 13. "force 2 share 1
        // 300" stores 30 and gives 0xA582201E.
        low |= Units(c, 0, 81910, 10);
    } else if (what == "totalshare") {
        w = 5;
        low = 3u << 22 | Units(c, 0, 81910, 10);
    } else if (what == "plan") {
        w = 6;
        low = uint32_t(c.Num(0, 255)) << 8;
    } else if (what == "target") {
        w = 7;
        low = other();
    } else {
        Fail("unknown force question \"" + what + "\"");
    }
    return Subject(10) | w << 24 | force | low;
}

uint32_t TownCondition(CCursor& c)
{
    const uint32_t town = uint32_t(c.Num(0, 255)) << 16;
    const std::string what = c.Name("what to ask of the town");
    uint32_t w = 0, low = 0;
    if (what == "share") {
        low = uint32_t(c.Num(0, 255)) << 8;
        low |= uint32_t(c.Num(0, 255));
    } else if (what == "fewdemands" || what == "demands") {
        w = 1;
        // "fewdemands" and "demands" use goods numbers 255 and 254, which is why "demand" accepts
        // goods only up to 253.
        low = uint32_t(what == "fewdemands" ? 255 : 254) << 8;
    } else if (what == "demand") {
        w = 1;
        low = uint32_t(c.Num(0, 253)) << 8;
        low |= uint32_t(c.Num(0, 255));
    } else if (what == "status") {
        w = 2;
        low = uint32_t(c.Num(0, 15)) << 8;
    } else {
        Fail("unknown town question \"" + what + "\"");
    }
    return Subject(11) | w << 24 | town | low;
}

uint32_t Condition(CCursor& c)
{
    // A raw number becomes the word unchanged; no field in it is checked.
    if (c.NextIsNumber()) {
        uint32_t word = uint32_t(c.Num(0, 0xFFFFFFFFll));
        c.End();
        return word;
    }
    const std::string head = c.Name("a condition");
    uint32_t word = 0;
    if (head == "true") {
        word = Subject(15);
    } else if (head == "random") {
        word = Subject(0) | uint32_t(c.Num(0, 1023));
    } else if (head == "flag") {
        word = Subject(1) | uint32_t(c.Num(0, 255));
    } else if (head == "placed") {
        word = Subject(2) | uint32_t(c.Num(0, 255));
    } else if (head == "post") {
        // The person is read in a statement of its own, because the operands of | have no fixed
        // order of evaluation and the post must be read second.
        const uint32_t person = uint32_t(c.NumOr({{"any", 255}}, 0, 255));
        word = Subject(3) | uint32_t(c.NumOr({{"none", 16}}, 0, 16)) << 8 | person;
    } else if (head == "aboard" || head == "member") {
        // Uses the post field with 254 and 255, values outside the 0-16 that "post" can write
        // there.
        word = Subject(3) | uint32_t(head == "aboard" ? 254 : 255) << 8 | uint32_t(c.Num(0, 255));
    } else if (head == "holds") {
        word = Subject(4) | uint32_t(c.Num(0, 255)) << 16;
    } else if (head == "origin") {
        word = Subject(5) | uint32_t(c.Num(0, 255)) << 16;
        // Ship numbers start at 100 in the text and at 0 in the word, so ship 105 is stored as 5;
        // the same shift applies in updates.
        word |= uint32_t(c.Num(100, 355) - 100);
    } else if (head == "date") {
        // Every wildcard or birthday code lies just outside or at the end of its field, beyond the
        // accepted numbers. "date 0 birth birth *" gives 0x600067FF: month 12 in bits 11-14, day
        // 31 in bits 6-10 and step 63 in bits 0-5.
        const uint32_t year = uint32_t(c.NumOr({{"*", 99}}, 0, 98));
        const uint32_t month = uint32_t(c.NumOr({{"*", 15}, {"birth", 12}}, 0, 11));
        const uint32_t day = uint32_t(c.NumOr({{"birth", 31}}, 0, 30));
        const uint32_t step = uint32_t(c.NumOr({{"*", 63}}, 0, 47));
        word = Subject(6) | year << 15 | month << 11 | day << 6 | step;
    } else if (head == "person") {
        word = PersonCondition(c);
    } else if (head == "playerfleet") {
        const int what = Named(c.Name("what to ask of the player's fleet"),
                               {"cargo", "water", "food", "crew", "durability"}, "player's fleet question");
        // Only cargo names a kind of goods; for the other questions the number that follows is
        // already the amount to compare.
        const uint32_t goods = what == 0 ? uint32_t(c.Num(0, 255)) << 16 : 0;
        word = Subject(8) | uint32_t(what) << 24 | goods | uint32_t(c.Num(0, 4095));
    } else if (head == "fleet") {
        word = FleetCondition(c);
    } else if (head == "force") {
        word = ForceCondition(c);
    } else if (head == "town") {
        word = TownCondition(c);
    } else if (head == "scheme") {
        if (c.Take("free")) {
            word = Subject(12) | 10u << 24;
        } else {
            word = Subject(12) | uint32_t(SchemeKind(c)) << 24;
            word |= uint32_t(c.Num(0, 31)) << 19;
            word |= uint32_t(c.Num(0, 31)) << 14;
            // The third force or town is optional, and leaving it out stores the same 0 as writing
            // 0.
            if (!c.AtEnd())
                word |= uint32_t(c.Num(0, 127));
        }
    } else if (head == "counter") {
        word = Subject(13) | uint32_t(c.Num(0, 3)) << 24;
        if (c.Take("days"))
            word |= 1u << 16;
        word |= uint32_t(c.Num(0, 65535));
    } else if (head == "site") {
        word = Subject(14) | uint32_t(c.Num(0, 31));
    } else {
        Fail("unknown condition \"" + head + "\"");
    }
    c.End();
    return word;
}

// ---- updates

uint32_t OnOff(CCursor& c)
{
    // "off" comes first so that the index is the bit itself: off 0, on 1.
    return uint32_t(Named(c.Name("on or off"), {"off", "on"}, "switch"));
}

uint32_t PersonUpdate(CCursor& c)
{
    const uint32_t person = uint32_t(c.Num(0, 255)) << 16;
    const std::string what = c.Name("what to change of the person");
    const int attribute = IndexOf(what, kAttributeNames);
    uint32_t w = 0, v = 0;
    if (attribute >= 0) {
        w = uint32_t(attribute);
        v = uint32_t(c.Num(0, 255));
    } else if (what == "experiencea" || what == "experienceb") {
        w = what == "experiencea" ? 13 : 14;
        v = Units(c, 0, 25500, 100);
    } else {
        static const std::initializer_list<const char*> kOther = {"life", "item", "health", "mood", "acquaintance",
                                                                   "force"};
        // Parallel to kOther, as in the condition, but with different codes: force is 15 here and
        // 29 there, and 13 and 14 are the two experiences, not levels.
        static const int kWhat[] = {6, 7, 10, 11, 12, 15};
        w = uint32_t(kWhat[Named(what, kOther, "person change")]);
        v = uint32_t(c.Num(0, 255));
    }
    return Subject(6) | person | w << 8 | v;
}

uint32_t FleetUpdate(CCursor& c)
{
    const uint32_t mode = uint32_t(Named(c.Name("commander or leader"), {"commander", "leader"}, "fleet's finder"));
    const uint32_t value = uint32_t(c.Num(0, 255));
    const int what = Named(c.Name("what to change of the fleet"),
                           {"annihilate", "fatigue", "mission", "flag", "ship"}, "fleet change");
    uint32_t low = 0;
    // "annihilate" is case 0 and takes no argument, so it falls to the default and leaves the low
    // bits at 0.
    switch (what) {
    case 1: low = Signed(c.Num(-128, 127), 8); break;
    case 2:
        low = uint32_t(c.Num(0, 255)) << 8;
        low |= uint32_t(c.Num(0, 255));
        break;
    case 3:
        low = uint32_t(c.Num(0, 255));
        low |= OnOff(c) << 8;
        break;
    case 4:
        low = uint32_t(c.Num(0, 7)) << 8;
        low |= uint32_t(c.Num(100, 355) - 100);
        break;
    default: break;
    }
    return Subject(8) | uint32_t(what) << 25 | mode << 24 | value << 16 | low;
}

uint32_t ForceUpdate(CCursor& c)
{
    const uint32_t force = uint32_t(c.Num(0, 255)) << 16;
    const int what = Named(c.Name("what to change of the force"),
                           {"ruin", "gold", "overlord", "relation", "friendship", "plan", "target", "share"},
                           "force change");
    uint32_t low = 0;
    // "none" is 26 here, and an omitted third force in "relation" is stored as 26 too, whereas a
    // condition stores 31.
    auto other = [&] { return uint32_t(c.NumOr({{"none", 26}}, 0, 255)) << 8; };
    switch (what) {
    case 1: low = Scaled(c.Num(-4096ll * 10000000, 4095ll * 10000000), true); break;
    case 2: low = other(); break;
    case 3:
        low = other();
        low |= uint32_t(c.NumOr(kRelationNames, 0, 7)) << 5;
        low |= c.AtEnd() ? 26 : uint32_t(c.Num(0, 31));
        break;
    case 4:
        low = other();
        low |= Signed(c.Num(-128, 127), 8);
        break;
    case 5:
    case 6: low = uint32_t(c.Num(0, 255)) << 8; break;
    case 7: {
        low = uint32_t(c.Num(0, 7)) << 13;
        // The limits are the signed 13-bit range times ten. A change of -250 becomes -25, stored
        // as 0x1FE7 beneath the region in bits 13-15.
        const long long amount = c.Num(-40960, 40950);
        if (amount % 10)
            Fail(std::to_string(amount) + " is not a multiple of 10");
        low |= Signed(amount / 10, 13);
        break;
    }
    default: break;
    }
    return Subject(9) | uint32_t(what) << 24 | force | low;
}

uint32_t TownUpdate(CCursor& c)
{
    const uint32_t town = uint32_t(c.Num(0, 255)) << 16;
    const std::string what = c.Name("what to change of the town");
    uint32_t w = 0, low = 0;
    if (what == "share") {
        low = uint32_t(c.Num(0, 255)) << 8;
        low |= Signed(c.Num(-128, 127), 8);
    } else if (what == "demand") {
        w = 1;
        low = uint32_t(c.Num(0, 255)) << 8;
        low |= uint32_t(c.Num(0, 199));
    } else if (what == "nodemand") {
        w = 1;
        // 200 in the value field means that the demand is removed, so "demand" stops at 199.
        low = uint32_t(c.Num(0, 255)) << 8 | 200;
    } else if (what == "facility") {
        w = 2;
        low = uint32_t(c.Num(0, 15)) << 8;
        low |= uint32_t(Named(c.Name("open or close"), {"close", "open"}, "facility change"));
    } else if (what == "item") {
        w = 3;
        low = uint32_t(c.Num(0, 255));
    } else if (what == "inuse") {
        w = 4;
        low = OnOff(c);
    } else {
        Fail("unknown town change \"" + what + "\"");
    }
    return Subject(10) | w << 24 | town | low;
}

uint32_t Update(CCursor& c)
{
    if (c.NextIsNumber()) {
        uint32_t word = uint32_t(c.Num(0, 0xFFFFFFFFll));
        c.End();
        return word;
    }
    const std::string head = c.Name("an update");
    uint32_t word = 0;
    if (head == "set" || head == "clear") {
        word = Subject(0) | (head == "set" ? 1u << 16 : 0) | uint32_t(c.Num(0, 255));
    } else if (head == "place" || head == "unplace") {
        word = Subject(1) | (head == "place" ? 1u << 16 : 0) | uint32_t(c.Num(0, 255));
    } else if (head == "join") {
        word = Subject(2) | 1u << 16 | uint32_t(c.Num(0, 255));
        // Without a post the field holds 16, the same value that "none" gives and that "leave"
        // writes.
        word |= (c.AtEnd() ? 16u : uint32_t(c.NumOr({{"none", 16}}, 0, 31))) << 8;
    } else if (head == "leave") {
        word = Subject(2) | 16u << 8 | uint32_t(c.Num(0, 255));
    } else if (head == "give" || head == "take") {
        word = Subject(3) | uint32_t(c.Num(0, 255)) << 16 | (head == "give" ? 1 : 0);
    } else if (head == "rebuild") {
        word = Subject(4) | uint32_t(c.Num(0, 7)) << 16;
        word |= uint32_t(c.Num(100, 355) - 100) << 8;
        word |= uint32_t(c.Num(0, 255));
    } else if (head == "days") {
        word = Subject(5) | uint32_t(c.Num(0, 65535));
    } else if (head == "person") {
        word = PersonUpdate(c);
    } else if (head == "playerfleet") {
        const int what = Named(c.Name("what to change of the player's fleet"),
                               {"cargo", "provisions", "crew", "repair"}, "player's fleet change");
        // Maps the position of the name to its code, as code 2 has no name here.
        static const uint32_t kWhat[] = {0, 1, 3, 4};
        word = Subject(7) | kWhat[what] << 24;
        if (what == 0)
            word |= uint32_t(c.Num(0, 255)) << 16;
        // "provisions" takes no amount, so a number after it is rejected by End.
        if (what != 1)
            word |= Signed(c.Num(-32768, 32767), 16);
    } else if (head == "fleet") {
        word = FleetUpdate(c);
    } else if (head == "force") {
        word = ForceUpdate(c);
    } else if (head == "town") {
        word = TownUpdate(c);
    } else if (head == "status") {
        // Shares the town subject as change 5, following TownUpdate's 0-4. "status any 3 culture
        // 2" gives 0xA50240E3: from 14 in bits 4-7, to 3 in bits 0-3, the selector in bits 14-15
        // and the culture from bit 16.
        word = Subject(10) | 5u << 24;
        word |= uint32_t(c.NumOr({{"any", 14}}, 0, 15)) << 4;
        word |= uint32_t(c.Num(0, 15));
        const uint32_t select = uint32_t(Named(c.Name("town, culture, region or all"),
                                               {"town", "culture", "region", "all"}, "towns"));
        word |= select << 14 | (select == 3 ? 0 : uint32_t(c.Num(0, 255)) << 16);
    } else if (head == "scheme") {
        // Laid out like the scheme condition, with the days added in bits 8-13. "scheme war 1 2
        // 30" gives 0xB4089E00.
        word = Subject(11) | uint32_t(SchemeKind(c)) << 24;
        word |= uint32_t(c.Num(0, 31)) << 19;
        word |= uint32_t(c.Num(0, 31)) << 14;
        word |= uint32_t(c.Num(0, 63)) << 8;
        if (!c.AtEnd())
            word |= uint32_t(c.Num(0, 127));
    } else if (head == "counter") {
        // Bit 23 marks "today", bit 22 an absolute value, and neither means a signed change in
        // bits 0-16. "reset" also sets bit 16, which "=" cannot reach with its limit of 65535, so
        // the two stay distinct. The sign in "+ D" or "- D" must be a token by itself.
        word = Subject(12) | uint32_t(c.Num(0, 3)) << 24;
        if (c.Take("today"))
            word |= 1u << 23;
        else if (c.Take("reset"))
            word |= 1u << 22 | 1u << 16;
        else if (c.Take("="))
            word |= 1u << 22 | uint32_t(c.Num(0, 65535));
        else if (c.Take("+"))
            word |= Signed(c.Num(0, 65535), 17);
        else if (c.Take("-"))
            word |= Signed(-c.Num(0, 65536), 17);
        else
            Fail("a counter is changed by today, reset, = V, + D or - D");
    } else {
        Fail("unknown update \"" + head + "\"");
    }
    c.End();
    return word;
}

bool CompileOne(const std::string& text, uint32_t* word, std::string* error, bool condition)
{
    // Tokenizing is inside the try, so a malformed text is reported like a bad word. On failure
    // *word keeps its old value, and other exceptions pass through.
    try {
        const std::vector<SToken> tokens = Tokenize(text);
        CCursor c(tokens, 0);
        *word = condition ? Condition(c) : Update(c);
        return true;
    } catch (const SFail& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

} // namespace

// Reads from `first` to the end of the tokens, so the condition must be the last thing in its
// statement. A bad word throws, which lets the caller add its own context.
uint32_t ConditionWord(const std::vector<SToken>& tokens, size_t first)
{
    CCursor c(tokens, first);
    return Condition(c);
}

// Has the same contract as ConditionWord: the update must run to the last token, and errors are
// thrown.
uint32_t UpdateWord(const std::vector<SToken>& tokens, size_t first)
{
    CCursor c(tokens, first);
    return Update(c);
}

bool CompileConditionWord(const std::string& text, uint32_t* word, std::string* error)
{
    return CompileOne(text, word, error, true);
}

bool CompileUpdateWord(const std::string& text, uint32_t* word, std::string* error)
{
    return CompileOne(text, word, error, false);
}

} // namespace datakit
