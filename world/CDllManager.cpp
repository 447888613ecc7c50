/*
 * Loads a world data library, copies its records into memory of its own and serves them by index.
 * Load first tries the whole job in a child process, then LoadHere opens the library and finds the
 * exports, and LoadFromExports has ReadRecords copy and check the tables. Each failure passes
 * through Refuse, which drops what was loaded and keeps the kind and the text of the error. Only a
 * fully checked set reaches m_records, and until then the getters return null.
 */
#include "world/CDllManager.h"

#include "platform/ChildTrial.h"
#include "world/CForce.h"
#include "world/math/SWorldPos.h"
#include "world/tables/PersonTables.h"

#include <cstdio>
#include <cstring>

// All records by value in one block. The getters hand out pointers into it, so these end with the
// next load or Free.
struct CDllManager::SRecords {
    SFixedFleet fleets[kFleetCount];
    SFixedPerson persons[kPersonCount];
    SFixedForce forces[kForceCount];
    SFixedItem items[kItemCount];
    SFixedTown towns[kTownCount];
    char itemNames[kItemCount][kItemNameMax + 1];
};

namespace {

// LoadHere casts the addresses it finds by their position in this list, so the order fleet,
// person, force, item, town must stay.
constexpr const char* kExportNames[] = {"GetFixFleetProc", "GetFixPersonProc", "GetFixForceProc", "GetFixItemProc",
                                        "GetFixTownProc"};
constexpr int kMaxFleetMission = 11;
constexpr int kNoCabinKind = 24;
constexpr int kTownNameMax = 16;
constexpr uint32_t kPendingMax = 9999999;
constexpr int kLevelMax = 9999;
constexpr int kPlaceMask = 0xFFF;    // places 0-11
constexpr int kLastTownStatus = 12;
// The trial load of a library takes milliseconds; one that hangs is ended.
constexpr int kTrialTimeoutMs = 10000;

// Checks one record after another; the first bad field is the error.
class CRecordChecker {
public:
    explicit CRecordChecker(std::string library) : m_library(std::move(library)) {}

    // Sets the place that later errors name. A negative index leaves the number out of the
    // message. The table pointer is kept as it is, so it must outlive the checks; the callers pass
    // literals.
    void Record(const char* table, int index)
    {
        m_table = table;
        m_index = index;
    }
    // A field whose value must be one of [0, limit) or the value for none.
    void Index(const char* field, int value, int limit, int none = -1)
    {
        if ((value < 0 || value >= limit) && value != none)
            Fail(field, value);
    }
    void AtMost(const char* field, int64_t value, int64_t max)
    {
        // The value comes in 64 bits, so a large unsigned 32-bit amount is compared as it is and
        // does not turn negative.
        if (value < 0 || value > max)
            Fail(field, value);
    }
    void Position(const char* field, int32_t x, int32_t y)
    {
        if (x < 0 || x >= kWorldWidth || y < 0 || y >= kWorldHeight) {
            char text[64];
            std::snprintf(text, sizeof text, "%s (%d, %d) is off the map", field, int(x), int(y));
            Fail(text);
        }
    }
    void Fail(const char* field, int64_t value)
    {
        char text[96];
        std::snprintf(text, sizeof text, "%s %lld is out of range", field, static_cast<long long>(value));
        Fail(text);
    }
    void Fail(const std::string& what)
    {
        // The first error stays. The remaining checks of a record still run after it, but they
        // can't overwrite its text.
        if (!m_error.empty())
            return;
        char where[64];
        if (m_index >= 0)
            std::snprintf(where, sizeof where, "%s %d", m_table, m_index);
        else
            std::snprintf(where, sizeof where, "%s", m_table);
        m_error = m_library + ": " + where + ": " + what;
    }
    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    std::string m_library;
    const char* m_table = "";
    int m_index = -1;
    std::string m_error;
};

// The length of a text that must end within `size` bytes; -1 when it does
// not.
int TextLength(const char* text, size_t size)
{
    // The search stops at size, so a text without an end is not read past its field.
    const void* end = std::memchr(text, '\0', size);
    return end ? int(static_cast<const char*>(end) - text) : -1;
}

void CheckFleet(CRecordChecker& c, const SFixedFleet& r)
{
    c.Index("commander", r.commander, kPersonCount, kNoPerson);
    for (uint8_t ship : r.ships)
        c.Index("ship", ship, kShipCount, kNoShip);
    c.Position("position", r.x, r.y);
    c.Index("town", r.town, kTownCount, kNoTown);
    c.AtMost("fatigue", r.fatigue, 100);
    // Missions 0-9 and 11 pass; 10 lies inside the range but is refused.
    if (r.mission > kMaxFleetMission || r.mission == 10)
        c.Fail("mission", r.mission);
    c.Index("mission target", r.target, kTownCount, kNoTown);
    c.Index("cargo goods", r.cargoGoods, kTradingItemCount, kNoGoods);
    c.AtMost("flags", r.flags, 0x1F);
}

void CheckPerson(CRecordChecker& c, const SFixedPerson& r)
{
    c.AtMost("experience A", r.experienceA, kExperienceMax);
    c.AtMost("experience B", r.experienceB, kExperienceMax);
    for (uint8_t a : r.attributes)
        c.AtMost("attribute", a, 100);
    c.AtMost("sex", r.sex, 1);
    c.AtMost("person type", r.personType, 8);
    if (r.zodiac >= kZodiacSignCount && r.zodiac != 13)
        c.Fail("zodiac sign", r.zodiac);
    c.Index("force", r.force, kForceCount, kNoForce);
    c.AtMost("face crop", r.faceCrop, 6);
}

void CheckForce(CRecordChecker& c, const SFixedForce& r, int index)
{
    c.Index("leader", r.leader, kPersonCount, kNoPerson);
    c.AtMost("kind", r.kind, kForceConqueror);
    c.Index("home port", r.homePort, kTownCount, kNoTown);
    c.AtMost("gold", r.gold, kGoldMax);
    for (uint16_t s : r.shares)
        c.AtMost("share", s, kShareMax);
    c.Index("overlord", r.overlord, kForceCount, kNoForce);
    // The range check above lets the force's own number through, so it is caught here.
    if (r.overlord == index)
        c.Fail("its own overlord");
    for (int i = 0; i < kForceCount; ++i) {
        // The ruined relation is tested by itself because it lies outside the run that ends with
        // war.
        if (r.relations[i] > kRelationAtWar && r.relations[i] != kRelationRuined)
            c.Fail("relation", r.relations[i]);
        c.AtMost("friendship", r.friendships[i], 100);
    }
}

void CheckItem(CRecordChecker& c, const SFixedItem& r)
{
    c.Position("position", r.x, r.y);
    c.AtMost("kind", r.kind, 12);
    c.Index("region", r.region, 7, kNoSeaArea);
    // The limit is one below the value for none, so 0-22 and 24 pass and 23 is refused.
    c.Index("post", r.post, kNoCabinKind - 1, kNoCabinKind);
    c.Index("town", r.town, kTownCount, kNoTown);
    c.AtMost("flags", r.flags, 0x3F);
}

void CheckTown(CRecordChecker& c, const SFixedTown& r)
{
    int length = TextLength(r.name, sizeof r.name);
    // -1 stands for a name with no zero in its whole field. A name of exactly 16 bytes before its
    // zero still passes.
    if (length < 0 || length > kTownNameMax)
        c.Fail("the name does not end within 16 bytes");
    c.Position("position", r.x, r.y);
    c.Position("anchorage", r.anchorX, r.anchorY);
    c.Index("culture", r.culture, kCultureCount, kNoCulture);
    c.Index("site", r.site, kRemainsCount, kNoRemains);
    for (const SFixedProduct& p : r.products) {
        c.Index("product goods", p.goods, kTradingItemCount, kNoGoods);
        c.AtMost("product development", p.development, kLevelMax);
    }
    c.AtMost("flags", r.flags, 0x7);
    c.AtMost("places", r.places, kPlaceMask);
    // Each share is at most 100, and so is their sum: 60 and 50 pass one by one but fail together
    // at 110.
    int total = 0;
    for (const SFixedTownShare& s : r.shares) {
        c.Index("share force", s.force, kForceCount, kNoForce);
        c.AtMost("share", s.share, 100);
        total += s.share;
    }
    c.AtMost("shares together", total, 100);
    c.AtMost("development", r.development, kLevelMax);
    c.AtMost("armament", r.armament, kLevelMax);
    c.AtMost("pending development", r.pendingDevelopment, kPendingMax);
    c.AtMost("pending armament", r.pendingArmament, kPendingMax);
    for (const STownProduct& p : r.productStates)
        c.AtMost("product flags", p.flags, 1);
    for (const STownDemand& d : r.demands) {
        c.Index("demand goods", d.goods, kTradingItemCount, kNoGoods);
        c.AtMost("demand value", d.value, 200);
    }
    c.AtMost("status", r.status, kLastTownStatus);
}

// Copies and checks every record; the item names come from the string block
// that follows the item table.
bool ReadRecords(const SWorldLibraryExports& x, CDllManager::SRecords& out, CRecordChecker& c)
{
    // Takes one table through its export: fetch, copy, then check the copy, so the values tested
    // are the ones kept. The loop asks c.Ok() before each fetch. After a bad record it therefore
    // stops, and the calls for the tables behind it fetch nothing.
    auto copy = [&](const char* table, int count, auto get, auto* to, auto check) {
        for (int i = 0; i < count && c.Ok(); ++i) {
            c.Record(table, i);
            const auto* r = get(i);
            if (!r) {
                c.Fail("no record");
                break;
            }
            std::memcpy(&to[i], r, sizeof to[i]);
            check(to[i], i);
        }
    };
    copy("fleet", kFleetCount, x.fleet, out.fleets, [&](const SFixedFleet& r, int) { CheckFleet(c, r); });
    copy("person", kPersonCount, x.person, out.persons, [&](const SFixedPerson& r, int) { CheckPerson(c, r); });
    copy("force", kForceCount, x.force, out.forces, [&](const SFixedForce& r, int i) { CheckForce(c, r, i); });
    copy("town", kTownCount, x.town, out.towns, [&](const SFixedTown& r, int) { CheckTown(c, r); });
    copy("item", kItemCount, x.item, out.items, [&](const SFixedItem& r, int) { CheckItem(c, r); });
    if (!c.Ok())
        return false;

    // The names: the item table is one block, followed by the byte count of
    // the string block and the block itself.
    c.Record("item names", -1);
    const SFixedItem* table = x.item(0);
    // The string block has no export and is found only by its address behind the last item. That
    // address is right only if every item lies directly after the one before, which is tested
    // here.
    for (int i = 1; i < kItemCount; ++i)
        if (x.item(i) != table + i) {
            c.Record("item", i);
            c.Fail("the item table is not one block");
            return false;
        }
    const uint8_t* after = reinterpret_cast<const uint8_t*>(table + kItemCount);
    uint32_t blockSize = 0;
    // The count is copied bytewise, as it need not be aligned for a 32-bit read.
    std::memcpy(&blockSize, after, sizeof blockSize);
    // This size bounds all the name reads below, so it is checked before it is used.
    if (blockSize == 0 || blockSize > kItemNameBlockMax) {
        c.Fail("string block size", blockSize);
        return false;
    }
    const char* block = reinterpret_cast<const char*>(after + sizeof blockSize);
    for (int i = 0; i < kItemCount; ++i) {
        c.Record("item", i);
        // The offset comes from the copied item, so the item table must have been copied before
        // this step.
        uint32_t offset = out.items[i].nameOffset;
        if (offset >= blockSize) {
            c.Fail("name offset", offset);
            return false;
        }
        // The zero must come within the longest name plus one, or within the rest of the block if
        // that is shorter: with 10 bytes left, it must be among those 10.
        size_t room = std::min<size_t>(blockSize - offset, kItemNameMax + 1);
        int length = TextLength(block + offset, room);
        if (length < 0) {
            c.Fail("the name does not end within 26 bytes and the string block");
            return false;
        }
        // One byte more than the length takes the zero along. The search limit above keeps this
        // within the itemNames entry.
        std::memcpy(out.itemNames[i], block + offset, size_t(length) + 1);
    }
    return true;
}

} // namespace

CDllManager::CDllManager() = default;

// A constructor can't return the result of the load, so the caller has to ask IsLoaded or
// GetFailure.
CDllManager::CDllManager(int index)
{
    Load(index);
}

// Defined here and not in the header, because destroying m_records needs the complete SRecords.
CDllManager::~CDllManager() = default;

std::string CDllManager::GetLibraryName(int index)
{
    return "World" + std::to_string(index) + ".DLL";
}

// Brings the manager back to the unloaded state and returns 0, so that a caller can fail in one
// statement. m_index stays, because GetFailureMessage builds the library's name from it.
int CDllManager::Refuse(int failure, const std::string& error)
{
    m_failure = failure;
    m_error = error;
    m_records.reset();
    m_library.Close();
    return 0;
}

int CDllManager::Load(int index)
{
    // The old library goes first, so after a failed load the manager is empty and does not still
    // serve the earlier records.
    Free();
    m_index = index;
    m_failure = kNoFailure;
    m_error.clear();
    if (index < 0 || index >= kLibraryCount)
        return Refuse(kMissing, "no world data library " + std::to_string(index));
    // A damaged library can end the process inside the system loader or in
    // its own code: the whole load is tried in a copy of the process first.
    // A load that merely fails there fails here too, with its own message.
    std::string why;
    // The trial uses a manager of its own, which leaves this one untouched, and calls LoadHere,
    // since Load would start a further child process from within the child.
    auto trial = [index](std::string* error) {
        CDllManager trial;
        bool ok = trial.LoadHere(index);
        *error = trial.GetError();
        return ok;
    };
    if (plat::TryInChildProcess(trial, kTrialTimeoutMs, &why) == plat::TrialResult::kCrashed)
        return Refuse(kMissing, GetLibraryName(index) + ": cannot be loaded: " + why);
    return LoadHere(index);
}

int CDllManager::LoadHere(int index)
{
    m_index = index;
    std::string name = GetLibraryName(index);
    if (!m_library.Open(name.c_str()))
        return Refuse(kMissing, name + ": " + m_library.GetError());
    void* found[5];
    for (int i = 0; i < 5; ++i)
        if (!(found[i] = m_library.FindSymbol(kExportNames[i])))
            return Refuse(kMissing, name + ": no export " + kExportNames[i]);
    // The braces fill the fields in their declared order, and decltype gives each address the
    // function type of its own field.
    SWorldLibraryExports exports{reinterpret_cast<decltype(exports.fleet)>(found[0]),
                                 reinterpret_cast<decltype(exports.person)>(found[1]),
                                 reinterpret_cast<decltype(exports.force)>(found[2]),
                                 reinterpret_cast<decltype(exports.item)>(found[3]),
                                 reinterpret_cast<decltype(exports.town)>(found[4])};
    return LoadFromExports(index, exports);
}

// Drops the old records but leaves m_library open, because LoadHere calls this with function
// addresses inside the library it has just opened.
int CDllManager::LoadFromExports(int index, const SWorldLibraryExports& exports)
{
    m_index = index;
    m_failure = kNoFailure;
    m_error.clear();
    m_records.reset();
    std::string name = GetLibraryName(index);
    if (!exports.fleet || !exports.person || !exports.force || !exports.item || !exports.town)
        return Refuse(kMissing, name + ": an export is missing");
    // The records are read into a local set. If one is bad, the half-filled set is freed on return
    // and m_records stays null.
    auto records = std::make_unique<SRecords>();
    CRecordChecker checker(name);
    if (!ReadRecords(exports, *records, checker))
        return Refuse(kDamaged, checker.Error());
    m_records = std::move(records);
    return 1;
}

int CDllManager::Free()
{
    // Noted before the reset, since the return value tells whether there was anything to free.
    bool loaded = m_records != nullptr;
    m_records.reset();
    m_library.Close();
    return loaded ? 1 : 0;
}

std::string CDllManager::GetFailureMessage() const
{
    // Any state other than kDamaged gets the sentence about a missing library, a file that is
    // there but lacks an export included.
    if (m_failure == kDamaged)
        return GetLibraryName(m_index) + " is damaged (" + m_error + ")";
    char text[32];
    std::snprintf(text, sizeof text, "Sorry No World%d.DLL", m_index);
    return text;
}

const SFixedFleet* CDllManager::GetFixFleet(int fleet) const
{
    return m_records && fleet >= 0 && fleet < kFleetCount ? &m_records->fleets[fleet] : nullptr;
}

const SFixedPerson* CDllManager::GetFixPerson(int person) const
{
    return m_records && person >= 0 && person < kPersonCount ? &m_records->persons[person] : nullptr;
}

const SFixedForce* CDllManager::GetFixForce(int force) const
{
    return m_records && force >= 0 && force < kForceCount ? &m_records->forces[force] : nullptr;
}

const SFixedItem* CDllManager::GetFixItem(int item) const
{
    return m_records && item >= 0 && item < kItemCount ? &m_records->items[item] : nullptr;
}

const SFixedTown* CDllManager::GetFixTown(int town) const
{
    return m_records && town >= 0 && town < kTownCount ? &m_records->towns[town] : nullptr;
}

const char* CDllManager::GetFixItemName(int item) const
{
    return m_records && item >= 0 && item < kItemCount ? m_records->itemNames[item] : nullptr;
}

std::unique_ptr<CFixedDataSource> CDllManager::OpenForProtagonist(int protagonist)
{
    auto manager = std::make_unique<CDllManager>(LibraryOf(protagonist));
    // A failed manager is destroyed here together with its error text, so the caller learns only
    // that there is no data.
    if (!manager->IsLoaded())
        return nullptr;
    return manager;
}
