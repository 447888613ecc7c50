#pragma once
// The 24 scheme slots: acts of diplomacy and intrigue of one force towards
// another, ordered now and carried out at the first day start their days
// have passed. Slots 0-3 belong to the event scripts, 4-13 to the player,
// 14-23 to the computer forces (only the callers of FindFreeScheme keep to
// these ranges).
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/math/SDate.h"

#include <cstdint>

enum SchemeKind : int {
    kSchemeGoodwill = 0,
    kSchemeAgreement = 1,
    kSchemeAnnulment = 2,
    kSchemeCeasefire = 3,
    kSchemeDeclarationOfWar = 4,
    kSchemeIntimidation = 5,
    kSchemeFleetLure = 6,
    kSchemeForgery = 7,
    kSchemeRumour = 8,
    kSchemeBribery = 9,
};
constexpr int kSchemeKindCount = 10;
// The computer forces' own slots begin here (to kSchemeCount).
constexpr int kFirstForceScheme = 14;
// Schemes of these kinds wait while the player fights at sea.
constexpr int kLastDiplomaticScheme = kSchemeIntimidation;

// The name of a kind; null for 10, 11 and outside.
const char* GetSchemeKindName(int kind);

class CScheme final : public CSaveObject {
public:
    int GetClassId() const override { return kClassScheme; }
    int GetIndex() const override;
    int GetSchemeIndex() const { return GetIndex(); }
    const char* GetName() const override;
    int GetMaxNameLength() const override { return 10; }
    int IsInUse() const override { return m_kind != kFreeSchemeKind; }
    int InitNewGame(const SGameSeed&) override
    {
        Clear();
        return 1;
    }
    int Save(CSaveDataFile& file) override;
    // Refuses (0) a slot in use whose forces, agent or town are out of range.
    int Load(CSaveDataFile& file) override;

    void Clear() { m_kind = kFreeSchemeKind; }
    // Fills the slot, due `days` days from the current step count; whether
    // the kind is one of the ten (the fields are stored in any case).
    int Set(int kind, int force, int agent, int target, int days, int town, int third);
    // Carries the scheme out by its kind and frees the slot.
    void Execute();
    // The acting or the target force is the player's.
    int InvolvesPlayer() const;

    int GetKind() const { return m_kind; }
    int GetForce() const { return m_force; }
    int GetAgent() const { return m_agent; }
    int GetTarget() const { return m_target; }
    int GetTown() const { return m_town; }
    int GetThird() const { return m_third; }
    uint32_t GetDueStep() const { return m_due; }

private:
    void RunGoodwill();
    void RunAgreement();
    void RunAnnulment();
    void RunCeasefire();
    void RunDeclarationOfWar();
    void RunIntimidation();
    void RunFleetLure();
    void RunForgery();
    void RunRumour();
    void RunBribery();

    uint8_t m_kind = kFreeSchemeKind;
    uint8_t m_force = kNoForce;
    uint8_t m_agent = kNoPerson;
    uint8_t m_target = kNoForce;
    uint8_t m_town = kNoTown;
    uint8_t m_third = kNoForce;
    uint32_t m_due = 0;
};

class CSchemeElement : public TRecordElement<CScheme, kSchemeCount, kElementSchemes> {
public:
    // Slot 0-23, null outside.
    CScheme* GetScheme(int index) { return GetRecord(index); }
    // The first free slot in [first, end); null when none.
    CScheme* FindFreeScheme(int first, int end);
    // A slot in use with this kind, acting and target force, third force and
    // town; third force 26 and town 98 match any.
    int HasScheme(int kind, int force, int target, int third, int town);
    // Frees every slot in which a ruined force acts, is targeted or is the
    // third force, without carrying it out.
    void CancelForceSchemes(int force);
    // At a day's first step: every due slot in slot order, but those of the
    // first six kinds that involve the player wait out a sea battle.
    void OnCalendarStep(const SCalendar& calendar) override;

protected:
    ~CSchemeElement() = default;
};

// The schemes of the running game (g_world's).
CSchemeElement* GetSchemeElement();
