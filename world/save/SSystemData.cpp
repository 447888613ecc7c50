/*
 * Turns the player's lasting record into a fixed block of 256 bytes and back, and changes it
 * through range-checked setters. Load starts from the defaults, lets Decode overwrite them if the
 * file passes its checks, and moves a refused file aside; Save sends the result of Encode to an
 * atomic file write. The setters change only the object in memory, so a change reaches the disk
 * with the next Save. Items, sites, profiles and portraits share the bit helpers TestBit and
 * SetBit, while sound settings are packed into one byte each for music and effects.
 */
#include "world/save/SSystemData.h"

#include "engine/CFile.h"
#include "engine/ProgramPath.h"
#include "platform/AtomicFile.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CShipElement.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

// Its constructor runs SetDefaults during static initialisation. That may use kMagic and
// kDefaultProfiles, defined further down, because constexpr data is ready before any constructor
// runs.
SSystemData g_systemData;

namespace {

// Sixteen characters and a terminator; SetDefaults copies only the sixteen, so the magic field is
// not a C string.
constexpr char kMagic[] = "TALVERANO4FVW9 1";
// The last two of the sixteen characters are left out of the comparison, so a file that differs
// only there is still accepted. Decode keeps the file's own sixteen and Encode writes them back.
constexpr size_t kMagicCompared = 14;
constexpr uint8_t kVolumeBits = 0x07;
constexpr uint8_t kMixerTakenBit = 0x40;
constexpr uint8_t kOffBit = 0x80;

// The profiles open from the first start.
struct SRange {
    int first, last;
};
// Both ends of a range are included: {9, 10} opens 9 and 10, {7, 7} only 7.
constexpr SRange kDefaultProfiles[] = {{7, 7},   {9, 10},  {14, 26}, {28, 30}, {39, 47},
                                       {49, 54}, {60, 60}, {62, 62}, {64, 64}};

// The persons of each protagonist's story whose profiles his ending opens.
constexpr int kHeroProfiles[7][7] = {
    {8, 11, 59, 63, -1},          {27, 61, -1},         {12, -1},
    {13, 58, 69, -1},             {31, 38, 65, 66, 67, 68, -1},
    {32, 33, 34, 35, 66, -1},     {25, 36, 56, 57, 65, 67, -1},
};

// Bit n lies in byte n / 8, counted from the lowest bit: n = 10 is bit 2 of byte 1. A number
// outside the array reads as 0, and SetBit ignores it.
int TestBit(const uint8_t* bits, int bytes, int n)
{
    return n >= 0 && n < bytes * 8 ? bits[n / 8] >> (n % 8) & 1 : 0;
}

void SetBit(uint8_t* bits, int bytes, int n)
{
    if (n >= 0 && n < bytes * 8)
        bits[n / 8] = uint8_t(bits[n / 8] | 1 << (n % 8));
}

// Low byte first whatever the processor's own order: 300 is stored as 2C 01, and Get16 rebuilds
// 0x2C | 0x01 << 8 = 300.
void Put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Moves a file that cannot be read as the record to the first free
// "savedata.tv4.damagedN" beside it.
void SetAside(const std::string& path)
{
    // A name counts as free when stat fails on it. Earlier damaged files therefore keep their
    // names, and with 1 to 99 all taken the file stays where it is.
    for (int n = 1; n < 100; ++n) {
        std::string aside = path + ".damaged" + std::to_string(n);
        struct stat st;
        if (::stat(aside.c_str(), &st) != 0) {
            std::rename(path.c_str(), aside.c_str());
            return;
        }
    }
}

} // namespace

void SSystemData::SetDefaults()
{
    std::memcpy(magic, kMagic, sizeof magic);
    version = kVersion;
    std::memset(itemsObtained, 0, sizeof itemsObtained);
    std::memset(sitesFound, 0, sizeof sitesFound);
    endingsSeen = fairPlayEndings = 0;
    music = effects = 0;
    graphicsMode = 0;
    points = 0;
    std::memset(portraits, 0, sizeof portraits);
    std::memset(profiles, 0, sizeof profiles);
    // Needs the cleared bits from the memset above, since SetProfileUnlocked only adds bits.
    for (const SRange& r : kDefaultProfiles)
        for (int n = r.first; n <= r.last; ++n)
            SetProfileUnlocked(n);
}

// Each field goes to a fixed offset instead of the object being copied whole, so the compiler's
// padding cannot alter the file. The offsets must match those in Decode, and the last field ends
// exactly at 74 + 182 = 256.
void SSystemData::Encode(uint8_t out[kSize]) const
{
    // Bytes 46 and 47, between the items (20-45) and the sites (48-51), belong to no field and
    // stay 0 through this.
    std::memset(out, 0, kSize);
    std::memcpy(out, magic, 16);
    for (int i = 0; i < 4; ++i)
        out[16 + i] = uint8_t(version >> (8 * i));
    std::memcpy(out + 20, itemsObtained, kItemBytes);
    std::memcpy(out + 48, sitesFound, kSiteBytes);
    Put16(out + 52, endingsSeen);
    Put16(out + 54, fairPlayEndings);
    out[56] = music;
    out[57] = effects;
    Put16(out + 58, graphicsMode);
    Put16(out + 60, points);
    std::memcpy(out + 62, portraits, kPortraitBytes);
    std::memcpy(out + 74, profiles, kProfileBytes);
}

// Both checks come before the first assignment, so a refused block leaves the object as it was.
// The size is tested first, which keeps memcmp from looking at bytes that a short read did not
// fill. The version is taken over without being compared.
int SSystemData::Decode(const uint8_t* in, int size)
{
    if (size != kSize || std::memcmp(in, kMagic, kMagicCompared) != 0)
        return 0;
    std::memcpy(magic, in, 16);
    version = uint32_t(in[16]) | uint32_t(in[17]) << 8 | uint32_t(in[18]) << 16 | uint32_t(in[19]) << 24;
    std::memcpy(itemsObtained, in + 20, kItemBytes);
    std::memcpy(sitesFound, in + 48, kSiteBytes);
    endingsSeen = Get16(in + 52);
    fairPlayEndings = Get16(in + 54);
    music = in[56];
    effects = in[57];
    graphicsMode = Get16(in + 58);
    points = Get16(in + 60);
    std::memcpy(portraits, in + 62, kPortraitBytes);
    std::memcpy(profiles, in + 74, kProfileBytes);
    return 1;
}

int SSystemData::Load()
{
    // Every early return below leaves the object with these defaults.
    SetDefaults();
    const char* resolved = GetProgramFilePath(kFileName);
    if (!resolved)
        return 0;
    // Kept as a string of its own, so that SetAside does not depend on what the returned pointer
    // refers to after the calls in between.
    std::string path = resolved;
    CFile file;
    if (!file.Open(kFileName))
        return 0; // none yet: the first start
    // One byte more than the record tells a longer file from the record.
    uint8_t bytes[kSize + 1];
    // Holds the count of bytes read, which Decode takes as the size: an empty file gives 0 and a
    // 300-byte file 257, and both are refused.
    uint32_t done = 0;
    int read = file.Read(bytes, sizeof bytes, &done);
    file.Close();
    if (read && Decode(bytes, int(done)))
        return 1;
    SetDefaults();
    // Only a file that was read but refused is moved. When Read itself reports failure, the
    // contents are unknown and the file keeps its name.
    if (read)
        SetAside(path);
    return 0;
}

// Returns 0 without writing when no path can be formed.
int SSystemData::Save() const
{
    const char* path = GetProgramFilePath(kFileName);
    uint8_t bytes[kSize];
    Encode(bytes);
    return path && plat::WriteFileAtomically(path, bytes, sizeof bytes) ? 1 : 0;
}

namespace {

// Held or lent by the player, worn by a person of his force or carried by
// one of the ships 0-99.
bool IsInPlayersKeeping(const SItemOwner& owner)
{
    // What owner.index means depends on the kind: a person's number for kPerson, a ship's for
    // kShip. Kinds not listed here fall through to false.
    switch (owner.kind) {
    case SItemOwner::kPlayer:
    case SItemOwner::kLent: return true;
    case SItemOwner::kPerson: {
        const CPerson* person = GetPersonElement()->GetPerson(owner.index);
        return person && person->IsInPlayerForce();
    }
    case SItemOwner::kShip: return owner.index >= 0 && owner.index < kOwnShipCount;
    }
    return false;
}

} // namespace

// Only adds marks: an item that has since left the player, or a site found in an earlier game,
// stays recorded. Items already marked skip the owner lookup.
void SSystemData::RecordCollection()
{
    for (int i = 0; i < kItemCount; ++i)
        if (!IsItemObtained(i) && IsInPlayersKeeping(GetItemElement()->GetItem(i)->GetOwner()))
            SetItemObtained(i);
    for (int j = 0; j < kRemainsCount; ++j)
        if (GetRemainsElement()->GetRemains(j)->IsFound())
            SetSiteFound(j);
}

// kItemCount is the upper limit here, as the array may have spare bits beyond the last item;
// negative numbers are turned away by TestBit.
int SSystemData::IsItemObtained(int item) const
{
    return item < kItemCount ? TestBit(itemsObtained, kItemBytes, item) : 0;
}

void SSystemData::SetItemObtained(int item)
{
    if (item < kItemCount)
        SetBit(itemsObtained, kItemBytes, item);
}

int SSystemData::IsSiteFound(int site) const
{
    return site < kRemainsCount ? TestBit(sitesFound, kSiteBytes, site) : 0;
}

void SSystemData::SetSiteFound(int site)
{
    if (site < kRemainsCount)
        SetBit(sitesFound, kSiteBytes, site);
}

int SSystemData::IsProfileUnlocked(int person) const { return TestBit(profiles, kProfileBytes, person); }
void SSystemData::SetProfileUnlocked(int person) { SetBit(profiles, kProfileBytes, person); }
int SSystemData::IsPortraitBought(int n) const { return TestBit(portraits, kPortraitBytes, n); }
void SSystemData::SetPortraitBought(int n) { SetBit(portraits, kPortraitBytes, n); }

// Bit n stands for protagonist n, so 3 adds the value 8. Setting it again changes nothing.
void SSystemData::SetEnding(int hero)
{
    if (hero >= 0 && hero < 7)
        endingsSeen = uint16_t(endingsSeen | 1 << hero);
}

void SSystemData::SetFairPlayEnding(int hero)
{
    if (hero >= 0 && hero < 7)
        fairPlayEndings = uint16_t(fairPlayEndings | 1 << hero);
}

// Touches bit 7 alone, so the volume outlasts switching off: 0x43 becomes 0xC3 when off and 0x43
// again when on.
void SSystemData::SetBgmOn(int on) { music = uint8_t(on ? music & ~kOffBit : music | kOffBit); }
void SSystemData::SetSeOn(int on) { effects = uint8_t(on ? effects & ~kOffBit : effects | kOffBit); }

namespace {
// Stores the distance from full volume, so a zeroed byte means volume 7. Volume 5 is stored as 2,
// and 9 is first limited to 7 and stored as 0. The other five bits, among them the off bit, are
// kept.
uint8_t WithVolume(uint8_t bits, int volume)
{
    volume = volume < 0 ? 0 : volume > 7 ? 7 : volume;
    return uint8_t((bits & ~kVolumeBits) | (7 - volume));
}
} // namespace

void SSystemData::SetBgmVolume(int volume) { music = WithVolume(music, volume); }
void SSystemData::SetSeVolume(int volume) { effects = WithVolume(effects, volume); }

// The flag in music covers both volumes and is stored with the record, so once it has been saved,
// later starts keep the player's own settings. SetDefaults clears it.
void SSystemData::InitVolumesFromMixer(int cdLevel, int waveLevel)
{
    if (music & kMixerTakenBit)
        return;
    // Integer division rounds down: 5000 gives 35000 / 10000 = 3, and only a full 10000 gives 7.
    SetBgmVolume(cdLevel * 7 / 10000);
    SetSeVolume(waveLevel * 7 / 10000);
    music = uint8_t(music | kMixerTakenBit);
}

// Spending 700 out of 500 leaves 0; without the comparison the 16-bit field would wrap round to a
// large number.
void SSystemData::SpendPoints(int n)
{
    points = n > points ? 0 : uint16_t(points - n);
}

void SSystemData::UnlockHeroProfiles(int hero)
{
    if (hero < 0 || hero >= 7)
        return;
    // A protagonist's number is also his number as a person, so hero 2 opens profile 2 and then 12
    // from his row.
    SetProfileUnlocked(hero);
    for (int n : kHeroProfiles[hero]) {
        // Shorter rows are filled up with 0, which is itself a valid profile number. The -1 has to
        // end each row before that filling, or profile 0 would be opened as well.
        if (n < 0)
            break;
        SetProfileUnlocked(n);
    }
}
