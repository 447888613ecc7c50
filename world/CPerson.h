#pragma once
// A person of the world: fixed traits, force, health and mood, six
// attributes, two experience pools whose levels raise them, life points,
// acquaintance with the player and five equipment slots. The ten skills
// that the rules ask for are computed from pairs of attributes, the level,
// the mood, the equipment and the health.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/tables/PersonTables.h"

#include <cstdint>

class CItem;
class CSurface;
struct SFixedPerson;

constexpr int kEquipmentSlots = 5;

// Everything a skill outside any cabin is figured from, for a person who
// holds no equipment (an item's bonus depends on more): equal inputs give
// equal skills, so a rule that asks every step may keep the skill.
struct SSkillInputs {
    uint32_t experienceA = 0;
    uint32_t experienceB = 0;
    uint8_t health = 0;
    uint8_t mood = 0;
    uint8_t attributes[kAttributeCount] = {};
    bool operator==(const SSkillInputs&) const = default;
};
constexpr int kNoEquipmentSlot = 6;
constexpr int kNoCabinKind = 24;
constexpr int kCaptainCabinKind = 5;

class CPerson : public TWorldRecord<kClassPerson, 52> {
public:
    int GetIndex() const override;
    // Persons 0-97 their full name, others their first name.
    const char* GetName() const override;
    int IsInUse() const override { return m_health != kDead; }
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    // Refuses (0) values outside their ranges; the record is then unusable
    // and the load as a whole is to be refused.
    int Load(CSaveDataFile& file) override;

    virtual const char* GetFirstName() const;
    virtual const char* GetFamilyName() const;
    virtual const char* GetMiddleName() const;
    virtual int GetZodiacSign() const { return m_zodiac; }
    virtual int IsPlayer() const { return 0; }

    // The set-up from a fixed record; the person index decides a zodiac
    // sign of 13 (or any other outside 0-11).
    void InitFromFixed(const SFixedPerson& fixed, int index);

    // Names, as CP949 texts of the shared ring where they are joined.
    const char* GetFullName() const;
    const char* GetFirstAndFamilyName() const;
    const char* GetFirstAndMiddleName() const;
    // The speaker's name in messages.
    const char* GetShortName() const;
    const char* GetHealthName() const { return ::GetHealthName(m_health); }
    const char* GetMoodName() const { return ::GetMoodName(m_mood); }
    const char* GetTitle(int longForm) const;

    int GetSex() const { return m_sex; }
    int GetGroup() const { return m_group; }
    int GetPersonType() const { return m_type; }
    int GetForce() const { return m_force; }
    void SetForce(int force);
    // 0 for an attribute outside 0-5.
    int GetAttribute(int attribute) const;
    // The attribute plus delta within 0..100; whether it changed.
    int ChangeAttribute(int attribute, int delta);
    int GetHealth() const { return m_health; }
    void SetHealth(int health) { m_health = uint8_t(health); }
    int GetMood() const { return m_mood; }
    void SetMood(int mood) { m_mood = uint8_t(mood); }
    int GetAcquaintance() const { return m_acquaintance; }
    // With onlyRaise set a lower level is ignored.
    void RaiseAcquaintance(int level, int onlyRaise);
    // 209 for a slot outside 0-4.
    int GetEquipment(int slot) const;
    const CItem* GetEquipmentItem(int slot) const;
    void SetEquipment(int slot, int item);
    // The slot 0-4 holding the item, 6 when none.
    int FindEquipmentSlot(int item) const;
    // The slot an item would take (weapons 0, armour 1, equipment 2-4); 6.
    int GetSlotForItem(int item, int force) const;
    uint32_t GetExperienceA() const { return m_experienceA; }
    uint32_t GetExperienceB() const { return m_experienceB; }
    uint32_t GetTotalExperience() const { return m_experienceA + m_experienceB; }
    int GetLifePoints() const { return m_lifePoints; }
    int GetPortrait() const { return m_portrait; }
    int GetFaceCrop() const { return m_faceCrop; }
    // A word of the fixed data; non-zero keeps the person's pirate fleet from
    // coming back and from being hunted by the guilds' requests.
    uint32_t GetExtra() const { return m_extra; }
    void SetExtra(uint32_t extra) { m_extra = extra; }

    int IsInPlayerForce() const;
    int IsWithPlayerFleet() const;
    int CanFight() const { return CanPersonFight(GetIndex()); }
    int CanTakeCabin(int cabinKind) const;
    // The same, leaving out what the item in one slot adds.
    int CanTakeCabinWithout(int cabinKind, int slot) const;

    // Levels of the pools (0-100 each) and their sum.
    int GetLevelA() const;
    int GetLevelB() const;
    int GetLevel() const { return GetLevelA() + GetLevelB(); }

    int GetEffectiveAttribute(int attribute) const;
    int GetSkillBase(int skill, int useMood) const;
    int GetEquipmentBonus(int skill, int cabinKind, int slot) const;
    int GetSkillIn(int skill, int cabinKind) const;
    int GetSkill(int skill) const;

    // Falling to 0 or below makes a person with life points dying (and
    // gives pool A 400); the value is kept within 0..65535.
    void SetLifePoints(int value);
    void ChangeLifePoints(int delta);

    void AddExperience(uint32_t amountA, uint32_t amountB, int showMessages);
    void AddExperienceA(uint32_t amount, int showMessages) { AddExperience(amount, 0, showMessages); }
    void AddExperienceB(uint32_t amount, int showMessages) { AddExperience(0, amount, showMessages); }
    // Event updates: one growth of the pool's attributes for every level
    // the total level rose, without messages.
    void AddExperienceALevels(uint32_t amount);
    void AddExperienceBLevels(uint32_t amount);
    void GrowAttributes(const int* attributes, int count, int showMessages);

    // The portrait's face and the whole portrait from "bustup.tv4"; null
    // when the picture cannot be read. The caller owns the surface.
    CSurface* CreateFaceSurface() const;
    CSurface* CreateBustUpSurface() const;

    // 0, with nothing written, while the person holds equipment.
    int GetPlainSkillInputs(SSkillInputs* out) const;

protected:
    // The working skill with the bonus of one slot left out (6: none).
    int GetSkillWithout(int skill, int cabinKind, int leftOutSlot) const;
    // The record without the class's own rules, for the player's person.
    int SaveFields(CSaveDataFile& file, int full);
    int LoadFields(CSaveDataFile& file, int full);

    uint8_t m_sex = 0;
    uint8_t m_group = 0;
    uint8_t m_type = 0;
    uint8_t m_zodiac = 0;
    uint8_t m_force = kNoForce;
    uint8_t m_health = kHealthy;
    uint8_t m_mood = kMoodNormal;
    uint8_t m_attributes[kAttributeCount] = {};
    uint32_t m_experienceA = 0;
    uint32_t m_experienceB = 0;
    uint16_t m_lifePoints = 0;
    uint8_t m_acquaintance = 0;
    uint8_t m_equipment[kEquipmentSlots] = {kEmptyEquipmentSlot, kEmptyEquipmentSlot, kEmptyEquipmentSlot,
                                            kEmptyEquipmentSlot, kEmptyEquipmentSlot};
    uint8_t m_portrait = 0;
    uint8_t m_faceCrop = 0;
    uint32_t m_extra = 0;
};

// A person's three name parts from the built-in table; null parts for a
// missing part or an index outside 0-242.
struct SPersonNameParts {
    const char* first = nullptr;
    const char* family = nullptr;
    const char* middle = nullptr;
};
SPersonNameParts GetPersonNameParts(int person);

// first, then "　" and each of the others that is present and not empty,
// in the next text of the ring.
const char* JoinPersonName(const char* first, const char* second, const char* third);

// The picture of "bustup.tv4" a portrait number shows (180 for 220 and up).
int GetBustUpPictureNumber(int portrait);
// The top-left of the 80 × 96 face in the portrait by face crop.
void GetFaceCropOffset(int faceCrop, int* x, int* y);

// The fleet the person commands, 70 when none.
int GetCommandedFleet(int person);
// The captain of a ship of the player's fleet or the holder of one of the
// flagship's cabins.
int IsPlayerShipOfficer(int person);
