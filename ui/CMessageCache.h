#pragma once
// Two blocks of the message catalogue kept in memory, so that the messages of
// one scene, which mostly share a block, do not reopen the archive each time.
#include "ui/MessageCatalogue.h"

#include <cstdint>

class CMessageCache {
public:
    static constexpr int kSlotCount = 2;
    static constexpr uint8_t kNoBlock = 61;

    CMessageCache();

    // The slot for block b: the one that holds it; on a miss slot 1 when slot
    // 0 holds the block of the previous miss, else slot 0, and b becomes the
    // block of the previous miss. An empty slot holds no block, so the first
    // two different blocks land in slots 0 and 1.
    int ChooseSlot(int block);
    // The block a slot holds, kNoBlock when none.
    int GetSlotBlock(int slot) const { return m_slotBlock[slot]; }

    // GetMessageText's work: the text of message n in the text buffer.
    const char* GetText(int message);

private:
    enum class LoadResult { Loaded, TooLarge, Failed };

    LoadResult LoadBlock(int slot, int block);
    // Finds where each message of the block just read starts.
    void IndexBlock(int slot, int block);
    const char* SetText(const char* text);
    // Writes a warning to the standard error stream; the same fault asked
    // about again and again (a missing catalogue, one number a screen keeps
    // asking for) is told once, until a block is read again.
    void Warn(const char* format, ...) __attribute__((format(printf, 2, 3)));

    uint8_t m_slotBlock[kSlotCount];
    uint8_t m_previousMiss = kNoBlock;
    uint32_t m_slotSize[kSlotCount] = {};
    // Offsets of the messages of each slot's block; entry count is the end.
    uint16_t m_offsets[kSlotCount][kMaxMessagesPerBlock + 1] = {};
    uint8_t m_slot[kSlotCount][kMessageBlockMaxSize];
    char m_text[kMessageBlockMaxSize + 1];
    char m_lastWarning[128] = {};
};

extern CMessageCache g_messageCache;
