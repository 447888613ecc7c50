/*
 * Prepares the message window's surface and writes text on it a page at a time. One of the load
 * methods must run before WritePaged, because LoadBox supplies both the picture and the text
 * rectangle.
 */
#include "ui/CMessageSurfaceSprite.h"

#include "engine/CSurfaceTextArea.h"
#include "ui/CMessagePersons.h"
#include "ui/CWaitAnimeSprite.h"
#include "ui/GameState.h"

#include <cstdio>

namespace {

constexpr const char* kArchive = "mainbox.tv4";
constexpr int kPlainPicture = 2;
constexpr int kSpeakerPicture = 1;
constexpr POINT kNameAt{60, 12};
constexpr int kTextLeft = 48;

constexpr COLORREF kBlack = MakeColourRef(0, 0, 0);
constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);

// A text area over the box in the message window's lettering.
void SetUpArea(CSurfaceTextArea& area, const RECT& rect)
{
    area.SetFontSize(&CMessageSurfaceSprite::kCell);
    area.SetTextColour(kBlack);
    area.SetBreakRules(1);
    area.SetSpacing(&CMessageSurfaceSprite::kSpacing);
    area.SetRect(&rect);
}

} // namespace

int CMessageSurfaceSprite::LoadBox(int picture, int textTop)
{
    const SIZE& cell = kCell;
    // The field is 48 · 8 = 384 wide and 3 · 16 + 2 · 8 = 64 high, so textTop 28 gives (48, 28) to
    // (432, 92). Horizontal spacing counts once for two cells.
    m_textRect = RECT{kTextLeft, textTop, kTextLeft + kColumns * cell.cx + kColumns / 2 * kSpacing.cx,
                      textTop + kLines * cell.cy + (kLines - 1) * kSpacing.cy};
    if (LoadIndexedEntry(kArchive, picture, picture, 0))
        return 1;
    std::fprintf(stderr, "%s: picture %d cannot be read; the message is shown on a plain box\n", kArchive, picture);
    // Failure is reported only when even the plain box cannot be made.
    if (!Create(SIZE{kWidth, kHeight}))
        return 0;
    FillRect(nullptr, MakePixel(kWhite));
    return 1;
}

int CMessageSurfaceSprite::LoadPlain()
{
    return LoadBox(kPlainPicture, 28);
}

int CMessageSurfaceSprite::LoadWithSpeaker(const CPerson* speaker)
{
    return LoadWithName(GetMessagePersons().GetShortName(speaker));
}

int CMessageSurfaceSprite::LoadWithName(const char* name)
{
    if (!LoadBox(kSpeakerPicture, 32))
        return 0;
    // One line on the plate; a name too long for the box is cut at its edge.
    CSurfaceTextArea area(this);
    SetUpArea(area, RECT{kNameAt.x, kNameAt.y, kWidth, kNameAt.y + kCell.cy});
    area.Write(name ? name : "");
    return 1;
}

void CMessageSurfaceSprite::WritePaged(const char* text)
{
    CSurfaceTextArea area(this);
    const char* rest = text ? text : "";
    while (g_gameState != kGameQuit) {
        SetUpArea(area, m_textRect);
        const char* next = area.Write(rest);
        Invalidate();
        // Write returns where it stopped. An unmoved pointer means nothing fitted, and going on
        // would repeat the same page for ever; a zero byte means all is written.
        if (next == rest || !*next)
            break;
        WaitForClickWithCursor(GetDestRect(), kCursorAtBottom, nullptr);
        // Wipes the old page, which the next one would otherwise be drawn over.
        FillRect(&m_textRect, MakePixel(kWhite));
        Invalidate();
        rest = next;
    }
}
