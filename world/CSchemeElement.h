#pragma once
// The 24 scheme slots: plans of diplomacy and intrigue that a force orders
// and that are carried out when their days have passed.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

enum SchemeKind : int {
    kSchemeGoodwill = 0,
    kSchemeAgreement = 1,
    kSchemeAnnul = 2,
    kSchemeCeasefire = 3,
    kSchemeWar = 4,
    kSchemeBadRumours = 8,
    kSchemeBribery = 9,
    kSchemeNone = 255,
};

class CScheme : public TWorldRecord<kClassScheme, 10> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return m_kind != kSchemeNone; }
    int InitNewGame(const SGameSeed&) override
    {
        Clear();
        return 1;
    }

    void Set(int kind, int actor, int agent, int target, int days, int town, int third)
    {
        m_kind = uint8_t(kind);
        m_actor = uint8_t(actor);
        m_agent = uint8_t(agent);
        m_target = uint8_t(target);
        m_days = uint8_t(days);
        m_town = uint8_t(town);
        m_third = uint8_t(third);
    }
    void Clear() { Set(kSchemeNone, kNoForce, kNoPerson, kNoForce, 0, kNoTown, kNoForce); }
    int GetKind() const { return m_kind; }
    int GetActor() const { return m_actor; }
    int GetAgent() const { return m_agent; }
    int GetTarget() const { return m_target; }
    int GetDays() const { return m_days; }
    int GetTown() const { return m_town; }
    int GetThirdForce() const { return m_third; }

private:
    uint8_t m_kind = kSchemeNone;
    uint8_t m_actor = kNoForce;
    uint8_t m_agent = kNoPerson;
    uint8_t m_target = kNoForce;
    uint8_t m_days = 0;
    uint8_t m_town = kNoTown;
    uint8_t m_third = kNoForce;
};

class CSchemeElement : public TRecordElement<CScheme, kSchemeCount, kElementSchemes> {
public:
    // Slots 14-23 are the forces' own.
    static constexpr int kFirstForceSlot = 14;

    // Slot 0-23, null outside.
    CScheme* GetScheme(int index) { return GetRecord(index); }
    // The first empty slot among 14-23, -1 when all are taken.
    int FindFreeScheme()
    {
        for (int i = kFirstForceSlot; i < kSchemeCount; ++i)
            if (!GetScheme(i)->IsInUse())
                return i;
        return -1;
    }
    // Frees every slot in which a ruined force acts, is targeted or is the
    // third force. (With the scheme records.)
    void CancelForceSchemes(int force) {}

protected:
    ~CSchemeElement() = default;
};
