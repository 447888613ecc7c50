/*
 * Turns the headers of the slot files into the lines of the save and load menu. Scan must run
 * first: it reads each header once and caches header, used flag and text, from which the other
 * queries answer without touching the disk. The mode then decides whether empty slots can be
 * chosen and which question GetConfirmation asks.
 */
#include "world/save/CSaveDataMenu.h"

#include "engine/ProgramPath.h"
#include "platform/AtomicFile.h"
#include "world/CTownElement.h"
#include "world/save/SSystemData.h"
#include "world/SeaArea.h"

#include <cstdio>

namespace {

constexpr const char* kSlotFileNames[kSaveSlotCount] = {
    "SaveDat0.TV4", "SaveDat1.TV4", "SaveDat2.TV4", "SaveDat3.TV4", "SaveDat4.TV4",
    "SaveDat5.TV4", "SaveDat6.TV4", "SaveDat7.TV4", "SaveDat8.TV4", "SaveDat9.TV4",
};

constexpr const char* kEmptySlot = "\xB5\xA5\xC0\xCC\xC5\xCD \xBE\xF8\xC0\xBD"; // 데이터 없음
constexpr const char* kCancel = "\xC3\xEB\xBC\xD2";                              // 취소
// "  %4s． %-34s  Ｌｖ．%-6s%10s  "
constexpr const char* kSlotLine = "  %4s\xA3\xAE %-34s  \xA3\xCC\xA3\xF6\xA3\xAE%-6s%10s  ";
constexpr const char* kNamePair = "%s\xA1\xA1%s";                          // %s　%s
constexpr const char* kFairPlayMark = "\xA3\xA8\xC6\xE4\xBE\xEE\xA3\xA9"; // （페어）
constexpr const char* kPlacePrefix = "\xC0\xA7\xC4\xA1\xA3\xBA";          // 위치：
constexpr const char* kAtSea = "\xC7\xD8\xBB\xF3";                        // 해상
// "\n주인공：%s　%s\n세력치：%8s　%22s"
constexpr const char* kSlotDetails =
    "\n\xC1\xD6\xC0\xCE\xB0\xF8\xA3\xBA%s\xA1\xA1%s\n\xBC\xBC\xB7\xC2\xC4\xA1\xA3\xBA%8s\xA1\xA1%22s";
// "페어 데이터를 불러오겠습니다． 좋습니까？"
constexpr const char* kAskLoadFairPlay = "\xC6\xE4\xBE\xEE \xB5\xA5\xC0\xCC\xC5\xCD\xB8\xA6 \xBA\xD2\xB7\xAF\xBF\xC0"
                                         "\xB0\xDA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xC1\xC1\xBD\xC0\xB4\xCF\xB1\xEE\xA3\xBF";
// "불러오겠습니다． 좋습니까？"
constexpr const char* kAskLoad =
    "\xBA\xD2\xB7\xAF\xBF\xC0\xB0\xDA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xC1\xC1\xBD\xC0\xB4\xCF\xB1\xEE\xA3\xBF";
// "페어 데이터로 저장하겠습니다． 좋습니까？"
constexpr const char* kAskSaveFairPlay = "\xC6\xE4\xBE\xEE \xB5\xA5\xC0\xCC\xC5\xCD\xB7\xCE \xC0\xFA\xC0\xE5\xC7\xCF"
                                         "\xB0\xDA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xC1\xC1\xBD\xC0\xB4\xCF\xB1\xEE\xA3\xBF";
// "저장하겠습니다． 좋습니까？"
constexpr const char* kAskSave =
    "\xC0\xFA\xC0\xE5\xC7\xCF\xB0\xDA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xC1\xC1\xBD\xC0\xB4\xCF\xB1\xEE\xA3\xBF";

// Formats with fewer than four places ignore the surplus arguments, which is why the last two may
// be left out. Text beyond 511 bytes is cut.
std::string Format(const char* format, const char* a, const char* b, const char* c = "", const char* d = "")
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

} // namespace

const char* GetSlotFileName(int slot)
{
    // Null for a bad index is passed on by OpenHeaderOnly, which treats a null name as a file it
    // cannot open.
    return slot >= 0 && slot < kSaveSlotCount ? kSlotFileNames[slot] : nullptr;
}

void RemoveStaleSaveTemporaries()
{
    // Runs one past the last slot; that extra turn handles the system data file.
    for (int slot = 0; slot <= kSaveSlotCount; ++slot) {
        const char* path = GetProgramFilePath(slot < kSaveSlotCount ? GetSlotFileName(slot) : SSystemData::kFileName);
        plat::RemoveStaleTemporaries(path);
    }
}

std::string ToFullWidthDigits(uint32_t n)
{
    std::string digits = std::to_string(n), out;
    // Each digit becomes two bytes, 0xA3 and then 0xB0 plus its value, so 42 gives A3 B4 A3 B2.
    // Field widths in the formats count these bytes, not characters.
    for (char d : digits) {
        out += char(0xA3);
        out += char(0xB0 + (d - '0'));
    }
    return out;
}

void CSaveDataMenu::Scan()
{
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        CSaveDataFile file;
        m_used[slot] = file.OpenHeaderOnly(GetSlotFileName(slot));
        // An unused slot gets a zeroed header, so a rescan leaves nothing of a file that has since
        // gone.
        m_headers[slot] = m_used[slot] ? file.GetHeader() : SSaveHeader{};
        file.Close();
        if (!m_used[slot]) {
            m_texts[slot] = kEmptySlot;
            continue;
        }
        const SSaveHeader& h = m_headers[slot];
        std::string names = Format(kNamePair, h.GetFirstName(), h.GetFamilyName());
        // The remainder keeps the number within the four bytes of its column: counter 1234 shows
        // as 34, and 7 takes two bytes after two spaces. The column wraps to 0 at 100.
        m_texts[slot] = Format(kSlotLine, ToFullWidthDigits(h.GetSaveCounter() % 100).c_str(), names.c_str(),
                               ToFullWidthDigits(h.GetLevel()).c_str(), h.IsFairPlay() ? kFairPlayMark : "");
    }
    m_texts[kCancelItem] = kCancel;
}

const SSaveHeader& CSaveDataMenu::GetSlotHeader(int slot) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const SSaveHeader s_empty;
    return slot >= 0 && slot < kSaveSlotCount ? m_headers[slot] : s_empty;
}

const char* CSaveDataMenu::GetText(int index) const
{
    return index >= 0 && index < kItemCount ? m_texts[index].c_str() : "";
}

int CSaveDataMenu::IsVisible(int index) const
{
    // A slot at or beyond kShownSlots stays hidden even when Scan found a file for it.
    return index == kCancelItem || (index >= 0 && index < kShownSlots);
}

int CSaveDataMenu::IsEnabled(int index) const
{
    // Hidden and out-of-range items leave here, before the index reaches m_used. Saving may pick
    // an empty slot, loading needs a used one.
    if (!IsVisible(index))
        return 0;
    return index == kCancelItem || m_mode == kSaveMode || m_used[index];
}

void CSaveDataMenu::GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const
{
    *out = GetStaircasePosition(visibleIndex, visibleCount, itemSize, SIZE{0, 0});
}

std::string CSaveDataMenu::GetConfirmation(int slot) const
{
    const SSaveHeader& h = GetSlotHeader(slot);
    std::string place = kPlacePrefix;
    int port = h.GetPort(), region = h.GetRegion();
    // The place is chosen from the most exact to the least: a town, else a named sea area, else
    // the plain words for at sea. The port is read as 16 unsigned bits, so one comparison covers
    // the range.
    if (port < kTownCount)
        place += GetTownElement()->GetTown(port)->GetName();
    else if (const char* area = GetSeaAreaName(region))
        place += area;
    else
        place += kAtSea;
    // The temporary from ToFullWidthDigits lives until the call ends, so its pointer remains valid
    // while the text is formatted.
    std::string details = Format(kSlotDetails, h.GetFirstName(), h.GetFamilyName(),
                                 ToFullWidthDigits(h.GetTotalShare()).c_str(), place.c_str());
    const char* question = m_mode == kLoadMode ? (h.IsFairPlay() ? kAskLoadFairPlay : kAskLoad)
                                               : (h.IsFairPlay() ? kAskSaveFairPlay : kAskSave);
    // The details start with a line break, which puts the question on a line of its own above
    // them.
    return question + details;
}
