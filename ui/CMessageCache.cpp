/*
 * Serves message texts out of two cached blocks of the catalogue archive. GetText turns the number
 * into a block, ChooseSlot finds or picks a slot, and on a miss LoadBlock reads the archive and
 * IndexBlock records where each message starts. The result is copied into one shared buffer, so a
 * returned pointer keeps its text just until the next GetText.
 */
#include "ui/CMessageCache.h"

#include "engine/LW2.h"
#include "ui/SystemMessageBox.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

CMessageCache g_messageCache;

namespace {

// "메시지가 ４Ｋ를 넘었습니다．" and "메시지를 줄여 주세요．" in CP949.
const char kTooLargeBoxText[] = "\xB8\xDE\xBD\xC3\xC1\xF6\xB0\xA1 \xA3\xB4\xA3\xCB\xB8\xA6 "
                                "\xB3\xD1\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE";
const char kTooLargeText[] = "\xB8\xDE\xBD\xC3\xC1\xF6\xB8\xA6 \xC1\xD9\xBF\xA9 \xC1\xD6\xBC\xBC\xBF\xE4\xA3\xAE";

} // namespace

// Longer warnings are cut to the buffer and compared in that cut form. A successful LoadBlock
// empties m_lastWarning, which lets the same warning appear again.
void CMessageCache::Warn(const char* format, ...)
{
    char text[sizeof m_lastWarning];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (std::strcmp(text, m_lastWarning) == 0)
        return;
    std::strcpy(m_lastWarning, text);
    std::fprintf(stderr, "%s: %s\n", kMessageCatalogueFile, text);
}

CMessageCache::CMessageCache()
{
    m_slotBlock[0] = m_slotBlock[1] = kNoBlock;
    m_text[0] = '\0';
}

int CMessageCache::ChooseSlot(int block)
{
    for (int s = 0; s < kSlotCount; ++s) {
        if (m_slotBlock[s] == block)
            return s;
    }
    // Successive misses alternate: blocks 5, 9, 7 and 3 go to slots 0, 1, 0 and 1. The miss is
    // recorded here, before loading, so it counts even when the load fails.
    int slot = (m_slotBlock[0] != kNoBlock && m_slotBlock[0] == m_previousMiss) ? 1 : 0;
    m_previousMiss = uint8_t(block);
    return slot;
}

const char* CMessageCache::SetText(const char* text)
{
    std::strcpy(m_text, text);
    return m_text;
}

const char* CMessageCache::GetText(int message)
{
    if (message < 0 || message >= kMessageCount) {
        Warn("message %d is not in the catalogue", message);
        return SetText("");
    }
    int block = GetMessageBlock(message);
    int slot = ChooseSlot(block);
    if (m_slotBlock[slot] != block) {
        switch (LoadBlock(slot, block)) {
        case LoadResult::Loaded:
            break;
        case LoadResult::TooLarge:
            return SetText(kTooLargeText);
        case LoadResult::Failed:
            // Never the stale bytes of another block: an empty text, and the
            // next request tries the catalogue again.
            return SetText("");
        }
    }
    int index = message - g_messageBlockTable[block];
    uint32_t begin = m_offsets[slot][index];
    uint32_t end = m_offsets[slot][index + 1];
    const uint8_t* bytes = m_slot[slot] + begin;
    // The range up to the next message includes the terminator and padding, so the text ends at
    // the first zero byte, or at the range's end if there is none. m_text has one byte more than
    // the largest block for the closing zero.
    const void* nul = std::memchr(bytes, 0, end - begin);
    size_t length = nul ? size_t(static_cast<const uint8_t*>(nul) - bytes) : end - begin;
    std::memcpy(m_text, bytes, length);
    m_text[length] = '\0';
    return m_text;
}

CMessageCache::LoadResult CMessageCache::LoadBlock(int slot, int block)
{
    LW2 archive;
    if (!archive.Open(kMessageCatalogueFile)) {
        Warn("cannot be opened");
        return LoadResult::Failed;
    }
    if (!archive.HasEntry(block) || !archive.IsEntrySound(block)) {
        Warn("block %d is missing or damaged", block);
        return LoadResult::Failed;
    }
    uint32_t size = archive.GetEntrySize(block);
    // Checked before the read because the slot's buffer has a fixed size. The slot is still
    // untouched here, so its old block stays usable.
    if (size > kMessageBlockMaxSize) {
        archive.Close();
        ShowSystemMessageBox(kTooLargeBoxText, "ERROR");
        return LoadResult::TooLarge;
    }
    // The read overwrites the slot: it holds nothing until the read succeeds.
    m_slotBlock[slot] = kNoBlock;
    uint32_t got = archive.ReadEntry(block, m_slot[slot]);
    archive.Close();
    if (got != size) {
        Warn("block %d cannot be read", block);
        return LoadResult::Failed;
    }
    // IndexBlock reads m_slotSize, so the size is stored first. The slot is marked with its block
    // last, once the offsets are complete.
    m_slotSize[slot] = size;
    m_lastWarning[0] = '\0';
    IndexBlock(slot, block);
    m_slotBlock[slot] = uint8_t(block);
    return LoadResult::Loaded;
}

void CMessageCache::IndexBlock(int slot, int block)
{
    const uint8_t* data = m_slot[slot];
    uint32_t size = m_slotSize[slot];
    int count = GetMessageBlockEnd(block) - g_messageBlockTable[block];
    uint16_t* offsets = m_offsets[slot];
    uint32_t pos = 0;
    int found = 0;
    for (int i = 0; i < count; ++i) {
        // Once pos has reached the size, the remaining offsets all equal it, so GetText finds a
        // range of length zero for these messages.
        offsets[i] = uint16_t(pos);
        if (pos >= size)
            continue; // missing at the end of the block: an empty text
        ++found;
        const void* nul = std::memchr(data + pos, 0, size - pos);
        uint32_t textEnd = nul ? uint32_t(static_cast<const uint8_t*>(nul) - data) : size;
        // Each message starts on a multiple of 4 after the terminator: a zero byte at offset 5 or
        // 7 puts the next message at 8, one at offset 8 puts it at 12.
        uint32_t next = (textEnd + 1 + 3) & ~3u;
        pos = next < size ? next : size;
    }
    offsets[count] = uint16_t(size);
    if (found < count)
        Warn("block %d holds %d of its %d messages", block, found, count);
    else if (pos < size)
        Warn("block %d has bytes after its last message", block);
}
