#pragma once
// The figures of one screen: up to 55 slots, each empty or holding a figure
// of one kind. Screens create it with as many figures as they need, load
// kinds into slots and release it when they close.
#include "ui/CCharacter.h"
#include "ui/FigureTables.h"

#include <cstdint>
#include <memory>

class CCharacterManager {
public:
    CCharacterManager() = default;
    virtual ~CCharacterManager();
    CCharacterManager(const CCharacterManager&) = delete;
    CCharacterManager& operator=(const CCharacterManager&) = delete;

    // n figures (at most 55), every slot empty; returns n.
    int Create(int n);
    // Every figure unloaded and deleted.
    void Release();
    // Into the slot already holding the kind, else the first empty slot;
    // null when every slot is taken.
    CCharacter* LoadKind(int kind, uint32_t layer);
    // The slot's figure unloaded, the kind loaded and recorded; null for a
    // bad slot.
    CCharacter* LoadInSlot(int slot, int kind, uint32_t layer);
    // The figure showing the person under the current protagonist.
    CCharacter* FindByPerson(int person);
    // The figure of the first slot holding the kind, or null.
    CCharacter* FindByKind(int kind);
    // The figure, or null when the slot is empty.
    CCharacter* GetCharacter(int slot);

    int GetCount() const { return m_count; }
    int GetSlotKind(int slot) const { return slot >= 0 && slot < m_count ? m_kinds[slot] : kNoFigureKind; }

private:
    std::unique_ptr<CCharacter> m_figures[kFigureKindCount];
    int m_kinds[kFigureKindCount] = {};
    int m_count = 0;
};
