#pragma once
// The new-game record that the protagonist screens fill and the world's
// new-game set-up reads.
#include <cstdint>

class CFixedDataSource;

struct SGameSeed {
    static constexpr int kNoGoodSkill = 11;

    SGameSeed() = default;
    // Fair play on, and the defaults of the hero.
    explicit SGameSeed(int hero) { SetDefaults(hero, 1); }
    SGameSeed(int hero, int fairPlayFlag) { SetDefaults(hero, fairPlayFlag); }
    virtual ~SGameSeed() = default;

    // The hero's own names and force name from the built-in tables, his
    // birthday, no good skills. A hero outside 0-6 counts as 0.
    void SetDefaults(int hero, int fairPlayFlag);

    int fairPlay = 0;
    int protagonist = 0; // 0-6
    char firstName[17] = {};  // CP949, zero-terminated
    char secondName[17] = {}; // becomes the middle name
    char thirdName[17] = {};  // becomes the family name
    char forceName[21] = {};
    int birthMonth = 0; // 0-11
    int birthDay = 0;   // 0-based day of the month
    int goodSkills[3] = {kNoGoodSkill, kNoGoodSkill, kNoGoodSkill};
    // The fixed starting records; null when none are at hand.
    const CFixedDataSource* worldData = nullptr;
};
