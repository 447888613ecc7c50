#pragma once
// The collection and preferences of the player, kept across games in
// "savedata.tv4": the items ever obtained and the sites ever found, the
// endings reached, points and portraits of the photo studio, the profiles
// unlocked, and the sound and graphics preferences. One 256-byte record,
// stored byte for byte (little-endian).
#include <cstdint>

class SSystemData {
public:
    static constexpr int kSize = 256;
    static constexpr const char* kFileName = "savedata.tv4";
    static constexpr uint32_t kVersion = 256;
    static constexpr int kItemBytes = 26;
    static constexpr int kSiteBytes = 4;
    static constexpr int kPortraitBytes = 12;
    static constexpr int kProfileBytes = 182;

    // Graphics modes.
    enum GraphicsMode : int { kQualityFirst = 0, kStandard = 1, kSpeedFirst = 2 };

    SSystemData() { SetDefaults(); }

    // The built-in default: music and effects on at volume 7, the volumes
    // not yet taken from the mixer, graphics mode 0, the first profiles open.
    void SetDefaults();
    // Reads "savedata.tv4" from the program folder over the defaults. A file
    // of another size or magic leaves the defaults, and is first moved aside
    // as "savedata.tv4.damagedN" so that the next write does not destroy it.
    // Returns 1 when the file was read.
    int Load();
    // Replaces "savedata.tv4" at once with the record (a failure leaves the
    // old file whole). Returns 1 when it was written.
    int Save() const;

    // The record as it is stored, and back (0 for another size or magic).
    void Encode(uint8_t out[kSize]) const;
    int Decode(const uint8_t* bytes, int size);

    // Marks what the player holds now: items with the player, lent out by
    // the player, held by a person of the player's force or set on a ship
    // as its figurehead; and the sites found.
    void RecordCollection();

    int IsItemObtained(int item) const;
    void SetItemObtained(int item);
    int IsSiteFound(int site) const;
    void SetSiteFound(int site);
    int IsProfileUnlocked(int person) const;
    void SetProfileUnlocked(int person);
    int IsPortraitBought(int n) const;
    void SetPortraitBought(int n);

    // Bits 0-6 by protagonist.
    int HasEnding(int hero) const { return hero >= 0 && hero < 7 && (endingsSeen >> hero & 1); }
    int HasFairPlayEnding(int hero) const { return hero >= 0 && hero < 7 && (fairPlayEndings >> hero & 1); }
    void SetEnding(int hero);
    void SetFairPlayEnding(int hero);
    int HasAnyEnding() const { return (endingsSeen & 0x7F) != 0; }
    int HasAnyFairPlayEnding() const { return (fairPlayEndings & 0x7F) != 0; }
    int HasAllEndings() const { return (endingsSeen & 0x7F) == 0x7F; }
    int HasAllFairPlayEndings() const { return (fairPlayEndings & 0x7F) == 0x7F; }

    int IsBgmOn() const { return !(music & 0x80); }
    void SetBgmOn(int on);
    int IsSeOn() const { return !(effects & 0x80); }
    void SetSeOn(int on);
    // Volumes 0-7.
    int GetBgmVolume() const { return 7 - (music & 7); }
    void SetBgmVolume(int volume);
    int GetSeVolume() const { return 7 - (effects & 7); }
    void SetSeVolume(int volume);
    int GetGraphicsMode() const { return graphicsMode; }
    void SetGraphicsMode(int mode) { graphicsMode = uint16_t(mode); }
    // On the first run only: both volumes from the mixer's levels (0-10000,
    // the sound manager's readings of the CD-audio and wave-out lines).
    void InitVolumesFromMixer(int cdLevel, int waveLevel);

    void AddPoints(int n) { points = uint16_t(points + n); }
    // Never below 0.
    void SpendPoints(int n);
    int GetPoints() const { return points; }
    // The protagonist's own profile and those of the persons of his story.
    void UnlockHeroProfiles(int hero);

    char magic[16];
    uint32_t version = kVersion;
    uint8_t itemsObtained[kItemBytes];
    uint8_t sitesFound[kSiteBytes];
    uint16_t endingsSeen = 0;
    uint16_t fairPlayEndings = 0;
    // Bits 0-2: 7 - volume; bit 6 (music only): volumes taken from the mixer;
    // bit 7: off.
    uint8_t music = 0;
    uint8_t effects = 0;
    uint16_t graphicsMode = 0;
    uint16_t points = 0;
    uint8_t portraits[kPortraitBytes];
    uint8_t profiles[kProfileBytes];
};

// The record of the running program (a part of the game object).
extern SSystemData g_systemData;
