#pragma once
// The protagonist's own person: it stands in for the person record of the
// protagonist's number, with the names, birthday and force name the player
// chose and a few personal flags.
#include "world/CPerson.h"

class CPlayerPerson : public CPerson {
public:
    static constexpr int kNameSize = 17;      // 16 bytes of text and the terminator
    static constexpr int kForceNameSize = 19; // 18 and the terminator
    // Personal flags.
    static constexpr uint32_t kIntroductionLetter = 1 << 0;
    static constexpr uint32_t kRecommendationLetter = 1 << 1;
    static constexpr uint32_t kPromoterFollows = 1 << 2;
    static constexpr uint32_t kRequestAccomplished = 1 << 3;

    int GetClassId() const override { return kClassPlayerPerson; }
    // The protagonist's number, so that a person index always names one person.
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override;
    // Refuses a birthday outside the calendar, a name without terminator and
    // values outside their ranges.
    int Load(CSaveDataFile& file) override;

    const char* GetFirstName() const override { return m_firstName; }
    const char* GetFamilyName() const override { return m_familyName; }
    const char* GetMiddleName() const override { return m_middleName; }
    // The sign of the birthday.
    int GetZodiacSign() const override;
    int IsPlayer() const override { return 1; }

    // Each takes a text of at most 16 bytes (18 for the force name); a
    // longer one leaves the old text.
    void SetFirstName(const char* text);
    void SetFamilyName(const char* text);
    void SetMiddleName(const char* text);
    void SetForceName(const char* text);
    const char* GetForceName() const { return m_forceName; }

    int GetBirthMonth() const { return m_birthMonth; }
    int GetBirthDay() const { return m_birthDay; }
    // Kept within the calendar.
    void SetBirthday(int month, int day);

    uint32_t GetFlags() const { return m_flags; }
    void SetFlag(uint32_t flag, int on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
    // 1 a letter of recommendation, 0 of introduction, 2 none.
    int GetLetter() const;
    void SetLetter(int letter);
    int GetProvisionShare() const { return m_provisionShare; }
    void SetProvisionShare(int percent);
    int GetRememberedItem() const { return m_rememberedItem; }
    void SetRememberedItem(int item) { m_rememberedItem = uint8_t(item); }

private:
    char m_firstName[kNameSize] = {};
    char m_familyName[kNameSize] = {};
    char m_middleName[kNameSize] = {};
    uint8_t m_birthMonth = 0;
    uint8_t m_birthDay = 0;
    char m_forceName[kForceNameSize] = {};
    uint32_t m_flags = 0;
    uint8_t m_provisionShare = 50;
    uint8_t m_rememberedItem = kEmptyEquipmentSlot;
};

// The surface of a zodiac sign's picture in "Zodiac.tv4"; null when it
// cannot be read. The caller owns it.
CSurface* CreateZodiacPicture(int sign);
