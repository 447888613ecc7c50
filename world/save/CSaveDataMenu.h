#pragma once
// The save slots: the ten slot files and the data of the slot menu (which
// slots hold a game, their header texts, what can be chosen), run by the
// menu runner (RunMenu).
#include "ui/CMenuData.h"
#include "world/save/CSaveDataFile.h"

#include <string>

constexpr int kSaveSlotCount = 10;

// "SaveDat0.TV4" to "SaveDat9.TV4"; null outside 0-9.
const char* GetSlotFileName(int slot);

// Removes the temporary files that saves killed before their rename left
// beside the slots and the collection file (at start-up).
void RemoveStaleSaveTemporaries();

class CSaveDataMenu : public CMenuData {
public:
    enum Mode : int { kSaveMode = 0, kLoadMode = 1 };
    // Slots 0-9, then the cancel item.
    static constexpr int kCancelItem = kSaveSlotCount;
    static constexpr int kItemCount = kSaveSlotCount + 1;
    // Slots 8 and 9 are never offered.
    static constexpr int kShownSlots = 8;

    explicit CSaveDataMenu(int mode = kSaveMode) : m_mode(mode) {}

    // For each slot: used when its header reads as a save's, with a copy of
    // the header.
    void Scan();
    int GetMode() const { return m_mode; }
    int IsUsed(int slot) const { return slot >= 0 && slot < kSaveSlotCount && m_used[slot]; }
    const SSaveHeader& GetSlotHeader(int slot) const;

    // The menu's items.
    int GetCount() const override { return kItemCount; }
    const char* GetText(int index) const override;
    int IsVisible(int index) const override;
    // In load mode only used slots can be chosen; in save mode every one.
    int IsEnabled(int index) const override;
    int GetCancelItem() const override { return kCancelItem; }
    // One column centred on the screen without gaps: the staircase with no step.
    void GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const override;

    // The question before a used slot is overwritten or loaded: the
    // question, then where the fleet lay, the protagonist and the share.
    std::string GetConfirmation(int slot) const;

private:
    int m_mode;
    int m_used[kSaveSlotCount] = {};
    SSaveHeader m_headers[kSaveSlotCount];
    std::string m_texts[kItemCount];
};

// A number in full-width digits (CP949).
std::string ToFullWidthDigits(uint32_t n);
